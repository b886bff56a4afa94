// Per-frame cost of the motion runners: 2,000 running tweens and 200 skeletal figures.
#include <benchmark/benchmark.h>

#include "engine/anim/Shortcuts.hpp"
#include "engine/anim/SkeletonComponent.hpp"
#include "engine/backend/headless/Headless.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Transform.hpp"

namespace {

const char* kFigure = R"({"name": "bench",
  "slots": [{"name": "tou", "attachment": "a"}, {"name": "shenti", "attachment": "a"}, {"name": "weiba"}],
  "skins": {"default": {"tou": {"a": {}, "b": {}}, "shenti": {"a": {}, "b": {}}}},
  "animations": [{"name": "daiji", "duration": 0.8, "loop": true, "events": [{"time": 0.4, "name": "step"}],
                  "slots": {"tou": {"attachment": [{"time": 0, "name": "a"}, {"time": 0.4, "name": "b"}],
                                    "color": [{"time": 0, "color": [1, 1, 1, 1]}, {"time": 0.8, "color": [1, 0, 0, 1]}]}}}]})";

void BM_TweensAndSkeletonsPerFrame(benchmark::State& state) {
  engine::HeadlessBackend backend;
  engine::Random::InitState(1);
  auto data = engine::SkeletonData::Parse(kFigure);
  int completes = 0;
  for (int i = 0; i < 200; ++i) {
    auto* fig = engine::GameObject::Create("fig")->AddComponent<engine::SkeletonAnimation>();
    fig->skeletonDataAsset = data;
    fig->startingAnimation = "daiji";
    fig->startingLoop = true;
    fig->Initialize(true);
    // Holds the local counter by reference, so the figures may be stepped only while this function
    // runs.
    fig->animationState()->AddCompleteListener([&](engine::TrackEntry&) { ++completes; });
  }
  // Four top-level tweens per object (move, scale, rotate and the sequence) make 2,000; LocalMoveY
  // runs inside its sequence.
  for (int i = 0; i < 500; ++i) {
    auto* t = engine::GameObject::Create("obj")->transform();
    engine::tween::Move(t, {10, 5, 0}, 1.5f)->SetLoops(-1, engine::LoopType::Yoyo)->SetEase(engine::Ease::OutBack);
    engine::tween::Scale(t, 2, 0.7f)->SetLoops(-1, engine::LoopType::Restart);
    engine::tween::LocalRotate(t, {0, 0, 180}, 1, engine::RotateMode::FastBeyond360)
        ->SetLoops(-1, engine::LoopType::Incremental)->SetEase(engine::Ease::Linear);
    auto seq = engine::Tweens::Sequence(t);
    seq->Append(engine::tween::LocalMoveY(t, 3, 0.5f));
    seq->AppendInterval(0.2f);
    seq->AppendCallback([] {});
    seq->SetLoops(-1);
  }
  // One step outside the timing, so that first-frame work stays out of the figure.
  backend.Step();
  for (auto _ : state) backend.Step();
  state.counters["tweens"] = engine::Tweens::ActiveCount();
  state.counters["completes"] = completes;
}
BENCHMARK(BM_TweensAndSkeletonsPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
