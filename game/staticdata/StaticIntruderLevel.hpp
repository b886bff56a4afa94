// Intruder hit-point scaling by the level the current chapter names.
#pragma once
#include <string>
#include <string_view>

#include "game/staticdata/TableSchema.hpp"

namespace game {

// Maps an intruder level to its HPMultiple. Level is a text key, so lookups take a string rather
// than an int, and the multiple is only handed out here, not applied to any hit points.
#define STATIC_INTRUDERLEVEL_COLUMNS(C) \
  C(std::string, Level)                 \
  C(float, HPMultiple)
MANTIS_TABLE_ROW(Static_IntruderLevel_t, STATIC_INTRUDERLEVEL_COLUMNS)

class StaticIntruderLevel : public KeyedTable<Static_IntruderLevel_t, &Static_IntruderLevel_t::Level> {
 public:
  StaticIntruderLevel() : KeyedTable("IntruderLevel") {}

  const Static_IntruderLevel_t* GetIntruderLevel(std::string_view id) const { return Find(id); }
  const Rows& GetAllData() const { return mDatas; }
};

}  // namespace game
