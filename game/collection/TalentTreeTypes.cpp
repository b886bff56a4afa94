// Template types of the hero talent refresh and the talent tree.
#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/Registry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/collection/HeroTalentEnhancement.hpp"
#include "game/collection/HeroTalentRefresh.hpp"
#include "game/collection/TalentTree.hpp"
#include "game/widgets/HeroWidgets.hpp"
#include "game/widgets/MantisMsg.hpp"

namespace game {

// Hands each talent component class to the component registry under a string name, through chained
// calls that tie field and method names to member pointers. The dialogs also pass "BaseDialog" as
// the name of their base, while the three item classes pass none. The strings are independent of
// the C++ identifiers, so renaming a member leaves its registered name as it was. In the talent
// tree's own classes, the members filled at run time, such as flags and effect state, are left
// out.
void RegisterTalentTreeTypes() {
  using engine::ComponentRegistry;
  using R = TalentRefreshDialog;
  // The one-letter aliases exist only inside this function. The same letter can stand for another
  // class in another registration function, so a block must be moved together with its alias.
  ComponentRegistry::Register<R>("TalentRefreshDialog", "BaseDialog")
      .Field("mPrepareObj", &R::mPrepareObj)
      .Field("mDecisionObj", &R::mDecisionObj)
      .Field("mHaveTalentObj", &R::mHaveTalentObj)
      .Field("mNoTalentObj", &R::mNoTalentObj)
      .Field("mSkillItemUis", &R::mSkillItemUis)
      .Field("mSkillItemUIListOld", &R::mSkillItemUIListOld)
      .Field("mSkillItemUIListNew", &R::mSkillItemUIListNew)
      .Field("mDesTxt", &R::mDesTxt)
      .Field("mCostTxt", &R::mCostTxt)
      .Field("mImageLock", &R::mImageLock)
      .Field("mImageUnlock", &R::mImageUnlock)
      .Field("mMantisHeroUIRoot", &R::mMantisHeroUIRoot)
      .Method("ButtonClick", &R::ButtonClick);
  using T = TalentTypeItem;
  ComponentRegistry::Register<T>("TalentTypeItem")
      .Field("mSkillItemUI", &T::mSkillItemUI)
      .Field("mBgImg", &T::mBgImg)
      .Field("mDesTxt", &T::mDesTxt)
      .Method("ButtonClick", &T::ButtonClick);
  using E = TalentEnhancementDialog;
  ComponentRegistry::Register<E>("TalentEnhancementDialog", "BaseDialog")
      .Field("mTalentTypeItems", &E::mTalentTypeItems)
      .Field("mAdBtnBgImg", &E::mAdBtnBgImg)
      .Field("mAdBtnBgSprites", &E::mAdBtnBgSprites)
      .Field("mAdBtnIconImg", &E::mAdBtnIconImg)
      .Field("mAdBtnIconSprites", &E::mAdBtnIconSprites)
      .Method("ButtonClick", &E::ButtonClick);
  using A = TalentAbandonmentDialog;
  ComponentRegistry::Register<A>("TalentAbandonmentDialog", "BaseDialog")
      .Field("mChooseSkillItemUI", &A::mChooseSkillItemUI)
      .Field("mMantisHeroUIRoot", &A::mMantisHeroUIRoot)
      .Field("mSkillItemUis", &A::mSkillItemUis)
      .Field("mDesTxt", &A::mDesTxt)
      .Method("ButtonClick", &A::ButtonClick);
  using Q = TalentQPItem;
  // mUnlockEffect, mIsInit and mIsUnlock stay unregistered because they are run-time state. Only
  // mUnlockEffectObj, the object reference, is exposed. The class has no click handler, so the
  // chain ends without a Method call.
  ComponentRegistry::Register<Q>("TalentQPItem")
      .Field("mQualityBgImg", &Q::mQualityBgImg)
      .Field("mCurTxt", &Q::mCurTxt)
      .Field("mNextTxt", &Q::mNextTxt)
      .Field("mLockObj", &Q::mLockObj)
      .Field("mLockTxt", &Q::mLockTxt)
      .Field("mArrowObj", &Q::mArrowObj)
      .Field("mUnlockEffectObj", &Q::mUnlockEffectObj);
  using N = TalentNPItem;
  // mProprityTxt, the text reference, is registered, but the similarly named mProprity is a plain
  // float of run-time state and is not. The same goes for mIndex, mIsInit and mLightEffect.
  ComponentRegistry::Register<N>("TalentNPItem")
      .Field("mLockObj", &N::mLockObj)
      .Field("mLockTxt", &N::mLockTxt)
      .Field("mBgImg", &N::mBgImg)
      .Field("mBgSprites", &N::mBgSprites)
      .Field("mProprityTxt", &N::mProprityTxt)
      .Field("mRemainTxt", &N::mRemainTxt)
      .Field("mProprityColor32s", &N::mProprityColor32s)
      .Field("mRemainTxtColor32s", &N::mRemainTxtColor32s)
      .Field("mLightEffectObj", &N::mLightEffectObj);
  using D = TalentCultivationDialog;
  // mMaxProcessFillWidth is the one plain number among these fields; its member initializer in the
  // class gives 496.837 as the starting value. mRemainStr is the one public data member left out.
  // ButtonClick takes a string, so a single registered method can serve several buttons.
  ComponentRegistry::Register<D>("TalentCultivationDialog", "BaseDialog")
      .Field("mLevelTxt", &D::mLevelTxt)
      .Field("mMaxObj", &D::mMaxObj)
      .Field("mTalentQPItems", &D::mTalentQPItems)
      .Field("mTalentNpItems", &D::mTalentNpItems)
      .Field("mProcessFillRectTran", &D::mProcessFillRectTran)
      .Field("mMaxProcessFillWidth", &D::mMaxProcessFillWidth)
      .Field("mPropObjs", &D::mPropObjs)
      .Field("mPropTxts", &D::mPropTxts)
      .Field("mPropImgs", &D::mPropImgs)
      .Field("mUnlockObj", &D::mUnlockObj)
      .Field("mUnlockTxt", &D::mUnlockTxt)
      .Field("mUpBtnObj", &D::mUpBtnObj)
      .Field("mUpBtnBgImg", &D::mUpBtnBgImg)
      .Field("mUpBtnBgSprites", &D::mUpBtnBgSprites)
      .Field("mUpBtnLabelImg", &D::mUpBtnLabelImg)
      .Field("mUpBtnLabelSprites", &D::mUpBtnLabelSprites)
      .Field("mCommonObj", &D::mCommonObj)
      .Field("mTimingObj", &D::mTimingObj)
      .Field("mFinishObj", &D::mFinishObj)
      .Field("mProcessBgObj", &D::mProcessBgObj)
      .Field("mDownFillImg", &D::mDownFillImg)
      .Field("mDownTimeTxt", &D::mDownTimeTxt)
      .Field("mSkipTxt", &D::mSkipTxt)
      .Method("ButtonClick", &D::ButtonClick);
  // The help page declares no fields of its own, so its click handler, which takes no argument, is
  // all there is to register.
  ComponentRegistry::Register<TalentCultivationMsgDialog>("TalentCultivationMsgDialog", "BaseDialog")
      .Method("ButtonClick", &TalentCultivationMsgDialog::ButtonClick);
}

}  // namespace game
