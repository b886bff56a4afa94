// The integration layer over the closed SDKs (publishing, Facebook, Firebase, GameAnalytics,
// Singular, Sign in with Apple): their start-up in a fixed order, the two social logins, and the
// platform implementation's reports fanned out to the services. On this desktop build the SDKs
// are the stand-ins of LocalAnalyticsSDK.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/routine/Routine.hpp"
#include "game/core/MessageManager.hpp"
#include "game/core/ParamMap.hpp"
#include "game/platform/AdInterface.hpp"

namespace game::VelmoGameSDK {

using SocialLoginCallback = std::function<void(bool success, const std::string& userId)>;

struct VelmoSDKConstant {
  static constexpr const char* Ad_Revenue = "_ad_revenue_";
};

// Login records nothing here uses.
enum class VLLoginType : int32_t { None = 0, Tourist = 1, Facebook = 2, Apple = 3 };
struct VLLoginResp {
  std::string userId;
  int64_t curTimes = 0;
};
struct VLErrorResp {
  int32_t errCode = 0;
  std::string errMsg;
};
struct VLLoginParam {
  std::string uid;
  std::function<void(const VLLoginResp&)> success;
  std::function<void(const VLErrorResp&)> fail;
};

class VelmoFacebook : public Singleton<VelmoFacebook> {
 public:
  std::function<void(bool)> mInitAction;
  SocialLoginCallback mLoginAction;

  void Init(std::function<void(bool)> action);
  void InitCallback();
  void Login(SocialLoginCallback callBack);
  void AuthCallback(bool loggedIn);
  std::string GetUserId() const;
  bool IsLoggedIn() const;
  void ReportEventAds(const AdInfoPtr& adInfo);
  static void Reset() { _instance.reset(); }
};

class VelmoFirebase : public Singleton<VelmoFirebase> {
 public:
  // Set from the dependency check's worker thread, read on the main thread.
  std::atomic<bool> isInitFirebase{false};

  // The action runs on the main thread, after the flag is set.
  void Init(std::function<void(bool)> action);
  void ReportEvent(const std::string& name, const ParamMap& fields);
  void ReportEventAds(const AdInfoPtr& adInfo);
  static void Reset() { _instance.reset(); }
};

class VelmoGameAnalytics : public Singleton<VelmoGameAnalytics> {
 public:
  enum class TrackingAuthorization { NotDetermined, Restricted, Denied, Authorized };
  void Init();
  // Every answer of the tracking-authorisation prompt starts the same way.
  void OnTrackingAuthorization(TrackingAuthorization answer);
  static void Reset() { _instance.reset(); }
};

class VelmoTapTap : public Singleton<VelmoTapTap> {
 public:
  bool mIsInited = false;
  void Init(const std::string& clientId, const std::string& clientToken, int32_t region, int32_t languageType,
            bool enableLog, std::function<void(bool)> result);
  void ReportAd(const AdInfoPtr& adInfo);
  void ReportEvent(const std::string& name, const ParamMap& fields);
  void ReportEvent(const std::string& name, const std::string& properties);
  static void Reset() { _instance.reset(); }
};

// What the Sign in with Apple library's manager offers. This desktop build has none: the
// platform is not supported, so Init creates no manager.
class AppleAuthManager {
 public:
  enum class CredentialState { Revoked = 0, Authorized = 1, NotFound = 2, Transferred = 3 };
  using Error = std::function<void(int32_t code, const std::string& message)>;
  virtual ~AppleAuthManager() = default;
  static bool IsCurrentPlatformSupported() { return false; }
  virtual void SetCredentialsRevokedCallback(std::function<void(const std::string&)> callback) = 0;
  virtual void GetCredentialState(const std::string& userId, std::function<void(CredentialState)> success,
                                  Error error) = 0;
  // success(false, "") when there is no credential to reuse.
  virtual void QuickLogin(std::function<void(bool hasCredential, const std::string& userId)> success, Error error) = 0;
  virtual void LoginWithAppleId(std::function<void(const std::string& userId)> success, Error error) = 0;
  virtual void Update() = 0;
};

class VelmoApple : public Singleton<VelmoApple> {
 public:
  static constexpr const char* AppleUserIdKey = "AppleUserId";
  std::shared_ptr<AppleAuthManager> _appleAuthManager;
  SocialLoginCallback mCallBack;

  void Init();
  // Every path ends in one answer; without a manager it is (false, "") at once.
  void Login(SocialLoginCallback callBack);
  void SigInWithApple();
  void LoginCallBack(bool isSuccess, const std::string& userID);
  void Update();
  static void Reset() { _instance.reset(); }

 private:
  void Answer(bool isSuccess, const std::string& userID);
};

class VelmoSDK : public Singleton<VelmoSDK> {
 public:
  bool isSDKFinished = false;
  std::string tapClientId;
  std::string tapclientToken;
  int32_t tapRegion = 1;        // Overseas
  int32_t tapLanguageType = 1;  // zh_Hans
  bool tapEnableLog = false;

  VelmoSDK();

  // Start-up; `owner` (the SDK manager's object) carries the waits and retries.
  engine::Routine InitVelmoSDK(engine::Behaviour* owner);
  void Update();
  void FaceBookLogin(SocialLoginCallback callBack);
  void AppleLogin(SocialLoginCallback callBack);

  void ReportGameLoadingShowOnGameAnalytics();
  void ReportGameAppShowOnGameAnalytics();
  void ReportGameLevelStartOnGameAnalytics(const std::string& levelID);
  void ReportGameLevelCompleteOnGameAnalytics(const std::string& levelID, int32_t score);
  void ReportGameGuideStartOnGameAnalytics(int32_t groupID);
  void ReportGameGuideCompleteOnGameAnalytics(int32_t groupID);

  void ReportEventAdOnFacebook(const AdInfoPtr& adInfo);
  void ReportEventAdOnSingular(const AdInfoPtr& adInfo);
  void ReportEventAdOnFirebase(const AdInfoPtr& adInfo);
  void ReportEventAdOnTapTap(const AdInfoPtr& adInfo);
  void ReportEventAdOnGameAnalytics(const AdInfoPtr& adInfo, const std::string& adPosition);

  void ReportEventOnSingular(const std::string&, const ParamMap&) {}
  void ReportEventOnFirebase(const std::string& name, const ParamMap& fields);
  void ReportEventOnGameAnalytics(const std::string& name, const ParamMap& fields);

  void InitApple() {}
  void InitSingular() {}

  static void Reset() { _instance.reset(); }

 private:
  void ExecSDK();
  void InitFaceBook();
  void InitFirebase();
  void InitGameAnalytics();
  engine::Routine RetrySDK();
  engine::Routine ExecNeedFinishSDK();
  engine::Routine InitTapTap();
  // Runs fn after `seconds` of game time on the owner; nothing when the owner is gone.
  void After(float seconds, std::function<void()> fn);

  engine::Ref<engine::Behaviour> owner_;
};

// Every wrapper back to its first use (tests).
void ResetVelmoSDK();

}  // namespace game::VelmoGameSDK
