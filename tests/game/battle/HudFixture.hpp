// The battle HUD over the headless battle harness: fixture tables, fresh battle singletons, the
// HUD's component types and the shipped damage-number template.
#pragma once
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/assets/AssetCatalogue.hpp"
#include "engine/core/Application.hpp"
#include "game/battle/BattleHudTypes.hpp"
#include "game/core/Constant.hpp"
#include "game/ui/UiTypes.hpp"
#include "tests/game/battlefield/BattleHarness.hpp"
#include "tests/game/model/ModelFixture.hpp"
#include "tests/game/ui/ShippedTemplates.hpp"

namespace game::testing {

class HudTest : public ModelTest {
 protected:
  // The managers are reset after the model is set up and before a test builds its harness, so a
  // battle starts on fresh singletons. The component types are registered here because a template
  // can be built as soon as a test starts.
  void SetUp() override {
    ModelTest::SetUp();
    ResetManagers();
    RegisterUiTypes();
    RegisterBattleHudTypes();
    engine::Screen::SetResolution(1080, 1920);
    engine::AssetCatalogue::Instance().SetRoot(MANTIS_ASSET_ROOT);
  }
  // Teardown runs in reverse: the harness goes while the singletons it worked with still exist,
  // then those go, then the model.
  void TearDown() override {
    harness.reset();
    ResetManagers();
    ModelTest::TearDown();
  }
  static void ResetManagers() {
    BattleManager::ResetInstance();
    DeulManager::ResetInstance();
    PkManager::ResetInstance();
  }
  // The reference lasts until the next call. The new harness is built before the assignment
  // destroys the old one, so a test that needs a second one resets harness and the managers first.
  BattleHarness& Harness(BattleHarness::Mode mode = BattleHarness::Mode::Battle) {
    harness = std::make_unique<BattleHarness>(backend(), 7, std::vector<std::string>{}, mode);
    return *harness;
  }
  // A path that can't be opened leaves the text empty, and json::parse throws on that. JSON that
  // is no template fails the expectation with the parser's error but still returns null to the
  // caller.
  static std::shared_ptr<engine::Template> ShippedTemplate(const std::string& path) {
    std::ifstream in(std::string(MANTIS_ASSET_ROOT) + "/" + path);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string error;
    auto tpl = engine::Template::Parse(nlohmann::json::parse(ss.str()), path, &engine::AssetCatalogue::Instance(), error);
    EXPECT_TRUE(tpl) << error;
    return tpl;
  }
  static std::shared_ptr<engine::Template> DamageTemplate() {
    return ShippedTemplate("Common/Battle/Prefab/DamageNum" + std::string(Constant::TemplateExtension));
  }

  std::unique_ptr<BattleHarness> harness;
};

}  // namespace game::testing
