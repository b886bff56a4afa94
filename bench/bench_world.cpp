// The world's contact pass with many colliders: mantises as the ground holds them (a root with two
// child circles, one a trigger, scaled down), spread at the ground's density over a field that grows
// with their number, each taking a small random step every frame so that contacts begin and end.
// One iteration is one contact pass (the steps are not timed); "contacts" counts the enter and exit
// events heard per pass.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/backend/headless/Headless.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/world/Physics.hpp"
#include "engine/world/World.hpp"

namespace {

struct Counter : engine::Component, engine::ContactListener {
  long long* heard = nullptr;
  void OnTriggerEnter2D(engine::Collider2D*) override { ++*heard; }
  void OnTriggerExit2D(engine::Collider2D*) override { ++*heard; }
  void OnCollisionEnter2D(const engine::Collision2D&) override { ++*heard; }
};

// A small fixed generator: the same field and walk on every run.
struct Walk {
  uint32_t state = 2026;
  float Next() {  // in [0, 1)
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / 16777216.f;
  }
};

void BM_ContactPass(benchmark::State& state) {
  engine::HeadlessBackend backend;
  const int colliders = static_cast<int>(state.range(0));
  const int mantises = colliders / 2;
  const float side = 2.5f * std::sqrt(static_cast<float>(mantises));
  long long heard = 0;
  Walk walk;
  std::vector<engine::Transform*> roots;
  for (int i = 0; i < mantises; ++i) {
    auto* root = engine::GameObject::Create("mantis");
    root->transform()->SetPosition({walk.Next() * side, walk.Next() * side, 0});
    root->transform()->SetLocalScale({0.4f, 0.4f, 1});
    for (int k = 0; k < 2; ++k) {
      auto* part = engine::GameObject::Create(k ? "touch" : "body");
      part->transform()->SetParent(root->transform(), false);
      part->transform()->SetLocalPosition({0, k ? 0.3f : 0.f, 0});
      auto* c = part->AddComponent<engine::CircleCollider2D>();
      c->radius = 0.9f;
      c->isTrigger = k == 1;
      part->AddComponent<Counter>()->heard = &heard;
    }
    roots.push_back(root->transform());
  }
  engine::WorldRunner& world = engine::WorldRunner::Get();
  world.StepContacts();
  heard = 0;
  long long passes = 0;
  for (auto _ : state) {
    for (engine::Transform* t : roots) {
      engine::Vec3 p = t->position();
      p.x = std::fmod(p.x + (walk.Next() - 0.5f) * 0.2f + side, side);
      p.y = std::fmod(p.y + (walk.Next() - 0.5f) * 0.2f + side, side);
      t->SetPosition(p);
    }
    const auto t0 = std::chrono::steady_clock::now();
    world.StepContacts();
    const auto t1 = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    ++passes;
  }
  state.counters["contacts"] = passes ? static_cast<double>(heard) / static_cast<double>(passes) : 0;
  state.counters["colliders"] = static_cast<double>(world.colliders2D.Snapshot().size());
}
BENCHMARK(BM_ContactPass)->Arg(50)->Arg(500)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
