/*
 * Hands a popup request to the installed hook, or logs its text when there is none.
 */
#include "game/core/CoreDialogs.hpp"

#include "game/core/Log.hpp"

namespace game {
namespace {
CoreDialogs::PopDialogFn& PopHook() {
  static CoreDialogs::PopDialogFn fn;
  return fn;
}
}  // namespace

void CoreDialogs::SetPopDialog(PopDialogFn fn) { PopHook() = std::move(fn); }

// Without a hook both callbacks are dropped unrun, so no answer reaches the caller.
void CoreDialogs::AddPopDialog(const std::string& content, std::function<void()> cbOK, std::function<void()> cbCancel) {
  if (PopHook()) PopHook()(content, std::move(cbOK), std::move(cbCancel));
  else Log::Warning("[popup] " + content);
}

}  // namespace game
