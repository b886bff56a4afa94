/*
 * Keeps the layout values and the transform's local position in step, in both directions. Setters
 * store a value and go through Refresh to Apply, which writes the local position and refreshes
 * child rectangles if the size or pivot changed. A move from outside arrives in Changed, which
 * derives the anchored position instead; applying_ tells the two apart. Changed layout values
 * raise the tree version that the layout pass watches.
 */
#include "engine/ui/RectTransform.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/TreeVersion.hpp"

namespace engine {

const RectTransform* RectTransform::ParentRT() const {
  const Transform* p = parent();
  // The flag forces a new cast even when the parent pointer compares equal, and lets a missing
  // parent be cached as well.
  if (!parentCached_ || p != cachedParent_) {
    cachedParent_ = p;
    cachedParentRT_ = dynamic_cast<const RectTransform*>(p);
    parentCached_ = true;
  }
  return cachedParentRT_;
}

Vec2 RectTransform::ParentSize() const {
  auto* p = ParentRT();
  return p ? p->size() : Vec2{};
}

Rect RectTransform::ParentRect() const {
  auto* p = ParentRT();
  return p ? p->rect() : Rect{};
}

// Computed up the parent chain on each call, so it is never stale. Anchors 0 to 1 in a parent 800
// wide with a size delta of -20 give 780.
Vec2 RectTransform::size() const {
  Vec2 ps = ParentSize();
  return sizeDelta_ + Vec2::Scale(anchorMax_ - anchorMin_, ps);
}

Rect RectTransform::rect() const {
  Vec2 s = size();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

// For a parent 400 wide with a centred pivot, anchors 0.25 to 0.75 span -100 to 100; a pivot of 0
// then sits at -100.
Vec2 RectTransform::AnchorReference() const {
  Rect pr = ParentRect();
  Vec2 pmin{pr.x, pr.y}, psize{pr.width, pr.height};
  Vec2 amin = pmin + Vec2::Scale(anchorMin_, psize);
  Vec2 amax = pmin + Vec2::Scale(anchorMax_, psize);
  return amin + Vec2::Scale(amax - amin, pivot_);
}

void RectTransform::Apply(bool children) {
  Vec2 ref = AnchorReference() + anchoredPosition_;
  Vec3 lp = localPosition();
  // While this is set, Changed returns before it would derive the anchored position back from the
  // position being written.
  applying_ = true;
  if (lp.x != ref.x || lp.y != ref.y) SetLocalPosition({ref.x, ref.y, lp.z});
  else Transform::Changed();
  applying_ = false;
  lastLocal_ = localPosition();
  lastParent_ = parent();
  // Children depend on this rectangle's size and pivot only.
  Vec2 s = size();
  if (s == lastSize_ && pivot_ == lastPivot_) return;
  lastSize_ = s;
  lastPivot_ = pivot_;
  if (!children) return;
  if (auto* go = gameObject())
    for (auto& ch : go->children())
      if (auto* rt = dynamic_cast<RectTransform*>(ch->transform())) rt->Refresh();
}

void RectTransform::Refresh() {
  if (!gameObject() || deferDepth_ > 0) return;
  Apply();
}

void RectTransform::RefreshTree(GameObject* go) {
  if (!go) return;
  if (auto* rt = dynamic_cast<RectTransform*>(go->transform())) {
    rt->parentCached_ = false;
    // Calling Apply directly also gets past deferral, which Refresh obeys. The walk continues
    // below objects without a RectTransform, where Apply's own child loop stops.
    rt->Apply(false);  // children are walked below
  }
  for (auto& ch : go->children()) RefreshTree(ch.get());
}

void RectTransform::Changed() {
  Transform::Changed();
  parentCached_ = parentCached_ && cachedParent_ == parent();
  if (applying_ || !gameObject()) return;
  Vec3 lp = localPosition();
  if (parent() != lastParent_ && lp == lastLocal_) {
    // Re-parented keeping local values: the layout values stay, the position follows them.
    Apply();
    return;
  }
  // Moved by position: the anchored position follows.
  // A scale or rotation change re-derives the same position: only a move counts for layouts.
  if (lp != lastLocal_ || parent() != lastParent_) TreeVersion::Bump();
  // The inverse of Apply: a local x of -80 with the reference at -100 gives an anchored x of 20.
  anchoredPosition_ = Vec2{lp.x, lp.y} - AnchorReference();
  lastLocal_ = lp;
  lastParent_ = parent();
}

// Only real changes count for the layout pass: it rewrites the same values every time it runs.
void RectTransform::Store(Vec2& field, Vec2 v) {
  if (field != v) {
    field = v;
    TreeVersion::Bump();
  }
  Refresh();
}

void RectTransform::SetAnchorMin(Vec2 v) { Store(anchorMin_, v); }
void RectTransform::SetAnchorMax(Vec2 v) { Store(anchorMax_, v); }
void RectTransform::SetPivot(Vec2 v) { Store(pivot_, v); }
void RectTransform::SetAnchoredPosition(Vec2 v) { Store(anchoredPosition_, v); }
void RectTransform::SetSizeDelta(Vec2 v) { Store(sizeDelta_, v); }

// Moves the lower-left corner and leaves the upper-right one in place. With size delta 100, a
// centred pivot and anchored position 0, going from -50 to -30 gives size delta 80 and position
// 10, so the other corner stays at 50. Both fields are written before the single Refresh.
void RectTransform::SetOffsetMin(Vec2 v) {
  Vec2 offset = v - offsetMin();
  if (offset != Vec2{}) TreeVersion::Bump();
  sizeDelta_ -= offset;
  anchoredPosition_ += Vec2::Scale(offset, Vec2{1, 1} - pivot_);
  Refresh();
}

void RectTransform::SetOffsetMax(Vec2 v) {
  Vec2 offset = v - offsetMax();
  if (offset != Vec2{}) TreeVersion::Bump();
  sizeDelta_ += offset;
  anchoredPosition_ += Vec2::Scale(offset, pivot_);
  Refresh();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float s) {
  Vec2 ps = ParentSize();
  Vec2 d = sizeDelta_;
  // Takes off what the anchors already span: a width of 300 under anchors 0 to 1 in a parent 800
  // wide needs a delta of -500.
  if (axis == Axis::Horizontal) d.x = s - ps.x * (anchorMax_.x - anchorMin_.x);
  else d.y = s - ps.y * (anchorMax_.y - anchorMin_.y);
  Store(sizeDelta_, d);
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
  Rect r = rect();
  return {TransformPoint({r.xMin(), r.yMin(), 0}), TransformPoint({r.xMin(), r.yMax(), 0}),
          TransformPoint({r.xMax(), r.yMax(), 0}), TransformPoint({r.xMax(), r.yMin(), 0})};
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rt, Vec2 screen, Vec2& local) {
  Vec3 p = rt.InverseTransformPoint({screen.x, screen.y, rt.position().z});
  local = {p.x, p.y};
  return true;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rt, Vec2 screen, Vec3& world) {
  world = {screen.x, screen.y, rt.position().z};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rt, Vec2 screen) {
  // A rectangle scaled to nothing has no inside (mapping back through a zero scale lands every point on its pivot).
  if (const Vec3 s = rt.lossyScale(); s.x == 0 || s.y == 0) return false;
  Vec2 local;
  ScreenPointToLocalPointInRectangle(rt, screen, local);
  Rect r = rt.rect();
  // All four edges count as inside, so a point on a border shared by two rectangles hits both.
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace engine
