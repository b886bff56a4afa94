// The attribute-buff cast: changes attributes, heals or adds buffs on the caster or its teammates.
#pragma once
#include <memory>
#include <vector>

#include "game/battlefield/AttributeBuffData.hpp"
#include "game/battlefield/BattleBaseObjectData.hpp"
#include "game/battlefield/BattleSkillExecution.hpp"
#include "game/battlefield/BattleUnitObjectData.hpp"

namespace game {

class SkillConfig_CommonBuff;

class BattleCommonBuffExecution : public BattleSkillExecution {
 public:
  std::vector<std::weak_ptr<BattleBaseObjectData>> mAlreadyAttackUnit;
  float mAttributeBuffDataTimer = 0;
  bool mIsAlreadyAttributeBuffData = false;

  void Init() override {}
  void StartExecution() override;
  void FinishExecution() override;
  void BreakExecution() override { BattleExecution::BreakExecution(); }
  void BattleUpdate(float time) override;
  void ExecuteUpdate(float time) override;
  void UpdateTalk() override;

  // One entry on its targets: a buff, a heal or an immediate attribute change, and its effect.
  void DealAttributeBuffEffect(const AttributeBuffData& data, int level);
  // The entry's targets, searched in the running fight's manager.
  std::vector<std::shared_ptr<BattleUnitObjectData>> GetEffectTargets(const AttributeBuffData& data) const;
  // The entry's value at a level: Addition adds and Multiplication multiplies the change once
  // per level above 1.
  static float GetLevelValue(const AttributeBuffData& data, int level);

 private:
  SkillConfig_CommonBuff* Config() const;
};

}  // namespace game
