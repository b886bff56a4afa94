// Totem levels, level 0 being the unbuilt totem; every row kept in file order.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "game/staticdata/TableSchema.hpp"

namespace game {

// Keeps a totem's levels as separate rows, so BuildTypeId repeats and can't serve as a key;
// lookups scan the list for the pair of id and level instead. GetAllTotemIds gives the ids to ask
// about, and the other two methods answer for one id and level.
#define STATIC_HEROMANTISTOTEM_COLUMNS(C) \
  C(int, BuildTypeId)                     \
  C(int, Level)                           \
  C(std::string, Name)                    \
  C(std::string, Res)                     \
  C(std::string, Mod)                     \
  C(IntList, AttributeTypes)              \
  C(FloatList, AttributeValues)           \
  C(IntList, UseGoodsType)                \
  C(StringList, UseGoodsIDs)              \
  C(LongList, UseGoodsCounts)             \
  C(std::string, Des)                     \
  C(std::string, Remarks)
MANTIS_TABLE_ROW(Static_HeroMantisTotem_t, STATIC_HEROMANTISTOTEM_COLUMNS)

class StaticHeroMantisTotem : public ListTable<Static_HeroMantisTotem_t> {
 public:
  StaticHeroMantisTotem() : ListTable("HeroMantisTotem") {}

  IntList GetAllTotemIds() const {
    IntList out;
    // Ids come out once each, in order of first appearance: rows with ids 2, 2, 1, 2 give {2, 1}.
    for (const auto& row : mDatas)
      if (std::find(out.begin(), out.end(), row.BuildTypeId) == out.end()) out.push_back(row.BuildTypeId);
    return out;
  }
  const Static_HeroMantisTotem_t* GetHeroMantisTotem(int buildID, int buildLevel) const {
    for (const auto& row : mDatas)
      if (row.BuildTypeId == buildID && row.Level == buildLevel) return &row;
    return nullptr;
  }
  // False when the totem has a row above buildLevel anywhere in the list.
  bool IsMaxLevel(int buildID, int buildLevel) const {
    // With levels 0, 1 and 2, level 1 gives false and level 2 gives true. An id without rows also
    // gives true.
    for (const auto& row : mDatas)
      if (row.BuildTypeId == buildID && row.Level > buildLevel) return false;
    return true;
  }
};

}  // namespace game
