// The element-mastery cast: a wind-up with its warning, one execution frame, a recovery; no
// part of the battle defines the elements it would create, so it creates nothing.
#pragma once
#include <memory>
#include <vector>

#include "game/battlefield/BattleBaseObjectData.hpp"
#include "game/battlefield/BattleSkillExecution.hpp"

namespace game {

class SkillConfig_ElementMastery;

class BattleElementMasteryExecution : public BattleSkillExecution {
 public:
  std::vector<std::weak_ptr<BattleBaseObjectData>> mAlreadyAttackUnit;

  void Init() override { mAlreadyAttackUnit.clear(); }
  void StartExecution() override;
  void FinishExecution() override;
  void BreakExecution() override { BattleExecution::BreakExecution(); }
  void BattleUpdate(float time) override;
  void ExecuteUpdate(float time) override;

 private:
  SkillConfig_ElementMastery* Config() const;
};

}  // namespace game
