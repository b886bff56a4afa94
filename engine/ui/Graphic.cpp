/*
 * Implements hit testing, on-demand materials, native sprite sizing and the cached mesh of UI
 * graphics. Reading a mesh rebuilds it when it is marked dirty, so a new colour or rectangle size
 * shows up in it after SetVerticesDirty.
 */
#include "engine/ui/Graphic.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"

namespace engine {

Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

Material& Graphic::materialForRendering() {
  if (!material) material = std::make_shared<Material>();
  return *material;
}

bool Graphic::Raycast(Vec2 screen) const {
  auto* rt = rectTransform();
  return rt && RectTransformUtility::RectangleContainsScreenPoint(*rt, screen);
}

void Image::SetFillAmount(float v) { fillAmount_ = std::clamp(v, 0.f, 1.f); }

void Image::SetNativeSize() {
  auto s = activeSprite();
  auto* rt = rectTransform();
  if (!s || !rt) return;
  float k = s->pixelsPerUnit > 0 ? 100.f / s->pixelsPerUnit : 1.f;
  // With both anchors on one point the size delta is the whole size: a 64-pixel sprite at 200
  // pixels per unit becomes 32 wide.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta({s->width * k, s->height * k});
}

Color32 Color32::From(Color c) {
  auto b = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

const VertexHelper& MeshGraphic::mesh() {
  if (dirty_) {
    // Cleared before the build, so a SetVerticesDirty call made inside OnPopulateMesh still holds
    // at the next read.
    dirty_ = false;
    mesh_.Clear();
    OnPopulateMesh(mesh_);
  }
  return mesh_;
}

void MeshGraphic::OnPopulateMesh(VertexHelper& vh) {
  auto* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  Color32 c = Color32::From(color);
  vh.AddVert({r.xMin(), r.yMin(), 0}, c, {0, 0});
  vh.AddVert({r.xMin(), r.yMax(), 0}, c, {0, 1});
  vh.AddVert({r.xMax(), r.yMax(), 0}, c, {1, 1});
  vh.AddVert({r.xMax(), r.yMin(), 0}, c, {1, 0});
  vh.AddTriangle(0, 1, 2);
  vh.AddTriangle(2, 3, 0);
}

}  // namespace engine
