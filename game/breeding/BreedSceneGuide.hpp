// The tutorial's hooks on the breeding ground: what the ground does when a tutorial step starts
// or ends (bound by the step's event name), the intruder step's wait, and the pointer at the
// first nest. The tutorial driver sits above this library and is reached through its seam.
#pragma once
#include <string>

#include "engine/core/GameObject.hpp"

namespace game {

class BreedScene;

class BreedSceneGuide {
 public:
  explicit BreedSceneGuide(BreedScene& scene) : mScene(scene) {}
  BreedSceneGuide(const BreedSceneGuide&) = delete;
  BreedSceneGuide& operator=(const BreedSceneGuide&) = delete;

  float mGuideAttackBossTimer = 0;
  // Editor references: the pointer over the tutorial coin, the drag-together step's mark and line.
  engine::Ref<engine::GameObject> mGuideGoldObject, mGuideMoveTargetObject, mGuideMoveLineObject;
  // The pointer at nest 0, a screen-space object.
  engine::Ref<engine::GameObject> mGuideEggObject;

  void StartGuideEvent(const std::string& guideID);
  void EndGuideEvent(const std::string& guideID);
  // The intruder step's wait, on real frame time.
  void UpdateGuideAttackBoss(float t);
  // The screen point of nest 0 for the egg pointer.
  void PlaceGuideEggObject();

 private:
  BreedScene& mScene;
};

}  // namespace game
