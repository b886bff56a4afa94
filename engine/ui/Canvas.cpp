/*
 * Sizes root screen-space canvases from the screen and their scaler, and combines the canvas
 * groups above an object. Refresh does the sizing; it runs on waking, enabling and scaler changes,
 * and remembers its last inputs so that it can return early. Enabled canvases that are not in
 * world space also register with the event system for layout and touches. The three group queries
 * share one upward walk.
 */
#include "engine/ui/Canvas.hpp"

#include <cmath>

#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/EventSystem.hpp"

namespace engine {

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

// A disabled canvas above does not count, so switching off a parent canvas can make this one a
// root.
bool Canvas::isRootCanvas() const {
  for (GameObject* p = gameObject()->parent(); p; p = p->parent())
    if (auto* c = p->GetComponent<Canvas>(); c && c->enabled()) return false;
  return true;
}

void Canvas::Refresh() {
  RectTransform* rt = rectTransform();
  if (!rt || !isRootCanvas() || worldSpace) return;
  auto* scaler = gameObject()->GetComponent<CanvasScaler>();
  // The top bit carries the enabled state: version 3 gives 3 when disabled and 2^63 + 3 when
  // enabled, so toggling the scaler is noticed as well as editing it.
  uint64_t sv = scaler ? scaler->version() + (uint64_t(scaler->enabled()) << 63) : ~1ull;
  if (Screen::width() == screenW_ && Screen::height() == screenH_ && sv == scalerVersion_ && scaler == lastScaler_) return;
  lastScaler_ = scaler;
  screenW_ = Screen::width();
  screenH_ = Screen::height();
  scalerVersion_ = sv;
  float w = float(screenW_), h = float(screenH_);
  scaleFactor_ = scaler && scaler->enabled() ? scaler->ComputeScale(w, h) : 1.f;
  if (scaleFactor_ <= 0) scaleFactor_ = 1;
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({0, 0});
  rt->SetPivot({0.5f, 0.5f});
  // On a 540 by 960 screen with scale 0.5 the rectangle is 1080 by 1920 units, centred at (270,
  // 480).
  rt->SetSizeDelta({w / scaleFactor_, h / scaleFactor_});
  rt->SetLocalScale({scaleFactor_, scaleFactor_, 1});
  rt->SetPosition({w / 2, h / 2, rt->position().z});
}

void Canvas::OnEnable() {
  Refresh();
  if (!worldSpace) EventSystem::current().RegisterCanvas(this);
}

void Canvas::OnDisable() {
  if (Engine::HasCurrent()) EventSystem::current().UnregisterCanvas(this);
}

void CanvasScaler::Changed() {
  // Without a new version Refresh would find its inputs unchanged and return early.
  ++version_;
  if (auto* c = GetComponent<Canvas>()) c->Refresh();
}

float CanvasScaler::ComputeScale(float w, float h) const {
  if (mode_ == ScaleMode::ConstantPixelSize) return constantScale_;
  if (reference_.x <= 0 || reference_.y <= 0 || w <= 0 || h <= 0) return 1;
  float sx = w / reference_.x, sy = h / reference_.y;
  switch (match_) {
    case ScreenMatchMode::Expand: return std::min(sx, sy);
    case ScreenMatchMode::Shrink: return std::max(sx, sy);
    case ScreenMatchMode::MatchWidthOrHeight:
    default: {
      float m = std::clamp(matchWH_, 0.f, 1.f);
      // The blend is of logarithms: sx 0.5 and sy 1 with m 0.5 give about 0.71, where a plain
      // average would give 0.75.
      return std::pow(2.f, std::log2(sx) * (1 - m) + std::log2(sy) * m);
    }
  }
}

namespace {
template <class F>
void WalkGroups(const GameObject* go, F f) {
  for (const GameObject* g = go; g; g = g->parent())
    for (auto* cg : g->GetComponents<CanvasGroup>()) {
      if (!cg->enabled()) continue;
      if (!f(*cg)) return;
      // Tested after f, so a group that ignores its parents still counts itself: alpha 0.5 below
      // such a group of 0.8 gives 0.4, whatever lies above.
      if (cg->ignoreParentGroups) return;
    }
}
}  // namespace

float CanvasGroups::Alpha(const GameObject* go) {
  float a = 1;
  WalkGroups(go, [&](const CanvasGroup& g) { a *= g.alpha; return true; });
  return a;
}
bool CanvasGroups::Interactable(const GameObject* go) {
  bool on = true;
  WalkGroups(go, [&](const CanvasGroup& g) { on = on && g.interactable; return on; });
  return on;
}
bool CanvasGroups::BlocksRaycasts(const GameObject* go) {
  bool on = true;
  WalkGroups(go, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts; return on; });
  return on;
}

}  // namespace engine
