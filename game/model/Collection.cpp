#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"

namespace game {

}  // namespace game
