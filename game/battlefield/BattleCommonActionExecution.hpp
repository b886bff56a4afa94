// The direct attack: moves the caster, hits its lock-on target or every hostile unit in a
// radius, shows hit and attack effects, and may end with the caster's death.
#pragma once
#include <memory>
#include <vector>

#include "game/battlefield/BattleBaseObjectData.hpp"
#include "game/battlefield/BattleSkillExecution.hpp"

namespace game {

class BattleCommonActionExecution : public BattleSkillExecution {
 public:
  std::vector<std::weak_ptr<BattleBaseObjectData>> mAlreadyAttackUnit;
  // Its own execution-phase timer, apart from the base class's.
  float mSkillTimer = 0;
  float mAttackeEffectTimer = 0;
  bool mIsAlreadyAttackEffect = false;

  void Init() override { mAlreadyAttackUnit.clear(); }
  void StartExecution() override;

  void AddAttackUnit(const std::shared_ptr<BattleBaseObjectData>& unit) { mAlreadyAttackUnit.push_back(unit); }
  // A unit with the same key was hit by this cast.
  bool IsAlreadyAttack(const std::shared_ptr<BattleBaseObjectData>& unit) const;
};

}  // namespace game
