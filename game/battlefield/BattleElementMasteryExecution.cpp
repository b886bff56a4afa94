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
  if (!config) return;
  switch (mBattleBaseSkillState) {
    case BattleBaseSkillState::BEHIND_SHAKE:
      if (config->mBehindShakeTime == 0) {
        mBattleBaseSkillState = BattleBaseSkillState::EXECUTE;
        break;
      }
      if (!isAlreadyAttackWarningAnim) {
        if (auto creater = Creater())
          if (auto view = creater->BattleBaseObjectUnit()) view->StartAttackWarningAnim(config->mBehindShakeTime);
        isAlreadyAttackWarningAnim = true;
      }
      mStateTimer += time;
      if (mStateTimer >= config->mBehindShakeTime) {
        mBattleBaseSkillState = BattleBaseSkillState::EXECUTE;
        mStateTimer = 0;
      }
      break;
    case BattleBaseSkillState::EXECUTE:
      ExecuteUpdate(time);
      break;
    case BattleBaseSkillState::AFTER_SHAKE:
      if (config->mAfterShakeTime == 0) {
        FinishExecution();
        break;
      }
      mStateTimer += time;
      if (mStateTimer >= config->mAfterShakeTime) FinishExecution();
      break;
  }
}

void BattleElementMasteryExecution::ExecuteUpdate(float /*time*/) {
  engine::Log::Info("BattleElementMasteryExecution BattleElementMasteryExecution");
  mBattleBaseSkillState = BattleBaseSkillState::AFTER_SHAKE;
  mStateTimer = 0;
}

}  // namespace game
