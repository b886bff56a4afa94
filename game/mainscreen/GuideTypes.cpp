/*
 * Registers the tutorial's component types under string names, with the fields and methods that
 * can be reached by name. Templates depend on those strings, so changing one breaks the templates
 * that use it, while the C++ member behind it can be renamed freely. The step types and the
 * battlefield types are registered along with them.
 */
#include "game/mainscreen/GuideTypes.hpp"

#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/Registry.hpp"
#include "game/battlefield/BattlefieldTypes.hpp"
#include "game/mainscreen/GuideManager.hpp"
#include "game/mainscreen/GuideViews.hpp"

namespace game {

void RegisterGuideTypes() {
  using engine::ComponentRegistry;
  RegisterGuideStepTypes();
  RegisterBattlefieldTypes();  // the figures its templates carry
  using M = GuideManager;
  // Binds the view references alone; run-time state such as mCurGuide is left out and starts from
  // the defaults in the header.
  ComponentRegistry::Register<GuideManager>("GuideManager")
      .Field("mCircleCtrl", &M::mCircleCtrl)
      .Field("mRectCtrl", &M::mRectCtrl)
      .Field("mTipCtrl", &M::mTipCtrl)
      .Field("mDialogueGuideCtrl", &M::mDialogueGuideCtrl)
      .Field("mGuideHand", &M::mGuideHand)
      .Field("mOperationMask", &M::mOperationMask)
      .Field("mDelayOperationMask", &M::mDelayOperationMask)
      .Field("mGuideUnforceNode", &M::mGuideUnforceNode)
      .Method("DialogClickEvent", &M::DialogClickEvent)
      .Method("EndClickHand", &M::EndClickHand);
  // Has no fields to bind: GuidanceCut::UpdateHole hands it the hole at run time.
  ComponentRegistry::Register<GuideCutoutGraphic>("GuideCutoutGraphic", "CutoutGraphic");
  ComponentRegistry::Register<GuidanceEventPenetrate>("GuidanceEventPenetrate")
      .Field("targetImage", &GuidanceEventPenetrate::targetImage);
  ComponentRegistry::Register<GuidanceCut>("GuidanceCut")
      .Field("mMaskImage", &GuidanceCut::mMaskImage)
      .Field("mBg", &GuidanceCut::mBg)
      .Field("mShrinkTime", &GuidanceCut::mShrinkTime);
  ComponentRegistry::Register<GuideHand>("GuideHand")
      .Field("mHandAnimator", &GuideHand::mHandAnimator)
      .Field("mDrawTarget", &GuideHand::mDrawTarget)
      .Field("mHandObject", &GuideHand::mHandObject);
  ComponentRegistry::Register<GuideDialogue>("GuideDialogue")
      .Field("mText", &GuideDialogue::mText)
      .Field("mRootAnimator", &GuideDialogue::mRootAnimator)
      .Field("mMask", &GuideDialogue::mMask);
  ComponentRegistry::Register<TipCtrl>("TipCtrl").Field("mText", &TipCtrl::mText).Field("mBg", &TipCtrl::mBg);
  ComponentRegistry::Register<GuideUnforceNode>("GuideUnforceNode").Field("mHand", &GuideUnforceNode::mHand);
  ComponentRegistry::Register<UnforceGuideCtrl>("UnforceGuideCtrl");
  // The driver also adds this listener at run time through GetListener and then sets enablePass
  // from the step; the bound field serves listeners placed in a template.
  ComponentRegistry::Register<EventTriggerListener>("EventTriggerListener").Field("enablePass", &EventTriggerListener::enablePass);
}

}  // namespace game
