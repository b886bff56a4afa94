// Point steps of each round of the seven-day challenge, rounds ascending.
#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "game/staticdata/TableSchema.hpp"

namespace game {

#define STATIC_SEVENDAYTASKREWARD_COLUMNS(C) \
  C(std::string, Id)                         \
  C(int, Round)                              \
  C(int, RequirePoint)                       \
  C(IntList, RewardType)                     \
  C(StringList, RewardId)                    \
  C(LongList, RewardNum)                     \
  C(std::string, Des)
MANTIS_TABLE_ROW(Static_SevenDayTaskReward_t, STATIC_SEVENDAYTASKREWARD_COLUMNS)

class StaticSevenDayTaskReward
    : public KeyedTable<Static_SevenDayTaskReward_t, &Static_SevenDayTaskReward_t::Id> {
 public:
  StaticSevenDayTaskReward() : KeyedTable("SevenDayTaskReward") {}

  const Static_SevenDayTaskReward_t* GetSevenTaskReward(std::string_view id) const { return Find(id); }
  // Rounds past the last repeat the last.
  std::vector<const Static_SevenDayTaskReward_t*> GetTaskRewardByRound(int roundIndex) const {
    std::vector<const Static_SevenDayTaskReward_t*> out;
    if (mDatas.empty()) return out;
    const int round = std::min(roundIndex, mDatas.back().Round);
    for (const auto& row : mDatas)
      if (row.Round == round) out.push_back(&row);
    return out;
  }
  int GetMaxPoint() const { return mDatas.empty() ? 0 : mDatas.back().RequirePoint; }
};

}  // namespace game
