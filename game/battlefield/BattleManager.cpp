#include "game/battlefield/BattleManager.hpp"

#include "game/core/Constant.hpp"
#include "game/core/MessageManager.hpp"
#include "game/core/RandomHelper.hpp"
#include "game/model/GameFunction.hpp"

namespace game {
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

BattleObjectCampType BattleManager::GetEnemyCampType(BattleObjectCampType cType) {
  return cType == BattleObjectCampType::PLAYER ? BattleObjectCampType::ENEMY : BattleObjectCampType::PLAYER;
}

std::vector<std::shared_ptr<BattleUnitObjectData>> BattleManager::GetAppointCampUnitList(
    BattleObjectCampType cType) const {
  std::vector<std::shared_ptr<BattleUnitObjectData>> out;
  for (const auto& data : mBattleObjectList)
    if (data->mCampType == cType && data->mBaseType == BattleBaseObjectType::UNIT)
      if (auto unit = std::dynamic_pointer_cast<BattleUnitObjectData>(data)) out.push_back(std::move(unit));
  return out;
}

std::vector<std::shared_ptr<BattleUnitObjectData>> BattleManager::GetHostileUnitList(BattleObjectCampType cType) const {
  return GetAppointCampUnitList(GetEnemyCampType(cType));
}

std::vector<std::shared_ptr<BattleUnitObjectData>> BattleManager::GetAppointCampUnitListWithoutTarget(
    BattleObjectCampType cType, const BattleBaseObjectData* target) const {
  std::vector<std::shared_ptr<BattleUnitObjectData>> out;
  for (const auto& data : mBattleObjectList) {
    if (cType != BattleObjectCampType::NONE && data->mCampType != cType) continue;
    if (data->mBaseType != BattleBaseObjectType::UNIT || !data->mIsActive) continue;
    if (target && data->mUniqueKey == target->mUniqueKey) continue;
    if (auto unit = std::dynamic_pointer_cast<BattleUnitObjectData>(data)) out.push_back(std::move(unit));
  }
  return out;
}

std::shared_ptr<BattleUnitObjectData> BattleManager::GetOneNearestEnemyByPos(const engine::Vec3& pos,
                                                                            BattleObjectCampType cType) const {
  std::shared_ptr<BattleUnitObjectData> best;
  float bestDis = 999999;
  for (const auto& data : mBattleObjectList) {
    if (data->mCampType != cType || data->mBaseType != BattleBaseObjectType::UNIT) continue;
    auto unit = std::dynamic_pointer_cast<BattleUnitObjectData>(data);
    if (!unit || !unit->IsEnableAttacked()) continue;
    const float dis = GameFunction::getDistanceByPoint(pos, unit->mPos);
    if (dis < bestDis) {
      bestDis = dis;
      best = std::move(unit);
    }
  }
  return best;
}

}  // namespace game
