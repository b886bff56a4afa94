/*
 * Manages a renderer's materials and computes world-space bounds, which are an empty rectangle at
 * the position unless a sprite gives them a size.
 */
#include "engine/world/Renderer.hpp"

#include <cmath>

#include "engine/core/Transform.hpp"

namespace engine {

Renderer::Renderer() {
  receivesFrameCalls_ = false;
  drawKind_ = DrawKind::Renderer;
  AddMaterial();
}

std::vector<Material*> Renderer::materials() const {
  std::vector<Material*> out;
  for (auto& m : materials_) out.push_back(m.get());
  return out;
}

Material* Renderer::AddMaterial(const std::string& name) {
  // Held by unique_ptr, so pointers handed out stay valid when the vector grows.
  materials_.push_back(std::make_unique<Material>(name));
  return materials_.back().get();
}

Rect Renderer::bounds() const {
  Vec3 p = transform() ? transform()->position() : Vec3{};
  return {p.x, p.y, 0, 0};
}

Rect SpriteRenderer::bounds() const {
  if (!sprite || sprite->pixelsPerUnit <= 0) return Renderer::bounds();
  Transform* t = transform();
  Vec3 s = t ? t->lossyScale() : Vec3::one();
  Vec3 p = t ? t->position() : Vec3{};
  // A sprite 200 wide at 100 pixels per unit and scale -2 is 4 units wide; fabs keeps mirrored
  // sprites positive.
  float w = sprite->width / sprite->pixelsPerUnit * std::fabs(s.x);
  float h = sprite->height / sprite->pixelsPerUnit * std::fabs(s.y);
  return {p.x - w * sprite->pivot.x, p.y - h * sprite->pivot.y, w, h};
}

}  // namespace engine
