/*
 * Reads the player's temple level at call time and looks for a row above it; an empty table counts
 * as maxed.
 */
#include "game/staticdata/StaticHeroMantisTemple.hpp"

#include "game/staticdata/StaticDataInterface.hpp"

namespace game {

bool StaticHeroMantisTemple::IsMaxLevel() const {
  const int level = StaticDataInterface::Player().GetHeroMantisTempleLevel();
  for (const auto& row : mDatas)
    if (row.Level > level) return false;
  return true;
}

}  // namespace game
