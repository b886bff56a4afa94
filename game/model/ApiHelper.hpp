// The player actions: each checks the tables and the player state, then changes the state,
// emits its routes and calls back (0 done, 10 refused).
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/model/ModelEnums.hpp"
#include "game/model/Records.hpp"

namespace game {

class ApiHelper {
 public:
  using GoodsList = std::vector<std::shared_ptr<GoodsInfo>>;
  using Position = std::array<float, 3>;

  // Lays an egg of two owned mantises in a nest slot.
  static void GenerateEgg(int64_t mantisUID1, int64_t mantisUID2, int32_t slotIndex,
                          std::function<void(int32_t)> callBack = {});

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

  // Hero mantises.
  using TalentList = std::vector<TalentInfo>;
  using CodeCallback = std::function<void(int32_t)>;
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
