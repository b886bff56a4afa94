// Battle start over the shipped tables with a long-played roster: 500 owned mantises of the
// shipped types, 20 of them fielded. The set-up is built on the main thread at every battle
// start (and by every dungeon sweep).
//
// The manager's target queries: each call walks the object list and returns a new list, since
// callers walk a result while asking further questions. Each is measured beside the same walk
// without the result list (the "Walk" runs), over battles of 16 to 128 objects (half units of
// either camp, a quarter bullets), to show what the list per call costs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/core/Log.hpp"
#include "game/battlefield/BattleQueries.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticChapter.hpp"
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

// A battle of n objects: units of both camps spread over the field, and bullets.
BattleObjectList MakeBattle(int n) {
  BattleObjectList list;
  for (int i = 0; i < n; ++i) {
    std::shared_ptr<BattleBaseObjectData> data;
    if (i % 4 == 3) {
      data = std::make_shared<BattleBaseObjectData>();
      data->mBaseType = BattleBaseObjectType::BULLET;
    } else {
      auto unit = std::make_shared<BattleUnitObjectData>();
      unit->Init();
      unit->mBaseType = BattleBaseObjectType::UNIT;
      unit->AttributeComponent().SetAbilityByType(AttributeType::MaxHp, 100);
      unit->AttributeComponent().SetAbilityByType(AttributeType::Hp, 100);
      data = unit;
    }
    data->mCampType = i % 2 ? BattleObjectCampType::ENEMY : BattleObjectCampType::PLAYER;
    data->mUniqueKey = i + 1;
    data->mPos = {static_cast<float>(i % 9) - 4, static_cast<float>(i % 13) - 6, 0};
    list.push_back(data);
  }
  return list;
}

void BM_QueryNearestEnemy(benchmark::State& state) {
  const BattleObjectList list = MakeBattle(static_cast<int>(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(battle_queries::GetOneNearestEnemyByPos(list, {0, 0, 0}, BattleObjectCampType::ENEMY));
}
BENCHMARK(BM_QueryNearestEnemy)->Arg(16)->Arg(48)->Arg(128);

void BM_QueryInRangeList(benchmark::State& state) {
  const BattleObjectList list = MakeBattle(static_cast<int>(state.range(0)));
  const BattleUnitList alreadyHit;
  for (auto _ : state)
    benchmark::DoNotOptimize(battle_queries::GetCanAttackBattleEnemyListInRangeWithoutTarget(
        list, {0, 0, 0}, 4, alreadyHit, BattleObjectCampType::ENEMY));
}
BENCHMARK(BM_QueryInRangeList)->Arg(16)->Arg(48)->Arg(128);

// The same selection, counted instead of listed.
void BM_QueryInRangeWalk(benchmark::State& state) {
  const BattleObjectList list = MakeBattle(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    int found = 0;
    for (const auto& data : list) {
      if (data->mCampType != BattleObjectCampType::ENEMY || data->mBaseType != BattleBaseObjectType::UNIT) continue;
      auto* unit = dynamic_cast<BattleUnitObjectData*>(data.get());
      if (!unit || !unit->IsEnableAttacked()) continue;
      const float dx = unit->mPos.x, dy = unit->mPos.y;
      if (std::sqrt(dx * dx + dy * dy) < 4) ++found;
    }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_QueryInRangeWalk)->Arg(16)->Arg(48)->Arg(128);

void BM_QueryCampList(benchmark::State& state) {
  const BattleObjectList list = MakeBattle(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(battle_queries::GetAppointCampUnitList(list, BattleObjectCampType::ENEMY));
}
BENCHMARK(BM_QueryCampList)->Arg(16)->Arg(48)->Arg(128);

void BM_QueryCampWalk(benchmark::State& state) {
  const BattleObjectList list = MakeBattle(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(battle_queries::GetBattleEnemyNum(list));
}
BENCHMARK(BM_QueryCampWalk)->Arg(16)->Arg(48)->Arg(128);

}  // namespace
