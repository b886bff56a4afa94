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
  mTimeScale = 1;
  mIsPause = mIsGameOver = mIsInitFinish = false;
  mBattleState = BattleState::BATTLE_START;
  mBattleObjectList.clear();
  mBattleObjectKeepAlive.clear();
  uniqueObjectKey = 1;
  mIsInitFinish = true;
}

void DeulManager::BattleUpdate(float time) {
  if (!mIsInitFinish || mBattleState == BattleState::BATTLE_START) return;
  StepBattleObjects(mBattleObjectList, time);
  RemoveInactiveBattleObjects(mBattleObjectList);
  UpdateBattleObjectDepth(mBattleObjectList);
}

void DeulManager::Pause() {
  if (mIsPause) return;
  mPauseTimeScale = mTimeScale;
  mTimeScale = 0;
  mIsPause = true;
}

void DeulManager::Resume() {
  mTimeScale = mPauseTimeScale;
  mIsPause = false;
}

std::shared_ptr<BattleBaseObjectData> DeulManager::AddBattleObjectData(std::shared_ptr<BattleBaseObjectData> data) {
  if (!data) return data;
  data->mUniqueKey = uniqueObjectKey++;
  mBattleObjectList.push_back(data);
  mBattleObjectKeepAlive.push_back(data);
  return data;
}

}  // namespace game
