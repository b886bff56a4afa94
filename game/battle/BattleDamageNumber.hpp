// The look of one floating damage number: an animator with the four show states (plain and
// critical, to the left and to the "R" right) and the motion each state plays on its object:
// a rise with a sideways drift, a pop for critical hits, a fade at the end. The HUD only places
// the number and picks the state.
#pragma once
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class Animator;
class AnimatorController;
class Text;
}  // namespace engine

namespace game {

class BattleDamageNumber : public engine::Component {
 public:
  // The number's text; without one the first text below.
  engine::Ref<engine::Text> mText;
  float mRise = 90;
  float mDrift = 50;
  engine::Color mColor{1, 0.95f, 0.88f, 1};
  engine::Color mCritColor{1, 0.42f, 0.1f, 1};

  void Awake() override;
  void Update() override;

  // Idle, then the four show states, one second each, not looping.
  static const std::shared_ptr<engine::AnimatorController>& Controller();

 private:
  engine::Ref<engine::Animator> animator_;
};

}  // namespace game
