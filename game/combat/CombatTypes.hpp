// Enumerations, trigger records and the event handler interface shared by the combat runtime.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "game/battlefield/BuffDataObject.hpp"
#include "game/battlefield/EventData.hpp"
#include "game/battlefield/ExcutionReason.hpp"

namespace game {
class SkillDataObject;
}

namespace game::RZ::Combat {

class UnitEntity;

// Team mask: a unit belongs to one team, a target mask may combine them.
enum class GroupType : int32_t { SelfTeam = 1, EnemyTeam = 4, NeutralTeam = 8 };
constexpr GroupType operator|(GroupType a, GroupType b) {
  return static_cast<GroupType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasGroup(GroupType mask, GroupType bit) {
  return (static_cast<int32_t>(mask) & static_cast<int32_t>(bit)) != 0;
}

enum class BattleStatus : int32_t { None = 0, Running = 1, Pasue = 2, GameOver = 3 };

enum class AnimationType : int32_t {
  None = 0, DefaultAttack = 1, DefaultRelease = 2, Idle = 3, Attack = 4, Move = 5, Dead = 6, Release = 7,
  Release2 = 8, Release3 = 9, Release4 = 10, Release5 = 11, Release6 = 12, Release7 = 13
};

// The member's own name ("Release2"); the animator's states carry these names.
std::string AnimationTypeName(AnimationType type);

// Every status value, in declaration order.
inline constexpr StatusType kAllStatusTypes[] = {
    StatusType::None,         StatusType::MoveForbid,  StatusType::SkillForbid, StatusType::AttackForbid,
    StatusType::TurnAroundForbid, StatusType::ImmuneDamage, StatusType::BlinkForbid, StatusType::FroceBody,
    StatusType::LockAnimation, StatusType::Stun};

// The member's own name ("PostReceiveDamage"); empty for a value that is no member.
std::string EventTriggerTypeName(EventTriggerType type);

// The execution data a trigger carries; filled by the skill and action executions.
class ExecData;

class TriggerDataBase {
 public:
  virtual ~TriggerDataBase() = default;
  ActionExcutionReason mReason = ActionExcutionReason::None;
  std::shared_ptr<ExecData> mExecData;
};

class TriggerDataReceiveDamage : public TriggerDataBase {
 public:
  std::shared_ptr<UnitEntity> mAttackUnit;
  std::shared_ptr<UnitEntity> mAttackedUnit;
  int32_t mDamage = 0;
  bool mIsCrit = false;
};

class TriggerDataReleaseSkill : public TriggerDataBase {
 public:
  std::shared_ptr<SkillDataObject> mSkillData;
};

class IEventHandler {
 public:
  virtual ~IEventHandler() = default;
  virtual void EventHandler(const std::string& eventType, const std::shared_ptr<TriggerDataBase>& triggerData) = 0;
};

}  // namespace game::RZ::Combat
