// The offscreen renderer on the test picture: what shows, where, and what is clipped.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <set>

#include "ShotScene.hpp"
#include "engine/backend/headless/EngineTest.hpp"
#include "engine/backend/sdl/Font.hpp"
#include "engine/backend/sdl/SceneDrawer.hpp"
#include "engine/backend/sdl/Screenshot.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "engine/anim/SkeletonComponent.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/Renderer.hpp"

namespace sdltest {

struct Rgba {
  int r, g, b, a;
};
Rgba Split(uint32_t p) { return {int(p >> 24), int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255)}; }

class DrawTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Screen::SetResolution(540, 960);
    UseRealGlyphWidths();
  }
  void TearDown() override {
    Text::SetGlyphMeasure(nullptr);
    EngineTest::TearDown();
  }
  // Pixels of the rectangle whose colour passes the test.
  template <class F>
  static int Count(const OffscreenRenderer& off, SDL_Rect r, F&& pass) {
    int n = 0;
    for (int y = std::max(0, r.y); y < std::min(off.height(), r.y + r.h); ++y)
      for (int x = std::max(0, r.x); x < std::min(off.width(), r.x + r.w); ++x)
        if (pass(Split(off.PixelAt(x, y)))) ++n;
    return n;
  }
  static bool Magenta(Rgba p) { return p.r > 200 && p.g < 60 && p.b > 200; }
  static bool Yellow(Rgba p) { return p.r > 180 && p.g > 180 && p.b < 90; }
  static bool Green(Rgba p) { return p.g > 200 && p.r < 60 && p.b < 60; }
};

TEST_F(DrawTest, TemplatePictureShowsItsPartsAndClipsTheList) {
  GameObject* root = BuildShotScene();
  ASSERT_NE(root, nullptr);
  Step();
  OffscreenRenderer off(Screen::width(), Screen::height());
  ASSERT_TRUE(off.ok());
  off.Render();
  std::string png = std::string(MANTIS_SDL_OUTPUT) + "/shot_panel.png";
  EXPECT_TRUE(off.SavePng(png));
  EXPECT_TRUE(std::filesystem::file_size(png) > 1000);

  // Not blank: many colours over the whole picture.
  std::set<uint32_t> colours;
  for (int y = 0; y < off.height(); y += 7)
    for (int x = 0; x < off.width(); x += 7) colours.insert(off.PixelAt(x, y));
  EXPECT_GT(colours.size(), 20u);

  // The yellow title's glyphs lie inside the title's rectangle, and nowhere near the list.
  SDL_Rect title = PixelRect(*RectOf(root, "Title"));
  EXPECT_GT(Count(off, title, Yellow), 200);
  EXPECT_EQ(Count(off, PixelRect(*RectOf(root, "List")), Yellow), 0);
  // The white item labels draw over the magenta items.
  SDL_Rect firstItem = PixelRect(*RectOf(root, "List/Viewport/Content/Item0"));
  EXPECT_GT(Count(off, firstItem, [](Rgba p) { return p.r > 230 && p.g > 230 && p.b > 230; }), 50);

  // Items inside the viewport show; those scrolled below it are clipped away.
  SDL_Rect view = PixelRect(*RectOf(root, "List/Viewport"));
  EXPECT_GT(Count(off, view, Magenta), view.w * view.h / 4);
  SDL_Rect below{view.x, view.y + view.h + 1, view.w, off.height() - (view.y + view.h + 1)};
  EXPECT_EQ(Count(off, below, Magenta), 0);

  // A quarter radial fill from the top, clockwise: the upper right quadrant only.
  SDL_Rect timer = PixelRect(*RectOf(root, "Timer"));
  SDL_Rect upperRight{timer.x + timer.w / 2 + 2, timer.y + 2, timer.w / 2 - 4, timer.h / 2 - 4};
  SDL_Rect upperLeft{timer.x + 2, timer.y + 2, timer.w / 2 - 4, timer.h / 2 - 4};
  SDL_Rect lower{timer.x + 2, timer.y + timer.h / 2 + 2, timer.w - 4, timer.h / 2 - 4};
  EXPECT_EQ(Count(off, upperRight, Green), upperRight.w * upperRight.h);
  EXPECT_EQ(Count(off, upperLeft, Green), 0);
  EXPECT_EQ(Count(off, lower, Green), 0);

  // The missing icon is a panel in its path's tint.
  Color tint = SceneDrawer::PlaceholderTint("Common/ImageRes/Icons/egg.png");
  SDL_Rect icon = PixelRect(*RectOf(root, "Icon"));
  Rgba near = Split(off.PixelAt(icon.x + icon.w / 2, icon.y + icon.h / 5));
  EXPECT_NEAR(near.r, tint.r * 255, 3);
  EXPECT_NEAR(near.g, tint.g * 255, 3);
  EXPECT_NEAR(near.b, tint.b * 255, 3);
}

TEST_F(DrawTest, ScrollingMovesTheClippedItemsIntoView) {
  GameObject* root = BuildShotScene();
  ASSERT_NE(root, nullptr);
  auto* content = RectOf(root, "List/Viewport/Content");
  content->SetAnchoredPosition({0, 800});  // items 4.. come up into the viewport
  Step();
  OffscreenRenderer off(Screen::width(), Screen::height());
  off.Render();
  SDL_Rect view = PixelRect(*RectOf(root, "List/Viewport"));
  SDL_Rect above{view.x, 0, view.w, view.y - 1};
  EXPECT_GT(Count(off, view, Magenta), 0);
  EXPECT_EQ(Count(off, above, Magenta), 0);
}

TEST_F(DrawTest, MaterialEffectsAndGroupAlphaChangeTheColour) {
  auto* canvasGo = GameObject::CreateWith<RectTransform>("Canvas");
  canvasGo->AddComponent<Canvas>();
  canvasGo->AddComponent<CanvasScaler>();
  auto* go = GameObject::CreateWith<RectTransform>("Box", canvasGo->transform());
  dynamic_cast<RectTransform*>(go->transform())->SetSizeDelta({400, 400});
  auto* img = go->AddComponent<Image>();
  img->color = {1, 0.5f, 0, 1};
  struct Case {
    const char* name;
    std::function<void()> setup;
    Rgba expect;
  };
  std::vector<Case> cases = {
      {"plain", [] {}, {255, 128, 0, 255}},
      {"negative", [&] { img->materialForRendering().SetFloat("_NegativeAmount", 1); }, {0, 127, 255, 255}},
      {"faded out", [&] { img->materialForRendering().SetFloat("_FadeAmount", 1); }, {0, 0, 0, 255}},
      {"hit flash", [&] {
         img->materialForRendering().SetFloat("_HitEffectBlend", 1);
         img->materialForRendering().SetColor("_HitEffectColor", Color::white());
       }, {255, 255, 255, 255}},
      {"half group alpha", [&] { canvasGo->AddComponent<CanvasGroup>()->alpha = 0.5f; }, {128, 64, 0, 255}},
      {"disabled", [&] { img->set_enabled(false); }, {0, 0, 0, 255}},
  };
  for (auto& c : cases) {
    img->material.reset();
    img->set_enabled(true);
    for (auto* g : canvasGo->GetComponents<CanvasGroup>()) DestroyImmediate(g);
    c.setup();
    Step();
    OffscreenRenderer off(Screen::width(), Screen::height());
    off.Render();
    Rgba p = Split(off.PixelAt(Screen::width() / 2, Screen::height() / 2));
    EXPECT_NEAR(p.r, c.expect.r, 3) << c.name;
    EXPECT_NEAR(p.g, c.expect.g, 3) << c.name;
    EXPECT_NEAR(p.b, c.expect.b, 3) << c.name;
  }
}

TEST_F(DrawTest, RealGlyphWidthsReachTextLayout) {
  // Proportional Latin from the font, not the fixed share of the headless measure.
  float i = Text::MeasureGlyph('i', 40, false), w = Text::MeasureGlyph('W', 40, false);
  EXPECT_LT(i, w * 0.6f);
  EXPECT_NEAR(Text::MeasureGlyph(0x87B3 /* 螳 */, 40, false), 40, 4);
  Text::SetGlyphMeasure(nullptr);
  EXPECT_FLOAT_EQ(Text::MeasureGlyph('i', 40, false), 22);
}

TEST_F(DrawTest, MissingArtIsLoggedOncePerPath) {
  LogCapture log;
  auto* canvasGo = GameObject::CreateWith<RectTransform>("Canvas");
  canvasGo->AddComponent<Canvas>();
  auto* img = GameObject::CreateWith<RectTransform>("Once", canvasGo->transform())->AddComponent<Image>();
  img->sprite = AssetCatalogue::Instance().Placeholder("Common/ImageRes/Once/only_once.png");
  Step();
  for (int i = 0; i < 2; ++i) {  // two renderers, three frames
    OffscreenRenderer off(Screen::width(), Screen::height());
    off.Render();
    off.Render();
    EXPECT_EQ(off.drawer().stats().placeholders, 1);
  }
  int notes = 0;
  for (auto& e : log.entries()) notes += e.text.find("Common/ImageRes/Once/only_once.png") != std::string::npos;
  EXPECT_EQ(notes, 1);
}

TEST_F(DrawTest, PlaceholderTintsDifferByPathAndStay) {
  Color a = SceneDrawer::PlaceholderTint("Mantis/tou_1.png"), b = SceneDrawer::PlaceholderTint("Mantis/tou_2.png");
  EXPECT_EQ(a, SceneDrawer::PlaceholderTint("Mantis/tou_1.png"));
  EXPECT_NE(a, b);
  for (Color c : {a, b}) {
    EXPECT_GE(std::min({c.r, c.g, c.b}), 0.2f);  // never so dark a label cannot be read
    EXPECT_EQ(c.a, 1.f);
  }
}

TEST_F(DrawTest, SaveScreenshotWritesThePngOrReportsWhy) {
  BuildShotScene();
  Step();
  std::string png = std::string(MANTIS_SDL_OUTPUT) + "/save_screenshot.png";
  std::remove(png.c_str());
  EXPECT_TRUE(SaveScreenshot(png));
  EXPECT_TRUE(std::filesystem::exists(png));
  LogCapture log;
  EXPECT_FALSE(SaveScreenshot("/nonexistent-folder/x.png"));
  EXPECT_TRUE(log.Contains("cannot write"));
}

TEST_F(DrawTest, WorldSpritesDrawInSortingOrderThenDepth) {
  auto* camGo = GameObject::Create("Main Camera");
  camGo->tag = "MainCamera";
  camGo->transform()->SetPosition({0, 0, -10});
  camGo->AddComponent<Camera>()->orthographicSize = 5;
  auto& cat = AssetCatalogue::Instance();
  cat.SetRoot(MANTIS_SDL_FIXTURES);
  auto sprite = [&](const std::string& name, Vec3 pos, int order) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(pos);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = cat.Placeholder("Common/ImageRes/World/" + name + ".png");
    sr->sortingOrder = order;
    go->transform()->SetLocalScale({3, 3, 1});
    return sr;
  };
  // Same order: the nearer (smaller z) covers; a higher order covers whatever its depth.
  sprite("far", {0, 0, 5}, 0);
  sprite("near", {0, 0, 1}, 0);
  Step();
  OffscreenRenderer off(Screen::width(), Screen::height());
  off.Render();
  // Above the middle, clear of the label.
  auto centre = [&] { return Split(off.PixelAt(Screen::width() / 2, Screen::height() / 2 - 100)); };
  Color nearTint = SceneDrawer::PlaceholderTint("Common/ImageRes/World/near.png");
  EXPECT_NEAR(centre().r, nearTint.r * 255, 3);
  EXPECT_NEAR(centre().g, nearTint.g * 255, 3);
  sprite("top", {0, 0, 9}, 2);
  Step();
  off.Render();
  Color topTint = SceneDrawer::PlaceholderTint("Common/ImageRes/World/top.png");
  EXPECT_NEAR(centre().r, topTint.r * 255, 3);
  EXPECT_NEAR(centre().b, topTint.b * 255, 3);
}

TEST_F(DrawTest, FiguresWithoutPartPicturesDifferByType) {
  auto* camGo = GameObject::Create("Main Camera");
  camGo->transform()->SetPosition({0, 0, -10});
  camGo->AddComponent<Camera>();
  AssetCatalogue::Instance().SetRoot(MANTIS_SDL_FIXTURES);
  auto figure = [&](const std::string& type, float x) {
    std::string j = R"({"name": "mantis", "slots": [{"name": "body", "attachment": "body"}],
      "skins": {"default": {"body": {"body": {"image": "Common/ImageRes/Mantis/)" + type +
                    R"(_body.png", "width": 200, "height": 300, "x": 0, "y": 0}}}}, "animations": []})";
    auto* go = GameObject::Create(type);
    go->transform()->SetPosition({x, 0, 0});
    auto* sk = go->AddComponent<SkeletonAnimation>();
    sk->skeletonDataAsset = SkeletonData::Parse(j);
    sk->Initialize(true);
    return go;
  };
  figure("green", -2);
  figure("brown", 2);
  Step();
  OffscreenRenderer off(Screen::width(), Screen::height());
  off.Render();
  // Centres of the two ovals: world x = -2 and 2 with the default camera (5 units half-height).
  float ppu = float(Screen::height()) / 10;
  uint32_t left = off.PixelAt(int(float(Screen::width()) / 2 - 2 * ppu), Screen::height() / 2);
  uint32_t right = off.PixelAt(int(float(Screen::width()) / 2 + 2 * ppu), Screen::height() / 2);
  uint32_t bg = off.PixelAt(2, 2);
  EXPECT_NE(left, bg);
  EXPECT_NE(right, bg);
  EXPECT_NE(left, right);
}

}  // namespace sdltest
