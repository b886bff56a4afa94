#include "game/battlefield/PkManager.hpp"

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
