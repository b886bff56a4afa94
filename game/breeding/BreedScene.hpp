// The breeding ground of the main scene, as far as the player model reaches into it.
#pragma once
#include <memory>

#include "engine/routine/Routine.hpp"
#include "engine/core/GameObject.hpp"

namespace game {

struct MyMantisInfo;

class BreedScene : public engine::Behaviour {
 public:
  // The need-sell hint that the release tip shows.
  engine::Ref<engine::GameObject> mNeedSellObject;
  // Puts a newly owned mantis into the ground as a creature (asynchronous, no result).
  virtual void AddMantisUnit(std::shared_ptr<MyMantisInfo> mantisInfo);
  virtual void ChangeCameraToHole();
};

}  // namespace game
