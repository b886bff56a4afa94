#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"

namespace game {

// Until the breeding rules land nothing is laid.
void ApiHelper::GenerateEgg(int64_t, int64_t, int32_t, std::function<void(int32_t)>) {}

void UserModel::AddWareHorseEgg(const std::shared_ptr<MantisEggInfo>& egg) {
  mWareHouseEggInfos.push_back(egg);
  mDataIsChanged = true;
}

void UserModel::BreakGenerateEgg(int32_t slotIndex) {
  mMantisEggInfos.Erase(slotIndex);
  mDataIsChanged = true;
}

}  // namespace game
