// Battle start over the shipped tables with a long-played roster: 500 owned mantises of the
// shipped types, 20 of them fielded. The set-up is built on the main thread at every battle
// start (and by every dungeon sweep).
#include <benchmark/benchmark.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/core/Log.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticDataInterface.hpp"

namespace {

using namespace game;

void Prepare() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::Log::SetEnabled(false);
  StaticDataInterface::Init([](const std::string& path) -> std::optional<std::string> {
    std::ifstream in(std::string(MANTIS_ASSET_ROOT) + "/" + path + ".txt", std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  });
  UserModel::OnCloudRestoreFinished();
  auto user = std::make_unique<UserModel>();
  user->mChapterID = StaticDataInterface::Chapter.GetAllDatas().front().LevelId;
  std::vector<std::string> types;
  for (const auto& row : StaticDataInterface::MantisType.GetAllData()) types.push_back(row.Id);
  for (int64_t i = 1; i <= 500; ++i) {
    auto m = std::make_shared<MyMantisInfo>();
    m->uid = i;
    m->ID = types[static_cast<size_t>(i) % types.size()];
    for (int t = 0; t < 3; ++t) {
      const std::string id = "Talent" + std::to_string((i + t) % 30);
      m->talentInfos[id] = std::make_shared<TalentInfo>(TalentInfo{id, t + 1});
    }
    m->place = MantisPlace::Breed;
    user->mMyMantisInfos[i] = m;
    if (i <= 20)
      user->mBattleMantisPostions.push_back(std::make_shared<MantisWarPositionInfo>(
          MantisWarPositionInfo{static_cast<int32_t>(i % 5), static_cast<int32_t>(i / 5), i}));
  }
  UserModel::Instance(std::move(user));
}

void BM_GenerateBattleData(benchmark::State& state) {
  Prepare();
  const int32_t level = UserModel::Instance()->mChapterID;
  size_t units = 0;
  for (auto _ : state) {
    auto data = GameFunction::GenerateBattleData(level, 0, -1);
    units = data ? data->myMantisInfos.size() + data->enemyMantisInfos.size() : 0;
    benchmark::DoNotOptimize(data);
  }
  state.counters["units"] = static_cast<double>(units);
}
BENCHMARK(BM_GenerateBattleData)->Unit(benchmark::kMicrosecond);

// The derived values are cached on the mantises; a level-up drops every cache.
void BM_GenerateBattleDataColdCaches(benchmark::State& state) {
  Prepare();
  const int32_t level = UserModel::Instance()->mChapterID;
  for (auto _ : state) {
    UserModel::Instance()->ClearMyMantisCacheData();
    benchmark::DoNotOptimize(GameFunction::GenerateBattleData(level, 0, -1));
  }
}
BENCHMARK(BM_GenerateBattleDataColdCaches)->Unit(benchmark::kMicrosecond);

}  // namespace
