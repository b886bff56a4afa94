/*
 * Derives the device id and the password hashes from one keyed MD5 function, loads review accounts
 * from JSON and answers review requests. LoadReviewAccounts supplies the records whose salt and
 * hash CheckPassword tests. The review manager answers a step at once with its forced code, or
 * queues it in sHeld while Hold is set until ReleaseHeld runs.
 */
#include "game/platform/LocalPlatformSDK.hpp"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Application.hpp"
#include "engine/save/SaveJson.hpp"
#include "game/core/Log.hpp"
#include "game/core/Md5.hpp"
#include "game/core/PlayerPrefsEx.hpp"
#include "game/core/Utils.hpp"

namespace game {

namespace {

using Digest = std::array<uint8_t, 16>;

// Standard HMAC over MD5 with a 64-byte block. A longer key is first hashed to 16 bytes; a shorter
// one is padded with zeros, so a 10-byte key leaves 54 zero bytes.
Digest Hmac(const std::string& key, const std::string& message) {
  std::array<uint8_t, 64> block{};
  if (key.size() > block.size()) {
    const Digest k = md5::Digest(reinterpret_cast<const uint8_t*>(key.data()), key.size());
    std::copy(k.begin(), k.end(), block.begin());
  } else {
    std::copy(key.begin(), key.end(), block.begin());
  }
  std::array<uint8_t, 64> ipad{}, opad{};
  for (size_t i = 0; i < block.size(); ++i) {
    ipad[i] = block[i] ^ 0x36;
    opad[i] = block[i] ^ 0x5c;
  }
  md5::Hasher inner;
  inner.Update(ipad.data(), ipad.size());
  inner.Update(reinterpret_cast<const uint8_t*>(message.data()), message.size());
  const Digest innerDigest = inner.Finish();
  md5::Hasher outer;
  outer.Update(opad.data(), opad.size());
  outer.Update(innerDigest.data(), innerDigest.size());
  return outer.Finish();
}

std::string Hex(const Digest& d) {
  static const char* kDigits = "0123456789abcdef";
  std::string out;
  for (uint8_t b : d) {
    // High half first: 0x3f gives "3f", and 16 bytes give 32 characters.
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
  }
  return out;
}

std::string ReadFirstLine(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  if (in) std::getline(in, line);
  return line;
}

}  // namespace

std::string LocalPlatformSDK::DeviceId() {
  std::string machine;
  // A set MachineIdPath replaces the system files altogether; if it yields nothing, the stored
  // seed is used, not /etc/machine-id.
  if (!MachineIdPath.empty()) {
    machine = ReadFirstLine(MachineIdPath);
  } else {
    machine = ReadFirstLine("/etc/machine-id");
    if (machine.empty()) machine = ReadFirstLine("/var/lib/dbus/machine-id");
  }
  if (machine.empty()) {
    // No machine id: a random seed kept in the save store stands in for it.
    constexpr const char* kSeedKey = "KEY_LOCAL_DEVICE_SEED";
    machine = PlayerPrefsEx::GetString(kSeedKey);
    // Created once and then reused, so the id lasts as long as the stored seed does.
    if (machine.empty()) {
      machine = Utils::RandomString(32);
      PlayerPrefsEx::TrySetString(kSeedKey, machine);
    }
  }
  // The application identifier is part of the key, so two applications on one machine get
  // different ids. Changing the prefix or the identifier changes the id of existing installs.
  return Hex(Hmac("mantis-device-id/" + engine::Application::identifier(), machine));
}

void LocalPlatformSDK::GoogleLogin(IdCallback callback) {
  if (callback) callback(false, "Google unavailable");
}

std::string LocalPlatformSDK::HashPassword(const std::string& salt, const std::string& password) {
  // Iterated so that a leaked settings file is slow to guess from.
  Digest d = Hmac(salt, password);
  // Each round hashes the previous raw 16-byte digest followed by the password. The round count
  // and this order belong to the stored format: altering either makes existing account hashes stop
  // matching.
  for (int i = 0; i < 10000; ++i) d = Hmac(salt, std::string(d.begin(), d.end()) + password);
  return Hex(d);
}

bool LocalPlatformSDK::CheckPassword(const GameAccountInfo& info, const std::string& password) {
  const std::string got = HashPassword(info.salt, password);
  // Equal lengths keep the loop inside both strings. diff then gathers the differing bits of all
  // positions without leaving early. The stored hash must be lowercase hex, as Hex writes it.
  if (got.size() != info.password.size()) return false;
  unsigned diff = 0;
  for (size_t i = 0; i < got.size(); ++i) diff |= static_cast<unsigned>(got[i] ^ info.password[i]);
  return diff == 0;
}

std::map<std::string, GameAccountInfo> LocalPlatformSDK::LoadReviewAccounts() {
  std::string path = ReviewAccountsPath;
  if (path.empty()) {
    const char* env = std::getenv("MANTIS_REVIEW_ACCOUNTS");
    path = env && *env ? env : engine::Application::persistentDataPath() + "/review_accounts.json";
  }
  std::map<std::string, GameAccountInfo> accounts;
  std::ifstream in(path);
  if (!in) return accounts;
  std::stringstream text;
  text << in.rdbuf();
  const auto json = engine::SaveJson::parse(text.str(), nullptr, false);
  // Unparsable text comes back as a discarded value, which is not an array either, so both cases
  // end in this warning.
  if (!json.is_array()) {
    Log::Warning("review accounts: the settings file does not read");
    return accounts;
  }
  for (const auto& entry : json) {
    if (!entry.is_object()) continue;
    GameAccountInfo info;
    // A missing or non-string field reads as empty, so an entry with the number 12 as uid is
    // skipped below. An empty salt is accepted.
    auto text_of = [&](const char* name) {
      auto it = entry.find(name);
      return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    info.account = text_of("account");
    info.salt = text_of("salt");
    info.password = text_of("password");
    info.uid = text_of("uid");
    if (info.account.empty() || info.password.empty() || info.uid.empty()) continue;
    // When an account is listed twice, the later entry wins.
    accounts[info.account] = info;
  }
  return accounts;
}

void LocalReviewManager::Answer_(Answer answer, int error) {
  // Dropped before the queue as well, so ReleaseHeld can call what it holds without a test.
  if (!answer) return;
  if (Hold) {
    // The code is captured now; changing RequestError or LaunchError later does not alter a held
    // answer.
    sHeld.push_back([answer = std::move(answer), error] { answer(error); });
    return;
  }
  answer(error);
}

void LocalReviewManager::RequestReviewFlow(Answer answer) {
  Log::Debug("应用内评分：桌面版无应用商店");
  Answer_(std::move(answer), RequestError);
}

void LocalReviewManager::LaunchReviewFlow(Answer answer) { Answer_(std::move(answer), LaunchError); }

void LocalReviewManager::ReleaseHeld() {
  // Moved out first, so an answer that requests another step while Hold is set queues it for the
  // next release and does not disturb the vector being walked.
  auto held = std::move(sHeld);
  sHeld.clear();
  for (auto& f : held) f();
}

void LocalReviewManager::Reset() {
  RequestError = 0;
  LaunchError = 0;
  Hold = false;
  // Held answers are discarded without being called.
  sHeld.clear();
}

}  // namespace game
