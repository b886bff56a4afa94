// The start-up scene's user interface: one 1080x1920 canvas holding, bottom to top, the loading
// screen, the dialog layer, the finished-task banner, the reward effects, the tips, the confirm
// popup, the scene mask and the loading overlay. The reward effects are a shared widget: their
// layer needs the widget types registered first.
#pragma once
#include <string>
#include <string_view>

#include "game/core/TemplatePaths.hpp"

namespace engine {
class GameObject;
}

namespace game {

struct UiRoot {
  static constexpr std::string_view LoadingScreen = "Dialog/Common/LoadingComponent.json";
  static constexpr std::string_view DialogLayer = "Dialog/Common/DialogManager.json";
  static constexpr std::string_view FinishedEffect = "Dialog/Common/ShowFinishedEffectComponent.json";
  static constexpr std::string_view RewardEffects = "Dialog/Common/ShowRewardComponent.json";
  static constexpr std::string_view TipLayer = "Dialog/Common/TipComponent.json";
  static constexpr std::string_view PopDialog = "Dialog/Common/PopComponent.json";
  static constexpr std::string_view TransitionMask = "Dialog/Common/TransitionScene.json";
  static constexpr std::string_view LoadingCricle = "Dialog/Common/LoadingCricleComponent.json";
  // The frame-rate overlay ("DebugInfo"), over every scene; the settings show and hide it.
  static constexpr std::string_view FrameRateOverlay = TemplatePaths::FrameRateOverlay;

  // Builds the canvas and its layers (registering the UI types first); persistent keeps it
  // across scene changes. A layer whose template cannot be loaded is logged and left out.
  static engine::GameObject* Create(bool persistent = true);
};

}  // namespace game
