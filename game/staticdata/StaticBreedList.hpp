// Scripted eggs: a fixed child type or aptitude for the n-th egg.
#pragma once
#include <string>

#include "game/staticdata/TableSchema.hpp"

namespace game {

#define STATIC_BREEDLIST_COLUMNS(C) \
  C(int, BreedIndex)                \
  C(std::string, BreedMantis)       \
  C(float, MantisAddedAptitude)
MANTIS_TABLE_ROW(Static_BreedList_t, STATIC_BREEDLIST_COLUMNS)

class StaticBreedList : public KeyedTable<Static_BreedList_t, &Static_BreedList_t::BreedIndex> {
 public:
  StaticBreedList() : KeyedTable("BreedList") {}

  const Static_BreedList_t* GetBreedList(int index) const { return Find(index); }
  std::string GetBreedListMantisID(int index) const {
    const Static_BreedList_t* row = Find(index);
    return row ? row->BreedMantis : std::string("-1");
  }
};

}  // namespace game
