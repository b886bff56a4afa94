// One battle-scene frame with 24 units a side on the "6;4" grid: the shipped scene and unit
// templates, the manager's step (AI, road walks, casts), every view's step, the camera, the head-up
// numbers, the HUD buttons and damage numbers, and the engine frame around them. Units do not
// fall, so every measured frame is a frame of the same running fight. Reports allocations per frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "bench/CountingNew.hpp"
#include "engine/assets/AssetCatalogue.hpp"
#include "engine/backend/headless/Headless.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/battle/BattleScene.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/SceneHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/ui/UiTypes.hpp"

namespace {

using namespace game;

bool kBusy = false;

struct SceneRun {
  std::unique_ptr<engine::HeadlessBackend> backend;
  BattleScene* scene = nullptr;

  SceneRun() {
    engine::Log::SetEnabled(false);
    char dir[] = "/tmp/bench_battle_scene_XXXXXX";
    engine::Application::SetPersistentDataPath(mkdtemp(dir));
    StaticDataInterface::Init([](const std::string& path) -> std::optional<std::string> {
      std::ifstream in(std::string(MANTIS_ASSET_ROOT) + "/" + path + ".txt", std::ios::binary);
      if (!in) return std::nullopt;
      std::stringstream ss;
      ss << in.rdbuf();
      return ss.str();
    });
    GameSettings::Replace(std::make_unique<GameSettings>());
    backend = std::make_unique<engine::HeadlessBackend>();
    engine::Screen::SetResolution(1080, 1920);
    engine::AssetCatalogue::Instance().SetRoot(MANTIS_ASSET_ROOT);
    RegisterUiTypes();
    RegisterBattleTypes();
    BattleManager::ResetInstance();
    UserModel::ResetForTests();
    UserModel::OnCloudRestoreFinished();
    UserModel* user = UserModel::Instance();
    user->mChapterID = 71;  // a "6;4" chapter: 24 cells a side

    // 24 a side from the chapter's own entries, one per cell.
    auto data = GameFunction::GenerateBattleData(1, 0, -1);
    const BattleMantisInfo enemy = data->enemyMantisInfos.at(0);
    const BattleMantisInfo player = enemy;
    data->enemyMantisInfos.clear();
    data->myMantisInfos.clear();
    int64_t uid = 1;
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 6; ++x) {
        BattleMantisInfo e = enemy;
        e.px = x;
        e.py = y;
        data->enemyMantisInfos.push_back(e);
        BattleMantisInfo p = player;
        p.uid = uid++;
        p.px = x;
        p.py = y;
        data->myMantisInfos.push_back(p);
      }
    auto parameters = std::make_shared<ParamMap>();
    (*parameters)["battleData"] = data;
    SceneHelper::SetParameter(parameters);
    BuildBattleScene(*engine::SceneManager::GetActiveScene());
    backend->Step(5);  // set-up and the unit templates' loads
    scene = BattleScene::Instance;
    scene->StartFight();
    // Far more HP than a run can take: the fight (targets, walks, casts, hits) goes on unchanged.
    for (auto& d : BattleManager::Instance()->mBattleObjectList)
      if (auto* u = dynamic_cast<BattleUnitObjectData*>(d.get())) {
        u->AttributeComponent().SetAbilityByType(AttributeType::MaxHp, 1e9f);
        u->AttributeComponent().SetAbilityByType(AttributeType::Hp, 1e9f);
        // The shipped career rows' attack speed (1) casts once a minute; 50 casts at the
        // skills' own cooldowns, the busy case a frame has to carry.
        if (kBusy) u->AttributeComponent().SetAbilityByType(AttributeType::AttackSpeed, 50);
      }
    backend->Step(120);  // the armies meet
  }
  ~SceneRun() {
    backend.reset();
    BattleManager::ResetInstance();
    UserModel::ResetForTests();
    GameSettings::Replace(nullptr);
    StaticDataInterface::Clear();
    engine::Application::Reset();
  }
};

void BM_BattleSceneFrame24v24(benchmark::State& state) {
  kBusy = state.range(0) != 0;
  SceneRun run;
  if (!run.scene) {
    state.SkipWithError("no battle scene");
    return;
  }
  const long before = bench::Allocations();
  int64_t frames = 0;
  for (auto _ : state) {
    run.backend->Step();
    ++frames;
  }
  state.counters["allocs/frame"] = double(bench::Allocations() - before) / double(frames ? frames : 1);
  state.counters["views"] = double(run.scene->mBattleUnitList.size());
  state.counters["fighting"] = BattleManager::Instance()->mBattleState == BattleState::COMMON ? 1 : 0;
  state.counters["units"] = double(BattleManager::Instance()->GetNotDeadBattlePlayerNum() +
                                   BattleManager::Instance()->GetNotDeadBattleEnemyNum());
}
// 0: the shipped attack speed; 1: every unit casting at its skills' cooldowns.
BENCHMARK(BM_BattleSceneFrame24v24)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
