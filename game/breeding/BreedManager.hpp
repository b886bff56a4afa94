// The breeding-ground manager; lives for the process, across scene loads.
#pragma once
#include "engine/core/Object.hpp"
#include "game/breeding/BreedScene.hpp"

namespace game {

class BreedManager {
 public:
  static BreedManager* Instance();
  // A fresh manager in place of the one that held the last scene's objects (tests).
  static void ResetInstance();
  // Set when the main scene's breeding scene starts; a destroyed scene reads as none.
  engine::Ref<BreedScene> mScene;
};

}  // namespace game
