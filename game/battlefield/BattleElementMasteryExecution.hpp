// The element-mastery cast.
#pragma once
#include <memory>
#include <vector>

#include "game/battlefield/BattleBaseObjectData.hpp"
#include "game/battlefield/BattleSkillExecution.hpp"

namespace game {

class BattleElementMasteryExecution : public BattleSkillExecution {
 public:
  std::vector<std::weak_ptr<BattleBaseObjectData>> mAlreadyAttackUnit;

  void Init() override { mAlreadyAttackUnit.clear(); }
};

}  // namespace game
