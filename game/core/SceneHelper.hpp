// Switches scenes: covers the screen with the transition mask and the input-blocking overlay,
// optionally preloads assets the next scene needs, hands it a parameter map, loads it, records
// its name as the current scene and, when asked, opens the mask again.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Engine.hpp"
#include "game/core/ParamMap.hpp"

namespace game {

// State of the switches of one engine.
struct SceneSwitchState : engine::EngineService {
  std::shared_ptr<ParamMap> mSceneParameters = std::make_shared<ParamMap>();
  bool switching = false;
  std::string target;
};

class SceneHelper : public engine::Component {
 public:
  static inline SceneHelper* Instance = nullptr;
  static constexpr float kLoadingCircleDelay = 2.f;

  void Awake() override;
  void OnDestroy() override;

  // One switch at a time: a call made while a switch is under way is refused (warning, false,
  // nothing changes, `completed` never runs). Both run to the same screen in practice (a
  // double tap on "back"), and two loads racing would leave the later name recorded for the
  // earlier scene. A scene that fails to load takes the overlay and the mask down and puts
  // the previous scene name back; `completed` is not called.
  static bool LoadSceneAsync(const std::string& sceneName, std::shared_ptr<ParamMap> parameters, bool autoHideMask,
                             const std::vector<std::string>& preloadResList = {},
                             std::function<void()> completed = nullptr);

  static std::shared_ptr<ParamMap> GetParameter() { return State().mSceneParameters; }
  static void SetParameter(std::shared_ptr<ParamMap> parameters) { State().mSceneParameters = std::move(parameters); }
  static bool IsSwitching() { return State().switching; }

 private:
  static SceneSwitchState& State() { return engine::Engine::Current().Service<SceneSwitchState>(); }
};

}  // namespace game
