/*
 * Binds the widget classes, their fields and their click methods to the text names under which
 * templates refer to them. One function does it all in a single run: a guard, the dialog layer's
 * types, then one chained registration per class. A second name in a registration is the parent
 * type, BaseDialog or Graphic, neither of which is registered here. The strings are the contract
 * with the templates and the member pointers are the C++ side, so a member can be renamed freely
 * while its string stays as it is, odd spellings included.
 */
#include "game/widgets/WidgetTypes.hpp"

#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/Registry.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/UiTypes.hpp"
#include "game/widgets/GoodsItem.hpp"
#include "game/widgets/HeroWidgets.hpp"
#include "game/widgets/MantisSpineRoot.hpp"
#include "game/widgets/MantisMsg.hpp"
#include "game/widgets/MantisWidget.hpp"
#include "game/widgets/MyMantisDialog.hpp"
#include "game/widgets/RadarChart.hpp"
#include "game/widgets/SmallControls.hpp"
#include "game/widgets/MantisUIRoot.hpp"
#include "game/widgets/PropNoEnoughDialog.hpp"
#include "game/widgets/RewardDialogs.hpp"
#include "game/widgets/ShowRewardComponent.hpp"

namespace game {

// The widgets register here as they arrive; the dialog layer's types come first.
void RegisterWidgetTypes() {
  // Makes repeated calls harmless: only the first one registers anything. The flag is set before
  // the work, so a nested call would return at once too.
  static bool done = false;
  if (done) return;
  done = true;
  // Has to stay ahead of the registrations below, since many of them name BaseDialog as their
  // parent.
  RegisterUiTypes();
  using engine::ComponentRegistry;
  // Only fields are bound: the part images and mPath. With no method listed, a template has
  // nothing to call on this type.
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
  // Names belong to their type: mStarQuality, mAreaSlotPath and mPowerTxt appear again under
  // MantisMsg and are bound there to that class's own members. The two methods are separate click
  // targets, one for the widget and one registered as CarrerBtnClick.
  ComponentRegistry::Register<MantisWidget>("MantisWidget")
      .Field("mUnlockObj", &MantisWidget::mUnlockObj)
      .Field("mNoUnlockObj", &MantisWidget::mNoUnlockObj)
      .Field("mZhuOrFuSprites", &MantisWidget::mZhuOrFuSprites)
      .Field("mZhiZiTxt", &MantisWidget::mZhiZiTxt)
      .Field("mAreaSlotImg", &MantisWidget::mAreaSlotImg)
      .Field("mPowerTxt", &MantisWidget::mPowerTxt)
      .Field("mMantisUIRoot", &MantisWidget::mMantisUIRoot)
      .Field("mMsgObj", &MantisWidget::mMsgObj)
      .Field("mBgImg", &MantisWidget::mBgImg)
      .Field("mMoltCountTxt", &MantisWidget::mMoltCountTxt)
      .Field("mQuaityIconImg", &MantisWidget::mQuaityIconImg)
      .Field("mShenOrYiIconImg", &MantisWidget::mShenOrYiIconImg)
      .Field("mAttackTypeIconImg", &MantisWidget::mAttackTypeIconImg)
      .Field("mLightObj", &MantisWidget::mLightObj)
      .Field("mHideObj", &MantisWidget::mHideObj)
      .Field("mName", &MantisWidget::mName)
      .Field("mTalentSignImg", &MantisWidget::mTalentSignImg)
      .Field("mStarQuality", &MantisWidget::mStarQuality)
      .Field("mAreaSlotPath", &MantisWidget::mAreaSlotPath)
      .Field("mIsOnWarHeroMantis", &MantisWidget::mIsOnWarHeroMantis)
      .Method("ButtonClick", &MantisWidget::ButtonClick)
      .Method("CarrerBtnClick", &MantisWidget::CarrerBtnClick);
  // ButtonClick is the name nearly all clickable types here use; which class handles a click
  // depends on the component the template points at, not on the string.
  ComponentRegistry::Register<SkillItemUI>("SkillItemUI")
      .Field("mUnlockObj", &SkillItemUI::mUnlockObj)
      .Field("mNewGetObj", &SkillItemUI::mNewGetObj)
      .Field("mLightObj", &SkillItemUI::mLightObj)
      .Field("mSkillIcon", &SkillItemUI::mSkillIcon)
      .Field("mNameTxt", &SkillItemUI::mNameTxt)
      .Field("mPing", &SkillItemUI::mPing)
      .Method("ButtonClick", &SkillItemUI::ButtonClick);
  // Many members here end alike, such as mQualityImg, mZhiZhiQualityImg and mMantisQualityBgImg. A
  // string paired with the wrong member of the same type still compiles, so check both halves of a
  // line when adding or moving one.
  ComponentRegistry::Register<MantisMsg>("MantisMsg")
      .Field("mLockObj", &MantisMsg::mLockObj)
      .Field("mNoLockObj", &MantisMsg::mNoLockObj)
      .Field("mYuHuaLabelImg", &MantisMsg::mYuHuaLabelImg)
      .Field("mYuHuaLabelSprites", &MantisMsg::mYuHuaLabelSprites)
      .Field("mZhiZhiQualityImg", &MantisMsg::mZhiZhiQualityImg)
      .Field("mPingFenTxt", &MantisMsg::mPingFenTxt)
      .Field("mAreaSlotImage", &MantisMsg::mAreaSlotImage)
      .Field("mMantisSpineCtr", &MantisMsg::mMantisSpineCtr)
      .Field("mMantisUIRootCtr", &MantisMsg::mMantisUIRootCtr)
      .Field("mMantisQualityBgImg", &MantisMsg::mMantisQualityBgImg)
      .Field("mPowerTxt", &MantisMsg::mPowerTxt)
      .Field("mShenOrYiOrNormalImg", &MantisMsg::mShenOrYiOrNormalImg)
      .Field("mNameTxt", &MantisMsg::mNameTxt)
      .Field("mMantisPartItems", &MantisMsg::mMantisPartItems)
      .Field("mQualityImg", &MantisMsg::mQualityImg)
      .Field("mCarrerTypeImg", &MantisMsg::mCarrerTypeImg)
      .Field("mAttrsTxt", &MantisMsg::mAttrsTxt)
      .Field("mSkillItemUis", &MantisMsg::mSkillItemUis)
      .Field("mNoSkillObj", &MantisMsg::mNoSkillObj)
      .Field("mAreaSlotPath", &MantisMsg::mAreaSlotPath)
      .Field("mStarQuality", &MantisMsg::mStarQuality)
      .Field("mGMBtnObj", &MantisMsg::mGMBtnObj)
      .Method("ButtonClick", &MantisMsg::ButtonClick)
      .Method("GMButtonClick", &MantisMsg::GMButtonClick);
  // The first registration with a parent name. Only the class's own field and method are listed,
  // not those of BaseDialog.
  ComponentRegistry::Register<MantisMsgDialog>("MantisMsgDialog", "BaseDialog")
      .Field("mMantisMsg", &MantisMsgDialog::mMantisMsg)
      .Method("ButtonClick", &MantisMsgDialog::ButtonClick);
  // Shares its field and method names with MainSkillMsgDialog below; the type name is what tells
  // the two apart.
  ComponentRegistry::Register<SkillMsgDialog>("SkillMsgDialog", "BaseDialog")
      .Field("mSkillItem", &SkillMsgDialog::mSkillItem)
      .Field("mNameTxt", &SkillMsgDialog::mNameTxt)
      .Field("mDesTxt", &SkillMsgDialog::mDesTxt)
      .Method("ButtonClick", &SkillMsgDialog::ButtonClick);
  // Needs its own chain, as the member pointers name this class; a field added to SkillMsgDialog's
  // chain does not appear here.
  ComponentRegistry::Register<MainSkillMsgDialog>("MainSkillMsgDialog", "BaseDialog")
      .Field("mSkillItem", &MainSkillMsgDialog::mSkillItem)
      .Field("mNameTxt", &MainSkillMsgDialog::mNameTxt)
      .Field("mDesTxt", &MainSkillMsgDialog::mDesTxt)
      .Method("ButtonClick", &MainSkillMsgDialog::ButtonClick);
  // Has the same name and description fields as the two skill dialogs, but its item is mGoodsItem
  // where theirs is mSkillItem.
  ComponentRegistry::Register<PropMsgDialog>("PropMsgDialog", "BaseDialog")
      .Field("mGoodsItem", &PropMsgDialog::mGoodsItem)
      .Field("mNameTxt", &PropMsgDialog::mNameTxt)
      .Field("mDesTxt", &PropMsgDialog::mDesTxt)
      .Method("ButtonClick", &PropMsgDialog::ButtonClick);
  // widgetControllerAttr lacks the m prefix of its neighbours; the string follows the member
  // exactly.
  ComponentRegistry::Register<MyMantisDialog>("MyMantisDialog", "BaseDialog")
      .Field("mTalentCanteenBtnObj", &MyMantisDialog::mTalentCanteenBtnObj)
      .Field("mChooseBtnObj", &MyMantisDialog::mChooseBtnObj)
      .Field("mInTreeBtnObj", &MyMantisDialog::mInTreeBtnObj)
      .Field("mAllCountTxt", &MyMantisDialog::mAllCountTxt)
      .Field("mPostionImgs", &MyMantisDialog::mPostionImgs)
      .Field("mNormalSprite", &MyMantisDialog::mNormalSprite)
      .Field("mLightSprite", &MyMantisDialog::mLightSprite)
      .Field("mMantisMsg", &MyMantisDialog::mMantisMsg)
      .Field("mPositiveFlashbackImg", &MyMantisDialog::mPositiveFlashbackImg)
      .Field("widgetControllerAttr", &MyMantisDialog::widgetControllerAttr)
      .Field("mScrollCtrl", &MyMantisDialog::mScrollCtrl)
      .Field("mMantisPrefab", &MyMantisDialog::mMantisPrefab)
      .Field("mScrollRoot", &MyMantisDialog::mScrollRoot)
      .Field("mSellButton", &MyMantisDialog::mSellButton)
      .Field("mSmallCount", &MyMantisDialog::mSmallCount)
      .Method("ButtonClick", &MyMantisDialog::ButtonClick);
  // Its single field is the speed, so that is all a template can set on it.
  ComponentRegistry::Register<RotationThisObj>("RotationThisObj").Field("mMoveSpeed", &RotationThisObj::mMoveSpeed);
  // Registered under BaseDialog although its name does not end in Dialog. It takes one path,
  // mSkeletonDataPath.
  ComponentRegistry::Register<MantisSpineRoot>("MantisSpineRoot", "BaseDialog")
      .Field("mSkeletonDataPath", &MantisSpineRoot::mSkeletonDataPath);
  // The string here is the plural mSkeletonDataPaths, one letter away from the field of
  // MantisSpineRoot; the two are not interchangeable.
  ComponentRegistry::Register<HeroUISkeletonCtr>("HeroUISkeletonCtr")
      .Field("mSkeletonDataPaths", &HeroUISkeletonCtr::mSkeletonDataPaths);
  // A type apart from MantisUIRoot, with one image, mHeroImg, in place of the separate part
  // images.
  ComponentRegistry::Register<MantisHeroUIRoot>("MantisHeroUIRoot").Field("mHeroImg", &MantisHeroUIRoot::mHeroImg);
  // Its mSkillIcon has the same string as the one in SkillItemUI but is bound to this class.
  ComponentRegistry::Register<HeroMantisSkillItem>("HeroMantisSkillItem")
      .Field("mSkillIcon", &HeroMantisSkillItem::mSkillIcon)
      .Method("ButtonClick", &HeroMantisSkillItem::ButtonClick);
  // Offers the same two click names as MantisWidget, so a template's click entry reads the same
  // for both while the handlers are separate methods.
  ComponentRegistry::Register<HeroMantisWidget>("HeroMantisWidget")
      .Field("mName", &HeroMantisWidget::mName)
      .Field("mCarrerImg", &HeroMantisWidget::mCarrerImg)
      .Field("mLevelTxt", &HeroMantisWidget::mLevelTxt)
      .Field("mStarTxt", &HeroMantisWidget::mStarTxt)
      .Field("mStarIcon", &HeroMantisWidget::mStarIcon)
      .Field("mStarObjs", &HeroMantisWidget::mStarObjs)
      .Field("mShardTxt", &HeroMantisWidget::mShardTxt)
      .Field("mShardFillImg", &HeroMantisWidget::mShardFillImg)
      .Field("mMaxStarObj", &HeroMantisWidget::mMaxStarObj)
      .Field("mCanUpStarObj", &HeroMantisWidget::mCanUpStarObj)
      .Field("mRedDot", &HeroMantisWidget::mRedDot)
      .Field("mFrameImg", &HeroMantisWidget::mFrameImg)
      .Field("mQualityLabelImg", &HeroMantisWidget::mQualityLabelImg)
      .Field("mNameBgImg", &HeroMantisWidget::mNameBgImg)
      .Field("mHeadImg", &HeroMantisWidget::mHeadImg)
      .Method("ButtonClick", &HeroMantisWidget::ButtonClick)
      .Method("CarrerBtnClick", &HeroMantisWidget::CarrerBtnClick);
  // The only type here whose parent is Graphic. Its strings keep the m_ prefix of the members.
  ComponentRegistry::Register<RadarChart>("RadarChart", "Graphic")
      .Field("m_Sprite", &RadarChart::m_Sprite)
      .Field("m_Radius", &RadarChart::m_Radius)
      .Field("m_SideCount", &RadarChart::m_SideCount)
      .Field("m_ShowInner", &RadarChart::m_ShowInner)
      .Field("m_ShowOutline", &RadarChart::m_ShowOutline);
  // Binds just the link to its chart; the radius, side count and other drawing settings belong to
  // RadarChart.
  ComponentRegistry::Register<RadarChartCtrl>("RadarChartCtrl").Field("radarChart", &RadarChartCtrl::radarChart);
  // The names OnPointerDown and OnPointerUp lead to the Event members, not to the handler methods
  // that bear those names in C++. The origin, press position and finger id are left out because
  // Awake and the pointer handlers set them at run time. RestJoystick is bound, so a template
  // event can recentre the stick.
  ComponentRegistry::Register<JoystickController>("JoystickController")
      .Field("maxRadius", &JoystickController::maxRadius)
      .Field("activatedAxis", &JoystickController::activatedAxis)
      .Field("dynamic", &JoystickController::dynamic)
      .Field("handle", &JoystickController::handle)
      .Field("backGround", &JoystickController::backGround)
      .Field("OnValueChanged", &JoystickController::OnValueChanged)
      .Field("OnPointDrag", &JoystickController::OnPointDrag)
      .Field("OnPointerDown", &JoystickController::OnPointerDownEvent)
      .Field("OnPointerUp", &JoystickController::OnPointerUpEvent)
      .Method("RestJoystick", &JoystickController::RestJoystick);
  // No fields are bound, so a template cannot set joystick; Start then finds it among the parents,
  // and the arrow has to sit below its joystick.
  ComponentRegistry::Register<DirectionArrow>("DirectionArrow");
  // mCallBack is a C++ function and comes from Init instead. ButtonClick gets its tab as text
  // counted from zero, so a button with the parameter "2" selects the third tab.
  ComponentRegistry::Register<TabWidgetController>("TabWidgetController")
      .Field("mButtonBgs", &TabWidgetController::mButtonBgs)
      .Field("mButtonTexts", &TabWidgetController::mButtonTexts)
      .Field("mNormalSprite", &TabWidgetController::mNormalSprite)
      .Field("mSelectSprites", &TabWidgetController::mSelectSprites)
      .Field("mTextNormalSprites", &TabWidgetController::mTextNormalSprites)
      .Field("mTextSelectSprites", &TabWidgetController::mTextSelectSprites)
      .Method("ButtonClick", &TabWidgetController::ButtonClick);
  // A template that leaves mLight empty gets no blink, as Start returns before building the
  // sequence.
  ComponentRegistry::Register<Blink>("Blink").Field("mLight", &Blink::mLight).Field("mFadeTime", &Blink::mFadeTime);
  // Only the step, radian, is bound; mRadian is the running phase and starts at 0.
  ComponentRegistry::Register<FlutterCtrl>("FlutterCtrl").Field("radian", &FlutterCtrl::radian);
  // StartMove and StopMove take no parameter, unlike TabWidgetController's ButtonClick, so Method
  // accepts both forms. The class has no Start, so nothing moves until StartMove is called.
  // mIsMoving is left out, since a true value before the first StartMove would make that call
  // return at once.
  ComponentRegistry::Register<RandomMoveCtrl>("RandomMoveCtrl")
      .Field("mLeftPoint", &RandomMoveCtrl::mLeftPoint)
      .Field("mRightPoint", &RandomMoveCtrl::mRightPoint)
      .Field("mUpPoint", &RandomMoveCtrl::mUpPoint)
      .Field("mDownPoint", &RandomMoveCtrl::mDownPoint)
      .Field("mSpeed", &RandomMoveCtrl::mSpeed)
      .Method("StartMove", &RandomMoveCtrl::StartMove)
      .Method("StopMove", &RandomMoveCtrl::StopMove);
  // mAinmNames is left unbound because Start appends to it, so names from a template would mix
  // with those of the skeleton. PlayAnim is overloaded, so binding it would need a cast to pick
  // one.
  ComponentRegistry::Register<SkeletonAnimationCtrl>("SkeletonAnimationCtrl");
  // mValue sets where the first sweep starts: from 0.5 it reaches 1 after 0.625 seconds instead of
  // 1.25. The elapsed wait, mCurDelayTime, is run-time state and stays out.
  ComponentRegistry::Register<WaveLightCtrl>("WaveLightCtrl")
      .Field("mDelayTime", &WaveLightCtrl::mDelayTime)
      .Field("mValue", &WaveLightCtrl::mValue);
  // UIIndex can also be set from code through Init, which overwrites the template's value.
  ComponentRegistry::Register<UIAnimCtrl>("UIAnimCtrl").Field("UIIndex", &UIAnimCtrl::UIIndex);
  // Holds a reference for the template and nothing else; the class has no methods.
  ComponentRegistry::Register<UIState>("UIState").Field("logScroller", &UIState::logScroller);
  // The class has no members to bind, so the type name is the whole registration.
  ComponentRegistry::Register<InputSystemWarning>("InputSystemWarning");
  // The fields fall into groups by prefix, each with a root object: mPropRootObj,
  // mMantisPartRootObj, mMantisRootObj and mHeroMantisRootObj. Near twins such as mMantisNameTxt
  // and mMantisPartNameTxt sit in different groups, so keep each string with its own member.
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
  // The string mPropTittle is spelled as the member is; correcting only the string would break the
  // match with templates that use it.
  ComponentRegistry::Register<GoodsItemInfoDialog>("GoodsItemInfoDialog", "BaseDialog")
      .Field("mBgIcon", &GoodsItemInfoDialog::mBgIcon)
      .Field("mPropIcon", &GoodsItemInfoDialog::mPropIcon)
      .Field("mPropTittle", &GoodsItemInfoDialog::mPropTittle)
      .Field("mPropDes", &GoodsItemInfoDialog::mPropDes)
      .Method("ButtonClick", &GoodsItemInfoDialog::ButtonClick);
  // Each of the four currencies needs a pair, an icon image and a default end position, so a new
  // one takes two lines here. The lists of rising amounts and running tweens are left out, as they
  // fill while effects play. No method is bound; effects are started from code through Instance.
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
  // mGoodsItem is also a field name of PropMsgDialog, bound there to that class's own member.
  ComponentRegistry::Register<ShowRewardPropsDialog>("ShowRewardPropsDialog", "BaseDialog")
      .Field("mGoodsItem", &ShowRewardPropsDialog::mGoodsItem)
      .Field("mParent", &ShowRewardPropsDialog::mParent)
      .Method("ButtonClick", &ShowRewardPropsDialog::ButtonClick);
  // The smallest dialog here: one field, mTip, and the click method.
  ComponentRegistry::Register<TextTipDialog>("TextTipDialog", "BaseDialog")
      .Field("mTip", &TextTipDialog::mTip)
      .Method("ButtonClick", &TextTipDialog::ButtonClick);
  // The item field is mGoodItemObj, without the s of mGoodsItem in the dialogs above. The two
  // button fields have no click names of their own; ButtonClick is the only method bound.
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
