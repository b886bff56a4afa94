// The login dialog's controller: automatic re-login with the stored kind, the login panel on a
// first start, the retry rule, and the review build's account panel. Its "callback" parameter is
// called exactly once, when a login has finished.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "game/platform/LoginType.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class InputField;
}

namespace game {

class LoginDialog : public BaseDialog {
 public:
  std::function<void()> mLoginFinishedCallback;
  std::string mLastLoginType;
  int maxReTryTimes = 0;

  // Template objects; the dialog makes plain ones for those its template lacks.
  engine::Ref<engine::GameObject> mLoginRoot;
  engine::Ref<engine::GameObject> mAccountPasswordObj;
  engine::Ref<engine::GameObject> mAccountRoot;
  engine::Ref<engine::GameObject> mAppleLoginObj;
  // The account panel's two text fields.
  engine::Ref<engine::InputField> mAccountInput;
  engine::Ref<engine::InputField> mPasswordInput;

  void Start() override;
  void Update() override;
  void ButtonClick(const std::string& text);
  void ExecLogin(LoginType loginType);
  void ExecLoginByAccount(const std::string& account, const std::string& password);
  void ShowLoginPanel();
  void OnLogined(const std::string& loginTypeName);
  bool IsLogined() const { return logined_; }

 private:
  engine::GameObject* Part(const engine::Ref<engine::GameObject>& given, const char* name);
  engine::InputField* Field(const engine::Ref<engine::InputField>& given, const char* name);
  std::shared_ptr<char> alive_ = std::make_shared<char>();
  bool logined_ = false;
  // The panel was asked for while a notice was shown; it comes up once the notice is gone.
  bool mPanelAfterNotice = false;
};

// Makes "LoginDialog" known to templates, with its fields and ButtonClick. Repeated calls are harmless.
void RegisterLoginDialogType();

}  // namespace game
