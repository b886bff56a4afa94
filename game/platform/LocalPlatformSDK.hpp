// The desktop build's stand-ins for the device id and the Google login (Facebook and Apple go
// through the SDK wrappers), and the review accounts read from a settings file kept outside
// the repository.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace game {

struct GameAccountInfo {
  std::string account;
  // Salted hash of the password (HashPassword); the password itself is never stored.
  std::string salt;
  std::string password;
  std::string uid;
};

class LocalPlatformSDK {
 public:
  using IdCallback = std::function<void(bool ok, const std::string& idOrMessage)>;

  // A keyed, application-specific hash of the machine's id: stable on one machine, and the raw
  // machine id never leaves it.
  static std::string DeviceId();
  // Where the machine id is read (tests point it elsewhere); empty gives the system files.
  static inline std::string MachineIdPath;

  // No Google account on this machine: answers "unavailable" at once.
  static void GoogleLogin(IdCallback callback);

  // The review accounts of the settings file; none when there is no file or it does not read.
  // File: a JSON array of {"account", "salt", "password" (the HashPassword hex), "uid"}.
  static std::map<std::string, GameAccountInfo> LoadReviewAccounts();
  // Empty: $MANTIS_REVIEW_ACCOUNTS, else "review_accounts.json" in the persistent data folder.
  static inline std::string ReviewAccountsPath;
  static std::string HashPassword(const std::string& salt, const std::string& password);
  // Compares the hash of `password` with the account's in constant time.
  static bool CheckPassword(const GameAccountInfo& info, const std::string& password);
};

// The store's in-app review client. The desktop has no store: both steps succeed on the next
// answer. Tests force an error code (not 0) per step, or hold the answers until released.
class LocalReviewManager {
 public:
  using Answer = std::function<void(int errorCode)>;
  static inline int RequestError = 0;
  static inline int LaunchError = 0;
  static inline bool Hold = false;

  void RequestReviewFlow(Answer answer);
  void LaunchReviewFlow(Answer answer);
  // Answers the held steps (tests).
  static void ReleaseHeld();
  static void Reset();

 private:
  static void Answer_(Answer answer, int error);
  static inline std::vector<std::function<void()>> sHeld;
};

}  // namespace game
