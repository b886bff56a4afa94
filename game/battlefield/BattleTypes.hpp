// Enumerations every battle-like scene shares: object kind, camp, facing, draw layer, attack
// kind and the manager's battle state. Stored as 32-bit integers.
#pragma once
#include <cstdint>

namespace game {

// A freshly constructed model has kind 0 until its Init or its creator sets one.
enum class BattleBaseObjectType : int32_t { UNIT = 1, BULLET = 2, EFFECT = 3, ORNAMENT = 4 };

// Effects nobody assigns a camp keep 0.
enum class BattleObjectCampType : int32_t { PLAYER = 1, ENEMY = 2, NONE = 3 };

// Only LEFT and RIGHT are ever set.
enum class BattleObjectDirectionType : int32_t { UP = 1, DOWN = 2, LEFT = 3, RIGHT = 4 };

enum class BattleObjectHierarchyType : int32_t { DEFAULT = 1, TOP_LAYER = 2, BOTTOM_LAYER = 3, COMMON_UNIT = 4 };

// Carried from an action's configuration onto its hit; no rule branches on it.
enum class AttackType : int32_t { NONE = 0, PHYSICS = 1, MAGIC = 2, TRUTH = 3 };

enum class BattleState : int32_t {
  COMMON = 1, DRAW = 2, LINE_ATTACK = 3, BOSS_APPEAR = 4, BOSS_DEAD = 5, BATTLE_START = 6, BATTLE_OVER = 7
};

enum class BattleUnitState : int32_t { IDLE = 1, LINE_ATTACK = 2, ONHURT = 3, DEAD = 4, HIT_FLY = 5 };

enum class BattleUnitType : int32_t { NONE = 1, COMMON = 2, INTRUDER = 3 };

}  // namespace game
