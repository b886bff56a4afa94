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
  std::shared_ptr<BattleUnitObjectData> CreatePlayerData();
  std::shared_ptr<BattleUnitObjectData> CreateEnemyData();

  static BattleObjectCampType GetEnemyCampType(BattleObjectCampType cType);
  std::vector<std::shared_ptr<BattleUnitObjectData>> GetAppointCampUnitList(BattleObjectCampType cType) const;
  std::vector<std::shared_ptr<BattleUnitObjectData>> GetHostileUnitList(BattleObjectCampType cType) const;
  std::vector<std::shared_ptr<BattleUnitObjectData>> GetAppointCampUnitListWithoutTarget(
      BattleObjectCampType cType, const BattleBaseObjectData* target) const;
  std::shared_ptr<BattleUnitObjectData> GetOneNearestEnemyByPos(const engine::Vec3& pos,
                                                               BattleObjectCampType cType) const;

 private:
  // Every model registered this battle, so references between models stay valid until Init.
  BattleObjectList mBattleObjectKeepAlive;
};

}  // namespace game
