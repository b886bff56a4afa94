// Eggs by quality: hatching time and art variant.
#pragma once

#include "game/staticdata/TableSchema.hpp"

namespace game {

// Keeps eggs keyed by the Egg column, which is the value GetMantisEgg expects. Mod is an int here,
// while body part and hero rows hold theirs as text.
#define STATIC_MANTISEGG_COLUMNS(C) \
  C(int, Egg)                       \
  C(int, EggTime)                   \
  C(int, Mod)
MANTIS_TABLE_ROW(Static_MantisEgg_t, STATIC_MANTISEGG_COLUMNS)

class StaticMantisEgg : public KeyedTable<Static_MantisEgg_t, &Static_MantisEgg_t::Egg> {
 public:
  StaticMantisEgg() : KeyedTable("MantisEgg") {}

  const Static_MantisEgg_t* GetMantisEgg(int eggID) const { return Find(eggID); }
};

}  // namespace game
