// The start-up loading screen, a confirm popup over a rising tip, and a recycled grid caught
// mid-scroll, drawn to PNG.
#include <gtest/gtest.h>

#include <set>

#include "engine/backend/sdl/Screenshot.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/LoadingComponent.hpp"
#include "game/ui/UiRoot.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "tests/game/ui/ListFixture.hpp"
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

// A 3-column grid of 200 rows scrolled to row 90 or so: each cell is labelled with the data row
// it shows, so a cell bound twice or a gap in the rows is plain in the picture.
TEST_F(ScreenshotTest, RecycledListMidScroll) {
  engine::UseRealGlyphWidths();
  auto* bg = engine::GameObject::CreateWith<engine::RectTransform>("Backdrop", canvas->transform());
  static_cast<engine::RectTransform*>(bg->transform())->SetSizeDelta({1080, 1920});
  bg->AddComponent<engine::Image>()->color = {0.16f, 0.2f, 0.26f, 1};

  uitest::ListView v = uitest::MakeListView(canvas->transform(), 960, 1500, true);
  v.scroll->gameObject()->AddComponent<engine::Image>()->color = {0.92f, 0.9f, 0.82f, 1};
  v.scroll->gameObject()->AddComponent<engine::Mask>();
  v.source->rows = 200;
  v.source->columns = 3;
  v.source->size = {290, 200};
  v.source->gap = {-15, 12};
  std::vector<engine::Text*> labels;
  v.source->onBind = [&](int item, int data) {
    auto* cell = v.source->cells[static_cast<size_t>(item)]->gameObject();
    if (static_cast<size_t>(item) >= labels.size()) labels.resize(static_cast<size_t>(item) + 1, nullptr);
    if (!labels[static_cast<size_t>(item)]) {
      cell->AddComponent<engine::Image>();
      auto* textGo = engine::GameObject::CreateWith<engine::RectTransform>("Label", cell->transform());
      static_cast<engine::RectTransform*>(textGo->transform())->SetSizeDelta({260, 120});
      auto* t = textGo->AddComponent<engine::Text>();
      t->fontSize = 56;
      t->alignment = engine::TextAnchor::MiddleCenter;
      t->color = engine::Color::white();
      labels[static_cast<size_t>(item)] = t;
    }
    const float hue = static_cast<float>(data % 10) / 10.f;
    cell->GetComponent<engine::Image>()->color = {0.3f + 0.5f * hue, 0.45f, 0.8f - 0.5f * hue, 0.95f};
    labels[static_cast<size_t>(item)]->text = "#" + std::to_string(data);
  };
  v.list->InitComponent(v.source);
  Step();
  // Drag in small steps to about 45% of the way down, as a finger would.
  for (int i = 1; i <= 30; ++i) {
    v.scroll->SetVerticalNormalizedPosition(1 - 0.45f * static_cast<float>(i) / 30.f + 0.0013f);
    Step();
  }
  EXPECT_GT(v.list->headItem()->dataIndex, 70);
  Shoot("recycled_list_mid_scroll.png");
}
