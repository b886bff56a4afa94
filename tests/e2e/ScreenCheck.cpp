/*
 * Takes a snapshot of the active screen-space UI as a flat list in draw order, then tests that
 * list for layout and touch faults and returns each as a finding with an object path. One scan
 * feeds every test: a position in the list doubles as depth, so "on top of" is a comparison of two
 * indices. The tests first find the topmost modal cover, then go through click handlers, shown
 * texts and figures. Live raycasts are also made through the current event system, so the scene
 * must stay unchanged while a check runs. Box tests are in screen pixels, while text fit is
 * measured in the rectangle's own units.
 */
#include "tests/e2e/ScreenCheck.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>

#include "engine/core/Application.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Utf8.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Widgets.hpp"

namespace screencheck {
namespace {

using engine::GameObject;
using engine::Graphic;
using engine::Rect;
using engine::Vec2;

// Screen-pixel boxes, y up.
struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // Two boxes that do not meet intersect to an inside-out box: x 0..10 with x 20..30 gives x0 =
  // 20, x1 = 10. That counts as empty here, and area() must ask first, because two negative sides
  // would multiply to a positive area.
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  float w() const { return x1 - x0; }
  float h() const { return y1 - y0; }
  float area() const { return empty() ? 0 : w() * h(); }
  Box operator&(const Box& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
};

// One enabled graphic as the scan found it. The box is not cut by masks or the screen; intersect
// it with clip and the screen box to get what can be seen. Alpha is the graphic's own colour alpha
// times that of the canvas groups above it within the walk.
struct Item {
  GameObject* go;
  Graphic* g;
  size_t draw;    // larger is drawn later, on top
  Box box;        // the rectangle on the screen
  Box clip;       // what the masks above it leave
  float alpha;
  bool maskOnly;  // a mask's own graphic that is not shown
};

// The local-to-screen map of a rectangle (axis-aligned: the check's screens hold no turned UI).
struct Frame {
  Rect r;
  float sx = 1, sy = 1, ox = 0, oy = 0;
  bool ok = false;
  Box Map(float lx0, float ly0, float lx1, float ly1) const {
    return {ox + (lx0 - r.x) * sx, oy + (ly0 - r.y) * sy, ox + (lx1 - r.x) * sx, oy + (ly1 - r.y) * sy};
  }
};

// The scale is the distance between the world corners divided by the local size: a rect 200 wide
// whose corners lie 400 apart has sx = 2. A side of zero length has no such ratio and takes the
// lossy scale instead. For a null transform, or a scale that is not positive, ok stays false.
Frame FrameOf(engine::RectTransform* rt) {
  Frame f;
  if (!rt) return f;
  f.r = rt->rect();
  auto c = rt->GetWorldCorners();
  const float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
  const float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
  f.ox = x0;
  f.oy = y0;
  auto s = rt->lossyScale();
  f.sx = f.r.width > 0 ? (x1 - x0) / f.r.width : std::abs(s.x);
  f.sy = f.r.height > 0 ? (y1 - y0) / f.r.height : std::abs(s.y);
  f.ok = f.sx > 0 && f.sy > 0;
  return f;
}

Box BoxOf(engine::RectTransform* rt) {
  Frame f = FrameOf(rt);
  return f.Map(f.r.x, f.r.y, f.r.xMax(), f.r.yMax());
}

// An object counts as under itself, which the callers rely on to take in a handler's or a figure's
// own graphics.
bool IsUnder(const GameObject* go, const GameObject* root) {
  for (const GameObject* g = go; g; g = g->parent())
    if (g == root) return true;
  return false;
}

// Starting value for clips: intersecting it with a box of ordinary screen size gives that box
// back.
const Box kNoClip{-1e9f, -1e9f, 1e9f, 1e9f};

// The screen canvases' graphics in the order they are drawn: root canvases (and nested ones that
// sort on their own) by sorting order, each depth-first.
class Scan {
 public:
  // Canvases are gathered first and walked afterwards, because a nested canvas that sorts on its
  // own may be drawn far from its parent. The walk order settles ties in sorting order, so it has
  // to be the hierarchy's own order.
  Scan() {
    struct Job {
      GameObject* go;
      int order;
      Box clip;
    };
    std::vector<Job> jobs;
    std::vector<GameObject*> stack;
    // The stack is last in, first out, so roots and children are pushed in reverse to come off in
    // order. The active scene is pushed second and comes off first; at equal sorting orders the
    // persistent scene's canvases therefore land later in the list, on top.
    for (engine::Scene* sc : {engine::SceneManager::persistentScene(), engine::SceneManager::GetActiveScene()})
      if (sc)
        for (auto it = sc->roots().rbegin(); it != sc->roots().rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
      GameObject* go = stack.back();
      stack.pop_back();
      if (!go->activeInHierarchy()) continue;
      if (auto* cv = go->GetComponent<engine::Canvas>(); cv && cv->enabled() && (cv->isRootCanvas() || cv->overrideSorting)) {
        if (cv->worldSpace) continue;  // labels on the world: no touches, laid out by the camera
        // The walk of a nested canvas starts at that canvas and would not meet the masks above it,
        // so their boxes are gathered here.
        Box clip = kNoClip;
        for (GameObject* p = go->parent(); p; p = p->parent())
          if (auto* m = p->GetComponent<engine::Mask>(); m && m->enabled()) clip = clip & BoxOf(m->rectTransform());
        jobs.push_back({go, cv->sortingOrder, clip});
      }
      // Children are searched even below a canvas that has just been queued, since one that sorts
      // on its own may sit at any depth.
      auto& ch = go->children();
      for (size_t i = ch.size(); i-- > 0;) stack.push_back(ch[i].get());
    }
    // The sort must be stable: canvases with the same sorting order keep the hierarchy order they
    // were found in.
    std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.order < b.order; });
    for (auto& j : jobs) Walk(j.go, j.go, j.clip, 1.f);
  }
  std::vector<Item> items;

 private:
  void Walk(GameObject* go, GameObject* job, Box clip, float alpha) {
    if (!go->activeInHierarchy()) return;
    // A nested canvas with its own sorting has its own job, and walking it here as well would list
    // its graphics twice. The job's own root is exempt, or such a job would stop at once.
    if (go != job)
      if (auto* cv = go->GetComponent<engine::Canvas>(); cv && cv->enabled() && cv->overrideSorting) return;
    // A group multiplies into the alpha passed down, 0.5 inside 0.5 giving 0.25, unless it ignores
    // its parents and starts afresh from its own value.
    if (auto* cg = go->GetComponent<engine::CanvasGroup>(); cg && cg->enabled())
      alpha = cg->ignoreParentGroups ? cg->alpha : alpha * cg->alpha;
    auto* mask = go->GetComponent<engine::Mask>();
    for (auto& c : go->components())
      if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) {
        const Box b = BoxOf(g->rectTransform());
        // The index is the list's size before the push, so items[k].draw == k. The covering tests
        // depend on this.
        items.push_back({go, g, items.size(), b, clip, alpha * g->color.a, mask && !mask->showMaskGraphic});
      }
    // The clip narrows after the object's own graphics are listed: a mask cuts its children, not
    // itself.
    if (mask && mask->enabled()) clip = clip & BoxOf(mask->rectTransform());
    for (auto& ch : go->children()) Walk(ch.get(), job, clip, alpha);
  }
};

Box ScreenBox() { return {0, 0, float(engine::Screen::width()), float(engine::Screen::height())}; }

// The boxes of a text's drawn lines, as the renderer lays them, and how many lines it drops.
struct TextLines {
  // The line boxes are in screen pixels; widest and total are in the text's local units, to be
  // compared with its rect. The total counts dropped lines too.
  std::vector<Box> lines;
  size_t dropped = 0;
  float widest = 0;
  float total = 0;
};

// Sums the glyph advances in local units, code point by code point; Next moves i past each one.
float LineWidth(const engine::Text& t, const std::string& line) {
  const bool bold = t.fontStyle == engine::Text::FontStyle::Bold || t.fontStyle == engine::Text::FontStyle::BoldAndItalic;
  float w = 0;
  size_t i = 0;
  while (i < line.size()) {
    const uint32_t cp = engine::utf8::Next(line, i);
    if (cp != '\n') w += engine::Text::MeasureGlyph(cp, t.fontSize, bold);
  }
  return w;
}

TextLines LayOut(const engine::Text& t, const Frame& f) {
  TextLines out;
  const Rect r = f.r;
  const float lh = float(t.fontSize) * 1.15f * t.lineSpacing;
  std::vector<std::string> lines = t.Lines();
  size_t keep = lines.size();
  if (t.verticalOverflow == engine::Text::VerticalWrapMode::Truncate) {
    // At least one line is kept however low the box is. With a font size of 20 and a line spacing
    // of 1 a line is 23 high, so a box of 50 keeps int(50.5 / 23) = 2 lines, and a text of three
    // drops one. The half unit lets a box of exactly two lines survive rounding.
    keep = std::max<size_t>(1, std::min(lines.size(), size_t((r.height + 0.5f) / lh)));
    out.dropped = lines.size() - keep;
  }
  const float total = lh * float(keep);
  out.total = lh * float(lines.size());
  // The alignment value is read as row times three plus column: 5 gives va = 1 (middle) and ha = 2
  // (right). As y points up, top starts at the block's upper edge and falls by one line height a
  // turn.
  const int va = int(t.alignment) / 3, ha = int(t.alignment) % 3;
  float top = va == 0 ? r.yMax() : va == 1 ? r.center().y + total / 2 : r.y + total;
  for (size_t i = 0; i < keep; ++i) {
    const float w = LineWidth(t, lines[i]);
    out.widest = std::max(out.widest, w);
    const float x0 = ha == 0 ? r.x : ha == 1 ? r.x + (r.width - w) / 2 : r.xMax() - w;
    // The glyphs' ink: a little inside the line's advance and its height.
    const float inset = float(t.fontSize) * 0.1f;
    // With a font size of 20 the ink loses 2 at each side and 3 at top and bottom, leaving 17 of a
    // 23 high line. A line without width yields no box but still takes up its height.
    if (w > 0) out.lines.push_back(f.Map(x0 + inset, top - lh + inset * 1.5f, x0 + w - inset, top - inset * 1.5f));
    top -= lh;
  }
  return out;
}

bool Blank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; });
}

// How much of a region a picture hides: the share of sample points where it is drawn opaque (a
// frame's empty middle or a round icon's corners hide nothing). A picture with no pixels is a fill.
float OpaqueShare(const Item& p, const Box& region) {
  if (region.empty()) return 0;
  auto* img = dynamic_cast<engine::Image*>(p.g);
  const engine::Sprite* sp = img && img->activeSprite() ? img->activeSprite().get() : nullptr;
  if (!sp || sp->pixels.empty() || sp->width <= 0 || sp->height <= 0 || p.box.empty()) return p.alpha >= 0.5f ? 1.f : 0.f;
  constexpr int kX = 8, kY = 4;
  int opaque = 0;
  for (int j = 0; j < kY; ++j)
    for (int i = 0; i < kX; ++i) {
      const float x = region.x0 + region.w() * (float(i) + 0.5f) / kX, y = region.y0 + region.h() * (float(j) + 0.5f) / kY;
      const float u = (x - p.box.x0) / p.box.w(), v = (y - p.box.y0) / p.box.h();
      const float su = sp->outerUV.x + u * sp->outerUV.width, sv = sp->outerUV.y + v * sp->outerUV.height;
      const int px = std::clamp(int(su * float(sp->width)), 0, sp->width - 1);
      // v grows upwards while the pixel rows run from the top down, hence the flip. Clamping keeps
      // a point on or past the edge within the pixel array.
      const int py = std::clamp(sp->height - 1 - int(sv * float(sp->height)), 0, sp->height - 1);
      const float a = float(sp->pixels[(size_t(py) * size_t(sp->width) + size_t(px)) * 4 + 3]) / 255.f;
      // The pixel's alpha and the item's count together: 0.6 drawn at 0.8 gives 0.48 and is not
      // opaque.
      if (a * p.alpha >= 0.5f) ++opaque;
    }
  return float(opaque) / (kX * kY);
}

struct Shown {
  // Points into the scan's item list, so that list must outlive this and must not grow.
  const Item* item;
  engine::Text* text;
  TextLines laid;
  float glyph;  // one glyph's size on the screen
};

}  // namespace

const char* KindName(Kind k) {
  switch (k) {
    case Kind::Unreachable: return "unreachable";
    case Kind::TextFit: return "text-fit";
    case Kind::TextCovered: return "text-covered";
    case Kind::Figure: return "figure";
    case Kind::RawCode: return "raw-code";
    case Kind::Countdown: return "countdown";
  }
  return "?";
}

// Climbs to the root and puts each name in front, giving "Root/Panel/Button". Siblings of the same
// name share a path, and null gives an empty string.
std::string PathOf(const GameObject* go) {
  std::string path;
  for (const GameObject* g = go; g; g = g->parent()) path = path.empty() ? g->name : g->name + "/" + path;
  return path;
}

std::string Dump() {
  Scan scan;
  std::string out;
  char line[160];
  for (const Item& it : scan.items) {
    std::snprintf(line, sizeof line, "%4zu %7.1f %7.1f %7.1f %7.1f a=%.2f%s%s ", it.draw, it.box.x0, it.box.y0, it.box.x1,
                  it.box.y1, it.alpha, it.g->raycastTarget ? " ray" : "", it.maskOnly ? " mask" : "");
    // The path and the text are appended outside the fixed buffer, so their length is not limited
    // by it.
    out += line + PathOf(it.go);
    if (auto* t = dynamic_cast<engine::Text*>(it.g)) out += " \"" + t->text + "\"";
    out += "\n";
  }
  return out;
}

std::vector<Finding> Check(const Options& options) {
  std::vector<Finding> out;
  Scan scan;
  const Box screen = ScreenBox();
  const float screenArea = screen.area();
  auto visibleBox = [&](const Item& it) { return it.box & it.clip & screen; };
  auto inScope = [&](const GameObject* go) { return !options.scope || IsUnder(go, options.scope); };

  // A modal cover: a shown, touch-taking graphic over most of the screen. What it covers is out of play.
  size_t cover = 0;
  for (const Item& it : scan.items)
    if (it.g->raycastTarget && it.alpha >= 0.1f && !dynamic_cast<engine::Text*>(it.g) &&
        visibleBox(it).area() >= 0.8f * screenArea)
      cover = it.draw;
  auto inPlay = [&](const Item& it) { return it.draw >= cover; };

  // Click handlers a finger cannot reach.
  std::vector<GameObject*> handlers;
  {
    std::vector<GameObject*> seen;
    for (const Item& it : scan.items)
      for (GameObject* g = it.go; g; g = g->parent()) {
        // An object seen before had all its ancestors visited then, so the climb can stop. This
        // also keeps each handler in the list once.
        if (std::find(seen.begin(), seen.end(), g) != seen.end()) break;
        seen.push_back(g);
        for (auto& c : g->components())
          if (dynamic_cast<engine::IPointerClickHandler*>(c.get()) && c->isActiveAndEnabled()) {
            handlers.push_back(g);
            break;
          }
      }
  }
  for (GameObject* h : handlers) {
    if (!inScope(h)) continue;
    // A button that is switched off, by a canvas group or by its own selectable, is not expected
    // to take touches and is skipped.
    bool interactable = engine::CanvasGroups::Interactable(h);
    for (auto& c : h->components())
      if (auto* s = dynamic_cast<engine::Selectable*>(c.get()); s && c->isActiveAndEnabled() && !s->interactable)
        interactable = false;
    if (!interactable) continue;
    // A button hanging off the dialog it belongs to (its largest picture above it).
    {
      const Box hb = BoxOf(dynamic_cast<engine::RectTransform*>(h->transform()));
      const Item* frame = nullptr;
      for (const Item& it : scan.items)
        if (it.go != h && IsUnder(h, it.go) && !dynamic_cast<engine::Text*>(it.g) && it.alpha >= 0.5f && !it.maskOnly &&
            inScope(it.go) && it.box.area() < 0.95f * screenArea && (!frame || it.box.area() > frame->box.area()))
          frame = &it;
      Box clip = kNoClip;
      // The first graphic on or under the handler stands for the clip that applies to it.
      for (const Item& it : scan.items)
        if (IsUnder(it.go, h)) {
          clip = it.clip;
          break;
        }
      constexpr float kSlack = 8;
      // (One a scroll view cuts is scrolled part-way, not hanging.)
      if (frame && !(hb & frame->box).empty() && !hb.empty() && (hb & clip).area() >= hb.area() - 1 &&
          (hb.x0 < frame->box.x0 - kSlack || hb.y0 < frame->box.y0 - kSlack || hb.x1 > frame->box.x1 + kSlack ||
           hb.y1 > frame->box.y1 + kSlack))
        out.push_back({Kind::TextFit, PathOf(h), "hangs past its frame " + PathOf(frame->go)});
    }
    std::vector<const Item*> targets;
    bool shown = false, drawnOver = false;
    for (const Item& it : scan.items)
      if (IsUnder(it.go, h) && !visibleBox(it).empty()) {
        if (it.alpha > 0.01f && !it.maskOnly) shown = true;
        if (!inPlay(it)) drawnOver = true;
        if (it.g->raycastTarget) targets.push_back(&it);
      }
    if (!shown || drawnOver) continue;  // nothing of it shows, or a modal cover is over it
    if (targets.empty()) {
      out.push_back({Kind::Unreachable, PathOf(h), "no touch-taking graphic on or under it"});
      continue;
    }
    bool reached = false;
    std::string over;
    for (const Item* t : targets) {
      const Box b = visibleBox(*t);
      // Tries the centre and the four quarter points. For a target spanning x 100..200 and y 0..40
      // these are (150, 20), (125, 10), (175, 30), (125, 30) and (175, 10). One point that leads
      // to this handler is enough, so a partly covered button passes.
      for (Vec2 p : {Vec2{(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2}, Vec2{b.x0 + b.w() / 4, b.y0 + b.h() / 4},
                     Vec2{b.x1 - b.w() / 4, b.y1 - b.h() / 4}, Vec2{b.x0 + b.w() / 4, b.y1 - b.h() / 4},
                     Vec2{b.x1 - b.w() / 4, b.y0 + b.h() / 4}}) {
        auto hits = engine::EventSystem::current().RaycastAll(p);
        if (hits.empty()) continue;
        GameObject* top = hits.front().gameObject.get();
        // The top hit may be a label or icon inside the button, so the handler it resolves to is
        // compared, not the hit object.
        if (engine::EventSystem::GetEventHandler<engine::IPointerClickHandler>(top) == h) {
          reached = true;
          break;
        }
        // Names just the first blocker met; if no point hit anything, the finding says "nothing".
        if (over.empty()) {
          char at[48];
          std::snprintf(at, sizeof at, " at (%.0f, %.0f)", p.x, p.y);
          over = PathOf(top) + at;
        }
      }
      if (reached) break;
    }
    if (!reached) out.push_back({Kind::Unreachable, PathOf(h), "covered by " + (over.empty() ? "nothing" : over)});
  }

  // Shown texts.
  std::vector<Shown> texts;
  for (const Item& it : scan.items) {
    auto* t = dynamic_cast<engine::Text*>(it.g);
    if (!t || !inPlay(it) || it.alpha < 0.05f || visibleBox(it).empty()) continue;
    const std::string plain = t->supportRichText ? engine::StripRichText(t->text) : t->text;
    if (Blank(plain)) continue;
    const Frame f = FrameOf(t->rectTransform());
    if (!f.ok) continue;
    Shown s{&it, t, LayOut(*t, f), float(t->fontSize) * f.sy};
    // Lines that a mask clips away are not shown.
    std::erase_if(s.laid.lines, [&](const Box& b) { return (b & it.clip).area() < 0.5f * b.area(); });
    texts.push_back(std::move(s));
  }

  // kPrintf takes "%d" or "%.1f" but not "50%discount", where a letter follows the d. kDoubled
  // takes "5%+10%". kCountdown takes "-3:20" or "-5秒" but not the range "1-2分", since a digit
  // stands before the minus.
  static const std::regex kIndex(R"(\{[0-9]+\})"), kGroup(R"(\{[^{}]*/[^{}]*\})"), kPrintf(R"(%[-+0-9.]*[dsf](?![a-zA-Z]))"),
      kTag(R"(<([A-Za-z][A-Za-z0-9_]*)>)"), kDoubled(R"([0-9]%[+]?[0-9.]+%)"),
      kCountdown(R"((^|[^0-9A-Za-z])-[0-9]+(:[0-9]{2}|\s*(天|小時|時|分鐘|分|秒)))");
  for (const Shown& s : texts) {
    if (!inScope(s.item->go)) continue;
    const std::string path = PathOf(s.item->go);
    const std::string& raw = s.text->text;
    const std::string plain = s.text->supportRichText ? engine::StripRichText(raw) : raw;
    const std::string quoted = "\"" + plain + "\"";
    // Fit: lines dropped, wider than an unwrapped box, past the screen.
    const Rect r = FrameOf(s.text->rectTransform()).r;
    // Slack in local units for the height and width tests: a font size of 20 allows 4.
    const float tol = float(s.text->fontSize) * 0.15f + 1;
    if (s.laid.dropped > 0)
      out.push_back({Kind::TextFit, path, quoted + ": " + std::to_string(s.laid.dropped) + " line(s) do not fit its box"});
    else if (s.text->verticalOverflow == engine::Text::VerticalWrapMode::Overflow && s.laid.total > r.height + tol &&
             r.height > 0)
      out.push_back({Kind::TextFit, path, quoted + ": taller than its box"});
    if (s.text->horizontalOverflow == engine::Text::HorizontalWrapMode::Overflow && s.laid.widest > r.width + tol)
      out.push_back({Kind::TextFit, path, quoted + ": wider than its box"});
    for (const Box& b : s.laid.lines)
      if ((b & screen).area() < b.area() - 1) {
        out.push_back({Kind::TextFit, path, quoted + ": runs past the screen"});
        break;
      }
    // Raw codes and countdowns.
    std::smatch m;
    if (std::regex_search(plain, kIndex) || std::regex_search(plain, kGroup) || std::regex_search(plain, kPrintf) ||
        std::regex_search(plain, kDoubled))
      out.push_back({Kind::RawCode, path, quoted + ": a raw format code"});
    else {
      // Tags are looked for in the raw text, as stripping could remove them. Known rich-text tags
      // are stepped over: "<b>Hi <name>" passes b and reports name. Closing tags and tags with a
      // value, such as <color=red>, do not match the pattern.
      std::string rest = raw;
      while (std::regex_search(rest, m, kTag)) {
        static const std::vector<std::string> rich = {"b", "i", "color", "size", "material", "quad"};
        if (std::find(rich.begin(), rich.end(), m[1].str()) == rich.end()) {
          out.push_back({Kind::RawCode, path, quoted + ": a raw tag <" + m[1].str() + ">"});
          break;
        }
        rest = m.suffix();
      }
      if (options.isUntranslated && options.isUntranslated(plain))
        out.push_back({Kind::RawCode, path, quoted + ": untranslated"});
    }
    if (std::regex_search(plain, kCountdown)) out.push_back({Kind::Countdown, path, quoted + ": a countdown below zero"});
  }

  auto figureOf = [&](const GameObject* go) -> const GameObject* {
    if (!options.isFigure) return nullptr;
    for (const GameObject* g = go; g; g = g->parent())
      if (options.isFigure(g)) return g;
    return nullptr;
  };
  // Texts over each other, and pictures drawn over texts.
  auto hides = [](const Box& a, const Box& b, float glyph) {
    // For 20 pixel glyphs the overlap must be at least 10 wide and 5 high, so lines that merely
    // brush each other do not count.
    const Box i = a & b;
    return !i.empty() && i.w() >= 0.5f * glyph && i.h() >= 0.25f * glyph;
  };
  for (size_t i = 0; i < texts.size(); ++i) {
    const Shown& a = texts[i];
    if (!inScope(a.item->go)) continue;
    bool reported = false;
    // Texts are in draw order, so b is drawn after a. Just a has to be in scope: a text from
    // elsewhere lying over it still counts.
    for (size_t j = i + 1; j < texts.size() && !reported; ++j) {
      const Shown& b = texts[j];
      if (IsUnder(a.item->go, b.item->go) || IsUnder(b.item->go, a.item->go)) continue;
      for (const Box& la : a.laid.lines)
        for (const Box& lb : b.laid.lines)
          if (!reported && hides(la, lb & b.item->clip, std::min(a.glyph, b.glyph))) {
            out.push_back({Kind::TextCovered, PathOf(a.item->go), "overlaps the text " + PathOf(b.item->go)});
            reported = true;
          }
    }
    // Starts inside out so that the first line sets all four sides. If masks removed every line it
    // stays empty and matches no picture below.
    Box ink{1e9f, 1e9f, -1e9f, -1e9f};
    for (const Box& l : a.laid.lines)
      ink = {std::min(ink.x0, l.x0), std::min(ink.y0, l.y0), std::max(ink.x1, l.x1), std::max(ink.y1, l.y1)};
    const Item* straddled = nullptr;
    // The nearest picture under the text that holds all of it, drawn solid there: what lies under
    // that is hidden and no longer counts.
    size_t floor = 0;
    for (const Item& p : scan.items) {
      if (p.draw >= a.item->draw) break;
      if (dynamic_cast<engine::Text*>(p.g) || p.maskOnly || p.alpha < 0.5f || !inScope(p.go) || !inPlay(p)) continue;
      const Box pb = visibleBox(p);
      // Items come in draw order, so the last match is the nearest. With a panel at 10, a solid
      // card at 14 and the text at 15, the floor is 14 and the panel's edges no longer matter.
      if ((ink & pb).area() >= ink.area() - 1 && pb.area() < 0.8f * screenArea && OpaqueShare(p, ink) >= 0.9f)
        floor = p.draw;
    }
    for (const Item& p : scan.items) {
      if (reported) break;
      // A veil (drawn at under half strength) dims what is under it and hides nothing.
      if (p.draw == a.item->draw || dynamic_cast<engine::Text*>(p.g) || p.maskOnly || p.alpha < 0.5f) continue;
      if (IsUnder(p.go, a.item->go)) continue;
      const Box pb = visibleBox(p);
      if (pb.area() >= 0.8f * screenArea) continue;  // a backdrop over the whole screen is a cover, seen above
      if (p.draw > a.item->draw) {
        for (const Box& l : a.laid.lines)
          if (!reported && hides(l, pb, a.glyph) && OpaqueShare(p, l & pb) >= 0.25f) {
            out.push_back({Kind::TextCovered, PathOf(a.item->go), "under the picture " + PathOf(p.go)});
            reported = true;
          }
        continue;
      }
      // Under the text (the screen's own pictures): a figure is no background, and a text half on a
      // picture has left its box.
      if (!inScope(p.go) || !inPlay(p) || p.draw < floor) continue;
      const GameObject* fig = figureOf(p.go);
      if (fig && !IsUnder(a.item->go, fig)) {
        for (const Box& l : a.laid.lines)
          if (!reported && hides(l, pb, a.glyph) && (l & pb).area() >= 0.15f * l.area()) {
            out.push_back({Kind::TextCovered, PathOf(a.item->go), "over the figure " + PathOf(fig)});
            reported = true;
          }
        continue;
      }
      const Box in = ink & pb;
      // An edge is crossed when the ink reaches past it by more than t on both sides. With 20
      // pixel glyphs t is 6: ink from x 90 to 200 crosses a left edge at 100, since 90 < 94 and
      // 200 > 106. The shared part must also be half a glyph across along that edge.
      const float t = 0.3f * a.glyph;
      const bool crossesX = (ink.x0 < pb.x0 - t && ink.x1 > pb.x0 + t) || (ink.x0 < pb.x1 - t && ink.x1 > pb.x1 + t);
      const bool crossesY = (ink.y0 < pb.y0 - t && ink.y1 > pb.y0 + t) || (ink.y0 < pb.y1 - t && ink.y1 > pb.y1 + t);
      if (!in.empty() && ((crossesX && in.h() >= 0.5f * a.glyph) || (crossesY && in.w() >= 0.5f * a.glyph)))
        straddled = &p;  // the last one drawn, the nearest under the text
    }
    if (!reported && straddled)
      out.push_back({Kind::TextFit, PathOf(a.item->go), "runs over the edge of " + PathOf(straddled->go)});
  }

  // Figures: drawn at all, and kept to their cell.
  if (options.isFigure) {
    std::vector<GameObject*> figures;
    for (const Item& it : scan.items)
      for (GameObject* g = it.go; g; g = g->parent())
        if (options.isFigure(g)) {
          // Each graphic belongs to the nearest figure above it, and a figure made of many
          // graphics is listed once.
          if (std::find(figures.begin(), figures.end(), g) == figures.end()) figures.push_back(g);
          break;
        }
    for (GameObject* fig : figures) {
      if (!inScope(fig)) continue;
      // any means a picture in play lies in view, seen that at least one such picture is not
      // transparent. A figure with neither, say scrolled away or under a cover, is passed over
      // without a finding.
      bool any = false, seen = false;
      Box ink{1e9f, 1e9f, -1e9f, -1e9f};
      for (const Item& it : scan.items) {
        if (!IsUnder(it.go, fig) || dynamic_cast<engine::Text*>(it.g) || it.maskOnly) continue;
        auto* img = dynamic_cast<engine::Image*>(it.g);
        if (img && !img->activeSprite()) continue;
        const Box b = visibleBox(it);
        if (b.empty() || !inPlay(it)) continue;
        any = true;
        if (it.alpha < 0.05f) continue;
        seen = true;
        ink = {std::min(ink.x0, b.x0), std::min(ink.y0, b.y0), std::max(ink.x1, b.x1), std::max(ink.y1, b.y1)};
      }
      if (any && !seen) {
        out.push_back({Kind::Figure, PathOf(fig), "every part is drawn transparent"});
        continue;
      }
      if (!seen) continue;
      // Its cell: the nearest object above it that a layout group places.
      GameObject* cell = nullptr;
      // Climbs until the parent has an enabled layout group; a figure outside any such group has
      // no neighbours to test.
      for (GameObject* g = fig; g && g->parent(); g = g->parent())
        if (auto* lg = g->parent()->GetComponent<engine::LayoutGroup>(); lg && lg->enabled()) {
          cell = g;
          break;
        }
      if (!cell) continue;
      for (auto& sib : cell->parent()->children()) {
        if (sib.get() == cell || !sib->activeInHierarchy()) continue;
        auto* rt = dynamic_cast<engine::RectTransform*>(sib->transform());
        const Box sb = BoxOf(rt);
        // Measured against the neighbour's size: on a 100 by 100 cell more than 1500 square pixels
        // must be covered. The first such neighbour ends the search.
        if ((ink & sb).area() > 0.15f * sb.area()) {
          out.push_back({Kind::Figure, PathOf(fig), "spills over the neighbouring cell " + PathOf(sib.get())});
          break;
        }
      }
    }
  }
  return out;
}

}  // namespace screencheck
