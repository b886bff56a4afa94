// Renderers and their materials. Headless, a material is a bag of named parameters that
// effects write ("_FadeAmount", "_HitEffectBlend", "_HitEffectColor") and tests read; the
// drawing backend turns the ones it knows into shader effects.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Asset.hpp"

namespace engine {

class Renderer : public Component {
 public:
  Renderer();

  // Each renderer owns its material instance(s); a renderer starts with one.
  Material* material() const { return materials_.empty() ? nullptr : materials_.front().get(); }
  std::vector<Material*> materials() const;
  Material* AddMaterial(const std::string& name = "Default");

  int sortingOrder = 0;
  std::string sortingLayerName = "Default";

  // World-space axis-aligned bounds; a point at the object's position for renderers without size.
  virtual Rect bounds() const;

 private:
  std::vector<std::unique_ptr<Material>> materials_;
};

// A plain renderer with no picture of its own (meshes of imported effects).
class MeshRenderer : public Renderer {};

class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer() { drawKind_ = DrawKind::SpriteRenderer; }
  std::shared_ptr<Sprite> sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;

  // The sprite's rectangle in world units (pixels / pixelsPerUnit, scaled by the transform).
  Rect bounds() const override;
};

}  // namespace engine
