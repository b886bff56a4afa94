// The hero draw (the ten-draw runs it ten times in one tap) over a full hero table, and the
// per-second totem tick with warm and with dropped production caches.
#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "bench/BenchTables.hpp"
#include "game/staticdata/StaticTables.hpp"

namespace {

using namespace game;
using bench::Cells;


// Measures hero draws and totem ticks against tables generated in memory. LoadTables builds the
// table texts and hands them to StaticDataInterface; Setup puts a fresh UserModel on top and takes
// both down again when a benchmark returns. Both benchmarks work on that one process-wide record
// through UserModel::Instance, so a Setup has to stay alive for as long as the pointer is used.
void LoadTables() {
  std::map<std::string, std::string> texts;
#define MANTIS_BENCH_EMPTY(field) \
  texts["CSV/" + std::string(StaticDataInterface::field.Name())] = \
      bench::MakeTableText<decltype(StaticDataInterface::field)::RowType>({});
  // Each table in the list first gets a text with no rows, and the set calls below replace the
  // ones that need some. In the other order the empty texts would overwrite the rows.
  MANTIS_STATIC_TABLES(MANTIS_BENCH_EMPTY)
#undef MANTIS_BENCH_EMPTY
  const auto set = [&](const auto& table, const std::vector<Cells>& rows) {
    texts["CSV/" + std::string(table.Name())] = bench::MakeTableText<typename std::decay_t<decltype(table)>::RowType>(rows);
  };
  std::vector<Cells> heroes;
  // Qualities cycle through 1 to 5, 60 heroes each (H0 is 1, H4 is 5, H5 is 1 again), so each
  // quality named in the DrawCard row has heroes to pick from.
  for (int i = 0; i < 300; ++i)
    heroes.push_back({{"Id", "H" + std::to_string(i)}, {"Quality", std::to_string(1 + i % 5)},
                      {"ReleaseMethod", "0"}, {"StarUpMaterial", "Shard"}, {"StarUpMaterialNum", "5"},
                      {"HP", "100"}, {"ATK", "10"}, {"CareerTendency", "1"}});
  set(StaticDataInterface::MantisHero, heroes);
  set(StaticDataInterface::MantisHeroLevel, {{{"Level", "1"}, {"AttributeBonus", "1"}}});
  set(StaticDataInterface::MantisHeroStar, {{{"Star", "1"}, {"AttributeBonus", "1"}}, {{"Star", "5"}}});
  set(StaticDataInterface::Props, {{{"Id", "Diamond"}, {"Type", "7"}}, {{"Id", "Shard"}, {"Type", "301"}},
                                   {{"Id", "Cons"}, {"Type", "0"}}});
  set(StaticDataInterface::DrawCard,
      {{{"Id", "1"}, {"HeroProbability", "0.7"}, {"HeroQuality", "1;2;3;4;5"},
        {"HeroQualityProbability", "0.4;0.7;0.85;0.95;1"}, {"IncrementalPrefaceNum", "0;0;20;40;60"},
        {"IncrementalProbability", "0;0;0.01;0.01;0.01"}, {"Floors", "0;0;30;60;90"}, {"Prop", "Cons"},
        {"PropNum", "5"}, {"PropWeight", "1"}, {"MoneyProp", "Diamond"}, {"Price", "10"}}});
  std::vector<Cells> totems;
  for (int id = 1; id <= 6; ++id)
    totems.push_back({{"BuildTypeId", std::to_string(id)}, {"Level", "0"}, {"AttributeTypes", "40901;41001"},
                      {"AttributeValues", "60;1000"}});
  set(StaticDataInterface::HeroMantisTotem, totems);
  set(StaticDataInterface::HeroMantisFightPower,
      {{{"FightPowerLevel", "0"}, {"AddValue", "0"}}, {{"FightPowerLevel", "100"}, {"AddValue", "0.5"}}});
  StaticDataInterface::Init(bench::ServeTexts(texts));
}

struct Setup {
  Setup() {
    engine::Log::SetEnabled(false);
    LoadTables();
    UserModel::OnCloudRestoreFinished();
    UserModel::Instance(std::make_unique<UserModel>());
    UserModel* user = UserModel::Instance();
    user->InitHeroMantisTotemInfo();
    user->mIsLoadFinish = true;
  }
  // The record goes first, while the tables it was set up from are still loaded.
  ~Setup() {
    UserModel::ResetForTests();
    StaticDataInterface::Clear();
    engine::Log::ResetDefaults();
  }
};

void TenDraws(benchmark::State& state) {
  Setup setup;
  UserModel* user = UserModel::Instance();
  for (auto _ : state) {
    // Topped up before each ten, so that the diamonds spent do not add up over the iterations.
    user->mProps["Diamond"] = 1000;
    for (int i = 0; i < 10; ++i) ApiHelper::DrawCardByHeroMantis(false);
  }
  // The record is kept between iterations, so the collection can grow during the run; this is its
  // size at the end.
  state.counters["heroes"] = static_cast<double>(user->mMyHeroMantisInfos.size());
}
BENCHMARK(TenDraws)->Unit(benchmark::kMicrosecond);

// warm: the cached production; cold: dropped every second as an appointment change does.
void TotemTick(benchmark::State& state) {
  Setup setup;
  UserModel* user = UserModel::Instance();
  for (int i = 0; i < 5; ++i) user->mOnWarHeroMantis.push_back(user->AddHeroMantis("H" + std::to_string(i)));
  const bool cold = state.range(0) != 0;
  for (auto _ : state) {
    // Dropping the caches falls inside the timed loop, so the cold figure covers the drop as well
    // as the tick after it.
    if (cold) {
      user->RemoveMantisTotemCacheData();
      user->ClearMyHeroMantisCacheData();
    }
    // Emptied before each tick, so that goods do not pile up from one iteration to the next.
    for (auto& [id, totem] : user->mHeroMantisTotemInfos) totem->goodsCount = 0;
    user->UpdateHeroMantisTotemReward(1);
  }
}
BENCHMARK(TotemTick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
