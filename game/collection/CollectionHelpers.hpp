// Small look-ups and colours that several collection screens share.
#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "game/model/UserModel.hpp"

namespace game::collection {

inline UserModel& User() { return *UserModel::Instance(); }

inline bool Has(const std::vector<std::string>& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// The owned hero of uid; null when the player has none.
inline std::shared_ptr<MyHeroMantisInfo> OwnedHero(int64_t uid) {
  const auto* hero = UserModel::Instance()->mMyHeroMantisInfos.Find(uid);
  return hero ? *hero : nullptr;
}

// A cost's text colour: the player holds enough, or falls short.
inline constexpr engine::Color kEnough = engine::Color::FromRgba8(237, 217, 180);
inline constexpr engine::Color kShort = engine::Color::FromRgba8(253, 116, 105);

}  // namespace game::collection
