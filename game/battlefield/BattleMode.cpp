/*
 * Reads the mode flags anew on each call and caches nothing, so an answer can change as soon as a
 * flag does. With no RunningManager instance both flags read false and the chapter battle's
 * manager is used.
 */
#include "game/battlefield/BattleMode.hpp"

#include "game/battlefield/BattleManager.hpp"
#include "game/battlefield/DeulManager.hpp"
#include "game/battlefield/PkManager.hpp"
#include "game/model/RunningManager.hpp"

namespace game {

bool BattleMode::IsDeulFight() { return RunningManager::Instance && RunningManager::Instance->IsDeulFight; }
bool BattleMode::IsPkFight() { return RunningManager::Instance && RunningManager::Instance->IsPkFight; }

BattleManagerBase& BattleMode::RunningManager() {
  if (IsDeulFight()) return *DeulManager::Instance();
  if (IsPkFight()) return *PkManager::Instance();
  return *BattleManager::Instance();
}

// Manager and scene come from one choice, so they match. The scene is a raw pointer, so fetch it
// again rather than keep it.
RunningBattle BattleMode::Running() {
  BattleManagerBase& manager = RunningManager();
  return {manager, manager.mScene.get()};
}

IBattleObjectRegistry& BattleMode::RunningRegistry() { return RunningManager(); }
BattleObjectList& BattleMode::RunningObjectList() { return RunningManager().mBattleObjectList; }
BattleScenePort* BattleMode::RunningScene() { return RunningManager().mScene.get(); }

}  // namespace game
