/*
 * Finds how far a building can be raised by combining its table rows with the player's feature
 * gates, asked afresh on each call.
 */
#include "game/staticdata/StaticBuild.hpp"

#include "game/staticdata/StaticDataInterface.hpp"

namespace game {

int StaticBuild::GetCanUpMaxLevel(int buildID, int buildLevel) const {
  int result = -1;
  for (const auto& row : mDatas) {
    if (row.BuildTypeId != buildID) continue;
    // Set before the gate is tested, so the blocked level itself is returned: from level 1, with
    // level 3 closed, the result is 3.
    result = row.Level;
    if (row.Level >= buildLevel && !StaticDataInterface::Player().IsUnlockFunction(row.UnlcokKey)) break;
  }
  return result;
}

}  // namespace game
