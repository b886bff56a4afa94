/*
 * Fills the shop's pack cells from the PayShop table and the player's purchase records, and sends
 * their purchases to ApiHelper. The two groups hide their cells, then activate and Init one for
 * each pack that fits; a cell's Refresh looks its row up by mGiftId and draws it with the shared
 * reward, icon, ratio and price helpers. A purchase reply with code 0 opens the reward dialog,
 * after which the cell is redrawn, given a new pack, or its dialog destroyed. RegisterShopTypes
 * binds the fields and button methods to string names.
 */
#include "game/mainscreen/ShopDialog.hpp"

#include "game/mainscreen/MainScreenHelpers.hpp"
#include "game/mainscreen/MarketDialog.hpp"
#include "game/mainscreen/NoticeDialogs.hpp"
#include "game/mainscreen/SettingsDialog.hpp"
#include "game/mainscreen/ThreeDayPack.hpp"
#include "game/mainscreen/VipDialogs.hpp"
#include "game/mainscreen/WindfallBox.hpp"

#include <array>
#include <charconv>

#include "engine/anim/UiShortcuts.hpp"
#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/Registry.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/MessageManager.hpp"
#include "game/core/Utils.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/ModelEnums.hpp"
#include "game/model/Records.hpp"
#include "game/model/UserModel.hpp"
#include "game/platform/DataConstant.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/GoodsItem.hpp"
#include "game/widgets/WidgetHelpers.hpp"
#include "game/core/TextFormat.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticPayShop.hpp"
#include "game/staticdata/StaticProp.hpp"
#include "game/staticdata/StaticUnlock.hpp"

namespace game {

using widgets::SetActive;
using widgets::SetSprite;
using widgets::SetText;

namespace {

// Rewards of this type are skipped by ShowShopRewards: they take no cell and do not count towards
// its overflow error.
constexpr int kHiddenReward = 99;
// Rows of this gift type switch between the buy and already-bought objects by
// GameFunction::IsHaveFreGift, not by their purchase record.
constexpr int kFreeGiftType = 1001;
constexpr int kDiamondType = 5;
constexpr int kSuperValueType = 3;
// Emitted after a super-value or pushed pack is bought. Diamond and chapter cells update only
// themselves.
constexpr std::string_view kRefreshShop = "MSG_NOTIFY_REFRESH_SHOP";

using mainscreen::Click;

// Null when there is no user model, no entry for the ID, or an entry holding an empty pointer;
// callers read all three as nothing bought yet. The pointer is borrowed from the model, so look it
// up again on each refresh and do not store it.
const PurchaseShopInfo* Record(const std::string& id) {
  const UserModel* user = UserModel::Instance();
  const auto* entry = user ? user->mPurchaseGoodsInfos.Find(id) : nullptr;
  return entry && *entry ? entry->get() : nullptr;
}

// RewardIcon is a bare file name without folder or extension. When it is empty, the image keeps
// the sprite it already has.
void ShowIcon(const Static_PayShop_t& row, const engine::Ref<engine::Image>& icon) {
  if (!icon || row.RewardIcon.empty()) return;
  RunaHelper::UpdateSprite("Common/ImageRes/Shop/" + row.RewardIcon + ".png", icon, false);
}

// The price paid, in money or in the goods the pack costs ("100鑽石"); the list price only where
// the pack is sold for money below it.
void ShowPrices(const Static_PayShop_t& row, const engine::Ref<engine::Text>& buy,
                const engine::Ref<engine::Text>& original) {
  const auto currency = static_cast<ShopCurrencyType>(row.CurrencyType);
  std::string price = ShopPriceText(row.SellPrice);
  if (currency == ShopCurrencyType::Diamond || currency == ShopCurrencyType::Gold) {
    // For gold and diamonds SellPrice is a number of goods, not cents: 100 stays 100 here, while a
    // dollar price of 100 is divided down to 1. If the prop is not found, the number stands alone.
    const auto* prop = StaticDataInterface::Props.GetProps(
        std::string(currency == ShopCurrencyType::Gold ? Constant::Gold_ID : Constant::Diamond_ID));
    price = std::to_string(row.SellPrice) + (prop ? TranslateText(prop->Name) : std::string());
  }
  SetText(buy, price);
  SetText(original, ShopListPriceText(row.FakePrice));
  // With dollars, a SellPrice of 499 and a FakePrice of 999 show the list price; equal prices hide
  // it, and so does any other currency. The flag is set both ways, so a refresh can also bring the
  // text back.
  if (engine::Text* t = original.get())
    t->gameObject()->SetActive(currency == ShopCurrencyType::Dollar && row.FakePrice > row.SellPrice);
}

// The value badge: none on a pack sold at its worth ("0%").
void ShowRatio(const Static_PayShop_t& row, const engine::Ref<engine::Text>& ratio) {
  // The badge is taken to be the direct parent of the text, so hiding it hides the text as well.
  // Putting another object between the two would make this toggle that object instead.
  SetText(ratio, ShopFavorableText(row.Favorable));
  if (engine::Text* t = ratio.get())
    if (engine::Transform* badge = t->transform()->parent()) badge->gameObject()->SetActive(row.Favorable > 0);
}

}  // namespace

// Dividing by 100.f keeps the cents: 150 becomes 1.5, where integer division would give 1.
std::string ShopPriceText(int cents) { return "$" + text::FloatText(static_cast<float>(cents) / 100.f); }

std::string ShopListPriceText(int cents) { return TranslateText("原价:") + ShopPriceText(cents); }

// The value is already in percent: 50 is printed as 50, with no scaling.
std::string ShopFavorableText(float favorable) { return text::FloatText(favorable) + "%"; }

// Packs the visible rewards into the leading cells and spaces the cells along x. RewardTypes sets
// how many rewards there are; RewardIds and RewardCounts are read at the same index.
void ShowShopRewards(const Static_PayShop_t& row, const std::vector<engine::Ref<GoodsItem>>& cells, float spacing,
                     bool fromLeft, bool asProps) {
  // Hide every cell first, or a row with fewer rewards than the one drawn before would leave old
  // cells showing.
  for (const auto& cell : cells) SetActive(cell, false);
  size_t k = 0;
  bool overflow = false;
  for (size_t i = 0; i < row.RewardTypes.size(); ++i) {
    // Skipping comes before the capacity check, so hidden rewards at the end cannot cause an
    // overflow. With three rewards of which the second is hidden, the first and third land in
    // cells 0 and 1 with no gap.
    if (row.RewardTypes[i] == kHiddenReward) continue;
    if (k >= cells.size()) {
      overflow = true;
      break;
    }
    // From here i indexes the row and k the cells. An ID or count list shorter than RewardTypes
    // yields an empty ID or a count of 0 instead of a read past the end.
    const std::string id = i < row.RewardIds.size() ? row.RewardIds[i] : std::string();
    const int64_t count = i < row.RewardCounts.size() ? row.RewardCounts[i] : 0;
    // k moves on before the null check, so an unbound cell still uses up its slot and the later
    // rewards keep their places.
    GoodsItem* cell = cells[k++].get();
    if (!cell) continue;
    cell->gameObject()->SetActive(true);
    if (asProps) {
      // With asProps the ID goes straight to InitProp. Otherwise GetGoodsInfo resolves type, ID
      // and count, and only the first of the goods it returns is shown.
      cell->InitProp(id, count, true);
    } else if (const auto goods = GameFunction::GetGoodsInfo(static_cast<GoodsType>(row.RewardTypes[i]), id, count);
               goods && !goods->empty()) {
      cell->Init(goods->front(), true);
    }
  }
  // Reported once per call, after the loop; the rewards that fit are still shown and laid out.
  if (overflow) engine::Log::Error("ShowShopRewards: " + row.ID + " has more rewards than cells");
  const float n = static_cast<float>(k);
  for (size_t i = 0; i < cells.size(); ++i) {
    GoodsItem* cell = cells[i].get();
    if (!cell) continue;
    engine::Transform* t = cell->transform();
    engine::Vec3 p = t->localPosition();
    // Centred, three rewards at spacing 115 sit at -115, 0 and 115, and two at -57.5 and 57.5.
    // From the left at spacing 120 they sit at 0, 120 and 240. Unused cells are moved too,
    // continuing the same line, but stay hidden; y and z are kept.
    p.x = static_cast<float>(i) * spacing - (fromLeft ? 0.f : (n - 1.f) * 0.5f * spacing);
    t->SetLocalPosition(p);
  }
}

// ---------------------------------------------------------------- dialog

void ShopDialog::Start() {
  // Slides the background from wherever it is placed to anchor position (0, 0) in a quarter of a
  // second. The handle is kept so that OnDestroy can stop it.
  if (engine::RectTransform* bg = mBg.get())
    mSequence = engine::tween::AnchorPos(bg, {0, 0}, 0.25f)->SetEase(engine::Ease::OutCirc);
}

void ShopDialog::OnDestroy() {
  // The dialog can be closed before the slide ends, so the tween on mBg is killed along with it.
  if (mSequence) mSequence->Kill(false);
  mSequence = nullptr;
}

void ShopDialog::ButtonClick(const std::string& parameter) {
  Click();
  // Destroying the dialog comes last, so no member is used afterwards.
  if (parameter == "Close") DialogManager::DestroyDialog(this);
}

// Purchase path for the diamond and super-value cells. done runs only when the code is 0 and the
// cell still exists, which is why callers can capture a plain this in it. It runs after the reward
// dialog has been opened.
void ShopGiftCell::Buy(std::function<void(const std::vector<std::shared_ptr<GoodsInfo>>&)> done) {
  engine::Ref<ShopGiftCell> self(this);
  ApiHelper::PurchaseShopGoods(mGiftId, DataConstant::PurchasePosition_Shop,
                               [self, done = std::move(done)](int32_t code, const ApiHelper::GoodsList& goods) {
                                 if (code != 0 || !self) return;
                                 GameFunction::OpenRewardDialog(goods);
                                 done(goods);
                               });
}

// ---------------------------------------------------------------- diamond packs

void DiamondGiftGroup::Init() {
  const auto rows = StaticDataInterface::PayShop.GetPayShopByGiftType(kDiamondType);
  // Cells beyond the number of packs stay hidden, since only those given a row are switched on
  // again below.
  for (const auto& cell : mSuperValueGiftItemList) SetActive(cell, false);
  // With 8 packs and 6 cells, this logs an error and the last 2 packs are not shown.
  if (rows.size() > mSuperValueGiftItemList.size())
    engine::Log::Error("DiamondGiftGroup: " + std::to_string(rows.size()) + " packs for " +
                       std::to_string(mSuperValueGiftItemList.size()) + " cells");
  for (size_t i = 0; i < rows.size() && i < mSuperValueGiftItemList.size(); ++i)
    if (DiamondGiftItem* cell = mSuperValueGiftItemList[i].get()) {
      cell->gameObject()->SetActive(true);
      cell->Init(rows[i]->ID);
    }
}

void DiamondGiftItem::Refresh() {
  const auto* row = StaticDataInterface::PayShop.GetPayShop(mGiftId);
  if (!row) return;
  ShowShopRewards(*row, mGoodsItemList, 70.f, false, true);
  ShowIcon(*row, mImageIcon);
  // A diamond pack is titled by the count of its first reward, so counts of 60 and 5 give the
  // title 60.
  SetText(mTextName, row->RewardCounts.empty() ? std::string() : std::to_string(row->RewardCounts.front()));
  const PurchaseShopInfo* record = Record(mGiftId);
  const bool bought = record && record->buyTimes > 0;
  const std::string bonus = row->FirstGiveCounts.empty() ? std::string("0") : std::to_string(row->FirstGiveCounts.front());
  // mTextRatio carries the first-purchase bonus here, not a percentage. It is blank once the
  // record has a buyTimes above 0; a row without FirstGiveCounts shows a bonus of 0.
  SetText(mTextRatio, bought ? std::string() : TranslateText("首充送") + bonus);
  ShowPrices(*row, mTextBuy, mTextOriginalPrice);
}

void DiamondGiftItem::ButtonClick(const std::string& param) {
  Click();
  // Refresh reads the purchase record again, so the bonus text goes as soon as the record counts
  // the purchase.
  if (param == "Buy") Buy([this](const auto&) { Refresh(); });
}

// ---------------------------------------------------------------- super-value packs

void SuperValueGiftGroup::Init() {
  for (const auto& cell : mSuperValueGiftItemList) SetActive(cell, false);
  // The free gift is put in front of the table's rows and so takes the first cell. Five
  // super-value rows therefore need six cells.
  std::vector<std::string> ids{std::string(Constant::FreeGift)};
  for (const auto* row : StaticDataInterface::PayShop.GetPayShopByGiftType(kSuperValueType)) ids.push_back(row->ID);
  if (ids.size() > mSuperValueGiftItemList.size())
    engine::Log::Error("SuperValueGiftGroup: " + std::to_string(ids.size()) + " packs for " +
                       std::to_string(mSuperValueGiftItemList.size()) + " cells");
  for (size_t i = 0; i < ids.size() && i < mSuperValueGiftItemList.size(); ++i)
    if (SuperValueGiftItem* cell = mSuperValueGiftItemList[i].get()) {
      cell->gameObject()->SetActive(true);
      cell->Init(ids[i]);
    }
}

void SuperValueGiftItem::Refresh() {
  const auto* row = StaticDataInterface::PayShop.GetPayShop(mGiftId);
  if (!row) return;
  ShowShopRewards(*row, mGoodsItemList, 115.f, false, false);
  ShowIcon(*row, mImageIcon);
  SetText(mTextName, TranslateText(row->Name));
  ShowRatio(*row, mTextRatio);
  ShowPrices(*row, mTextBuy, mTextOriginalPrice);
  // Exactly one of the two objects is active for a free gift. For other gift types neither is
  // touched.
  if (row->GiftType == kFreeGiftType) {
    const bool free = GameFunction::IsHaveFreGift();
    SetActive(mObjectBuy, free);
    SetActive(mObjectAlreadyBuy, !free);
  }
  const PurchaseShopInfo* record = Record(mGiftId);
  // Purchases left over purchases allowed: SellTimes 3 with buyTimes 1 gives 2/3, and without a
  // record 3/3.
  const int left = row->SellTimes - (record ? record->buyTimes : 0);
  SetText(mTextLimit, std::to_string(left) + "/" + std::to_string(row->SellTimes));
}

void SuperValueGiftItem::ButtonClick(const std::string& param) {
  Click();
  if (param != "Buy") return;
  // The cell redraws itself first, then tells the listeners of the refresh message.
  Buy([this](const auto&) {
    Refresh();
    MessageManager::Instance().EmitMessage(kRefreshShop);
  });
}

// ---------------------------------------------------------------- chapter pack

void ChapterGiftItem::Start() { Init(GameFunction::GetCurChapterGiftId()); }

void ChapterGiftItem::Refresh() {
  // An empty ID means there is no chapter pack to offer, so the whole object is hidden before any
  // table lookup.
  if (mGiftId.empty()) {
    gameObject()->SetActive(false);
    return;
  }
  const auto* row = StaticDataInterface::PayShop.GetPayShop(mGiftId);
  if (!row) return;
  ShowShopRewards(*row, mGoodsItemList, 120.f, true, false);
  ShowIcon(*row, mImageIcon);
  const bool open = GameFunction::IsUnlockFunction(row->UnlockKey, false);
  SetActive(mObjectBuy, open);
  SetActive(mObjectCanNotBuy, !open);
  std::string chapterName;
  // The chapter name is found in steps: UnlockKey leads to an unlock entry, whose Parameter is
  // parsed as the chapter number. If either lookup fails, the name stays empty and the lock text
  // is built without it.
  if (const auto* unlock = StaticDataInterface::Unlock.GetUnlockValue(row->UnlockKey))
    if (const auto* chapter = StaticDataInterface::Chapter.GetChapter(Utils::IntParseByString(unlock->Parameter)))
      chapterName = TranslateText(chapter->Name);
  SetText(mTextLock, GameFunction::GetTranslationText("通过{level}解锁", "{level}", chapterName));
  SetText(mTextName, TranslateText(row->Name));
  ShowRatio(*row, mTextRatio);
  ShowPrices(*row, mTextBuy, mTextOriginalPrice);
}

void ChapterGiftItem::ButtonClick(const std::string& param) {
  Click();
  if (param != "Buy") return;
  // Calls ApiHelper itself instead of using Buy, so the reward dialog opens even if the cell has
  // gone by the time of the reply. Only the cell's own update depends on self.
  engine::Ref<ChapterGiftItem> self(this);
  // Copied because the reply logs the ID even when the cell, and mGiftId with it, no longer
  // exists.
  const std::string id = mGiftId;
  ApiHelper::PurchaseShopGoods(id, DataConstant::PurchasePosition_Shop,
                               [self, id](int32_t code, const ApiHelper::GoodsList& goods) {
                                 engine::Log::Info("ChapterGiftItem mGiftId = " + id + "|" + std::to_string(code));
                                 if (code != 0) return;
                                 GameFunction::OpenRewardDialog(goods);
                                 // Asks for the current chapter gift again, as the purchase may
                                 // have changed which pack is on offer.
                                 if (ChapterGiftItem* cell = self.get()) cell->Init(GameFunction::GetCurChapterGiftId());
                               });
}

// ---------------------------------------------------------------- pushed pack and notice

void CommonPushGiftDialog::Start() {
  // The opener must pass GiftId as a std::string. The pointer form of any_cast gives null for any
  // other type, a char pointer included, and Init is then skipped. v has to be a named local,
  // because s points into it.
  const std::any v = GetParameter("GiftId");
  if (const auto* s = std::any_cast<std::string>(&v)) Init(*s);
}

void CommonPushGiftDialog::Refresh() {
  const auto* row = StaticDataInterface::PayShop.GetPayShop(mGiftId);
  if (!row) return;
  // Gift type 4 keeps the title sprite it already has; the other types swap it.
  if (row->GiftType != 4) SetSprite("Common/ImageRes/Shop/txt_sc_lbz.png", mImageTitle);
  ShowShopRewards(*row, mGoodsItemList, 160.f, false, false);
  // Sets the text directly instead of through ShowRatio, so the badge's visibility is left alone
  // even at 0.
  SetText(mTextRatio, ShopFavorableText(row->Favorable));
  ShowPrices(*row, mTextBuy, mTextOriginalPrice);
}

void CommonPushGiftDialog::ButtonClick(const std::string& param) {
  Click();
  if (param != "Buy") return;
  engine::Ref<CommonPushGiftDialog> self(this);
  ApiHelper::PurchaseShopGoods(mGiftId, DataConstant::PurchasePosition_CommonPushGift,
                               [self](int32_t code, const ApiHelper::GoodsList& goods) {
                                 if (code != 0) return;
                                 GameFunction::OpenRewardDialog(goods);
                                 // The dialog may already be closed when the reply comes, hence
                                 // the check. The reward dialog and the refresh message do not
                                 // depend on it, and nothing after this uses the destroyed dialog.
                                 if (self) DialogManager::DestroyDialog(self.get());
                                 MessageManager::Instance().EmitMessage(kRefreshShop);
                               });
}

void CommonPushGiftDialog::Close() {
  Click();
  DialogManager::DestroyDialog(this);
}

void ExChangeHeroMsgDialog::ButtonClick() {
  Click();
  DialogManager::DestroyDialog(this);
}

// ---------------------------------------------------------------- registration

namespace {
// For an inherited member, &T::name has the type of a pointer to a ShopGiftCell member. The cast
// turns it into a pointer to a member of T, to match Builder<T>. #name makes the registered name
// follow the member's, so renaming a member here also renames the field.
#define MANTIS_CELL_FIELD(name) Field(#name, static_cast<decltype(ShopGiftCell::name) T::*>(&T::name))
// Adds the six fields shared by the shop cells and returns the same builder, so that a type's own
// fields can be chained on. T must derive from ShopGiftCell for the casts to compile.
template <class T>
engine::ComponentRegistry::Builder<T>& CellFields(engine::ComponentRegistry::Builder<T>& b) {
  return b.MANTIS_CELL_FIELD(mImageIcon)
      .MANTIS_CELL_FIELD(mTextRatio)
      .MANTIS_CELL_FIELD(mGoodsItemList)
      .MANTIS_CELL_FIELD(mTextName)
      .MANTIS_CELL_FIELD(mTextBuy)
      .MANTIS_CELL_FIELD(mTextOriginalPrice);
}
#undef MANTIS_CELL_FIELD
}  // namespace

// The names passed as literals below are not tied to the members by the compiler: renaming a
// member leaves its registered string as it was.
void RegisterShopTypes() {
  using engine::ComponentRegistry;
  // The other offer and settings screens of the main screen register with the shop.
  RegisterVipTypes();
  RegisterThreeDayTypes();
  RegisterSettingsTypes();
  RegisterMarketTypes();
  RegisterWindfallTypes();
  RegisterNoticeTypes();
  ComponentRegistry::Register<ShopDialog>("ShopDialog", "BaseDialog")
      .Field("mBg", &ShopDialog::mBg)
      .Method("ButtonClick", &ShopDialog::ButtonClick);
  {
    // The builder needs a name because CellFields takes it by non-const reference, which cannot
    // bind to a temporary.
    auto b = ComponentRegistry::Register<DiamondGiftItem>("DiamondGiftItem", "BaseDialog");
    CellFields(b).Method("ButtonClick", &DiamondGiftItem::ButtonClick);
  }
  {
    auto b = ComponentRegistry::Register<SuperValueGiftItem>("SuperValueGiftItem", "BaseDialog");
    CellFields(b)
        .Field("mObjectBuy", &SuperValueGiftItem::mObjectBuy)
        .Field("mObjectAlreadyBuy", &SuperValueGiftItem::mObjectAlreadyBuy)
        .Field("mTextLimit", &SuperValueGiftItem::mTextLimit)
        .Method("ButtonClick", &SuperValueGiftItem::ButtonClick);
  }
  {
    auto b = ComponentRegistry::Register<ChapterGiftItem>("ChapterGiftItem", "BaseDialog");
    CellFields(b)
        .Field("mTextLock", &ChapterGiftItem::mTextLock)
        .Field("mObjectBuy", &ChapterGiftItem::mObjectBuy)
        .Field("mObjectCanNotBuy", &ChapterGiftItem::mObjectCanNotBuy)
        .Method("ButtonClick", &ChapterGiftItem::ButtonClick);
  }
  {
    // The pushed pack is a dialog of its own but shares the cell fields, so it goes through
    // CellFields as well.
    auto b = ComponentRegistry::Register<CommonPushGiftDialog>("CommonPushGiftDialog", "BaseDialog");
    CellFields(b)
        .Field("mImageTitle", &CommonPushGiftDialog::mImageTitle)
        .Field("mImagePic", &CommonPushGiftDialog::mImagePic)
        .Method("ButtonClick", &CommonPushGiftDialog::ButtonClick)
        .Method("Close", &CommonPushGiftDialog::Close);
  }
  // Both groups register their list under the same field name, though this one holds
  // DiamondGiftItem cells and the next SuperValueGiftItem cells.
  ComponentRegistry::Register<DiamondGiftGroup>("DiamondGiftGroup", "BaseDialog")
      .Field("mSuperValueGiftItemList", &DiamondGiftGroup::mSuperValueGiftItemList);
  ComponentRegistry::Register<SuperValueGiftGroup>("SuperValueGiftGroup", "BaseDialog")
      .Field("mSuperValueGiftItemList", &SuperValueGiftGroup::mSuperValueGiftItemList);
  ComponentRegistry::Register<ExChangeHeroMsgDialog>("ExChangeHeroMsgDialog", "BaseDialog")
      .Method("ButtonClick", &ExChangeHeroMsgDialog::ButtonClick);
}

}  // namespace game
