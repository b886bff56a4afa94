/*
 * Turns a wave's JSON into timed spawn steps and runs them frame by frame. SetEnemyString comes
 * first, because Init hands its list to the new steps; after WaveStart, BattleUpdate starts the
 * steps that are due and advances them. A running step picks a candidate by weight, EnemyIdAt
 * turns that 1-based position into an enemy id from the shared list, and Spawn passes the id and a
 * point to BattleManager. Script values are read leniently, while a candidate that names no enemy
 * is logged and skipped.
 */
#include "game/battlefield/BattleWaveData.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/core/Log.hpp"
#include "game/battlefield/BattleManager.hpp"
#include "game/core/MathHelper.hpp"
#include "game/core/ParamMap.hpp"
#include "game/core/RandomHelper.hpp"

namespace game {
namespace {
using nlohmann::json;

// The answer points into jo, so it must not outlive it. A key holding JSON null still gives a
// pointer; the callers' type tests deal with it.
const json* Field(const json& jo, const char* key) {
  if (!jo.is_object()) return nullptr;
  auto it = jo.find(key);
  return it == jo.end() ? nullptr : &*it;
}

// A number, or a text holding one; 0 for anything else, so a slip in a script stops nothing.
float Number(const json* v) {
  if (!v) return 0;
  if (v->is_number()) return v->get<float>();
  if (v->is_string()) {
    const std::string& s = v->get_ref<const std::string&>();
    float out = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole text must be a number: "12" gives 12, while "12s" or " 12" gives 0.
    return ec == std::errc() && ptr == s.data() + s.size() ? out : 0;
  }
  return 0;
}
float Number(const json& jo, const char* key) { return Number(Field(jo, key)); }

// A text, or a number written as text (whole numbers without a fraction).
std::string Text(const json* v) {
  if (!v) return {};
  if (v->is_string()) return v->get<std::string>();
  if (v->is_number_integer()) return std::to_string(v->get<int64_t>());
  if (v->is_number_float()) {
    const double d = v->get<double>();
    // A whole float loses its fraction because EnemyIdAt accepts digits alone: 2.0 becomes "2",
    // where dump would give "2.0" and be refused. The bound keeps the cast within int64_t.
    if (std::trunc(d) == d && std::abs(d) < 1e15) return std::to_string(static_cast<int64_t>(d));
    return v->dump();
  }
  return {};
}
std::string Text(const json& jo, const char* key) { return Text(Field(jo, key)); }
}  // namespace

void BattleWaveExecuteData::Init(const json& jo) {
  mJObjectData = jo;
  mExecuteType = Text(jo, "ExecuteType");
  mExecuteStartTime = Number(jo, "ExecuteStartTime");
  InitDetailedData();
}

// A new step type needs a branch here, in GetAllEnemyNum and in BattleUpdate, whose handlers also
// finish the step.
void BattleWaveExecuteData::InitDetailedData() {
  const json& jo = mJObjectData;
  if (mExecuteType == "RandomEnemy") {
    // The speed is enemies per minute: 30 gives one every 2 seconds. A missing speed reads as 0
    // and the float division gives infinity, which ends the step after its first spawn.
    mCreateEnemyInterval = 60 / Number(jo, "EnemyCreateSpeed");
    // Zero makes the first enemy due on the step's first update instead of one interval later.
    mCreateEnemyTimer = 0;
    mExecuteDurationTime = Number(jo, "ExecuteDurationTime");
    mEnemyCreatePosStandard = Text(jo, "EnemyCreatePosStandard");
    mEnemyCreatePosType = Text(jo, "EnemyCreatePosType");
    mEnemyCreatePosRange = Number(jo, "EnemyCreatePosRange");
    ReadCandidates();
  } else if (mExecuteType == "AppointEnemy") {
    ReadCandidates();
    mEnemyCreatePosX = Number(jo, "EnemyCreatePosX");
    mEnemyCreatePosY = Number(jo, "EnemyCreatePosY");
  }
}

void BattleWaveExecuteData::ReadCandidates() {
  mEnemyIdList.clear();
  mEnemyIdWeightList.clear();
  const json* list = Field(mJObjectData, "EnemyList");
  if (!list || !list->is_array()) return;
  for (const json& entry : *list) {
    // Id and weight are pushed together, even for a malformed entry, so both lists keep the same
    // length and index.
    mEnemyIdList.push_back(Text(entry, "EnemyId"));
    mEnemyIdWeightList.push_back(MathHelper::TruncToWhole<int32_t>(Number(entry, "Weight")));
  }
}

int32_t BattleWaveExecuteData::GetAllEnemyNum() const {
  if (mExecuteType == "RandomEnemy") {
    // A script's extreme numbers count as many as an int holds, not as a wrapped count.
    const double n = std::floor(static_cast<double>(mExecuteDurationTime) / mCreateEnemyInterval);
    // Infinity divided by infinity is not a number, and casting that to an int would be undefined.
    if (std::isnan(n)) return 1;
    // The extra one is the enemy spawned at the start: 9 seconds at an interval of 2 gives
    // floor(4.5) + 1 = 5. The upper bound stops one short of the int maximum to leave room for it.
    return static_cast<int32_t>(std::clamp(n, -2147483647.0, 2147483646.0)) + 1;
  }
  if (mExecuteType == "AppointEnemy") return 1;
  return 0;
}

void BattleWaveExecuteData::BattleUpdate(float time) {
  if (!mIsStart || mIsFinish) return;
  // This clock starts with the step, not with the wave, so the duration is measured from the
  // step's own start.
  mExecuteTimer += time;
  if (mExecuteType == "RandomEnemy") UpdateExecuteRandomEnemy(time);
  else if (mExecuteType == "AppointEnemy") UpdateExecuteAppointEnemy();
}

void BattleWaveExecuteData::UpdateExecuteRandomEnemy(float time) {
  if (mExecuteTimer >= mExecuteDurationTime) {
    FinishExecute();
    return;
  }
  mCreateEnemyTimer -= time;
  if (mCreateEnemyTimer > 0) return;
  // Adding the interval, not resetting to it, keeps the overshoot: at -0.5 with an interval of 2
  // the next wait is 1.5. One update spawns at most one enemy, so a long frame is caught up over
  // the following ones.
  mCreateEnemyTimer += mCreateEnemyInterval;
  const std::string candidate = RandomHelper::RandomItemByWeights(mEnemyIdList, mEnemyIdWeightList);
  engine::Log::Info("UpdateExecuteRandomEnemy enemyId111 === " + candidate);
  const std::string enemyId = EnemyIdAt(candidate);
  if (!enemyId.empty()) {
    engine::Log::Info("UpdateExecuteRandomEnemy enemyId222 === " + enemyId);
    Spawn(enemyId, RandomEnemyPos());
  }
  // Finishes early when no further spawn fits: 8 seconds into a 9 second step, an interval of 2
  // exceeds the 1 second left.
  if (mCreateEnemyInterval > mExecuteDurationTime - mExecuteTimer) FinishExecute();
}

void BattleWaveExecuteData::UpdateExecuteAppointEnemy() {
  CreateAppointEnemy();
  FinishExecute();
}

// Leaves the started and finished flags alone, so CreateBoss can call it on a step that is not
// running.
void BattleWaveExecuteData::CreateAppointEnemy() {
  const std::string candidate = RandomHelper::RandomItemByWeights(mEnemyIdList, mEnemyIdWeightList);
  engine::Log::Info("UpdateExecuteAppointEnemy enemyId111 === " + candidate);
  const std::string enemyId = EnemyIdAt(candidate);
  if (enemyId.empty()) return;
  engine::Log::Info("UpdateExecuteAppointEnemy enemyId222 === " + enemyId);
  engine::Log::Info("UpdateExecuteAppointEnemy mEnemyCreatePosX === " + std::to_string(mEnemyCreatePosX));
  engine::Log::Info("UpdateExecuteAppointEnemy mEnemyCreatePosY === " + std::to_string(mEnemyCreatePosY));
  Spawn(enemyId, {mEnemyCreatePosX, mEnemyCreatePosY, 0});
}

std::string BattleWaveExecuteData::EnemyIdAt(const std::string& candidate) const {
  const size_t count = mBattleEnemyList ? mBattleEnemyList->size() : 0;
  int64_t position = 0;
  auto [ptr, ec] = std::from_chars(candidate.data(), candidate.data() + candidate.size(), position);
  const bool whole = !candidate.empty() && ec == std::errc() && ptr == candidate.data() + candidate.size();
  // The test for values below 1 must come first, since a negative position cast to unsigned would
  // become huge.
  if (!whole || position < 1 || static_cast<uint64_t>(position) > count) {
    engine::Log::Error("Wave spawn skipped: EnemyId \"" + candidate + "\" is not a position from 1 to " +
                       std::to_string(count) + " in the wave's enemy list");
    return {};
  }
  const std::string& id = (*mBattleEnemyList)[static_cast<size_t>(position - 1)];
  // An empty part of the enemy string names no enemy either.
  if (id.empty()) engine::Log::Error("Wave spawn skipped: enemy " + candidate + " of the wave's enemy list is empty");
  return id;
}

engine::Vec3 BattleWaveExecuteData::RandomEnemyPos() const {
  // "Player", "World" and "Birth" all stand on the world origin.
  const engine::Vec3 base{0, 0, 0};
  if (mEnemyCreatePosType == "Random") {
    // The axes are drawn separately, so the area is a square: a range of 5 reaches 5 along an axis
    // but about 7 at a corner.
    const float x = RandomHelper::RandomRange(-mEnemyCreatePosRange, mEnemyCreatePosRange);
    const float y = RandomHelper::RandomRange(-mEnemyCreatePosRange, mEnemyCreatePosRange);
    return {base.x + x, base.y + y, 0};
  }
  if (mEnemyCreatePosType == "Appoint") return {base.x + mEnemyCreatePosX, base.y + mEnemyCreatePosY, 0};
  return {0, 0, 0};
}

void BattleWaveExecuteData::Spawn(const std::string& enemyId, const engine::Vec3& pos) {
  BattleManager::Instance()->CreateEnemyUnitByConfig(
      ParamMap{{"ChapterValueScale", 1.0f}, {"EnemyId", enemyId}, {"Position", pos}});
}

// Builds a new list instead of editing the old one, so steps made earlier keep the list they were
// given. Empty parts hold their place: in "12;;7" position 3 is still 7.
void BattleWaveData::SetEnemyString(const std::string& enemyString) {
  auto list = std::make_shared<std::vector<std::string>>();
  size_t start = 0;
  for (size_t at; (at = enemyString.find(';', start)) != std::string::npos; start = at + 1)
    list->push_back(enemyString.substr(start, at - start));
  list->push_back(enemyString.substr(start));
  mBattleEnemyList = std::move(list);
}

void BattleWaveData::Init(int32_t wId, const json& jo) {
  mWaveData = jo;
  mWaveId = wId;
  mMaxDurationTime = Number(jo, "MaxDurationTime");
  mWaveType = Text(jo, "WaveTypeId");
  mBattleWaveExecuteDataList.clear();
  const json* steps = Field(jo, "ExecuteList");
  // A wave without steps is accepted silently; it counts no enemies and IsAllExecuteFinish is true
  // for it at once.
  if (!steps) return;
  if (!steps->is_array()) {
    engine::Log::Error("Wave " + std::to_string(wId) + ": ExecuteList is not a list");
    return;
  }
  for (const json& step : *steps) {
    auto data = std::make_shared<BattleWaveExecuteData>();
    data->Init(step);
    data->SetBattleEnemyList(mBattleEnemyList);
    mBattleWaveExecuteDataList.push_back(std::move(data));
  }
}

void BattleWaveData::BattleUpdate(float time) {
  if (!mIsStart || mIsFinish) return;
  mWaveTimer += time;
  // Due steps are started before the update loop, so a new step already receives this frame's full
  // time. Nothing here ends the wave; that takes a call to WaveFinish.
  for (const auto& step : mBattleWaveExecuteDataList)
    if (step->IsNeedExecute(mWaveTimer)) step->StartExecute();
  for (const auto& step : mBattleWaveExecuteDataList) step->BattleUpdate(time);
}

int32_t BattleWaveData::GetAllEnemyNum() const {
  int32_t n = 0;
  for (const auto& step : mBattleWaveExecuteDataList) n += step->GetAllEnemyNum();
  return n;
}

bool BattleWaveData::IsAllExecuteFinish() const {
  for (const auto& step : mBattleWaveExecuteDataList)
    if (!step->IsFinish()) return false;
  return true;
}

void BattleWaveData::CreateBoss() {
  if (!mBattleWaveExecuteDataList.empty()) mBattleWaveExecuteDataList.front()->CreateAppointEnemy();
}

}  // namespace game
