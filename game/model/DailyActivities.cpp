// Daily activities: sign-in, battle pass, the three-bowl game and gift-code goods.
#include <algorithm>

#include "game/core/Constant.hpp"
#include "game/core/Counts.hpp"
#include "game/core/Log.hpp"
#include "game/core/MessageManager.hpp"
#include "game/core/RandomHelper.hpp"
#include "game/core/Utils.hpp"
#include "game/model/ActionHelpers.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/ModelSeams.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticBattlePass.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisEvent.hpp"
#include "game/staticdata/StaticMiniGameSanXian.hpp"
#include "game/staticdata/StaticPayShop.hpp"
#include "game/staticdata/StaticProp.hpp"
#include "game/staticdata/StaticSignIn.hpp"
#include "game/ui/DialogManager.hpp"

namespace game {
namespace {

using GoodsList = ApiHelper::GoodsList;

using model::User;

using model::Append;

// The table row a running sign-in day pays: days 1 to n read their own rows; later days repeat
// the last seven rows, as the sign-in screen shows them. A table under seven rows just cycles.
int SignInRow(int day, int n) {
  // Under seven rows n - 6 would be zero or below, so the formula could not name a valid row; the
  // day goes through unchanged even when it is past n.
  if (day <= n || n < 7) return day;
  // With 30 rows, day 31 gives 0 + 24 = row 24, day 37 gives row 30, and day 38 is back at row 24.
  return (day - n - 1) % 7 + n - 6;
}

// A step's reward lists: the free ones or the pass holder's.
GoodsList GrantStep(const Static_BattlePass_t& row, bool isFree) {
  // The step is not marked as taken here. Both callers must call
  // UserModel::ReceiveBattlePassReward right after, or the same half could be claimed again.
  return isFree ? ApiHelper::UpdateGoods(row.FreeRewardTypes, row.FreeRewardIDs, row.FreeRewardsCount)
                : ApiHelper::UpdateGoods(row.VipRewardTypes, row.VipRewardIDs, row.VipRewardsCount);
}

// One entry of the four parallel lists in a table row. Drawing a prize sets its weight to zero,
// which keeps it out of the next bowl's draw.
struct Prize {
  int type = 0;
  std::string id;
  int64_t count = 0;
  int weight = 0;
};

std::vector<Prize> Prizes(const Static_MiniGameSanXian_t& row) {
  const auto types = Utils::ParseIntStrings(row.RewardType, ';');
  const auto ids = Utils::ParseStrings(row.RewardID, ';');
  const auto counts = Utils::ParseLongStrings(row.RewardCount, ';');
  const auto weights = Utils::ParseIntStrings(row.RewardWeight, ';');
  std::vector<Prize> out;
  // The shortest list sets the number of prizes: four types with three weights give three prizes,
  // and the fourth type is ignored.
  const size_t n = std::min({types.size(), ids.size(), counts.size(), weights.size()});
  for (size_t i = 0; i < n; ++i) out.push_back({types[i], ids[i], counts[i], weights[i]});
  return out;
}

}  // namespace

// ---- sign-in ----

void ApiHelper::SignIn(GoodsCallback callBack) {
  UserModel& user = User();
  // Refusals report code 10 with an empty list and success reports 0, so a caller can tell them
  // apart without reading the goods.
  if (user.mIsSignIn) {
    DialogManager::AddTipDialog("今日已签到");
    if (callBack) callBack(10, {});
    return;
  }
  const int n = StaticDataInterface::SignIn.GetCount();
  // An empty table and a missing row both end as a null row and share the refusal below. The day
  // index starts at 1, so a new player reads row 1.
  const auto* row = n > 0 ? StaticDataInterface::SignIn.GetSignInData(SignInRow(user.mSignInDayIndex, n)) : nullptr;
  if (!row) {
    DialogManager::AddTipDialog("签到已结束");
    if (callBack) callBack(10, {});
    return;
  }
  // The row is chosen and paid with the current day index; user.SignIn() moves the index on
  // afterwards, so it has to come second.
  GoodsList goods = UpdateGoods(row->GoodsType, row->GoodsID, row->GoodsCount, ShowRewardEffectType::Fly);
  user.SignIn();
  if (callBack) callBack(0, goods);
}

// The day flag matters as much as mIsSignIn: ClearDayData sets mIsSignIn back to false whenever
// KEY_SIGN_IN is absent, so without the flag the next day check would reopen the same day.
// AddDayData also marks the record as changed.
void UserModel::SignIn() {
  mIsSignIn = true;
  mSignInDayIndex += 1;
  AddDayData(std::string(Constant::KEY_SIGN_IN));
}

// ---- battle pass ----

bool GameFunction::IsBuyBattlePassReward() {
  // The pass counts as owned as soon as its entry exists. buyTimes is not read, so the refill in
  // ClearPurchaseShopGoodsData, which only zeroes that counter, does not take the pass away.
  return User().mPurchaseGoodsInfos.Contains(std::string(Constant::BattlePassVIP));
}

// Conditions are tested in the order reached, pass owned, not yet taken, and the first that fails
// picks the tip. isShow only controls the tip, so loops can pass false and probe many steps
// silently.
bool GameFunction::IsCanReceivedBattlePassReward(int32_t drawTimes, bool isFree, bool isShow) {
  const UserModel& user = User();
  const auto refuse = [isShow](const char* tip) {
    if (isShow) DialogManager::AddTipDialog(tip);
    return false;
  };
  if (user.mDrawCardListHeroMantisIndex < drawTimes) return refuse("达成条件可领取");
  if (!isFree && !IsBuyBattlePassReward()) return refuse("请先购买战令特权");
  const auto* entry = user.mBattlePassRewardInfos.Find(drawTimes);
  // A missing or null entry means neither half of this step has been taken. Entries are created
  // only at the first claim.
  if (!entry || !*entry) return true;
  if (isFree ? (*entry)->freeReward : (*entry)->payReward) return refuse("奖励不能重复领取");
  return true;
}

int32_t GameFunction::FindAvailableForCollectionIndex() {
  const int32_t opened = User().mDrawCardListHeroMantisIndex;
  for (const auto& row : StaticDataInterface::BattlePass.GetAllBattlePass()) {
    // Stopping here relies on the rows coming in rising Chapter order; a reachable step placed
    // after a higher one would not be found.
    if (row.Chapter > opened) return -1;
    if (IsCanReceivedBattlePassReward(row.Chapter, true, false) ||
        IsCanReceivedBattlePassReward(row.Chapter, false, false))
      return row.Chapter;
  }
  return -1;
}

void ApiHelper::ReciveBattlePassReward(int32_t chapterID, bool isFree, GoodsCallback callBack) {
  // This check shows its own tip, so the refusal only has to inform the callback.
  if (!GameFunction::IsCanReceivedBattlePassReward(chapterID, isFree, true)) {
    if (callBack) callBack(10, {});
    return;
  }
  const auto* row = StaticDataInterface::BattlePass.GetBattlePass(chapterID);
  if (!row) {
    DialogManager::AddTipDialog(GameFunction::GetTranslationText("不存在的战令奖励{0}", "{0}", std::to_string(chapterID)));
    if (callBack) callBack(10, {});
    return;
  }
  GoodsList goods = GrantStep(*row, isFree);
  User().ReceiveBattlePassReward(chapterID, isFree);
  if (callBack) callBack(0, goods);
}

void ApiHelper::ReceiveBattlePassReward(GoodsCallback callBack) {
  UserModel& user = User();
  const int32_t opened = user.mDrawCardListHeroMantisIndex;
  GoodsList goods;
  // Kept apart from goods because a step can be granted and marked even if its reward list turns
  // out empty; testing goods would then report that nothing was left.
  bool granted = false;
  for (const auto& row : StaticDataInterface::BattlePass.GetAllBattlePass()) {
    if (row.Chapter > opened) break;
    for (bool isFree : {true, false}) {
      // Each half is checked by itself, so a player without the pass collects the free halves and
      // the paid ones stay open for a later purchase.
      if (!GameFunction::IsCanReceivedBattlePassReward(row.Chapter, isFree, false)) continue;
      Append(goods, GrantStep(row, isFree));
      user.ReceiveBattlePassReward(row.Chapter, isFree);
      granted = true;
    }
  }
  if (!granted) {
    if (callBack) callBack(10, {});
    DialogManager::AddTipDialog("奖励已全部领取");
    return;
  }
  if (callBack) callBack(0, goods);
}

// Marks one half of one step. The entry is made on first use, and the other half's flag is left
// alone. The message goes out last, so a listener that reads the record already finds the claim in
// it.
void UserModel::ReceiveBattlePassReward(int32_t chapterID, bool isFree) {
  auto& entry = mBattlePassRewardInfos[chapterID];
  if (!entry) {
    entry = std::make_shared<BattlePassRewardInfo>();
    entry->chapterID = chapterID;
  }
  (isFree ? entry->freeReward : entry->payReward) = true;
  mDataIsChanged = true;
  MessageManager::Instance().EmitMessage(Constant::MSG_REWARD_BATTLEPASS);
}

// ---- three-bowl game ----

void ApiHelper::StartPlaySanXianGuiDong(bool isAd, bool isGuide,
                                        std::function<void(int32_t, const SanXianGuiDongInfo*)> callBack) {
  UserModel& user = User();
  const auto& config = StaticDataInterface::Configs;
  // Free and advertisement rounds have separate counters and limits, and reaching the limit counts
  // as spent: with a limit of 3, the fourth round is refused.
  const bool spent = isAd ? user.mSanXianGuiDongAdsTimes >= config.GetIntDataById("SanXianMaxADCount")
                          : user.mSanXianGuiDongTimes >= config.GetIntDataById("SanXianCount");
  if (spent) {
    if (callBack) callBack(10, nullptr);
    DialogManager::AddTipDialog("当日次数已用完");
    return;
  }
  // The variant is checked before the round is counted, so bad table data costs no round.
  const auto* row = StaticDataInterface::MiniGameSanXian.GetRandomMiniGameDataByWeight(isGuide ? 1 : -1);
  std::vector<Prize> prizes = row ? Prizes(*row) : std::vector<Prize>{};
  const auto drawable = std::count_if(prizes.begin(), prizes.end(), [](const Prize& p) { return p.weight > 0; });
  // Two of the three bowls hold a prize and every draw uses one up, so at least two prizes need a
  // positive weight. Otherwise the second draw would have only zero weights.
  if (drawable < 2) {
    Log::Error("三仙归洞奖励配置不足两项");
    if (callBack) callBack(10, nullptr);
    return;
  }
  if (isAd) user.StartPlaySanXianGuiDongByAds();
  else user.StartPlaySanXianGuiDong();

  SanXianGuiDongInfo info;
  info.times = row->ExchangeNum;
  info.speed = row->ExchangeSpeed;
  const int empty = RandomHelper::RandomRange(0, 3);
  for (int bowl = 0; bowl < 3; ++bowl) {
    // The null entry keeps the bowl's place in goodsList. If bowl 1 is the empty one and each
    // prize yields one entry, the list reads prize, null, prize.
    if (bowl == empty) {
      info.goodsList.push_back(nullptr);
      continue;
    }
    // Among the prizes not drawn yet.
    std::vector<int> weights;
    for (const auto& p : prizes) weights.push_back(std::max(p.weight, 0));
    const int pick = RandomHelper::RandomWeightsIndex(weights);
    Prize& prize = prizes[static_cast<size_t>(pick)];
    // Cleared before the prize is looked up, so one that proves invalid cannot be drawn for the
    // other bowl either.
    prize.weight = 0;
    auto entries = GameFunction::GetGoodsInfo(static_cast<GoodsType>(prize.type), prize.id, prize.count);
    // An invalid prize leaves its bowl empty instead of ending the round, which has already been
    // counted.
    if (!entries || entries->empty()) {
      Log::Error("三仙归洞奖励无效:" + prize.id);
      info.goodsList.push_back(nullptr);
      continue;
    }
    Append(info.goodsList, *entries);
  }
  const auto swapWeights = Utils::ParseIntStrings(row->ActionWeight, ';');
  // One swap is drawn per exchange, matching info.times. Action types start at 1 while the drawn
  // index starts at 0, hence the + 1.
  for (int i = 0; i < row->ExchangeNum; ++i) info.actionTypes.push_back(RandomHelper::RandomWeightsIndex(swapWeights) + 1);
  // info is a local, so the pointer is valid only during the callback; a receiver that needs the
  // round later must copy it.
  if (callBack) callBack(0, &info);
  GameFunction::ExecTaskEvent(TaskType::FinishedSanYuanCount, 1, -1);
  AnalyticsSeam::Get().SanXianGuiDong();
}

void UserModel::StartPlaySanXianGuiDong() {
  mSanXianGuiDongTimes += 1;
  AddDayData(std::string(Constant::KEY_SMALL_GAME_TIMES));
}

// Uses the same day flag as the free rounds, so ClearDayData resets both counters together once
// the flag is gone.
void UserModel::StartPlaySanXianGuiDongByAds() {
  mSanXianGuiDongAdsTimes += 1;
  AddDayData(std::string(Constant::KEY_SMALL_GAME_TIMES));
}

// ---- gift codes ----

// The items come from the server: one that would take props or name nothing we know is
// skipped (logged) instead of reaching the player as a loss or a tip.
GoodsList ApiHelper::ReceiveGiftBagByExchange(const std::string& giftType, const std::string& giftID, int64_t number) {
  if (giftType == "shop") {
    // number plays no part for shop goods; the shop row named by giftID has to exist before it is
    // paid.
    if (!StaticDataInterface::PayShop.GetPayShop(giftID)) {
      Log::Warning("兑换码奖励：商品不存在 " + giftID);
      return {};
    }
    return ReceiveShopGoodsReward(giftID);
  }
  if (giftType == "prop") {
    if (number <= 0) {
      Log::Warning("兑换码奖励：数量无效 " + giftID + " " + std::to_string(number));
      return {};
    }
    // The cap itself is still accepted; only a larger number is refused.
    if (number > counts::kMaxOutsideGrant) {
      Log::Warning("兑换码奖励：数量超出上限 " + giftID + " " + std::to_string(number));
      return {};
    }
    if (!StaticDataInterface::Props.GetProps(giftID)) {
      Log::Warning("兑换码奖励：道具不存在 " + giftID);
      return {};
    }
    return UpdateProps(giftID, number, ShowRewardEffectType::Fly);
  }
  // An unknown gift type yields an empty list, the same result as a refused item.
  return {};
}

}  // namespace game
