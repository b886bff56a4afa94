/*
 * Saves and loads the DataModel record by member name, through a parsed JSON object or directly
 * through a reader and writer. Two macro lists name the members and drive every path: they expand
 * into the read and write statements and into the field tables kFirst and kSecond. A member added
 * to the class is therefore saved only once it is in one of the lists. The lists follow the
 * declaration order, the second going on where the first ends, and both are undefined at the end
 * of the file.
 */
#include "game/model/DataModel.hpp"

#include <iterator>

#include "engine/save/SaveJson.hpp"
#include "game/model/RecordCheck.hpp"

namespace game {

// Two statement lists because one macro call takes at most 64 members.
#define MANTIS_DATA_MODEL_FIELDS_1 mLastReflashTime, mTodayPlayedTime, mSaveDataDes, mSaveDataTimestamp, mAppVersion, mGuideGroupID, mGuideIndexID, mFinishedGuideGroupList, mLashLoginTime, mDayDatas, mIsCompleteFiveStar, mIsShowFiveStar, mFirstMantisQualitys, mProps, mOnHookCumulativeTime, mSignInDayIndex, mIsSignIn, mSampleMantisTypeIDs, mSampleMantisTypeShows, mSampleMantisTypeRewards, mADRedeemMantisCount, mMainTaskID, mMainTaskTimes, mMainTaskStatus, mChallengeTaskRoundIndex, mChallengeTaskDayIndex, mAllChallengeTaskInfos, mChallengeTaskRoundRewards, mChapterID, mBattleMantisPostions, mBreedEggIndex, mIsFirstBuWenDingBreed, mMantisEggInfos, mFoodCount, mFoodDownTime, mDoubleEggZiZhiCD, mDoubleEggZiZhiProbability, mDoubleEggFormula, mDoubleEggFormulProbability, mMyMantisIndex, mMyMantisInfos, mStrengthInfos, mStrengthPageGroups, mBreedHelperTime, mBreedHelperUseTimes, mAdsBoxNumber, mAdsBoxReceiveTimes, mAdsBoxStatus, mAdsBoxDownTime, mGoldEnoughAdsTimes, mSkipBreedEggAdsTimes, mTrainEventInfos, mTrainEventPointCount, mTrainEventPointDownTime, mTrainEventAdsTimes
#define MANTIS_DATA_MODEL_FIELDS_2 mIsExecTrainEventGuide, mTrainEventTriggerDownTime, mAchievementInfos, mMyHeroMantisInfos, mSpecimenInfos, mSpecimentSlotInfos, mADSpecimenCount, mSanXianGuiDongTimes, mSanXianGuiDongAdsTimes, mOneByOneLevelID, mOneByOneOnWarMantisUID, mDrawCardHeroMantisTimes, mDrawCardHeroMantisAdsTimes, mDrawCardHeroMantisAdsCD, mDrawCardListHeroMantisIndex, mButterflyCD, mMantisFallGoldOffLineTime, mUnlcokLandID, mRedLandIDs, mIsOpenAutoBreed, mWareHouseEggInfos, mCatchMantisTimes, mCatchMantisTimesByAds, mSwallowProgress, mSupportSkillLevel, mWearSupportSkillIDs, mTalentSystemLevel, mTalentSystimeStatus, mTalentSystemTotalTime, mTalentSystemDownTime, mPurchaseGoodsInfos, mShopFirtstBuyGoodsIDs, mVipDayGifts, mThreeDayGiftInfos, mThreeDayGiftDownTime, mGiftPushInfos, mBattlePassRewardInfos, mPopulationLevel, mPopulationLevelTaskInfos, mMantisBuildInfos, mTowerID, mIsReceiveTowerDayReward, mDayGungeonInfos, mBoosDungeonID, mBoosFightTimes, mHeroMantisTempleLevel, mHeroMantisTempleLevelStatus, mHeroMantisTempleLevelTotalTime, mHeroMantisTempleLevelDownTime, mOnWarHeroMantis, mHeroMantisTotemInfos, mSampleMantisInfos, mReceiveLeafOffTime, mHeroMantisTempleSignInIndex, mHeroMantisTempleIsSignIn

void WriteDataModelFields(engine::SaveJson& j, const DataModel& v) {
  // 110 is the sum of both lists, 55 members each; it should grow with them.
  engine::save_detail::ReserveMembers(j, 110);
  MANTIS_SAVE_WRITE_FIELDS(j, v, MANTIS_DATA_MODEL_FIELDS_1);
  MANTIS_SAVE_WRITE_FIELDS(j, v, MANTIS_DATA_MODEL_FIELDS_2);
}

void ReadDataModelFields(const engine::SaveJson& j, DataModel& v) {
  MANTIS_SAVE_READ_FIELDS(j, v, MANTIS_DATA_MODEL_FIELDS_1);
  MANTIS_SAVE_READ_FIELDS(j, v, MANTIS_DATA_MODEL_FIELDS_2);
}

namespace {
// The tables are built from the same lists as the statements above, so the direct paths and the
// JSON paths cannot differ in their members.
MANTIS_SAVE_FIELD_TABLE(DataModel, kFirst, MANTIS_DATA_MODEL_FIELDS_1);
MANTIS_SAVE_FIELD_TABLE(DataModel, kSecond, MANTIS_DATA_MODEL_FIELDS_2);
}  // namespace

// The second table is tried only when the first does not know the name. Each table has its own
// cursor, and the caller must use one DataModelCursors per object being read.
bool ReadDataModelField(engine::SaveReader& r, DataModel& v, std::string_view name, DataModelCursors& cursors) {
  return cursors.first.Read(r, v, kFirst, name) || cursors.second.Read(r, v, kSecond, name);
}

// Returns the first listed name that j lacks, or an empty view when the object is complete.
std::string_view MissingDataModelField(const engine::SaveJson& j) {
  // Taking plain pointers lets one loop serve two arrays whose lengths may differ; the length is
  // then found again by comparing the pointer.
  for (const auto* table : {std::data(kFirst), std::data(kSecond)}) {
    const size_t n = table == std::data(kFirst) ? std::size(kFirst) : std::size(kSecond);
    for (size_t i = 0; i < n; ++i)
      if (!j.contains(table[i].name)) return table[i].name;
  }
  return {};
}

// Both tables form one comma-separated run, so only the first call passes true and the order of
// the calls must stay.
void WriteDataModelMembers(engine::SaveWriter& w, const DataModel& v) {
  w.WriteMembers(v, kFirst, true);
  w.WriteMembers(v, kSecond, false);
}

}  // namespace game

#undef MANTIS_DATA_MODEL_FIELDS_1
#undef MANTIS_DATA_MODEL_FIELDS_2
