#include "game/battlefield/BattleManager.hpp"

#include "game/core/Constant.hpp"
#include "game/core/MessageManager.hpp"
#include "game/core/RandomHelper.hpp"
#include "engine/core/Log.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticDataInterface.hpp"

namespace game {
namespace q = battle_queries;
namespace {
std::unique_ptr<BattleManager>& Slot() {
  static std::unique_ptr<BattleManager> instance = std::make_unique<BattleManager>();
  return instance;
}
}  // namespace

BattleManager* BattleManager::Instance() { return Slot().get(); }
void BattleManager::ResetInstance() { Slot() = std::make_unique<BattleManager>(); }

void BattleManager::Init() {
  InitCommon();
  mBossState = 0;
  mBossDamage = 0;
  mBossTimer = 120;
  mIsInitFinish = true;
}

void BattleManager::BattleUpdate(float time) {
  if (!mIsInitFinish) return;
  if (mBattleState == BattleState::BATTLE_START) {
    UpdateBattleStart(time);
    return;
  }
  if (mBattleState != BattleState::BATTLE_OVER) CheckBattleEnd();
  StepObjects(time);
}

std::shared_ptr<BattleUnitObjectData> BattleManager::CreateSupportData() {
  auto unit = NewUnit(BattleObjectCampType::PLAYER, -6.f, -5.f);
  unit->mBaseType = BattleBaseObjectType::EFFECT;
  return AddBattleObjectData(unit);
}

std::shared_ptr<BattleUnitObjectData> BattleManager::CreateEnemyDataByConfig(const ParamMap& config) {
  auto entry = [&](const char* key) { auto it = config.find(key); return it == config.end() ? nullptr : &it->second; };
  const auto* creater = entry("Creater") ? std::any_cast<std::shared_ptr<BattleUnitObjectData>>(entry("Creater")) : nullptr;
  const auto* enemyId = entry("EnemyId") ? std::any_cast<std::string>(entry("EnemyId")) : nullptr;
  const auto* position = entry("Position") ? std::any_cast<engine::Vec3>(entry("Position")) : nullptr;
  if (!creater || !*creater || !enemyId || !position) {
    engine::Log::Error("CreateEnemyDataByConfig needs Creater, EnemyId and Position");
    return nullptr;
  }
  const auto* row = StaticDataInterface::Enemy.GetEnemy(*enemyId);
  if (!row) {
    engine::Log::Error("CreateEnemyDataByConfig: no Enemy row " + *enemyId);
    return nullptr;
  }
  const BattleUnitObjectData& summoner = **creater;
  auto unit = std::make_shared<BattleUnitObjectData>();
  unit->mUnitId = *enemyId;
  unit->Init();
  unit->mBaseType = BattleBaseObjectType::UNIT;
  unit->mCampType = summoner.mCampType;
  unit->DealAllBattlefielsEffect();
  engine::Log::Info("CreateEnemyDataByConfig data.UnitId = " + unit->mUnitId);
  auto info = std::make_shared<BattleMantisInfo>();
  if (summoner.mBattleMantisInfo) {
    info->px = summoner.mBattleMantisInfo->px;
    info->py = summoner.mBattleMantisInfo->py;
  }
  info->isBoss = true;
  auto attributes = std::make_shared<BattleAttributes>();
  if (summoner.mBattleMantisInfo && summoner.mBattleMantisInfo->attributes)
    for (const auto& [code, value] : *summoner.mBattleMantisInfo->attributes) (*attributes)[code] = value;
  info->attributes = std::move(attributes);
  info->baseAttack = "NormalAttack";
  unit->mBattleMantisInfo = std::move(info);
  unit->mUnitMod = row->Mod;
  unit->SetPos(position->x, position->y, position->z);
  return AddBattleObjectData(unit);
}

std::shared_ptr<BattleUnitObjectData> BattleManager::CreateEnemyUnitByConfig(const ParamMap& config) {
  auto unit = CreateEnemyDataByConfig(config);
  if (unit)
    if (BattleScenePort* scene = mScene.get()) scene->AddEnemyUnitByData(unit);
  return nullptr;
}

void BattleManager::CreateEnemyUnit() {
  auto unit = CreateEnemyData();
  if (BattleScenePort* scene = mScene.get()) scene->AddEnemyUnitByData(unit);
}

BattleUnitList BattleManager::GetAppointCampUnitListInRangeWithoutTarget(const engine::Vec3& selfPos, float range,
                                                                         const BattleUnitList& alreadyAttackList,
                                                                         BattleObjectCampType cType) const {
  return q::GetCanAttackBattleEnemyListInRangeWithoutTarget(mBattleObjectList, selfPos, range, alreadyAttackList, cType);
}
std::shared_ptr<BattleUnitObjectData> BattleManager::GetAppointCampHeaviestInjuryUnitWithoutTarget(
    BattleObjectCampType cType, const BattleBaseObjectData* target) const {
  return q::GetAppointCampHeaviestInjuryUnitWithoutTarget(mBattleObjectList, cType, target);
}
float BattleManager::GetCurCameraOrthographicSize() const {
  // Single-precision products, as the camera has always been sized.
  const float unit = 1.1f;
  const std::string grids = CurBattleGrids();
  if (grids == "2;2" || grids == "4;2") return unit * 7.f;
  if (grids == "4;3") return unit * 9.f;
  if (grids == "4;4" || grids == "6;4") return unit * 12.f;
  return 0;
}

}  // namespace game
