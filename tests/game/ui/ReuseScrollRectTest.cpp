// The recycled list: cell counts, recycling in both directions, jumps, short last rows,
// refreshes, scrolling to a point, and the views it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "tests/game/ui/ListFixture.hpp"
#include "tests/game/ui/UiTestBase.hpp"

using namespace game;
using uitest::ListView;

namespace {

// Drives a recycled scroll list against a recording data source, checking which data row each cell
// shows and where it sits. Make builds a list under the test canvas, sets the source's row count,
// columns and gap, and only then initialises the list, since the cell count depends on them. The
// tests then feed it scroll positions, by calling its drag handler or by moving the scroll view,
// or change the row count and refresh. ExpectConsistent works out from geometry alone which rows
// must be visible, then compares that with the source's record, the cell positions and the list's
// ring of item records.
class ReuseScrollRectTest : public uitest::UiTest {
 protected:
  ListView Make(float w, float h, bool vertical, int rows, int columns, engine::Vec2 gap = {10, 10}) {
    ListView v = uitest::MakeListView(canvas->transform(), w, h, vertical);
    v.source->rows = rows;
    v.source->columns = columns;
    v.source->gap = gap;
    v.list->InitComponent(v.source);
    return v;
  }

  // Every data row in view is shown by exactly one active cell, at its grid place, and the
  // ring from head to tail runs through consecutive rows.
  static void ExpectConsistent(const ListView& v, float pos, const std::string& where) {
    auto* list = v.list;
    const auto& src = *v.source;
    const bool vertical = v.scroll->vertical;
    const float pitch = vertical ? list->heightAndGap : list->widthAndGap;
    auto* viewRt = static_cast<engine::RectTransform*>(v.scroll->transform());
    const float extent = vertical ? viewRt->rect().height : viewRt->rect().width;
    const float contentExtent = vertical ? v.content->rect().height : v.content->rect().width;
    // Turns the normalized position into a pixel offset from the start of the content. Vertical
    // positions run from 1 at the top to 0 at the bottom, hence the flip. For 100 rows in 3
    // columns and a 250 view, position 0.4 gives 0.6 x (3400 - 250) = 1890.
    const float o = (vertical ? std::clamp(1 - pos, 0.f, 1.f) : std::clamp(pos, 0.f, 1.f)) * (contentExtent - extent);
    const int lc = vertical ? src.columns : 1;
    // Rounds up so that a short last row counts as a line: (100 + 2) / 3 = 34.
    const int lines = (src.rows + lc - 1) / lc;
    const int first = std::max(0, static_cast<int>(std::floor(o / pitch)));
    // The ceiling minus one leaves out a line that merely touches the far edge. At offset 1890 the
    // view ends at 2140, so the lines run from 18 to 21.
    const int last = std::min(lines - 1, static_cast<int>(std::ceil((o + extent) / pitch)) - 1);

    std::map<int, int> cellOf;  // data row -> the one active cell showing it
    for (size_t i = 0; i < src.cells.size(); ++i) {
      // Hidden cells may still carry a row number, so they must not count as showing it.
      if (!src.cells[i]->gameObject()->activeSelf()) continue;
      EXPECT_EQ(src.shown[i], list->itemStructs[i].dataIndex) << where << ": cell " << i << " bound elsewhere";
      EXPECT_TRUE(cellOf.emplace(src.shown[i], static_cast<int>(i)).second)
          << where << ": row " << src.shown[i] << " bound twice";
    }
    for (int line = first; line <= last; ++line)
      for (int c = 0; c < lc; ++c) {
        const int d = line * lc + c;
        if (d >= src.rows) break;
        auto it = cellOf.find(d);
        // This has to be an assertion, because the next statement dereferences the iterator. It
        // leaves this helper only; the calling test goes on.
        ASSERT_NE(it, cellOf.end()) << where << ": visible row " << d << " has no cell";
        auto p = src.cells[static_cast<size_t>(it->second)]->localPosition();
        if (vertical) {
          EXPECT_FLOAT_EQ(p.x, list->startSpaceX + list->widthAndGap * c + list->widthAndGap / 2) << where << " row " << d;
          EXPECT_FLOAT_EQ(p.y, -(list->itemSize.y / 2 + pitch * line)) << where << " row " << d;
        } else {
          EXPECT_FLOAT_EQ(p.x, pitch * d + list->itemSize.x / 2) << where << " row " << d;
        }
      }
    // Head to tail in ring order: consecutive data rows.
    const size_t n = list->itemStructs.size();
    // The head is a pointer into itemStructs, so the subtraction gives its slot. The list must own
    // at least one cell here, as an empty list has a null head.
    size_t k = static_cast<size_t>(list->headItem() - list->itemStructs.data());
    for (size_t step = 1; step < n; ++step) {
      // The ring wraps from the last slot to the first. n - 1 hops from the head visit the other
      // slots once each, so k ends on the slot that must be the tail.
      size_t next = (k + 1) % n;
      EXPECT_EQ(list->itemStructs[next].dataIndex, list->itemStructs[k].dataIndex + 1) << where << ": ring out of order";
      k = next;
    }
    EXPECT_EQ(&list->itemStructs[k], list->tailItem()) << where;
  }
};

}  // namespace

TEST_F(ReuseScrollRectTest, EveryVisibleRowIsBoundOnceInOrderAlongScrollPaths) {
  struct Case {
    const char* what;
    bool vertical;
    int rows, columns;
    float w, h;
    engine::Vec2 gap;
    std::vector<float> path;  // normalized positions, one event each
  };
  const std::vector<float> down = {1, 0.97f, 0.9f, 0.8f, 0.65f, 0.5f, 0.3f, 0.1f, 0};
  const std::vector<float> back = {0, 0.2f, 0.45f, 0.7f, 0.85f, 0.95f, 1};
  // Takes the first path by value, so down itself stays unchanged for the next case. Joined paths
  // contain 0 twice in a row, which also covers an event that moves nothing.
  auto join = [](std::vector<float> a, const std::vector<float>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const Case cases[] = {
      {"plain list, small steps", true, 40, 1, 300, 250, {10, 10}, join(down, back)},
      {"grid with a short last row", true, 100, 3, 300, 250, {10, 10}, join(down, back)},
      {"grid, jumps both ways", true, 100, 3, 300, 250, {10, 10}, {1, 0.4f, 0.6f, 0, 1, 0.05f, 0.95f}},
      {"grid of two rows short", true, 50, 4, 400, 380, {10, 10}, join(down, back)},
      {"overlapping columns", true, 60, 3, 260, 250, {-15, 0}, join(down, back)},
      {"fewer rows than cells", true, 10, 3, 300, 250, {10, 10}, {1, 0.5f, 0, 1}},
      {"horizontal row", false, 30, 1, 350, 100, {10, 0}, {0, 0.05f, 0.2f, 0.5f, 1, 0.7f, 0.3f, 0}},
      {"horizontal, jumps", false, 30, 1, 350, 100, {10, 0}, {0, 1, 0, 0.6f, 0.2f}},
  };
  for (const auto& c : cases) {
    ListView v = Make(c.w, c.h, c.vertical, c.rows, c.columns, c.gap);
    // A vertical list starts at its top, position 1; a horizontal one starts at its left end,
    // position 0.
    ExpectConsistent(v, c.vertical ? 1.f : 0.f, std::string(c.what) + " at start");
    for (size_t i = 0; i < c.path.size(); ++i) {
      // Both components carry the same number, so one path format serves either direction. The
      // handler is called directly, without going through the scroll view's event.
      v.list->OnScrollRectDrag({c.path[i], c.path[i]});
      ExpectConsistent(v, c.path[i], std::string(c.what) + " step " + std::to_string(i));
    }
    // Removes this case's view from the shared canvas before the next one is built.
    engine::DestroyImmediate(v.scroll->gameObject());
  }
}

TEST_F(ReuseScrollRectTest, CellCountsFollowTheView) {
  // 2.5 pitches high: 5 lines; 10 rows of data need only 10 cells, and nothing recycles.
  ListView few = Make(300, 250, true, 10, 3);
  // The count is the view height in pitches, rounded up, plus two: 2.5 becomes 3 + 2 = 5. The
  // 650-high list in the refresh test follows the same sum, 7 + 2 = 9.
  EXPECT_EQ(few.list->lineCount, 5);
  // Five lines of three would be 15 cells, but the count is capped at the number of data rows.
  EXPECT_EQ(few.list->needCreateItemCount, 10);
  EXPECT_EQ(few.source->cells.size(), 10u);
  EXPECT_FLOAT_EQ(few.content->rect().height, 400);  // 4 grid rows
  const int updates = few.source->updates;
  few.list->OnScrollRectDrag({0, 0});
  // With a cell for each row, even a jump to the bottom must not bind anything again.
  EXPECT_EQ(few.source->updates, updates);

  ListView many = Make(300, 250, true, 100, 3);
  EXPECT_EQ(many.source->cells.size(), 15u);
  // Columns sit centred: (gap + W - pitch x 3) / 2.
  EXPECT_FLOAT_EQ(many.list->startSpaceX, 5);

  // A negative column gap narrows the pitch, so neighbours overlap by 15.
  ListView overlap = Make(300, 250, true, 30, 3, {-15, 0});
  auto x0 = overlap.source->cells[0]->localPosition().x, x1 = overlap.source->cells[1]->localPosition().x;
  EXPECT_FLOAT_EQ(x1 - x0, 75);
}

TEST_F(ReuseScrollRectTest, EndOfAGridAndBackToTheTop) {
  ListView v = Make(300, 250, true, 100, 3);
  v.list->OnScrollRectDrag({0, 0});
  const auto* tail = v.list->tailItem();
  // The 15 cells now hold rows 85 to 99, so the head sits in column 1 rather than at the start of
  // a grid row. The return to the top has to undo that shift.
  EXPECT_EQ(tail->dataIndex, 99);
  EXPECT_EQ(tail->rankIndex, 0);
  EXPECT_FLOAT_EQ(tail->transform->localPosition().x, v.list->startSpaceX + 50);
  EXPECT_FLOAT_EQ(tail->transform->localPosition().y, -(45 + 100 * 33));

  v.list->OnScrollRectDrag({0, 1});
  for (int i = 0; i < 15; ++i) {
    auto p = v.source->cells[static_cast<size_t>(i)]->localPosition();
    // Stricter than ExpectConsistent, which accepts any rotation of the ring: here cell i itself
    // must be back on row i.
    EXPECT_EQ(v.source->shown[static_cast<size_t>(i)], i);
    EXPECT_FLOAT_EQ(p.x, v.list->startSpaceX + 100 * (i % 3) + 50) << i;
    EXPECT_FLOAT_EQ(p.y, -(45 + 100 * (i / 3))) << i;
  }
}

TEST_F(ReuseScrollRectTest, EachPitchMovesOneGridRowAndAJumpMovesSeveral) {
  ListView v = Make(300, 250, true, 100, 3);
  const float hidden = v.content->rect().height - 250;  // 3400 - 250
  // Converts a pixel offset into the normalized position the handler expects, e.g. 1040 becomes 1
  // - 1040 / 3150, about 0.67.
  auto at = [&](float offset) { return 1 - offset / hidden; };
  // Row r's cells leave the top once the offset passes 145 + 100 r (its centre more than one
  // pitch above the view); a jump of many pitches moves as many rows in one event.
  struct Step {
    float offset;
    int headRow;
  };
  // At 1040 the rows with 145 + 100 r up to 945 have left, which is r = 0 to 8, so row 9 leads
  // with data index 27. Sending 1040 twice shows that an unchanged position moves nothing.
  for (auto s : {Step{140, 0}, Step{150, 1}, Step{250, 2}, Step{1040, 9}, Step{1040, 9}}) {
    v.list->OnScrollRectDrag({0, at(s.offset)});
    EXPECT_EQ(v.list->headItem()->dataIndex, s.headRow * 3) << s.offset;
  }
}

TEST_F(ReuseScrollRectTest, RefreshRebindsFromARowAndHidesTheSurplus) {
  ListView v = Make(300, 650, true, 20, 1);  // 9 cells
  ASSERT_EQ(v.source->cells.size(), 9u);
  // -1 marks a cell as not bound since this point, so whatever the refresh touches stands out.
  std::fill(v.source->shown.begin(), v.source->shown.end(), -1);
  v.list->RefreshScroll(5);
  for (size_t i = 0; i < 9; ++i) EXPECT_EQ(v.source->shown[i], i < 5 ? -1 : static_cast<int>(i)) << i;

  // At the end the cells show rows 11 to 19; the data shrinks to 12 rows.
  v.list->OnScrollRectDrag({0, 0});
  EXPECT_EQ(v.list->headItem()->dataIndex, 11);
  v.source->rows = 12;
  std::fill(v.source->shown.begin(), v.source->shown.end(), -1);
  v.list->RefreshScroll(0);
  EXPECT_FLOAT_EQ(v.content->rect().height, 1200);
  for (size_t i = 0; i < 9; ++i) {
    // The row is read back from the list, so the check holds wherever the refresh leaves the ring:
    // a cell on row 11 must be active and bound, while one on row 12 must be hidden and still
    // marked -1.
    const int d = v.list->itemStructs[i].dataIndex;
    EXPECT_EQ(v.source->cells[i]->gameObject()->activeSelf(), d < 12) << "row " << d;
    EXPECT_EQ(v.source->shown[i], d < 12 ? d : -1) << "row " << d;
  }
  EXPECT_EQ(v.source->cells.size(), 9u);  // a refresh never discards cells
}

TEST_F(ReuseScrollRectTest, EmptyListGrowsCellsOnRefresh) {
  ListView v = Make(300, 250, true, 0, 2);
  EXPECT_TRUE(v.source->cells.empty());
  EXPECT_EQ(v.list->headItem(), nullptr);
  // With no cells there is no head or tail to recycle, so a drag and a refresh must both pass
  // through without effect and leave the list able to grow.
  v.list->OnScrollRectDrag({0, 0});
  v.list->RefreshScroll(0);
  v.source->rows = 7;
  v.list->RefreshScroll(0);
  // Five lines of two would allow 10 cells; the 7 data rows cap it.
  ASSERT_EQ(v.source->cells.size(), 7u);
  EXPECT_EQ(v.list->headItem()->dataIndex, 0);
  EXPECT_EQ(v.list->tailItem()->dataIndex, 6);
  ExpectConsistent(v, 1, "grown");
}

TEST_F(ReuseScrollRectTest, ScrollToViewWaitsForTheFixedStep) {
  engine::Time::SetFixedDeltaTime(0.02f);
  // Two frames of 0.01 s make up one fixed step of 0.02 s, so the scroll must land on the second
  // frame and not before.
  backend().SetFrameSeconds(0.01f);
  ListView v = Make(300, 250, true, 100, 1);
  const float h = v.content->rect().height;  // 10000
  v.list->ScrollToView(h - 2000);            // row 20 to the top
  EXPECT_FLOAT_EQ(v.content->anchoredPosition().y, 0);
  Step();  // 0.01 s: no fixed step yet
  EXPECT_FLOAT_EQ(v.content->anchoredPosition().y, 0);
  Step();
  EXPECT_FLOAT_EQ(v.content->anchoredPosition().y, 2000);
  // Row 20 is at the top of the view, yet the head is 19: at offset 2000 only rows 0 to 18 have
  // passed their limit of 145 + 100 r, the last at 1945.
  EXPECT_EQ(v.list->headItem()->dataIndex, 19);

  ListView row = Make(350, 100, false, 30, 1);
  row.list->ScrollToView(100);
  Step(4);
  // Four frames hold two fixed steps, enough for a pending scroll to land, so a horizontal list
  // ignores ScrollToView.
  EXPECT_FLOAT_EQ(row.content->anchoredPosition().x, 0);
  EXPECT_EQ(row.list->headItem()->dataIndex, 0);
}

TEST_F(ReuseScrollRectTest, ScrollEventsOfTheViewDriveTheList) {
  ListView v = Make(300, 250, true, 100, 1);
  Step();  // the view's first frame only records where it stands
  v.scroll->SetVerticalNormalizedPosition(0);
  Step();
  // Nothing calls the handler by hand here, so reaching row 99 proves that InitComponent
  // subscribed to the view's event.
  EXPECT_EQ(v.list->tailItem()->dataIndex, 99);
  ExpectConsistent(v, 0, "after the view scrolled");

  // Destroying the list alone leaves the view scrolling safely, its cells gone.
  engine::DestroyImmediate(v.list);
  v.scroll->SetVerticalNormalizedPosition(1);
  // The view still raises its scroll event in this frame. The list must have unsubscribed on
  // destruction, or the event would reach a destroyed object.
  Step();
  EXPECT_EQ(v.content->transform()->childCount(), 0);
}

TEST_F(ReuseScrollRectTest, ViewMustScrollExactlyOneWay) {
  // Both directions on and both off are refused alike. The flags are set before InitComponent,
  // which is where they are checked.
  for (bool both : {true, false}) {
    ListView v = uitest::MakeListView(canvas->transform(), 300, 250, true);
    v.scroll->horizontal = both;
    v.scroll->vertical = both;
    v.source->rows = 10;
    engine::LogCapture log;
    v.list->InitComponent(v.source);
    EXPECT_TRUE(log.Contains("该组件暂时只支持上下或者左右滑动"));
    EXPECT_TRUE(v.source->cells.empty());
    // A refused list must not subscribe either, or later scrolling would drive a list that has no
    // cells.
    EXPECT_EQ(v.scroll->onValueChanged.listenerCount(), 0);
  }
}
