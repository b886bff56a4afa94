// Boss enemies and duel opponents.
#pragma once
#include <string>
#include <string_view>

#include "game/staticdata/TableSchema.hpp"

namespace game {

// Builds the enemy row from one column list and serves rows by their text Id. A field is added or
// changed in that list alone, except for the key: the table names it as &Static_Enemy_t::Id, so
// renaming that column means changing both places.
#define STATIC_ENEMY_COLUMNS(C) \
  C(std::string, Id)            \
  C(std::string, Name)          \
  C(std::string, Icon)          \
  C(std::string, Mod)           \
  C(int, Spine)                 \
  C(std::string, NormalAttack)  \
  C(int, HP)                    \
  C(int, ATK)                   \
  C(int, MSPD)                  \
  C(int, ASPD)                  \
  C(std::string, TalentGroup)   \
  C(std::string, TalentLevel)   \
  C(float, Shape)               \
  C(std::string, DuelSkill)     \
  C(std::string, DuelAtk)
MANTIS_TABLE_ROW(Static_Enemy_t, STATIC_ENEMY_COLUMNS)

class StaticEnemy : public KeyedTable<Static_Enemy_t, &Static_Enemy_t::Id> {
 public:
  StaticEnemy() : KeyedTable("Enemy") {}

  const Static_Enemy_t* GetEnemy(std::string_view id) const { return Find(id); }
};

}  // namespace game
