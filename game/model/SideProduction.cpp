#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"

namespace game {

// Stand-in until the production rules land.
int64_t GameFunction::GetMantisCreateGoldCount(int64_t) { return 0; }

}  // namespace game
