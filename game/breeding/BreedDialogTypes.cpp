// Template types of the breeding ground's dialogs and widgets.
#include "engine/anim/SkeletonComponent.hpp"
#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/Registry.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/model/GuideSteps.hpp"
#include "game/battlefield/BattlefieldTypes.hpp"
#include "game/breeding/BreedDialogs.hpp"
#include "game/widgets/MantisMsg.hpp"
#include "game/widgets/MantisSpineRoot.hpp"
#include "game/widgets/MantisUIRoot.hpp"
#include "game/widgets/WidgetTypes.hpp"

namespace game {

void RegisterBreedDialogTypes() {
  // The screens' templates carry their tutorial steps.
  RegisterGuideStepTypes();
  using engine::ComponentRegistry;
  static bool done = false;
  if (done) return;
  done = true;
  RegisterWidgetTypes();
  RegisterBattlefieldTypes();  // the figures its templates carry
  {
    using C = BreedItemUI;
    ComponentRegistry::Register<C>("BreedItemUI")
        .Field("mZhiZiQualityIcon", &C::mZhiZiQualityIcon)
        .Field("mQualityIcon", &C::mQualityIcon)
        .Field("mZhiziTxt", &C::mZhiziTxt)
        .Field("mNoSkillObj", &C::mNoSkillObj)
        .Field("mSkillItems", &C::mSkillItems)
        .Field("mAreaImg", &C::mAreaImg)
        .Field("mHideMantisObj", &C::mHideMantisObj)
        .Field("mMantisSpine", &C::mMantisSpine)
        .Field("mHeartSkeletonGObj", &C::mHeartSkeletonGObj)
        .Field("mSexImg", &C::mSexImg)
        .Field("mSex", &C::mSex)
        .Field("mStarQuality", &C::mStarQuality)
        .Method("ButtonClick", &C::ButtonClick);
  }
  ComponentRegistry::Register<OpenEggSkeleGCtr>("OpenEggSkeleGCtr", "BaseDialog")
      .Field("mSkeleG", &OpenEggSkeleGCtr::mSkeleG);
  {
    using D = CocoonBreakDialog;
    ComponentRegistry::Register<D>("CocoonBreakDialog", "BaseDialog")
        .Field("mPropSkipCountTxt", &D::mPropSkipCountTxt)
        .Field("mFreeSkipObj", &D::mFreeSkipObj)
        .Field("mBGObj", &D::mBGObj)
        .Field("mDownObj", &D::mDownObj)
        .Field("mOpenEggSkeleGCtr", &D::mOpenEggSkeleGCtr)
        .Field("mYuJiZhizi", &D::mYuJiZhizi)
        .Field("mStableBreedObj", &D::mStableBreedObj)
        .Field("mNoStableBreedObj", &D::mNoStableBreedObj)
        .Field("mContentTran", &D::mContentTran)
        .Field("mFatherMantis", &D::mFatherMantis)
        .Field("mMotherMantis", &D::mMotherMantis)
        .Field("mEggIconImg", &D::mEggIconImg)
        .Field("mWaitTimeAdsObj", &D::mWaitTimeAdsObj)
        .Field("mWaitTimeAllObj", &D::mWaitTimeAllObj)
        .Field("mDownTimeFillRect", &D::mDownTimeFillRect)
        .Field("mDownTimeTxt", &D::mDownTimeTxt)
        .Field("mGoldTxt", &D::mGoldTxt)
        .Field("mBreedLabelBgImg", &D::mBreedLabelBgImg)
        .Field("mBroodingObj", &D::mBroodingObj)
        .Field("mMaxDownTimeFillWidth", &D::mMaxDownTimeFillWidth)
        .Method("ButtonClick", &D::ButtonClick);
  }
  {
    using D = AdTipOpenDialog;
    ComponentRegistry::Register<D>("AdTipOpenDialog", "BaseDialog")
        .Field("mBgBtn", &D::mBgBtn)
        .Field("mContentDecSprites", &D::mContentDecSprites)
        .Field("mTipSprites", &D::mTipSprites)
        .Field("mBtnLabelSprites", &D::mBtnLabelSprites)
        .Field("mContentDesImg", &D::mContentDesImg)
        .Field("mTipImg", &D::mTipImg)
        .Field("mBtnLabelImg", &D::mBtnLabelImg)
        .Field("mDesText", &D::mDesText)
        .Method("ButtonClick", &D::ButtonClick);
  }
  ComponentRegistry::Register<BreedPartDialog>("BreedPartDialog", "BaseDialog");
  {
    using D = ShowRewardMantisDialog;
    ComponentRegistry::Register<D>("ShowRewardMantisDialog", "BaseDialog")
        .Field("mSellObj", &D::mSellObj)
        .Field("mZhiZhiQualityIcon", &D::mZhiZhiQualityIcon)
        .Field("mCarrerIconImg", &D::mCarrerIconImg)
        .Field("mAddZiZhiTitleICon", &D::mAddZiZhiTitleICon)
        .Field("mAddZhizhiTxt", &D::mAddZhizhiTxt)
        .Field("mZhiZiTxt", &D::mZhiZiTxt)
        .Field("mPowerTxt", &D::mPowerTxt)
        .Field("mHpTxt", &D::mHpTxt)
        .Field("mAttackSpeedTxt", &D::mAttackSpeedTxt)
        .Field("mAttackTxt", &D::mAttackTxt)
        .Field("mMoveSpeedTxt", &D::mMoveSpeedTxt)
        .Field("mNoSkillObj", &D::mNoSkillObj)
        .Field("mSkillItems", &D::mSkillItems)
        .Field("mAreaSlotImg", &D::mAreaSlotImg)
        .Field("mTipObj", &D::mTipObj)
        .Field("mNormalTipObj", &D::mNormalTipObj)
        .Field("mMantisSpine", &D::mMantisSpine)
        .Field("mShenOrYiImg", &D::mShenOrYiImg)
        .Field("mNameTxt", &D::mNameTxt)
        .Field("mMantisQualityBgIconImg", &D::mMantisQualityBgIconImg)
        .Field("mMantisQualityIconImg", &D::mMantisQualityIconImg)
        .Field("mStarQuality", &D::mStarQuality)
        .Method("ButtonClick", &D::ButtonClick)
        .Method("SellBtnClick", &D::SellBtnClick)
        .Method("CarrerBtnClick", &D::CarrerBtnClick);
  }
  ComponentRegistry::Register<QuickSellDialog>("QuickSellDialog", "BaseDialog")
      .Method("SellClick", &QuickSellDialog::SellClick)
      .Method("CloseClick", &QuickSellDialog::CloseClick);
  ComponentRegistry::Register<SellMantisTipDialog>("SellMantisTipDialog", "BaseDialog")
      .Method("ButtonClick", &SellMantisTipDialog::ButtonClick);
  ComponentRegistry::Register<QualificationDescriptionDialog>("QualificationDescriptionDialog", "BaseDialog")
      .Method("CloseButtonClick", &QualificationDescriptionDialog::CloseButtonClick);
  ComponentRegistry::Register<StableBreedMsgDialog>("StableBreedMsgDialog", "BaseDialog")
      .Method("ButtonClick", &StableBreedMsgDialog::ButtonClick);
  ComponentRegistry::Register<ZhiZiQualityWeight>("ZhiZiQualityWeight")
      .Method("ButtonClick", &ZhiZiQualityWeight::ButtonClick);
  {
    using C = AutoEggItem;
    ComponentRegistry::Register<C>("AutoEggItem")
        .Field("mUnlockTxt", &C::mUnlockTxt)
        .Field("mHaveObj", &C::mHaveObj)
        .Field("mNoHaveObj", &C::mNoHaveObj)
        .Field("mEggImg", &C::mEggImg)
        .Method("ButtonClick", &C::ButtonClick);
  }
  {
    using D = AutoBreedEggDialog;
    ComponentRegistry::Register<D>("AutoBreedEggDialog", "BaseDialog")
        .Field("mMaxRemainObj", &D::mMaxRemainObj)
        .Field("mOpenAutoEggObj", &D::mOpenAutoEggObj)
        .Field("mCloseAutoEggObj", &D::mCloseAutoEggObj)
        .Field("mContentTran", &D::mContentTran)
        .Field("mAutoEggItems", &D::mAutoEggItems)
        .Method("ButtonClick", &D::ButtonClick);
  }
  ComponentRegistry::Register<FlyEggWidget>("FlyEggWidget")
      .Field("mEggIcon", &FlyEggWidget::mEggIcon)
      .Field("mSkeletonG", &FlyEggWidget::mSkeletonG);
  {
    using C = CrazyMutation;
    ComponentRegistry::Register<C>("CrazyMutation", "BaseDialog")
        .Field("mFireSkeltonG", &C::mFireSkeltonG)
        .Field("mContentObj", &C::mContentObj)
        .Field("mDownTimeTxt", &C::mDownTimeTxt)
        .Method("ButtonClick", &C::ButtonClick);
  }
  {
    using D = CrazyMutationDialog;
    ComponentRegistry::Register<D>("CrazyMutationDialog", "BaseDialog")
        .Field("mQualityImg", &D::mQualityImg)
        .Field("mDesText", &D::mDesText)
        .Field("mDownTimeTxt", &D::mDownTimeTxt)
        .Field("mAddDownTimeTxt", &D::mAddDownTimeTxt)
        .Method("ButtonClick", &D::ButtonClick);
  }
}

}  // namespace game
