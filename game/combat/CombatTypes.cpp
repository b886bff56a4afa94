/*
 * Turns trigger and animation enum values into their names, which event handlers compare with
 * incoming event types and the animator uses as state names.
 */
#include "game/combat/CombatTypes.hpp"

#include <iterator>

namespace game::RZ::Combat {

std::string EventTriggerTypeName(EventTriggerType type) {
  switch (type) {
// The # operator makes the string from the enumerator itself, so label and text cannot drift
// apart. A new enumerator needs its own line here or it falls through to the empty result.
#define MANTIS_EVENT_NAME(n) \
  case EventTriggerType::n:  \
    return #n;
    MANTIS_EVENT_NAME(PreCauseDamage)
    MANTIS_EVENT_NAME(PreReceiveDamage)
    MANTIS_EVENT_NAME(PostCauseDamage)
    MANTIS_EVENT_NAME(PostReceiveDamage)
    MANTIS_EVENT_NAME(PreGiveAttack)
    MANTIS_EVENT_NAME(PostGiveAttack)
    MANTIS_EVENT_NAME(PreReceiveAttack)
    MANTIS_EVENT_NAME(PostReceiveAttack)
    MANTIS_EVENT_NAME(PostGiveFall)
    MANTIS_EVENT_NAME(PostReceiveFall)
    MANTIS_EVENT_NAME(PreGiveSkillRelease)
    MANTIS_EVENT_NAME(PostGiveSkillRelease)
    MANTIS_EVENT_NAME(PreReceiveSkillRelease)
    MANTIS_EVENT_NAME(PostReceiveSkillRelease)
    MANTIS_EVENT_NAME(PostGiveCrit)
    MANTIS_EVENT_NAME(PostReceiveCrit)
    MANTIS_EVENT_NAME(PostSelfStand)
    MANTIS_EVENT_NAME(PostEnemyStand)
    MANTIS_EVENT_NAME(PreCauseSkillDamage)
    MANTIS_EVENT_NAME(PreReceiveSkillDamage)
    MANTIS_EVENT_NAME(PostCauseSkillDamage)
    MANTIS_EVENT_NAME(PostReceiveSkillDamage)
    MANTIS_EVENT_NAME(Max)
#undef MANTIS_EVENT_NAME
  }
  return {};
}

std::string AnimationTypeName(AnimationType type) {
  static const char* const names[] = {"None",    "DefaultAttack", "DefaultRelease", "Idle",     "Attack",
                                      "Move",    "Dead",          "Release",        "Release2", "Release3",
                                      "Release4", "Release5",     "Release6",       "Release7"};
  // The value is the index, so the table must follow the enum's order: Release2 is 8 and names[8]
  // is "Release2". A negative value becomes a huge size_t and fails the range check too.
  auto i = static_cast<size_t>(type);
  return i < std::size(names) ? names[i] : std::string();
}

}  // namespace game::RZ::Combat
