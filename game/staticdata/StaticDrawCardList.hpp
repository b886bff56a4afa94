// Fixed results of the early hero draws.
#pragma once
#include <string>

#include "game/staticdata/TableSchema.hpp"

namespace game {

#define STATIC_DRAWCARDLIST_COLUMNS(C) \
  C(int, DrawCount)                    \
  C(std::string, DrawHero)
MANTIS_TABLE_ROW(Static_DrawCardList_t, STATIC_DRAWCARDLIST_COLUMNS)

class StaticDrawCardList : public KeyedTable<Static_DrawCardList_t, &Static_DrawCardList_t::DrawCount> {
 public:
  StaticDrawCardList() : KeyedTable("DrawCardList") {}

  // "-1" (no fixed result) when the draw number has no row.
  std::string GetDrawCardListMantisID(int count) const {
    const Static_DrawCardList_t* row = Find(count);
    return row ? row->DrawHero : std::string("-1");
  }
};

}  // namespace game
