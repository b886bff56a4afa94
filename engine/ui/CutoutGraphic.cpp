#include "engine/ui/CutoutGraphic.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

void CutoutGraphic::SetHole(Rect hole, CutoutShape shape) {
  if (hasHole_ && hole == hole_ && shape == shape_) return;
  hole_ = hole;
  shape_ = shape;
  hasHole_ = true;
  SetVerticesDirty();
}

void CutoutGraphic::ClearHole() {
  if (!hasHole_) return;
  hasHole_ = false;
  SetVerticesDirty();
}

void CutoutGraphic::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  auto* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  // White vertices: the drawer tints them by the graphic's colour.
  Color32 c{};
  auto quad = [&](float x0, float y0, float x1, float y1) {
    if (x1 <= x0 || y1 <= y0) return;
    int i = vh.currentVertCount();
    vh.AddVert({x0, y0, 0}, c, {0, 0});
    vh.AddVert({x0, y1, 0}, c, {0, 1});
    vh.AddVert({x1, y1, 0}, c, {1, 1});
    vh.AddVert({x1, y0, 0}, c, {1, 0});
    vh.AddTriangle(i, i + 1, i + 2);
    vh.AddTriangle(i + 2, i + 3, i);
  };
  if (!hasHole_) {
    quad(r.xMin(), r.yMin(), r.xMax(), r.yMax());
    return;
  }
  // Clip the hole to the backdrop, then cover the four bands around it.
  float hx0 = std::clamp(hole_.xMin(), r.xMin(), r.xMax()), hx1 = std::clamp(hole_.xMax(), r.xMin(), r.xMax());
  float hy0 = std::clamp(hole_.yMin(), r.yMin(), r.yMax()), hy1 = std::clamp(hole_.yMax(), r.yMin(), r.yMax());
  quad(r.xMin(), r.yMin(), r.xMax(), hy0);
  quad(r.xMin(), hy1, r.xMax(), r.yMax());
  quad(r.xMin(), hy0, hx0, hy1);
  quad(hx1, hy0, r.xMax(), hy1);
  if (shape_ != CutoutShape::Circle) return;
  // The corners of the hole's box outside its inscribed circle: one fan per quarter, from the
  // box corner along the arc.
  Vec2 centre = hole_.center();
  float radius = std::min(hole_.width, hole_.height) / 2;
  if (radius <= 0) return;
  constexpr int kSegments = 12;
  const Vec2 corners[4] = {{hole_.xMax(), hole_.yMax()}, {hole_.xMin(), hole_.yMax()},
                          {hole_.xMin(), hole_.yMin()}, {hole_.xMax(), hole_.yMin()}};
  for (int q = 0; q < 4; ++q) {
    int base = vh.currentVertCount();
    vh.AddVert({corners[q].x, corners[q].y, 0}, c, {0, 0});
    for (int s = 0; s <= kSegments; ++s) {
      float a = (float(q) + float(s) / kSegments) * std::numbers::pi_v<float> / 2;
      vh.AddVert({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a), 0}, c, {0, 0});
    }
    for (int s = 0; s < kSegments; ++s) vh.AddTriangle(base, base + 1 + s, base + 2 + s);
  }
}

}  // namespace engine
