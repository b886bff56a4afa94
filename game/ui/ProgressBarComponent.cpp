/*
 * Writes a progress value to the bar's width and its label, skipping whichever is not set.
 */
#include "game/ui/ProgressBarComponent.hpp"

#include <string>

#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace game {

void ProgressBarComponent::SetProgress(float progress) {
  if (progressBar)
    if (auto* rt = progressBar->rectTransform()) rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, progressBarWidth * progress);
  // Cuts off rather than rounds: 0.4567 gives 456, then 45.
  if (percentText) percentText->text = std::to_string(static_cast<int>(progress * 1000) / 10) + "%";
}

}  // namespace game
