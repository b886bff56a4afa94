#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"

namespace game {

// Totem production comes with the totem rules.
void UserModel::UpdateHeroMantisTotemReward(int64_t) {}

}  // namespace game
