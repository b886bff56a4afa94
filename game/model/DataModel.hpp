// The player's whole persistent state as one record. UserModel derives from it and adds the
// operations; everything here is saved, member by member under these names.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/model/Records.hpp"

namespace game {

class DataModel {
 public:
  virtual ~DataModel() = default;

  // Bookkeeping and tutorial.
  int64_t mLastReflashTime = 0;
  int64_t mTodayPlayedTime = 0;
  std::optional<std::string> mSaveDataDes;
  int64_t mSaveDataTimestamp = 0;
  std::optional<std::string> mAppVersion = std::string("0.0.0");
  int32_t mGuideGroupID = 0;
  int32_t mGuideIndexID = 0;
  std::vector<int32_t> mFinishedGuideGroupList;
  int64_t mLashLoginTime = 0;
  engine::OrderedMap<std::string, bool> mDayDatas;
  bool mIsCompleteFiveStar = false;
  bool mIsShowFiveStar = false;
  std::vector<int32_t> mFirstMantisQualitys;
  // Goods.
  engine::OrderedMap<std::string, int64_t> mProps;
  // Idle reward and sign-in.
  int64_t mOnHookCumulativeTime = 0;
  int32_t mSignInDayIndex = 1;
  bool mIsSignIn = false;
  // Collection book.
  std::vector<std::string> mSampleMantisTypeIDs;
  std::vector<std::string> mSampleMantisTypeShows;
  std::vector<std::string> mSampleMantisTypeRewards;
  int32_t mADRedeemMantisCount = 0;
  // Tasks.
  std::optional<std::string> mMainTaskID;
  int64_t mMainTaskTimes = 0;
  TaskStatus mMainTaskStatus = TaskStatus::Pending;
  int32_t mChallengeTaskRoundIndex = 0;
  int32_t mChallengeTaskDayIndex = 0;
  engine::OrderedMap<std::string, std::shared_ptr<TaskInfo>> mAllChallengeTaskInfos;
  engine::OrderedMap<std::string, bool> mChallengeTaskRoundRewards;
  // Campaign position and formation.
  int32_t mChapterID = 0;
  std::vector<std::shared_ptr<MantisWarPositionInfo>> mBattleMantisPostions;
  // Breeding and eggs.
  int32_t mBreedEggIndex = 0;
  bool mIsFirstBuWenDingBreed = false;
  engine::OrderedMap<int32_t, std::shared_ptr<MantisEggInfo>> mMantisEggInfos;
  int64_t mFoodCount = 0;
  int64_t mFoodDownTime = 0;
  int64_t mDoubleEggZiZhiCD = 0;
  float mDoubleEggZiZhiProbability = 0;
  int64_t mDoubleEggFormula = 0;
  float mDoubleEggFormulProbability = 0;
  // Owned mantises and upgrades.
  int64_t mMyMantisIndex = 0;
  engine::OrderedMap<int64_t, std::shared_ptr<MyMantisInfo>> mMyMantisInfos;
  engine::OrderedMap<StrengthType, int32_t> mStrengthInfos;
  engine::OrderedMap<StrengthPageGroupType, bool> mStrengthPageGroups;
  int64_t mBreedHelperTime = 0;
  int32_t mBreedHelperUseTimes = 0;
  // Advertisement box and shortage offers.
  int64_t mAdsBoxNumber = 0;
  int64_t mAdsBoxReceiveTimes = 0;
  AdsBoxStatus mAdsBoxStatus = AdsBoxStatus::Hide;
  int64_t mAdsBoxDownTime = 0;
  int64_t mGoldEnoughAdsTimes = 0;
  int64_t mSkipBreedEggAdsTimes = 0;
  // Train events.
  engine::OrderedMap<int64_t, std::shared_ptr<TrainEventInfo>> mTrainEventInfos;
  int64_t mTrainEventPointCount = 0;
  int64_t mTrainEventPointDownTime = 0;
  int32_t mTrainEventAdsTimes = 0;
  bool mIsExecTrainEventGuide = false;
  int64_t mTrainEventTriggerDownTime = 0;
  // Achievements, hero mantises, specimens, mini-game, one-by-one arena.
  engine::OrderedMap<std::string, std::shared_ptr<TaskInfo>> mAchievementInfos;
  engine::OrderedMap<int64_t, std::shared_ptr<MyHeroMantisInfo>> mMyHeroMantisInfos;
  engine::OrderedMap<std::string, std::vector<MantisPartType>> mSpecimenInfos;
  engine::OrderedMap<int32_t, std::shared_ptr<SpecimenSlotInfo>> mSpecimentSlotInfos;
  int32_t mADSpecimenCount = 0;
  int32_t mSanXianGuiDongTimes = 0;
  int32_t mSanXianGuiDongAdsTimes = 0;
  int32_t mOneByOneLevelID = 0;
  int64_t mOneByOneOnWarMantisUID = 0;
  // Hero draw, butterfly, snail gold.
  engine::OrderedMap<int32_t, int64_t> mDrawCardHeroMantisTimes;
  int64_t mDrawCardHeroMantisAdsTimes = 0;
  int64_t mDrawCardHeroMantisAdsCD = 0;
  int32_t mDrawCardListHeroMantisIndex = 0;
  int64_t mButterflyCD = 0;
  int64_t mMantisFallGoldOffLineTime = 0;
  // Land, auto-breed, catch, support skills, talent system.
  int32_t mUnlcokLandID = 0;
  std::vector<int32_t> mRedLandIDs;
  bool mIsOpenAutoBreed = false;
  std::vector<std::shared_ptr<MantisEggInfo>> mWareHouseEggInfos;
  int64_t mCatchMantisTimes = 0;
  int64_t mCatchMantisTimesByAds = 0;
  float mSwallowProgress = 0;
  int32_t mSupportSkillLevel = 0;
  std::vector<std::string> mWearSupportSkillIDs;
  int32_t mTalentSystemLevel = 0;
  TaskStatus mTalentSystimeStatus = TaskStatus::None;
  int64_t mTalentSystemTotalTime = 0;
  int64_t mTalentSystemDownTime = 0;
  // Shop, offers and battle pass.
  engine::OrderedMap<std::string, std::shared_ptr<PurchaseShopInfo>> mPurchaseGoodsInfos;
  std::vector<std::string> mShopFirtstBuyGoodsIDs;
  std::vector<std::string> mVipDayGifts;
  engine::OrderedMap<std::string, std::shared_ptr<ThreeDayGiftInfo>> mThreeDayGiftInfos;
  int64_t mThreeDayGiftDownTime = 0;
  engine::OrderedMap<std::string, std::shared_ptr<GiftPushInfo>> mGiftPushInfos;
  engine::OrderedMap<int32_t, std::shared_ptr<BattlePassRewardInfo>> mBattlePassRewardInfos;
  // Population and buildings.
  int32_t mPopulationLevel = 1;
  engine::OrderedMap<std::string, std::shared_ptr<TaskInfo>> mPopulationLevelTaskInfos;
  engine::OrderedMap<int32_t, std::shared_ptr<MantisBuildInfo>> mMantisBuildInfos;
  // Tower and dungeons.
  int32_t mTowerID = 0;
  bool mIsReceiveTowerDayReward = false;
  engine::OrderedMap<int32_t, std::shared_ptr<DayDungeonChallengeInfo>> mDayGungeonInfos;
  int32_t mBoosDungeonID = 0;
  int32_t mBoosFightTimes = 0;
  // Temple, totems, samples, leaf.
  int32_t mHeroMantisTempleLevel = 1;
  TaskStatus mHeroMantisTempleLevelStatus = TaskStatus::None;
  int64_t mHeroMantisTempleLevelTotalTime = 0;
  int64_t mHeroMantisTempleLevelDownTime = 0;
  std::vector<int64_t> mOnWarHeroMantis;
  engine::OrderedMap<int32_t, std::shared_ptr<HeroMantisTotemInfo>> mHeroMantisTotemInfos;
  engine::OrderedMap<std::string, std::shared_ptr<SampleMantisInfo>> mSampleMantisInfos;
  int64_t mReceiveLeafOffTime = 0;
  int32_t mHeroMantisTempleSignInIndex = 0;
  bool mHeroMantisTempleIsSignIn = false;
};

// Every member of the record, in declaration order; shared by the encoder and the decoder.
void WriteDataModelFields(engine::SaveJson& j, const DataModel& v);
void ReadDataModelFields(const engine::SaveJson& j, DataModel& v);
// The direct reader's form: reads the member called name into v, or returns false for a name
// that is not a member; cursors keep what this object has given so far.
struct DataModelCursors {
  engine::SaveFieldCursor first, second;
};
bool ReadDataModelField(engine::SaveReader& r, DataModel& v, std::string_view name, DataModelCursors& cursors);
// The direct writer's form: every member as "name":value, comma-separated, without the braces.
void WriteDataModelMembers(engine::SaveWriter& w, const DataModel& v);

}  // namespace game
