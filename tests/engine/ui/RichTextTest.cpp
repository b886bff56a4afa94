// Rich-text markup: nested tags, and tags left open or closed without an opener shown as text.
#include <gtest/gtest.h>

#include "engine/ui/Text.hpp"

using namespace engine;

namespace {

// A table of markup strings is parsed and compared, run by run, with the text, colour, size and
// style each piece should have. The base style passed in, white at size 14, is what untagged text
// and rejected tags must come back with.
constexpr Color W = Color::white();
constexpr Color Red{1, 0, 0, 1};

TEST(RichTextTest, ParsesNestedTagsAndShowsBrokenOnesAsText) {
  struct Case {
    const char* markup;
    std::vector<TextRun> runs;
  };
  const Color green = Color::FromRgba8(0x7F, 0xF9, 0x27);
  // A closing tag counts only when it matches the innermost open one. In
  // "<b><color=red>x</b></color>" the </b> meets an open colour, so it stays as red text, and the
  // <b> is left unclosed and shown as well.
  const Case cases[] = {
      {"plain 文本", {{"plain 文本", W, 14}}},
      {"", {}},
      {"<color=#7FF927>+5</color> gold", {{"+5", green, 14}, {" gold", W, 14}}},
      {"<color=red><b>x</b>y</color>", {{"x", Red, 14, true}, {"y", Red, 14}}},
      {"<size=20>a<size=30>b</size>c</size>", {{"a", W, 20}, {"b", W, 30}, {"c", W, 20}}},
      {"<color=#00FF0080>half</color>", {{"half", Color::FromRgba8(0, 255, 0, 128), 14}}},
      {"<i>slant</i>", {{"slant", W, 14, false, true}}},
      // Unclosed, stray and unknown tags, and bad values, are plain text.
      {"<color=#FF0000>oops", {{"<color=#FF0000>oops", W, 14}}},
      {"a</color>b", {{"a</color>b", W, 14}}},
      {"<u>x</u>", {{"<u>x</u>", W, 14}}},
      {"<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", W, 14}}},
      {"<color=nocolour>x</color>", {{"<color=nocolour>x</color>", W, 14}}},
      {"<size=-3>x</size>", {{"<size=-3>x</size>", W, 14}}},
      {"<b><color=red>x</b></color>", {{"<b>", W, 14}, {"x</b>", Red, 14}}},
      {"a < b > c <", {{"a < b > c <", W, 14}}},
      {"<<b>>x</b>", {{"<", W, 14}, {">x", W, 14, true}}},
  };
  for (auto& c : cases) {
    auto runs = ParseRichText(c.markup, W, 14);
    // This must stop the test on a mismatch, because the loop below indexes both lists by the
    // parsed count.
    ASSERT_EQ(runs.size(), c.runs.size()) << c.markup;
    for (size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].text, c.runs[i].text) << c.markup;
      EXPECT_EQ(runs[i].color, c.runs[i].color) << c.markup << " run " << i;
      EXPECT_EQ(runs[i].size, c.runs[i].size) << c.markup;
      EXPECT_EQ(runs[i].bold, c.runs[i].bold) << c.markup;
      EXPECT_EQ(runs[i].italic, c.runs[i].italic) << c.markup;
    }
  }
  // Tags are removed and multi-byte characters kept whole.
  EXPECT_EQ(StripRichText("<color=#FF4A46>不足</color>，还差<b>3</b>"), "不足，还差3");
}

}  // namespace
