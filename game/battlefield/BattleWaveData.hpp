// Scripted enemy waves: a wave read from its JSON object, made of spawn steps that each start at
// a second of the wave and spawn enemies picked by weight, either at a steady rate for a while
// or once at a fixed point. The manager's wave process runs them; no screen builds one.
#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"

namespace game {

using WaveEnemyList = std::shared_ptr<std::vector<std::string>>;

class BattleWaveExecuteData {
 public:
  nlohmann::json mJObjectData;
  std::string mExecuteType;
  float mExecuteTimer = 0;
  bool mIsStart = false;
  bool mIsFinish = false;
  float mExecuteStartTime = 0;
  float mCreateEnemyInterval = 0;
  float mCreateEnemyTimer = 0;
  float mExecuteDurationTime = 0;
  std::string mEnemyCreatePosStandard;
  std::string mEnemyCreatePosType;
  float mEnemyCreatePosRange = 0;
  std::vector<std::string> mEnemyIdList;
  std::vector<int32_t> mEnemyIdWeightList;
  float mEnemyCreatePosX = 0;
  float mEnemyCreatePosY = 0;
  WaveEnemyList mBattleEnemyList = std::make_shared<std::vector<std::string>>();

  const nlohmann::json& JObjectData() const { return mJObjectData; }
  const std::string& ExecuteType() const { return mExecuteType; }
  bool IsStart() const { return mIsStart; }
  bool IsFinish() const { return mIsFinish; }
  float ExecuteStartTime() const { return mExecuteStartTime; }

  void Init(const nlohmann::json& jo);
  void InitDetailedData();
  void BattleUpdate(float time);
  int32_t GetAllEnemyNum() const;
  bool IsNeedExecute(float curTime) const { return curTime >= mExecuteStartTime && !mIsStart; }
  void StartExecute() { mIsStart = true; }
  void FinishExecute() { mIsFinish = true; }
  void SetBattleEnemyList(WaveEnemyList list) { mBattleEnemyList = std::move(list); }

  // One enemy picked by weight at the fixed point; what an appoint step and a boss wave spawn.
  void CreateAppointEnemy();

 private:
  void UpdateExecuteRandomEnemy(float time);
  void UpdateExecuteAppointEnemy();
  void ReadCandidates();
  // The enemy id at a candidate's 1-based position in the wave's list; empty, with an error
  // logged, when the candidate is not a whole number from 1 to the list's length.
  std::string EnemyIdAt(const std::string& candidate) const;
  engine::Vec3 RandomEnemyPos() const;
  static void Spawn(const std::string& enemyId, const engine::Vec3& pos);
};

class BattleWaveData {
 public:
  int32_t mWaveId = 1;
  std::string mWaveType;
  float mWaveTimer = 0;
  float mMaxDurationTime = 0;
  std::vector<std::shared_ptr<BattleWaveExecuteData>> mBattleWaveExecuteDataList;
  nlohmann::json mWaveData;
  bool mIsStart = false;
  bool mIsFinish = false;
  int32_t mChapterId = 0;
  int32_t mSecondWaveId = 1;
  WaveEnemyList mBattleEnemyList = std::make_shared<std::vector<std::string>>();

  int32_t WaveId() const { return mWaveId; }
  const std::string& WaveType() const { return mWaveType; }
  float WaveTimer() const { return mWaveTimer; }
  float MaxDurationTime() const { return mMaxDurationTime; }
  const nlohmann::json& WaveData() const { return mWaveData; }
  bool IsStart() const { return mIsStart; }
  bool IsFinish() const { return mIsFinish; }
  int32_t ChapterId() const { return mChapterId; }
  int32_t SecondWaveId() const { return mSecondWaveId; }

  // The battle's enemy ids by position, split at every ";" (empty parts kept). Call before Init.
  void SetEnemyString(const std::string& enemyString);
  void Init(int32_t wId, const nlohmann::json& jo);
  void WaveStart() { mIsStart = true; }
  void WaveFinish() { mIsFinish = true; }
  void BattleUpdate(float time);
  int32_t GetAllEnemyNum() const;
  bool IsReachMaxDurationTime() const { return mMaxDurationTime != 0 && mWaveTimer >= mMaxDurationTime; }
  bool IsAllExecuteFinish() const;
  // The first step's enemy at its fixed point, whatever the step's kind; answers no unit.
  void CreateBoss();
};

}  // namespace game
