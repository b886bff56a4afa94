// Graphics: UI elements that draw into their rectangle and can take touches (raycast target).
// Image shows a sprite (simple, sliced, tiled or filled); MeshGraphic builds its own mesh;
// Mask clips its subtree (drawing and touches) to its rectangle.
#pragma once
#include <memory>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "engine/core/Component.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

class Canvas;

class Graphic : public Component {
 public:
  Graphic() {
    receivesFrameCalls_ = false;
    drawKind_ = DrawKind::Graphic;
  }

  Color color = Color::white();
  bool raycastTarget = true;
  // The graphic's own material instance (null: the default UI material).
  std::shared_ptr<Material> material;

  RectTransform* rectTransform() const {
    Transform* t = transform();
    return t && t->drawKind() == DrawKind::RectTransform ? static_cast<RectTransform*>(t) : nullptr;
  }
  Canvas* canvas() const;
  // The material, created on first use so parameters can be set by name.
  Material& materialForRendering();
  // Does the screen point fall inside the rectangle?
  virtual bool Raycast(Vec2 screen) const;
  virtual std::shared_ptr<Sprite> mainTexture() const { return material ? material->mainTexture : nullptr; }
  void SetAlpha(float a) { color.a = a; }
};

class Image : public Graphic {
 public:
  Image() { drawKind_ = DrawKind::Image; }
  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
  // Fill origins: horizontal Left 0 / Right 1; vertical Bottom 0 / Top 1; radial Bottom 0,
  // Right 1, Top 2, Left 3 (radial 90 corners BottomLeft 0 .. BottomRight 3).

  std::shared_ptr<Sprite> sprite;
  // Shown instead of sprite when set (sprites loaded by path land here).
  std::shared_ptr<Sprite> overrideSprite;
  Type type = Type::Simple;
  bool preserveAspect = false;
  bool fillCenter = true;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float v);
  const std::shared_ptr<Sprite>& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
  // Sizes the rectangle to the active sprite's pixels.
  void SetNativeSize();
  std::shared_ptr<Sprite> mainTexture() const override {
    if (auto s = activeSprite()) return s;
    return Graphic::mainTexture();
  }

 private:
  float fillAmount_ = 1;
};

struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  bool operator==(const Color32&) const = default;
  static Color32 From(Color c);
};

struct UIVertex {
  Vec3 position;
  Color32 color;
  Vec2 uv0;
};

// Collects a graphic's mesh while it is rebuilt.
class VertexHelper {
 public:
  void Clear() { vertices_.clear(); indices_.clear(); }
  int currentVertCount() const { return int(vertices_.size()); }
  int currentIndexCount() const { return int(indices_.size()); }
  void AddVert(Vec3 position, Color32 color, Vec2 uv) { vertices_.push_back({position, color, uv}); }
  void AddVert(const UIVertex& v) { vertices_.push_back(v); }
  void AddTriangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }
  const std::vector<UIVertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }

 private:
  std::vector<UIVertex> vertices_;
  std::vector<int> indices_;
};

// A graphic whose geometry is built by OnPopulateMesh (default: one quad over the rectangle).
// The mesh is rebuilt on the next read after SetVerticesDirty.
class MeshGraphic : public Graphic {
 public:
  MeshGraphic() { drawKind_ = DrawKind::Mesh; }
  void SetVerticesDirty() { dirty_ = true; }
  bool verticesDirty() const { return dirty_; }
  const VertexHelper& mesh();

 protected:
  virtual void OnPopulateMesh(VertexHelper& vh);

 private:
  VertexHelper mesh_;
  bool dirty_ = true;
};

class Mask : public Component {
 public:
  Mask() {
    receivesFrameCalls_ = false;
    drawKind_ = DrawKind::Mask;
  }
  bool showMaskGraphic = true;
  RectTransform* rectTransform() const {
    Transform* t = transform();
    return t && t->drawKind() == DrawKind::RectTransform ? static_cast<RectTransform*>(t) : nullptr;
  }
};

}  // namespace engine
