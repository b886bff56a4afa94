// Hero stars, ascending; the last row is the top star.
#pragma once

#include "game/staticdata/TableSchema.hpp"

namespace game {

// Keeps the star steps keyed by Star and takes the top star from row order, not from a search.
#define STATIC_MANTISHEROSTAR_COLUMNS(C) \
  C(int, Star)                           \
  C(int64_t, PropValue)                  \
  C(float, AttributeBonus)
MANTIS_TABLE_ROW(Static_MantisHeroStar_t, STATIC_MANTISHEROSTAR_COLUMNS)

class StaticMantisHeroStar : public KeyedTable<Static_MantisHeroStar_t, &Static_MantisHeroStar_t::Star> {
 public:
  StaticMantisHeroStar() : KeyedTable("MantisHeroStar") {}

  const Static_MantisHeroStar_t* GetMantisHeroStar(int star) const { return Find(star); }
  int GetHeroMantisMaxStar() const { return mDatas.empty() ? 0 : mDatas.back().Star; }
  // Stars past the top count as top too: with a last star of 5, both 5 and 6 give true. For an
  // empty table the top is 0.
  bool HeroMantisIsMaxStar(int star) const { return star >= GetHeroMantisMaxStar(); }
};

}  // namespace game
