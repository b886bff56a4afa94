#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"

namespace game {

bool GameFunction::IsWearedOnHeroMantis(int64_t myMantisUID) {
  for (const auto& [uid, hero] : UserModel::Instance()->mMyHeroMantisInfos)
    if (hero && hero->mWearMantisUid == myMantisUID) return true;
  return false;
}

}  // namespace game
