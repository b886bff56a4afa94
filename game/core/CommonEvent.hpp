// Boot-scene component that turns the app's focus changes into app-level routes.
#pragma once
#include "game/core/CustomBehaviour.hpp"

namespace game {

class CommonEvent : public CustomBehaviour {
 public:
  void Start() override;
  void OnApplicationFocus(bool focused) override;
  // However the game ends (window closed, time up, a stop signal), the save trigger hears it.
  void OnApplicationQuit() override { OnGameQuit(); }

  void OnGameShow();
  void OnGameHide();
  void OnGameQuit();
};

}  // namespace game
