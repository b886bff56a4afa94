// The one-to-one duel's manager: a plain process singleton bound by the duel scene. Held here in
// its least form: the registry, the time scale and the object step the shared code needs.
#pragma once
#include <cstdint>
#include <memory>

#include "game/battlefield/BattleObjectList.hpp"
#include "game/battlefield/BattleQueries.hpp"
#include "game/battlefield/BattlePorts.hpp"
#include "game/battlefield/BattleUnitObjectData.hpp"

namespace game {

class DeulManager : public IBattleObjectRegistry {
 public:
  static DeulManager* Instance();
  // Tests: a fresh singleton.
  static void ResetInstance();

  // The DeulScene while one is bound.
  ScenePortRef mScene;
  float mTimeScale = 1;
  float mBattleTimeRate = 1;
  float mPauseTimeScale = 0;
  bool mIsPause = false;
  bool mIsInitFinish = false;
  bool mIsGameOver = false;
  bool mIsAutoFight = false;
  BattleState mBattleState = BattleState::COMMON;
  int32_t mBattleResult = -1;
  float mBattleOverTimer = 0;
  int32_t uniqueObjectKey = 1;
  BattleObjectList mBattleObjectList;

  // Resets for a new fight and releases the models of the last one.
  void Init();
  void BattleUpdate(float time);
  void FinishBattleStart() { mBattleState = BattleState::COMMON; }
  float TimeScale() const { return mTimeScale * mBattleTimeRate; }
  void TimeScale(float v) { mTimeScale = v; }
  void Pause();
  void Resume();

  std::shared_ptr<BattleBaseObjectData> AddBattleObjectData(std::shared_ptr<BattleBaseObjectData> data) override;
  static BattleObjectCampType GetEnemyCampType(BattleObjectCampType cType) {
    return battle_queries::GetEnemyCampType(cType);
  }
  // The queries the shared unit, bullet and skill code asks every mode.
  BattleUnitList GetAppointCampUnitList(BattleObjectCampType cType) const {
    return battle_queries::GetAppointCampUnitList(mBattleObjectList, cType);
  }
  BattleUnitList GetHostileUnitList(BattleObjectCampType cType) const {
    return GetAppointCampUnitList(GetEnemyCampType(cType));
  }
  BattleUnitList GetAppointCampUnitListWithoutTarget(BattleObjectCampType cType,
                                                     const BattleBaseObjectData* target) const {
    return battle_queries::GetAppointCampUnitListWithoutTarget(mBattleObjectList, cType, target);
  }
  BattleUnitList GetCanAttackBattleEnemyListInRangeWithoutTarget(const engine::Vec3& selfPos, float range,
                                                                 const BattleUnitList& alreadyAttackList,
                                                                 BattleObjectCampType cType) const {
    return battle_queries::GetCanAttackBattleEnemyListInRangeWithoutTarget(mBattleObjectList, selfPos, range,
                                                                           alreadyAttackList, cType);
  }
  std::shared_ptr<BattleUnitObjectData> GetOneNearestEnemyByPos(const engine::Vec3& pos,
                                                               BattleObjectCampType cType) const {
    return battle_queries::GetOneNearestEnemyByPos(mBattleObjectList, pos, cType);
  }

 private:
  BattleObjectList mBattleObjectKeepAlive;
};

}  // namespace game
