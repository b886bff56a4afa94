#include "game/battlefield/BattleMode.hpp"

#include "game/battlefield/BattleManager.hpp"
#include "game/battlefield/DeulManager.hpp"
#include "game/battlefield/PkManager.hpp"
#include "game/model/RunningManager.hpp"

namespace game {

bool BattleMode::IsDeulFight() { return RunningManager::Instance && RunningManager::Instance->IsDeulFight; }
bool BattleMode::IsPkFight() { return RunningManager::Instance && RunningManager::Instance->IsPkFight; }

RunningBattle BattleMode::Running() {
  BattleManagerBase* manager = nullptr;
  if (IsDeulFight()) manager = DeulManager::Instance();
  else if (IsPkFight()) manager = PkManager::Instance();
  else manager = BattleManager::Instance();
  return {*manager, manager->mScene.get()};
}

IBattleObjectRegistry& BattleMode::RunningRegistry() { return Running().manager; }
BattleManagerBase& BattleMode::RunningManager() { return Running().manager; }
BattleObjectList& BattleMode::RunningObjectList() { return Running().manager.mBattleObjectList; }
BattleScenePort* BattleMode::RunningScene() { return Running().scene; }

}  // namespace game
