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

#include "engine/core/Math.hpp"
#include "game/model/AttributeType.hpp"
#include "game/model/BattleData.hpp"
#include "game/model/BreedRecords.hpp"
#include "game/model/Records.hpp"
#include "game/staticdata/StaticTask.hpp"

namespace game {

struct Static_Dungeon_t;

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
  // The same three queries over a list GetMantisByFinialZiZhi gave, so one ranking serves them all.
  using MantisList = std::vector<std::shared_ptr<MyMantisInfo>>;
  static std::vector<int64_t> GetCanAddTalentMyMantisInfo(const MantisList& ranked);
  static engine::OrderedMap<int64_t, std::vector<std::string>> GetCanUpLevelTalentMyMantisInfo(const MantisList& ranked);
  static std::vector<int64_t> GetCanAddZiZhiMyMantisInfo(const MantisList& ranked);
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
  // The seven-day points held in the rewards already taken this round.
  static int64_t GetFinishSevenTaskPoint();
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
  // The egg two parents lay: parent snapshots, the child decided now, kind, countdown and price.
  static std::shared_ptr<MantisEggInfo> GetBreedEggMantisInfo(const MyMantisInfo& mantisInfo1,
                                                               const MyMantisInfo& mantisInfo2, int32_t slotIndex,
                                                               int32_t eggIndex);
  // May clear the first-mixed-breeding flag.
  static BreedMantisStarQuality GetBreedMantisTypeID(const MantisBaseInfo& mantisInfo1,
                                                     const MantisBaseInfo& mantisInfo2, int32_t eggIndex,
                                                     bool isDoubleEgg);
  static std::shared_ptr<MantisBaseInfo> GetBreedMantisInfo(const MantisBaseInfo& mantisInfo1,
                                                            const MantisBaseInfo& mantisInfo2, int32_t eggIndex,
                                                            const std::string& mantisID, int32_t starQuality,
                                                            bool isDoubleEgg);
  static int32_t GetBreedQuality(const MantisBaseInfo& mantisInfo1, const MantisBaseInfo& mantisInfo2,
                                 bool isDoubleEgg);
  static MantisKind GetBreedKind(const MantisBaseInfo& mantisInfo1, const MantisBaseInfo& mantisInfo2);
  // [min, max] of the child's aptitude; empty for an unknown type.
  static std::vector<float> GetBreedZiZhiRange(const MantisBaseInfo* childMantisInfo);
  // The least and greatest final aptitude the egg's child may hatch with: the parents' mean plus
  // the breed row's rise, as the laying draws it; always holds the child's own aptitude.
  static std::vector<float> GetBreedZiZhiForecast(const MantisBaseInfo* child, const MantisBaseInfo* parent1,
                                                  const MantisBaseInfo* parent2);
  // The formula twin's type, or empty.
  static std::string DoubleEggByFormula(const MantisBaseInfo& mantisInfo1, const MantisBaseInfo& mantisInfo2);
  static bool DoubleEggByZiZhi(const MantisBaseInfo& mantisInfo1, const MantisBaseInfo& mantisInfo2);
  static bool IsUnlcokDoubleFormula(bool isShow);
  static bool IsUnlcokDoubleEggZiZhi(bool isShow);
  // One skip-time prop per minute; a leftover up to "FreeSkipTime" seconds is free.
  static int64_t GetSkipBreedEggDownTimePropCount(int64_t dowmTime);
  static float MantisBreedDownTime();
  static int64_t GetBreedHelperAddTime(int32_t useTimes);
  static bool BreedAreaIsHasEmptySlot();
  static bool TreeHoleAreaIsHasEmptySlot();
  static int32_t GetBreedSlotNumber();
  static int32_t GetTreeHoleSlotNumber();
  static int32_t GetEggSlotCount();

  // ---- train events ----
  static float GetTrainEventMantisAddZiZhiValue(const MantisBaseInfo* mantisInfo);

  // ---- collection, statues and specimens ----
  static float GetMantisAttributeBySample(AttributeType attributeType);
  static int32_t GetSampleMantisZiZhiScore(const std::string& mantisTypeID);
  static int32_t GetSampleMantisBreedScore(const std::string& mantisTypeID);
  static int32_t GetSampleMantisBreedTotalScore();
  // Statue group to the held shard id with the smallest piece number.
  static engine::OrderedMap<int32_t, std::string> GetStatueShardID();

  // ---- side production and catch ----
  static int64_t GetButterflyExpFall();
  // Value of one coin a mantis of this type drops.
  static int64_t GetMantisGoldFall(const std::string& mantisID);
  // Gold the snail collected while the player was away, capped by its pick-up speed.
  static int64_t GetMantisGoldFallByOffLineTime(int64_t offLineTime);
  // Gold the owned mantises produce in offLineTime seconds.
  static int64_t GetMantisCreateGoldCount(int64_t offLineTime);
  static GoodsList GetBuildLeafReward(int64_t offTime);
  // The breeding area has room for the three catches of one game.
  static bool IsCanCatch();
  // In the x-y plane; z is the draw depth.
  static float getDistanceByPoint(const engine::Vec3& pos1, const engine::Vec3& pos2);
  // Degrees in (-180, 180] of the direction from pos2 to pos1; coinciding points give 90.
  static float GetAngleByPoint(const engine::Vec3& pos1, const engine::Vec3& pos2);

  // ---- support skills and talent system ----
  // The scarecrow's share of the displayed battle power.
  static float GetSupportSkillFightPower();

  // ---- battle set-up and campaign ----
  // Null (after a logged error) when the chapter has no row.
  static std::shared_ptr<BattleChapterData> GenerateBattleData(int32_t chapterID, int64_t myMantisUID,
                                                               int32_t dungeonID);
  // Every owned unit, fielded or not, ordinary mantises first.
  static std::vector<BattleMantisInfo> GetMyMantisBattleDataByChapter();
  static std::vector<BattleMantisInfo> GetMyMantisBattleDataByOneByOne(int64_t myMantisUID);
  static std::vector<BattleMantisInfo> GetChapterEnemyBattleData(int32_t chapterID);
  static std::vector<BattleEnemyMantisPosition> GetBattleMantisPosition(int32_t chapterID);
  static GoodsList GetEndChapterReward(int32_t chapterID);
  static int32_t GetNormalBattleSelfOnWarNumber();
  static int32_t GetHeroBattleSelfOnWarNumber();
  static int32_t GetOnWarNormalCount();
  static int32_t GetOnWarHeroCount();
  static int32_t GetOnWarAllCount();
  // Career limits are 100 + career for ordinary mantises and 200 + career for heroes.
  static std::vector<std::string> GetCanOnBattleNormalMantis(const std::vector<int32_t>& carrerLimits,
                                                             int32_t normalCount, int32_t heroCount);
  static std::vector<int64_t> GetCanOnBattleHeroMantis(const std::vector<int32_t>& carrerLimits, int32_t heroCount);
  static GoodsList GetOnHookGoldReward(int64_t cumulativeTime, float multiple, PropType propType);
  // Seconds; the cap of the idle accumulation.
  static float GetOnHookMaxOffLineTime();

  // ---- strengthen, buildings and population ----
  // What the line gives at that level; 0 without a row.
  static float GetStrengthValue(StrengthType strengthType, int32_t strengthLevel);
  static bool MantisBuildIsUpLevel(int32_t buildID, bool isCalculateCost, bool showTip);
  // True when the current level lists no task.
  static bool PopulationLevelTaskIsComplete();
  // Mean completion of the current population tasks; 1 when there is none to measure.
  static float PopulationTaskProgress();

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
  // The prop a talent refresh of that hero shows and charges: its row's SkillUpMaterial, else
  // "MantisSoul".
  static std::string GetHeroMantisTalentMaterial(const std::string& heroMantisID);
  static bool HeroMantisIsCanUpLevel(int64_t myHeroMantisUID);
  static bool HeroMantisIsCanUpStar(int64_t myHeroMantisUID);
  static bool HeroMantisIsCanUpStarOrLevel(int64_t myHeroMantisUID);
  // The subsidiary-mantis red-dot hint.
  static bool HeroMantisIsHasEmptyMantis(int64_t myHeroMantisUID);

  // ---- temple and totems ----

  // ---- shop and offers ----
  using PushParameters = engine::OrderedMap<UnlockFunticonType, std::string>;
  // A game event that may push an offer; parameters may be null.
  static void NotifyGiftPush(GiftPushType unlcokType, const PushParameters* parameters = nullptr);
  static bool GiftIsDuringPush(const std::string& giftID, GiftPushType unlcokType, const PushParameters* parameters);
  static void AutoOpenGiftPush(const std::string& giftID);
  // An offer counts as taken once it has a purchase entry.
  static bool IsBuyVip(const std::string& purchaseID);
  static bool IsBuyThreeDayGift(const std::string& giftID);
  static bool IsGetDayVipGift(const std::string& giftID);
  static bool IsHaveFreGift();
  static bool IsBuyBreedVip();
  static bool IsBuyTempleEnergy();
  static float GetBreedVipDownTimePct();
  static VipType GetVipTypeByVipID(const std::string& vipID);
  static std::string GetVipIDByVipType(VipType vipType);
  static int32_t GetVipColorIndexByVipType(VipType vipType);
  static int64_t GetFreeAdsTimes() { return 0; }
  static std::string GetCurChapterGiftId();

  // ---- daily activities ----
  static bool IsBuyBattlePassReward();
  static bool IsCanReceivedBattlePassReward(int32_t drawTimes, bool isFree, bool isShow);
  // The first reached step with a reward to take; -1 for none.
  static int32_t FindAvailableForCollectionIndex();
  static bool IsHaveAvailableForCollection() { return FindAvailableForCollectionIndex() != -1; }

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
  // The floor whose day reward the player has earned: the current floor, or past the top floor
  // (which has no row) the last one, with pastTop set; none without either row.
  static const Static_Dungeon_t* TowerDayRewardFloor(bool* pastTop = nullptr);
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
