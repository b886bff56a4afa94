// The breeding-ground manager; lives for the process, across scene loads. It holds every model
// object standing on the ground, steps them once per frame and answers the creatures' queries.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "game/battlefield/BattleBaseObjectData.hpp"
#include "game/battlefield/BattleTypes.hpp"
#include "game/core/ParamMap.hpp"
#include "game/breeding/BreedScene.hpp"

namespace game {

class BattleMantisObjectData;
class BattleUnitObjectData;
class BattleEffectGoldData;
class BattleEffectFoodData;
class BattleGolderObjectData;
class BattleButterflyObjectData;
class BattleIntruderObjectData;
class BattleDefenderObjectData;
struct MyMantisInfo;
struct MyHeroMantisInfo;

class BreedManager {
 public:
  using ObjectPtr = std::shared_ptr<BattleBaseObjectData>;
  using MantisPtr = std::shared_ptr<BattleMantisObjectData>;

  static BreedManager* Instance();
  // A fresh manager in place of the one that held the last scene's objects (tests).
  static void ResetInstance();

  // Set when the main scene's breeding scene starts; a destroyed scene reads as none.
  engine::Ref<BreedScene> mScene;
  float mTimeScale = 1;
  bool mIsInitFinish = false;
  int32_t uniqueObjectKey = 1;
  std::vector<ObjectPtr> mBattleObjectList;
  BattleState mBattleState = BattleState::COMMON;
  float mPauseTimeScale = 0;
  bool mIsPause = false, mIsNeedResume = false, mIsGameOver = false, mIsGameFinish = false, mIsAutoFight = false;
  float mWaitAutoDrawTime = 0;
  float mBattleTimeRate = 1;
  int mBattleStartState = 1;
  float mBattleStartTimer = 0;
  bool mIsFoodMode = false;
  bool mIsIntrusion = false;
  std::weak_ptr<BattleUnitObjectData> mIntruder;
  float mIntrusionTimer = 0;
  bool mIsCanCreateGold = true;
  float mCreateGoldTimer = 0;
  bool mIsGuideStart = false;
  bool mIsGuideMoveTogether = false;
  bool mIsGuidePickGold = false;
  bool mIsGuideClickEgg = false;
  bool mIsGuideAttackBoss = false;
  float mAutoBreedTimer = 0;
  std::shared_ptr<BattleGolderObjectData> mBattleGolderObjectData;
  std::shared_ptr<BattleButterflyObjectData> mBattleButterflyObjectData;

  // The scene start: binds the scene and re-initialises the ground, keeping a running
  // intrusion countdown.
  void BindScene(BreedScene* scene);
  void Init();
  void BattleUpdate(float dt);
  ObjectPtr AddBattleObjectData(ObjectPtr data);

  MantisPtr CreateMantisData(const std::shared_ptr<MyMantisInfo>& info);
  MantisPtr CreateMantisHeroData(const std::shared_ptr<MyHeroMantisInfo>& info);
  std::shared_ptr<BattleGolderObjectData> CreateGolderData();
  std::shared_ptr<BattleButterflyObjectData> CreateButterflyData();
  // The intruder of Intruder row key, its life scaled by the current chapter's intruder level.
  std::shared_ptr<BattleIntruderObjectData> CreateBossData(const std::string& key);
  std::shared_ptr<BattleDefenderObjectData> CreateDefenderData();
  std::shared_ptr<BattleUnitObjectData> CreateEnemyData();
  // config: "EnemyId" (text) and "Position" (a point, kept inside the background bounds).
  std::shared_ptr<BattleUnitObjectData> CreateEnemyDataByConfig(const ParamMap& config);

  // Queries.
  int GetMantisNum() const;
  int GetGoldUnitNum() const;
  std::shared_ptr<BattleEffectGoldData> GetNearestGold(const BattleBaseObjectData* from) const;
  std::shared_ptr<BattleEffectFoodData> GetNearestFood(const BattleMantisObjectData* from) const;
  MantisPtr GetWillLoveMantis(const BattleMantisObjectData& mData) const;
  MantisPtr GetRandomMantisExceptSelect(const BattleMantisObjectData* mData) const;
  MantisPtr GetBestMantisExceptSelect(const BattleMantisObjectData* mData) const;
  int GetFreeEggSlotIndex() const;
  bool IsHaveMantisUse(int index) const;
  int GetCurNestNum() const;
  int GetEggIndex() const;
  bool IsCrazyStatus() const;
  bool IsFinishBreedGoldGuide() const;
  float GetCurGoldInterval() const;
  int64_t GetCurGoldNum(const std::string& mantisID) const;
  // The snail's picking power: its building's first attribute value, 10 without the building.
  float GetWoNiuPower() const;
  float GetDriveAwayEnemyPower() const;
  float GetUnicornBeetleAttack() const;
  bool CanAutoBreed() const;
  float TimeScale() const { return mTimeScale * mBattleTimeRate; }
  void TimeScale(float v) { mTimeScale = v; }
  BattleState GetBattleState() const { return mBattleState; }
  void SetBattleState(BattleState s) { mBattleState = s; }
  // A random point of the saunter or tree-hole area, z 0 (the origin while no scene is bound).
  engine::Vec3 RandomSaunterPoint() const;
  engine::Vec3 RandomTreeHolePoint() const;
  BreedArea SaunterArea() const;
  BreedArea TreeHoleArea() const;

  // Commands.
  void RemoveMantisByUid(int64_t uid);
  void RemoveHeroMantisByUid(int64_t uid);
  void UpdateMantisByUid(int64_t uid);
  void CreateEgg(const BattleMantisObjectData* father, const BattleMantisObjectData* mother, int slotIndex);
  // An egg with a random object of the ground as father and no mother.
  void RandomCreateEgg();
  void CreateGold();
  void StartIntrusion();
  void FinishIntrusion();
  void DestroyUnitByKey(int32_t key);
  void InitBattleStart();
  void FinishBattleStart() { mBattleState = BattleState::COMMON; }
  void Pause();
  void Resume();
  float GetNextIntrusionTimer() const;
  void StartFoodMode();
  void StopFoodMode();
  void HideAllUnit(const BattleBaseObjectData* notData);
  void CancelHideAllUnit();
  void SetAllUnitEnterStaticStateExceptPlayer();
  void SetTargetCampUnitEnterStaticStateExceptPlayer(BattleObjectCampType camp);
  void SetAllUnitEnterStaticExceptTarget(const BattleBaseObjectData* target);
  void SetAllUnitCancelStaticState();
  void SetTargetCampUnitCancelStaticState(BattleObjectCampType camp);
  void SetUnitEnterStaticState(BattleBaseObjectData& unit) { unit.EnterStaticState(); }
  void WaitResume() { mIsNeedResume = true; }
  void GameFinish() { mIsGameFinish = true; }
  void OpenAutoFight() {
    mIsAutoFight = true;
    mWaitAutoDrawTime = 0;
    mBattleTimeRate = 1.2f;
  }
  void CloseAutoFight() {
    mIsAutoFight = false;
    mBattleTimeRate = 1;
  }
  bool IsCanCreateGold() const { return mIsCanCreateGold; }
  bool IsInBoundary(const engine::Vec3& p) const;
  static bool IsUnitInList(const BattleBaseObjectData& unit, const std::vector<ObjectPtr>& list);

  // The ground's layer added to y / 1000 for the depth of an object.
  static void UpdateDepth(BattleBaseObjectData& obj);

 private:
  void UpdateBattleStart(float dt);
  // Scratch of the partner queries, kept to spare a per-frame allocation.
  mutable std::vector<BattleMantisObjectData*> mCandidates;
};

}  // namespace game
