// Actions and the events that run them, as authored in the combat data assets. Each action
// class carries an ActionAttribute (its editor name, order and execution class).
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "game/battlefield/ExcutionReason.hpp"

namespace game {

// Only Interval and Event bring a further field of EventData into view, ExecInterval and
// EventTriggerType.
enum class EventExecType : int32_t { Now = 0, Interval = 1, Event = 2, HpP = 3, DelayTime = 4 };

// Flags.
enum class EventTriggerType : int32_t {
  // Each flag is twice the one before, so they combine with a bitwise or: PreCauseDamage with
  // PostCauseDamage is 2 | 8 = 10. Bit 0 belongs to no event.
  PreCauseDamage = 2, PreReceiveDamage = 4, PostCauseDamage = 8, PostReceiveDamage = 16, PreGiveAttack = 32,
  PostGiveAttack = 64, PreReceiveAttack = 128, PostReceiveAttack = 256, PostGiveFall = 512, PostReceiveFall = 1024,
  PreGiveSkillRelease = 2048, PostGiveSkillRelease = 4096, PreReceiveSkillRelease = 8192,
  PostReceiveSkillRelease = 16384, PostGiveCrit = 32768, PostReceiveCrit = 65536, PostSelfStand = 131072,
  PostEnemyStand = 262144, PreCauseSkillDamage = 524288, PreReceiveSkillDamage = 1048576,
  // Max is the last flag plus one, not a mask of all flags.
  PostCauseSkillDamage = 2097152, PostReceiveSkillDamage = 4194304, Max = 4194305
};

// The framework's list of action kinds; only four have a class.
enum class ActionType : int32_t {
  Tag = 0, GotoTag = 1, DelayTime = 2, UnitDamge = 3, UnitCure = 4, AddBuff = 5, RemoveBuff = 6, PlayAnimation = 7,
  PlayEffect = 8, KeepDistance = 9, MoveByDirection = 10, MoveToPosition = 11, MoveToPositionNav = 12,
  MoveToTarget = 13, UnitSlide = 14, Patrol = 15, Attack = 16, ReleaseSkill = 17, UnitOperationStatus = 18,
  CreateCollider = 19, LockBehavior = 20, MoveRandom = 21, KillUnit = 22, DeleteUnit = 23, CreateUnit = 24,
  KeepDistanceFeiJian = 25
};

// Declared early because ActionAttribute names it in Create and Of before the class is defined.
class ActionBase;

// One row of the action table. Type is the name an author picks, Create makes the object for it,
// and ActionClassType leads from an existing object back to its row.
struct ActionAttribute {
  std::string Type;
  int Order = 0;
  std::string ExcutionType;
  std::string ActionClass;  // the registered record class
  // std::type_index has no default constructor; void stands for no class and equals the type of no
  // action.
  std::type_index ActionClassType = typeid(void);
  std::function<std::shared_ptr<ActionBase>(ActionExcutionReason)> Create;

  // Every action class, in declaration order.
  static const std::vector<ActionAttribute>& All();
  // Returns null for a class without a row. The pointer refers into the table of All() and is not
  // owned by the caller.
  static const ActionAttribute* Of(const ActionBase& action);
};

// Common part of all actions. Derived classes add their fields and call this Transfer first, so
// the reason, id and switches precede them.
class ActionBase : public engine::FieldRecord<ActionBase, ExcutionReason> {
 public:
  // Has no initializer: both constructors take it from IdGenerater, and a further constructor
  // would have to do the same.
  int64_t UniqueId;
  bool Enable = true;
  bool mWaitEnd = true;
  // Null after the default constructor, created with the action's reason by the other one.
  std::shared_ptr<UnitFinder> mExcutorUnit;

  ActionBase();
  explicit ActionBase(ActionExcutionReason reason);

  // Being virtual, it also makes the class polymorphic, which ActionAttribute::Of needs: typeid on
  // a reference then gives the derived class instead of ActionBase.
  virtual std::string Label() const;
  // Gives the row's Order, which does not identify the class: ActionGotoTag and Action_WaitTime
  // both give 1.
  int ActionType() const;

  template <class IO>
  void Transfer(IO& io) {
    ExcutionReason::Transfer(io);
    // The id passes through io like any other field, so an io that fills fields replaces the one
    // generated on construction.
    io.Field("UniqueId", UniqueId);
    io.Field("Enable", Enable);
    io.Field("mWaitEnd", mWaitEnd);
    io.Child("mExcutorUnit", mExcutorUnit);
  }
};

class ActionTag : public engine::FieldRecord<ActionTag, ActionBase> {
 public:
  std::string Tag;
  ActionTag() = default;
  explicit ActionTag(ActionExcutionReason reason) : FieldRecord(reason) {}
  template <class IO>
  void Transfer(IO& io) {
    ActionBase::Transfer(io);
    io.Field("Tag", Tag);
  }
};

// Adds no field and uses the inherited Tag and Transfer. It is a class of its own so that the
// table, which goes by exact type, can give it a separate row.
class ActionGotoTag : public engine::FieldRecord<ActionGotoTag, ActionTag> {
 public:
  ActionGotoTag() = default;
  explicit ActionGotoTag(ActionExcutionReason reason) : FieldRecord(reason) {}
};

class ActionDelayTime : public engine::FieldRecord<ActionDelayTime, ActionBase> {
 public:
  bool IsRandomTime = false;
  float DelayTime = 0;
  float DelayTimeMin = 0;
  float DelayTimeMax = 0;
  ActionDelayTime() = default;
  explicit ActionDelayTime(ActionExcutionReason reason) : FieldRecord(reason) {}
  // Shows DelayTime alone, whatever IsRandomTime and the two bounds hold.
  std::string Label() const override;
  template <class IO>
  void Transfer(IO& io) {
    ActionBase::Transfer(io);
    io.Field("IsRandomTime", IsRandomTime);
    io.Field("DelayTime", DelayTime);
    io.Field("DelayTimeMin", DelayTimeMin);
    io.Field("DelayTimeMax", DelayTimeMax);
  }
};

// Has only the parameterless constructor, which sets reason Behavior.
class Action_WaitTime : public engine::FieldRecord<Action_WaitTime, ActionBase> {
 public:
  float mWaitTime = 0;
  // Set in the body because mReason belongs to a base class. When AddAction creates the action,
  // the event's reason then replaces it.
  Action_WaitTime() { mReason = ActionExcutionReason::Behavior; }
  template <class IO>
  void Transfer(IO& io) {
    ActionBase::Transfer(io);
    io.Field("mWaitTime", mWaitTime);
  }
};

// An event with the list of actions it runs. Its reason is the one each action added through
// AddAction receives.
class EventData : public engine::FieldRecord<EventData, ExcutionReason> {
 public:
  // Doubles as the value for no choice, so no action may have it as its Type: AddAction would
  // return before finding it.
  static constexpr const char* kAddActionPlaceholder = "(添加动作)";
  bool IsEventTrigger = false;
  game::EventExecType EventExecType = game::EventExecType::Now;
  float ExecInterval = 1;
  // A plain integer, since it can hold several flags of the enum of the same name at once; 0
  // selects none.
  int32_t EventTriggerType = 0;
  std::vector<std::shared_ptr<ActionBase>> ActionList;
  std::string ActionTypeName = kAddActionPlaceholder;

  EventData() = default;
  explicit EventData(ActionExcutionReason reason) : FieldRecord(reason) {}

  // The names offered for ActionTypeName: every action class by order (stable).
  static std::vector<std::string> ActionTypeSelect();
  // Appends a new action of the chosen name with the event's reason; the name goes back to the placeholder.
  void AddAction();
  // Both conditions must hold, so a default event, with IsEventTrigger false and type Now, shows
  // neither this field nor the trigger flags.
  bool IsShow_ExecInterval() const { return IsEventTrigger && EventExecType == game::EventExecType::Interval; }
  bool IsShow_EventTriggerType() const { return IsEventTrigger && EventExecType == game::EventExecType::Event; }

  template <class IO>
  void Transfer(IO& io) {
    ExcutionReason::Transfer(io);
    io.Field("IsEventTrigger", IsEventTrigger);
    io.Field("EventExecType", EventExecType);
    io.Field("ExecInterval", ExecInterval);
    io.Field("EventTriggerType", EventTriggerType);
    // The elements are of different derived classes behind ActionBase pointers, hence Children and
    // not Field.
    io.Children("ActionList", ActionList);
    io.Field("ActionTypeName", ActionTypeName);
  }
};

}  // namespace game
