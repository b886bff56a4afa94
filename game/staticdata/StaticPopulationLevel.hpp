// Population levels, ascending; the last row is the top level.
#pragma once
#include <string>

#include "game/staticdata/TableSchema.hpp"

namespace game {

#define STATIC_POPULATIONLEVEL_COLUMNS(C) \
  C(int, Level)                           \
  C(std::string, Name)                    \
  C(std::string, Icon)                    \
  C(StringList, Tasks)                    \
  C(IntList, RewardTypes)                 \
  C(StringList, RewardIDs)                \
  C(LongList, RewardCounts)               \
  C(int, SceneId)                         \
  C(int, IsNeedChangeScene)               \
  C(IntList, BuildMods)                   \
  C(int, BreedSlotNumber)                 \
  C(StringList, UnlockProps)
MANTIS_TABLE_ROW(Static_PopulationLevel_t, STATIC_POPULATIONLEVEL_COLUMNS)

class StaticPopulationLevel : public KeyedTable<Static_PopulationLevel_t, &Static_PopulationLevel_t::Level> {
 public:
  StaticPopulationLevel() : KeyedTable("PopulationLevel") {}

  const Static_PopulationLevel_t* GetPopulationLevelData(int level) const { return Find(level); }
  int GetPopulationMaxLevel() const { return mDatas.empty() ? 0 : mDatas.back().Level; }
  bool PopulationlLevelIsMax(int level) const { return level >= GetPopulationMaxLevel(); }
};

}  // namespace game
