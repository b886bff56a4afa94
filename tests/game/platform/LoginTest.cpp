// Login paths of the dialog, the account login of review builds, and binding.
#include <fstream>

#include "engine/assets/AssetCatalogue.hpp"
#include "engine/assets/Template.hpp"
#include "engine/core/Application.hpp"
#include "engine/ui/Widgets.hpp"
#include "game/core/Constant.hpp"
#include "game/core/PlayerPrefsEx.hpp"
#include "game/platform/LocalPlatformSDK.hpp"
#include "game/platform/LoginDialog.hpp"
#include "game/ui/LoadingComponent.hpp"
#include "game/ui/ProgressBarComponent.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/ui/UiRoot.hpp"
#include "tests/game/platform/PlatformFixture.hpp"

namespace game::testing {
namespace {

// Runs LoginDialog and the platform SDK against the local server and follows a login from the
// button, or from the saved keys, to the callback counted in finished. What Store writes before
// Open decides the start: no saved type shows the panel, a type with a user id logs in at once,
// and a type without an id starts automatic tries. Later checks read the SDK's user id, the saved
// keys and the requests the server recorded.
class LoginTest : public PlatformTest {
 protected:
  void TearDown() override {
    // The path is static and would outlive the test, pointing the next one at a file in this
    // test's directory.
    LocalPlatformSDK::ReviewAccountsPath.clear();
    PlatformTest::TearDown();
  }
  // Opens the dialog with a "callback" parameter that counts its calls.
  LoginDialog* Open() {
    auto* go = engine::GameObject::Create("LoginDialog");
    auto* dialog = go->AddComponent<LoginDialog>();
    // The parameters go in after AddComponent but before the first Step, because Start runs in
    // that frame and the callback must be there by then.
    dialog->parameters = std::make_shared<ParamMap>();
    (*dialog->parameters)["callback"] = std::function<void()>([this] { ++finished; });
    Step();  // Start
    return dialog;
  }
  // True at once if finished is already above zero, so a test that logs in twice resets it first.
  bool WaitFinished() { return StepUntil([this] { return finished > 0; }); }
  void Store(const std::string& type, const std::string& uid, const std::string& bind = "") {
    PlayerPrefsEx::SetString(Constant::KEY_LAST_LOGIN_TYPE, type);
    PlayerPrefsEx::SetString(Constant::KEY_LAST_LOGIN_USER_ID, uid);
    PlayerPrefsEx::SetString(Constant::KEY_BING_ACCOUNT_TYPES, bind);
  }
  int finished = 0;
};

TEST_F(LoginTest, FirstStartShowsThePanelAndAGuestLoginReachesTheServer) {
  LoginDialog* dialog = Open();
  EXPECT_TRUE(dialog->mLoginRoot->activeSelf());
  EXPECT_FALSE(dialog->mAccountPasswordObj->activeSelf());
  EXPECT_FALSE(dialog->mAppleLoginObj->activeSelf());
  EXPECT_EQ(finished, 0);

  dialog->ButtonClick("Guest");
  ASSERT_TRUE(WaitFinished());
  // Gives a second callback time to show up before the count is compared with 1.
  Settle();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(sdk->GetUserID(), "100001");
  EXPECT_EQ(PlayerPrefsEx::GetString(Constant::KEY_LAST_LOGIN_TYPE), "did");
  EXPECT_EQ(PlayerPrefsEx::GetString(Constant::KEY_BING_ACCOUNT_TYPES), R"(["did"])");
  EXPECT_EQ(server.Last("/user/login")->body,
            R"({"loginType":"did","loginId":")" + LocalPlatformSDK::DeviceId() + R"("})");
}

TEST_F(LoginTest, TheShippedTemplateDrawsThePanelOverTheLoadingScreen) {
  RegisterLoginDialogType();
  auto& catalogue = engine::AssetCatalogue::Instance();
  auto loadingTpl = catalogue.Load<engine::Template>(std::string(UiRoot::LoadingScreen));
  auto loginTpl = catalogue.Load<engine::Template>(std::string(Constant::LoginDialog));
  ASSERT_TRUE(loadingTpl && loginTpl);
  // The loading screen is created before the dialog's first frame, so that its progress bar exists
  // when the dialog has to hide it.
  auto* loading = loadingTpl->Instantiate()->GetComponent<LoadingComponent>();
  engine::GameObject* go = loginTpl->Instantiate();
  auto* dialog = go->GetComponent<LoginDialog>();
  ASSERT_NE(dialog, nullptr);
  dialog->parameters = std::make_shared<ParamMap>();
  (*dialog->parameters)["callback"] = std::function<void()>([this] { ++finished; });
  int clicks = 0;
  // This hook and the URL opener below hold references to locals of the test, so both are reset
  // before it ends.
  UiHooks::playDefaultClickSound = [&clicks] { ++clicks; };
  std::string opened;
  engine::Application::SetUrlOpener([&opened](const std::string& url) {
    opened = url;
    return true;
  });
  GameSettings::Instance()->PrivacyPolicyUrl = "https://example.org/privacy";
  Step();

  // The template's own panel, with the loading bar out of its way.
  EXPECT_EQ(dialog->mLoginRoot.get(), go->transform()->Find("LoginRoot")->gameObject());
  EXPECT_TRUE(dialog->mLoginRoot->activeSelf());
  EXPECT_FALSE(dialog->mAppleLoginObj->activeSelf());
  EXPECT_FALSE(dialog->mAccountPasswordObj->activeSelf());
  EXPECT_FALSE(dialog->mAccountRoot->activeSelf());
  EXPECT_FALSE(loading->mProgress->gameObject()->activeSelf());

  // Finds the button by its path in the template and presses it, which tests the template's own
  // wiring instead of calling ButtonClick. The ASSERT leaves just this lambda, not the test.
  auto press = [go](const std::string& path) {
    engine::Transform* t = go->transform()->Find(path);
    ASSERT_NE(t, nullptr) << path;
    t->gameObject()->GetComponent<engine::Button>()->Press();
  };
  press("LoginRoot/Panel/PrivacyButton");
  EXPECT_EQ(opened, "https://example.org/privacy");
  EXPECT_EQ(clicks, 1);
  press("LoginRoot/Panel/Buttons/GuestButton");
  EXPECT_EQ(clicks, 2);
  ASSERT_TRUE(WaitFinished());
  EXPECT_EQ(sdk->GetUserID(), "100001");
  UiHooks::Reset();
  engine::Application::SetUrlOpener(nullptr);
  engine::DestroyImmediate(loading->gameObject());
}

// Providers this build has no way to reach fail as the login steps say, and also say so on screen.
TEST_F(LoginTest, AnUnavailableProviderShowsItsTipAndLeavesThePanelUsable) {
  for (const char* provider : {"Facebook", "Google"}) {
    SCOPED_TRACE(provider);
    // The previous round ended in a guest login. Its saved keys would make the new dialog log in
    // by itself and never wait on the panel.
    PlayerPrefsEx::DeleteAll();
    finished = 0;
    engine::LogCapture log;
    LoginDialog* dialog = Open();
    dialog->ButtonClick(provider);
    ASSERT_TRUE(StepUntil([&] { return dialog->mLoginRoot->activeSelf(); }));
    EXPECT_TRUE(log.Contains("该登录方式暂不可用"));
    EXPECT_EQ(dialog->maxReTryTimes, 1);
    EXPECT_EQ(finished, 0);
    // The same dialog is used again, to prove that the failed provider has not blocked it.
    dialog->ButtonClick("Guest");
    ASSERT_TRUE(WaitFinished());
    Settle();
  }
  // A guest login never shows it.
  engine::LogCapture log;
  PlayerPrefsEx::DeleteAll();
  finished = 0;
  Open()->ButtonClick("Guest");
  ASSERT_TRUE(WaitFinished());
  EXPECT_FALSE(log.Contains("该登录方式暂不可用"));
}

// The tip is due both when the opener reports failure and when no address is set, even though the
// opener would return true for the empty one.
TEST_F(LoginTest, ThePrivacyLineSaysSoWhenThePageCannotBeOpened) {
  struct Case {
    const char* url;
    bool opens;
    bool tip;
  };
  for (const Case& c : {Case{"", true, true}, Case{"https://example.org/p", false, true},
                        Case{"https://example.org/p", true, false}}) {
    SCOPED_TRACE(std::string(c.url) + (c.opens ? " opens" : " fails"));
    std::string opened;
    engine::Application::SetUrlOpener([&](const std::string& url) {
      opened = url;
      return c.opens;
    });
    GameSettings::Instance()->PrivacyPolicyUrl = c.url;
    engine::LogCapture log;
    LoginDialog* dialog = Open();
    dialog->ButtonClick("privacy");
    // For the empty address this holds whether or not the opener was called. The tip on the next
    // line is what tells that row apart.
    EXPECT_EQ(opened, c.url);
    EXPECT_EQ(log.Contains("无法打开隐私政策"), c.tip);
    // Removes the dialog so that the next row starts with its own.
    engine::DestroyImmediate(dialog->gameObject());
  }
  // The last opener refers to variables of a finished loop round and must not be called again.
  engine::Application::SetUrlOpener(nullptr);
}

TEST_F(LoginTest, TheReviewSwitchShowsTheAccountButton) {
  server.SetReply("/services/remoteConfig", R"({"code":0,"config":{"gameVersionType":1}})");
  // Init has to finish before the dialog opens, because it fetches the configuration that makes
  // the account button visible.
  auto handle = engine::StartCoroutine(sdk, sdk->Init());
  ASSERT_TRUE(StepUntil([&] { return !handle.IsRunning(); }));
  LoginDialog* dialog = Open();
  EXPECT_TRUE(dialog->mLoginRoot->activeSelf());
  EXPECT_TRUE(dialog->mAccountPasswordObj->activeSelf());
}

TEST_F(LoginTest, AReturningPlayerLogsInAtOnceWithoutARequest) {
  Store("facebook", "U5", R"(["did","facebook"])");
  Open();
  ASSERT_TRUE(WaitFinished());
  // The saved user id is enough, so the login finishes without asking the server.
  EXPECT_EQ(server.RequestCount("/user/login"), 0u);
  EXPECT_EQ(sdk->GetUserID(), "U5");
  EXPECT_EQ(PlayerPrefsEx::GetString(Constant::KEY_BING_ACCOUNT_TYPES), R"(["did","facebook"])");
}

// The callback still comes when the connection is refused, but the user id stays empty.
TEST_F(LoginTest, AnUnreachableServerStillLetsThePlayerInWithoutAUserId) {
  RefuseConnections();
  Open()->ButtonClick("Guest");
  ASSERT_TRUE(WaitFinished());
  EXPECT_EQ(sdk->GetUserID(), "");
  // Asking for game data without a user id must come to an end and not hang.
  auto handle = engine::StartCoroutine(sdk, sdk->ExecRequestGameData());
  ASSERT_TRUE(StepUntil([&] { return !handle.IsRunning(); }));
  // The next start asks the server again.
  EXPECT_EQ(PlayerPrefsEx::GetString(Constant::KEY_LAST_LOGIN_USER_ID, "x"), "");
}

// A saved type without a user id starts automatic tries, and the provider is not available, so
// each one fails. The counter goes 1, 2 and then back to 0 as the third failure brings up the
// panel.
TEST_F(LoginTest, ThreeFailedAutomaticLoginsShowThePanelAndLaterFailuresRetryAgain) {
  Store("facebook", "");
  LoginDialog* dialog = Open();
  EXPECT_FALSE(dialog->mLoginRoot->activeSelf());
  EXPECT_EQ(dialog->maxReTryTimes, 1);
  // At 1/60 s per frame 13 frames take about 0.217 s, just past the retry delay. Twelve would land
  // right on its edge.
  Step(13);  // 0.2 s
  EXPECT_EQ(dialog->maxReTryTimes, 2);
  EXPECT_FALSE(dialog->mLoginRoot->activeSelf());
  Step(13);
  EXPECT_EQ(dialog->maxReTryTimes, 0);
  EXPECT_TRUE(dialog->mLoginRoot->activeSelf());
  // About half a second, more than two retry delays, so a further automatic try would have shown
  // itself.
  Step(30);
  EXPECT_TRUE(dialog->mLoginRoot->activeSelf());  // no more tries on its own

  dialog->ButtonClick("Facebook");
  // The click counts from 0 again, so its failure is the first of a new series.
  EXPECT_EQ(dialog->maxReTryTimes, 1);
  EXPECT_FALSE(dialog->mLoginRoot->activeSelf());  // retried after 0.2 s, not back to the panel
  EXPECT_EQ(PlayerPrefsEx::GetString(Constant::KEY_LAST_LOGIN_TYPE), "facebook");
  EXPECT_EQ(PlayerPrefsEx::GetString(Constant::KEY_BING_ACCOUNT_TYPES, "x"), "");
  EXPECT_EQ(finished, 0);
}

TEST_F(LoginTest, ReviewAccountsCheckHashedPasswordsFromTheSettingsFile) {
  const std::string path = dir.path().string() + "/review.json";
  // The temporary stream closes at the end of this statement, so the file is complete before
  // InitGameDemoAccount reads it.
  std::ofstream(path) << R"([{"account":"a001","salt":"s1","password":")" +
                             LocalPlatformSDK::HashPassword("s1", "k123") + R"(","uid":"u001"}])";
  LocalPlatformSDK::ReviewAccountsPath = path;
  device().InitGameDemoAccount();
  ASSERT_EQ(device().mGameVersionAccounts.size(), 1u);

  struct Case {
    const char* account;
    const char* password;
    const char* message;
  };
  // The first password differs from the right one in case alone, so the comparison must be
  // case-sensitive. The last row has no account name, and that is reported before anything about
  // the password.
  for (const Case& c : {Case{"a001", "K123", "密码错误"}, Case{"a009", "k123", "账号不存在"}, Case{"", "x", "账号不能空"}}) {
    std::string got;
    device().Login(c.account, c.password, [&](bool ok, const std::string& m, const std::string&) {
      if (!ok) got = m;
    });
    // Read straight after Login without a Step, so a refusal has to reach the callback before
    // Login returns.
    EXPECT_EQ(got, c.message);
  }

  engine::LogCapture log;
  LoginDialog* dialog = Open();
  dialog->mAccountInput->SetText("a001");
  dialog->mPasswordInput->SetText("wrong");
  dialog->ButtonClick("account");
  EXPECT_TRUE(dialog->mAccountRoot->activeSelf());
  dialog->ButtonClick("Review");
  EXPECT_TRUE(log.Contains("登录失败"));
  // The password the player typed must not appear in the log, even when the login fails.
  EXPECT_FALSE(log.Contains("wrong"));
  EXPECT_TRUE(dialog->mLoginRoot->activeSelf());

  dialog->mPasswordInput->SetText("k123");
  dialog->ButtonClick("Review");
  ASSERT_TRUE(WaitFinished());
  // The uid from the settings file is sent as the login id with type "did", so the server sees an
  // ordinary device login.
  EXPECT_EQ(server.Last("/user/login")->body, R"({"loginType":"did","loginId":"u001"})");
  EXPECT_EQ(PlayerPrefsEx::GetString(Constant::KEY_LAST_LOGIN_TYPE), "did");
}

TEST_F(LoginTest, NoSettingsFileMeansNoReviewAccounts) {
  // The path is set but names no file, which must give an empty list and not an error.
  LocalPlatformSDK::ReviewAccountsPath = dir.path().string() + "/absent.json";
  device().InitGameDemoAccount();
  EXPECT_TRUE(device().mGameVersionAccounts.empty());
}

TEST_F(LoginTest, BindingWritesTheKeysAndUploadsAtOnce) {
  // The upload expected after binding needs this manager, with the player's data loaded before its
  // Init.
  auto* remote = root->AddComponent<RemoteDataManager>();
  SetStandardTables();
  Load();
  remote->Init();

  // Without a user id, and with a provider that is not available, binding fails.
  std::vector<std::string> messages;
  auto record = [&](bool ok, const std::string& m) { messages.push_back(ok ? "ok" : m); };
  // No user id is set yet, so this call fails even though the provider is available. The id set
  // next leaves the provider as the reason for the second failure.
  sdk->BindAccount(LoginType::did, record);
  device().mUserID = "100001";
  sdk->BindAccount(LoginType::facebook, record);
  // Compared without a Step in between: both refusals arrive before BindAccount returns.
  EXPECT_EQ(messages, (std::vector<std::string>{"绑定失败", "绑定失败"}));

  sdk->BindAccount(LoginType::did, record);
  ASSERT_TRUE(StepUntil([&] { return messages.size() == 3; }));
  EXPECT_EQ(messages.back(), "ok");
  EXPECT_EQ(PlayerPrefsEx::GetString(Constant::KEY_LAST_LOGIN_USER_ID), "100001");
  EXPECT_EQ(PlayerPrefsEx::GetString(Constant::KEY_LAST_LOGIN_TYPE), "did");
  EXPECT_EQ(PlayerPrefsEx::GetString(Constant::KEY_BING_ACCOUNT_TYPES), R"(["did"])");
  // The test asks for no upload itself, so this one request comes from the successful binding.
  ASSERT_TRUE(StepUntil([&] { return server.RequestCount("/user/updateGameData") == 1; }));

  // A canned reply is needed here, because the server's own logic accepts binding an account again
  // to the same uid.
  server.SetReply("/user/bindAccount", R"({"code":13})");
  sdk->BindAccount(LoginType::did, record);
  ASSERT_TRUE(StepUntil([&] { return messages.size() == 4; }));
  EXPECT_EQ(messages.back(), "社交帐号已绑定其他游戏账户");
}

}  // namespace
}  // namespace game::testing
