// Template types of the duel skill pick, the boss and daily dungeons and the idle reward.
#include "game/battle/DungeonDialogTypes.hpp"

#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/Registry.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "game/battle/BossDungeonDialog.hpp"
#include "game/battle/ChapterRandomTalentDialog.hpp"
#include "game/battle/DayDungeonDialog.hpp"
#include "game/battle/HangUpDialog.hpp"
#include "game/ui/PanelAnim.hpp"
#include "game/widgets/GoodsItem.hpp"
#include "game/widgets/HeroWidgets.hpp"
#include "game/widgets/WidgetTypes.hpp"

namespace game {

// Ties type and field names, as strings, to C++ types and member pointers, so that a template can
// name a component and have its members filled in. The compiler checks the member pointers but not
// the strings. Renaming a member therefore leaves templates intact as long as its string stays the
// same, and changing a string breaks each template that still uses the old one.
void RegisterDungeonDialogTypes() {
  using engine::ComponentRegistry;
  // A function-local static keeps its value between calls, so the second and later calls return at
  // the test below and no type is registered twice.
  static bool done = false;
  if (done) return;
  // Set before the work starts: a call that came back here during the registrations would return
  // at once instead of recursing.
  done = true;
  // Runs inside the guard and ahead of the registrations below, so the widget types are in place
  // before the dialog types.
  RegisterWidgetTypes();

  using T = ChapterTalentItem;
  // The item types pass one name only. The dialogs add "BaseDialog" as a second argument, which
  // must match the name their base is registered under.
  ComponentRegistry::Register<T>("ChapterTalentItem")
      .Field("mBgImg", &T::mBgImg)
      .Field("mTalentNameTxt", &T::mTalentNameTxt)
      .Field("mTalentImg", &T::mTalentImg)
      .Field("mDesTxt", &T::mDesTxt)
      .Method("ButtonClick", &T::ButtonClick);
  using R = ChapterRandomTalentDialog;
  ComponentRegistry::Register<R>("ChapterRandomTalentDialog", "BaseDialog")
      .Field("mBtnSprites", &R::mBtnSprites)
      .Field("mAdSprites", &R::mAdSprites)
      .Field("mAdBtnBgImg", &R::mAdBtnBgImg)
      .Field("mAdIconImg", &R::mAdIconImg)
      .Field("mChapterTalentItems", &R::mChapterTalentItems)
      .Method("ButtonClick", &R::ButtonClick);

  using BI = BossDungeonItem;
  ComponentRegistry::Register<BI>("BossDungeonItem")
      .Field("mIcon", &BI::mIcon)
      .Field("mName", &BI::mName)
      .Field("mGoodsItem", &BI::mGoodsItem)
      .Field("mGoodsItemParent", &BI::mGoodsItemParent)
      .Field("mChallengeBtn", &BI::mChallengeBtn)
      .Field("mAchieveBtn", &BI::mAchieveBtn)
      .Field("mLockBtn", &BI::mLockBtn)
      .Field("mLockTxt", &BI::mLockTxt)
      .Field("mItem", &BI::mItem)
      .Field("mItemTransform", &BI::mItemTransform)
      .Field("mLine", &BI::mLine)
      .Field("mLineTransform", &BI::mLineTransform)
      .Method("ButtonClick", &BI::ButtonClick);
  using B = BossDungeonDialog;
  ComponentRegistry::Register<B>("BossDungeonDialog", "BaseDialog")
      .Field("mTimesTxt", &B::mTimesTxt)
      .Field("mItemPrefab", &B::mItemPrefab)
      .Field("mItemParent", &B::mItemParent)
      .Field("mScrollCtrl", &B::mScrollCtrl)
      .Field("mScrollRect", &B::mScrollRect)
      .Method("ButtonClick", &B::ButtonClick);
  using O = DungeonsOverDialog;
  // The strings repeat the spelling of the members, odd capitals included. Tidying
  // "mNoGetRewardSignOBj" here alone would cut off a template that uses this key.
  ComponentRegistry::Register<O>("DungeonsOverDialog", "BaseDialog")
      .Field("mNoGetRewardSignOBj", &O::mNoGetRewardSignOBj)
      .Field("mContentTran", &O::mContentTran)
      .Field("mRewardItem", &O::mRewardItem)
      .Field("mRemainLabelTxt", &O::mRemainLabelTxt)
      .Field("mCountTxt", &O::mCountTxt)
      .Method("ButtonClick", &O::ButtonClick);

  using DI = DayDungeonItem;
  // Only the seven scene references are listed. mType, mData, mInfo, mClock and the two limits are
  // left out because they are run-time state, not template data.
  ComponentRegistry::Register<DI>("DayDungeonItem")
      .Field("mName", &DI::mName)
      .Field("mIcon", &DI::mIcon)
      .Field("mTimesPanel", &DI::mTimesPanel)
      .Field("mTimes", &DI::mTimes)
      .Field("mBtn", &DI::mBtn)
      .Field("mClockPanel", &DI::mClockPanel)
      .Field("mClockTxt", &DI::mClockTxt)
      .Method("ButtonClick", &DI::ButtonClick);
  using D = DayDungeonDialog;
  // mCreatTime is a plain float among object references. The ButtonClick bound here has no
  // parameter while the others take a string, so Method has to accept both signatures.
  ComponentRegistry::Register<D>("DayDungeonDialog", "BaseDialog")
      .Field("mItemPrefab", &D::mItemPrefab)
      .Field("mParent", &D::mParent)
      .Field("mTxt", &D::mTxt)
      .Field("mPanelAnim", &D::mPanelAnim)
      .Field("mCreatTime", &D::mCreatTime)
      .Method("ButtonClick", &D::ButtonClick);
  using L = DayDungeonLevelDialog;
  // mAdBtns and mTimesTexts are vectors, so their lengths come from the template; code that
  // indexes them must check the size first.
  ComponentRegistry::Register<L>("DayDungeonLevelDialog", "BaseDialog")
      .Field("mName", &L::mName)
      .Field("mPower", &L::mPower)
      .Field("mIcon", &L::mIcon)
      .Field("mLeft", &L::mLeft)
      .Field("mRight", &L::mRight)
      .Field("mNoRight", &L::mNoRight)
      .Field("mGoodsItem", &L::mGoodsItem)
      .Field("mParent", &L::mParent)
      .Field("mHavePanel", &L::mHavePanel)
      .Field("mNotHavePanel", &L::mNotHavePanel)
      .Field("mCurPowerPanel", &L::mCurPowerPanel)
      .Field("mPrePowerPanel", &L::mPrePowerPanel)
      .Field("mHaveTimesBtns", &L::mHaveTimesBtns)
      .Field("mNoTimesBtns", &L::mNoTimesBtns)
      .Field("mPayBtn", &L::mPayBtn)
      .Field("mAdBtns", &L::mAdBtns)
      .Field("mTimesTexts", &L::mTimesTexts)
      .Field("mClearPreBtn", &L::mClearPreBtn)
      .Method("ButtonClick", &L::ButtonClick);
  using P = DungeonPayDialog;
  ComponentRegistry::Register<P>("DungeonPayDialog", "BaseDialog")
      .Field("mTimes", &P::mTimes)
      .Field("mDes", &P::mDes)
      .Method("ButtonClick", &P::ButtonClick);

  using H = HangUpDialog;
  // mMinCount is registered, so its default of 3 can be overridden by a template. GetReward and
  // UpdateUI are not registered: a button reaches them only through ButtonClick and its parameter.
  ComponentRegistry::Register<H>("HangUpDialog", "BaseDialog")
      .Field("mRemainTxt", &H::mRemainTxt)
      .Field("mGoodsItemTemplate", &H::mGoodsItemTemplate)
      .Field("mRewardParentTran", &H::mRewardParentTran)
      .Field("mDownTimeTxt", &H::mDownTimeTxt)
      .Field("mAdsObject", &H::mAdsObject)
      .Field("mMinCount", &H::mMinCount)
      .Method("ButtonClick", &H::ButtonClick);
}

}  // namespace game
