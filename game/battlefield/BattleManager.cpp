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

// A unit of a camp, with id "gou" plus 1 or 2, Init, kind, camp and a random spot.
std::shared_ptr<BattleUnitObjectData> NewUnit(BattleObjectCampType camp, float yLow, float yHigh) {
  auto unit = std::make_shared<BattleUnitObjectData>();
  unit->mUnitId = "gou" + std::to_string(RandomHelper::RandomRange(1, 3));
  unit->Init();
  unit->mBaseType = BattleBaseObjectType::UNIT;
  unit->mCampType = camp;
  unit->DealAllBattlefielsEffect();
  const float x = RandomHelper::RandomRange(-4.f, 4.f);
  const float y = RandomHelper::RandomRange(yLow, yHigh);
  unit->SetPos(x, y, 0);
  return unit;
}
}  // namespace

BattleManager* BattleManager::Instance() { return Slot().get(); }
void BattleManager::ResetInstance() { Slot() = std::make_unique<BattleManager>(); }

void BattleManager::Init() {
  mDpsParameters = {};
  mTimeScale = 1;
  mTotalTime = 0;
  mBossState = 0;
  mBossDamage = 0;
  mBossTimer = 120;
  mIsPause = mIsNeedResume = mIsGameOver = mIsInitFinish = false;
  mBattleState = BattleState::BATTLE_START;
  mBattleObjectList.clear();
  mBattleObjectKeepAlive.clear();
  mIsGameFinish = false;
  mBattleStartState = 1;
  mBattleStartTimer = 0;
  uniqueObjectKey = 1;
  uniqueSkillKey = 1;
  mMapMsg.Init();
  mWaitAutoDrawTime = 0;
  mIsInitFinish = true;
}

void BattleManager::UpdateBattleStart(float time) {
  if (mBattleStartState == 1 || mBattleStartState == 2) {
    mBattleStartTimer += time;
    if (mBattleStartTimer >= 0.1f) {
      mBattleStartTimer = 0;
      ++mBattleStartState;
    }
  } else if (mBattleStartState == 3) {
    mBattleStartTimer += time;
    if (mBattleStartTimer >= 0.1f) mBattleStartState = 4;
  }
}

void BattleManager::BattleUpdate(float time) {
  if (!mIsInitFinish) return;
  if (mBattleState == BattleState::BATTLE_START) {
    UpdateBattleStart(time);
    return;
  }
  if (mBattleState != BattleState::BATTLE_OVER) {
    int players = 0, enemies = 0;
    for (const auto& data : mBattleObjectList) {
      if (data->mBaseType != BattleBaseObjectType::UNIT) continue;
      const auto* unit = dynamic_cast<const BattleUnitObjectData*>(data.get());
      if (!unit || unit->mIsDead) continue;
      if (unit->mCampType == BattleObjectCampType::PLAYER && unit->mIsActive) ++players;
      if (unit->mCampType == BattleObjectCampType::ENEMY) ++enemies;
    }
    if (players == 0 || enemies == 0) {
      mBattleState = BattleState::BATTLE_OVER;
      mBattleResult = enemies == 0 ? 1 : 0;
      mIsGameOver = true;
      MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_CLOSE_BATTLEMANTISMSG);
      for (const auto& data : mBattleObjectList)
        if (data->mBaseType == BattleBaseObjectType::UNIT)
          if (auto view = data->BattleBaseObjectUnit()) view->SetIsFighting(false);
    }
  }
  StepBattleObjects(mBattleObjectList, time);
  RemoveInactiveBattleObjects(mBattleObjectList);
  UpdateBattleObjectDepth(mBattleObjectList);
}

void BattleManager::Pause() {
  if (mIsPause) {
    mIsNeedResume = false;
    return;
  }
  mPauseTimeScale = mTimeScale;
  mTimeScale = 0;
  mIsPause = true;
}

void BattleManager::Resume() {
  mTimeScale = mPauseTimeScale;
  mIsPause = false;
}

void BattleManager::GameOver() {
  mIsGameOver = true;
  if (BattleScenePort* scene = mScene.get()) scene->Pause();
}

std::shared_ptr<BattleBaseObjectData> BattleManager::AddBattleObjectData(std::shared_ptr<BattleBaseObjectData> data) {
  if (!data) return data;
  data->mUniqueKey = uniqueObjectKey;
  mBattleObjectList.push_back(data);
  mBattleObjectKeepAlive.push_back(data);
  ++uniqueObjectKey;
  return data;
}

std::shared_ptr<BattleUnitObjectData> BattleManager::CreatePlayerData() {
  return AddBattleObjectData(NewUnit(BattleObjectCampType::PLAYER, -6.f, -5.f));
}

std::shared_ptr<BattleUnitObjectData> BattleManager::CreateEnemyData() {
  return AddBattleObjectData(NewUnit(BattleObjectCampType::ENEMY, 5.f, 6.f));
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

std::shared_ptr<BattleHeroObjectData> BattleManager::InitBattleHeroData() {
  auto hero = std::make_shared<BattleHeroObjectData>();
  hero->Init();
  hero->mBaseType = BattleBaseObjectType::UNIT;
  hero->mCampType = BattleObjectCampType::PLAYER;
  hero->SetPos(0, 0, 0);
  return AddBattleObjectData(hero);
}

BattleObjectCampType BattleManager::GetEnemyCampType(BattleObjectCampType cType) { return q::GetEnemyCampType(cType); }
BattleUnitList BattleManager::GetAppointCampUnitList(BattleObjectCampType cType) const {
  return q::GetAppointCampUnitList(mBattleObjectList, cType);
}
BattleUnitList BattleManager::GetHostileUnitList(BattleObjectCampType cType) const {
  return q::GetAppointCampUnitList(mBattleObjectList, GetEnemyCampType(cType));
}
BattleUnitList BattleManager::GetAppointCampUnitListWithoutTarget(BattleObjectCampType cType,
                                                                  const BattleBaseObjectData* target) const {
  return q::GetAppointCampUnitListWithoutTarget(mBattleObjectList, cType, target);
}
BattleUnitList BattleManager::GetCanAttackBattleEnemyListInRangeWithoutTarget(const engine::Vec3& selfPos, float range,
                                                                              const BattleUnitList& alreadyAttackList,
                                                                              BattleObjectCampType cType) const {
  return q::GetCanAttackBattleEnemyListInRangeWithoutTarget(mBattleObjectList, selfPos, range, alreadyAttackList, cType);
}
BattleUnitList BattleManager::GetAppointCampUnitListInRangeWithoutTarget(const engine::Vec3& selfPos, float range,
                                                                         const BattleUnitList& alreadyAttackList,
                                                                         BattleObjectCampType cType) const {
  return q::GetCanAttackBattleEnemyListInRangeWithoutTarget(mBattleObjectList, selfPos, range, alreadyAttackList, cType);
}
bool BattleManager::IsUnitInList(const BattleBaseObjectData* unit, const BattleUnitList& list) {
  return q::IsUnitInList(unit, list);
}
std::shared_ptr<BattleUnitObjectData> BattleManager::GetOneNearestEnemyByPos(const engine::Vec3& pos,
                                                                            BattleObjectCampType cType) const {
  return q::GetOneNearestEnemyByPos(mBattleObjectList, pos, cType);
}
float BattleManager::GetNearestEnemyDis(const engine::Vec3& selfPos, BattleObjectCampType cType) const {
  return q::GetNearestEnemyDis(mBattleObjectList, selfPos, cType);
}
std::shared_ptr<BattleUnitObjectData> BattleManager::GetAppointCampHeaviestInjuryUnitWithoutTarget(
    BattleObjectCampType cType, const BattleBaseObjectData* target) const {
  return q::GetAppointCampHeaviestInjuryUnitWithoutTarget(mBattleObjectList, cType, target);
}
BattleObjectList BattleManager::GetHostileBulletList(BattleObjectCampType cType) const {
  return q::GetAppointCampBulletList(mBattleObjectList, GetEnemyCampType(cType));
}
BattleObjectList BattleManager::GetAppointCampBulletList(BattleObjectCampType cType) const {
  return q::GetAppointCampBulletList(mBattleObjectList, cType);
}
int BattleManager::GetBattleEnemyNum() const { return q::GetBattleEnemyNum(mBattleObjectList); }
int BattleManager::GetCanAttackBattleEnemyNum() const { return q::GetCanAttackBattleEnemyNum(mBattleObjectList); }
int BattleManager::GetNotDeadBattlePlayerNum() const { return q::GetNotDeadBattlePlayerNum(mBattleObjectList); }
int BattleManager::GetNotDeadBattleEnemyNum() const { return q::GetNotDeadBattleEnemyNum(mBattleObjectList); }
std::shared_ptr<BattleUnitObjectData> BattleManager::GetPlayerDataByFormationPos(int px, int py) const {
  return q::GetPlayerDataByFormationPos(mBattleObjectList, px, py);
}
std::shared_ptr<BattleUnitObjectData> BattleManager::GetPlayerDataByUid(int64_t uid) const {
  return q::GetPlayerDataByUid(mBattleObjectList, uid);
}
float BattleManager::GetPlayerMantisFightNum() const { return q::GetPlayerMantisFightNum(mBattleObjectList); }

bool BattleManager::IsInBoundary(const engine::Vec3& pos) const {
  BattleScenePort* scene = mScene.get();
  if (!scene) return false;
  return scene->GetBattleLeftBoundary() <= pos.x && pos.x <= scene->GetBattleRightBoundary() &&
         scene->GetBattleDownBoundary() <= pos.y && pos.y <= scene->GetBattleUpBoundary();
}

MapRoad BattleManager::GetMapRoad(engine::Vec2 startPoint, engine::Vec2 endPoint) {
  return mMapMsg.FindRoad(startPoint, endPoint);
}

namespace {
// The grid of the player's current chapter.
std::string CurBattleGrids() {
  const UserModel* user = UserModel::Instance();
  const auto* row = user ? StaticDataInterface::Chapter.GetChapter(user->mChapterID) : nullptr;
  return row ? row->BattleGrids : std::string();
}
}  // namespace

float BattleManager::GetCurCameraOrthographicSize() const {
  // Single-precision products, as the camera has always been sized.
  const float unit = 1.1f;
  const std::string grids = CurBattleGrids();
  if (grids == "2;2" || grids == "4;2") return unit * 7.f;
  if (grids == "4;3") return unit * 9.f;
  if (grids == "4;4" || grids == "6;4") return unit * 12.f;
  return 0;
}

float BattleManager::GetCurMovePos() const {
  const std::string grids = CurBattleGrids();
  if (grids == "2;2" || grids == "4;2") return -5;
  if (grids == "4;3") return -7;
  if (grids == "4;4" || grids == "6;4") return -9;
  return 0;
}

namespace {
template <class F>
void ForEachUnit(const BattleObjectList& list, F&& f) {
  for (size_t i = 0; i < list.size(); ++i) {
    auto data = list[i];
    if (data->mBaseType != BattleBaseObjectType::UNIT) continue;
    if (auto* unit = dynamic_cast<BattleUnitObjectData*>(data.get())) f(*unit);
  }
}
void EndObject(BattleBaseObjectData& data) {
  data.mIsActive = false;
  if (auto view = data.BattleBaseObjectUnit()) view->NeedDestroy(true);
}
}  // namespace

void BattleManager::SetAllPlayerControll(bool key) {
  ForEachUnit(mBattleObjectList, [&](BattleUnitObjectData& u) {
    if (u.mCampType != BattleObjectCampType::PLAYER) return;
    if (auto view = u.BattleBaseObjectUnit()) view->SetCanControll(key);
  });
}

void BattleManager::SetAllUnitTypePaint(bool key) {
  ForEachUnit(mBattleObjectList, [&](BattleUnitObjectData& u) {
    if (!u.mIsActive) return;
    if (auto view = u.BattleBaseObjectUnit()) view->SetUnitTypePaint(key);
  });
}

void BattleManager::ClearAllPlayer() {
  ForEachUnit(mBattleObjectList, [&](BattleUnitObjectData& u) {
    if (u.mCampType == BattleObjectCampType::PLAYER) EndObject(u);
  });
}

void BattleManager::DestroyUnitByKey(int32_t key) {
  if (auto data = q::FindByKey(mBattleObjectList, key)) EndObject(*data);
}

void BattleManager::HideAllUnit(const BattleBaseObjectData* notData) {
  for (const auto& data : mBattleObjectList) {
    if (notData && data->mUniqueKey == notData->mUniqueKey) continue;
    if (auto view = data->BattleBaseObjectUnit()) view->Hide();
  }
}

void BattleManager::CancelHideAllUnit() {
  for (const auto& data : mBattleObjectList)
    if (auto view = data->BattleBaseObjectUnit()) view->Display();
}

void BattleManager::KillAllEnemy() {
  ForEachUnit(mBattleObjectList, [&](BattleUnitObjectData& u) {
    if (u.mCampType == BattleObjectCampType::ENEMY) u.Dead();
  });
}

void BattleManager::SetAllUnitEnterStaticStateExceptPlayer() {
  for (const auto& data : mBattleObjectList)
    if (!(data->mCampType == BattleObjectCampType::PLAYER && data->mBaseType == BattleBaseObjectType::UNIT))
      data->EnterStaticState();
}

void BattleManager::SetTargetCampUnitEnterStaticStateExceptPlayer(BattleObjectCampType cType) {
  for (const auto& data : mBattleObjectList)
    if (data->mCampType == cType) data->EnterStaticState();
}

void BattleManager::SetAllUnitEnterStaticExceptTarget(const BattleBaseObjectData* target) {
  for (const auto& data : mBattleObjectList)
    if (!target || data->mUniqueKey != target->mUniqueKey) data->EnterStaticState();
}

void BattleManager::SetAllUnitCancelStaticState() {
  for (const auto& data : mBattleObjectList) data->CancelStaticState();
}

void BattleManager::SetTargetCampUnitCancelStaticState(BattleObjectCampType cType) {
  for (const auto& data : mBattleObjectList)
    if (data->mCampType == cType) data->CancelStaticState();
}

}  // namespace game
