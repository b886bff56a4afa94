#include "game/battlefield/PkManager.hpp"

namespace game {
namespace {
std::unique_ptr<PkManager>& Slot() {
  static std::unique_ptr<PkManager> instance = std::make_unique<PkManager>();
  return instance;
}
}  // namespace

PkManager* PkManager::Instance() { return Slot().get(); }
void PkManager::ResetInstance() { Slot() = std::make_unique<PkManager>(); }

void PkManager::Init() {
  mTimeScale = 1;
  mIsPause = mIsGameOver = mIsInitFinish = false;
  mBattleState = BattleState::BATTLE_START;
  mBattleObjectList.clear();
  mBattleObjectKeepAlive.clear();
  uniqueObjectKey = 1;
  mIsAutoFight = false;
  mIsInitFinish = true;
}

void PkManager::BattleUpdate(float time) {
  if (!mIsInitFinish || mBattleState == BattleState::BATTLE_START) return;
  StepBattleObjects(mBattleObjectList, time);
  RemoveInactiveBattleObjects(mBattleObjectList);
  UpdateBattleObjectDepth(mBattleObjectList);
}

void PkManager::Pause() {
  if (mIsPause) return;
  mPauseTimeScale = mTimeScale;
  mTimeScale = 0;
  mIsPause = true;
}

void PkManager::Resume() {
  mTimeScale = mPauseTimeScale;
  mIsPause = false;
}

std::shared_ptr<BattleBaseObjectData> PkManager::AddBattleObjectData(std::shared_ptr<BattleBaseObjectData> data) {
  if (!data) return data;
  data->mUniqueKey = uniqueObjectKey++;
  mBattleObjectList.push_back(data);
  mBattleObjectKeepAlive.push_back(data);
  return data;
}

}  // namespace game
