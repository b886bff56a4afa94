// Template types of the catch mini-game.
#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/Registry.hpp"
#include "game/battlefield/BattlefieldTypes.hpp"
#include "game/modes/CatchDialogs.hpp"
#include "game/modes/CatchScene.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/mainscreen/GuideViews.hpp"
#include "game/modes/ModesTypes.hpp"
#include "game/widgets/MantisUIRoot.hpp"

namespace game {

// Binds the names used by the catch templates to C++ members, one registration chain per component
// type. Each string stands apart from its member pointer: renaming a C++ member means updating the
// pointer, while the string can stay as it is. Members left out of a chain get no name here and
// start from their header initialisers.
void RegisterCatchTypes() {
  using engine::ComponentRegistry;
  RegisterBattlefieldTypes();  // the figures its templates carry
  // The four bound fields are references to other objects. The spot's index, timers and sound
  // intervals are run state and stay unbound.
  ComponentRegistry::Register<CatchVoiceWidget>("CatchVoiceWidget")
      .Field("mVoiceAnim", &CatchVoiceWidget::mVoiceAnim)
      .Field("mLightAnim", &CatchVoiceWidget::mLightAnim)
      .Field("mFlowerAnim", &CatchVoiceWidget::mFlowerAnim)
      .Field("mVoiceRoot", &CatchVoiceWidget::mVoiceRoot);
  {
    using C = CatchUIDialog;
    // maxTimeOffset is the one number bound here; the run's timers and counts, such as
    // mAllDownTime at 60, start from the header. The chain takes handlers with a string parameter
    // as well as GMButtonClick, which has none.
    ComponentRegistry::Register<C>("CatchUIDialog")
        .Field("mCastCtrl", &C::mCastCtrl)
        .Field("mUIRoot", &C::mUIRoot)
        .Field("mProgress", &C::mProgress)
        .Field("mMantisIcons", &C::mMantisIcons)
        .Field("mMantisUiIcons", &C::mMantisUiIcons)
        .Field("mCatachVoiceItems", &C::mCatachVoiceItems)
        .Field("mGuideHand", &C::mGuideHand)
        .Field("mStartPoint", &C::mStartPoint)
        .Field("mEndPoint", &C::mEndPoint)
        .Field("mGMObj", &C::mGMObj)
        .Field("maxTimeOffset", &C::maxTimeOffset)
        .Method("ButtonClick", &C::ButtonClick)
        .Method("GMButtonClick", &C::GMButtonClick)
        .Method("EndGuideEvent", &C::EndGuideEvent);
  }
  // mAnimName and the flight sequence change during a throw, so they are left unbound, as is the
  // constant kMinFlyTime.
  ComponentRegistry::Register<CatchCastItemCtrl>("CatchCastItemCtrl")
      .Field("mSpeed", &CatchCastItemCtrl::mSpeed)
      .Field("mCageAnim", &CatchCastItemCtrl::mCageAnim);
  {
    using C = CastController;
    // CastController also has an mStartPoint, but it is a Vec2 and is not bound, unlike the object
    // reference of that name in CatchUIDialog. The dot list is unbound too.
    ComponentRegistry::Register<C>("CastController")
        .Field("mCatchUICtrl", &C::mCatchUICtrl)
        .Field("mCastCtrl", &C::mCastCtrl)
        .Field("mDotObj", &C::mDotObj)
        .Field("mDotParentRoot", &C::mDotParentRoot)
        .Field("mLastDot", &C::mLastDot)
        .Field("mForce", &C::mForce)
        .Field("dotSpacing", &C::dotSpacing)
        .Field("dotsNumber", &C::dotsNumber)
        .Field("dotMinScale", &C::dotMinScale)
        .Field("dotMaxScale", &C::dotMaxScale)
        .Field("mPowerFix", &C::mPowerFix)
        .Field("mHorizontalMax", &C::mHorizontalMax)
        .Method("EndGuideIndex", &C::EndGuideIndex);
  }
  {
    using D = CatchTipDialog;
    // "BaseDialog" is passed as a second name for this dialog and for CatchMantisInfosDialog.
    // CatchUIDialog goes without it, being a scene component.
    ComponentRegistry::Register<D>("CatchTipDialog", "BaseDialog")
        .Field("mMaxQuality", &D::mMaxQuality)
        .Field("mStarQuality", &D::mStarQuality)
        .Field("mCatchFreeTimes", &D::mCatchFreeTimes)
        .Field("mCatchAdsTimes", &D::mCatchAdsTimes)
        .Field("mUIRoot", &D::mUIRoot)
        .Field("mGMObj", &D::mGMObj)
        .Method("ButtonClick", &D::ButtonClick)
        .Method("GMButtonClick", &D::GMButtonClick);
  }
  {
    using W = CatchMantisWidget;
    // mStarQuality is bound separately here and in CatchTipDialog, as each class has its own
    // member.
    ComponentRegistry::Register<W>("CatchMantisWidget")
        .Field("mShenOrYiImg", &W::mShenOrYiImg)
        .Field("mNameTxt", &W::mNameTxt)
        .Field("mPowerTxt", &W::mPowerTxt)
        .Field("mMantisQualityBgIconImg", &W::mMantisQualityBgIconImg)
        .Field("mMantisQualityIconImg", &W::mMantisQualityIconImg)
        .Field("mMantisUIRoot", &W::mMantisUIRoot)
        .Field("mStarQuality", &W::mStarQuality)
        .Method("ButtonClick", &W::ButtonClick);
  }
  ComponentRegistry::Register<CatchMantisInfosDialog>("CatchMantisInfosDialog", "BaseDialog")
      .Field("mCatchMantisWidgets", &CatchMantisInfosDialog::mCatchMantisWidgets)
      .Method("ButtonClick", &CatchMantisInfosDialog::ButtonClick);
}

}  // namespace game
