// The game's rules as class-wide operations: here the attribute and aptitude formulas and the
// new-mantis records the new player needs. Pure apart from reading the tables, the player
// record and the run state's global totals.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/AttributeType.hpp"
#include "game/model/Records.hpp"
#include "game/staticdata/StaticTask.hpp"

namespace game {

class GameFunction {
 public:
  // ((B + A) * (1 + P) + FA) * (1 + FP) over the five parts of base code T; absent parts are 0.
  static float GetAttributeMaxValue(int32_t T, const engine::OrderedMap<AttributeType, float>& values);

  static float GetMantisBaseZiZhi(std::string_view mantisTypeID);
  static float GetMantisExtraZiZhi(const MantisBaseInfo* info);
  static float GetMantisAllZiZhi(const MantisBaseInfo* info);
  static int32_t GetMantisZiZhiScore(const MantisBaseInfo* info);
  static int32_t GetMantisZiZhiScore(int32_t quality, float extraZiZhi);
  static float MantisExtraZiZhiIsMax(const MantisBaseInfo* info);

  static float GetMantisAttribute(const MantisBaseInfo* info, AttributeType code);
  static float GetMantisAttributeBySpecimen(AttributeType code, int32_t career);
  static float GetMantisFightPower(float attack, float life,
                                   const engine::OrderedMap<std::string, std::shared_ptr<TalentInfo>>* talents);
  static float GetHeroMantisAttribute(const HeroMantisBaseInfo* info, AttributeType code);
  static float GetHeroMantisFightPower(float attack, float life,
                                       const engine::OrderedMap<std::string, std::shared_ptr<TalentInfo>>* talents);

  // The new-player mantis of a type with exactly the type's unique talents; null for an unknown type.
  static std::shared_ptr<MantisBaseInfo> GetStartMantisInfo(const std::string& mantisTypeID);
  // Up to count owned mantises at place Breed, highest final aptitude first (ties keep record order).
  static std::vector<std::shared_ptr<MyMantisInfo>> GetMantisByFinialZiZhi(int32_t count);

  // ---- owned mantises ----
  using TalentMap = engine::OrderedMap<std::string, std::shared_ptr<TalentInfo>>;
  static TalentMap GetMantisTalentInfos(const std::string& mantisID, int32_t talentSystemLevel);
  static std::shared_ptr<TalentInfo> GetMyMantisRandomTalent(const MantisBaseInfo* mantisInfo);
  // The distinct unique-talent ids of every collected type.
  static std::vector<std::string> GetUnlockTalentIDs();
  static std::vector<std::shared_ptr<GoodsInfo>> GetSellMantisReward(const std::string& mantisID);
  static bool JudgeMantisPosition(int64_t mantisUid, MantisPlace mantisPlace);
  static std::vector<std::shared_ptr<MyMantisInfo>> GetInBreedMantis();
  static std::vector<std::shared_ptr<MyMantisInfo>> GetInTreeMantis();
  static bool IsHasSampleMantis(const std::string& mantisTypeID);
  static bool GetMantisIsShowWing(int64_t mantisUid);
  static int32_t GetMantisMoltMaxCount(int64_t) { return 10; }
  static int32_t GetMantisMoltCount(int64_t) { return 0; }
  static std::shared_ptr<MyMantisInfo> GetMantisByMaxFightpower();
  static std::vector<int64_t> GetCanAddTalentMyMantisInfo(int32_t count);
  static std::vector<int64_t> GetCanRemoveTalentMyMantisInfo();
  static engine::OrderedMap<int64_t, std::vector<std::string>> GetCanUpLevelTalentMyMantisInfo(int32_t count);
  static std::vector<int64_t> GetCanAddZiZhiMyMantisInfo(int32_t count);
  static std::vector<MantisPartType> GetMantisPartTypes();
  static std::vector<MantisCareerType> GetMantisCareerTypes();
  static std::string GetCarrerString(int32_t carrerType);
  // The eclosion chance when the first mantis devours the second.
  static float GetYuHuaProbability(int64_t myMantisUID1, int64_t myMantisUID2);

  // ---- tasks ----
  // Task progress; dropped while the record is built or repaired.
  static void ExecTaskEvent(TaskType taskType, int64_t times, int32_t condition);
  static int64_t GetTaskCompleteAddTimes(TaskType taskType, int32_t condition, const Static_Task_t* taskData,
                                         int64_t times);
  static int32_t GetStrengthTotalLevel();
  static int32_t GetBuildTotalLevel();
  static const char* TaskTypeName(TaskType taskType);
  // Takes the player to where a task can be done; a closed gate tips and does not call back.
  static void TaskJump(const std::string& taskID, std::function<void(int32_t)> callBack);

  // ---- goods ----
  using GoodsList = std::vector<std::shared_ptr<GoodsInfo>>;
  // Null (not empty) for a Props id without a Prop row.
  static std::optional<GoodsList> GetGoodsInfo(GoodsType goodsType, const std::string& goodsID, int64_t goodsCount);
  // A chapter-scaled amount of minutes of a resource; null when the current chapter has no row.
  static std::optional<GoodsList> GetGoldNotEnoughReward(int32_t minute, bool isAds);
  static std::optional<GoodsList> GetDiamondNotEnoughReward(int32_t minute, bool isAds);
  static std::optional<GoodsList> GetLeafNotEnoughReward(int32_t minute, bool isAds);
  static std::optional<GoodsList> GetExpNotEnoughReward(int32_t minute, bool isAds);
  static std::optional<GoodsList> GetGodExpNotEnoughReward(int32_t minute, bool isAds);
  static GoodsList GetMantisSoulNoEnoughReward();
  static std::optional<GoodsList> GetSkipBreedEggNotEnoughReward();
  // An unowned mantis of a type with no appraisal score; null for an unknown type.
  static std::shared_ptr<MantisBaseInfo> GetRewardMantisInfo(const std::string& mantisTypeID, int32_t score);
  static void OpenPropIsNotEnough(const std::string& propID, std::function<void()> confirmAct = {},
                                  std::function<void()> cancleAct = {}, std::function<void()> resetPosAct = {});
  // An empty list opens nothing; a mantis of a type not yet shown opens the new-mantis dialog first.
  static void OpenRewardDialog(const GoodsList& goodsList, std::function<void()> callBack = {});
  static void OpenGoodsMsgDialog(const GoodsInfo& goodsInfo);
  static bool JudgePropIsHaveAdsCount(int32_t propType);
  static std::optional<GoodsList> GetAdsBoxReward();
  // The one way a rewarded video is played; the ad-free perk rewards at once.
  static void ShowRewardAd(const std::string& adPosition, std::function<void()> callBack,
                           std::function<void()> fialCallBack = {});
  static bool AdsIsOpen();
  static bool IsBuyFreeAdsVip();
  static float GetResourcesPct();

  // ---- display helpers ----
  static std::string GetScienceNumber(int64_t number);
  static std::string GetScienceNumberNormalFont(int64_t number);
  static std::string GetTimeHM(int64_t t);
  static std::string GetTranslationText(const std::string& tip, const std::string& replace, const std::string& value);
  static std::string GetAttributePaintString(int32_t type, float num, bool add);
  static std::string GetAttributePctString(float num);
  static std::array<std::string, 2> GetAttributePaintStrings(int32_t type, float num, bool add);
  static std::string TxtCommonColor(bool stage, const std::string& text,
                                    const std::array<std::string, 2>* colors = nullptr);
  static std::string BtnCommonImage(bool stage, const std::array<std::string, 2>* paths = nullptr);
  static std::string TxtCommonTxt(bool stage, const std::string& txt1, const std::string& txt2);
  static int32_t GetBundleVersionCode(const std::string& version);
  static void OpenUrl(const std::string& url);

  // ---- timers ----
  static int32_t GetEventTriggerCD();
  static bool FoodCountIsMax();

  // ---- breeding and eggs ----

  // ---- train events ----

  // ---- collection, statues and specimens ----

  // ---- side production and catch ----
  // Gold the owned mantises produce in offLineTime seconds.
  static int64_t GetMantisCreateGoldCount(int64_t offLineTime);

  // ---- support skills and talent system ----

  // ---- battle set-up and campaign ----
  static float GetOnHookMaxOffLineTime();

  // ---- strengthen, buildings and population ----

  // ---- hero mantises ----
  // Some owned hero wears this mantis as its subsidiary mantis.
  static bool IsWearedOnHeroMantis(int64_t myMantisUID);
  // The hero the next draw gives, empty for none. roll gives the draw's chance numbers in [0, 1];
  // without one they come from the engine generator.
  static std::string GetDrawCardHeroMantisID(const std::function<float()>& roll = {});
  // The first owned hero of that table id, in order of gain; null when none.
  static std::shared_ptr<MyHeroMantisInfo> IsAlreadyHasHeroMantis(const std::string& heroMantisID);
  static std::shared_ptr<HeroMantisBaseInfo> GetHaveHeroMantisInfoByID(const std::string& heroMantisID);
  // A display record of a hero not owned.
  static std::shared_ptr<HeroMantisBaseInfo> CreateHeroMantaisBaseInfo(const std::string& heroMantisID);
  static int32_t GetStarImageIndex(int32_t star);
  // A rolled talent set: the kept talents first, then the new ones.
  static TalentMap GetHeroMantisTalentInfos(const std::string& heroMantisID, int32_t talentSystemLevel,
                                            const std::vector<TalentInfo>& keepTalentInfos);
  static int64_t GetHeroMantisRefreshTalentUseCount(int32_t keepTalentCount);
  static bool HeroMantisIsCanUpLevel(int64_t myHeroMantisUID);
  static bool HeroMantisIsCanUpStar(int64_t myHeroMantisUID);
  static bool HeroMantisIsCanUpStarOrLevel(int64_t myHeroMantisUID);
  // The subsidiary-mantis red-dot hint.
  static bool HeroMantisIsHasEmptyMantis(int64_t myHeroMantisUID);

  // ---- temple and totems ----

  // ---- shop and offers ----
  // A game event that may push an offer; parameters may be null.
  static void NotifyGiftPush(GiftPushType unlcokType,
                             const engine::OrderedMap<UnlockFunticonType, std::string>* parameters = nullptr);

  // ---- daily activities ----

  // ---- feature gates ----
  static bool IsUnlockFunction(const std::string& key, bool isShow);
  static bool IsUnlcokDrawCardHeroMantis(bool isShow);
  static bool IsUnlcokHeroMantis(bool isShow);
  static bool IsUnlockBattleAuto(bool isShow);
  static bool IsUnlcokSpecimen(bool isShow);
  static bool IsUnlockSanXianGuiDong(bool isShow);
  static bool IsUnlcokOneByOne(bool isShow);
  static bool IsUnlockOccupyLand(bool isShow);
  static bool IsUnlockOnHook(bool isShow);
  static bool IsUnlockToad(bool isShow);
  static bool IsUnlockSign(bool isShow);
  static bool IsUnlockDailyTask(bool isShow);
  static bool IsUnlockTreeHoles(bool isShow);
  static bool IsUnlockFeed(bool isShow);
  static bool IsUnlockIntrude(bool isShow);
  static bool IsUnlockUnicornFairy(bool isShow);
  static bool IsUnlockTrainEvent(bool isShow);
  static bool IsUnlockCave(bool isShow);
  static bool IsUnlockBattleAccelerate(bool isShow);
  static bool IsUnlockAutoBreed(bool isShow);
  static bool IsUnlcokMantis(bool isShow);
  static bool IsUnlcokCatch(bool isShow);
  static bool IsUnlcokStrengthUp(bool isShow);
  static bool IsUnlockAchievement(bool isShow);
  static bool IsUnlcokHandbookUnlock(bool isShow);
  static bool IsUnlcokTalentTree(bool isShow);
  static bool IsUnlcokmStrengthen(bool isShow);
  static bool IsUnlcokmBuild(bool isShow);
  static bool IsUnlcokDayDungeon(bool isShow);
  static bool IsUnlcokBossDungeon(bool isShow);
  static bool IsUnlcokTowerDungeon(bool isShow);
  static bool IsUnlockQuickSell();
  static bool IsUnlockVip();
  static bool IsUnlockShop();
  static bool IsUnlockThreeDay();
  static bool IsUnlockFuntionPushTip();
  static bool IsUnlcokStrengthPage(int32_t pageIndex, bool isShow);
  static bool IsUnlockMarket(bool isShow);
  static bool IsShowBreedGuide();
  static bool IsUnlockAdsHalfPrice();
  static bool IsUnlockSnail(bool isShow);
  static bool IsUnlockButterfly(bool isShow);
  static bool IsUnlcokSupportSkill(bool isShow);
  static bool IsUnlcokCurreyNotEnoughAd(int32_t propType, bool isShow);
  static int32_t GetUnlockAutoBreedCount();
  static bool GetIsUnlockWareIndex(int32_t index);
};

}  // namespace game
