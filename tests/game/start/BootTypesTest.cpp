// The boot registers every component type the shipped templates name: a registrar wired only into
// the every-template check would leave its dialogs unknown in the running game.
#include <gtest/gtest.h>

#include "engine/assets/AssetCatalogue.hpp"
#include "engine/backend/headless/EngineTest.hpp"
#include "game/start/GameBoot.hpp"

namespace game {
namespace {

class BootTypesTest : public engine::EngineTest {};

TEST_F(BootTypesTest, EveryShippedTemplateLoadsWithTheBootsTypes) {
  RegisterStartTypes();
  auto& cat = engine::AssetCatalogue::Instance();
  cat.SetRoot(MANTIS_ASSET_ROOT);
  for (const auto& fault : cat.CheckAllTemplates()) ADD_FAILURE() << fault;
}

}  // namespace
}  // namespace game
