// Cell conversions of the static tables. Lenient where the table format is lenient (a cell that is
// not a number reads 0), loud where a valid table can never be wrong (a number with no digit, a
// fraction in a 64-bit cell): those throw CellError and the loader names table, line and column.
// Config values use the strict forms, which accept nothing but a well-formed number.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

using IntList = std::vector<int>;
using LongList = std::vector<int64_t>;
using FloatList = std::vector<float>;
using StringList = std::vector<std::string>;

namespace cell {

// Whole text matches ^[+-]?\d*[.]?\d*$ (so "", "+", "." and "-." match too).
bool IsNumeric(std::string_view text);

// Plain digits with an optional sign, short enough to be exact in a float: read directly, which
// gives the same value as the float step and is much faster.
[[gnu::always_inline]] inline bool SmallInteger(std::string_view text, int& out) {
  size_t i = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
  if (i == text.size() || text.size() - i > 7) return false;
  int v = 0;
  for (size_t k = i; k < text.size(); ++k) {
    if (text[k] < '0' || text[k] > '9') return false;
    v = v * 10 + (text[k] - '0');
  }
  out = text[0] == '-' ? -v : v;
  return true;
}

// Up to 7 digits, an optional sign and point: the digits and the power of ten are both exact in a
// float, so one division is correctly rounded and gives what the full decimal conversion gives.
[[gnu::always_inline]] inline bool ShortDecimal(std::string_view text, float& out) {
  static constexpr float kPow10[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f};
  size_t i = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
  int digits = 0;
  int fraction = -1;  // digits after the point; -1 before it
  int32_t m = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c == '.') {
      if (fraction >= 0) return false;
      fraction = 0;
      continue;
    }
    if (c < '0' || c > '9' || ++digits > 7) return false;
    m = m * 10 + (c - '0');
    if (fraction >= 0) ++fraction;
  }
  if (digits == 0) return false;
  float v = static_cast<float>(m) / kPow10[fraction < 0 ? 0 : fraction];
  out = text[0] == '-' ? -v : v;
  return true;
}

// 0 for empty or non-numeric text; else read through a 32-bit float and truncated toward zero,
// clamped to the 32-bit range (so 123456789 reads 123456792).
int ToInt(std::string_view text);
float ToFloat(std::string_view text);
// 0 for empty or non-numeric text; a '.' or a value beyond 64 bits throws.
int64_t ToLong(std::string_view text);
// True exactly when the upper-cased text is "TRUE".
bool ToBool(std::string_view text);

// Empty text: empty list. Otherwise split at every separator, empty pieces kept, nothing trimmed.
template <class F>
void ForEachPiece(std::string_view text, char split, F&& f) {
  if (text.empty()) return;
  size_t start = 0;
  for (;;) {
    size_t end = text.find(split, start);
    if (end == std::string_view::npos) {
      f(text.substr(start));
      return;
    }
    f(text.substr(start, end - start));
    start = end + 1;
  }
}

StringList ToStrings(std::string_view text, char split = ';');
IntList ToInts(std::string_view text, char split = ';');
LongList ToLongs(std::string_view text, char split = ';');
FloatList ToFloats(std::string_view text, char split = ';');

// Strict forms: optional sign and digits only (ints), or a plain decimal with at least one digit
// (floats); anything else, or a value out of range, throws CellError.
int StrictInt(std::string_view text);
int64_t StrictLong(std::string_view text);
float StrictFloat(std::string_view text);

// Every occurrence of from replaced by to, left to right, in one pass.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to);

}  // namespace cell

// Reading a cell into a row field of each column type.
inline void ReadCell(std::string_view c, std::string& out) { out.assign(c.data(), c.size()); }
[[gnu::always_inline]] inline void ReadCell(std::string_view c, int& out) {
  if (!cell::SmallInteger(c, out)) out = cell::ToInt(c);
}
[[gnu::always_inline]] inline void ReadCell(std::string_view c, float& out) {
  if (!cell::ShortDecimal(c, out)) out = cell::ToFloat(c);
}
[[gnu::always_inline]] inline void ReadCell(std::string_view c, int64_t& out) {
  int small = 0;
  out = cell::SmallInteger(c, small) ? small : cell::ToLong(c);
}
inline void ReadCell(std::string_view c, bool& out) { out = cell::ToBool(c); }
inline void ReadCell(std::string_view c, StringList& out) { out = cell::ToStrings(c); }
inline void ReadCell(std::string_view c, IntList& out) { out = cell::ToInts(c); }
inline void ReadCell(std::string_view c, LongList& out) { out = cell::ToLongs(c); }
inline void ReadCell(std::string_view c, FloatList& out) { out = cell::ToFloats(c); }

}  // namespace game
