// The player's taps on the breeding ground besides dragging: the world-space buttons (the scene's
// OnClick with the button's name), the food throw while food mode is on, and the drop areas
// around the toad, the tree hole and the exit that a dragged mantis is tested against. The tap
// components of the food tree, the tree hole and the coins are declared in BreedTapComponents.hpp.
#pragma once
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"

namespace game {

class BreedScene;

class BreedSceneTaps {
 public:
  explicit BreedSceneTaps(BreedScene& scene) : mScene(scene) {}
  BreedSceneTaps(const BreedSceneTaps&) = delete;
  BreedSceneTaps& operator=(const BreedSceneTaps&) = delete;

  // Editor references.
  engine::Ref<engine::GameObject> mFoodOpenObject, mFoodStartObject;
  engine::Ref<engine::GameObject> mSellCenterObject, mHoleCenterObject, mOutCenterObject;

  void OnClick(const std::string& name);
  // Food mode: a release inside the walking area throws one food there.
  void UpdateFoodControll();
  void ThrowFoodAt(const engine::Vec3& tapPos);
  // Drop areas: within a radius (x and y only) of their centre objects; never without one.
  bool IsInSellRect(const engine::Vec3& tarPos) const;
  bool IsInWillSellRect(const engine::Vec3& tarPos) const;
  bool IsInHoleRect(const engine::Vec3& tarPos) const;
  bool IsInOutRect(const engine::Vec3& tarPos) const;

 private:
  BreedScene& mScene;
};

}  // namespace game
