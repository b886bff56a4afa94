/*
 * Runs the platform half of start-up and stands between the game and the platform implementation.
 * Awake creates the implementation, Init loads the remote switches and then starts the SDK, and
 * once a login has set the user id, ExecRequestGameData fetches and restores the cloud data. Login
 * and binding results pass through here so that the account details are stored before the caller
 * hears of them. The two routines that wait for a callback share one pattern: a shared answer
 * object is filled in by the callback, and the routine resumes when its done flag is set.
 */
#include "game/platform/SDKManager.hpp"

#include "game/core/Constant.hpp"
#include "game/core/Log.hpp"
#include "game/core/MessageManager.hpp"
#include "game/core/PlayerPrefsEx.hpp"
#include "game/core/Utils.hpp"
#include "game/model/UserModel.hpp"
#include "game/platform/DataAnalyticsManager.hpp"
#include "game/platform/RemoteDataManager.hpp"
#include "game/platform/SDKInterfaceVelmo.hpp"
#include "game/ui/DialogManager.hpp"

namespace game {

void SDKManager::Awake() {
  Instance = this;
  // An implementation assigned before Awake is kept, so another SDKInterface can be put in place
  // first.
  if (!mSDKInterface) mSDKInterface = std::make_unique<SDKInterfaceVelmo>();
}

void SDKManager::OnDestroy() {
  // If a second manager has already taken over Instance, destroying the older one must not clear
  // the newer pointer.
  if (Instance == this) Instance = nullptr;
}

void SDKManager::Update() {
  CustomBehaviour::Update();
  if (mSDKInterface) mSDKInterface->Update();
}

// Needs mSDKInterface, so Awake must have run. The switches are settled before the implementation
// starts, and this manager is passed as the owner of its coroutines and components.
engine::Routine SDKManager::Init() {
  co_await LoadRemoteConfig();
  co_await mSDKInterface->Init(this);
}

// Declared in the class: a routine's local type in its frame trips gcc's -Wsubobject-linkage in a
// batched build.
struct SDKManager::RemoteConfigAnswer {
  bool done = false;
  // Both values start at zero, and a failed request leaves them so; the result is then
  // GameVersionType::None and GiftExchangeStatus::On, the same as when the keys are absent.
  int versionType = 0;
  int giftStatus = 0;
};

engine::Routine SDKManager::LoadRemoteConfig() {
  // Shared with the callbacks, so an answer that arrives after this routine is gone still writes
  // to live memory.
  auto answer = std::make_shared<RemoteConfigAnswer>();
  NetAPI::LoadRemoteConfig(
      AppID, mSDKInterface->AppVersion(),
      [answer](const std::map<std::string, JsonObject>& config) {
        auto flag = [&config](const char* key) {
          auto it = config.find(key);
          if (it == config.end()) return 0;
          // The server may send the switch as text or as a number. The text "1" is taken with get,
          // because dump would keep the quotation marks; the number 1 is dumped to the same "1".
          // Both parse to 1.
          return Utils::IntParseByString(it->second.is_string() ? it->second.get<std::string>() : it->second.dump());
        };
        answer->versionType = flag(GameVersionTypeKey);
        answer->giftStatus = flag(GiftExchangeStatusKey);
        // Set last, after both values are in place, since the waiting routine reads them as soon
        // as it sees done. The failure callback sets it too, so a missing server does not hold up
        // start-up.
        answer->done = true;
      },
      [answer] { answer->done = true; });
  // A plain pointer into the frame's own copy: a temporary holding a shared_ptr inside co_await
  // is destroyed twice by this compiler.
  const auto* waited = answer.get();
  // Named: a lambda temporary kept across co_await trips gcc's -Wsubobject-linkage in a batched build.
  engine::WaitUntil answered{[waited] { return waited->done; }};
  co_await std::move(answered);
  gameVersionType_ = answer->versionType != 0 ? GameVersionType::Review : GameVersionType::None;
  // Here a non-zero value switches something off: giftStatus 1 gives Off, 0 gives On.
  giftExchangeStatus_ = answer->giftStatus != 0 ? GiftExchangeStatus::Off : GiftExchangeStatus::On;
}

struct SDKManager::GameDataAnswer {
  bool done = false;
  bool ok = false;
  std::string data;
};

// Expects the login to be over, because the request goes out under the implementation's current
// user id. With an empty id the implementation answers at once with success and no data, so the
// wait ends without a server call.
engine::Routine SDKManager::ExecRequestGameData() {
  DataAnalyticsManager::RequestGameData("开始", "");
  auto answer = std::make_shared<GameDataAnswer>();
  mSDKInterface->RequestGameData([answer](bool ok, const std::string& data) {
    answer->ok = ok;
    answer->data = data;
    answer->done = true;
  });
  // A plain pointer into the frame's own copy: a temporary holding a shared_ptr inside co_await
  // is destroyed twice by this compiler.
  const auto* waited = answer.get();
  // Named: a lambda temporary kept across co_await trips gcc's -Wsubobject-linkage in a batched build.
  engine::WaitUntil answered{[waited] { return waited->done; }};
  co_await std::move(answered);
  if (!answer->ok) {
    // Not "no cloud save": the player's progress may be on the server, so nothing is uploaded
    // over it this run.
    Log::Warning("云存档下载失败: " + answer->data);
    DataAnalyticsManager::RequestGameData("失败", answer->data);
    RemoteDataManager::sUploadsSuspended = true;
  } else {
    DataAnalyticsManager::RequestGameData("成功", "");
    // Cleared explicitly because the flag is static: a failure earlier in the same run would
    // otherwise keep uploads suspended after this success.
    RemoteDataManager::sUploadsSuspended = false;
    Log::Debug(std::string("当前是否有远程存档：") + (answer->data.empty() ? "False" : "True"));
    try {
      // Called for empty data too; the log line above only records which case it was.
      CloudSave::Restore(answer->data);
    } catch (const std::exception& e) {
      // Restoring writes the record: an unwritable store must not hold start-up here.
      PlayerPrefsEx::ReportSaveFailure(e);
    }
  }
  // This and the next call run after a failed download or restore as well, so the player model can
  // still load. The id stored here is what lets the next Login skip the provider and the server.
  PlayerPrefsEx::TrySetString(Constant::KEY_LAST_LOGIN_USER_ID, mSDKInterface->GetUserID());
  UserModel::OnCloudRestoreFinished();
}

void SDKManager::Login(LoginType loginType, SDKInterface::LoginCallback callback) {
  mSDKInterface->Login(loginType, [loginType, callback](bool ok, const std::string& uid, const std::string& bind) {
    PlayerPrefsEx::TrySetString(Constant::KEY_LAST_LOGIN_TYPE, LoginTypeName(loginType));
    // Written before the caller's callback, which can then read the new values. The user id is
    // left to ExecRequestGameData.
    PlayerPrefsEx::TrySetString(Constant::KEY_BING_ACCOUNT_TYPES, bind);
    if (callback) callback(ok, uid, bind);
  });
}

void SDKManager::Login(const std::string& account, const std::string& password,
                       SDKInterface::LoginCallback callback) {
  mSDKInterface->Login(account, password, [callback](bool ok, const std::string& uid, const std::string& bind) {
    // An account-and-password login has no type of its own and is recorded as did, the type
    // SDKInterfaceVelmo also sends to the server for it.
    PlayerPrefsEx::TrySetString(Constant::KEY_LAST_LOGIN_TYPE, LoginTypeName(LoginType::did));
    PlayerPrefsEx::TrySetString(Constant::KEY_BING_ACCOUNT_TYPES, bind);
    if (callback) callback(ok, uid, bind);
  });
}

void SDKManager::BindAccount(LoginType loginType, std::function<void(bool, const std::string&)> callback) {
  // The indicator comes down only in the callback below, so an implementation that never answered
  // would leave it up.
  DialogManager::AddLoadingCricle(0);
  mSDKInterface->BindAccount(loginType, [loginType, callback](bool ok, const std::string& uidOrMessage,
                                                              const std::string& bind) {
    DialogManager::RemoveLoadingCricle();
    if (!ok) {
      // On failure uidOrMessage holds the error text and must not reach the stored user id; on
      // success it is the uid.
      if (callback) callback(false, uidOrMessage);
      return;
    }
    PlayerPrefsEx::TrySetString(Constant::KEY_BING_ACCOUNT_TYPES, bind);
    PlayerPrefsEx::TrySetString(Constant::KEY_LAST_LOGIN_USER_ID, uidOrMessage);
    PlayerPrefsEx::TrySetString(Constant::KEY_LAST_LOGIN_TYPE, LoginTypeName(loginType));
    // Emitted after the three writes, so that a listener reading the stored login finds the new
    // account.
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_UPLOAD_REMOTE_DATA);
    if (callback) callback(true, "");
  });
}

// Apart from GetUserID and ReportEventAd, the forwarders from here on use mSDKInterface without a
// null check, so they may be called only after Awake.
void SDKManager::DeleteGameDdata(SDKInterface::OkCallback callback) { mSDKInterface->DeleteGameData(std::move(callback)); }
void SDKManager::UploadGameData(const std::string& data, SDKInterface::OkCallback callback) {
  mSDKInterface->UploadGameData(data, std::move(callback));
}
void SDKManager::UseRedeemCode(const std::string& code, std::function<void(const std::vector<GiftItemData>&)> success,
                               std::function<void(const std::string&)> fail) {
  mSDKInterface->UseRedeemCode(code, std::move(success), std::move(fail));
}
bool SDKManager::InAppRating() { return mSDKInterface->InAppRating(); }
// Gives an empty id before the implementation exists, the same value as for offline play.
std::string SDKManager::GetUserID() { return mSDKInterface ? mSDKInterface->GetUserID() : std::string(); }
std::string SDKManager::AppVersion() { return mSDKInterface->AppVersion(); }
std::string SDKManager::GetAppId() { return mSDKInterface->GetAppId(); }
void SDKManager::OpenPersonalPrivacySettingWindow() { mSDKInterface->OpenPersonalPrivacySettingWindow(); }
void SDKManager::OpenUserProtocol() { mSDKInterface->OpenUserProtocol(); }
void SDKManager::QuitGame() { mSDKInterface->QuitGame(); }
void SDKManager::OnGameLoadingShow() { mSDKInterface->OnGameLoadingShow(); }
void SDKManager::OnGameAppShow() { mSDKInterface->OnGameAppShow(); }
void SDKManager::OnGameLevelStart(const std::string& levelId) { mSDKInterface->OnGameLevelStart(levelId); }
void SDKManager::OnGameLevelFinished(const std::string& levelId, int64_t score) {
  mSDKInterface->OnGameLevelFinished(levelId, score);
}
void SDKManager::OnGameLevelFail(const std::string& levelId, int64_t score) {
  mSDKInterface->OnGameLevelFail(levelId, score);
}
void SDKManager::OnGuideEvent(int groupId) { mSDKInterface->OnGuideEvent(groupId); }
void SDKManager::OnGuideFinisEvent(int groupId) { mSDKInterface->OnGuideFinisEvent(groupId); }
void SDKManager::ReportEventAd(const AdInfoPtr& adInfo, const std::string& adPosition) {
  if (mSDKInterface) mSDKInterface->ReportEventAd(adInfo, adPosition);
}

}  // namespace game
