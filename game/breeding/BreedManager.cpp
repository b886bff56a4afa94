#include "game/breeding/BreedManager.hpp"

#include <memory>

#include "game/core/Constant.hpp"
#include "game/core/MessageManager.hpp"

namespace game {

namespace {
std::unique_ptr<BreedManager>& Slot() {
  static std::unique_ptr<BreedManager> instance;
  return instance;
}
}  // namespace

BreedManager* BreedManager::Instance() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<BreedManager>();
  return slot.get();
}

void BreedManager::ResetInstance() { Slot() = std::make_unique<BreedManager>(); }

// The creatures themselves arrive with the breeding ground.
void BreedScene::AddMantisUnit(std::shared_ptr<MyMantisInfo>) {}

void BreedScene::ChangeCameraToHole() { MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_IN_BREEDTREE); }

}  // namespace game
