// Component: behaviour attached to a GameObject, with the lifecycle the game relies on:
// Awake (at creation on an active object, else at first activation), OnEnable, Start (before
// the first Update), FixedUpdate (opt-in), Update and LateUpdate (only while enabled and active in hierarchy),
// OnDisable, OnDestroy.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Object.hpp"

namespace engine {

class GameObject;
class Transform;

// What a component is to the scene drawer, set by the constructors of those kinds (the most derived
// one's wins), so that a frame is recorded without asking each component for its type.
enum class DrawKind : uint8_t {
  None,
  Graphic,  // a UI graphic drawn flat
  Image,
  Text,
  Mesh,
  UiFigure,
  Renderer,  // a world renderer with nothing to show
  SpriteRenderer,
  WorldFigure,
  Particles,
  Canvas,
  CanvasGroup,
  Mask,
  RectTransform,
};

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  bool isActiveAndEnabled() const;
  bool started() const { return started_; }
  bool destroying() const { return destroying_; }
  DrawKind drawKind() const { return drawKind_; }
  bool awoken() const { return awoken_; }
  // Grows each time the owning object leaves the active hierarchy or is destroyed;
  // routines compare it to know that they must stop.
  uint32_t deactivations() const { return deactivations_; }

  template <class T>
  T* GetComponent() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // Once per fixed-rate step, before Update (only components that ask for it: see below).
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnTransformParentChanged() {}

 protected:
  // Components that never tick (transforms, plain data) stay off the per-frame list.
  bool receivesFrameCalls_ = true;
  // The fixed-rate pass calls FixedUpdate only on components that set this.
  bool receivesFixedUpdate_ = false;
  DrawKind drawKind_ = DrawKind::None;

 private:
  friend class GameObject;
  friend class Engine;
  friend struct Lifecycle;
  void DoAwake();
  void DoEnable();
  void DoDisable();

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableDelivered_ = false;
  bool destroying_ = false;
  uint32_t deactivations_ = 0;
  int64_t frameSlot_ = -1;
};

}  // namespace engine

#include "engine/core/GameObject.hpp"

template <class T>
T* engine::Component::GetComponent() const {
  return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
