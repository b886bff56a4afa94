// The tutorial driver, as far as the player model reads it: the step in progress.
#pragma once
#include <memory>
#include <string>

namespace game {

// One tutorial step.
struct GuideItem {
  int32_t groupID = 0;
  int32_t index = 0;
};

class GuideManager {
 public:
  static GuideManager* Instance() {
    static GuideManager instance;
    return &instance;
  }
  // Null while no tutorial step runs.
  std::shared_ptr<GuideItem> mCurGuide;
};

}  // namespace game
