#include "game/widgets/WidgetTypes.hpp"

#include "engine/assets/Registry.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/UiTypes.hpp"
#include "game/widgets/GoodsItem.hpp"
#include "game/widgets/MantisUIRoot.hpp"
#include "game/widgets/PropNoEnoughDialog.hpp"
#include "game/widgets/RewardDialogs.hpp"
#include "game/widgets/ShowRewardComponent.hpp"

namespace game {

// The widgets register here as they arrive; the dialog layer's types come first.
void RegisterWidgetTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterUiTypes();
  using engine::ComponentRegistry;
  ComponentRegistry::Register<MantisUIRoot>("MantisUIRoot")
      .Field("mHeadLightImg", &MantisUIRoot::mHeadLightImg)
      .Field("mBodyLightImg", &MantisUIRoot::mBodyLightImg)
      .Field("mZhuaLightImg", &MantisUIRoot::mZhuaLightImg)
      .Field("mTui1Img", &MantisUIRoot::mTui1Img)
      .Field("mTui2Img", &MantisUIRoot::mTui2Img)
      .Field("mQianZhua1Img", &MantisUIRoot::mQianZhua1Img)
      .Field("mQianZhua2Img", &MantisUIRoot::mQianZhua2Img)
      .Field("mChiBang1Img", &MantisUIRoot::mChiBang1Img)
      .Field("mChiBang2Img", &MantisUIRoot::mChiBang2Img)
      .Field("mShenTiImg", &MantisUIRoot::mShenTiImg)
      .Field("mTouImg", &MantisUIRoot::mTouImg)
      .Field("mPath", &MantisUIRoot::mPath);
  ComponentRegistry::Register<GoodsItem>("GoodsItem")
      .Field("mClickBtnObj", &GoodsItem::mClickBtnObj)
      .Field("mBgIconImg", &GoodsItem::mBgIconImg)
      .Field("mPropRootObj", &GoodsItem::mPropRootObj)
      .Field("mPropIconImg", &GoodsItem::mPropIconImg)
      .Field("mMantisHeroPropImg", &GoodsItem::mMantisHeroPropImg)
      .Field("mPropSignObj", &GoodsItem::mPropSignObj)
      .Field("mPropCountTxt", &GoodsItem::mPropCountTxt)
      .Field("mMantisPartRootObj", &GoodsItem::mMantisPartRootObj)
      .Field("mMantisPartIconImg", &GoodsItem::mMantisPartIconImg)
      .Field("mMantisPartNameTxt", &GoodsItem::mMantisPartNameTxt)
      .Field("mMantisPartQualityImg", &GoodsItem::mMantisPartQualityImg)
      .Field("mMantisRootObj", &GoodsItem::mMantisRootObj)
      .Field("mMantisQualitySignImg", &GoodsItem::mMantisQualitySignImg)
      .Field("mMantisCarrerImg", &GoodsItem::mMantisCarrerImg)
      .Field("mMantisNameTxt", &GoodsItem::mMantisNameTxt)
      .Field("mTuiCountTxt", &GoodsItem::mTuiCountTxt)
      .Field("mMantisSpineRoot", &GoodsItem::mMantisSpineRoot)
      .Field("mIsNewFlag", &GoodsItem::mIsNewFlag)
      .Field("mIsBianYiFlag", &GoodsItem::mIsBianYiFlag)
      .Field("mHeroMantisRootObj", &GoodsItem::mHeroMantisRootObj)
      .Field("mHeroMantisIcon", &GoodsItem::mHeroMantisIcon)
      .Field("mHeroMantisQualityLabelIcon", &GoodsItem::mHeroMantisQualityLabelIcon)
      .Field("mIsGetNewHeroMantisObj", &GoodsItem::mIsGetNewHeroMantisObj)
      .Field("mIsCanClick", &GoodsItem::mIsCanClick)
      .Method("ButtonClick", &GoodsItem::ButtonClick);
  ComponentRegistry::Register<GoodsItemInfoDialog>("GoodsItemInfoDialog", "BaseDialog")
      .Field("mBgIcon", &GoodsItemInfoDialog::mBgIcon)
      .Field("mPropIcon", &GoodsItemInfoDialog::mPropIcon)
      .Field("mPropTittle", &GoodsItemInfoDialog::mPropTittle)
      .Field("mPropDes", &GoodsItemInfoDialog::mPropDes)
      .Method("ButtonClick", &GoodsItemInfoDialog::ButtonClick);
  ComponentRegistry::Register<ShowRewardComponent>("ShowRewardComponent")
      .Field("mGoldImage", &ShowRewardComponent::mGoldImage)
      .Field("mDiamondImage", &ShowRewardComponent::mDiamondImage)
      .Field("mExpImage", &ShowRewardComponent::mExpImage)
      .Field("mLeafImage", &ShowRewardComponent::mLeafImage)
      .Field("mGoldDefaultEndPosition", &ShowRewardComponent::mGoldDefaultEndPosition)
      .Field("mDiamondDefaultEndPosition", &ShowRewardComponent::mDiamondDefaultEndPosition)
      .Field("mExpDefaultEndPosition", &ShowRewardComponent::mExpDefaultEndPosition)
      .Field("mLeafDefaultEndPosition", &ShowRewardComponent::mLeafDefaultEndPosition)
      .Field("mRewardNumberPrefab", &ShowRewardComponent::mRewardNumberPrefab);
  ComponentRegistry::Register<ShowRewardPropsDialog>("ShowRewardPropsDialog", "BaseDialog")
      .Field("mGoodsItem", &ShowRewardPropsDialog::mGoodsItem)
      .Field("mParent", &ShowRewardPropsDialog::mParent)
      .Method("ButtonClick", &ShowRewardPropsDialog::ButtonClick);
  ComponentRegistry::Register<TextTipDialog>("TextTipDialog", "BaseDialog")
      .Field("mTip", &TextTipDialog::mTip)
      .Method("ButtonClick", &TextTipDialog::ButtonClick);
  ComponentRegistry::Register<PropNoEnoughDialog>("PropNoEnoughDialog", "BaseDialog")
      .Field("mGoodItemObj", &PropNoEnoughDialog::mGoodItemObj)
      .Field("mGoodItemParentTran", &PropNoEnoughDialog::mGoodItemParentTran)
      .Field("mContenIconImg", &PropNoEnoughDialog::mContenIconImg)
      .Field("mRemainCountTxt", &PropNoEnoughDialog::mRemainCountTxt)
      .Field("mGodDiamond", &PropNoEnoughDialog::mGodDiamond)
      .Field("mAdsButton", &PropNoEnoughDialog::mAdsButton)
      .Field("mGodDiamondButton", &PropNoEnoughDialog::mGodDiamondButton)
      .Method("ButtonClick", &PropNoEnoughDialog::ButtonClick);
}

}  // namespace game
