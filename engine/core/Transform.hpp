// Transform: position, Euler rotation (degrees) and scale relative to the parent, and the
// parent/child links of the scene tree (the tree itself is owned by GameObject).
#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class Transform : public Component {
 public:
  Transform() { receivesFrameCalls_ = false; }

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; Changed(); }
  Vec3 position() const;
  void SetPosition(Vec3 world);

  // Read back normalised to [0, 360), as the phone engine does.
  Vec3 localEulerAngles() const;
  void SetLocalEulerAngles(Vec3 e) { localEuler_ = e; Changed(); }
  Vec3 eulerAngles() const;
  void SetEulerAngles(Vec3 world);

  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; Changed(); }
  Vec3 lossyScale() const;

  // Local point to world and back (2D: rotation about z, then scale, then translation).
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  Transform* parent() const;
  // worldPositionStays keeps world position, rotation and scale; otherwise keeps local values.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root() const;
  int childCount() const;
  Transform* GetChild(int index) const;
  // Direct child by name, or a "a/b/c" path below this transform.
  Transform* Find(const std::string& nameOrPath) const;
  bool IsChildOf(const Transform* other) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // Bumped on every change of this transform (subclasses use it to invalidate layouts).
  uint64_t version() const { return version_; }

 protected:
  virtual void Changed() { ++version_; }

 private:
  Vec3 localPosition_{};
  Vec3 localEuler_{};
  Vec3 localScale_{1, 1, 1};
  uint64_t version_ = 0;
};

}  // namespace engine
