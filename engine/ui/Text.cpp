/*
 * Turns marked-up text into styled runs, and runs into measured, wrapped lines. Tokenize finds and
 * pairs the tags, ParseRichText walks the tokens with a stack of styles, and Layout flattens the
 * resulting runs into per-glyph arrays that BreakLines cuts into spans. The preferred sizes and
 * Lines each run Layout afresh, since the label keeps no laid-out result. The glyph measure and
 * its generation counter are shared by the whole process, so replacing the measure affects every
 * label.
 */
#include "engine/ui/Text.hpp"

#include "engine/core/Utf8.hpp"

#include <nlohmann/json.hpp>
#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/assets/Registry.hpp"

namespace engine {
namespace {

// Built on first use, so a static initialiser elsewhere can already set a measure.
Text::GlyphMeasure& measure() {
  static Text::GlyphMeasure m;
  return m;
}
uint64_t& measureGeneration() {
  static uint64_t generation = 0;
  return generation;
}

// For a tag, raw keeps the spelling with its brackets, so a tag that finds no partner can still be
// shown as written.
struct Token {
  enum Kind { Plain, Open, Close } kind = Plain;
  std::string raw;   // the text as written
  std::string name;  // tag name
  std::string value; // tag argument
  int partner = -1;  // matched open/close index
};

// Tells whether body is a known tag with a usable argument. On false, t may be partly filled, and
// Tokenize drops it.
bool ParseTag(const std::string& body, Token& t) {
  // body is what lies between '<' and '>'
  if (body.empty()) return false;
  if (body[0] == '/') {
    t.kind = Token::Close;
    t.name = body.substr(1);
    return t.name == "color" || t.name == "size" || t.name == "b" || t.name == "i";
  }
  t.kind = Token::Open;
  size_t eq = body.find('=');
  t.name = body.substr(0, eq);
  t.value = eq == std::string::npos ? "" : body.substr(eq + 1);
  // The length test keeps a lone quote from counting as both the opening and the closing one.
  if (t.value.size() >= 2 && (t.value.front() == '"' || t.value.front() == '\'') && t.value.back() == t.value.front())
    t.value = t.value.substr(1, t.value.size() - 2);
  if (t.name == "b" || t.name == "i") return eq == std::string::npos;
  if (t.name == "color") {
    Color c;
    // The colour is parsed here only to validate it. ParseRichText parses the value again,
    // choosing by the same leading '#', so the two places must accept the same forms.
    if (!t.value.empty() && t.value[0] == '#') return ReadColor(json(t.value), c);
    return RichTextColorByName(t.value, c);
  }
  if (t.name == "size") {
    if (t.value.empty()) return false;
    char* end = nullptr;
    long v = std::strtol(t.value.c_str(), &end, 10);
    // Trailing characters, zero and negatives are refused. The upper bound also rejects strtol's
    // overflow result and lets ParseRichText use atoi unchecked.
    return end && *end == 0 && v > 0 && v < 10000;
  }
  return false;
}

std::vector<Token> Tokenize(const std::string& s) {
  std::vector<Token> out;
  std::string plain;
  auto flush = [&] {
    if (!plain.empty()) out.push_back({Token::Plain, plain, "", "", -1});
    plain.clear();
  };
  size_t i = 0;
  while (i < s.size()) {
    if (s[i] == '<') {
      size_t close = s.find('>', i + 1);
      size_t nextOpen = s.find('<', i + 1);
      // A '<' followed by another '<' before any '>' cannot open a tag: in "a<b<i>x</i>" the first
      // '<' is text and the scan still finds <i>.
      if (close != std::string::npos && (nextOpen == std::string::npos || close < nextOpen)) {
        Token t;
        t.raw = s.substr(i, close - i + 1);
        if (ParseTag(s.substr(i + 1, close - i - 1), t)) {
          flush();
          out.push_back(t);
          i = close + 1;
          continue;
        }
      }
    }
    plain += s[i++];
  }
  flush();
  // Pair tags: a close matches the innermost open of its name; anything left alone is text.
  std::vector<int> stack;
  // For "<b><i>x</i></b>" the tokens are 0 to 4: the close at 3 pairs with 1, which is popped, and
  // the close at 4 then pairs with 0.
  for (int k = 0; k < int(out.size()); ++k) {
    if (out[k].kind == Token::Open) {
      stack.push_back(k);
    } else if (out[k].kind == Token::Close) {
      if (!stack.empty() && out[stack.back()].name == out[k].name) {
        out[k].partner = stack.back();
        out[stack.back()].partner = k;
        stack.pop_back();
      }
    }
  }
  for (auto& t : out)
    if (t.kind != Token::Plain && t.partner < 0) t.kind = Token::Plain;
  return out;
}

}  // namespace

bool RichTextColorByName(const std::string& name, Color& out) {
  static const std::map<std::string, uint32_t> named{
      {"aqua", 0x00ffffff}, {"black", 0x000000ff}, {"blue", 0x0000ffff}, {"brown", 0xa52a2aff}, {"cyan", 0x00ffffff},
      {"darkblue", 0x0000a0ff}, {"fuchsia", 0xff00ffff}, {"green", 0x008000ff}, {"grey", 0x808080ff}, {"gray", 0x808080ff},
      {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff}, {"magenta", 0xff00ffff}, {"maroon", 0x800000ff}, {"navy", 0x000080ff},
      {"olive", 0x808000ff}, {"orange", 0xffa500ff}, {"purple", 0x800080ff}, {"red", 0xff0000ff}, {"silver", 0xc0c0c0ff},
      {"teal", 0x008080ff}, {"white", 0xffffffff}, {"yellow", 0xffff00ff}};
  auto it = named.find(name);
  if (it == named.end()) return false;
  uint32_t v = it->second;
  // Entries are packed as RRGGBBAA: orange, 0xffa500ff, unpacks to 255, 165, 0, 255.
  out = Color::FromRgba8(uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v));
  return true;
}

// The bottom of the style stack is the base style. Tokenize leaves only paired, properly nested
// tags, so each close undoes the latest open.
std::vector<TextRun> ParseRichText(const std::string& markup, Color baseColor, int baseSize, bool baseBold, bool baseItalic) {
  std::vector<TextRun> runs;
  std::vector<TextRun> styles{{"", baseColor, baseSize, baseBold, baseItalic}};
  for (auto& t : Tokenize(markup)) {
    if (t.kind == Token::Plain) {
      const TextRun& st = styles.back();
      // Comparing with the last run joins text across tags that changed nothing visible:
      // "x<b></b>y" gives one run, "xy".
      if (!runs.empty() && runs.back().color == st.color && runs.back().size == st.size && runs.back().bold == st.bold &&
          runs.back().italic == st.italic)
        runs.back().text += t.raw;
      else
        runs.push_back({t.raw, st.color, st.size, st.bold, st.italic});
    } else if (t.kind == Token::Open) {
      // A copy, not a reference, because the push_back below may move the stack's storage.
      TextRun st = styles.back();
      if (t.name == "b") st.bold = true;
      else if (t.name == "i") st.italic = true;
      else if (t.name == "size") st.size = std::atoi(t.value.c_str());
      else if (t.name == "color") {
        if (t.value[0] == '#') ReadColor(json(t.value), st.color);
        else RichTextColorByName(t.value, st.color);
      }
      styles.push_back(st);
    } else if (styles.size() > 1) {
      styles.pop_back();
    }
  }
  return runs;
}

// The base style passed here has no effect on the result, as only the text of the runs is kept.
// Unpaired tags stay in it.
std::string StripRichText(const std::string& markup) {
  std::string out;
  for (auto& r : ParseRichText(markup, Color::white(), 14)) out += r.text;
  return out;
}

// An empty function brings back the built-in advances. The counter rises on every call, even if
// the same measure is set again.
void Text::SetGlyphMeasure(GlyphMeasure m) {
  measure() = std::move(m);
  ++measureGeneration();
}

uint64_t Text::GlyphMeasureGeneration() { return measureGeneration(); }

float Text::MeasureGlyph(uint32_t cp, int size, bool bold) {
  if (measure()) return measure()(cp, size, bold);
  // Without a measure, bold makes no difference: at size 20 a wide glyph advances 20 and any other
  // 11.
  bool wide = (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
              (cp >= 0xFF00 && cp <= 0xFFEF);
  return float(size) * (wide ? 1.f : 0.55f);
}

std::vector<TextRun> Text::runs() const {
  bool bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
  bool italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
  // With markup off there is one run even for empty text, whereas ParseRichText returns none for
  // it.
  if (!supportRichText) return {{text, color, fontSize, bold, italic}};
  return ParseRichText(text, color, fontSize, bold, italic);
}

namespace {

bool IsClosingPunctuation(uint32_t cp) {
  static constexpr char32_t kClosing[] = U"!),.:;?]}%\u00BB\u2019\u201D\u2026\u3001\u3002\u3009\u300B\u300D\u300F"
                                         U"\u3011\u3015\u3017\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D";
  for (char32_t c : kClosing)
    if (c == cp) return true;
  return false;
}

// Letters, digits and the marks inside words and numbers ("v1.0.2", "don't", "x_y").
bool IsWordCharacter(uint32_t cp) {
  return (cp >= '0' && cp <= '9') || (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') || cp == '.' || cp == '-' ||
         cp == '_' || cp == '\'';
}

// A line may end before glyph i (i > 0) of the same paragraph.
bool MayBreakBefore(const std::vector<uint32_t>& cps, size_t i) {
  if (IsClosingPunctuation(cps[i])) return false;
  return !(IsWordCharacter(cps[i - 1]) && IsWordCharacter(cps[i]));
}

}  // namespace

// Greedy: glyphs are added until one would pass wrapWidth. With "ab cd", 10 per glyph and a width
// of 45, 'd' overflows at index 4, the cut backs up to 3, the line is [0, 3) and 'c' is counted
// again in the new width.
std::vector<Text::LineSpan> Text::BreakLines(const std::vector<uint32_t>& cps, const std::vector<float>& adv,
                                             float wrapWidth) {
  std::vector<LineSpan> lines;
  size_t begin = 0;
  float width = 0;
  for (size_t i = 0; i < cps.size(); ++i) {
    if (cps[i] == '\n') {
      lines.push_back({begin, i});
      begin = i + 1;
      width = 0;
      continue;
    }
    if (wrapWidth > 0 && i > begin && width + adv[i] > wrapWidth) {
      // Back up to the last place a line may end; with none, the glyph that overflows starts
      // the next line, except closing punctuation, which stays on this one.
      size_t cut = i;
      while (cut > begin && !MayBreakBefore(cps, cut)) --cut;
      if (cut == begin) cut = IsClosingPunctuation(cps[i]) ? i + 1 : i;
      // A cut of i + 1 means closing punctuation hangs past the edge: no line is pushed, and the
      // next glyph is tested in its turn.
      if (cut <= i) {
        lines.push_back({begin, cut});
        begin = cut;
        width = 0;
        for (size_t k = begin; k < i; ++k) width += adv[k];
      }
    }
    width += adv[i];
  }
  // A text that ends in a line break shows no empty line after it.
  if (begin < cps.size() || lines.empty()) lines.push_back({begin, cps.size()});
  return lines;
}

// glyphs, cps and adv share one index across all runs, so a line may break inside a run or span
// several.
Text::Laid Text::Layout(float wrapWidth) const {
  struct Glyph {
    uint32_t cp;
    std::string bytes;
    int size;
  };
  std::vector<Glyph> glyphs;
  std::vector<uint32_t> cps;
  std::vector<float> adv;
  for (auto& r : runs()) {
    size_t i = 0;
    while (i < r.text.size()) {
      size_t start = i;
      uint32_t cp = engine::utf8::Next(r.text, i);
      glyphs.push_back({cp, r.text.substr(start, i - start), r.size});
      cps.push_back(cp);
      adv.push_back(cp == '\n' ? 0.f : MeasureGlyph(cp, r.size, r.bold));
    }
  }
  Laid out;
  for (const LineSpan& span : BreakLines(cps, adv, wrapWidth)) {
    std::string line;
    float w = 0;
    int lineMax = 0;
    for (size_t k = span.begin; k < span.end; ++k) {
      line += glyphs[k].bytes;
      w += adv[k];
      lineMax = std::max(lineMax, glyphs[k].size);
    }
    out.lines.push_back(std::move(line));
    out.width = std::max(out.width, w);
    // The label's own size is the floor, which gives empty lines a height and keeps small runs
    // from shrinking theirs. At fontSize 20 and spacing 1 a line is 23 high, or 46 if it holds a
    // run of size 40.
    out.height += float(std::max(lineMax, fontSize)) * 1.15f * lineSpacing;
  }
  return out;
}

float Text::preferredWidth() const { return Layout(0).width; }

float Text::preferredHeight() const {
  // Zero, kept in Overflow mode or without a RectTransform, makes BreakLines end lines only at
  // '\n'.
  float w = 0;
  if (horizontalOverflow == HorizontalWrapMode::Wrap)
    if (auto* rt = rectTransform()) w = rt->rect().width;
  return Layout(w).height;
}

std::vector<std::string> Text::Lines() const {
  float w = 0;
  if (horizontalOverflow == HorizontalWrapMode::Wrap)
    if (auto* rt = rectTransform()) w = rt->rect().width;
  return Layout(w).lines;
}

}  // namespace engine
