// Template types of the train events and the talent canteen.
#include "engine/anim/SkeletonComponent.hpp"
#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/Registry.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/battlefield/BattlefieldTypes.hpp"
#include "game/collection/CanteenDialogs.hpp"
#include "game/collection/TrainEventDialogs.hpp"
#include "game/widgets/MantisMsg.hpp"
#include "game/widgets/MantisSpineRoot.hpp"
#include "game/widgets/MantisUIRoot.hpp"

namespace game {

// Registers the component classes of the train events and the talent canteen, so that their fields
// and click handlers can be reached by string name. It first runs the battlefield registration and
// adds the UI skeleton type, then goes through the event classes and finally the canteen classes.
// The dialogs name "BaseDialog" as their base. Values that the event classes work out while
// running, such as the current event or the chosen talent, are not registered.
void RegisterTrainCanteenTypes() {
  using engine::ComponentRegistry;
  // The canteen's waiting figure and molt effect are UI skeletons (a repeat registration keeps the first).
  RegisterBattlefieldTypes();
  // This comes after RegisterBattlefieldTypes, so if that call has already registered the name,
  // its entry stays and this line changes nothing.
  ComponentRegistry::Register<engine::SkeletonGraphic>("SkeletonGraphic", "SkeletonComponent");
  using ME = MainEvent;
  // mAutioOpenEventCD is the pause that MainEvent::Init loads into mEventCD after an automatic
  // open. Init lowers mEventCD by 1 per call and is scheduled at one-second intervals, so the
  // value works roughly as seconds. The counter itself and mOldEventCount are run-time state and
  // not registered. The name "root" has no prefix, in the string as in the member.
  ComponentRegistry::Register<ME>("MainEvent", "BaseDialog")
      .Field("mEventNum", &ME::mEventNum)
      .Field("root", &ME::root)
      .Field("mAutioOpenEventCD", &ME::mAutioOpenEventCD)
      .Method("ButtonClick", &ME::ButtonClick);
  using EM = EventMantis;
  // EventMantis::Init fills these fields from the mantis's uid. The uid is kept in mMantisUid,
  // which is not registered because it is set with each Init.
  ComponentRegistry::Register<EM>("EventMantis", "BaseDialog")
      .Field("mMantisUiRoot", &EM::mMantisUiRoot)
      .Field("mDiBanImg", &EM::mDiBanImg)
      .Field("mZhiZhiTxt", &EM::mZhiZhiTxt)
      .Field("mZhiZiQualityImg", &EM::mZhiZiQualityImg)
      .Field("mFightTxt", &EM::mFightTxt)
      .Field("mQualityImg", &EM::mQualityImg)
      .Field("mNameTxt", &EM::mNameTxt)
      .Field("mYiOrZhenImg", &EM::mYiOrZhenImg)
      .Field("mStarQuality", &EM::mStarQuality)
      .Method("ButtonClick", &EM::ButtonClick);
  using E = EventDialog;
  // Fields ending in 1 belong to agreeing and those ending in 2 to refusing: EventDialog fills
  // their amounts from RewardValue1 and RewardValue2. Several names here, such as "Free", "Ad" and
  // "TalentItemUI", carry no prefix and have to keep that spelling. The event, its table row and
  // the result parameters are set by the dialog itself and are not fields here.
  ComponentRegistry::Register<E>("EventDialog", "BaseDialog")
      .Field("mFreeNum", &E::mFreeNum)
      .Field("mFreeTime", &E::mFreeTime)
      .Field("Free", &E::Free)
      .Field("Ad", &E::Ad)
      .Field("AdNum", &E::AdNum)
      .Field("mDescribe", &E::mDescribe)
      .Field("mRewardDes", &E::mRewardDes)
      .Field("mOptionDescribe1", &E::mOptionDescribe1)
      .Field("mOptionDescribe2", &E::mOptionDescribe2)
      .Field("mGoldOrDiamond", &E::mGoldOrDiamond)
      .Field("mGoldOrDiamondImage", &E::mGoldOrDiamondImage)
      .Field("mButtonGoldOrDiamond1", &E::mButtonGoldOrDiamond1)
      .Field("mButtonGoldOrDiamond2", &E::mButtonGoldOrDiamond2)
      .Field("mGoldOrDiamondImage1", &E::mGoldOrDiamondImage1)
      .Field("mGoldOrDiamondImage2", &E::mGoldOrDiamondImage2)
      .Field("mGoldOrDiamondNum1", &E::mGoldOrDiamondNum1)
      .Field("mGoldOrDiamondNum2", &E::mGoldOrDiamondNum2)
      .Field("mGetTalent", &E::mGetTalent)
      .Field("TalentItemUI", &E::TalentItemUI)
      .Field("mTalentUp", &E::mTalentUp)
      .Field("mQualificationUp", &E::mQualificationUp)
      .Field("mEventMantis", &E::mEventMantis)
      .Field("QualityTextImage", &E::QualityTextImage)
      .Field("mStarQuality", &E::mStarQuality)
      .Method("ButtonClick", &E::ButtonClick);
  using U = UpMantisTalentDialog;
  // mGetSkillItemUi is used when a talent was gained, and the old and new pair when one was
  // raised. The dialog shows one of the two groups, chosen by its "isGet" parameter.
  ComponentRegistry::Register<U>("UpMantisTalentDialog", "BaseDialog")
      .Field("mEventMantis", &U::mEventMantis)
      .Field("mQualityBgImg", &U::mQualityBgImg)
      .Field("mSingleTalentObj", &U::mSingleTalentObj)
      .Field("mMultTalentObj", &U::mMultTalentObj)
      .Field("mGetSkillItemUi", &U::mGetSkillItemUi)
      .Field("mOldSkillItemUi", &U::mOldSkillItemUi)
      .Field("mNewSkillItemUi", &U::mNewSkillItemUi)
      .Method("ButtonClick", &U::ButtonClick);
  using Q = UpMantisQualificationDialog;
  ComponentRegistry::Register<Q>("UpMantisQualificationDialog", "BaseDialog")
      .Field("mEventMantis", &Q::mEventMantis)
      .Field("mQualityBgImg", &Q::mQualityBgImg)
      .Field("mZhiZhiAddTxt", &Q::mZhiZhiAddTxt)
      .Field("mFightAddTxt", &Q::mFightAddTxt)
      .Method("ButtonClick", &Q::ButtonClick);
  using T = ThrowMantisTalentDialog;
  // The length of mSkillItemUis limits how many talents the dialog can offer for forgetting, since
  // Start stops filling at the last slot.
  ComponentRegistry::Register<T>("ThrowMantisTalentDialog", "BaseDialog")
      .Field("mEventMantis", &T::mEventMantis)
      .Field("mQualityBgImg", &T::mQualityBgImg)
      .Field("mSkillItemUis", &T::mSkillItemUis)
      .Method("ButtonClick", &T::ButtonClick);

  using I = TalentCanteenMantisItem;
  // The registered name "MantisSpineRoot" differs from its member mMantisSpineRoot. It is the only
  // string in this block that does, so do not bring it into line with the others without also
  // changing whatever uses the name.
  ComponentRegistry::Register<I>("TalentCanteenMantisItem")
      .Field("mSelectIndex", &I::mSelectIndex)
      .Field("mHaveObj", &I::mHaveObj)
      .Field("mEmptyObj", &I::mEmptyObj)
      .Field("mCommonObj", &I::mCommonObj)
      .Field("mHideObj", &I::mHideObj)
      .Field("mClickObj", &I::mClickObj)
      .Field("MantisSpineRoot", &I::mMantisSpineRoot)
      .Field("mDefaultPosTran", &I::mDefaultPosTran)
      .Field("mNameTxt", &I::mNameTxt)
      .Field("mPowerTxt", &I::mPowerTxt)
      .Field("mQualityTxtImg", &I::mQualityTxtImg)
      .Field("mZiZhiScoreImg", &I::mZiZhiScoreImg)
      .Field("mStarQualityTxt", &I::mStarQualityTxt)
      .Method("ButtonClick", &I::ButtonClick);
  using C = TalentCanteenDialog;
  // This is the only class here with three registered methods: besides ButtonClick, GMButtonClick
  // and StartGuideEvent can also be reached by name. An unused-code search over direct C++ calls
  // could miss them.
  ComponentRegistry::Register<C>("TalentCanteenDialog", "BaseDialog")
      .Field("mTalentCanteenMantisItems", &C::mTalentCanteenMantisItems)
      .Field("mMaxFillRectWidth", &C::mMaxFillRectWidth)
      .Field("mYellowRectTran", &C::mYellowRectTran)
      .Field("mBlueRectTran", &C::mBlueRectTran)
      .Field("mTotalProTxt", &C::mTotalProTxt)
      .Field("mMainProTxt", &C::mMainProTxt)
      .Field("mFuProTxt", &C::mFuProTxt)
      .Field("mProprityBgObj", &C::mProprityBgObj)
      .Field("mSkeletonG", &C::mSkeletonG)
      .Field("mYuStartSkeletonG", &C::mYuStartSkeletonG)
      .Field("mAllUIObj", &C::mAllUIObj)
      .Field("mMainMantisSpineRoot", &C::mMainMantisSpineRoot)
      .Field("mFuMantisSpineRoot", &C::mFuMantisSpineRoot)
      .Field("mNewMantisSpineRoot", &C::mNewMantisSpineRoot)
      .Field("mNewMantisCanvasGroup", &C::mNewMantisCanvasGroup)
      .Field("mJumpEndTran", &C::mJumpEndTran)
      .Field("mGMBtnObj", &C::mGMBtnObj)
      .Method("ButtonClick", &C::ButtonClick)
      .Method("GMButtonClick", &C::GMButtonClick)
      .Method("StartGuideEvent", &C::StartGuideEvent);
  using D = TalentDevouringDialog;
  ComponentRegistry::Register<D>("TalentDevouringDialog", "BaseDialog")
      .Field("mAttackAddTxt", &D::mAttackAddTxt)
      .Field("mHpAddTxt", &D::mHpAddTxt)
      .Field("mCareerImg", &D::mCareerImg)
      .Field("mAreaSlotImg", &D::mAreaSlotImg)
      .Field("mSpecialImg", &D::mSpecialImg)
      .Field("mNameTxt", &D::mNameTxt)
      .Field("mQualityBgImg", &D::mQualityBgImg)
      .Field("mQualityTxtImg", &D::mQualityTxtImg)
      .Field("mPowerTxt", &D::mPowerTxt)
      .Field("mZiZhiTxt", &D::mZiZhiTxt)
      .Field("mZiZhiScoreImg", &D::mZiZhiScoreImg)
      .Field("mPowerAddTxt", &D::mPowerAddTxt)
      .Field("mPowerArrowImg", &D::mPowerArrowImg)
      .Field("mMantisUIRoot", &D::mMantisUIRoot)
      .Method("ButtonClick", &D::ButtonClick);
  // Only the click handler is registered, without any fields.
  ComponentRegistry::Register<TalentCanteenMsgDialog>("TalentCanteenMsgDialog", "BaseDialog")
      .Method("ButtonClick", &TalentCanteenMsgDialog::ButtonClick);
}

}  // namespace game
