#include "game/battlefield/BattleSkillExecution.hpp"

#include "game/battlefield/BattleCommonActionExecution.hpp"
#include "game/battlefield/SkillConfig_Common.hpp"

namespace game {

void BattleSkillExecution::StartExecution() {
  BattleExecution::StartExecution();
  mBattleBaseSkillState = BattleBaseSkillState::BEHIND_SHAKE;
  mStateTimer = 0;
}

float BattleSkillExecution::GetDamageRate() {
  auto* common = dynamic_cast<SkillConfig_Common*>(mSkillConfig.get());
  return common ? common->mDefaultDamageRate : 1.f;
}

void BattleSkillExecution::InitByConfig(std::shared_ptr<SkillConfigBase> config, int level) {
  mSkillConfig = std::move(config);
  mSkillLevel = level;
  Init();
}

void BattleCommonActionExecution::StartExecution() {
  BattleExecution::StartExecution();
  mSkillTimer = 0;
  mBattleBaseSkillState = BattleBaseSkillState::BEHIND_SHAKE;
  mStateTimer = 0;
}

bool BattleCommonActionExecution::IsAlreadyAttack(const std::shared_ptr<BattleBaseObjectData>& unit) const {
  if (!unit) return false;
  for (auto& w : mAlreadyAttackUnit)
    if (auto u = w.lock(); u && u->UniqueKey() == unit->UniqueKey()) return true;
  return false;
}

}  // namespace game
