#include "game/ui/LoadingComponent.hpp"

#include <algorithm>

#include "engine/assets/AssetCatalogue.hpp"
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

namespace {
constexpr const char* kNotYetTip = "敬请期待";
}  // namespace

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
  mCurProgress = MathHelper::CompareNumber(0.f, 1.f, progress);
  if (mProgress) mProgress->SetProgress(mCurProgress);
}

void LoadingComponent::LoadFinish(std::function<void()> callBack) {
  mClickEvent = std::move(callBack);
  if (mEntryButton) mEntryButton->gameObject()->SetActive(true);
  HideProgress();
}

namespace {
// A dialog of this build not drawn yet answers with a tip rather than nothing.
void OpenDialogOrTip(std::string_view path) {
  const std::string file(path);
  const std::string folder = file.substr(0, file.rfind('/'));
  const auto files = engine::AssetCatalogue::Instance().ListFiles(folder);
  if (std::find(files.begin(), files.end(), file) == files.end()) {
    DialogManager::AddTipDialog(kNotYetTip);
    return;
  }
  DialogManager::CreateDialog(file, nullptr, nullptr);
}
}  // namespace

void LoadingComponent::ButtonClickEvent(const std::string& parameter) {
  UiHooks::PlayDefaultClickSound();
  if (parameter == "ageTip") {
    OpenDialogOrTip(Constant::SuitableAgeDialog);
  } else if (parameter == "questionTip") {
    OpenDialogOrTip(Constant::AppraiseDialog);
  } else if (parameter == "enterGame") {
    if (mClickEvent) mClickEvent();
  }
}

}  // namespace game
