// The direct attack: moves the caster, hits its lock-on target or every hostile unit in a
// radius, shows hit and attack effects, and may end with the caster's death.
#pragma once
#include <memory>
#include <vector>

#include "game/battlefield/BattleBaseObjectData.hpp"
#include "game/battlefield/BattleSkillExecution.hpp"

namespace game {

class SkillConfig_NormalAttack;

class BattleCommonActionExecution : public BattleSkillExecution {
 public:
  // Each unit is hit at most once per cast.
  std::vector<std::weak_ptr<BattleBaseObjectData>> mAlreadyAttackUnit;
  // Its own execution-phase timer, apart from the base class's.
  float mSkillTimer = 0;
  float mAttackeEffectTimer = 0;
  bool mIsAlreadyAttackEffect = false;

  void Init() override { mAlreadyAttackUnit.clear(); }
  void StartExecution() override;
  // An exploder shows its hit effect and dies here, also when another action replaces it.
  void FinishExecution() override;
  void BreakExecution() override { BattleExecution::BreakExecution(); }
  void BattleUpdate(float time) override;
  void ExecuteUpdate(float time) override;
  void UpdateTalk() override;

  void AddAttackUnit(const std::shared_ptr<BattleBaseObjectData>& unit) { mAlreadyAttackUnit.push_back(unit); }
  // A unit with the same key was hit by this cast.
  bool IsAlreadyAttack(const std::shared_ptr<BattleBaseObjectData>& unit) const;

 private:
  SkillConfig_NormalAttack* Config() const;
  void UpdateAttackEffect(SkillConfig_NormalAttack& config, float time);
  void UpdateMove(SkillConfig_NormalAttack& config, float time);
  // True when area mode hit something this frame.
  bool UpdateDamage(SkillConfig_NormalAttack& config);
  void ShowHitEffect(SkillConfig_NormalAttack& config, const BattleUnitObjectData& target);
  void EndExecutePhase(SkillConfig_NormalAttack& config);
};

}  // namespace game
