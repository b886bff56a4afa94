// Layout groups arrange their active children (anchored to the group's top-left corner);
// a content size fitter sizes its rectangle to the preferred size of the group or text on the
// same object. LayoutRebuilder applies them bottom-up (children before parents).
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace engine {

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  bool operator==(const RectOffset&) const = default;
};

class LayoutGroup : public Component {
 public:
  LayoutGroup() { receivesFrameCalls_ = false; }
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }
  // Size the group needs for its children.
  virtual Vec2 PreferredSize() const = 0;
  // Places the children in the current rectangle.
  virtual void Arrange() = 0;

 protected:
  // Calls f on the rectangle of every active child, in order, without building a list.
  template <class F>
  void ForEachLayoutChild(F&& f) const {
    for (auto& ch : gameObject()->children())
      if (ch->activeSelf())
        if (auto* rt = dynamic_cast<RectTransform*>(ch->transform())) f(rt);
  }
  int LayoutChildCount() const {
    int n = 0;
    ForEachLayoutChild([&](RectTransform*) { ++n; });
    return n;
  }
  static void Place(RectTransform* child, float x, float yFromTop, Vec2 size);
  float ColumnFraction() const { return float(int(childAlignment) % 3) / 2.f; }
  float RowFraction() const { return float(int(childAlignment) / 3) / 2.f; }
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  Vec2 PreferredSize() const override;
  void Arrange() override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

  Vec2 cellSize{100, 100};
  Vec2 spacing{};
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  Vec2 PreferredSize() const override;
  void Arrange() override;
  // Columns and rows for n children in the current rectangle.
  void GridShape(int n, int& cols, int& rows) const;
};

class ContentSizeFitter : public Component {
 public:
  enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
  ContentSizeFitter() { receivesFrameCalls_ = false; }
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
  void Fit();
};

struct LayoutRebuilder {
  // Fits and arranges everything below root, children first.
  static void ForceRebuildLayoutImmediate(GameObject* root);
};

}  // namespace engine
