/*
 * Fills and shows a single reusable popup, then runs the action stored for the button pressed.
 * Awake publishes the instance through gManager and subscribes it to language changes, and
 * OnDestroy undoes both.
 */
#include "game/ui/PopComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/Constant.hpp"
#include "game/ui/DialogActionComponent.hpp"
#include "game/ui/UiHooks.hpp"

namespace game {

void PopComponent::Awake() {
  gManager = this;
  MessageManager::Instance().AddListener(Constant::MSG_CHANGE_LANGUAGE, this);
}

void PopComponent::OnDestroy() {
  MessageManager::Instance().RemoveListenerAll(this);
  // Another instance may have taken over gManager in its own Awake, so only the current holder
  // clears it.
  if (gManager == this) gManager = nullptr;
}

void PopComponent::MessageCallbackHandler(const std::string& route, const std::any&) {
  // Translates from the requested text, not from the label, which already holds a translation.
  if (route == Constant::MSG_CHANGE_LANGUAGE && IsShown() && content) content->text = TranslateText(mRequestedText);
}

bool PopComponent::IsShown() const { return rootNode && rootNode->activeSelf(); }

void PopComponent::AddPopDialog(const std::string& text, std::function<void()> ok, std::function<void()> cancel) {
  if (mDialogAction) mDialogAction->DialogIn();
  if (rootNode) rootNode->SetActive(true);
  mRequestedText = text;
  if (content) content->text = TranslateText(text);
  // Each action keeps its own slot, also when only a cancel action is given.
  cbOK = std::move(ok);
  cbCancel = std::move(cancel);
  // Tests the stored copy because cancel has been moved from.
  if (cancelBtn) cancelBtn->SetActive(static_cast<bool>(cbCancel));
}

void PopComponent::ButtonEvent(const std::string& name) {
  UiHooks::PlayDefaultClickSound();
  if (name != "ok" && name != "cancel") return;
  // Hidden before the action runs, or a popup opened by that action would be closed again.
  if (rootNode) rootNode->SetActive(false);
  // Taken out first: the action may open the next popup.
  std::function<void()> action = name == "ok" ? cbOK : cbCancel;
  if (action) action();
}

}  // namespace game
