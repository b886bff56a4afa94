// Frame cost of drawing a full screen of UI: about 300 elements (panels, placeholder icons,
// texts with rich text, filled bars) under one canvas, on the offscreen software renderer.
#include <benchmark/benchmark.h>

#include <string>

#include <SDL.h>

#include "engine/assets/AssetCatalogue.hpp"
#include "Ratio.hpp"
#include "engine/backend/headless/Headless.hpp"
#include "engine/backend/sdl/SceneDrawer.hpp"
#include "engine/backend/sdl/Screenshot.hpp"
#include "engine/core/Application.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"

using namespace engine;

namespace {

// Times the software drawing of a 300-element screen at two sizes and sets it beside a minimal
// clear and fill of the same surface. BuildScreen lays out the cells through Rect, which creates
// each element under its parent and returns the RectTransform so that children and components can
// be hung on it. The benchmark steps the headless backend once and renders once untimed, then
// hands both ways of drawing to CompareWithReference as callbacks.
RectTransform* Rect(const std::string& name, Transform* parent, Vec2 pos, Vec2 size) {
  auto* go = GameObject::CreateWith<RectTransform>(name, parent);
  auto* rt = dynamic_cast<RectTransform*>(go->transform());
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return rt;
}

// 60 cells of 5 elements: a panel, a placeholder icon, a name, a rich-text count, a filled bar.
void BuildScreen() {
  auto* canvasGo = GameObject::CreateWith<RectTransform>("Canvas");
  canvasGo->AddComponent<Canvas>();
  canvasGo->AddComponent<CanvasScaler>();
  auto& cat = AssetCatalogue::Instance();
  // Four columns by fifteen rows: cell 0 sits at (-405, 840), cell 5 at (-135, 720) and cell 59 at
  // (405, -840).
  for (int i = 0; i < 60; ++i) {
    float x = -405.f + float(i % 4) * 270.f, y = 840.f - float(i / 4) * 120.f;
    auto* cell = Rect("Cell", canvasGo->transform(), {x, y}, {260, 110});
    cell->gameObject()->AddComponent<Image>()->color = Color::FromRgba8(40, 60, 50);
    Rect("Icon", cell, {-85, 0}, {90, 90})->gameObject()->AddComponent<Image>()->sprite =
        cat.Placeholder("Common/ImageRes/Icons/icon_" + std::to_string(i) + ".png");
    auto* name = Rect("Name", cell, {40, 25}, {160, 40})->gameObject()->AddComponent<Text>();
    name->text = "螳螂" + std::to_string(i);
    name->fontSize = 30;
    auto* count = Rect("Count", cell, {40, -10}, {160, 30})->gameObject()->AddComponent<Text>();
    count->text = "<color=#FFE27A>x" + std::to_string(i * 7) + "</color> 隻";
    count->fontSize = 24;
    auto* bar = Rect("Bar", cell, {40, -40}, {160, 14})->gameObject()->AddComponent<Image>();
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    // Fills run from 0 to 0.9 and repeat every ten cells, so six of the sixty bars are empty.
    bar->SetFillAmount(float(i % 10) / 10.f);
    bar->color = Color::FromRgba8(120, 220, 120);
  }
}

void BM_DrawFullScreenUi(benchmark::State& state) {
  HeadlessBackend backend;
  UseRealGlyphWidths();
  // Multiplied before dividing, so the portrait height comes out whole: 540 gives 960 and 1080
  // gives 1920.
  int w = int(state.range(0)), h = w * 16 / 9;
  Screen::SetResolution(w, h);
  BuildScreen();
  backend.Step();
  OffscreenRenderer off(w, h);
  off.Render();  // glyphs and textures cached
  SDL_Renderer* r = off.renderer();
  // Beside a bare clear plus one unblended full-screen fill of the same surface.
  bench::CompareWithReference(
      state, [&] { off.Render(); },
      [&] {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        // Blend mode and draw colour are renderer state that the other callback may have changed,
        // so they are set again on every call.
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, 40, 60, 50, 255);
        SDL_Rect all{0, 0, w, h};
        SDL_RenderFillRect(r, &all);
        SDL_RenderPresent(r);
      });
  state.counters["elements"] = off.drawer().stats().elements;
  state.counters["glyphs"] = off.drawer().stats().glyphs;
  state.counters["commands"] = off.drawer().stats().commands;
  state.counters["skipped"] = off.drawer().stats().skipped;
  // The measure is static and would otherwise outlast this benchmark within the process.
  Text::SetGlyphMeasure(nullptr);
}
BENCHMARK(BM_DrawFullScreenUi)->Arg(540)->Arg(1080)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
