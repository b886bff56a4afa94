#include "game/platform/LoginDialog.hpp"

#include "engine/core/Transform.hpp"
#include "game/core/Constant.hpp"
#include "game/core/Log.hpp"
#include "game/core/PlayerPrefsEx.hpp"
#include "game/platform/SDKManager.hpp"
#include "game/ui/DialogManager.hpp"

namespace game {

engine::GameObject* LoginDialog::Part(engine::GameObject* given, const char* name) {
  if (given) return given;
  return engine::GameObject::Create(name, transform());
}

void LoginDialog::Start() {
  mLoginRoot = Part(mLoginRoot, "LoginRoot");
  mAccountPasswordObj = Part(mAccountPasswordObj, "AccountPasswordObj");
  mAccountRoot = Part(mAccountRoot, "AccountRoot");
  mAppleLoginObj = Part(mAppleLoginObj, "AppleLoginObj");
  std::any callback = GetParameter("callback");
  if (auto* f = std::any_cast<std::function<void()>>(&callback)) mLoginFinishedCallback = *f;
  mLastLoginType = PlayerPrefsEx::GetString(Constant::KEY_LAST_LOGIN_TYPE);

  mAppleLoginObj->SetActive(false);
  mAccountRoot->SetActive(false);
  mAccountPasswordObj->SetActive(false);
  if (mLastLoginType.empty()) {
    ShowLoginPanel();
    return;
  }
  mLoginRoot->SetActive(false);
  // Only the facade writes the key; anything else is taken for a guest.
  ExecLogin(ParseLoginType(mLastLoginType).value_or(LoginType::did));
}

void LoginDialog::ShowLoginPanel() {
  mLoginRoot->SetActive(true);
  const bool review = SDKManager::Instance && SDKManager::Instance->GetGameVersionType() == GameVersionType::Review;
  mAccountPasswordObj->SetActive(review);
  DialogManager::RemoveLoadingCricle();
}

void LoginDialog::ButtonClick(const std::string& text) {
  Log::Debug("Test:" + text);
  if (logined_) return;
  if (text == "Guest") {
    ExecLogin(LoginType::did);
  } else if (text == "Facebook") {
    ExecLogin(LoginType::facebook);
  } else if (text == "Apple") {
    ExecLogin(LoginType::apple);
  } else if (text == "Google") {
    ExecLogin(LoginType::google);
  } else if (text == "account") {
    mAccountRoot->SetActive(true);
    mLoginRoot->SetActive(false);
  } else if (text == "Review") {
    ExecLoginByAccount(mAccountInput, mPasswordInput);
  } else if (text == "privacy") {
    Log::Debug("privacy policy");
  }
}

void LoginDialog::ExecLogin(LoginType loginType) {
  if (!SDKManager::Instance) {
    // Nothing to log in with: the game is played offline rather than held at this dialog.
    Log::Error("SDKManager missing: playing offline");
    OnLogined(LoginTypeName(loginType));
    return;
  }
  mLoginRoot->SetActive(false);
  DialogManager::AddLoadingCricle(0);
  SDKManager::Instance->Login(loginType, [this, alive = std::weak_ptr<char>(alive_), loginType](
                                             bool ok, const std::string&, const std::string&) {
    if (alive.expired() || logined_) return;
    if (ok) {
      OnLogined(LoginTypeName(loginType));
      return;
    }
    ++maxReTryTimes;
    if (maxReTryTimes < 3) {
      if (mLastLoginType.empty()) {
        ShowLoginPanel();
      } else {
        Log::Warning("登录失败，0.2s之后重试");
        StartSchedulerOnce([this, loginType] { ExecLogin(loginType); }, 0.2f);
      }
      return;
    }
    ShowLoginPanel();
    maxReTryTimes = 0;
  });
}

void LoginDialog::ExecLoginByAccount(const std::string& account, const std::string& password) {
  if (!SDKManager::Instance) {
    Log::Error("SDKManager missing: playing offline");
    OnLogined(LoginTypeName(LoginType::did));
    return;
  }
  mLoginRoot->SetActive(false);
  DialogManager::AddLoadingCricle(0);
  SDKManager::Instance->Login(account, password, [this, alive = std::weak_ptr<char>(alive_)](
                                                     bool ok, const std::string&, const std::string&) {
    if (alive.expired() || logined_) return;
    if (ok) {
      OnLogined(LoginTypeName(LoginType::did));
      return;
    }
    ShowLoginPanel();
    DialogManager::AddTipDialog("登录失败");
    DialogManager::RemoveLoadingCricle();
  });
}

void LoginDialog::OnLogined(const std::string&) {
  logined_ = true;
  Log::Debug("登录成功");
  if (mLoginFinishedCallback) mLoginFinishedCallback();
  DialogManager::RemoveLoadingCricle();
  engine::Destroy(gameObject());
}

}  // namespace game
