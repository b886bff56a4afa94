#include "game/breeding/BreedManager.hpp"

#include "game/core/Constant.hpp"
#include "game/core/MessageManager.hpp"

namespace game {

BreedManager* BreedManager::Instance() {
  static BreedManager instance;
  return &instance;
}

// The creatures themselves arrive with the breeding ground.
void BreedScene::AddMantisUnit(std::shared_ptr<MyMantisInfo>) {}

void BreedScene::ChangeCameraToHole() { MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_IN_BREEDTREE); }

}  // namespace game
