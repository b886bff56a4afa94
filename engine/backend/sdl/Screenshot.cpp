/*
 * Draws the engine's scenes into an RGBA32 surface in memory, then reads single pixels back or
 * saves the whole as PNG. The constructor makes surface, renderer and drawer in that order, each
 * needing the one before, and stops at the first failure. Callers therefore check ok() before
 * using drawer().
 */
#include "engine/backend/sdl/Screenshot.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/backend/sdl/Font.hpp"
#include "engine/backend/sdl/SceneDrawer.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/StartUpPhases.hpp"
#include "engine/ui/EventSystem.hpp"

namespace engine {

Font& SharedFont() {
  // Never destroyed: texts measured during static teardown must not find it gone.
  static Font* font = [] {
    // Runs on the first call only, so the "fonts" phase is recorded once.
    const int64_t started = StartUpPhases::NowMs();
    auto* f = new Font(SdlSettings::ResolvedFontPath());
    StartUpPhases::Done("fonts", started);
    return f;
  }();
  return *font;
}

void UseRealGlyphWidths() { SharedFont().InstallAsTextMeasure(); }

OffscreenRenderer::OffscreenRenderer(int width, int height) : width_(width), height_(height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface_) {
    Log::Error("Offscreen: cannot create a " + std::to_string(width) + "x" + std::to_string(height) +
               " surface: " + SDL_GetError());
    return;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    Log::Error(std::string("Offscreen: no software renderer: ") + SDL_GetError());
    return;
  }
  drawer_ = std::make_unique<SceneDrawer>(renderer_, &SharedFont());
  drawer_->DrawFillsInto(surface_);
}

OffscreenRenderer::~OffscreenRenderer() {
  drawer_.reset();  // its textures belong to the renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::Render() {
  if (!ok()) return;
  // Layouts are brought up to date before drawing; without a current engine there is no event
  // system to ask.
  if (Engine::HasCurrent()) EventSystem::current().RebuildLayouts();
  drawer_->DrawFrame(width_, height_);
  // SDL may queue draw commands; presenting flushes them into surface_, so pixels are read after
  // this.
  SDL_RenderPresent(renderer_);
}

uint32_t OffscreenRenderer::PixelAt(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  // Rows are stepped by pitch, in bytes, which may exceed width * 4.
  const auto* row = static_cast<const uint8_t*>(surface_->pixels) + size_t(y) * size_t(surface_->pitch);
  const uint8_t* p = row + size_t(x) * 4;
  // Red 255, green 128, blue 0, alpha 255 gives 0xFF8000FF on any byte order.
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

bool OffscreenRenderer::SavePng(const std::string& path) const {
  if (!surface_) return false;
  if (IMG_SavePNG(surface_, path.c_str()) != 0) {
    Log::Error("Screenshot: cannot write \"" + path + "\": " + IMG_GetError());
    return false;
  }
  return true;
}

bool SaveScreenshot(const std::string& path) {
  OffscreenRenderer off(Screen::width(), Screen::height());
  // SavePng checks the surface alone, so without this a missing renderer would yield an undrawn
  // picture.
  if (!off.ok()) return false;
  off.Render();
  return off.SavePng(path);
}

}  // namespace engine
