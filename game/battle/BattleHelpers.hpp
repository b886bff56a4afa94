// Small helpers the battle scene, its formation controls and its campaign dialogs share.
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/model/UserModel.hpp"

namespace game::battle_helpers {

// The player's model, which must be loaded (it is not checked).
inline const UserModel& User() { return *UserModel::Instance(); }

inline bool Contains(const std::vector<int32_t>& list, int32_t v) {
  return std::find(list.begin(), list.end(), v) != list.end();
}
inline bool Contains(const std::vector<int64_t>& list, int64_t v) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

}  // namespace game::battle_helpers
