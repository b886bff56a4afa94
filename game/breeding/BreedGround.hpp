// The ground's manager and its scene, as the creatures and their actions reach them.
#pragma once
#include "game/breeding/BreedManager.hpp"
#include "game/breeding/BreedScene.hpp"

namespace game::breeding {

inline BreedManager& Manager() { return *BreedManager::Instance(); }
inline BreedScene* Scene() { return BreedManager::Instance()->mScene.get(); }

}  // namespace game::breeding
