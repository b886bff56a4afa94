// A loaded picture shared by renderers and the asset catalogue: size in pixels, pivot
// (0..1 from the bottom-left) and RGBA pixels (null until decoded, or for a placeholder).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

struct Sprite {
  std::string name;
  std::string path;
  int width = 0;
  int height = 0;
  Vec2 pivot{0.5f, 0.5f};
  std::shared_ptr<std::vector<uint8_t>> pixels;
  float pixelsPerUnit = 100;
};

}  // namespace engine
