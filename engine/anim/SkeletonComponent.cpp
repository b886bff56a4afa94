/*
 * Ties a skeleton and its animation state to a component and steps the enabled figures once per
 * frame. Initialize builds both from the data asset, and enabling a figure adds it to the runner's
 * registry. Step then calls Advance, which lets an animator pick the animation if asked to,
 * updates the state and writes the pose.
 */
#include "engine/anim/SkeletonComponent.hpp"

#include "engine/anim/Tween.hpp"
#include "engine/assets/Template.hpp"
#include "engine/world/Animator.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"

namespace engine {

void SkeletonComponent::Awake() {
  if (skeletonDataAsset && !skeleton_) Initialize(false);
}

void SkeletonComponent::OnEnable() { SkeletonRunner::Get().figures.Add(this); }
void SkeletonComponent::OnDisable() { SkeletonRunner::Get().figures.Remove(this); }

void SkeletonComponent::Initialize(bool overwrite) {
  if (skeleton_ && !overwrite) return;
  skeleton_.reset();
  state_.reset();
  if (!skeletonDataAsset) {
    WarnUnsetReference(this, "skeletonDataPath");
    return;
  }
  skeleton_ = std::make_unique<Skeleton>(skeletonDataAsset);
  skeleton_->color = tint_;
  if (!initialSkinName.empty()) skeleton_->SetSkin(initialSkinName);
  state_ = std::make_unique<engine::AnimationState>(skeletonDataAsset);
  if (!startingAnimation.empty()) state_->SetAnimation(0, startingAnimation, startingLoop);
  // Poses the figure at time 0 of its starting animation, so it need not wait for the first
  // Advance.
  state_->Apply(*skeleton_);
}

void SkeletonComponent::ClearState() {
  if (state_) state_->ClearTracks();
}

std::string SkeletonComponent::AnimationName() const {
  auto e = state_ ? state_->GetCurrent(0) : nullptr;
  return e && !e->isEmpty() ? e->animationName() : std::string();
}

void SkeletonComponent::SetAnimationName(const std::string& n) {
  if (!state_) return;
  if (n.empty()) state_->ClearTrack(0);
  else state_->SetAnimation(0, n, startingLoop);
}

void SkeletonComponent::SetColor(Color c) {
  // Stored apart from the skeleton, so a tint set before Initialize is kept and a rebuild can
  // apply it again.
  tint_ = c;
  if (skeleton_) skeleton_->color = c;
}

void SkeletonComponent::Advance(float scaledDt, float unscaledDt) {
  if (!state_) return;
  if (followAnimator) Follow();
  Ref<Component> self(this);
  state_->Update((unscaledTime ? unscaledDt : scaledDt) * timeScale);
  // A listener may have destroyed the figure or rebuilt it.
  if (self && state_ && skeleton_) state_->Apply(*skeleton_);
}

void SkeletonComponent::Follow() {
  const Animator* a = gameObject()->GetComponent<Animator>();
  if (!a || a->enterCount() == followed_) return;
  // Recorded even if the state has no matching animation, so the lookup runs once per entered
  // state and not every frame.
  followed_ = a->enterCount();
  const auto* s = a->controller() ? a->controller()->FindState(a->currentState()) : nullptr;
  if (s && skeleton_ && skeleton_->data().FindAnimation(s->name)) state_->SetAnimation(0, s->name, s->loop);
}

SkeletonRunner::SkeletonRunner() {
  // Tweens first, so a figure faded or moved this frame is posed after the move.
  TweenRunner::Get();
  system_ = Engine::Current().AddSystem(Engine::Phase::LateUpdate, [this] { Step(); });
}

SkeletonRunner::~SkeletonRunner() {
  // At shutdown the engine may already be gone, so Current() is used only while there is one.
  if (Engine::HasCurrent()) Engine::Current().RemoveSystem(system_);
}

void SkeletonRunner::Step() {
  float dt = Time::deltaTime(), udt = Time::unscaledDeltaTime();
  figures.ForEach([&](SkeletonComponent* f) {
    if (f->isActiveAndEnabled()) f->Advance(dt, udt);
  });
}

}  // namespace engine
