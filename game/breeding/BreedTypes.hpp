// Registers the component types the breeding ground's templates name (the scene, its layouts
// and nests, the unit views' parts and the world figures they are drawn with).
#pragma once

namespace game {
void RegisterBreedTypes();
}  // namespace game
