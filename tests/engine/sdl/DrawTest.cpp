// The offscreen renderer on the test picture: what shows, where, and what is clipped.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <filesystem>
#include <random>
#include <set>
#include <vector>

#include "ShotScene.hpp"
#include "engine/backend/headless/EngineTest.hpp"
#include "engine/backend/sdl/Font.hpp"
#include "engine/backend/sdl/SceneDrawer.hpp"
#include "engine/backend/sdl/Screenshot.hpp"
#include "engine/backend/sdl/SurfaceFill.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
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

// A sprite with real pixels: a two-colour checker, its alpha `alpha` everywhere but the
// centre column, which is half transparent when `holes`.
std::shared_ptr<Sprite> Checker(const std::string& path, bool holes) {
  auto s = std::make_shared<Sprite>();
  s->path = path;
  s->width = s->height = 8;
  s->pixels.resize(8 * 8 * 4);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      uint8_t* p = &s->pixels[size_t(y * 8 + x) * 4];
      bool dark = (x + y) % 2 == 0;
      p[0] = dark ? 30 : 220;
      p[1] = dark ? 90 : 180;
      p[2] = dark ? 160 : 40;
      p[3] = holes && x == 4 ? 128 : 255;
    }
  return s;
}

// The drawing's shortcuts (opaque work unblended, invisible work skipped, covered work
// dropped, cached text) must not move a pixel: the frame is compared with a picture drawn
// before any of them. MANTIS_UPDATE_REFERENCE=1 writes the picture instead.
TEST_F(DrawTest, MixedFrameMatchesItsReferencePicture) {
  BuildShotScene();
  auto* canvasGo = GameObject::CreateWith<RectTransform>("Over");
  auto* cv = canvasGo->AddComponent<Canvas>();
  cv->sortingOrder = 5;
  canvasGo->AddComponent<CanvasScaler>();
  auto panel = [&](const std::string& name, Transform* parent, Vec2 pos, Vec2 size, Color c) {
    auto* go = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rt = dynamic_cast<RectTransform*>(go->transform());
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    auto* img = go->AddComponent<Image>();
    img->color = c;
    return img;
  };
  panel("Opaque", canvasGo->transform(), {-250, -500}, {400, 300}, {0.2f, 0.6f, 0.3f, 1});
  panel("Translucent", canvasGo->transform(), {-100, -600}, {400, 300}, {0.9f, 0.2f, 0.1f, 0.5f});
  auto* grouped = panel("Grouped", canvasGo->transform(), {250, -500}, {300, 200}, {0.1f, 0.3f, 0.9f, 1});
  grouped->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.6f;
  panel("OpaqueChecker", canvasGo->transform(), {-250, -820}, {300, 180}, Color::white())->sprite =
      Checker("reference/opaque.png", false);
  panel("TintedChecker", canvasGo->transform(), {250, -820}, {300, 180}, {1, 0.8f, 0.8f, 1})->sprite =
      Checker("reference/tinted.png", false);
  auto* holes = panel("HoledChecker", canvasGo->transform(), {0, -250}, {300, 180}, Color::white());
  holes->sprite = Checker("reference/holes.png", true);
  auto* sliced = panel("Sliced", canvasGo->transform(), {300, -250}, {200, 120}, Color::white());
  sliced->sprite = Checker("reference/sliced.png", false);
  sliced->sprite->borderLeft = sliced->sprite->borderRight = 2;
  sliced->sprite->borderTop = sliced->sprite->borderBottom = 2;
  sliced->type = Image::Type::Sliced;
  auto* text = GameObject::CreateWith<RectTransform>("Label", canvasGo->transform());
  dynamic_cast<RectTransform*>(text->transform())->SetSizeDelta({600, 120});
  dynamic_cast<RectTransform*>(text->transform())->SetAnchoredPosition({0, -380});
  auto* t = text->AddComponent<Text>();
  t->text = "螳螂 <color=#FFE27A>x42</color> Mantis";
  t->fontSize = 48;
  // A full-screen mask at alpha 0, as a dialog keeps to catch touches.
  panel("Catcher", canvasGo->transform(), {0, 0}, {1080, 1920}, {0, 0, 0, 0});
  Step();
  OffscreenRenderer off(Screen::width(), Screen::height());
  ASSERT_TRUE(off.ok());
  off.drawer().SetDrawThreads(3);
  off.Render();
  off.Render();  // the second frame, drawn from whatever the first one cached

  const std::string reference = std::string(MANTIS_SDL_FIXTURES) + "/reference/mixed_frame.png";
  if (const char* u = std::getenv("MANTIS_UPDATE_REFERENCE"); u && std::string(u) == "1") {
    std::filesystem::create_directories(std::filesystem::path(reference).parent_path());
    ASSERT_TRUE(off.SavePng(reference));
    GTEST_SKIP() << "reference written";
  }
  SDL_Surface* loaded = IMG_Load(reference.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* ref = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(ref, nullptr);
  ASSERT_EQ(ref->w, off.width());
  ASSERT_EQ(ref->h, off.height());
  // Drawn in bands on three threads above, then on the calling thread alone.
  for (int threads : {3, 1}) {
    if (threads == 1) {
      off.drawer().SetDrawThreads(1);
      off.Render();
    }
    int differing = 0;
    SDL_Rect box{ref->w, ref->h, 0, 0};  // the differing pixels' bounds: corner, far corner
    for (int y = 0; y < ref->h; ++y)
      for (int x = 0; x < ref->w; ++x) {
        const uint8_t* p =
            static_cast<const uint8_t*>(ref->pixels) + size_t(y) * size_t(ref->pitch) + size_t(x) * 4;
        uint32_t want = (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
        if (off.PixelAt(x, y) == want) continue;
        ++differing;
        box = {std::min(box.x, x), std::min(box.y, y), std::max(box.w, x), std::max(box.h, y)};
      }
    if (differing) off.SavePng(std::string(MANTIS_SDL_OUTPUT) + "/mixed_frame_actual.png");
    EXPECT_EQ(differing, 0) << "on " << threads << " threads, within " << box.x << "," << box.y << " .. " << box.w
                            << "," << box.h;
  }
  SDL_FreeSurface(ref);
}

// A picture of noise with rounded, softened corners (radius 0: a plain rectangle), opaque inside.
std::shared_ptr<Sprite> RoundedNoise(const std::string& path, int w, int h, int radius, unsigned seed) {
  auto s = std::make_shared<Sprite>();
  s->path = path;
  s->width = w, s->height = h;
  s->pixels.resize(size_t(w) * size_t(h) * 4);
  std::mt19937 rng(seed);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &s->pixels[size_t(y * w + x) * 4];
      p[0] = uint8_t(rng()), p[1] = uint8_t(rng()), p[2] = uint8_t(rng());
      const int dx = std::max({radius - x, x - (w - 1 - radius), 0}), dy = std::max({radius - y, y - (h - 1 - radius), 0});
      const int d2 = dx * dx + dy * dy, r2 = radius * radius;
      p[3] = d2 <= (radius - 1) * (radius - 1) ? 255 : d2 <= r2 ? 128 : 0;
    }
  return s;
}

// Work that later opaque work covers (a background larger than the screen under a bar and panels,
// panels under panels, nine-slices with rounded corners) is left out where it is covered, in whole
// rows or in parts clipped to what shows: the frame keeps every pixel of the one the renderer draws
// with all of it, on one thread and in bands.
TEST_F(DrawTest, CoveredPartsLeftOutKeepThePixels) {
  Screen::SetResolution(1080, 1920);  // the canvas at its own scale, as on a phone
  auto* canvasGo = GameObject::CreateWith<RectTransform>("Canvas");
  canvasGo->AddComponent<Canvas>();
  canvasGo->AddComponent<CanvasScaler>();
  auto image = [&](const char* name, Vec2 at, Vec2 size, std::shared_ptr<Sprite> sprite, Color c = Color::white()) {
    auto* go = GameObject::CreateWith<RectTransform>(name, canvasGo->transform());
    auto* rt = dynamic_cast<RectTransform*>(go->transform());
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    auto* img = go->AddComponent<Image>();
    img->sprite = std::move(sprite);
    img->color = c;
    return img;
  };
  auto sliced = [&](Image* img, float border) {
    img->sprite->borderLeft = img->sprite->borderRight = img->sprite->borderTop = img->sprite->borderBottom = border;
    img->type = Image::Type::Sliced;
    return img;
  };
  image("Back", {5, -13}, {1221, 2087}, RoundedNoise("test/back.png", 97, 131, 0, 1));
  sliced(image("Bar", {0, 845}, {1081, 241}, RoundedNoise("test/bar.png", 64, 48, 14, 2)), 18);
  image("Chip", {-300, 845}, {320, 120}, nullptr, {0.1f, 0.1f, 0.1f, 0.5f});
  image("Panel", {-40, 60}, {601, 405}, RoundedNoise("test/panel.png", 50, 40, 9, 3));
  image("Card", {-300, -500}, {97, 131}, RoundedNoise("test/card.png", 97, 131, 0, 4));
  sliced(image("Over", {180, -80}, {525, 321}, RoundedNoise("test/over.png", 40, 40, 12, 5)), 15);
  image("Tinted", {300, -600}, {361, 279}, RoundedNoise("test/tinted.png", 30, 20, 0, 6), {1, 0.6f, 0.7f, 1});
  sliced(image("Tab", {0, -860}, {1081, 201}, RoundedNoise("test/tab.png", 48, 48, 16, 7)), 20);
  sliced(image("Button", {-200, -860}, {341, 161}, RoundedNoise("test/button.png", 48, 40, 12, 8)), 16);
  auto* text = GameObject::CreateWith<RectTransform>("Label", canvasGo->transform());
  dynamic_cast<RectTransform*>(text->transform())->SetSizeDelta({800, 160});
  dynamic_cast<RectTransform*>(text->transform())->SetAnchoredPosition({0, 845});
  auto* label = text->AddComponent<Text>();
  label->text = "螳螂 42";
  label->fontSize = 64;
  Step();
  OffscreenRenderer whole(Screen::width(), Screen::height()), parts(Screen::width(), Screen::height());
  ASSERT_TRUE(whole.ok() && parts.ok());
  whole.drawer().DrawFillsInto(nullptr);  // everything through the renderer, each command whole
  whole.Render();
  for (int threads : {1, 3}) {
    parts.drawer().SetDrawThreads(threads);
    parts.Render();
    int differ = 0;
    for (int y = 0; y < whole.height(); ++y)
      for (int x = 0; x < whole.width(); ++x) differ += whole.PixelAt(x, y) != parts.PixelAt(x, y);
    EXPECT_EQ(differ, 0) << "on " << threads << " threads";
  }
  // Most of the background is covered.
  EXPECT_GT(parts.drawer().stats().covered, Screen::width() * Screen::height() / 4);
}

TEST_F(DrawTest, AnUnchangedFrameIsNotDrawnAgain) {
  auto* canvasGo = GameObject::CreateWith<RectTransform>("Canvas");
  canvasGo->AddComponent<Canvas>();
  canvasGo->AddComponent<CanvasScaler>();
  auto* go = GameObject::CreateWith<RectTransform>("Box", canvasGo->transform());
  dynamic_cast<RectTransform*>(go->transform())->SetSizeDelta({400, 400});
  auto* img = go->AddComponent<Image>();
  img->color = {1, 0.5f, 0, 1};
  Step();
  OffscreenRenderer off(Screen::width(), Screen::height());
  SceneDrawer& d = off.drawer();
  const int w = off.width(), h = off.height();
  EXPECT_TRUE(d.DrawFrameIfChanged(w, h));  // nothing drawn yet
  struct Case {
    const char* name;
    std::function<void()> change;
    bool drawn;
  };
  std::vector<Case> cases = {
      {"nothing", [] {}, false},
      {"colour", [&] { img->color = {0, 0.5f, 1, 1}; }, true},
      {"moved", [&] { dynamic_cast<RectTransform*>(go->transform())->SetAnchoredPosition({10, 0}); }, true},
      {"hidden", [&] { go->SetActive(false); }, true},
      {"still hidden", [] {}, false},
  };
  for (auto& c : cases) {
    c.change();
    Step();
    EXPECT_EQ(d.DrawFrameIfChanged(w, h), c.drawn) << c.name;
  }
  EXPECT_TRUE(d.DrawFrameIfChanged(w, h, true)) << "forced";
  // What was drawn is what shows: the box is gone.
  EXPECT_EQ(Split(off.PixelAt(w / 2, h / 2)).r, 0);
}

TEST_F(DrawTest, RedrawingOnlyTheChangedRowsGivesTheWholeFramesPixels) {
  auto* canvasGo = GameObject::CreateWith<RectTransform>("Canvas");
  canvasGo->AddComponent<Canvas>();
  canvasGo->AddComponent<CanvasScaler>();
  auto box = [&](const char* name, Vec2 at, Vec2 size, Color c) {
    auto* go = GameObject::CreateWith<RectTransform>(name, canvasGo->transform());
    auto* rt = dynamic_cast<RectTransform*>(go->transform());
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    go->AddComponent<Image>()->color = c;
    return go;
  };
  box("Back", {0, 0}, {500, 900}, {0.2f, 0.3f, 0.4f, 1});
  GameObject* walker = box("Walker", {-150, 300}, {120, 90}, {1, 0.5f, 0, 0.6f});
  GameObject* band = box("Band", {0, -200}, {520, 40}, {0, 1, 0, 0.5f});
  GameObject* label = GameObject::CreateWith<RectTransform>("Label", canvasGo->transform());
  dynamic_cast<RectTransform*>(label->transform())->SetSizeDelta({400, 80});
  {
    auto* t = label->AddComponent<Text>();
    t->text = "螳螂 12";
    t->fontSize = 40;
  }
  Step();
  OffscreenRenderer changed(Screen::width(), Screen::height()), whole(Screen::width(), Screen::height());
  changed.drawer().SetRedrawChangedRowsOnly(true);
  const int w = changed.width(), h = changed.height();
  auto walkerAt = [&](Vec2 p) { dynamic_cast<RectTransform*>(walker->transform())->SetAnchoredPosition(p); };
  struct Case {
    const char* name;
    std::function<void()> change;
    bool fewRows;  // only part of the frame is drawn again
  };
  std::vector<Case> cases = {
      {"first frame", [] {}, false},
      {"walks a little", [&] { walkerAt({-140, 296}); }, true},
      {"walks over the band", [&] { walkerAt({60, -190}); }, true},
      {"a command fewer", [&] { band->SetActive(false); }, true},
      {"a command more", [&] { band->SetActive(true); }, true},
      {"text", [&] { label->GetComponent<Text>()->text = "螳螂 345"; }, true},
      {"the back box's colour", [&] { canvasGo->transform()->Find("Back")->gameObject()->GetComponent<Image>()->color = {0.5f, 0.1f, 0.1f, 1}; }, true},
  };
  for (auto& c : cases) {
    c.change();
    Step();
    ASSERT_TRUE(changed.drawer().DrawFrameIfChanged(w, h)) << c.name;
    SDL_RenderPresent(changed.renderer());
    whole.Render();
    int rows = 0;
    for (const DrawRows& r : changed.drawer().drawnRows()) rows += std::min(r.to, h) - r.from;
    EXPECT_EQ(rows < h, c.fewRows) << c.name << ": " << rows << " rows drawn";
    int differ = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) differ += changed.PixelAt(x, y) != whole.PixelAt(x, y);
    EXPECT_EQ(differ, 0) << c.name;
  }
}

// A drawer that keeps texts laid out from earlier frames draws each change of what the layout
// depends on as a drawer laying it out for the first time does.
TEST_F(DrawTest, TextsKeptLaidOutFollowWhatTheirLinesDependOn) {
  auto* canvasGo = GameObject::CreateWith<RectTransform>("Canvas");
  canvasGo->AddComponent<Canvas>();
  canvasGo->AddComponent<CanvasScaler>();
  GameObject* go = GameObject::CreateWith<RectTransform>("Label", canvasGo->transform());
  auto* rt = dynamic_cast<RectTransform*>(go->transform());
  rt->SetSizeDelta({300, 400});
  auto* t = go->AddComponent<Text>();
  t->text = "螳螂 hatch the eggs 12";
  t->fontSize = 36;
  OffscreenRenderer kept(Screen::width(), Screen::height());
  ASSERT_TRUE(kept.ok());
  struct Case {
    const char* name;
    std::function<void()> change;
  };
  const std::vector<Case> cases = {
      {"first", [] {}},
      {"text", [&] { t->text = "螳螂 hatch the eggs 345"; }},
      {"size", [&] { t->fontSize = 44; }},
      {"colour", [&] { t->color = {1, 0.3f, 0.2f, 1}; }},
      {"style", [&] { t->fontStyle = Text::FontStyle::Bold; }},
      {"markup", [&] { t->text = "<color=#00ff00>螳螂</color> <size=50>hatch</size> the eggs"; }},
      {"markup shown as written", [&] { t->supportRichText = false; }},
      {"narrower", [&] { rt->SetSizeDelta({160, 400}); }},
      {"unwrapped", [&] { t->horizontalOverflow = Text::HorizontalWrapMode::Overflow; }},
      {"another glyph measure", [&] { Text::SetGlyphMeasure([](uint32_t, int size, bool) { return size * 0.8f; }); }},
      {"back to the font's", [&] { UseRealGlyphWidths(); }},
  };
  for (const Case& c : cases) {
    c.change();
    Step();
    kept.Render();
    OffscreenRenderer fresh(Screen::width(), Screen::height());
    fresh.Render();
    int differ = 0;
    for (int y = 0; y < kept.height(); ++y)
      for (int x = 0; x < kept.width(); ++x) differ += kept.PixelAt(x, y) != fresh.PixelAt(x, y);
    EXPECT_EQ(differ, 0) << c.name;
    EXPECT_GT(kept.drawer().stats().glyphs, 8) << c.name;
  }
}

// A surface of noise, the same noise in a second one drawn by SDL's software renderer, and the
// comparison of the two after each drawing.
struct DirectDrawBench {
  SDL_Surface* noise;
  SDL_Surface* bySdl;
  SDL_Surface* direct;
  SDL_Renderer* r = nullptr;
  std::mt19937 rng;
  size_t bytes = 0;
  explicit DirectDrawBench(unsigned seed, int w = 97, int h = 71)
      : noise(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)),
        bySdl(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)),
        direct(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)),
        rng(seed) {
    if (!noise || !bySdl || !direct) return;
    auto* px = static_cast<uint8_t*>(noise->pixels);
    bytes = size_t(noise->pitch) * size_t(h);
    for (size_t i = 0; i < bytes; ++i) px[i] = uint8_t(rng());
    r = SDL_CreateSoftwareRenderer(bySdl);
  }
  ~DirectDrawBench() {
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(noise);
    SDL_FreeSurface(bySdl);
    SDL_FreeSurface(direct);
  }
  void Reset() {
    std::memcpy(bySdl->pixels, noise->pixels, bytes);
    std::memcpy(direct->pixels, noise->pixels, bytes);
  }
  bool Same() const { return std::memcmp(bySdl->pixels, direct->pixels, bytes) == 0; }
  float Between(float a, float b) { return a + (b - a) * float(rng() % 10000) / 10000.f; }
  uint8_t Byte() { return uint8_t(rng()); }
  // A picture of noise (red, green, blue, alpha), opaque throughout now and then, or with clear and
  // opaque patches among the noise as a sprite's margins and body; and its texture in `format`
  // (the texture of a glyph keeps its channels in ARGB order).
  std::vector<uint8_t> Picture(int w, int h, SDL_Texture*& tex, Uint32 format = SDL_PIXELFORMAT_RGBA32) {
    std::vector<uint8_t> px(size_t(w) * size_t(h) * 4);
    for (auto& b : px) b = Byte();
    const unsigned alphas = rng() % 3;
    for (size_t i = 3; i < px.size(); i += 4)
      if (alphas == 0) px[i] = 255;
      else if (alphas == 1 && px[i] % 3 != 2) px[i] = px[i] % 3 == 0 ? 0 : 255;
    tex = SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_STATIC, w, h);
    std::vector<uint8_t> upload(px.size());
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, px.data(), w * 4, format, upload.data(), w * 4);
    SDL_UpdateTexture(tex, nullptr, upload.data(), w * 4);
    return px;
  }
};

// The random cases below take turns: eight pixels at a time where the processor has AVX2, four
// with its byte shuffles where it has them, and plain gathers (every other case).
struct PlainGathers {
  const bool on, four;
  explicit PlainGathers(int i) : on(i % 2 == 1), four(i % 4 == 2) {
    UseByteShuffles(!on);
    UseWideKernels(!four);
  }
  ~PlainGathers() {
    UseByteShuffles(true);
    UseWideKernels(true);
  }
};

// Every third random case draws its rows in bands instead: a random split of the surface's rows
// (reaching past both edges), drawn in a random order as the drawer's threads may finish them.
// The pixels must be those of the whole drawing.
template <class Draw>
bool DrawMaybeInBands(DirectDrawBench& b, int i, Draw&& draw) {
  if (i % 3 != 2) return draw(DrawRows{});
  std::vector<DrawRows> bands;
  for (int y = -int(b.rng() % 3); y < b.direct->h;) {
    const int next = y + 1 + int(b.rng() % 24);
    bands.push_back({y, next});
    y = next;
  }
  if (b.rng() % 2) bands.back().to = DrawRows{}.to;
  std::shuffle(bands.begin(), bands.end(), b.rng);
  bool drawn = true;
  for (const DrawRows& rows : bands) drawn = draw(rows) && drawn;
  return drawn;
}

// Sprite and glyph copies written straight into the surface give the software renderer's pixels
// exactly: pictures of every size scaled up and down or not at all, placed at fractions, off every
// edge and clipped, colour- and alpha-modulated, blended or not, flipped either way or both, from
// either texture format.
TEST(DirectCopyTest, ScaledCopiesMatchTheSoftwareRendererBitForBit) {
  DirectDrawBench b(29);
  ASSERT_TRUE(b.noise && b.bySdl && b.direct && b.r);
  for (int i = 0; i < 8000; ++i) {
    PlainGathers plain(i);
    const int tw = 1 + int(b.rng() % 40), th = 1 + int(b.rng() % 40);
    const Uint32 format = b.rng() % 4 == 0 ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32;
    SDL_Texture* tex = nullptr;
    const std::vector<uint8_t> px = b.Picture(tw, th, tex, format);
    SDL_Rect src{int(b.rng() % unsigned(tw)), int(b.rng() % unsigned(th)), 0, 0};
    src.w = 1 + int(b.rng() % unsigned(tw - src.x));
    src.h = 1 + int(b.rng() % unsigned(th - src.y));
    SDL_FRect dst{b.Between(-30, 110), b.Between(-20, 80), b.Between(1, 120), b.Between(1, 90)};
    if (b.rng() % 4 == 0) dst.w = float(src.w) + b.Between(0, 0.99f), dst.h = float(src.h) + b.Between(0, 0.99f);
    const bool clipped = b.rng() % 3 == 0;
    const SDL_Rect clip{int(b.rng() % 60), int(b.rng() % 40), int(b.rng() % 60), int(b.rng() % 50)};
    SDL_Color mod{255, 255, 255, 255};
    if (b.rng() % 2) mod = {b.Byte(), b.Byte(), b.Byte(), 255};
    if (b.rng() % 2) mod.a = b.Byte();
    const SDL_BlendMode blend = b.rng() % 4 == 0 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    // Flipped copies (blended only) go through the renderer's other path.
    const int flip = blend == SDL_BLENDMODE_BLEND && dst.w >= 1 && dst.h >= 1 ? int(b.rng() % 6) % 4 : 0;
    b.Reset();
    SDL_RenderSetClipRect(b.r, clipped ? &clip : nullptr);
    SDL_SetTextureBlendMode(tex, blend);
    SDL_SetTextureColorMod(tex, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(tex, mod.a);
    if (flip) SDL_RenderCopyExF(b.r, tex, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
    else SDL_RenderCopyF(b.r, tex, &src, &dst);
    SDL_RenderFlush(b.r);
    SDL_DestroyTexture(tex);
    ASSERT_TRUE(DrawMaybeInBands(b, i, [&](DrawRows rows) {
      return CopySurfaceScaled(b.direct, px.data(), tw, th, src, dst, clipped ? &clip : nullptr, mod, blend, format,
                               flip, rows);
    }));
    ASSERT_TRUE(b.Same()) << "copy " << i << ": " << tw << "x" << th << " src " << src.x << "," << src.y << " "
                          << src.w << "x" << src.h << " to " << dst.x << "," << dst.y << " " << dst.w << "x" << dst.h
                          << " clip " << clipped << " mod " << int(mod.r) << "," << int(mod.a) << " blend "
                          << int(blend) << " format " << SDL_GetPixelFormatName(format) << " flip " << flip
                          << " plain gathers " << plain.on << " four " << plain.four;
  }

  // Other blend modes and texture formats, and flipped copies unblended, are left to SDL, the
  // surface untouched.
  b.Reset();
  const uint8_t texel[4] = {1, 2, 3, 4};
  EXPECT_FALSE(CopySurfaceScaled(b.direct, texel, 1, 1, {0, 0, 1, 1}, {5, 5, 9, 9}, nullptr, {255, 255, 255, 255},
                                 SDL_BLENDMODE_NONE, SDL_PIXELFORMAT_RGBA32, SDL_FLIP_HORIZONTAL));
  EXPECT_FALSE(CopySurfaceScaled(b.direct, texel, 1, 1, {0, 0, 1, 1}, {5, 5, 9, 9}, nullptr, {255, 255, 255, 255},
                                 SDL_BLENDMODE_BLEND, SDL_PIXELFORMAT_BGRA8888));
  EXPECT_FALSE(CopySurfaceScaled(b.direct, texel, 1, 1, {0, 0, 1, 1}, {5, 5, 9, 9}, nullptr, {255, 255, 255, 255},
                                 SDL_BLENDMODE_ADD));
  // An empty band only asks: the same answers, nothing drawn.
  EXPECT_FALSE(CopySurfaceScaled(b.direct, texel, 1, 1, {0, 0, 1, 1}, {5, 5, 9, 9}, nullptr, {255, 255, 255, 255},
                                 SDL_BLENDMODE_ADD, SDL_PIXELFORMAT_RGBA32, SDL_FLIP_NONE, DrawRows{0, 0}));
  EXPECT_TRUE(CopySurfaceScaled(b.direct, texel, 1, 1, {0, 0, 1, 1}, {5, 5, 9, 9}, nullptr, {255, 255, 255, 255},
                                SDL_BLENDMODE_BLEND, SDL_PIXELFORMAT_RGBA32, SDL_FLIP_NONE, DrawRows{7, 7}));
  EXPECT_EQ(std::memcmp(b.noise->pixels, b.direct->pixels, b.bytes), 0);
}

// Unblended copies covering megabytes of the target (a background) give SDL's pixels too.
TEST(DirectCopyTest, LargeUnblendedCopiesMatchTheSoftwareRenderer) {
  DirectDrawBench b(37, 900, 800);
  ASSERT_TRUE(b.noise && b.bySdl && b.direct && b.r);
  for (int i = 0; i < 24; ++i) {
    const int tw = 4 + int(b.rng() % 500), th = 4 + int(b.rng() % 500);
    SDL_Texture* tex = nullptr;
    const std::vector<uint8_t> px = b.Picture(tw, th, tex);
    const SDL_Rect src{0, 0, tw, th};
    SDL_FRect dst{b.Between(-60, 40), b.Between(-60, 40), b.Between(800, 1100), b.Between(700, 1000)};
    SDL_Color mod{255, 255, 255, 255};
    if (i % 4 == 3) mod = {b.Byte(), b.Byte(), b.Byte(), 255};
    const bool clipped = i % 3 == 2;
    const SDL_Rect clip{int(b.rng() % 100), int(b.rng() % 100), 700 + int(b.rng() % 200), 600 + int(b.rng() % 200)};
    b.Reset();
    SDL_RenderSetClipRect(b.r, clipped ? &clip : nullptr);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(tex, mod.r, mod.g, mod.b);
    SDL_RenderCopyF(b.r, tex, &src, &dst);
    SDL_RenderFlush(b.r);
    SDL_DestroyTexture(tex);
    ASSERT_TRUE(DrawMaybeInBands(b, i, [&](DrawRows rows) {
      return CopySurfaceScaled(b.direct, px.data(), tw, th, src, dst, clipped ? &clip : nullptr, mod,
                               SDL_BLENDMODE_NONE, SDL_PIXELFORMAT_RGBA32, SDL_FLIP_NONE, rows);
    }));
    ASSERT_TRUE(b.Same()) << "copy " << i << ": " << tw << "x" << th << " to " << dst.x << "," << dst.y << " "
                          << dst.w << "x" << dst.h << " clip " << clipped;
  }
}

// Textured triangles written straight into the surface give the software renderer's pixels
// exactly: upright quads as the drawer sends them (runs of them, as a nine-sliced image), and
// free triangles of either winding, off the edges and clipped, with one colour or a colour per
// corner, blended or not.
TEST(DirectCopyTest, TexturedTrianglesMatchTheSoftwareRendererBitForBit) {
  DirectDrawBench b(31);
  ASSERT_TRUE(b.noise && b.bySdl && b.direct && b.r);
  std::vector<SDL_Vertex> v;
  std::vector<int> idx;
  for (int i = 0; i < 6000; ++i) {
    PlainGathers plain(i);
    const int tw = 1 + int(b.rng() % 40), th = 1 + int(b.rng() % 40);
    SDL_Texture* tex = nullptr;
    const std::vector<uint8_t> px = b.Picture(tw, th, tex);
    const SDL_BlendMode blend = b.rng() % 4 == 0 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    SDL_SetTextureBlendMode(tex, blend);
    v.clear();
    idx.clear();
    const int kind = int(b.rng() % 3);
    SDL_Color col{255, 255, 255, 255};
    if (b.rng() % 2) col = {b.Byte(), b.Byte(), b.Byte(), b.Byte()};
    if (kind == 0) {
      const int quads = 1 + int(b.rng() % 9);
      for (int q = 0; q < quads; ++q) {
        const float x0 = b.Between(-20, 90), y0 = b.Between(-20, 70), x1 = x0 + b.Between(0, 60),
                    y1 = y0 + b.Between(0, 50);
        const float u0 = b.Between(0, 1), v0 = b.Between(0, 1), u1 = b.Between(u0, 1), v1 = b.Between(v0, 1);
        const int base = int(v.size());
        v.push_back({{x0, y1}, col, {u0, v1}});
        v.push_back({{x0, y0}, col, {u0, v0}});
        v.push_back({{x1, y0}, col, {u1, v0}});
        v.push_back({{x1, y1}, col, {u1, v1}});
        for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
      }
    } else {
      for (int k = 0; k < 3; ++k) {
        const SDL_Color ck = kind == 2 ? SDL_Color{b.Byte(), b.Byte(), b.Byte(), b.Byte()} : col;
        v.push_back({{b.Between(-30, 120), b.Between(-30, 100)}, ck, {b.Between(0, 1), b.Between(0, 1)}});
        idx.push_back(k);
      }
    }
    const bool clipped = b.rng() % 3 == 0;
    const SDL_Rect clip{int(b.rng() % 60), int(b.rng() % 40), int(b.rng() % 60), int(b.rng() % 50)};
    b.Reset();
    SDL_RenderSetClipRect(b.r, clipped ? &clip : nullptr);
    SDL_RenderGeometry(b.r, tex, v.data(), int(v.size()), idx.data(), int(idx.size()));
    SDL_RenderFlush(b.r);
    SDL_DestroyTexture(tex);
    ASSERT_TRUE(DrawMaybeInBands(b, i, [&](DrawRows rows) {
      return DrawSurfaceTriangles(b.direct, px.data(), tw, th, v.data(), int(v.size()), idx.data(), int(idx.size()),
                                  clipped ? &clip : nullptr, blend, rows);
    })) << "case " << i;
    ASSERT_TRUE(b.Same()) << "case " << i << ": kind " << kind << " " << tw << "x" << th << " colour "
                          << int(col.r) << "," << int(col.a) << " clip " << clipped << " blend " << int(blend)
                          << " plain gathers " << plain.on << " four " << plain.four;
  }

  // Texture positions outside the picture and other blend modes are left to SDL, untouched.
  b.Reset();
  const uint8_t texel[4] = {1, 2, 3, 4};
  const SDL_Vertex tri[3] = {{{1, 1}, {255, 255, 255, 255}, {0, 0}},
                             {{30, 2}, {255, 255, 255, 255}, {1.5f, 0}},
                             {{5, 30}, {255, 255, 255, 255}, {0, 1}}};
  const int order[3] = {0, 1, 2};
  EXPECT_FALSE(DrawSurfaceTriangles(b.direct, texel, 1, 1, tri, 3, order, 3, nullptr, SDL_BLENDMODE_BLEND));
  SDL_Vertex inside[3] = {tri[0], tri[1], tri[2]};
  inside[1].tex_coord.x = 1;
  EXPECT_FALSE(DrawSurfaceTriangles(b.direct, texel, 1, 1, inside, 3, order, 3, nullptr, SDL_BLENDMODE_ADD));
  const int outOfRange[3] = {0, 1, 3};
  EXPECT_FALSE(DrawSurfaceTriangles(b.direct, texel, 1, 1, inside, 3, outOfRange, 3, nullptr, SDL_BLENDMODE_BLEND));
  // An empty band only asks: the same answers, nothing drawn.
  EXPECT_FALSE(DrawSurfaceTriangles(b.direct, texel, 1, 1, tri, 3, order, 3, nullptr, SDL_BLENDMODE_BLEND, {0, 0}));
  EXPECT_TRUE(DrawSurfaceTriangles(b.direct, texel, 1, 1, inside, 3, order, 3, nullptr, SDL_BLENDMODE_BLEND, {9, 9}));
  EXPECT_EQ(std::memcmp(b.noise->pixels, b.direct->pixels, b.bytes), 0);
}

// Untextured triangles unblended give SDL's pixels too: one colour or a colour per corner, either
// winding, off the edges and clipped, whatever texture positions the corners carry.
// Two triangles that make one rectangle are drawn as the rectangle, with the pixels of the two
// drawn one by one: either diagonal, either winding, pictures mirrored either way, the halves in
// either order; and pairs that only look alike (a half twice, halves reading the picture
// differently, corners of another rectangle, different colours) stay two triangles.
TEST(DirectCopyTest, RectanglesOfTwoTrianglesGiveTheirTrianglesPixels) {
  DirectDrawBench b(47);
  ASSERT_TRUE(b.noise && b.bySdl && b.direct && b.r);
  static constexpr int kSplits[][6] = {{0, 1, 2, 0, 2, 3}, {0, 1, 3, 1, 2, 3}, {2, 1, 0, 3, 2, 0},
                                       {1, 2, 3, 3, 0, 1}, {0, 1, 2, 0, 1, 2}, {0, 1, 2, 1, 2, 3}};
  std::vector<SDL_Vertex> v;
  for (int i = 0; i < 3000; ++i) {
    PlainGathers plain(i);
    const int tw = 1 + int(b.rng() % 40), th = 1 + int(b.rng() % 40);
    SDL_Texture* tex = nullptr;
    const std::vector<uint8_t> px = b.Picture(tw, th, tex);
    SDL_DestroyTexture(tex);
    const SDL_BlendMode blend = b.rng() % 4 == 0 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    SDL_Color col{255, 255, 255, 255};
    if (b.rng() % 2) col = {b.Byte(), b.Byte(), b.Byte(), b.Byte()};
    const float x0 = b.Between(-20, 90), y0 = b.Between(-20, 70), x1 = x0 + b.Between(0, 60),
                y1 = y0 + b.Between(0, 50);
    float u0 = b.Between(0, 1), v0 = b.Between(0, 1), u1 = b.Between(u0, 1), v1 = b.Between(v0, 1);
    if (b.rng() % 2) std::swap(u0, u1);
    if (b.rng() % 2) std::swap(v0, v1);
    v = {{{x0, y1}, col, {u0, v1}}, {{x0, y0}, col, {u0, v0}}, {{x1, y0}, col, {u1, v0}}, {{x1, y1}, col, {u1, v1}}};
    const int* idx = kSplits[b.rng() % 6];
    const int odd = int(b.rng() % 4);  // now and then one corner off: a texel, a colour, a position
    if (odd == 1) v[3].tex_coord.x = b.Between(0, 1);
    if (odd == 2) v[3].color = {b.Byte(), b.Byte(), b.Byte(), b.Byte()};
    if (odd == 3) v[3].position.x += b.Between(-3, 3);
    const bool clipped = b.rng() % 3 == 0;
    const SDL_Rect clip{int(b.rng() % 60), int(b.rng() % 40), int(b.rng() % 60), int(b.rng() % 50)};
    const SDL_Rect* clipTo = clipped ? &clip : nullptr;
    b.Reset();
    ASSERT_TRUE(DrawSurfaceTriangles(b.bySdl, px.data(), tw, th, v.data(), 4, idx, 3, clipTo, blend));
    ASSERT_TRUE(DrawSurfaceTriangles(b.bySdl, px.data(), tw, th, v.data(), 4, idx + 3, 3, clipTo, blend));
    ASSERT_TRUE(DrawMaybeInBands(b, i, [&](DrawRows rows) {
      return DrawSurfaceTriangles(b.direct, px.data(), tw, th, v.data(), 4, idx, 6, clipTo, blend, rows);
    })) << "case " << i;
    ASSERT_TRUE(b.Same()) << "case " << i << ": split " << (idx - kSplits[0]) / 6 << " odd " << odd << " " << tw
                          << "x" << th << " clip " << clipped << " blend " << int(blend) << " plain gathers "
                          << plain.on << " four " << plain.four;
  }
}

TEST(DirectCopyTest, ColouredTrianglesMatchTheSoftwareRendererBitForBit) {
  DirectDrawBench b(41);
  ASSERT_TRUE(b.noise && b.bySdl && b.direct && b.r);
  std::vector<SDL_Vertex> v;
  std::vector<int> idx;
  for (int i = 0; i < 3000; ++i) {
    v.clear();
    idx.clear();
    const bool perCorner = b.rng() % 2;
    const SDL_Color col{b.Byte(), b.Byte(), b.Byte(), b.Byte()};
    const int triangles = 1 + int(b.rng() % 4);
    const bool texturePositions = b.rng() % 3 == 0;
    for (int k = 0; k < triangles * 3; ++k) {
      const SDL_Color ck = perCorner ? SDL_Color{b.Byte(), b.Byte(), b.Byte(), b.Byte()} : col;
      const SDL_FPoint uv = texturePositions ? SDL_FPoint{b.Between(-2, 3), b.Between(-2, 3)} : SDL_FPoint{0, 0};
      v.push_back({{b.Between(-30, 120), b.Between(-30, 100)}, ck, uv});
      idx.push_back(k);
    }
    const bool clipped = b.rng() % 3 == 0;
    const SDL_Rect clip{int(b.rng() % 60), int(b.rng() % 40), int(b.rng() % 60), int(b.rng() % 50)};
    b.Reset();
    SDL_RenderSetClipRect(b.r, clipped ? &clip : nullptr);
    SDL_SetRenderDrawBlendMode(b.r, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(b.r, nullptr, v.data(), int(v.size()), idx.data(), int(idx.size()));
    SDL_RenderFlush(b.r);
    ASSERT_TRUE(DrawMaybeInBands(b, i, [&](DrawRows rows) {
      return DrawSurfaceColourTriangles(b.direct, v.data(), int(v.size()), idx.data(), int(idx.size()),
                                        clipped ? &clip : nullptr, rows);
    })) << "case " << i;
    ASSERT_TRUE(b.Same()) << "case " << i << ": " << triangles << " triangles, colour per corner " << perCorner
                          << " clip " << clipped;
  }
}

// Fills written straight into the surface give SDL's software renderer's pixels exactly: every
// alpha over noise of every alpha, and rectangles placed at fractions, off the edges and clipped.
TEST(DirectFillTest, MatchesTheSoftwareRendererBitForBit) {
  constexpr int kW = 67, kH = 41;
  DirectDrawBench b(29, kW, kH);
  ASSERT_TRUE(b.noise && b.bySdl && b.direct);
  ASSERT_NE(b.r, nullptr);
  SDL_Renderer* r = b.r;
  SDL_Surface* direct = b.direct;

  struct Case {
    SDL_FRect rect;
    bool clipped;
    SDL_Rect clip;
  };
  const Case cases[] = {
      {{0, 0, kW, kH}, false, {}},
      {{3.7f, 2.2f, 20.6f, 9.9f}, false, {}},
      {{-5.5f, -3.5f, 30.2f, 12.8f}, false, {}},        // off the top-left corner
      {{50.5f, 30.5f, 40, 40}, false, {}},               // off the bottom-right corner
      {{10.2f, 10.2f, 0.4f, 0.3f}, false, {}},           // under a pixel: still one
      {{2, 2, 60, 35}, true, {10, 5, 20, 12}},
      {{2, 2, 60, 35}, true, {60, 30, 30, 30}},          // a clip past the edge
      {{2, 2, 60, 35}, true, {5, 5, 0, 0}},              // an empty clip draws nothing
      {{2, 2, 60, 35}, true, {5, 5, -1, 4}},             // nor does a negative one
      {{-80, 0, 10, 10}, false, {}},                     // wholly outside
  };
  auto run = [&](const Case& k, SDL_Color c, SDL_BlendMode blend) {
    b.Reset();
    SDL_RenderSetClipRect(r, k.clipped ? &k.clip : nullptr);
    SDL_SetRenderDrawBlendMode(r, blend);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(r, &k.rect);
    SDL_RenderFlush(r);
    // Every other fill in two bands, the lower one first.
    const int split = int(b.rng() % kH);
    if (b.rng() % 2) {
      EXPECT_TRUE(FillSurfaceRect(direct, k.rect, k.clipped ? &k.clip : nullptr, c, blend, {split, kH}));
      EXPECT_TRUE(FillSurfaceRect(direct, k.rect, k.clipped ? &k.clip : nullptr, c, blend, {0, split}));
    } else {
      EXPECT_TRUE(FillSurfaceRect(direct, k.rect, k.clipped ? &k.clip : nullptr, c, blend));
    }
    return b.Same();
  };
  for (int a = 0; a < 256; ++a)
    for (SDL_Color c : {SDL_Color{255, 255, 255, 0}, SDL_Color{0, 0, 0, 0}, SDL_Color{201, 37, 118, 0}}) {
      c.a = Uint8(a);
      ASSERT_TRUE(run(cases[0], c, SDL_BLENDMODE_BLEND)) << "blend at alpha " << a << " colour " << int(c.r);
    }
  for (size_t i = 0; i < std::size(cases); ++i)
    for (SDL_BlendMode blend : {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND})
      for (SDL_Color c : {SDL_Color{43, 29, 18, 199}, SDL_Color{0, 0, 0, 64}, SDL_Color{159, 211, 230, 255}})
        EXPECT_TRUE(run(cases[i], c, blend)) << "case " << i << " blend " << int(blend) << " alpha " << int(c.a);

  // The clear covers the whole surface whatever the clip.
  b.Reset();
  SDL_Rect clip{4, 4, 8, 8};
  SDL_RenderSetClipRect(r, &clip);
  SDL_SetRenderDrawColor(r, 12, 34, 56, 255);
  SDL_RenderClear(r);
  SDL_RenderFlush(r);
  EXPECT_TRUE(ClearSurface(direct, {12, 34, 56, 255}, {20, kH + 5}));
  EXPECT_TRUE(ClearSurface(direct, {12, 34, 56, 255}, {-3, 20}));
  EXPECT_TRUE(b.Same());

  // Modes it does not blend itself are left to SDL, untouched.
  b.Reset();
  EXPECT_FALSE(FillSurfaceRect(direct, cases[0].rect, nullptr, {9, 9, 9, 100}, SDL_BLENDMODE_ADD));
  EXPECT_EQ(std::memcmp(b.noise->pixels, direct->pixels, b.bytes), 0);
}

}  // namespace sdltest

namespace sdltest {

// A world-space canvas lies where its transform stands in the world, at the camera's scale,
// under the screen's canvases, and takes no touches.
TEST_F(DrawTest, AWorldSpaceCanvasDrawsWhereTheCameraSeesItUnderTheScreenCanvases) {
  auto* camGo = GameObject::Create("Main Camera");
  camGo->tag = "MainCamera";
  camGo->transform()->SetPosition({0, 0, -10});
  camGo->AddComponent<Camera>()->orthographicSize = 5;  // 96 pixels per unit on 540 x 960
  auto* holder = GameObject::Create("Figure");
  holder->transform()->SetPosition({2, 1, 0});
  auto* canvasGo = GameObject::CreateWith<RectTransform>("Marks", holder->transform());
  auto* cv = canvasGo->AddComponent<Canvas>();
  cv->worldSpace = true;
  canvasGo->SetActive(false);  // enabled once it is world-space, as a template sets it
  canvasGo->SetActive(true);
  auto* rt = static_cast<RectTransform*>(canvasGo->transform());
  rt->SetLocalPosition({0, 0, 0});
  rt->SetLocalScale({0.01f, 0.01f, 1});
  rt->SetSizeDelta({100, 100});
  auto* imgGo = GameObject::CreateWith<RectTransform>("Badge", canvasGo->transform());
  auto* irt = static_cast<RectTransform*>(imgGo->transform());
  irt->SetSizeDelta({100, 100});  // one world unit
  auto* badge = imgGo->AddComponent<Image>();
  badge->color = {1, 0, 1, 1};
  badge->raycastTarget = true;
  Step();
  OffscreenRenderer off(Screen::width(), Screen::height());
  off.Render();
  const int cx = Screen::width() / 2 + 2 * 96, cy = Screen::height() / 2 - 96;
  EXPECT_TRUE(Magenta(Split(off.PixelAt(cx, cy))));
  EXPECT_NEAR(Count(off, {cx - 60, cy - 60, 120, 120}, Magenta), 96 * 96, 2 * 96 + 1);  // edges may round in
  // Not at the screen pixels its world numbers would name.
  EXPECT_EQ(Count(off, {0, Screen::height() - 4, 4, 4}, Magenta), 0);
  for (Vec2 p : {Vec2{2, 1}, Vec2{float(cx), float(Screen::height() - cy)}})
    EXPECT_FALSE(EventSystem::current().IsPointerOverUI(p)) << p.x;

  auto* hud = GameObject::CreateWith<RectTransform>("Hud");
  hud->AddComponent<Canvas>();
  auto* cover = GameObject::CreateWith<RectTransform>("Cover", hud->transform());
  auto* crt = static_cast<RectTransform*>(cover->transform());
  crt->SetAnchorMin({0, 0});
  crt->SetAnchorMax({1, 1});
  crt->SetSizeDelta({0, 0});
  cover->AddComponent<Image>()->color = {0, 1, 0, 1};
  Step();
  off.Render();
  EXPECT_TRUE(Green(Split(off.PixelAt(cx, cy))));
}

}  // namespace sdltest
