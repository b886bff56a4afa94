// Skeletal figures as components: SkeletonAnimation in the world, SkeletonGraphic in the UI.
// Both keep a skeleton and an animation state built from a data asset. The skeleton runner
// steps every enabled figure on an active object once per frame as a LateUpdate system,
// after the tween runner, in the order the figures were enabled: state update (which
// delivers start, event, complete and end callbacks), then the pose.
#pragma once
#include <memory>
#include <string>

#include "engine/anim/Skeleton.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Engine.hpp"
#include "engine/world/Registry.hpp"

namespace engine {

class SkeletonComponent : public Component {
 public:
  SkeletonComponent() { receivesFrameCalls_ = false; }

  std::shared_ptr<SkeletonData> skeletonDataAsset;
  std::string startingAnimation;
  bool startingLoop = false;
  std::string initialSkinName;
  float timeScale = 1;
  bool unscaledTime = false;
  // The figure plays the animation named as the state its object's animator enters (the phone
  // engine's animator-driven skeleton); a state without such an animation leaves it as it is.
  bool followAnimator = false;

  // Builds skeleton and state from the data asset; overwrite rebuilds a figure already built.
  void Initialize(bool overwrite = false);
  bool valid() const { return skeleton_ != nullptr; }
  Skeleton* skeleton() const { return skeleton_.get(); }
  engine::AnimationState* animationState() const { return state_.get(); }
  void ClearState();

  // The animation on track 0 (empty when none); setting plays it with startingLoop.
  std::string AnimationName() const;
  void SetAnimationName(const std::string& name);

  // Tint: the skeleton's colour.
  Color color() const { return skeleton_ ? skeleton_->color : tint_; }
  void SetColor(Color c);

  void Advance(float scaledDt, float unscaledDt);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Follow();
  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<engine::AnimationState> state_;
  Color tint_ = Color::white();
  int followed_ = 0;  // the animator's enter count last played
};

class SkeletonAnimation : public SkeletonComponent {
 public:
  SkeletonAnimation() { drawKind_ = DrawKind::WorldFigure; }
};

// The UI figure; raycastTarget is read by the UI's event system.
class SkeletonGraphic : public SkeletonComponent {
 public:
  SkeletonGraphic() { drawKind_ = DrawKind::UiFigure; }
  bool raycastTarget = false;
};

class SkeletonRunner : public EngineService {
 public:
  SkeletonRunner();
  ~SkeletonRunner() override;
  static SkeletonRunner& Get() { return Engine::Current().Service<SkeletonRunner>(); }
  Registry<SkeletonComponent> figures;
  void Step();

 private:
  int system_ = 0;
};

}  // namespace engine
