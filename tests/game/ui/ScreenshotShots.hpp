// Shared by the screenshot suites: draws the loaded scenes offscreen and writes a PNG.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "engine/backend/sdl/Screenshot.hpp"

namespace game::testing {

// Distinct colours on a coarse grid: a blank or one-colour frame has one or two.
inline size_t DistinctColours(const engine::OffscreenRenderer& r) {
  std::set<uint32_t> seen;
  for (int y = 0; y < r.height(); y += 16)
    for (int x = 0; x < r.width(); x += 16) seen.insert(r.PixelAt(x, y));
  return seen.size();
}

inline void ShootPng(const std::string& file) {
  engine::OffscreenRenderer r(1080, 1920);
  ASSERT_TRUE(r.ok());
  r.Render();
  EXPECT_GT(DistinctColours(r), 4u) << file;
  EXPECT_TRUE(r.SavePng(file));
}

}  // namespace game::testing
