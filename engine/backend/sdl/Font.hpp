// Glyphs of the CJK font through SDL_ttf: one font face per pixel size, advances cached for
// text layout and glyph pictures cached per renderer as textures.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct _TTF_Font;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct SdlSettings {
  // WenQuanYi Micro Hei from Debian's fonts-wqy-microhei; $MANTIS_FONT overrides it.
  static inline std::string fontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
  static std::string ResolvedFontPath();
};

class Font {
 public:
  explicit Font(std::string path);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool ok() const { return ok_; }
  const std::string& path() const { return path_; }
  // Advance in pixels of one code point at a pixel size.
  float Advance(uint32_t cp, int size, bool bold);
  // Distance from a line's top to its baseline, in pixels.
  int Ascent(int size);
  // Height of a line of glyph pictures, in pixels.
  int Height(int size);

  struct Glyph {
    SDL_Texture* texture = nullptr;  // white on clear; null for blanks
    int width = 0, height = 0;       // of the texture, top at the line's top
    uint32_t format = 0;             // the texture's pixel format
    std::vector<uint8_t> pixels;     // the texture's, red, green, blue, alpha, rows of width * 4
  };
  // Owned by the font; valid until the font dies or the renderer is forgotten.
  const Glyph& GlyphFor(SDL_Renderer* r, uint32_t cp, int size, bool bold, bool italic);
  // The glyph whose texture this is, or null.
  const Glyph* GlyphOf(SDL_Texture* texture) const;
  void ForgetRenderer(SDL_Renderer* r);

  // Makes Text lay out with this font's advances; the measure goes with the font.
  void InstallAsTextMeasure();

 private:
  _TTF_Font* Face(int size, int style);
  static int Clamp(int size) { return size < 1 ? 1 : size > 400 ? 400 : size; }

  std::string path_;
  bool ok_ = false;
  bool measureInstalled_ = false;
  std::map<std::pair<int, int>, _TTF_Font*> faces_;  // (size, style)
  std::unordered_map<uint64_t, float> advances_;
  std::map<SDL_Renderer*, std::unordered_map<uint64_t, Glyph>> glyphs_;
  std::unordered_map<SDL_Texture*, const Glyph*> byTexture_;
};

}  // namespace engine
