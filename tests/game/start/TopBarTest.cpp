// The main scene's top bar: every count fits its box on one line.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetCatalogue.hpp"
#include "engine/backend/headless/EngineTest.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/start/GameBoot.hpp"
#include "game/start/MainScene.hpp"

namespace game {
namespace {

// Builds the main scene with the shipped assets and writes sample counts into five head-bar
// labels, checking that each text stays on one line and no wider than its box.
class TopBarTest : public engine::EngineTest {};

TEST_F(TopBarTest, EveryCountShowsWholeInsideItsSlot) {
  RegisterStartTypes();
  engine::AssetCatalogue::Instance().SetRoot(MANTIS_ASSET_ROOT);
  engine::Scene scene("MainScene");
  BuildMainScene(scene);
  const char* slots[] = {"BreedCount", "Gold", "Leaf", "Exp", "Diamond"};
  for (const char* slot : slots) {
    engine::GameObject* go = engine::GameObject::Find(std::string("MainCanvas/MainDialog/HeadBar/") + slot + "/Count");
    ASSERT_NE(go, nullptr) << slot;
    auto* text = go->GetComponent<engine::Text>();
    auto* box = go->GetComponent<engine::RectTransform>();
    ASSERT_TRUE(text && box) << slot;
    // One label takes the samples in turn: plain digits, a count with a slash and a shortened
    // number with a suffix.
    for (const char* shown : {"1234", "9999", "12/30", "99.9m"}) {
      text->text = shown;
      // A single line equal to the input rules out wrapping; the width check below catches an
      // unbroken line that sticks out.
      EXPECT_EQ(text->Lines(), std::vector<std::string>{shown}) << slot;
      EXPECT_LE(text->preferredWidth(), box->rect().width) << slot << " " << shown;
    }
  }
}

}  // namespace
}  // namespace game
