#include "game/ui/UiTypes.hpp"

#include "engine/assets/Registry.hpp"
#include "engine/anim/SkeletonComponent.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiTypes.hpp"
#include "engine/ui/Widgets.hpp"
#include "engine/world/Renderer.hpp"
#include "game/ui/BaseDialog.hpp"
#include "game/ui/DialogActionComponent.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/HideRender.hpp"
#include "game/ui/LoadingComponent.hpp"
#include "game/ui/LoadingCricleComponent.hpp"
#include "game/ui/PopComponent.hpp"
#include "game/ui/ProgressBarComponent.hpp"
#include "game/ui/ReuseScrollRectCtrl.hpp"
#include "game/ui/TipComponent.hpp"
#include "game/ui/TransitionScene.hpp"
#include "game/ui/Translation.hpp"

namespace game {

void RegisterUiTypes() {
  using engine::ComponentRegistry;
  static bool done = false;
  if (done) return;
  done = true;
  engine::RegisterUiComponents();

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
  ComponentRegistry::Register<PopComponent>("PopComponent")
      .Field("rootNode", &PopComponent::rootNode)
      .Field("Animation_eject", &PopComponent::Animation_eject)
      .Field("cancelBtn", &PopComponent::cancelBtn)
      .Field("content", &PopComponent::content)
      .Field("mDialogAction", &PopComponent::mDialogAction)
      .Method("ButtonEvent", &PopComponent::ButtonEvent);
  ComponentRegistry::Register<TipComponent>("TipComponent")
      .Field("mTipPrefab", &TipComponent::mTipPrefab)
      .Field("mTip", &TipComponent::mTip);

  ComponentRegistry::Register<TransitionScene>("TransitionScene")
      .Field("mCutTranf", &TransitionScene::mCutTranf)
      .Field("mImage", &TransitionScene::mImage);
  ComponentRegistry::Register<ProgressBarComponent>("ProgressBarComponent")
      .Field("progressBar", &ProgressBarComponent::progressBar)
      .Field("progressBarWidth", &ProgressBarComponent::progressBarWidth)
      .Field("percentText", &ProgressBarComponent::percentText)
      .Method("SetProgress", &ProgressBarComponent::SetProgress);
  ComponentRegistry::Register<ReuseScrollRectCtrl>("ReuseScrollRectCtrl");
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

  ComponentRegistry::Register<OnComponentTranslationText>("OnComponentTranslationText")
      .Field("mFontPath", &OnComponentTranslationText::mFontPath);
  ComponentRegistry::Register<OnComponentTranslationTextMeshPro>("OnComponentTranslationTextMeshPro",
                                                                 "OnComponentTranslationText");
  ComponentRegistry::Register<OnComponentTranslationImage>("OnComponentTranslationImage")
      .Field("mImagePath", &OnComponentTranslationImage::mImagePath);
  ComponentRegistry::Register<OnComponentTranslationSpriteRender>("OnComponentTranslationSpriteRender")
      .Field("mSpriteRenderPath", &OnComponentTranslationSpriteRender::mSpriteRenderPath);
  ComponentRegistry::Register<OnComponentTranslationSpine>("OnComponentTranslationSpine")
      .Field("mSkeletonPath", &OnComponentTranslationSpine::mSkeletonPath);
  ComponentRegistry::Register<OnComponentTranslationAnimation>("OnComponentTranslationAnimation")
      .Field("mSkeletonPath", &OnComponentTranslationAnimation::mSkeletonPath);
  ComponentRegistry::Register<TranslationTextComponent>("TranslationTextComponent")
      .Field("TextID", &TranslationTextComponent::TextID);
  ComponentRegistry::Register<OnComponentLoadedText>("OnComponentLoadedText");
  ComponentRegistry::Register<WXInputFieldOverride>("WXInputFieldOverride");
}

}  // namespace game
