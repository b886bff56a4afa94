/*
 * Keeps one table of the action classes and answers from it what an action is called, how it sorts
 * and how to create it. EventData offers the table's names, and AddAction turns the chosen name
 * into an object through the row's factory, passing on the event's reason. The setters of the
 * finders create sub-finders only when a chosen type needs them, again with the owner's reason.
 * The table and the condition and behavior attributes are function-local statics, so references
 * and pointers to them stay valid after the call.
 */
#include "game/battlefield/EventData.hpp"

#include <algorithm>

#include "engine/assets/DataAsset.hpp"
#include "game/battlefield/UnitAIDataConfig.hpp"
#include "game/core/IdGenerater.hpp"

namespace game {
namespace {

template <class T>
ActionAttribute Action(const char* type, int order, const char* execution, const char* cls) {
  ActionAttribute a;
  a.Type = type;
  a.Order = order;
  a.ExcutionType = execution;
  a.ActionClass = cls;
  a.ActionClassType = typeid(T);
  a.Create = [](ActionExcutionReason reason) -> std::shared_ptr<ActionBase> {
    // Decided at compile time for each T, so the branch that does not fit is never instantiated.
    // Of the four classes, only Action_WaitTime takes the second one.
    if constexpr (std::is_constructible_v<T, ActionExcutionReason>) {
      return std::make_shared<T>(reason);
    } else {
      // A class without a reason constructor is made plainly and then given the event's reason.
      auto t = std::make_shared<T>();
      // Overwrites the Behavior reason that the Action_WaitTime constructor has just set.
      t->mReason = reason;
      // The plain ActionBase constructor leaves this null, so it is filled in here to match what
      // the reason constructor does.
      t->mExcutorUnit = std::make_shared<UnitFinder>(reason);
      return t;
    }
  };
  return a;
}

}  // namespace

const std::vector<ActionAttribute>& ActionAttribute::All() {
  static const std::vector<ActionAttribute> all = {
      Action<ActionTag>("添加标签", 0, "ActionExecutionEntity", "ActionTag"),
      Action<ActionGotoTag>("跳转标签", 1, "ActionExecutionEntity", "ActionGotoTag"),
      Action<ActionDelayTime>("延迟时间", 2, "ActionExecutionEntity", "ActionDelayTime"),
      Action<Action_WaitTime>("等待时间", 1, "ActionExecution_WaitTime", "Action_WaitTime"),
  };
  return all;
}

// Compares the exact dynamic type, so an ActionGotoTag does not match the ActionTag row although
// it derives from it. A class without a row gives null.
const ActionAttribute* ActionAttribute::Of(const ActionBase& action) {
  // Must stay a reference: the address of a copy would dangle after the return.
  for (auto& a : All())
    if (a.ActionClassType == typeid(action)) return &a;
  return nullptr;
}

ActionBase::ActionBase() : UniqueId(IdGenerater::GenerateId()) {}

ActionBase::ActionBase(ActionExcutionReason reason)
    : FieldRecord(reason), UniqueId(IdGenerater::GenerateId()), mExcutorUnit(std::make_shared<UnitFinder>(reason)) {}

std::string ActionBase::Label() const {
  const ActionAttribute* a = ActionAttribute::Of(*this);
  return a ? a->Type : std::string();
}

int ActionBase::ActionType() const {
  const ActionAttribute* a = ActionAttribute::Of(*this);
  // The fallback 0 is also the order of ActionTag.
  return a ? a->Order : 0;
}

std::string ActionDelayTime::Label() const {
  std::string s = std::to_string(DelayTime);
  // std::to_string writes six decimals: 1.5 gives "1.500000", cut to "1.5"; 10 gives "10.000000",
  // cut to "10." and then to "10" below. The point stops the trimming, so zeros of the whole part
  // survive.
  s.erase(s.find_last_not_of('0') + 1);
  if (!s.empty() && s.back() == '.') s.pop_back();
  return "延迟时间：[" + s + "]秒";
}

std::vector<std::string> EventData::ActionTypeSelect() {
  std::vector<const ActionAttribute*> sorted;
  for (auto& a : ActionAttribute::All()) sorted.push_back(&a);
  // The table's orders are 0, 1, 2, 1, so the names come out as tag, goto tag, wait time, delay
  // time; stability keeps goto tag ahead of wait time.
  std::stable_sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->Order < b->Order; });
  std::vector<std::string> names;
  for (auto* a : sorted) names.push_back(a->Type);
  return names;
}

void EventData::AddAction() {
  if (ActionTypeName == kAddActionPlaceholder) return;
  for (auto& a : ActionAttribute::All())
    if (a.Type == ActionTypeName) {
      ActionList.push_back(a.Create(mReason));
      break;
    }
  // Also reached when no row matched: an unknown name adds nothing but is still cleared.
  ActionTypeName = kAddActionPlaceholder;
}

void OffsetPositionFinder::SetEnable(bool on) {
  // Has to run before Enable is assigned, or no change would be seen. Switching off replaces the
  // finder too, while setting the same value keeps it.
  if (on != Enable) mOffsetDirectionFinder = std::make_shared<DirectionFinder>(mReason);
  Enable = on;
}

void PositionFinder::SetPositionFinderType(PositionFinderType t) {
  mPositionFinderType = t;
  if (t == PositionFinderType::UnitPosition && !mUnitFinder) mUnitFinder = std::make_shared<UnitFinder>(mReason);
}

// Finders are created here, not in the constructor, because a PositionFinder creates an
// OffsetPositionFinder, which can hold a DirectionFinder again; creating all of them up front
// would never end. Finders of a type switched away from are kept.
void DirectionFinder::SetDirectionType(DirectionType t) {
  mDirectionType = t;
  if (t == DirectionType::TwoDotDirection) {
    if (!mPositionFinderStart) mPositionFinderStart = std::make_shared<PositionFinder>(mReason);
    if (!mPositionFinderEnd) mPositionFinderEnd = std::make_shared<PositionFinder>(mReason);
  } else if (t == DirectionType::UnitDirection && !mUnitFinder) {
    mUnitFinder = std::make_shared<UnitFinder>(mReason);
  }
}

const AIConditionAttribute& AIConditionBase::Attribute() const {
  static const AIConditionAttribute none{};
  return none;
}
const AIConditionAttribute& AICondition_TargetNull::Attribute() const {
  static const AIConditionAttribute a{"目标是否为空", 1};
  return a;
}
const AIConditionAttribute& AICondition_TargetDist::Attribute() const {
  static const AIConditionAttribute a{"目标距离", 2};
  return a;
}
const AIConditionAttribute& AICondition_EnnemyDist::Attribute() const {
  static const AIConditionAttribute a{"敌人距离", 3};
  return a;
}
const BehaviorAttribute& BehaviorNormal::Attribute() {
  static const BehaviorAttribute a{"普通行为", "BehaviorNormalExecution"};
  return a;
}

}  // namespace game
