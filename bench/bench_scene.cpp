// The main scene at rest after a first launch: one drawn frame at phone resolution on the
// software renderer (on the default threads, on one, on four), side by side with a bare clear
// plus one unblended full-screen fill of the same surface; and one headless frame of the engine.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "MainSceneRun.hpp"
#include "Ratio.hpp"
#include "engine/backend/sdl/SceneDrawer.hpp"
#include "engine/backend/sdl/Screenshot.hpp"
#include "engine/ui/Text.hpp"

namespace {

// The frame on the drawer's default threads, or (with an argument) on that many.
void BM_MainSceneDraw(benchmark::State& state) {
  engine::UseRealGlyphWidths();
  bench::MainSceneRun run;
  if (!run.ok()) {
    state.SkipWithError("the main scene was not reached");
    return;
  }
  engine::OffscreenRenderer off(1080, 1920);
  if (state.range(0) > 0) off.drawer().SetDrawThreads(int(state.range(0)));
  SDL_Renderer* r = off.renderer();
  off.Render();  // glyphs and textures cached
  bench::CompareWithReference(
      state, [&] { off.Render(); },
      [&] {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, 40, 60, 50, 255);
        SDL_Rect all{0, 0, 1080, 1920};
        SDL_RenderFillRect(r, &all);
        SDL_RenderPresent(r);
      });
  state.counters["elements"] = off.drawer().stats().elements;
  state.counters["commands"] = off.drawer().stats().commands;
  state.counters["skipped"] = off.drawer().stats().skipped;
  state.counters["covered_px"] = double(off.drawer().stats().covered);
  engine::Text::SetGlyphMeasure(nullptr);
}
BENCHMARK(BM_MainSceneDraw)->Arg(0)->Arg(1)->Arg(4)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_MainSceneStep(benchmark::State& state) {
  engine::UseRealGlyphWidths();
  bench::MainSceneRun run;
  if (!run.ok()) {
    state.SkipWithError("the main scene was not reached");
    return;
  }
  for (auto _ : state) run.backend().Step();
  engine::Text::SetGlyphMeasure(nullptr);
}
BENCHMARK(BM_MainSceneStep)->Unit(benchmark::kMicrosecond);

}  // namespace
