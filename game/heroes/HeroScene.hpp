// What the hero screens ask of the breeding scene: its camera views, the hero area's transition
// and the cocoon opening. Each acts on the running breeding scene and does nothing without one.
// The cocoon calls go to an installed hook when there is one (tests record through them).
#pragma once
#include <functional>

namespace game::hero_scene {

void ChangeCameraToDefault();
void ChangeCameraToTree();
void StartChangeGodScene();
void StartChrysalisAni(int quality);
void EndChrysalisAni();

// Stand in for the breeding scene's cocoon animation while set.
inline std::function<void(int quality)> startChrysalisAni;
inline std::function<void()> endChrysalisAni;

}  // namespace game::hero_scene
