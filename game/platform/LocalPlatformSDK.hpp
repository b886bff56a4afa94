// The desktop build's stand-ins for the phone SDKs: a publishing SDK whose start-up answers at
// once, login providers that answer at once (only the device id is available here), and the
// review accounts read from a settings file kept outside the repository.
#pragma once
#include <functional>
#include <map>
#include <string>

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

  static void InitPublishingSDK(std::function<void(bool)> done);
  static void FaceBookLogin(IdCallback callback);
  static void AppleLogin(IdCallback callback);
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

}  // namespace game
