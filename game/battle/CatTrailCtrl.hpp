// Switches a moving object's trail by its speed: the slow trail while it moves slowly, the fast
// one while it moves fast; standing still keeps whichever was last chosen. The carrying scene
// sets the two effects; no game code refers to it.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

class CatTrailCtrl : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> mObj1;  // slow trail
  engine::Ref<engine::ParticleSystem> mObj2;  // fast trail
  float mSpeed = 10;                          // world units per second
  engine::Vec3 mLastPos;

  void Start() override;
  void Update() override;
  // One frame of dt seconds at the object's current position.
  void Step(float dt);
};

void RegisterCatTrailTypes();

}  // namespace game
