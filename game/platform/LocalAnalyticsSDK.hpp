// The desktop build's stand-ins for the closed analytics and publishing SDKs (GameAnalytics,
// Facebook, Firebase, Singular, TapTap). Each event a stand-in receives is written as one JSON
// line to the analytics log in the data folder, so what a real build would report can be read;
// the settings' ANALYTICS_LOG_ENABLE switches the file off.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/save/SaveJsonFwd.hpp"

namespace game {

class AnalyticsLog {
 public:
  static constexpr const char* FileName = "analytics_events.jsonl";
  // The log's path in the persistent data folder.
  static std::string Path();
  // The log moved aside once it reached GameSettings::ANALYTICS_LOG_MAX_BYTES.
  static std::string PreviousPath();
  // One line {"sdk": sdk, "event": event, ...fields}.
  static void Write(const std::string& sdk, const std::string& event, const engine::SaveJson& fields);
  // The lines written so far (tools and tests), each parsed.
  static std::vector<engine::SaveJson> ReadAll();
};

class LocalGameAnalytics {
 public:
  static void Initialize();
  static bool IsInitialized() { return sInitialized; }
  static void EnableImpressionRevenue();
  // Status "Start", "Complete" or "Fail"; parts after the first may be empty.
  static void NewProgressionEvent(const std::string& status, const std::string& progression01,
                                  const std::string& progression02 = "", const std::string& progression03 = "",
                                  std::optional<int32_t> score = std::nullopt);
  static void NewAdEvent(const std::string& action, const std::string& type, const std::string& sdkName,
                         const std::string& placement);
  static void NewDesignEvent(const std::string& eventName, const engine::SaveJson& customFields);
  static inline bool sInitialized = false;
};

class LocalFacebook {
 public:
  using LoginResult = std::function<void(bool loggedIn)>;
  static bool IsInitialized() { return sInitialized; }
  // Answers at once.
  static void Init(std::function<void()> onInitComplete);
  static void ActivateApp();
  static void LogAppEvent(const std::string& name, std::optional<double> valueToSum, const engine::SaveJson& parameters);
  static bool IsLoggedIn() { return !LoggedInUser.empty(); }
  static std::string UserId() { return LoggedInUser; }
  // No Facebook account on this machine: answers "not logged in" at once.
  static void LogInWithReadPermissions(LoginResult result);
  static inline bool sInitialized = false;
  // The user a test has logged in; empty: none.
  static inline std::string LoggedInUser;
};

class LocalFirebase {
 public:
  // 0: every dependency available.
  enum class DependencyStatus : int32_t { Available = 0, UnavailableOther = 1 };
  // Completes on a worker thread.
  static void CheckDependenciesAsync(std::function<void(DependencyStatus)> completion);
  // Waits for a check under way (tests, and before the process ends).
  static void JoinCheck();
  static void LogEvent(const std::string& name, const engine::SaveJson& parameters);
  // Test hook: the next n checks answer unavailable.
  static inline int DependencyFailures = 0;
  static inline int Checks = 0;
};

class LocalSingular {
 public:
  static void AdRevenue(const std::string& adPlatform, const std::string& currency, double revenue);
};

// The publishing SDK.
class LocalTapTap {
 public:
  struct Options {
    std::string clientId;
    std::string clientToken;
    int32_t region = 1;
    int32_t preferredLanguage = 1;
    bool enableLog = false;
  };
  // Answers at once; fails while the test hook asks for failures.
  static bool Init(const Options& options);
  static void TrackEvent(const std::string& name, const std::string& properties);
  // Test hook: the next n initialisations fail.
  static inline int InitFailures = 0;
  static inline int InitAttempts = 0;
};

// Back to a fresh process (tests).
void ResetLocalAnalyticsSDKs();

}  // namespace game
