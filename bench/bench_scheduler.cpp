// Cost of one frame of the component scheduler: every component with a timer copies its table
// each frame before walking it.
#include <benchmark/benchmark.h>

#include "engine/backend/headless/Headless.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "game/core/CustomBehaviour.hpp"

namespace {

void Frame(benchmark::State& state, int timersPerComponent) {
  engine::Log::SetEnabled(false);
  engine::HeadlessBackend backend;
  const int n = static_cast<int>(state.range(0));
  int64_t fired = 0;
  for (int i = 0; i < n; ++i) {
    auto* c = engine::GameObject::Create("c")->AddComponent<game::CustomBehaviour>();
    // A 1 s tick and a 60 s save-like timer, as the long-lived managers carry.
    if (timersPerComponent > 0) c->StartScheduler([&fired] { ++fired; }, 1.f, -1);
    if (timersPerComponent > 1) c->StartScheduler([&fired] { ++fired; }, 60.f, -1);
  }
  backend.Step();  // starts them
  for (auto _ : state) backend.Step();
  benchmark::DoNotOptimize(fired);
  state.counters["components"] = n;
  state.counters["timers"] = n * timersPerComponent;
}

void BM_SchedulerFrameTwoTimers(benchmark::State& state) { Frame(state, 2); }
void BM_SchedulerFrameNoTimers(benchmark::State& state) { Frame(state, 0); }

}  // namespace

BENCHMARK(BM_SchedulerFrameTwoTimers)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SchedulerFrameNoTimers)->Arg(500)->Unit(benchmark::kMicrosecond);
