// Canvas: the root of a UI tree, drawn over the world in screen space. Its rectangle is the
// screen divided by the scale factor of its CanvasScaler, so children are laid out in
// reference-resolution units while world units stay screen pixels.
// CanvasGroup: alpha, interactable and raycast blocking for a whole subtree.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

class Canvas : public Component {
 public:
  Canvas() {
    receivesFrameCalls_ = false;
    drawKind_ = DrawKind::Canvas;
  }
  // Canvases draw (and take touches) in sorting order, higher on top.
  int sortingOrder = 0;
  // A nested canvas with its own sorting order; otherwise it draws as part of its parent canvas.
  bool overrideSorting = false;
  // Drawn in the world by the main camera where its transform stands (labels over figures):
  // keeps its own size and takes no touches.
  bool worldSpace = false;

  float scaleFactor() const { return scaleFactor_; }
  bool isRootCanvas() const;
  RectTransform* rectTransform() const;
  // Re-reads the screen size and the scaler; cheap when nothing changed.
  void Refresh();

  void Awake() override { Refresh(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  float scaleFactor_ = 1;
  int screenW_ = -1, screenH_ = -1;
  uint64_t scalerVersion_ = ~0ull;
  const class CanvasScaler* lastScaler_ = nullptr;
};

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
  enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

  CanvasScaler() { receivesFrameCalls_ = false; }
  // Its canvas takes the scale at once, as it does in Unity: a scaler added after its canvas
  // woke would otherwise leave the canvas unscaled until the next frame's pass, and whatever
  // placed itself by screen points when it started (a tap spot over the ground) would be off.
  void OnEnable() override { Changed(); }
  void OnDisable() override { Changed(); }

  ScaleMode uiScaleMode() const { return mode_; }
  void SetUiScaleMode(ScaleMode m) { mode_ = m; Changed(); }
  Vec2 referenceResolution() const { return reference_; }
  void SetReferenceResolution(Vec2 r) { reference_ = r; Changed(); }
  ScreenMatchMode screenMatchMode() const { return match_; }
  void SetScreenMatchMode(ScreenMatchMode m) { match_ = m; Changed(); }
  // 0: match width, 1: match height (log-space blend between).
  float matchWidthOrHeight() const { return matchWH_; }
  void SetMatchWidthOrHeight(float m) { matchWH_ = m; Changed(); }
  float scaleFactor() const { return constantScale_; }
  void SetScaleFactor(float s) { constantScale_ = s; Changed(); }

  // The scale factor for a screen of that size.
  float ComputeScale(float screenW, float screenH) const;
  uint64_t version() const { return version_; }

 private:
  void Changed();
  ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
  Vec2 reference_{1080, 1920};
  ScreenMatchMode match_ = ScreenMatchMode::MatchWidthOrHeight;
  float matchWH_ = 0;
  float constantScale_ = 1;
  uint64_t version_ = 0;
};

class CanvasGroup : public Component {
 public:
  CanvasGroup() {
    receivesFrameCalls_ = false;
    drawKind_ = DrawKind::CanvasGroup;
  }
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

// Helpers over the groups above an object (nearest first, stopping at one that ignores its parents).
struct CanvasGroups {
  static float Alpha(const GameObject* go);
  static bool Interactable(const GameObject* go);
  static bool BlocksRaycasts(const GameObject* go);
};

}  // namespace engine
