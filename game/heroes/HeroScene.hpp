// What the hero screens ask of the breeding scene: its camera views, the hero area's transition
// and the cocoon opening. Each acts on the running breeding scene and does nothing without one.
// The cocoon calls are hooks: the breeding scene's cocoon animation is reached through them.
#pragma once
#include <functional>

namespace game::hero_scene {

void ChangeCameraToDefault();
void ChangeCameraToTree();
void StartChangeGodScene();
void StartChrysalisAni(int quality);
void EndChrysalisAni();

// Installed where the breeding scene's cocoon animation lives; tests record through them.
inline std::function<void(int quality)> startChrysalisAni;
inline std::function<void()> endChrysalisAni;

}  // namespace game::hero_scene
