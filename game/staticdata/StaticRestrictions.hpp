// Battle restrictions that bar careers from a chapter.
#pragma once
#include <string>
#include <string_view>

#include "game/staticdata/TableSchema.hpp"

namespace game {

#define STATIC_RESTRICTIONS_COLUMNS(C)   \
  C(std::string, Key)                    \
  C(std::string, DisableCareerTendency)  \
  C(std::string, BuffCareerTendency)     \
  C(std::string, BuffHero)               \
  C(std::string, BuffMatrix)             \
  C(std::string, Buff)                   \
  C(std::string, Description)            \
  C(std::string, Remark)
MANTIS_TABLE_ROW(Static_Restrictions_t, STATIC_RESTRICTIONS_COLUMNS)

class StaticRestrictions : public KeyedTable<Static_Restrictions_t, &Static_Restrictions_t::Key> {
 public:
  StaticRestrictions() : KeyedTable("Restrictions") {}

  const Static_Restrictions_t* GetRestrictions(std::string_view id) const { return Find(id); }
  // Barred careers as plain career numbers (101 and 201 both read 1).
  IntList GetLimitCarrer(std::string_view id) const {
    const Static_Restrictions_t* row = Find(id);
    if (!row) return {};
    IntList out = cell::ToInts(row->DisableCareerTendency);
    for (int& v : out)
      if (v > 100) v = (v - 1) % 100 + 1;  // subtracting 100 until at most 100
    return out;
  }
};

}  // namespace game
