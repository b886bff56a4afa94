// Strengthen and genetic modification lines, one row per line and level, in ascending level order.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "game/staticdata/TableSchema.hpp"

namespace game {

#define STATIC_STRENGTHENLEVEL_COLUMNS(C) \
  C(int, Id)                              \
  C(std::string, Name)                    \
  C(int, Sort)                            \
  C(int, Level)                           \
  C(int, Build)                           \
  C(float, ATRValue)                      \
  C(int, ATRType)                         \
  C(int, Condition)                       \
  C(std::string, AddString)               \
  C(StringList, ConsumeProp)              \
  C(LongList, ConsumeNum)                 \
  C(std::string, Unlock)                  \
  C(int, PageType)                        \
  C(std::string, Remarks)                 \
  C(std::string, Icon)
MANTIS_TABLE_ROW(Static_StrengthenLevel_t, STATIC_STRENGTHENLEVEL_COLUMNS)

class StaticStrengthenLevel : public ListTable<Static_StrengthenLevel_t> {
 public:
  StaticStrengthenLevel() : ListTable("StrengthenLevel") {}

  const std::vector<Static_StrengthenLevel_t>& GetAllStrengthData() const { return mDatas; }
  const Static_StrengthenLevel_t* GetStrength(int strengthType, int level) const {
    for (const auto& row : mDatas)
      if (row.Id == strengthType && row.Level == level) return &row;
    return nullptr;
  }
  int GetPageType(int strengthType) const {
    for (const auto& row : mDatas)
      if (row.Id == strengthType) return row.PageType;
    return 0;
  }
  // The Level of the line's last row in file order (not its greatest level).
  int GetMAxLevel(int strengthType) const {
    int level = 0;
    for (const auto& row : mDatas)
      if (row.Id == strengthType) level = row.Level;
    return level;
  }
  IntList GetAllKinds() const {
    IntList out;
    for (const auto& row : mDatas)
      if (std::find(out.begin(), out.end(), row.Id) == out.end()) out.push_back(row.Id);
    return out;
  }
};

}  // namespace game
