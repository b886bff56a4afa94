// The attribute-buff cast: changes attributes, heals or adds buffs on the caster or its teammates.
#pragma once
#include <memory>
#include <vector>

#include "game/battlefield/AttributeBuffData.hpp"
#include "game/battlefield/BattleBaseObjectData.hpp"
#include "game/battlefield/BattleSkillExecution.hpp"

namespace game {

class BattleCommonBuffExecution : public BattleSkillExecution {
 public:
  std::vector<std::weak_ptr<BattleBaseObjectData>> mAlreadyAttackUnit;
  float mAttributeBuffDataTimer = 0;
  bool mIsAlreadyAttributeBuffData = false;

  void DealAttributeBuffEffect(const AttributeBuffData& /*data*/, int /*level*/) {}
};

}  // namespace game
