/*
 * Opens faces of one font file on demand and answers two kinds of request from them: metrics for
 * laying text out and glyph pictures for drawing it. Both go through Face, which clamps the size,
 * and the results are kept for later calls. The glyph cache owns the textures while byTexture_
 * only points into it, so the two must change together.
 */
#include "engine/backend/sdl/Font.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <set>

#include "engine/core/Log.hpp"
#include "engine/ui/Text.hpp"

namespace engine {

std::string SdlSettings::ResolvedFontPath() {
  const char* env = std::getenv("MANTIS_FONT");
  // A variable set to an empty string counts as unset.
  return env && *env ? env : fontPath;
}

namespace {
// The style takes the low four bits, the size those from 4 up and the code point those from 24, so
// a size clamped to 400 cannot run into it: 0x41 at size 16 in bold gives 0x41000101.
uint64_t Key(uint32_t cp, int size, int style) { return (uint64_t(cp) << 24) | (uint64_t(size) << 4) | uint64_t(style); }
}  // namespace

Font::Font(std::string path) : path_(std::move(path)) {
  if (TTF_Init() != 0) {
    Log::Error("Font: SDL_ttf failed to start: " + std::string(TTF_GetError()));
    return;
  }
  ok_ = Face(16, TTF_STYLE_NORMAL) != nullptr;
  if (!ok_) Log::Error("Font: cannot open \"" + path_ + "\": " + TTF_GetError());
}

Font::~Font() {
  // The installed measure holds this font's address, so it must not outlive the font.
  if (measureInstalled_) Text::SetGlyphMeasure(nullptr);
  for (auto& [r, m] : glyphs_)
    for (auto& [k, g] : m)
      if (g.texture) SDL_DestroyTexture(g.texture);
  // Faces have to be closed while SDL_ttf is still running.
  for (auto& [k, f] : faces_)
    if (f) TTF_CloseFont(f);
  TTF_Quit();
}

TTF_Font* Font::Face(int size, int style) {
  size = Clamp(size);
  auto key = std::make_pair(size, style);
  auto it = faces_.find(key);
  if (it != faces_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(path_.c_str(), size);
  if (f) TTF_SetFontStyle(f, style);
  // A failed open is stored as null too, so it is not tried again.
  faces_[key] = f;
  return f;
}

float Font::Advance(uint32_t cp, int size, bool bold) {
  int style = bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
  uint64_t k = Key(cp, Clamp(size), style);
  auto it = advances_.find(k);
  if (it != advances_.end()) return it->second;
  // An estimate, kept when there is no face or no metrics: 11 pixels at size 20.
  float adv = float(size) * 0.55f;
  if (TTF_Font* f = Face(size, style)) {
    int minx, maxx, miny, maxy, a;
    if (TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &a) == 0) adv = float(a);
  }
  // Asked at a clamped size: scale back to the size asked for.
  if (size != Clamp(size)) adv *= float(size) / float(Clamp(size));
  advances_[k] = adv;
  return adv;
}

int Font::Ascent(int size) {
  TTF_Font* f = Face(size, TTF_STYLE_NORMAL);
  return f ? TTF_FontAscent(f) : size;
}

int Font::Height(int size) {
  TTF_Font* f = Face(size, TTF_STYLE_NORMAL);
  return f ? TTF_FontHeight(f) : size;
}

const Font::Glyph& Font::GlyphFor(SDL_Renderer* r, uint32_t cp, int size, bool bold, bool italic) {
  int style = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
  auto& cache = glyphs_[r];
  uint64_t k = Key(cp, Clamp(size), style);
  auto it = cache.find(k);
  if (it != cache.end()) return it->second;
  Glyph g;
  // Blanks, control characters and failed renderings stay without a texture but are cached all the
  // same.
  if (TTF_Font* f = Face(size, style); f && cp > ' ') {
    SDL_Surface* s = TTF_RenderGlyph32_Blended(f, cp, SDL_Color{255, 255, 255, 255});
    if (s) {
      g.texture = SDL_CreateTextureFromSurface(r, s);
      g.width = s->w;
      g.height = s->h;
      if (g.texture) {
        SDL_SetTextureBlendMode(g.texture, SDL_BLENDMODE_BLEND);
        SDL_QueryTexture(g.texture, &g.format, nullptr, nullptr, nullptr);
        // The pixels kept beside the texture, so that a drawer that writes the target itself
        // can lay the glyph on without going through the renderer.
        g.pixels.resize(size_t(s->w) * size_t(s->h) * 4);
        if (SDL_ConvertPixels(s->w, s->h, s->format->format, s->pixels, s->pitch, SDL_PIXELFORMAT_RGBA32,
                              g.pixels.data(), s->w * 4) != 0)
          g.pixels.clear();
      }
      SDL_FreeSurface(s);
    }
  }
  // An unordered_map does not move its elements when it grows, so this address stays good while
  // other glyphs are added.
  const Glyph& made = cache.emplace(k, std::move(g)).first->second;
  if (made.texture) byTexture_[made.texture] = &made;
  return made;
}

const Font::Glyph* Font::GlyphOf(SDL_Texture* texture) const {
  auto it = byTexture_.find(texture);
  return it == byTexture_.end() ? nullptr : it->second;
}

void Font::ForgetRenderer(SDL_Renderer* r) {
  auto it = glyphs_.find(r);
  if (it == glyphs_.end()) return;
  // Lookup entries go before the glyphs they point to, or GlyphOf could return a dangling pointer.
  for (auto& [k, g] : it->second)
    if (g.texture) byTexture_.erase(g.texture), SDL_DestroyTexture(g.texture);
  glyphs_.erase(it);
}

void Font::InstallAsTextMeasure() {
  if (!ok_) return;
  Text::SetGlyphMeasure([this](uint32_t cp, int size, bool bold) { return Advance(cp, size, bold); });
  measureInstalled_ = true;
}

}  // namespace engine
