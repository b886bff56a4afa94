// "MainScene": the breeding ground from its template, and, until the main-screen HUD moves in,
// the top bar's currency counts read from the player model, kept current on "MSG_UPDATE_PROPS".
#pragma once
#include <any>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/core/MessageManager.hpp"

namespace engine {
class Scene;
class Text;
}  // namespace engine

namespace game {

class MainSceneCurrencyBar : public engine::Component, public IMessageHandler {
 public:
  static inline MainSceneCurrencyBar* Instance = nullptr;
  // The props shown, left to right, and the text of each count.
  std::vector<std::string> mPropIds;
  std::vector<engine::Ref<engine::Text>> mCountTexts;

  void Awake() override { Instance = this; }
  void Start() override;
  void OnDestroy() override;
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;
  void Refresh();
};

void BuildMainScene(engine::Scene& scene);

}  // namespace game
