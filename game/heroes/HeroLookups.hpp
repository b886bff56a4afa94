// Look-ups the hero screens share.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "game/model/UserModel.hpp"

namespace game::heroes {

// The owned hero of uid; null when the player has none.
inline std::shared_ptr<MyHeroMantisInfo> Owned(int64_t uid) {
  const auto* hero = UserModel::Instance()->mMyHeroMantisInfos.Find(uid);
  return hero ? *hero : nullptr;
}

// Where the hero quality pictures (plates, badges, name backs) lie.
inline const std::string kQualityDir = "Common/ImageRes/MantisHeroQuality/";

}  // namespace game::heroes
