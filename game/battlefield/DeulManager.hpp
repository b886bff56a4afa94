// The one-to-one duel's manager: a plain process singleton bound by the duel scene. Held here in
// its least form: the registry, the time scale and the object step the shared code needs.
#pragma once
#include <cstdint>
#include <memory>

#include "game/battlefield/BattleObjectList.hpp"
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
    return cType == BattleObjectCampType::PLAYER ? BattleObjectCampType::ENEMY : BattleObjectCampType::PLAYER;
  }

 private:
  BattleObjectList mBattleObjectKeepAlive;
};

}  // namespace game
