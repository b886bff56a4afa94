/*
 * Keeps values for the current day as text and clears them when the world clock shows that a new
 * day has begun. Init schedules the repeated check, loads the saved map and then checks at once,
 * so with the clock ready stale values go right after loading. The int and bool setters go through
 * SetString, which saves the whole map on each change.
 */
#include "game/core/ReflashDataManager.hpp"

#include <algorithm>
#include <charconv>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "game/core/Base64.hpp"
#include "game/core/Log.hpp"
#include "game/core/MessageManager.hpp"
#include "game/core/PlayerPrefsEx.hpp"
#include "game/core/Utils.hpp"
#include "game/core/WorldTimeManager.hpp"

namespace game {
namespace {
// The whole text must be one number: from_chars alone would read "12ab" as 12. Empty text, a
// leading space or plus sign, and a value outside T throw FormatError.
template <class T>
T ParseDecimal(const std::string& text) {
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size())
    throw FormatError("not a decimal integer: \"" + text + "\"");
  return value;
}
}  // namespace

void ReflashDataManager::Start() {
  Instance = this;
  engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void ReflashDataManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void ReflashDataManager::Init() {
  StartScheduler([this] { CkeckReflash(); }, CheckIntervalSeconds, -1);
  if (auto saved = PlayerPrefsEx::GetObject<std::map<std::string, std::string>>(REFLASH_DATA_KEY)) datas = *saved;
  CkeckReflash();
}

void ReflashDataManager::CkeckReflash() {
  const WorldTimeManager* clock = WorldTimeManager::Instance;
  // Without a usable clock nothing is compared or stored; a later scheduled check does the work.
  if (!clock || !clock->IsWorldTimeSafe()) return;
  const int64_t now = clock->TimestampNow();
  const std::string lastText = PlayerPrefsEx::GetString(LASH_LOGIN_TIME_KYE, "");
  // With no stored time, now is compared with itself and then stored as the starting point.
  const int64_t last = lastText.empty() ? now : ParseDecimal<int64_t>(lastText);
  // The reset precedes storing the time: if DeleteKey throws, the old time remains and a later
  // check resets again.
  if (Utils::GetDaysInterval(now, last, 8) > 0) ResetData();
  // A clock set back starts no new day until it passes the latest time seen.
  PlayerPrefsEx::TrySetString(LASH_LOGIN_TIME_KYE, std::to_string(std::max(now, last)));
}

void ReflashDataManager::ResetData() {
  datas.clear();
  PlayerPrefsEx::DeleteKey(REFLASH_DATA_KEY);
  // Sent after both the map and its saved copy are cleared, so listeners that read or set values
  // work on the new day's data.
  MessageManager::Instance().EmitMessage(CommonEventType::COMMON_EVENT_REFLASH_DATA);
  Log::Debug("清除昨日数据");
}

void ReflashDataManager::SaveData() {
  // An optional hook; while it returns true nothing is written, though datas keeps the change in
  // memory.
  if (IsDeleteSaveData && IsDeleteSaveData()) return;
  PlayerPrefsEx::SetObject(REFLASH_DATA_KEY, datas);
}

std::optional<std::string> ReflashDataManager::GetString(const std::string& key) const {
  auto it = datas.find(key);
  if (it == datas.end()) return std::nullopt;
  return it->second;
}

// An absent key reads as 0, but stored text that is not an int throws.
int ReflashDataManager::GetInt(const std::string& key) const {
  auto it = datas.find(key);
  return it == datas.end() ? 0 : ParseDecimal<int>(it->second);
}

bool ReflashDataManager::GetBool(const std::string& key) const {
  auto it = datas.find(key);
  return it != datas.end() && it->second == "1";
}

void ReflashDataManager::SetString(const std::string& key, const std::string& value) {
  datas[key] = value;
  SaveData();
}

void ReflashDataManager::SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }

void ReflashDataManager::SetBool(const std::string& key, bool value) { SetString(key, value ? "1" : "0"); }

}  // namespace game
