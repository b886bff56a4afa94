/*
 * Animates one damage number from the name and progress of its animator's current state. Awake
 * secures the animator and the text, and Update then computes position, scale and color afresh
 * from the normalized time, so nothing accumulates between frames. Outside the show states it
 * leaves the object as it is.
 */
#include "game/battle/BattleDamageNumber.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/world/Animator.hpp"

namespace game {

const std::shared_ptr<engine::AnimatorController>& BattleDamageNumber::Controller() {
  static const std::shared_ptr<engine::AnimatorController> controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "DamageNumber";
    c->defaultState = "Idle";
    c->states = {{"Idle", 1, true, 1},
                 {"ShowDamage", 1, false, 1},
                 {"ShowDamageCrit", 1, false, 1},
                 {"ShowDamageR", 1, false, 1},
                 {"ShowDamageCritR", 1, false, 1}};
    return c;
  }();
  return controller;
}

void BattleDamageNumber::Awake() {
  engine::Animator* animator = GetComponent<engine::Animator>();
  if (!animator) animator = gameObject()->AddComponent<engine::Animator>();
  // A controller already set on the animator is kept; otherwise all numbers share the one static
  // controller.
  if (!animator->controller()) animator->SetController(Controller());
  animator_ = animator;
  if (!mText) mText = gameObject()->GetComponentInChildren<engine::Text>(true);
}

void BattleDamageNumber::Update() {
  engine::Animator* animator = animator_.get();
  if (!animator) return;
  const std::string& state = animator->currentState();
  // Ten is the length of "ShowDamage"; the rest of the name selects the look, so "ShowDamageCritR"
  // is critical and drifts right.
  if (state.size() < 10 || state.compare(0, 10, "ShowDamage") != 0) return;
  const bool crit = state.find("Crit") != std::string::npos;
  const bool right = state.back() == 'R';
  const float t = std::clamp(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.f, 1.f);
  // Halfway through, rise is 0.75: with mRise at 90 the number is already 67.5 up.
  const float rise = 1 - (1 - t) * (1 - t);  // eases out
  engine::Transform* tr = transform();
  tr->SetLocalPosition({(right ? 1 : -1) * mDrift * t, mRise * rise, 0});
  // A critical number pops in large and settles; a plain one settles from a little above 1.
  const float pop = t < 0.15f ? t / 0.15f : 1;
  const float scale = crit ? 1.9f - 0.5f * pop : 1.2f - 0.2f * pop;
  tr->SetLocalScale({scale, scale, 1});
  if (engine::Text* text = mText.get()) {
    engine::Color c = crit ? mCritColor : mColor;
    // Opaque until 0.7, then linear: at 0.85 the alpha is 0.5.
    c.a = t < 0.7f ? 1 : 1 - (t - 0.7f) / 0.3f;
    text->color = c;
  }
}

}  // namespace game
