// The one confirm popup: a question, an OK button and an optional cancel button. A new request
// reuses the popup shown, dropping its earlier actions unrun.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/core/MessageManager.hpp"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace game {

class DialogActionComponent;

class PopComponent : public engine::Component, public IMessageHandler {
 public:
  engine::Ref<engine::GameObject> rootNode;
  engine::Ref<engine::Transform> Animation_eject;
  engine::Ref<engine::GameObject> cancelBtn;
  engine::Ref<engine::Text> content;
  engine::Ref<DialogActionComponent> mDialogAction;
  std::function<void()> cbOK;
  std::function<void()> cbCancel;

  static inline PopComponent* gManager = nullptr;
  static PopComponent* GetInstance() { return gManager; }

  PopComponent() { receivesFrameCalls_ = false; }

  void AddPopDialog(const std::string& text, std::function<void()> ok, std::function<void()> cancel);
  // Bound to the popup's buttons: "ok" or "cancel".
  void ButtonEvent(const std::string& name);
  bool IsShown() const;

  void Awake() override;
  void OnDestroy() override;
  // A text shown before the translation table loaded is looked up again when it has.
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;

 private:
  std::string mRequestedText;
};

}  // namespace game
