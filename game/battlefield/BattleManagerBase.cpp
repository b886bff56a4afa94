/*
 * Holds the state common to the battle modes and steps it: the list of battle objects, a second
 * list that keeps them alive, the battlefield executions, the waves and the map grid. InitCommon
 * must run before a battle; after that, spawned objects enter through AddBattleObjectData, and
 * StepObjects advances them, drops the inactive ones and updates their depth. Queries are largely
 * handed to battle_queries with the object list, while the nearest-enemy search keeps a list of
 * units per camp that is tied to the frame counter.
 */
#include "game/battlefield/BattleManagerBase.hpp"

#include <algorithm>
#include <any>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Log.hpp"
#include "game/battlefield/BattleEffectObjectData.hpp"
#include "game/battlefield/BattleSkillExecution.hpp"
#include "game/core/Constant.hpp"
#include "game/core/MessageManager.hpp"
#include "game/core/RandomHelper.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/staticdata/StaticDataInterface.hpp"

namespace game {
namespace q = battle_queries;

// Leaves mIsInitFinish false; a derived Init, such as BattleManager's, raises it once its own
// fields are ready.
void BattleManagerBase::InitCommon() {
  mDpsParameters = {};
  mTimeScale = 1;
  mTotalTime = 0;
  mIsPause = mIsNeedResume = mIsGameOver = mIsInitFinish = false;
  mBattleState = BattleState::BATTLE_START;
  mBattlefieldExecutionList.clear();
  mBattlefieldEffectDataList.clear();
  mBattleWaveDataList.clear();
  ReleaseBattleObjects();
  // Cleared after the executions, which reach their creator and skill only weakly through these
  // owners.
  mBattlefieldOwners.clear();
  mIsGameFinish = false;
  mBattleStartState = 1;
  mBattleStartTimer = 0;
  // Keys start again at 1, so a key identifies an object only within one battle.
  uniqueObjectKey = 1;
  uniqueSkillKey = 1;
  mWaitAutoDrawTime = 0;
  mMapMsg.Init();
  mMapMsg.ResetMapNode();
}

// Breaks reference cycles before the lists are cleared: a unit owns its current action, and an
// action that holds a unit strongly could keep both alive after the lists let go.
void BattleManagerBase::ReleaseBattleObjects() {
  // Background executions (a triggered buff still running) hold their targets the same way.
  auto release = [](const std::shared_ptr<BattleBaseObjectData>& data) {
    if (auto* unit = dynamic_cast<BattleUnitObjectData*>(data.get())) {
      unit->mCurAction.reset();
      unit->mBattleExecutionList.clear();
    }
  };
  // Both lists are walked because a unit already removed from the object list is still in the
  // keep-alive list. Releasing the same unit twice does no harm, as the second pass finds it
  // empty.
  for (auto& data : mBattleObjectKeepAlive) release(data);
  for (auto& data : mBattleObjectList) release(data);
  mBattleObjectList.clear();
  mBattleObjectKeepAlive.clear();
}

void BattleManagerBase::AddBattlefieldEffectById(const std::string& id) {
  auto data = std::make_shared<BattlefieldEffectData>();
  data->Init(id);
  AddBattlefieldEffect(data);
}

void BattleManagerBase::AddBattlefieldEffect(const std::shared_ptr<BattlefieldEffectData>& data) {
  if (!data) return;
  mBattlefieldEffectDataList.push_back(data);
  // Effects of other types only join the list; this type also needs a caster, a skill and a
  // running execution.
  if (data->mBattlefieldEffectType != BattlefieldEffectType::BattlefieldExecution) return;
  auto owner = GetBattlefieldUnit(*data);
  owner->mCampType = data->mCampType;
  const char* camp = data->mCampType == BattleObjectCampType::PLAYER  ? "PLAYER"
                     : data->mCampType == BattleObjectCampType::ENEMY ? "ENEMY"
                     : data->mCampType == BattleObjectCampType::NONE  ? "NONE"
                                                                      : "0";
  engine::Log::Info(std::string("cData.CampType ==== ") + camp);
  auto skill = std::make_shared<BattleSkillData>();
  skill->Init(data->mSkill, owner);
  auto e = skill->CreateExecution();
  if (!e) return;
  // The parameters, the creator and the skill's owner are all in place before
  // AddBattlefieldExecution, because that call starts the execution at once.
  e->SetParameter(ParamMap{});
  e->Creater(owner);
  // Executions hold their creator and skill weakly: the owner keeps the skill, the manager the
  // owner, until the next Init.
  owner->mBattleSkillDataList.push_back(skill);
  mBattlefieldOwners.push_back(owner);
  AddBattlefieldExecution(e);
}

// Builds a caster at the origin for a battlefield skill. It does not pass through
// AddBattleObjectData, so the unit queries, the end test and the map marks do not see it, and it
// gets no unique key from this manager.
std::shared_ptr<BattleUnitObjectData> BattleManagerBase::GetBattlefieldUnit(const BattlefieldEffectData& bData) {
  auto unit = std::make_shared<BattleUnitObjectData>();
  unit->mUnitId = bData.mUnit;
  unit->Init();
  unit->SetPos(0, 0, 0);
  return unit;
}

void BattleManagerBase::AddBattlefieldExecution(const std::shared_ptr<BattleExecution>& e) {
  if (!e) return;
  e->StartExecution();
  mBattlefieldExecutionList.push_back(e);
}

// Indexing and copying the pointer let an execution add another during its update; the new one is
// updated in the same pass. Finished executions are not removed here, so they are still called and
// have to check mIsFinish themselves, as the element-mastery one does.
void BattleManagerBase::UpdateBattlefieldExecutionList(float time) {
  for (size_t i = 0; i < mBattlefieldExecutionList.size(); ++i) {
    auto e = mBattlefieldExecutionList[i];
    e->BattleUpdate(time);
  }
}

// The sum is taken in 64 bits before it is limited, so a total of 2147483000 plus 1000 ends at
// 2147483647. A name seen for the first time starts at num, and an empty name records nothing.
void BattleManagerBase::AddDpsParameter(const std::string& name, int32_t num) {
  if (name.empty()) return;
  // Totals stop at the 32-bit bounds rather than wrap in a long, hard-hitting battle.
  if (int32_t* total = mDpsParameters.Find(name))
    *total = static_cast<int32_t>(std::clamp<int64_t>(int64_t{*total} + num, INT32_MIN, INT32_MAX));
  else mDpsParameters[name] = num;
}

void BattleManagerBase::MarkMapNodes() {
  // The previous marks go first; otherwise cells that units have left would stay marked.
  mMapMsg.ResetMarkedNodes();
  for (size_t i = mBattleObjectList.size(); i-- > 0;) {
    BattleBaseObjectData* data = mBattleObjectList[i].get();
    if (!data->mIsActive || data->mBaseType != BattleBaseObjectType::UNIT) continue;
    auto* unit = data->AsUnitData();
    if (!unit) continue;
    // Both the node a unit stands on and the one it is heading for are marked, so a destination
    // counts as taken before the unit arrives.
    mMapMsg.ChangeMapNodeSign(unit->GetCurMapNodePos(), MapSign::BAN);
    mMapMsg.ChangeMapNodeSign(unit->GetTarMapNodePos(), MapSign::BAN);
  }
}

// Three waits of 0.1 follow one another: states 1 and 2 each reset the timer and step on, and
// state 3 ends in 4, where nothing more happens. One call takes at most one step and drops the
// excess, so a single long frame of 0.5 moves state 1 only to 2.
void BattleManagerBase::UpdateBattleStart(float time) {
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

// More than a test: a call that finds one side empty also ends the battle, setting the state and
// result, emitting the message and taking the unit views out of fighting. Callers check
// mBattleState first so that this is not repeated. An empty list counts as a win, so units have to
// be placed before the first call.
bool BattleManagerBase::CheckBattleEnd() {
  int players = 0, enemies = 0;
  for (const auto& data : mBattleObjectList) {
    if (data->mBaseType != BattleBaseObjectType::UNIT) continue;
    const auto* unit = data ? data->AsUnitData() : nullptr;
    if (!unit || unit->mIsDead) continue;
    // The two counts differ: a player unit has to be alive and active, an enemy only alive, so a
    // living but inactive enemy in the list keeps the battle going.
    if (unit->mCampType == BattleObjectCampType::PLAYER && unit->mIsActive) ++players;
    if (unit->mCampType == BattleObjectCampType::ENEMY) ++enemies;
  }
  if (players != 0 && enemies != 0) return false;
  mBattleState = BattleState::BATTLE_OVER;
  mBattleResult = enemies == 0 ? 1 : 0;
  mIsGameOver = true;
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_CLOSE_BATTLEMANTISMSG);
  for (const auto& data : mBattleObjectList)
    if (data->mBaseType == BattleBaseObjectType::UNIT)
      if (auto view = data->BattleBaseObjectUnit()) view->SetIsFighting(false);
  return true;
}

// Gives the same answer as GetCanAttackBattleEnemyListInRangeWithoutTarget, as both pass the same
// arguments to one query.
BattleUnitList BattleManagerBase::GetAppointCampUnitListInRangeWithoutTarget(const engine::Vec3& selfPos, float range,
                                                                             const BattleUnitList& alreadyAttackList,
                                                                             BattleObjectCampType cType) const {
  return q::GetCanAttackBattleEnemyListInRangeWithoutTarget(mBattleObjectList, selfPos, range, alreadyAttackList, cType);
}

std::shared_ptr<BattleUnitObjectData> BattleManagerBase::GetAppointCampHeaviestInjuryUnitWithoutTarget(
    BattleObjectCampType cType, const BattleBaseObjectData* target) const {
  return q::GetAppointCampHeaviestInjuryUnitWithoutTarget(mBattleObjectList, cType, target);
}

// Takes the first entry in the container's own order. The answer is 0 while the cloud restore is
// unfinished, when there are no entries, or when the first one is empty.
int64_t BattleManagerBase::FirstMantisUid() {
  const UserModel* user = UserModel::IsCloudRestoreFinished() ? UserModel::Instance() : nullptr;
  if (user && !user->mMyMantisInfos.empty())
    if (const auto& first = user->mMyMantisInfos.begin()->second) return first->uid;
  return 0;
}

// An explicit chapterID wins over the setup's: with 7 passed and 3 in the setup, the dialog gets
// 7. Without a setup the defaults fill in, so the dialog finds the same keys in either case.
std::shared_ptr<ParamMap> BattleManagerBase::ChapterEndParameters(bool isWin, const BattleChapterData* setup,
                                                                  std::optional<int32_t> chapterID) {
  auto parameters = std::make_shared<ParamMap>();
  (*parameters)["isWin"] = isWin;
  (*parameters)["mantisUid"] = FirstMantisUid();
  (*parameters)["chapterID"] = chapterID ? *chapterID : setup ? setup->chapterID : 0;
  (*parameters)["battleType"] = setup ? setup->battleType : BattleType::Level;
  (*parameters)["dungeonID"] = setup ? setup->dungeonID : -1;
  return parameters;
}

// The caller owns the timer and calls this each frame once the battle is over; the dialog opens on
// the call that brings the timer to 2.
void BattleManagerBase::UpdateResultDelay(float& overTimer, float time) {
  overTimer += time;
  if (overTimer < 2) return;
  // Far below zero rather than 0, because the caller may go on calling: the timer would need about
  // 100000 more before the dialog opened a second time.
  overTimer = -99999;
  BattleScenePort* scene = mScene.get();
  const auto setup = scene ? scene->CurBattleChapterData() : nullptr;
  DialogManager::CreateDialog(std::string(Constant::ChapterEndDialog), ChapterEndParameters(mBattleResult == 1, setup.get()),
                              nullptr);
}

void BattleManagerBase::StepObjects(float time) {
  // Raised before the objects are stepped: UnitsOfCamp compares this number, so camp lists taken
  // in an earlier frame are not reused in this one.
  ++mObjectFrame;
  StepBattleObjects(mBattleObjectList, time);
  // Removal waits until the objects have been stepped. The keep-alive list still holds what is
  // dropped here, so weak pointers to a removed unit can still be locked until
  // ReleaseBattleObjects.
  RemoveInactiveBattleObjects(mBattleObjectList);
  UpdateBattleObjectDepth(mBattleObjectList);
}

void BattleManagerBase::Pause() {
  if (mIsPause) {
    // A second Pause must not save the scale again: it would store 0, and Resume would then leave
    // the battle standing still.
    mIsNeedResume = false;
    return;
  }
  mPauseTimeScale = mTimeScale;
  mTimeScale = 0;
  mIsPause = true;
}

// Brings back the scale that Pause saved, so a battle running at 2 returns to 2. A scale set
// during the pause is overwritten, and the call is meaningful only after a Pause.
void BattleManagerBase::Resume() {
  mTimeScale = mPauseTimeScale;
  mIsPause = false;
}

void BattleManagerBase::GameOver() {
  mIsGameOver = true;
  if (BattleScenePort* scene = mScene.get()) scene->Pause();
}

// Gives the object its key and two owners: the stepped list, which it leaves when inactive, and
// the keep-alive list, where it stays until the battle's objects are released. A key already on
// the object is overwritten. Null is handed back as it came and uses up no key.
std::shared_ptr<BattleBaseObjectData> BattleManagerBase::AddBattleObjectData(std::shared_ptr<BattleBaseObjectData> data) {
  if (!data) return data;
  data->mUniqueKey = uniqueObjectKey;
  mBattleObjectList.push_back(data);
  mBattleObjectKeepAlive.push_back(data);
  ++uniqueObjectKey;
  return data;
}

// The unit is set up but not yet in the battle: the caller adds it and can change it first, as
// CreateSupportData does with the kind.
std::shared_ptr<BattleUnitObjectData> BattleManagerBase::NewUnit(BattleObjectCampType camp, float yLow, float yHigh) {
  auto unit = std::make_shared<BattleUnitObjectData>();
  unit->mUnitId = "gou" + std::to_string(RandomHelper::RandomRange(1, 3));
  unit->Init();
  unit->mBaseType = BattleBaseObjectType::UNIT;
  unit->mCampType = camp;
  unit->DealAllBattlefielsEffect();
  // Drawn in separate statements, x first, which fixes the order in which random numbers are used;
  // as two arguments of one call their order would be unspecified.
  const float x = RandomHelper::RandomRange(-4.f, 4.f);
  const float y = RandomHelper::RandomRange(yLow, yHigh);
  unit->SetPos(x, y, 0);
  return unit;
}

std::shared_ptr<BattleUnitObjectData> BattleManagerBase::CreatePlayerData() {
  return AddBattleObjectData(NewUnit(BattleObjectCampType::PLAYER, -6.f, -5.f));
}

std::shared_ptr<BattleUnitObjectData> BattleManagerBase::CreateEnemyData() {
  return AddBattleObjectData(NewUnit(BattleObjectCampType::ENEMY, 5.f, 6.f));
}

// Looks up no Enemy row and sets no mantis info, unlike BattleManager::CreateEnemyDataByConfig, so
// an id without a row is not reported here.
std::shared_ptr<BattleUnitObjectData> BattleManagerBase::CreateEnemyDataInBoundary(const ParamMap& config) {
  auto entry = [&](const char* key) { auto it = config.find(key); return it == config.end() ? nullptr : &it->second; };
  const auto* enemyId = entry("EnemyId") ? std::any_cast<std::string>(entry("EnemyId")) : nullptr;
  const auto* position = entry("Position") ? std::any_cast<engine::Vec3>(entry("Position")) : nullptr;
  if (!enemyId || !position) {
    engine::Log::Error("CreateEnemyDataByConfig needs EnemyId and Position");
    return nullptr;
  }
  auto unit = std::make_shared<BattleUnitObjectData>();
  unit->mUnitId = *enemyId;
  unit->Init();
  unit->mBaseType = BattleBaseObjectType::UNIT;
  unit->mCampType = BattleObjectCampType::ENEMY;
  unit->DealAllBattlefielsEffect();
  engine::Vec3 pos = *position;
  // With side bounds of -4 and 4, an x of 6 becomes 4 and an x of -9 becomes -4; z is not limited.
  // Without a scene there are no bounds, and the position is used as given.
  if (BattleScenePort* scene = mScene.get()) {
    // Left before right and down before up, as a clamp does.
    const float left = scene->GetBattleLeftBoundary(), right = scene->GetBattleRightBoundary();
    const float down = scene->GetBattleDownBoundary(), up = scene->GetBattleUpBoundary();
    if (pos.x < left) pos.x = left;
    else if (pos.x > right) pos.x = right;
    if (pos.y < down) pos.y = down;
    else if (pos.y > up) pos.y = up;
  }
  unit->SetPos(pos.x, pos.y, pos.z);
  return AddBattleObjectData(unit);
}

std::shared_ptr<BattleHeroObjectData> BattleManagerBase::InitBattleHeroData() {
  auto hero = std::make_shared<BattleHeroObjectData>();
  hero->Init();
  hero->mBaseType = BattleBaseObjectType::UNIT;
  hero->mCampType = BattleObjectCampType::PLAYER;
  hero->SetPos(0, 0, 0);
  return AddBattleObjectData(hero);
}

BattleObjectCampType BattleManagerBase::GetEnemyCampType(BattleObjectCampType cType) { return q::GetEnemyCampType(cType); }
BattleUnitList BattleManagerBase::GetAppointCampUnitList(BattleObjectCampType cType) const {
  return q::GetAppointCampUnitList(mBattleObjectList, cType);
}
// Here cType is the asker's own camp, whereas GetAppointCampUnitList takes the camp to be listed.
BattleUnitList BattleManagerBase::GetHostileUnitList(BattleObjectCampType cType) const {
  return q::GetAppointCampUnitList(mBattleObjectList, GetEnemyCampType(cType));
}
void BattleManagerBase::GetHostileUnitList(BattleObjectCampType cType, BattleUnitList& out) const {
  q::GetAppointCampUnitList(mBattleObjectList, GetEnemyCampType(cType), out);
}
BattleUnitList BattleManagerBase::GetAppointCampUnitListWithoutTarget(BattleObjectCampType cType,
                                                                      const BattleBaseObjectData* target) const {
  return q::GetAppointCampUnitListWithoutTarget(mBattleObjectList, cType, target);
}
BattleUnitList BattleManagerBase::GetCanAttackBattleEnemyListInRangeWithoutTarget(
    const engine::Vec3& selfPos, float range, const BattleUnitList& alreadyAttackList, BattleObjectCampType cType) const {
  return q::GetCanAttackBattleEnemyListInRangeWithoutTarget(mBattleObjectList, selfPos, range, alreadyAttackList, cType);
}
bool BattleManagerBase::IsUnitInList(const BattleBaseObjectData* unit, const BattleUnitList& list) {
  return q::IsUnitInList(unit, list);
}
// Returns the camp's units, each with its position in the object list, and rebuilds them only when
// needed; retake forces a full rebuild. The reference points at a shared slot, so a later call for
// the same camp can change what an earlier caller still holds.
const BattleManagerBase::CampUnits& BattleManagerBase::UnitsOfCamp(BattleObjectCampType cType, bool retake) const {
  // PLAYER has slot 0 and any other camp slot 1, so only PLAYER and ENEMY may be passed; a third
  // camp would overwrite the enemy's units.
  CampUnits& c = mCampUnits[cType == BattleObjectCampType::PLAYER ? 0 : 1];
  const BattleObjectList& list = mBattleObjectList;
  // The frame number alone is not enough, since objects are also added during a frame; the storage
  // address, the size and the last object reveal that. A reordering that leaves the last object in
  // place passes this test, which is why the search checks each entry against the list.
  if (!retake && c.frame == mObjectFrame && c.storage == list.data() && c.size == list.size() &&
      (list.empty() ? c.back == nullptr : c.back == list.back().get()))
    return c;
  // Objects added at the end since (effects, mostly): only they are read, the camp's units before them
  // being checked as they are used.
  size_t from = 0;
  // With 10 objects at the last call and 12 now, and the tenth still the same object, only indexes
  // 10 and 11 are read and the units found before are kept.
  if (!retake && c.frame == mObjectFrame && c.size > 0 && c.size < list.size() && list[c.size - 1].get() == c.back)
    from = c.size;
  else
    c.units.clear();
  c.frame = mObjectFrame;
  c.storage = list.data();
  c.size = list.size();
  c.back = list.empty() ? nullptr : list.back().get();
  for (size_t i = from; i < list.size(); ++i) {
    const auto& data = list[i];
    // Dead or inactive units are not filtered out here, because that can change within the frame;
    // the search asks when it uses a unit.
    if (data->mCampType != cType || data->mBaseType != BattleBaseObjectType::UNIT) continue;
    if (auto* unit = data->AsUnitData()) c.units.emplace_back(i, unit);
  }
  return c;
}

// The same answer as the walk of the whole list (the first of the nearest in list order, among the units
// that can be attacked), over the camp's units alone. Only a unit nearer than the best so far can be the
// answer, so only such a unit is asked whether it can be attacked; and as the root keeps the order of the
// squares, only a unit whose squared distance is no greater than the best's needs its root (the distance
// is GameFunction::getDistanceByPoint's, computed in place).
std::shared_ptr<BattleUnitObjectData> BattleManagerBase::GetOneNearestEnemyByPos(const engine::Vec3& pos,
                                                                                BattleObjectCampType cType) const {
  // Only these two camps have a slot of their own, so any other value takes the walk of the whole
  // list.
  if (cType != BattleObjectCampType::PLAYER && cType != BattleObjectCampType::ENEMY)
    return q::GetOneNearestEnemyByPos(mBattleObjectList, pos, cType);
  const CampUnits* camp = &UnitsOfCamp(cType, false);
  float bestDis = 999999;
  // Infinity lets the first unit past the square test, while bestDis still sets a limit: a unit
  // 999999 or more away is not chosen.
  float bestSquare = std::numeric_limits<float>::infinity();
  size_t best = SIZE_MAX;
  for (size_t k = 0; k < camp->units.size(); ++k) {
    const auto [at, unit] = camp->units[k];
    if (mBattleObjectList[at].get() != unit) {  // an object moved in the list: take the camp again
      camp = &UnitsOfCamp(cType, true);
      // The best so far is a position in the old order, so it is dropped with its distances and
      // the search starts over on the rebuilt units.
      bestDis = 999999;
      bestSquare = std::numeric_limits<float>::infinity();
      best = SIZE_MAX;
      k = SIZE_MAX;  // the next pass starts at 0
      continue;
    }
    const float dx = unit->mPos.x - pos.x, dy = unit->mPos.y - pos.y;
    const float square = dx * dx + dy * dy;
    if (square > bestSquare) continue;
    const float dis = std::sqrt(square);
    // Written as a negation so that a distance that is not a number is rejected as well.
    if (!(dis < bestDis) || !unit->IsEnableAttacked()) continue;
    bestDis = dis;
    bestSquare = square;
    best = at;
  }
  if (best == SIZE_MAX) return nullptr;
  // A static cast is enough, because only objects whose AsUnitData() gave a unit enter the camp's
  // list.
  return std::static_pointer_cast<BattleUnitObjectData>(mBattleObjectList[best]);
}
float BattleManagerBase::GetNearestEnemyDis(const engine::Vec3& selfPos, BattleObjectCampType cType) const {
  return q::GetNearestEnemyDis(mBattleObjectList, selfPos, cType);
}
BattleObjectList BattleManagerBase::GetHostileBulletList(BattleObjectCampType cType) const {
  return q::GetAppointCampBulletList(mBattleObjectList, GetEnemyCampType(cType));
}
BattleObjectList BattleManagerBase::GetAppointCampBulletList(BattleObjectCampType cType) const {
  return q::GetAppointCampBulletList(mBattleObjectList, cType);
}
int BattleManagerBase::GetBattleEnemyNum() const { return q::GetBattleEnemyNum(mBattleObjectList); }
int BattleManagerBase::GetCanAttackBattleEnemyNum() const { return q::GetCanAttackBattleEnemyNum(mBattleObjectList); }
int BattleManagerBase::GetNotDeadBattlePlayerNum() const { return q::GetNotDeadBattlePlayerNum(mBattleObjectList); }
int BattleManagerBase::GetNotDeadBattleEnemyNum() const { return q::GetNotDeadBattleEnemyNum(mBattleObjectList); }
std::shared_ptr<BattleUnitObjectData> BattleManagerBase::GetPlayerDataByFormationPos(int px, int py) const {
  return q::GetPlayerDataByFormationPos(mBattleObjectList, px, py);
}
std::shared_ptr<BattleUnitObjectData> BattleManagerBase::GetPlayerDataByUid(int64_t uid) const {
  return q::GetPlayerDataByUid(mBattleObjectList, uid);
}
float BattleManagerBase::SumPlayerMantisFightNum() const { return q::GetPlayerMantisFightNum(mBattleObjectList); }

// The borders count as inside. Without a scene no position does, whereas CreateEnemyDataInBoundary
// then accepts any position.
bool BattleManagerBase::IsInBoundary(const engine::Vec3& pos) const {
  BattleScenePort* scene = mScene.get();
  if (!scene) return false;
  return scene->GetBattleLeftBoundary() <= pos.x && pos.x <= scene->GetBattleRightBoundary() &&
         scene->GetBattleDownBoundary() <= pos.y && pos.y <= scene->GetBattleUpBoundary();
}

// Searches the shared grid, which carries the marks last set by MarkMapNodes.
MapRoad BattleManagerBase::GetMapRoad(engine::Vec2 startPoint, engine::Vec2 endPoint) {
  return mMapMsg.FindRoad(startPoint, endPoint);
}

// Goes by the user's current chapter, not by the scene's battle setup. The text is empty when
// there is no user or no Chapter row, and the callers then answer 0.
std::string BattleManagerBase::CurBattleGrids() {
  const UserModel* user = UserModel::Instance();
  const auto* row = user ? StaticDataInterface::Chapter.GetChapter(user->mChapterID) : nullptr;
  return row ? row->BattleGrids : std::string();
}

float BattleManagerBase::GetCurMovePos() const {
  const std::string grids = CurBattleGrids();
  if (grids == "2;2" || grids == "4;2") return -5;
  if (grids == "4;3") return -7;
  if (grids == "4;4" || grids == "6;4") return -9;
  return 0;
}

namespace {
// Indexed, with each pointer copied, so the callback may add objects to the list or cause the
// current one to be released from it. A unit added on the way is visited in the same walk.
template <class F>
void ForEachUnit(const BattleObjectList& list, F&& f) {
  for (size_t i = 0; i < list.size(); ++i) {
    auto data = list[i];
    if (data->mBaseType != BattleBaseObjectType::UNIT) continue;
    if (auto* unit = data ? data->AsUnitData() : nullptr) f(*unit);
  }
}
// Marks the object instead of erasing it, so this can be called while the list is being walked;
// StepObjects takes it out later. The view is told separately, as an object may have none.
void EndObject(BattleBaseObjectData& data) {
  data.mIsActive = false;
  if (auto view = data.BattleBaseObjectUnit()) view->NeedDestroy(true);
}
}  // namespace

void BattleManagerBase::SetAllPlayerControll(bool key) {
  ForEachUnit(mBattleObjectList, [&](BattleUnitObjectData& u) {
    if (u.mCampType != BattleObjectCampType::PLAYER) return;
    if (auto view = u.BattleBaseObjectUnit()) view->SetCanControll(key);
  });
}

void BattleManagerBase::SetAllUnitTypePaint(bool key) {
  ForEachUnit(mBattleObjectList, [&](BattleUnitObjectData& u) {
    if (!u.mIsActive) return;
    if (auto view = u.BattleBaseObjectUnit()) view->SetUnitTypePaint(key);
  });
}

// Takes the units away without calling Dead(), unlike KillAllEnemy.
void BattleManagerBase::ClearAllPlayer() {
  ForEachUnit(mBattleObjectList, [&](BattleUnitObjectData& u) {
    if (u.mCampType == BattleObjectCampType::PLAYER) EndObject(u);
  });
}

void BattleManagerBase::DestroyUnitByKey(int32_t key) {
  if (auto data = q::FindByKey(mBattleObjectList, key)) EndObject(*data);
}

// Covers whatever has a view, not just units. The exception is matched by unique key, and a null
// notData hides everything. CancelHideAllUnit makes no exception and displays all views.
void BattleManagerBase::HideAllUnit(const BattleBaseObjectData* notData) {
  for (const auto& data : mBattleObjectList) {
    if (notData && data->mUniqueKey == notData->mUniqueKey) continue;
    if (auto view = data->BattleBaseObjectUnit()) view->Hide();
  }
}

void BattleManagerBase::CancelHideAllUnit() {
  for (const auto& data : mBattleObjectList)
    if (auto view = data->BattleBaseObjectUnit()) view->Display();
}

void BattleManagerBase::KillAllEnemy() {
  ForEachUnit(mBattleObjectList, [&](BattleUnitObjectData& u) {
    if (u.mCampType == BattleObjectCampType::ENEMY) u.Dead();
  });
}

// Only objects that are both PLAYER and UNIT are left out, so the player camp's bullets and
// effects enter the static state too.
void BattleManagerBase::SetAllUnitEnterStaticStateExceptPlayer() {
  for (const auto& data : mBattleObjectList)
    if (!(data->mCampType == BattleObjectCampType::PLAYER && data->mBaseType == BattleBaseObjectType::UNIT))
      data->EnterStaticState();
}

// The camp is the only test, so with PLAYER the player's own units enter the static state as well.
void BattleManagerBase::SetTargetCampUnitEnterStaticStateExceptPlayer(BattleObjectCampType cType) {
  for (const auto& data : mBattleObjectList)
    if (data->mCampType == cType) data->EnterStaticState();
}

void BattleManagerBase::SetAllUnitEnterStaticExceptTarget(const BattleBaseObjectData* target) {
  for (const auto& data : mBattleObjectList)
    if (!target || data->mUniqueKey != target->mUniqueKey) data->EnterStaticState();
}

void BattleManagerBase::SetAllUnitCancelStaticState() {
  for (const auto& data : mBattleObjectList) data->CancelStaticState();
}

void BattleManagerBase::SetTargetCampUnitCancelStaticState(BattleObjectCampType cType) {
  for (const auto& data : mBattleObjectList)
    if (data->mCampType == cType) data->CancelStaticState();
}

}  // namespace game

namespace game {

// Drives the waves by turns: a call either counts down the wait for the next wave or runs the
// waves and asks whether the next is due. Due at wave 1, the wait is set to 1.5; later calls only
// count it down, and when it reaches 0 mCurWave becomes 2.
void BattleManagerBase::BattleProcessUpdate(float time) {
  if (mBattleState == BattleState::LINE_ATTACK) return;
  if (mIsWaitNextWave) {
    // The waves stand still while the next one is awaited.
    mWaitNextTimer -= time;
    if (mWaitNextTimer <= 0) {
      // At the last wave the wait still runs out, but no further wave starts.
      if (mCurWave != mMaxWave) StartNextWave();
      mIsWaitNextWave = false;
    }
    return;
  }
  mWaveTimer += time;
  if (IsNeedStartNextWave()) {
    // Rewards are called back at each change of wave, except when wave 1 of chapter 0 ends.
    if (!(mCurSelectChapter == 0 && mCurWave == 1)) RecoverAllReward();
    if (!mIsWaitNextWave) {
      mIsWaitNextWave = true;
      mWaitNextTimer = 1.5f;
    }
  }
  // Runs even on the call that has just begun the wait; the waves stand still from the next call
  // on. Each wave in the list is updated, not the current one alone.
  for (size_t i = 0; i < mBattleWaveDataList.size(); ++i)
    if (auto wave = mBattleWaveDataList[i]) wave->BattleUpdate(time);
}

// Due at once when the battle is being continued or no wave has started. A "Boss" wave, or a wave
// number without data, does not lead on from here; other waves do so when their time is up, or
// when they have finished executing and no enemy is left.
bool BattleManagerBase::IsNeedStartNextWave() const {
  if (mIsContinueBattleWave || mCurWave == 0) return true;
  auto wave = GetCurWaveData();
  if (!wave || wave->mWaveType == "Boss") return false;
  return wave->IsReachMaxDurationTime() || (wave->IsAllExecuteFinish() && GetBattleEnemyNum() == 0);
}

void BattleManagerBase::StartNextWave() {
  ++mCurWave;
  if (auto wave = GetCurWaveData()) wave->WaveStart();
  // A continued battle keeps its kill count over this one start; later starts set it back to 0.
  if (mIsContinueBattleWave) mIsContinueBattleWave = false;
  else mCurWaveAlreadyKillEnemyNum = 0;
}

// The walk does not stop at the first match, so if an id is repeated the last wave with it is
// returned.
std::shared_ptr<BattleWaveData> BattleManagerBase::GetWaveDataById(int32_t id) const {
  std::shared_ptr<BattleWaveData> found;
  for (const auto& wave : mBattleWaveDataList)
    if (wave && wave->mWaveId == id) found = wave;
  return found;
}

// Only raises mIsReturning on effects that have mIsNeedReturn set; nothing is moved or removed
// here.
void BattleManagerBase::RecoverAllReward() {
  engine::Log::Info("RecoverAllReward RecoverAllReward RecoverAllReward");
  for (const auto& object : mBattleObjectList)
    if (object && object->mBaseType == BattleBaseObjectType::EFFECT)
      if (auto* effect = dynamic_cast<BattleEffectObjectData*>(object.get()); effect && effect->mIsNeedReturn)
        effect->mIsReturning = true;
}

}  // namespace game
