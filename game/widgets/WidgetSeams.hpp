// Points the player model's reward feedback at the shared widgets: the reward effects and the
// finished-task banner of the interface overlays.
#pragma once

namespace game {

void InstallWidgetSeams();

}  // namespace game
