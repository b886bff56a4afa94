// The player actions: each checks the tables and the player state, then changes the state,
// emits its routes and calls back (0 done, 10 refused).
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/model/BattleData.hpp"
#include "game/model/BreedRecords.hpp"
#include "game/model/ModelEnums.hpp"
#include "game/model/Records.hpp"

namespace game {

class ApiHelper {
 public:
  using GoodsList = std::vector<std::shared_ptr<GoodsInfo>>;
  using Position = std::array<float, 3>;

  // Lays an egg of two owned mantises in a nest slot: (0, the egg) or (10, null).
  static void GenerateEgg(int64_t mantisUID1, int64_t mantisUID2, int32_t slotIndex,
                          std::function<void(int32_t, const std::shared_ptr<MantisEggInfo>&)> callBack = {});

  // Owned mantises. The adds return null for an unknown type.
  static std::shared_ptr<GoodsInfo> AddMyMantis(const std::shared_ptr<MantisBaseInfo>& mantisBaseInfo,
                                                MantisPlace place);
  static std::shared_ptr<GoodsInfo> AddMyMantisByReward(const std::string& mantisTypeID, MantisPlace place,
                                                        int32_t startQuality);
  static void SellMantis(int64_t uid, std::function<void(int32_t, const GoodsList&)> callBack = {});
  static void QuicklySellMantis(std::function<void(int32_t, const GoodsList&)> callBack = {});
  static void LockMantis(int64_t uid, bool isLock, std::function<void(int32_t)> callBack = {});
  // Runs per mantis per frame: a lookup and a store.
  static void UpdateMyMantisHunger(int64_t myMantisUID, float hungerValue,
                                   const std::function<void(int32_t)>& callBack = {});

  // Talents, aptitude and devouring.
  static void AddMantisTalent(int64_t mantisUID, const std::string& talentID, int32_t level,
                              std::function<void(int32_t)> callBack = {});
  static void RemoveMyMantisTalent(int64_t mantisUID, const std::string& talentID,
                                   std::function<void(int32_t)> callBack = {});
  static void UpLevelMyMantisTalent(int64_t mantisUID, const std::string& talentID,
                                    std::function<void(int32_t)> callBack = {});
  static void UpMyMantisZiZhi(int64_t mantisUID, float value, std::function<void(int32_t, float)> callBack = {});
  static void InheritMantisTalent(int64_t myMantisUID1, int64_t myMantisUID2, bool isAds, bool mIsGuide,
                                  std::function<void(int32_t)> callBack = {});

  // Tasks and tutorial progress.
  static void ReceiveGuideTaskReward(std::function<void(int32_t, const GoodsList&)> callBack = {});
  static void ReceiveChallengeTaskReward(const std::string& taskID,
                                         std::function<void(int32_t, const GoodsList&)> callBack = {});
  static void ReceiveChallengeTaskRoundReward(const std::string& taskRewardID,
                                              std::function<void(int32_t, const GoodsList&)> callBack = {});
  static void ReceiveAchievementReward(const std::string& achievementID,
                                       std::function<void(int32_t, const GoodsList&)> callBack = {});
  static void RefreshGuide(int32_t groupID, int32_t guideIndx, std::function<void(int32_t)> callBack = {});
  static void AddFinishedGuideGroupID(int32_t groupId, std::function<void(int32_t)> callBack = {});

  // A cost is a negative count. Changes nothing.
  static bool PropsIsEnough(const std::string& propsID, int64_t count, bool isShowTip);
  // Counts are positive prices here.
  static bool PropsIsEnough(const std::vector<std::string>& propIDs, const std::vector<int64_t>& propCounts,
                            bool isShowTip);
  // All or nothing: takes the prices only when every one is affordable.
  static bool CostProps(const std::vector<std::string>& propsIDs, const std::vector<int64_t>& propsCounts,
                        bool isShowTip);
  static GoodsList UpdateProps(const std::string& propsID, int64_t count,
                               ShowRewardEffectType effectType = ShowRewardEffectType::None,
                               Position worldPosition = {0.f, 0.f, 0.f});
  static GoodsList UpdateProps(const std::vector<std::string>& propsIDs, const std::vector<int64_t>& propsCounts,
                               ShowRewardEffectType effectType = ShowRewardEffectType::None,
                               Position worldPosition = {0.f, 0.f, 0.f});
  static GoodsList UpdateGoods(int32_t goodsType, const std::string& goodsID, int64_t count,
                               ShowRewardEffectType effectType = ShowRewardEffectType::Fly);
  static GoodsList UpdateGoods(const std::vector<int32_t>& goodsTypes, const std::vector<std::string>& goodsIDs,
                               const std::vector<int64_t>& goodsCount);
  static GoodsList UpdateGoods(const GoodsInfo& goodsInfo);

  // Shortage offers: code 0 with the granted goods, or 10 and nothing.
  using GoodsCallback = std::function<void(int32_t, const GoodsList&)>;
  using CodeCallback = std::function<void(int32_t)>;
  static bool IsCanUseResourceNotEnough(bool isAds);
  static void ReceiveGoldNotEnoughAdsReward(bool isAds, GoodsCallback callBack);
  static void ReceiveExpNotEnoughAdsReward(bool isAds, GoodsCallback callBack);
  static void ReceiveGodExpNotEnoughAdsReward(bool isAds, GoodsCallback callBack);
  static void ReceiveLeafNotEnoughAdsReward(bool isAds, GoodsCallback callBack);
  static void ReceiveMantisSoulNotEnoughAdsReward(bool isAds, GoodsCallback callBack);
  static void ReceiveSkipBreedEggAdsReward(bool isAds, GoodsCallback callBack);
  static void ReceiveDiamondNotEnoughAdsReward(bool isAds, GoodsCallback callBack);
  static void ReceiveDiamondGodNotEnoughAdsReward(bool isAds, GoodsCallback callBack);
  // The advertisement box.
  static void TriggerAdsBox();
  static void ReceiveAdsBoxReward(GoodsCallback callBack);
  static void ReceiveAdsBoxTimesMantis(GoodsCallback callBack);

  // Collection, statues and specimens.
  static void ReceiveSampleReward(const std::string& mantisTypeID, GoodsCallback callBack = {});
  static void AddSampleMantisShow(const std::string& mantisTypeID);
  // After a rewarded advertisement; the GM tools grant any existing type without limit.
  static void AddSampleMantis(const std::string& mantisTypeID, GoodsCallback callBack = {}, bool isGMTool = false);
  static void StartMakeMantisSpecimen(const std::string& mantisID, std::function<void(int32_t)> callBack = {});
  static void EndMakeMantisSpecimen(int32_t slotIndex, MantisPartType mantisPartType, GoodsCallback callBack = {});
  static void UpdateSpeimentSlotInfo(int32_t slotIndex, SpecimenSlotStatue slotStatue,
                                     std::function<void(int32_t)> callBack = {});
  static void QuicklyMakeMantisSpecimen(int32_t slotIndex, std::function<void(int32_t)> callBack = {});
  // Moves an owned mantis between the breeding area and the tree hole.
  static void UpdateMantisStatus(int64_t mantisUID, MantisPlace place, std::function<void(int32_t)> callBack = {});

  // Side production and catch.
  static void StartFooding(int32_t count, std::function<void(int32_t)> callBack = {});
  static void ReceiveButterflyReward();
  static void ReceiveMantisFllGold();
  static void ReciveLeafReward(int32_t multiple, GoodsCallback callBack = {});
  static void EntryCatchScene(bool isAds, std::function<void(int32_t)> callBack = {});
  static void StartCatchMantis(int32_t voiceIndex,
                               std::function<void(int32_t, const std::shared_ptr<GoodsInfo>&)> callBack = {});

  // Support skills and talent system.
  static void WearSupportSkill(const std::string& skillID, std::function<void(int32_t)> callBack = {});
  static void UnsnatchSupportSkill(const std::string& skillID, std::function<void(int32_t)> callBack = {});
  static void UplevelSupportSkillSystem(std::function<void(int32_t)> callBack = {});
  static void UplevelTalentSystem(std::function<void(int32_t)> callBack = {});
  static void EndUplevelTalentSystem(std::function<void(int32_t)> callBack = {});
  static void SkipUpLevelTalentSystem(std::function<void(int32_t)> callBack = {});

  // Strengthen, buildings and population.
  static void UpLevelStrength(StrengthType strengthType, std::function<void(int32_t)> callBack = {});
  static void RemoveStrengthPageIndex(StrengthPageGroupType pageIndex);
  static void MantisBuildUpLevel(int32_t buildID, std::function<void(int32_t)> callBack = {});
  static void PopulationUpLevel(GoodsCallback callBack = {});

  // Shop and offers. purchasePosition labels the selling screen for the store.
  static void PurchaseShopGoods(const std::string& shopGoodsId, const std::string& purchasePosition,
                                GoodsCallback callBack = {});
  // Grants an offer's contents and records it as taken; empty for an unknown offer.
  static GoodsList ReceiveShopGoodsReward(const std::string& shopGoodsID);
  static void ReceiveVipDayReward(const std::string& giftID, GoodsCallback callBack = {});
  static void ThreeDayGiftSignIn(const std::string& giftID, GoodsCallback callBack = {});
  static void AddGiftPushInfo(const std::string& giftID);

  // Daily activities.
  // One three-bowl round: the swaps and the bowls in order, the empty bowl a null entry.
  struct SanXianGuiDongInfo {
    int32_t times = 0;
    float speed = 0;
    std::vector<int32_t> actionTypes;
    GoodsList goodsList;
  };
  static void SignIn(GoodsCallback callBack = {});
  static void ReciveBattlePassReward(int32_t chapterID, bool isFree, GoodsCallback callBack = {});
  static void ReceiveBattlePassReward(GoodsCallback callBack = {});
  static void StartPlaySanXianGuiDong(bool isAd, bool isGuide,
                                      std::function<void(int32_t, const SanXianGuiDongInfo*)> callBack = {});
  static GoodsList ReceiveGiftBagByExchange(const std::string& giftType, const std::string& giftID, int64_t number);

  // Breeding and eggs. A refused opening hands back an empty result.
  using EggCallback = std::function<void(int32_t, const BreedEggResultInfo&)>;
  // Null when refused (area full, gold short); used by both opening actions.
  static std::shared_ptr<BreedEggResultInfo> OpenMantisEgg(const std::shared_ptr<MantisEggInfo>& mantisEggInfo);
  static void OpenMantisEgg(int32_t slotIndex, EggCallback callBack);
  static void ClearMantisEggDownTime(int32_t slotIndex, std::function<void(int32_t)> callBack = {});
  static void BreakGenerateEgg(int32_t slotIndex, std::function<void(int32_t)> callBack = {});
  static void OpenAutoBreed(bool isOpen);
  static void OpenWareHorseMantisEgg(int32_t listIndex, EggCallback callBack);
  static void ClearWareHorseMantisEggDownTime(int32_t linkIndex, std::function<void(int32_t)> callBack = {});
  static void BreakWareHorsemantisEgg(int32_t listIndex, std::function<void(int32_t)> callBack = {});
  static void StartBreedBianYiDuring(std::function<void(int32_t)> callBack = {});

  // Train events. selectIndex 1 agrees (spends a point), 2 refuses.
  static void ExectTrainEvent(int64_t eventUID, int32_t selectIndex, bool isAds,
                              std::function<void(int32_t)> callBack = {});
  static void AddTrainAdsTimes(int32_t times, GoodsCallback callBack = {});
  // The tip that accepting the event's follow-up (talent, level, aptitude) would refuse with;
  // empty when it would go through. Checked before a point or an advertisement is spent.
  static std::string TrainEventFollowUpRefusal(int64_t eventUID);

  // Battle set-up and campaign. The formation actions never refuse.
  using BattleCallback = std::function<void(int32_t, const std::shared_ptr<BattleChapterData>&)>;
  static void UpdateBattleWar(const std::vector<MantisWarPositionInfo>& positions, CodeCallback callBack = {});
  static void AddBattleMantisPosition(const MantisWarPositionInfo& position, CodeCallback callBack = {});
  static void ChangeBattleMantisPosition(const MantisWarPositionInfo& position, CodeCallback callBack = {});
  static void RemoveBattleMantisPosition(const MantisWarPositionInfo& position, CodeCallback callBack = {});
  static void StartBattle(int32_t chapterID, BattleCallback callBack = {});
  static void EndBattle(bool isWin, int32_t multiple, GoodsCallback callBack = {});
  static void StartOccupyLand(int32_t landID, BattleCallback callBack = {});
  static void EndOccupyLand(int32_t landID, bool isWin, int32_t multiple, GoodsCallback callBack = {});
  static void RemoveOccupyLandRed();
  static void StartOneByOne(int32_t levelID, int64_t myMantisUID, BattleCallback callBack = {});
  static void EndOneByOne(int32_t levelID, bool isWin, int32_t multiple, GoodsCallback callBack = {});
  static void StartTower(int32_t towerId, BattleCallback callBack = {});
  static void EndTower(int32_t id, bool isWin, int32_t multiple, GoodsCallback callBack = {});
  static void ReceiveTowerYesterDayReward(int32_t mult, GoodsCallback callBack = {});
  static void StartBossDungeon(int32_t bossID, BattleCallback callBack = {});
  static void EndBossDungeon(int32_t boosId, int32_t rewardStage, GoodsCallback callBack = {});
  static void AddBoosDungeonFightTimes(CodeCallback callBack = {});
  // costType 1: after a rewarded advertisement; 2: paid with god diamonds.
  static void BuyDayDungeonTimes(int32_t dungeonType, int32_t costType, CodeCallback callBack = {});
  static void StartDayDungeon(int32_t dungeonID, BattleCallback callBack = {});
  static void EndDayDungeon(int32_t id, bool isWin, int32_t multiple, GoodsCallback callBack = {});
  static void RececiveOnHookReward(int32_t multiple, GoodsCallback callBack = {});
  static void ReceiveIntruderReward(const std::string& key, GoodsCallback callBack = {});

  // Hero mantises.
  using TalentList = std::vector<TalentInfo>;
  // One draw of the divine cocoon; the ten-draw calls it ten times.
  static void DrawCardByHeroMantis(bool isAds, GoodsCallback callBack = {});
  // A hero goods grant: a new hero, or star material for one already owned.
  static void AddHeroMantis(const std::string& heroMantisID, GoodsCallback callBack = {});
  static void HeroMantisUpLevel(int64_t myHeroMantisUID, CodeCallback callBack = {});
  static void HeroMantisUpStar(int64_t myHeroMantisUID, CodeCallback callBack = {});
  // Rolls a talent set and stores nothing; the list form of HeroMantisReplaceTalent keeps it.
  static void HeroMantisStartUpTalent(int64_t myHeroMantisUID, bool isAds, const TalentList& keepTalentInfos,
                                      std::function<void(int32_t, const TalentList&)> callBack = {});
  static void HeroMantisReplaceTalent(int64_t myHeroMantisUID, const TalentList& talentInfos,
                                      CodeCallback callBack = {});
  static void HeroMantisReplaceTalent(int64_t myHeroMantisUID, const TalentInfo& addTalentInfo,
                                      const std::string& removeTalentID, CodeCallback callBack = {});
  static void WearHeroMantis(int64_t mantisUID, int64_t heroMantisUID, CodeCallback callBack = {});
  static void OffWearHeroMantis(int64_t heroMantisUID, CodeCallback callBack = {});
  // Temple appointment answers with a 64-bit code.
  static void OnWarHeroMantis(int64_t heroMantis, std::function<void(int64_t)> callBack = {});
  static void OffWarHeroMantis(int64_t heroMantis, std::function<void(int64_t)> callBack = {});

  // Temple and totems.
  static void UplevelHeroMantisTemple(CodeCallback callBack = {});
  static void EndUplevelHeroMantisTemple(CodeCallback callBack = {});
  static void SkipUplevelHeroMantisTemple(CodeCallback callBack = {});
  static void UplevelHeroMantisTotem(int32_t totemID, CodeCallback callBack = {});
  static void ReveiveHeroMantisTotemReward(int32_t totemID, GoodsCallback callBack = {});
  static void HeroMantisTempleSignIn(GoodsCallback callBack = {});
};

}  // namespace game
