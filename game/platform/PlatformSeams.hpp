// Points the player model's analytics and rewarded-video seams at this library's facades.
// Start-up calls it at boot; tests of the model that watch the platform call it in their fixture.
#pragma once

namespace game {

void InstallPlatformSeams();

}  // namespace game
