// Layout groups arrange their active children (anchored to the group's top-left corner);
// a content size fitter sizes its rectangle to the preferred size of the group or text on the
// same object. LayoutRebuilder applies them bottom-up (children before parents).
// Their settings are plain fields that callers write directly, so each keeps a copy of what it
// last laid out with; the per-frame pass runs only when those or the tree changed.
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

// Every live layout component, so that the pass can ask whether a setting changed.
class LayoutSettings {
 public:
  LayoutSettings();
  LayoutSettings(const LayoutSettings&);
  LayoutSettings& operator=(const LayoutSettings&) = default;
  virtual ~LayoutSettings();
  // True when a setting that shapes the layout differs from the last call (which it remembers).
  virtual bool SettingsChanged() = 0;
};

class LayoutGroup : public Component, public LayoutSettings {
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
  bool BaseSettingsChanged();
  float ColumnFraction() const { return float(int(childAlignment) % 3) / 2.f; }
  float RowFraction() const { return float(int(childAlignment) / 3) / 2.f; }

 private:
  RectOffset lastPadding_{-1, -1, -1, -1};
  TextAnchor lastAlignment_ = TextAnchor::UpperLeft;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  Vec2 PreferredSize() const override;
  void Arrange() override;
  bool SettingsChanged() override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
  float lastSpacing_ = -1;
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
  bool SettingsChanged() override;

 private:
  struct Settings {
    Vec2 cellSize, spacing;
    Corner startCorner;
    Axis startAxis;
    Constraint constraint;
    int constraintCount;
    bool operator==(const Settings&) const = default;
  };
  Settings Current() const { return {cellSize, spacing, startCorner, startAxis, constraint, constraintCount}; }
  Settings last_{{-1, -1}, {-1, -1}, Corner::UpperLeft, Axis::Horizontal, Constraint::Flexible, -1};
};

class ContentSizeFitter : public Component, public LayoutSettings {
 public:
  enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
  ContentSizeFitter() { receivesFrameCalls_ = false; }
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
  void Fit();
  // The fit modes, and what sizes the text of a text fitter.
  bool SettingsChanged() override;

 private:
  struct TextSettings {
    std::string text, font;
    int fontSize = 0;
    Text::FontStyle fontStyle{};
    float lineSpacing = 0;
    Text::HorizontalWrapMode horizontalOverflow{};
    Text::VerticalWrapMode verticalOverflow{};
    bool supportRichText = false;
    bool operator==(const TextSettings&) const = default;
  };
  FitMode lastHorizontal_ = FitMode::Unconstrained, lastVertical_ = FitMode::Unconstrained;
  bool seen_ = false, hadText_ = false;
  TextSettings lastText_;
};

struct LayoutRebuilder {
  // Fits and arranges everything below root, children first.
  static void ForceRebuildLayoutImmediate(GameObject* root);
  // The per-frame pass: false when nothing that shapes a layout changed since the last pass
  // that itself changed nothing (a pass that moved something runs again, until it settles).
  static bool BeginPass();
  static void EndPass();
};

}  // namespace engine
