#include "engine/backend/sdl/SurfaceFill.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace engine {

namespace {

bool Writable(SDL_Surface* s) {
  return s && s->pixels && s->format && s->format->format == SDL_PIXELFORMAT_RGBA32 && !SDL_MUSTLOCK(s);
}

// Four bytes in memory order red, green, blue, alpha: the layout of RGBA32 on any byte order.
uint32_t Pack(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  const uint8_t bytes[4] = {r, g, b, a};
  uint32_t v;
  std::memcpy(&v, bytes, 4);
  return v;
}

uint32_t* Row(SDL_Surface* s, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch));
}

void Fill(SDL_Surface* s, const SDL_Rect& r, uint32_t px) {
  for (int y = r.y; y < r.y + r.h; ++y) std::fill_n(Row(s, y) + r.x, r.w, px);
}

// SDL's blended fill: the colour premultiplied once, then every channel (alpha too) becomes
// dst * (255 - a) / 255 + src, all divisions truncating. Two channels per 32-bit lane pair:
// each product fits 16 bits, and (x + 1 + (x >> 8)) >> 8 is x / 255 for every x up to 65535.
void Blend(SDL_Surface* s, const SDL_Rect& r, SDL_Color c) {
  const uint32_t inva = 255u - c.a;
  const uint32_t add = Pack(uint8_t(unsigned(c.r) * c.a / 255), uint8_t(unsigned(c.g) * c.a / 255),
                            uint8_t(unsigned(c.b) * c.a / 255), c.a);
  constexpr uint32_t kLanes = 0x00FF00FF, kOne = 0x00010001;
  for (int y = r.y; y < r.y + r.h; ++y) {
    uint32_t* p = Row(s, y) + r.x;
    for (int i = 0; i < r.w; ++i) {
      uint32_t v = p[i];
      uint32_t lo = (v & kLanes) * inva, hi = ((v >> 8) & kLanes) * inva;
      lo = ((lo + kOne + ((lo >> 8) & kLanes)) >> 8) & kLanes;
      hi = ((hi + kOne + ((hi >> 8) & kLanes)) >> 8) & kLanes;
      p[i] = (lo | (hi << 8)) + add;  // no byte carries: dst * inva / 255 + src * a / 255 <= 255
    }
  }
}

}  // namespace

bool FillSurfaceRect(SDL_Surface* surface, const SDL_FRect& rect, const SDL_Rect* clip, SDL_Color color,
                     SDL_BlendMode blend) {
  if (!Writable(surface) || (blend != SDL_BLENDMODE_NONE && blend != SDL_BLENDMODE_BLEND)) return false;
  SDL_Rect r{int(rect.x), int(rect.y), std::max(int(rect.w), 1), std::max(int(rect.h), 1)};
  SDL_Rect bounds{0, 0, surface->w, surface->h};
  if (clip && !SDL_IntersectRect(clip, &bounds, &bounds)) return true;
  if (!SDL_IntersectRect(&r, &bounds, &r)) return true;
  if (blend == SDL_BLENDMODE_NONE) Fill(surface, r, Pack(color.r, color.g, color.b, color.a));
  else Blend(surface, r, color);
  return true;
}

bool ClearSurface(SDL_Surface* surface, SDL_Color color) {
  if (!Writable(surface)) return false;
  Fill(surface, {0, 0, surface->w, surface->h}, Pack(color.r, color.g, color.b, color.a));
  return true;
}

}  // namespace engine
