// What the battle, duel and PK managers hold alike: the registry and its object keys, the time
// scale and pause, the intro sub-states, the object step, the shared queries, the two unit
// factories and the bulk unit controls. Each manager stays its own singleton with its own list;
// operations only some modes have are protected here and made public by those managers.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/save/OrderedMap.hpp"
#include "game/battlefield/BattleObjectList.hpp"
#include "game/battlefield/BattlePorts.hpp"
#include "game/battlefield/BattleQueries.hpp"
#include "game/battlefield/BattleUnitObjectData.hpp"
#include "game/battlefield/BattleWaveData.hpp"
#include "game/battlefield/BattlefieldEffectData.hpp"
#include "game/battlefield/MapMsg.hpp"

namespace game {

class BattleManagerBase : public IBattleObjectRegistry {
 public:
  ~BattleManagerBase() override { ReleaseBattleObjects(); }
  ScenePortRef mScene;
  float mTimeScale = 1;
  float mBattleTimeRate = 1;
  float mPauseTimeScale = 0;
  bool mIsPause = false;
  bool mIsNeedResume = false;
  bool mIsInitFinish = false;
  bool mIsGameOver = false;
  bool mIsGameFinish = false;
  bool mIsAutoFight = false;
  float mWaitAutoDrawTime = 0;
  BattleState mBattleState = BattleState::COMMON;
  int32_t mBattleStartState = 1;
  float mBattleStartTimer = 0;
  int32_t mBattleResult = -1;
  float mTotalTime = 0;
  int32_t uniqueObjectKey = 1;
  int32_t uniqueSkillKey = 1;
  int32_t uniqueTestKey = 1;
  BattleObjectList mBattleObjectList;
  engine::OrderedMap<std::string, int32_t> mDpsParameters;
  bool mIsGuideBattleMove = false;
  MapMsg mMapMsg;
  // Battlefield-wide executions and effects of the current battle; Init drops both.
  std::vector<std::shared_ptr<BattleExecution>> mBattlefieldExecutionList;
  std::vector<std::shared_ptr<BattlefieldEffectData>> mBattlefieldEffectDataList;
  // The wave process: nothing in the game fills the list or runs it. Init empties the list only.
  std::vector<std::shared_ptr<BattleWaveData>> mBattleWaveDataList;
  int32_t mCurWave = 1;
  int32_t mMaxWave = 1;
  float mWaveTimer = 0;
  bool mIsWaitNextWave = false;
  float mWaitNextTimer = 0;
  bool mIsContinueBattleWave = false;
  int32_t mCurWaveAlreadyKillEnemyNum = 0;
  int32_t mCurSelectChapter = 1;

  // Battlefield effects. A BattlefieldExecution record starts its skill's execution at once, cast
  // by an owner unit that is never registered; other kinds are only stored.
  void AddBattlefieldEffectById(const std::string& id);
  void AddBattlefieldEffect(const std::shared_ptr<BattlefieldEffectData>& data);
  static std::shared_ptr<BattleUnitObjectData> GetBattlefieldUnit(const BattlefieldEffectData& bData);
  void AddBattlefieldExecution(const std::shared_ptr<BattleExecution>& e);
  // Every execution in list order, the length re-read before each; finished ones stay until Init.
  void UpdateBattlefieldExecutionList(float time);
  void InitBattlefieldEffect() {}

  // Waves: the current one is over when its time is up or its steps are done and no enemy is
  // left, unless it is a "Boss" wave; a continued or not yet begun process always moves on.
  bool IsNeedStartNextWave() const;
  bool IsLastWave() const { return mCurWave == mMaxWave; }
  // The last wave with that id, or null.
  std::shared_ptr<BattleWaveData> GetWaveDataById(int32_t id) const;
  std::shared_ptr<BattleWaveData> GetCurWaveData() const { return GetWaveDataById(mCurWave); }
  std::shared_ptr<BattleWaveData> GetNextWaveData() const { return GetWaveDataById(mCurWave + 1); }
  // Calls back every drop that waits for it.
  void RecoverAllReward();

  // Damage per skill name; an empty name is never counted.
  void AddDpsParameter(const std::string& name, int32_t num);

  void InitBattleStart() {
    mBattleState = BattleState::BATTLE_START;
    mBattleStartState = 1;
    mBattleStartTimer = 0;
  }
  void UpdateBattleStart(float time);
  void FinishBattleStart() { mBattleState = BattleState::COMMON; }
  void SetBattleState(BattleState s) { mBattleState = s; }
  BattleState GetBattleState() const { return mBattleState; }
  void GameFinish() { mIsGameFinish = true; }

  // Frame time factor: pause/slow-motion times the player's speed choice. Setting writes only
  // the first.
  float TimeScale() const { return mTimeScale * mBattleTimeRate; }
  void TimeScale(float v) { mTimeScale = v; }
  void Pause();
  void Resume();
  void ResumeNew() { Resume(); }
  // Nothing reads the flag; only Pause clears it.
  void WaitResume() { mIsNeedResume = true; }
  void StartBulletTime() { mTimeScale = 0.1f; }
  void EndBulletTime() { mTimeScale = 1; }
  void OpenAutoFight() {
    mIsAutoFight = true;
    mWaitAutoDrawTime = 0;
    mBattleTimeRate = 1.2f;
  }
  void CloseAutoFight() {
    mIsAutoFight = false;
    mBattleTimeRate = 1;
  }
  void GameOver();

  std::shared_ptr<BattleBaseObjectData> AddBattleObjectData(std::shared_ptr<BattleBaseObjectData> data) override;
  template <class T>
  std::shared_ptr<T> AddBattleObjectData(std::shared_ptr<T> data) {
    AddBattleObjectData(std::static_pointer_cast<BattleBaseObjectData>(data));
    return data;
  }
  // Unit factories: id "gou" + 1 or 2, Init, kind, camp, battlefield effects, a random spot, registered.
  std::shared_ptr<BattleUnitObjectData> CreatePlayerData();
  std::shared_ptr<BattleUnitObjectData> CreateEnemyData();

  // Queries (new lists per call; see BattleQueries.hpp for the tie rules).
  static BattleObjectCampType GetEnemyCampType(BattleObjectCampType cType);
  BattleUnitList GetAppointCampUnitList(BattleObjectCampType cType) const;
  BattleUnitList GetHostileUnitList(BattleObjectCampType cType) const;
  void GetHostileUnitList(BattleObjectCampType cType, BattleUnitList& out) const;
  BattleUnitList GetAppointCampUnitListWithoutTarget(BattleObjectCampType cType,
                                                     const BattleBaseObjectData* target) const;
  BattleUnitList GetCanAttackBattleEnemyListInRangeWithoutTarget(const engine::Vec3& selfPos, float range,
                                                                 const BattleUnitList& alreadyAttackList,
                                                                 BattleObjectCampType cType) const;
  // Living units of a camp within range of a point, and the most injured living unit of a camp;
  // target (or any unit in alreadyAttackList) left out. Every mode's manager answers them, so buff
  // searches stay on the running fight's own units.
  BattleUnitList GetAppointCampUnitListInRangeWithoutTarget(const engine::Vec3& selfPos, float range,
                                                            const BattleUnitList& alreadyAttackList,
                                                            BattleObjectCampType cType) const;
  std::shared_ptr<BattleUnitObjectData> GetAppointCampHeaviestInjuryUnitWithoutTarget(
      BattleObjectCampType cType, const BattleBaseObjectData* target) const;
  // The chapter result dialog's parameters, the one builder for every opener: "isWin",
  // "mantisUid", "chapterID", "battleType" and "dungeonID" from the set-up (chapterID overrides
  // its chapter when given).
  static std::shared_ptr<ParamMap> ChapterEndParameters(bool isWin, const BattleChapterData* setup,
                                                        std::optional<int32_t> chapterID = std::nullopt);
  // The uid of the player's first owned mantis; 0 when none is owned (no mantis has uid 0).
  static int64_t FirstMantisUid();
  static bool IsUnitInList(const BattleBaseObjectData* unit, const BattleUnitList& list);
  std::shared_ptr<BattleUnitObjectData> GetOneNearestEnemyByPos(const engine::Vec3& pos,
                                                               BattleObjectCampType cType) const;
  BattleObjectList GetHostileBulletList(BattleObjectCampType cType) const;
  BattleObjectList GetAppointCampBulletList(BattleObjectCampType cType) const;
  int GetBattleEnemyNum() const;
  int GetCanAttackBattleEnemyNum() const;
  bool IsNotHaveEnemy() const { return GetCanAttackBattleEnemyNum() == 0; }
  int GetNotDeadBattlePlayerNum() const;
  int GetNotDeadBattleEnemyNum() const;
  BattleUnitList GetSomePlayerNearestEnemy(int /*num*/) const { return {}; }
  std::shared_ptr<BattleUnitObjectData> GetPlayerDataByFormationPos(int px, int py) const;
  std::shared_ptr<BattleUnitObjectData> GetPlayerDataByUid(int64_t uid) const;
  // Edges included; the boundaries are read from the scene on every call (false without one).
  bool IsInBoundary(const engine::Vec3& pos) const;
  MapRoad GetMapRoad(engine::Vec2 startPoint, engine::Vec2 endPoint);
  // By the BattleGrids of the player's current chapter (not the battle's); 0 for other grids.
  float GetCurMovePos() const;

  // Bulk unit controls.
  void SetAllPlayerControll(bool key);
  void ClearAllPlayer();
  void DestroyUnitByKey(int32_t key);
  void HideAllUnit(const BattleBaseObjectData* notData = nullptr);
  void CancelHideAllUnit();
  void KillAllEnemy();
  void SetAllUnitEnterStaticStateExceptPlayer();
  void SetTargetCampUnitEnterStaticStateExceptPlayer(BattleObjectCampType cType);
  void SetAllUnitEnterStaticExceptTarget(const BattleBaseObjectData* target);
  void SetUnitEnterStaticState(BattleBaseObjectData& unit) { unit.EnterStaticState(); }
  void SetAllUnitCancelStaticState();
  void SetTargetCampUnitCancelStaticState(BattleObjectCampType cType);

 protected:
  // The part of Init every mode shares; releases the models of the last battle.
  void InitCommon();
  // The end test: a side with no living unit ends the battle (result 1 when no enemy lives);
  // true in the step it ends.
  bool CheckBattleEnd();
  // Every object's step (objects added meanwhile included), removal of the inactive, draw depth.
  void StepObjects(float time);
  // Duel and PK: the time since the end grows by time; at 2 battle seconds the chapter result
  // dialog opens and the timer drops far below 0, so it opens once per fight.
  void UpdateResultDelay(float& overTimer, float time);
  // Every node FREE, then the current and road-target nodes of every active unit BAN, walking
  // the list from the back.
  void MarkMapNodes();

  // Operations only some modes have.
  // One step of the wave process: the 1.5 s wait between waves, else the waves' own steps.
  void BattleProcessUpdate(float time);
  void StartNextWave();
  float GetNearestEnemyDis(const engine::Vec3& selfPos, BattleObjectCampType cType) const;
  float SumPlayerMantisFightNum() const;
  std::shared_ptr<BattleHeroObjectData> InitBattleHeroData();
  void SetAllUnitTypePaint(bool key);
  // The duel's and PK's summon: "EnemyId" and "Position" (clamped into the scene's boundaries),
  // camp ENEMY, no set-up record; null, with an error logged, when an entry is missing.
  std::shared_ptr<BattleUnitObjectData> CreateEnemyDataInBoundary(const ParamMap& config);
  // The BattleGrids of the player's current chapter ("" without one).
  static std::string CurBattleGrids();
  // A unit of a camp, with id "gou" plus 1 or 2, Init, kind, camp, effects and a random spot.
  static std::shared_ptr<BattleUnitObjectData> NewUnit(BattleObjectCampType camp, float yLow, float yHigh);

 private:
  // A running cast keeps its target in its parameters, so two units hitting each other hold
  // each other: their actions are dropped before the models are let go.
  void ReleaseBattleObjects();
  // Every model registered this battle, so references between models stay valid until Init.
  BattleObjectList mBattleObjectKeepAlive;
  // The unregistered owners of the battlefield executions.
  std::vector<std::shared_ptr<BattleUnitObjectData>> mBattlefieldOwners;
  // The units of one camp in the object list, by list position, taken once per frame for the
  // nearest-enemy query (every unit asks it every frame); taken again whenever the list is seen
  // to have changed since.
  struct CampUnits {
    uint64_t frame = 0;
    const void* storage = nullptr;
    size_t size = 0;
    const BattleBaseObjectData* back = nullptr;
    std::vector<std::pair<size_t, BattleUnitObjectData*>> units;
  };
  // The camp's units, taken again when retake is set or the list's storage, length or last object changed.
  const CampUnits& UnitsOfCamp(BattleObjectCampType cType, bool retake) const;
  mutable CampUnits mCampUnits[2];
  uint64_t mObjectFrame = 1;
};

}  // namespace game
