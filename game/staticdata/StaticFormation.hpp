// Enemy placements named by the chapter rows.
#pragma once
#include <string>
#include <string_view>

#include "game/staticdata/TableSchema.hpp"

namespace game {

// Keeps enemy placements keyed by their text ID, for a single lookup or a walk over all rows.
// FormationMsg is handed out as raw text; no parsing of it happens here.
#define STATIC_FORMATION_COLUMNS(C) \
  C(std::string, ID)                \
  C(std::string, FormationMsg)
MANTIS_TABLE_ROW(Static_Formation_t, STATIC_FORMATION_COLUMNS)

class StaticFormation : public KeyedTable<Static_Formation_t, &Static_Formation_t::ID> {
 public:
  StaticFormation() : KeyedTable("Formation") {}

  const Static_Formation_t* GetFormation(std::string_view id) const { return Find(id); }
  const Rows& GetAllData() const { return mDatas; }
};

}  // namespace game
