// Plays the first minute of a new player for unattended runs: acknowledges a notice, picks the
// guest login when the login panel is offered and taps the enter button once the loading screen shows it.
#pragma once
#include "engine/core/Component.hpp"

namespace mantis_app {

class AutoEnter : public engine::Component {
 public:
  void Update() override;

 private:
  bool loginPicked_ = false;
  bool entered_ = false;
};

// Adds the driver to the persistent scene of the current engine.
void StartAutoEnter();

}  // namespace mantis_app
