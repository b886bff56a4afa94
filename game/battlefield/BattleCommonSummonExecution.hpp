// The summon cast: brings enemy-table units onto the battlefield; it ends with its execution phase.
#pragma once
#include <memory>
#include <vector>

#include "game/battlefield/BattleBaseObjectData.hpp"
#include "game/battlefield/BattleSkillExecution.hpp"

namespace game {

class SkillConfig_CommonSummon;

class BattleCommonSummonExecution : public BattleSkillExecution {
 public:
  std::vector<std::weak_ptr<BattleBaseObjectData>> mAlreadyAttackUnit;
  // Its own execution-phase timer, apart from the base class's.
  float mSkillTimer = 0;
  bool mIsAlreadySummon = false;

  void Init() override { mAlreadyAttackUnit.clear(); }
  void StartExecution() override;
  void FinishExecution() override;
  void BreakExecution() override { BattleExecution::BreakExecution(); }
  void BattleUpdate(float time) override;
  void ExecuteUpdate(float time) override;

  void AddAttackUnit(const std::shared_ptr<BattleBaseObjectData>& unit) { mAlreadyAttackUnit.push_back(unit); }
  bool IsAlreadyAttack(const std::shared_ptr<BattleBaseObjectData>& unit) const;

 private:
  SkillConfig_CommonSummon* Config() const;
  void Summon(SkillConfig_CommonSummon& config);
};

}  // namespace game
