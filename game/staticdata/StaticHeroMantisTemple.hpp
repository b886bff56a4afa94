// Temple levels.
#pragma once
#include <string>

#include "game/staticdata/TableSchema.hpp"

namespace game {

// Keeps the temple levels keyed by Level. GetHeroMantisTemple takes the level from its caller,
// while IsMaxLevel reads the player's own level, so the latter needs the player data in place
// before the call and its answer can change as the temple grows.
#define STATIC_HEROMANTISTEMPLE_COLUMNS(C) \
  C(int, Level)                            \
  C(int, BuildMaxLevels)                   \
  C(int, HeroMantisCount)                  \
  C(std::string, Unlock)                   \
  C(std::string, Mod)                      \
  C(int64_t, DownTime)                     \
  C(std::string, Remark)
MANTIS_TABLE_ROW(Static_HeroMantisTemple_t, STATIC_HEROMANTISTEMPLE_COLUMNS)

class StaticHeroMantisTemple : public KeyedTable<Static_HeroMantisTemple_t, &Static_HeroMantisTemple_t::Level> {
 public:
  StaticHeroMantisTemple() : KeyedTable("HeroMantisTemple") {}

  const Static_HeroMantisTemple_t* GetHeroMantisTemple(int level) const { return Find(level); }
  // Whether no row stands above the player's temple level.
  bool IsMaxLevel() const;
};

}  // namespace game
