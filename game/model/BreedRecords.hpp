// What an egg opening and the child-type rule hand back; neither is saved.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/model/Records.hpp"
#include "game/staticdata/StaticMantisType.hpp"

namespace game {

// The offer the egg screen makes after an opening; Surely is used by other offers only.
enum class AdTipType : int32_t { None = -1, Twin = 0, Surely = 1, Variation = 2, Formula = 3 };

struct BreedEggResultInfo {
  std::vector<std::shared_ptr<GoodsInfo>> rewards;
  AdTipType adType = AdTipType::None;
  // The twin on offer, or null.
  std::shared_ptr<MantisBaseInfo> doubleEggMantisInfo;
};

struct BreedMantisStarQuality {
  std::string mantisID;
  int32_t starquality = 0;
};

}  // namespace game
