/*
 * Teaches the engine to build the game's UI components from JSON templates. The codecs turn
 * authored records into C++ structs, and RegisterUiTypes binds component names, fields and methods
 * to their classes. A codec works in two phases: Prepare checks the JSON and returns an applier, a
 * function that later writes the values into an instance, or null when the JSON is refused. Copy
 * carries a finished record from one instance to another. RegisterUiTypes has to run before
 * templates that use these names are instantiated; calls after the first do nothing.
 */
#include "game/ui/UiTypes.hpp"

#include "engine/assets/Registry.hpp"
#include "engine/anim/SkeletonComponent.hpp"
#include "engine/assets/FieldCodec.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/world/Animator.hpp"
#include "engine/ui/CutoutGraphic.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiTypes.hpp"
#include "engine/ui/Widgets.hpp"
#include "engine/world/Renderer.hpp"
#include "game/ui/BaseDialog.hpp"
#include "game/ui/DialogActionComponent.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/FeedbackComponents.hpp"
#include "game/ui/InputComponents.hpp"
#include "game/ui/PanelAnim.hpp"
#include "game/ui/HideRender.hpp"
#include "game/ui/LoadingComponent.hpp"
#include "game/ui/LoadingCricleComponent.hpp"
#include "game/ui/PopComponent.hpp"
#include "game/ui/ProgressBarComponent.hpp"
#include "game/ui/ReuseScrollRectCtrl.hpp"
#include "game/ui/TipComponent.hpp"
#include "game/ui/TransitionScene.hpp"
#include "game/ui/Translation.hpp"

namespace engine {

// Nested records authored inline on templates: {"name": ..., "sprites": [...]} and the panel
// animation's entries; members left out keep their defaults, unknown members are errors.
namespace {
// Shared steps for the codec of a struct R. OnlyKeys refuses a wrong shape or an unknown key,
// Member adds an applier for a key that is present, and Join turns the collected appliers into the
// one that Prepare returns.
template <class R>
struct RecordCodec {
  using Part = std::pair<Applier<R>, std::function<void(const R&, R&, const CopyContext&)>>;
  // B is a separate parameter so that a base class member fits: &Need::mAnimTime is a pointer into
  // Need, yet it is applied to a Need1 or a Need2. An absent key returns true without adding an
  // applier, so false means that a value was present and was refused.
  template <class B, class F>
  static bool Member(const json& j, const char* key, F B::*m, std::vector<Applier<R>>& parts, PrepareContext& ctx) {
    if (!j.contains(key)) return true;
    auto a = FieldCodec<F>::Prepare(j[key], ctx);
    if (!a) return false;
    // The nested applier and the member pointer are captured by value, since the lambda runs after
    // this call has returned.
    parts.push_back([a, m](R& r, const InstanceContext& ic) { a(r.*m, ic); });
    return true;
  }
  // Has to run before the Member calls. They ask just for the keys they know, so without this
  // check a misspelt "sprite" would look like an absent "sprites" and the default would stay
  // without a word.
  static bool OnlyKeys(const json& j, std::initializer_list<const char*> keys, PrepareContext& ctx) {
    if (!j.is_object()) {
      ctx.Error("expected an object, got " + DescribeJson(j));
      return false;
    }
    for (auto& [k, v] : j.items())
      if (std::none_of(keys.begin(), keys.end(), [&](const char* key) { return k == key; })) {
        // The check stops at the first unknown key, so a record with two misspellings reports one
        // of them at a time.
        ctx.Error("unknown member \"" + k + "\"");
        return false;
      }
    return true;
  }
  // Runs the appliers in the order they were added. For an empty object the list is empty but the
  // result is still callable, so {} is a valid record that changes nothing, unlike the null that
  // marks a refused one.
  static Applier<R> Join(std::vector<Applier<R>> parts) {
    return [parts](R& out, const InstanceContext& ic) {
      for (auto& p : parts) p(out, ic);
    };
  }
};
}  // namespace

// Lets a template give mComponentType by name: "Spine" stands for 1. The numbers have to agree
// with the values of the enumerators in ComponentType, so a change to that enum needs a matching
// change here.
template <>
struct EnumNames<game::PanelAnim::Need2::ComponentType> {
  static const std::vector<std::pair<std::string, int>>& names() {
    static const std::vector<std::pair<std::string, int>> n{{"CanvasGroup", 0}, {"Spine", 1}};
    return n;
  }
};

// This and the other specialisations must stay above RegisterUiTypes: C++ requires a
// specialisation to be declared before the first use that would instantiate the general template.
template <>
struct FieldCodec<game::AnimationInfo> {
  using R = game::AnimationInfo;
  // For {"name": "run"} the parts list ends up with a single applier, and sprites stays as the
  // struct was constructed.
  static Applier<R> Prepare(const json& j, PrepareContext& ctx) {
    using C = RecordCodec<R>;
    std::vector<Applier<R>> parts;
    // The chain stops at the first failure, and OnlyKeys stands first in it. The null return tells
    // the caller that the record was refused as a whole, even if earlier members were read.
    if (!C::OnlyKeys(j, {"name", "sprites"}, ctx) || !C::Member(j, "name", &R::name, parts, ctx) ||
        !C::Member(j, "sprites", &R::sprites, parts, ctx))
      return nullptr;
    return C::Join(std::move(parts));
  }
  // Plain assignment is enough here, since no member is handed to a codec with the copy context as
  // the Ref members of Need1 and Need2 are.
  static void Copy(const R& s, R& d, const CopyContext&) { d = s; }
};

// An entry whose target and road are Transforms. A new authored member has to be added in three
// places: the key list, a Member call and Copy. Without the first the key is an error, without the
// second its value is ignored, and without the third a copied entry loses it.
template <>
struct FieldCodec<game::PanelAnim::Need1> {
  using R = game::PanelAnim::Need1;
  static Applier<R> Prepare(const json& j, PrepareContext& ctx) {
    using C = RecordCodec<R>;
    std::vector<Applier<R>> parts;
    if (!C::OnlyKeys(j, {"mAnimTime", "mStartTime", "mObj", "mRoad"}, ctx) ||
        !C::Member(j, "mAnimTime", &game::PanelAnim::Need::mAnimTime, parts, ctx) ||
        !C::Member(j, "mStartTime", &game::PanelAnim::Need::mStartTime, parts, ctx) ||
        !C::Member(j, "mObj", &R::mObj, parts, ctx) || !C::Member(j, "mRoad", &R::mRoad, parts, ctx))
      return nullptr;
    return C::Join(std::move(parts));
  }
  // Goes member by member because the Ref members need their codecs, which receive the copy
  // context. A plain d = s would leave them pointing at the same objects as the source.
  static void Copy(const R& s, R& d, const CopyContext& cc) {
    d.mAnimTime = s.mAnimTime;
    d.mStartTime = s.mStartTime;
    // No template can set this member, as OnlyKeys refuses the key, but its current value still
    // travels with the copy.
    d.i = s.i;
    FieldCodec<Ref<Transform>>::Copy(s.mObj, d.mObj, cc);
    FieldCodec<std::vector<Ref<Transform>>>::Copy(s.mRoad, d.mRoad, cc);
  }
};

// An entry that can refer to a CanvasGroup, to a SkeletonGraphic (through mColor) or to both. The
// codec does not compare these with mComponentType, so the author of a template has to keep them
// in agreement.
template <>
struct FieldCodec<game::PanelAnim::Need2> {
  using R = game::PanelAnim::Need2;
  static Applier<R> Prepare(const json& j, PrepareContext& ctx) {
    using C = RecordCodec<R>;
    std::vector<Applier<R>> parts;
    // mAnimTime and mStartTime are declared in the base Need but are written flat in the JSON,
    // beside the entry's own keys.
    if (!C::OnlyKeys(j, {"mAnimTime", "mStartTime", "mCanvasGroup", "mColor", "mComponentType", "mRoad"}, ctx) ||
        !C::Member(j, "mAnimTime", &game::PanelAnim::Need::mAnimTime, parts, ctx) ||
        !C::Member(j, "mStartTime", &game::PanelAnim::Need::mStartTime, parts, ctx) ||
        !C::Member(j, "mCanvasGroup", &R::mCanvasGroup, parts, ctx) || !C::Member(j, "mColor", &R::mColor, parts, ctx) ||
        !C::Member(j, "mComponentType", &R::mComponentType, parts, ctx) || !C::Member(j, "mRoad", &R::mRoad, parts, ctx))
      return nullptr;
    return C::Join(std::move(parts));
  }
  static void Copy(const R& s, R& d, const CopyContext& cc) {
    d.mAnimTime = s.mAnimTime;
    d.mStartTime = s.mStartTime;
    d.i = s.i;
    d.mComponentType = s.mComponentType;
    // Assigned directly, where Need1's mRoad is a list of Ref<Transform> and has to go through its
    // codec.
    d.mRoad = s.mRoad;
    FieldCodec<Ref<CanvasGroup>>::Copy(s.mCanvasGroup, d.mCanvasGroup, cc);
    FieldCodec<Ref<SkeletonGraphic>>::Copy(s.mColor, d.mColor, cc);
  }
};

}  // namespace engine

namespace game {

// Binds the strings used in templates to the C++ classes. UiRoot::Create calls it before it loads
// a layer; code that instantiates such templates without UiRoot has to call it first as well.
void RegisterUiTypes() {
  using engine::ComponentRegistry;
  // The guard makes repeated calls cheap and keeps a name from being registered twice. It is a
  // plain bool without a lock, so the first call should not compete with one on another thread.
  static bool done = false;
  if (done) return;
  // Set before the work starts, so a call made during registration returns at once instead of
  // starting over.
  done = true;
  // Brings in the engine's own UI components too, so a caller needs just this one function for
  // both sets.
  engine::RegisterUiComponents();

  // In these chains the string is the key a template uses and the pointer is the C++ member behind
  // it. Renaming the member changes just the pointer, while changing the string breaks templates
  // that use it. Keys such as "cricle" and "timeSclae" therefore have to keep their spelling.
  ComponentRegistry::Register<BaseDialog>("BaseDialog")
      .Field("mHideLowerDialog", &BaseDialog::mHideLowerDialog)
      .Field("mHideEnable", &BaseDialog::mHideEnable);
  ComponentRegistry::Register<DialogManager>("DialogManager").Field("dialogNode", &DialogManager::dialogNode);
  ComponentRegistry::Register<DialogActionComponent>("DialogActionComponent")
      .Field("mMaskImage", &DialogActionComponent::mMaskImage)
      .Field("mActionNode", &DialogActionComponent::mActionNode);
  ComponentRegistry::Register<HideRender>("HideRender")
      .Field("mIsHideWhenDialogOverall", &HideRender::mIsHideWhenDialogOverall)
      .Field("mIsHideWhenTabDialog", &HideRender::mIsHideWhenTabDialog)
      .Field("mIsTabDialogShow", &HideRender::mIsTabDialogShow);

  ComponentRegistry::Register<LoadingCricleComponent>("LoadingCricleComponent")
      .Field("cricle", &LoadingCricleComponent::cricle)
      .Field("rootNode", &LoadingCricleComponent::rootNode);
  // Method publishes a member function under a string, as Field does for data, so ButtonEvent can
  // be reached by name.
  ComponentRegistry::Register<PopComponent>("PopComponent")
      .Field("rootNode", &PopComponent::rootNode)
      .Field("Animation_eject", &PopComponent::Animation_eject)
      .Field("cancelBtn", &PopComponent::cancelBtn)
      .Field("content", &PopComponent::content)
      .Field("mDialogAction", &PopComponent::mDialogAction)
      .Method("ButtonEvent", &PopComponent::ButtonEvent);
  // Just the two tip templates are bound. The lists of live tips and sequences have no key, so a
  // template cannot fill them.
  ComponentRegistry::Register<TipComponent>("TipComponent")
      .Field("mTipPrefab", &TipComponent::mTipPrefab)
      .Field("mTip", &TipComponent::mTip);

  // Both references may be left out, as TransitionScene tests them before use: without mCutTranf,
  // DoMaskOut finishes at once and runs its callback, and without mImage, DoFadeOut starts no
  // tween.
  ComponentRegistry::Register<TransitionScene>("TransitionScene")
      .Field("mCutTranf", &TransitionScene::mCutTranf)
      .Field("mImage", &TransitionScene::mImage);
  ComponentRegistry::Register<ProgressBarComponent>("ProgressBarComponent")
      .Field("progressBar", &ProgressBarComponent::progressBar)
      .Field("progressBarWidth", &ProgressBarComponent::progressBarWidth)
      .Field("percentText", &ProgressBarComponent::percentText)
      .Method("SetProgress", &ProgressBarComponent::SetProgress);
  // Nothing is bound here, but the name must still be registered for a template to place the
  // component.
  ComponentRegistry::Register<ReuseScrollRectCtrl>("ReuseScrollRectCtrl");
  // Feedback components.
  // The two frame animations share their fields and operations through their common base.
  ComponentRegistry::Register<FrameAnimationBase>("FrameAnimationBase")
      .Field("timeSclae", &FrameAnimationBase::timeSclae)
      .Field("animations", &FrameAnimationBase::animations)
      .Field("autoPlay", &FrameAnimationBase::autoPlay)
      .Field("loop", &FrameAnimationBase::loop)
      .Field("autoDestroy", &FrameAnimationBase::autoDestroy)
      .Field("defaultName", &FrameAnimationBase::defaultName)
      .Field("intervalTime", &FrameAnimationBase::intervalTime)
      .Method("Stop", &FrameAnimationBase::Stop)
      .Method("PlayFrame", &FrameAnimationBase::PlayFrame)
      .Method("StopAndSetFrame", &FrameAnimationBase::StopAndSetFrame);
  // The second argument names the base registration, so keys such as "loop" and methods such as
  // "Stop" work here too, and this chain adds just the target to draw on.
  ComponentRegistry::Register<FrameAnimationComponent>("FrameAnimationComponent", "FrameAnimationBase")
      .Field("frameImage", &FrameAnimationComponent::frameImage);
  ComponentRegistry::Register<SpriteFrameAnimationComponent>("SpriteFrameAnimationComponent", "FrameAnimationBase")
      .Field("frameSprite", &SpriteFrameAnimationComponent::frameSprite);
  ComponentRegistry::Register<AnimatorHelper>("AnimatorHelper")
      .Method("Pause", &AnimatorHelper::Pause)
      .Method("GoOnPlay", &AnimatorHelper::GoOnPlay);
  // mNumber is a Property with a getter and a setter, so a write by name goes through SetmNumber
  // instead of straight into a member as with Field.
  ComponentRegistry::Register<NumberComponent>("NumberComponent")
      .Field("mSpeed", &NumberComponent::mSpeed)
      .Field("mText", &NumberComponent::mText)
      .Field("mTime", &NumberComponent::mTime)
      .Property("mNumber", &NumberComponent::mNumber, &NumberComponent::SetmNumber)
      .Method("UpdateSpeed", &NumberComponent::UpdateSpeed)
      .Method("ForceSetNumber", &NumberComponent::ForceSetNumber);
  ComponentRegistry::Register<ShakeComponent>("ShakeComponent")
      .Field("shakeTime", &ShakeComponent::shakeTime)
      .Field("isHorizontal", &ShakeComponent::isHorizontal)
      .Field("isVertical", &ShakeComponent::isVertical)
      .Field("shakeAmount", &ShakeComponent::shakeAmount)
      .Field("isAmountLess", &ShakeComponent::isAmountLess)
      .Method("RunShake", &ShakeComponent::RunShake);
  ComponentRegistry::Register<ShowFinishedEffectComponent>("ShowFinishedEffectComponent")
      .Field("mEffectAnim", &ShowFinishedEffectComponent::mEffectAnim)
      .Field("mText", &ShowFinishedEffectComponent::mText)
      .Field("mBanner", &ShowFinishedEffectComponent::mBanner)
      .Field("mShowTime", &ShowFinishedEffectComponent::mShowTime);

  // Input, layout and debug components.
  ComponentRegistry::Register<ButtonLongPress>("ButtonLongPress")
      .Field("holdTime", &ButtonLongPress::holdTime)
      .Field("onClick", &ButtonLongPress::onClick)
      .Field("onLongPress", &ButtonLongPress::onLongPress)
      .Field("onUpPress", &ButtonLongPress::onUpPress)
      .Field("onEnterEvent", &ButtonLongPress::onEnterEvent)
      .Field("onExitEvent", &ButtonLongPress::onExitEvent)
      .Field("mNormalSprite", &ButtonLongPress::mNormalSprite)
      .Field("mPressedSprite", &ButtonLongPress::mPressedSprite)
      .Field("mButtonImage", &ButtonLongPress::mButtonImage)
      .Method("SetHoldTime", &ButtonLongPress::SetHoldTime);
  ComponentRegistry::Register<IDragableScrollViewItem>("IDragableScrollViewItem")
      .Field("dragOnSurfaces", &IDragableScrollViewItem::dragOnSurfaces)
      .Field("DragParent", &IDragableScrollViewItem::DragParent)
      .Field("OriginParent", &IDragableScrollViewItem::OriginParent)
      .Field("Scroll", &IDragableScrollViewItem::Scroll);
  ComponentRegistry::Register<SafeAreaFitter>("SafeAreaFitter").Field("mDelayCheck", &SafeAreaFitter::mDelayCheck);
  ComponentRegistry::Register<DebugInfo>("DebugInfo")
      .Field("mFps", &DebugInfo::mFps)
      .Method("ReflashFPS", &DebugInfo::ReflashFPS)
      .Method("Click", &DebugInfo::Click);
  ComponentRegistry::Register<MiniGameHelper>("MiniGameHelper").Field("mWxFont", &MiniGameHelper::mWxFont);

  // The panel's entries are read by the Need1 and Need2 codecs above, so an unknown key inside an
  // entry is refused there.
  ComponentRegistry::Register<PanelAnim>("PanelAnim")
      .Field("mPosition", &PanelAnim::mPosition)
      .Field("mScale", &PanelAnim::mScale)
      .Field("mCanvasGroup", &PanelAnim::mCanvasGroup)
      .Field("mButtonMask", &PanelAnim::mButtonMask)
      .Field("mSpeed", &PanelAnim::mSpeed)
      .Field("mPlayStart", &PanelAnim::mPlayStart)
      .Field("mLongestTime", &PanelAnim::mLongestTime)
      .Field("mStopInit", &PanelAnim::mStopInit)
      .Method("StartPlay", &PanelAnim::StartPlay)
      .Method("SkipAnim", &PanelAnim::SkipAnim)
      .Method("EndAnim", &PanelAnim::EndAnim);

  ComponentRegistry::Register<LoadingComponent>("LoadingComponent")
      .Field("mProgress", &LoadingComponent::mProgress)
      .Field("mTipText", &LoadingComponent::mTipText)
      .Field("mVersionText", &LoadingComponent::mVersionText)
      .Field("mRootNode", &LoadingComponent::mRootNode)
      .Field("mEntryButton", &LoadingComponent::mEntryButton)
      .Field("mRootTW", &LoadingComponent::mRootTW)
      .Field("mRootEN", &LoadingComponent::mRootEN)
      .Field("mEntryButton_en", &LoadingComponent::mEntryButton_en)
      .Method("ButtonClickEvent", &LoadingComponent::ButtonClickEvent);

  // For the translation members just the path is authored; they look up their target themselves in
  // Awake or Start. With no path the font, picture or skeleton stays as it is, while texts are
  // still translated.
  ComponentRegistry::Register<OnComponentTranslationText>("OnComponentTranslationText")
      .Field("mFontPath", &OnComponentTranslationText::mFontPath);
  // "mFontPath" comes from the base named here, which must match the C++ base class for the member
  // pointer to fit.
  ComponentRegistry::Register<OnComponentTranslationTextMeshPro>("OnComponentTranslationTextMeshPro",
                                                                 "OnComponentTranslationText");
  ComponentRegistry::Register<OnComponentTranslationImage>("OnComponentTranslationImage")
      .Field("mImagePath", &OnComponentTranslationImage::mImagePath);
  ComponentRegistry::Register<OnComponentTranslationSpriteRender>("OnComponentTranslationSpriteRender")
      .Field("mSpriteRenderPath", &OnComponentTranslationSpriteRender::mSpriteRenderPath);
  ComponentRegistry::Register<OnComponentTranslationSpine>("OnComponentTranslationSpine")
      .Field("mSkeletonPath", &OnComponentTranslationSpine::mSkeletonPath);
  // Shares the key "mSkeletonPath" with the Spine member but serves a SkeletonAnimation instead of
  // a SkeletonGraphic, so the two names are not interchangeable in a template.
  ComponentRegistry::Register<OnComponentTranslationAnimation>("OnComponentTranslationAnimation")
      .Field("mSkeletonPath", &OnComponentTranslationAnimation::mSkeletonPath);
  ComponentRegistry::Register<TranslationTextComponent>("TranslationTextComponent")
      .Field("TextID", &TranslationTextComponent::TextID);
  // mText is left unbound because Awake looks it up.
  ComponentRegistry::Register<OnComponentLoadedText>("OnComponentLoadedText");
  ComponentRegistry::Register<WXInputFieldOverride>("WXInputFieldOverride");
}

}  // namespace game
