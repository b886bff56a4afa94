// The battle events of a fighting unit that skills can wait for.
#pragma once
#include <cstdint>

namespace game {

enum class EventTriggerBaseType : int32_t {
  None = 0, ActiveUseAce = 1, LineAttackStart = 2, LineAttackEnd = 3, LineAttackHurt = 4, LineAttackMove = 5,
  OnHurt = 6, Dead = 7, Always = 8, Kill = 9, GetItem = 10, ActiveUseSkill = 11, BattleStart = 12, Attack = 13,
  SelfDead = 14, EnemyDead = 15, CommonDead = 16, Crit = 17, NotCrit = 18, Max = 10000
};

}  // namespace game
