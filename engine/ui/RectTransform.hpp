// RectTransform: a transform laid out as a rectangle inside its parent's rectangle, by anchors
// (fractions of the parent), a pivot (fraction of itself), an anchored position (pivot from
// the anchor point) and a size delta (size beyond the anchors' span). Its local position
// follows from these; moving it by position derives the anchored position back.
// A parent that is not a RectTransform counts as a rectangle of size zero.
#pragma once
#include <array>

#include "engine/core/Transform.hpp"

namespace engine {

class RectTransform : public Transform {
 public:
  RectTransform() { drawKind_ = DrawKind::RectTransform; }
  enum class Axis { Horizontal = 0, Vertical = 1 };

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const { return anchoredPosition_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetPivot(Vec2 v);
  void SetAnchoredPosition(Vec2 v);
  void SetSizeDelta(Vec2 v);

  // Lower-left and upper-right corners relative to the anchors.
  Vec2 offsetMin() const { return anchoredPosition_ - Vec2::Scale(sizeDelta_, pivot_); }
  Vec2 offsetMax() const { return anchoredPosition_ + Vec2::Scale(sizeDelta_, Vec2{1, 1} - pivot_); }
  void SetOffsetMin(Vec2 v);
  void SetOffsetMax(Vec2 v);

  // The rectangle in local space, the pivot at the origin.
  Rect rect() const;
  Vec2 size() const;
  // World corners: bottom-left, top-left, top-right, bottom-right.
  std::array<Vec3, 4> GetWorldCorners() const;
  // Makes the size along one axis `size`, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // Re-derives the local position from the layout values (after a parent's rectangle changed).
  void Refresh();
  // Lays out every rectangle at and below go, whatever changed.
  static void RefreshTree(GameObject* go);
  // While deferred (templates being instantiated), setters only store their values.
  static void BeginDefer() { ++deferDepth_; }
  static void EndDefer() {
    if (deferDepth_ > 0) --deferDepth_;
  }

 protected:
  void Changed() override;
  void OnTransformParentChanged() override {
    parentCached_ = false;
    Refresh();
  }

 private:
  const RectTransform* ParentRT() const;
  Vec2 ParentSize() const;
  Rect ParentRect() const;
  Vec2 AnchorReference() const;  // where the pivot sits with a zero anchored position
  void Store(Vec2& field, Vec2 v);
  void Apply(bool children = true);  // layout values -> local position, then children

  Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_{}, sizeDelta_{100, 100};
  Vec2 lastSize_{-1, -1}, lastPivot_{-1, -1};
  Vec3 lastLocal_{};
  const Transform* lastParent_ = nullptr;
  bool applying_ = false;
  // The parent as a RectTransform, re-read whenever the parent changes.
  mutable const Transform* cachedParent_ = nullptr;
  mutable const RectTransform* cachedParentRT_ = nullptr;
  mutable bool parentCached_ = false;
  static inline int deferDepth_ = 0;
};

// Screen-space helpers for overlay canvases, where world units are screen pixels.
struct RectTransformUtility {
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rt, Vec2 screen, Vec2& local);
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rt, Vec2 screen, Vec3& world);
  static bool RectangleContainsScreenPoint(const RectTransform& rt, Vec2 screen);
};

}  // namespace engine
