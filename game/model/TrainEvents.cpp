#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"

namespace game {

// Train events themselves come with the train-event rules.
void UserModel::AddTrainEvent() {}

}  // namespace game
