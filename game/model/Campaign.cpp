#include <limits>

#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"

namespace game {

float GameFunction::GetOnHookMaxOffLineTime() {
  // The idle-reward rules own the cap; until they land the time is unbounded.
  return std::numeric_limits<float>::max();
}

}  // namespace game
