/*
 * Places the children of layout groups, sizes fitted rectangles and decides whether a layout pass
 * has anything to do. Layout components enter themselves in a shared registry; BeginPass asks them
 * for changed settings and compares the tree version, and EndPass records whether the pass left
 * the tree as it was. The rebuild belongs between the two; it writes through RectTransform
 * setters, which raise the version only for values that differ.
 */
#include "engine/ui/Layout.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/TreeVersion.hpp"

namespace engine {

namespace {
std::vector<LayoutSettings*>& Registry() {
  static std::vector<LayoutSettings*> live;
  return live;
}
// Tree version at which a pass last changed nothing; all bits set stands for no such version, so
// that the next BeginPass returns true.
uint64_t settled = ~uint64_t(0);
uint64_t passStart = 0;
}  // namespace

LayoutSettings::LayoutSettings() { Registry().push_back(this); }
LayoutSettings::LayoutSettings(const LayoutSettings&) { Registry().push_back(this); }
LayoutSettings::~LayoutSettings() {
  auto& r = Registry();
  // Usually the newest goes first (pools and dialogs tear down in reverse).
  for (size_t i = r.size(); i-- > 0;)
    if (r[i] == this) {
      // The last entry fills the gap. The registry's order may change freely, because BeginPass
      // only combines the answers.
      r[i] = r.back();
      r.pop_back();
      break;
    }
}

// Overwrites the remembered values after comparing, so a change is reported once. The initial
// padding of -1 makes the first call report one for ordinary padding.
bool LayoutGroup::BaseSettingsChanged() {
  bool changed = !(padding == lastPadding_) || childAlignment != lastAlignment_;
  lastPadding_ = padding;
  lastAlignment_ = childAlignment;
  return changed;
}

bool HorizontalOrVerticalLayoutGroup::SettingsChanged() {
  bool changed = BaseSettingsChanged() || spacing != lastSpacing_;
  lastSpacing_ = spacing;
  return changed;
}

bool GridLayoutGroup::SettingsChanged() {
  bool base = BaseSettingsChanged();
  Settings now = Current();
  bool changed = base || !(now == last_);
  last_ = now;
  return changed;
}

bool ContentSizeFitter::SettingsChanged() {
  bool changed = !seen_ || horizontalFit != lastHorizontal_ || verticalFit != lastVertical_;
  seen_ = true;
  lastHorizontal_ = horizontalFit;
  lastVertical_ = verticalFit;
  // Registration happens in the constructor, when no game object need be attached yet, hence the
  // check.
  const Text* t = gameObject() ? GetComponent<Text>() : nullptr;
  if (t) {
    // Assignments keep the strings' room, so an unchanged text costs a comparison only.
    if (!hadText_ || t->text != lastText_.text || t->font != lastText_.font || t->fontSize != lastText_.fontSize ||
        t->fontStyle != lastText_.fontStyle || t->lineSpacing != lastText_.lineSpacing ||
        t->horizontalOverflow != lastText_.horizontalOverflow || t->verticalOverflow != lastText_.verticalOverflow ||
        t->supportRichText != lastText_.supportRichText) {
      changed = true;
      lastText_.text = t->text;
      lastText_.font = t->font;
      lastText_.fontSize = t->fontSize;
      lastText_.fontStyle = t->fontStyle;
      lastText_.lineSpacing = t->lineSpacing;
      lastText_.horizontalOverflow = t->horizontalOverflow;
      lastText_.verticalOverflow = t->verticalOverflow;
      lastText_.supportRichText = t->supportRichText;
    }
  }
  if (bool(t) != hadText_) changed = true;
  hadText_ = t != nullptr;
  return changed;
}

bool LayoutRebuilder::BeginPass() {
  // Every setting is looked at, so that each remembers what this pass lays out with.
  bool changed = false;
  // The call stands left of ||: the other way round, the first true would skip the remaining
  // components and leave their copies outdated.
  for (LayoutSettings* s : Registry()) changed = s->SettingsChanged() || changed;
  if (!changed && TreeVersion::value() == settled) return false;
  passStart = TreeVersion::value();
  return true;
}

// A pass that takes the version from 7 to 9 leaves nothing settled, so another runs; if that one
// starts and ends at 9, 9 is settled.
void LayoutRebuilder::EndPass() { settled = TreeVersion::value() == passStart ? passStart : ~uint64_t(0); }

// Takes distances right and down from the group's top-left corner and converts them to the pivot's
// anchored position, where y points up. A 100 by 40 child with a centred pivot at x 10, y 20 gets
// (60, -40). Joining the anchors makes the size delta equal the size.
void LayoutGroup::Place(RectTransform* c, float x, float yFromTop, Vec2 size) {
  c->SetAnchorMin({0, 1});
  c->SetAnchorMax({0, 1});
  c->SetSizeDelta(size);
  Vec2 p = c->pivot();
  c->SetAnchoredPosition({x + size.x * p.x, -(yFromTop + size.y * (1 - p.y))});
}

Vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
  float main = 0, cross = 0;
  int n = 0;
  ForEachLayoutChild([&](RectTransform* k) {
    Vec2 s = k->size();
    main += vertical_ ? s.y : s.x;
    cross = std::max(cross, vertical_ ? s.x : s.y);
    ++n;
  });
  if (n > 0) main += spacing * float(n - 1);
  float ph = padding.left + padding.right, pv = padding.top + padding.bottom;
  return vertical_ ? Vec2{cross + ph, main + pv} : Vec2{main + ph, cross + pv};
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
  auto* rt = rectTransform();
  if (!rt) return;
  Vec2 own = rt->size();
  Vec2 need = PreferredSize();
  if (vertical_) {
    // The needed size already includes padding, so the difference is free space. With 400
    // available, 300 needed and middle alignment, the first child starts 50 below the top padding.
    float y = padding.top + (own.y - need.y) * RowFraction();
    ForEachLayoutChild([&](RectTransform* k) {
      Vec2 s = k->size();
      float x = padding.left + (own.x - padding.left - padding.right - s.x) * ColumnFraction();
      Place(k, x, y, s);
      y += s.y + spacing;
    });
  } else {
    float x = padding.left + (own.x - need.x) * ColumnFraction();
    ForEachLayoutChild([&](RectTransform* k) {
      Vec2 s = k->size();
      float y = padding.top + (own.y - padding.top - padding.bottom - s.y) * RowFraction();
      Place(k, x, y, s);
      x += s.x + spacing;
    });
  }
}

// Takes one count from the constraint or the width and rounds the other up: 7 children in 3
// columns need (7 + 2) / 3 = 3 rows. No children gives 1 by 1, which keeps the divisors in Arrange
// above zero.
void GridLayoutGroup::GridShape(int n, int& cols, int& rows) const {
  cols = rows = 1;
  if (n <= 0) return;
  int count = std::max(1, constraintCount);
  if (constraint == Constraint::FixedColumnCount) {
    cols = count;
    rows = (n + cols - 1) / cols;
  } else if (constraint == Constraint::FixedRowCount) {
    rows = count;
    cols = (n + rows - 1) / rows;
  } else {
    float width = rectTransform() ? rectTransform()->size().x : 0;
    // One spacing is added because n cells have n - 1 gaps, and the small extra absorbs rounding:
    // width 320, cells of 100 and spacing 10 give 330.001 / 110, so 3 columns.
    float avail = width - padding.left - padding.right + spacing.x + 0.001f;
    cols = std::max(1, int(std::floor(avail / std::max(1e-3f, cellSize.x + spacing.x))));
    cols = std::min(cols, n);
    rows = (n + cols - 1) / cols;
  }
}

Vec2 GridLayoutGroup::PreferredSize() const {
  int n = LayoutChildCount(), cols, rows;
  GridShape(n, cols, rows);
  if (n == 0) cols = rows = 0;
  float w = cols * cellSize.x + std::max(0, cols - 1) * spacing.x + padding.left + padding.right;
  float h = rows * cellSize.y + std::max(0, rows - 1) * spacing.y + padding.top + padding.bottom;
  return {w, h};
}

void GridLayoutGroup::Arrange() {
  auto* rt = rectTransform();
  if (!rt) return;
  int n = LayoutChildCount(), cols, rows;
  GridShape(n, cols, rows);
  Vec2 own = rt->size();
  // The alignment places the cells there are, not the whole fixed grid: one reward in a grid of
  // four columns stands in the middle of a centred grid, as it does in Unity's grid.
  const int perLine = startAxis == Axis::Horizontal ? cols : rows;
  const int lines = std::max(1, (n + perLine - 1) / perLine);
  const int usedCols = startAxis == Axis::Horizontal ? std::clamp(cols, 1, std::max(1, n)) : std::clamp(cols, 1, lines);
  const int usedRows = startAxis == Axis::Horizontal ? std::clamp(rows, 1, lines) : std::clamp(rows, 1, std::max(1, n));
  float reqW = usedCols * cellSize.x + (usedCols - 1) * spacing.x, reqH = usedRows * cellSize.y + (usedRows - 1) * spacing.y;
  float x0 = padding.left + (own.x - padding.left - padding.right - reqW) * ColumnFraction();
  float y0 = padding.top + (own.y - padding.top - padding.bottom - reqH) * RowFraction();
  int i = 0;
  ForEachLayoutChild([&](RectTransform* k) {
    int col = startAxis == Axis::Horizontal ? i % cols : i / rows;
    int row = startAxis == Axis::Horizontal ? i / cols : i % rows;
    // Odd corners are on the right, and 2 and 3 are the lower ones. Mirroring within the used
    // cells keeps the block where the alignment put it.
    if (int(startCorner) % 2 == 1) col = usedCols - 1 - col;
    if (int(startCorner) / 2 == 1) row = usedRows - 1 - row;
    Place(k, x0 + col * (cellSize.x + spacing.x), y0 + row * (cellSize.y + spacing.y), cellSize);
    ++i;
  });
}

void ContentSizeFitter::Fit() {
  auto* rt = dynamic_cast<RectTransform*>(transform());
  if (!rt || !isActiveAndEnabled()) return;
  auto* group = GetComponent<LayoutGroup>();
  auto* text = GetComponent<Text>();
  if (!group && !text) return;
  // Width goes first because a flexible grid derives its columns, and so its height, from the
  // current width. A group takes precedence over a text and gives its preferred size in both
  // modes.
  if (horizontalFit != FitMode::Unconstrained) {
    float w = group ? group->PreferredSize().x : (horizontalFit == FitMode::MinSize ? 0 : text->preferredWidth());
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, w);
  }
  if (verticalFit != FitMode::Unconstrained) {
    float h = group ? group->PreferredSize().y : (verticalFit == FitMode::MinSize ? 0 : text->preferredHeight());
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, h);
  }
}

// Children go first because a horizontal or vertical group adds up their current sizes. The fitter
// runs before the group on the same object, since Arrange aligns within the size that Fit sets.
void LayoutRebuilder::ForceRebuildLayoutImmediate(GameObject* root) {
  if (!root || !root->activeInHierarchy()) return;
  for (size_t i = 0; i < root->children().size(); ++i) ForceRebuildLayoutImmediate(root->children()[i].get());
  for (auto& c : root->components()) {
    if (auto* f = dynamic_cast<ContentSizeFitter*>(c.get())) f->Fit();
  }
  for (auto& c : root->components())
    if (auto* g = dynamic_cast<LayoutGroup*>(c.get()); g && g->isActiveAndEnabled()) g->Arrange();
}

}  // namespace engine
