// Dungeon kinds (1 tower, 2 daily, 5 boss) with their daily entries.
#pragma once
#include <algorithm>
#include <string>

#include "game/staticdata/TableSchema.hpp"

namespace game {

// Keeps the dungeon kinds in a table keyed by Type and finds a kind either by that key or by a
// dungeon group listed in its Dumgeons. Both lookups return a pointer into the table's own rows,
// or null, so the caller borrows the row.
#define STATIC_DUNGEONTYPE_COLUMNS(C) \
  C(int, Type)                        \
  C(int, EntryTimes)                  \
  C(IntList, Dumgeons)                \
  C(std::string, Unlock)              \
  C(std::string, TitleSprite)         \
  C(std::string, BgSprite)            \
  C(std::string, SmallIcon)           \
  C(std::string, Name)                \
  C(IntList, RewardTypes)             \
  C(StringList, RewardIDs)            \
  C(LongList, RewardCounts)           \
  C(std::string, Remarks)
MANTIS_TABLE_ROW(Static_DungeonType_t, STATIC_DUNGEONTYPE_COLUMNS)

class StaticDungeonType : public KeyedTable<Static_DungeonType_t, &Static_DungeonType_t::Type> {
 public:
  StaticDungeonType() : KeyedTable("DungeonType") {}

  const Static_DungeonType_t* GetDungeonType(int id) const { return Find(id); }
  // The first kind, in file order, that lists the dungeon group.
  const Static_DungeonType_t* GetDataByDumgeon(int dumgeon) const {
    // The group sits in a list column, not in the key, so the rows must be walked. With {1, 2} in
    // one row and {2, 3} in the next, 2 gives the first row and 4 gives null.
    for (const auto& row : mDatas)
      if (std::find(row.Dumgeons.begin(), row.Dumgeons.end(), dumgeon) != row.Dumgeons.end()) return &row;
    return nullptr;
  }
  const Rows& GetAllData() const { return mDatas; }
};

}  // namespace game
