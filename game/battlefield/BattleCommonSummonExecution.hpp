// The summon cast: brings enemy-table units onto the battlefield; it ends with its execution phase.
#pragma once
#include <memory>
#include <vector>

#include "game/battlefield/BattleBaseObjectData.hpp"
#include "game/battlefield/BattleSkillExecution.hpp"

namespace game {

class BattleCommonSummonExecution : public BattleSkillExecution {
 public:
  std::vector<std::weak_ptr<BattleBaseObjectData>> mAlreadyAttackUnit;
  // Its own execution-phase timer, apart from the base class's.
  float mSkillTimer = 0;
  bool mIsAlreadySummon = false;

  void Init() override { mAlreadyAttackUnit.clear(); }
};

}  // namespace game
