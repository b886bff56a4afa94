// Template types of the campaign dialogs: the chapter map with its panel and land list, and the
// climbing tower with its reward table.
#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/Registry.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Widgets.hpp"
#include "game/battle/ChapterMapDialog.hpp"
#include "game/battle/ClimbingTowerDialog.hpp"
#include "game/battle/OccupyDialog.hpp"
#include "game/model/GuideSteps.hpp"
#include "game/ui/PanelAnim.hpp"
#include "game/ui/UiTypes.hpp"
#include "game/widgets/GoodsItem.hpp"
#include "game/widgets/WidgetTypes.hpp"

namespace game {

// Puts the types used by the chapter map's template into the component registry, so that fields
// and button handlers can be found by name. The quoted names stand apart from the C++ members they
// point to: renaming a member breaks the build here, but a changed quoted name still compiles and
// then no longer matches a template that uses the old one.
void RegisterChapterMapDialogTypes() {
  using engine::ComponentRegistry;
  static bool done = false;
  if (done) return;
  // Set before the registrations below, so a second call, even one made from within them, returns
  // at the check above and registers nothing twice. The flag is a plain bool without a lock, so
  // calls have to come from one thread.
  done = true;
  // Shared widget types are registered along with the dialog's own, so a caller needs just this
  // one call.
  RegisterWidgetTypes();
  // The map's template carries the first fight's tutorial step.
  RegisterGuideStepTypes();
  // The point, line and road types register fields and no methods, so a template has no handler to
  // name on them; MapItem and the dialogs below register ButtonClick for that.
  ComponentRegistry::Register<Point>("Point")
      .Field("mPointTxt", &Point::mPointTxt)
      .Field("mPointIconImg", &Point::mPointIconImg)
      .Field("mRewardImg", &Point::mRewardImg)
      .Field("mBossIconImg", &Point::mBossIconImg);
  ComponentRegistry::Register<LineCtr>("LineCtr")
      .Field("mPointParents", &LineCtr::mPointParents)
      .Field("mPointTemplate", &LineCtr::mPointTemplate);
  ComponentRegistry::Register<RoadCtr>("RoadCtr").Field("mLineCtrs", &RoadCtr::mLineCtrs);
  ComponentRegistry::Register<MapItem>("MapItem")
      .Field("mNameTxt", &MapItem::mNameTxt)
      .Field("mUnlockTxt", &MapItem::mUnlockTxt)
      .Field("mMapIcon", &MapItem::mMapIcon)
      .Field("mSignObj", &MapItem::mSignObj)
      .Method("ButtonClick", &MapItem::ButtonClick);
  using P = ChapterMsgDialog;
  // BaseDialog is given as a second argument here and for the other dialogs, except OccupyDialog,
  // which is registered without one, like a plain component.
  ComponentRegistry::Register<P>("ChapterMsgDialog", "BaseDialog")
      .Field("mScrollRoot", &P::mScrollRoot)
      .Field("mRoadTemplate", &P::mRoadTemplate)
      .Field("mPeiTuImg", &P::mPeiTuImg)
      .Field("mTitleTxt", &P::mTitleTxt)
      .Field("mUnlockTxt", &P::mUnlockTxt)
      .Field("mDownObjCtr", &P::mDownObjCtr)
      .Method("ButtonClick", &P::ButtonClick);
  ComponentRegistry::Register<OccupyItem>("OccupyItem")
      .Field("mNameTxt", &OccupyItem::mNameTxt)
      .Field("mChapterIcon", &OccupyItem::mChapterIcon)
      .Field("mGoldEffectTxt", &OccupyItem::mGoldEffectTxt)
      .Field("mLeafTxt", &OccupyItem::mLeafTxt)
      .Field("mExpText", &OccupyItem::mExpText)
      .Field("mSkipTimePropTxt", &OccupyItem::mSkipTimePropTxt)
      .Field("mGetSignObj", &OccupyItem::mGetSignObj)
      .Field("mLightObj", &OccupyItem::mLightObj)
      .Field("mUnlockObj", &OccupyItem::mUnlockObj)
      .Field("mLockObj", &OccupyItem::mLockObj)
      .Field("mUnLockTxt", &OccupyItem::mUnLockTxt);
  ComponentRegistry::Register<OccupyMultItem>("OccupyMultItem")
      .Field("mUpOccupyItem", &OccupyMultItem::mUpOccupyItem)
      .Field("mDownOccupyItem", &OccupyMultItem::mDownOccupyItem);
  using O = OccupyDialog;
  // ButtonClick and GM_ZHANLING are two separate handlers; both names must stay as the template's
  // buttons spell them.
  ComponentRegistry::Register<O>("OccupyDialog")
      .Field("mItemTemplate", &O::mItemTemplate)
      .Field("mContentParent", &O::mContentParent)
      .Field("mGoldEffectTxt", &O::mGoldEffectTxt)
      .Field("mDiamondEffectTxt", &O::mDiamondEffectTxt)
      .Field("mDiamondGodEffectTxt", &O::mDiamondGodEffectTxt)
      .Field("mSkipTimePropTxt", &O::mSkipTimePropTxt)
      .Field("mStartChallengeBgImg", &O::mStartChallengeBgImg)
      .Field("mBgBtnSprites", &O::mBgBtnSprites)
      .Field("mGMBtn", &O::mGMBtn)
      .Field("mReuseScrollRectCtr", &O::mReuseScrollRectCtr)
      .Method("ButtonClick", &O::ButtonClick)
      .Method("GM_ZHANLING", &O::GM_ZHANLING);
  using D = ChapterMapDialog;
  // The fields mOccupyDialog and mChapterMsgDialog tie this dialog to panel types registered
  // above, which is why one function registers them together.
  ComponentRegistry::Register<D>("ChapterMapDialog", "BaseDialog")
      .Field("mMainChapterAllObj", &D::mMainChapterAllObj)
      .Field("mLandChapterObj", &D::mLandChapterObj)
      .Field("mOccupyDialog", &D::mOccupyDialog)
      .Field("mZhuXianImg", &D::mZhuXianImg)
      .Field("mToLandImg", &D::mToLandImg)
      .Field("mZhuXianSprites", &D::mZhuXianSprites)
      .Field("mToLandSprites", &D::mToLandSprites)
      .Field("mOccupyLandLockFlag", &D::mOccupyLandLockFlag)
      .Field("mMapPointRoot", &D::mMapPointRoot)
      .Field("mCurContentRect", &D::mCurContentRect)
      .Field("mChapterPointObj", &D::mChapterPointObj)
      .Field("mRoleObj", &D::mRoleObj)
      .Field("mGuoGuanZhanJiangObj", &D::mGuoGuanZhanJiangObj)
      .Field("mChapterMsgDialog", &D::mChapterMsgDialog)
      .Method("ButtonClick", &D::ButtonClick)
      .Method("MainChapterOrLandClick", &D::MainChapterOrLandClick)
      .Method("GMButtonClick", &D::GMButtonClick);
}

// Does the same for the climbing tower and its reward table. It keeps its own flag, so it can run
// before, after or without the chapter map's registration; the guide step types are left to that
// other function.
void RegisterClimbingTowerDialogTypes() {
  using engine::ComponentRegistry;
  static bool done = false;
  if (done) return;
  done = true;
  // Both functions in this group make this call, whichever runs first, so RegisterWidgetTypes has
  // to tolerate being called again.
  RegisterWidgetTypes();
  using I = ClimbingTowerItem;
  // No method is registered for a floor item, so a template can name a handler on the dialog but
  // not on the item.
  ComponentRegistry::Register<I>("ClimbingTowerItem")
      .Field("mBg", &I::mBg)
      .Field("mTop", &I::mTop)
      .Field("mFloor", &I::mFloor)
      .Field("mPower", &I::mPower)
      .Field("mGoodsParent", &I::mGoodsParent)
      .Field("mGoodsTemplate", &I::mGoodsTemplate)
      .Field("mHeroParent", &I::mHeroParent)
      .Field("mMantisTemplate", &I::mMantisTemplate)
      .Field("mHeroTemplate", &I::mHeroTemplate);
  using D = ClimbingTowerDialog;
  // mMoveTime is registered like the object references, so its value can come from the template
  // instead of the code.
  ComponentRegistry::Register<D>("ClimbingTowerDialog", "BaseDialog")
      .Field("mClimbTowerDungeonItems", &D::mClimbTowerDungeonItems)
      .Field("mRoot", &D::mRoot)
      .Field("mMoveTime", &D::mMoveTime)
      .Field("mPanelAnim", &D::mPanelAnim)
      .Field("mCurPower", &D::mCurPower)
      .Field("mTargetText", &D::mTargetText)
      .Field("mTime", &D::mTime)
      .Field("mGoodsItem", &D::mGoodsItem)
      .Field("mRewardObj", &D::mRewardObj)
      .Field("mRewardBtns", &D::mRewardBtns)
      .Field("mChallengeBtns", &D::mChallengeBtns)
      .Method("ButtonClick", &D::ButtonClick);
  using R = ClimbTowerIllustrateItem;
  ComponentRegistry::Register<R>("ClimbTowerIllustrateItem")
      .Field("mDes", &R::mDes)
      .Field("mGoodsTemplate", &R::mGoodsTemplate)
      .Field("mGoodsParent", &R::mGoodsParent)
      .Field("mFinish", &R::mFinish);
  using T = ClimbTowerIllustrateDialog;
  ComponentRegistry::Register<T>("ClimbTowerIllustrateDialog", "BaseDialog")
      .Field("mItemTemplate", &T::mItemTemplate)
      .Field("mItemParent", &T::mItemParent)
      .Field("mRewardBtn", &T::mRewardBtn)
      .Field("mCannotRewardBtn", &T::mCannotRewardBtn)
      .Method("ButtonClick", &T::ButtonClick);
}

}  // namespace game
