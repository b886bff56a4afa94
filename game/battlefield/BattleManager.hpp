// The model side of every chapter-type battle: a plain process singleton that the battle scene
// binds, resets with Init and steps once per frame with battle time. It keeps the battle's time
// scale, the object registry and the queries the battle objects ask.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/save/OrderedMap.hpp"
#include "game/battlefield/BattleObjectList.hpp"
#include "game/battlefield/BattleQueries.hpp"
#include "game/battlefield/MapMsg.hpp"
#include "game/battlefield/BattlePorts.hpp"
#include "game/battlefield/BattleUnitObjectData.hpp"

namespace game {

class BattleManager : public IBattleObjectRegistry {
 public:
  static BattleManager* Instance();
  // Tests: a fresh singleton.
  static void ResetInstance();

  ScenePortRef mScene;
  float mTimeScale = 1;
  float mBattleTimeRate = 1;
  float mPauseTimeScale = 0;
  bool mIsPause = false;
  bool mIsNeedResume = false;
  bool mIsInitFinish = false;
  bool mIsGameOver = false;
  bool mIsGameFinish = false;
  bool mIsAutoFight = false;
  float mWaitAutoDrawTime = 0;
  BattleState mBattleState = BattleState::COMMON;
  int32_t mBattleStartState = 1;
  float mBattleStartTimer = 0;
  int32_t mBattleResult = -1;
  float mTotalTime = 0;
  int32_t uniqueObjectKey = 1;
  int32_t uniqueSkillKey = 1;
  int32_t uniqueTestKey = 1;
  BattleObjectList mBattleObjectList;
  engine::OrderedMap<std::string, int32_t> mDpsParameters;
  // Kept by Init, but only as long as the battle that made them keeps its models.
  std::weak_ptr<BattleUnitObjectData> mBossData;
  bool mIsHaveBoss = false;
  int64_t mBossDamage = 0;
  float mBossTimer = 120;
  int32_t mBossState = 0;
  std::weak_ptr<BattleUnitObjectData> mBattlePlayerSupportUnitData;
  bool mIsGuideBattleMove = false;
  bool mIsGuideNeedSupportSkill = false;

  // Resets for a new battle and releases the models of the last one.
  void Init();
  void BattleUpdate(float time);
  void UpdateBattleStart(float time);
  void FinishBattleStart() { mBattleState = BattleState::COMMON; }

  // Frame time factor: pause/slow-motion times the player's speed choice. Setting writes only
  // the first.
  float TimeScale() const { return mTimeScale * mBattleTimeRate; }
  void TimeScale(float v) { mTimeScale = v; }
  void Pause();
  void Resume();
  void GameOver();

  std::shared_ptr<BattleBaseObjectData> AddBattleObjectData(std::shared_ptr<BattleBaseObjectData> data) override;
  template <class T>
  std::shared_ptr<T> AddBattleObjectData(std::shared_ptr<T> data) {
    AddBattleObjectData(std::static_pointer_cast<BattleBaseObjectData>(data));
    return data;
  }
  // Unit factories: id "gou" + 1 or 2, Init, kind, camp, battlefield effects, a random spot, registered.
  std::shared_ptr<BattleUnitObjectData> CreatePlayerData();
  std::shared_ptr<BattleUnitObjectData> CreateEnemyData();
  // The player's support unit: of kind EFFECT, so no unit query, end test or grid mark sees it.
  std::shared_ptr<BattleUnitObjectData> CreateSupportData();
  // A summoned unit from "Creater" (the summoner), "EnemyId" and "Position" (a Vec3); null,
  // with an error logged, when an entry or the Enemy row is missing.
  std::shared_ptr<BattleUnitObjectData> CreateEnemyDataByConfig(const ParamMap& config);
  // The same, then its view through the scene; always answers null.
  std::shared_ptr<BattleUnitObjectData> CreateEnemyUnitByConfig(const ParamMap& config);
  void CreateEnemyUnit();
  std::shared_ptr<BattleHeroObjectData> InitBattleHeroData();

  // Queries (new lists per call; see BattleQueries.hpp for the tie rules).
  static BattleObjectCampType GetEnemyCampType(BattleObjectCampType cType);
  BattleUnitList GetAppointCampUnitList(BattleObjectCampType cType) const;
  BattleUnitList GetHostileUnitList(BattleObjectCampType cType) const;
  BattleUnitList GetAppointCampUnitListWithoutTarget(BattleObjectCampType cType,
                                                     const BattleBaseObjectData* target) const;
  BattleUnitList GetCanAttackBattleEnemyListInRangeWithoutTarget(const engine::Vec3& selfPos, float range,
                                                                 const BattleUnitList& alreadyAttackList,
                                                                 BattleObjectCampType cType) const;
  BattleUnitList GetAppointCampUnitListInRangeWithoutTarget(const engine::Vec3& selfPos, float range,
                                                            const BattleUnitList& alreadyAttackList,
                                                            BattleObjectCampType cType) const;
  static bool IsUnitInList(const BattleBaseObjectData* unit, const BattleUnitList& list);
  std::shared_ptr<BattleUnitObjectData> GetOneNearestEnemyByPos(const engine::Vec3& pos,
                                                               BattleObjectCampType cType) const;
  float GetNearestEnemyDis(const engine::Vec3& selfPos, BattleObjectCampType cType) const;
  std::shared_ptr<BattleUnitObjectData> GetAppointCampHeaviestInjuryUnitWithoutTarget(
      BattleObjectCampType cType, const BattleBaseObjectData* target) const;
  BattleObjectList GetHostileBulletList(BattleObjectCampType cType) const;
  BattleObjectList GetAppointCampBulletList(BattleObjectCampType cType) const;
  int GetBattleEnemyNum() const;
  int GetCanAttackBattleEnemyNum() const;
  bool IsNotHaveEnemy() const { return GetCanAttackBattleEnemyNum() == 0; }
  int GetNotDeadBattlePlayerNum() const;
  int GetNotDeadBattleEnemyNum() const;
  BattleUnitList GetSomePlayerNearestEnemy(int /*num*/) const { return {}; }
  std::shared_ptr<BattleUnitObjectData> GetPlayerDataByFormationPos(int px, int py) const;
  std::shared_ptr<BattleUnitObjectData> GetPlayerDataByUid(int64_t uid) const;
  float GetPlayerMantisFightNum() const;
  // Edges included; the boundaries are read from the scene on every call (false without one).
  bool IsInBoundary(const engine::Vec3& pos) const;
  MapRoad GetMapRoad(engine::Vec2 startPoint, engine::Vec2 endPoint);
  // By the BattleGrids of the player's current chapter (not the battle's); 0 for other grids.
  float GetCurCameraOrthographicSize() const;
  float GetCurMovePos() const;

  // Bulk unit controls.
  void SetAllPlayerControll(bool key);
  void SetAllUnitTypePaint(bool key);
  void ClearAllPlayer();
  void DestroyUnitByKey(int32_t key);
  void HideAllUnit(const BattleBaseObjectData* notData = nullptr);
  void CancelHideAllUnit();
  void KillAllEnemy();
  void SetAllUnitEnterStaticStateExceptPlayer();
  void SetTargetCampUnitEnterStaticStateExceptPlayer(BattleObjectCampType cType);
  void SetAllUnitEnterStaticExceptTarget(const BattleBaseObjectData* target);
  void SetUnitEnterStaticState(BattleBaseObjectData& unit) { unit.EnterStaticState(); }
  void SetAllUnitCancelStaticState();
  void SetTargetCampUnitCancelStaticState(BattleObjectCampType cType);

  // The boss damage stages reached; the stage table comes with the boss-dungeon mode.
  bool IsMaxDamageState() const { return false; }

  MapMsg mMapMsg;

 private:
  // Every model registered this battle, so references between models stay valid until Init.
  BattleObjectList mBattleObjectKeepAlive;
};

}  // namespace game
