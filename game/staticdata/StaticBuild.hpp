// Buildings of the breeding ground, one row per building and level, level 0 unbuilt.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "game/staticdata/TableSchema.hpp"

namespace game {

#define STATIC_BUILD_COLUMNS(C)   \
  C(int, BuildTypeId)             \
  C(int, Level)                   \
  C(std::string, UnlcokKey)       \
  C(std::string, Name)            \
  C(std::string, Res)             \
  C(std::string, Icon)            \
  C(IntList, AttributeTypes)      \
  C(FloatList, AttributeValues)   \
  C(IntList, UseGoodsType)        \
  C(StringList, UseGoodsIDs)      \
  C(LongList, UseGoodsCounts)     \
  C(std::string, Des)             \
  C(std::string, Remarks)
MANTIS_TABLE_ROW(Static_Build_t, STATIC_BUILD_COLUMNS)

class StaticBuild : public ListTable<Static_Build_t> {
 public:
  StaticBuild() : ListTable("Build") {}

  const std::vector<Static_Build_t>& GetBuildAllDatas() const { return mDatas; }
  OrderedMap<int, const Static_Build_t*> GetAllTypeBuildDatas() const {
    OrderedMap<int, const Static_Build_t*> out;
    for (const auto& row : mDatas) out.Add(row.BuildTypeId, &row);  // keeps each building's first row
    return out;
  }
  // The greatest Level among the building's rows (a true maximum); -1 without rows.
  int GetMaxLevel(int buildID) const {
    int level = -1;
    for (const auto& row : mDatas)
      if (row.BuildTypeId == buildID) level = std::max(level, row.Level);
    return level;
  }
  bool BuildIsMaxLevel(int buildID, int buildLevel) const { return buildLevel >= GetMaxLevel(buildID); }
  const Static_Build_t* GetBuild(int buildID, int buildLevel) const {
    for (const auto& row : mDatas)
      if (row.BuildTypeId == buildID && row.Level == buildLevel) return &row;
    return nullptr;
  }
  // The level of the first row at or above buildLevel whose gate is still closed; the last row's
  // level when none is; -1 without rows. Reads the player's feature gates.
  int GetCanUpMaxLevel(int buildID, int buildLevel) const;
};

}  // namespace game
