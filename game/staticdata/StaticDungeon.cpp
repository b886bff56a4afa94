/*
 * Answers dungeon queries by scanning the rows in table order, so the first match wins where
 * several rows fit. Returned pointers refer to the table's own rows and last only while it stays
 * loaded. GetTarget also needs the Chapter table loaded and the player view bound.
 */
#include "game/staticdata/StaticDungeon.hpp"

#include <algorithm>

#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticDataInterface.hpp"

namespace game {

std::vector<const Static_Dungeon_t*> StaticDungeon::GetDungeonOfType(int type) const {
  std::vector<const Static_Dungeon_t*> out;
  for (const auto& row : mDatas)
    if (row.Type == type) out.push_back(&row);
  return out;
}

const Static_Dungeon_t* StaticDungeon::GetDayDungeonByType(int type) const {
  for (const auto& row : mDatas)
    if (row.Type == type) return &row;
  return nullptr;
}

const Static_Dungeon_t* StaticDungeon::GetDayDungeonLevel(int type, int difficult) const {
  for (const auto& row : mDatas)
    if (row.Type == type && row.Difficult == difficult) return &row;
  return nullptr;
}

// IDs 7, 3, 9 in one group give (7, 7), then (3, 7), then (3, 9), so row order does not matter.
std::optional<std::pair<int, int>> StaticDungeon::GetMaxPower(int id) const {
  std::optional<std::pair<int, int>> out;
  for (const auto& row : mDatas) {
    if (row.Type != id) continue;
    if (!out)
      out = std::pair{row.ID, row.ID};
    else
      out = std::pair{std::min(out->first, row.ID), std::max(out->second, row.ID)};
  }
  return out;
}

const Static_Dungeon_t* StaticDungeon::GetTarget() const {
  const int towerID = StaticDataInterface::Player().GetTowerID();
  for (const auto& row : mDatas) {
    if (row.Type != kTowerType || row.ID < towerID) continue;
    const Static_Chapter_t* level = StaticDataInterface::Chapter.mDatas.Find(row.LevelID);
    // A floor whose LevelID has no chapter row is passed over, and the search goes on.
    if (!level) continue;
    const auto& props = level->RewardPropType;
    if (std::find(props.begin(), props.end(), "Diamond_God") != props.end()) return &row;
  }
  return nullptr;
}

}  // namespace game
