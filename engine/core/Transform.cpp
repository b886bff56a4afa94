/*
 * Keeps position, rotation and scale as local values and works out world values on demand by
 * walking the parent chain, so a world getter costs one step per ancestor. World setters turn
 * their argument into local values under the current parent and store them through the local
 * setters, which call Changed(). SetParent and SetSiblingIndex move the owning pointer between or
 * within child lists and also bump TreeVersion.
 */
#include "engine/core/Transform.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/TreeVersion.hpp"

namespace engine {
namespace {
// Turns v about the z axis only and leaves v.z alone: (1, 0) by 90 degrees gives (0, 1).
Vec3 Rotate(Vec3 v, float degrees) {
  float r = degrees * kDeg2Rad;
  float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

Transform* Transform::parent() const {
  auto* p = gameObject()->parent();
  return p ? p->transform() : nullptr;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  // Scale comes first, then rotation, then translation. With scale 2, rotation 90 and position (5,
  // 0), the local point (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
  Vec3 p = Rotate(Vec3::Scale(local, localScale_), localEuler_.z) + localPosition_;
  if (auto* par = parent()) return par->TransformPoint(p);
  return p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Vec3 p = world;
  // The outermost transform has to be undone first, so the parent chain runs before this node's
  // own steps, which follow in reverse order.
  if (auto* par = parent()) p = par->InverseTransformPoint(world);
  p = Rotate(p - localPosition_, -localEuler_.z);
  // An axis with scale 0 has no inverse; its coordinate becomes 0 instead of a division by zero.
  auto inv = [](float s) { return s == 0 ? 0.f : 1.f / s; };
  return {p.x * inv(localScale_.x), p.y * inv(localScale_.y), p.z * inv(localScale_.z)};
}

Vec3 Transform::position() const {
  if (auto* par = parent()) return par->TransformPoint(localPosition_);
  return localPosition_;
}

void Transform::SetPosition(Vec3 world) {
  auto* par = parent();
  SetLocalPosition(par ? par->InverseTransformPoint(world) : world);
}

Vec3 Transform::localEulerAngles() const {
  return {NormalizeDegrees(localEuler_.x), NormalizeDegrees(localEuler_.y), NormalizeDegrees(localEuler_.z)};
}

Vec3 Transform::eulerAngles() const {
  Vec3 e = localEuler_;
  // Angles are added per axis rather than composed: 350 under a parent at 20 sums to 370 and reads
  // back as 10.
  for (auto* p = parent(); p; p = p->parent()) e += p->localEuler_;
  return {NormalizeDegrees(e.x), NormalizeDegrees(e.y), NormalizeDegrees(e.z)};
}

void Transform::SetEulerAngles(Vec3 world) {
  Vec3 parentE{};
  for (auto* p = parent(); p; p = p->parent()) parentE += p->localEuler_;
  SetLocalEulerAngles(world - parentE);
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (auto* p = parent(); p; p = p->parent()) s = Vec3::Scale(s, p->localScale_);
  return s;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject* self = gameObject();
  if (newParent == parent()) return;
  if (newParent && (newParent == this || newParent->IsChildOf(this))) {
    Log::Error("Cannot parent " + self->name + " under its own child");
    return;
  }
  // World values depend on the old parent chain, so they are taken before DetachSelf.
  Vec3 wp = position(), we = eulerAngles(), ws = lossyScale();
  Scene* scene = self->scene();
  auto owned = self->DetachSelf();
  if (!owned) return;
  bool parentActive = true;
  if (newParent) {
    GameObject* p = newParent->gameObject();
    self->parent_ = p;
    self->scene_ = p->scene();
    parentActive = p->activeInHierarchy();
    p->children_.push_back(std::move(owned));
  } else {
    self->parent_ = nullptr;
    self->scene_ = scene;
    scene->roots_.push_back(std::move(owned));
  }
  if (worldPositionStays) {
    // These setters convert through parent(), so they must run after parent_ has been switched.
    SetPosition(wp);
    SetEulerAngles(we);
    Vec3 ps = newParent ? newParent->lossyScale() : Vec3::one();
    // World scale 6 under a parent scale of 2 gives local 3; under a parent scale of 0 the world
    // value is kept as the local one.
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    SetLocalScale({div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)});
  }
  Changed();
  TreeVersion::Bump();
  bool now = self->activeSelf() && parentActive;
  if (now != self->activeInHierarchy()) self->PropagateActive(now);
  // Indexing with a fresh size() each time keeps the loop valid if a callback adds components.
  for (size_t i = 0; i < self->components_.size(); ++i) self->components_[i]->OnTransformParentChanged();
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent()) t = t->parent();
  return const_cast<Transform*>(t);
}

int Transform::childCount() const { return static_cast<int>(gameObject()->children().size()); }

Transform* Transform::GetChild(int index) const {
  auto& ch = gameObject()->children();
  if (index < 0 || index >= static_cast<int>(ch.size())) return nullptr;
  return ch[index]->transform();
}

Transform* Transform::Find(const std::string& path) const {
  const Transform* cur = this;
  size_t start = 0;
  while (cur && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const Transform* next = nullptr;
    // The first child with a matching name wins and there is no backtracking: if two children are
    // called "a" and just the second holds "b", "a/b" gives null.
    for (auto& ch : cur->gameObject()->children())
      if (ch->name == part) {
        next = ch->transform();
        break;
      }
    cur = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(cur);
}

bool Transform::IsChildOf(const Transform* other) const {
  // The walk starts at this transform, so a transform counts as a child of itself.
  for (const Transform* t = this; t; t = t->parent())
    if (t == other) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  GameObject* self = gameObject();
  const auto& siblings = self->parent() ? self->parent()->children() : self->scene()->roots_;
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == self) return static_cast<int>(i);
  return -1;
}

void Transform::SetSiblingIndex(int index) {
  GameObject* self = gameObject();
  auto& siblings = self->parent() ? self->parent()->children_ : self->scene()->roots_;
  int cur = GetSiblingIndex();
  if (cur < 0) return;
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (index == cur) return;
  auto owned = std::move(siblings[cur]);
  siblings.erase(siblings.begin() + cur);
  // The index refers to the list after removal: moving A to 2 in [A, B, C] gives [B, C, A].
  siblings.insert(siblings.begin() + index, std::move(owned));
  Changed();
  TreeVersion::Bump();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

}  // namespace engine
