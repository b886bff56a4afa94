// Advertisement counts at which a counter pays an extra reward, ascending.
#pragma once
#include <cstdint>

#include "game/staticdata/TableSchema.hpp"

namespace game {

#define STATIC_ADSCOUNTREWARD_COLUMNS(C) C(int64_t, Count)
MANTIS_TABLE_ROW(Static_AdsCountReward_t, STATIC_ADSCOUNTREWARD_COLUMNS)

class StaticAdsCountReward : public KeyedTable<Static_AdsCountReward_t, &Static_AdsCountReward_t::Count> {
 public:
  StaticAdsCountReward() : KeyedTable("AdsCountReward") {}

  bool IsHasTimes(int64_t times) const { return mDatas.Contains(times); }
  // The first milestone in file order above times; -1 when none.
  int64_t GetNextTimes(int64_t times) const {
    for (const auto& row : mDatas)
      if (row.Count > times) return row.Count;
    return -1;
  }
};

}  // namespace game
