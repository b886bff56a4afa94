#include "game/battlefield/BattleMode.hpp"

#include "game/battlefield/BattleManager.hpp"
#include "game/battlefield/DeulManager.hpp"
#include "game/battlefield/PkManager.hpp"
#include "game/model/RunningManager.hpp"

namespace game {

bool BattleMode::IsDeulFight() { return RunningManager::Instance && RunningManager::Instance->IsDeulFight; }
bool BattleMode::IsPkFight() { return RunningManager::Instance && RunningManager::Instance->IsPkFight; }

IBattleObjectRegistry& BattleMode::RunningRegistry() {
  if (IsDeulFight()) return *DeulManager::Instance();
  if (IsPkFight()) return *PkManager::Instance();
  return *BattleManager::Instance();
}

BattleManagerBase& BattleMode::RunningManager() {
  if (IsDeulFight()) return *DeulManager::Instance();
  if (IsPkFight()) return *PkManager::Instance();
  return *BattleManager::Instance();
}

BattleObjectList& BattleMode::RunningObjectList() {
  if (IsDeulFight()) return DeulManager::Instance()->mBattleObjectList;
  if (IsPkFight()) return PkManager::Instance()->mBattleObjectList;
  return BattleManager::Instance()->mBattleObjectList;
}

BattleScenePort* BattleMode::RunningScene() {
  if (IsDeulFight()) return DeulManager::Instance()->mScene.get();
  if (IsPkFight()) return PkManager::Instance()->mScene.get();
  return BattleManager::Instance()->mScene.get();
}

}  // namespace game
