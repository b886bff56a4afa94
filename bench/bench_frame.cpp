// Cost of one frame with many ticking components (each with an empty Update).
#include <benchmark/benchmark.h>

#include "engine/backend/headless/Headless.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"

namespace {
struct Empty : engine::Component {
  void Update() override {}
};

void BM_StepComponents(benchmark::State& state) {
  engine::Log::SetEnabled(false);
  engine::HeadlessBackend backend;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) engine::GameObject::Create("c")->AddComponent<Empty>();
  backend.Step();  // starts them
  for (auto _ : state) backend.Step();
  state.counters["components"] = n;
}
}  // namespace

BENCHMARK(BM_StepComponents)->Arg(10'000)->Unit(benchmark::kMicrosecond);
