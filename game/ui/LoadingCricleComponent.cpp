/*
 * Raises and lowers the loading overlay in two stages. Adding activates the root at once and the
 * spinner's container after the delay, with the waiting call and the rotation each held as a
 * tween. Removing cancels both before the root goes down, and a further add is ignored while the
 * root is active.
 */
#include "game/ui/LoadingCricleComponent.hpp"

#include "engine/anim/Shortcuts.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"

namespace game {

void LoadingCricleComponent::Awake() { gManager = this; }

void LoadingCricleComponent::OnDestroy() {
  if (delayedShow_) delayedShow_->Kill(false);
  if (spin_) spin_->Kill(false);
  if (gManager == this) gManager = nullptr;
}

engine::GameObject* LoadingCricleComponent::Container() const {
  engine::GameObject* c = cricle.get();
  if (!c) return nullptr;
  // A spinner without a parent serves as its own container.
  return c->parent() ? c->parent() : c;
}

bool LoadingCricleComponent::IsUp() const { return rootNode && rootNode->activeSelf(); }

bool LoadingCricleComponent::IsSpinnerShown() const {
  engine::GameObject* c = Container();
  return IsUp() && c && c->activeInHierarchy();
}

void LoadingCricleComponent::AddLoadingCricle(float delay) {
  if (!rootNode || rootNode->activeSelf()) return;  // already up: the earlier delay stands
  rootNode->SetActive(true);
  if (delay <= 0) {
    Show();
    return;
  }
  engine::Ref<LoadingCricleComponent> self(this);
  delayedShow_ = engine::Tweens::DelayedCall(delay, [self] {
    if (!self) return;
    // The handle is dropped once the call has fired, so Hide and OnDestroy find only a call that
    // is still waiting.
    self->delayedShow_.reset();
    self->Show();
  }, this);
}

void LoadingCricleComponent::Show() {
  engine::GameObject* container = Container();
  if (!container) return;
  container->SetActive(true);
  if (spin_) spin_->Kill(false);
  // Half a turn a second, a hundred times, then it stands still.
  spin_ = engine::tween::LocalRotate(cricle->transform(), {0, 0, 180}, 1.f, engine::RotateMode::FastBeyond360)
              ->SetEase(engine::Ease::Linear)
              ->SetLoops(100, engine::LoopType::Incremental);
}

void LoadingCricleComponent::Hide() {
  if (delayedShow_) delayedShow_->Kill(false);
  delayedShow_.reset();
  if (spin_) spin_->Kill(true);
  spin_.reset();
  if (engine::GameObject* container = Container()) container->SetActive(false);
}

void LoadingCricleComponent::RemoveLoadingCricle() {
  if (!IsUp()) return;
  // Hide has to cancel the waiting call: if it fired after the removal, it would activate the
  // container, and the next add would show the spinner without its delay.
  Hide();
  rootNode->SetActive(false);
}

}  // namespace game
