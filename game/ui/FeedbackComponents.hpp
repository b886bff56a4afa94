// Small feedback components placed on templates: frame-by-frame animation of a UI image or a
// sprite renderer, an animator helper that reports a state's progress, a rolling counter, a
// shake, and the banner that announces a finished main task.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/routine/Routine.hpp"
#include "game/core/MessageManager.hpp"

namespace engine {
class Animator;
class Image;
class Sprite;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

struct AnimationInfo {
  std::string name;
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
};

// The frame stepping both frame animations share; each shows frames on its own target.
class FrameAnimationBase : public engine::Component {
 public:
  float timeSclae = 1;
  std::vector<AnimationInfo> animations;
  bool autoPlay = true;  // not read
  bool loop = true;
  bool autoDestroy = false;
  std::string defaultName;
  float intervalTime = 0.1f;
  float curTime = 0;
  bool isPlaying = false;
  int curIndex = 0;
  std::optional<std::vector<std::shared_ptr<engine::Sprite>>> curSprites;

  void Play(const std::string& animationName, bool loop);
  void PlayFrame(int index);
  void Stop();
  void StopAndSetFrame(int index);
  bool IsPlaying() const { return isPlaying; }

  void Awake() override;
  void Update() override;

 protected:
  virtual void TakeTarget() = 0;
  virtual void ShowSprite(const std::shared_ptr<engine::Sprite>& sprite) = 0;
  virtual void OnPlayFound() {}
  virtual void OnStopped() {}
};

class FrameAnimationComponent : public FrameAnimationBase {
 public:
  engine::Ref<engine::Image> frameImage;

 protected:
  void TakeTarget() override;
  void ShowSprite(const std::shared_ptr<engine::Sprite>& sprite) override;
};

class SpriteFrameAnimationComponent : public FrameAnimationBase {
 public:
  engine::Ref<engine::SpriteRenderer> frameSprite;
  void SetEffectScale(float scale_x, float scale_y, float scale_z);

 protected:
  void TakeTarget() override;
  void ShowSprite(const std::shared_ptr<engine::Sprite>& sprite) override;
  void OnPlayFound() override;
  void OnStopped() override;
};

class AnimatorHelper : public engine::Behaviour {
 public:
  std::string AnimName;

  void Play(const std::string& animName, std::function<void()> finishEvent);
  // A routine that plays the state to its end.
  engine::Routine Play(std::string animName);
  engine::Routine PlayProgress(std::string animName, float progress, std::function<void()> progressEvent,
                               std::function<void()> finishEvent);
  void Pause();
  void GoOnPlay();
};

// A counter text that rolls towards its target.
class NumberComponent : public engine::Component {
 public:
  float mSpeed = 1;
  engine::Ref<engine::Text> mText;
  int _number = 0;
  float mTime = 0;
  float mCurNumber = 0;
  float mCurSpeed = 0;

  int mNumber() const { return _number; }
  void SetmNumber(int value);
  void UpdateSpeed();
  void ForceSetNumber(int number);

  void Awake() override;
  void Update() override;

 private:
  void Show();
};

class ShakeComponent : public engine::Component, public IMessageHandler {
 public:
  bool mIsRun = false;
  float shakeTime = 0.3f;
  bool isHorizontal = true;
  bool isVertical = true;
  float shakeAmount = 0.7f;
  bool isAmountLess = false;
  float mRunTime = 0;
  float mShakeAmount = 0;
  engine::Vec3 mPos;
  engine::Vec3 mInitPos;
  float mOffsetAmountLess = 0;

  void RunShake() { mIsRun = true; }
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
};

// The banner that announces a finished main task.
class ShowFinishedEffectComponent : public engine::Component {
 public:
  static inline ShowFinishedEffectComponent* Instance = nullptr;
  engine::Ref<engine::Animator> mEffectAnim;
  engine::Ref<engine::Text> mText;

  ShowFinishedEffectComponent() { receivesFrameCalls_ = false; }
  void ShowEffect(const std::string& text);

  void Awake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
};

// A random point inside the unit sphere, from the engine's generator.
engine::Vec3 RandomInsideUnitSphere();

}  // namespace game
