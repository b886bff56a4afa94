/*
 * Turns pointer events into joystick values, repaints a tab strip and runs a few looping interface
 * effects. A press, drag or release by the owning finger sends the handle's position over the
 * radius to listeners, and Update repeats it. The direction arrow is one such listener: a release
 * hides it and a non-zero value shows and turns it. Tab clicks arrive as text, repaint the strip
 * and then reach a callback. The effects either step their own state in Update or chain tweens and
 * animation completions, and those that hold a tween kill it in OnDestroy.
 */
#include "game/widgets/SmallControls.hpp"

#include <cmath>
#include <numbers>

#include "engine/anim/Shortcuts.hpp"
#include "engine/anim/UiShortcuts.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/Log.hpp"
#include "game/core/RandomHelper.hpp"

namespace game {

// ---------------------------------------------------------------- joystick

void JoystickController::Awake() {
  // Recorded here because ConfigJoystick skips it in dynamic mode, and RestJoystick needs it to
  // undo the move a press makes.
  if (engine::Transform* bg = backGround.get()) backGroundOriginLocalPostion = bg->localPosition();
  ConfigJoystick();
}

void JoystickController::SetDynamicJoystick(bool value) {
  if (value == dynamic) return;
  dynamic = value;
  ConfigJoystick();
}

void JoystickController::ConfigJoystick() {
  // A fixed background stays where it is, so its current place is its home. In dynamic mode a
  // press may have moved it, so the stored origin is left alone.
  if (!dynamic)
    if (engine::Transform* bg = backGround.get()) backGroundOriginLocalPostion = bg->localPosition();
  // One surface takes presses at a time: this object's own image when dynamic, the handle when
  // fixed.
  if (auto* own = gameObject()->GetComponent<engine::Image>()) own->raycastTarget = dynamic;
  if (engine::Transform* h = handle.get())
    if (auto* img = h->gameObject()->GetComponent<engine::Image>()) img->raycastTarget = !dynamic;
}

// OnDisable runs this too, so a joystick disabled in the middle of a drag does not come back
// deflected.
void JoystickController::RestJoystick() {
  if (engine::Transform* bg = backGround.get()) bg->SetLocalPosition(backGroundOriginLocalPostion);
  if (engine::Transform* h = handle.get()) h->SetLocalPosition({0, 0, 0});
  fingerId = kNoFinger;
}

void JoystickController::ShowTransform(bool isShow) {
  if (engine::Transform* h = handle.get()) h->gameObject()->SetActive(isShow);
  if (engine::Transform* bg = backGround.get()) bg->gameObject()->SetActive(isShow);
}

engine::Vec2 JoystickController::Value() const {
  const engine::Transform* h = handle.get();
  // Without a handle, or with a radius that would divide by zero, the stick reads as centred.
  if (!h || maxRadius == 0) return {0, 0};
  const engine::Vec3 p = h->localPosition();
  return {p.x / maxRadius, p.y / maxRadius};
}

void JoystickController::OnPointerDown(engine::PointerEventData& e) {
  // The latest press owns the stick; drags and releases with another pointer id are ignored.
  fingerId = e.pointerId;
  pointerDownPosition = {e.position.x, e.position.y, 0};
  if (dynamic)
    if (engine::Transform* bg = backGround.get()) {
      // Overlay canvases press without a camera: the screen point is the world point.
      bg->SetPosition({e.position.x, e.position.y, bg->position().z});
    }
  OnPointerDownEvent.Invoke(Value());
}

void JoystickController::OnDrag(engine::PointerEventData& e) {
  if (e.pointerId != fingerId) return;
  const engine::Vec2 v{e.position.x - pointerDownPosition.x, e.position.y - pointerDownPosition.y};
  const float len = std::sqrt(v.x * v.x + v.y * v.y);
  const engine::Vec2 dir = len <= 0.00001f ? engine::Vec2{0, 0} : engine::Vec2{v.x / len, v.y / len};
  const float reach = std::min(len, maxRadius);
  // The axis mask comes after the clamp. With radius 100, a drag of {150, 200} has length 250 and
  // direction {0.6, 0.8}, so the handle goes to {60, 80}; with Horizontal alone it goes to {60,
  // 0}.
  const float x = (activatedAxis & Horizontal) ? reach * dir.x : 0;
  const float y = (activatedAxis & Vertical) ? reach * dir.y : 0;
  if (engine::Transform* h = handle.get()) h->SetLocalPosition({x, y, 0});
  OnPointDrag.Invoke(Value());
}

void JoystickController::OnPointerUp(engine::PointerEventData& e) {
  if (e.pointerId != fingerId) return;
  // Sent before the reset, so listeners still get the deflection at release.
  OnPointerUpEvent.Invoke(Value());
  RestJoystick();
}

void JoystickController::Update() { OnValueChanged.Invoke(Value()); }
void JoystickController::OnDisable() { RestJoystick(); }

void DirectionArrow::Start() {
  if (!joystick) joystick = gameObject()->GetComponentInParent<JoystickController>();
  JoystickController* j = joystick.get();
  if (!j) {
    Log::Error(kNoJoystick);
    return;
  }
  // The listeners capture a Ref instead of this, so an event that arrives after the arrow is gone
  // does nothing.
  engine::Ref<DirectionArrow> self(this);
  upListener_ = j->OnPointerUpEvent.AddListener([self](engine::Vec2) {
    if (DirectionArrow* a = self.get()) a->gameObject()->SetActive(false);
  });
  valueListener_ = j->OnValueChanged.AddListener([self](engine::Vec2 v) {
    if (DirectionArrow* a = self.get()) a->Point(v);
  });
  gameObject()->SetActive(false);
}

void DirectionArrow::Point(engine::Vec2 v) {
  // After a release the joystick keeps sending {0, 0} from Update; returning here keeps the arrow
  // hidden.
  if (v.x == 0 && v.y == 0) return;
  gameObject()->SetActive(true);
  const float len = std::sqrt(v.x * v.x + v.y * v.y);
  float angle = 0;
  // acos covers only 0 to 180 degrees, so the sign of y picks the side below: {0, 1} gives 90 and
  // {0, -1} gives -90. The clamp keeps rounding from leaving the domain of acos.
  if (len >= 1e-15f) angle = std::acos(std::clamp(v.x / len, -1.f, 1.f)) * 180.f / std::numbers::pi_v<float>;
  transform()->SetLocalEulerAngles({0, 0, v.y > 0 ? angle : -angle});
}

void DirectionArrow::OnDestroy() {
  if (JoystickController* j = joystick.get()) {
    j->OnPointerUpEvent.RemoveListener(upListener_);
    j->OnValueChanged.RemoveListener(valueListener_);
  }
}

// ---------------------------------------------------------------- tabs

void TabWidgetController::ButtonClick(const std::string& parameter) {
  if (AudioManager::Instance) AudioManager::Instance->PlaySound(kTabSound, true, 1.f);
  int index = 0;
  try {
    // stoi throws on text with no leading number and on overflow. Both are logged and leave the
    // tabs and the callback alone.
    index = std::stoi(parameter);
  } catch (...) {
    Log::Error("tab index is not a number: " + parameter);
    return;
  }
  RefreshButton(index);
}

void TabWidgetController::RefreshButton(int index) {
  for (size_t i = 0; i < mButtonBgs.size(); ++i) {
    engine::Image* bg = mButtonBgs[i].get();
    engine::Image* label = i < mButtonTexts.size() ? mButtonTexts[i].get() : nullptr;
    const bool selected = int(i) == index;
    if (bg) {
      if (selected) {
        bg->sprite = mSelectSprites;
        bg->overrideSprite = nullptr;
        // Restores the alpha that the last branch takes away when there is no normal sprite.
        bg->color = {1, 1, 1, 1};
      } else if (mNormalSprite) {
        bg->sprite = mNormalSprite;
        bg->overrideSprite = nullptr;
      } else {
        bg->color = {1, 1, 1, 0};
      }
    }
    const auto& labels = selected ? mTextSelectSprites : mTextNormalSprites;
    // A missing label, or a sprite list shorter than the strip, leaves that label as it was.
    if (label && i < labels.size()) {
      label->sprite = labels[i];
      label->overrideSprite = nullptr;
    }
  }
  if (mCallBack) mCallBack(index);
}

// ---------------------------------------------------------------- small effects

void Blink::Start() {
  engine::Image* light = mLight.get();
  if (!light) return;
  // Starts invisible so that each loop, fade in then fade out, ends where the next begins.
  light->color = {1, 1, 1, 0};
  auto seq = engine::Sequence::Create();
  seq->Append(engine::tween::Fade(light, 1.f, mFadeTime));
  seq->Append(engine::tween::Fade(light, 0.f, mFadeTime));
  seq->SetLoops(-1);
  sequence_ = seq;
}

void Blink::OnDestroy() {
  if (sequence_) sequence_->Kill();
  sequence_.reset();
}

void FlutterCtrl::Update() {
  // Both steps are per call. Adding 0.8 * cos of a phase that grows by 0.05 sums to about 16 *
  // sin(phase), a bob of some 16 units either way over about 126 calls.
  mRadian += radian;
  engine::Vec3 p = transform()->localPosition();
  p.y += 0.8f * std::cos(mRadian);
  transform()->SetLocalPosition(p);
}

namespace {
// A missing marker counts as the origin.
engine::Vec3 LocalOf(const engine::Ref<engine::GameObject>& go) {
  return go ? go->transform()->localPosition() : engine::Vec3{};
}
}  // namespace

// Picks one of four sides and a random point along it, pushed 200 units beyond the left or right
// marker or 300 beyond the upper or lower one.
engine::Vec3 RandomMoveCtrl::EdgePoint() {
  const engine::Vec3 l = LocalOf(mLeftPoint), r = LocalOf(mRightPoint), u = LocalOf(mUpPoint), d = LocalOf(mDownPoint);
  switch (RandomHelper::RandomRange(0, 4)) {
    case 0: return {l.x - 200, RandomHelper::RandomRange(d.y, u.y), l.z};
    case 1: return {r.x + 200, RandomHelper::RandomRange(d.y, u.y), r.z};
    case 2: return {RandomHelper::RandomRange(l.x, r.x), u.y + 300, u.z};
    default: return {RandomHelper::RandomRange(l.x, r.x), d.y - 300, d.z};
  }
}

float RandomMoveCtrl::DurationTo(engine::Vec3 target) const {
  const engine::Vec3 p = transform()->localPosition();
  const float dist = std::hypot(target.x - p.x, target.y - p.y);
  // A move of {120, 160} is 200 long and takes 5 seconds at speed 40.
  return mSpeed > 0 ? dist / mSpeed : 0;
}

void RandomMoveCtrl::StartMove() {
  if (mIsMoving) return;
  transform()->SetLocalPosition(EdgePoint());
  mIsMoving = true;
  Wander();
}

void RandomMoveCtrl::Wander() {
  if (!mIsMoving) return;
  const engine::Vec3 l = LocalOf(mLeftPoint), r = LocalOf(mRightPoint), u = LocalOf(mUpPoint), d = LocalOf(mDownPoint);
  const engine::Vec3 target{RandomHelper::RandomRange(l.x, r.x), RandomHelper::RandomRange(d.y, u.y), 0};
  // This is the leg that has just ended, or the exit move of an earlier StopMove when StartMove
  // follows it quickly.
  if (sequence_) sequence_->Kill();
  auto seq = engine::Sequence::Create();
  seq->Append(engine::tween::LocalMove(transform(), target, DurationTo(target))->SetEase(engine::Ease::Linear));
  engine::Ref<RandomMoveCtrl> self(this);
  // Each finished leg asks for the next, so the wandering goes on until StopMove or OnDestroy
  // kills the tween.
  seq->AppendCallback([self] {
    if (RandomMoveCtrl* m = self.get()) m->Wander();
  });
  sequence_ = seq;
}

void RandomMoveCtrl::StopMove() {
  if (!mIsMoving) return;
  const engine::Vec3 exit = EdgePoint();
  mIsMoving = false;
  if (sequence_) sequence_->Kill();
  // Kept in sequence_ as well, so a restart or OnDestroy can cut the exit short.
  sequence_ = engine::tween::LocalMove(transform(), exit, DurationTo(exit));
}

void RandomMoveCtrl::OnDestroy() {
  if (sequence_) sequence_->Kill();
  sequence_.reset();
}

void SkeletonAnimationCtrl::Start() {
  skeleton_ = gameObject()->GetComponent<engine::SkeletonComponent>();
  if (!skeleton_ || !skeleton_->valid()) {
    Log::Error("SkeletonAnimationCtrl: skeleton component not found on " + name());
    skeleton_ = nullptr;
    return;
  }
  for (const std::string& n : skeleton_->skeleton()->data().AnimationNames()) mAinmNames.push_back(n);
  engine::Ref<SkeletonAnimationCtrl> self(this);
  // PlayAnim plays without looping, so each completion picks the next animation at random. Start
  // plays nothing itself; the chain begins with the first completion on this skeleton.
  skeleton_->animationState()->AddCompleteListener([self](engine::TrackEntry&) {
    if (SkeletonAnimationCtrl* c = self.get()) c->PlayAnim();
  });
}

void SkeletonAnimationCtrl::PlayAnim() {
  if (mAinmNames.empty()) return;
  PlayAnim(mAinmNames[size_t(RandomHelper::RandomRange(0, int(mAinmNames.size())))]);
}

void SkeletonAnimationCtrl::PlayAnim(const std::string& animName) {
  if (skeleton_ && skeleton_->animationState()) skeleton_->animationState()->SetAnimation(0, animName, false);
}

void WaveLightCtrl::Start() {
  image_ = gameObject()->GetComponent<engine::Image>();
  if (image_) image_->materialForRendering().SetFloat(kShine, mValue);
}

void WaveLightCtrl::Update() {
  const float dt = engine::Time::deltaTime();
  mValue += 0.8f * dt;
  if (image_) image_->materialForRendering().SetFloat(kShine, mValue);
  // From 0 the value takes 1.25 seconds to reach 1 and goes on rising during the wait, so with a
  // delay of 1 the sweep restarts about every 2.25 seconds.
  if (mValue >= 1) {
    mCurDelayTime += dt;
    if (mCurDelayTime >= mDelayTime) {
      mValue = 0;
      mCurDelayTime = 0;
    }
  }
}

}  // namespace game
