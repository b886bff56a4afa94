/*
 * Finds the floor's dungeon row and collects, in file order, pointers to the reward rows whose ID
 * is at most its Difficult: with Difficult 3, row 3 is included and row 4 is not.
 */
#include "game/staticdata/StaticTowerDayReward.hpp"

#include "engine/core/Log.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticDungeon.hpp"

namespace game {

std::vector<const Static_TowerDayReward_t*> StaticTowerDayReward::GetTowerDayReward(int towerID) const {
  std::vector<const Static_TowerDayReward_t*> out;
  const Static_Dungeon_t* floor = StaticDataInterface::Dungeon.GetDungeonData(towerID);
  if (!floor) {
    engine::Log::Error("不存在的ID：" + std::to_string(towerID));
    return out;
  }
  for (const auto& row : mDatas)
    if (row.ID <= floor->Difficult) out.push_back(&row);
  return out;
}

}  // namespace game
