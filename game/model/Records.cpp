// The save functions of the player record's records, compiled once here rather than in every
// file that includes the records.
#include "game/model/Records.hpp"

#include "engine/save/SaveJson.hpp"

namespace game {

// One list for the three mantis records, so a field added here is saved for all of them alike. It
// is undefined again at the end to keep the name from reaching other code.
#define MANTIS_BASE_INFO_FIELDS uid, ID, hunger, extraZiZhi, talentInfos, moltTimes, starQuality, isLock, yuhuaTotal

// Each line names the members that are saved for its type; a new member has to be added to its
// line to be stored. What is left out lives only at run time: mantisProperty, for example, appears
// neither for MyMantisInfo nor for MyHeroMantisInfo, so it has to be worked out again after
// loading.
MANTIS_SAVE_DEFINE(TalentInfo, Id, level)
MANTIS_SAVE_DEFINE(TaskInfo, taskID, times, taskStatus)
MANTIS_SAVE_DEFINE(MantisBaseInfo, MANTIS_BASE_INFO_FIELDS)
MANTIS_SAVE_DEFINE(MyMantisInfo, MANTIS_BASE_INFO_FIELDS, index, place)
MANTIS_SAVE_DEFINE(SampleMantisInfo, MANTIS_BASE_INFO_FIELDS)
MANTIS_SAVE_DEFINE(HeroMantisBaseInfo, uid, ID, talentInfos, level, star, mWearMantisUid)
MANTIS_SAVE_DEFINE(MyHeroMantisInfo, uid, ID, talentInfos, level, star, mWearMantisUid)
MANTIS_SAVE_DEFINE(MantisEggInfo, mantisInfo1, mantisInfo2, slotIndex, quality, downTime, openPrice, childMantisInfo)
MANTIS_SAVE_DEFINE(MantisWarPositionInfo, px, py, uid)
MANTIS_SAVE_DEFINE(TrainEventInfo, eventUID, mantisUID, eventID, rewardType, selectRewardCount, cancleRewardCount, talentInfo)
MANTIS_SAVE_DEFINE(SpecimenSlotInfo, slotIndex, statue, mantisID, downTime)
MANTIS_SAVE_DEFINE(PurchaseShopInfo, goodsID, buyTimes, downTime)
MANTIS_SAVE_DEFINE(ThreeDayGiftInfo, giftID, dayIndex, isSigin)
MANTIS_SAVE_DEFINE(GoodsInfo, type, ID, count, mantisInfo, mantisIndex, heroMantisInfo)
MANTIS_SAVE_DEFINE(GiftPushInfo, giftID, pushTimes, coolTime, limitTime, rewardInfos)
MANTIS_SAVE_DEFINE(MantisBuildInfo, buildID, buildLevel)
MANTIS_SAVE_DEFINE(DayDungeonChallengeInfo, dungeonType, difficult, challenTimes, addAdsTimes, addDiamondTimes)
MANTIS_SAVE_DEFINE(HeroMantisTotemInfo, totemId, totemLevel, goodsCount)
MANTIS_SAVE_DEFINE(BattlePassRewardInfo, chapterID, freeReward, payReward)

}  // namespace game

#undef MANTIS_BASE_INFO_FIELDS
