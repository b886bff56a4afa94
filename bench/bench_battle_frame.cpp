// One chapter-battle frame of 24 against 24: the manager's whole step (end test, executions,
// every unit's AI and road walk, removal, depths, the grid reset and re-marking). The stress case
// is the road search's worst in a battle: every player unit has locked on to an enemy whose eight
// neighbouring cells are held by other enemies, so each one searches a road every frame and
// finds none. The open case is the same field with the target free: every walker finds its road.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "game/battlefield/BattleManager.hpp"

namespace {

using namespace game;

std::shared_ptr<BattleUnitObjectData> AddUnit(BattleObjectCampType camp, engine::Vec2 cell, bool still) {
  auto* m = BattleManager::Instance();
  auto u = std::make_shared<BattleUnitObjectData>();
  u->Init();
  u->mBaseType = BattleBaseObjectType::UNIT;
  u->mCampType = camp;
  const engine::Vec2 w = m->mMapMsg.GetWorldPosByMapNodePos(cell);
  u->SetPos(w.x, w.y, 0);
  // Slow enough that nobody leaves its cell during the run: the field stays the same.
  u->AttributeComponent().SetAbilityByType(AttributeType::MoveSpeed, 1e-6f);
  u->mIsStatic = still;
  m->AddBattleObjectData(u);
  return u;
}

std::vector<std::shared_ptr<BattleUnitObjectData>> gPlayers;

void SetUpBattle(bool walled) {
  engine::Log::SetEnabled(false);
  engine::Random::InitState(41);
  BattleManager::ResetInstance();
  gPlayers.clear();
  auto* m = BattleManager::Instance();
  m->Init();
  m->mBattleState = BattleState::COMMON;
  const engine::Vec2 goal{40, 60};
  auto target = AddUnit(BattleObjectCampType::ENEMY, goal, true);
  int enemies = 1;
  if (walled)
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (dx || dy) {
          AddUnit(BattleObjectCampType::ENEMY, {goal.x + static_cast<float>(dx), goal.y + static_cast<float>(dy)}, true);
          ++enemies;
        }
  for (int i = 0; enemies < 24; ++i, ++enemies)
    AddUnit(BattleObjectCampType::ENEMY, {static_cast<float>(16 + 2 * (i % 8)), static_cast<float>(66 + 2 * (i / 8))},
            true);
  for (int i = 0; i < 24; ++i) {
    auto p = AddUnit(BattleObjectCampType::PLAYER,
                     {static_cast<float>(22 + 2 * (i % 12)), static_cast<float>(14 + 2 * (i / 12))}, false);
    p->CurLockOnTarget(target);
    gPlayers.push_back(p);
  }
  m->BattleUpdate(1.f / 60);  // first marks
}

void BattleFrame(benchmark::State& state, bool walled) {
  SetUpBattle(walled);
  auto* m = BattleManager::Instance();
  for (auto _ : state) {
    // Every walker stands on a cell again, so each one searches this frame.
    for (auto& p : gPlayers) p->mIsFinishRoadMove = true;
    m->BattleUpdate(1.f / 60);
  }
  state.counters["objects"] = static_cast<double>(m->mBattleObjectList.size());
  gPlayers.clear();
  BattleManager::ResetInstance();
}

void BM_BattleFrame24v24_WalledTarget(benchmark::State& state) { BattleFrame(state, true); }
BENCHMARK(BM_BattleFrame24v24_WalledTarget)->Unit(benchmark::kMicrosecond);

void BM_BattleFrame24v24_OpenTarget(benchmark::State& state) { BattleFrame(state, false); }
BENCHMARK(BM_BattleFrame24v24_OpenTarget)->Unit(benchmark::kMicrosecond);

}  // namespace
