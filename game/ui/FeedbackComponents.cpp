/*
 * Independent components that give the player visual feedback: sprite frame animations, waiting on
 * an Animator, a rolling number, a shake and a banner. The frame animations share their playback
 * in FrameAnimationBase, whose subclasses supply the target and the way a sprite is drawn. The
 * number and the shake are also driven from Update, set going by a setter and by a message, while
 * the Animator helper waits in coroutines and the banner relies on tweens.
 */
#include "game/ui/FeedbackComponents.hpp"

#include <cmath>
#include <limits>

#include "engine/anim/Shortcuts.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "engine/world/Animator.hpp"
#include "engine/world/Renderer.hpp"
#include "game/core/Constant.hpp"
#include "game/core/Log.hpp"
#include "game/ui/UiHooks.hpp"

namespace game {

// ---------------------------------------------------------------- frame animations

void FrameAnimationBase::Awake() {
  TakeTarget();
  if (defaultName.empty()) return;
  for (auto& a : animations)
    if (a.name == defaultName) {
      Play(defaultName, loop);
      // Play sets the state but draws nothing, so the first picture has to be put up here.
      PlayFrame(0);
      return;
    }
  Log::Warning("FrameAnimationComponent dault animtion not find");
}

void FrameAnimationBase::Play(const std::string& animationName, bool loopIt) {
  curIndex = 0;
  for (auto& a : animations)
    if (a.name == animationName) {
      curSprites = a.sprites;
      loop = loopIt;
      isPlaying = true;
      OnPlayFound();
      return;
    }
  Log::Error("animation not find");
}

void FrameAnimationBase::PlayFrame(int index) {
  if (!curSprites) return;
  if (index < 0 || index >= static_cast<int>(curSprites->size())) {
    Log::Warning("帧数超过最大帧数");
    return;
  }
  curIndex = index;
  ShowSprite((*curSprites)[static_cast<size_t>(index)]);
}

void FrameAnimationBase::Stop() {
  // Without sprites Update and PlayFrame return at once until the next successful Play.
  curSprites.reset();
  isPlaying = false;
  OnStopped();
  if (autoDestroy) engine::Destroy(gameObject());
}

void FrameAnimationBase::StopAndSetFrame(int index) {
  // Must come before Stop, which drops the sprites PlayFrame needs.
  PlayFrame(index);
  Stop();
}

void FrameAnimationBase::Update() {
  if (!isPlaying || !curSprites || curSprites->size() <= 1) return;
  // timeSclae is a speed factor: intervalTime 0.1 at factor 2 gives 0.05 s a frame. With a factor
  // of 0 the interval is infinite, which holds the current picture.
  const float interval = intervalTime / timeSclae;
  // A zero or negative interval would step for ever within one frame.
  if (!(interval > 0)) return;
  curTime += engine::Time::deltaTime();
  const int count = static_cast<int>(curSprites->size());
  // Catches up after a long frame: with an interval of 0.05 and 0.12 gathered, two frames are
  // stepped and 0.02 is kept for the next Update.
  while (curTime >= interval) {
    curTime -= interval;
    if (++curIndex >= count) {
      curIndex = 0;
      if (!loop) {
        PlayFrame(0);
        Stop();
        return;
      }
    }
    PlayFrame(curIndex);
  }
}

void FrameAnimationComponent::TakeTarget() {
  if (!frameImage) frameImage = GetComponent<engine::Image>();
}
void FrameAnimationComponent::ShowSprite(const std::shared_ptr<engine::Sprite>& sprite) {
  if (auto* img = frameImage.get()) img->overrideSprite = sprite;
}

void SpriteFrameAnimationComponent::TakeTarget() {
  if (!frameSprite) frameSprite = GetComponent<engine::SpriteRenderer>();
}
void SpriteFrameAnimationComponent::ShowSprite(const std::shared_ptr<engine::Sprite>& sprite) {
  if (auto* r = frameSprite.get()) r->sprite = sprite;
}
void SpriteFrameAnimationComponent::OnPlayFound() {
  // Undoes OnStopped, which switches the renderer's object off, so a stopped effect can be seen
  // when played again.
  if (auto* r = frameSprite.get()) r->gameObject()->SetActive(true);
}
void SpriteFrameAnimationComponent::OnStopped() {
  if (auto* r = frameSprite.get()) r->gameObject()->SetActive(false);
}
void SpriteFrameAnimationComponent::SetEffectScale(float scale_x, float scale_y, float scale_z) {
  if (auto* r = frameSprite.get()) r->transform()->SetLocalScale({scale_x, scale_y, scale_z});
}

// ---------------------------------------------------------------- animator helper

void AnimatorHelper::Play(const std::string& animName, std::function<void()> finishEvent) {
  StartCoroutine(PlayProgress(animName, 1, nullptr, std::move(finishEvent)));
}

engine::Routine AnimatorHelper::Play(std::string animName) { co_await PlayProgress(std::move(animName), 1, nullptr, nullptr); }

// progress is a share of the animation's length: at 0.5 progressEvent runs halfway and finishEvent
// at 1. With progress 1 or more just finishEvent runs. Without an Animator the coroutine ends and
// neither is called.
engine::Routine AnimatorHelper::PlayProgress(std::string animName, float progress, std::function<void()> progressEvent,
                                             std::function<void()> finishEvent) {
  engine::Ref<engine::Animator> anim = GetComponent<engine::Animator>();
  if (!anim) {
    Log::Error("当前节点没有Animator");
    co_return;
  }
  AnimName = animName;
  anim->Play(animName);
  // A std::function and named conditions: lambdas kept across co_await trip gcc's
  // -Wsubobject-linkage in a batched build.
  const std::function<bool(float)> reached = [anim, animName](float t) {
    auto* a = anim.get();
    if (!a) return false;
    auto info = a->GetCurrentAnimatorStateInfo(0);
    return info.IsName(animName) && info.normalizedTime >= t;
  };
  // The Animator may still report the previous state right after Play, so the name has to match
  // before progress is measured.
  engine::WaitUntil started{[anim, animName] { return anim && anim->GetCurrentAnimatorStateInfo(0).IsName(animName); }};
  co_await std::move(started);
  engine::WaitUntil atProgress{[reached, progress] { return reached(progress); }};
  co_await std::move(atProgress);
  if (progress >= 1) {
    if (finishEvent) finishEvent();
    co_return;
  }
  if (progressEvent) progressEvent();
  engine::WaitUntil atEnd{[reached] { return reached(1); }};
  co_await std::move(atEnd);
  if (finishEvent) finishEvent();
}

void AnimatorHelper::Pause() {
  if (auto* a = GetComponent<engine::Animator>()) a->set_enabled(false);
}
void AnimatorHelper::GoOnPlay() {
  if (auto* a = GetComponent<engine::Animator>()) a->set_enabled(true);
}

// ---------------------------------------------------------------- rolling counter

void NumberComponent::Awake() {
  if (!mText) mText = GetComponent<engine::Text>();
}

void NumberComponent::SetmNumber(int value) {
  _number = value;
  UpdateSpeed();
}

void NumberComponent::UpdateSpeed() {
  // The speed left from an earlier roll must not carry over into the new one.
  mCurSpeed = 0;
  // The smoothing time grows with the distance: from 0 to 500 at mSpeed 1 it is 500 / 1000 / 1 =
  // 0.5. mSpeed divides, so it must not be 0.
  mTime = std::fabs(static_cast<float>(_number) - mCurNumber) / 1000.f / mSpeed;
}

void NumberComponent::ForceSetNumber(int number) {
  _number = number;
  mCurNumber = static_cast<float>(number);
  Show();
}

void NumberComponent::Show() {
  // The cast cuts the fraction off, so 9.7 on the way to 10 shows as 9.
  if (auto* t = mText.get()) t->text = std::to_string(static_cast<int>(mCurNumber));
}

void NumberComponent::Update() {
  const float target = static_cast<float>(_number);
  if (mCurNumber == target) return;
  mCurNumber = engine::SmoothDamp(mCurNumber, target, mCurSpeed, mTime, std::numeric_limits<float>::infinity(),
                                  engine::Time::deltaTime());
  // SmoothDamp closes in on the target ever more slowly; the snap within 0.1 makes both equal,
  // which is what stops Update.
  if (std::fabs(target - mCurNumber) <= 0.1f) mCurNumber = target;
  Show();
}

// ---------------------------------------------------------------- shake

engine::Vec3 RandomInsideUnitSphere() {
  for (;;) {
    // Points are drawn in the surrounding cube and those outside the sphere are thrown away, which
    // keeps the spread even. The sphere fills about 52% of the cube, so about two draws are needed
    // on average.
    engine::Vec3 p{engine::Random::Range(-1.f, 1.f), engine::Random::Range(-1.f, 1.f), engine::Random::Range(-1.f, 1.f)};
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1) return p;
  }
}

void ShakeComponent::Start() {
  // The rest position is taken once; shakes are offsets from it and end on it, so they do not add
  // up to a drift.
  mInitPos = transform()->localPosition();
  mShakeAmount = shakeAmount;
  // With shakeTime 0.5 and shakeAmount 10 this is 0.02 / 0.5 * 10 = 0.4, so 25 frames bring the
  // strength to 0. shakeTime must not be 0.
  mOffsetAmountLess = 0.02f / shakeTime * shakeAmount;
  MessageManager::Instance().AddListener(Constant::MSG_SHAKE_SCREEN, this);
}

void ShakeComponent::MessageCallbackHandler(const std::string& route, const std::any&) {
  // A message during a shake does not restart it, as mRunTime is left alone.
  if (route == Constant::MSG_SHAKE_SCREEN) mIsRun = true;
}

void ShakeComponent::Update() {
  if (!mIsRun) return;
  const engine::Vec3 offset = RandomInsideUnitSphere() * mShakeAmount;
  mPos = {mInitPos.x + (isHorizontal ? offset.x : 0), mInitPos.y + (isVertical ? offset.y : 0), mInitPos.z};
  transform()->SetLocalPosition(mPos);
  mRunTime += engine::Time::deltaTime();
  // Lowered per frame, not per second, as the templates were tuned at 50 frames a second.
  if (isAmountLess) mShakeAmount -= mOffsetAmountLess;
  if (mRunTime >= shakeTime) {
    mIsRun = false;
    mRunTime = 0;
    mShakeAmount = shakeAmount;
    transform()->SetLocalPosition(mInitPos);
  }
}

void ShakeComponent::OnDestroy() { MessageManager::Instance().RemoveListenerAll(this); }

// ---------------------------------------------------------------- finished-task banner

void ShowFinishedEffectComponent::ShowEffect(const std::string& text) {
  if (auto* t = mText.get()) t->text = TranslateText(text);
  if (auto* a = mEffectAnim.get()) a->Play("Show", 0, 0);
  engine::GameObject* banner = mBanner.get();
  if (!banner) return;
  // Both tweens of an earlier call are stopped: with mShowTime 2 and a new call after 1.5 s, the
  // old hide would switch the new banner off after 0.5 s.
  if (pop_) pop_->Kill(false);
  if (hide_) hide_->Kill(false);
  banner->SetActive(true);
  banner->transform()->SetLocalScale({0.6f, 0.6f, 1});
  pop_ = engine::tween::Scale(banner->transform(), 1.f, 0.2f)->SetEase(engine::Ease::OutBack);
  engine::Ref<engine::GameObject> ref(banner);
  hide_ = engine::Tweens::DelayedCall(mShowTime, [ref] {
    if (engine::GameObject* b = ref.get()) b->SetActive(false);
  }, this);
}

void ShowFinishedEffectComponent::OnDestroy() {
  if (pop_) pop_->Kill(false);
  if (hide_) hide_->Kill(false);
  if (Instance == this) Instance = nullptr;
}

}  // namespace game
