// Talent groups that chapters give to their enemies.
#pragma once
#include <string>
#include <string_view>

#include "game/staticdata/TableSchema.hpp"

namespace game {

#define STATIC_TALENTGROUP_COLUMNS(C) \
  C(std::string, ID)                  \
  C(std::string, TalentGroup)
MANTIS_TABLE_ROW(Static_TalentGroup_t, STATIC_TALENTGROUP_COLUMNS)

class StaticTalentGroup : public KeyedTable<Static_TalentGroup_t, &Static_TalentGroup_t::ID> {
 public:
  StaticTalentGroup() : KeyedTable("TalentGroup") {}

  StringList GetTalentIDs(std::string_view groupID) const {
    const Static_TalentGroup_t* row = Find(groupID);
    return row ? cell::ToStrings(row->TalentGroup) : StringList{};
  }
};

}  // namespace game
