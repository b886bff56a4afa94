// A progress bar: the bar image's width is the full width times the progress, with an
// optional percentage text ("45%").
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ProgressBarComponent : public engine::Component {
 public:
  engine::Ref<engine::Image> progressBar;
  float progressBarWidth = 0;
  engine::Ref<engine::Text> percentText;

  ProgressBarComponent() { receivesFrameCalls_ = false; }

  // Not clamped here.
  void SetProgress(float progress);
};

}  // namespace game
