// Text: a label in its rectangle, with rich-text markup (<color=#RRGGBB>, <color=#RRGGBBAA>,
// <color=name>, <size=N>, <b>, <i>, nested). A tag without its closing partner, a closing
// tag without an opener and an unknown tag are shown as plain text, never an error.
// Sizes are measured with a glyph measure that the drawing backend may replace (headless:
// CJK glyphs one em wide, others 0.55 em).
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Graphic.hpp"

namespace engine {

enum class TextAnchor {
  UpperLeft = 0, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};

struct TextRun {
  std::string text;
  Color color;
  int size = 14;
  bool bold = false;
  bool italic = false;
  bool operator==(const TextRun&) const = default;
};

// Splits markup into styled runs; adjacent runs of one style are merged.
std::vector<TextRun> ParseRichText(const std::string& markup, Color baseColor, int baseSize, bool baseBold = false,
                                   bool baseItalic = false);
// The visible characters of the markup.
std::string StripRichText(const std::string& markup);
// Named colours accepted by <color=name>.
bool RichTextColorByName(const std::string& name, Color& out);

class Text : public Graphic {
 public:
  Text() { drawKind_ = DrawKind::Text; }
  enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
  enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };
  enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

  std::string text;
  std::string font = "Arial";
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  float lineSpacing = 1;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool supportRichText = true;

  std::vector<TextRun> runs() const;
  // Width of the text on one line per explicit line break; height of its lines when wrapped
  // to the rectangle's width (unwrapped in Overflow mode).
  float preferredWidth() const;
  float preferredHeight() const;
  // The lines as laid out in the current rectangle.
  std::vector<std::string> Lines() const;

  // Advance of one code point at a pixel size.
  using GlyphMeasure = std::function<float(uint32_t codepoint, int size, bool bold)>;
  static void SetGlyphMeasure(GlyphMeasure m);
  static float MeasureGlyph(uint32_t codepoint, int size, bool bold);
  // Changes whenever the measure is replaced: what was laid out with another measure is stale.
  static uint64_t GlyphMeasureGeneration();

  // Where wrapped lines end, for glyphs of the given code points and advances ('\n' ends a
  // line and belongs to none): each line as [begin, end) glyph indexes. A line never starts
  // with closing punctuation and a run of Latin letters or digits stays whole, unless it is
  // wider than the line by itself. A wrap width of 0 or less wraps only at '\n'.
  struct LineSpan {
    size_t begin = 0, end = 0;
  };
  static std::vector<LineSpan> BreakLines(const std::vector<uint32_t>& codepoints, const std::vector<float>& advances,
                                          float wrapWidth);

 private:
  struct Laid {
    std::vector<std::string> lines;
    float width = 0;
    float height = 0;
  };
  Laid Layout(float wrapWidth) const;
};

}  // namespace engine
