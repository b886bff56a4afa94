// A darkened backdrop with a window: draws its rectangle minus a hole (a rectangle, or the
// circle inscribed in it), the hole given in the graphic's own local space. The tutorial's
// cut-out and the scene-switch mask both draw with it.
#pragma once
#include "engine/ui/Graphic.hpp"

namespace engine {

enum class CutoutShape { Circle = 0, Rect = 1 };

class CutoutGraphic : public MeshGraphic {
 public:
  void SetHole(Rect hole, CutoutShape shape);
  // Back to a plain full cover.
  void ClearHole();
  Rect hole() const { return hole_; }
  CutoutShape cutoutShape() const { return shape_; }
  bool hasHole() const { return hasHole_; }

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  Rect hole_;
  CutoutShape shape_ = CutoutShape::Rect;
  bool hasHole_ = false;
};

}  // namespace engine
