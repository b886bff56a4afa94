/*
 * Fills the hero offer screens from the pay shop table and sends their purchases. An offer id
 * leads to a table row, whose first reward id names the hero; HeroOfferView then draws prices,
 * rewards, hero and countdown for the screens that derive from it. Whether an offer still runs is
 * read from the user model's mGiftPushInfos, which the dialogs, the store items and the store
 * button poll on timers or a coroutine. Purchase replies arrive through callbacks that hold a Ref
 * to their screen and test it before use. The registration at the end binds fields and click
 * handlers by name.
 */
#include "game/heroes/HeroOffers.hpp"

#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/Registry.hpp"
#include "engine/assets/Template.hpp"
#include "engine/core/Transform.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/Log.hpp"
#include "game/core/Utils.hpp"
#include "game/heroes/HeroScene.hpp"
#include "game/heroes/TempleAppoint.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/Records.hpp"
#include "game/model/UserModel.hpp"
#include "game/platform/DataConstant.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/GoodsItem.hpp"
#include "game/widgets/HeroWidgets.hpp"
#include "game/widgets/WidgetHelpers.hpp"
#include "game/core/TextFormat.hpp"
#include "game/staticdata/StaticMantisHero.hpp"
#include "game/staticdata/StaticMantisHeroStar.hpp"
#include "game/staticdata/StaticPayShop.hpp"
#include "game/staticdata/StaticTalent.hpp"

namespace game {

using widgets::SetActive;
using widgets::SetSprite;
using widgets::SetText;

namespace {

// Values of the row's GiftType that the store and its button accept; pushed offers of other types
// are skipped there.
constexpr int kHeroPack = 1002;
constexpr int kStarPack = 1003;

// The hero is expected as the first reward of the row. Null when the row has no rewards or the
// table has no hero of that id, so callers test the result.
const Static_MantisHero_t* HeroOf(const Static_PayShop_t& row) {
  return row.RewardIds.empty() ? nullptr : StaticDataInterface::MantisHero.GetMantisHero(row.RewardIds.front());
}

// Null both when the id is absent and when its entry holds a null pointer. The result is borrowed
// from the user model's map, so use it at once and do not keep it.
const GiftPushInfo* Pushed(const std::string& id) {
  const auto* entry = UserModel::Instance()->mGiftPushInfos.Find(id);
  return entry && *entry ? entry->get() : nullptr;
}

// Accepts a std::string or a string literal, which std::any stores as const char*. The pointer
// form of any_cast returns null on a mismatch instead of throwing, so the two types can be tried
// in turn.
std::string TextParameter(const BaseDialog& d, const std::string& name, bool* wrongType = nullptr) {
  const std::any v = d.GetParameter(name);
  if (const auto* s = std::any_cast<std::string>(&v)) return *s;
  if (const auto* s = std::any_cast<const char*>(&v)) return *s;
  // True for a value of some other type, false for a missing parameter. On success the flag is not
  // written, so the caller must set it to false first.
  if (wrongType) *wrongType = v.has_value();
  return {};
}

}  // namespace

// The division is done in float because an integer one would drop the cents and turn 499 into 4.
std::string OfferPrice(int cents) { return "$" + text::FloatText(static_cast<float>(cents) / 100.f); }

// The currency sign is part of the translated pattern, so only the number is put in.
std::string OfferListPrice(int cents) {
  return GameFunction::GetTranslationText("原价:${level}", "{level}", text::FloatText(static_cast<float>(cents) / 100.f));
}

// ---------------------------------------------------------------- shared view

void HeroOfferView::ShowPrices(const Static_PayShop_t& row) {
  SetText(mFakePriceTxt, OfferListPrice(row.FakePrice));
  SetText(mPriceTxt, OfferPrice(row.SellPrice));
  SetText(mDiscountTxt, text::FloatText(row.Favorable) + "%");
}

// Works in three passes: add missing slots, hide all of them, then show those whose reward
// resolves. With extend, three rewards on one slot create two more; one reward on three slots
// leaves two hidden. Without extend, rewards beyond the existing slots are not drawn.
void HeroOfferView::ShowRewards(const Static_PayShop_t& row, bool extend) {
  const size_t n = row.RewardTypes.size();
  if (extend && mGoodsTemplate)
    while (mGoodsItems.size() < n) {
      engine::GameObject* slot = engine::Instantiate(mGoodsTemplate.get(), mGoodsParent.get());
      // Without this break a failed copy would leave the size unchanged and the loop would never
      // end.
      if (!slot) break;
      slot->transform()->SetLocalScale({1, 1, 1});
      // The entry is added even if the copy carries no GoodsItem, so the size still grows and the
      // loop ends; the null test further down covers such an entry.
      mGoodsItems.emplace_back(slot->GetComponent<GoodsItem>());
    }
  // Hiding everything first means a slot shown by an earlier call does not stay visible when its
  // reward is now missing or unresolved.
  for (auto& slot : mGoodsItems) SetActive(slot, false);
  for (size_t i = 0; i < n && i < mGoodsItems.size(); ++i) {
    // The three reward lists are parallel, and RewardTypes sets the length. A shorter id or count
    // list yields an empty id or a count of 0 instead of a read past its end.
    const std::string id = i < row.RewardIds.size() ? std::string(row.RewardIds[i]) : std::string();
    const int64_t count = i < row.RewardCounts.size() ? row.RewardCounts[i] : 0;
    const auto goods = GameFunction::GetGoodsInfo(static_cast<GoodsType>(row.RewardTypes[i]), id, count);
    if (!goods || goods->empty()) continue;
    if (GoodsItem* item = mGoodsItems[i].get()) {
      item->gameObject()->SetActive(true);
      item->Init(goods->front(), true);
    }
  }
}

// An unknown hero leaves the figure, plate and name as they were. With withID false, the figure
// gets an empty id in place of the hero's.
void HeroOfferView::ShowHero(const std::string& heroID, bool withID, int32_t star) {
  const auto* hero = StaticDataInterface::MantisHero.GetMantisHero(heroID);
  if (!hero) return;
  if (HeroUISkeletonCtr* figure = mHeroSkeleton.get()) figure->Init(hero->Spine, withID ? heroID : std::string(), star);
  // The quality number is part of the file name: quality 3 loads img_hero_quality_3.png.
  SetSprite("Common/ImageRes/MantisHeroQuality/img_hero_quality_" + std::to_string(hero->Quality) + ".png", mQualityImg);
  SetText(mNameTxt, TranslateText(hero->Name));
}

// The end of an offer is recognised by its entry leaving mGiftPushInfos; limitTime is only
// formatted, not compared with the clock. When this returns false the time text is left as it was.
bool HeroOfferView::ShowCountdown(const std::string& offerID) {
  const GiftPushInfo* pushed = Pushed(offerID);
  if (!pushed) return false;
  SetText(mTimeTxt, Utils::GetTimeDHMS(pushed->limitTime));
  return true;
}

// ---------------------------------------------------------------- hero pack

void DivineGiftPackDialog::Start() {
  bool wrong = false;
  mPayShopID = TextParameter(*this, "PayShopID", &wrong);
  if (wrong) Log::Error("参数类型错误");
  const auto* row = StaticDataInterface::PayShop.GetPayShop(mPayShopID);
  // Every opener passes a pushed offer; one without a row has nothing to show and closes.
  if (!row) {
    Log::Error("DivineGiftPackDialog: no offer " + mPayShopID);
    DialogManager::DestroyDialog(this);
    return;
  }
  // Runs once before the timer exists, so the time is drawn at once and an offer that is not
  // pushed closes the dialog before anything else is filled in.
  CheckTime();
  // The main screen's button opens the pack whether it is on offer or not: when it is not, the
  // tap still gets its answer.
  if (isDestroy) return DialogManager::AddTipDialog("敬请期待");
  mTimer = StartScheduler([this] { CheckTime(); }, 1.f, -1);
  SetText(mDiscountTxt, text::FloatText(row->Favorable) + "%");
  if (const auto* hero = HeroOf(*row)) {
    ShowHero(hero->Id, false, 0);
    if (const auto* talent = StaticDataInterface::Talent.GetTalentByID(hero->SuperSkill)) {
      // Without an icon name the path would point to no picture, so the image keeps what it
      // already has.
      if (!std::string_view(talent->Icon).empty())
        SetSprite("Common/ImageRes/Skill/" + std::string(talent->Icon) + ".png", mSkillIconImg);
      SetText(mSkillDesTxt, StaticDataInterface::Talent.GetTalentDescription(hero->SuperSkill, 1));
    }
  }
  ShowRewards(*row, true);
  ShowPrices(*row);
}

// Called from Start and from the timer. On the first call mTimer is still -1, meaning there is
// none to remove.
void DivineGiftPackDialog::CheckTime() {
  if (ShowCountdown(mPayShopID)) return;
  // The timer's callback captures this, so it is removed before the dialog is destroyed.
  if (mTimer != -1) RemoveScheduler(mTimer);
  mTimer = -1;
  DialogManager::DestroyDialog(this);
}

void DivineGiftPackDialog::ButtonClick(const std::string& param) {
  if (param == "Close") {
    DialogManager::DestroyDialog(this);
  } else if (param == "Buy") {
    // The reply can come after the player has closed the dialog, so the callback holds a Ref and
    // tests it. The rewards open either way; a nonzero code leaves the dialog open.
    engine::Ref<DivineGiftPackDialog> self(this);
    ApiHelper::PurchaseShopGoods(mPayShopID, DataConstant::PurchasePosition_DivineGiftPack,
                                 [self](int32_t code, const ApiHelper::GoodsList& goods) {
                                   if (code != 0) return;
                                   if (DivineGiftPackDialog* d = self.get()) DialogManager::DestroyDialog(d);
                                   GameFunction::OpenRewardDialog(goods);
                                 });
  }
}

// ---------------------------------------------------------------- store

void DivineGiftPackStoreItem::Init(const std::string& offerID, RemoveCallBack removeCallBack) {
  // Stored before the row look-up, as the countdown and the purchase both work from this id.
  mPayShopID = offerID;
  mRemoveCallBack = std::move(removeCallBack);
  const auto* row = StaticDataInterface::PayShop.GetPayShop(offerID);
  if (!row) return;
  const auto* hero = HeroOf(*row);
  if (hero) {
    // The two roots are the alternative layouts of one item, and the gift type picks which is
    // visible. A star pack shows the hero at the highest star, a hero pack at star 0. Without a
    // hero the roots stay untouched.
    SetActive(mUpStarRoot, row->GiftType == kStarPack);
    SetActive(mDivineRoot, row->GiftType == kHeroPack);
    if (row->GiftType == kStarPack)
      ShowHero(hero->Id, true, StaticDataInterface::MantisHeroStar.GetHeroMantisMaxStar());
    else
      ShowHero(hero->Id, false, 0);
  }
  SetText(mDiscountTxt, text::FloatText(row->Favorable) + "%");
  ShowRewards(*row, true);
  ShowPrices(*row);
  // Keeps a repeated Init from starting a second countdown. The running one reads mPayShopID on
  // each pass, so it follows the new offer by itself.
  if (!mCounting) {
    mCounting = true;
    StartCoroutine(CountDown());
  }
}

// Draws first and waits afterwards, so the time appears without a second's delay. Once the offer
// is gone it clears the flag, reports the id and destroys the item.
engine::Routine DivineGiftPackStoreItem::CountDown() {
  while (mCounting) {
    if (!ShowCountdown(mPayShopID)) {
      mCounting = false;
      if (mRemoveCallBack) mRemoveCallBack(mPayShopID);
      engine::Destroy(gameObject());
      // Leaves right after the destroy, so the coroutine does not touch the item again.
      co_return;
    }
    co_await engine::WaitForSeconds{1};
  }
}

void DivineGiftPackStoreItem::ButtonClick(const std::string& param) {
  if (param != "Buy") return;
  engine::Ref<DivineGiftPackStoreItem> self(this);
  ApiHelper::PurchaseShopGoods(mPayShopID, DataConstant::PurchasePosition_DivineGiftStorePack,
                               [self](int32_t code, const ApiHelper::GoodsList& goods) {
                                 if (code != 0) return;
                                 DivineGiftPackStoreItem* item = self.get();
                                 if (!item) return;
                                 // The countdown is stopped before the removal is reported;
                                 // otherwise it could find the offer gone and report and destroy
                                 // the same item a second time.
                                 item->mCounting = false;
                                 item->StopAllCoroutines();
                                 if (item->mRemoveCallBack) item->mRemoveCallBack(item->mPayShopID);
                                 GameFunction::OpenRewardDialog(goods);
                                 engine::Destroy(item->gameObject());
                               });
}

void DivineGiftPackStoreDialog::Start() {
  // Ids are sorted into two lists first, so hero packs come before star packs whatever the order
  // of the map. Within a list the map's order is kept.
  std::vector<std::string> packs, stars;
  for (const auto& [id, info] : UserModel::Instance()->mGiftPushInfos) {
    const auto* row = StaticDataInterface::PayShop.GetPayShop(id);
    if (!row) continue;
    if (row->GiftType == kHeroPack) packs.push_back(id);
    else if (row->GiftType == kStarPack) stars.push_back(id);
  }
  const engine::GameObject* tmpl = mItemTemplate.get();
  if (!tmpl) return;
  for (auto* list : {&packs, &stars})
    for (const auto& id : *list) {
      engine::GameObject* go = engine::Instantiate(tmpl, mItemParent.get());
      if (!go) continue;
      go->transform()->SetLocalScale({1, 1, 1});
      go->SetActive(true);
      if (auto* item = go->GetComponent<DivineGiftPackStoreItem>()) {
        // The item destroys itself when it is bought or runs out, so the callback has nothing to
        // do. mItems is not trimmed, so test an entry before using it.
        item->Init(id, [](const std::string&) {});
        mItems.emplace_back(item);
      }
    }
}

void DivineGiftPackStoreDialog::ButtonClick(const std::string& param) {
  if (param == "Close") DialogManager::DestroyDialog(this);
}

// ---------------------------------------------------------------- hero star pack

void HeroUpStarGiftPackDialog::Start() {
  mPayShopID = TextParameter(*this, "PayShopID");
  const auto* row = StaticDataInterface::PayShop.GetPayShop(mPayShopID);
  const auto* hero = row ? HeroOf(*row) : nullptr;
  // A hero can only come from a row, so this one test also covers the uses of *row below.
  if (!hero || !StaticDataInterface::Talent.GetTalentByID(hero->SuperSkill)) return;
  if (HeroMantisSkillItem* s = mSkillItem1.get()) s->Init(hero->SuperSkill, true);
  if (HeroMantisSkillItem* s = mSkillItem2.get()) {
    s->Init(hero->EvolutionSuperSkill, true);
    // Switches the parent and not just the item, so whatever surrounds the second skill disappears
    // with it when the hero has no evolution skill.
    if (engine::Transform* parent = s->transform()->parent())
      parent->gameObject()->SetActive(!std::string_view(hero->EvolutionSuperSkill).empty());
  }
  SetText(mDiscountTxt, text::FloatText(row->Favorable) + "%");
  ShowHero(hero->Id, true, StaticDataInterface::MantisHeroStar.GetHeroMantisMaxStar());
  // No slots are created here: the rewards go into those already in mGoodsItems.
  ShowRewards(*row, false);
  ShowPrices(*row);
  ShowCountdown(mPayShopID);
  // The result is ignored, so unlike the hero pack this dialog stays open when the offer is no
  // longer pushed, with the last time still shown.
  StartScheduler([this] { ShowCountdown(mPayShopID); }, 1.f, -1);
  const float delays[] = {0.5f, 0.1f, 1.5f};
  // Delays are paired by index: entry 0 appears after 0.5 s, entry 1 after 0.1 s and entry 2 after
  // 1.5 s. Entries past the third are not switched on here, and a shorter list is fine.
  for (size_t i = 0; i < mEffectObjs.size() && i < 3; ++i) {
    // Copied into a local that the lambda captures by value, because the callback runs after this
    // loop has ended.
    engine::Ref<engine::GameObject> fx = mEffectObjs[i];
    StartSchedulerOnce([fx] { SetActive(fx, true); }, delays[i]);
  }
}

void HeroUpStarGiftPackDialog::ButtonClick(const std::string& param) {
  UiHooks::PlayDefaultClickSound();
  if (param == "Close") {
    DialogManager::DestroyDialog(this);
  } else if (param == "Buy") {
    engine::Ref<HeroUpStarGiftPackDialog> self(this);
    ApiHelper::PurchaseShopGoods(mPayShopID, DataConstant::PurchasePosition_HeroUpStarGiftPack,
                                 [self](int32_t code, const ApiHelper::GoodsList& goods) {
                                   if (code != 0) return;
                                   if (HeroUpStarGiftPackDialog* d = self.get()) DialogManager::DestroyDialog(d);
                                   GameFunction::OpenRewardDialog(goods);
                                 });
  }
}

// ---------------------------------------------------------------- temple energy

void HeroMantisTempleEnergyDialog::Start() {
  const auto* row = StaticDataInterface::PayShop.GetPayShop(Constant::HeroMantisTempleEnergy);
  // The row's Describe holds the tips separated by semicolons. With four tip texts and "a;b", two
  // are filled and the parents of the other two are hidden. Without a row there are no parts, so
  // all of them hide.
  const auto parts = row ? Utils::ParseStrings(row->Describe, ';') : std::vector<std::string>{};
  for (size_t i = 0; i < mTip.size(); ++i) {
    engine::Text* tip = mTip[i].get();
    if (!tip) continue;
    if (engine::Transform* parent = tip->transform()->parent()) parent->gameObject()->SetActive(i < parts.size());
    if (i < parts.size()) tip->text = TranslateText(parts[i]);
  }
  RefreshButtons();
  if (row) {
    SetText(mFakePriceTxt, OfferListPrice(row->FakePrice));
    SetText(mPriceTxt, OfferPrice(row->SellPrice));
  }
}

// Buy and receive exclude each other, depending on ownership. After the daily claim the receive
// button stays visible and only its caption changes.
void HeroMantisTempleEnergyDialog::RefreshButtons() {
  const bool owned = GameFunction::IsBuyTempleEnergy();
  SetActive(mBuyBtn, !owned);
  SetActive(mReceiveBtn, owned);
  SetText(mReceiveTxt, TranslateText(UserModel::Instance()->mHeroMantisTempleIsSignIn ? "已领取" : "领 取"));
}

void HeroMantisTempleEnergyDialog::ButtonClick(const std::string& param) {
  UiHooks::PlayDefaultClickSound();
  engine::Ref<HeroMantisTempleEnergyDialog> self(this);
  if (param == "close") {
    DialogManager::DestroyDialog(this);
  } else if (param == "buy") {
    ApiHelper::PurchaseShopGoods(std::string(Constant::HeroMantisTempleEnergy),
                                 DataConstant::PurchasePosition_HeroMantisTempleEnergy,
                                 [self](int32_t code, const ApiHelper::GoodsList&) {
                                   if (code != 0) return;
                                   DialogManager::AddTipDialog("神殿注能购买成功");
                                   if (HeroMantisTempleEnergyDialog* d = self.get()) {
                                     d->RefreshButtons();
                                     DialogManager::DestroyDialog(d);
                                   }
                                   // Outside the test above, so the scene change starts even if
                                   // the dialog was closed before the reply.
                                   hero_scene::StartChangeGodScene();
                                 });
  } else if (param == "receive") {
    ApiHelper::HeroMantisTempleSignIn([self](int32_t code, const ApiHelper::GoodsList& goods) {
      if (code != 0) return;
      GameFunction::OpenRewardDialog(goods);
      // The dialog stays open after a claim, so its caption is read afresh from the user model.
      if (HeroMantisTempleEnergyDialog* d = self.get()) d->RefreshButtons();
    });
  }
}

// ---------------------------------------------------------------- store button

void DivineGiftPackButtonWidget::Start() {
  Refresh();
  StartScheduler([this] { Refresh(); }, 1.f, -1);
}

// Shows the time of the first hero or star pack in map order, not of the one that ends soonest.
// The null test on info must come before limitTime is read.
void DivineGiftPackButtonWidget::Refresh() {
  // The root is switched once per refresh: hiding and showing it again would drop a press that
  // is under way on it.
  for (const auto& [id, info] : UserModel::Instance()->mGiftPushInfos) {
    const auto* row = StaticDataInterface::PayShop.GetPayShop(id);
    if (!row || !info || (row->GiftType != kHeroPack && row->GiftType != kStarPack)) continue;
    SetActive(mRoot, true);
    SetText(mTimeTxt, Utils::GetTimeDHMS(info->limitTime));
    return;
  }
  // Reached only when no entry qualified, since a match returns from inside the loop.
  SetActive(mRoot, false);
}

void DivineGiftPackButtonWidget::ButtonClick(const std::string& param) {
  UiHooks::PlayDefaultClickSound();
  if (param == "DivineGiftPackStore") DialogManager::CreateDialogOrTip(Constant::DivineGiftPackStoreDialog);
}

// ---------------------------------------------------------------- types

namespace {

// The shared view's fields, named on each offer component.
#define MANTIS_OFFER_FIELD(name) Field(#name, static_cast<decltype(HeroOfferView::name) T::*>(&T::name))
// For an inherited member, &T::name has the type of a pointer into HeroOfferView. The cast turns
// it into a pointer into T, the type the builder works with. #name makes the registered string
// from the member's own name, so renaming a member also changes the name it is bound by.
template <class T>
engine::ComponentRegistry::Builder<T>& OfferFields(engine::ComponentRegistry::Builder<T>& b) {
  return b.MANTIS_OFFER_FIELD(mFakePriceTxt)
      .MANTIS_OFFER_FIELD(mPriceTxt)
      .MANTIS_OFFER_FIELD(mDiscountTxt)
      .MANTIS_OFFER_FIELD(mTimeTxt)
      .MANTIS_OFFER_FIELD(mGoodsItems)
      .MANTIS_OFFER_FIELD(mGoodsTemplate)
      .MANTIS_OFFER_FIELD(mGoodsParent)
      .MANTIS_OFFER_FIELD(mHeroSkeleton)
      .MANTIS_OFFER_FIELD(mQualityImg)
      .MANTIS_OFFER_FIELD(mNameTxt);
}
#undef MANTIS_OFFER_FIELD

}  // namespace

// Each Field or Method string is the name a member is found by, so it has to change together with
// whatever refers to it. Classes built on HeroOfferView add the shared fields through OfferFields
// and then chain their own.
void RegisterHeroOfferTypes() {
  using engine::ComponentRegistry;
  {
    // Held in a named local because OfferFields takes a non-const reference.
    auto b = ComponentRegistry::Register<DivineGiftPackDialog>("DivineGiftPackDialog", "BaseDialog");
    OfferFields(b)
        .Field("mSkillIconImg", &DivineGiftPackDialog::mSkillIconImg)
        .Field("mSkillDesTxt", &DivineGiftPackDialog::mSkillDesTxt)
        .Method("ButtonClick", &DivineGiftPackDialog::ButtonClick);
  }
  {
    auto b = ComponentRegistry::Register<DivineGiftPackStoreItem>("DivineGiftPackStoreItem");
    OfferFields(b)
        .Field("mUpStarRoot", &DivineGiftPackStoreItem::mUpStarRoot)
        .Field("mDivineRoot", &DivineGiftPackStoreItem::mDivineRoot)
        .Method("ButtonClick", &DivineGiftPackStoreItem::ButtonClick);
  }
  ComponentRegistry::Register<DivineGiftPackStoreDialog>("DivineGiftPackStoreDialog", "BaseDialog")
      .Field("mItemTemplate", &DivineGiftPackStoreDialog::mItemTemplate)
      .Field("mItemParent", &DivineGiftPackStoreDialog::mItemParent)
      .Method("ButtonClick", &DivineGiftPackStoreDialog::ButtonClick);
  {
    auto b = ComponentRegistry::Register<HeroUpStarGiftPackDialog>("HeroUpStarGiftPackDialog", "BaseDialog");
    OfferFields(b)
        .Field("mSkillItem1", &HeroUpStarGiftPackDialog::mSkillItem1)
        .Field("mSkillItem2", &HeroUpStarGiftPackDialog::mSkillItem2)
        .Field("mEffectObjs", &HeroUpStarGiftPackDialog::mEffectObjs)
        .Method("ButtonClick", &HeroUpStarGiftPackDialog::ButtonClick);
  }
  // This dialog does not derive from HeroOfferView, so its two price texts are its own members and
  // are listed here directly.
  ComponentRegistry::Register<HeroMantisTempleEnergyDialog>("HeroMantisTempleEnergyDialog", "BaseDialog")
      .Field("mTip", &HeroMantisTempleEnergyDialog::mTip)
      .Field("mBuyBtn", &HeroMantisTempleEnergyDialog::mBuyBtn)
      .Field("mReceiveBtn", &HeroMantisTempleEnergyDialog::mReceiveBtn)
      .Field("mReceiveTxt", &HeroMantisTempleEnergyDialog::mReceiveTxt)
      .Field("mFakePriceTxt", &HeroMantisTempleEnergyDialog::mFakePriceTxt)
      .Field("mPriceTxt", &HeroMantisTempleEnergyDialog::mPriceTxt)
      .Method("ButtonClick", &HeroMantisTempleEnergyDialog::ButtonClick);
  ComponentRegistry::Register<DivineGiftPackButtonWidget>("DivineGiftPackButtonWidget")
      .Field("mRoot", &DivineGiftPackButtonWidget::mRoot)
      .Field("mTimeTxt", &DivineGiftPackButtonWidget::mTimeTxt)
      .Method("ButtonClick", &DivineGiftPackButtonWidget::ButtonClick);
}

}  // namespace game
