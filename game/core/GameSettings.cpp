/*
 * Reads the settings record from JSON, keeps it in one process-wide slot and applies it to the
 * engine. Instance fills the slot on first use: the asset's text goes through FromJson, which
 * looks up each key in the field table and hands the value to the reader for that member's type.
 * Init then pushes the loaded values out to the frame rate, input, logging, debug tools and A/B
 * group. The setters further down change the record and the running engine together, without
 * writing anything back to the asset.
 */
#include "game/core/GameSettings.hpp"

#include <charconv>
#include <functional>
#include <limits>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Input.hpp"
#include "engine/core/Transform.hpp"
#include "game/core/BuiltinResources.hpp"
#include "game/core/CoreDialogs.hpp"
#include "game/core/DebugConsole.hpp"
#include "game/core/Log.hpp"
#include "game/core/PlayerPrefsEx.hpp"
#include "game/core/Utils.hpp"

namespace game {
namespace {
using Json = nlohmann::json;

// A function-local static is built on first call, so use during static initialisation elsewhere is
// fine. It owns the record; others hold plain pointers.
std::unique_ptr<GameSettings>& Slot() {
  static std::unique_ptr<GameSettings> slot;
  return slot;
}

// ---- one reader per field kind; false when the value is of the wrong kind ----
bool ReadValue(const Json& j, bool& out) {
  if (!j.is_boolean()) return false;
  // Here as in the other readers, out is written only after the value has passed, which is what
  // lets a refused field keep its default.
  out = j.get<bool>();
  return true;
}
bool ReadValue(const Json& j, int32_t& out) {
  // A number written as 5.0 counts as floating point and is refused.
  if (!j.is_number_integer()) return false;
  const auto v = j.get<int64_t>();
  // 3000000000 is an integer but does not fit, so it is refused rather than wrapped.
  if (!std::in_range<int32_t>(v)) return false;
  out = static_cast<int32_t>(v);
  return true;
}
bool ReadValue(const Json& j, float& out) {
  if (!j.is_number()) return false;
  const double d = j.get<double>();
  // Converting a double beyond float's range is undefined, so 1e39 must be stopped before the
  // cast. Whole numbers are accepted as well.
  if (d > std::numeric_limits<float>::max() || d < -std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(d);
  return true;
}
bool ReadValue(const Json& j, std::string& out) {
  if (!j.is_string()) return false;
  out = j.get<std::string>();
  return true;
}
// This plain overload wins over the enum template below, which gives log types a range check that
// other enums do not get.
bool ReadValue(const Json& j, engine::LogType& out) {
  int32_t v = 0;
  if (!ReadValue(j, v) || v < 0 || v > 4) return false;
  out = static_cast<engine::LogType>(v);
  return true;
}
// Takes numbers without a named enumerator too: a DefaultABTestGroup of 9 is stored as 9, so code
// that uses such an enum has to cope with unlisted values.
template <class E>
  requires std::is_enum_v<E>
bool ReadValue(const Json& j, E& out) {
  int32_t v = 0;
  if (!ReadValue(j, v)) return false;
  out = static_cast<E>(v);
  return true;
}
bool ReadValue(const Json& j, FolderFormat& out) {
  if (!j.is_object()) return false;
  // Filled in a local first, so absent keys take the struct's defaults ("" and 1024) and a refusal
  // leaves out untouched. A maxSize of 300 refuses the whole object.
  FolderFormat f;
  if (auto it = j.find("folder"); it != j.end() && !ReadValue(*it, f.folder)) return false;
  if (auto it = j.find("maxSize"); it != j.end() && !ReadValue(*it, f.maxSize)) return false;
  if (f.maxSize != 256 && f.maxSize != 512 && f.maxSize != 1024 && f.maxSize != 2048) return false;
  out = std::move(f);
  return true;
}
// One bad element refuses the whole list. Readers for element types must be declared above this
// template: they sit in an unnamed namespace, which argument-dependent lookup does not search.
template <class T>
bool ReadValue(const Json& j, std::vector<T>& out) {
  if (!j.is_array()) return false;
  std::vector<T> list(j.size());
  for (size_t i = 0; i < j.size(); ++i)
    if (!ReadValue(j[i], list[i])) return false;
  out = std::move(list);
  return true;
}

struct Field {
  const char* name;
  std::function<bool(const Json&, GameSettings&)> read;
};

// The JSON key is the member's exact spelling, so renaming a member also renames its key in the
// asset. The member's type picks the ReadValue overload.
#define SETTING(field) Field{#field, [](const Json& j, GameSettings& s) { return ReadValue(j, s.field); }}
// Every field the asset may carry, in declaration order.
const std::vector<Field>& Fields() {
  // A member missing from this table cannot be set from the asset: its key is reported as unknown
  // and the default stays.
  static const std::vector<Field> fields = {
      SETTING(LOG_ENALE), SETTING(LOG_TYPE), SETTING(DEBUGGER_ENALE), SETTING(GAME_GUIDE_OFF),
      SETTING(GAME_GUIDE_SHOW_TEMPAREA), SETTING(SIMULATION_NOTCH), SETTING(SHOW_FPS), SETTING(SHOW_PERSONALPRIVACY),
      SETTING(Language), SETTING(FIVE_START_ENABLED), SETTING(GM_TOOL_ENBALE), SETTING(GM_TOOL_CLEAR_TIME),
      SETTING(TestSaveDataKey), SETTING(TestTimeOff), SETTING(AdShowType), SETTING(CustomAdId), SETTING(AdId_Android),
      SETTING(AdId_IOS), SETTING(NetEnable), SETTING(HTTPType), SETTING(HttpTestUrl), SETTING(HttpFormalUrl), SETTING(GM_PERMISSION_URL),
      SETTING(QQEnable), SETTING(QQNum), SETTING(QQKey_Android), SETTING(QQKey_iOS), SETTING(DefaultABTestGroup),
      SETTING(ABTestEnable), SETTING(LotteryEnable), SETTING(LotteryStartTime), SETTING(LotteryEndTime),
      SETTING(mPreloadFileList), SETTING(mPreloadFolderList), SETTING(mAutoCreateSpriteAltasFolderList),
      SETTING(mTextureFormat), SETTING(mFolderFormatList), SETTING(ResLoadMode), SETTING(ASSET_DATA_BASE_DISABLE),
      SETTING(RES_LOAD_DELAY), SETTING(mWholeAddFolderList), SETTING(mSubAddFolderList),
      SETTING(mMoveToResourcesFolderList), SETTING(SYNC_LOAD_RES), SETTING(TIMEZONE_OFFSET_HOUR),
      SETTING(NTP_CHECK_ENABLE), SETTING(GAME_FRAME), SETTING(NTP_SERVER_URL_LIST), SETTING(NTP_SERVER_PORT),
      SETTING(CLOUD_SAVE_MAX_BYTES), SETTING(NET_DEBUG_LOG), SETTING(ANALYTICS_LOG_ENABLE), SETTING(ANALYTICS_LOG_MAX_BYTES), SETTING(AD_SIMULATED_VIDEO_TIME),
      SETTING(AdSimulatedResult), SETTING(AD_APP_KEY), SETTING(TAP_CLIENT_ID), SETTING(TAP_CLIENT_TOKEN),
      SETTING(PrivacyPolicyUrl), SETTING(SMTP_SERVER), SETTING(DEV_EMAIL), SETTING(DEV_EMAIL_PORT),
  };
  return fields;
}
#undef SETTING

std::unique_ptr<GameSettings> LoadAsset(std::string_view name) {
  std::optional<std::string> text = BuiltinResources::LoadText(name);
  // A missing asset is not logged here, since Instance may still have another name to try.
  if (!text) return nullptr;
  auto settings = GameSettings::FromJson(*text);
  if (!settings) Log::Error("GameSettings: the asset \"" + std::string(name) + "\" is not a settings object");
  return settings;
}

// Toggles only the first child of DebugInfo; a scene without that object or child is left alone.
void ShowFpsOverlay(bool show) {
  engine::GameObject* debugInfo = engine::GameObject::Find("DebugInfo");
  if (!debugInfo || debugInfo->transform()->childCount() == 0) return;
  debugInfo->transform()->GetChild(0)->gameObject()->SetActive(show);
}
}  // namespace

std::string ABTestGroupName(ABTestGroup group) {
  switch (group) {
    case ABTestGroup::Default: return "Default";
    case ABTestGroup::Test_1: return "Test_1";
    case ABTestGroup::Test_2: return "Test_2";
    case ABTestGroup::Test_3: return "Test_3";
    case ABTestGroup::Test_4: return "Test_4";
    case ABTestGroup::Test_5: return "Test_5";
  }
  // Reached only by values outside the enum's list, such as 9, which gives "9".
  return std::to_string(static_cast<int32_t>(group));
}

std::unique_ptr<GameSettings> GameSettings::FromJson(std::string_view text) {
  // The false turns parse exceptions off; broken text comes back as a discarded value instead.
  Json doc = Json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return nullptr;
  auto settings = std::make_unique<GameSettings>();
  for (const auto& [key, value] : doc.items()) {
    const Field* field = nullptr;
    for (const Field& f : Fields())
      if (key == f.name) field = &f;
    if (!field) {
      Log::Warning("GameSettings: unknown field \"" + key + "\" ignored");
      continue;
    }
    if (!field->read(value, *settings))
      Log::Error("GameSettings: field \"" + key + "\" has a value of the wrong kind; its default is kept");
  }
  return settings;
}

GameSettings* GameSettings::Instance() {
  auto& slot = Slot();
  if (slot) return slot.get();
  slot = LoadAsset(GameSetingsObjectNameAndroid);
  if (!slot) {
    slot = LoadAsset(GameSetingsObjectName);
    // Logged before the fallback's result is looked at, so a build with neither asset gets this
    // warning and then the error.
    Log::Warning("使用默认配置文件");
  }
  if (!slot) Log::Error("游戏设置文件不存在");
  return slot.get();
}

// Destroys the previous record, so pointers obtained earlier from Instance must not be used
// afterwards.
void GameSettings::Replace(std::unique_ptr<GameSettings> settings) { Slot() = std::move(settings); }

void GameSettings::Init() {
  engine::Application::SetTargetFrameRate(GAME_FRAME);
  engine::Input::SetMultiTouchEnabled(false);
  engine::Screen::SetNeverSleep(true);
  // Logging is configured before the steps below so that their own messages already follow the
  // settings.
  engine::Log::SetEnabled(LOG_ENALE);
  if (LOG_ENALE) engine::Log::SetFilter(LOG_TYPE);
  if (DEBUGGER_ENALE) DebugConsole::Start();
  if (GM_TOOL_ENBALE) CheckGM();
  if (SHOW_FPS) ShowFpsOverlay(true);
  // Applied whether or not ABTestEnable is set; that switch only gates later changes through
  // SetTestGroup.
  ABTestManager::Instance().Init(DefaultABTestGroup);
}

// Warns that this is a test build and wipes the saved preferences after too long a gap between
// checks. Every timed check stores the current time, so the gap runs from the last check, not from
// the first. With GM_TOOL_CLEAR_TIME at 24 the limit is 86,400,000: a gap of 25 hours wipes, one
// of 23 hours only restarts the count.
void GameSettings::CheckGM() {
  // Zero or less turns the timer off, and the stored time is neither read nor updated.
  if (GM_TOOL_CLEAR_TIME <= 0) {
    CoreDialogs::AddPopDialog("当前版本为内部测试版本，<color=red>不可作为上线版本!!!</color>");
    return;
  }
  const std::string stored = PlayerPrefsEx::GetString(GMLastLoginTimeKey, "");
  const int64_t now = Utils::TimestampNow();
  int64_t last = 0;
  if (!stored.empty()) {
    const auto [end, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), last);
    // from_chars stops at the first non-digit, so "12ab" would yield 12; the end test catches
    // that. Zero then means no earlier check, and nothing is wiped.
    if (ec != std::errc() || end != stored.data() + stored.size()) {
      Log::Warning("GM_TOOL_Last_Login_Time is not a decimal number: \"" + stored + "\"; the wipe timer restarts");
      last = 0;
    }
  }
  // Both terms fit easily in 64 bits: hours are 32-bit, and `last` is positive here.
  const int64_t clearMs = static_cast<int64_t>(GM_TOOL_CLEAR_TIME) * 3'600'000;
  if (last > 0 && now - last > clearMs) {
    PlayerPrefsEx::DeleteAll();
    CoreDialogs::AddPopDialog(
        "当前版本为内部测试版本，<color=red>不可作为上线版本</color>!!!已达清档时间，<color=red>存档已被清除</color>)");
    // Has to follow DeleteAll, which removes the stored time with everything else.
    PlayerPrefsEx::SetString(GMLastLoginTimeKey, std::to_string(now));
    return;
  }
  CoreDialogs::AddPopDialog("当前版本为内部测试版本，<color=red>不可作为上线版本!!!</color>(" +
                            std::to_string(GM_TOOL_CLEAR_TIME) + "小时<color=red>定时清档</color>)");
  PlayerPrefsEx::SetString(GMLastLoginTimeKey, std::to_string(now));
}

void GameSettings::SetDebugEnable(bool isEnable) {
  DEBUGGER_ENALE = isEnable;
  if (isEnable) DebugConsole::Start();
}

void GameSettings::SetLogEnable(bool isEnable, engine::LogType logType) {
  LOG_ENALE = isEnable;
  engine::Log::SetEnabled(isEnable);
  // Switching off ignores logType, so the last filter stays in the record.
  if (isEnable) {
    LOG_TYPE = logType;
    engine::Log::SetFilter(logType);
  }
}

void GameSettings::SetFPSEnable(bool isEnable) {
  SHOW_FPS = isEnable;
  ShowFpsOverlay(isEnable);
}

ABTestManager& ABTestManager::Instance() {
  if (!_instance) _instance = std::make_unique<ABTestManager>();
  return *_instance;
}

void ABTestManager::Init(ABTestGroup testGroup) {
  Log::Debug("【ABTestManager】初始化：" + ABTestGroupName(testGroup));
  mABTestConfig = testGroup;
}

void ABTestManager::SetTestGroup(ABTestGroup testGroup) {
  const GameSettings* settings = GameSettings::Instance();
  if (!settings || !settings->ABTestEnable) {
    Log::Debug("AB测试未启用");
    return;
  }
  // Only the choice changes here; the folder follows the next time GetStaticDataPath is called.
  mABTestConfig = testGroup;
  Log::Warning("【ABTestManager】设置测试组：" + ABTestGroupName(testGroup));
}

std::string ABTestManager::GetStaticDataPath() const {
  const auto g = static_cast<int32_t>(mABTestConfig);
  // Default and unlisted numbers fall back to the plain folder, so 9 gives "CSV" and not "CSV_9",
  // while Test_3 gives "CSV_Test_3".
  if (g <= 0 || g > 5) return "CSV";
  return "CSV_" + ABTestGroupName(mABTestConfig);
}

}  // namespace game
