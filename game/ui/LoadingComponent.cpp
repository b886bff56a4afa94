/*
 * Drives the start-up screen from progress updates to the player's entry into the game. Start
 * shows the bar and hides the enter button; LoadFinish swaps the two and keeps the caller's
 * callback. That callback runs only when the button's "enterGame" event arrives. References to the
 * parts are tested before use, so a template may leave some of them out.
 */
#include "game/ui/LoadingComponent.hpp"

#include <algorithm>

#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Widgets.hpp"
#include "game/core/Constant.hpp"
#include "game/core/MathHelper.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/ProgressBarComponent.hpp"
#include "game/ui/UiHooks.hpp"

namespace game {

void LoadingComponent::Start() {
  ShowProgress(true);
  if (mEntryButton) mEntryButton->gameObject()->SetActive(false);
}

void LoadingComponent::Show(bool /*showLoading*/) {
  if (mRootNode) mRootNode->SetActive(true);
}

void LoadingComponent::Hide() {
  if (mRootNode) mRootNode->SetActive(false);
  SetProgress(0);
}

void LoadingComponent::Init() {
  if (mVersionText) mVersionText->text = engine::Application::version();
}

void LoadingComponent::SetTip(const std::string& text) {
  if (mTipText) mTipText->text = text;
}

void LoadingComponent::ShowProgress(bool isShow) {
  if (mProgress) mProgress->gameObject()->SetActive(isShow);
}

void LoadingComponent::SetProgress(float progress) {
  // The clamped value is what AddProgress builds on: adding 0.3 at 0.9 stores 1, and a later -0.5
  // gives 0.5.
  mCurProgress = MathHelper::CompareNumber(0.f, 1.f, progress);
  if (mProgress) mProgress->SetProgress(mCurProgress);
}

void LoadingComponent::LoadFinish(std::function<void()> callBack) {
  mClickEvent = std::move(callBack);
  if (mEntryButton) mEntryButton->gameObject()->SetActive(true);
  HideProgress();
}


void LoadingComponent::ButtonClickEvent(const std::string& parameter) {
  UiHooks::PlayDefaultClickSound();
  if (parameter == "ageTip") {
    DialogManager::CreateDialogOrTip(Constant::SuitableAgeDialog);
  } else if (parameter == "questionTip") {
    DialogManager::CreateDialogOrTip(Constant::AppraiseDialog);
  } else if (parameter == "enterGame") {
    if (mClickEvent) mClickEvent();
  }
}

}  // namespace game
