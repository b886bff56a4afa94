/*
 * Shows the VIP offers in three forms: cards that sell a VIP and hand out its daily reward, a
 * popup that advertises one VIP, and a small tip that opens this popup. Each form turns its VIP
 * type into an id and reads prices, texts and rewards from the pay-shop row with that id. What has
 * been bought or taken today comes from the user model on each redraw, so nothing is cached here.
 * A purchase on a card is announced by message, which makes the listening cards redraw, while the
 * tip listens for a message of its own. The popup also follows rewards that name further pay-shop
 * rows.
 */
#include "game/mainscreen/VipDialogs.hpp"

#include <algorithm>

#include "engine/anim/SkeletonComponent.hpp"
#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/Registry.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/battlefield/BattlefieldTypes.hpp"
#include "game/core/SkeletonHelper.hpp"
#include "game/core/Utils.hpp"
#include "game/mainscreen/MainScreenHelpers.hpp"
#include "game/mainscreen/ShopDialog.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/Records.hpp"
#include "game/model/UserModel.hpp"
#include "game/platform/DataConstant.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisGrows.hpp"
#include "game/staticdata/StaticPayShop.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/GoodsItem.hpp"
#include "game/widgets/WidgetHelpers.hpp"

namespace game {

using widgets::SetActive;
using widgets::SetText;

namespace {

// In a VIP row a reward of this type names another pay-shop row, not goods.
constexpr int kNestedRow = 4;
// Nested rows deeper than this are a table loop.
constexpr int kMaxNesting = 8;

using mainscreen::Click;

// Reads as not bought while there is no user.
bool Bought(const std::string& id) {
  const UserModel* user = UserModel::Instance();
  return user && user->mPurchaseGoodsInfos.Contains(id);
}

// Looks for the VIP's own id in the list of gifts taken, not for the id of its daily reward row.
bool TakenToday(const std::string& id) {
  const UserModel* user = UserModel::Instance();
  return user && std::find(user->mVipDayGifts.begin(), user->mVipDayGifts.end(), id) != user->mVipDayGifts.end();
}

// Switches the text's parent object, so whatever surrounds the text under that parent goes with
// it. A missing text or parent is ignored.
void SetParentActive(const engine::Ref<engine::Text>& t, bool on) {
  if (engine::Text* text = t.get())
    if (engine::Transform* parent = text->transform()->parent()) parent->gameObject()->SetActive(on);
}

// IsHide may be shorter than the reward list; a reward without an entry counts as visible.
bool Hidden(const Static_PayShop_t& row, size_t i) { return i < row.IsHide.size() && row.IsHide[i] > 0; }

// Turns reward i into goods and returns only the first of them, or null if there are none. The
// caller must keep i within RewardTypes. Ids and counts may be shorter and fall back to an empty
// id and 0.
std::shared_ptr<GoodsInfo> FirstGoods(const Static_PayShop_t& row, size_t i) {
  const std::string id = i < row.RewardIds.size() ? row.RewardIds[i] : std::string();
  const int64_t count = i < row.RewardCounts.size() ? row.RewardCounts[i] : 0;
  const auto goods = GameFunction::GetGoodsInfo(static_cast<GoodsType>(row.RewardTypes[i]), id, count);
  return goods && !goods->empty() ? goods->front() : nullptr;
}

// Shared by the card and the popup. It only writes the texts; each caller decides for itself which
// of them to hide.
void ShowVipPrices(const Static_PayShop_t& row, const engine::Ref<engine::Text>& fake,
                   const engine::Ref<engine::Text>& real, const engine::Ref<engine::Text>& dis,
                   const engine::Ref<engine::Text>& favorable) {
  SetText(fake, ShopListPriceText(row.FakePrice));
  SetText(real, ShopPriceText(row.SellPrice));
  SetText(dis, ShopPriceText(row.DisPrice));
  SetText(favorable, ShopFavorableText(row.Favorable));
}

}  // namespace

// Splits the description at semicolons and gives each part a line. With "a;b" and three lines, the
// first two are shown and the third is hidden together with its parent. Parts beyond the last line
// are dropped.
void ShowVipDescribe(const Static_PayShop_t& row, const std::vector<engine::Ref<engine::Text>>& lines) {
  // Each line is its own row of the translation table.
  const auto parts = Utils::ParseStrings(row.Describe, ';');
  for (size_t i = 0; i < lines.size(); ++i) {
    const bool on = i < parts.size();
    SetParentActive(lines[i], on);
    if (on) SetText(lines[i], TranslateText(parts[i]));
  }
}

// ---------------------------------------------------------------- page

void NewPrivacyDialog::ButtonClick(const std::string& parameter) {
  Click();
  if (parameter == "close") DialogManager::DestroyDialog(this);
}

// ---------------------------------------------------------------- reward cell

void VipGoodsItem::Init(const std::shared_ptr<GoodsInfo>& goodsInfo, bool showLight, bool showEffect,
                        bool showReceived) {
  // The inner item is optional; the three overlays are set whether or not it exists.
  if (GoodsItem* item = mGoodsItemCtrl.get()) item->Init(goodsInfo, true);
  ShowLight(showLight);
  ShowEffect(showEffect);
  ShowReceived(showReceived);
}

void VipGoodsItem::ShowReceived(bool show) { SetActive(mReceived, show); }
void VipGoodsItem::ShowEffect(bool show) { SetActive(mEffect, show); }

// ---------------------------------------------------------------- card

void NewVipPrefab::Start() {
  // OnDestroy removes this listener again, so the message manager does not keep a destroyed card.
  MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_REFRESH_NEW_VIP_PREFAB, this);
  // Has to precede Init, which finds its row and the purchase state by this id.
  mVipID = GameFunction::GetVipIDByVipType(mVIPType);
  Init();
}

void NewVipPrefab::OnDestroy() { MessageManager::Instance().RemoveListenerAll(this); }

// Redraws from scratch, since buying one VIP can change whether the other cards are shown at all;
// see IsShown.
void NewVipPrefab::MessageCallbackHandler(const std::string& route, const std::any&) {
  if (route == Constant::MSG_NOTIFY_REFRESH_NEW_VIP_PREFAB) Init();
}

// Puts reward i into cell i and returns whether any cell is shown. Skipped rewards leave their
// cell hidden and the later ones do not move up: with a nested row in the middle of three rewards,
// cells 0 and 2 are used. Every existing cell is hidden first, so a second call with another row
// fully replaces the first.
bool NewVipPrefab::ShowCells(const Static_PayShop_t& row, bool taken) {
  bool any = false;
  for (size_t i = 0; i < mGoodsItemCtrl.size(); ++i) {
    VipGoodsItem* cell = mGoodsItemCtrl[i].get();
    if (!cell) continue;
    cell->gameObject()->SetActive(false);
    // A nested row is no goods by itself, so the card leaves it out; the popup is what expands it.
    if (i >= row.RewardTypes.size() || row.RewardTypes[i] == kNestedRow || Hidden(row, i)) continue;
    const auto goods = FirstGoods(row, i);
    if (!goods) continue;
    cell->gameObject()->SetActive(true);
    cell->Init(goods, false, false, taken);
    any = true;
  }
  // More rewards than cells: the extra ones are not shown.
  if (row.RewardTypes.size() > mGoodsItemCtrl.size())
    engine::Log::Error("NewVipPrefab: " + row.ID + " has more rewards than cells");
  return any;
}

// Rebuilds the card from its row and the purchase state. It runs at the start, on the refresh
// message and after a daily reward. Without a row the card stays as it was.
void NewVipPrefab::Init() {
  const auto* row = StaticDataInterface::PayShop.GetPayShop(mVipID);
  if (!row) return;
  ShowVipPrices(*row, mFakePrice, mRealPrice, mDisPrice, mFavorable);
  // A price label whose value is 0 is hidden with its parent instead of showing an empty offer.
  SetParentActive(mFavorable, row->Favorable > 0);
  SetParentActive(mDisPrice, row->DisPrice > 0);
  ShowVipDescribe(*row, mDes);

  // The object around the cells is found through the parent of the first cell, so the cells are
  // expected to share that parent.
  engine::GameObject* container = nullptr;
  if (!mGoodsItemCtrl.empty() && mGoodsItemCtrl.front())
    if (engine::Transform* parent = mGoodsItemCtrl.front()->transform()->parent()) container = parent->gameObject();
  // Container and titles start hidden and are switched on only once there is something to show, so
  // a redraw does not keep an old title.
  SetActive(container, false);
  SetActive(mRewardTittle, false);
  SetActive(mDayRewardTittle, false);
  if (ShowCells(*row, false)) {
    SetActive(container, true);
    SetActive(mRewardTittle, true);
  }

  const bool bought = Bought(mVipID);
  const bool daily = !row->DayRewardGiftID.empty();
  const bool taken = TakenToday(mVipID);
  // For an owned VIP with a daily reward, the cells switch from the purchase rewards to those of
  // the daily row, and the titles change with them.
  if (bought && daily) {
    SetActive(mDayRewardTittle, true);
    SetActive(mRewardTittle, false);
    if (const auto* day = StaticDataInterface::PayShop.GetPayShop(row->DayRewardGiftID)) {
      // Overwrites the cells filled above. The received mark on them tells whether today's reward
      // has been taken.
      SetActive(container, ShowCells(*day, taken));
    }
  }
  // Exactly one of the three roots is active: buy while not owned, receive while a daily reward is
  // waiting, and active otherwise. An owned VIP without a daily reward is therefore active at
  // once.
  SetActive(mBuyRoot, !bought);
  SetActive(mActiveRoot, bought && (!daily || taken));
  SetActive(mReceiveRoot, bought && daily && !taken);
  // Decides last whether the card itself is visible. It is set on every run, so a later redraw can
  // bring a hidden card back.
  gameObject()->SetActive(IsShown());
}

// Decides by VIP type whether the card is offered, given what the user owns.
bool NewVipPrefab::IsShown() const {
  const bool self = Bought(mVipID);
  const bool half = Bought("AdsVip4");
  switch (mVIPType) {
    // Gives way once AdsVip4 is owned, or once the half-price offer is unlocked and this VIP is
    // not owned. If it was bought earlier, the unlocked offer does not hide it.
    case VipType::RemoveAD: return !half && !(GameFunction::IsUnlockAdsHalfPrice() && !self);
    // Disappears once it is owned, or once AdsVip1, AdsVip2 or AdsVip4 is.
    case VipType::RemoveAD_Breed: return !(self || Bought("AdsVip1") || Bought("AdsVip2") || half);
    case VipType::RemoveAD_Breed_ResourceCard:
      return !(self || Bought("AdsVip1") || Bought("AdsVip2") || Bought("AdsVip3") || half);
    // Counterpart of the RemoveAD case: it appears with the unlock, and it stays for an owner
    // whatever the unlock says.
    case VipType::RemoveADHalfPrice: return self || GameFunction::IsUnlockAdsHalfPrice();
    default: return true;
  }
}

void NewVipPrefab::ButtonClick(const std::string& parameter) {
  Click();
  engine::Ref<NewVipPrefab> self(this);
  if (parameter == "buy") {
    // The callback does not capture the card. It announces the purchase by message, which reaches
    // this card along with the others that listen.
    ApiHelper::PurchaseShopGoods(mVipID, DataConstant::PurchasePosition_Vip,
                                 [](int32_t code, const ApiHelper::GoodsList& goods) {
                                   if (code != 0) return;
                                   GameFunction::OpenRewardDialog(goods);
                                   MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_NEW_VIP_PREFAB);
                                 });
  } else if (parameter == "receive") {
    // A daily reward changes only this card's state, so it redraws itself without a message,
    // provided it still exists when the reply comes.
    ApiHelper::ReceiveVipDayReward(mVipID, [self](int32_t code, const ApiHelper::GoodsList& goods) {
      if (code != 0) return;
      GameFunction::OpenRewardDialog(goods);
      if (NewVipPrefab* card = self.get()) card->Init();
    });
  }
}

// ---------------------------------------------------------------- push popup

void NewVipPushDialog::Start() {
  const std::any v = GetParameter("VIPType");
  // The parameter may hold the enum or a plain int. std::any_cast does not convert between the
  // two, so each has its own branch.
  VipType type = VipType::None;
  if (const auto* t = std::any_cast<VipType>(&v)) type = *t;
  else if (const auto* i = std::any_cast<int>(&v)) type = static_cast<VipType>(*i);
  else engine::Log::Error("NewVipPushDialog: no VIPType");
  // Types count from 1 and icons from 0, so type 1 lights icon 0. A type outside the list is
  // logged and lights no icon.
  const int index = static_cast<int>(type) - 1;
  if (index >= 0 && index < static_cast<int>(mVipIconRoots.size()))
    SetActive(mVipIconRoots[static_cast<size_t>(index)], true);
  else
    engine::Log::Error("NewVipPushDialog: no icon for VIP type " + std::to_string(static_cast<int>(type)));
  mVipID = GameFunction::GetVipIDByVipType(type);
  const int colour = GameFunction::GetVipColorIndexByVipType(type);
  // A colour index outside the sprite list leaves the backgrounds as they are.
  if (colour >= 0 && colour < static_cast<int>(mDesBGSprites.size()))
    for (const auto& bg : mDesBG)
      if (engine::Image* image = bg.get()) image->sprite = mDesBGSprites[static_cast<size_t>(colour)];

  const auto* row = StaticDataInterface::PayShop.GetPayShop(mVipID);
  if (!row) return;
  ShowVipPrices(*row, mFakePrice, mRealPrice, mDisPrice, mFavorable);
  // The discount price and the half-price sign follow the same test, so they appear and vanish
  // together.
  SetParentActive(mDisPrice, row->DisPrice > 0);
  SetActive(mHalfPrice, row->DisPrice > 0);
  ShowVipDescribe(*row, mDes);

  // The extra lines carry the descriptions of nested rows. All are hidden first, and only those
  // that receive text are shown again.
  for (const auto& line : mExtraDes) SetParentActive(line, false);
  size_t next = 0;
  for (size_t i = 0; i < row->RewardTypes.size(); ++i) {
    if (row->RewardTypes[i] != kNestedRow || i >= row->RewardIds.size()) continue;
    const auto* nested = StaticDataInterface::PayShop.GetPayShop(row->RewardIds[i]);
    if (!nested) continue;
    for (const auto& part : Utils::ParseStrings(nested->Describe, ';')) {
      if (next >= mExtraDes.size()) break;
      SetParentActive(mExtraDes[next], true);
      SetText(mExtraDes[next++], TranslateText(part));
    }
  }

  // Must come before ShowReward, which turns the root on as soon as it has goods to show.
  SetActive(mRewardRoot, false);
  ShowReward(mVipID);
  StartScheduler([this] { PlaySkeleton(mSkeletonAnim, "animation", false); }, 2.f, -1);
}

// Adds a cell for each goods reward of the row and calls itself for rewards that name another row.
// Goods from all levels land in the same scroll root, in the order in which they are met.
void NewVipPushDialog::ShowReward(const std::string& vipID) {
  const auto* row = StaticDataInterface::PayShop.GetPayShop(vipID);
  if (!row) return;
  // Stops a row that leads back to itself. mDepth counts the rows already open: the VIP's own row
  // enters at 0, eight levels are expanded, and the ninth is logged and dropped.
  if (mDepth >= kMaxNesting) {
    engine::Log::Error("NewVipPushDialog: pay-shop rows nest too deep at " + vipID);
    return;
  }
  // Must be matched by the decrement at the end. A return placed inside the loop would leave the
  // depth too high for later rows.
  ++mDepth;
  for (size_t i = 0; i < row->RewardTypes.size(); ++i) {
    if (row->RewardTypes[i] == kNestedRow) {
      if (i < row->RewardIds.size()) ShowReward(row->RewardIds[i]);
      continue;
    }
    // Nested rows add their goods whatever their hide flags.
    if (mDepth == 1 && Hidden(*row, i)) continue;
    // Without a template no goods cells can be made, but the loop still walks on.
    if (!mGoodsItem) continue;
    engine::GameObject* cell = engine::Instantiate(mGoodsItem.get(), mScrollRoot.get());
    if (!cell) continue;
    cell->transform()->SetLocalScale({0.75f, 0.75f, 1});
    const auto goods = FirstGoods(*row, i);
    if (!goods) continue;
    cell->SetActive(true);
    if (auto* item = cell->GetComponent<GoodsItem>()) item->Init(goods, true);
    // Set once per goods cell, so the root stays hidden when no reward yields goods.
    SetActive(mRewardRoot, true);
  }
  --mDepth;
}

void NewVipPushDialog::ButtonClick(const std::string& parameter) {
  Click();
  if (parameter == "close") {
    DialogManager::DestroyDialog(this);
  } else if (parameter == "buy") {
    // The purchase may finish after the popup was closed. The reward dialog opens in either case,
    // and the popup is destroyed only if it still exists. After a failed purchase it stays open.
    engine::Ref<NewVipPushDialog> self(this);
    ApiHelper::PurchaseShopGoods(mVipID, DataConstant::PurchasePosition_Vip,
                                 [self](int32_t code, const ApiHelper::GoodsList& goods) {
                                   if (code != 0) return;
                                   GameFunction::OpenRewardDialog(goods);
                                   if (self) DialogManager::DestroyDialog(self.get());
                                 });
  }
}

// ---------------------------------------------------------------- main-screen tip

void PushTipWidget::Start() {
  // Registered before the early returns below; OnDestroy removes it on every path.
  MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_PAY_VIP, this);
  bool shown = GameFunction::IsUnlockFuntionPushTip();
  // The normal and the half-price tip exclude each other: RemoveADHalfPrice needs this unlock,
  // while RemoveAD needs it to be absent. Other types depend on the general push-tip unlock alone.
  const bool half = GameFunction::IsUnlockFunction("AdsVipHalfUnlock", false);
  if (mVipType == VipType::RemoveADHalfPrice) shown = shown && half;
  else if (mVipType == VipType::RemoveAD) shown = shown && !half;
  // Visibility is decided here once; the message handler later updates only the bought state.
  if (!shown) {
    gameObject()->SetActive(false);
    return;
  }
  mVipID = GameFunction::GetVipIDByVipType(mVipType);
  const int colour = GameFunction::GetVipColorIndexByVipType(mVipType);
  if (engine::Image* bg = mDesBg.get())
    if (colour >= 0 && colour < static_cast<int>(mDesBgSprites.size())) bg->sprite = mDesBgSprites[static_cast<size_t>(colour)];
  const auto* row = StaticDataInterface::PayShop.GetPayShop(mVipID);
  if (!row) return;
  SetText(mDes, TranslateText(row->ShorthandDescribe));
  // Root i stands for type i + 1, so type 2 shows entry 1 and hides the others.
  for (size_t i = 0; i < mRoots.size(); ++i) SetActive(mRoots[i], static_cast<int>(mVipType) == static_cast<int>(i) + 1);
  InitIsBuy();
  StartScheduler([this] { PlaySkeleton(mSkeletonAnim, "animation", false); }, 2.f, -1);
}

void PushTipWidget::OnDestroy() { MessageManager::Instance().RemoveListenerAll(this); }

// After a VIP payment only the buy and active roots can change, so the texts and pictures are not
// rebuilt.
void PushTipWidget::MessageCallbackHandler(const std::string& route, const std::any&) {
  if (route == Constant::MSG_NOTIFY_PAY_VIP) InitIsBuy();
}

// Shows one of the two roots. It needs mVipID, which Start sets before its call.
void PushTipWidget::InitIsBuy() {
  const bool bought = Bought(mVipID);
  SetActive(mBuyRoot, !bought);
  SetActive(mActiveRoot, bought);
}

void PushTipWidget::ButtonClick() {
  Click();
  // The type is stored as the enum, which is the first form that NewVipPushDialog::Start tries to
  // read under the same key.
  auto params = std::make_shared<ParamMap>();
  (*params)["VIPType"] = mVipType;
  DialogManager::CreateDialog(std::string(Constant::NewVipPushDialog), params, nullptr);
}

// ---------------------------------------------------------------- registration

void RegisterVipTypes() {
  using engine::ComponentRegistry;
  RegisterBattlefieldTypes();  // the figures its templates carry
  ComponentRegistry::Register<NewPrivacyDialog>("NewPrivacyDialog", "BaseDialog")
      .Method("ButtonClick", &NewPrivacyDialog::ButtonClick);
  ComponentRegistry::Register<VipGoodsItem>("VipGoodsItem")
      .Field("mGoodsItemCtrl", &VipGoodsItem::mGoodsItemCtrl)
      .Field("mEffect", &VipGoodsItem::mEffect)
      .Field("mReceived", &VipGoodsItem::mReceived);
  // mVIPType comes in as a field and has to be set before Start, which derives the card's id from
  // it.
  ComponentRegistry::Register<NewVipPrefab>("NewVipPrefab")
      .Field("mVIPType", &NewVipPrefab::mVIPType)
      .Field("mBuyRoot", &NewVipPrefab::mBuyRoot)
      .Field("mActiveRoot", &NewVipPrefab::mActiveRoot)
      .Field("mReceiveRoot", &NewVipPrefab::mReceiveRoot)
      .Field("mFakePrice", &NewVipPrefab::mFakePrice)
      .Field("mDisPrice", &NewVipPrefab::mDisPrice)
      .Field("mRealPrice", &NewVipPrefab::mRealPrice)
      .Field("mFavorable", &NewVipPrefab::mFavorable)
      .Field("mDes", &NewVipPrefab::mDes)
      .Field("mGoodsItemCtrl", &NewVipPrefab::mGoodsItemCtrl)
      .Field("mDayRewardTittle", &NewVipPrefab::mDayRewardTittle)
      .Field("mRewardTittle", &NewVipPrefab::mRewardTittle)
      .Method("ButtonClick", &NewVipPrefab::ButtonClick);
  // mVipID and mDepth are left out, since they are worked out while the popup runs.
  ComponentRegistry::Register<NewVipPushDialog>("NewVipPushDialog", "BaseDialog")
      .Field("mFakePrice", &NewVipPushDialog::mFakePrice)
      .Field("mDisPrice", &NewVipPushDialog::mDisPrice)
      .Field("mRealPrice", &NewVipPushDialog::mRealPrice)
      .Field("mFavorable", &NewVipPushDialog::mFavorable)
      .Field("mHalfPrice", &NewVipPushDialog::mHalfPrice)
      .Field("mDes", &NewVipPushDialog::mDes)
      .Field("mExtraDes", &NewVipPushDialog::mExtraDes)
      .Field("mDesBG", &NewVipPushDialog::mDesBG)
      .Field("mDesBGSprites", &NewVipPushDialog::mDesBGSprites)
      .Field("mRewardRoot", &NewVipPushDialog::mRewardRoot)
      .Field("mGoodsItem", &NewVipPushDialog::mGoodsItem)
      .Field("mScrollRoot", &NewVipPushDialog::mScrollRoot)
      .Field("mVipIconRoots", &NewVipPushDialog::mVipIconRoots)
      .Field("mSkeletonAnim", &NewVipPushDialog::mSkeletonAnim)
      .Method("ButtonClick", &NewVipPushDialog::ButtonClick);
  // mVipType is the tip's main setting: it selects the id, the colour, the root and the popup that
  // a click opens.
  ComponentRegistry::Register<PushTipWidget>("PushTipWidget")
      .Field("mVipType", &PushTipWidget::mVipType)
      .Field("mDes", &PushTipWidget::mDes)
      .Field("mDesBg", &PushTipWidget::mDesBg)
      .Field("mDesBgSprites", &PushTipWidget::mDesBgSprites)
      .Field("mRoots", &PushTipWidget::mRoots)
      .Field("mBuyRoot", &PushTipWidget::mBuyRoot)
      .Field("mActiveRoot", &PushTipWidget::mActiveRoot)
      .Field("mSkeletonAnim", &PushTipWidget::mSkeletonAnim)
      .Method("ButtonClick", &PushTipWidget::ButtonClick);
}

}  // namespace game
