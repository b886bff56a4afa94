// Chapter battles of 24 against 24 without a window, through the same headless scene the
// battle tests use (it steps the manager, then every view).
//
// Frame: the fighters stand in reach of each other (their attacks are spaced far apart, so
// the field stays the same), 200 bullets orbit their shooters (surround mode, long-lived), and
// 100 plain effects with pooled views and a long life. One iteration is one scene step: the
// manager's whole step and every view's step. "allocs/frame" counts heap allocations per step
// once warm.
//
// Whole battle: 24 melee fighters a side from their lines to the end, on 1/60 s frames; the
// counter "x real time" is simulated battle seconds per wall-clock second.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/Log.hpp"
#include "game/battlefield/BattleBulletObjectData.hpp"
#include "game/battlefield/BattleEffectObjectData.hpp"
#include "game/battlefield/SkillConfig_Common.hpp"
#include "tests/game/battlefield/BattleHarness.hpp"

namespace {
std::atomic<long long> gAllocs{0};
}  // namespace

void* operator new(std::size_t n) {
  gAllocs.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace game;
using game::testing::BattleHarness;
using game::testing::BattleTemplates;
using game::testing::HarnessFighter;
using Camp = BattleObjectCampType;

struct Field {
  engine::HeadlessBackend backend;
  std::unique_ptr<BattleHarness> harness;
  std::vector<std::shared_ptr<HarnessFighter>> players, enemies;
  std::vector<std::shared_ptr<BattleBulletObjectUnit>> bullets;

  // Two lines of 24, 6 columns by 4 rows each, gap between the camps.
  Field(float hp, float cooldown, float gap) {
    engine::Log::SetEnabled(false);
    BattleManager::ResetInstance();
    harness = std::make_unique<BattleHarness>(backend, 41, std::vector<std::string>{});
    for (int i = 0; i < 24; ++i) {
      const float x = -5 + 2.0f * static_cast<float>(i % 6);
      const float row = static_cast<float>(i / 6);
      auto p = harness->AddFighter(Camp::PLAYER, {x, -gap / 2 - row, 0}, hp, 3);
      auto e = harness->AddFighter(Camp::ENEMY, {x, gap / 2 + row, 0}, hp, 3);
      for (auto* u : {p.get(), e.get()}) {
        u->AttributeComponent().SetAbilityByType(AttributeType::AttackRange, 1.5f);
        u->AttributeComponent().SetAbilityByType(AttributeType::AttackCoolDownValue, cooldown);
        u->AttributeComponent().SetAbilityByType(AttributeType::MoveSpeed, 2);
      }
      players.push_back(p);
      enemies.push_back(e);
    }
    harness->StartFight();
  }
  ~Field() {
    bullets.clear();
    players.clear();
    enemies.clear();
    harness.reset();
    BattleManager::ResetInstance();
  }

  void AddOrbitingBullets(int n) {
    auto cfg = std::make_shared<CommonBulletConfig>();
    cfg->mIsSurroundMode = true;
    cfg->mSurroundSpeedDir = 180;
    cfg->mSurroundRange = 0.8f;
    cfg->mDurationTime = 1e9f;
    cfg->mCanAttackRepeatEnemy = false;
    auto skill = std::make_shared<SkillConfig_Common>();
    skill->Name = "Orbit";
    for (int i = 0; i < n; ++i) {
      auto& shooter = (i % 2 ? players : enemies)[static_cast<size_t>(i / 2) % 24];
      cfg->mSurroundStartDir = static_cast<float>(i * 37 % 360);
      auto view = BattleBulletObjectUnit::Create(cfg, skill, 0, nullptr);
      auto b = view->BulletData();
      b->mCampType = shooter->mCampType;
      b->Creater(shooter);
      b->SetPos(shooter->mPos.x, shooter->mPos.y, 0);
      view->mBattleHurtData->Attacker(shooter);
      harness->scene->AddBattleUnit(view);
      bullets.push_back(view);
    }
  }

  void AddEffects(int n) {
    auto prefab = BattleTemplates::Effect("Glow");
    for (int i = 0; i < n; ++i) {
      auto view = std::make_shared<BattleEffectObjectUnit>();
      view->InitByEffectObj(prefab, 0, 1, BattleEffectObjectData::kPlainEffect, true, false);
      auto* e = dynamic_cast<BattleEffectObjectData*>(view->Model().get());
      if (!e) continue;
      e->mNeedDisappearTime = 1e9f;
      e->SetPos(static_cast<float>(i % 10) - 5, static_cast<float>(i / 10) - 5, 0);
      harness->scene->AddBattleUnit(view);
    }
  }
};

// Arguments: live bullets, live effects; the runs without them show what each part costs.
void BM_ChapterFrame24v24(benchmark::State& state) {
  Field field(1e9f, 1e9f, 2);
  field.AddOrbitingBullets(static_cast<int>(state.range(0)));
  field.AddEffects(static_cast<int>(state.range(1)));
  for (int i = 0; i < 600; ++i) field.harness->StepFrame();  // walk into reach, first blows, warm pools
  auto* scene = field.harness->scene;
  const long long before = gAllocs.load();
  long long frames = 0;
  for (auto _ : state) {
    scene->Step(1.f / 60);
    ++frames;
  }
  state.counters["allocs/frame"] =
      frames ? static_cast<double>(gAllocs.load() - before) / static_cast<double>(frames) : 0;
  state.counters["objects"] = static_cast<double>(BattleManager::Instance()->mBattleObjectList.size());
  state.counters["views"] = static_cast<double>(scene->views.size());
}
BENCHMARK(BM_ChapterFrame24v24)
    ->ArgNames({"bullets", "effects"})
    ->Args({200, 100})
    ->Args({0, 0})
    ->Args({200, 0})
    ->Args({0, 100})
    ->Unit(benchmark::kMicrosecond);

void BM_ChapterBattle24v24_Whole(benchmark::State& state) {
  double simulated = 0, wall = 0;
  long long battles = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto field = std::make_unique<Field>(60, 0.8f, 8);
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    const bool ended = field->harness->RunToEnd(60 * 600);
    const auto t1 = std::chrono::steady_clock::now();
    if (!ended) state.SkipWithError("battle did not end");
    simulated += static_cast<double>(field->harness->frames()) / 60.0;
    wall += std::chrono::duration<double>(t1 - t0).count();
    ++battles;
    state.PauseTiming();
    field.reset();
    state.ResumeTiming();
  }
  state.counters["battle s"] = battles ? simulated / static_cast<double>(battles) : 0;
  state.counters["x real time"] = wall > 0 ? simulated / wall : 0;
}
BENCHMARK(BM_ChapterBattle24v24_Whole)->Unit(benchmark::kMillisecond);

}  // namespace
