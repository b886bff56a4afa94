/*
 * Supplies the default start, finish and parameter lookup for executions; finishing sets mIsFinish
 * before it runs the callback, so a callback that asks IsFinish() gets true.
 */
#include "game/battlefield/BattleExecution.hpp"

#include "engine/core/Log.hpp"

namespace game {

void BattleExecution::StartExecution() { engine::Log::Info("StartExecution StartExecution StartExecution StartExecution"); }

void BattleExecution::FinishExecution() {
  mIsFinish = true;
  if (mFinishExecutionCallback) mFinishExecutionCallback();
}

const std::any* BattleExecution::GetParameter(const std::string& key) const {
  if (!parameters) return nullptr;
  auto it = parameters->find(key);
  return it == parameters->end() ? nullptr : &it->second;
}

}  // namespace game
