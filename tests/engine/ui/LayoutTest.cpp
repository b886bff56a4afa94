// Rect layout under anchors and pivots at two screen sizes, the canvas scaler, layout groups.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Layout.hpp"
#include "tests/engine/ui/UiTestBase.hpp"

using namespace engine;

namespace {

// The tests place rectangles on the fixture's canvas and compare what the engine reports with
// numbers worked out by hand from the anchors, scales and spacings. Setters that touch a rectangle
// or the scaler are read back at once, while layout groups are read after a forced rebuild or
// after frames have run. The last test has no hand-made numbers: it takes a forced rebuild as the
// truth and checks that the frame's own pass arrived at the same shape.
class LayoutTest : public uitest::UiTest {};

// Only x and y are compared, so a world position can be passed without regard to its z. The
// tolerance of 0.01 absorbs rounding from the scale factor.
void ExpectVec(Vec3 actual, Vec2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

TEST_F(LayoutTest, AnchorsAndPivotsPlaceRectanglesAtTwoScreenSizes) {
  struct Case {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    // Expected corners are written for scale 1 and multiplied by the screen scale when compared.
    Vec2 bottomLeft, topRight;  // canvas units on the 1080x1920 canvas
  };
  // The anchors pick a point or span of the parent, the anchored position moves the pivot from
  // there, and the size is the anchor span plus sizeDelta. For "top-left corner" the anchor point
  // is (0, 1920), the pivot lands on (50, 1860), and a pivot of (0, 1) with size 100x100 gives x
  // 50 to 150 and y 1760 to 1860. For "stretched with insets" the size is 1080-40 by 1920-60, or
  // 1040x1860, centred on (530, 950), which gives (10, 20) to (1050, 1880).
  const Case cases[] = {
      {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, {440, 910}, {640, 1010}},
      {"offset centre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, -50}, {200, 100}, {540, 860}, {740, 960}},
      {"pivot bottom-left", {.5f, .5f}, {.5f, .5f}, {0, 0}, {0, 0}, {100, 50}, {540, 960}, {640, 1010}},
      {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {50, -60}, {100, 100}, {50, 1760}, {150, 1860}},
      {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {40, 40}, {1030, 10}, {1070, 50}},
      {"stretched with insets", {0, 0}, {1, 1}, {.5f, .5f}, {-10, -10}, {-40, -60}, {10, 20}, {1050, 1880}},
      {"top strip", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 200}, {0, 1720}, {1080, 1920}},
  };
  for (float screenScale : {1.f, 0.5f}) {
    Screen::SetResolution(int(1080 * screenScale), int(1920 * screenScale));
    // The frame lets the canvas take up the new resolution before rectangles are measured on it.
    Step();
    for (auto& c : cases) {
      auto* rt = Rect(c.name, canvasRect(), {}, {});
      rt->SetAnchorMin(c.anchorMin);
      rt->SetAnchorMax(c.anchorMax);
      rt->SetPivot(c.pivot);
      rt->SetAnchoredPosition(c.anchored);
      rt->SetSizeDelta(c.sizeDelta);
      auto corners = rt->GetWorldCorners();
      std::string what = std::string(c.name) + " at scale " + std::to_string(screenScale);
      // World corners are in screen pixels, so at scale 0.5 they are half the canvas values. Index
      // 0 is the bottom-left corner and index 2 the top-right.
      ExpectVec(corners[0], c.bottomLeft * screenScale, what);
      ExpectVec(corners[2], c.topRight * screenScale, what);
      // The rectangle's own width stays in canvas units, so it is not multiplied by the screen
      // scale.
      EXPECT_NEAR(rt->rect().width, c.topRight.x - c.bottomLeft.x, 0.01f) << what;
      DestroyImmediate(rt->gameObject());
    }
  }
}

TEST_F(LayoutTest, OffsetsAndPositionKeepTheLayoutValuesConsistent) {
  auto* rt = Rect("r", canvasRect(), {}, {});
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  rt->SetOffsetMin({10, 20});
  rt->SetOffsetMax({-30, -40});
  EXPECT_EQ(rt->offsetMin(), (Vec2{10, 20}));
  EXPECT_EQ(rt->offsetMax(), (Vec2{-30, -40}));
  // With full-stretch anchors the offsets are insets from the parent's corners: 1080 - 10 - 30 =
  // 1040 and 1920 - 20 - 40 = 1860.
  EXPECT_EQ(rt->size(), (Vec2{1040, 1860}));

  // Moving by world position derives the anchored position.
  auto* small = Rect("s", canvasRect(), {0, 0}, {10, 10});
  small->SetPosition({600, 1000, 0});
  // The anchor point is the canvas centre, (540, 960), so world (600, 1000) is 60 right of it and
  // 40 above.
  EXPECT_EQ(small->anchoredPosition(), (Vec2{60, 40}));
  // Re-parenting keeping local values keeps the layout values and re-lays the rectangle out.
  auto* other = Rect("o", canvasRect(), {200, 0}, {300, 300});
  // Passing false keeps the local layout values instead of the world position, so the rectangle
  // moves on screen: its anchor is now the centre of the new parent, 200 further right.
  small->SetParent(other, false);
  EXPECT_EQ(small->anchoredPosition(), (Vec2{60, 40}));
  ExpectVec(small->position(), {540 + 200 + 60, 960 + 40}, "re-parented");
}

TEST_F(LayoutTest, ScalerChangesAtRunTimeRelayTheCanvas) {
  Screen::SetResolution(1080, 2340);
  auto* strip = Rect("strip", canvasRect(), {}, {});
  strip->SetAnchorMin({0, 0});
  strip->SetAnchorMax({1, 1});
  strip->SetSizeDelta({0, 0});
  Step();
  // The width still matches 1080, so the taller screen leaves the scale at 1 and shows up as extra
  // canvas height.
  EXPECT_NEAR(canvas_->scaleFactor(), 1.f, 1e-4f);
  EXPECT_NEAR(strip->size().y, 2340, 0.01f);

  // No frame runs between the scaler's setters and the checks, so each setter has to rescale the
  // canvas by itself. Matching width gives 1080 / 960 = 1.125, and the canvas height becomes 2340
  // / 1.125 = 2080.
  scaler_->SetReferenceResolution({960, 2020});
  EXPECT_NEAR(canvas_->scaleFactor(), 1.125f, 1e-4f);
  EXPECT_NEAR(strip->size().x, 960, 0.01f);
  EXPECT_NEAR(strip->size().y, 2080, 0.01f);
  auto c = strip->GetWorldCorners();
  ExpectVec(c[2], {1080, 2340}, "still covers the screen");

  scaler_->SetMatchWidthOrHeight(1);  // match height: 2340 / 2020
  EXPECT_NEAR(canvas_->scaleFactor(), 2340.f / 2020.f, 1e-4f);
  // Expand takes the smaller of the two ratios, here 1.125 for width against about 1.158 for
  // height, so the reference area fits whole on the screen.
  scaler_->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
  EXPECT_NEAR(canvas_->scaleFactor(), 1.125f, 1e-4f);

  // A canvas built in code, its scaler added after it: scaled as soon as the scaler is there,
  // before any frame, and back to scale 1 when the scaler is switched off.
  Screen::SetResolution(648, 1152);
  auto* hud = GameObject::CreateWith<RectTransform>("Hud");
  auto* hudCanvas = hud->AddComponent<Canvas>();
  auto* hudScaler = hud->AddComponent<CanvasScaler>();
  // Both ratios agree here, 648 / 1080 and 1152 / 1920, so 0.6 is expected whichever side the
  // scaler matches. In canvas units the width is 648 / 0.6 = 1080.
  EXPECT_NEAR(hudCanvas->scaleFactor(), 0.6f, 1e-4f);
  EXPECT_NEAR(hudCanvas->rectTransform()->size().x, 1080, 0.01f);
  hudScaler->set_enabled(false);
  EXPECT_NEAR(hudCanvas->scaleFactor(), 1.f, 1e-4f);
}

TEST_F(LayoutTest, LayoutGroupsArrangeChildrenAndFittersSizeToThem) {
  auto* list = Rect("list", canvasRect(), {}, {300, 10});
  auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
  group->padding = {5, 5, 5, 5};
  group->spacing = 10;
  auto* fitter = list->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  std::vector<RectTransform*> kids;
  for (float h : {100.f, 50.f, 30.f}) kids.push_back(Rect("k", list, {}, {200, h}));
  // An inactive child takes no room. If it were counted, the fitted height below would grow by 999
  // and one more spacing.
  Rect("hidden", list, {}, {200, 999})->gameObject()->SetActive(false);
  LayoutRebuilder::ForceRebuildLayoutImmediate(list->gameObject());
  EXPECT_EQ(list->size().y, 5 + 100 + 10 + 50 + 10 + 30 + 5);
  // Children are placed from the list's top-left corner by their centres, so y runs negative. The
  // first centre is the padding plus half its height, 55 down; the second child starts at 5 + 100
  // + 10 = 115 and the third at 115 + 50 + 10 = 175.
  EXPECT_EQ(kids[0]->anchoredPosition(), (Vec2{5 + 100, -(5 + 50)}));
  EXPECT_EQ(kids[1]->anchoredPosition(), (Vec2{5 + 100, -(115 + 25)}));
  EXPECT_EQ(kids[2]->anchoredPosition(), (Vec2{5 + 100, -(175 + 15)}));

  auto* grid = Rect("grid", canvasRect(), {}, {400, 400});
  auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
  g->cellSize = {100, 100};
  g->spacing = {10, 10};
  g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  g->constraintCount = 3;
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 7; ++i) cells.push_back(Rect("c", grid, {}, {1, 1}));
  Step();  // layouts are also rebuilt by the frame
  // Cells fill row by row with a pitch of 110. Index 4 is column 1 of row 1, so its centre is at
  // 110 + 50 = 160 both across and down; index 6 opens row 2, at 50 across and 220 + 50 = 270
  // down.
  EXPECT_EQ(cells[4]->anchoredPosition(), (Vec2{160, -160}));
  EXPECT_EQ(cells[6]->anchoredPosition(), (Vec2{50, -270}));
  // The grid replaces the 1x1 size the cell was created with.
  EXPECT_EQ(cells[6]->sizeDelta(), (Vec2{100, 100}));
  // Seven cells in three columns need three rows, so both sides come to 3 * 100 + 2 * 10 = 320.
  EXPECT_EQ(g->PreferredSize(), (Vec2{320, 320}));

  // A centred grid centres the cells it holds, not its fixed columns: one or two rewards in a
  // grid of four stand in the middle, a full row spans it, and the preferred size keeps the four.
  auto* rewards = Rect("rewards", canvasRect(), {0, 600}, {430, 100});
  auto* r = rewards->gameObject()->AddComponent<GridLayoutGroup>();
  r->cellSize = {100, 100};
  r->spacing = {10, 10};
  r->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  r->constraintCount = 4;
  r->childAlignment = TextAnchor::MiddleCenter;
  std::vector<RectTransform*> items;
  struct Case {
    int count;
    std::vector<float> x;
  };
  // The grid is 430 wide. One cell leaves 330 free, so its centre is 165 + 50 = 215; two cells
  // take 210, start at 110 and sit at 160 and 270; four cells fill the width. Counts must rise
  // from case to case, since items are added and never removed.
  for (const Case& c : {Case{1, {215}}, Case{2, {160, 270}}, Case{4, {50, 160, 270, 380}}}) {
    SCOPED_TRACE(c.count);
    while (int(items.size()) < c.count) items.push_back(Rect("item", rewards, {}, {1, 1}));
    LayoutRebuilder::ForceRebuildLayoutImmediate(rewards->gameObject());
    for (int i = 0; i < c.count; ++i) EXPECT_EQ(items[i]->anchoredPosition(), (Vec2{c.x[i], -50})) << i;
    EXPECT_EQ(r->PreferredSize(), (Vec2{430, 100}));
  }
}

// The frame's layout pass runs only when something that shapes a layout changed: after each
// kind of change the frame must leave exactly what a forced rebuild would.
TEST_F(LayoutTest, TheFramePassSkipsOnlyWhenNothingThatShapesALayoutChanged) {
  auto* list = Rect("list", canvasRect(), {}, {300, 10});
  auto* group = list->gameObject()->AddComponent<HorizontalLayoutGroup>();
  auto* fitter = list->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  auto* label = Rect("label", list, {}, {10, 40});
  auto* text = label->gameObject()->AddComponent<Text>();
  text->text = "abc";
  text->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
  label->gameObject()->AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  std::vector<RectTransform*> kids;
  for (float w : {100.f, 50.f, 30.f}) kids.push_back(Rect("k", list, {}, {w, 40}));
  auto* grid = Rect("grid", canvasRect(), {0, 500}, {400, 400});
  auto* cells = grid->gameObject()->AddComponent<GridLayoutGroup>();
  for (int i = 0; i < 5; ++i) Rect("c", grid, {}, {1, 1});
  // This child takes its width from the list, while the list's fitted width comes from its
  // children, so one frame may not be enough to reach a stable shape.
  auto* stretch = Rect("stretch", list, {}, {0, 0});
  stretch->SetAnchorMin({0, 0});
  stretch->SetAnchorMax({1, 0});

  // Holds the sizes of both roots and the position and size of their children. The defaulted
  // comparison is exact, so even a small drift between two layouts counts as a difference.
  struct Shape {
    std::vector<Vec2> at, size;
    bool operator==(const Shape&) const = default;
  };
  auto shape = [&] {
    Shape s;
    for (auto* root : {list, grid}) {
      s.size.push_back(root->size());
      for (auto& ch : root->gameObject()->children()) {
        auto* rt = dynamic_cast<RectTransform*>(ch->transform());
        s.at.push_back(rt->anchoredPosition());
        s.size.push_back(rt->size());
      }
    }
    return s;
  };
  // Nested fitters settle over a few frames (a stretched child follows its fitted parent).
  auto settle = [&] {
    for (int i = 0; i < 3; ++i) Step();
  };
  settle();
  EXPECT_FALSE(LayoutRebuilder::BeginPass()) << "a settled, unchanged tree needs no pass";

  // The changes pile up on one tree, so their order matters. The fit mode is switched off before
  // "parent resized", or the fitter would take the new width back, and no case after "child
  // destroyed" may touch kids[1].
  struct Case {
    const char* what;
    std::function<void()> change;
  } cases[] = {
      {"spacing", [&] { group->spacing = 7; }},
      {"padding", [&] { group->padding.left = 12; }},
      {"alignment", [&] { group->childAlignment = TextAnchor::MiddleCenter; }},
      {"grid cell size", [&] { cells->cellSize = {60, 70}; }},
      {"grid constraint", [&] {
         cells->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
         cells->constraintCount = 2;
       }},
      {"text", [&] { text->text = "a much longer caption"; }},
      {"font size", [&] { text->fontSize = 30; }},
      {"fit mode", [&] { fitter->horizontalFit = ContentSizeFitter::FitMode::Unconstrained; }},
      {"child hidden", [&] { kids[1]->gameObject()->SetActive(false); }},
      {"child order", [&] { kids[2]->SetAsFirstSibling(); }},
      {"child size", [&] { kids[0]->SetSizeDelta({140, 40}); }},
      {"child moved by hand", [&] { kids[0]->SetAnchoredPosition({999, 999}); }},
      {"child moved by position", [&] { kids[0]->SetLocalPosition({-5, 5, 0}); }},
      {"child added", [&] { Rect("new", list, {}, {25, 40}); }},
      {"child destroyed", [&] { DestroyImmediate(kids[1]->gameObject()); }},
      {"child re-parented", [&] { kids[0]->SetParent(grid, false); }},
      {"group disabled and re-enabled", [&] {
         group->set_enabled(false);
         // A frame runs while the group is off, so the move that follows is made with no group to
         // undo it. Switching the group on again must then bring the child back into its row.
         Step();
         kids[2]->SetAnchoredPosition({0, 0});
         group->set_enabled(true);
       }},
      {"parent resized", [&] { list->SetSizeDelta({500, 90}); }},
  };
  for (auto& c : cases) {
    c.change();
    settle();
    // The shape has to be taken before the forced rebuild, which would otherwise repair whatever
    // the frame's pass had missed and hide the failure.
    Shape framed = shape();
    LayoutRebuilder::ForceRebuildLayoutImmediate(canvasObject_);
    EXPECT_EQ(framed, shape()) << c.what << ": the frame's pass missed the change";
    EXPECT_FALSE(LayoutRebuilder::BeginPass()) << c.what << ": the pass did not settle";
  }
}

}  // namespace
