// Frames without a window: the scene drawer on SDL's software renderer over an offscreen
// surface, written as PNG. Needs no display.
#pragma once
#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class Font;
class SceneDrawer;

// The process's text font (opened on first use, kept for the run).
Font& SharedFont();
// Makes Text lay out with the real font's advances, as drawn frames measure it.
void UseRealGlyphWidths();

class OffscreenRenderer {
 public:
  OffscreenRenderer(int width, int height);
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  bool ok() const { return renderer_ != nullptr; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Draws the current engine's scenes; the pixels stay in surface() (RGBA32).
  void Render();
  SDL_Surface* surface() const { return surface_; }
  SDL_Renderer* renderer() const { return renderer_; }
  SceneDrawer& drawer() { return *drawer_; }
  // Red, green, blue, alpha of one pixel (origin top-left).
  uint32_t PixelAt(int x, int y) const;
  bool SavePng(const std::string& path) const;

 private:
  int width_, height_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SceneDrawer> drawer_;
};

// Draws the current frame at the screen's size and writes it as PNG; false (and an error
// logged) when it could not be written.
bool SaveScreenshot(const std::string& path);

}  // namespace engine
