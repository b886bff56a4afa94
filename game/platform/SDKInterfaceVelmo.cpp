/*
 * Puts the game's platform calls into practice: login, account binding, cloud data, redeem codes,
 * rating, advertisement start-up and progress reports. A login first gets a login id from the
 * chosen provider, then trades it at the game server for mUserID, which binding and the cloud-data
 * calls read afterwards. Results come back through callbacks, some before the call returns, others
 * once a provider or server answers. Callbacks that touch members hold a weak_ptr to alive_ and
 * give up when it has expired. Init has to run before an account-and-password login, since it
 * fills the table that login searches.
 */
#include "game/platform/SDKInterfaceVelmo.hpp"

#include <memory>

#include "game/core/Constant.hpp"
#include "game/core/GameSettings.hpp"
#include "game/platform/AdManager.hpp"
#include "game/platform/SDKManager.hpp"
#include "game/platform/LocalAnalyticsSDK.hpp"
#include "game/platform/VelmoSDK.hpp"
#include "game/core/PlayerPrefsEx.hpp"
#include "game/platform/PlatformLog.hpp"

namespace game {

using VelmoGameSDK::VelmoSDK;

// Replaces the whole table searched by the account-and-password login; while the table is empty,
// no account can be found there.
void SDKInterfaceVelmo::InitGameDemoAccount() { mGameVersionAccounts = LocalPlatformSDK::LoadReviewAccounts(); }

engine::Routine SDKInterfaceVelmo::Init(engine::Behaviour* owner) {
  InitGameDemoAccount();
  co_await VelmoSDK::Instance().InitVelmoSDK(owner);
  const GameSettings* settings = GameSettings::Instance();
  // Outside the Real mode no adapter is made and mAdInterface stays null. Missing settings count
  // as not Real. An owner is needed both to run the coroutine and to carry a new AdManager
  // component.
  if (!settings || settings->AdShowType != AD_SHOW_TYPE::Real || !owner) co_return;
  mAdInterface = std::make_shared<AdInterfaceVelmo>();
  // Started as a coroutine of its own and not awaited, so Init goes on to set up the AdManager
  // without waiting for the adapter's start-up to end.
  engine::StartCoroutine(owner, AdInterfaceVelmo::Init(mAdInterface));
  AdManager* adManager = AdManager::Instance;
  // The boot scene normally carries the manager; without one it lives beside the facade.
  if (!adManager) adManager = owner->gameObject()->AddComponent<AdManager>();
  adManager->Init(mAdInterface);
}

void SDKInterfaceVelmo::Update() { VelmoSDK::Instance().Update(); }

void SDKInterfaceVelmo::OnGameLoadingShow() { VelmoSDK::Instance().ReportGameLoadingShowOnGameAnalytics(); }
void SDKInterfaceVelmo::OnGameAppShow() { VelmoSDK::Instance().ReportGameAppShowOnGameAnalytics(); }

void SDKInterfaceVelmo::OnGameLevelStart(const std::string& levelId) {
  Log::Debug("OnGameLevelStart " + levelId);
  VelmoSDK::Instance().ReportGameLevelStartOnGameAnalytics(levelId);
}

void SDKInterfaceVelmo::OnGameLevelFinished(const std::string& levelId, int64_t score) {
  Log::Debug("OnGameLevelFinished " + levelId + "," + std::to_string(score));
  VelmoSDK::Instance().ReportGameLevelCompleteOnGameAnalytics(levelId, static_cast<int32_t>(score));
}

void SDKInterfaceVelmo::OnGameLevelFail(const std::string& levelId, int64_t score) {
  Log::Debug("OnGameLevelFail " + levelId + "," + std::to_string(score));
}

void SDKInterfaceVelmo::OnGuideEvent(int32_t groupId) { VelmoSDK::Instance().ReportGameGuideStartOnGameAnalytics(groupId); }

void SDKInterfaceVelmo::OnGuideFinisEvent(int32_t groupId) {
  VelmoSDK::Instance().ReportGameGuideCompleteOnGameAnalytics(groupId);
}

void SDKInterfaceVelmo::ReportEventAd(const AdInfoPtr& adInfo, const std::string& adPosition) {
  VelmoSDK& sdk = VelmoSDK::Instance();
  sdk.ReportEventAdOnFacebook(adInfo);
  sdk.ReportEventAdOnSingular(adInfo);
  sdk.ReportEventAdOnFirebase(adInfo);
  sdk.ReportEventAdOnTapTap(adInfo);
  // The only one of the five reports that also receives adPosition.
  sdk.ReportEventAdOnGameAnalytics(adInfo, adPosition);
}

void SDKInterfaceVelmo::ReportEvent(const std::string& eventName, const ParamMap&) { Log::Debug(eventName); }

void SDKInterfaceVelmo::ReportTrackingEvent(const std::string& eventId, const ParamMap& data) {
  ReportEvent(eventId, data);
}

// Without a user id there is nothing to ask the server for, so the callback gets success and empty
// data before this returns. Callers must be ready for an answer from inside the call.
void SDKInterfaceVelmo::RequestGameData(DataCallback callback) {
  if (mUserID.empty()) {
    if (callback) callback(true, "");
    return;
  }
  NetAPI::RequestGameData(
      mUserID, [callback](const std::string& data) { if (callback) callback(true, data); },
      [callback](const std::string& error) { if (callback) callback(false, error); });
}

// Offline play counts as a successful upload: with an empty mUserID the callback gets true and
// nothing is sent. A true answer alone therefore does not prove that the server holds the data.
void SDKInterfaceVelmo::UploadGameData(const std::string& data, OkCallback callback) {
  if (mUserID.empty()) {
    if (callback) callback(true);
    return;
  }
  NetAPI::UpdateGameData(
      mUserID, data, [callback] { if (callback) callback(true); },
      [callback](const std::string&) { if (callback) callback(false); });
}

// Answers like UploadGameData when offline. Neither mUserID nor the stored login id is touched, so
// the player stays logged in after the deletion.
void SDKInterfaceVelmo::DeleteGameData(OkCallback callback) {
  if (mUserID.empty()) {
    if (callback) callback(true);
    return;
  }
  NetAPI::DeleteGameData(
      mUserID, [callback] { if (callback) callback(true); },
      [callback](const std::string&) { if (callback) callback(false); });
}

// A stored user id ends the login here without a provider or server call, and loginType plays no
// part. SDKManager::ExecRequestGameData writes that id: if it stored "42", the next Login sets
// mUserID to "42" and answers at once with the stored account types. An offline run stores an
// empty id, which sends the next Login down the full path.
void SDKInterfaceVelmo::Login(LoginType loginType, LoginCallback callback) {
  const std::string stored = PlayerPrefsEx::GetString(Constant::KEY_LAST_LOGIN_USER_ID);
  if (!stored.empty()) {
    mUserID = stored;
    if (callback) callback(true, stored, PlayerPrefsEx::GetString(Constant::KEY_BING_ACCOUNT_TYPES));
    return;
  }
  GetLoginID(loginType, [this, alive = std::weak_ptr<char>(alive_), loginType, callback](
                            bool ok, const std::string& idOrMessage) {
    // The provider may answer after this object is destroyed, and the lambda holds a raw this, so
    // the check must come before any member is used. The caller's callback is then not called
    // either.
    if (alive.expired()) return;
    if (!ok) {
      if (callback) callback(false, idOrMessage, "");
      return;
    }
    RequestUserID(loginType, idOrMessage, callback);
  });
}

bool SDKInterfaceVelmo::IsLoginAvailable(LoginType loginType) {
  switch (loginType) {
    case LoginType::did: return true;
    // The desktop stand-ins: Facebook answers only for a signed-in local identity, Apple only
    // with an authorisation manager, and Google never.
    case LoginType::facebook: return LocalFacebook::IsLoggedIn();
    case LoginType::apple: return VelmoGameSDK::VelmoApple::Instance()._appleAuthManager != nullptr;
    case LoginType::google: return false;
  }
  return false;
}

// Shared by Login and BindAccount. The did case answers before returning; the others pass on the
// provider's answer. On failure the second callback argument is a fixed message instead of an id,
// so callers must test ok before using it.
void SDKInterfaceVelmo::GetLoginID(LoginType loginType, LocalPlatformSDK::IdCallback callback) {
  switch (loginType) {
    case LoginType::did: {
      const std::string did = GetDid();
      PlatformLog::Sensitive("did: " + did);
      if (callback) callback(true, did);
      return;
    }
    case LoginType::facebook:
      VelmoSDK::Instance().FaceBookLogin([callback](bool ok, const std::string& id) {
        if (!ok) Log::Error("---------->>>>FacebookLogin 失败");
        if (callback) callback(ok, ok ? id : std::string("FacebookLogin failed"));
      });
      return;
    case LoginType::apple:
      VelmoSDK::Instance().AppleLogin([callback](bool ok, const std::string& id) {
        if (!ok) Log::Error("---------->>>>appleLogin 失败");
        if (callback) callback(ok, ok ? id : std::string("appleLogin failed"));
      });
      return;
    case LoginType::google:
      // Always answers, so that a google login never waits for ever.
      LocalPlatformSDK::GoogleLogin([callback](bool ok, const std::string& id) {
        if (!ok) Log::Error("---------->>>>googleLogin 失败");
        if (callback) callback(ok, ok ? id : std::string("googleLogin failed"));
      });
      return;
  }
  // Reached when loginType matches none of the cases, for instance a number cast to the enum; the
  // callback still gets an answer.
  if (callback) callback(false, "unknown login type");
}

// Only a server success changes mUserID. On failure the callback gets true with an empty uid, so a
// caller that must tell online from offline has to look at the uid and not at ok.
void SDKInterfaceVelmo::RequestUserID(LoginType loginType, const std::string& loginId, LoginCallback callback) {
  NetAPI::Login(
      loginType, loginId,
      [this, alive = std::weak_ptr<char>(alive_), callback](const std::string& uid, const std::string& bindTypes) {
        if (alive.expired()) return;
        // Set before the callback, so that GetUserID and cloud-data calls made from inside it
        // already use the new id.
        mUserID = uid;
        if (callback) callback(true, uid, bindTypes);
      },
      // The game is played offline: the login still succeeds, without a user id.
      [callback](const std::string&) { if (callback) callback(true, "", ""); });
}

// Unlike the other overload this ignores the stored user id. It checks locally that both fields
// are filled, that the account is in the table and that the password matches. Only then is the
// server asked, with the table's uid as a login id of type did; mUserID becomes the id the server
// returns.
void SDKInterfaceVelmo::Login(const std::string& account, const std::string& password, LoginCallback callback) {
  if (account.empty() || password.empty()) {
    if (callback) callback(false, "账号不能空", "");
    return;
  }
  auto it = mGameVersionAccounts.find(account);
  if (it == mGameVersionAccounts.end()) {
    if (callback) callback(false, "账号不存在", "");
    return;
  }
  if (!LocalPlatformSDK::CheckPassword(it->second, password)) {
    if (callback) callback(false, "密码错误", "");
    return;
  }
  RequestUserID(LoginType::did, it->second.uid, std::move(callback));
}

void SDKInterfaceVelmo::BindAccount(LoginType loginType, LoginCallback callback) {
  // Binding attaches a provider's login id to the current user, so an offline player is refused
  // before any provider is asked.
  if (mUserID.empty()) {
    if (callback) callback(false, "绑定失败", "");
    return;
  }
  GetLoginID(loginType, [this, alive = std::weak_ptr<char>(alive_), loginType, callback](
                            bool ok, const std::string& loginId) {
    if (alive.expired()) return;
    if (!ok) {
      if (callback) callback(false, "绑定失败", "");
      return;
    }
    // Copied once the provider has answered, so the uid reported is the one the request was sent
    // with, even if mUserID changes before the server replies. The two answer lambdas use no
    // members and so need no alive check.
    const std::string uid = mUserID;
    NetAPI::BindAccount(
        loginType, uid, loginId,
        [uid, callback](const std::string& bindTypes) { if (callback) callback(true, uid, bindTypes); },
        [callback](const std::string& error) { if (callback) callback(false, error, ""); });
  });
}

void SDKInterfaceVelmo::IsRedeemCodeOpen(std::function<void(bool)> callback) {
  if (callback) callback(true);
}

void SDKInterfaceVelmo::UseRedeemCode(const std::string& code,
                                      std::function<void(const std::vector<GiftItemData>&)> success,
                                      std::function<void(const std::string&)> fail) {
  if (code.empty()) {
    if (fail) fail("兑换码不能为空");
    return;
  }
  // The lambda takes copies because the answer may come after UseRedeemCode has returned, when its
  // reference parameter is no longer valid.
  IsRedeemCodeOpen([code, success, fail](bool open) {
    if (!open) {
      Log::Debug("兑换码功能未开启");
      if (fail) fail("兑换码功能未开启");
      return;
    }
    NetAPI::UseGiftCode(
        code, [success](const std::vector<GiftItemData>& items, const std::string&) { if (success) success(items); },
        fail);
  });
}

// True means only that the flow was started; how it ended is written to the log.
bool SDKInterfaceVelmo::InAppRating() {
  Log::Debug("开始应用内评分");
  if (mIsRating) {
    Log::Error("应用内评分：重复请求");
    return false;
  }
  if (!SDKManager::Instance) {
    Log::Error("应用内评分：SDKManager missing");
    return false;
  }
  // Raised before the coroutine starts, because the routine lowers it at its end. In the other
  // order a routine that finished at once would leave the flag set and block later ratings.
  mIsRating = true;
  engine::StartCoroutine(SDKManager::Instance, RatingRoutine());
  return true;
}

// Declared in the class: a routine's local type in its frame trips gcc's -Wsubobject-linkage in a
// batched build.
struct SDKInterfaceVelmo::ReviewStep {
  // Written after error, so a waiter that sees done also finds the result in place.
  bool done = false;
  // Zero stands for success; other values are only logged.
  int error = 0;
};

engine::Routine SDKInterfaceVelmo::RatingRoutine() {
  if (!mReviewManager) mReviewManager = std::make_unique<LocalReviewManager>();
  // A std::function and named conditions for the same reason: lambdas kept across co_await.
  const std::function<LocalReviewManager::Answer(const std::shared_ptr<ReviewStep>&)> answer =
      [](const std::shared_ptr<ReviewStep>& step) {
        // The step is captured by value, so the review client's callback shares ownership and can
        // still write to it if the routine's frame is already gone.
        return [step](int error) {
          step->error = error;
          step->done = true;
        };
      };
  bool ok = false;
  auto request = std::make_shared<ReviewStep>();
  mReviewManager->RequestReviewFlow(answer(request));
  // Plain pointers into the frame's own copies: a temporary holding a shared_ptr inside
  // co_await is destroyed twice by this compiler.
  const ReviewStep* requested = request.get();
  engine::WaitUntil requestAnswered{[requested] { return requested->done; }};
  co_await std::move(requestAnswered);
  // The launch depends on the request: with error 3, say, the number is logged, no launch is made
  // and ok stays false.
  if (request->error != 0) {
    Log::Error("应用内评分请求失败：" + std::to_string(request->error));
  } else {
    auto launch = std::make_shared<ReviewStep>();
    mReviewManager->LaunchReviewFlow(answer(launch));
    const ReviewStep* launched = launch.get();
    engine::WaitUntil launchAnswered{[launched] { return launched->done; }};
    co_await std::move(launchAnswered);
    if (launch->error != 0) Log::Error("应用内评分启动失败：" + std::to_string(launch->error));
    else ok = true;
  }
  if (ok) Log::Debug("开始应用内评分：完成");
  // Reached after a failed request, a failed launch and a success alike, so InAppRating can be
  // called again.
  mIsRating = false;
}

}  // namespace game
