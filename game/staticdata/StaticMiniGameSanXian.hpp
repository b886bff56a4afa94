// Variants of the three-bowl game; variant 1 is the tutorial's.
#pragma once
#include <string>
#include <vector>

#include "game/staticdata/TableRandom.hpp"
#include "game/staticdata/TableSchema.hpp"

namespace game {

#define STATIC_MINIGAMESANXIAN_COLUMNS(C) \
  C(int, Count)                           \
  C(std::string, RewardType)              \
  C(std::string, RewardID)                \
  C(std::string, RewardCount)             \
  C(std::string, RewardWeight)            \
  C(int, ExchangeNum)                     \
  C(float, ExchangeSpeed)                 \
  C(int, Weight)                          \
  C(std::string, ActionWeight)            \
  C(std::string, Remark)
MANTIS_TABLE_ROW(Static_MiniGameSanXian_t, STATIC_MINIGAMESANXIAN_COLUMNS)

class StaticMiniGameSanXian : public KeyedTable<Static_MiniGameSanXian_t, &Static_MiniGameSanXian_t::Count> {
 public:
  StaticMiniGameSanXian() : KeyedTable("MiniGameSanXian") {}

  // count -1: a variant drawn by Weight (weight 0 never drawn); otherwise the row of that count,
  // none when the table lacks it.
  const Static_MiniGameSanXian_t* GetRandomMiniGameDataByWeight(int count) const {
    if (count != -1) return Find(count);
    if (mDatas.empty()) return nullptr;
    std::vector<int> weights;
    weights.reserve(mDatas.size());
    for (const auto& row : mDatas) weights.push_back(row.Weight);
    return &mDatas[static_cast<size_t>(table_random::RandomWeightsIndex(weights))];
  }
  const Static_MiniGameSanXian_t* GetMiniGameData(int count) const {
    if (mDatas.empty()) return nullptr;
    if (count <= mDatas.front().Count) return &mDatas.front();
    if (count >= mDatas.back().Count) return &mDatas.back();
    return Find(count);
  }
};

}  // namespace game
