// Battle pass steps, reached by the number of hero draws (the Chapter column).
#pragma once
#include <string>

#include "game/staticdata/TableSchema.hpp"

namespace game {

// Types, ids and counts of a reward stand in separate list columns, so nothing in this declaration
// ties their lengths together; check them before indexing one by another's position.
#define STATIC_BATTLEPASS_COLUMNS(C)   \
  C(int, Chapter)                      \
  C(IntList, FreeRewardTypes)          \
  C(StringList, FreeRewardIDs)         \
  C(LongList, FreeRewardsCount)        \
  C(IntList, VipRewardTypes)           \
  C(StringList, VipRewardIDs)          \
  C(LongList, VipRewardsCount)         \
  C(std::string, VipRewardSparkle)     \
  C(IntList, RewardPreviewTypes)       \
  C(StringList, RewardPreviewIds)      \
  C(LongList, RewardPrevieCount)       \
  C(std::string, Remark)
MANTIS_TABLE_ROW(Static_BattlePass_t, STATIC_BATTLEPASS_COLUMNS)

class StaticBattlePass : public KeyedTable<Static_BattlePass_t, &Static_BattlePass_t::Chapter> {
 public:
  StaticBattlePass() : KeyedTable("BattlePass") {}

  // Looks up chapterID as the key itself and does not search for the nearest step below a draw
  // count. The result can be null.
  const Static_BattlePass_t* GetBattlePass(int chapterID) const { return Find(chapterID); }
  const Rows& GetAllBattlePass() const { return mDatas; }
};

}  // namespace game
