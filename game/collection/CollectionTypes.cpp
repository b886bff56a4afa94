// Template types of the collection book, its entry detail, the statue popups, the new-species
// notice and the specimen workshop with its completion dialogs.
#include "engine/anim/SkeletonComponent.hpp"
#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/Registry.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "engine/world/Renderer.hpp"
#include "game/collection/CollectionBook.hpp"
#include "game/collection/CollectionEntry.hpp"
#include "game/collection/NewGetMantisDialog.hpp"
#include "game/collection/SampleCompletion.hpp"
#include "game/collection/SampleWorkshop.hpp"
#include "game/collection/StatueCtr.hpp"
#include "game/collection/StatueDialogs.hpp"
#include "game/collection/TalentTree.hpp"
#include "game/widgets/GoodsItem.hpp"
#include "game/widgets/MantisUIRoot.hpp"
#include "game/widgets/WidgetTypes.hpp"

namespace game {

namespace {

// Registers the collection components under string names, with the fields a template can fill and
// the methods it can call. One function each covers the book, the statues and the specimen
// workshop, and RegisterCollectionTypes runs them once, along with the widget, talent tree and
// canteen types. The strings are the lookup keys, so a C++ member can be renamed by changing its
// pointer, but a changed string no longer matches templates that use the old one, odd spellings
// included.
void RegisterBook() {
  using engine::ComponentRegistry;
  using Q = QulityTab;
  // _IsChoose, mIsUnlock and mOnClick are left out because they are run-time state; the owning
  // dialog sets mOnClick. _TabIconPath is bound, so a template can replace the default picture
  // path for its own tabs.
  ComponentRegistry::Register<Q>("QulityTab")
      .Field("_Qulity", &Q::_Qulity)
      .Field("_TabIcon", &Q::_TabIcon)
      .Field("mLockObj", &Q::mLockObj)
      .Field("RewardSign", &Q::RewardSign)
      .Field("_TabIconPath", &Q::_TabIconPath)
      .Method("ButtonClick", &Q::ButtonClick);
  using S = StatusUiObj;
  // The running sequence mSequeue is not bound, since it exists only while the flash plays.
  ComponentRegistry::Register<S>("StatusUiObj")
      .Field("mMantisStatusSpriteRenders", &S::mMantisStatusSpriteRenders)
      .Field("mMantisStatusLightCanvasGs", &S::mMantisStatusLightCanvasGs)
      .Method("ButtonClick", &S::ButtonClick);
  using I = MantisHandbookItem;
  // The picture path strings are not bound and keep their defaults from the class, and the type ID
  // comes through Init. PartClick takes an int, unlike the two other click methods, so its binding
  // has to supply an index.
  ComponentRegistry::Register<I>("MantisHandbookItem")
      .Field("mHaveFinishedObj", &I::mHaveFinishedObj)
      .Field("mRewardGetObj", &I::mRewardGetObj)
      .Field("mYiOrZhenImg", &I::mYiOrZhenImg)
      .Field("_MantiCareer", &I::_MantiCareer)
      .Field("_MantiName", &I::_MantiName)
      .Field("_MantiQulity", &I::_MantiQulity)
      .Field("_DiZuo", &I::_DiZuo)
      .Field("spineRoot", &I::spineRoot)
      .Field("mImageAlreadyYuHua", &I::mImageAlreadyYuHua)
      .Field("mImageZiZhi", &I::mImageZiZhi)
      .Field("_MantisPositionsID", &I::_MantisPositionsID)
      .Method("ButtonClick", &I::ButtonClick)
      .Method("CareerClick", &I::CareerClick)
      .Method("PartClick", &I::PartClick);
  using D = MantisHandbookDialog;
  // The second argument names the base type, which the plain components above do without.
  // _MantisLists and the private callback and fade are not bound. TabClick is missing too, because
  // a tab reaches its dialog through mOnClick rather than by name.
  ComponentRegistry::Register<D>("MantisHandbookDialog", "BaseDialog")
      .Field("mUnlockStarObj", &D::mUnlockStarObj)
      .Field("mUnlockStarTxt", &D::mUnlockStarTxt)
      .Field("mItemTemplate", &D::mItemTemplate)
      .Field("mItemParent", &D::mItemParent)
      .Field("skeletonGraphic", &D::skeletonGraphic)
      .Field("lockAnimation", &D::lockAnimation)
      .Field("mLockCanvasGroup", &D::mLockCanvasGroup)
      .Field("mAttributyeTypes", &D::mAttributyeTypes)
      .Field("mAttributyeValues", &D::mAttributyeValues)
      .Field("statusUiObj", &D::statusUiObj)
      .Field("_QulityTabs", &D::_QulityTabs)
      .Field("mTextTotalSorce", &D::mTextTotalSorce)
      .Method("ButtonClick", &D::ButtonClick);
  // The class has no fields of its own, so the click method is all there is to bind. The entry
  // detail opens this dialog from its career button.
  ComponentRegistry::Register<MantisCarrerDialog>("MantisCarrerDialog", "BaseDialog")
      .Method("ButtonClick", &MantisCarrerDialog::ButtonClick);
  // mMantisPartID is not bound: it says which part to show and is not part of the layout.
  ComponentRegistry::Register<MantisHandbookPartDialog>("MantisHandbookPartDialog", "BaseDialog")
      .Field("mNameText", &MantisHandbookPartDialog::mNameText)
      .Field("goodsItem", &MantisHandbookPartDialog::goodsItem)
      .Field("mHPNum", &MantisHandbookPartDialog::mHPNum)
      .Field("mAttackNum", &MantisHandbookPartDialog::mAttackNum)
      .Method("ButtonClick", &MantisHandbookPartDialog::ButtonClick);

  using E = MantisHandbookInfoDialog;
  // MantiID, mQualityType, mRewardTypeCount and mYuanMantisTypeIDs are left out because Start and
  // Fill compute them. GetRewardClick and GetMantisClick are not bound either: ButtonClick reaches
  // them through the names "GetReward" and "GetMantis". A new button of that kind needs a new name
  // there, not a new entry here.
  ComponentRegistry::Register<E>("MantisHandbookInfoDialog", "BaseDialog")
      .Field("mMantisSpine", &E::mMantisSpine)
      .Field("_MantiName", &E::_MantiName)
      .Field("_MantiCareer", &E::_MantiCareer)
      .Field("_MantiQulity", &E::_MantiQulity)
      .Field("_MantiQulityBG", &E::_MantiQulityBG)
      .Field("_MantiKind", &E::_MantiKind)
      .Field("_DiZuo", &E::_DiZuo)
      .Field("mNormalToGetText", &E::mNormalToGetText)
      .Field("mSpecimentObj", &E::mSpecimentObj)
      .Field("mManitsUiRootYuan1", &E::mManitsUiRootYuan1)
      .Field("mMantisUiRootYuan2", &E::mMantisUiRootYuan2)
      .Field("mYuanMantisNameTxt1", &E::mYuanMantisNameTxt1)
      .Field("mYuanMantisNameTxt2", &E::mYuanMantisNameTxt2)
      .Field("mGetTitleImg", &E::mGetTitleImg)
      .Field("mAttributeTitleTxt1", &E::mAttributeTitleTxt1)
      .Field("mAttributeTitleTxt2", &E::mAttributeTitleTxt2)
      .Field("mAttributyeTypes", &E::mAttributyeTypes)
      .Field("mAttributyeValues", &E::mAttributyeValues)
      .Field("mTwoAttrObjs", &E::mTwoAttrObjs)
      .Field("mFourAttrObjs", &E::mFourAttrObjs)
      .Field("mActiveColors", &E::mActiveColors)
      .Field("_MantiBG", &E::_MantiBG)
      .Field("_NoSkillObj", &E::_NoSkillObj)
      .Field("mSkillTemplate", &E::mSkillTemplate)
      .Field("mSkillParent", &E::mSkillParent)
      .Field("goodsItem", &E::goodsItem)
      .Field("_Complete", &E::_Complete)
      .Field("_GoodsLight", &E::_GoodsLight)
      .Field("CanReward", &E::CanReward)
      .Field("_GoodsCompleteMask", &E::_GoodsCompleteMask)
      .Field("_GetMantisImage", &E::_GetMantisImage)
      .Field("_AdGetMantisImage", &E::_AdGetMantisImage)
      .Field("_GetMantisFontImage", &E::_GetMantisFontImage)
      .Field("_GetMantisTipText", &E::_GetMantisTipText)
      .Field("_RemainYuCountTxt", &E::_RemainYuCountTxt)
      .Field("_GMButton", &E::_GMButton)
      .Method("ButtonClick", &E::ButtonClick)
      .Method("SourceClick", &E::SourceClick)
      .Method("GMClick", &E::GMClick);
}

// The one-letter aliases are local to each function, so the same letter can stand for another
// class in the next one: C is StatueCtr here and MantisSpecimenItem among the specimens.
void RegisterStatues() {
  using engine::ComponentRegistry;
  using M = MantisStatusMsgDialog;
  ComponentRegistry::Register<M>("MantisStatusMsgDialog", "BaseDialog")
      .Field("mMantisStatusImg", &M::mMantisStatusImg)
      .Field("mQualityImg", &M::mQualityImg)
      .Field("mDesTxt", &M::mDesTxt)
      .Method("ButtonClick", &M::ButtonClick);
  using O = ObtainStatueDialog;
  // OpenDialog is bound beside ButtonClick, so it can be called by name as well; renaming it means
  // keeping this string.
  ComponentRegistry::Register<O>("ObtainStatueDialog", "BaseDialog")
      .Field("mCanvasGroup", &O::mCanvasGroup)
      .Field("mBgTran", &O::mBgTran)
      .Field("mRootTran", &O::mRootTran)
      .Field("mQualityBgImg", &O::mQualityBgImg)
      .Field("mStatueIconImg", &O::mStatueIconImg)
      .Field("mDesTxt", &O::mDesTxt)
      .Method("ButtonClick", &O::ButtonClick)
      .Method("OpenDialog", &O::OpenDialog);
  using W = MantisStatusItem;
  // Uses the same two field names as StatusUiObj but is a separate registration with its own
  // class. A field added to one does not appear on the other, and this one has no methods to call.
  ComponentRegistry::Register<W>("MantisStatusItem")
      .Field("mStarTxt", &W::mStarTxt)
      .Field("mMantisStatusSpriteRenders", &W::mMantisStatusSpriteRenders)
      .Field("mMantisStatusLightCanvasGs", &W::mMantisStatusLightCanvasGs);
  using C = StatueCtr;
  // Registered on BaseDialog like the popups around it, although its fields also refer to statues
  // in the scene.
  ComponentRegistry::Register<C>("StatueCtr", "BaseDialog")
      .Field("mSceneStatuesTran", &C::mSceneStatuesTran)
      .Field("mStatueClickObj", &C::mStatueClickObj)
      .Field("mStatueTrans", &C::mStatueTrans)
      .Field("mStatueImg", &C::mStatueImg)
      .Field("mMantisStatuesItem", &C::mMantisStatuesItem)
      .Method("ButtonClick", &C::ButtonClick);
  using N = NewGetMantisDialog;
  // Carries separate objects for two and four attributes, the same split that the entry detail
  // makes with mTwoAttrObjs and mFourAttrObjs.
  ComponentRegistry::Register<N>("NewGetMantisDialog", "BaseDialog")
      .Field("mMantisUIRoot", &N::mMantisUIRoot)
      .Field("mDiBanImg", &N::mDiBanImg)
      .Field("mQualityBgImg", &N::mQualityBgImg)
      .Field("mQualityImg", &N::mQualityImg)
      .Field("mNameTxt", &N::mNameTxt)
      .Field("mYiOrZhenImg", &N::mYiOrZhenImg)
      .Field("mCarrerImg", &N::mCarrerImg)
      .Field("mTwoAttributeObj", &N::mTwoAttributeObj)
      .Field("mFourAttributeObj", &N::mFourAttributeObj)
      .Field("mAttributeNameTxts", &N::mAttributeNameTxts)
      .Field("mAttributeTxts", &N::mAttributeTxts)
      .Method("ButtonClick", &N::ButtonClick);
}

// Covers the workshop and its dialogs. Some of the items below are registered on BaseDialog and
// others as plain components, so the second argument has to follow the class and not the word Item
// in its name.
void RegisterSpecimens() {
  using engine::ComponentRegistry;
  using P = ProductionStageItem;
  // The video button has its own method, ADBtnClick, so a template can bind it apart from the
  // ordinary click.
  ComponentRegistry::Register<P>("ProductionStageItem", "BaseDialog")
      .Field("mEmptyObj", &P::mEmptyObj)
      .Field("mDoingSpecimentObj", &P::mDoingSpecimentObj)
      .Field("mFinishedObj", &P::mFinishedObj)
      .Field("mAdUnlockObj", &P::mAdUnlockObj)
      .Field("mAdFinisheObj", &P::mAdFinisheObj)
      .Field("mDownTimeTxt", &P::mDownTimeTxt)
      .Method("ButtonClick", &P::ButtonClick)
      .Method("ADBtnClick", &P::ADBtnClick);
  using C = MantisSpecimenItem;
  ComponentRegistry::Register<C>("MantisSpecimenItem", "BaseDialog")
      .Field("mAllObj", &C::mAllObj)
      .Field("mNameTxt", &C::mNameTxt)
      .Field("mSlotImg", &C::mSlotImg)
      .Field("mMantisUIRoot", &C::mMantisUIRoot)
      .Field("mNoHaveSpecimenObj", &C::mNoHaveSpecimenObj)
      .Field("mHaveSpecimentObj", &C::mHaveSpecimentObj)
      .Field("mSpecimentFinishedObj", &C::mSpecimentFinishedObj)
      .Field("mDoingSpecimentObj", &C::mDoingSpecimentObj)
      .Field("mDoSpecimentFinishedObj", &C::mDoSpecimentFinishedObj)
      .Field("mHaveSpecimentCountTxt", &C::mHaveSpecimentCountTxt)
      .Field("mFillImg", &C::mFillImg)
      .Field("mDoingSpecimentDownTimeTxt", &C::mDoingSpecimentDownTimeTxt)
      .Method("ButtonClick", &C::ButtonClick);
  using L = SepcimentLineItem;
  // One line holds two specimen items in two named fields rather than a list, so a third column
  // would need a new field here and in the class.
  ComponentRegistry::Register<L>("SepcimentLineItem")
      .Field("mMantisSpecimentItem1", &L::mMantisSpecimentItem1)
      .Field("mMantisSpecimentItem2", &L::mMantisSpecimentItem2);
  using W = MantisSpecimenDialog;
  // Reuses the QulityTab component from the book for its tabs, so a change to that registration
  // affects both screens. mDefaultQualityType is bound as well, so the template can set it.
  ComponentRegistry::Register<W>("MantisSpecimenDialog", "BaseDialog")
      .Field("mProductionStageItems", &W::mProductionStageItems)
      .Field("mQulityTabs", &W::mQulityTabs)
      .Field("mLineTemplate", &W::mLineTemplate)
      .Field("mLineParent", &W::mLineParent)
      .Field("mDefaultQualityType", &W::mDefaultQualityType)
      .Method("ButtonClick", &W::ButtonClick);
  using B = BodyItem;
  // The label sprites and text colours are template data, so they can be changed without touching
  // code.
  ComponentRegistry::Register<B>("BodyItem")
      .Field("mLabelImg", &B::mLabelImg)
      .Field("mLabelSprites", &B::mLabelSprites)
      .Field("mDesTxt", &B::mDesTxt)
      .Field("mTxtColors", &B::mTxtColors);
  using G = MantisSpecimenDoingDialog;
  // This dialog calls its figure mMantisUiRoot, while MantisSpecimenItem uses mMantisUIRoot. The
  // keys differ in case, so they cannot be swapped.
  ComponentRegistry::Register<G>("MantisSpecimenDoingDialog", "BaseDialog")
      .Field("mMantisUiRoot", &G::mMantisUiRoot)
      .Field("mNameTxt", &G::mNameTxt)
      .Field("mBodyItem", &G::mBodyItem)
      .Field("mDownText", &G::mDownText)
      .Field("mStartObj", &G::mStartObj)
      .Method("ButtonClick", &G::ButtonClick);
  using A = CommonAdPopDialog;
  // Each of the two images has a sprite list beside it, which keeps the pictures in the template
  // rather than as paths in code.
  ComponentRegistry::Register<A>("CommonAdPopDialog", "BaseDialog")
      .Field("mDesTxt", &A::mDesTxt)
      .Field("mResumeCountTxt", &A::mResumeCountTxt)
      .Field("mAdImg", &A::mAdImg)
      .Field("mAdSprites", &A::mAdSprites)
      .Field("mAdBtnImg", &A::mAdBtnImg)
      .Field("mAdBtnSprites", &A::mAdBtnSprites)
      .Method("ButtonClick", &A::ButtonClick);
  using R = MantisSpecimentSuccessDialog;
  // The interval and speed numbers are bound as fields, so the pace can be tuned in the template;
  // values set there replace the defaults of the class.
  ComponentRegistry::Register<R>("MantisSpecimentSuccessDialog", "BaseDialog")
      .Field("mChangeInterval", &R::mChangeInterval)
      .Field("mSpeed", &R::mSpeed)
      .Field("mDeSpeed", &R::mDeSpeed)
      .Field("mMinSpeed", &R::mMinSpeed)
      .Field("mRemainTxtObj", &R::mRemainTxtObj)
      .Field("mIsNewSignObj", &R::mIsNewSignObj)
      .Field("mQualityBgImg", &R::mQualityBgImg)
      .Field("mMantisHeadImg", &R::mMantisHeadImg)
      .Field("mMantisBodyImg", &R::mMantisBodyImg)
      .Field("mMantisZhua1Img", &R::mMantisZhua1Img)
      .Field("mMantisZhua2Img", &R::mMantisZhua2Img)
      .Field("mMantisPartObjs", &R::mMantisPartObjs)
      .Method("ButtonClick", &R::ButtonClick);
  using F = MantisSepcimentMakeFinishedDialog;
  // Closing has its own method, CloseBtnClick, beside the general ButtonClick, so both strings
  // must stay in step with the template.
  ComponentRegistry::Register<F>("MantisSepcimentMakeFinishedDialog", "BaseDialog")
      .Field("mMantisUiRoot", &F::mMantisUiRoot)
      .Field("mNameTxt", &F::mNameTxt)
      .Field("mMantisTypeImg", &F::mMantisTypeImg)
      .Field("mMantisTypeSprites", &F::mMantisTypeSprites)
      .Field("mMantisHeadImg", &F::mMantisHeadImg)
      .Field("mMantisZhua1Img", &F::mMantisZhua1Img)
      .Field("mMantisZhua2Img", &F::mMantisZhua2Img)
      .Field("mMantisBodyImg", &F::mMantisBodyImg)
      .Field("mRewardItems", &F::mRewardItems)
      .Field("mHaveGetObjs", &F::mHaveGetObjs)
      .Field("mSpineObj", &F::mSpineObj)
      .Method("ButtonClick", &F::ButtonClick)
      .Method("CloseBtnClick", &F::CloseBtnClick);
}

}  // namespace

// Declared here by hand, so it must match the definition's signature. It also has to stay outside
// the unnamed namespace above, where the same line would declare a different function private to
// this file and the call would not link.
void RegisterTrainCanteenTypes();

// Can be called from several places: the first call registers everything and later ones return at
// once, so no type is registered twice from here.
void RegisterCollectionTypes() {
  static bool done = false;
  if (done) return;
  // Set before the work starts, so a call that comes back here during registration returns instead
  // of looping.
  done = true;
  // Shared widgets go first, ahead of the collection types whose fields refer to widgets such as
  // GoodsItem and MantisUIRoot.
  RegisterWidgetTypes();
  RegisterBook();
  RegisterStatues();
  RegisterSpecimens();
  RegisterTalentTreeTypes();
  RegisterTrainCanteenTypes();
}

}  // namespace game
