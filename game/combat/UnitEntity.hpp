// A fighting unit of the combat runtime: built from a unit data asset, it carries the unit
// components, its skills and buffs, a count per status, its team and an optional life time.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/battlefield/SkillDataObject.hpp"
#include "game/battlefield/UnitDataObject.hpp"
#include "game/combat/CombatTypes.hpp"
#include "game/combat/Entity.hpp"

namespace game::RZ::Combat {

// Forward declarations are enough for the shared pointers below; code that uses the members of
// these types must include their headers.
class AttributeComponent;
class EventComponent;
class AttackComponent;
class MotionComponent;
class UnitViewComponent;
class AIComponent;
class BehaviorComponent;
class SkillAbilityEntity;
class BuffAbilityEntity;

// Must be owned by a shared_ptr, because self and AttachAbility rely on shared_from_this. The
// component pointers are shortcuts filled in by Awake, except the view component, which the view
// adds after creation.
class UnitEntity : public Entity {
 public:
  // The view writes team, level, parent and life time only after Awake has returned, so abilities
  // activated during Awake still see these defaults.
  GroupType mGroupType = GroupType::SelfTeam;
  int32_t mLevel = 0;
  std::shared_ptr<UnitEntity> mParentUnit;
  // Remaining life time, counted down by the dt of each Update; the default of -1 means the unit
  // does not expire.
  float mLeftTime = -1;
  std::shared_ptr<UnitDataObject> mUnitDataObject;
  std::shared_ptr<AttributeComponent> mAttributeComponent;
  std::shared_ptr<EventComponent> mEventComponent;
  std::shared_ptr<AttackComponent> mAttackComponent;
  std::shared_ptr<MotionComponent> mMotionComponent;
  std::shared_ptr<UnitViewComponent> mUnitViewComponent;
  std::shared_ptr<AIComponent> mAIComponent;
  std::shared_ptr<BehaviorComponent> mBehaviorComponent;
  // Null when the data asset names no normal attack or it fails to load.
  std::shared_ptr<SkillAbilityEntity> mNormalAttackSKill;
  std::vector<std::shared_ptr<SkillAbilityEntity>> mSkillList;
  std::vector<std::shared_ptr<BuffAbilityEntity>> mBuffList;
  // Number of active sources per status. Awake enters each status with 0, and a missing entry also
  // reads as 0.
  std::map<StatusType, int32_t> mBuffStatusCounts;
  // A request rather than a finished state: the next Update sees it and starts the departure.
  bool mIsDead = false;
  bool mIsFall = false;
  // Set once the departure has begun; the entity itself still exists until the scheduled
  // destruction.
  bool mIsDestorying = false;

  void Awake(const std::any& initData) override;
  void Update(float dt) override;
  void OnDead();
  void OnDelete();

  int32_t StatusCount(StatusType status) const;
  // The forbid checks hold at 0 or below and the state checks above 0, so a count of 1 is enough
  // to block an action or switch a state on.
  bool mIsEnableMove() const { return StatusCount(StatusType::MoveForbid) <= 0; }
  bool mIsEnableAttack() const { return StatusCount(StatusType::AttackForbid) <= 0; }
  bool mIsEnableReleaseSkill() const { return StatusCount(StatusType::SkillForbid) <= 0; }
  bool mIsEnableBlink() const { return StatusCount(StatusType::BlinkForbid) <= 0; }
  bool mIsForceBody() const { return StatusCount(StatusType::FroceBody) > 0; }
  bool mIsLockAnimation() const { return StatusCount(StatusType::LockAnimation) > 0; }
  bool mIsImmuneDamage() const { return StatusCount(StatusType::ImmuneDamage) > 0; }
  // Raises (delta 1) or lowers (-1) the count of every status whose bit is in the mask.
  void ChangeStatusCounts(StatusType mask, int32_t delta);

  // Position and rotation go through the view component.
  engine::Vec3 mPosition() const;
  void mPosition(engine::Vec3 position);
  float mRotation() const;
  void mRotation(float rotation);

  template <class T>
  std::shared_ptr<T> AttachAbility(const std::any& configObject) {
    // Creates the ability as a child of this unit but records it in no list; AttachSkillAbility
    // and AttachBuffAbility add that step. Calling it from a constructor would throw, since no
    // shared_ptr owns the unit yet.
    return CreateWithParent<T>(shared_from_this(), configObject);
  }
  std::shared_ptr<SkillAbilityEntity> AttachSkillAbility(const std::shared_ptr<SkillDataObject>& skillData);
  void UnAttachSkillAbility(const std::shared_ptr<SkillAbilityEntity>& skill);
  std::shared_ptr<SkillAbilityEntity> GetSkillAbility(const std::string& skillId) const;
  std::shared_ptr<BuffAbilityEntity> AttachBuffAbility(const std::shared_ptr<BuffDataObject>& configObject);
  void UnAttackBuffAbility(const BuffAbilityEntity* buff);
  std::shared_ptr<BuffAbilityEntity> GetBuffAbility(const std::string& buffId) const;
  void TriggerEvent(const std::string& eventType, const std::shared_ptr<TriggerDataBase>& triggerData);
  void TriggerEvent(EventTriggerType eventTriggerType, const std::shared_ptr<TriggerDataBase>& triggerData);

  std::shared_ptr<UnitEntity> self() { return std::static_pointer_cast<UnitEntity>(shared_from_this()); }

 protected:
  void ReleaseReferences() override;

 private:
  // Common end of OnDead and OnDelete; the argument only selects which of the two the view is
  // told.
  void Leave(bool dead);
};

}  // namespace game::RZ::Combat
