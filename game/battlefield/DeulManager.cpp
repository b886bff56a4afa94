#include "game/battlefield/DeulManager.hpp"

namespace game {
namespace {
std::unique_ptr<DeulManager>& Slot() {
  static std::unique_ptr<DeulManager> instance = std::make_unique<DeulManager>();
  return instance;
}
}  // namespace

DeulManager* DeulManager::Instance() { return Slot().get(); }
void DeulManager::ResetInstance() { Slot() = std::make_unique<DeulManager>(); }

void DeulManager::Init() {
  InitCommon();
  mIsInitFinish = true;
}

void DeulManager::BattleUpdate(float time) {
  if (!mIsInitFinish) return;
  if (mBattleState == BattleState::BATTLE_START) {
    UpdateBattleStart(time);
    return;
  }
  // The end waits 2 battle seconds for its dialog; the fighters keep being stepped meanwhile.
  if (mBattleState == BattleState::BATTLE_OVER) UpdateResultDelay(mBattleOverTimer, time);
  else if (CheckBattleEnd()) mBattleOverTimer = 0;
  UpdateBattlefieldExecutionList(time);
  StepObjects(time);
}

}  // namespace game
