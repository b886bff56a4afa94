// "MainScene": the breeding ground from its template and the main-screen HUD over it.
#pragma once
#include <any>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "game/core/CustomBehaviour.hpp"
#include "game/mainscreen/HudBars.hpp"

namespace engine {
class Scene;
}  // namespace engine

namespace game {

// The scene's top bar, under the name the start-up checks knew it by.
using MainSceneCurrencyBar = HeadWidget;

// Keeps the HUD's tutorial steps unchecked while a dialog is open.
class GuideStepsGate : public CustomBehaviour {
 public:
  static constexpr float kQuietSeconds = 3.f;
  engine::Ref<engine::GameObject> mSteps;
  float mQuietTime = 0;
  void Update() override;
};

void BuildMainScene(engine::Scene& scene);

}  // namespace game
