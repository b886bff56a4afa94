/*
 * Shows reward tiers that unlock by a count of opened draws, with free and paid cells, beside a
 * hero showcase and a purchase button. Start fills these parts, and the tier list is given to a
 * reusing scroll list that works through CreateUIItems and UpdateItem. UpdateItem binds a tier to
 * an existing row, which fills its cells, and the cells work out their state from UserModel. After
 * a purchase or a collect-all, RefreshItem walks the same path from dialog to row to cell and
 * recomputes the states without reloading the goods.
 */
#include "game/mainscreen/BattlePassDialog.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/Registry.hpp"
#include "engine/assets/Template.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/Constant.hpp"
#include "game/core/RunaHelper.hpp"
#include "game/mainscreen/SignInShared.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/platform/DataConstant.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/GoodsItem.hpp"
#include "game/widgets/HeroWidgets.hpp"
#include "game/widgets/WidgetTypes.hpp"
#include "game/core/TextFormat.hpp"
#include "game/staticdata/StaticMantisGrows.hpp"
#include "game/staticdata/StaticMantisHero.hpp"
#include "game/staticdata/StaticPayShop.hpp"
#include "game/staticdata/StaticTalent.hpp"

namespace game {

namespace {

constexpr const char* kLine2 = "Dialog/BattlePassDialog/Image/img_zl_jindutiao2.png";
constexpr const char* kLine3 = "Dialog/BattlePassDialog/Image/img_zl_jindutiao3.png";

// This count is compared with a tier's Chapter to decide what is unlocked. Without a user it is 0,
// so tiers with a positive Chapter count as locked.
int Cocoons() {
  const UserModel* user = UserModel::Instance();
  return user ? user->mDrawCardListHeroMantisIndex : 0;
}

// Each reward entry of one row list expanded into goods, in order.
ApiHelper::GoodsList Expand(const IntList& types, const StringList& ids, const LongList& counts) {
  ApiHelper::GoodsList out;
  // The shortest list sets the limit, so 3 types, 2 ids and 3 counts give 2 entries and no read
  // past an end.
  const size_t n = std::min({types.size(), ids.size(), counts.size()});
  for (size_t i = 0; i < n; ++i)
    if (auto goods = GameFunction::GetGoodsInfo(static_cast<GoodsType>(types[i]), ids[i], counts[i]))
      out.insert(out.end(), goods->begin(), goods->end());
  return out;
}

void FillCells(std::vector<engine::Ref<BattlePassGoodsItem>>& cells, const ApiHelper::GoodsList& goods, int key,
               bool isFree, const std::vector<std::string>& flags) {
  // The cells are fixed and the goods are fitted to them: with 3 cells and 2 goods the third cell
  // is hidden, while goods beyond the last cell are not shown. Flags are matched by position in
  // the expanded goods, not by reward entry.
  for (size_t i = 0; i < cells.size(); ++i) {
    BattlePassGoodsItem* cell = cells[i].get();
    if (!cell) continue;
    const bool shown = i < goods.size();
    cell->gameObject()->SetActive(shown);
    // A row with more goods than frame flags is a data fault; the missing flags read as plain.
    if (shown) cell->InitItem(key, goods[i], isFree, i < flags.size() ? flags[i] : std::string("0"));
  }
}

void SetLine(engine::Image* image, const char* sprite, float turn) {
  if (!image) return;
  RunaHelper::UpdateSprite(sprite, engine::Ref<engine::Image>(image), false);
  // The angle is set outright, not added, so a reused row does not keep the turn of the tier it
  // showed before.
  image->transform()->SetLocalEulerAngles({0, 0, turn});
}

}  // namespace

// ---------------------------------------------------------------- reward cell

void BattlePassGoodsItem::MState(State state) {
  // The state is stored for ButtonClick, which branches on it. At most one of the four markers is
  // on, and a state outside the four turns them all off.
  mState = state;
  activity::SetActive(mLight, state == State::AvailableForCollection);
  activity::SetActive(mClaimedImage, state == State::Claimed);
  activity::SetActive(mNotUnlockedImage, state == State::NotUnlocked);
  activity::SetActive(mNotPurchasedImage, state == State::NotPurchased);
}

void BattlePassGoodsItem::InitItem(int chapterID, std::shared_ptr<GoodsInfo> goodsInfo, bool isFree,
                                   const std::string& isLight) {
  // Chapter and free flag must be in place before InitState, which reads both.
  mChapterID = chapterID;
  mIsFree = isFree;
  if (GoodsItem* goods = mGoodsItem.get()) goods->Init(std::move(goodsInfo), true);
  activity::SetActive(mDaoJuKuang, isLight != "0");
  InitState();
}

// This form just displays goods: it sets neither chapter nor state and switches the frame off.
void BattlePassGoodsItem::InitItem(std::shared_ptr<GoodsInfo> goodsInfo) {
  if (GoodsItem* goods = mGoodsItem.get()) goods->Init(std::move(goodsInfo), true);
  activity::SetActive(mDaoJuKuang, false);
}

void BattlePassGoodsItem::InitState() {
  const UserModel* user = UserModel::Instance();
  // Without a user the former state and markers stay as they are.
  if (!user) return;
  // The lock is tested before the purchase. With a count of 4, a paid cell of chapter 5 is
  // NotUnlocked whether or not the pass is bought; at 5 it becomes NotPurchased or goes on to the
  // claim check.
  if (Cocoons() < mChapterID) {
    MState(State::NotUnlocked);
    return;
  }
  if (!mIsFree && !GameFunction::IsBuyBattlePassReward()) {
    MState(State::NotPurchased);
    return;
  }
  const auto* record = user->mBattlePassRewardInfos.Find(mChapterID);
  // One record per chapter holds separate flags for the free and paid rewards. No record means
  // nothing was claimed yet.
  const bool claimed = record && *record && (mIsFree ? (*record)->freeReward : (*record)->payReward);
  MState(claimed ? State::Claimed : State::AvailableForCollection);
}

void BattlePassGoodsItem::ButtonClick() {
  switch (mState) {
    case State::AvailableForCollection: {
      engine::Ref<BattlePassGoodsItem> self(this);
      // The reward dialog opens even if this cell is gone by the time of the reply; only the
      // marker change needs the cell. On failure the state stays available, so another click can
      // retry.
      ApiHelper::ReciveBattlePassReward(mChapterID, mIsFree, [self](int32_t code, const ApiHelper::GoodsList& goods) {
        if (code != 0) return;
        GameFunction::OpenRewardDialog(goods);
        if (self) self->MState(State::Claimed);
      });
      return;
    }
    case State::NotPurchased:
      // The tip asks for the paid pass, and the click is still passed on to the goods item, as for
      // claimed and locked cells.
      DialogManager::AddTipDialog("请购买至尊战令");
      if (GoodsItem* goods = mGoodsItem.get()) goods->ButtonClick();
      return;
    case State::Claimed:
    case State::NotUnlocked:
      if (GoodsItem* goods = mGoodsItem.get()) goods->ButtonClick();
      return;
    // Catches a cell whose state was not set to one of the four above.
    default:
      engine::Log::Error("The state of reWard from battlePass is error.State:None");
  }
}

// ---------------------------------------------------------------- tier row

void BattlePassItem::InitItem(int chapterID, bool isShowDownLine, bool isShowUpLine) {
  // An unknown tier returns before anything is changed, so the row keeps its earlier content.
  const Static_BattlePass_t* row = StaticDataInterface::BattlePass.GetBattlePass(chapterID);
  if (!row) return;
  mChapterID = chapterID;
  if (engine::Text* t = mUnClockText.get())
    t->text = GameFunction::GetTranslationText("开启{times}次神秘虫茧", "{times}", std::to_string(row->Chapter));
  // No flags are passed for the free side, so FillCells reads them as "0" and the frames stay off.
  FillCells(mFreeGoodsItems, Expand(row->FreeRewardTypes, row->FreeRewardIDs, row->FreeRewardsCount), row->Chapter,
            true, {});
  std::vector<std::string> flags;
  // Splits at semicolons: "1;0;1" gives "1", "0", "1". At the last piece find returns npos, which
  // substr takes as the rest of the string, and the loop ends.
  for (size_t start = 0;;) {
    const size_t end = row->VipRewardSparkle.find(';', start);
    flags.push_back(row->VipRewardSparkle.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // Splitting an empty string yields one empty flag. That differs from "0" and would switch on the
  // first cell's frame, so the list is emptied.
  if (row->VipRewardSparkle.empty()) flags.clear();
  FillCells(mVipGoodsItems, Expand(row->VipRewardTypes, row->VipRewardIDs, row->VipRewardsCount), row->Chapter, false,
            flags);
  activity::SetActive(mUpLineImage, isShowUpLine);
  activity::SetActive(mDownLineImage, isShowDownLine);
  // The sprite depends on the opposite line. A middle row uses kLine3 for both, the first row uses
  // kLine2 below, and the last row uses kLine2 above, turned by 180 degrees.
  SetLine(mDownLineImage.get(), isShowUpLine ? kLine3 : kLine2, 0);
  if (isShowDownLine) SetLine(mUpLineImage.get(), kLine3, 0);
  else SetLine(mUpLineImage.get(), kLine2, 180);
  // This changes the angle only for a single-row list, where the branch above has just set 180;
  // the line is hidden in that case.
  if (!isShowUpLine)
    if (engine::Image* up = mUpLineImage.get()) up->transform()->SetLocalEulerAngles({0, 0, 0});
  // The same comparison as in the cells' InitState, so the lit lines and the unlocked cells change
  // at the same tier.
  const bool reached = Cocoons() >= row->Chapter;
  activity::SetActive(mUpLightImage, reached);
  activity::SetActive(mDownLightImage, reached);
  activity::SetActive(mMiddleLineImage, reached);
}

// Cells that FillCells hid are skipped, since they may still hold the chapter of an earlier tier.
// The others keep their goods and just recompute their state.
void BattlePassItem::RefreshItem() {
  for (auto* cells : {&mFreeGoodsItems, &mVipGoodsItems})
    for (auto& ref : *cells)
      if (BattlePassGoodsItem* cell = ref.get(); cell && cell->gameObject()->activeSelf()) cell->InitState();
}

// ---------------------------------------------------------------- dialog

void BattlePassDialog::Start() {
  InitBattlePass();
  InitHero();
  InitGift();
}

// Returns 1 for the top and 0 for the bottom; steps is the number of rows that can scroll out of
// view. With 20 rows of height 100, a view of 800 and no bottom space, steps is 12: row 3 gives
// 0.75, and row 15 gives -0.25, clamped to 0. A bottom space of 100 leaves room for 7 rows, so
// steps becomes 13.
float BattlePassDialog::ScrollPosition(int d, int n, float viewHeight, float rowHeight, int bottomSpace) {
  // All rows fit (or no row height): the list cannot scroll, so it stays at the top.
  if (rowHeight <= 0) return 1;
  const float steps = static_cast<float>(n) - (viewHeight - static_cast<float>(bottomSpace)) / rowHeight;
  if (steps <= 0) return 1;
  return std::clamp(1 - static_cast<float>(d) / steps, 0.f, 1.f);
}

void BattlePassDialog::InitBattlePass() {
  // SellPrice is scaled by 0.01 for display, so 499 stands for 4.99. A missing shop row shows a
  // price of 0.
  const Static_PayShop_t* shop = StaticDataInterface::PayShop.GetPayShop(Constant::BattlePassVIP);
  if (engine::Text* t = mBuyText.get())
    t->text = "$" + text::FloatText(shop ? static_cast<float>(shop->SellPrice) * 0.01f : 0.f);
  activity::SetActive(mBuyButton, !GameFunction::IsBuyBattlePassReward());
  if (engine::Text* t = mCurTimesTxt.get())
    t->text = GameFunction::GetTranslationText("已开启{times}次神秘虫茧", "{times}", std::to_string(Cocoons()));
  // Both lists must be emptied first: CreateUIItems appends to one and UpdateItem indexes into
  // both, so leftovers would shift the positions.
  mBattlePassItems.clear();
  mDatas.clear();
  // These are pointers into the static table, not copies, so the table has to stay in place while
  // the dialog uses them.
  for (const auto& row : StaticDataInterface::BattlePass.GetAllBattlePass()) mDatas.push_back(&row);
  if (ReuseScrollRectCtrl* list = mScrollCtrl.get()) list->InitComponent(this);
  int c = GameFunction::FindAvailableForCollectionIndex();
  // With nothing to collect, the list aims at the next tier to unlock. A count of 7 looks for
  // chapter 8 or higher, so chapters 5, 10, 15 give index 1.
  if (c == -1) c = Cocoons() + 1;
  // Starts one past the last row and stays there if no chapter reaches c; for a list that scrolls,
  // this normally clamps to the bottom.
  int d = static_cast<int>(mDatas.size());
  for (size_t i = 0; i < mDatas.size(); ++i)
    if (mDatas[i]->Chapter >= c) {
      d = static_cast<int>(i);
      break;
    }
  // The position is set after the list has been initialised, and a missing view counts as height
  // 0.
  if (engine::ScrollRect* scroll = mScrollRectComponent.get()) {
    const auto* view = scroll->viewRect();
    const float h = view ? view->rect().height : 0;
    scroll->SetVerticalNormalizedPosition(
        ScrollPosition(d, static_cast<int>(mDatas.size()), h, GetItemSize().y, mBottomSpace));
  }
}

void BattlePassDialog::InitHero() {
  const Static_MantisHero_t* hero = StaticDataInterface::MantisHero.GetMantisHero("MantisHero3");
  if (!hero) {
    engine::Log::Error("不存在的神品螳螂Id：MantisHero3");
    return;
  }
  if (engine::Text* t = mHeroName.get()) {
    t->text = TranslateText(hero->Name);
    // The showcase waits hidden in the template until its hero is found.
    if (engine::Transform* bg = t->transform()->parent())
      if (engine::Transform* showcase = bg->parent()) showcase->gameObject()->SetActive(true);
  }
  // The quality is appended to the names as text. Quality 3 gives img_hero_quality_3.png, and
  // img_xiaoban_pinzhi103.png because that prefix already ends in 10.
  const std::string q = std::to_string(hero->Quality);
  RunaHelper::UpdateSprite("Common/ImageRes/MantisHeroQuality/img_hero_quality_" + q + ".png", mHeroType, false);
  RunaHelper::UpdateSprite("Common/ImageRes/MantisQuality/img_xiaoban_pinzhi10" + q + ".png", mHeroQuality, false);
  RunaHelper::UpdateSprite("Common/ImageRes/MantisHeroQuality/img_shenpin_name_bg" + q + ".png", mNameBg, false);
  // A missing skill ends the method here, but the name and images set above remain; only the skill
  // part is left unfilled.
  const Static_Talent_t* skill = StaticDataInterface::Talent.GetTalentByID(hero->SuperSkill);
  if (!skill) {
    engine::Log::Error("不存在的必杀技能Id：" + hero->SuperSkill);
    return;
  }
  if (HeroMantisSkillItem* item = mHeroMantisSkillItem.get()) item->Init(hero->SuperSkill, true);
  if (engine::Text* t = mSkillDes.get()) t->text = StaticDataInterface::Talent.GetTalentDescription(hero->SuperSkill, 1);
}

void BattlePassDialog::InitGift() {
  // The cell is switched on only when there is something to show; an empty result leaves it as the
  // template had it.
  if (auto goods = GameFunction::GetGoodsInfo(GoodsType::Props, "BattleSpeed3", 1); goods && !goods->empty())
    if (GoodsItem* cell = mShowGoodsItemCtrl.get()) {
      cell->gameObject()->SetActive(true);
      cell->Init(goods->front(), true);
    }
  const Static_PayShop_t* shop = StaticDataInterface::PayShop.GetPayShop(Constant::BattlePassVIP);
  if (engine::Text* t = mBuyFakePrice.get()) t->text = text::FloatText(shop ? shop->Favorable : 0.f) + "%";
}

void BattlePassDialog::RefreshItem() {
  for (auto& ref : mBattlePassItems)
    if (BattlePassItem* row = ref.get()) row->RefreshItem();
}

void BattlePassDialog::ButtonClick(const std::string& click) {
  UiHooks::PlayDefaultClickSound();
  // Replies come back later, so the lambdas test this reference before touching the dialog.
  engine::Ref<BattlePassDialog> self(this);
  if (click == "close") {
    DialogManager::DestroyDialog(this);
  } else if (click == "rewardAll") {
    ApiHelper::ReceiveBattlePassReward([self](int32_t code, const ApiHelper::GoodsList& goods) {
      if (code != 0) return;
      GameFunction::OpenRewardDialog(goods);
      // One reply can cover many tiers, so all rows are read again. The user model must already
      // hold the new records at this point.
      if (self) self->RefreshItem();
    });
  } else if (click == "buyVip") {
    ApiHelper::PurchaseShopGoods(std::string(Constant::BattlePassVIP), DataConstant::PurchasePosition_BattlePass,
                                 [self](int32_t code, const ApiHelper::GoodsList& goods) {
                                   if (code != 0) return;
                                   GameFunction::OpenRewardDialog(goods);
                                   // The purchased goods are shown even if the dialog has closed;
                                   // the rest needs it alive.
                                   if (!self) return;
                                   self->RefreshItem();
                                   // Gives the same result as the purchase check in
                                   // InitBattlePass, without running that method and resetting the
                                   // scroll position.
                                   activity::SetActive(self->mBuyButton, false);
                                 });
  }
}

// Measures the prefab, not a created row. Without a prefab or a RectTransform the size is zero,
// and ScrollPosition then answers 1, the top.
engine::Vec2 BattlePassDialog::GetItemSize() {
  if (engine::GameObject* prefab = mBattlePassItemPrefab.get())
    if (auto* rt = dynamic_cast<engine::RectTransform*>(prefab->transform())) return {rt->rect().width, rt->rect().height};
  return {};
}

std::vector<engine::Transform*> BattlePassDialog::CreateUIItems(int count) {
  std::vector<engine::Transform*> out;
  engine::GameObject* prefab = mBattlePassItemPrefab.get();
  if (!prefab) return out;
  for (int i = 0; i < count; ++i) {
    engine::GameObject* row = engine::Instantiate(prefab, mBattlePassItemParent.get());
    row->SetActive(true);
    row->transform()->SetLocalScale({1, 1, 1});
    // The row is stored even when it lacks the component, as a null reference, so positions here
    // still match the returned transforms. UpdateItem tests for that null.
    mBattlePassItems.emplace_back(row->GetComponent<BattlePassItem>());
    out.push_back(row->transform());
  }
  return out;
}

// itemIndex picks one of the reusable rows and dataIndex the tier to show in it. With 30 tiers,
// tier 0 gets only the lower line, tier 29 only the upper one, and those between get both.
void BattlePassDialog::UpdateItem(int itemIndex, int dataIndex) {
  if (itemIndex < 0 || itemIndex >= static_cast<int>(mBattlePassItems.size())) return;
  if (dataIndex < 0 || dataIndex >= static_cast<int>(mDatas.size())) return;
  if (BattlePassItem* row = mBattlePassItems[static_cast<size_t>(itemIndex)].get())
    row->InitItem(mDatas[static_cast<size_t>(dataIndex)]->Chapter, dataIndex != static_cast<int>(mDatas.size()) - 1,
                  dataIndex != 0);
}

void RegisterBattlePassTypes() {
  using engine::ComponentRegistry;
  static bool done = false;
  if (done) return;
  done = true;
  // The widget types are registered first, as the cells and the dialog have fields of widget types
  // such as GoodsItem.
  RegisterWidgetTypes();
  using G = BattlePassGoodsItem;
  ComponentRegistry::Register<G>("BattlePassGoodsItem")
      .Field("mGoodsItem", &G::mGoodsItem)
      .Field("mDaoJuKuang", &G::mDaoJuKuang)
      .Field("mLight", &G::mLight)
      .Field("mClaimedImage", &G::mClaimedImage)
      .Field("mNotUnlockedImage", &G::mNotUnlockedImage)
      .Field("mNotPurchasedImage", &G::mNotPurchasedImage)
      .Method("ButtonClick", &G::ButtonClick);
  using I = BattlePassItem;
  // The row registers no method of its own; clicks are handled by its cells and by the dialog.
  ComponentRegistry::Register<I>("BattlePassItem")
      .Field("mUnClockText", &I::mUnClockText)
      .Field("mUpLineImage", &I::mUpLineImage)
      .Field("mUpLightImage", &I::mUpLightImage)
      .Field("mMiddleLineImage", &I::mMiddleLineImage)
      .Field("mDownLineImage", &I::mDownLineImage)
      .Field("mDownLightImage", &I::mDownLightImage)
      .Field("mFreeGoodsItems", &I::mFreeGoodsItems)
      .Field("mVipGoodsItems", &I::mVipGoodsItems);
  using D = BattlePassDialog;
  // The strings are separate from the C++ names, so renaming a member does not rename its
  // registered field.
  ComponentRegistry::Register<D>("BattlePassDialog", "BaseDialog")
      .Field("mScrollCtrl", &D::mScrollCtrl)
      .Field("mScrollRectComponent", &D::mScrollRectComponent)
      .Field("mBuyButton", &D::mBuyButton)
      .Field("mBuyText", &D::mBuyText)
      .Field("mBattlePassItemPrefab", &D::mBattlePassItemPrefab)
      .Field("mBattlePassItemParent", &D::mBattlePassItemParent)
      .Field("mShowGoodsItemCtrl", &D::mShowGoodsItemCtrl)
      .Field("mBuyFakePrice", &D::mBuyFakePrice)
      .Field("mCurTimesTxt", &D::mCurTimesTxt)
      .Field("mNameBg", &D::mNameBg)
      .Field("mHeroName", &D::mHeroName)
      .Field("mHeroType", &D::mHeroType)
      .Field("mHeroQuality", &D::mHeroQuality)
      .Field("mHeroMantisSkillItem", &D::mHeroMantisSkillItem)
      .Field("mSkillDes", &D::mSkillDes)
      .Method("ButtonClick", &D::ButtonClick);
}

}  // namespace game
