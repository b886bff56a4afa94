// Boot-scene component that asks for the player record to be saved: every 60 s of scaled time
// and whenever the app loses focus (the focus save does not restart the 60 s timer).
#pragma once
#include "game/core/CustomBehaviour.hpp"
#include "game/core/MessageManager.hpp"

namespace game {

class SaveDataManager : public CustomBehaviour, public IMessageHandler {
 public:
  static constexpr float SaveIntervalSeconds = 60.f;

  void Start() override;
  void OnDestroy() override;
  void SaveGameData();
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;
};

}  // namespace game
