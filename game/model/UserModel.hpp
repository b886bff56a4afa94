// The one object that holds the player state for the whole run: the record plus its lifecycle
// (load or new player, start-up repair, save) and the state operations.
#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/save/SaveJsonFwd.hpp"
#include "game/core/MessageManager.hpp"
#include "game/model/DataModel.hpp"
#include "game/staticdata/StaticDataPlayerView.hpp"

namespace game {

class UserModel : public DataModel, public IMessageHandler, public StaticDataPlayerView {
 public:
  // Not saved: false while the record is being built or repaired.
  bool mIsLoadFinish = false;
  // Saved: set by every state operation, cleared by a write.
  bool mDataIsChanged = false;

  // The first read loads the stored record (or builds a new player) and keeps it for the run.
  // It must come after the cloud-save restore of start-up: an earlier read throws in debug
  // builds (it would hold the older local record for the whole run) and logs an error otherwise.
  static UserModel* Instance();
  static void Instance(std::unique_ptr<UserModel> model);
  // The cloud-save restore calls this when it has finished, successful or not.
  static void OnCloudRestoreFinished() { sCloudRestoreFinished = true; }
  static bool IsCloudRestoreFinished() { return sCloudRestoreFinished; }
  // Drops the held object and the restore mark (tests and tools).
  static void ResetForTests();

  // The stored record, or a new player. A stored record that does not decode costs its copy of
  // the save (set aside whole, like a damaged file) and the other copy is read; when neither
  // holds a player that decodes, a new player starts and is told so.
  static std::unique_ptr<UserModel> Load();
  void LoadInitData();
  void Init();
  void CheckSafeData();
  void SaveData();
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;
  void RefreshGameOnLineData() {}

  // Repairs, in the order CheckSafeData runs them.
  void InitStrengthInfo();
  void InitStrengthPageGroup();
  void InitAchievementInfo();
  void CheckMyMantisData();
  void CheckMantisEggData();
  void CheckBreedEggByHouse();
  void CheckGuideData();
  void CheckPayShopData();
  void InitMaintisBuildInfo();
  void InitDayDeongue();
  void InitTowerData();
  void InitHeroMantisTotemInfo();
  void FixHeroMantisStar();

  // State operations the new-player set-up and the repairs use.
  int64_t AddMyMantis(const std::shared_ptr<MantisBaseInfo>& mantisBaseInfo, MantisPlace place);
  void RemoveMyMantis(int64_t uid);
  void LockMantis(int64_t uid, bool isLock);
  void UpdateMyMantisHunger(int64_t uid, float hungerValue);
  void UpdateMantisStatus(int64_t uid, MantisPlace place);
  void ClearMyMantisCacheData(int64_t mantisUID);
  void ClearMyMantisCacheData();
  void RemoveTrainEventByMantisUID(int64_t mantisUID);
  void RemoveHeroMantisWearInfo(int64_t mantisUID);
  void InitChallengeTaskData();
  // Talents, aptitude and devouring.
  void AddMyMantisTalent(int64_t mantisUID, const std::string& talentID, int32_t level);
  void RemoveMyMantisTalent(int64_t mantisUID, const std::string& talentID);
  void UpLevelMyMantisTalent(int64_t mantisUID, const std::string& talentID);
  void UpMyMantisZiZhi(int64_t mantisUID, float value);
  void StartSwallowMantis(int64_t myMantisUID1, int64_t myMantisUID2, bool isAd, bool isGuide);
  // The older devouring rule that passes talents on; no screen uses it.
  void InheritMantisTalent(int64_t myMantisUID1, int64_t myMantisUID2, bool isAd, bool isGuide);
  // Tasks: the four list updates of an event and the reward state changes.
  void UpdateTaskInfo(TaskType taskType, int32_t condition, int64_t times, CalculationType cType);
  void UpdateMainTaskInfo(TaskType taskType, int32_t condition, int64_t times, CalculationType cType);
  void UpdateSevenTaskInfo(TaskType taskType, int32_t condition, int64_t times, CalculationType cType);
  void UpdateAchievementTaskInfo(TaskType taskType, int32_t condition, int64_t times, CalculationType cType);
  void InitMainTaskInfo();
  void RefreshChallengeDayIndex();
  void ReceiveMainTaskReward();
  void ReceiveChallengeTaskReward(const std::string& taskID);
  void ReceiveChallengeTaskRoundReward(const std::string& taskRewardID);
  void ReceiveAchievementReward(const std::string& achievementID);
  void UpdateGuide(int32_t groupID, int32_t guideIndx);
  void AddFinishedGuideGroupID(int32_t groupID);
  void ShowFiveStar();
  void OpenFiveStar();
  void InitmPopulationLevelTask();
  void SetDayKey(std::string_view key);
  // The day check and the offline catch-up that start-up runs.
  void CkeckDayData();
  void UpdateOffLineData(int64_t seconds);

  // Adds count to a goods entry, creating it when absent.
  void UpdateProps(const std::string& propsID, int64_t count);
  void UpdateGoldEnoughTimes();
  void UpdateSkipBreedEggAdsTimes();
  void ReceiveAdsReward();
  void RefreshAdsBoxStatus() {}
  // The day reset.
  void ClearDayData();
  void AddDayData(const std::string& key, bool value = true);
  void ClearPurchaseShopGoodsData(int64_t previousCheck);
  void ClearThreeDayGiftSignInData();
  void ClearGiftPushInfo();
  void ClearVipDayReward();
  void ClearDayDenguneReward();
  void ClearHeroMantisDayTimes();
  // Timers: the per-second update and the catch-up of an absence (whole seconds).
  void UpdateOneSecond();
  void UpdateReflashTime();
  void UpdateMantisEggDownTime();
  void UpdateFoodDownTime();
  void TrainEventPointDownTime();
  void TrainEventTriggerDownTime();
  void SpecimenDownTime();
  void UpdateGiftPushInfoDownTime();
  void UpdateTodayPlayedTime(int64_t seconds);
  void UpdateLeafRewardTime(int64_t seconds);

  // ---- breeding and eggs ----
  // Nest eggs by slot; a missing egg is left alone.
  void GenerateEgg(const std::shared_ptr<MantisEggInfo>& eggInfo);
  void OpenMantisEgg(int32_t slotIndex);
  void BreakGenerateEgg(int32_t slotIndex);
  // Ends the countdown; with automatic breeding and warehouse room the egg moves there at once.
  void ClearMantisEggDownTime(int32_t slotIndex);
  // Warehouse eggs by list position; a removal shifts the later eggs down.
  void AddWareHorseEgg(const std::shared_ptr<MantisEggInfo>& egg);
  void OpenWareHorseEggByIndex(int32_t index);
  void BreakWareHorsemantisEgg(int32_t index);
  void ClearWareHorseMantisEggDownTime(int32_t index);
  void OpenAutoBreed(bool isOpen);
  void RefreshIsBuWenDingBreed();
  void TriggerDoubleEggZiZhiCD();
  void TriggerDoubleEggFormulaCD();
  void UpdateDoubleEggZiZhiProbability();
  void UpdateDoubleEggFormulaProbability();
  void StartBreedBianYiDuring();

  // ---- train events ----
  void AddTrainEvent();
  // Drops pending events that no longer fit their mantis (after a talent or aptitude change).
  void CheckTrainEvent();
  // -1 removes every pending event.
  void RemoveTrainEvent(int64_t eventID);
  void UpdateTrainPoint(int64_t value);
  void AddTrainEventAdsTimes(int32_t times);

  // ---- collection, statues and specimens ----
  void UpdateSampleByMantisTypeID(const std::string& mantisTypeID);
  // Raises the type's best extra aptitude and molt count; never lowers them.
  void UpdateSampleMantisInfo(const MantisBaseInfo* mantisInfo);
  void AddSampleMantisShow(const std::string& mantisTypeID);
  void ReceiveSampleReward(const std::string& mantisTypeID);
  void UpdateADRedeemMantisCount();
  void InitSpeimentInfo();
  void StartMakeMantisSpecimen(const std::string& mantisID);
  void EndMakeMantisSpecimen(int32_t slotIndex);
  void AddSpecimentInfo(const std::string& mantisID, MantisPartType partType);
  void UpdateSpeimentSlotInfo(int32_t slotIndex, SpecimenSlotStatue slotStatue);
  void QuicklyMakeMantisSpecimen(int32_t slotIndex);

  // ---- side production and catch ----
  // Adds a signed amount of food.
  void UpdateFoodCount(int64_t count);
  void StartButterflyCD();
  void ReceiveMantisFllGold();
  void ReciveLeafReward();
  void EntryCatchScene(bool isAds);

  // ---- support skills and talent system ----
  void WearSupportSkill(const std::string& skillID);
  void UnsnatchSupportSkill(const std::string& skillID);
  void UplevelSupportSkillSystem();
  void UplevelTalentSystem();
  void EndUplevelTalentSystem();
  void SkipUpLevelTalentSystem();

  // ---- battle set-up and campaign ----
  void UpdateBattleMantisPosition(const std::vector<MantisWarPositionInfo>& positions);
  void AddBattleMantisPosition(const std::shared_ptr<MantisWarPositionInfo>& position);
  void ChangeBattleMantisPosition(const MantisWarPositionInfo& position);
  void RemoveBattleMantisPosition(const MantisWarPositionInfo& position);
  void EndBattle();
  void AddOccupyLandRed(int32_t chapterID);
  void RemoveOccupyLandRed();
  void StartOccupyLand() {}
  void EndOccupyLand();
  void StartOneByOne(int64_t myMantisUID);
  void EndOneByOne();
  void StartTower(int32_t) {}
  void EndTower(bool isWin);
  void ReceiveTowerYesterDayReward();
  void StartBossDungeon(int32_t bossDungeonID);
  void EndBossDungeon(int32_t bossDungeonID);
  void AddBoosDungeonFightTimes();
  void BuyDayDungeonTimes(int32_t dungeonType, int32_t costType);
  void StartDayDeongune(int32_t denguneType);
  void EndDayDeongune(int32_t id, bool isWin);
  void RececiveOnHookReward();
  void InitBossData();

  // ---- strengthen, buildings and population ----
  void UpLevelStrength(StrengthType strength);
  void RemoveStrengthPageIndex(StrengthPageGroupType pageIndex);
  void MantisBuildUpLevel(int32_t buildID);
  void PopulationUpLevel();
  void UpdatePopulationLevelTaskInfo(TaskType taskType, int32_t condition, int64_t times, CalculationType cType);

  // ---- hero mantises ----
  // A new hero at level 1 and star 1; returns its uid.
  int64_t AddHeroMantis(const std::string& heroMantisID);
  void RemoveHeroMantis(int64_t heroMantisUid);
  void HeroMantisUpLevel(int64_t heroMantisUid);
  void HeroMantisUpStar(int64_t heroMantisUid);
  // Replaces the whole talent set.
  void HeroMantisReplaceTalent(int64_t heroMantisUid, const std::vector<TalentInfo>& talents);
  // Swaps one talent; a hero already holding the maximum gains nothing.
  void HeroMantisReplaceTalent(int64_t heroMantisUid, const TalentInfo& addTalentInfo,
                               const std::string& removeTalentID);
  void DrawCardHeroMantisAddTimes();
  void DrawCardHeroMantisAdsOnce();
  void DrawCardHeroMantisOnce(int32_t quality);
  // Resets the pity counter of this quality and of every lower one.
  void ClearDrawCardHeroMantisTimes(int32_t quality);
  void WearHeroMantis(int64_t mantisUID, int64_t heroMantisUID);
  void OffWearHeroMantis(int64_t heroMantisUID);
  void OnWarHeroMantis(int64_t heroMantisUID);
  void OffWarHeroMantis(int64_t heroMantisUID);
  void ClearMyHeroMantisCacheData();

  // ---- temple and totems ----
  void UplevelHeroMantisTemple();
  void EndUplevelHeroMantisTemple();
  void SkipUplevelHeroMantisTemple();
  void UplevelHeroMantisTotem(int32_t totemID);
  void ReveiveHeroMantisTotemReward(int32_t totemID);
  void HeroMantisTempleSignIn();
  void InitHeroMantisTempleSignIn();
  // Drops the cached production of every totem.
  void RemoveMantisTotemCacheData();
  void UpdateHeroMantisTotemReward(int64_t seconds);

  // ---- shop and offers ----
  void PurchaseShopGoods(const std::string& shopGoodsId);
  void BuyThreeDayGift(const std::string& giftID);
  void ReceiveThreeDayGift(const std::string& giftID);
  void ReceiveVipDayReward(const std::string& giftID);
  void AddGiftPushInfo(const std::string& giftID);

  // ---- daily activities ----
  void SignIn();
  void ReceiveBattlePassReward(int32_t chapterID, bool isFree);
  void StartPlaySanXianGuiDong();
  void StartPlaySanXianGuiDongByAds();

  // A goods id never granted reads as 0.
  int64_t GetPropCount(const std::string& propID) const;

  // The player-model view that three table queries read.
  int GetTowerID() const override { return mTowerID; }
  int GetHeroMantisTempleLevel() const override { return mHeroMantisTempleLevel; }
  bool IsUnlockFunction(const std::string& unlockKey) const override;

  // The saved form: {"version": n, "record": {...members...}}; the cloud copy carries the
  // same bytes. Decode throws engine::SaveError for anything that is not such a record.
  engine::SaveJson Encode() const;
  static std::unique_ptr<UserModel> Decode(const engine::SaveJson& envelope);
  // Written straight into the text; SerializeThroughTree dumps Encode's tree, the same bytes.
  std::string Serialize() const;
  std::string SerializeThroughTree() const;
  static std::unique_ptr<UserModel> Deserialize(std::string_view bytes);
  // Deserialize's direct read of the text, without the tree: null for any text it leaves to
  // Decode (which then reads the same record, or names the fault).
  static std::unique_ptr<UserModel> TryReadText(std::string_view bytes);
  // Where an unreadable record is kept when its file cannot be set aside; never written by a save.
  static std::string UnreadableRecordKey(int64_t timestamp, int n);
  // Copies the stored record under a free unreadable-record key, unless an identical copy is
  // already kept there; a failed write is logged.
  static void KeepUnreadableRecord();

 private:
  static inline std::unique_ptr<UserModel> instance;
  static inline bool sCloudRestoreFinished = false;
  bool mListening = false;
  // The previous day check's time while a check runs (the week/month tests of the shop limits).
  int64_t mDayCheckPrevious = 0;
};

// The game clock: network-corrected when the clock component runs.
int64_t GameTimestampNow();

}  // namespace game
