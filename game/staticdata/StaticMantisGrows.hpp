// Molt chances by talent-level total and type quality.
#pragma once

#include "game/staticdata/TableSchema.hpp"

namespace game {

// Keeps one chance per level and type quality, with a column of its own for each quality from 100
// to 107.
#define STATIC_MANTISGROWS_COLUMNS(C) \
  C(int, Level)                       \
  C(float, Quality107)                \
  C(float, Quality106)                \
  C(float, Quality105)                \
  C(float, Quality104)                \
  C(float, Quality103)                \
  C(float, Quality102)                \
  C(float, Quality101)                \
  C(float, Quality100)
MANTIS_TABLE_ROW(Static_MantisGrows_t, STATIC_MANTISGROWS_COLUMNS)

class StaticMantisGrows : public KeyedTable<Static_MantisGrows_t, &Static_MantisGrows_t::Level> {
 public:
  StaticMantisGrows() : KeyedTable("MantisGrows") {}

  const Static_MantisGrows_t* GetMantisGrowData(int level) const { return Find(level); }
  // Level selects the row and quality the column: level 3 with quality 105 reads Quality105 of row
  // 3. A missing level gives 0, which the caller can't tell from a stored 0.
  float GetMantisGrowRatio(int level, int quality) const {
    const Static_MantisGrows_t* row = Find(level);
    if (!row) return 0.f;
    // A new quality needs both a column and a case here; without the case it falls to the default
    // and yields 0.
    switch (quality) {
      case 100: return row->Quality100;
      case 101: return row->Quality101;
      case 102: return row->Quality102;
      case 103: return row->Quality103;
      case 104: return row->Quality104;
      case 105: return row->Quality105;
      case 106: return row->Quality106;
      case 107: return row->Quality107;
      default: return 0.f;
    }
  }
};

}  // namespace game
