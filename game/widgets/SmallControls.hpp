// Self-contained interface components that templates attach: the on-screen joystick and its
// direction arrow, the tab strip, and small looping effects (blink, bob, wander, random
// skeletal animation, shine sweep) with a few empty stand-ins.
#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/anim/SkeletonComponent.hpp"
#include "engine/anim/Tween.hpp"
#include "engine/assets/Event.hpp"
#include "engine/core/Asset.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/EventSystem.hpp"

namespace engine {
class Image;
}

namespace game {

// The handle's offset is the only source of the value, so whatever moves the handle changes what
// listeners hear.
class JoystickController : public engine::Component,
                           public engine::IPointerDownHandler,
                           public engine::IDragHandler,
                           public engine::IPointerUpHandler {
 public:
  // Bit flags for activatedAxis: 1 | 2 is 3, both axes.
  enum Direction { Horizontal = 1, Vertical = 2 };
  using JoystickEvent = engine::Event<engine::Vec2>;
  // The lowest int, so that 0 and small negative pointer ids stay usable.
  static constexpr int kNoFinger = std::numeric_limits<int>::min();

  // The farthest a drag takes the handle from its centre; at that distance Value() has length 1.
  float maxRadius = 100;
  int activatedAxis = Horizontal | Vertical;
  // When true, a press moves the background to the pointer. Change it at run time through
  // SetDynamicJoystick, which also switches the raycast targets.
  bool dynamic = true;
  engine::Ref<engine::Transform> handle;
  engine::Ref<engine::Transform> backGround;
  // Templates bind OnPointerDown and OnPointerUp; the handlers of the same names take the C++ names.
  JoystickEvent OnValueChanged, OnPointDrag, OnPointerDownEvent, OnPointerUpEvent;
  // Where RestJoystick puts the background back.
  engine::Vec3 backGroundOriginLocalPostion;
  // The screen point of the press; drags are measured from here, not from the handle's centre.
  engine::Vec3 pointerDownPosition;
  int fingerId = kNoFinger;

  bool IsDraging() const { return fingerId != kNoFinger; }
  bool DynamicJoystick() const { return dynamic; }
  void SetDynamicJoystick(bool value);
  void ConfigJoystick();
  void RestJoystick();
  void ShowTransform(bool isShow);
  // The handle's local position over the radius.
  engine::Vec2 Value() const;

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
};

class DirectionArrow : public engine::Component {
 public:
  static constexpr const char* kNoJoystick =
      "The directional arrow is an optional part of the joystick and it relies on the instance of the joystick!";
  // When unset, Start looks for it among the parents.
  engine::Ref<JoystickController> joystick;

  void Start() override;
  void OnDestroy() override;
  void Point(engine::Vec2 v);

 private:
  // The ids AddListener returned, which OnDestroy needs to unsubscribe.
  int upListener_ = 0, valueListener_ = 0;
};

class TabWidgetController : public engine::Component {
 public:
  static constexpr const char* kTabSound = "Sound/UI_ClickTab.mp3";

  // The label images and both label sprite lists match this list by index and may be shorter.
  std::vector<engine::Ref<engine::Image>> mButtonBgs;
  std::vector<engine::Ref<engine::Image>> mButtonTexts;
  // When null, unselected backgrounds turn transparent instead.
  std::shared_ptr<engine::Sprite> mNormalSprite;
  std::shared_ptr<engine::Sprite> mSelectSprites;
  std::vector<std::shared_ptr<engine::Sprite>> mTextNormalSprites;
  std::vector<std::shared_ptr<engine::Sprite>> mTextSelectSprites;
  // Called after the repaint, also when the index is the one already selected.
  std::function<void(int)> mCallBack;

  // Clicks drive this class and it has no Update, so the frame-call flag is off.
  TabWidgetController() { receivesFrameCalls_ = false; }
  void Init(std::function<void(int)> callBack) { mCallBack = std::move(callBack); }
  void ButtonClick(const std::string& parameter);
  void RefreshButton(int index);
};

class Blink : public engine::Component {
 public:
  engine::Ref<engine::Image> mLight;
  // The length of one fade; a full blink is two, so 1 second at 0.5.
  float mFadeTime = 0.5f;

  void Start() override;
  void OnDestroy() override;

 private:
  // Held so that OnDestroy can end the repeating sequence.
  engine::TweenPtr sequence_;
};

class FlutterCtrl : public engine::Component {
 public:
  // The phase added per Update call, not per second; mRadian holds the running phase.
  float radian = 0.05f;
  float mRadian = 0;
  void Update() override;
};

class RandomMoveCtrl : public engine::Component {
 public:
  // The wander area uses only x of the left and right markers and y of the upper and lower ones.
  engine::Ref<engine::GameObject> mLeftPoint, mRightPoint, mUpPoint, mDownPoint;
  float mSpeed = 40;
  // True between StartMove and StopMove; repeated calls to either are ignored, and Wander returns
  // when it is false.
  bool mIsMoving = false;

  RandomMoveCtrl() { receivesFrameCalls_ = false; }
  void StartMove();
  void StopMove();
  void OnDestroy() override;

 private:
  engine::Vec3 EdgePoint();
  void Wander();
  float DurationTo(engine::Vec3 target) const;
  // Either the current leg or the exit move, one at a time.
  engine::TweenPtr sequence_;
};

class SkeletonAnimationCtrl : public engine::Component {
 public:
  // Start appends the skeleton's animation names here.
  std::vector<std::string> mAinmNames;

  SkeletonAnimationCtrl() { receivesFrameCalls_ = false; }
  void Start() override;
  void PlayAnim();
  void PlayAnim(const std::string& animName);

 private:
  // Stays null when Start finds no valid skeleton; PlayAnim then does nothing.
  engine::SkeletonComponent* skeleton_ = nullptr;
};

class WaveLightCtrl : public engine::Component {
 public:
  static constexpr const char* kShine = "_ShineLocation";
  // How long to wait, once mValue has reached 1, before the sweep restarts.
  float mDelayTime = 1;
  float mValue = 0;
  float mCurDelayTime = 0;

  void Start() override;
  void Update() override;

 private:
  engine::Image* image_ = nullptr;
};

class UIAnimCtrl : public engine::Component {
 public:
  int UIIndex = 0;
  void Init(int uiIndex) { UIIndex = uiIndex; }
  void ShowUI() {}
  void CloseUI() {}
};

class UIState : public engine::Component {
 public:
  engine::Ref<engine::GameObject> logScroller;
  UIState() { receivesFrameCalls_ = false; }
};

// Has no state or behaviour of its own; it gives its registered name a type.
class InputSystemWarning : public engine::Component {
 public:
  InputSystemWarning() { receivesFrameCalls_ = false; }
};

}  // namespace game
