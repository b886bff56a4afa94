/*
 * Tests world-space shapes for overlap, containment and closest points, builds those shapes from
 * colliders, and runs overlap queries over the colliders registered with the runner. Each
 * WorldShape turns its collider into a box or a capsule, where circles and spheres are capsules
 * with a zero-length segment, so three pair tests are enough. 2D shapes lie flat at z 0 and use
 * the same 3D maths. A query builds a probe shape, filters a snapshot of the enabled colliders
 * and, in 2D only, sorts the hits topmost first.
 */
#include "engine/world/Physics.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/Renderer.hpp"
#include "engine/world/World.hpp"

namespace engine {
namespace physics {
namespace {

float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

Vec3 ClosestOnSegment(Vec3 p, Vec3 a, Vec3 b) {
  Vec3 ab = b - a;
  float len2 = Dot(ab, ab);
  // Circles and spheres arrive here with a equal to b; returning early avoids dividing by zero.
  if (len2 <= 0) return a;
  return a + ab * Clamp01(Dot(p - a, ab) / len2);
}

Vec3 ClampToBox(Vec3 p, Vec3 mn, Vec3 mx) {
  return {std::clamp(p.x, mn.x, mx.x), std::clamp(p.y, mn.y, mx.y), std::clamp(p.z, mn.z, mx.z)};
}

// Squared distance between segments p1q1 and p2q2.
float SegSegDistance2(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2) {
  // s and t are the positions, from 0 to 1, of the nearest points along each segment. For
  // (0,0,0)-(4,0,0) against (6,1,0)-(6,3,0), s clamps from 1.5 to 1 and t from -0.5 to 0, so the
  // points are (4,0,0) and (6,1,0) and the result is 5.
  Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  float a = Dot(d1, d1), e = Dot(d2, d2), f = Dot(d2, r);
  float s = 0, t = 0;
  if (a <= 1e-12f && e <= 1e-12f) {
    // both points
  } else if (a <= 1e-12f) {
    t = Clamp01(f / e);
  } else {
    float c = Dot(d1, r);
    if (e <= 1e-12f) {
      s = Clamp01(-c / a);
    } else {
      float b = Dot(d1, d2), denom = a * e - b * b;
      // Parallel segments make denom vanish; s then starts at 0 and the steps below find a
      // matching t.
      s = denom > 1e-12f ? Clamp01((b * f - c * e) / denom) : 0;
      t = (b * s + f) / e;
      // Clamping t moves the target to an end of the second segment, so s has to be solved again
      // for that end.
      if (t < 0) { t = 0; s = Clamp01(-c / a); }
      else if (t > 1) { t = 1; s = Clamp01((b - c) / a); }
    }
  }
  Vec3 c1 = p1 + d1 * s, c2 = p2 + d2 * t, d = c1 - c2;
  return Dot(d, d);
}

// Narrows the part of the segment, t0 to t1, that lies between the box's faces on each axis in
// turn; an empty range means a miss. From x -1 to 3 against faces at 0 and 2, the range becomes
// 0.25 to 0.75.
bool SegmentHitsBox(Vec3 a, Vec3 b, Vec3 mn, Vec3 mx) {
  float t0 = 0, t1 = 1;
  const float pa[3] = {a.x, a.y, a.z}, pd[3] = {b.x - a.x, b.y - a.y, b.z - a.z};
  const float lo[3] = {mn.x, mn.y, mn.z}, hi[3] = {mx.x, mx.y, mx.z};
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(pd[i]) < 1e-12f) {
      // A segment that does not move along this axis is either between the faces throughout or
      // never, and dividing by its zero length must be avoided.
      if (pa[i] < lo[i] || pa[i] > hi[i]) return false;
      continue;
    }
    float u = (lo[i] - pa[i]) / pd[i], v = (hi[i] - pa[i]) / pd[i];
    // A segment running in the negative direction meets the high face first.
    if (u > v) std::swap(u, v);
    t0 = std::max(t0, u);
    t1 = std::min(t1, v);
    if (t0 > t1) return false;
  }
  return true;
}

float SegBoxDistance2(Vec3 a, Vec3 b, Vec3 mn, Vec3 mx) {
  // This also covers a segment wholly inside the box, which the edge distances below would report
  // as apart.
  if (SegmentHitsBox(a, b, mn, mx)) return 0;
  auto d2 = [](Vec3 p, Vec3 q) { Vec3 d = p - q; return Dot(d, d); };
  float best = std::min(d2(a, ClampToBox(a, mn, mx)), d2(b, ClampToBox(b, mn, mx)));
  // Otherwise the nearest pair lies on a box edge.
  Vec3 c[8];
  // Bits 0, 1 and 2 of i choose max over min for x, y and z, so corner 5 is (max, min, max). The
  // edge table joins corners whose indices differ in one bit; keep the two in step.
  for (int i = 0; i < 8; ++i) c[i] = {i & 1 ? mx.x : mn.x, i & 2 ? mx.y : mn.y, i & 4 ? mx.z : mn.z};
  static const int edges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                                   {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
  for (auto& e : edges) best = std::min(best, SegSegDistance2(a, b, c[e[0]], c[e[1]]));
  return best;
}

}  // namespace

bool Overlaps(const Shape& s, const Shape& t) {
  using K = Shape::Kind;
  // The comparisons include equality, so touching boxes overlap and flat 2D boxes, with z 0 on
  // both sides, still pass.
  if (s.kind == K::Box && t.kind == K::Box)
    return s.min.x <= t.max.x && t.min.x <= s.max.x && s.min.y <= t.max.y && t.min.y <= s.max.y &&
           s.min.z <= t.max.z && t.min.z <= s.max.z;
  if (s.kind == K::Capsule && t.kind == K::Capsule) {
    float r = s.radius + t.radius;
    // Comparing squares avoids a square root.
    return SegSegDistance2(s.a, s.b, t.a, t.b) <= r * r;
  }
  const Shape& box = s.kind == K::Box ? s : t;
  const Shape& cap = s.kind == K::Box ? t : s;
  return SegBoxDistance2(cap.a, cap.b, box.min, box.max) <= cap.radius * cap.radius;
}

bool Contains(const Shape& s, Vec3 p) {
  if (s.kind == Shape::Kind::Box)
    return p.x >= s.min.x && p.x <= s.max.x && p.y >= s.min.y && p.y <= s.max.y && p.z >= s.min.z &&
           p.z <= s.max.z;
  Vec3 d = p - ClosestOnSegment(p, s.a, s.b);
  return Dot(d, d) <= s.radius * s.radius;
}

Vec3 ClosestPoint(const Shape& s, Vec3 p) {
  if (s.kind == Shape::Kind::Box) return ClampToBox(p, s.min, s.max);
  Vec3 q = ClosestOnSegment(p, s.a, s.b), d = p - q;
  float len = d.Length();
  // Past this return len exceeds the radius, so for a radius of zero or more the division below
  // cannot be by zero.
  if (len <= s.radius) return p;
  return q + d * (s.radius / len);
}

}  // namespace physics

GameObject* Collision2D::gameObject() const { return collider ? collider->gameObject() : nullptr; }
GameObject* Collision::gameObject() const { return collider ? collider->gameObject() : nullptr; }

namespace {
Vec3 Abs(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

physics::Shape Box(Vec3 c, Vec3 half) {
  physics::Shape s;
  s.kind = physics::Shape::Kind::Box;
  s.min = c - half;
  s.max = c + half;
  return s;
}
physics::Shape Capsule(Vec3 a, Vec3 b, float r) {
  physics::Shape s;
  s.kind = physics::Shape::Kind::Capsule;
  s.a = a;
  s.b = b;
  s.radius = r;
  return s;
}
}  // namespace

// ---- 2D ----

Vec3 Collider2D::AbsScale() const { return Abs(transform()->lossyScale()); }
Vec3 Collider2D::WorldCenter() const {
  Vec3 p = transform()->position();
  Vec3 s = transform()->lossyScale();
  // The signed scale is used here, so a negative scale mirrors the offset, while sizes take
  // AbsScale to keep min below max.
  return {p.x + offset.x * s.x, p.y + offset.y * s.y, 0};
}
void Collider2D::OnEnable() { WorldRunner::Get().colliders2D.Add(this); }
void Collider2D::OnDisable() { WorldRunner::Get().colliders2D.Remove(this); }

Rect Collider2D::bounds() const {
  physics::Shape s = WorldShape();
  if (s.kind == physics::Shape::Kind::Box) return {s.min.x, s.min.y, s.max.x - s.min.x, s.max.y - s.min.y};
  // A capsule's bounds are the box around its segment's ends, grown by the radius.
  float x0 = std::min(s.a.x, s.b.x) - s.radius, y0 = std::min(s.a.y, s.b.y) - s.radius;
  float x1 = std::max(s.a.x, s.b.x) + s.radius, y1 = std::max(s.a.y, s.b.y) + s.radius;
  return {x0, y0, x1 - x0, y1 - y0};
}

physics::Shape BoxCollider2D::WorldShape() const {
  Vec3 s = AbsScale();
  return Box(WorldCenter(), {size.x * s.x / 2, size.y * s.y / 2, 0});
}

physics::Shape CircleCollider2D::WorldShape() const {
  Vec3 s = AbsScale(), c = WorldCenter();
  // An uneven scale does not make an ellipse: the larger axis wins, so radius 0.5 at scale (2, 3)
  // gives 1.5.
  return Capsule(c, c, radius * std::max(s.x, s.y));
}

physics::Shape CapsuleCollider2D::WorldShape() const {
  Vec3 s = AbsScale(), c = WorldCenter();
  float w = size.x * s.x, h = size.y * s.y;
  if (direction == Direction::Vertical) {
    // The round ends count towards the size: 0.5 by 1 gives r 0.25 and half 0.25, for a total
    // height of 1. When the width exceeds the height, half stops at 0 and the shape is a circle as
    // wide as the collider.
    float r = w / 2, half = std::max(0.f, h / 2 - r);
    return Capsule(c - Vec3{0, half, 0}, c + Vec3{0, half, 0}, r);
  }
  float r = h / 2, half = std::max(0.f, w / 2 - r);
  return Capsule(c - Vec3{half, 0, 0}, c + Vec3{half, 0, 0}, r);
}

// ---- 3D ----

Vec3 Collider::AbsScale() const { return Abs(transform()->lossyScale()); }
Vec3 Collider::WorldCenter() const {
  return transform()->position() + Vec3::Scale(center, transform()->lossyScale());
}
void Collider::OnEnable() { WorldRunner::Get().colliders3D.Add(this); }
void Collider::OnDisable() { WorldRunner::Get().colliders3D.Remove(this); }

physics::Shape BoxCollider::WorldShape() const { return Box(WorldCenter(), Vec3::Scale(size, AbsScale()) / 2); }

physics::Shape SphereCollider::WorldShape() const {
  Vec3 s = AbsScale(), c = WorldCenter();
  return Capsule(c, c, radius * std::max({s.x, s.y, s.z}));
}

physics::Shape CapsuleCollider::WorldShape() const {
  Vec3 s = AbsScale(), c = WorldCenter();
  const float sc[3] = {s.x, s.y, s.z};
  int axis = std::clamp(direction, 0, 2);
  // The radius follows the larger scale of the two axes across the capsule; for direction 1 these
  // are z and x.
  float r = radius * std::max(sc[(axis + 1) % 3], sc[(axis + 2) % 3]);
  // As in 2D, height includes the caps: height 2 and radius 0.5 at scale 1 leave a half segment of
  // 0.5.
  float half = std::max(0.f, height * sc[axis] / 2 - r);
  Vec3 d{axis == 0 ? half : 0, axis == 1 ? half : 0, axis == 2 ? half : 0};
  return Capsule(c - d, c + d, r);
}

// ---- queries ----

namespace {
template <class F>
std::vector<Collider2D*> Collect2D(F&& hit) {
  std::vector<Collider2D*> out;
  if (!Engine::HasCurrent()) return out;
  for (Collider2D* c : WorldRunner::Get().colliders2D.Snapshot())
    if (c->isActiveAndEnabled() && hit(c)) out.push_back(c);
  Physics2D::SortTopmost(out);
  return out;
}

int SortingOrderOf(const Collider2D* c) {
  // Climbs from the collider's own object and stops at the first renderer, so a child's order
  // hides its parent's; with no renderer the order counts as 0.
  for (GameObject* g = c->gameObject(); g; g = g->parent())
    if (auto* r = g->GetComponent<Renderer>()) return r->sortingOrder;
  return 0;
}
}  // namespace

void Physics2D::SortTopmost(std::vector<Collider2D*>& hits) {
  // Registration order stands for creation order; reverse it first so later ones win ties.
  std::reverse(hits.begin(), hits.end());
  // The sort must be stable, or hits equal in order and z would lose the reversed sequence set
  // above.
  std::stable_sort(hits.begin(), hits.end(), [](const Collider2D* a, const Collider2D* b) {
    int oa = SortingOrderOf(a), ob = SortingOrderOf(b);
    if (oa != ob) return oa > ob;
    return a->transform()->position().z < b->transform()->position().z;
  });
}

Collider2D* Physics2D::OverlapPoint(Vec2 p) {
  auto all = OverlapPointAll(p);
  // The list is already sorted, so its front is the topmost hit.
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 p) {
  return Collect2D([&](Collider2D* c) { return c->OverlapPoint(p); });
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius) {
  physics::Shape probe = Capsule(Vec3(center), Vec3(center), radius);
  return Collect2D([&](Collider2D* c) { return physics::Overlaps(probe, c->WorldShape()); });
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vec2 center, Vec2 size) {
  // size is the full extent and is halved here, unlike Physics::OverlapBox, which takes half
  // extents.
  physics::Shape probe = Box(Vec3(center), {size.x / 2, size.y / 2, 0});
  return Collect2D([&](Collider2D* c) { return physics::Overlaps(probe, c->WorldShape()); });
}

Collider2D* Physics2D::PickAt(Vec2 screenPoint, const Camera* camera) {
  if (!camera) camera = Camera::main();
  if (!camera) return nullptr;
  Vec3 w = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
  // Depth is dropped, since 2D shapes are tested at z 0 whatever their object's z.
  return OverlapPoint({w.x, w.y});
}

namespace {
// Unlike Collect2D, the hits stay in registration order.
template <class F>
std::vector<Collider*> Collect3D(F&& hit) {
  std::vector<Collider*> out;
  if (!Engine::HasCurrent()) return out;
  for (Collider* c : WorldRunner::Get().colliders3D.Snapshot())
    if (c->isActiveAndEnabled() && hit(c)) out.push_back(c);
  return out;
}
}  // namespace

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius) {
  physics::Shape probe = Capsule(center, center, radius);
  return Collect3D([&](Collider* c) { return physics::Overlaps(probe, c->WorldShape()); });
}

std::vector<Collider*> Physics::OverlapBox(Vec3 center, Vec3 halfExtents) {
  physics::Shape probe = Box(center, halfExtents);
  return Collect3D([&](Collider* c) { return physics::Overlaps(probe, c->WorldShape()); });
}

}  // namespace engine
