#include "engine/backend/sdl/SurfaceFill.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__SSE2__) && defined(__GNUC__)
#include <tmmintrin.h>
#define MANTIS_SHUFFLE_GATHER 1
#endif
// Eight pixels at a time where the processor has AVX2, asked of it once: GCC compiles those loops
// for it alone. The blends' formulas are written once for four pixels and for eight and always
// inlined (MANTIS_FORMULA), so the eight-pixel forms exist only inside those loops and never pass
// or return 256-bit vectors in code built without AVX: GCC's warning that returning them there
// changes the ABI does not apply (their arguments are taken by reference, which it does not note).
#if defined(MANTIS_SHUFFLE_GATHER) && !defined(__clang__)
#include <immintrin.h>
#define MANTIS_WIDE 1
#define MANTIS_AVX2 __attribute__((target("avx2")))
// (The note comes at the end of the file, where the templates are made: it stays off to there.)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif
#define MANTIS_FORMULA __attribute__((always_inline)) inline

namespace engine {

namespace {
bool gByteShuffles = true;
bool gWideKernels = true;
}  // namespace
void UseByteShuffles(bool on) { gByteShuffles = on; }
void UseWideKernels(bool on) { gWideKernels = on; }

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

// The surface's rows within the band, its whole width.
SDL_Rect Band(const SDL_Surface* s, DrawRows rows) {
  const int from = std::clamp(rows.from, 0, s->h), to = std::clamp(rows.to, from, s->h);
  return {0, from, s->w, to - from};
}

#if defined(__SSE2__)
// What the blends are written in: a group of four pixels (SSE2) here, of eight (AVX2) below. Lo and
// Hi widen the bytes of each half of every 128-bit lane to 16 bits and Pack narrows them back, so
// a pixel's channels stay together in either width.
struct Pixels4 {
  using T = __m128i;
  static constexpr int kAllBytes = 0xFFFF;  // Bytes() with every byte's top bit set
  static T Zero() { return _mm_setzero_si128(); }
  static T Each32(uint32_t v) { return _mm_set1_epi32(int(v)); }
  static T Each16(short v) { return _mm_set1_epi16(v); }
  // The same four 16-bit lanes (red, green, blue, alpha) for every pixel.
  static T PerPixel(short r, short g, short b, short a) { return _mm_setr_epi16(r, g, b, a, r, g, b, a); }
  static T Widen(__m128i four) { return four; }
  static T Load(const uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
  static void Store(uint8_t* p, T v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
  static T And(T a, T b) { return _mm_and_si128(a, b); }
  static T Or(T a, T b) { return _mm_or_si128(a, b); }
  static T AndNot(T a, T b) { return _mm_andnot_si128(a, b); }
  // a where mask is set, else b.
  static T Choose(T mask, T a, T b) { return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b)); }
  static T Eq32(T a, T b) { return _mm_cmpeq_epi32(a, b); }
  static int Bytes(T a) { return _mm_movemask_epi8(a); }
  static T Lo(T a) { return _mm_unpacklo_epi8(a, _mm_setzero_si128()); }
  static T Hi(T a) { return _mm_unpackhi_epi8(a, _mm_setzero_si128()); }
  static T Pack(T lo, T hi) { return _mm_packus_epi16(lo, hi); }
  static T Mul(T a, T b) { return _mm_mullo_epi16(a, b); }
  static T MulHigh(T a, T b) { return _mm_mulhi_epu16(a, b); }
  static T Add(T a, T b) { return _mm_add_epi16(a, b); }
  static T Sub(T a, T b) { return _mm_sub_epi16(a, b); }
  static T AddBytes(T a, T b) { return _mm_add_epi8(a, b); }
  static T Shr(T a, int n) { return _mm_srli_epi16(a, n); }
  // Each pixel's alpha (lane 3 of its four 16-bit lanes) in all four of its lanes.
  static T Spread(T x) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, 0xFF), 0xFF); }
};
#if defined(MANTIS_WIDE)
struct Pixels8 {
  using T = __m256i;
  static constexpr int kAllBytes = -1;
  MANTIS_AVX2 static T Zero() { return _mm256_setzero_si256(); }
  MANTIS_AVX2 static T Each32(uint32_t v) { return _mm256_set1_epi32(int(v)); }
  MANTIS_AVX2 static T Each16(short v) { return _mm256_set1_epi16(v); }
  MANTIS_AVX2 static T PerPixel(short r, short g, short b, short a) {
    return _mm256_setr_epi16(r, g, b, a, r, g, b, a, r, g, b, a, r, g, b, a);
  }
  MANTIS_AVX2 static T Widen(__m128i four) { return _mm256_broadcastsi128_si256(four); }
  MANTIS_AVX2 static T Load(const uint8_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
  MANTIS_AVX2 static void Store(uint8_t* p, T v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }
  MANTIS_AVX2 static T And(T a, T b) { return _mm256_and_si256(a, b); }
  MANTIS_AVX2 static T Or(T a, T b) { return _mm256_or_si256(a, b); }
  MANTIS_AVX2 static T AndNot(T a, T b) { return _mm256_andnot_si256(a, b); }
  MANTIS_AVX2 static T Choose(T mask, T a, T b) { return _mm256_blendv_epi8(b, a, mask); }
  MANTIS_AVX2 static T Eq32(T a, T b) { return _mm256_cmpeq_epi32(a, b); }
  MANTIS_AVX2 static int Bytes(T a) { return _mm256_movemask_epi8(a); }
  MANTIS_AVX2 static T Lo(T a) { return _mm256_unpacklo_epi8(a, _mm256_setzero_si256()); }
  MANTIS_AVX2 static T Hi(T a) { return _mm256_unpackhi_epi8(a, _mm256_setzero_si256()); }
  MANTIS_AVX2 static T Pack(T lo, T hi) { return _mm256_packus_epi16(lo, hi); }
  MANTIS_AVX2 static T Mul(T a, T b) { return _mm256_mullo_epi16(a, b); }
  MANTIS_AVX2 static T MulHigh(T a, T b) { return _mm256_mulhi_epu16(a, b); }
  MANTIS_AVX2 static T Add(T a, T b) { return _mm256_add_epi16(a, b); }
  MANTIS_AVX2 static T Sub(T a, T b) { return _mm256_sub_epi16(a, b); }
  MANTIS_AVX2 static T AddBytes(T a, T b) { return _mm256_add_epi8(a, b); }
  MANTIS_AVX2 static T Shr(T a, int n) { return _mm256_srli_epi16(a, n); }
  MANTIS_AVX2 static T Spread(T x) { return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(x, 0xFF), 0xFF); }
};
#endif
// x / 255, truncated, in every 16-bit lane holding a product of two bytes.
template <class V>
MANTIS_FORMULA typename V::T Div255(const typename V::T& x) {
  return V::Shr(V::MulHigh(x, V::Each16(short(0x8081))), 7);
}
inline __m128i Load4(const uint8_t* p) { return Pixels4::Load(p); }
#endif

void Fill(SDL_Surface* s, const SDL_Rect& r, uint32_t px) {
  for (int y = r.y; y < r.y + r.h; ++y) std::fill_n(Row(s, y) + r.x, r.w, px);
}

// SDL's blended fill: the colour premultiplied once, then every channel (alpha too) becomes
// dst * (255 - a) / 255 + src, all divisions truncating. Two channels per 32-bit lane pair:
// each product fits 16 bits, and (x + 1 + (x >> 8)) >> 8 is x / 255 for every x up to 65535.
// The generic blend of a texel gives the same bytes, so a run of one texel is blended as a fill.
void BlendRow(uint32_t* p, int n, SDL_Color c) {
  const uint32_t inva = 255u - c.a;
  const uint32_t add = Pack(uint8_t(unsigned(c.r) * c.a / 255), uint8_t(unsigned(c.g) * c.a / 255),
                            uint8_t(unsigned(c.b) * c.a / 255), c.a);
  constexpr uint32_t kLanes = 0x00FF00FF, kOne = 0x00010001;
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), inv = _mm_set1_epi16(short(inva)), plus = _mm_set1_epi32(int(add));
  for (; i + 4 <= n; i += 4) {
    auto* at = reinterpret_cast<uint8_t*>(p + i);
    const __m128i d = Load4(at);
    const __m128i lo = Div255<Pixels4>(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), inv));
    const __m128i hi = Div255<Pixels4>(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), inv));
    Pixels4::Store(at, _mm_add_epi8(_mm_packus_epi16(lo, hi), plus));
  }
#endif
  for (; i < n; ++i) {
    uint32_t v = p[i];
    uint32_t lo = (v & kLanes) * inva, hi = ((v >> 8) & kLanes) * inva;
    lo = ((lo + kOne + ((lo >> 8) & kLanes)) >> 8) & kLanes;
    hi = ((hi + kOne + ((hi >> 8) & kLanes)) >> 8) & kLanes;
    p[i] = (lo | (hi << 8)) + add;  // no byte carries: dst * inva / 255 + src * a / 255 <= 255
  }
}
void Blend(SDL_Surface* s, const SDL_Rect& r, SDL_Color c) {
  for (int y = r.y; y < r.y + r.h; ++y) BlendRow(Row(s, y) + r.x, r.w, c);
}

// SDL's scaled-blit clipping (in doubles, as it does it): the source clipped to the picture and
// the destination to `clip`, each cut carried over to the other in proportion, then rounded.
// False when nothing is left to draw.
bool ClipScaled(const SDL_Rect& s, const SDL_Rect& d, int texW, int texH, const SDL_Rect& clip, SDL_Rect& fs,
                SDL_Rect& fd) {
  const double scaleW = double(d.w) / s.w, scaleH = double(d.h) / s.h;
  double sx0 = s.x, sy0 = s.y, sx1 = s.x + s.w, sy1 = s.y + s.h;
  double dx0 = d.x, dy0 = d.y, dx1 = d.x + d.w, dy1 = d.y + d.h;
  if (sx0 < 0) dx0 -= sx0 * scaleW, sx0 = 0;
  if (sx1 > texW) dx1 -= (sx1 - texW) * scaleW, sx1 = texW;
  if (sy0 < 0) dy0 -= sy0 * scaleH, sy0 = 0;
  if (sy1 > texH) dy1 -= (sy1 - texH) * scaleH, sy1 = texH;
  dx0 -= clip.x, dx1 -= clip.x, dy0 -= clip.y, dy1 -= clip.y;
  if (dx0 < 0) sx0 -= dx0 / scaleW, dx0 = 0;
  if (dx1 > clip.w) sx1 -= (dx1 - clip.w) / scaleW, dx1 = clip.w;
  if (dy0 < 0) sy0 -= dy0 / scaleH, dy0 = 0;
  if (dy1 > clip.h) sy1 -= (dy1 - clip.h) / scaleH, dy1 = clip.h;
  dx0 += clip.x, dx1 += clip.x, dy0 += clip.y, dy1 += clip.y;
  fs = {int(SDL_round(sx0)), int(SDL_round(sy0)), int(SDL_round(sx1 - sx0)), int(SDL_round(sy1 - sy0))};
  fd = {int(SDL_round(dx0)), int(SDL_round(dy0)), int(SDL_round(dx1 - dx0)), int(SDL_round(dy1 - dy0))};
  const SDL_Rect whole{0, 0, texW, texH};
  SDL_IntersectRect(&whole, &fs, &fs);
  SDL_IntersectRect(&clip, &fd, &fd);
  return fd.w > 0 && fd.h > 0 && fs.w > 0 && fs.h > 0;
}

// Source column (or row) of each destination one: nearest, sampled at pixel centres in 16.16.
void NearestSteps(int from, int srcCount, int dstCount, std::vector<int>& out) {
  out.resize(size_t(dstCount));
  const uint64_t inc = (uint64_t(srcCount) << 16) / uint64_t(dstCount);
  uint64_t pos = inc / 2;
  for (int i = 0; i < dstCount; ++i, pos += inc) out[size_t(i)] = from + int(pos >> 16);
}

// SDL's generic blend of a modulated texel (every division truncating): the texel modulated,
// premultiplied, then dst * (255 - a) / 255 + src in every channel. An opaque texel replaces and a
// clear one leaves the pixel, as the formula does; both forms take those as shortcuts, and the
// four-pixel form works the formula out only for groups holding a texel between the two.
// The modes are template arguments so that each drawing loop is compiled for its own.
template <bool kModColour, bool kModAlpha, bool kBlend>
struct GenericBlend {
  SDL_Color mod;
#if defined(__SSE2__)
  // The modulation in the 16-bit lanes of two pixels, made once: built inside the loops, it went
  // through memory on every group (the stores to the target may alias `mod`).
  __m128i modLanes;
#endif
  explicit GenericBlend(SDL_Color m) : mod(m) {
#if defined(__SSE2__)
    const short mr = kModColour ? m.r : 255, mg = kModColour ? m.g : 255, mb = kModColour ? m.b : 255,
                ma = kModAlpha ? m.a : 255;
    modLanes = _mm_setr_epi16(mr, mg, mb, ma, mr, mg, mb, ma);
#endif
  }
  SDL_Color Modulated(const uint8_t* s) const {
    SDL_Color c{s[0], s[1], s[2], s[3]};
    if constexpr (kModColour)
      c.r = uint8_t(c.r * mod.r / 255), c.g = uint8_t(c.g * mod.g / 255), c.b = uint8_t(c.b * mod.b / 255);
    if constexpr (kModAlpha) c.a = uint8_t(c.a * mod.a / 255);
    return c;
  }
  void operator()(uint8_t* p, const uint8_t* s) const {
    if constexpr (!kModColour && !kModAlpha) {
      if (!kBlend || s[3] == 255) {
        std::memcpy(p, s, 4);
        return;
      }
    }
    const SDL_Color c = Modulated(s);
    const unsigned a = c.a;
    if (!kBlend || a == 255) {
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
      return;
    }
    if (a == 0) return;
    const unsigned inv = 255 - a;
    p[0] = uint8_t(c.r * a / 255 + inv * p[0] / 255);
    p[1] = uint8_t(c.g * a / 255 + inv * p[1] / 255);
    p[2] = uint8_t(c.b * a / 255 + inv * p[2] / 255);
    p[3] = uint8_t(a + inv * p[3] / 255);
  }
  // One texel over n pixels: the modulated texel replaces them, is skipped, or is blended as a fill.
  void Run(uint8_t* p, const uint8_t* s, int n) const {
    const SDL_Color c = Modulated(s);
    uint32_t* at = reinterpret_cast<uint32_t*>(p);
    if (kBlend && c.a == 0) return;
    if (!kBlend || c.a == 255) std::fill_n(at, n, Pack(c.r, c.g, c.b, c.a));
    else BlendRow(at, n, c);
  }
#if defined(__SSE2__)
  // A group of texels s (four or eight, as V holds) onto as many pixels at p.
  template <class V>
  MANTIS_FORMULA void Group(uint8_t* p, const typename V::T& s) const {
    using T = typename V::T;
    if constexpr (!kModColour && !kModAlpha && !kBlend) return V::Store(p, s);
    const T alphas = V::Each32(0xFF000000u), sa = V::And(s, alphas);
    // Clear stays clear under any modulation. Unmodulated, clear groups go through the lane choice
    // below instead: texels change between clear and not too often along a row for a branch.
    const T clear = V::Eq32(sa, V::Zero());
    const int clearBits = V::Bytes(clear);
    if (kBlend && (kModColour || kModAlpha) && clearBits == V::kAllBytes) return;
    T lo = V::Lo(s), hi = V::Hi(s);
    if constexpr (kModColour || kModAlpha) {
      const T m = V::Widen(modLanes);
      lo = Div255<V>(V::Mul(lo, m)), hi = Div255<V>(V::Mul(hi, m));
    }
    if constexpr (!kBlend) return V::Store(p, V::Pack(lo, hi));
    if constexpr (!kModAlpha) {
      // Alpha unmodulated: where every texel is opaque or clear, the formula gives the (colour-
      // modulated) texel or leaves the pixel, a choice made lane by lane.
      const T opaque = V::Eq32(sa, alphas);
      if ((V::Bytes(opaque) | clearBits) == V::kAllBytes)
        return V::Store(p, V::Choose(opaque, kModColour ? V::Pack(lo, hi) : s, V::Load(p)));
    }
    // Colour lanes times alpha, the alpha lane times 255 (it stays alpha).
    const T keepA = V::PerPixel(0, 0, 0, 255), colours = V::PerPixel(-1, -1, -1, 0);
    const T alo = V::Spread(lo), ahi = V::Spread(hi);
    const T plo = Div255<V>(V::Mul(lo, V::Or(V::And(alo, colours), keepA)));
    const T phi = Div255<V>(V::Mul(hi, V::Or(V::And(ahi, colours), keepA)));
    const T full = V::Each16(255), d = V::Load(p);
    lo = V::Add(plo, Div255<V>(V::Mul(V::Lo(d), V::Sub(full, alo))));
    hi = V::Add(phi, Div255<V>(V::Mul(V::Hi(d), V::Sub(full, ahi))));
    V::Store(p, V::Pack(lo, hi));
  }
  void Four(uint8_t* p, __m128i s) const { Group<Pixels4>(p, s); }
#endif
};

// Calls f with the blend for these modes.
template <class F>
void WithBlend(SDL_Color mod, bool modColour, bool modAlpha, bool blend, F&& f) {
  if (blend) {
    if (modColour && modAlpha) f(GenericBlend<true, true, true>{mod});
    else if (modColour) f(GenericBlend<true, false, true>{mod});
    else if (modAlpha) f(GenericBlend<false, true, true>{mod});
    else f(GenericBlend<false, false, true>{mod});
  } else {
    if (modColour && modAlpha) f(GenericBlend<true, true, false>{mod});
    else if (modColour) f(GenericBlend<true, false, false>{mod});
    else if (modAlpha) f(GenericBlend<false, true, false>{mod});
    else f(GenericBlend<false, false, false>{mod});
  }
}

// SDL's lay-ons of an unmodulated picture unscaled: an opaque texel replaces, a clear one is
// skipped, and the rest are mixed by Mix (whose formula gives neither of those).
template <class Mix>
struct LayOn {
  void operator()(uint8_t* p, const uint8_t* s) const {
    const unsigned a = s[3];
    if (a == 255) {
      std::memcpy(p, s, 4);
      return;
    }
    if (a == 0) return;
    Mix::One(p, s, a);
  }
  void Run(uint8_t* p, const uint8_t* s, int n) const {
    uint32_t v;
    std::memcpy(&v, s, 4);
    if (s[3] == 255) return void(std::fill_n(reinterpret_cast<uint32_t*>(p), n, v));
    if (s[3] == 0) return;
    int k = 0;
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(int(v));
    for (; k + 4 <= n; k += 4) Pixels4::Store(p + size_t(k) * 4, Mix::template Of<Pixels4>(Load4(p + size_t(k) * 4), four));
#endif
    for (; k < n; ++k) Mix::One(p + size_t(k) * 4, s, s[3]);
  }
#if defined(__SSE2__)
  template <class V>
  MANTIS_FORMULA void Group(uint8_t* p, const typename V::T& s) const {
    using T = typename V::T;
    const T alphas = V::Each32(0xFF000000u), d = V::Load(p), sa = V::And(s, alphas);
    const T opaque = V::Eq32(sa, alphas), clear = V::Eq32(sa, V::Zero());
    V::Store(p, V::Choose(clear, d, V::Choose(opaque, s, Mix::template Of<V>(d, s))));
  }
  void Four(uint8_t* p, __m128i s) const { Group<Pixels4>(p, s); }
#endif
};

// Between pictures of the same channel order: each channel's two products shifted down by 8 bits
// apart, the alpha channel's source taken as 255.
struct PlainMix {
  static void One(uint8_t* p, const uint8_t* s, unsigned a) {
    const unsigned inv = 255 - a;
    p[0] = uint8_t((s[0] * a >> 8) + (p[0] * inv >> 8));
    p[1] = uint8_t((s[1] * a >> 8) + (p[1] * inv >> 8));
    p[2] = uint8_t((s[2] * a >> 8) + (p[2] * inv >> 8));
    p[3] = uint8_t((255 * a >> 8) + (p[3] * inv >> 8));
  }
#if defined(__SSE2__)
  template <class V>
  MANTIS_FORMULA static typename V::T Of(const typename V::T& d, const typename V::T& s) {
    using T = typename V::T;
    const T full = V::Each16(255), alphaFull = V::PerPixel(0, 0, 0, 255);
    const T slo = V::Lo(s), shi = V::Hi(s);
    const T alo = V::Spread(slo), ahi = V::Spread(shi);
    const T dlo = V::Mul(V::Lo(d), V::Sub(full, alo)), dhi = V::Mul(V::Hi(d), V::Sub(full, ahi));
    const T lo = V::Add(V::Shr(V::Mul(V::Or(slo, alphaFull), alo), 8), V::Shr(dlo, 8));
    const T hi = V::Add(V::Shr(V::Mul(V::Or(shi, alphaFull), ahi), 8), V::Shr(dhi, 8));
    return V::Pack(lo, hi);
  }
#endif
};

// From a picture whose texture keeps its channels in the other order (ARGB texture, RGBA
// target): each colour d + (s - d) * a / 256 rounded down, alpha a + d * (255 - a) / 256 truncated.
struct SwappedMix {
  static void One(uint8_t* p, const uint8_t* s, unsigned a) {
    const unsigned keep = 256 - a;
    p[0] = uint8_t((p[0] * keep + s[0] * a) >> 8);
    p[1] = uint8_t((p[1] * keep + s[1] * a) >> 8);
    p[2] = uint8_t((p[2] * keep + s[2] * a) >> 8);
    p[3] = uint8_t(a + (p[3] * (255 - a) >> 8));
  }
#if defined(__SSE2__)
  template <class V>
  MANTIS_FORMULA static typename V::T Of(const typename V::T& d, const typename V::T& s) {
    // Colour lanes: (d * (256 - a) + s * a) >> 8, which stays within 16 bits. The alpha lane:
    // a + ((d * (255 - a)) >> 8), from the source lane taken as 0 and the keep factor one lower.
    using T = typename V::T;
    const T full = V::Each16(255), alphaLane = V::PerPixel(0, 0, 0, -1), one = V::PerPixel(1, 1, 1, 0);
    const T slo = V::Lo(s), shi = V::Hi(s);
    const T alo = V::Spread(slo), ahi = V::Spread(shi);
    const T klo = V::Add(V::Sub(full, alo), one), khi = V::Add(V::Sub(full, ahi), one);
    const T mlo = V::AndNot(alphaLane, V::Mul(slo, alo)), mhi = V::AndNot(alphaLane, V::Mul(shi, ahi));
    T lo = V::Shr(V::Add(V::Mul(V::Lo(d), klo), mlo), 8), hi = V::Shr(V::Add(V::Mul(V::Hi(d), khi), mhi), 8);
    lo = V::Add(lo, V::And(alphaLane, alo)), hi = V::Add(hi, V::And(alphaLane, ahi));
    return V::Pack(lo, hi);
  }
#endif
};

using PlainBlend = LayOn<PlainMix>;
using SwappedBlend = LayOn<SwappedMix>;

#if defined(__SSE2__)
// Four texels joined in registers (through memory, the wide load would wait on the four stores).
inline __m128i Gather4(const uint8_t* a, const uint8_t* b, const uint8_t* c, const uint8_t* d) {
  int v[4];
  std::memcpy(&v[0], a, 4), std::memcpy(&v[1], b, 4), std::memcpy(&v[2], c, 4), std::memcpy(&v[3], d, 4);
  const __m128i ab = _mm_unpacklo_epi32(_mm_cvtsi32_si128(v[0]), _mm_cvtsi32_si128(v[1]));
  const __m128i cd = _mm_unpacklo_epi32(_mm_cvtsi32_si128(v[2]), _mm_cvtsi32_si128(v[3]));
  return _mm_unpacklo_epi64(ab, cd);
}
// The texels of the four columns c[0..3] of a row.
inline __m128i GatherColumns(const uint8_t* texRow, const int* c) {
  return Gather4(texRow + size_t(c[0]) * 4, texRow + size_t(c[1]) * 4, texRow + size_t(c[2]) * 4,
                 texRow + size_t(c[3]) * 4);
}
#endif

// Bytes the next row will read, asked for ahead: rows lie a pitch apart, a stride the hardware
// prefetcher picks up too late for spans of a few hundred pixels.
inline void FetchAhead(const uint8_t* from, const uint8_t* to) {
#if defined(__SSE2__)
  for (const uint8_t* p = from; p < to; p += 64) _mm_prefetch(reinterpret_cast<const char*>(p), _MM_HINT_T0);
  _mm_prefetch(reinterpret_cast<const char*>(to - 1), _MM_HINT_T0);
#else
  (void)from, (void)to;
#endif
}

// The columns taken four at a time, from index 0. Where a group's four texels lie within four of
// the row (a picture scaled up, or down a little), one load and a byte shuffle replace the four
// loads; the shuffle needs SSSE3, asked of the processor once. With AVX2 the columns are taken
// eight at a time instead: where a group's texels lie within eight of the row (or sixteen, as in
// a picture scaled down to half or more), one load (or two) and a lane permute replace the eight.
struct GatherPlan {
  bool on = false;
  bool wide = false;  // groups of eight
#if defined(MANTIS_SHUFFLE_GATHER)
  std::vector<int> base;  // the group's first texel loaded, or -1 where its texels lie wider apart
  struct Order {
    alignas(16) uint8_t bytes[16];
  };
  std::vector<Order> order;
  // A group of eight: pixel k takes texel base + lanes[k]; `loads` 1 where every lane is below 8,
  // 2 where some lie in the next eight texels, 0 where the texels lie wider apart.
  struct Wide {
    alignas(32) int32_t lanes[8];
    int base, loads;
  };
  std::vector<Wide> eights;
  // Worth its cost for drawings of a few rows or more.
  void Make(const std::vector<int>& columns, int texW, int rows) {
    static const bool ssse3 = __builtin_cpu_supports("ssse3");
    on = ssse3 && texW >= 4 && rows >= 4 && columns.size() >= 16 && gByteShuffles;
    if (!on) return;
#if defined(MANTIS_WIDE)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    wide = avx2 && gWideKernels && texW >= 8;
    if (wide) return MakeWide(columns, texW);
#endif
    const size_t groups = columns.size() / 4;
    base.resize(groups), order.resize(groups);
    for (size_t g = 0; g < groups; ++g) {
      const int* c = columns.data() + g * 4;
      const int lo = std::min(std::min(c[0], c[1]), std::min(c[2], c[3]));
      const int hi = std::max(std::max(c[0], c[1]), std::max(c[2], c[3]));
      const int from = std::min(lo, texW - 4);
      base[g] = hi - from <= 3 ? from : -1;
      // Pixel k takes bytes 4 * (its texel's place in the load) + 0 to 3.
      for (int k = 0; k < 4; ++k) {
        const uint32_t at = uint32_t(c[k] - from) * 4 * 0x01010101u + 0x03020100u;
        std::memcpy(order[g].bytes + 4 * k, &at, 4);
      }
    }
  }
  void MakeWide(const std::vector<int>& columns, int texW) {
    eights.resize(columns.size() / 8);
    for (size_t g = 0; g < eights.size(); ++g) {
      const auto [lo, hi] = std::minmax_element(columns.begin() + ptrdiff_t(g * 8), columns.begin() + ptrdiff_t(g * 8 + 8));
      Wide& w = eights[g];
      w.base = std::min(*lo, texW - 8), w.loads = 1;
      if (*hi - w.base > 7) {
        w.base = std::min(*lo, texW - 16), w.loads = 2;
        if (texW < 16 || *hi - w.base > 15) w.loads = 0;
      }
      for (int k = 0; k < 8; ++k) w.lanes[k] = columns[g * 8 + size_t(k)] - w.base;
    }
  }
#else
  void Make(const std::vector<int>&, int, int) {}
#endif
};

#if defined(MANTIS_SHUFFLE_GATHER)
// Groups of four from index k (a multiple of four) while they fit before `to`; where it stopped.
template <class Lay>
__attribute__((target("ssse3"))) int LayShuffled(uint8_t* out, const uint8_t* texRow, const int* columns, int k,
                                                 int to, const Lay& lay, const GatherPlan& plan) {
  // The tables' addresses held apart: the target's stores could otherwise be the vectors' own.
  const int* base = plan.base.data();
  const GatherPlan::Order* order = plan.order.data();
  for (; k + 4 <= to; k += 4, out += 16) {
    const size_t g = size_t(k) / 4;
    const int b = base[g];
    lay.Four(out, b >= 0 ? _mm_shuffle_epi8(Load4(texRow + size_t(b) * 4),
                                            _mm_load_si128(reinterpret_cast<const __m128i*>(order[g].bytes)))
                         : GatherColumns(texRow, columns + k));
  }
  return k;
}
#endif

#if defined(MANTIS_WIDE)
// Groups of eight from index k (a multiple of eight) while they fit before `to`; where it stopped.
template <class Lay>
MANTIS_AVX2 int LayPermuted(uint8_t* out, const uint8_t* texRow, const int* columns, int k,
                                int to, const Lay& lay, const GatherPlan& plan) {
  const GatherPlan::Wide* eights = plan.eights.data();
  for (; k + 8 <= to; k += 8, out += 32) {
    const GatherPlan::Wide& w = eights[size_t(k) / 8];
    __m256i texels;
    if (w.loads > 0) {
      // The permute takes each lane's index modulo 8: lanes 8 to 15 come from the second load.
      const __m256i lanes = _mm256_load_si256(reinterpret_cast<const __m256i*>(w.lanes));
      const uint8_t* at = texRow + size_t(w.base) * 4;
      texels = _mm256_permutevar8x32_epi32(Pixels8::Load(at), lanes);
      if (w.loads == 2)
        texels = _mm256_blendv_epi8(texels, _mm256_permutevar8x32_epi32(Pixels8::Load(at + 32), lanes),
                                    _mm256_cmpgt_epi32(lanes, _mm256_set1_epi32(7)));
    } else {
      texels = _mm256_set_m128i(GatherColumns(texRow, columns + k + 4), GatherColumns(texRow, columns + k));
    }
    lay.template Group<Pixels8>(out, texels);
  }
  return k;
}
#endif

// Columns [from, to) of a destination row of a scaled copy, out at column `from`'s pixel: texel
// columns[k] goes to the k-th pixel.
template <class Lay>
inline void LayRow(uint8_t* out, const uint8_t* texRow, const int* columns, int from, int to, const Lay& lay,
                   const GatherPlan& plan) {
  int k = from;
#if defined(MANTIS_SHUFFLE_GATHER)
  if (plan.on) {
    // Single pixels up to the first whole group.
    for (; k < to && k % 4 != 0; ++k, out += 4) lay(out, texRow + size_t(columns[k]) * 4);
#if defined(MANTIS_WIDE)
    if (plan.wide) {
      if (k % 8 != 0 && k + 4 <= to) lay.Four(out, GatherColumns(texRow, columns + k)), k += 4, out += 16;
      const int stop = k % 8 == 0 ? LayPermuted(out, texRow, columns, k, to, lay, plan) : k;
      out += size_t(stop - k) * 4, k = stop;
    }
#endif
    const int stop = plan.wide ? k : LayShuffled(out, texRow, columns, k, to, lay, plan);
    out += size_t(stop - k) * 4, k = stop;
  }
#else
  (void)plan;
#endif
#if defined(__SSE2__)
  for (; k + 4 <= to; k += 4, out += 16) lay.Four(out, GatherColumns(texRow, columns + k));
#endif
  for (; k < to; ++k, out += 4) lay(out, texRow + size_t(columns[k]) * 4);
}

// Where the columns repeat each texel over long runs (a picture stretched wide, as the middle of a
// nine-slice is), rows are laid a run at a time. `starts` gets where each run begins, and the end;
// true when the runs average kLongRun pixels or more.
constexpr size_t kLongRun = 8;
bool RunStarts(const std::vector<int>& columns, std::vector<int>& starts) {
  starts.clear();
  for (size_t k = 0; k < columns.size(); ++k)
    if (k == 0 || columns[k] != columns[k - 1]) starts.push_back(int(k));
  starts.push_back(int(columns.size()));
  return columns.size() >= kLongRun * (starts.size() - 1);
}

// Columns [from, to) of a row laid run by run, out at column `from`'s pixel.
template <class Lay>
void LayRuns(uint8_t* out, const uint8_t* texRow, const int* columns, const std::vector<int>& starts, int from, int to,
             const Lay& lay) {
  size_t i = size_t(std::upper_bound(starts.begin(), starts.end(), from) - starts.begin()) - 1;
  for (int x = from; x < to; ++i) {
    const int end = std::min(starts[i + 1], to);
    lay.Run(out, texRow + size_t(columns[x]) * 4, end - x);
    out += size_t(end - x) * 4, x = end;
  }
}

// How the rows of one scaled drawing read their texels, worked out once from its columns: run by
// run where the runs are long, else four at a time.
struct RowPlan {
  const std::vector<int>* columns = nullptr;
  std::vector<int> starts;
  bool runs = false;
  GatherPlan gather;
  void Make(const std::vector<int>& cols, int texW, int rows) {
    columns = &cols;
    runs = RunStarts(cols, starts);
    gather.on = false;
    if (!runs) gather.Make(cols, texW, rows);
  }
  // Columns [from, to) of the row, out at column `from`'s pixel.
  template <class L>
  void Lay(uint8_t* out, const uint8_t* texRow, int from, int to, const L& lay) const {
    if (runs) LayRuns(out, texRow, columns->data(), starts, from, to, lay);
    else LayRow(out, texRow, columns->data(), from, to, lay, gather);
  }
};

// The column tables and row plans of the scaled drawings drawn lately, by what they are made
// from: a screen draws the same copies and nine-slices frame after frame. Each drawing thread
// keeps its own, in two generations: when the newer holds too many columns it becomes the older
// one, and what the older held and was not asked for since goes.
class PlanCache {
 public:
  // How the columns are made: stepped exactly (a triangle's), or nearest at pixel centres (a
  // copy's), either way round.
  enum class Kind : uint8_t { Stepped, Nearest, NearestMirrored };
  struct Key {
    Kind kind = Kind::Stepped;
    int64_t start = 0, step = 0, divisor = 0;  // what the columns are worked out from
    int count = 0, texW = 0, rows = 0;
    bool shuffles = false;
    bool operator==(const Key&) const = default;
  };
  // The plan of `key`, its `key.count` columns written by `make` the first time.
  template <class Make>
  const RowPlan& Get(const Key& key, Make&& make) {
    if (auto it = newer_.find(key); it != newer_.end()) return it->second->plan;
    std::unique_ptr<Entry> e;
    if (auto it = older_.find(key); it != older_.end()) {
      e = std::move(it->second);
      older_.erase(it);
    } else {
      e = std::make_unique<Entry>();
      e->columns.resize(size_t(key.count));
      make(e->columns);
      e->plan.Make(e->columns, key.texW, key.rows);
    }
    if (columns_ + e->columns.size() > kColumns) {
      older_ = std::move(newer_);
      newer_.clear();
      columns_ = 0;
    }
    columns_ += e->columns.size();
    return newer_.emplace(key, std::move(e)).first->second->plan;
  }

 private:
  // Every drawing thread keeps its own, at about 13 bytes a column with its plan: a larger bound
  // drew the main scene no faster and held about 20 MB more over the screen rounds.
  static constexpr size_t kColumns = size_t(1) << 15;
  struct Entry {
    std::vector<int> columns;
    RowPlan plan;  // of `columns`
  };
  struct Hash {
    size_t operator()(const Key& k) const {
      uint64_t h = 1469598103934665603ull;
      for (uint64_t v : {uint64_t(k.start), uint64_t(k.step), uint64_t(k.divisor), uint64_t(uint32_t(k.count)),
                         uint64_t(uint32_t(k.texW)), uint64_t(uint32_t(k.rows)),
                         uint64_t(k.kind) << 1 | uint64_t(k.shuffles)})
        h = (h ^ v) * 1099511628211ull;
      return size_t(h ^ (h >> 29));
    }
  };
  std::unordered_map<Key, std::unique_ptr<Entry>, Hash> newer_, older_;
  size_t columns_ = 0;  // in newer_
};

PlanCache& Plans() {
  static thread_local PlanCache plans;
  return plans;
}

// Whether every texel of a row between columns c0 and c1 (either order) is opaque: laid on,
// such a row replaces the target whatever it held, so another target row laid from the same
// texels is the same pixels.
bool OpaqueBetween(const uint8_t* texRow, int c0, int c1) {
  if (c0 > c1) std::swap(c0, c1);
  unsigned all = 255;
  for (const uint8_t* a = texRow + size_t(c0) * 4 + 3; a <= texRow + size_t(c1) * 4 + 3; a += 4) all &= *a;
  return all == 255;
}

// Rows laid one after another: where a row reads the same texels as the one above over the same
// columns, and the lay does not depend on what it covers, the row above is copied instead.
struct RepeatedRows {
  int y = INT_MIN;  // the last target row laid or copied
  int64_t texRow = -1;
  int from = 0, to = 0;
  const uint8_t* texels = nullptr;  // texRow's
  const int* columns = nullptr;
  int opaque = -1;  // whether texRow's texels between the columns at from and to - 1 are: -1 not known
  // Target row `at` (row ty, at pixel `from`) copied from the one above, if that can be done:
  // `independent` where the lay never depends on the target. Each row laid must be told to Laid.
  bool Repeat(uint8_t* at, int pitch, int ty, int64_t row, int f, int t, bool independent) {
    if (ty != y + 1 || row != texRow || f != from || t != to) return false;
    if (!independent) {
      if (opaque < 0) opaque = columns && OpaqueBetween(texels, columns[f], columns[t - 1]);
      if (!opaque) return false;
    }
    std::memcpy(at, at - pitch, size_t(t - f) * 4);
    y = ty;
    return true;
  }
  // `cols` null where the lay depends on the target even over opaque texels.
  void Laid(const uint8_t* line, int ty, int64_t row, const int* cols, int f, int t) {
    y = ty;
    if (row == texRow && f == from && t == to) return;
    texRow = row, from = f, to = t, texels = line, columns = cols, opaque = -1;
  }
};

struct Point {
  int x, y;
};
int64_t Cross(Point a, Point b, int cx, int cy) {
  return int64_t(b.x - a.x) * int64_t(cy - a.y) - int64_t(b.y - a.y) * int64_t(cx - a.x);
}
bool TopLeft(Point a, Point b, bool clockwise) {
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// The floor of n / area stepped by d / area at a time, exactly (the renderer's truncation where
// n is not negative, as it is inside a triangle).
struct Stepper {
  int64_t q = 0, r = 0, dq = 0, dr = 0, area = 1;
  void Start(int64_t n, int64_t d, int64_t a) {
    area = a, q = n / a, r = n % a;
    if (r < 0) r += a, --q;  // floor, so the remainder stays in [0, area)
    dq = d / a, dr = d % a;
    if (dr < 0) dr += a, --dq;
  }
  void Step() {
    q += dq, r += dr;
    if (r >= area) r -= area, ++q;
  }
};

// A triangle's texel corners as the renderer takes them (positions reach their largest value
// inclusive, so the largest is taken one lower); false when one lies outside the picture.
bool TexelCorners(const SDL_Vertex* const v[3], int texW, int texH, Point s[3]) {
  for (int k = 0; k < 3; ++k) s[k] = {int(v[k]->tex_coord.x * float(texW)), int(v[k]->tex_coord.y * float(texH))};
  const int sx0 = std::min({s[0].x, s[1].x, s[2].x}), sx1 = std::max({s[0].x, s[1].x, s[2].x});
  const int sy0 = std::min({s[0].y, s[1].y, s[2].y}), sy1 = std::max({s[0].y, s[1].y, s[2].y});
  if (sx1 > sx0)
    for (int k = 0; k < 3; ++k) s[k].x -= s[k].x == sx1;
  if (sy1 > sy0)
    for (int k = 0; k < 3; ++k) s[k].y -= s[k].y == sy1;
  for (int k = 0; k < 3; ++k)
    if (s[k].x < 0 || s[k].y < 0 || s[k].x >= texW || s[k].y >= texH) return false;
  return true;
}

bool FitsInt(int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

// A triangle set up in the software renderer's way (positions in half pixels, centres tested),
// its texel corners checked already; false where it draws nothing.
struct TriangleSetup {
  Point s[3], d[3];
  SDL_Color c[3];
  int64_t area;
  SDL_Rect box;
  int64_t stepX0, stepX1, stepX2, stepY0, stepY1, stepY2, row0, row1, row2, bias0, bias1, bias2;
  int64_t u0, u1, v0, v1, uBase, vBase;
  bool uniform, modColour, modAlpha;
  // The texel column follows x alone and the row y alone (as in a nine-slice).
  bool Square() const {
    return uniform && stepY0 * u0 + stepY1 * u1 == 0 && stepX0 * v0 + stepX1 * v1 == 0;
  }
};
bool SetUpTriangle(const SDL_Vertex* const v[3], int texW, int texH, const SDL_Rect& clip, SDL_BlendMode blend,
                   TriangleSetup& t) {
  Point* s = t.s;
  Point* d = t.d;
  SDL_Color* c = t.c;
  TexelCorners(v, texW, texH, s);
  for (int k = 0; k < 3; ++k) {
    d[k] = {int(v[k]->position.x) * 2, int(v[k]->position.y) * 2};
    c[k] = v[k]->color;
  }
  int64_t area = Cross(d[0], d[1], d[2].x, d[2].y);
  if (area == 0) return false;
  const int minX = std::min({d[0].x, d[1].x, d[2].x}), maxX = std::max({d[0].x, d[1].x, d[2].x});
  const int minY = std::min({d[0].y, d[1].y, d[2].y}), maxY = std::max({d[0].y, d[1].y, d[2].y});
  SDL_Rect& box = t.box;
  box = {minX >> 1, minY >> 1, (maxX - minX) >> 1, (maxY - minY) >> 1};
  if (!SDL_IntersectRect(&box, &clip, &box)) return false;
  const bool clockwise = area > 0;
  if (area < 0) area = -area;
  t.area = area;
  const int sign = clockwise ? 1 : -1;
  t.stepX0 = sign * 2 * (d[1].y - d[2].y), t.stepX1 = sign * 2 * (d[2].y - d[0].y), t.stepX2 = sign * 2 * (d[0].y - d[1].y);
  t.stepY0 = sign * 2 * (d[2].x - d[1].x), t.stepY1 = sign * 2 * (d[0].x - d[2].x), t.stepY2 = sign * 2 * (d[1].x - d[0].x);
  const int cx = box.x * 2 + 1, cy = box.y * 2 + 1;
  t.row0 = sign * Cross(d[1], d[2], cx, cy), t.row1 = sign * Cross(d[2], d[0], cx, cy), t.row2 = sign * Cross(d[0], d[1], cx, cy);
  t.bias0 = TopLeft(d[1], d[2], clockwise) ? 0 : -1, t.bias1 = TopLeft(d[2], d[0], clockwise) ? 0 : -1,
  t.bias2 = TopLeft(d[0], d[1], clockwise) ? 0 : -1;
  t.u0 = s[0].x - s[2].x, t.u1 = s[1].x - s[2].x, t.v0 = s[0].y - s[2].y, t.v1 = s[1].y - s[2].y;
  t.uBase = int64_t(s[2].x) * area, t.vBase = int64_t(s[2].y) * area;
  t.uniform = std::memcmp(&c[0], &c[1], 4) == 0 && std::memcmp(&c[1], &c[2], 4) == 0;
  t.modColour = false, t.modAlpha = false;
  for (int k = 0; k < 3; ++k)
    t.modColour |= c[k].r != 255 || c[k].g != 255 || c[k].b != 255, t.modAlpha |= c[k].a != 255;
  const bool copy = blend == SDL_BLENDMODE_NONE && t.uniform && !t.modColour && !t.modAlpha;
  // The renderer keeps these in 32 bits and draws nothing when they do not fit.
  if (!FitsInt(t.uBase) || !FitsInt(t.vBase)) return false;
  if (!copy && (!FitsInt(area) || !FitsInt(t.row0) || !FitsInt(t.row1) || !FitsInt(t.row2))) return false;
  return true;
}

// Whether two set-up triangles are the two halves of one rectangle (three of its corners each,
// split along a diagonal) that read the picture the same way: every pixel centre of the rectangle
// is then inside exactly one of them (the shared edge's centres go to one by the top-left rule),
// and takes the same texel and colour from either, so the rectangle can be drawn whole.
bool HalvesOfOneRectangle(const TriangleSetup& a, const TriangleSetup& b) {
  if (!a.Square() || !b.Square() || std::memcmp(&a.c[0], &b.c[0], 4) != 0 || a.box.x != b.box.x ||
      a.box.y != b.box.y || a.box.w != b.box.w || a.box.h != b.box.h)
    return false;
  const auto corners = [](const TriangleSetup& t, int& minX, int& minY, int& maxX, int& maxY, int& missing) {
    minX = std::min({t.d[0].x, t.d[1].x, t.d[2].x}), maxX = std::max({t.d[0].x, t.d[1].x, t.d[2].x});
    minY = std::min({t.d[0].y, t.d[1].y, t.d[2].y}), maxY = std::max({t.d[0].y, t.d[1].y, t.d[2].y});
    int seen = 0;  // corners held: bit 1 for the right side, bit 2 for the bottom
    for (const Point& p : t.d) {
      if ((p.x != minX && p.x != maxX) || (p.y != minY && p.y != maxY)) return false;
      seen |= 1 << ((p.x == maxX ? 1 : 0) | (p.y == maxY ? 2 : 0));
    }
    if (__builtin_popcount(unsigned(seen)) != 3) return false;
    missing = __builtin_ctz(unsigned(~seen & 15));
    return true;
  };
  int ax0, ay0, ax1, ay1, am, bx0, by0, bx1, by1, bm;
  if (!corners(a, ax0, ay0, ax1, ay1, am) || !corners(b, bx0, by0, bx1, by1, bm)) return false;
  // The same rectangle, and each missing the corner opposite the other's.
  if (ax0 != bx0 || ay0 != by0 || ax1 != bx1 || ay1 != by1 || (am ^ bm) != 3) return false;
  // The same texel position at every pixel centre: the same value at the box's first centre and
  // the same steps along x (columns) and y (rows), over the same area (half the rectangle's).
  const auto same = [](int64_t na, int64_t nb) { return na == nb; };
  return a.area == b.area && same(a.row0 * a.u0 + a.row1 * a.u1 + a.uBase, b.row0 * b.u0 + b.row1 * b.u1 + b.uBase) &&
         same(a.stepX0 * a.u0 + a.stepX1 * a.u1, b.stepX0 * b.u0 + b.stepX1 * b.u1) &&
         same(a.row0 * a.v0 + a.row1 * a.v1 + a.vBase, b.row0 * b.v0 + b.row1 * b.v1 + b.vBase) &&
         same(a.stepY0 * a.v0 + a.stepY1 * a.v1, b.stepY0 * b.v0 + b.stepY1 * b.v1);
}

// A set-up triangle's pixels within the band; `whole`: every pixel of its box (the rectangle
// that it and the next triangle make, see HalvesOfOneRectangle).
void Triangle(SDL_Surface* surface, const uint8_t* texels, int texW, int texH, const TriangleSetup& t,
              SDL_BlendMode blend, DrawRows band, bool whole) {
  const SDL_Color* c = t.c;
  const SDL_Rect& box = t.box;
  const int64_t area = t.area;
  const int64_t stepX0 = t.stepX0, stepX1 = t.stepX1, stepX2 = t.stepX2, stepY0 = t.stepY0, stepY1 = t.stepY1,
                stepY2 = t.stepY2;
  int64_t row0 = t.row0, row1 = t.row1, row2 = t.row2;
  const int64_t bias0 = t.bias0, bias1 = t.bias1, bias2 = t.bias2;
  const int64_t u0 = t.u0, u1 = t.u1, v0 = t.v0, v1 = t.v1, uBase = t.uBase, vBase = t.vBase;
  const bool uniform = t.uniform, modColour = t.modColour, modAlpha = t.modAlpha;
  // The band's rows only, the edge values stepped down to its first (exact, so each row is the
  // whole triangle's row).
  const int yFrom = std::max(0, band.from - box.y), yTo = std::min(box.h, band.to - box.y);
  if (yFrom >= yTo) return;
  row0 += stepY0 * yFrom, row1 += stepY1 * yFrom, row2 += stepY2 * yFrom;
  const size_t rowBytes = size_t(texW) * 4;
  // The pixels of a row inside the triangle: where every edge value (plus its bias) is >= 0,
  // each edge value being linear in x; worked out exactly, so the span loop tests nothing. Each
  // edge's bound is the floor of a value linear in y over a fixed divisor, stepped from row to
  // row without dividing: lo = ceil(-at / st) where st > 0 (at most 0 where at >= 0, which the
  // span's start at 0 absorbs), hi = floor(at / -st) + 1 where st < 0 (at most 0 where at < 0:
  // the span is then empty either way).
  const int64_t stepX[3] = {stepX0, stepX1, stepX2}, stepY[3] = {stepY0, stepY1, stepY2};
  const int64_t bias[3] = {bias0, bias1, bias2}, first[3] = {row0, row1, row2};
  struct EdgeBound {
    Stepper q;
    int64_t at = 0, stepY = 0, st = 0;  // st == 0: the edge value (plus bias) itself
  };
  // A whole box needs no bounds (see `span`); its edges are neither set up nor stepped.
  EdgeBound edges[3];
  for (int k = 0; k < (whole ? 0 : 3); ++k) {
    EdgeBound& e = edges[k];
    e.st = stepX[k], e.at = first[k] + bias[k], e.stepY = stepY[k];
    if (e.st > 0) e.q.Start(-e.at + e.st - 1, -e.stepY, e.st);
    else if (e.st < 0) e.q.Start(e.at, e.stepY, -e.st);
  }
  auto span = [&](int& from, int& to) {
    if (whole) {
      from = 0, to = box.w;
      return;
    }
    int64_t lo = 0, hi = box.w;  // [lo, hi)
    for (const EdgeBound& e : edges) {
      if (e.st == 0) {
        if (e.at < 0) hi = 0;
      } else if (e.st > 0) {
        lo = std::max(lo, e.q.q);
      } else {
        hi = std::min(hi, e.q.q + 1);
      }
    }
    from = int(lo), to = int(std::max(lo, hi));
  };
  auto nextRow = [&] {
    row0 += stepY0, row1 += stepY1, row2 += stepY2;
    if (whole) return;
    for (EdgeBound& e : edges) {
      if (e.st == 0) e.at += e.stepY;
      else e.q.Step();
    }
  };
  // A picture laid on square to the axes (the texel column follows x alone and the row y alone,
  // as in a nine-slice): the columns are worked out once for the box and each row is one lay.
  const int64_t uAlongX = stepX0 * u0 + stepX1 * u1;
  if (t.Square()) {
    // Along x alone, the same in every band.
    const int64_t uStart = row0 * u0 + row1 * u1 + uBase;
    const PlanCache::Key key{PlanCache::Kind::Stepped, uStart, uAlongX, area, box.w, texW, box.h, gByteShuffles};
    const RowPlan& plan = Plans().Get(key, [&](std::vector<int>& columns) {
      Stepper u;
      u.Start(uStart, uAlongX, area);
      for (int& col : columns) col = int(u.q), u.Step();
    });
    const std::vector<int>& columns = *plan.columns;
    // The texel row follows y alone: stepped too (inside the triangle its value is not negative,
    // where the floor is the renderer's truncation).
    Stepper texRows;
    texRows.Start(row0 * v0 + row1 * v1 + vBase, stepY0 * v0 + stepY1 * v1, area);
    const bool blended = blend == SDL_BLENDMODE_BLEND;
    RepeatedRows repeated;
    WithBlend(c[0], modColour, modAlpha, blended, [&](auto lay) {
      for (int y = yFrom; y < yTo; ++y, nextRow(), texRows.Step()) {
        int from, to;
        span(from, to);
        if (from >= to) continue;
        const int64_t texRow = texRows.q;
        uint8_t* p = reinterpret_cast<uint8_t*>(Row(surface, box.y + y)) + size_t(box.x + from) * 4;
        if (y + 1 < yTo) {
          const int c0 = std::min(columns[size_t(from)], columns[size_t(to - 1)]);
          const int c1 = std::max(columns[size_t(from)], columns[size_t(to - 1)]);
          const uint8_t* next = texels + size_t(std::min<int64_t>(texRow + 1, texH - 1)) * rowBytes;
          FetchAhead(next + size_t(c0) * 4, next + size_t(c1 + 1) * 4);
          FetchAhead(p + surface->pitch, p + surface->pitch + size_t(to - from) * 4);
        }
        const uint8_t* texLine = texels + size_t(texRow) * rowBytes;
        if (repeated.Repeat(p, surface->pitch, y, texRow, from, to, !blended)) continue;
        plan.Lay(p, texLine, from, to, lay);
        repeated.Laid(texLine, y, texRow, modAlpha ? nullptr : columns.data(), from, to);
      }
    });
    return;
  }
  // A colour per corner is interpolated at each pixel; the modes follow what the corners hold.
  WithBlend(c[0], modColour, modAlpha, blend == SDL_BLENDMODE_BLEND, [&](auto lay) {
    for (int y = yFrom; y < yTo; ++y, nextRow()) {
      int from, to;
      span(from, to);
      if (from >= to) continue;
      int64_t w0 = row0 + from * stepX0, w1 = row1 + from * stepX1, w2 = row2 + from * stepX2;
      Stepper u, vv;
      u.Start(w0 * u0 + w1 * u1 + uBase, stepX0 * u0 + stepX1 * u1, area);
      vv.Start(w0 * v0 + w1 * v1 + vBase, stepX0 * v0 + stepX1 * v1, area);
      uint8_t* p = reinterpret_cast<uint8_t*>(Row(surface, box.y + y)) + size_t(box.x + from) * 4;
      int x = from;
#if defined(__SSE2__)
      if (uniform)
        for (; x + 4 <= to; x += 4, p += 16) {
          const uint8_t* t[4];
          for (auto& one : t) one = texels + size_t(vv.q) * rowBytes + size_t(u.q) * 4, u.Step(), vv.Step();
          lay.Four(p, Gather4(t[0], t[1], t[2], t[3]));
        }
#endif
      for (; x < to; ++x, p += 4, u.Step(), vv.Step()) {
        const uint8_t* texel = texels + size_t(vv.q) * rowBytes + size_t(u.q) * 4;
        if (!uniform) {
          // Per pixel only the single-texel form runs, and it reads `mod` alone.
          lay.mod = {uint8_t((w0 * c[0].r + w1 * c[1].r + w2 * c[2].r) / area),
                     uint8_t((w0 * c[0].g + w1 * c[1].g + w2 * c[2].g) / area),
                     uint8_t((w0 * c[0].b + w1 * c[1].b + w2 * c[2].b) / area),
                     uint8_t((w0 * c[0].a + w1 * c[1].a + w2 * c[2].a) / area)};
          w0 += stepX0, w1 += stepX1, w2 += stepX2;
        }
        lay(p, texel);
      }
    }
  });
}

}  // namespace

bool DrawSurfaceTriangles(SDL_Surface* surface, const uint8_t* texels, int texW, int texH, const SDL_Vertex* verts,
                          int vertexCount, const int* indices, int indexCount, const SDL_Rect* clip,
                          SDL_BlendMode blend, DrawRows band) {
  if (!Writable(surface) || !texels || texW <= 0 || texH <= 0 || !verts || !indices || indexCount % 3 != 0 ||
      (blend != SDL_BLENDMODE_NONE && blend != SDL_BLENDMODE_BLEND))
    return false;
  for (int i = 0; i < indexCount; ++i)
    if (indices[i] < 0 || indices[i] >= vertexCount) return false;
  // Texture positions the renderer can take as whole texels (no NaN or huge values), and every
  // texel the triangles read inside the picture, before any is drawn.
  for (int i = 0; i < indexCount; ++i) {
    const SDL_FPoint& t = verts[indices[i]].tex_coord;
    if (!(t.x >= 0 && t.x <= 1 && t.y >= 0 && t.y <= 1)) return false;
  }
  SDL_Rect bounds{0, 0, surface->w, surface->h};
  if (clip && !SDL_IntersectRect(clip, &bounds, &bounds)) return true;
  for (int i = 0; i < indexCount; i += 3) {
    const SDL_Vertex* const tri[3] = {&verts[indices[i]], &verts[indices[i + 1]], &verts[indices[i + 2]]};
    Point s[3];
    if (!TexelCorners(tri, texW, texH, s)) return false;
  }
  if (band.empty()) return true;
  TriangleSetup t[2];
  bool drawn[2] = {false, false};
  auto setUp = [&](int i, int slot) {
    const SDL_Vertex* const tri[3] = {&verts[indices[i]], &verts[indices[i + 1]], &verts[indices[i + 2]]};
    drawn[slot] = SetUpTriangle(tri, texW, texH, bounds, blend, t[slot]);
  };
  if (indexCount >= 3) setUp(0, 0);
  for (int i = 0; i < indexCount; i += 3) {
    // The two triangles of a rectangle (a quad of a nine-slice) are drawn as the rectangle: the
    // same pixels, each row laid once.
    if (i + 3 < indexCount) setUp(i + 3, 1);
    if (drawn[0] && i + 3 < indexCount && drawn[1] && HalvesOfOneRectangle(t[0], t[1])) {
      Triangle(surface, texels, texW, texH, t[0], blend, band, true);
      if (i + 6 < indexCount) setUp(i + 6, 0);
      i += 3;
      continue;
    }
    if (drawn[0]) Triangle(surface, texels, texW, texH, t[0], blend, band, false);
    std::swap(t[0], t[1]), std::swap(drawn[0], drawn[1]);
  }
  return true;
}

bool DrawSurfaceColourTriangles(SDL_Surface* surface, const SDL_Vertex* verts, int vertexCount, const int* indices,
                                int indexCount, const SDL_Rect* clip, DrawRows band) {
  // A white texel modulated by the corners' colours is those colours.
  static constexpr uint8_t kWhite[4] = {255, 255, 255, 255};
  const bool atTexel = !verts || std::all_of(verts, verts + std::max(vertexCount, 0), [](const SDL_Vertex& v) {
                        return v.tex_coord.x == 0 && v.tex_coord.y == 0;
                      });
  if (atTexel)
    return DrawSurfaceTriangles(surface, kWhite, 1, 1, verts, vertexCount, indices, indexCount, clip,
                                SDL_BLENDMODE_NONE, band);
  static thread_local std::vector<SDL_Vertex> white;
  white.assign(verts, verts + vertexCount);
  for (SDL_Vertex& v : white) v.tex_coord = {0, 0};
  return DrawSurfaceTriangles(surface, kWhite, 1, 1, white.data(), vertexCount, indices, indexCount, clip,
                              SDL_BLENDMODE_NONE, band);
}

bool CopySurfaceScaled(SDL_Surface* surface, const uint8_t* texels, int texW, int texH, const SDL_Rect& src,
                       const SDL_FRect& dst, const SDL_Rect* clip, SDL_Color mod, SDL_BlendMode blend,
                       Uint32 textureFormat, int flip, DrawRows band) {
  if (!Writable(surface) || !texels || texW <= 0 || texH <= 0 || src.w <= 0 || src.h <= 0 ||
      (textureFormat != SDL_PIXELFORMAT_RGBA32 && textureFormat != SDL_PIXELFORMAT_ARGB8888) ||
      (blend != SDL_BLENDMODE_NONE && blend != SDL_BLENDMODE_BLEND))
    return false;
  const bool flipX = flip & SDL_FLIP_HORIZONTAL, flipY = flip & SDL_FLIP_VERTICAL;
  // A flipped copy unblended takes SDL three masked passes; an empty one, surfaces of no size.
  if (flip && (blend != SDL_BLENDMODE_BLEND || int(dst.w) < 1 || int(dst.h) < 1)) return false;
  // Placed as the renderer places a copy: corner and size truncated, at least one pixel.
  const SDL_Rect d{int(dst.x), int(dst.y), std::max(int(dst.w), 1), std::max(int(dst.h), 1)};
  if (d.w > 0xFFFF || d.h > 0xFFFF || src.w > 0xFFFF || src.h > 0xFFFF) return false;
  if (band.empty()) return true;
  SDL_Rect bounds{0, 0, surface->w, surface->h};
  if (clip && !SDL_IntersectRect(clip, &bounds, &bounds)) return true;
  const bool modColour = mod.r != 255 || mod.g != 255 || mod.b != 255, modAlpha = mod.a != 255,
             blended = blend == SDL_BLENDMODE_BLEND;
  SDL_Rect fs, fd, on;  // picture part, where it lands (relative to `at`), the target part drawn
  int atX, atY;          // where the scaled picture's corner lands on the target
  // An unscaled copy is laid on as the scaled picture is where it reaches past the surface, and
  // so is a flipped one, mirrored on the way.
  const bool unscaled = d.w == src.w && d.h == src.h;
  const bool inside =
      !unscaled && !flip && d.x >= 0 && d.y >= 0 && d.x + d.w <= surface->w && d.y + d.h <= surface->h;
  if (inside) {
    if (!ClipScaled(src, d, texW, texH, bounds, fs, fd)) return true;
    on = fd, atX = 0, atY = 0;
  } else {
    // Reaching past the surface: SDL scales the whole picture unmodulated into a cleared scratch
    // surface of the destination's size, then lays that on unscaled, with its other blend where
    // nothing modulates. The scratch texels are worked out where they land instead of stored.
    if (!ClipScaled(src, {0, 0, d.w, d.h}, texW, texH, {0, 0, d.w, d.h}, fs, fd)) return true;
    on = d, atX = d.x, atY = d.y;
    if (!SDL_IntersectRect(&on, &bounds, &on)) return true;
  }
  // The band's rows only; each row is worked out as the whole copy works it out. A band that
  // misses the copy needs none of its tables.
  const int yFrom = std::max(on.y, band.from), yTo = std::min(on.y + on.h, band.to);
  if (yFrom >= yTo) return true;
  // The scratch a flip goes through keeps ARGB order, unless the picture is taken whole and
  // unscaled; the lay-on's blend follows the order it is laid on from.
  const bool whole = unscaled && src.x == 0 && src.y == 0 && src.w == texW && src.h == texH;
  const Uint32 layFormat = flip && !whole ? Uint32(SDL_PIXELFORMAT_ARGB8888) : textureFormat;
  static thread_local std::vector<int> rows;
  const PlanCache::Key key{flipX ? PlanCache::Kind::NearestMirrored : PlanCache::Kind::Nearest,
                           fs.x, fs.w, fd.w, fd.w, texW, on.h, gByteShuffles};
  const RowPlan& plan = Plans().Get(key, [&](std::vector<int>& columns) {
    NearestSteps(fs.x, fs.w, fd.w, columns);
    if (flipX) std::reverse(columns.begin(), columns.end());
  });
  const std::vector<int>& columns = *plan.columns;
  NearestSteps(fs.y, fs.h, fd.h, rows);
  // Mirrored, the picture's part lands as far from the other edge, its texels in reverse.
  if (flipX) fd.x = d.w - fd.x - fd.w;
  if (flipY) std::reverse(rows.begin(), rows.end()), fd.y = d.h - fd.y - fd.h;
  const size_t rowBytes = size_t(texW) * 4;
  const bool plain = !inside && !modColour && !modAlpha && blended;
  // The scratch surface's pixels that the picture leaves are clear: a blend keeps the target
  // there, an unblended copy writes them (none are left when the copy lies inside).
  const auto clear = [&](uint8_t* out, int count) {
    if (!blended && count > 0) std::memset(out, 0, size_t(count) * 4);
  };
  // Target columns the scaled picture covers within the drawn part.
  const int x0 = std::max(on.x, atX + fd.x), x1 = std::min(on.x + on.w, atX + fd.x + fd.w);
  RepeatedRows repeated;
  WithBlend(mod, modColour, modAlpha, blended, [&](auto lay) {
    for (int y = yFrom; y < yTo; ++y) {
      uint8_t* out = reinterpret_cast<uint8_t*>(Row(surface, y));
      const int ty = y - atY - fd.y;  // row within the scaled picture
      if (ty < 0 || ty >= fd.h || x0 >= x1) {
        clear(out + size_t(on.x) * 4, on.w);
        continue;
      }
      clear(out + size_t(on.x) * 4, x0 - on.x);
      clear(out + size_t(x1) * 4, on.x + on.w - x1);
      const uint8_t* texRow = texels + size_t(rows[size_t(ty)]) * rowBytes;
      const int from = x0 - atX - fd.x, to = from + x1 - x0;  // the picture's columns drawn
      const int* cols = columns.data() + from;
      uint8_t* run = out + size_t(x0) * 4;
      if (y + 1 < yTo && ty + 1 < fd.h) {
        const int c0 = std::min(cols[0], cols[x1 - x0 - 1]), c1 = std::max(cols[0], cols[x1 - x0 - 1]);
        const uint8_t* next = texels + size_t(rows[size_t(ty + 1)]) * rowBytes;
        FetchAhead(next + size_t(c0) * 4, next + size_t(c1 + 1) * 4);
        if (blended) FetchAhead(run + surface->pitch, run + surface->pitch + size_t(x1 - x0) * 4);
      }
      if (repeated.Repeat(run, surface->pitch, y, rows[size_t(ty)], from, to, !blended)) continue;
      if (plain && layFormat == SDL_PIXELFORMAT_ARGB8888) plan.Lay(run, texRow, from, to, SwappedBlend{});
      else if (plain) plan.Lay(run, texRow, from, to, PlainBlend{});
      else plan.Lay(run, texRow, from, to, lay);
      repeated.Laid(texRow, y, rows[size_t(ty)], modAlpha ? nullptr : columns.data(), from, to);
    }
  });
  return true;
}

bool CopyKeepsTexelsWhenClipped(const SDL_Surface* surface, const SDL_Rect& src, const SDL_FRect& dst, int flip) {
  // As CopySurfaceScaled places the copy and picks its way.
  const SDL_Rect d{int(dst.x), int(dst.y), std::max(int(dst.w), 1), std::max(int(dst.h), 1)};
  const bool unscaled = d.w == src.w && d.h == src.h;
  return unscaled || flip || d.x < 0 || d.y < 0 || d.x + d.w > surface->w || d.y + d.h > surface->h;
}

bool FillSurfaceRect(SDL_Surface* surface, const SDL_FRect& rect, const SDL_Rect* clip, SDL_Color color,
                     SDL_BlendMode blend, DrawRows band) {
  if (!Writable(surface) || (blend != SDL_BLENDMODE_NONE && blend != SDL_BLENDMODE_BLEND)) return false;
  SDL_Rect r{int(rect.x), int(rect.y), std::max(int(rect.w), 1), std::max(int(rect.h), 1)};
  SDL_Rect bounds = Band(surface, band);
  if (clip && !SDL_IntersectRect(clip, &bounds, &bounds)) return true;
  if (!SDL_IntersectRect(&r, &bounds, &r)) return true;
  if (blend == SDL_BLENDMODE_NONE) Fill(surface, r, Pack(color.r, color.g, color.b, color.a));
  else Blend(surface, r, color);
  return true;
}

bool ClearSurface(SDL_Surface* surface, SDL_Color color, DrawRows band) {
  if (!Writable(surface)) return false;
  const SDL_Rect part = Band(surface, band);
  if (part.h > 0) Fill(surface, part, Pack(color.r, color.g, color.b, color.a));
  return true;
}

}  // namespace engine

#undef MANTIS_SHUFFLE_GATHER
#undef MANTIS_WIDE
#undef MANTIS_AVX2
#undef MANTIS_FORMULA
