// The main-screen HUD, as far as the run state sees it: it takes the first-entry mark and
// drives the delayed-dialog queue.
#pragma once
#include "game/ui/BaseDialog.hpp"

namespace game {

class MainDialog : public BaseDialog {
 public:
  void Start() override;
  // Whether this start was the first of the run.
  bool mIsFirstEntry = false;
};

}  // namespace game
