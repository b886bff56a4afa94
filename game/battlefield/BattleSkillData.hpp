// A skill on a unit: the shared skill data asset bound to one unit with its own cooldown,
// trigger rule and level, and the unit's event hub with the parameters of one raised event.
// Triggered firing, always-skills and the casts build on these.
#pragma once
#include <memory>
#include <string>

#include "game/battlefield/EventTriggerBaseType.hpp"
#include "game/battlefield/SkillDataObject.hpp"
#include "game/core/ParamMap.hpp"

namespace game {

class BattleUnitObjectData;
class BattleSkillExecution;

class BattleSkillData : public std::enable_shared_from_this<BattleSkillData> {
 public:
  std::string mSkillId;
  std::shared_ptr<SkillDataObject> mSkillData;
  float mCooldownTime = 0;
  float mCooldownValue = 0;
  BattleBaseSkillType mBattleBaseSkillType = BattleBaseSkillType::ACTIVE;
  EventTriggerBaseType mTriggerType = EventTriggerBaseType::None;
  int32_t mTriggerProbability = 0;
  float mNeedMoveDis = 0;
  float mNeedRage = 0;
  std::string mNeedItemId;
  int32_t mSkillUsePriority = 0;
  bool mIsUnique = false;
  int32_t mLevel = 1;
  int32_t mUniqueKey = 1;
  std::weak_ptr<BattleUnitObjectData> mOwner;
  int32_t mRelationUnitKey = -1;
  float mCheckRange = 0;
  bool mIsNeedCount = false;
  float mCountValue = 0;
  bool mIsBaseAttack = false;

  // Binds the cached asset of id to owner and takes the next skill key. False, with an error
  // logged, when the asset is not in the cache: such a skill must not be used.
  bool Init(const std::string& id, const std::shared_ptr<BattleUnitObjectData>& owner);
  // The execution of the template's kind, initialised at this skill's level; null without one.
  std::shared_ptr<BattleSkillExecution> CreateExecution();
  // Plays the skill's sound, then restarts the cooldown.
  void CoolDown();
  // The base attack's cooldown shrinks with the owner's AttackSpeed (50 keeps it).
  float GetCurCooldownValue() const;
  bool CanUse() const { return mCooldownTime == 0; }
  float GetCoolDownPercent() const;
  float GetSkillCheckRange() const { return mCheckRange; }
  void ChangeCheckRangeByAttackRange(float num) { mCheckRange *= num; }
  void ChangeCooldownValueByAttackSpeed(float num) { mCooldownValue /= num; }
  void LevelUp() { ++mLevel; }
  std::shared_ptr<BattleUnitObjectData> Owner() const { return mOwner.lock(); }
};

// The parameters that travel with one raised event.
class TriggerData {
 public:
  ParamMap mParameters;
  void Init() {}
  ParamMap& Parameters() { return mParameters; }
};

// One unit's event hub: skills waiting for an event, then the unit's own reaction.
class EventComponent {
 public:
  std::weak_ptr<BattleUnitObjectData> mOwner;

  void Init(const std::shared_ptr<BattleUnitObjectData>& data) { mOwner = data; }
  void TriggerEvent(EventTriggerBaseType t, const std::shared_ptr<TriggerData>& data);
  // Ready skills waiting for t fire in list order, all with the same data.
  void CheckTriggerSkillList(EventTriggerBaseType t, const std::shared_ptr<TriggerData>& data);
  // Chance in 1/10000 (0 and 10000 always), then a background execution and the cooldown.
  void TriggerSkill(const std::shared_ptr<BattleSkillData>& sData, const std::shared_ptr<TriggerData>& data);
  // The chance rule alone: true when a skill of this chance fires on this draw.
  static bool RollChance(int32_t probability);
  void BattleUpdate(float /*time*/) {}
  std::shared_ptr<BattleUnitObjectData> Owner() const { return mOwner.lock(); }
};

}  // namespace game
