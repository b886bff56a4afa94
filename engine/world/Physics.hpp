// Colliders without a physics engine: 2D shapes (box, circle, capsule) for tap and drag
// targets and overlap queries, 3D shapes (box, sphere, capsule) for the few contact listeners,
// and a contact pass that reports trigger enter/exit and collision enter once per pair.
// Shapes are axis-aligned: position and scale come from the transform, rotation is ignored.
#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class Camera;
class Collider;
class Collider2D;

namespace physics {
// A world-space shape: an axis-aligned box, or a segment swept by a radius (circle, sphere, capsule).
struct Shape {
  enum class Kind { Box, Capsule } kind = Kind::Box;
  Vec3 min, max;  // box
  Vec3 a, b;      // capsule segment
  float radius = 0;
};
bool Overlaps(const Shape& s, const Shape& t);
bool Contains(const Shape& s, Vec3 p);
Vec3 ClosestPoint(const Shape& s, Vec3 p);
}  // namespace physics

struct Collision2D {
  Collider2D* collider = nullptr;       // the other collider
  Collider2D* otherCollider = nullptr;  // the listener's own collider
  Vec2 point;                           // closest point of the other collider
  GameObject* gameObject() const;
};

struct Collision {
  Collider* collider = nullptr;
  Collider* otherCollider = nullptr;
  Vec3 point;
  GameObject* gameObject() const;
};

// Mix into a component to hear contacts of the colliders on its own object.
class ContactListener {
 public:
  virtual ~ContactListener() = default;
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
};

class Collider2D : public Component {
 public:
  Collider2D() { receivesFrameCalls_ = false; }
  Vec2 offset;
  bool isTrigger = false;

  bool OverlapPoint(Vec2 p) const { return physics::Contains(WorldShape(), Vec3(p)); }
  // The point itself when inside.
  Vec2 ClosestPoint(Vec2 p) const { return physics::ClosestPoint(WorldShape(), Vec3(p)); }
  bool IsTouching(const Collider2D& other) const { return physics::Overlaps(WorldShape(), other.WorldShape()); }
  Rect bounds() const;
  virtual physics::Shape WorldShape() const = 0;

 protected:
  Vec3 WorldCenter() const;
  Vec3 AbsScale() const;
  void OnEnable() override;
  void OnDisable() override;
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1, 1};
  physics::Shape WorldShape() const override;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;
  physics::Shape WorldShape() const override;
};

class CapsuleCollider2D : public Collider2D {
 public:
  enum class Direction { Vertical, Horizontal };
  Vec2 size{0.5f, 1};
  Direction direction = Direction::Vertical;
  physics::Shape WorldShape() const override;
};

class Collider : public Component {
 public:
  Collider() { receivesFrameCalls_ = false; }
  Vec3 center;
  bool isTrigger = false;

  Vec3 ClosestPoint(Vec3 p) const { return physics::ClosestPoint(WorldShape(), p); }
  bool Intersects(const Collider& other) const { return physics::Overlaps(WorldShape(), other.WorldShape()); }
  virtual physics::Shape WorldShape() const = 0;

 protected:
  Vec3 WorldCenter() const;
  Vec3 AbsScale() const;
  void OnEnable() override;
  void OnDisable() override;
};

class BoxCollider : public Collider {
 public:
  Vec3 size{1, 1, 1};
  physics::Shape WorldShape() const override;
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;
  physics::Shape WorldShape() const override;
};

class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2;
  int direction = 1;  // 0 x, 1 y, 2 z
  physics::Shape WorldShape() const override;
};

class Physics2D {
 public:
  // Enabled colliders on active objects, topmost first (see Topmost).
  static Collider2D* OverlapPoint(Vec2 p);
  static std::vector<Collider2D*> OverlapPointAll(Vec2 p);
  static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius);
  static std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size);
  // Orders by the sorting order of the renderer on the collider's object (or the nearest
  // parent with one), then nearer to the camera (smaller z), then the later created.
  static void SortTopmost(std::vector<Collider2D*>& hits);
  // The topmost collider under a screen point through the camera (the main one when null).
  static Collider2D* PickAt(Vec2 screenPoint, const Camera* camera = nullptr);
};

class Physics {
 public:
  static std::vector<Collider*> OverlapSphere(Vec3 center, float radius);
  static std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents);
};

// Pointer events on world tap targets (2D colliders), delivered to the first object from the
// hit collider upwards that carries a WorldPointerHandler. A press over the UI never reaches
// the world: pointerOverUI decides, and the game installs it at boot (the world does not link
// the UI).
struct WorldPointerEvent {
  int pointerId = 0;
  Vec2 position;       // screen pixels
  Vec2 pressPosition;  // where the press began
  Vec2 delta;          // movement since the previous delivery
  Camera* camera = nullptr;
  Collider2D* collider = nullptr;  // the tap target pressed
};

class WorldPointerHandler {
 public:
  virtual ~WorldPointerHandler() = default;
  virtual void OnWorldPointerDown(const WorldPointerEvent& /*e*/) {}
  // Every frame after the press while the pointer stays down.
  virtual void OnWorldDrag(const WorldPointerEvent& /*e*/) {}
  virtual void OnWorldPointerUp(const WorldPointerEvent& /*e*/) {}
  // Released over the same target it pressed.
  virtual void OnWorldPointerClick(const WorldPointerEvent& /*e*/) {}
};

class WorldInput {
 public:
  // Asked with the press's own screen point: the world takes a press as input arrives, before
  // the event system has seen it, so the event system's pointer state still describes the
  // pointer's previous event.
  static inline std::function<bool(int pointerId, Vec2 screen)> pointerOverUI;
  static bool PointerOverUI(int pointerId, Vec2 screen) { return pointerOverUI && pointerOverUI(pointerId, screen); }
};

}  // namespace engine
