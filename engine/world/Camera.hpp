// Orthographic 2D camera looking along +z: screen pixels (origin bottom-left) to world and
// back. A screen point's z is its depth in front of the camera, so ScreenToWorldPoint with
// z 0 lands on the camera's own plane. The camera's rotation is not used.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class Camera : public Component {
 public:
  Camera() { receivesFrameCalls_ = false; }

  // The first enabled camera tagged "MainCamera" (else the first enabled camera); null without one.
  static Camera* main();

  float orthographicSize = 5;   // half the view's height in world units
  Rect rect{0, 0, 1, 1};        // normalised viewport on the screen
  float depth = 0;              // drawing order among cameras
  Color backgroundColor = Color::black();

  float aspect() const;
  Rect pixelRect() const;
  int pixelWidth() const { return static_cast<int>(pixelRect().width); }
  int pixelHeight() const { return static_cast<int>(pixelRect().height); }

  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const;
  Vec3 ViewportToScreenPoint(Vec3 viewport) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
