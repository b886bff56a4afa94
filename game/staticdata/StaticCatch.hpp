// Voices (mantis calls) of the catch mini-game.
#pragma once
#include <string>
#include <vector>

#include "game/staticdata/TableRandom.hpp"
#include "game/staticdata/TableSchema.hpp"

namespace game {

#define STATIC_CATCH_COLUMNS(C) \
  C(int, VoiceIndex)            \
  C(int, VoiceWeight)           \
  C(std::string, Quality)       \
  C(std::string, QualityWeight)
MANTIS_TABLE_ROW(Static_Catch_t, STATIC_CATCH_COLUMNS)

class StaticCatch : public KeyedTable<Static_Catch_t, &Static_Catch_t::VoiceIndex> {
 public:
  StaticCatch() : KeyedTable("Catch") {}

  const Static_Catch_t* GetCatchData(int voiceIndex) const { return Find(voiceIndex); }
  // A voice drawn by VoiceWeight, zero weights not passed over (a draw of 0 takes the first row);
  // 0 for an empty table.
  int GetRandomCatchData() const {
    std::vector<int> keys;
    std::vector<int> weights;
    keys.reserve(mDatas.size());
    weights.reserve(mDatas.size());
    for (const auto& row : mDatas) {
      keys.push_back(row.VoiceIndex);
      weights.push_back(row.VoiceWeight);
    }
    return table_random::RandomItemByWeights(keys, weights);
  }
};

}  // namespace game
