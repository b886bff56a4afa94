/*
 * Turns a goods record or a bare id into one of four looks on a single icon cell. Init picks the
 * look by type; the look methods can also be called directly. Each look method begins with
 * ShowStart, which applies the tap flag and leaves one root visible, then fills that root from the
 * static data row of the id, stopping early when there is no row. A tap reads mIsCanClick,
 * mCurrentGoodType and mCurGoodInfo and hands the record to GameFunction. The small dialog at the
 * end fills itself from the record in its "goodsInfo" parameter.
 */
#include "game/widgets/GoodsItem.hpp"

#include <any>

#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/Counts.hpp"
#include "game/core/Log.hpp"
#include "game/core/RunaHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisGrows.hpp"
#include "game/staticdata/StaticMantisHero.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/MantisMarks.hpp"
#include "game/widgets/MantisUIRoot.hpp"
#include "game/widgets/WidgetHelpers.hpp"

namespace game {

namespace {

using widgets::SetActive;
using widgets::SetSprite;

// File name prefix of a part picture: a Claw row with Mod "7" leads to "n_hand_7.png". A position
// outside the three cases adds no prefix.
std::string PartPrefix(int32_t position) {
  switch (static_cast<MantisPartType>(position)) {
    case MantisPartType::Head: return "icon_head_";
    case MantisPartType::Claw: return "n_hand_";
    case MantisPartType::Body: return "n_wing_";
    default: return "";
  }
}

// What one resource-time prop stands for: the currency's share of the chapter's yield over
// `minutes`, or nothing for the other types.
std::optional<int64_t> TimePropUnit(PropType type, int32_t minutes) {
  // Each case sets list and currency as a pair, because the sum below counts only entries whose ID
  // equals currency.
  std::optional<GameFunction::GoodsList> list;
  std::string_view currency;
  switch (type) {
    case PropType::TimeGold: list = GameFunction::GetGoldNotEnoughReward(minutes, false), currency = Constant::Gold_ID; break;
    case PropType::TimeDiamond:
      list = GameFunction::GetDiamondNotEnoughReward(minutes, false), currency = Constant::Diamond_ID;
      break;
    case PropType::TimeLeaf: list = GameFunction::GetLeafNotEnoughReward(minutes, false), currency = Constant::Leaf_ID; break;
    case PropType::TimeExp: list = GameFunction::GetExpNotEnoughReward(minutes, false), currency = Constant::Exp_ID; break;
    case PropType::TimeGodExp:
      list = GameFunction::GetGodExpNotEnoughReward(minutes, false), currency = Constant::GodExp_ID;
      break;
    // No value means "not a time prop", which differs from a unit of 0: InitProp then keeps the
    // plain count instead of showing a product.
    default: return std::nullopt;
  }
  // Entries of the same currency add up: 300 and 200 give a unit of 500. Null entries are skipped,
  // and an absent list gives 0.
  int64_t sum = 0;
  if (list)
    for (const auto& g : *list)
      if (g && g->ID == currency) sum += g->count;
  return sum;
}

// Fills in only the id and the type; InitHeroMantis adds its hero record afterwards.
std::shared_ptr<GoodsInfo> Entry(const std::string& id, GoodsType type) {
  auto info = std::make_shared<GoodsInfo>();
  info->ID = id;
  info->type = type;
  return info;
}

}  // namespace

std::string GoodsItem::QualityFramePath(int32_t quality) {
  return "Common/ImageRes/GoodQuality/img_tongyong_daojudi" + std::to_string(quality) + ".png";
}
std::string GoodsItem::PropIconPath(const std::string& icon) { return "Common/ImageRes/Props/" + icon + ".png"; }
std::string GoodsItem::HeroPortraitPath(const std::string& icon) {
  return "Common/ImageRes/MantisHero/shenpin_pic_" + icon + ".png";
}
std::string GoodsItem::QualityLabelPath(int32_t quality) {
  return "Common/ImageRes/MantisQuality/txt_tongyong_pinzhi" + std::to_string(quality) + ".png";
}

// The record is stored first, then most looks replace it with a fresh entry once their row is
// found. The by-value info keeps the original alive meanwhile, which matters because the look
// methods hold references into it: InitMantis still reads its id after replacing mCurGoodInfo. A
// null record clears the stored one and leaves the pictures as they were.
void GoodsItem::Init(std::shared_ptr<GoodsInfo> info, bool isCanClick) {
  mCurGoodInfo = info;
  if (!info) return;
  switch (info->type) {
    case GoodsType::Props: return InitProp(info->ID, info->count, isCanClick);
    case GoodsType::MantisPart: return InitMantisPart(info->ID, isCanClick);
    case GoodsType::Mantis: return InitMantis(info->ID, isCanClick);
    case GoodsType::HeroMantis: return InitHeroMantis(info->heroMantisInfo, isCanClick);
    default: return;
  }
}

// Runs before any row lookup, so an unknown id still switches the root and the tap state. The flag
// has to be stored before SetButtonEnable, which reads it.
void GoodsItem::ShowStart(GoodsType type, engine::GameObject* root, bool isClick) {
  mIsCanClick = isClick;
  SetButtonEnable();
  mCurrentGoodType = type;
  for (engine::GameObject* r : {mPropRootObj.get(), mMantisPartRootObj.get(), mMantisRootObj.get(), mHeroMantisRootObj.get()})
    SetActive(r, r == root);
}

// Finds the row and logs an id that has none; the picture objects are left to the callers.
const Static_Prop_t* GoodsItem::PropLook(const std::string& propID) {
  const Static_Prop_t* row = StaticDataInterface::Props.GetProps(propID);
  if (!row) {
    Log::Error("prop表中不存在" + propID);
    return nullptr;
  }
  return row;
}

void GoodsItem::InitProp(const std::string& propID, int64_t propCount, bool isClick) {
  ShowStart(GoodsType::Props, mPropRootObj.get(), isClick);
  const Static_Prop_t* row = PropLook(propID);
  if (!row) return;
  if (mPropCountTxt) mPropCountTxt->text = GameFunction::GetScienceNumber(propCount);
  // Back to the plain prop look first, since the same cell may have shown a hero prop before; the
  // hero branch below then swaps the picture objects.
  SetActive(mPropIconImg, true);
  SetActive(mPropSignObj.get(), false);
  SetActive(mMantisHeroPropImg, false);
  const auto type = static_cast<PropType>(row->Type);
  // A time prop shows the total it yields, not the number of props: 3 props with a unit of 500
  // pass 1500 to the number format, replacing the text set above.
  if (auto unit = TimePropUnit(type, row->Parameter)) {
    if (mPropCountTxt) mPropCountTxt->text = GameFunction::GetScienceNumber(counts::Mul(propCount, *unit));
  } else if (type == PropType::HeroMantisSui) {
    SetSprite(HeroPortraitPath(row->Icon), mMantisHeroPropImg);
    SetActive(mPropIconImg, false);
    SetActive(mPropSignObj.get(), true);
    SetActive(mMantisHeroPropImg, true);
  }
  SetSprite(QualityFramePath(row->Quality), mBgIconImg);
  if (type != PropType::HeroMantisSui && !row->Icon.empty()) SetSprite(PropIconPath(row->Icon), mPropIconImg);
  mCurGoodInfo = Entry(propID, GoodsType::Props);
}

// Same look as InitProp but without a number, so the time unit is not worked out and the count
// text is hidden at the end.
void GoodsItem::InitPropHideCount(const std::string& propID, bool isClick) {
  ShowStart(GoodsType::Props, mPropRootObj.get(), isClick);
  const Static_Prop_t* row = PropLook(propID);
  if (!row) return;
  SetActive(mPropIconImg, true);
  SetActive(mPropSignObj.get(), false);
  SetActive(mMantisHeroPropImg, false);
  SetSprite(QualityFramePath(row->Quality), mBgIconImg);
  const bool hero = static_cast<PropType>(row->Type) == PropType::HeroMantisSui;
  if (hero) {
    SetSprite(HeroPortraitPath(row->Icon), mMantisHeroPropImg);
    SetActive(mPropIconImg, false);
    SetActive(mPropSignObj.get(), true);
    SetActive(mMantisHeroPropImg, true);
  }
  if (!hero && !row->Icon.empty()) SetSprite(PropIconPath(row->Icon), mPropIconImg);
  SetActive(mPropCountTxt, false);
}

void GoodsItem::InitMantisPart(const std::string& mantisPartId, bool isClick) {
  ShowStart(GoodsType::MantisPart, mMantisPartRootObj.get(), isClick);
  const auto* row = StaticDataInterface::MantisBodyParts.GetMantisPart(mantisPartId);
  if (!row) {
    Log::Error("MantisBodyParts表中不存在" + mantisPartId);
    return;
  }
  if (mMantisPartNameTxt) mMantisPartNameTxt->text = TranslateText(row->Name);
  SetSprite("Common/ImageRes/MantisParts/" + PartPrefix(row->Position) + row->Mod + ".png", mMantisPartIconImg);
  SetSprite(QualityFramePath(row->Quality), mBgIconImg);
  SetSprite(QualityLabelPath(row->Quality), mMantisPartQualityImg);
  mCurGoodInfo = Entry(mantisPartId, GoodsType::MantisPart);
}

void GoodsItem::InitMantis(const std::string& mantisID, bool isClick) {
  ShowStart(GoodsType::Mantis, mMantisRootObj.get(), isClick);
  const auto* row = StaticDataInterface::MantisType.GetMantisType(mantisID);
  if (!row) return;
  SetSprite(QualityFramePath(row->Quality), mBgIconImg);
  SetSprite(QualityLabelPath(row->Quality), mMantisQualitySignImg);
  SetSprite(widgets::CareerIconPath(row->CareerTendency), mMantisCarrerImg);
  mCurGoodInfo = Entry(mantisID, GoodsType::Mantis);
  if (MantisUIRoot* figure = mMantisSpineRoot.get()) {
    figure->SetShowOrHide(true);
    figure->SetMantiParts(mantisID, nullptr);
  }
}

// A null record and an id without a row end in the same branch: the error is logged and the hero
// root stays shown with its earlier pictures.
void GoodsItem::InitHeroMantis(std::shared_ptr<HeroMantisBaseInfo> heroMantisBaseInfo, bool isClick) {
  ShowStart(GoodsType::HeroMantis, mHeroMantisRootObj.get(), isClick);
  const std::string id = heroMantisBaseInfo ? heroMantisBaseInfo->ID : std::string();
  const auto* row = heroMantisBaseInfo ? StaticDataInterface::MantisHero.GetMantisHero(id) : nullptr;
  if (!row) {
    Log::Error("不存在的" + id);
    return;
  }
  // Hero quality runs against the frame numbering: quality 1 takes frame 104, quality 3 takes
  // frame 102. The quality label below uses the number unchanged.
  SetSprite(QualityFramePath(105 - row->Quality), mBgIconImg);
  SetSprite(HeroPortraitPath(row->Icon), mHeroMantisIcon);
  SetSprite("Common/ImageRes/MantisHeroQuality/img_hero_quality_" + std::to_string(row->Quality) + ".png",
            mHeroMantisQualityLabelIcon);
  auto entry = Entry(id, GoodsType::HeroMantis);
  // The record can be moved here because id is a separate copy. Keeping it in the entry lets a tap
  // pass on this very hero, not just its type.
  entry->heroMantisInfo = std::move(heroMantisBaseInfo);
  mCurGoodInfo = std::move(entry);
}

// The empty cell: no look, no tap and frame 107. The last record stays stored, but ButtonClick
// stops at the cleared flag.
void GoodsItem::SetDefaultNullData() {
  for (engine::GameObject* r : {mPropRootObj.get(), mMantisPartRootObj.get(), mMantisRootObj.get(), mHeroMantisRootObj.get()})
    SetActive(r, false);
  mIsCanClick = false;
  SetButtonEnable();
  SetSprite(QualityFramePath(107), mBgIconImg);
}

// Code that changes mIsCanClick directly has to call this for the click object to follow.
void GoodsItem::SetButtonEnable() { SetActive(mClickBtnObj.get(), mIsCanClick); }
void GoodsItem::ItemIsNew(bool isNew) { SetActive(mIsNewFlag.get(), isNew); }
void GoodsItem::ItemIsBianYi(bool isFlag) { SetActive(mIsBianYiFlag.get(), isFlag); }
void GoodsItem::ShowMantisHeroIsNewGet(bool isShow) { SetActive(mIsGetNewHeroMantisObj.get(), isShow); }
// The argument is the wanted visibility: true shows the quality label, false hides it.
void GoodsItem::HideMantisPartQuality(bool isShow) { SetActive(mMantisPartQualityImg, isShow); }
// Switches the parent of the text, so whatever surrounds the number goes with it; a text without a
// parent is left alone.
void GoodsItem::MantisIsShowTui(bool isShow) {
  if (engine::Text* t = mTuiCountTxt.get())
    if (engine::Transform* parent = t->transform()->parent()) parent->gameObject()->SetActive(isShow);
}

void GoodsItem::ButtonClick() {
  if (!mIsCanClick || mCurrentGoodType == GoodsType::None || !mCurGoodInfo) return;
  UiHooks::PlayDefaultClickSound();
  GameFunction::OpenGoodsMsgDialog(*mCurGoodInfo);
}

// ---------------------------------------------------------------- information dialog

void GoodsItemInfoDialog::Start() {
  std::shared_ptr<GoodsInfo> info;
  // The parameter may hold a shared pointer or a plain record. any_cast matches the exact type, so
  // both are tried; anything else leaves the dialog unfilled.
  const std::any value = GetParameter("goodsInfo");
  if (auto* p = std::any_cast<std::shared_ptr<GoodsInfo>>(&value)) info = *p;
  else if (auto* g = std::any_cast<GoodsInfo>(&value)) info = std::make_shared<GoodsInfo>(*g);
  if (!info) return;
  const Static_Prop_t* row = StaticDataInterface::Props.GetProps(info->ID);
  if (!row) return;
  if (mPropIcon) {
    // The callback keeps its own reference and tests it when it runs, so it relies on neither the
    // dialog nor the image still being there. Native size is set only once there is a sprite to
    // take it from.
    engine::Ref<engine::Image> icon = mPropIcon;
    RunaHelper::UpdateSprite(GoodsItem::PropIconPath(row->Icon), icon, false, [icon](std::shared_ptr<engine::Sprite> s) {
      if (s && icon) icon->SetNativeSize();
    });
  }
  if (mPropTittle) mPropTittle->text = TranslateText(row->Name);
  if (mPropDes) mPropDes->text = TranslateText(row->Des);
}

void GoodsItemInfoDialog::ButtonClick() {
  UiHooks::PlayDefaultClickSound();
  DialogManager::DestroyDialog(this);
}

}  // namespace game
