/*
 * Fills a dialog that offers two gift packs, each with its own tab and panel. The dialog reads the
 * two pack ids from the Configs table, hands each to the tab and panel of the same list position,
 * and lets a tab's callback switch the page. A panel draws itself from the pay-shop, gift and
 * mantis tables together with the user's gift record, and does so again once a purchase or a daily
 * sign-in succeeds. The ids have to be loaded before anything is compared with them, so Init comes
 * first in the dialog and in the panel alike.
 */
#include "game/mainscreen/ThreeDayPack.hpp"

#include <any>

#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/Registry.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/RunaHelper.hpp"
#include "game/core/Utils.hpp"
#include "game/mainscreen/MainScreenHelpers.hpp"
#include "game/mainscreen/ShopDialog.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/Records.hpp"
#include "game/model/UserModel.hpp"
#include "game/platform/DataConstant.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisGrows.hpp"
#include "game/staticdata/StaticMantisHero.hpp"
#include "game/staticdata/StaticPayShop.hpp"
#include "game/staticdata/StaticThreeDayGift.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/GoodsItem.hpp"
#include "game/widgets/MantisSpineRoot.hpp"
#include "game/widgets/WidgetHelpers.hpp"

namespace game {

using widgets::SetActive;
using widgets::SetText;

namespace {

// Gift-table days run from 1 to this number, and a dayIndex above it means that the pack has run
// out.
constexpr int kDays = 3;

using mainscreen::Click;

// The showcase of each pack: a mantis type and a hero mantis.
struct Showcase {
  // Key into the MantisType table, which gives the name; the same key selects the figure.
  const char* mantis;
  // Key into the MantisHero table, which gives the name and the portrait's icon.
  const char* hero;
};
constexpr Showcase kFirstPack{"Mantis25", "MantisHero9"};
constexpr Showcase kOtherPack{"Mantis33", "MantisHero1"};

// Reads a dialog parameter as text. std::any_cast matches the exact type only, so a value stored
// as a string literal needs the const char* branch. The pointer form yields null on a mismatch
// instead of throwing, so an absent parameter or one of another type ends as an empty string.
std::string TextParam(const BaseDialog& d, const std::string& name) {
  const std::any v = d.GetParameter(name);
  if (const auto* s = std::any_cast<std::string>(&v)) return *s;
  if (const auto* s = std::any_cast<const char*>(&v)) return *s;
  return {};
}

}  // namespace

// ---------------------------------------------------------------- dialog

void ThreeDayDialog::Start() {
  // Has to come first: it loads the two ids that giftID is compared with below, and it opens page
  // 1 as the default.
  Init();
  // Only the presence of the parameter counts; its value is not read.
  if (!GetParameter("isNotifyPushGift").has_value()) return;
  const std::string giftID = TextParam(*this, "giftID");
  ApiHelper::AddGiftPushInfo(giftID);
  // An id that matches neither pack leaves page 1 open.
  if (giftID == threeDayGiftId1) SelectPage(1);
  else if (giftID == threeDayGiftId2) SelectPage(2);
}

void ThreeDayDialog::Init() {
  threeDayGiftId1 = StaticDataInterface::Configs.GetDataById("ThreeDayGiftId1");
  threeDayGiftId2 = StaticDataInterface::Configs.GetDataById("ThreeDayGiftId2");
  const std::string ids[2] = {threeDayGiftId1, threeDayGiftId2};
  // The tabs keep the callback, so it holds a Ref and checks it at each call instead of relying on
  // a raw this.
  engine::Ref<ThreeDayDialog> self(this);
  for (size_t i = 0; i < 2; ++i) {
    // A list that is too short or has an empty slot is tolerated: that tab or panel is simply left
    // out.
    if (i < mThreeDayPageItemList.size() && mThreeDayPageItemList[i])
      mThreeDayPageItemList[i]->Init(ids[i], [self](int page) {
        if (ThreeDayDialog* d = self.get()) d->SelectPage(page);
      });
    if (i < mThreeDayStateItemList.size() && mThreeDayStateItemList[i]) mThreeDayStateItemList[i]->Init(ids[i]);
  }
  // mCurSelectPage starts at 0, so this first call gets past the early return in SelectPage and
  // sets the visibility of both pages.
  SelectPage(1);
}

// Shows one page and hides the rest. Choosing the page that is already open changes nothing.
void ThreeDayDialog::SelectPage(int id) {
  if (id == mCurSelectPage) return;
  mCurSelectPage = id;
  // Page numbers count from 1 and list positions from 0: page 1 shows entry 0, and any other id
  // shows entry 1.
  const size_t shown = id == 1 ? 0 : 1;
  for (size_t i = 0; i < mThreeDayPageItemList.size(); ++i)
    if (ThreeDayPageItem* tab = mThreeDayPageItemList[i].get()) tab->SetSelect(i == shown);
  for (size_t i = 0; i < mThreeDayStateItemList.size(); ++i) SetActive(mThreeDayStateItemList[i], i == shown);
}

void ThreeDayDialog::ButtonClick(const std::string& param) {
  Click();
  if (param == "Close") DialogManager::DestroyDialog(this);
}

// ---------------------------------------------------------------- tab

void ThreeDayPageItem::Init(const std::string& id, std::function<void(int)> callback) {
  // The id is also the key of the pay-shop row whose sell price becomes the tab's title; without
  // such a row the title is empty.
  mGiftId = id;
  mSelectCallBack = std::move(callback);
  const auto* row = StaticDataInterface::PayShop.GetPayShop(id);
  SetText(mTextTitle, row ? ShopPriceText(row->SellPrice) : std::string());
}

void ThreeDayPageItem::SetSelect(bool key) {
  mIsSelect = key;
  SetActive(mObjectSelect, key);
}

void ThreeDayPageItem::ButtonClick(const std::string& param) {
  Click();
  // Passes the tab's own page number to the dialog, which then calls SetSelect on the tabs. The
  // tab does not mark itself as selected.
  if (param == "Select" && mSelectCallBack) mSelectCallBack(mIndes);
}

// ---------------------------------------------------------------- pack panel

void ThreeDayStateItem::Init(const std::string& id) {
  mGiftId = id;
  // Looks the user up on each run, so the text follows the current countdown value. Without a user
  // it shows the time for 0.
  const auto showTime = [this] {
    const UserModel* user = UserModel::Instance();
    SetText(mTextLeftTime, Utils::GetTimeHMS(user ? user->mThreeDayGiftDownTime : 0));
  };
  showTime();
  // The -1 in mTimer means that no timer has been started, which keeps a repeated Init from adding
  // a second one.
  if (mTimer == -1) mTimer = StartScheduler(showTime, 1.f, -1);
  Refresh();
}

// Redraws the whole panel from the tables and the user's record. It must be able to run
// repeatedly, so it clears the marks and cells of an earlier run before it sets new ones.
void ThreeDayStateItem::Refresh() {
  const auto* row = StaticDataInterface::PayShop.GetPayShop(mGiftId);
  if (!row) {
    engine::Log::Error("ThreeDayStateItem: no pack " + mGiftId);
    return;
  }
  SetText(mTextOriginalPrice, ShopListPriceText(row->FakePrice));
  SetText(mTextBuy, ShopPriceText(row->SellPrice));
  SetText(mTextRatio, ShopFavorableText(row->Favorable));

  const std::string first = StaticDataInterface::Configs.GetDataById("ThreeDayGiftId1");
  // Any id other than the first pack's gets the second showcase.
  const Showcase& show = mGiftId == first ? kFirstPack : kOtherPack;
  const auto* mantis = StaticDataInterface::MantisType.GetMantisType(show.mantis);
  SetText(mTextName, mantis ? TranslateText(mantis->Name) : std::string());
  // With no table row the name is blanked, but the figure keeps what it showed before.
  if (mantis)
    if (MantisSpineRoot* figure = mMantisSpineRoot.get()) figure->SetMantis(show.mantis, nullptr);
  const auto* hero = StaticDataInterface::MantisHero.GetMantisHero(show.hero);
  SetText(mTextName2, hero ? TranslateText(hero->Name) : std::string());
  if (hero && mImageHero)
    RunaHelper::UpdateSprite("Common/ImageRes/MantisHero/shenpin_pic_" + hero->Icon + ".png", mImageHero, false);

  // Days count from 1 and cells from 0, so day 1 fills cell 0. The loop ends early if the panel
  // has fewer than three cells.
  for (int d = 1; d <= kDays; ++d) {
    if (static_cast<size_t>(d - 1) >= mThreeDayRewardItemList.size()) break;
    ThreeDayRewardItem* cell = mThreeDayRewardItemList[static_cast<size_t>(d - 1)].get();
    if (!cell) continue;
    // Everything in the cell is hidden first. Otherwise a day with two goods would still show a
    // third one left by an earlier run, and old marks would remain.
    for (const auto& g : cell->mGoodsItemList) SetActive(g, false);
    SetActive(cell->mObjectRewardCanGet, false);
    SetActive(cell->mObjectRewardAlreadyGet, false);
    const auto* day = StaticDataInterface::ThreeDayGift.GetThreeDayGift(mGiftId, d);
    if (!day) continue;
    // GoodsType sets the number of goods. With three types but only two ids, the third item gets
    // an empty id rather than a read past the end; counts fall back to 0 in the same way.
    for (size_t i = 0; i < day->GoodsType.size(); ++i) {
      if (i >= cell->mGoodsItemList.size()) {
        engine::Log::Error("ThreeDayStateItem: day " + std::to_string(d) + " of " + mGiftId + " has more goods than cells");
        break;
      }
      GoodsItem* item = cell->mGoodsItemList[i].get();
      if (!item) continue;
      item->gameObject()->SetActive(true);
      const std::string id = i < day->GoodsID.size() ? day->GoodsID[i] : std::string();
      const int64_t count = i < day->GoodsCount.size() ? day->GoodsCount[i] : 0;
      switch (static_cast<GoodsType>(day->GoodsType[i])) {
        case GoodsType::Props: item->InitProp(id, count, true); break;
        case GoodsType::Mantis: item->InitMantis(id, true); break;
        case GoodsType::HeroMantis: item->InitHeroMantis(GameFunction::CreateHeroMantaisBaseInfo(id), true); break;
        default: break;
      }
    }
  }

  SetActive(mObjectLeftTime, false);
  // Before the purchase only the buy button shows, and the day marks stay cleared as set above.
  if (!GameFunction::IsBuyThreeDayGift(mGiftId)) {
    SetActive(mObjectBuy, true);
    SetActive(mObjectGet, false);
    return;
  }
  const UserModel* user = UserModel::Instance();
  // Both the lookup result and the pointer it leads to can be null, so each is checked.
  const auto* entry = user ? user->mThreeDayGiftInfos.Find(mGiftId) : nullptr;
  const ThreeDayGiftInfo* info = entry && *entry ? entry->get() : nullptr;
  if (!info) return;
  // Days before the current one count as collected: dayIndex 1 gives 0 cells, dayIndex 3 gives 2,
  // and dayIndex 4 gives all 3. A dayIndex of 0 gives -1, and the loop does not run.
  const int collected = info->dayIndex > kDays ? kDays : info->dayIndex - 1;
  for (int d = 0; d < collected && d < static_cast<int>(mThreeDayRewardItemList.size()); ++d)
    if (ThreeDayRewardItem* cell = mThreeDayRewardItemList[static_cast<size_t>(d)].get())
      SetActive(cell->mObjectRewardAlreadyGet, true);
  // The current day can be claimed while it is not signed in and lies within 1 to 3. The same flag
  // drives the mark on the day's cell and the get button.
  const bool canGet = !info->isSigin && info->dayIndex >= 1 && info->dayIndex <= kDays;
  if (canGet && info->dayIndex - 1 < static_cast<int>(mThreeDayRewardItemList.size()))
    if (ThreeDayRewardItem* cell = mThreeDayRewardItemList[static_cast<size_t>(info->dayIndex - 1)].get())
      SetActive(cell->mObjectRewardCanGet, true);
  SetActive(mObjectBuy, false);
  SetActive(mObjectGet, canGet);
}

void ThreeDayStateItem::ButtonClick(const std::string& param) {
  Click();
  engine::Ref<ThreeDayStateItem> self(this);
  if (param == "Buy") {
    // The reply can arrive after the panel has gone, hence the Ref check. The returned goods are
    // ignored here; only the panel is redrawn.
    ApiHelper::PurchaseShopGoods(mGiftId, DataConstant::PurchasePosition_ThreeDayGift,
                                 [self](int32_t code, const ApiHelper::GoodsList&) {
                                   if (code == 0 && self) self->Refresh();
                                 });
  } else if (param == "Get") {
    ApiHelper::ThreeDayGiftSignIn(mGiftId, [self](int32_t code, const ApiHelper::GoodsList& goods) {
      if (code != 0) return;
      // The reward dialog opens even if the panel has gone in the meantime; only the redraw
      // depends on self.
      GameFunction::OpenRewardDialog(goods);
      if (self) self->Refresh();
    });
  }
}

void ThreeDayRewardItem::ButtonClick(const std::string& param) {
  Click();
  if (param == "Close") DialogManager::DestroyDialog(this);
}

// ---------------------------------------------------------------- registration

void RegisterThreeDayTypes() {
  using engine::ComponentRegistry;
  // The strings are the names under which the registry knows the members, and they are separate
  // from the C++ identifiers.
  ComponentRegistry::Register<ThreeDayRewardItem>("ThreeDayRewardItem", "BaseDialog")
      .Field("mImageRewardBack", &ThreeDayRewardItem::mImageRewardBack)
      .Field("mObjectRewardCanGet", &ThreeDayRewardItem::mObjectRewardCanGet)
      .Field("mObjectRewardAlreadyGet", &ThreeDayRewardItem::mObjectRewardAlreadyGet)
      .Field("mGoodsItemList", &ThreeDayRewardItem::mGoodsItemList)
      .Field("mTextRewardDay", &ThreeDayRewardItem::mTextRewardDay)
      .Method("ButtonClick", &ThreeDayRewardItem::ButtonClick);
  // mGiftId and mTimer are not registered, because Init sets them at run time.
  ComponentRegistry::Register<ThreeDayStateItem>("ThreeDayStateItem", "BaseDialog")
      .Field("mThreeDayRewardItemList", &ThreeDayStateItem::mThreeDayRewardItemList)
      .Field("mObjectBuy", &ThreeDayStateItem::mObjectBuy)
      .Field("mObjectGet", &ThreeDayStateItem::mObjectGet)
      .Field("mTextBuy", &ThreeDayStateItem::mTextBuy)
      .Field("mTextOriginalPrice", &ThreeDayStateItem::mTextOriginalPrice)
      .Field("mTextRatio", &ThreeDayStateItem::mTextRatio)
      .Field("mObjectLeftTime", &ThreeDayStateItem::mObjectLeftTime)
      .Field("mTextLeftTime", &ThreeDayStateItem::mTextLeftTime)
      .Field("mImageSkillIcon", &ThreeDayStateItem::mImageSkillIcon)
      .Field("mTextSkillDes", &ThreeDayStateItem::mTextSkillDes)
      .Field("mTextName", &ThreeDayStateItem::mTextName)
      .Field("mMantisSpineRoot", &ThreeDayStateItem::mMantisSpineRoot)
      .Field("mTextName2", &ThreeDayStateItem::mTextName2)
      .Field("mMantisSpineRoot2", &ThreeDayStateItem::mMantisSpineRoot2)
      .Field("mImageHero", &ThreeDayStateItem::mImageHero)
      .Method("ButtonClick", &ThreeDayStateItem::ButtonClick);
  // No code here assigns mIndes, so a tab gets a page number other than the default 1 through this
  // field.
  ComponentRegistry::Register<ThreeDayPageItem>("ThreeDayPageItem", "BaseDialog")
      .Field("mObjectSelect", &ThreeDayPageItem::mObjectSelect)
      .Field("mIndes", &ThreeDayPageItem::mIndes)
      .Field("mTextTitle", &ThreeDayPageItem::mTextTitle)
      .Method("ButtonClick", &ThreeDayPageItem::ButtonClick);
  ComponentRegistry::Register<ThreeDayDialog>("ThreeDayDialog", "BaseDialog")
      .Field("mThreeDayStateItemList", &ThreeDayDialog::mThreeDayStateItemList)
      .Field("mThreeDayPageItemList", &ThreeDayDialog::mThreeDayPageItemList)
      .Method("ButtonClick", &ThreeDayDialog::ButtonClick);
}

}  // namespace game
