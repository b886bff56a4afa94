// Support skill system levels, ascending.
#pragma once
#include <string>

#include "game/staticdata/TableSchema.hpp"

namespace game {

#define STATIC_SUPPORTLEVEL_COLUMNS(C) \
  C(int, Level)                        \
  C(int, Build)                        \
  C(float, ATRValue)                   \
  C(StringList, ConsumeProp)           \
  C(LongList, ConsumeNum)              \
  C(int, ChapterUnlock)                \
  C(int, ScarecrowSkin)                \
  C(std::string, Describe)             \
  C(std::string, UnlockSkill)
MANTIS_TABLE_ROW(Static_SupportLevel_t, STATIC_SUPPORTLEVEL_COLUMNS)

class StaticSupportLevel : public KeyedTable<Static_SupportLevel_t, &Static_SupportLevel_t::Level> {
 public:
  StaticSupportLevel() : KeyedTable("SupportLevel") {}

  const Static_SupportLevel_t* GetTalentLevelDataUnSafe(int level) const { return Find(level); }
  // The row of the level, or the last row when the level has none (none only for an empty table).
  const Static_SupportLevel_t* GetTalentLevelDataSafe(int level) const { return FindOrLast(level); }
  OrderedMap<int, std::string> GetTalentAllSkillIDs() const {
    OrderedMap<int, std::string> out;
    for (const auto& row : mDatas)
      if (!row.UnlockSkill.empty()) out.Add(row.Level, row.UnlockSkill);
    return out;
  }
  StringList GetTalentUnLockSkillIDs(int mySupportSkillLevel) const {
    StringList out;
    for (const auto& row : mDatas)
      if (!row.UnlockSkill.empty() && row.Level <= mySupportSkillLevel) out.push_back(row.UnlockSkill);
    return out;
  }
  bool IsMaxLv(int lv) const { return mDatas.empty() || lv >= mDatas.back().Level; }
};

}  // namespace game
