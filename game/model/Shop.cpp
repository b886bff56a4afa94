// Shop and offers: taking an offer and what it grants, perk gifts, three-day packs, the chapter
// pack and the rule that pushes an offer on a game event.
#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

#include "game/core/Constant.hpp"
#include "game/core/Log.hpp"
#include "game/core/MessageManager.hpp"
#include "game/core/RandomHelper.hpp"
#include "game/core/Utils.hpp"
#include "game/core/WorldTimeManager.hpp"
#include "game/model/ActionHelpers.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/PurchaseProvider.hpp"
#include "game/model/RunningManager.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisGrows.hpp"
#include "game/staticdata/StaticPayShop.hpp"
#include "game/staticdata/StaticProp.hpp"
#include "game/staticdata/StaticThreeDayGift.hpp"
#include "game/staticdata/StaticTranslationText.hpp"
#include "game/staticdata/StaticUnlock.hpp"
#include "game/ui/DialogManager.hpp"

namespace game {
namespace {

using GoodsList = ApiHelper::GoodsList;

using model::User;

bool HasId(const std::vector<std::string>& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

using model::Append;

std::string Tr(const std::string& text) { return StaticDataInterface::TranslationText.GetText(text); }

// Holds the provider shared by Get and Set. As a function-local static it is created on first use,
// whatever the start-up order of other globals.
std::shared_ptr<IPurchaseProvider>& ProviderSlot() {
  static std::shared_ptr<IPurchaseProvider> slot;
  return slot;
}

// Read in both directions, by ID and by type. Each ID and each type appears once, which keeps the
// two lookups inverse to each other; a new row has to preserve that.
constexpr std::pair<const char*, VipType> kVipOffers[] = {
    {"AdsVip1", VipType::RemoveAD},       {"AdsVip2", VipType::Breed},
    {"VipGroup1", VipType::RemoveAD_Breed}, {"AdsVip3", VipType::ResourceCard},
    {"VipGroup2", VipType::RemoveAD_Breed_ResourceCard}, {"AdsVip4", VipType::RemoveADHalfPrice},
};

// A "year/month/day" cell at the given UTC+8 wall-clock time; none unless it names a real date.
std::optional<int64_t> DayCell(const std::string& cell, int hour, int minute, int second) {
  const std::vector<std::string> parts = Utils::ParseStrings(cell, '/');
  if (parts.size() != 3) return std::nullopt;
  const int y = Utils::IntParseByString(parts[0]);
  const int m = Utils::IntParseByString(parts[1]);
  const int d = Utils::IntParseByString(parts[2]);
  if (m < 1 || m > 12 || d < 1 || d > 31) return std::nullopt;
  const DateTime t = DateTime::FromCivil(y, m, d, hour, minute, second);
  // The range test lets 2024/2/30 through, but no date can have those parts, so comparing them
  // after the conversion rejects it.
  if (t.Year() != y || t.Month() != m || t.Day() != d) return std::nullopt;
  return Utils::DateTimeToTimestamp(t, 8);
}

// The push rule reads every offer's window on each game event; the same few date texts recur, so
// each is read once (the result depends on the text alone).
std::optional<int64_t> WindowEdge(const std::string& cell, bool end) {
  // Two maps, because the same text means 00:00:00 as a start and 23:59:59 as an end. Cells that
  // are not dates are remembered too, as an empty result.
  static std::unordered_map<std::string, std::optional<int64_t>> starts, ends;
  auto& cache = end ? ends : starts;
  if (auto it = cache.find(cell); it != cache.end()) return it->second;
  auto value = end ? DayCell(cell, 23, 59, 59) : DayCell(cell, 0, 0, 0);
  cache.emplace(cell, value);
  return value;
}

// Null both when the event came without parameters and when the key is absent, so callers need a
// single test.
const std::string* Parameter(const GameFunction::PushParameters* parameters, UnlockFunticonType key) {
  return parameters ? parameters->Find(key) : nullptr;
}

// The grant of one offer; `chain` holds the offers being granted around it, so an offer that
// names itself (directly or through others) as nested content is not granted twice over.
GoodsList ReceiveShopGoods(const std::string& shopGoodsID, std::set<std::string>& chain) {
  // An offer ID missing from the table grants nothing and records no purchase.
  GoodsList out;
  const auto* row = StaticDataInterface::PayShop.GetPayShop(shopGoodsID);
  if (!row) return out;
  // If A contains B and B contains A, the contents of A and B are granted, while the inner A stops
  // here, logs the error and adds nothing.
  if (!chain.insert(shopGoodsID).second) {
    Log::Error("礼包嵌套自身:" + shopGoodsID);
    return out;
  }
  UserModel& user = User();
  // Has to be read before PurchaseShopGoods below, which puts the ID on this list. Read
  // afterwards, the first-purchase extra would never apply.
  const bool first = !row->FirstGiveCounts.empty() && !HasId(user.mShopFirtstBuyGoodsIDs, shopGoodsID);
  for (size_t i = 0; i < row->RewardTypes.size(); ++i) {
    const std::string id = i < row->RewardIds.size() ? row->RewardIds[i] : std::string();
    int64_t count = i < row->RewardCounts.size() ? row->RewardCounts[i] : 0;
    // With a count of 100 and a first-purchase extra of 50, the first purchase gives 150 and later
    // ones 100.
    if (first && i < row->FirstGiveCounts.size()) count += row->FirstGiveCounts[i];
    // A nested offer goes through the whole routine, so it also gets its own purchase record and
    // first-purchase extra. This is how a bundle makes the offers inside it count as bought.
    if (static_cast<GoodsType>(row->RewardTypes[i]) == GoodsType::Gift)
      Append(out, ReceiveShopGoods(id, chain));
    else
      Append(out, ApiHelper::UpdateGoods(row->RewardTypes[i], id, count, ShowRewardEffectType::Fly));
  }
  // The bonus fixed when the offer was pushed; copied, since taking the offer drops its record.
  if (const auto* push = user.mGiftPushInfos.Find(shopGoodsID); push && *push) {
    const auto bonus = (*push)->rewardInfos;
    for (const auto& g : bonus)
      if (g) Append(out, ApiHelper::UpdateGoods(static_cast<int32_t>(g->type), g->ID, g->count,
                                                ShowRewardEffectType::Fly));
  }
  // Comes after the first-purchase test and the pushed bonus, both of which read state that this
  // call changes. It comes before the notifications below, so the push rules already see the offer
  // as bought.
  user.PurchaseShopGoods(shopGoodsID);
  GameFunction::PushParameters parameters;
  // A divine pack or VIP purchase is itself an event that may push a further offer; its ID travels
  // under the Vip key, where DuringPush looks it up. A three-day pack only asks for its red mark
  // to be refreshed.
  switch (static_cast<PayShopGiftType>(row->GiftType)) {
    case PayShopGiftType::DivineGiftPack:
      parameters[UnlockFunticonType::Vip] = shopGoodsID;
      GameFunction::NotifyGiftPush(GiftPushType::Gift_Buy, &parameters);
      break;
    case PayShopGiftType::VIP:
      parameters[UnlockFunticonType::Vip] = shopGoodsID;
      GameFunction::NotifyGiftPush(GiftPushType::Gift_Unlock, &parameters);
      break;
    case PayShopGiftType::ThreeDay:
      MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_THREEDAY_GIFT_RED);
      break;
    default: break;
  }
  // The chain holds only offers still being granted. Taking this one out again lets the same offer
  // appear twice side by side in a bundle and be granted both times.
  chain.erase(shopGoodsID);
  return out;
}

// The offer groups (GiftType) with a pushed offer still cooling down.
std::set<int> CoolingGiftTypes(const UserModel& user) {
  std::set<int> out;
  for (const auto& [id, push] : user.mGiftPushInfos) {
    // One cooling offer puts its whole GiftType in the set. Offers no longer in the table are
    // skipped, as their type cannot be known.
    if (!push || push->coolTime <= 0) continue;
    if (const auto* row = StaticDataInterface::PayShop.GetPayShop(id)) out.insert(row->GiftType);
  }
  return out;
}

// Declared ahead because the push methods use it before its definition further down.
bool DuringPush(const Static_PayShop_t& row, GiftPushType unlcokType, const GameFunction::PushParameters* parameters,
                const std::set<int>& cooling);

void OpenPushDialog(const Static_PayShop_t& row, const std::string& dialogRes, std::shared_ptr<ParamMap> params) {
  // IsPop 1 shows the dialog at once, over whatever is open. Other offers wait in the delayed
  // queue at priority 0, which refuses a dialog path that is already waiting.
  if (row.IsPop == 1) {
    DialogManager::CreateDialog(dialogRes, std::move(params), {});
    return;
  }
  if (RunningManager::Instance) RunningManager::Instance->AddDelayDialog(dialogRes, std::move(params), 0);
}

}  // namespace

// Returns the provider that was set, or the local one when the slot is empty. The reference is not
// to be kept across a call to Set, which may release the object behind it.
IPurchaseProvider& PurchaseProvider::Get() {
  static LocalPurchaseProvider local;
  auto& slot = ProviderSlot();
  return slot ? *slot : local;
}

// Passing null brings the local provider back.
void PurchaseProvider::Set(std::shared_ptr<IPurchaseProvider> provider) { ProviderSlot() = std::move(provider); }

// ---- actions ----

void ApiHelper::PurchaseShopGoods(const std::string& shopGoodsId, const std::string& purchasePosition,
                                  GoodsCallback callBack) {
  // Common refusal: result 10 with no goods, against 0 for success. An empty tip shows no message.
  // It borrows callBack by reference, so it must not outlive this call.
  const auto refuse = [&callBack](const std::string& tip) {
    if (!tip.empty()) DialogManager::AddTipDialog(tip);
    if (callBack) callBack(10, {});
  };
  if (!WorldTimeManager::IsClockTrusted()) return refuse("请检查当前网络");
  const auto* row = StaticDataInterface::PayShop.GetPayShop(shopGoodsId);
  if (!row) return refuse("不存在的内购商品");
  // SellTimes above 0 is the purchase limit: with 3, the fourth attempt is refused. At 0 or below
  // this check sets no limit.
  if (const auto* entry = User().mPurchaseGoodsInfos.Find(shopGoodsId);
      entry && *entry && row->SellTimes > 0 && (*entry)->buyTimes >= row->SellTimes)
    return refuse("该商品已售罄");
  switch (static_cast<ShopCurrencyType>(row->CurrencyType)) {
    case ShopCurrencyType::Gold:
    case ShopCurrencyType::Diamond: {
      const std::string currency(static_cast<ShopCurrencyType>(row->CurrencyType) == ShopCurrencyType::Gold
                                     ? Constant::Gold_ID
                                     : Constant::Diamond_ID);
      // Both calls below take a change in amount, hence the minus sign: a price of 50 is passed as
      // -50.
      const int64_t price = row->SellPrice;
      if (!PropsIsEnough(currency, -price, true)) return refuse("");
      // Runs only once the balance has been found sufficient, and before the goods are granted, so
      // goods of the same currency cannot help pay for the offer.
      UpdateProps(currency, -price, ShowRewardEffectType::Fly);
      GoodsList goods = ReceiveShopGoodsReward(shopGoodsId);
      MessageManager::Instance().EmitMessage(Constant::MSG_UPDATE_PROPS);
      if (callBack) callBack(0, goods);
      return;
    }
    case ShopCurrencyType::Dollar:
      // The ID and callBack are captured by value because the provider may answer after this
      // method has returned.
      PurchaseProvider::Get().Purchase(shopGoodsId, purchasePosition, [shopGoodsId, callBack](bool paid) {
        if (!paid) {
          if (callBack) callBack(10, {});
          return;
        }
        // Goods are granted only on a paid answer. The upload message follows the grant, so the
        // new goods and the purchase record are already part of the state by then.
        GoodsList goods = ReceiveShopGoodsReward(shopGoodsId);
        if (callBack) callBack(0, goods);
        MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_UPLOAD_REMOTE_DATA);
        MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_PAY_VIP);
      });
      return;
    default:
      Log::Error("商品货币类型未知:" + shopGoodsId);
      return;
  }
}

GoodsList ApiHelper::ReceiveShopGoodsReward(const std::string& shopGoodsID) {
  // Each top-level grant starts with an empty chain; nested grants share it through the reference.
  std::set<std::string> chain;
  return ReceiveShopGoods(shopGoodsID, chain);
}

// Daily claim for a VIP offer: it must have been bought and must not yet be on today's list.
// Refusals return 10, as in the other actions.
void ApiHelper::ReceiveVipDayReward(const std::string& giftID, GoodsCallback callBack) {
  const auto* row = StaticDataInterface::PayShop.GetPayShop(giftID);
  if (!GameFunction::IsBuyVip(giftID)) {
    DialogManager::AddTipDialog(Tr("购买") + Tr(row ? row->Name : std::string()) + Tr("领取"));
    if (callBack) callBack(10, {});
    return;
  }
  UserModel& user = User();
  if (HasId(user.mVipDayGifts, giftID)) {
    DialogManager::AddTipDialog("今日已领取");
    if (callBack) callBack(10, {});
    return;
  }
  GoodsList goods;
  // The daily content is the row named by DayRewardGiftID. Its goods are added directly and not
  // through ReceiveShopGoods, so claiming does not count as a purchase of that row. The loop ends
  // at the shortest of the three columns.
  if (const auto* day = row ? StaticDataInterface::PayShop.GetPayShop(row->DayRewardGiftID) : nullptr)
    for (size_t i = 0; i < day->RewardTypes.size() && i < day->RewardIds.size() && i < day->RewardCounts.size(); ++i)
      Append(goods, UpdateGoods(day->RewardTypes[i], day->RewardIds[i], day->RewardCounts[i],
                                ShowRewardEffectType::Fly));
  // Puts the offer on today's list, which is what makes a second claim fail the test above.
  user.ReceiveVipDayReward(giftID);
  if (callBack) callBack(0, goods);
}

void ApiHelper::ThreeDayGiftSignIn(const std::string& giftID, GoodsCallback callBack) {
  const auto refuse = [&callBack](const char* tip) {
    DialogManager::AddTipDialog(tip);
    if (callBack) callBack(10, {});
  };
  if (!GameFunction::IsBuyThreeDayGift(giftID)) return refuse("激活三日豪礼可以领取奖励");
  UserModel& user = User();
  // The lookup inserts a null entry when the pack has none, and the block below fills it at once.
  auto& info = user.mThreeDayGiftInfos[giftID];
  if (!info) {
    // Taken before its pack record existed: it starts at day 1.
    info = std::make_shared<ThreeDayGiftInfo>();
    info->giftID = giftID;
    info->dayIndex = 1;
  }
  // Tested before the day's row is looked up, so after the last claim the player is told that
  // today's reward is taken, not that the pack has ended.
  if (info->isSigin) return refuse("今日已领取");
  // The end of a pack is simply a missing row: with rows for days 1 to 3, day 4 finds none and is
  // refused.
  const auto* row = StaticDataInterface::ThreeDayGift.GetThreeDayGift(giftID, info->dayIndex);
  if (!row) return refuse("三日豪礼已结束");
  GoodsList goods;
  for (size_t i = 0; i < row->GoodsType.size() && i < row->GoodsID.size() && i < row->GoodsCount.size(); ++i)
    Append(goods, UpdateGoods(row->GoodsType[i], row->GoodsID[i], row->GoodsCount[i], ShowRewardEffectType::Fly));
  // Moves the pack to its next day, so it has to come after the row for the current day has been
  // read.
  user.ReceiveThreeDayGift(giftID);
  if (callBack) callBack(0, goods);
}

void ApiHelper::AddGiftPushInfo(const std::string& giftID) { User().AddGiftPushInfo(giftID); }

// ---- state operations ----

void UserModel::PurchaseShopGoods(const std::string& shopGoodsId) {
  // Records a purchase without granting or charging anything; ReceiveShopGoods does the granting.
  // An unknown ID changes nothing.
  const auto* row = StaticDataInterface::PayShop.GetPayShop(shopGoodsId);
  if (!row) return;
  auto& entry = mPurchaseGoodsInfos[shopGoodsId];
  if (!entry) {
    entry = std::make_shared<PurchaseShopInfo>();
    entry->goodsID = shopGoodsId;
  }
  entry->buyTimes += 1;
  // The guard keeps an ID on the list once, however often the offer is bought.
  if (!HasId(mShopFirtstBuyGoodsIDs, shopGoodsId)) mShopFirtstBuyGoodsIDs.push_back(shopGoodsId);
  // Removing the push record also ends this offer's cool-down, its push count and its fixed bonus.
  // A later push starts a new record with a new draw.
  mGiftPushInfos.Erase(shopGoodsId);
  switch (static_cast<PayShopGiftType>(row->GiftType)) {
    case PayShopGiftType::TempleEnergy:
      // Buying temple energy restarts its sign-in at day 1, not yet signed. The totem caches are
      // dropped so that their limits are computed again.
      mHeroMantisTempleIsSignIn = false;
      mHeroMantisTempleSignInIndex = 1;
      RemoveMantisTotemCacheData();
      break;
    case PayShopGiftType::ThreeDay: BuyThreeDayGift(shopGoodsId); break;
    default: break;
  }
  mDataIsChanged = true;
}

// Buying the pack again reuses its record but restarts it at day 1, ready to claim.
void UserModel::BuyThreeDayGift(const std::string& giftID) {
  auto& info = mThreeDayGiftInfos[giftID];
  if (!info) {
    info = std::make_shared<ThreeDayGiftInfo>();
    info->giftID = giftID;
  }
  info->dayIndex = 1;
  info->isSigin = false;
  mDataIsChanged = true;
}

void UserModel::ReceiveThreeDayGift(const std::string& giftID) {
  auto* info = mThreeDayGiftInfos.Find(giftID);
  // Without a pack record nothing is advanced and no day data is written.
  if (!info || !*info) return;
  (*info)->dayIndex += 1;
  (*info)->isSigin = true;
  AddDayData(std::string(Constant::KEY_THREE_DAY_GIFT_SIGN));
}

void UserModel::ReceiveVipDayReward(const std::string& giftID) {
  // Keeps the list free of duplicates even if a caller has not checked first.
  if (!HasId(mVipDayGifts, giftID)) mVipDayGifts.push_back(giftID);
  AddDayData(std::string(Constant::KEY_VIP_DAY_REWARD));
}

// The first push creates the record with its bonus and time limit. Later pushes find it and only
// raise the count and restart the cool-down.
void UserModel::AddGiftPushInfo(const std::string& giftID) {
  const auto* row = StaticDataInterface::PayShop.GetPayShop(giftID);
  if (!row) return;
  auto& info = mGiftPushInfos[giftID];
  if (!info) {
    info = std::make_shared<GiftPushInfo>();
    info->giftID = giftID;
    // The bonus is fixed now: a bundle's amounts and a random mantis are drawn at the push.
    for (size_t i = 0; i < row->ExtraRewardTypes.size(); ++i) {
      const std::string id = i < row->ExtraRewardIds.size() ? row->ExtraRewardIds[i] : std::string();
      const int64_t count = i < row->ExtraRewardCounts.size() ? row->ExtraRewardCounts[i] : 0;
      // One table entry may unfold into several goods, so they are appended as a range; an entry
      // that yields nothing is skipped.
      if (auto goods = GameFunction::GetGoodsInfo(static_cast<GoodsType>(row->ExtraRewardTypes[i]), id, count))
        info->rewardInfos.insert(info->rewardInfos.end(), goods->begin(), goods->end());
    }
    // The table value is multiplied by 60, so 30 is stored as 1800. It is set only on creation, so
    // another push does not extend a running offer.
    info->limitTime = static_cast<int64_t>(row->LimitDownTime) * 60;
  }
  info->pushTimes += 1;
  // Restarted on every push. While it is above 0, CoolingGiftTypes blocks the offer's whole group.
  info->coolTime = row->PushCD;
  AddDayData(std::string(Constant::KEY_GIFT_PUST_TIMES));
}

// ---- rules ----

bool GameFunction::IsBuyVip(const std::string& purchaseID) { return User().mPurchaseGoodsInfos.Contains(purchaseID); }
// The record's existence is enough, whatever its count. It stays after the pack's last day, so the
// end of the pack is found in ThreeDayGiftSignIn instead.
bool GameFunction::IsBuyThreeDayGift(const std::string& giftID) { return User().mPurchaseGoodsInfos.Contains(giftID); }
bool GameFunction::IsGetDayVipGift(const std::string& giftID) { return HasId(User().mVipDayGifts, giftID); }

bool GameFunction::IsHaveFreGift() {
  const auto* entry = User().mPurchaseGoodsInfos.Find("FreeGift");
  // Here the count matters as well: the gift is still available with no record, a null one, or one
  // with 0 purchases.
  return !entry || !*entry || (*entry)->buyTimes == 0;
}

// Looks at the props the player holds, not at the purchase records used by IsBuyVip.
bool GameFunction::IsBuyBreedVip() { return User().mProps.Contains("VipBreed"); }
bool GameFunction::IsBuyTempleEnergy() { return User().mProps.Contains("HeroMantisTempleEnergy"); }

float GameFunction::GetBreedVipDownTimePct() {
  const auto* row = StaticDataInterface::Props.GetProps("VipBreed");
  // The parameter is a percentage: 80 gives 0.8. Without a row the result is 1, which leaves a
  // time multiplied by it unchanged.
  return row ? static_cast<float>(row->Parameter) / 100.f : 1.f;
}

VipType GameFunction::GetVipTypeByVipID(const std::string& vipID) {
  for (const auto& [id, type] : kVipOffers)
    if (vipID == id) return type;
  // An ID outside the table falls back to RemoveAD, so this result does not prove that the ID is a
  // VIP offer.
  return VipType::RemoveAD;
}

std::string GameFunction::GetVipIDByVipType(VipType vipType) {
  for (const auto& [id, type] : kVipOffers)
    if (type == vipType) return id;
  // Empty for a type that is not in the table; callers have to allow for that.
  return {};
}

int32_t GameFunction::GetVipColorIndexByVipType(VipType vipType) { return vipType == VipType::Breed ? 1 : 0; }

// Picks the chapter pack to show. Among unlocked packs the last unbought one in table order wins;
// if there is none, the first locked pack reached is returned as the next one. With A bought, B
// open and C locked the result is B; once B is bought it is C. When all are open and bought it is
// empty.
std::string GameFunction::GetCurChapterGiftId() {
  std::string r;
  for (const auto* row : StaticDataInterface::PayShop.GetPayShopByGiftType(static_cast<int>(PayShopGiftType::Chapter))) {
    const bool open = IsUnlockFunction(row->UnlockKey, false);
    if (open) {
      if (!IsBuyVip(row->ID)) r = row->ID;
      continue;
    }
    if (r.empty()) return row->ID;
  }
  return r;
}

void GameFunction::NotifyGiftPush(GiftPushType unlcokType, const PushParameters* parameters) {
  // Groups by priority, in the order each priority first appears; rows keep file order.
  std::vector<std::pair<int, std::vector<std::string>>> groups;
  // Collected once per event and not per row, since every row is tested against the same set.
  const std::set<int> cooling = CoolingGiftTypes(User());
  for (const auto& row : StaticDataInterface::PayShop.GetAllDatas()) {
    if (!DuringPush(row, unlcokType, parameters, cooling)) continue;
    auto it = std::find_if(groups.begin(), groups.end(), [&row](const auto& g) { return g.first == row.PushPriority; });
    if (it == groups.end()) {
      groups.push_back({row.PushPriority, {}});
      it = std::prev(groups.end());
    }
    it->second.push_back(row.ID);
  }
  if (groups.empty()) return;
  // Only the highest priority competes. With matching offers at priorities 1, 3 and 3, one of the
  // two at 3 is drawn at random and the one at 1 is dropped for this event.
  const auto top = std::max_element(groups.begin(), groups.end(),
                                    [](const auto& a, const auto& b) { return a.first < b.first; });
  AutoOpenGiftPush(RandomHelper::RandomItem(top->second, 0, -1));
}

// Asks for one offer the same question NotifyGiftPush asks for all, without opening or recording
// anything. An unknown ID gives false.
bool GameFunction::GiftIsDuringPush(const std::string& giftID, GiftPushType unlcokType,
                                    const PushParameters* parameters) {
  const auto* row = StaticDataInterface::PayShop.GetPayShop(giftID);
  return row && DuringPush(*row, unlcokType, parameters, CoolingGiftTypes(User()));
}

namespace {

// Decides whether an event may push this offer. General conditions come first: stock, contents,
// keys, dates and cool-down. Only then does the rule of the particular event apply.
bool DuringPush(const Static_PayShop_t& row, GiftPushType unlcokType, const GameFunction::PushParameters* parameters,
                const std::set<int>& cooling) {
  const UserModel& user = User();
  const std::string& giftID = row.ID;
  const auto* entry = user.mPurchaseGoodsInfos.Find(giftID);
  // In this check -1 means no purchase limit; otherwise the offer stops once the count reaches
  // SellTimes.
  if (row.SellTimes != -1 && entry && *entry && (*entry)->buyTimes >= row.SellTimes) return false;
  // A bundle is not pushed when something inside it has already been bought on its own, such as a
  // VIP offer. Reward IDs that are not offers have no purchase record and do not interfere.
  for (const auto& id : row.RewardIds)
    if (user.mPurchaseGoodsInfos.Contains(id)) return false;
  if (row.PushType.empty()) return false;
  // The two keys bound a stretch of progress: UnlockKey must already be reached and LockKey not
  // yet. An empty key leaves its side open.
  if (!row.UnlockKey.empty() && !GameFunction::IsUnlockFunction(row.UnlockKey, false)) return false;
  if (!row.LockKey.empty() && GameFunction::IsUnlockFunction(row.LockKey, false)) return false;
  const auto start = WindowEdge(row.StartTime, false);
  const auto end = WindowEdge(row.EndTime, true);
  // A cell that does not hold a real date keeps the offer from being pushed at all.
  if (!start || !end) return false;
  const int64_t now = GameTimestampNow();
  // Both edges belong to the window, so an offer ending on a given day still counts at 23:59:59 of
  // that day.
  if (now < *start || now > *end) return false;
  if (cooling.contains(row.GiftType)) return false;
  const auto at = std::find(row.PushType.begin(), row.PushType.end(), static_cast<int>(unlcokType));
  if (at == row.PushType.end()) return false;
  // PushType and PushContionue are parallel: an event listed second takes the second condition. A
  // missing condition is read as an empty text.
  const size_t i = static_cast<size_t>(at - row.PushType.begin());
  const std::string value = i < row.PushContionue.size() ? row.PushContionue[i] : std::string();
  switch (unlcokType) {
    case GiftPushType::Gold_Not_Enough:
    case GiftPushType::Wood_Not_Enough:
    case GiftPushType::Food_Not_Enough:
    case GiftPushType::Technology_Not_Enough: {
      const auto* push = user.mGiftPushInfos.Find(giftID);
      const int64_t times = push && *push ? (*push)->pushTimes + 1 : 1;
      return times >= Utils::IntParseByString(value);
    }
    case GiftPushType::Gift_Unlock: {
      const auto* unlock = StaticDataInterface::Unlock.GetUnlockValue(row.UnlockKey);
      if (!unlock) return false;
      // The event must be the very one that opens this offer: its parameter of the unlock's type
      // has to equal the unlock's own value. Buying a VIP offer thus pushes offers unlocked by
      // that VIP ID, not everything already open.
      const std::string* p = Parameter(parameters, static_cast<UnlockFunticonType>(unlock->Type));
      return p && *p == unlock->Parameter;
    }
    case GiftPushType::PassChapter: {
      const int c = Utils::IntParseByString(value);
      // A negative condition accepts any chapter. Otherwise it must equal the current one: 5
      // matches only while mChapterID is 5.
      return c < 0 || c == user.mChapterID;
    }
    case GiftPushType::First_Day_Login:
    case GiftPushType::BattleLose:
    case GiftPushType::Click_Battle_Scale:
    case GiftPushType::Click_Auto_Battle: return true;
    case GiftPushType::Gift_Buy: {
      const std::string* p = Parameter(parameters, UnlockFunticonType::Vip);
      // Here the whole condition column is a list of offer IDs, and buying any of them pushes this
      // offer. The single value picked above is not used.
      return p && HasId(row.PushContionue, *p);
    }
    default: return false;
  }
}

}  // namespace

void GameFunction::AutoOpenGiftPush(const std::string& giftID) {
  UserModel& user = User();
  // Below population level 3 nothing is shown or recorded, so no cool-down starts and the offer
  // can still be pushed later.
  if (user.mPopulationLevel < 3) return;
  const auto* row = StaticDataInterface::PayShop.GetPayShop(giftID);
  if (!row) return;
  auto params = std::make_shared<ParamMap>();
  switch (static_cast<PayShopGiftType>(row->GiftType)) {
    case PayShopGiftType::VIP:
      (*params)["VIPType"] = GetVipTypeByVipID(giftID);
      OpenPushDialog(*row, std::string(Constant::NewVipPushDialog), params);
      // Recording the push is what starts the cool-down for the offer's group.
      user.AddGiftPushInfo(giftID);
      break;
    case PayShopGiftType::ThreeDay:
      // The pack's dialog records the push when it starts.
      (*params)["isNotifyPushGift"] = true;
      (*params)["giftID"] = giftID;
      OpenPushDialog(*row, std::string(Constant::ThreeDayDialog), params);
      break;
    case PayShopGiftType::Goods:
    // These offers open no dialog here; the push consists only of the record with its bonus, limit
    // and cool-down.
    case PayShopGiftType::Chapter: user.AddGiftPushInfo(giftID); break;
    case PayShopGiftType::DivineGiftPack:
      // Recorded before the dialog opens, so with IsPop 1 the bonus and time limit already exist
      // when the dialog is created.
      user.AddGiftPushInfo(giftID);
      (*params)["PayShopID"] = giftID;
      OpenPushDialog(*row, std::string(Constant::DivineGiftPackDialog), params);
      break;
    case PayShopGiftType::UpStarGiftPack:
      user.AddGiftPushInfo(giftID);
      (*params)["PayShopID"] = giftID;
      OpenPushDialog(*row, std::string(Constant::HeroUpStarGiftPackDialog), params);
      break;
    // Other offer types get neither a dialog nor a push record.
    default: break;
  }
}

}  // namespace game
