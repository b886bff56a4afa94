// A rule that holds for a whole battle: an effect on every unit of a camp as it enters, or a
// skill that runs on the battlefield for a camp, cast by an owner unit nobody sees.
#pragma once
#include <cstdint>
#include <string>

#include "game/battlefield/BattleTypes.hpp"

namespace game {

// A new record holds 0, which is neither kind.
enum class BattlefieldEffectType : int32_t { UnitEffect = 1, BattlefieldExecution = 2 };

class BattlefieldEffectData {
 public:
  std::string mBattlefieldEffectId;
  BattleObjectCampType mCampType = static_cast<BattleObjectCampType>(0);
  game::BattlefieldEffectType mBattlefieldEffectType = static_cast<game::BattlefieldEffectType>(0);
  std::string mSkill;
  // Carried for unit effects; nothing applies them yet.
  std::string mAttributeType;
  std::string mAttributeUp;
  std::string mUnit;

  void Init(const std::string& id) { mBattlefieldEffectId = id; }

  const std::string& BattlefieldEffectId() const { return mBattlefieldEffectId; }
  void BattlefieldEffectId(const std::string& v) { mBattlefieldEffectId = v; }
  BattleObjectCampType CampType() const { return mCampType; }
  void CampType(BattleObjectCampType v) { mCampType = v; }
  game::BattlefieldEffectType BattlefieldEffectType() const { return mBattlefieldEffectType; }
  void BattlefieldEffectType(game::BattlefieldEffectType v) { mBattlefieldEffectType = v; }
  const std::string& Skill() const { return mSkill; }
  void Skill(const std::string& v) { mSkill = v; }
  const std::string& AttributeType() const { return mAttributeType; }
  void AttributeType(const std::string& v) { mAttributeType = v; }
  const std::string& AttributeUp() const { return mAttributeUp; }
  void AttributeUp(const std::string& v) { mAttributeUp = v; }
  const std::string& Unit() const { return mUnit; }
  void Unit(const std::string& v) { mUnit = v; }
};

}  // namespace game
