// The start-up loading screen, and a confirm popup over a rising tip, drawn to PNG.
#include <gtest/gtest.h>

#include <set>

#include "engine/backend/sdl/Screenshot.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/LoadingComponent.hpp"
#include "game/ui/UiRoot.hpp"
#include "tests/game/ui/UiTestBase.hpp"
#include "tests/game/ui/ScreenshotShots.hpp"

using namespace game;

namespace {

class ScreenshotTest : public uitest::UiTest {
 protected:
  static void Shoot(const std::string& file) { game::testing::ShootPng(file); }
};

TEST_F(ScreenshotTest, LoadingScreenAndPopupOverTip) {
  engine::UseRealGlyphWidths();
  auto* loading = Shipped(std::string(UiRoot::LoadingScreen))->GetComponent<LoadingComponent>();
  ASSERT_NE(loading, nullptr);
  loading->Show(true);
  loading->Init();
  loading->SetProgress(0.6f);
  Step(2);
  Shoot("loading_screen.png");

  // The loading screen stays behind, so the popup's dimmed backdrop shows over it.
  Shipped(std::string(UiRoot::TipLayer));
  Shipped(std::string(UiRoot::PopDialog));
  DialogManager::AddTipDialog("金币不足");
  DialogManager::AddPopDialog("确定要出售这只螳螂吗？", [] {}, [] {});
  Step(40);
  Shoot("popup_over_tip.png");
}

}  // namespace
