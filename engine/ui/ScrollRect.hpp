// ScrollRect: drags its content inside a viewport, horizontally and/or vertically, with
// clamped, elastic or unrestricted edges, inertia after release, and a value-changed event
// carrying the normalised position (x: 0 left .. 1 right; y: 0 bottom .. 1 top), raised after
// LateUpdate of a frame in which the content moved. The drag handlers are public so a list
// item can hand its drags over.
#pragma once
#include "engine/assets/Event.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // null: the scroll view's own rectangle
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept per second
  float scrollSensitivity = 1;
  Event<Vec2> onValueChanged;

  Vec2 velocity() const { return velocity_; }
  void SetVelocity(Vec2 v) { velocity_ = v; }
  bool dragging() const { return dragging_; }
  void StopMovement() { velocity_ = {}; }

  Vec2 normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vec2 v) {
    SetNormalized(v.x, 0);
    SetNormalized(v.y, 1);
  }
  float horizontalNormalizedPosition() { return Normalized(0); }
  float verticalNormalizedPosition() { return Normalized(1); }
  void SetHorizontalNormalizedPosition(float v) { SetNormalized(v, 0); }
  void SetVerticalNormalizedPosition(float v) { SetNormalized(v, 1); }

  RectTransform* viewRect() const;

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void LateUpdate() override;
  void OnDisable() override {
    dragging_ = false;
    velocity_ = {};
  }

 private:
  struct Bounds {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
    bool operator==(const Bounds&) const = default;
  };
  void UpdateBounds();
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetContentAnchoredPosition(Vec2 p);
  float Normalized(int axis);
  void SetNormalized(float value, int axis);
  static float RubberDelta(float over, float viewSize);

  Bounds viewBounds_, contentBounds_, prevView_, prevContent_;
  Vec2 prevPosition_;
  Vec2 velocity_;
  Vec2 pointerStart_, contentStart_;
  bool dragging_ = false;
  bool havePrev_ = false;
};

// The critically damped spring the scroll view and followers use to ease towards a target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt);

}  // namespace engine
