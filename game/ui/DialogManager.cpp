#include "game/ui/DialogManager.hpp"

#include "game/core/CoreDialogs.hpp"
#include "game/core/Log.hpp"

namespace game {
namespace {
struct PopDialog {
  std::string content;
  std::function<void()> cbOK, cbCancel;
};
struct State {
  std::unique_ptr<PopDialog> shownPop;  // the single confirm popup, replaced by each new one
  bool loadingShown = false;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

void DialogManager::CreateDialog(const std::string& dialogRes, std::shared_ptr<ParamMap> /*parameters*/,
                                 std::function<void(bool)> completeCallback) {
  if (dialogRes.empty()) Log::Error("无效的界面：" + dialogRes);
  else Log::Warning("dialogs cannot be created yet: " + dialogRes);
  if (completeCallback) completeCallback(false);
}

bool DialogManager::DestroyDialog(const std::string& dialogRes) {
  Log::Error("界面不存在:" + dialogRes);
  return false;
}

bool DialogManager::IsDialogExist() { return false; }
bool DialogManager::IsDialogExist(const std::string& /*dialogRes*/) { return false; }

void DialogManager::AddTipDialog(const std::string& content) { Log::Debug("[tip] " + content); }

void DialogManager::AddPopDialog(const std::string& content, std::function<void()> cbOK,
                                 std::function<void()> cbCancel) {
  S().shownPop = std::make_unique<PopDialog>(PopDialog{content, std::move(cbOK), std::move(cbCancel)});
  Log::Debug("[popup] " + content);
}

void DialogManager::AddLoadingCricle(float /*delay*/) { S().loadingShown = true; }
void DialogManager::RemoveLoadingCricle() { S().loadingShown = false; }

void InstallCoreDialogHooks() { CoreDialogs::SetPopDialog(&DialogManager::AddPopDialog); }

}  // namespace game
