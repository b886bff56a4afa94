/*
 * Starts the third-party services, runs the Facebook and Apple logins, and passes game events and
 * ad revenue on. Singleton wrappers stand in front of the services, and VelmoSDK drives them.
 * Start-up sets off Facebook, Firebase and GameAnalytics without waiting for them, then waits for
 * TapTap alone, whose answer lands in isSDKFinished and decides on a retry. The Firebase and
 * TapTap wrappers drop reports until their own start-up has succeeded. Each login wrapper keeps a
 * single callback, so a second login begun before the first is answered takes its place.
 */
#include "game/platform/VelmoSDK.hpp"

#include "engine/core/MainThread.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/Log.hpp"
#include "game/core/PlayerPrefsEx.hpp"
#include "game/platform/LocalAnalyticsSDK.hpp"
#include "game/platform/PlatformLog.hpp"
#include "game/platform/VelmoLevelPlay.hpp"

namespace game::VelmoGameSDK {

namespace {

using Json = engine::SaveJson;

// Both parameters are taken by value, so they live in the coroutine's frame and still exist after
// the wait, when the caller's own copies may be gone.
engine::Routine Delay(float seconds, std::function<void()> fn) {
  co_await engine::WaitForSeconds{seconds};
  if (fn) fn();
}

// A missing revenue stays missing (null), as the SDK record gave it.
Json RevenueOf(const AdInfoPtr& adInfo) { return adInfo && adInfo->revenue ? Json(*adInfo->revenue) : Json(nullptr); }
// The text form for log lines and TapTap. A null ad or a missing revenue gives an empty string
// here, where RevenueOf gives a JSON null.
std::string RevenueText(const AdInfoPtr& adInfo) {
  return adInfo && adInfo->revenue ? Json(*adInfo->revenue).dump() : std::string();
}

// A field's value in its text form.
std::string TextOf(const std::any& v) {
  // The pointer form of any_cast gives null on a mismatch and matches the exact type only: an
  // int32_t 5 becomes "5", but an unsigned 5 fits no branch and ends as an empty string. A new
  // field type needs a branch here and, to stay a number in JSON, one in JsonOf too.
  if (const auto* s = std::any_cast<std::string>(&v)) return *s;
  if (const auto* s = std::any_cast<const char*>(&v)) return *s;
  if (const auto* i = std::any_cast<int32_t>(&v)) return std::to_string(*i);
  if (const auto* l = std::any_cast<int64_t>(&v)) return std::to_string(*l);
  if (const auto* b = std::any_cast<bool>(&v)) return *b ? "True" : "False";
  if (const auto* f = std::any_cast<float>(&v)) return Json(*f).dump();
  if (const auto* d = std::any_cast<double>(&v)) return Json(*d).dump();
  return {};
}
// Numbers and bools keep their JSON type, and the rest goes through TextOf. So an int32_t 3 and a
// true come out as 3 and true here, but as "3" and "True" in the Firebase report, which uses
// TextOf directly.
Json JsonOf(const std::any& v) {
  if (const auto* i = std::any_cast<int32_t>(&v)) return *i;
  if (const auto* l = std::any_cast<int64_t>(&v)) return *l;
  if (const auto* b = std::any_cast<bool>(&v)) return *b;
  if (const auto* f = std::any_cast<float>(&v)) return *f;
  if (const auto* d = std::any_cast<double>(&v)) return *d;
  return TextOf(v);
}
Json FieldsAsJson(const ParamMap& fields) {
  // Begun as an object so that an empty field map still gives an object and not a null.
  Json j = Json::object();
  for (const auto& [k, v] : fields) j[k] = JsonOf(v);
  return j;
}

}  // namespace

// ------------------------------------------------------------------ Facebook

void VelmoFacebook::Init(std::function<void(bool)> action) {
  // Stored before anything else, because the already-initialised path below answers from this
  // member within the same call. A later Init replaces the action.
  mInitAction = std::move(action);
  if (!LocalFacebook::IsInitialized()) {
    LocalFacebook::Init([this] { InitCallback(); });
    return;
  }
  LocalFacebook::ActivateApp();
  if (mInitAction) mInitAction(true);
}

void VelmoFacebook::InitCallback() {
  // The callback carries no result, so success is read back from the SDK's own state.
  const bool ok = LocalFacebook::IsInitialized();
  if (ok) {
    Log::Debug("VelmoGameSDK--------->>>>>>facebook初始化成功");
    LocalFacebook::ActivateApp();
  } else {
    Log::Warning("VelmoGameSDK--------->>>>>>facebook初始化失败");
  }
  if (mInitAction) mInitAction(ok);
}

void VelmoFacebook::Login(SocialLoginCallback callBack) {
  // The callback is kept after it has been answered; it is replaced by the next Login, not
  // cleared.
  mLoginAction = std::move(callBack);
  if (IsLoggedIn()) {
    if (mLoginAction) mLoginAction(true, GetUserId());
    return;
  }
  LocalFacebook::LogInWithReadPermissions([this](bool loggedIn) { AuthCallback(loggedIn); });
}

// The flag passed in is ignored: IsLoggedIn decides, the same test that Login and GetUserId use,
// so a success is reported only when there is a user id to ask for.
void VelmoFacebook::AuthCallback(bool) {
  if (IsLoggedIn()) {
    // The profile request's answer is only logged; the login does not wait for it.
    PlatformLog::Sensitive("获取用户信息成功: " + GetUserId());
    if (mLoginAction) mLoginAction(true, GetUserId());
    return;
  }
  Log::Warning("VelmoGameSDK--------->>>>>>fb登录失败");
  // On failure the second argument carries a message, not a user id, so callers must look at the
  // bool first.
  if (mLoginAction) mLoginAction(false, "facebook登录失败");
}

std::string VelmoFacebook::GetUserId() const { return IsLoggedIn() ? LocalFacebook::UserId() : std::string(); }
bool VelmoFacebook::IsLoggedIn() const { return LocalFacebook::IsLoggedIn(); }

void VelmoFacebook::ReportEventAds(const AdInfoPtr& adInfo) {
  if (!adInfo) return;
  // A missing revenue still sends the event, with a null in it; the Singular report skips the ad
  // in that case.
  LocalFacebook::LogAppEvent(VelmoSDKConstant::Ad_Revenue, std::nullopt, Json{{"revenue", RevenueOf(adInfo)}});
}

// ------------------------------------------------------------------ Firebase

void VelmoFirebase::Init(std::function<void(bool)> action) {
  // The check's callback holds a bare this and may run on the worker thread, so this object must
  // outlive the check. ResetVelmoSDK keeps to that by joining the check before it drops the
  // instance.
  LocalFirebase::CheckDependenciesAsync([this, action = std::move(action)](LocalFirebase::DependencyStatus status) {
    // Worker thread: only the flag is set here; the rest goes to the main thread.
    const bool ok = status == LocalFirebase::DependencyStatus::Available;
    // Set before the post, so an action that reports an event straight away gets past the check in
    // ReportEvent. A failed check leaves the flag as it was, and nothing here sets it back to
    // false.
    if (ok) isInitFirebase.store(true);
    // The posted task captures copies and not this, so it does not touch the wrapper by the time
    // it runs.
    engine::MainThread::Post([ok, status, action] {
      if (ok) {
        Log::Debug("VelmoGameSDK--------------->>>>Firebase 可用");
      } else {
        Log::Error("VelmoGameSDK-------------->>>>Firebase: Could not resolve all Firebase dependencies: " +
                   std::to_string(static_cast<int32_t>(status)));
      }
      if (action) action(ok);
    });
  });
}

void VelmoFirebase::ReportEvent(const std::string& name, const ParamMap& fields) {
  // An event that comes before the dependency check has passed is dropped, not queued for later.
  if (!isInitFirebase.load()) return;
  Log::Debug("VelmoGameSDK--------------->>>>Firebase logEvent eventName: " + name);
  Json parameters = Json::object();
  // Each parameter is sent as text, whatever its type: a level of 12 goes out as "12".
  for (const auto& [k, v] : fields) parameters[k] = TextOf(v);
  LocalFirebase::LogEvent(name, parameters);
}

void VelmoFirebase::ReportEventAds(const AdInfoPtr& adInfo) {
  if (!isInitFirebase.load() || !adInfo) return;
  LocalFirebase::LogEvent("ad_impression", Json{{"ad_platform", "ironSource"},
                                                {"ad_source", adInfo->adNetwork},
                                                {"ad_unit_name", adInfo->instanceName},
                                                {"ad_format", adInfo->adUnit},
                                                {"currency", "USD"},
                                                {"value", RevenueOf(adInfo)}});
}

// ------------------------------------------------------------------ GameAnalytics

void VelmoGameAnalytics::Init() {
  Log::Debug("velmo GA 初始化");
  LocalGameAnalytics::Initialize();
  LocalGameAnalytics::EnableImpressionRevenue();
}

void VelmoGameAnalytics::OnTrackingAuthorization(TrackingAuthorization) {
  Log::Debug("velmo IPhonePlayer GA 初始化");
  LocalGameAnalytics::Initialize();
  LocalGameAnalytics::EnableImpressionRevenue();
}

// ------------------------------------------------------------------ TapTap

void VelmoTapTap::Init(const std::string& clientId, const std::string& clientToken, int32_t region,
                       int32_t languageType, bool enableLog, std::function<void(bool)> result) {
  LocalTapTap::Options options;
  options.clientId = clientId;
  options.clientToken = clientToken;
  options.region = region;
  options.preferredLanguage = languageType;
  options.enableLog = enableLog;
  const bool ok = LocalTapTap::Init(options);
  // Set before the result is called, so the callback can already report. A later failed Init does
  // not clear an earlier success.
  if (ok) mIsInited = true;
  if (result) result(ok);
}

void VelmoTapTap::ReportAd(const AdInfoPtr& adInfo) {
  if (!mIsInited || !adInfo) return;
  LocalTapTap::TrackEvent(VelmoSDKConstant::Ad_Revenue, RevenueText(adInfo));
}

void VelmoTapTap::ReportEvent(const std::string& name, const ParamMap& fields) {
  if (!mIsInited) return;
  // The fields become one JSON object in text form, handed over the same way as the ready-made
  // string of the overload below.
  LocalTapTap::TrackEvent(name, FieldsAsJson(fields).dump());
}

void VelmoTapTap::ReportEvent(const std::string& name, const std::string& properties) {
  if (!mIsInited) return;
  LocalTapTap::TrackEvent(name, properties);
}

// ------------------------------------------------------------------ Apple

void VelmoApple::Init() {
  if (!AppleAuthManager::IsCurrentPlatformSupported()) return;
  // A platform with Sign in with Apple would create the library's manager here.
  if (!_appleAuthManager) return;
  // Once the credential is revoked the saved id is dropped, so the next Login takes the
  // quick-login path and does not ask about a dead id.
  _appleAuthManager->SetCredentialsRevokedCallback([](const std::string& message) {
    Log::Debug("Received revoked callback " + message);
    PlayerPrefsEx::DeleteKey(AppleUserIdKey);
  });
}

void VelmoApple::Answer(bool isSuccess, const std::string& userID) {
  if (mCallBack) mCallBack(isSuccess, userID);
}

// Takes one of three ways: without a manager it fails at once, with a saved id it asks for that
// id's credential state, and otherwise it tries a quick login. The last two can both fall through
// to the full sign-in, which then gives the answer.
void VelmoApple::Login(SocialLoginCallback callBack) {
  mCallBack = std::move(callBack);
  if (!_appleAuthManager) {
    // Nothing to log in with on this platform; answer at once so that no login waits.
    Log::Warning("Sign in with Apple failed  not supported");
    Answer(false, "");
    return;
  }
  if (PlayerPrefsEx::HasKey(AppleUserIdKey)) {
    // Copied into the lambda below, since the state may arrive after this function has returned
    // and the key may have been deleted by then.
    const std::string stored = PlayerPrefsEx::GetString(AppleUserIdKey);
    _appleAuthManager->GetCredentialState(
        stored,
        [this, stored](AppleAuthManager::CredentialState state) {
          switch (state) {
            case AppleAuthManager::CredentialState::Authorized:
              Answer(true, stored);
              return;
            case AppleAuthManager::CredentialState::Revoked:
            case AppleAuthManager::CredentialState::NotFound:
              // Deleted before the new sign-in, so that a cancelled or failed sign-in does not
              // leave the dead id behind for the next Login.
              PlayerPrefsEx::DeleteKey(AppleUserIdKey);
              SigInWithApple();
              return;
            case AppleAuthManager::CredentialState::Transferred:
              // No defined way on from here: fail rather than leave the login waiting.
              Answer(false, "");
              return;
          }
        },
        [this](int32_t code, const std::string& message) {
          Log::Warning("Error while trying to get credential state " + std::to_string(code) + " " + message);
          Answer(false, "");
        });
    return;
  }
  _appleAuthManager->QuickLogin(
      [this](bool hasCredential, const std::string& userId) {
        // Having no credential to reuse is not an error: it moves on to the full sign-in, while a
        // real error goes to the second callback and ends the login.
        if (!hasCredential) {
          SigInWithApple();
          return;
        }
        // Saving the id sends the next Login through the credential check above instead of another
        // quick login.
        PlayerPrefsEx::SetString(AppleUserIdKey, userId);
        Answer(true, userId);
      },
      [this](int32_t code, const std::string& message) {
        Log::Warning("Quick Login Failed " + std::to_string(code) + " " + message);
        Answer(false, "");
      });
}

void VelmoApple::SigInWithApple() {
  if (!_appleAuthManager) {
    Answer(false, "");
    return;
  }
  // The full sign-in's id is not saved; only a quick login's is.
  _appleAuthManager->LoginWithAppleId([this](const std::string& userId) { Answer(true, userId); },
                                      [this](int32_t code, const std::string& message) {
                                        Log::Warning("Sign in with Apple failed " + std::to_string(code) + " " +
                                                     message);
                                        Answer(false, "");
                                      });
}

void VelmoApple::LoginCallBack(bool isSuccess, const std::string& userID) { Answer(isSuccess, userID); }

void VelmoApple::Update() {
  if (_appleAuthManager) _appleAuthManager->Update();
}

// ------------------------------------------------------------------ orchestrator

VelmoSDK::VelmoSDK() {
  // Settings are read once, here, so they must be loaded before this object is built. Without them
  // the TapTap id and token keep their defaults and logging stays off.
  const GameSettings* settings = GameSettings::Instance();
  tapEnableLog = settings && settings->GM_TOOL_ENBALE;
  if (settings) {
    tapClientId = settings->TAP_CLIENT_ID;
    tapclientToken = settings->TAP_CLIENT_TOKEN;
  }
}

engine::Routine VelmoSDK::InitVelmoSDK(engine::Behaviour* owner) {
  // Set before ExecSDK, because a wrapper may answer inside its Init call and the retry it asks
  // for needs the owner.
  owner_ = owner;
  ExecSDK();
  co_await RetrySDK();
}

void VelmoSDK::After(float seconds, std::function<void()> fn) {
  // Without an owner fn is dropped, which also ends the Facebook and Firebase retry chains.
  if (engine::Behaviour* owner = owner_.get()) engine::StartCoroutine(owner, Delay(seconds, std::move(fn)));
}

void VelmoSDK::ExecSDK() {
  InitFaceBook();
  InitFirebase();
  InitGameAnalytics();
}

void VelmoSDK::InitFaceBook() {
  Log::Debug("VelmoGameSDK--------->>>>>>InitFaceBook");
  // The continuations look the orchestrator up again: they may outlive this call.
  VelmoFacebook::Instance().Init([](bool ok) {
    // Retries every second for as long as it fails and the owner lives, with no upper count. The
    // delay matters: this lambda is stored in mInitAction, and calling Init from inside it would
    // replace the function while it runs.
    if (!ok) VelmoSDK::Instance().After(1, [] { VelmoSDK::Instance().InitFaceBook(); });
  });
}

void VelmoSDK::InitFirebase() {
  Log::Debug("VelmoGameSDK--------->>>>>>InitFirebase");
  // The answer comes back on the main thread, so the retry is scheduled there.
  VelmoFirebase::Instance().Init([](bool ok) {
    if (!ok) VelmoSDK::Instance().After(1, [] { VelmoSDK::Instance().InitFirebase(); });
  });
}

void VelmoSDK::InitGameAnalytics() {
  Log::Debug("VelmoGameSDK--------->>>>>>InitGameAnalytics");
  VelmoGameAnalytics::Instance().Init();
}

engine::Routine VelmoSDK::RetrySDK() {
  int retryCount = 0;
  // Raised before each attempt, so that only a failed answer keeps the loop going.
  isSDKFinished = true;
  co_await ExecNeedFinishSDK();
  while (!isSDKFinished) {
    retryCount += 1;
    if (retryCount > 3) {
      Log::Warning("velmoSDK 初始化失败多次，直接进入游戏");
      // Here true means that start-up no longer waits, not that TapTap works; VelmoTapTap keeps
      // its own mIsInited for that.
      isSDKFinished = true;
      co_return;
    }
    co_await engine::WaitForSeconds{0.5f};
    Log::Warning("velmoSDK 初始化失败，自动重试：" + std::to_string(retryCount));
    isSDKFinished = true;
    co_await ExecNeedFinishSDK();
  }
}

engine::Routine VelmoSDK::ExecNeedFinishSDK() { co_await InitTapTap(); }

engine::Routine VelmoSDK::InitTapTap() {
  Log::Debug("VelmoGameSDK--------->>>>>>InitTapTap");
  // Shared with the callback, so the flag stays valid even if the answer comes after this routine
  // has been destroyed.
  auto answered = std::make_shared<bool>(false);
  VelmoTapTap::Instance().Init(tapClientId, tapclientToken, tapRegion, tapLanguageType, tapEnableLog,
                               [this, answered](bool ok) {
                                 // The answer overwrites the flag, so a further step in
                                 // ExecNeedFinishSDK would have to combine its result with this
                                 // one or it would hide a failure.
                                 isSDKFinished = ok;
                                 *answered = true;
                               });
  // The bare pointer stays valid during the wait because answered is a local of this suspended
  // routine. VelmoTapTap::Init answers before it returns, so the condition already holds when
  // first tested.
  const bool* waited = answered.get();  // no shared_ptr in a co_await temporary (double free)
  // Named: a lambda temporary kept across co_await trips gcc's -Wsubobject-linkage in a batched build.
  engine::WaitUntil initAnswered{[waited] { return *waited; }};
  co_await std::move(initAnswered);
}

void VelmoSDK::Update() { VelmoApple::Instance().Update(); }

void VelmoSDK::FaceBookLogin(SocialLoginCallback callBack) { VelmoFacebook::Instance().Login(std::move(callBack)); }
void VelmoSDK::AppleLogin(SocialLoginCallback callBack) { VelmoApple::Instance().Login(std::move(callBack)); }

void VelmoSDK::ReportGameLoadingShowOnGameAnalytics() { LocalGameAnalytics::NewProgressionEvent("Start", "gameInit"); }
void VelmoSDK::ReportGameAppShowOnGameAnalytics() { LocalGameAnalytics::NewProgressionEvent("Complete", "gameInit"); }
void VelmoSDK::ReportGameLevelStartOnGameAnalytics(const std::string& levelID) {
  LocalGameAnalytics::NewProgressionEvent("Start", "gameLevel", levelID);
}
void VelmoSDK::ReportGameLevelCompleteOnGameAnalytics(const std::string& levelID, int32_t score) {
  // The empty string fills the unused third progression level, so that the score lands in its own
  // argument.
  LocalGameAnalytics::NewProgressionEvent("Complete", "gameLevel", levelID, "", score);
}
void VelmoSDK::ReportGameGuideStartOnGameAnalytics(int32_t groupID) {
  LocalGameAnalytics::NewProgressionEvent("Start", "guideEvent", std::to_string(groupID));
}
void VelmoSDK::ReportGameGuideCompleteOnGameAnalytics(int32_t groupID) {
  LocalGameAnalytics::NewProgressionEvent("Complete", "guideEvent", std::to_string(groupID), "", 1);
}

void VelmoSDK::ReportEventAdOnFacebook(const AdInfoPtr& adInfo) {
  if (!adInfo) return;
  Log::Debug("VelmoGameSDK--------->>>>>>上报广告_facebook_" + RevenueText(adInfo));
  VelmoFacebook::Instance().ReportEventAds(adInfo);
}

void VelmoSDK::ReportEventAdOnSingular(const AdInfoPtr& adInfo) {
  if (!adInfo) return;
  Log::Debug("VelmoGameSDK--------->>>>>>上报广告_Singular_" + RevenueText(adInfo));
  // Without a revenue there is no number to send.
  if (!adInfo->revenue) return;
  LocalSingular::AdRevenue("Applovin", "USD", *adInfo->revenue);
}

// Takes a null ad: RevenueText then gives an empty string and the wrapper returns early, so only
// the log line is written.
void VelmoSDK::ReportEventAdOnFirebase(const AdInfoPtr& adInfo) {
  Log::Debug("VelmoGameSDK--------->>>>>>上报广告_firebase_" + RevenueText(adInfo));
  VelmoFirebase::Instance().ReportEventAds(adInfo);
}

void VelmoSDK::ReportEventAdOnTapTap(const AdInfoPtr& adInfo) { VelmoTapTap::Instance().ReportAd(adInfo); }

void VelmoSDK::ReportEventAdOnGameAnalytics(const AdInfoPtr& adInfo, const std::string& adPosition) {
  if (!adInfo) return;
  Log::Debug("VelmoGameSDK--------->>>>>>上报广告_GameAnalytics_" + RevenueText(adInfo));
  // The revenue goes into the log line only; what is sent is the reward event and the ad's
  // position.
  LocalGameAnalytics::NewAdEvent("RewardReceived", "RewardedVideo", "ironsource", adPosition);
}

void VelmoSDK::ReportEventOnFirebase(const std::string& name, const ParamMap& fields) {
  Log::Debug("VelmoGameSDK--------->>>>>>上报自定义_firebase_" + name);
  VelmoFirebase::Instance().ReportEvent(name, fields);
}

void VelmoSDK::ReportEventOnGameAnalytics(const std::string& name, const ParamMap& fields) {
  Log::Debug("VelmoGameSDK--------->>>>>>上报事件_GameAnalytics_" + name);
  // Unlike the Firebase report, numbers and bools keep their type here.
  LocalGameAnalytics::NewDesignEvent(name, FieldsAsJson(fields));
}

void ResetVelmoSDK() {
  // Must come first: the check's worker thread writes to the VelmoFirebase instance that is
  // destroyed below.
  LocalFirebase::JoinCheck();
  VelmoSDK::Reset();
  VelmoFacebook::Reset();
  VelmoFirebase::Reset();
  VelmoGameAnalytics::Reset();
  VelmoTapTap::Reset();
  VelmoApple::Reset();
  VelmoLevelPlay::Reset();
}

}  // namespace game::VelmoGameSDK
