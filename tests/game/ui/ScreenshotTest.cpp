// The start-up loading screen, and a confirm popup over a rising tip, drawn to PNG.
#include <gtest/gtest.h>

#include <set>

#include "engine/backend/sdl/Screenshot.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/LoadingComponent.hpp"
#include "game/ui/UiRoot.hpp"
#include "tests/game/ui/UiTestBase.hpp"

using namespace game;

namespace {

class ScreenshotTest : public uitest::UiTest {
 protected:
  // Distinct colours on a coarse grid: a blank or one-colour frame has one or two.
  static size_t Colours(const engine::OffscreenRenderer& r) {
    std::set<uint32_t> seen;
    for (int y = 0; y < r.height(); y += 16)
      for (int x = 0; x < r.width(); x += 16) seen.insert(r.PixelAt(x, y));
    return seen.size();
  }
  void Shoot(const std::string& file) {
    engine::OffscreenRenderer r(1080, 1920);
    ASSERT_TRUE(r.ok());
    r.Render();
    EXPECT_GT(Colours(r), 4u) << file;
    EXPECT_TRUE(r.SavePng(file));
  }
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
