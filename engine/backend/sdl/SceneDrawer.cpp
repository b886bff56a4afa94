#include "engine/backend/sdl/SceneDrawer.hpp"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/Utf8.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <thread>

#include "engine/anim/SkeletonComponent.hpp"
#include "engine/assets/AssetCatalogue.hpp"
#include "engine/backend/sdl/Font.hpp"
#include "engine/backend/sdl/SurfaceFill.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/ParticleSystem.hpp"
#include "engine/world/Renderer.hpp"
#include "engine/world/World.hpp"

namespace engine {
namespace {

// Local-to-world of a 2D transform as an affine map: three points instead of a walk up the
// tree per vertex.
struct Affine {
  Vec3 o, ex, ey;
  explicit Affine(const Transform& t) {
    o = t.TransformPoint({0, 0, 0});
    ex = t.TransformPoint({1, 0, 0}) - o;
    ey = t.TransformPoint({0, 1, 0}) - o;
  }
  Vec3 operator()(float x, float y) const { return o + ex * x + ey * y; }
};

SDL_Color ToSdl(Color c) {
  auto b = [](float v) { return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}
Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

uint32_t Fnv1a(const std::string& s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

Color Hsv(float h, float s, float v) {
  h = std::fmod(h, 360.f) / 60.f;
  float c = v * s, x = c * (1 - std::fabs(std::fmod(h, 2.f) - 1)), m = v - c;
  float r = 0, g = 0, b = 0;
  switch (int(h)) {
    case 0: r = c; g = x; break;
    case 1: r = x; g = c; break;
    case 2: g = c; b = x; break;
    case 3: g = x; b = c; break;
    case 4: r = x; b = c; break;
    default: r = c; b = x; break;
  }
  return {r + m, g + m, b + m, 1};
}



SDL_FPoint Lerp(SDL_FPoint a, SDL_FPoint b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
float Dist(SDL_FPoint a, SDL_FPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

void Quad(std::vector<SDL_Vertex>& v, std::vector<int>& idx, const SDL_FPoint p[4], const SDL_FPoint uv[4], SDL_Color c) {
  int base = int(v.size());
  for (int k = 0; k < 4; ++k) v.push_back({p[k], c, uv[k]});
  idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// The object's first component of a kind that is not being destroyed (as GetComponent finds it),
// read from the kind each component carries rather than by a cast per component.
template <class T>
T* FirstOfKind(const GameObject* go, DrawKind kind) {
  for (auto& c : go->components())
    if (c->drawKind() == kind && !c->destroying()) return static_cast<T*>(c.get());
  return nullptr;
}

}  // namespace

SceneDrawer::SceneDrawer(SDL_Renderer* renderer, Font* font) : r_(renderer), font_(font) {}

// Roots of the loaded scenes, reversed so that popping the back walks them depth-first in order.
void SceneDrawer::RootsToWalk() {
  stack_.clear();
  for (Scene* sc : {SceneManager::persistentScene(), SceneManager::GetActiveScene()})
    if (sc)
      for (auto it = sc->roots().rbegin(); it != sc->roots().rend(); ++it) stack_.push_back(it->get());
}

SceneDrawer::~SceneDrawer() {
  for (auto& [k, e] : textures_) {
    if (e.normal) SDL_DestroyTexture(e.normal);
    if (e.negative) SDL_DestroyTexture(e.negative);
  }
  if (font_) font_->ForgetRenderer(r_);
}

Color SceneDrawer::PlaceholderTint(const std::string& path) {
  uint32_t h = Fnv1a(path);
  return Hsv(float(h % 360), 0.35f + float((h >> 9) % 20) / 100.f, 0.68f + float((h >> 17) % 16) / 100.f);
}

SceneDrawer::Effects SceneDrawer::EffectsOf(const Material* m) {
  Effects fx;
  if (!m || (m->floats().empty() && m->colors().empty())) return fx;
  fx.fade = std::clamp(m->GetFloat("_FadeAmount"), 0.f, 1.f);
  fx.flash = std::clamp(m->GetFloat("_HitEffectBlend"), 0.f, 1.f);
  if (m->HasProperty("_HitEffectColor")) fx.flashColor = m->GetColor("_HitEffectColor");
  fx.negative = m->GetFloat("_NegativeAmount") > 0.5f;
  fx.shine = m->HasProperty("_ShineLocation");
  fx.shineLocation = m->GetFloat("_ShineLocation");
  return fx;
}

bool SceneDrawer::HasPixels(const Sprite* s) {
  return s && !s->placeholder && s->width > 0 && s->height > 0 &&
         s->pixels.size() >= size_t(s->width) * size_t(s->height) * 4;
}

SDL_Texture* SceneDrawer::TextureOf(const std::shared_ptr<Sprite>& s, bool negative) {
  if (!HasPixels(s.get())) return nullptr;
  auto& e = textures_[s.get()];
  // Another owner than s's: a new sprite at a recycled address (the entry's weak pointer keeps
  // the old owner's block, so no other can take its place).
  if (e.sprite.owner_before(s) || s.owner_before(e.sprite)) {
    if (e.normal) opacity_.erase(e.normal), texels_.erase(e.normal), SDL_DestroyTexture(e.normal);
    if (e.negative) opacity_.erase(e.negative), SDL_DestroyTexture(e.negative);
    e = {s, nullptr, nullptr};
    ++textureGeneration_;
  }
  e.used = recorded_;
  SDL_Texture*& slot = negative ? e.negative : e.normal;
  if (slot) return slot;
  slot = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, s->width, s->height);
  if (!slot) return nullptr;
  if (negative) {
    std::vector<uint8_t> inv = s->pixels;
    for (size_t i = 0; i + 3 < inv.size(); i += 4)
      for (int k = 0; k < 3; ++k) inv[i + size_t(k)] = uint8_t(255 - inv[i + size_t(k)]);
    SDL_UpdateTexture(slot, nullptr, inv.data(), s->width * 4);
  } else {
    SDL_UpdateTexture(slot, nullptr, s->pixels.data(), s->width * 4);
    texels_[slot] = s;
  }
  SDL_SetTextureBlendMode(slot, SDL_BLENDMODE_BLEND);
  // The negative picture keeps the alphas, and so these.
  Opacity& o = opacity_[slot];
  o.runs.assign(size_t(s->height), {0, 0});
  o.width = s->width;
  o.all = s->width <= 0xFFFF;
  for (int y = 0; y < s->height && s->width <= 0xFFFF; ++y) {
    const uint8_t* row = s->pixels.data() + size_t(y) * size_t(s->width) * 4;
    auto& best = o.runs[size_t(y)];
    for (int x = 0; x < s->width;) {
      if (row[size_t(x) * 4 + 3] != 255) {
        ++x;
        continue;
      }
      int end = x;
      while (end < s->width && row[size_t(end) * 4 + 3] == 255) ++end;
      if (end - x > best.second - best.first) best = {uint16_t(x), uint16_t(end)};
      x = end;
    }
    o.all = o.all && best.first == 0 && best.second == s->width;
    o.any = o.any || best.second > best.first;
  }
  ++textureGeneration_;
  return slot;
}

void SceneDrawer::NoteMissing(const std::string& path) {
  // Once per path for the whole run: screens redraw every frame.
  static std::set<std::string> noted;
  if (noted.insert(path).second) Log::Warning("Missing art drawn as a placeholder: " + path);
}

const std::shared_ptr<Sprite>& SceneDrawer::Art(const std::string& path) {
  auto it = art_.find(path);
  if (it != art_.end()) {
    it->second.used = recorded_;
    return it->second.sprite;
  }
  std::shared_ptr<Sprite> s;
  if (!path.empty()) {
    auto& cat = AssetCatalogue::Instance();
    s = cat.IsMissingArt(path) ? cat.Placeholder(path) : cat.Load<Sprite>(path);
  }
  ArtEntry& e = art_[path];
  e = {std::move(s), recorded_};
  return e.sprite;
}

void SceneDrawer::ForgetUnusedPictures() {
  // Ten seconds at 60 frames a second: a figure walking off a screen and back keeps its parts, and a
  // screen opened again soon after keeps its textures. The pictures themselves stay with the catalogue.
  constexpr uint64_t kUnusedFrames = 600;
  for (auto it = art_.begin(); it != art_.end();)
    it = recorded_ - it->second.used > kUnusedFrames ? art_.erase(it) : std::next(it);
  std::erase_if(laidTexts_, [&](const auto& e) { return recorded_ - e.second.used > kUnusedFrames; });
  bool freed = false;
  for (auto it = textures_.begin(); it != textures_.end();) {
    TexEntry& e = it->second;
    if (!e.sprite.expired() && recorded_ - e.used <= kUnusedFrames) {
      ++it;
      continue;
    }
    if (e.normal) opacity_.erase(e.normal), texels_.erase(e.normal), SDL_DestroyTexture(e.normal);
    if (e.negative) opacity_.erase(e.negative), SDL_DestroyTexture(e.negative);
    it = textures_.erase(it);
    freed = true;
  }
  if (!freed) return;
  ++textureGeneration_;
#ifdef __GLIBC__
  // Pictures come and go in blocks of many sizes: without this the allocator keeps their pages.
  malloc_trim(0);
#endif
}

// ---- batching ----

namespace {
bool Invisible(SDL_BlendMode blend, const std::vector<SDL_Vertex>& v) {
  // Blending and adding at alpha 0 leave every pixel as it was.
  if (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_ADD) return false;
  return std::all_of(v.begin(), v.end(), [](const SDL_Vertex& x) { return x.color.a == 0; });
}
}  // namespace

void SceneDrawer::Submit(SDL_Texture* tex, SDL_BlendMode blend, const std::vector<SDL_Vertex>& v,
                         const std::vector<int>& idx) {
  if (v.empty() || idx.empty() || Invisible(blend, v)) return;
  if (v.size() == 4 && idx.size() == 6 && DrawAxisQuad(tex, blend, v, idx)) return;
  if (tex != batchTex_ || blend != batchBlend_) {
    Flush();
    batchTex_ = tex;
    batchBlend_ = blend;
  }
  int base = int(batchV_.size());
  batchV_.insert(batchV_.end(), v.begin(), v.end());
  for (int i : idx) batchI_.push_back(base + i);
}

// Upright rectangles of one colour (most of a UI screen) as rectangle fills and copies:
// far cheaper than triangles on the software renderer.
bool SceneDrawer::DrawAxisQuad(SDL_Texture* tex, SDL_BlendMode blend, const std::vector<SDL_Vertex>& v,
                               const std::vector<int>& idx) {
  static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
  if (!std::equal(idx.begin(), idx.end(), kQuad)) return false;
  auto same = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
  const SDL_FPoint &bl = v[0].position, &tl = v[1].position, &tr = v[2].position, &br = v[3].position;
  if (!same(bl.x, tl.x) || !same(tr.x, br.x) || !same(tl.y, tr.y) || !same(bl.y, br.y)) return false;
  SDL_Color c = v[0].color;
  for (auto& x : v)
    if (x.color.r != c.r || x.color.g != c.g || x.color.b != c.b || x.color.a != c.a) return false;
  float x0 = std::min(bl.x, tr.x), x1 = std::max(bl.x, tr.x), y0 = std::min(bl.y, tr.y), y1 = std::max(bl.y, tr.y);
  SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
  Flush();
  Command cmd;
  cmd.blend = blend;
  cmd.color = c;
  cmd.dst = dst;
  if (!tex) {
    cmd.kind = Command::Kind::Fill;
    Emit(cmd);
    return true;
  }
  // Texture corners: the one at the top-left of the drawn rectangle and the opposite one.
  const SDL_Vertex* topLeft = &v[0];
  for (auto& x : v)
    if (same(x.position.x, x0) && same(x.position.y, y0)) topLeft = &x;
  const SDL_Vertex* bottomRight = &v[0];
  for (auto& x : v)
    if (same(x.position.x, x1) && same(x.position.y, y1)) bottomRight = &x;
  int tw = 0, th = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
  float u0 = topLeft->tex_coord.x, v0 = topLeft->tex_coord.y, u1 = bottomRight->tex_coord.x, v1 = bottomRight->tex_coord.y;
  int flip = SDL_FLIP_NONE;
  if (u1 < u0) {
    std::swap(u0, u1);
    flip |= SDL_FLIP_HORIZONTAL;
  }
  if (v1 < v0) {
    std::swap(v0, v1);
    flip |= SDL_FLIP_VERTICAL;
  }
  cmd.kind = Command::Kind::Copy;
  cmd.tex = tex;
  cmd.flip = flip;
  cmd.src = {int(std::lround(u0 * float(tw))), int(std::lround(v0 * float(th))),
             std::max(1, int(std::lround((u1 - u0) * float(tw)))), std::max(1, int(std::lround((v1 - v0) * float(th))))};
  Emit(cmd);
  return true;
}

void SceneDrawer::Flush() {
  if (!batchI_.empty()) {
    Command cmd;
    cmd.kind = Command::Kind::Geometry;
    cmd.tex = batchTex_;
    cmd.blend = batchBlend_;
    cmd.v0 = int(frame_.verts.size());
    cmd.vn = int(batchV_.size());
    cmd.i0 = int(frame_.idx.size());
    cmd.in = int(batchI_.size());
    // Without a texture the texture positions mean nothing: kept at zero, the direct drawing takes
    // the vertices as they are, in every band.
    if (!batchTex_)
      for (SDL_Vertex& v : batchV_) v.tex_coord = {0, 0};
    frame_.verts.insert(frame_.verts.end(), batchV_.begin(), batchV_.end());
    frame_.idx.insert(frame_.idx.end(), batchI_.begin(), batchI_.end());
    Emit(cmd);
  }
  batchV_.clear();
  batchI_.clear();
}

SceneDrawer::Opacity* SceneDrawer::OpacityOf(SDL_Texture* tex) {
  auto it = opacity_.find(tex);
  return it == opacity_.end() ? nullptr : &it->second;
}

void SceneDrawer::Emit(Command c) {
  c.clipped = clipped_;
  c.clip = clip_;
  c.opacity = c.tex ? OpacityOf(c.tex) : nullptr;
  if (c.kind == Command::Kind::Fill || c.kind == Command::Kind::Copy) {
    if ((c.blend == SDL_BLENDMODE_BLEND || c.blend == SDL_BLENDMODE_ADD) && c.color.a == 0) return;
    // Blending at full alpha gives the source's own colour: the unblended path draws the same
    // pixels at a fraction of the cost.
    if (c.blend == SDL_BLENDMODE_BLEND && c.color.a == 255 && (c.kind == Command::Kind::Fill || (c.opacity && c.opacity->all)))
      c.blend = SDL_BLENDMODE_NONE;
  } else if (c.kind == Command::Kind::Geometry && !c.tex && c.blend == SDL_BLENDMODE_BLEND) {
    auto first = frame_.verts.begin() + c.v0;
    if (std::all_of(first, first + c.vn, [](const SDL_Vertex& x) { return x.color.a == 255; }))
      c.blend = SDL_BLENDMODE_NONE;
  }
  frame_.cmds.push_back(c);
}

void SceneDrawer::SetClipRect(const SDL_Rect* r) {
  Flush();
  clipped_ = r != nullptr;
  clip_ = r ? *r : SDL_Rect{};
}

bool SceneDrawer::Command::operator==(const Command& o) const {
  auto sameRect = [](const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; };
  return kind == o.kind && blend == o.blend && tex == o.tex && color.r == o.color.r && color.g == o.color.g &&
         color.b == o.color.b && color.a == o.color.a && clipped == o.clipped && (!clipped || sameRect(clip, o.clip)) &&
         dst.x == o.dst.x && dst.y == o.dst.y && dst.w == o.dst.w && dst.h == o.dst.h && sameRect(src, o.src) &&
         flip == o.flip && v0 == o.v0 && vn == o.vn && i0 == o.i0 && in == o.in;
}

namespace {
// Pixels a command may touch, clipped; conservative (a pixel more on every side).
SDL_Rect Reach(const SDL_FRect& r, bool clipped, const SDL_Rect& clip) {
  SDL_Rect out{int(std::floor(r.x)) - 1, int(std::floor(r.y)) - 1, 0, 0};
  out.w = int(std::ceil(r.x + r.w)) + 1 - out.x;
  out.h = int(std::ceil(r.y + r.h)) + 1 - out.y;
  if (clipped && !SDL_IntersectRect(&out, &clip, &out)) out = {0, 0, 0, 0};
  return out;
}
// Pixels an unblended opaque fill surely sets, clipped: those inside it under both ways a
// renderer may round it (the edges cut to whole pixels, or the corner and size truncated). A copy
// of an opaque picture may start off the target (a background larger than the screen).
SDL_Rect Covered(const SDL_FRect& r, bool clipped, const SDL_Rect& clip, bool offTarget = false) {
  if ((!offTarget && (r.x < 0 || r.y < 0)) || r.w <= 0 || r.h <= 0) return {0, 0, 0, 0};
  int x0 = std::max(int(std::ceil(r.x)), int(r.x)), y0 = std::max(int(std::ceil(r.y)), int(r.y));
  int x1 = std::min(int(std::floor(r.x + r.w)), int(r.x) + int(r.w));
  int y1 = std::min(int(std::floor(r.y + r.h)), int(r.y) + int(r.h));
  SDL_Rect out{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  if (clipped && !SDL_IntersectRect(&out, &clip, &out)) out = {0, 0, 0, 0};
  return out;
}
bool Inside(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
}
bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
int64_t Area(const SDL_Rect& r) { return int64_t(r.w) * r.h; }
// SDL_IntersectRect without the call, for the many small rectangles of the covers.
bool Intersect(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  out = {x0, y0, x1 - x0, y1 - y0};
  return x1 > x0 && y1 > y0;
}

// Setting up one more part of a drawing costs about as much as writing this many pixels.
constexpr int64_t kPartPixels = 4096;
// Covered parts are looked for only in drawings reaching this many pixels or more (smaller ones
// are only left out when one cover holds them whole), and covers only in drawings as large.
constexpr int64_t kSplitPixels = 16384;
constexpr size_t kMaxCovers = 128;
// Smaller covers save too little to be worth looking through.
constexpr int64_t kMinCover = 1024;
// Pieces smaller than this are not worth joining to others.
constexpr int64_t kTinyCover = 64;

// Texels [from, to) of one axis of a picture laid over target pixels [p0, p1) linearly, texel
// position s0 at p0 and s1 at p1 (s1 < s0: mirrored), reading texels [sMin, sMax) in all: the
// pixels [lo, hi) that surely read a texel in [from, to). An end of the texels read keeps its
// edge of the pixels; elsewhere a pixel and a texel more are given up, for the renderer's
// rounding.
void TexelSpanToPixels(int p0, int p1, float s0, float s1, int from, int to, int sMin, int sMax, int& lo, int& hi) {
  const float perTexel = float(p1 - p0) / (s1 - s0);  // pixels per texel, negative when mirrored
  const float margin = std::fabs(perTexel) + 1.5f;
  const float a = float(p0) + (float(from) - s0) * perTexel, b = float(p0) + (float(to) - s0) * perTexel;
  const bool lowEdgeWhole = s1 > s0 ? from <= sMin : to >= sMax, highEdgeWhole = s1 > s0 ? to >= sMax : from <= sMin;
  lo = lowEdgeWhole ? p0 : int(std::ceil(std::min(a, b) + margin - 0.5f));
  hi = highEdgeWhole ? p1 : int(std::floor(std::max(a, b) - margin - 0.5f)) + 1;
}
}  // namespace

// Opaque texels within `r` of the picture, as at most two rectangles: the longest stretch of its
// rows opaque all across, and the largest block of columns opaque in all rows from its top or
// its bottom edge down or up to some row (a rounded corner's inner part); `r` alone when it is
// opaque throughout.
int SceneDrawer::OpaqueTexels(Opacity& o, const SDL_Rect& r, const SDL_Rect*& out) {
  if (!o.any) return 0;
  for (const Opacity::Known& k : o.known)
    if (k.part.x == r.x && k.part.y == r.y && k.part.w == r.w && k.part.h == r.h) return out = k.opaque, k.n;
  // Pictures laid in many ways (a bar stretched to a fill amount) are worked out each time.
  static thread_local SDL_Rect found[2];
  constexpr size_t kKnownParts = 32;
  if (o.known.size() >= kKnownParts) return out = found, FindOpaqueTexels(o, r, found);
  Opacity::Known& k = o.known.emplace_back();
  k.part = r;
  k.n = FindOpaqueTexels(o, r, k.opaque);
  out = k.opaque;
  return k.n;
}

int SceneDrawer::FindOpaqueTexels(const Opacity& o, const SDL_Rect& r, SDL_Rect out[2]) {
  const int x0 = r.x, x1 = r.x + r.w, y0 = r.y, y1 = r.y + r.h;
  int bestFrom = y0, bestRows = 0, from = y0;
  for (int y = y0; y < y1; ++y) {
    const auto [a, b] = o.runs[size_t(y)];
    if (a > x0 || b < x1) from = y + 1;
    else if (y + 1 - from > bestRows) bestRows = y + 1 - from, bestFrom = from;
  }
  if (bestRows == r.h) {
    out[0] = r;
    return 1;
  }
  int n = 0;
  if (bestRows > 0) out[n++] = {x0, bestFrom, r.w, bestRows};
  SDL_Rect block{0, 0, 0, 0};
  const auto consider = [&](int left, int right, int top, int bottom) {
    left = std::max(left, x0), right = std::min(right, x1);
    if (right > left && int64_t(right - left) * (bottom - top) > Area(block)) block = {left, top, right - left, bottom - top};
  };
  int left = x0, right = x1;
  for (int y = y0; y < y1; ++y) {  // rows y0 .. y
    left = std::max(left, int(o.runs[size_t(y)].first)), right = std::min(right, int(o.runs[size_t(y)].second));
    if (right <= left) break;
    consider(left, right, y0, y + 1);
  }
  left = x0, right = x1;
  for (int y = y1; y-- > y0;) {  // rows y .. y1
    left = std::max(left, int(o.runs[size_t(y)].first)), right = std::min(right, int(o.runs[size_t(y)].second));
    if (right <= left) break;
    consider(left, right, y, y1);
  }
  const bool again = n == 1 && block.y == out[0].y && block.h == out[0].h && block.w == r.w;
  if (block.w > 0 && !again && Area(block) * 4 > int64_t(bestRows) * r.w) out[n++] = block;
  return n;
}

void SceneDrawer::AddCover(SDL_Rect r) {
  const SDL_Rect target{0, 0, frame_.width, frame_.height};
  if (Area(r) < kTinyCover || !Intersect(r, target, r)) return;
  // Covers that touch along a whole side (a nine-slice's pieces) or lie one inside the other
  // become one: fewer to look through, and larger parts left.
  for (size_t i = 0; i < covers_.size();) {
    const SDL_Rect& e = covers_[i];
    if (Inside(r, e)) return;
    const bool sideBySide = e.y == r.y && e.h == r.h && e.x <= r.x + r.w && r.x <= e.x + e.w;
    const bool stacked = e.x == r.x && e.w == r.w && e.y <= r.y + r.h && r.y <= e.y + e.h;
    if (!Inside(e, r) && !sideBySide && !stacked) {
      ++i;
      continue;
    }
    const int x0 = std::min(e.x, r.x), y0 = std::min(e.y, r.y);
    r = {x0, y0, std::max(e.x + e.w, r.x + r.w) - x0, std::max(e.y + e.h, r.y + r.h) - y0};
    covers_[i] = covers_.back();
    covers_.pop_back();
    i = 0;
  }
  if (Area(r) < kMinCover) return;
  if (covers_.size() < kMaxCovers) return covers_.push_back(r);
  // Full: the smallest gives way to a larger one.
  auto smallest = std::min_element(covers_.begin(), covers_.end(),
                                   [](const SDL_Rect& a, const SDL_Rect& b) { return Area(a) < Area(b); });
  if (Area(*smallest) < Area(r)) *smallest = r;
}

// Pixels that a command sets whatever lay under them: unblended fills, and copies and
// upright quads of triangles at full alpha where the texels they read are opaque.
void SceneDrawer::AddCovers(const Command& c, const SDL_Rect& reach) {
  if (Area(reach) < kSplitPixels) return;
  const auto inClip = [&](SDL_Rect r) {
    if (!c.clipped || Intersect(r, c.clip, r)) AddCover(r);
  };
  if (c.kind == Command::Kind::Fill) {
    if (c.blend == SDL_BLENDMODE_NONE) AddCover(Covered(c.dst, c.clipped, c.clip));
    return;
  }
  if (c.blend != SDL_BLENDMODE_NONE && c.blend != SDL_BLENDMODE_BLEND) return;
  const SDL_Rect* texels = nullptr;
  if (c.kind == Command::Kind::Copy) {
    Opacity* o = c.opacity;
    if (!o || c.flip != SDL_FLIP_NONE || c.color.a != 255) return;
    const SDL_Rect whole = Covered(c.dst, c.clipped, c.clip, true);
    if (o->all) return AddCover(whole);
    const int texH = int(o->runs.size());
    if (c.src.x < 0 || c.src.y < 0 || c.src.x + c.src.w > o->width || c.src.y + c.src.h > texH) return;
    const SDL_Rect d{int(c.dst.x), int(c.dst.y), std::max(int(c.dst.w), 1), std::max(int(c.dst.h), 1)};
    const int n = OpaqueTexels(*o, c.src, texels);
    for (int i = 0; i < n; ++i) {
      const SDL_Rect& t = texels[i];
      int x0, x1, y0, y1;
      TexelSpanToPixels(d.x, d.x + d.w, float(c.src.x), float(c.src.x + c.src.w), t.x, t.x + t.w, c.src.x,
                        c.src.x + c.src.w, x0, x1);
      TexelSpanToPixels(d.y, d.y + d.h, float(c.src.y), float(c.src.y + c.src.h), t.y, t.y + t.h, c.src.y,
                        c.src.y + c.src.h, y0, y1);
      SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
      if (Intersect(r, whole, r)) AddCover(r);
    }
    return;
  }
  if (c.kind != Command::Kind::Geometry) return;
  Opacity* o = c.opacity;
  if (c.tex ? !o || !o->any : c.blend != SDL_BLENDMODE_NONE) return;
  const int texW = o ? o->width : 1, texH = o ? int(o->runs.size()) : 1;
  const SDL_Vertex* v = frame_.verts.data() + c.v0;
  const int* idx = frame_.idx.data() + c.i0;
  // Quads as Quad lays them: bottom-left, top-left, top-right, bottom-right, in two triangles
  // that share the diagonal, so every pixel centre of the rectangle is in one of them.
  for (int q = 0; q + 6 <= c.in; q += 6) {
    const int b = idx[q];
    if (b < 0 || b + 3 >= c.vn || idx[q + 1] != b + 1 || idx[q + 2] != b + 2 || idx[q + 3] != b ||
        idx[q + 4] != b + 2 || idx[q + 5] != b + 3)
      continue;
    const SDL_Vertex* p = v + b;
    if (std::any_of(p, p + 4, [](const SDL_Vertex& x) {
          return x.color.a != 255 || !(x.tex_coord.x >= 0 && x.tex_coord.x <= 1 && x.tex_coord.y >= 0 &&
                                       x.tex_coord.y <= 1);
        }))
      continue;
    int X[4], Y[4];
    for (int i = 0; i < 4; ++i) X[i] = int(p[i].position.x), Y[i] = int(p[i].position.y);
    if (X[0] != X[1] || X[2] != X[3] || Y[1] != Y[2] || Y[0] != Y[3]) continue;
    // Positions are cut to whole pixels and centres tested: pixels [x0, x1) x [y0, y1).
    const int x0 = std::min(X[0], X[2]), x1 = std::max(X[0], X[2]), y0 = std::min(Y[0], Y[1]),
              y1 = std::max(Y[0], Y[1]);
    if (x1 <= x0 || y1 <= y0) continue;
    const SDL_Rect pixels{x0, y0, x1 - x0, y1 - y0};
    if (!o || o->all) {
      inClip(pixels);
      continue;
    }
    // The texels read: each corner's cut to whole texels, the largest one lower.
    int u[4], w[4];
    for (int i = 0; i < 4; ++i) u[i] = int(p[i].tex_coord.x * float(texW)), w[i] = int(p[i].tex_coord.y * float(texH));
    int uMin = std::min({u[0], u[1], u[2], u[3]}), uMax = std::max({u[0], u[1], u[2], u[3]});
    int vMin = std::min({w[0], w[1], w[2], w[3]}), vMax = std::max({w[0], w[1], w[2], w[3]});
    uMax -= uMax > uMin, vMax -= vMax > vMin;
    if (uMax >= texW || vMax >= texH) continue;
    const int n = OpaqueTexels(*o, {uMin, vMin, uMax - uMin + 1, vMax - vMin + 1}, texels);
    // Texel positions at the rectangle's left and right, top and bottom edges.
    const SDL_Vertex &left = X[0] == x0 ? p[0] : p[2], &right = X[0] == x0 ? p[2] : p[0];
    const SDL_Vertex &top = Y[1] == y0 ? p[1] : p[0], &bottom = Y[1] == y0 ? p[0] : p[1];
    const float sl = left.tex_coord.x * float(texW), sr = right.tex_coord.x * float(texW);
    const float st = top.tex_coord.y * float(texH), sb = bottom.tex_coord.y * float(texH);
    for (int i = 0; i < n; ++i) {
      const SDL_Rect& t = texels[i];
      int a0 = x0, a1 = x1, b0 = y0, b1 = y1;
      if (sl != sr) TexelSpanToPixels(x0, x1, sl, sr, t.x, t.x + t.w, uMin, uMax + 1, a0, a1);
      if (st != sb) TexelSpanToPixels(y0, y1, st, sb, t.y, t.y + t.h, vMin, vMax + 1, b0, b1);
      SDL_Rect r{a0, b0, a1 - a0, b1 - b0};
      if (Intersect(r, pixels, r)) inClip(r);
    }
  }
}

// The parts of command k's reach that the covers of later commands leave, in bands between
// the covers' edges, each band less the covers spanning it; false when nothing is left. A
// drawing too small to be worth it is only checked against each cover whole.
bool SceneDrawer::VisibleParts(size_t k) {
  const SDL_Rect reach = reach_[k];
  const int first = int(parts_.size());
  partRange_[k] = {first, first};
  over_.clear();
  for (const SDL_Rect& cv : covers_) {
    SDL_Rect o;
    if (Intersect(cv, reach, o)) over_.push_back(o);
  }
  if (over_.empty()) return true;
  if (Area(reach) < kSplitPixels)
    return std::none_of(over_.begin(), over_.end(), [&](const SDL_Rect& o) { return Inside(reach, o); });
  edges_.clear();
  edges_.push_back(reach.y);
  edges_.push_back(reach.y + reach.h);
  for (const SDL_Rect& o : over_) edges_.push_back(o.y), edges_.push_back(o.y + o.h);
  std::sort(edges_.begin(), edges_.end());
  edges_.erase(std::unique(edges_.begin(), edges_.end()), edges_.end());
  // Each band's uncovered spans; a band with the same spans as the one above joins it.
  size_t above = parts_.size();  // the parts of the band above
  for (size_t i = 0; i + 1 < edges_.size(); ++i) {
    const int y0 = edges_[i], rows = edges_[i + 1] - y0;
    spans_.clear();
    for (const SDL_Rect& o : over_)
      if (o.y <= y0 && o.y + o.h >= y0 + rows) spans_.push_back({o.x, o.x + o.w});
    std::sort(spans_.begin(), spans_.end());
    const size_t band = parts_.size();
    int x = reach.x;
    for (const auto& [from, to] : spans_) {
      if (from > x) parts_.push_back({x, y0, from - x, rows});
      x = std::max(x, to);
    }
    if (x < reach.x + reach.w) parts_.push_back({x, y0, reach.x + reach.w - x, rows});
    const size_t n = parts_.size() - band;
    if (n == 0) continue;
    bool same = n == band - above && parts_[above].y + parts_[above].h == y0;
    for (size_t j = 0; same && j < n; ++j)
      same = parts_[above + j].x == parts_[band + j].x && parts_[above + j].w == parts_[band + j].w;
    if (same) {
      for (size_t j = 0; j < n; ++j) parts_[above + j].h += rows;
      parts_.resize(band);
    } else {
      above = band;
    }
  }
  if (int(parts_.size()) == first) return false;
  // Each part repeats the drawing's set-up, which for a scaled copy walks its columns and rows.
  const Command& c = frame_.cmds[k];
  const int64_t partCost =
      kPartPixels + (c.kind == Command::Kind::Copy ? 2 * (int64_t(std::fabs(c.dst.w)) + int64_t(std::fabs(c.dst.h))) : 0);
  // A covered gap too small to be worth a part of its own is drawn over.
  size_t kept = size_t(first);
  for (size_t i = size_t(first); i < parts_.size(); ++i) {
    const SDL_Rect p = parts_[i];
    SDL_Rect* last = kept > size_t(first) ? &parts_[kept - 1] : nullptr;
    if (last && last->y == p.y && last->h == p.h && int64_t(p.x - last->x - last->w) * p.h < partCost)
      last->w = p.x + p.w - last->x;
    else
      parts_[kept++] = p;
  }
  parts_.resize(kept);
  // So is a covered corner between a part and one in the band below (the inner corners of
  // rounded panels): the two become the rectangle around them, where it meets no other part.
  for (size_t i = size_t(first) + 1; i < parts_.size();) {
    const SDL_Rect p = parts_[i];
    bool joined = false;
    for (size_t j = i; j-- > size_t(first) && !joined;) {
      const SDL_Rect q = parts_[j];
      if (q.y + q.h != p.y || q.x >= p.x + p.w || p.x >= q.x + q.w) continue;
      SDL_Rect around;
      SDL_UnionRect(&q, &p, &around);
      if (Area(around) - Area(q) - Area(p) >= partCost) continue;
      bool clear = true;
      for (size_t m = size_t(first); m < parts_.size() && clear; ++m)
        clear = m == i || m == j || !Overlap(parts_[m], around);
      if (!clear) continue;
      parts_[j] = around;
      parts_.erase(parts_.begin() + std::ptrdiff_t(i));
      joined = true;
    }
    if (!joined) ++i;
  }
  // A copy whose texels a narrower clip would move is drawn in bands of rows, whole across.
  if (c.kind == Command::Kind::Copy && !(target_ && CopyKeepsTexelsWhenClipped(target_, c.src, c.dst, c.flip))) {
    std::sort(parts_.begin() + first, parts_.end(), [](const SDL_Rect& a, const SDL_Rect& b) { return a.y < b.y; });
    size_t out = size_t(first);
    for (size_t i = size_t(first); i < parts_.size(); ++i) {
      const SDL_Rect r{reach.x, parts_[i].y, reach.w, parts_[i].h};
      if (out > size_t(first) && int64_t(r.y - parts_[out - 1].y - parts_[out - 1].h) * reach.w < partCost) {
        SDL_Rect& last = parts_[out - 1];
        last.h = std::max(last.y + last.h, r.y + r.h) - last.y;
      } else {
        parts_[out++] = r;
      }
    }
    parts_.resize(out);
  }
  int64_t shown = 0;
  for (size_t i = size_t(first); i < parts_.size(); ++i) shown += Area(parts_[i]);
  // Too little left out for the parts' set-up: drawn whole.
  if (Area(reach) - shown < partCost * int64_t(parts_.size() - size_t(first))) {
    parts_.resize(size_t(first));
    return true;
  }
  partRange_[k] = {first, int(parts_.size())};
  stats_.covered += Area(reach) - shown;
  return true;
}

// Command k of the frame being drawn against command drawnK of the last one drawn: the same
// drawing, wherever their vertices sit in each frame's arrays.
bool SceneDrawer::SameAsDrawn(size_t k, size_t drawnK) const {
  Command a = frame_.cmds[k];
  const Command& b = drawn_.cmds[drawnK];
  if (a.kind != b.kind || a.vn != b.vn || a.in != b.in) return false;
  a.v0 = b.v0, a.i0 = b.i0;
  if (!(a == b)) return false;
  if (a.kind != Command::Kind::Geometry) return true;
  const SDL_Vertex* va = frame_.verts.data() + frame_.cmds[k].v0;
  const SDL_Vertex* vb = drawn_.verts.data() + b.v0;
  for (int i = 0; i < a.vn; ++i)
    if (va[i].position.x != vb[i].position.x || va[i].position.y != vb[i].position.y ||
        va[i].color.r != vb[i].color.r || va[i].color.g != vb[i].color.g || va[i].color.b != vb[i].color.b ||
        va[i].color.a != vb[i].color.a || va[i].tex_coord.x != vb[i].tex_coord.x ||
        va[i].tex_coord.y != vb[i].tex_coord.y)
      return false;
  return std::equal(frame_.idx.begin() + frame_.cmds[k].i0, frame_.idx.begin() + frame_.cmds[k].i0 + a.in,
                    drawn_.idx.begin() + b.i0);
}

// The rows where the frame being drawn may differ from the target's pixels (the last frame
// drawn). Commands are paired in order: a common start, a common end, and between them the
// commands at the same places when both frames hold as many. A pixel that no unpaired command
// (of either frame) reaches is drawn by the same commands in the same order, so it keeps its
// value. False when the whole frame is to be drawn instead.
bool SceneDrawer::ChangedRows(std::vector<DrawRows>& rows) {
  rows.clear();
  const Frame& f = frame_;
  if (!anyDrawn_ || f.width != drawn_.width || f.height != drawn_.height || f.textures != drawn_.textures ||
      drawnReach_.size() != drawn_.cmds.size())
    return false;
  const size_t n = f.cmds.size(), m = drawn_.cmds.size();
  size_t head = 0, tail = 0;
  while (head < n && head < m && SameAsDrawn(head, head)) ++head;
  while (tail < n - head && tail < m - head && SameAsDrawn(n - 1 - tail, m - 1 - tail)) ++tail;
  auto add = [&](const SDL_Rect& r) {
    if (r.w > 0 && r.h > 0) rows.push_back({r.y, r.y + r.h});
  };
  for (size_t k = head; k < n - tail; ++k) {
    if (n == m && SameAsDrawn(k, k)) continue;
    add(reach_[k]);
    if (n == m) add(drawnReach_[k]);
  }
  if (n != m)
    for (size_t k = head; k < m - tail; ++k) add(drawnReach_[k]);
  std::sort(rows.begin(), rows.end(), [](const DrawRows& a, const DrawRows& b) { return a.from < b.from; });
  // Runs of rows a few apart are drawn as one: each run repeats every command's set-up.
  constexpr int kJoinGap = 8;
  size_t out = 0;
  int64_t total = 0;
  for (const DrawRows& r : rows) {
    if (out > 0 && r.from <= rows[out - 1].to + kJoinGap) {
      rows[out - 1].to = std::max(rows[out - 1].to, r.to);
      continue;
    }
    rows[out++] = r;
  }
  rows.resize(out);
  for (const DrawRows& r : rows) total += r.to - r.from;
  // Most of the frame changed: drawing it whole costs no more.
  if (total * 4 > int64_t(f.height) * 3) return false;
  // Every command drawn in those rows must go straight into the target.
  for (size_t k = 0; k < n; ++k) {
    if (!keep_[k]) continue;
    const SDL_Rect& r = reach_[k];
    const bool touches = std::any_of(rows.begin(), rows.end(), [&](const DrawRows& b) {
      return r.y < b.to && r.y + r.h > b.from;
    });
    if (touches && !(direct_[k].ok && DrawDirect(k, DrawRows{0, 0}))) return false;
  }
  return true;
}

void SceneDrawer::Execute(bool wholeFrame) {
  const Frame& f = frame_;
  // From the last command back: whatever lies wholly under later opaque work never shows, and
  // of the rest only the parts that later opaque work leaves are drawn.
  covers_.clear();
  parts_.clear();
  keep_.assign(f.cmds.size(), 1);
  reach_.resize(f.cmds.size());
  partRange_.assign(f.cmds.size(), {0, 0});
  for (size_t k = f.cmds.size(); k-- > 0;) {
    const Command& c = f.cmds[k];
    SDL_Rect reach;
    if (c.kind == Command::Kind::Clear) {
      reach = {0, 0, f.width, f.height};
    } else if (c.kind == Command::Kind::Geometry) {
      float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
      for (int i = 0; i < c.vn; ++i) {
        const SDL_FPoint& p = f.verts[size_t(c.v0 + i)].position;
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
      }
      // Triangles with no width or no height cover no pixel centre.
      reach = x1 > x0 && y1 > y0 ? Reach({x0, y0, x1 - x0, y1 - y0}, c.clipped, c.clip) : SDL_Rect{0, 0, 0, 0};
    } else {
      reach = Reach(c.dst, c.clipped, c.clip);
    }
    const SDL_Rect target{0, 0, f.width, f.height};
    if (!SDL_IntersectRect(&reach, &target, &reach)) reach = {0, 0, 0, 0};
    reach_[k] = reach;
    if (c.kind == Command::Kind::Clear) {
      keep_[k] = std::none_of(covers_.begin(), covers_.end(), [&](const SDL_Rect& r) { return Inside(reach, r); });
      continue;
    }
    if (reach.w <= 0 || reach.h <= 0 || !VisibleParts(k)) {
      keep_[k] = 0;
      continue;
    }
    AddCovers(c, reach);
  }

  stats_.commands = int(f.cmds.size());
  stats_.skipped = int(std::count(keep_.begin(), keep_.end(), 0));
  // Clears, fills, glyphs, sprite copies and triangles whose pixels are known, and unblended
  // untextured triangles are written straight into the target; their pictures are looked up here,
  // before any band is drawn.
  direct_.resize(f.cmds.size());
  for (size_t k = 0; k < f.cmds.size(); ++k) {
    const Command& c = f.cmds[k];
    Direct& d = direct_[k];
    d = Direct{};
    if (!target_ || !keep_[k]) continue;
    if (c.tex && (c.kind == Command::Kind::Copy || c.kind == Command::Kind::Geometry))
      if (auto it = texels_.find(c.tex); it != texels_.end()) d.sprite = it->second.lock();
    if (HasPixels(d.sprite.get())) {
      d.pixels = d.sprite->pixels.data(), d.width = d.sprite->width, d.height = d.sprite->height;
    } else if (c.tex && c.kind == Command::Kind::Copy && font_) {
      // A glyph's pixels are kept by the font, in its texture's own format.
      if (const Font::Glyph* g = font_->GlyphOf(c.tex); g && !g->pixels.empty())
        d.pixels = g->pixels.data(), d.width = g->width, d.height = g->height, d.format = g->format;
    }
    d.ok = c.kind == Command::Kind::Clear || c.kind == Command::Kind::Fill || d.pixels ||
           (c.kind == Command::Kind::Geometry && !c.tex && c.blend == SDL_BLENDMODE_NONE);
  }
  if (target_ && changedRowsOnly_ && !wholeFrame && ChangedRows(changed_)) {
    SDL_RenderFlush(r_);
    for (const DrawRows& rows : changed_)
      for (size_t k = 0; k < f.cmds.size(); ++k)
        if (keep_[k] && reach_[k].y < rows.to && reach_[k].y + reach_[k].h > rows.from) DrawDirect(k, rows);
    std::swap(drawnRows_, changed_);
    std::swap(reach_, drawnReach_);
    std::swap(frame_, drawn_);
    return;
  }
  drawnRows_.assign(1, DrawRows{0, f.height});
  bool clipped = false;
  SDL_Rect clip{};
  SDL_RenderSetClipRect(r_, nullptr);
  bool queued = true;  // whether the renderer may hold work not yet in the target's pixels
  for (size_t k = 0; k < f.cmds.size();) {
    const Command& c = f.cmds[k];
    if (!keep_[k]) {
      ++k;
      continue;
    }
    // The longest run from here that can be drawn straight into the target (an empty band only
    // checks); anything these do not handle goes through the renderer.
    size_t end = k;
    while (end < f.cmds.size() && (!keep_[end] || (direct_[end].ok && DrawDirect(end, DrawRows{0, 0})))) ++end;
    if (end > k) {
      if (queued) SDL_RenderFlush(r_);
      queued = false;
      DrawDirectRun(k, end);
      k = end;
      continue;
    }
    ++k;
    queued = true;
    if (c.kind != Command::Kind::Clear &&
        (c.clipped != clipped || (c.clipped && (c.clip.x != clip.x || c.clip.y != clip.y || c.clip.w != clip.w ||
                                                 c.clip.h != clip.h)))) {
      clipped = c.clipped;
      clip = c.clip;
      SDL_RenderSetClipRect(r_, clipped ? &clip : nullptr);
    }
    switch (c.kind) {
      case Command::Kind::Clear:
        SDL_RenderSetClipRect(r_, nullptr);
        clipped = false;
        SDL_SetRenderDrawColor(r_, c.color.r, c.color.g, c.color.b, 255);
        SDL_RenderClear(r_);
        break;
      case Command::Kind::Fill:
        SDL_SetRenderDrawBlendMode(r_, c.blend);
        SDL_SetRenderDrawColor(r_, c.color.r, c.color.g, c.color.b, c.color.a);
        SDL_RenderFillRectF(r_, &c.dst);
        break;
      case Command::Kind::Copy:
        SDL_SetTextureBlendMode(c.tex, c.blend);
        SDL_SetTextureColorMod(c.tex, c.color.r, c.color.g, c.color.b);
        SDL_SetTextureAlphaMod(c.tex, c.color.a);
        // The plain copy blits straight into the target; the flipping one goes through scratch surfaces.
        if (c.flip == SDL_FLIP_NONE) SDL_RenderCopyF(r_, c.tex, &c.src, &c.dst);
        else SDL_RenderCopyExF(r_, c.tex, &c.src, &c.dst, 0, nullptr, SDL_RendererFlip(c.flip));
        SDL_SetTextureColorMod(c.tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(c.tex, 255);
        break;
      case Command::Kind::Geometry:
        if (c.tex) SDL_SetTextureBlendMode(c.tex, c.blend);
        else SDL_SetRenderDrawBlendMode(r_, c.blend);
        SDL_RenderGeometry(r_, c.tex, f.verts.data() + c.v0, c.vn, f.idx.data() + c.i0, c.in);
        break;
    }
  }
  SDL_RenderSetClipRect(r_, nullptr);
  std::swap(reach_, drawnReach_);
  std::swap(frame_, drawn_);
  anyDrawn_ = true;
}

bool SceneDrawer::DrawDirect(size_t k, DrawRows rows) {
  const auto [first, last] = partRange_[k];
  if (rows.empty() || first == last) return DrawDirectPart(k, rows, nullptr);
  // Part by part: those across the whole reach as bands of rows, the others clipped to them too.
  bool drawn = true;
  const SDL_Rect& reach = reach_[k];
  for (int i = first; i < last; ++i) {
    const SDL_Rect& p = parts_[size_t(i)];
    const DrawRows band{std::max(rows.from, p.y), std::min(rows.to, p.y + p.h)};
    if (band.empty()) continue;
    drawn = DrawDirectPart(k, band, p.x == reach.x && p.w == reach.w ? nullptr : &p) && drawn;
  }
  return drawn;
}

bool SceneDrawer::DrawDirectPart(size_t k, DrawRows rows, const SDL_Rect* part) {
  const Command& c = frame_.cmds[k];
  const Direct& d = direct_[k];
  const SDL_Rect* clipTo = c.clipped ? &c.clip : nullptr;
  SDL_Rect inPart;
  if (part) {
    if (clipTo && !SDL_IntersectRect(part, clipTo, &inPart)) return true;
    if (!clipTo) inPart = *part;
    clipTo = &inPart;
  }
  switch (c.kind) {
    case Command::Kind::Clear: return ClearSurface(target_, c.color, rows);
    case Command::Kind::Fill: return FillSurfaceRect(target_, c.dst, clipTo, c.color, c.blend, rows);
    case Command::Kind::Copy:
      return CopySurfaceScaled(target_, d.pixels, d.width, d.height, c.src, c.dst, clipTo, c.color, c.blend, d.format,
                               c.flip, rows);
    case Command::Kind::Geometry:
      if (!c.tex)
        return DrawSurfaceColourTriangles(target_, frame_.verts.data() + c.v0, c.vn, frame_.idx.data() + c.i0, c.in,
                                          clipTo, rows);
      return DrawSurfaceTriangles(target_, d.pixels, d.width, d.height, frame_.verts.data() + c.v0, c.vn,
                                  frame_.idx.data() + c.i0, c.in, clipTo, c.blend, rows);
  }
  return false;
}

namespace {
// A run of commands reaching fewer pixels than this is drawn on the calling thread alone: waking
// helpers would cost more than they save.
constexpr int64_t kBandedPixels = 512 * 512;
// Rows per band: enough bands for the helpers to share uneven work, few enough that each
// command's set-up is not repeated too often.
constexpr int kBandsPerThread = 4;
}  // namespace

void SceneDrawer::SetDrawThreads(int threads) {
  drawThreads_ = std::max(threads, 1);
  if (workers_ && workers_->helpers() != drawThreads_ - 1) workers_.reset();
}

// Commands [from, to) (every one checked as drawable straight into the target), in bands of the
// target's rows side by side; within a band the commands keep their order.
void SceneDrawer::DrawDirectRun(size_t from, size_t to) {
  if (drawThreads_ == 0) SetDrawThreads(int(std::min(std::thread::hardware_concurrency(), 8u)));
  const int height = target_->h;
  int64_t reached = 0;
  for (size_t k = from; k < to; ++k)
    if (keep_[k]) reached += int64_t(reach_[k].w) * reach_[k].h;
  if (drawThreads_ == 1 || reached < kBandedPixels) {
    for (size_t k = from; k < to; ++k)
      if (keep_[k]) DrawDirect(k, DrawRows{});
    return;
  }
  if (!workers_) {
    workers_ = std::make_unique<BandWorkers>(drawThreads_ - 1);
    if (workers_->helpers() < drawThreads_ - 1) {
      Log::Warning("SceneDrawer: drawing on " + std::to_string(workers_->helpers() + 1) + " threads of " +
                   std::to_string(drawThreads_) + ": no more could be started");
      drawThreads_ = workers_->helpers() + 1;
    }
  }
  const int bands = drawThreads_ * kBandsPerThread, rowsPer = (height + bands - 1) / bands;
  auto band = [&](int b) {
    const DrawRows rows{b * rowsPer, std::min(height, (b + 1) * rowsPer)};
    for (size_t k = from; k < to; ++k)
      if (keep_[k] && reach_[k].y < rows.to && reach_[k].y + reach_[k].h > rows.from) DrawDirect(k, rows);
  };
  workers_->Run(bands, band);
}

void SceneDrawer::SubmitWithEffects(SDL_Texture* tex, std::vector<SDL_Vertex>& v, const std::vector<int>& idx,
                                    const Effects& fx, const Corners* quad) {
  if (fx.fade > 0)
    for (auto& x : v) x.color.a = Uint8(float(x.color.a) * (1 - fx.fade));
  if (fx.negative && !tex)
    for (auto& x : v) x.color = {Uint8(255 - x.color.r), Uint8(255 - x.color.g), Uint8(255 - x.color.b), x.color.a};
  Submit(tex, SDL_BLENDMODE_BLEND, v, idx);
  if (fx.flash > 0) {
    // The hit flash: the same shape again, added in the flash colour.
    SDL_Color fc = ToSdl({fx.flashColor.r * fx.flash, fx.flashColor.g * fx.flash, fx.flashColor.b * fx.flash, 1});
    std::vector<SDL_Vertex>& add = scratchV_;
    add.assign(v.begin(), v.end());
    for (auto& x : add) x.color = {fc.r, fc.g, fc.b, x.color.a};
    Submit(tex, SDL_BLENDMODE_ADD, add, idx);
  }
  if (fx.shine && quad && fx.shineLocation > 0 && fx.shineLocation < 1) {
    // A slanted light band across the element at the shine location.
    const Corners& q = *quad;
    float a = fx.shineLocation - 0.08f, b = fx.shineLocation + 0.08f;
    SDL_FPoint p[4] = {Lerp(q[0], q[3], std::max(0.f, a - 0.1f)), Lerp(q[1], q[2], std::max(0.f, a + 0.1f)),
                       Lerp(q[1], q[2], std::min(1.f, b + 0.1f)), Lerp(q[0], q[3], std::min(1.f, b - 0.1f))};
    SDL_FPoint uv[4] = {};
    std::vector<SDL_Vertex> sv;
    std::vector<int> si;
    Quad(sv, si, p, uv, SDL_Color{110, 110, 110, 255});
    Submit(nullptr, SDL_BLENDMODE_ADD, sv, si);
  }
}

void SceneDrawer::SetClip(const UiState& s) { SetClipRect(s.clipped ? &s.clip : nullptr); }

// ---- the frame ----

void SceneDrawer::DrawFrame(int width, int height) { DrawFrameIfChanged(width, height, true); }

bool SceneDrawer::DrawFrameIfChanged(int width, int height, bool force) {
  Record(width, height);
  // A forced frame is drawn whatever it holds: the comparison is not worked out.
  const bool same = !force && anyDrawn_ && frame_.width == drawn_.width && frame_.height == drawn_.height &&
                    frame_.textures == drawn_.textures && frame_.cmds == drawn_.cmds && frame_.idx == drawn_.idx &&
                    std::equal(frame_.verts.begin(), frame_.verts.end(), drawn_.verts.begin(), drawn_.verts.end(),
                               [](const SDL_Vertex& a, const SDL_Vertex& b) {
                                 return a.position.x == b.position.x && a.position.y == b.position.y &&
                                        a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
                                        a.color.a == b.color.a && a.tex_coord.x == b.tex_coord.x &&
                                        a.tex_coord.y == b.tex_coord.y;
                               });
  if (same) return false;
  Execute(force);
  return true;
}

void SceneDrawer::Record(int width, int height) {
  // Every five seconds at 60 frames a second, and whenever textures have piled up since the last time.
  if (++recorded_ % 300 == 0 || textures_.size() >= sweepAt_) {
    ForgetUnusedPictures();
    sweepAt_ = textures_.size() + 64;
  }
  width_ = width;
  height_ = height;
  stats_ = {};
  frame_.Clear();
  frame_.width = width;
  frame_.height = height;
  clipped_ = false;
  batchV_.clear();
  batchI_.clear();
  batchTex_ = nullptr;
  if (!Engine::HasCurrent()) {
    frame_.textures = textureGeneration_;
    return;
  }

  cams_.clear();
  for (Camera* c : WorldRunner::Get().cameras.Snapshot())
    if (c->isActiveAndEnabled()) cams_.push_back(c);
  std::stable_sort(cams_.begin(), cams_.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });

  Command clear;
  clear.kind = Command::Kind::Clear;
  clear.color = ToSdl(cams_.empty() ? Color::black() : cams_.front()->backgroundColor);
  clear.color.a = 255;
  Emit(clear);
  for (Camera* c : cams_) DrawWorld(*c);
  SetClipRect(nullptr);

  // Canvases in sorting order; a nested canvas that overrides sorting is its own job.
  jobs_.clear();
  worldJobs_.clear();
  RootsToWalk();
  while (!stack_.empty()) {
    GameObject* go = stack_.back();
    stack_.pop_back();
    if (!go->activeInHierarchy()) continue;
    if (auto* cv = FirstOfKind<Canvas>(go, DrawKind::Canvas);
        cv && cv->enabled() && (cv->isRootCanvas() || cv->overrideSorting)) {
      if (cv->worldSpace && cv->isRootCanvas()) {
        worldJobs_.push_back({go, cv->sortingOrder, {}});
        continue;
      }
      Job j{go, cv->sortingOrder, {}};
      if (!cv->isRootCanvas()) {
        j.state.alpha = go->parent() ? CanvasGroups::Alpha(go->parent()) : 1.f;
        for (GameObject* p = go->parent(); p; p = p->parent())
          if (auto* m = FirstOfKind<Mask>(p, DrawKind::Mask); m && m->enabled() && m->rectTransform()) {
            auto c = m->rectTransform()->GetWorldCorners();
            float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
            float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
            SDL_Rect mr{int(std::floor(x0)), int(std::floor(float(height_) - y1)), int(std::ceil(x1 - x0)),
                        int(std::ceil(y1 - y0))};
            if (j.state.clipped) SDL_IntersectRect(&j.state.clip, &mr, &mr);
            j.state.clip = mr;
            j.state.clipped = true;
          }
      }
      jobs_.push_back(j);
    }
    auto& ch = go->children();
    for (size_t i = ch.size(); i-- > 0;) stack_.push_back(ch[i].get());
  }
  // World-space canvases lie on the world, under every screen canvas.
  std::stable_sort(worldJobs_.begin(), worldJobs_.end(), [](const Job& a, const Job& b) { return a.order < b.order; });
  if (!cams_.empty()) {
    Camera* cam = Camera::main();
    uiCamera_ = cam ? cam : cams_.front();
    for (auto& j : worldJobs_) {
      SetClip(j.state);
      DrawUi(j.go, j.state, true);
    }
    uiCamera_ = nullptr;
  }
  std::stable_sort(jobs_.begin(), jobs_.end(), [](const Job& a, const Job& b) { return a.order < b.order; });
  for (auto& j : jobs_) {
    SetClip(j.state);
    DrawUi(j.go, j.state, true);
  }
  SetClipRect(nullptr);
  frame_.textures = textureGeneration_;
}

// ---- world ----

Vec3 SceneDrawer::WorldToScreen(const Camera& cam, Vec3 world) { return cam.WorldToScreenPoint(world); }

void SceneDrawer::DrawWorld(Camera& cam) {
  Rect pr = cam.pixelRect();
  SDL_Rect clip{int(pr.x), int(float(height_) - pr.y - pr.height), int(pr.width), int(pr.height)};
  SetClipRect(&clip);
  auto toScreen = [&](Vec3 w) {
    Vec3 s = cam.WorldToScreenPoint(w);
    return SDL_FPoint{s.x, float(height_) - s.y};
  };

  std::vector<Item>& items = items_;
  items.clear();
  RootsToWalk();
  while (!stack_.empty()) {
    GameObject* go = stack_.back();
    stack_.pop_back();
    if (!go->activeInHierarchy()) continue;
    if (FirstOfKind<Canvas>(go, DrawKind::Canvas)) continue;  // UI draws in its own pass
    float z = go->transform()->position().z;
    for (auto& c : go->components()) {
      if (!c->enabled()) continue;
      // Meshes of imported effects (plain renderers) have nothing to show.
      if (c->drawKind() == DrawKind::SpriteRenderer) {
        auto* sr = static_cast<SpriteRenderer*>(c.get());
        items.push_back({sr, sr->sortingOrder, z, items.size()});
      } else if (c->drawKind() == DrawKind::WorldFigure || c->drawKind() == DrawKind::Particles) {
        auto* r = go->GetComponent<Renderer>();
        items.push_back({c.get(), r ? r->sortingOrder : 0, z, items.size()});
      }
    }
    auto& ch = go->children();
    for (size_t i = ch.size(); i-- > 0;) stack_.push_back(ch[i].get());
  }
  // Lower sorting order first; within one, farther (larger z) first.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    return a.seq < b.seq;
  });

  for (auto& it : items) {
    ++stats_.elements;
    const DrawKind kind = it.c->drawKind();
    if (kind == DrawKind::SpriteRenderer) {
      auto* sr = static_cast<SpriteRenderer*>(it.c);
      auto& s = sr->sprite;
      if (!s) continue;
      float ppu = s->pixelsPerUnit > 0 ? s->pixelsPerUnit : 100.f;
      float w = float(s->width) / ppu, h = float(s->height) / ppu;
      float x0 = -s->pivot.x * w, y0 = -s->pivot.y * h;
      Affine a(*sr->transform());
      Corners q = {toScreen(a(x0, y0)), toScreen(a(x0, y0 + h)), toScreen(a(x0 + w, y0 + h)), toScreen(a(x0 + w, y0))};
      Effects fx = EffectsOf(sr->material());
      if (!HasPixels(s.get())) {
        NoteMissing(s->path);
        Color tint = Mul(PlaceholderTint(s->path), sr->color);
        tint.a *= 1 - fx.fade;
        DrawPanel(q, tint, s->name);
        continue;
      }
      Rect uv = s->outerUV;
      float u0 = uv.x, u1 = uv.x + uv.width, v0 = 1 - uv.y, v1 = 1 - (uv.y + uv.height);
      if (sr->flipX) std::swap(u0, u1);
      if (sr->flipY) std::swap(v0, v1);
      SDL_FPoint uvs[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
      verts_.clear();
      idx_.clear();
      Quad(verts_, idx_, q.data(), uvs, ToSdl(sr->color));
      SubmitWithEffects(TextureOf(s, fx.negative), verts_, idx_, fx, &q);
    } else if (kind == DrawKind::WorldFigure) {
      auto* sk = static_cast<SkeletonAnimation*>(it.c);
      Affine a(*sk->transform());
      DrawSkeleton(*sk, 1.f, 0.01f, [&](float x, float y) { return toScreen(a(x, y)); });
    } else if (kind == DrawKind::Particles) {
      auto* ps = static_cast<ParticleSystem*>(it.c);
      // Particles keep only their ages; show them as soft sparks spreading from the emitter.
      Affine a(*ps->transform());
      int n = ps->particleCount();
      for (int i = 0; i < n; ++i) {
        float life = ps->main.startLifetime > 0 ? ps->main.startLifetime : 1.f;
        float f = std::fmod(ps->time() / life + float(i) * 0.618034f, 1.f);
        float ang = float(i) * 2.39996f;
        float rad = 0.1f + f * 1.2f;
        SDL_FPoint c = toScreen(a(std::cos(ang) * rad, std::sin(ang) * rad));
        SDL_FPoint ex = toScreen(a(std::cos(ang) * rad + 0.06f, std::sin(ang) * rad));
        SDL_FPoint ey = toScreen(a(std::cos(ang) * rad, std::sin(ang) * rad + 0.06f));
        DrawEllipse(c, {ex.x - c.x, ex.y - c.y}, {ey.x - c.x, ey.y - c.y}, {1.f, 0.92f, 0.6f, 0.9f * (1 - f)});
      }
    }
  }
  Flush();
}

template <class ToScreen>
void SceneDrawer::DrawSkeleton(SkeletonComponent& sk, float alpha, float unitScale, ToScreen&& toScreen) {
  Skeleton* skel = sk.skeleton();
  if (!skel) return;
  Color tint = skel->color;
  for (auto& slot : skel->slots()) {
    if (slot.attachmentName.empty()) continue;
    const auto* at = skel->GetAttachment(slot.name(), slot.attachmentName);
    if (!at) continue;
    Color c = Mul(tint, slot.color);
    c.a *= alpha;
    float cx = (skel->flipX ? -at->offset.x : at->offset.x) * unitScale, cy = at->offset.y * unitScale;
    float hw = at->width * unitScale / 2, hh = at->height * unitScale / 2;
    const std::shared_ptr<Sprite>& sprite = Art(at->image);
    if (HasPixels(sprite.get())) {
      Corners q = {toScreen(cx - hw, cy - hh), toScreen(cx - hw, cy + hh), toScreen(cx + hw, cy + hh),
                   toScreen(cx + hw, cy - hh)};
      float u0 = skel->flipX ? 1.f : 0.f, u1 = 1 - u0;
      SDL_FPoint uvs[4] = {{u0, 1}, {u0, 0}, {u1, 0}, {u1, 1}};
      verts_.clear();
      idx_.clear();
      Quad(verts_, idx_, q.data(), uvs, ToSdl(c));
      Submit(TextureOf(sprite, false), SDL_BLENDMODE_BLEND, verts_, idx_);
    } else {
      // No picture for this body part yet: an oval in a colour of its own, so figures of
      // different types (different part pictures) look different.
      const std::string& key = at->image.empty() ? slot.name() + "/" + at->name : at->image;
      if (sprite) NoteMissing(at->image);  // art the catalogue could not find, it reported itself
      SDL_FPoint o = toScreen(cx, cy), ex = toScreen(cx + hw, cy), ey = toScreen(cx, cy + hh);
      DrawEllipse(o, {ex.x - o.x, ex.y - o.y}, {ey.x - o.x, ey.y - o.y}, Mul(PlaceholderTint(key), c));
      ++stats_.placeholders;
    }
  }
}

// ---- UI ----

void SceneDrawer::DrawUi(GameObject* go, UiState state, bool isJobRoot) {
  if (!go->activeInHierarchy()) return;
  // One pass over the components for the canvas, the groups and the mask.
  Canvas* cv = nullptr;
  Mask* mask = nullptr;
  for (auto& c : go->components()) {
    if (c->destroying()) continue;
    switch (c->drawKind()) {
      case DrawKind::Canvas:
        if (!cv) cv = static_cast<Canvas*>(c.get());
        break;
      case DrawKind::CanvasGroup:
        if (auto* g = static_cast<CanvasGroup*>(c.get()); g->enabled())
          state.alpha = g->ignoreParentGroups ? g->alpha : state.alpha * g->alpha;
        break;
      case DrawKind::Mask:
        if (!mask) mask = static_cast<Mask*>(c.get());
        break;
      default:
        break;
    }
  }
  if (!isJobRoot && cv && cv->enabled() && cv->overrideSorting) return;  // its own job
  if (state.alpha <= 0.001f) return;

  if (mask && !mask->enabled()) mask = nullptr;
  for (auto& c : go->components()) {
    if (!c->enabled()) continue;
    const DrawKind kind = c->drawKind();
    if (kind == DrawKind::Graphic || kind == DrawKind::Image || kind == DrawKind::Text || kind == DrawKind::Mesh) {
      if (mask && !mask->showMaskGraphic) continue;
      ++stats_.elements;
      if (kind == DrawKind::Image) DrawImage(*static_cast<Image*>(c.get()), state);
      else if (kind == DrawKind::Text) DrawText(*static_cast<Text*>(c.get()), state);
      else if (kind == DrawKind::Mesh) DrawMesh(*static_cast<MeshGraphic*>(c.get()), state);
      else DrawFlatGraphic(*static_cast<Graphic*>(c.get()), state);
    } else if (kind == DrawKind::UiFigure) {
      auto* sg = static_cast<SkeletonGraphic*>(c.get());
      ++stats_.elements;
      Affine a(*sg->transform());
      DrawSkeleton(*sg, state.alpha, 1.f, [&](float x, float y) { return UiToScreen(a(x, y)); });
    }
  }
  UiState inner = state;
  if (mask && mask->rectTransform()) {
    auto c = mask->rectTransform()->GetWorldCorners();
    float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    SDL_Rect mr{int(std::lround(x0)), int(std::lround(float(height_) - y1)), int(std::lround(x1 - x0)),
                int(std::lround(y1 - y0))};
    if (inner.clipped) {
      SDL_Rect out{};
      if (!SDL_IntersectRect(&inner.clip, &mr, &out)) out = {0, 0, 0, 0};
      mr = out;
    }
    inner.clip = mr;
    inner.clipped = true;
    if (mr.w <= 0 || mr.h <= 0) return;  // nothing of the subtree can show
    SetClip(inner);
  }
  for (auto& ch : go->children()) DrawUi(ch.get(), inner, false);
  if (mask) SetClip(state);
}

void SceneDrawer::DrawFlatGraphic(Graphic& g, const UiState& s) {
  auto* rt = g.rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  Affine a(*rt);
  Corners q = {UiToScreen(a(r.x, r.y)), UiToScreen(a(r.x, r.yMax())), UiToScreen(a(r.xMax(), r.yMax())),
               UiToScreen(a(r.xMax(), r.y))};
  Color c = g.color;
  c.a *= s.alpha;
  SDL_FPoint uvs[4] = {};
  verts_.clear();
  idx_.clear();
  Quad(verts_, idx_, q.data(), uvs, ToSdl(c));
  SubmitWithEffects(nullptr, verts_, idx_, EffectsOf(g.material.get()), &q);
}

void SceneDrawer::DrawImage(Image& img, const UiState& s) {
  auto* rt = img.rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  if (r.width <= 0 || r.height <= 0) return;
  const auto& sprite = img.activeSprite();
  Color col = img.color;
  col.a *= s.alpha;
  Effects fx = EffectsOf(img.material.get());
  Affine a(*rt);

  if (img.preserveAspect && sprite && sprite->width > 0 && sprite->height > 0 && img.type == Image::Type::Simple) {
    float sa = float(sprite->width) / float(sprite->height), ra = r.width / r.height;
    if (sa > ra) {
      float h = r.width / sa;
      r.y += (r.height - h) / 2;
      r.height = h;
    } else {
      float w = r.height * sa;
      r.x += (r.width - w) / 2;
      r.width = w;
    }
  }
  Corners q = {UiToScreen(a(r.x, r.y)), UiToScreen(a(r.x, r.yMax())), UiToScreen(a(r.xMax(), r.yMax())),
               UiToScreen(a(r.xMax(), r.y))};

  bool real = HasPixels(sprite.get());
  if (sprite && !real) NoteMissing(sprite->path);
  if (sprite && !real && img.type != Image::Type::Filled) {
    Color tint = Mul(PlaceholderTint(sprite->path), col);
    tint.a *= 1 - fx.fade;
    DrawPanel(q, tint, sprite->name);
    return;
  }
  SDL_Texture* tex = real ? TextureOf(sprite, fx.negative) : nullptr;
  Rect ouv = real ? sprite->outerUV : Rect{0, 0, 1, 1};
  if (sprite && !real) col = Mul(PlaceholderTint(sprite->path), col);
  SDL_Color c = ToSdl(col);
  // Local point to vertex, with texture coordinates from its place in the rectangle.
  auto vert = [&](float x, float y, float s01, float t01) {
    Vec3 w = a(x, y);
    return SDL_Vertex{UiToScreen(w), c, {ouv.x + s01 * ouv.width, 1 - (ouv.y + t01 * ouv.height)}};
  };
  verts_.clear();
  idx_.clear();

  if (img.type == Image::Type::Sliced || img.type == Image::Type::Tiled) {
    float ppuScale = real && sprite->pixelsPerUnit > 0 ? 100.f / sprite->pixelsPerUnit : 1.f;
    float bl = real ? sprite->borderLeft * ppuScale : 0, br = real ? sprite->borderRight * ppuScale : 0;
    float bb = real ? sprite->borderBottom * ppuScale : 0, bt = real ? sprite->borderTop * ppuScale : 0;
    // Borders larger than the rectangle shrink in proportion.
    if (bl + br > r.width && bl + br > 0) {
      float k = r.width / (bl + br);
      bl *= k;
      br *= k;
    }
    if (bb + bt > r.height && bb + bt > 0) {
      float k = r.height / (bb + bt);
      bb *= k;
      bt *= k;
    }
    float xs[4] = {r.x, r.x + bl, r.xMax() - br, r.xMax()}, ys[4] = {r.y, r.y + bb, r.yMax() - bt, r.yMax()};
    float sw = real ? float(sprite->width) * ppuScale : 1, sh = real ? float(sprite->height) * ppuScale : 1;
    float ss[4] = {0, bl / sw, 1 - br / sw, 1}, ts[4] = {0, bb / sh, 1 - bt / sh, 1};
    if (!real) {
      ss[1] = ss[2] = ts[1] = ts[2] = 0.5f;
    }
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        if (i == 1 && j == 1 && !img.fillCenter) continue;
        if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
        int base = int(verts_.size());
        verts_.push_back(vert(xs[i], ys[j], ss[i], ts[j]));
        verts_.push_back(vert(xs[i], ys[j + 1], ss[i], ts[j + 1]));
        verts_.push_back(vert(xs[i + 1], ys[j + 1], ss[i + 1], ts[j + 1]));
        verts_.push_back(vert(xs[i + 1], ys[j], ss[i + 1], ts[j]));
        idx_.insert(idx_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
      }
  } else if (img.type == Image::Type::Filled) {
    float f = std::clamp(img.fillAmount(), 0.f, 1.f);
    if (f <= 0) return;
    auto local = [&](float s01, float t01) { return vert(r.x + s01 * r.width, r.y + t01 * r.height, s01, t01); };
    if (img.fillMethod == Image::FillMethod::Horizontal || img.fillMethod == Image::FillMethod::Vertical) {
      float a0 = img.fillOrigin == 1 ? 1 - f : 0, a1 = img.fillOrigin == 1 ? 1 : f;
      bool hor = img.fillMethod == Image::FillMethod::Horizontal;
      float s0 = hor ? a0 : 0, s1 = hor ? a1 : 1, t0 = hor ? 0 : a0, t1 = hor ? 1 : a1;
      verts_ = {local(s0, t0), local(s0, t1), local(s1, t1), local(s1, t0)};
      idx_ = {0, 1, 2, 0, 2, 3};
    } else {
      // Radial fills: a fan from the centre (360), an edge's middle (180) or a corner (90),
      // swept from the origin; in the rectangle's unit square, angles in degrees, y up.
      float cx = 0.5f, cy = 0.5f, start = 0, sweep = 360;
      int o = img.fillOrigin & 3;
      if (img.fillMethod == Image::FillMethod::Radial360) {
        static const float dirs[4] = {270, 0, 90, 180};
        start = dirs[o];
        sweep = 360;
      } else if (img.fillMethod == Image::FillMethod::Radial180) {
        static const float cxs[4] = {0.5f, 1, 0.5f, 0}, cys[4] = {0, 0.5f, 1, 0.5f}, inward[4] = {90, 180, 270, 0};
        cx = cxs[o];
        cy = cys[o];
        start = img.fillClockwise ? inward[o] + 90 : inward[o] - 90;
        sweep = 180;
      } else {
        static const float cxs[4] = {0, 0, 1, 1}, cys[4] = {0, 1, 1, 0}, lo[4] = {0, 270, 180, 90};
        cx = cxs[o];
        cy = cys[o];
        start = img.fillClockwise ? lo[o] + 90 : lo[o];
        sweep = 90;
      }
      float dir = img.fillClockwise ? -1.f : 1.f;
      float total = sweep * f;
      // Sample at the sweep's ends and at every corner direction in between, so each
      // boundary piece is straight.
      std::vector<float> angles{0};
      for (float corner : {std::atan2(0 - cy, 0 - cx), std::atan2(0 - cy, 1 - cx), std::atan2(1 - cy, 1 - cx),
                           std::atan2(1 - cy, 0 - cx)}) {
        float deg = corner * kRad2Deg;
        float rel = std::fmod((deg - start) * dir + 720.f, 360.f);
        if (rel > 0.01f && rel < total - 0.01f) angles.push_back(rel);
      }
      angles.push_back(total);
      std::sort(angles.begin(), angles.end());
      auto hit = [&](float rel) {
        float ang = (start + dir * rel) * kDeg2Rad;
        float dx = std::cos(ang), dy = std::sin(ang), t = 1e9f;
        if (dx > 1e-6f) t = std::min(t, (1 - cx) / dx);
        if (dx < -1e-6f) t = std::min(t, (0 - cx) / dx);
        if (dy > 1e-6f) t = std::min(t, (1 - cy) / dy);
        if (dy < -1e-6f) t = std::min(t, (0 - cy) / dy);
        if (t > 1e8f) t = 0;
        return std::pair{std::clamp(cx + dx * t, 0.f, 1.f), std::clamp(cy + dy * t, 0.f, 1.f)};
      };
      verts_.push_back(local(cx, cy));
      for (float ang : angles) {
        auto [px, py] = hit(ang);
        verts_.push_back(local(px, py));
      }
      for (int k = 1; k + 1 < int(verts_.size()); ++k) idx_.insert(idx_.end(), {0, k, k + 1});
    }
  } else {
    verts_ = {vert(r.x, r.y, 0, 0), vert(r.x, r.yMax(), 0, 1), vert(r.xMax(), r.yMax(), 1, 1), vert(r.xMax(), r.y, 1, 0)};
    idx_ = {0, 1, 2, 0, 2, 3};
  }
  SubmitWithEffects(tex, verts_, idx_, fx, &q);
}

void SceneDrawer::DrawMesh(MeshGraphic& m, const UiState& s) {
  const VertexHelper& mesh = m.mesh();
  if (mesh.currentIndexCount() == 0) return;
  Affine a(*m.transform());
  auto tex = m.mainTexture();
  SDL_Texture* t = HasPixels(tex.get()) ? TextureOf(tex, false) : nullptr;
  Color tint = m.color;
  tint.a *= s.alpha;
  verts_.clear();
  idx_.clear();
  for (auto& v : mesh.vertices()) {
    Color vc{v.color.r / 255.f, v.color.g / 255.f, v.color.b / 255.f, v.color.a / 255.f};
    verts_.push_back({UiToScreen(a(v.position.x, v.position.y)), ToSdl(Mul(vc, tint)), {v.uv0.x, 1 - v.uv0.y}});
  }
  for (int i : mesh.indices())
    if (i >= 0 && i < int(verts_.size())) idx_.push_back(i);
  idx_.resize(idx_.size() / 3 * 3);
  SubmitWithEffects(t, verts_, idx_, EffectsOf(m.material.get()), nullptr);
}

void SceneDrawer::DrawText(Text& t, const UiState& s) {
  if (!font_ || !font_->ok() || t.text.empty()) return;
  auto* rt = t.rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  Affine a(*rt);
  // Screen pixels per local unit (through the camera on a world-space canvas).
  float scale = std::max(1e-3f, std::hypot(a.ey.x, a.ey.y));
  if (uiCamera_) {
    const SDL_FPoint o = UiToScreen(a(0, 0)), up = UiToScreen(a(0, 1));
    scale = std::max(1e-3f, std::hypot(up.x - o.x, up.y - o.y));
  }

  // Text's own line breaks, keeping each glyph's style.
  const float wrap = t.horizontalOverflow == Text::HorizontalWrapMode::Wrap ? r.width : 0;
  const std::vector<LaidLine>& lines = LaidOut(t, wrap);
  auto lineH = [&](const LaidLine& l) { return float(std::max(l.maxSize, t.fontSize)) * 1.15f * t.lineSpacing; };
  size_t shown = lines.size();
  float total = 0;
  for (auto& l : lines) total += lineH(l);
  if (t.verticalOverflow == Text::VerticalWrapMode::Truncate) {
    // Lines that do not fit the rectangle are dropped (the first always shows).
    float h = 0;
    size_t keep = 0;
    for (auto& l : lines) {
      if (keep > 0 && h + lineH(l) > r.height + 0.5f) break;
      h += lineH(l);
      ++keep;
    }
    shown = keep;
    total = h;
  }
  int va = int(t.alignment) / 3, ha = int(t.alignment) % 3;
  float top = va == 0 ? r.yMax() : va == 1 ? r.center().y + total / 2 : r.y + total;
  float alpha = s.alpha * (1 - EffectsOf(t.material.get()).fade);

  for (size_t i = 0; i < shown; ++i) {
    const LaidLine& l = lines[i];
    float lh = lineH(l);
    float x0 = ha == 0 ? r.x : ha == 1 ? r.x + (r.width - l.width) / 2 : r.xMax() - l.width;
    int bigPx = std::max(1, int(std::lround(float(std::max(l.maxSize, 1)) * scale)));
    // Baseline: the line's largest glyphs centred in the line's height.
    float baseline = top - lh / 2 + float(font_->Height(bigPx)) / scale / 2 - float(font_->Ascent(bigPx)) / scale;
    for (auto& g : l.glyphs) {
      int px = std::max(1, int(std::lround(float(g.size) * scale)));
      const Font::Glyph& gl = font_->GlyphFor(r_, g.cp, px, g.bold, g.italic);
      if (!gl.texture) continue;
      float gx = x0 + g.x, gw = float(gl.width) / scale, gh = float(gl.height) / scale;
      float gtop = baseline + float(font_->Ascent(px)) / scale;
      Color c = g.color;
      c.a *= alpha;
      SDL_Color sc = ToSdl(c);
      SDL_FPoint p[4] = {UiToScreen(a(gx, gtop - gh)), UiToScreen(a(gx, gtop)), UiToScreen(a(gx + gw, gtop)),
                         UiToScreen(a(gx + gw, gtop - gh))};
      SDL_FPoint uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
      verts_.clear();
      idx_.clear();
      Quad(verts_, idx_, p, uv, sc);
      Submit(gl.texture, SDL_BLENDMODE_BLEND, verts_, idx_);
      ++stats_.glyphs;
    }
    top -= lh;
  }
}

bool SceneDrawer::TextKey::operator==(const TextKey& o) const {
  // Floats compared as stored, so that a key always equals itself.
  const auto same = [](float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  return text == o.text && same(color.r, o.color.r) && same(color.g, o.color.g) && same(color.b, o.color.b) &&
         same(color.a, o.color.a) && fontSize == o.fontSize && fontStyle == o.fontStyle && richText == o.richText &&
         same(wrap, o.wrap) && measure == o.measure;
}

size_t SceneDrawer::TextKeyHash::operator()(const TextKey& k) const {
  size_t h = std::hash<std::string>()(k.text);
  const auto mix = [&h](uint64_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
  uint32_t bits[5];
  std::memcpy(&bits[0], &k.color, sizeof(float) * 4);
  std::memcpy(&bits[4], &k.wrap, sizeof(float));
  for (uint32_t b : bits) mix(b);
  mix(uint64_t(uint32_t(k.fontSize)) << 8 | uint64_t(k.fontStyle) << 1 | uint64_t(k.richText));
  mix(k.measure);
  return h;
}

const std::vector<SceneDrawer::LaidLine>& SceneDrawer::LaidOut(const Text& t, float wrap) {
  TextKey& key = textKey_;
  key.text = t.text;
  key.color = t.color;
  key.fontSize = t.fontSize;
  key.fontStyle = int(t.fontStyle);
  key.richText = t.supportRichText;
  key.wrap = wrap;
  key.measure = Text::GlyphMeasureGeneration();
  if (auto it = laidTexts_.find(key); it != laidTexts_.end()) {
    it->second.used = recorded_;
    return it->second.lines;
  }
  // Texts that change every frame (a count running) would pile up between sweeps: past this
  // many, those not drawn in this frame go.
  constexpr size_t kMaxLaidTexts = 1024;
  if (laidTexts_.size() >= kMaxLaidTexts)
    std::erase_if(laidTexts_, [&](const auto& e) { return e.second.used != recorded_; });
  std::vector<LaidGlyph> glyphs;
  std::vector<uint32_t> cps;
  std::vector<float> advances;
  for (auto& run : t.runs()) {
    size_t i = 0;
    while (i < run.text.size()) {
      uint32_t cp = engine::utf8::Next(run.text, i);
      float w = cp == '\n' ? 0.f : Text::MeasureGlyph(cp, run.size, run.bold);
      glyphs.push_back({cp, run.size, run.bold, run.italic, run.color, 0, w});
      cps.push_back(cp);
      advances.push_back(w);
    }
  }
  LaidText& laid = laidTexts_[key];
  laid.used = recorded_;
  for (const Text::LineSpan& span : Text::BreakLines(cps, advances, wrap)) {
    LaidLine& l = laid.lines.emplace_back();
    for (size_t k = span.begin; k < span.end; ++k) {
      LaidGlyph g = glyphs[k];
      g.x = l.width;
      l.glyphs.push_back(g);
      l.width += g.adv;
      l.maxSize = std::max(l.maxSize, g.size);
    }
  }
  return laid.lines;
}

// ---- placeholders ----

void SceneDrawer::DrawEllipse(SDL_FPoint c, SDL_FPoint ax, SDL_FPoint ay, Color fill) {
  constexpr int kSegments = 24;
  std::vector<SDL_Vertex>& v = scratchV_;
  std::vector<int>& idx = scratchI_;
  v.clear();
  idx.clear();
  SDL_Color fc = ToSdl(fill);
  SDL_Color edge = ToSdl({fill.r * 0.55f, fill.g * 0.55f, fill.b * 0.55f, fill.a});
  v.push_back({c, fc, {0, 0}});
  for (int k = 0; k <= kSegments; ++k) {
    float t = float(k) / kSegments * 2 * 3.14159265f;
    SDL_FPoint p{c.x + ax.x * std::cos(t) + ay.x * std::sin(t), c.y + ax.y * std::cos(t) + ay.y * std::sin(t)};
    v.push_back({p, fc, {0, 0}});
    if (k > 0) idx.insert(idx.end(), {0, k, k + 1});
  }
  Submit(nullptr, SDL_BLENDMODE_BLEND, v, idx);
  // A darker rim so touching parts stay apart.
  std::vector<SDL_Vertex>& rim = scratchV_;
  std::vector<int>& ri = scratchI_;
  rim.clear();
  ri.clear();
  float shrink = 0.86f;
  for (int k = 0; k <= kSegments; ++k) {
    float t = float(k) / kSegments * 2 * 3.14159265f;
    float cs = std::cos(t), sn = std::sin(t);
    SDL_FPoint outer{c.x + ax.x * cs + ay.x * sn, c.y + ax.y * cs + ay.y * sn};
    SDL_FPoint inner{c.x + (ax.x * cs + ay.x * sn) * shrink, c.y + (ax.y * cs + ay.y * sn) * shrink};
    rim.push_back({outer, edge, {0, 0}});
    rim.push_back({inner, edge, {0, 0}});
    if (k > 0) {
      int b = 2 * k;
      ri.insert(ri.end(), {b - 2, b - 1, b, b - 1, b + 1, b});
    }
  }
  Submit(nullptr, SDL_BLENDMODE_BLEND, rim, ri);
}

void SceneDrawer::DrawPanel(const Corners& q, Color tint, const std::string& label) {
  ++stats_.placeholders;
  if (tint.a <= 0.001f) return;
  // The panel in its own frame: origin at the bottom-left corner, u along the bottom edge,
  // v up the left edge (screen pixels).
  SDL_FPoint o = q[0], u{q[3].x - q[0].x, q[3].y - q[0].y}, v{q[1].x - q[0].x, q[1].y - q[0].y};
  float lu = Dist(q[0], q[3]), lv = Dist(q[0], q[1]);
  if (lu < 0.5f || lv < 0.5f) return;
  float rad = std::min({14.f, lu * 0.2f, lv * 0.2f});
  float rs = rad / lu, rt = rad / lv;
  auto at = [&](float s, float t) { return SDL_FPoint{o.x + u.x * s + v.x * t, o.y + u.y * s + v.y * t}; };
  std::vector<SDL_FPoint> ring;
  constexpr int kArc = 5;
  const float cs[4][2] = {{1 - rs, 1 - rt}, {rs, 1 - rt}, {rs, rt}, {1 - rs, rt}};
  for (int cIdx = 0; cIdx < 4; ++cIdx)
    for (int k = 0; k <= kArc; ++k) {
      float ang = (float(cIdx) * 90.f + float(k) * 90.f / kArc) * kDeg2Rad;
      ring.push_back(at(cs[cIdx][0] + rs * std::cos(ang), cs[cIdx][1] + rt * std::sin(ang)));
    }
  SDL_FPoint centre = at(0.5f, 0.5f);
  bool upright = std::fabs(u.y) < 0.01f && std::fabs(v.x) < 0.01f;
  if (upright) {
    float x0 = std::min(q[0].x, q[2].x), x1 = std::max(q[0].x, q[2].x);
    float y0 = std::min(q[0].y, q[2].y), y1 = std::max(q[0].y, q[2].y);
    float inset = std::min(2.f, std::min(lu, lv) * 0.1f);
    RoundedRect(x0, y0, x1, y1, rad, {tint.r * 0.45f, tint.g * 0.45f, tint.b * 0.45f, tint.a}, false);
    RoundedRect(x0 + inset, y0 + inset, x1 - inset, y1 - inset, std::max(0.f, rad - inset), tint, true);
  } else {
    DrawRoundedPolygon(ring, centre, lu, lv, tint);
  }
  if (!label.empty() && lu >= 48 && lv >= 22) {
    float lum = 0.3f * tint.r + 0.59f * tint.g + 0.11f * tint.b;
    Color lc = lum > 0.55f ? Color{0.1f, 0.1f, 0.12f, tint.a} : Color{1, 1, 1, tint.a};
    // Small, along the bottom edge: texts laid over the panel usually sit in its middle.
    DrawLabel(label, at(0.5f, 0.f), lu - 8, std::min(30.f, lv * 0.3f), lc);
  }
}

void SceneDrawer::RoundedRect(float x0, float y0, float x1, float y1, float rad, Color c, bool overOutline) {
  (void)overOutline;
  // Whole pixels, so the pieces meet without seams.
  x0 = std::round(x0), y0 = std::round(y0), x1 = std::round(x1), y1 = std::round(y1);
  if (x1 <= x0 || y1 <= y0) return;
  rad = std::round(std::min({rad, (x1 - x0) / 2, (y1 - y0) / 2}));
  SDL_Color sc = ToSdl(c);
  SDL_FPoint zero[4] = {};
  auto rect = [&](float a0, float b0, float a1, float b1) {
    if (a1 <= a0 || b1 <= b0) return;
    SDL_FPoint p[4] = {{a0, b1}, {a0, b0}, {a1, b0}, {a1, b1}};
    std::vector<SDL_Vertex> vv;
    std::vector<int> ii;
    Quad(vv, ii, p, zero, sc);
    Submit(nullptr, SDL_BLENDMODE_BLEND, vv, ii);
  };
  rect(x0 + rad, y0, x1 - rad, y1);
  rect(x0, y0 + rad, x0 + rad, y1 - rad);
  rect(x1 - rad, y0 + rad, x1, y1 - rad);
  if (rad <= 0) return;
  constexpr int kArc = 6;
  std::vector<SDL_Vertex> vv;
  std::vector<int> ii;
  const float cx[4] = {x1 - rad, x0 + rad, x0 + rad, x1 - rad}, cy[4] = {y0 + rad, y0 + rad, y1 - rad, y1 - rad};
  for (int k = 0; k < 4; ++k) {
    int base = int(vv.size());
    vv.push_back({{cx[k], cy[k]}, sc, {0, 0}});
    for (int j = 0; j <= kArc; ++j) {
      // Screen y grows downwards: corner k spans angles k*90 .. k*90+90 measured upwards.
      float ang = (float(k) * 90.f + float(j) * 90.f / kArc) * kDeg2Rad;
      vv.push_back({{cx[k] + rad * std::cos(ang), cy[k] - rad * std::sin(ang)}, sc, {0, 0}});
      if (j > 0) ii.insert(ii.end(), {base, base + j, base + j + 1});
    }
  }
  Submit(nullptr, SDL_BLENDMODE_BLEND, vv, ii);
}

void SceneDrawer::DrawRoundedPolygon(const std::vector<SDL_FPoint>& ring, SDL_FPoint centre, float lu, float lv,
                                     Color tint) {
  auto fill = [&](const std::vector<SDL_FPoint>& pts, SDL_FPoint c0, Color c) {
    std::vector<SDL_Vertex> vv;
    std::vector<int> ii;
    SDL_Color sc = ToSdl(c);
    vv.push_back({c0, sc, {0, 0}});
    for (auto& p : pts) vv.push_back({p, sc, {0, 0}});
    int n = int(pts.size());
    for (int k = 0; k < n; ++k) ii.insert(ii.end(), {0, 1 + k, 1 + (k + 1) % n});
    Submit(nullptr, SDL_BLENDMODE_BLEND, vv, ii);
  };
  // Outline: the full panel in a darker shade, then the body inset by about 2 pixels.
  fill(ring, centre, {tint.r * 0.45f, tint.g * 0.45f, tint.b * 0.45f, tint.a});
  float inset = std::min(2.f, std::min(lu, lv) * 0.1f);
  std::vector<SDL_FPoint> inner;
  inner.reserve(ring.size());
  for (auto& p : ring) {
    float dx = centre.x - p.x, dy = centre.y - p.y, d = std::hypot(dx, dy);
    inner.push_back(d > inset ? SDL_FPoint{p.x + dx / d * inset, p.y + dy / d * inset} : centre);
  }
  fill(inner, centre, tint);
}

void SceneDrawer::DrawLabel(const std::string& text, SDL_FPoint bottomCentre, float maxWidth, float maxHeight, Color color) {
  if (!font_ || !font_->ok()) return;
  // Largest size up to 26 px at which the name fits; names too long are cut.
  int px = int(std::min(20.f, maxHeight * 0.7f));
  std::vector<uint32_t> cps;
  for (size_t i = 0; i < text.size();) cps.push_back(engine::utf8::Next(text, i));
  auto width = [&](int size, size_t n) {
    float w = 0;
    for (size_t k = 0; k < n; ++k) w += font_->Advance(cps[k], size, false);
    return w;
  };
  while (px > 10 && width(px, cps.size()) > maxWidth) --px;
  if (px < 8) return;
  size_t n = cps.size();
  while (n > 1 && width(px, n) > maxWidth) --n;
  float w = width(px, n);
  float x = bottomCentre.x - w / 2;
  // Just inside the bottom edge.
  float y = bottomCentre.y - float(font_->Height(px)) - 3;
  SDL_Color c = ToSdl(color);
  for (size_t k = 0; k < n; ++k) {
    const Font::Glyph& g = font_->GlyphFor(r_, cps[k], px, false, false);
    if (g.texture) {
      SDL_FPoint p[4] = {{x, y + float(g.height)}, {x, y}, {x + float(g.width), y}, {x + float(g.width), y + float(g.height)}};
      SDL_FPoint uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
      verts_.clear();
      idx_.clear();
      Quad(verts_, idx_, p, uv, c);
      Submit(g.texture, SDL_BLENDMODE_BLEND, verts_, idx_);
    }
    x += font_->Advance(cps[k], px, false);
  }
}

}  // namespace engine
