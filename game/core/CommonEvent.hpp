// Boot-scene component that turns the app's focus changes into app-level routes.
#pragma once
#include "game/core/CustomBehaviour.hpp"

namespace game {

class CommonEvent : public CustomBehaviour {
 public:
  void Start() override;
  void OnApplicationFocus(bool focused) override;

  void OnGameShow();
  void OnGameHide();
  // The app's quit is not hooked; nothing calls it.
  void OnGameQuit();
};

}  // namespace game
