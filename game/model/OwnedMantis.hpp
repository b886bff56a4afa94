// Two look-ups of a mantis that the model and the screens share.
#pragma once
#include <cstdint>
#include <memory>

#include "game/model/Records.hpp"
#include "game/staticdata/StaticQuality.hpp"

namespace game {

// The owned mantis of uid; null when the player has none.
std::shared_ptr<MyMantisInfo> OwnedMantis(int64_t uid);
// The quality row of the mantis's real quality (its type's quality plus its star quality); null
// without a type row or a quality row.
const Static_Quality_t* RealQualityRow(const MantisBaseInfo& info);

}  // namespace game
