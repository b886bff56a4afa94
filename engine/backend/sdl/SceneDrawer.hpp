// The one renderer of the scene graph, over any SDL_Renderer (the window's, or a software
// renderer on an offscreen surface for screenshots): world sprites, skeletal figures and
// particles through each camera in sorting order, then the UI canvases over them.
// Art that does not exist is drawn as a labelled placeholder panel tinted from its path.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <SDL.h>

#include "engine/backend/sdl/BandWorkers.hpp"
#include "engine/backend/sdl/SurfaceFill.hpp"
#include "engine/core/Asset.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class Camera;
class Component;
class Font;
class GameObject;
class Graphic;
class Image;
class MeshGraphic;
class SkeletonComponent;
class Text;
class Transform;

class SceneDrawer {
 public:
  // The font may be null (texts are then skipped); it must outlive the drawer.
  SceneDrawer(SDL_Renderer* renderer, Font* font);
  ~SceneDrawer();
  SceneDrawer(const SceneDrawer&) = delete;
  SceneDrawer& operator=(const SceneDrawer&) = delete;

  // The surface a software renderer draws into: fills, sprite and glyph copies and textured
  // triangles are then written straight into its pixels, with the same result. Null (the
  // default) sends everything through the renderer.
  void DrawFillsInto(SDL_Surface* target) { target_ = target; }
  // Threads that draw a large target straight into its pixels, in bands of rows side by side
  // (1: the calling thread alone). The default follows the processor's cores.
  void SetDrawThreads(int threads);

  // Draws the current engine's loaded scenes into the whole target, width x height pixels.
  void DrawFrame(int width, int height);
  // Works out the frame and draws it only when it differs from the last one drawn (or when
  // `force`); true when the target was drawn.
  bool DrawFrameIfChanged(int width, int height, bool force = false);
  // With a target (DrawFillsInto) that keeps its pixels between frames: a changed frame that is
  // not forced redraws only the rows where its commands differ from the last frame's, when
  // everything there can be drawn straight into the target. Off by default.
  void SetRedrawChangedRowsOnly(bool on) { changedRowsOnly_ = on; }
  // The rows the last drawn frame wrote, top to bottom and apart (all of them after a whole draw).
  const std::vector<DrawRows>& drawnRows() const { return drawnRows_; }

  struct Stats {
    int elements = 0;   // things drawn last frame
    int glyphs = 0;
    int placeholders = 0;
    int commands = 0;   // fills, copies and triangle batches sent to the renderer
    int skipped = 0;    // of those, left out as invisible or covered by later opaque work
    int64_t covered = 0;  // pixels the drawn ones reach but leave out, as later opaque work covers them
  };
  const Stats& stats() const { return stats_; }

  // Tint of a placeholder panel for an art path (stable across runs).
  static Color PlaceholderTint(const std::string& path);

 private:
  // Parameters of a material that the drawing turns into effects.
  struct Effects {
    float fade = 0;
    float flash = 0;
    Color flashColor = Color::white();
    bool negative = false;
    bool shine = false;
    float shineLocation = 0;
  };
  struct UiState {
    float alpha = 1;
    bool clipped = false;
    SDL_Rect clip{};
  };
  using Corners = std::array<SDL_FPoint, 4>;  // bottom-left, top-left, top-right, bottom-right

  static Effects EffectsOf(const Material* m);
  SDL_Texture* TextureOf(const std::shared_ptr<Sprite>& s, bool negative);
  static bool HasPixels(const Sprite* s);
  // Kept until the next sweep of unused pictures.
  const std::shared_ptr<Sprite>& Art(const std::string& path);
  void NoteMissing(const std::string& path);

  // One frame's drawing as commands, run against the renderer once it is complete: invisible
  // work is never recorded, opaque work runs unblended, work that later opaque work covers is
  // left out (wholly, or where it is covered), and an unchanged frame need not be drawn again.
  struct Opacity;
  struct Command {
    enum class Kind : uint8_t { Clear, Fill, Copy, Geometry };
    Kind kind = Kind::Fill;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_Texture* tex = nullptr;
    SDL_Color color{};
    bool clipped = false;
    SDL_Rect clip{};
    SDL_FRect dst{};
    SDL_Rect src{};
    int flip = 0;
    int v0 = 0, vn = 0, i0 = 0, in = 0;  // a geometry's vertices and indices in the frame's arrays
    Opacity* opacity = nullptr;          // the texture's, where it is a sprite's
    bool operator==(const Command& o) const;
  };
  struct Frame {
    std::vector<Command> cmds;
    std::vector<SDL_Vertex> verts;
    std::vector<int> idx;
    int width = 0, height = 0;
    uint64_t textures = 0;  // texture generation when recorded
    void Clear() {
      cmds.clear();
      verts.clear();
      idx.clear();
    }
  };
  void Record(int width, int height);
  void Execute(bool wholeFrame);
  bool SameAsDrawn(size_t k, size_t drawnK) const;
  bool ChangedRows(std::vector<DrawRows>& rows);
  void Emit(Command c);
  void SetClipRect(const SDL_Rect* r);

  // Geometry is batched per texture and blend mode.
  void Submit(SDL_Texture* tex, SDL_BlendMode blend, const std::vector<SDL_Vertex>& v, const std::vector<int>& idx);
  void SubmitWithEffects(SDL_Texture* tex, std::vector<SDL_Vertex>& v, const std::vector<int>& idx, const Effects& fx,
                         const Corners* quad);
  bool DrawAxisQuad(SDL_Texture* tex, SDL_BlendMode blend, const std::vector<SDL_Vertex>& v, const std::vector<int>& idx);
  void Flush();
  void SetClip(const UiState& s);

  void DrawWorld(Camera& cam);
  void DrawUi(GameObject* go, UiState state, bool isJobRoot);
  void DrawImage(Image& img, const UiState& s);
  void DrawText(Text& t, const UiState& s);
  void DrawMesh(MeshGraphic& m, const UiState& s);
  void DrawFlatGraphic(Graphic& g, const UiState& s);
  // A figure's slots: `toScreen` maps the figure's local units (pixels scaled by unitScale).
  template <class ToScreen>
  void DrawSkeleton(SkeletonComponent& sk, float alpha, float unitScale, ToScreen&& toScreen);
  void DrawPanel(const Corners& q, Color tint, const std::string& label);
  void RoundedRect(float x0, float y0, float x1, float y1, float rad, Color c, bool overOutline);
  void DrawRoundedPolygon(const std::vector<SDL_FPoint>& ring, SDL_FPoint centre, float lu, float lv, Color tint);
  void DrawEllipse(SDL_FPoint c, SDL_FPoint ax, SDL_FPoint ay, Color fill);
  void DrawLabel(const std::string& text, SDL_FPoint bottomCentre, float maxWidth, float maxHeight, Color color);

  // UI points are screen pixels, or world points seen by uiCamera_ while a world-space canvas draws.
  SDL_FPoint UiToScreen(Vec3 world) const {
    if (uiCamera_) world = WorldToScreen(*uiCamera_, world);
    return {world.x, float(height_) - world.y};
  }
  static Vec3 WorldToScreen(const Camera& cam, Vec3 world);
  const Camera* uiCamera_ = nullptr;

  SDL_Renderer* r_;
  SDL_Surface* target_ = nullptr;
  Font* font_;
  int width_ = 0, height_ = 0;
  Stats stats_;

  struct TexEntry {
    std::weak_ptr<Sprite> sprite;
    SDL_Texture* normal = nullptr;
    SDL_Texture* negative = nullptr;
    uint64_t used = 0;  // the frame that last drew it
  };
  std::unordered_map<const Sprite*, TexEntry> textures_;
  // The pixels behind each plain sprite texture, for copies and triangles written straight into
  // the target.
  std::unordered_map<SDL_Texture*, std::weak_ptr<Sprite>> texels_;
  // Pictures of figures' parts by path, with the frame that last drew each.
  struct ArtEntry {
    std::shared_ptr<Sprite> sprite;
    uint64_t used = 0;
  };
  std::unordered_map<std::string, ArtEntry> art_;
  // Texts laid out in lines, by everything the lines depend on: most texts stay the same from
  // frame to frame. Placing the lines (alignment, the rectangle's height and place, the scale)
  // is worked out each frame.
  struct LaidGlyph {
    uint32_t cp;
    int size;
    bool bold, italic;
    Color color;
    float x, adv;
  };
  struct LaidLine {
    std::vector<LaidGlyph> glyphs;
    float width = 0;
    int maxSize = 0;
  };
  struct TextKey {
    std::string text;
    Color color;
    int fontSize = 0, fontStyle = 0;
    bool richText = false;
    float wrap = 0;
    uint64_t measure = 0;  // the glyph measure's generation
    bool operator==(const TextKey& o) const;
  };
  struct TextKeyHash {
    size_t operator()(const TextKey& k) const;
  };
  struct LaidText {
    std::vector<LaidLine> lines;
    uint64_t used = 0;
  };
  std::unordered_map<TextKey, LaidText, TextKeyHash> laidTexts_;
  TextKey textKey_;  // the key looked up, kept so that a lookup allocates nothing
  const std::vector<LaidLine>& LaidOut(const Text& t, float wrap);
  uint64_t recorded_ = 0;  // frames recorded
  size_t sweepAt_ = 64;    // the texture count that brings the next sweep forward
  // Lets go of the textures and part pictures not drawn for a while, and of the textures of pictures gone.
  void ForgetUnusedPictures();

  SDL_Texture* batchTex_ = nullptr;
  SDL_BlendMode batchBlend_ = SDL_BLENDMODE_BLEND;
  std::vector<SDL_Vertex> batchV_;
  std::vector<int> batchI_;
  bool clipped_ = false;
  SDL_Rect clip_{};
  Frame frame_, drawn_;  // being recorded; last sent to the renderer
  bool anyDrawn_ = false;
  uint64_t textureGeneration_ = 0;  // bumped whenever a sprite texture is made or freed
  // Where each sprite texture is opaque, worked out once when it is made: whether all of it is,
  // and per texel row its longest run of opaque texels [from, to).
  struct Opacity {
    bool all = false, any = false;
    int width = 0;
    std::vector<std::pair<uint16_t, uint16_t>> runs;
    // The opaque texels of the parts of the picture asked about so far (a copy asks about the
    // same part every frame, a nine-slice about its nine).
    struct Known {
      SDL_Rect part;
      int n;
      SDL_Rect opaque[2];
    };
    std::vector<Known> known;
  };
  std::unordered_map<SDL_Texture*, Opacity> opacity_;
  Opacity* OpacityOf(SDL_Texture* tex);
  static int OpaqueTexels(Opacity& o, const SDL_Rect& r, const SDL_Rect*& out);
  static int FindOpaqueTexels(const Opacity& o, const SDL_Rect& r, SDL_Rect out[2]);
  // Target pixels a command surely sets whatever lay under them, as rectangles added to covers_.
  void AddCovers(const Command& c, const SDL_Rect& reach);
  void AddCover(SDL_Rect r);
  std::vector<SDL_Rect> covers_;
  std::vector<char> keep_;
  // Per command of the frame being drawn: the parts of its reach that later commands do not
  // wholly cover (parts_[first, last) of its range; an empty range: the whole reach), apart from
  // one another; drawn clipped to each part, or as bands of rows where a narrower clip would
  // move the command's texels.
  std::vector<SDL_Rect> parts_, over_;
  std::vector<std::pair<int, int>> partRange_;
  std::vector<int> edges_;
  std::vector<std::pair<int, int>> spans_;
  bool VisibleParts(size_t k);
  bool DrawDirectPart(size_t k, DrawRows rows, const SDL_Rect* part);
  // Per command of the frame being drawn: the rows it may touch, and the pixels of the picture it
  // copies straight into the target (resolved on the calling thread before any band is drawn).
  struct Direct {
    std::shared_ptr<Sprite> sprite;
    const uint8_t* pixels = nullptr;
    int width = 0, height = 0;
    Uint32 format = SDL_PIXELFORMAT_RGBA32;
    bool ok = false;  // drawn straight into the target, unless its drawing says otherwise
  };
  std::vector<Direct> direct_;
  std::vector<SDL_Rect> reach_, drawnReach_;  // per command of frame_ and of drawn_
  bool changedRowsOnly_ = false;
  std::vector<DrawRows> drawnRows_, changed_;
  bool DrawDirect(size_t k, DrawRows rows);
  void DrawDirectRun(size_t from, size_t to);
  int drawThreads_ = 0;
  std::unique_ptr<BandWorkers> workers_;
  // Per-frame lists of the scene walk, kept so a warm frame allocates nothing.
  struct Job {
    GameObject* go;
    int order;
    UiState state;
  };
  struct Item {
    Component* c;
    int order;
    float z;
    size_t seq;
  };
  void RootsToWalk();
  std::vector<Camera*> cams_;
  std::vector<GameObject*> stack_;
  std::vector<Job> jobs_, worldJobs_;
  std::vector<Item> items_;
  // Scratch buffers reused by every element, and by the shapes and effects an element adds.
  std::vector<SDL_Vertex> verts_, scratchV_;
  std::vector<int> idx_, scratchI_;
};

}  // namespace engine
