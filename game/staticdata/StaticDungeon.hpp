// Every dungeon level: tower floors (Type 100), daily dungeon steps and bosses.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/staticdata/TableSchema.hpp"

namespace game {

#define STATIC_DUNGEON_COLUMNS(C) \
  C(int, ID)                      \
  C(int, Type)                    \
  C(std::string, Unlock)          \
  C(int, Difficult)               \
  C(std::string, Icon)            \
  C(std::string, TypeName)        \
  C(std::string, Name)            \
  C(int, LevelID)                 \
  C(IntList, RewardStage)         \
  C(IntList, RewardTypes)         \
  C(StringList, RewardIDs)        \
  C(LongList, RewardCounts)       \
  C(IntList, ShowRewardTypes)     \
  C(StringList, ShowRewardIDs)    \
  C(LongList, ShowRewardCounts)
MANTIS_TABLE_ROW(Static_Dungeon_t, STATIC_DUNGEON_COLUMNS)

class StaticDungeon : public KeyedTable<Static_Dungeon_t, &Static_Dungeon_t::ID> {
 public:
  static constexpr int kTowerType = 100;

  StaticDungeon() : KeyedTable("Dungeon") {}

  const Static_Dungeon_t* GetDungeonData(int dungeonID) const { return Find(dungeonID); }
  const Static_Dungeon_t* GetDayDungeonLevel(int id) const { return Find(id); }
  std::vector<const Static_Dungeon_t*> GetDungeonOfType(int type) const;
  const Static_Dungeon_t* GetDayDungeonByType(int type) const;
  const Static_Dungeon_t* GetDayDungeonLevel(int type, int difficult) const;
  // [lowest ID, highest ID] over the dungeons of the group; none for an absent group.
  std::optional<std::pair<int, int>> GetMaxPower(int id) const;
  // The first tower floor at or above the player's whose battle rewards "Diamond_God".
  const Static_Dungeon_t* GetTarget() const;
  const Rows& GetAllDungeonDatas() const { return mDatas; }
};

}  // namespace game
