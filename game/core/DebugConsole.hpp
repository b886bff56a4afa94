// The in-game debug console switch. Starting it is all the settings ask; the console's view
// belongs to the UI layer, which reads IsStarted.
#pragma once

namespace game {

class DebugConsole {
 public:
  static void Start() { started_ = true; }
  static bool IsStarted() { return started_; }
  static void Reset() { started_ = false; }

 private:
  static inline bool started_ = false;
};

}  // namespace game
