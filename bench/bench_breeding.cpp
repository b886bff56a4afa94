// Breeding and train events at the size of a long-played game: 300 owned mantises of 40 types
// with talents, 200 mantis types. Laying an egg scans the type table several times (formula,
// same name, variation candidates); creating a train event sorts the breeding area four times;
// the validity check runs after every talent or aptitude change. The offline catch-up creates
// several events in one go at start-up.
#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "bench/BenchTables.hpp"
#include "game/staticdata/StaticTables.hpp"

namespace {

using namespace game;
using bench::Cells;


// Holds the table texts and the ids of the owned mantises. The constructor installs the static
// tables and the player as process-wide state, so the benchmarks reach them through
// UserModel::Instance().
struct World {
  std::map<std::string, std::string> texts;
  std::vector<int64_t> uids;

  // Keys the text by the table's name under the same "CSV" folder name that Init receives. A
  // second call for a table replaces its text, so the last one before Init counts.
  template <class Table>
  void Set(const Table& table, const std::vector<Cells>& rows) {
    texts["CSV/" + std::string(table.Name())] = bench::MakeTableText<typename Table::RowType>(rows);
  }

  World() {
    engine::Log::SetEnabled(false);
// Every table first gets a text without rows, so those not filled below still have an entry when
// Init runs.
#define MANTIS_BENCH_EMPTY_TABLE(field) Set(StaticDataInterface::field, {});
    MANTIS_STATIC_TABLES(MANTIS_BENCH_EMPTY_TABLE)
#undef MANTIS_BENCH_EMPTY_TABLE
    std::vector<Cells> types, qualities, breeds, talents, events;
    // Names repeat every 60 types, so M0, M60, M120 and M180 share one, which gives the same-name
    // search several matches. Every tenth type evolves from the two before it: M9 lists "M8;M7".
    for (int i = 0; i < 200; ++i) {
      const int q = 100 + i % 8;
      types.push_back({{"Id", "M" + std::to_string(i)},
                       {"Name", "Name" + std::to_string(i % 60)},
                       {"Quality", std::to_string(q)},
                       {"SpecialUnits", std::to_string(i % 3)},
                       {"ReleaseMethod", i % 5 ? "1" : "0"},
                       {"UniqueTalent", "T" + std::to_string(i % 30)},
                       {"EvolveSourceMantis", i % 10 == 9 ? "M" + std::to_string(i - 1) + ";M" + std::to_string(i - 2) : ""},
                       {"EvolveProbability", "0.5"}});
    }
    for (int q = 92; q <= 107; ++q) {
      qualities.push_back({{"Quality", std::to_string(q)}, {"LastAptitudeMax", "60"}, {"QualityAptitude", "20"},
                           {"QualityAppraise", "0.3;0.6;1"}, {"MaxTalentNum", "4"},
                           {"BreedVariationProbability", "0.3"}});
      // Three rows per quality, with ids that cannot collide because g stays below 10: quality 104
      // gives 1040, 1041 and 1042.
      for (int g = 0; g < 3; ++g)
        breeds.push_back({{"Generation", std::to_string(q * 10 + g)}, {"QualityLevel", std::to_string(q)},
                          {"FlairInterval", std::to_string(g)}, {"FlairIntervalWeight", "5;3;2"},
                          {"ADAptitudeEggWeight", "1;3;6"}, {"FlairUp", "0;1;2;4"}, {"FlairPrice", "500"},
                          {"Quality", "107;106;105;104"}, {"QualityWeigh", "50;30;15;5"},
                          {"VarietyQuality", "70;25;5"}});
    }
    for (int t = 0; t < 30; ++t)
      talents.push_back({{"ID", "T" + std::to_string(t)}, {"SkillType", "1"}, {"IsRandom", "1"}});
    for (int e = 1; e <= 9; ++e)
      events.push_back({{"BubbleId", std::to_string(e)}, {"RewardType", std::to_string(e)},
                        {"TriggerWeight", "10"}, {"RewardValue1", "1"}});
    Set(StaticDataInterface::MantisType, types);
    Set(StaticDataInterface::Quality, qualities);
    Set(StaticDataInterface::MantisBreed, breeds);
    Set(StaticDataInterface::Talent, talents);
    Set(StaticDataInterface::MantisEvent, events);
    Set(StaticDataInterface::Configs, {{{"Key", "TalentMaxLevel"}, {"Value", "5"}}});
    Set(StaticDataInterface::Chapter,
        {{{"ChapterType", "0"}, {"LevelId", "1"}, {"UnlockQuality", "107;106;105;104;103"}}});
    Set(StaticDataInterface::ManTisEgg, {{{"Egg", "104"}, {"EggTime", "600"}}});
    // Must follow all the Set calls, since the texts have to be complete before they are served.
    StaticDataInterface::Init(
        bench::ServeTexts(texts),
        "CSV");
    UserModel::OnCloudRestoreFinished();
    UserModel::Instance(std::make_unique<UserModel>());
    UserModel* user = UserModel::Instance();
    user->mChapterID = 10;
    for (int i = 0; i < 300; ++i) {
      auto base = std::make_shared<MantisBaseInfo>();
      // 7 and 40 share no factor, so 40 mantises in a row get 40 different types, all multiples of
      // 5: i = 9 gives 63 % 40 = 23, hence M115.
      base->ID = "M" + std::to_string((i * 7) % 40 * 5 % 200);
      base->extraZiZhi = static_cast<float>(i % 40);
      for (int t = 0; t < 3; ++t) {
        // The offsets 0, 11 and 22 stay distinct modulo 30, so each mantis gets three different
        // talents. For i = 25 they are T25, T6 and T17 at levels 1, 2 and 3; levels stay within 1
        // to 5, the configured maximum.
        const std::string id = "T" + std::to_string((i + t * 11) % 30);
        base->talentInfos[id] = std::make_shared<TalentInfo>(TalentInfo{id, 1 + (i + t) % 5});
      }
      uids.push_back(user->AddMyMantis(base, MantisPlace::Breed));
    }
    // A fixed seed makes the random sequence repeatable, but it is set once here and not again for
    // each benchmark.
    engine::Random::InitState(3);
  }
};

// Built on the first call and then shared, so changes one benchmark makes to the player are seen
// by the next. Benchmarks that ignore the result still call it for that set-up.
World& TheWorld() {
  static World world;
  return world;
}

void BM_LayEgg(benchmark::State& state) {
  World& w = TheWorld();
  UserModel* user = UserModel::Instance();
  size_t i = 0;
  for (auto _ : state) {
    const auto& p1 = *user->mMyMantisInfos.at(w.uids[i % w.uids.size()]);
    // The two indices differ by 30 * i + 7, which is odd and never a multiple of 300. A mantis is
    // therefore never paired with itself, nor with one of its own type, as types repeat every 40
    // places.
    const auto& p2 = *user->mMyMantisInfos.at(w.uids[(i * 31 + 7) % w.uids.size()]);
    benchmark::DoNotOptimize(GameFunction::GetBreedEggMantisInfo(p1, p2, 0, 1000 + static_cast<int32_t>(i)));
    ++i;
  }
}
BENCHMARK(BM_LayEgg)->Unit(benchmark::kMicrosecond);

void BM_AddTrainEvent(benchmark::State& state) {
  TheWorld();
  UserModel* user = UserModel::Instance();
  for (auto _ : state) {
    user->AddTrainEvent();
    // Events are taken back out with the clock stopped, so the figure covers creation only.
    state.PauseTiming();
    user->RemoveTrainEvent(-1);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AddTrainEvent)->Unit(benchmark::kMicrosecond);

void BM_CheckTrainEvent(benchmark::State& state) {
  TheWorld();
  UserModel* user = UserModel::Instance();
  user->RemoveTrainEvent(-1);
  for (int i = 0; i < 10; ++i) user->AddTrainEvent();
  for (auto _ : state) user->CheckTrainEvent();
  // Read after the loop, so it shows how many events the model still holds once the checks have
  // run.
  state.counters["pending"] = static_cast<double>(user->mTrainEventInfos.size());
}
BENCHMARK(BM_CheckTrainEvent)->Unit(benchmark::kMicrosecond);

// The start-up repair of a record holding 300,000 mantises of types the tables do not know
// (an oversized cloud record) beside the 300 real ones.
void BM_RepairUnknownMantises(benchmark::State& state) {
  TheWorld();
  const auto known = UserModel::Instance()->mMyMantisInfos;
  // Copying the map copies shared pointers, so the known mantises here are the same objects the
  // shared player owns.
  engine::OrderedMap<int64_t, std::shared_ptr<MyMantisInfo>> full = known;
  for (int64_t i = 0; i < 300000; ++i) {
    auto m = std::make_shared<MyMantisInfo>();
    m->uid = 1'000'000 + i;
    m->ID = "Unknown";
    full[m->uid] = std::move(m);
  }
  // A separate model takes the repair, leaving the shared player's own map at its size.
  UserModel user;
  for (auto _ : state) {
    state.PauseTiming();
    // The repair removes entries, so each iteration needs the full map again; the large copy stays
    // outside the timing.
    user.mMyMantisInfos = full;
    state.ResumeTiming();
    user.CheckMyMantisData();
  }
  // Checks the last iteration's result: only the known mantises may remain, so a repair that did
  // nothing cannot pass as a fast one.
  if (user.mMyMantisInfos.size() != known.size()) state.SkipWithError("unknown mantises were kept");
}
BENCHMARK(BM_RepairUnknownMantises)->Unit(benchmark::kMillisecond);

}  // namespace
