/*
 * Runs the element-mastery cast as timed phases: starting sets the state to BEHIND_SHAKE with both
 * timers at zero, each update hands the two configured times to StepPhases, and ExecuteUpdate
 * moves the state on to AFTER_SHAKE.
 */
#include "game/battlefield/BattleElementMasteryExecution.hpp"

#include "engine/core/Log.hpp"
#include "game/battlefield/SkillConfig_ElementMastery.hpp"

namespace game {

SkillConfig_ElementMastery* BattleElementMasteryExecution::Config() const {
  return dynamic_cast<SkillConfig_ElementMastery*>(mSkillConfig.get());
}

void BattleElementMasteryExecution::StartExecution() {
  BattleExecution::StartExecution();
  mBattleBaseSkillState = BattleBaseSkillState::BEHIND_SHAKE;
  mStateTimer = 0;
  mSkillTimer = 0;
}

void BattleElementMasteryExecution::FinishExecution() {
  BattleExecution::FinishExecution();
  engine::Log::Info("BattleSkillExecution FinishExecution");
}

void BattleElementMasteryExecution::BattleUpdate(float time) {
  if (mIsFinish) return;
  auto* config = Config();
  // An absent skill config, or one of another type, makes Config() null, and the phases then stand
  // still.
  if (!config) return;
  StepPhases(time, config->mBehindShakeTime, config->mAfterShakeTime, true);
}

void BattleElementMasteryExecution::ExecuteUpdate(float /*time*/) {
  engine::Log::Info("BattleElementMasteryExecution BattleElementMasteryExecution");
  mBattleBaseSkillState = BattleBaseSkillState::AFTER_SHAKE;
  mStateTimer = 0;
}

}  // namespace game
