// The GM dialogs drawn to PNG: the props dialog with a saved slot, the catch switches, and the GM
// configuration panel with its advertisement-mode list open.
#include <gtest/gtest.h>

#include "engine/backend/sdl/Screenshot.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Widgets.hpp"
#include "tests/game/mainscreen/GmFixture.hpp"
#include "tests/game/ui/ScreenshotShots.hpp"

namespace game::testing {
namespace {

class GmScreenshotTest : public GmTest {
 protected:
  void SetUp() override {
    GmTest::SetUp();
    engine::UseRealGlyphWidths();
  }
};

TEST_F(GmScreenshotTest, PropsDialog) {
  auto* d = OpenProps();
  ASSERT_NE(d, nullptr);
  d->mInputFields[0]->SetText("第一章开局");
  d->AddSaveKey("1");
  d->AddGMTime("addTime60");
  d->ButtonClickAddSave();
  Step(5);
  ShootPng("gm_props_dialog.png");
}

TEST_F(GmScreenshotTest, CatchSwitches) {
  ASSERT_NE(Open<GMCatchSelectDialog>(Constant::GMCatchSelectDialog), nullptr);
  Step(2);
  ShootPng("gm_catch_select.png");
}

TEST_F(GmScreenshotTest, ConfigurationPanelWithAnOpenDropdown) {
  ASSERT_NE(CreateGameConfigPanel(), nullptr);
  ASSERT_NE(GameConfigComponent::Instance, nullptr);
  GameConfigComponent::Instance->ShowGameConfig();
  Step();
  GameConfigComponent::Instance->mAdDropDown->Show();
  Step(2);
  ShootPng("gm_config_panel.png");
}

}  // namespace
}  // namespace game::testing
