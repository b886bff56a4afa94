// The battle HUD's share of a frame: five bound ace buttons and two support buttons stepped with
// their cooldowns running, and a steady stream of printed hits, each showing a pooled damage
// number (text written in place, side animation, its motion) that goes back after 1 s. The
// engine frame around it is stepped too (the numbers' look, their return to the pool), with the
// battle itself held still so only the HUD runs. Reports allocations per frame once the pool
// holds a second's worth of numbers.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/CountingNew.hpp"
#include "engine/assets/AssetCatalogue.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/battle/BattleHud.hpp"
#include "game/battle/BattleHudTypes.hpp"
#include "game/battle/BattleShowInfoManager.hpp"
#include "game/ui/UiTypes.hpp"
#include "tests/game/battlefield/BattleHarness.hpp"

namespace {

using namespace game;
using game::testing::BattleHarness;

std::shared_ptr<BattleSkillData> Skill(const std::shared_ptr<BattleUnitObjectData>& owner, float cooldown) {
  auto s = std::make_shared<BattleSkillData>();
  s->mOwner = owner;
  s->mCooldownValue = cooldown;
  s->mCooldownTime = cooldown;
  return s;
}

struct HudRun {
  std::unique_ptr<engine::HeadlessBackend> backend;
  std::unique_ptr<BattleHarness> harness;
  BattleHud* hud = nullptr;
  std::vector<BattleObjectViewPort*> targets;
  std::vector<std::shared_ptr<BattleUnitObjectData>> aces;
  int hit = 0;

  explicit HudRun(bool withHud = true) {
    engine::Log::SetEnabled(false);
    backend = std::make_unique<engine::HeadlessBackend>();
    engine::Screen::SetResolution(1080, 1920);
    engine::AssetCatalogue::Instance().SetRoot(MANTIS_ASSET_ROOT);
    RegisterUiTypes();
    RegisterBattleHudTypes();
    BattleManager::ResetInstance();
    harness = std::make_unique<BattleHarness>(*backend, 3, std::vector<std::string>{});
    // The battle stands still: its step is not what is measured here.
    harness->scene->set_enabled(false);
    auto* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    if (withHud) hud = BattleHud::Create(canvas->transform(), engine::GameObject::Create("Marker"));
    for (int i = 0; i < 5; ++i) {
      auto u = harness->AddFighter(BattleObjectCampType::PLAYER, {float(i * 2 - 4), -6, 0}, 100, 1);
      u->mAceSkill = Skill(u, 30 + float(i));
      aces.push_back(u);
    }
    for (int i = 0; i < 6; ++i) {
      harness->AddFighter(BattleObjectCampType::ENEMY, {float(i * 2 - 5), 6, 0}, 100, 1);
      harness->scene->views.back()->UpdatePos(0);
      targets.push_back(harness->scene->views.back().get());
    }
    auto support = harness->AddFighter(BattleObjectCampType::PLAYER, {0, -10, 0}, 100, 0);
    support->mBaseType = BattleBaseObjectType::EFFECT;
    support->mSupportSkill1 = Skill(support, 1e6f);
    support->mSupportSkill2 = Skill(support, 1e6f);
    BattleManager::Instance()->mBattlePlayerSupportUnitData = support;
    if (hud) hud->BindAceButtons(harness->Manager().mBattleObjectList);
  }
  ~HudRun() {
    harness.reset();
    backend.reset();
  }

  // One frame: `hits` printed hits, the buttons' step, then the engine's frame. Counts the
  // allocations of the HUD's own calls apart from the engine frame's.
  void Frame(int hits) {
    const float dt = backend->frameSeconds();
    const long start = bench::Allocations();
    for (int i = 0; i < hits; ++i, ++hit)
      BattleShowInfoManager::ShowDamage(targets[size_t(hit) % targets.size()], 90 + hit % 400, hit % 5 == 0);
    for (auto& u : aces)
      if ((u->mAceSkill->mCooldownTime -= dt) <= 0) u->mAceSkill->mCooldownTime = u->mAceSkill->mCooldownValue;
    if (hud) hud->BattleUpdate(dt);
    hudAllocs += bench::Allocations() - start;
    backend->Step();
  }
  long hudAllocs = 0;
};

void BM_BattleHudFrame(benchmark::State& state) {
  const int hits = static_cast<int>(state.range(0));
  HudRun run;
  // Warm: a second and a half of hits, so the pool holds every number a second needs.
  for (int i = 0; i < 90; ++i) run.Frame(hits);
  const long before = bench::Allocations();
  run.hudAllocs = 0;
  long frames = 0;
  for (auto _ : state) {
    run.Frame(hits);
    ++frames;
  }
  const double n = static_cast<double>(frames ? frames : 1);
  // The HUD's calls (hits shown, buttons stepped) and the whole frame with the engine's step.
  state.counters["hud_allocs_per_frame"] = static_cast<double>(run.hudAllocs) / n;
  state.counters["allocs_per_frame"] = static_cast<double>(bench::Allocations() - before) / n;
  state.counters["numbers_out"] = static_cast<double>(run.hud->ShowInfo()->ShownDamageCount());
}
BENCHMARK(BM_BattleHudFrame)->Arg(0)->Arg(2)->Arg(8)->Unit(benchmark::kMicrosecond);

// The same frame with no HUD in the scene: what the engine's step costs on its own.
void BM_FrameWithoutHud(benchmark::State& state) {
  HudRun run(false);
  for (int i = 0; i < 90; ++i) run.Frame(0);
  const long before = bench::Allocations();
  long frames = 0;
  for (auto _ : state) {
    run.Frame(0);
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(frames ? frames : 1);
}
BENCHMARK(BM_FrameWithoutHud)->Unit(benchmark::kMicrosecond);

}  // namespace
