// Hero levels, ascending; the last row is the top level.
#pragma once

#include "game/staticdata/TableSchema.hpp"

namespace game {

#define STATIC_MANTISHEROLEVEL_COLUMNS(C) \
  C(int, Level)                           \
  C(int64_t, BasicsExp)                   \
  C(float, AttributeBonus)                \
  C(int, ChapterUnlock)
MANTIS_TABLE_ROW(Static_MantisHeroLevel_t, STATIC_MANTISHEROLEVEL_COLUMNS)

class StaticMantisHeroLevel : public KeyedTable<Static_MantisHeroLevel_t, &Static_MantisHeroLevel_t::Level> {
 public:
  StaticMantisHeroLevel() : KeyedTable("MantisHeroLevel") {}

  const Static_MantisHeroLevel_t* GetMantisHeroLevelData(int level) const { return Find(level); }
  // The last row's key (not the greatest key).
  int GetHeroMantisMaxLevel() const { return mDatas.empty() ? 0 : mDatas.back().Level; }
  bool HeroMantisIsMaxLevel(int level) const { return level >= GetHeroMantisMaxLevel(); }
};

}  // namespace game
