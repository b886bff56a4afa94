// The hidden GM configuration panel: eight quick taps on a designated image ask the developer
// permission service whether the logged-in user may change developer settings; when it says so,
// the panel shows the build's values and six editable ones, stored in the save store and applied
// to the settings for the run when it closes.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Object.hpp"
#include "game/core/CustomBehaviour.hpp"
#include "game/core/TemplatePaths.hpp"

namespace engine {
class Dropdown;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class GameConfigSwitchComponent : public CustomBehaviour {
 public:
  int ClickIntervalTime = 2;
  int RequestTarget = 8;
  int ClickCount = 0;

  static constexpr std::string_view PermissionPath = "/tools/testPermission";

  void Start() override;
  void OnDestroy() override;
  void ButtonClick();
  void ShowGameConfig();
  // Asks the permission service; exactly one of the two runs, on the main thread.
  static void GetPermission(std::function<void(int)> success, std::function<void(const std::string&)> fail);
  // The service's address for the request: https, or plain http to this machine only; none when
  // the setting is empty or names anything else.
  static std::optional<std::string> PermissionUrl(const std::string& baseAddress);

 private:
  int64_t mInvoke = 0;
};

class GameConfigComponent : public engine::Component {
 public:
  static inline GameConfigComponent* Instance = nullptr;

  static constexpr std::string_view GAME_CONFIG_GMENABLE = "GAME_CONFIG_GMENABLE";
  static constexpr std::string_view GAME_CONFIG_DEBUGENABLE = "GAME_GM_CONFIG_DEBUGENABLE";
  static constexpr std::string_view GAME_CONFIG_LOGENABLE = "GAME_GM_CONFIG_LOGENABLE";
  static constexpr std::string_view GAME_CONFIG_LOGTYPE = "GAME_GM_CONFIG_LOGTYPE";
  static constexpr std::string_view GAME_CONFIG_ADTYPE = "GAME_GM_CONFIG_ADTYPE";
  static constexpr std::string_view GAME_CONFIG_FPS = "GAME_GM_CONFIG_FPS";

  engine::Ref<engine::GameObject> mRootNode;
  engine::Ref<engine::Dropdown> mGMDropDown, mDebugDropDown, mLogDropDown, mLogTypeDropDown, mAdDropDown,
      mFPSDropDown;
  engine::Ref<engine::Text> mGMSwicth, mDebugSwitch, mLogSwitch, mLogType, mGuideSwitch, mFiveStarSwitch, mAdsType,
      mAdTestSwitch, mAdTestValue, mTimeCheckSwitch;

  GameConfigComponent() { receivesFrameCalls_ = false; }
  void Awake() override;
  void OnDestroy() override;

  void ShowGameConfig();
  void ShowStartConfigInfo();
  void ShowCurConfigInfo();
  void ButtonClick(const std::string& parameter);
  void SaveData();
  // Applies every stored key to the settings.
  void SetGameConfigSaveData();
};

// The panel's template, as it is placed over the main scene's HUD.
inline constexpr std::string_view GameConfigPanelTemplate = TemplatePaths::GmConfigPanel;
// Puts the panel (hidden) into the running scene; null when its template is missing.
engine::GameObject* CreateGameConfigPanel();

void RegisterGameConfigTypes();

}  // namespace game
