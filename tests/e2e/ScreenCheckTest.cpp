// The screen check on small built trees: one fault of each kind, and its sound neighbour.
#include <gtest/gtest.h>

#include "engine/ui/Layout.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Widgets.hpp"
#include "tests/e2e/ScreenCheck.hpp"
#include "tests/engine/ui/UiTestBase.hpp"

namespace {
using namespace uitest;
using screencheck::Kind;

// Builds a few UI objects per test on the base's canvas, runs the check over them and compares
// what it finds, mostly word for word. Labels and buttons come from two small builders, and one
// helper lays the tree out, runs the check and keeps the findings of a single kind. Sound objects
// sit beside the faulty ones, so a check that reports too much fails as surely as one that misses
// a fault. Siblings are drawn in the order they are built, so build order decides both what covers
// what and which finding comes first.
class ScreenCheckTest : public UiTest {
 protected:
  Text* Label(const std::string& name, Transform* parent, Vec2 pos, Vec2 size, const std::string& s, int fontSize = 30) {
    auto* t = Rect(name, parent, pos, size)->gameObject()->AddComponent<Text>();
    t->text = s;
    t->fontSize = fontSize;
    // Keeps a label from taking touches, so it never counts as the thing covering a button.
    t->raycastTarget = false;
    return t;
  }
  // With raycast false the button has no graphic that takes touches, which is itself an
  // Unreachable fault unless the button is also not interactable.
  Button* ButtonAt(const std::string& name, Vec2 pos, Vec2 size, bool raycast = true) {
    auto* img = ImageAt(name, canvasRect(), pos, size);
    img->raycastTarget = raycast;
    return img->gameObject()->AddComponent<Button>();
  }
  // The findings of one kind, as "path: what".
  std::vector<std::string> Of(Kind kind, const screencheck::Options& o = {}) {
    std::vector<std::string> out;
    // Layout must run before the check measures anything: the cells of a layout group, for one,
    // have no final place until then.
    EventSystem::current().RefreshAndLayOut();
    // One tree may raise findings of several kinds; those of other kinds are dropped here, so a
    // test proves nothing about them.
    for (auto& f : screencheck::Check(o))
      if (f.kind == kind) out.push_back(f.path + ": " + f.what);
    return out;
  }
};

TEST_F(ScreenCheckTest, AButtonNoTouchCanReach) {
  ButtonAt("Open", {-300, 0}, {200, 100});
  ButtonAt("NoRaycast", {0, 0}, {200, 100}, false);
  // The canvas is 1080 by 1920 with its origin in the middle, so x 300, y 0 is the screen point
  // (840, 960) in the expected text.
  ButtonAt("Covered", {300, 0}, {200, 100});
  ImageAt("Over", canvasRect(), {300, 0}, {260, 140});  // a later sibling, drawn above and taking touches
  auto* under = ButtonAt("OwnChildOver", {0, 400}, {200, 100});
  ImageAt("Icon", under->transform(), {}, {200, 100});  // its own child: touches still reach it
  // It takes no touches, just like NoRaycast; being non-interactable is all that keeps it out of
  // the findings.
  ButtonAt("Greyed", {0, -400}, {200, 100}, false)->interactable = false;
  const auto found = Of(Kind::Unreachable);
  ASSERT_EQ(found.size(), 2u) << ::testing::PrintToString(found);
  EXPECT_EQ(found[0], "Canvas/NoRaycast: no touch-taking graphic on or under it");
  EXPECT_EQ(found[1], "Canvas/Covered: covered by Canvas/Over at (840, 960)");
}

TEST_F(ScreenCheckTest, ATextThatDoesNotFitItsBoxOrTheScreen) {
  Label("Fits", canvasRect(), {0, 600}, {400, 60}, "四個字的");
  // Overflow keeps the text on one line, so it runs out sideways; with wrapping it would grow
  // downwards, as Tall does.
  auto* wide = Label("Wide", canvasRect(), {0, 400}, {60, 60}, "205級");
  wide->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
  Label("Tall", canvasRect(), {0, 200}, {120, 40}, "一二三四五六七八");  // wraps to two lines in a one-line box
  // The box spans x 370 to 670 while the screen ends at 540. Six glyphs of about 30 fit the 300
  // wide box, so the screen edge is the fault here.
  auto* edge = Label("Edge", canvasRect(), {520, -200}, {300, 60}, "出了螢幕的字");
  edge->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
  const auto found = Of(Kind::TextFit);
  ASSERT_EQ(found.size(), 3u) << ::testing::PrintToString(found);
  EXPECT_NE(found[0].find("Canvas/Wide: \"205級\": wider than its box"), std::string::npos);
  EXPECT_NE(found[1].find("Canvas/Tall: \"一二三四五六七八\": 1 line(s) do not fit its box"), std::string::npos);
  EXPECT_NE(found[2].find("Canvas/Edge"), std::string::npos);
  EXPECT_NE(found[2].find("runs past the screen"), std::string::npos);
}

TEST_F(ScreenCheckTest, AButtonHangingOffItsDialog) {
  auto* panel = ImageAt("Panel", canvasRect(), {}, {800, 1000});
  ImageAt("Inside", panel->transform(), {0, -400}, {300, 100})->gameObject()->AddComponent<Button>();
  // The panel's lower edge is at -500 and this button spans -550 to -450, so half of it hangs out.
  // Such a button is reported under TextFit, though it carries no text.
  ImageAt("Off", panel->transform(), {0, -500}, {300, 100})->gameObject()->AddComponent<Button>();
  EXPECT_EQ(Of(Kind::TextFit), std::vector<std::string>{"Canvas/Panel/Off: hangs past its frame Canvas/Panel"});
}

TEST_F(ScreenCheckTest, TextsOverEachOtherAndAPictureOverAText) {
  Label("Title", canvasRect(), {0, 400}, {400, 60}, "訓練事件");
  // Covers x -200 to 0 of a title spanning -200 to 200: hiding half the box is enough for a
  // finding.
  ImageAt("Card", canvasRect(), {-100, 400}, {200, 200});  // drawn after the title, over it
  auto* back = ImageAt("Back", canvasRect(), {0, 0}, {400, 100});
  Label("OnItsBack", back->transform(), {}, {400, 60}, "自己的底");  // its own background is under it
  // A frame drawn over a text, with an empty middle: it hides nothing.
  Label("InTheFrame", canvasRect(), {0, 200}, {200, 60}, "一千");
  auto ring = std::make_shared<Sprite>();
  ring->width = ring->height = 8;
  ring->pixels.assign(8 * 8 * 4, 255);
  // Clears the alpha byte of the inner 6 by 6 pixels, leaving an opaque border one pixel wide.
  for (int y = 1; y < 7; ++y)
    for (int x = 1; x < 7; ++x) ring->pixels[(y * 8 + x) * 4 + 3] = 0;
  ImageAt("Frame", canvasRect(), {0, 200}, {240, 240})->sprite = ring;
  Label("A", canvasRect(), {0, -300}, {400, 60}, "第一行字");
  // The boxes share 50 of their 60 units of height. The pair gives one finding, on the text drawn
  // first.
  Label("B", canvasRect(), {10, -310}, {400, 60}, "第二行字");
  Label("Apart", canvasRect(), {0, -600}, {400, 60}, "離得遠");
  const auto found = Of(Kind::TextCovered);
  ASSERT_EQ(found.size(), 2u) << ::testing::PrintToString(found);
  EXPECT_EQ(found[0], "Canvas/Title: under the picture Canvas/Card");
  EXPECT_EQ(found[1], "Canvas/A: overlaps the text Canvas/B");
}

TEST_F(ScreenCheckTest, AFigureDrawnTransparentOrSpillingOverItsNeighbour) {
  auto* grid = Rect("Grid", canvasRect(), {0, 0}, {600, 200});
  grid->gameObject()->AddComponent<HorizontalLayoutGroup>();
  std::vector<RectTransform*> cells;
  for (const char* name : {"Cell0", "Cell1", "Cell2"}) cells.push_back(Rect(name, grid, {}, {200, 200}));
  auto sprite = std::make_shared<Sprite>();
  auto figure = [&](RectTransform* cell, Vec2 size, float alpha) {
    auto* root = Rect("Figure", cell, {}, size);
    auto* part = ImageAt("Body", root, {}, size);
    part->sprite = sprite;
    part->color.a = alpha;
    part->raycastTarget = false;
  };
  figure(cells[0], {180, 180}, 0);    // every part transparent
  // Centred in a 200 wide cell, it reaches 160 into the cell on each side.
  figure(cells[1], {520, 180}, 1);    // three cells wide
  figure(cells[2], {180, 180}, 1);    // fits
  screencheck::Options o;
  o.isFigure = [](const GameObject* go) { return go->name == "Figure"; };
  const auto found = Of(Kind::Figure, o);
  ASSERT_EQ(found.size(), 2u) << ::testing::PrintToString(found);
  EXPECT_EQ(found[0], "Canvas/Grid/Cell0/Figure: every part is drawn transparent");
  // Both neighbours are overlapped, so the expected text stops before the cell's number.
  EXPECT_EQ(found[1].rfind("Canvas/Grid/Cell1/Figure: spills over the neighbouring cell Canvas/Grid/Cell", 0), 0u);
}

TEST_F(ScreenCheckTest, RawFormatCodesAndUntranslatedTexts) {
  struct Case {
    std::string shown;
    bool raw;
  };
  // Braces, %d, an unknown tag and a doubled percent count as raw; a colour tag, a single percent
  // and a plain fraction do not.
  const std::vector<Case> cases = {
      {"攻擊+{0}", true},          {"{200%/240%/280%}傷害", true}, {"持續{3/4/5}秒", true}, {"剩餘%d次", true},
      {"<CompleteNumber>/10", true}, {"暴擊+2%2%", true},          {"暴擊+2%", false},
      {"<color=#FF0000>紅字</color>", false}, {"第3/10關", false},  {"確定", true},  // the last: untranslated
  };
  // Steps of 150 keep the 60 high rows apart, the tenth at y -550 still being on the screen.
  for (size_t i = 0; i < cases.size(); ++i)
    Label("T" + std::to_string(i), canvasRect(), {0, 800 - float(i) * 150}, {900, 60}, cases[i].shown);
  screencheck::Options o;
  o.isUntranslated = [](const std::string& s) { return s == "確定"; };
  const auto found = Of(Kind::RawCode, o);
  for (size_t i = 0; i < cases.size(); ++i) {
    // The closing colon keeps T1 from matching T10 should the table grow past ten rows.
    const std::string path = "Canvas/T" + std::to_string(i) + ":";
    const bool hit = std::any_of(found.begin(), found.end(), [&](const std::string& f) { return f.rfind(path, 0) == 0; });
    EXPECT_EQ(hit, cases[i].raw) << cases[i].shown;
  }
}

TEST_F(ScreenCheckTest, ACountdownBelowZero) {
  Label("Late", canvasRect(), {0, 200}, {600, 60}, "剩餘 -1:05:09");
  Label("Days", canvasRect(), {0, 0}, {600, 60}, "-2天");
  Label("Running", canvasRect(), {0, -200}, {600, 60}, "剩餘 00:10:00");
  // A minus before a percentage is an ordinary value, not a time that ran out.
  Label("Minus", canvasRect(), {0, -400}, {600, 60}, "速度-10%");
  const auto found = Of(Kind::Countdown);
  ASSERT_EQ(found.size(), 2u) << ::testing::PrintToString(found);
  EXPECT_EQ(found[0].rfind("Canvas/Late:", 0), 0u);
  EXPECT_EQ(found[1].rfind("Canvas/Days:", 0), 0u);
}

TEST_F(ScreenCheckTest, WhatAModalCoverHidesIsOutOfPlay) {
  ButtonAt("Behind", {0, 0}, {200, 100});
  Label("Under", canvasRect(), {0, 300}, {400, 60}, "主畫面");
  // Fills the whole canvas, unlike Card above, so what lies beneath it is left out rather than
  // reported as covered, even at alpha 0.6.
  auto* dim = ImageAt("Dim", canvasRect(), {}, {1080, 1920});
  dim->color.a = 0.6f;
  Label("OnTop", canvasRect(), {0, 600}, {400, 60}, "對話框");
  for (Kind k : {Kind::Unreachable, Kind::TextCovered}) EXPECT_TRUE(Of(k).empty()) << screencheck::KindName(k);
}

}  // namespace
