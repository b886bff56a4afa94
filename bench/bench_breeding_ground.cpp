// One frame of the breeding ground with 40 owned mantises living their lives: hunger falling
// and written back to the player model each frame, walks, idle picks, coins and courtships with
// eggs in three nests. Reports the allocations per step once the ground is warm. The second
// ground adds the snail and the butterfly and keeps 100 coin and food drops lying about.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchTables.hpp"
#include "bench/CountingNew.hpp"
#include "engine/backend/headless/Headless.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "game/breeding/BattleMantisObjectData.hpp"
#include "game/breeding/BreedCreatures.hpp"
#include "game/breeding/BreedManager.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticTables.hpp"

namespace {

using namespace game;
using bench::Cells;

struct Ground {
  std::map<std::string, std::string> texts;
  std::unique_ptr<engine::HeadlessBackend> backend;
  BreedScene* scene = nullptr;

  template <class Table>
  void Set(const Table& table, const std::vector<Cells>& rows) {
    texts["CSV/" + std::string(table.Name())] = bench::MakeTableText<typename Table::RowType>(rows);
  }

  Ground() {
    engine::Log::SetEnabled(false);
#define MANTIS_BENCH_EMPTY_TABLE(field) Set(StaticDataInterface::field, {});
    MANTIS_STATIC_TABLES(MANTIS_BENCH_EMPTY_TABLE)
#undef MANTIS_BENCH_EMPTY_TABLE
    std::vector<Cells> types, qualities;
    for (int i = 0; i < 10; ++i)
      types.push_back({{"Id", "M" + std::to_string(i)}, {"Name", "N" + std::to_string(i)}, {"Quality", "104"}});
    qualities.push_back({{"Quality", "104"}, {"LastAptitudeMax", "60"}, {"QualityAptitude", "20"},
                         {"QualityAppraise", "1"}});
    Set(StaticDataInterface::MantisType, types);
    Set(StaticDataInterface::Quality, qualities);
    Set(StaticDataInterface::Unlock, {{{"Key", "FeedUnlock"}, {"Type", "1"}, {"Parameter", "0"}},
                                      {{"Key", "BuildUnlock"}, {"Type", "1"}, {"Parameter", "0"}}});
    Set(StaticDataInterface::Configs, {{{"Key", "MaxHunger"}, {"Value", "1000"}},
                                       {{"Key", "HungerTimeDecrease"}, {"Value", "-1"}},
                                       {{"Key", "HungerBreedDecrease"}, {"Value", "-10"}},
                                       {{"Key", "HungerFoodRecover"}, {"Value", "100"}},
                                       {{"Key", "BreedSceneGoldCount"}, {"Value", "6"}},
                                       {{"Key", "BreedSceneGoldRatio"}, {"Value", "1"}},
                                       {{"Key", "IntruderTime"}, {"Value", "100;200"}},
                                       {{"Key", "BasePickTime"}, {"Value", "2"}}});
    StaticDataInterface::Init(bench::ServeTexts(texts), "CSV");
    UserModel::OnCloudRestoreFinished();
    UserModel::Instance(std::make_unique<UserModel>());
    UserModel::Instance()->mChapterID = 10;
    UserModel::Instance()->mFinishedGuideGroupList.push_back(102);
    backend = std::make_unique<engine::HeadlessBackend>();
    scene = engine::GameObject::Create("BreedScene")->AddComponent<BreedScene>();
    scene->mBreedNestNum = 3;
  }

  void Fill(int count) {
    engine::Random::InitState(5);
    BreedManager::ResetInstance();
    BreedManager& m = *BreedManager::Instance();
    m.BindScene(scene);
    UserModel* user = UserModel::Instance();
    user->mMyMantisInfos.clear();
    user->mMantisEggInfos.clear();
    for (int i = 0; i < count; ++i) {
      auto base = std::make_shared<MantisBaseInfo>();
      base->ID = "M" + std::to_string(i % 10);
      base->hunger = 900;
      const int64_t uid = user->AddMyMantis(base, MantisPlace::Breed);
      auto mantis = m.CreateMantisData(user->mMyMantisInfos.at(uid));
      mantis->InitUnitByMantisInfo();
      mantis->mIsInitFinish = true;
    }
    for (int i = 0; i < 3; ++i) m.BattleUpdate(0.1f);
  }
};

Ground& TheGround() {
  static Ground ground;
  return ground;
}

// thinking false: after the warm-up no mantis takes a new decision, so the figure is the step
// itself (hunger write-back, bubbles, walks and running actions) without starting actions.
void StepGround(benchmark::State& state, bool thinking) {
  Ground& g = TheGround();
  g.Fill(40);
  BreedManager& m = *BreedManager::Instance();
  // Warm: every mantis has made its first choices and holds its action objects.
  for (int i = 0; i < 600; ++i) m.BattleUpdate(1.f / 60);
  if (!thinking)
    for (auto& o : m.mBattleObjectList)
      if (auto* mantis = dynamic_cast<BattleMantisObjectData*>(o.get())) {
        mantis->mCurMantisActionType = MantisActionType::Nothing;
        mantis->mMantisUnitState = MantisUnitState::IDLE;
        mantis->mWaitTimer = 1e9f;
      }
  const long before = bench::Allocations();
  long steps = 0;
  for (auto _ : state) {
    m.BattleUpdate(1.f / 60);
    ++steps;
  }
  state.counters["allocs_per_step"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(steps ? steps : 1);
  state.counters["objects"] = static_cast<double>(m.mBattleObjectList.size());
}
void BM_BreedGroundStep40(benchmark::State& state) { StepGround(state, true); }
void BM_BreedGroundStep40_NoNewActions(benchmark::State& state) { StepGround(state, false); }
BENCHMARK(BM_BreedGroundStep40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BreedGroundStep40_NoNewActions)->Unit(benchmark::kMicrosecond);

// 40 mantises, the snail, the butterfly and 100 drops (50 coins, 50 pellets). Drops that leave
// the ground (picked or vanished coins) are thrown again so the count stays at 100; the throws
// are outside the timed step.
void BM_BreedGroundStep40With100Drops(benchmark::State& state) {
  Ground& g = TheGround();
  g.Fill(40);
  BreedManager& m = *BreedManager::Instance();
  auto snail = m.CreateGolderData();
  snail->mIsInitFinish = true;
  auto butterfly = m.CreateButterflyData();
  butterfly->mIsInitFinish = true;
  std::vector<std::shared_ptr<BattleEffectGoldData>> coins(50);
  std::vector<std::shared_ptr<BattleEffectFoodData>> pellets(50);
  const auto throwCoin = [&](std::shared_ptr<BattleEffectGoldData>& c) {
    c = std::make_shared<BattleEffectGoldData>();
    c->Init();
    c->mGoldNum = 5;
    c->mStartPos = m.RandomSaunterPoint();
    c->StartAnim();
    c->mIsInitFinish = true;
    m.AddBattleObjectData(c);
  };
  const auto throwPellet = [&](std::shared_ptr<BattleEffectFoodData>& f) {
    f = std::make_shared<BattleEffectFoodData>();
    f->Init();
    f->mStartPos = {0, 4, 0};
    f->mTargetPos = m.RandomSaunterPoint();
    f->StartAnim();
    f->mIsInitFinish = true;
    m.AddBattleObjectData(f);
  };
  const auto refill = [&] {
    for (auto& c : coins)
      if (!c || !c->mIsActive) throwCoin(c);
    for (auto& f : pellets)
      if (!f || !f->mIsActive) throwPellet(f);
  };
  m.mBattleObjectList.reserve(256);
  refill();
  for (int i = 0; i < 600; ++i) {
    m.BattleUpdate(1.f / 60);
    refill();
  }
  long allocs = 0, steps = 0;
  for (auto _ : state) {
    const long before = bench::Allocations();
    m.BattleUpdate(1.f / 60);
    allocs += bench::Allocations() - before;
    ++steps;
    state.PauseTiming();
    refill();
    state.ResumeTiming();
  }
  state.counters["allocs_per_step"] = static_cast<double>(allocs) / static_cast<double>(steps ? steps : 1);
  state.counters["objects"] = static_cast<double>(m.mBattleObjectList.size());
}
BENCHMARK(BM_BreedGroundStep40With100Drops)->Unit(benchmark::kMicrosecond);

}  // namespace
