// Temple production bonus of an appointed hero by fight-power step, ascending.
#pragma once

#include "game/staticdata/TableSchema.hpp"

namespace game {

#define STATIC_HEROMANITISFIGHTPOWER_COLUMNS(C) \
  C(int, FightPowerLevel)                       \
  C(float, AddValue)
MANTIS_TABLE_ROW(Static_HeroManitisFightPower_t, STATIC_HEROMANITISFIGHTPOWER_COLUMNS)

class StaticHeroManitisFightPower
    : public KeyedTable<Static_HeroManitisFightPower_t, &Static_HeroManitisFightPower_t::FightPowerLevel> {
 public:
  StaticHeroManitisFightPower() : KeyedTable("HeroManitisFightPower") {}

  // The last step before the first larger threshold; the first step when fightPower is below all.
  const Static_HeroManitisFightPower_t* GetHeroMantisFightPowerData(int fightPower) const {
    if (mDatas.empty()) return nullptr;
    const Static_HeroManitisFightPower_t* result = &mDatas.front();
    for (const auto& row : mDatas) {
      if (row.FightPowerLevel > fightPower) break;
      result = &row;
    }
    return result;
  }
};

}  // namespace game
