/*
 * Runs a login from the dialog's start to its removal. Start fills in missing parts, then repeats
 * the last login type or shows the panel. ExecLogin and ExecLoginByAccount hide the panel, put up
 * the loading circle and hand over to SDKManager, whose answer ends in OnLogined or leads to a
 * retry or back to the panel. Once logined_ is set, further clicks and late answers are ignored,
 * while alive_ tells an answer whether the dialog still exists.
 */
#include "game/platform/LoginDialog.hpp"

#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/Registry.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Widgets.hpp"
#include "game/core/Constant.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/Log.hpp"
#include "game/core/PlayerPrefsEx.hpp"
#include "game/platform/DataAnalyticsManager.hpp"
#include "game/platform/SDKManager.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/LoadingComponent.hpp"
#include "game/ui/PopComponent.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/ui/UiTypes.hpp"

namespace game {

namespace {

constexpr const char* kReviewVersion = "ReviewVersion";
constexpr const char* kProviderUnavailableTip = "该登录方式暂不可用";
constexpr const char* kPrivacyUnavailableTip = "无法打开隐私政策";

}  // namespace

// Falls back to an empty child object, so the rest of the dialog can use its parts without null
// tests.
engine::GameObject* LoginDialog::Part(const engine::Ref<engine::GameObject>& given, const char* name) {
  if (given) return given.get();
  return engine::GameObject::Create(name, transform());
}

// A created field hangs under mAccountRoot, so Start must settle that part before it calls this.
engine::InputField* LoginDialog::Field(const engine::Ref<engine::InputField>& given, const char* name) {
  if (given) return given.get();
  return engine::GameObject::Create(name, mAccountRoot->transform())->AddComponent<engine::InputField>();
}

void LoginDialog::Start() {
  mLoginRoot = Part(mLoginRoot, "LoginRoot");
  mAccountPasswordObj = Part(mAccountPasswordObj, "AccountPasswordObj");
  mAccountRoot = Part(mAccountRoot, "AccountRoot");
  mAppleLoginObj = Part(mAppleLoginObj, "AppleLoginObj");
  mAccountInput = Field(mAccountInput, "AccountInput");
  mPasswordInput = Field(mPasswordInput, "PasswordInput");
  std::any callback = GetParameter("callback");
  // The pointer form of any_cast gives null for a missing value or another type. The parameter
  // must hold exactly a std::function<void()>; a bare lambda would not be found, and login would
  // finish without a callback.
  if (auto* f = std::any_cast<std::function<void()>>(&callback)) mLoginFinishedCallback = *f;
  mLastLoginType = PlayerPrefsEx::GetString(Constant::KEY_LAST_LOGIN_TYPE);

  mAppleLoginObj->SetActive(false);
  mAccountRoot->SetActive(false);
  mAccountPasswordObj->SetActive(false);
  // No remembered type means the player has to choose. Otherwise the panel is hidden and the login
  // starts unasked.
  if (mLastLoginType.empty()) {
    ShowLoginPanel();
    return;
  }
  mLoginRoot->SetActive(false);
  // Only the facade writes the key; anything else is taken for a guest.
  ExecLogin(ParseLoginType(mLastLoginType).value_or(LoginType::did));
}

void LoginDialog::ShowLoginPanel() {
  // The panel sits where the loading bar is drawn.
  if (LoadingComponent::Instance) LoadingComponent::Instance->HideProgress();
  // One modal at a time: a notice shown first (the internal build's) is acknowledged before
  // the panel comes up.
  if (PopComponent* pop = PopComponent::GetInstance(); pop && pop->IsShown()) {
    // Update watches this flag and calls back here once the notice is gone. The loading circle is
    // removed here too, as the early return skips the removal at the end.
    mPanelAfterNotice = true;
    DialogManager::RemoveLoadingCricle();
    return;
  }
  mPanelAfterNotice = false;
  mLoginRoot->SetActive(true);
  // The account entry shows only in the review version; without an SDKManager it stays hidden. It
  // is switched before the layout is rebuilt, so the column is measured with the final set of
  // buttons.
  const bool review = SDKManager::Instance && SDKManager::Instance->GetGameVersionType() == GameVersionType::Review;
  mAccountPasswordObj->SetActive(review);
  // The button column closes up around the buttons this build hides.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(mLoginRoot.get());
  DialogManager::RemoveLoadingCricle();
}

void LoginDialog::Update() {
  BaseDialog::Update();
  // Checked each frame while a panel is waiting. The logined_ test stops the panel from coming up
  // after a login that finished behind the notice.
  if (mPanelAfterNotice && !logined_) {
    PopComponent* pop = PopComponent::GetInstance();
    if (!pop || !pop->IsShown()) ShowLoginPanel();
  }
}

void LoginDialog::ButtonClick(const std::string& text) {
  UiHooks::PlayDefaultClickSound();
  Log::Debug("Test:" + text);
  // After a login a click still sounds and is logged, but starts nothing.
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
    // Only swaps the panels; the account login itself starts with "Review", which reads both
    // fields.
    mAccountRoot->SetActive(true);
    mLoginRoot->SetActive(false);
  } else if (text == "Review") {
    ExecLoginByAccount(mAccountInput ? mAccountInput->text() : std::string(),
                       mPasswordInput ? mPasswordInput->text() : std::string());
  } else if (text == "privacy") {
    const GameSettings* settings = GameSettings::Instance();
    const std::string url = settings ? settings->PrivacyPolicyUrl : std::string();
    // Opening a page can fail without a word (no desktop opener): say so on screen.
    if (url.empty() || !engine::Application::OpenURL(url)) DialogManager::AddTipDialog(kPrivacyUnavailableTip);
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
  // Shown before the request, so an answer given inside the Login call already finds the circle to
  // remove.
  DialogManager::AddLoadingCricle(0);
  DataAnalyticsManager::Login(LoginTypeName(loginType), "开始", "");
  SDKManager::Instance->Login(loginType, [this, alive = std::weak_ptr<char>(alive_), loginType](
                                             bool ok, const std::string&, const std::string&) {
    // The callback captures this, so the weak pointer must be tested before any member is read.
    // The second test drops an answer that comes after another login has already succeeded.
    if (alive.expired() || logined_) return;
    if (ok) {
      OnLogined(LoginTypeName(loginType));
      return;
    }
    ++maxReTryTimes;
    DataAnalyticsManager::Login(LoginTypeName(loginType), "失败", "登录失败");
    if (!SDKManager::Instance->IsLoginAvailable(loginType)) DialogManager::AddTipDialog(kProviderUnavailableTip);
    // With a remembered type, the first two failures each retry after 0.2 s and the third shows
    // the panel and sets the count back to 0, so a later choice gets a new set of tries. Without
    // one, the panel returns after every failure.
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
  DataAnalyticsManager::Login(kReviewVersion, "开始", "");
  // Unlike ExecLogin, a failure here is neither counted nor retried: the panel returns at once
  // with a tip. The start and failure reports carry kReviewVersion, while a success is reported by
  // OnLogined under the name of the did type.
  SDKManager::Instance->Login(account, password, [this, alive = std::weak_ptr<char>(alive_)](
                                                     bool ok, const std::string&, const std::string&) {
    if (alive.expired() || logined_) return;
    if (ok) {
      OnLogined(LoginTypeName(LoginType::did));
      return;
    }
    ShowLoginPanel();
    DataAnalyticsManager::Login(kReviewVersion, "失败", "登录失败");
    DialogManager::AddTipDialog("登录失败");
    DialogManager::RemoveLoadingCricle();
  });
}

void LoginDialog::OnLogined(const std::string& loginTypeName) {
  // Set first, so nothing the callback triggers can begin a second login.
  logined_ = true;
  Log::Debug("登录成功");
  if (mLoginFinishedCallback) mLoginFinishedCallback();
  // The finish callback runs before this, while the dialog still exists. The steps after it use no
  // members, only static calls and the caller's string, so they do not depend on the dialog
  // surviving.
  DialogManager::DestroyDialog(this);
  DialogManager::RemoveLoadingCricle();
  DataAnalyticsManager::Login(loginTypeName, "成功", "");
}

void RegisterLoginDialogType() {
  static bool done = false;
  // Repeated calls return here, so the type is registered once. The flag is set before any
  // registering, which also covers a call that comes back in the middle of it.
  if (done) return;
  done = true;
  RegisterUiTypes();
  // The six fields are the ones Start replaces when they are left empty, so a layout may omit any
  // of them.
  engine::ComponentRegistry::Register<LoginDialog>("LoginDialog", "BaseDialog")
      .Field("mLoginRoot", &LoginDialog::mLoginRoot)
      .Field("mAccountPasswordObj", &LoginDialog::mAccountPasswordObj)
      .Field("mAccountRoot", &LoginDialog::mAccountRoot)
      .Field("mAppleLoginObj", &LoginDialog::mAppleLoginObj)
      .Field("mAccountInput", &LoginDialog::mAccountInput)
      .Field("mPasswordInput", &LoginDialog::mPasswordInput)
      .Method("ButtonClick", &LoginDialog::ButtonClick);
}

}  // namespace game
