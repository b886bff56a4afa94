/*
 * Counts taps on an image inside a timed window and, when enough arrive, asks a permission service
 * over the network; a non-zero answer opens a settings panel. The panel shows the settings as text
 * and fills its dropdowns from stored keys, or from the settings where nothing is stored. Closing
 * it writes the dropdowns to the store and then applies the store to GameSettings, in that order.
 * The two components meet only through GameConfigComponent::Instance, so a granted reply shows
 * nothing unless a panel has already woken.
 */
#include "game/mainscreen/GmConfig.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/assets/AssetCatalogue.hpp"
#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/Registry.hpp"
#include "engine/assets/Template.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Widgets.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/Log.hpp"
#include "game/core/PlayerPrefsEx.hpp"
#include "game/platform/NetManager.hpp"
#include "game/platform/SDKManager.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"

namespace game {

namespace {

const char* OnOff(bool on) { return on ? "开" : "关"; }

// As the log-type list of the panel names them, in number order.
const char* LogTypeShown(engine::LogType type) {
  // LOG_TYPE may come from a stored integer cast to the enum; a number that matches no case drops
  // out of the switch and shows "?".
  switch (type) {
    case engine::LogType::Error: return "Error";
    case engine::LogType::Assert: return "Assert";
    case engine::LogType::Warning: return "Warning";
    case engine::LogType::Log: return "Log";
    case engine::LogType::Exception: return "Exception";
  }
  return "?";
}

const char* AdTypeName(AD_SHOW_TYPE type) {
  switch (type) {
    case AD_SHOW_TYPE::Pass: return "Pass";
    case AD_SHOW_TYPE::Simulation: return "Simulation";
    case AD_SHOW_TYPE::Real: return "Real";
    case AD_SHOW_TYPE::Close: return "Close";
  }
  return "?";
}

// A label left unassigned in the template is skipped.
void Show(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->text = value;
}

// A stored choice wins over the running value, and HasKey tells a stored 0 from nothing stored:
// with 0 stored and 1 running, the dropdown shows 0. Setting it without notifying keeps the
// opening of the panel from looking like a user's edit.
void Select(const engine::Ref<engine::Dropdown>& dropdown, std::string_view key, int current) {
  if (!dropdown) return;
  dropdown->SetValueWithoutNotify(PlayerPrefsEx::HasKey(key) ? PlayerPrefsEx::GetInt(key, 0) : current);
}

// Compares the whole string, so the caller must first cut off the scheme, port and path.
bool IsLoopbackHost(const std::string& host) { return host == "127.0.0.1" || host == "localhost" || host == "[::1]"; }

}  // namespace

// ---- the tap window and the permission request

void GameConfigSwitchComponent::Start() {
  engine::GameObject* go = gameObject();
  // The image takes the taps its new button hears.
  if (auto* graphic = go->GetComponent<engine::Graphic>()) graphic->raycastTarget = true;
  // A button already placed on the object is reused; otherwise one is added here.
  auto* button = go->GetComponent<engine::Button>();
  if (!button) button = go->AddComponent<engine::Button>();
  // The listener captures a Ref and tests it, so a tap that arrives after the component is gone
  // does nothing.
  engine::Ref<GameConfigSwitchComponent> self(this);
  button->onClick.AddListener([self] {
    if (self) self->ButtonClick();
  });
}

// Cancels a window that is still open; mInvoke is 0 when no timer is pending.
void GameConfigSwitchComponent::OnDestroy() {
  if (mInvoke) RemoveScheduler(mInvoke);
  mInvoke = 0;
}

// Only the first tap starts the timer. Later taps just raise the count, so the window runs from
// the first tap and is not extended.
void GameConfigSwitchComponent::ButtonClick() {
  ++ClickCount;
  Log::Debug("点击次数：" + std::to_string(ClickCount));
  if (ClickCount == 1) {
    engine::Ref<GameConfigSwitchComponent> self(this);
    mInvoke = StartSchedulerOnce(
        [self] {
          if (self) self->ShowGameConfig();
        },
        float(ClickIntervalTime));
  }
}

// Runs when the window ends, not at the moment the target is reached. With the default target of
// 8, seven taps do nothing and eight or more send one request.
void GameConfigSwitchComponent::ShowGameConfig() {
  mInvoke = 0;
  // The count is copied and reset before the test, so the next tap opens a new window whatever the
  // outcome.
  const int count = ClickCount;
  ClickCount = 0;
  if (count < RequestTarget) return;
  // Shown before the request because GetPermission can fail at once, calling the fail callback
  // before it returns. Both callbacks remove it, so each add has one matching removal.
  DialogManager::AddLoadingCricle(2);
  GetPermission(
      [](int permissions) {
        // Instance is read when the reply arrives, so a panel destroyed while waiting is simply
        // not shown.
        if (permissions != 0 && GameConfigComponent::Instance) GameConfigComponent::Instance->ShowGameConfig();
        DialogManager::RemoveLoadingCricle();
      },
      [](const std::string&) { DialogManager::RemoveLoadingCricle(); });
}

std::optional<std::string> GameConfigSwitchComponent::PermissionUrl(const std::string& baseAddress) {
  std::string base = baseAddress;
  while (!base.empty() && base.back() == '/') base.pop_back();
  if (base.rfind("https://", 0) == 0 && base.size() > 8) return base + std::string(PermissionPath);
  // Plain http carries the user id in the clear: only to a server on this machine (a test server).
  if (base.rfind("http://", 0) == 0) {
    std::string host = base.substr(7);
    // When there is no slash, find gives npos and substr keeps the whole string. The bracketed
    // IPv6 form is handled before the port cut, because cutting at its first colon would leave
    // only "[".
    host = host.substr(0, host.find('/'));
    if (host.rfind("[::1]", 0) == 0) host = "[::1]";
    else host = host.substr(0, host.find(':'));
    if (IsLoopbackHost(host)) return base + std::string(PermissionPath);
  }
  return std::nullopt;
}

// The checks on address and network come before the post and report failure synchronously; the
// later outcomes arrive from the post's callbacks.
void GameConfigSwitchComponent::GetPermission(std::function<void(int)> success,
                                              std::function<void(const std::string&)> fail) {
  // Captures fail by value, because the reply may come after this function has returned. An empty
  // callback is allowed.
  auto failWith = [fail](const std::string& message) {
    Log::Debug("GM权限请求失败: " + message);
    if (fail) fail(message);
  };
  const GameSettings* settings = GameSettings::Instance();
  // Missing settings are treated as an empty address, which gives no url and ends in the failure
  // below.
  const std::optional<std::string> url = PermissionUrl(settings ? settings->GM_PERMISSION_URL : std::string());
  if (!url) {
    Log::Warning("GM权限服务地址未配置或不是https地址");
    failWith("no permission service");
    return;
  }
  if (!NetManager::Instance) {
    Log::Warning("GM权限请求: 网络未就绪");
    failWith("no network");
    return;
  }
  SDKManager* sdk = SDKManager::Instance;
  // Without an SDK the body still carries all three keys, with empty strings as their values.
  const bool hasSdk = sdk && sdk->mSDKInterface;
  JsonObject body = JsonObject::object();
  body["uid"] = hasSdk ? sdk->GetUserID() : std::string();
  body["appId"] = hasSdk ? sdk->GetAppId() : std::string();
  body["appVersion"] = hasSdk ? sdk->AppVersion() : std::string();
  NetManager::Instance->Post(
      *url, body,
      // The reply is never logged: it names what this user may do.
      [success, failWith](const std::optional<JsonObject>& reply) {
        // The presence test must come before the lookup: operator[] on a const JSON object does
        // not handle a missing key.
        if (!reply || !reply->is_object() || !reply->contains("code")) {
          failWith("返回数据为空");
          return;
        }
        const JsonObject& code = (*reply)["code"];
        // Only an integer 0 means success; 0.0 or the string "0" is refused. The type is tested
        // first because get would throw on a string.
        if (!code.is_number_integer() || code.get<int64_t>() != 0) {
          // A numeric code is printed as it is; for anything else only the JSON type name, such as
          // "string", goes into the message, not the content.
          failWith(TranslateText("code错误:") + (code.is_number() ? code.dump() : std::string(code.type_name())));
          return;
        }
        // A missing or non-integer permission value is a failure, not a zero grant, so the success
        // callback is not called.
        if (!reply->contains("permissions") || !(*reply)["permissions"].is_number_integer()) {
          failWith("权限未下发");
          return;
        }
        // Read as 64 bits first: a plain cast of 4294967296 to int would give 0, which the caller
        // reads as no permission. The clamp turns it into 2147483647 instead.
        const int64_t permissions = (*reply)["permissions"].get<int64_t>();
        // Kept non-zero when it does not fit an int.
        const int shown = permissions == 0 ? 0 : static_cast<int>(std::clamp<int64_t>(permissions, INT32_MIN + 1, INT32_MAX));
        if (success) success(shown);
      },
      [failWith](const std::string& message) {
        Log::Warning(message);
        failWith(message);
      },
      false);
}

// ---- the panel

void GameConfigComponent::Awake() { Instance = this; }

// Clears the pointer only if it is still this panel, so destroying an older panel does not unhook
// a newer one.
void GameConfigComponent::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void GameConfigComponent::ShowGameConfig() {
  if (mRootNode) mRootNode->SetActive(true);
  ShowStartConfigInfo();
  ShowCurConfigInfo();
}

void GameConfigComponent::ShowStartConfigInfo() {
  const GameSettings* s = GameSettings::Instance();
  if (!s) return;
  Show(mGMSwicth, OnOff(s->GM_TOOL_ENBALE));
  Show(mDebugSwitch, OnOff(s->DEBUGGER_ENALE));
  Show(mLogSwitch, OnOff(s->LOG_ENALE));
  Show(mLogType, LogTypeShown(s->LOG_TYPE));
  // The setting stores "off" while the label shows "on", hence the negation: GAME_GUIDE_OFF false
  // reads as 开.
  Show(mGuideSwitch, OnOff(!s->GAME_GUIDE_OFF));
  Show(mFiveStarSwitch, OnOff(s->FIVE_START_ENABLED));
  Show(mAdsType, AdTypeName(s->AdShowType));
  Show(mAdTestSwitch, OnOff(s->ABTestEnable));
  Show(mAdTestValue, ABTestGroupName(s->DefaultABTestGroup));
  Show(mTimeCheckSwitch, OnOff(s->NTP_CHECK_ENABLE));
}

// The dropdown index is used directly as the value: 0 and 1 for the switches, the enum's number
// for log type and ad type. The option order in the template must therefore follow the enums.
void GameConfigComponent::ShowCurConfigInfo() {
  const GameSettings* s = GameSettings::Instance();
  if (!s) return;
  Select(mGMDropDown, GAME_CONFIG_GMENABLE, s->GM_TOOL_ENBALE ? 1 : 0);
  Select(mDebugDropDown, GAME_CONFIG_DEBUGENABLE, s->DEBUGGER_ENALE ? 1 : 0);
  Select(mLogDropDown, GAME_CONFIG_LOGENABLE, s->LOG_ENALE ? 1 : 0);
  Select(mLogTypeDropDown, GAME_CONFIG_LOGTYPE, static_cast<int>(s->LOG_TYPE));
  Select(mAdDropDown, GAME_CONFIG_ADTYPE, static_cast<int>(s->AdShowType));
  Select(mFPSDropDown, GAME_CONFIG_FPS, s->SHOW_FPS ? 1 : 0);
}

// SaveData must run first, because SetGameConfigSaveData reads the store and not the dropdowns.
void GameConfigComponent::ButtonClick(const std::string& parameter) {
  if (parameter != "close") return;
  if (mRootNode) mRootNode->SetActive(false);
  SaveData();
  SetGameConfigSaveData();
}

// Each assigned dropdown is written, touched or not, so after the first close its stored value
// decides what the panel shows. An unassigned one leaves its key as it was.
void GameConfigComponent::SaveData() {
  auto store = [](std::string_view key, const engine::Ref<engine::Dropdown>& dropdown) {
    if (dropdown) PlayerPrefsEx::SetInt(key, dropdown->value());
  };
  store(GAME_CONFIG_GMENABLE, mGMDropDown);
  store(GAME_CONFIG_DEBUGENABLE, mDebugDropDown);
  store(GAME_CONFIG_LOGENABLE, mLogDropDown);
  store(GAME_CONFIG_LOGTYPE, mLogTypeDropDown);
  store(GAME_CONFIG_ADTYPE, mAdDropDown);
  store(GAME_CONFIG_FPS, mFPSDropDown);
}

// A key that was not stored leaves its setting alone, so the defaults given to GetInt do not
// override the build's values.
void GameConfigComponent::SetGameConfigSaveData() {
  GameSettings* s = GameSettings::Instance();
  if (!s) return;
  if (PlayerPrefsEx::HasKey(GAME_CONFIG_GMENABLE)) s->SetGMEnable(PlayerPrefsEx::GetInt(GAME_CONFIG_GMENABLE, 0) != 0);
  if (PlayerPrefsEx::HasKey(GAME_CONFIG_DEBUGENABLE))
    s->SetDebugEnable(PlayerPrefsEx::GetInt(GAME_CONFIG_DEBUGENABLE, 0) != 0);
  // The log type is applied only together with the log switch: a stored type without a stored
  // switch has no effect, and a switch without a type uses type 0.
  if (PlayerPrefsEx::HasKey(GAME_CONFIG_LOGENABLE))
    s->SetLogEnable(PlayerPrefsEx::GetInt(GAME_CONFIG_LOGENABLE, 0) != 0,
                    static_cast<engine::LogType>(PlayerPrefsEx::GetInt(GAME_CONFIG_LOGTYPE, 0)));
  if (PlayerPrefsEx::HasKey(GAME_CONFIG_ADTYPE))
    s->SetAdType(static_cast<AD_SHOW_TYPE>(PlayerPrefsEx::GetInt(GAME_CONFIG_ADTYPE, 0)));
  if (PlayerPrefsEx::HasKey(GAME_CONFIG_FPS)) s->SetFPSEnable(PlayerPrefsEx::GetInt(GAME_CONFIG_FPS, 0) != 0);
}

// Instantiated without a parent. Callers must handle null, which is returned after logging when
// the template does not load.
engine::GameObject* CreateGameConfigPanel() {
  auto tpl = engine::AssetCatalogue::Instance().Load<engine::Template>(std::string(GameConfigPanelTemplate));
  if (!tpl) {
    Log::Error("GM panel template missing: " + std::string(GameConfigPanelTemplate));
    return nullptr;
  }
  return tpl->Instantiate(nullptr);
}

void RegisterGameConfigTypes() {
  using engine::ComponentRegistry;
  // A second call returns at once, so several callers may ask for the registration without
  // repeating it.
  static bool done = false;
  if (done) return;
  done = true;
  ComponentRegistry::Register<GameConfigSwitchComponent>("GameConfigSwitchComponent")
      .Field("ClickIntervalTime", &GameConfigSwitchComponent::ClickIntervalTime)
      .Field("RequestTarget", &GameConfigSwitchComponent::RequestTarget);
  using C = GameConfigComponent;
  // The quoted strings are the names under which the members are registered, so renaming a C++
  // member does not rename its entry.
  ComponentRegistry::Register<C>("GameConfigComponent")
      .Field("mRootNode", &C::mRootNode)
      .Field("mGMDropDown", &C::mGMDropDown)
      .Field("mDebugDropDown", &C::mDebugDropDown)
      .Field("mLogDropDown", &C::mLogDropDown)
      .Field("mLogTypeDropDown", &C::mLogTypeDropDown)
      .Field("mAdDropDown", &C::mAdDropDown)
      .Field("mFPSDropDown", &C::mFPSDropDown)
      .Field("mGMSwicth", &C::mGMSwicth)
      .Field("mDebugSwitch", &C::mDebugSwitch)
      .Field("mLogSwitch", &C::mLogSwitch)
      .Field("mLogType", &C::mLogType)
      .Field("mGuideSwitch", &C::mGuideSwitch)
      .Field("mFiveStarSwitch", &C::mFiveStarSwitch)
      .Field("mAdsType", &C::mAdsType)
      .Field("mAdTestSwitch", &C::mAdTestSwitch)
      .Field("mAdTestValue", &C::mAdTestValue)
      .Field("mTimeCheckSwitch", &C::mTimeCheckSwitch)
      .Method("ButtonClick", &C::ButtonClick);
}

}  // namespace game
