// Shortage offers, the advertisement box and the one gate every rewarded video goes through.
#include "game/core/Constant.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/ModelSeams.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticTranslationText.hpp"
#include "game/ui/DialogManager.hpp"

namespace game {
namespace {

using GoodsList = ApiHelper::GoodsList;

// Pays each entry out through UpdateGoods and gathers what those calls return, so the callbacks of
// Offer and ReceiveAdsBoxReward receive that result rather than the requested list. An absent list
// pays nothing and gives an empty result.
GoodsList Grant(const std::optional<GoodsList>& goods) {
  GoodsList out;
  if (!goods) return out;
  for (const auto& g : *goods) {
    auto part = ApiHelper::UpdateGoods(static_cast<int32_t>(g->type), g->ID, g->count, ShowRewardEffectType::Fly);
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

// Runs the gate first and builds the reward second: reward is passed as a callable so that a
// refused offer never computes it. A refusal reports code 10 with an empty list. Code 0 means the
// gate let the offer through, and the list can still be empty if reward returned nothing.
void Offer(bool isAds, const ApiHelper::GoodsCallback& callBack, const std::function<std::optional<GoodsList>()>& reward) {
  if (!ApiHelper::IsCanUseResourceNotEnough(isAds)) {
    if (callBack) callBack(10, {});
    return;
  }
  GoodsList got = Grant(reward());
  if (callBack) callBack(0, got);
}

}  // namespace

// Asks the same question as the ad branch of IsCanUseResourceNotEnough without using up a try. The
// comparison is strict: with a limit of 5, counts 0 to 4 pass and 5 does not. The argument is
// ignored.
bool GameFunction::JudgePropIsHaveAdsCount(int32_t) {
  return UserModel::Instance()->mGoldEnoughAdsTimes < StaticDataInterface::Configs.GetIntDataById("ADGoldInadequateCount");
}

std::optional<GoodsList> GameFunction::GetAdsBoxReward() {
  const auto& config = StaticDataInterface::Configs;
  // The parity of the boxes taken so far picks the currency: 0 gives gold, 1 diamonds, 2 gold
  // again. ReceiveAdsReward advances the number, which is what makes the two alternate.
  if (UserModel::Instance()->mAdsBoxNumber % 2 != 0)
    return GetDiamondNotEnoughReward(config.GetIntDataById("ADRewardDiamond"), false);
  return GetGoldNotEnoughReward(config.GetIntDataById("ADRewardGold"), false);
}

void GameFunction::ShowRewardAd(const std::string& adPosition, std::function<void()> callBack,
                                std::function<void()> fialCallBack) {
  AnalyticsSeam::Get().OnRewardVideoButtonClick(adPosition);
  // With the privilege no video is requested: the success callback and the task event run before
  // this call returns, so callers must cope with callBack firing synchronously.
  if (IsBuyFreeAdsVip()) {
    if (callBack) callBack();
    ExecTaskEvent(TaskType::AdsOnce, 1, -1);
    DialogManager::AddTipDialog(StaticDataInterface::TranslationText.GetText("已购买特权，跳过广告"));
    return;
  }
  DialogManager::AddLoadingCricle(2.f);
  // Both callbacks are captured by value because the video may end after this function has
  // returned. Only a FINISHED close pays out and counts for the task; on another close type
  // neither callBack nor fialCallBack runs from this handler.
  RewardedVideoSeam::Get().ShowRewardAd(
      adPosition,
      [callBack](AdCloseType type) {
        // Removed before the close type is looked at, so a video closed early takes the loading
        // circle away too.
        DialogManager::RemoveLoadingCricle();
        if (type != AdCloseType::FINISHED) return;
        if (callBack) callBack();
        ExecTaskEvent(TaskType::AdsOnce, 1, -1);
      },
      [fialCallBack] {
        if (fialCallBack) fialCallBack();
        DialogManager::RemoveLoadingCricle();
      });
}

// Not a plain query: a true answer has already used up an ad try or spent the diamonds. Call it
// once per offer, and only when the reward will follow.
bool ApiHelper::IsCanUseResourceNotEnough(bool isAds) {
  UserModel& user = *UserModel::Instance();
  const auto& config = StaticDataInterface::Configs;
  if (isAds) {
    if (user.mGoldEnoughAdsTimes < config.GetIntDataById("ADGoldInadequateCount")) {
      user.UpdateGoldEnoughTimes();
      return true;
    }
    DialogManager::AddTipDialog("今日次数已达上限");
    return false;
  }
  const int64_t price = config.GetLongDataById("Diamond_God_AD_Count");
  const std::string id(Constant::Diamond_God);
  // Both calls take a signed change, hence the minus: a price of 20 is checked and then booked as
  // -20. The check must come first, since UpdateProps is what takes the amount. The daily ad count
  // is not touched on this path.
  if (!PropsIsEnough(id, -price, true)) return false;
  UpdateProps(id, -price, ShowRewardEffectType::Fly);
  return true;
}

void ApiHelper::ReceiveGoldNotEnoughAdsReward(bool isAds, GoodsCallback callBack) {
  Offer(isAds, callBack, [] { return GameFunction::GetGoldNotEnoughReward(60, true); });
}
void ApiHelper::ReceiveExpNotEnoughAdsReward(bool isAds, GoodsCallback callBack) {
  Offer(isAds, callBack, [] { return GameFunction::GetExpNotEnoughReward(60, true); });
}
void ApiHelper::ReceiveGodExpNotEnoughAdsReward(bool isAds, GoodsCallback callBack) {
  Offer(isAds, callBack, [] { return GameFunction::GetGodExpNotEnoughReward(60, true); });
}
void ApiHelper::ReceiveLeafNotEnoughAdsReward(bool isAds, GoodsCallback callBack) {
  Offer(isAds, callBack, [] { return GameFunction::GetLeafNotEnoughReward(60, true); });
}
void ApiHelper::ReceiveMantisSoulNotEnoughAdsReward(bool isAds, GoodsCallback callBack) {
  Offer(isAds, callBack, [] { return std::optional<GoodsList>(GameFunction::GetMantisSoulNoEnoughReward()); });
}
void ApiHelper::ReceiveSkipBreedEggAdsReward(bool isAds, GoodsCallback callBack) {
  Offer(isAds, callBack, [] { return GameFunction::GetSkipBreedEggNotEnoughReward(); });
}
void ApiHelper::ReceiveDiamondNotEnoughAdsReward(bool, GoodsCallback) {}
void ApiHelper::ReceiveDiamondGodNotEnoughAdsReward(bool, GoodsCallback) {}

void ApiHelper::TriggerAdsBox() { UserModel::Instance()->RefreshAdsBoxStatus(); }
void ApiHelper::ReceiveAdsBoxReward(GoodsCallback callBack) {
  // The reward has to be chosen before ReceiveAdsReward raises mAdsBoxNumber. The other way round,
  // the parity would flip and the player would get the other currency.
  GoodsList got = Grant(GameFunction::GetAdsBoxReward());
  UserModel::Instance()->ReceiveAdsReward();
  if (callBack) callBack(0, got);
}
void ApiHelper::ReceiveAdsBoxTimesMantis(GoodsCallback) {}

// Closes one box: hides it, restarts its countdown from the config and moves mAdsBoxNumber on, so
// the next GetAdsBoxReward picks the other currency.
void UserModel::ReceiveAdsReward() {
  mAdsBoxStatus = AdsBoxStatus::Hide;
  mAdsBoxNumber += 1;
  mAdsBoxDownTime = StaticDataInterface::Configs.GetLongDataById("ADRewardTime");
  mAdsBoxReceiveTimes += 1;
  mDataIsChanged = true;
}

void UserModel::UpdateSkipBreedEggAdsTimes() {
  mSkipBreedEggAdsTimes += 1;
  AddDayData(std::string(Constant::KEY_SKIP_BREED_EGG_ADS_TIMES));
}

}  // namespace game
