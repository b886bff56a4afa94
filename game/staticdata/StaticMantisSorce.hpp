// Collection scores by type quality and aptitude grade.
#pragma once

#include "game/staticdata/TableSchema.hpp"

namespace game {

#define STATIC_MANTISSORCE_COLUMNS(C) \
  C(int, Id)                          \
  C(IntList, BreedSorce)              \
  C(int, EclosionSorce)
MANTIS_TABLE_ROW(Static_MantisSorce_t, STATIC_MANTISSORCE_COLUMNS)

class StaticMantisSorce : public KeyedTable<Static_MantisSorce_t, &Static_MantisSorce_t::Id> {
 public:
  StaticMantisSorce() : KeyedTable("MantisSorce") {}

  // 0 without a row, and for a grade beyond the row's list.
  int GetMantisScore(int quality, int breedScoreID) const {
    const Static_MantisSorce_t* row = Find(quality);
    if (!row || breedScoreID < 0 || static_cast<size_t>(breedScoreID) >= row->BreedSorce.size()) return 0;
    return row->BreedSorce[static_cast<size_t>(breedScoreID)];
  }
};

}  // namespace game
