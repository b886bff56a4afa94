#include "game/battlefield/PkManager.hpp"

#include "engine/core/Transform.hpp"

namespace game {
namespace {
std::unique_ptr<PkManager>& Slot() {
  static std::unique_ptr<PkManager> instance = std::make_unique<PkManager>();
  return instance;
}
}  // namespace

PkManager* PkManager::Instance() { return Slot().get(); }
void PkManager::ResetInstance() { Slot() = std::make_unique<PkManager>(); }

void PkManager::Init() {
  InitCommon();
  mIsAutoFight = false;
  mIsInitFinish = true;
}

void PkManager::BattleUpdate(float time) {
  if (!mIsInitFinish) return;
  if (mBattleState == BattleState::BATTLE_START) {
    UpdateBattleStart(time);
    return;
  }
  BattleScenePort* scene = mScene.get();
  auto player = scene ? scene->PlayerData() : nullptr;
  auto enemy = scene ? scene->EnemyData() : nullptr;
  if (mBattleState == BattleState::BATTLE_OVER) {
    mBattleOverTimer += time;
    // The fallen slide off their branches, also after the dialog has opened.
    for (const auto& unit : {player, enemy})
      if (unit && unit->mIsDead) unit->SetPos(unit->mPos.x, unit->mPos.y - 20 * time, unit->mPos.z);
    UpdateResultDelay(mBattleOverTimer, 0);
  } else {
    // Held at the branch anchors: this undoes whatever the fighters' own steps moved last frame.
    auto pin = [](const std::shared_ptr<BattleUnitObjectData>& unit, engine::GameObject* anchor) {
      if (!unit || !anchor) return;
      const engine::Vec3 at = anchor->transform()->position();
      unit->SetPos(at.x, at.y, unit->mPos.z);
    };
    pin(player, scene ? scene->PlayerPosObject() : nullptr);
    pin(enemy, scene ? scene->EnemyPosObject() : nullptr);
    if (CheckBattleEnd()) mBattleOverTimer = 0;
  }
  UpdateBattlefieldExecutionList(time);
  StepObjects(time);
}

std::shared_ptr<BattleUnitObjectData> PkManager::CreateEnemyUnitByConfig(const ParamMap& config) {
  auto unit = CreateEnemyDataByConfig(config);
  if (unit)
    if (BattleScenePort* scene = mScene.get()) scene->AddEnemyUnitByData(unit);
  return nullptr;
}

void PkManager::CreateEnemyUnit() {
  auto unit = CreateEnemyData();
  if (BattleScenePort* scene = mScene.get()) scene->AddEnemyUnitByData(unit);
}

}  // namespace game
