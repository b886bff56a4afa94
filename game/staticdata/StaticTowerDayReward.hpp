// Daily tower rewards by the step (Difficult) of the highest floor reached.
#pragma once
#include <string>
#include <vector>

#include "game/staticdata/TableSchema.hpp"

namespace game {

#define STATIC_TOWERDAYREWARD_COLUMNS(C) \
  C(int, ID)                             \
  C(IntList, GoodsTypes)                 \
  C(StringList, GoodsIds)                \
  C(LongList, GoodsCounts)
MANTIS_TABLE_ROW(Static_TowerDayReward_t, STATIC_TOWERDAYREWARD_COLUMNS)

class StaticTowerDayReward : public KeyedTable<Static_TowerDayReward_t, &Static_TowerDayReward_t::ID> {
 public:
  StaticTowerDayReward() : KeyedTable("TowerDayReward") {}

  // Every step not above the floor's Difficult; empty, after an error log, for an unknown floor.
  std::vector<const Static_TowerDayReward_t*> GetTowerDayReward(int towerID) const;
  const Static_TowerDayReward_t* GetTowerDayRewardData(int tower) const { return Find(tower); }
  const Rows& GetAllData() const { return mDatas; }
};

}  // namespace game
