/*
 * Turns cell text into numbers, booleans and lists, and holds two text helpers for table loading.
 * The lenient conversions try a short fast path, read non-numeric text as 0, and only then throw
 * for number-like text that breaks a rule. The strict ones check the shape first and have no such
 * fallback to 0. List conversions apply the lenient single-value form to each piece, so one bad
 * piece fails the whole list. Failures are CellError, to which BuildRows adds table, line and
 * column.
 */
#include "game/staticdata/TableCell.hpp"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "game/staticdata/StaticDataError.hpp"
#include "game/staticdata/TableSchema.hpp"

namespace game::cell {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool HasDigit(std::string_view text) {
  for (char c : text)
    if (IsDigit(c)) return true;
  return false;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Text already known to match the number pattern and to hold a digit.
float NumberToFloat(std::string_view text) {
  float fast = 0;
  if (ShortDecimal(text, fast)) return fast;
  std::string_view body = text;
  // std::from_chars takes a leading minus but not a plus, so "+5" would fail without this.
  if (!body.empty() && body.front() == '+') body.remove_prefix(1);
  float value = 0;
  auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
  if (ec == std::errc::result_out_of_range) {
    // Overflow becomes infinity, underflow a tiny value or 0, as a float conversion does.
    std::string copy(body);
    // strtof needs a terminated string, which a view into a cell does not promise; hence the copy.
    return std::strtof(copy.c_str(), nullptr);
  }
  if (ec != std::errc() || ptr != body.data() + body.size()) throw CellError("not a number: " + Quoted(text));
  return value;
}

int64_t DigitsToLong(std::string_view text) {
  std::string_view body = text;
  if (!body.empty() && body.front() == '+') body.remove_prefix(1);
  int64_t value = 0;
  auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
  if (ec == std::errc::result_out_of_range) throw CellError("beyond the 64-bit range: " + Quoted(text));
  if (ec != std::errc() || ptr != body.data() + body.size()) throw CellError("not an integer: " + Quoted(text));
  return value;
}

// Needed after IsNumeric, whose pattern also matches "+", "." and "-.".
void RequireDigit(std::string_view text) {
  if (!HasDigit(text)) throw CellError("a number without a digit: " + Quoted(text));
}

}  // namespace

bool IsNumeric(std::string_view text) {
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  if (i < text.size() && text[i] == '.') ++i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  // Text left over means no match: "1.2.3" stops at the second point with i = 3 of 5.
  return i == text.size();
}

int ToInt(std::string_view text) {
  int small = 0;
  if (SmallInteger(text, small)) return small;
  if (text.empty() || !IsNumeric(text)) return 0;
  RequireDigit(text);
  float f = NumberToFloat(text);
  // INT_MAX has no exact float, but 2147483648 has. Clamping must come before the cast, which is
  // undefined for values outside int; infinity is caught here too.
  if (f >= 2147483648.0f) return INT_MAX;
  if (f <= -2147483648.0f) return INT_MIN;
  return static_cast<int>(f);
}

float ToFloat(std::string_view text) {
  if (text.empty() || !IsNumeric(text)) return 0.f;
  RequireDigit(text);
  return NumberToFloat(text);
}

int64_t ToLong(std::string_view text) {
  int small = 0;
  if (SmallInteger(text, small)) return small;
  if (text.empty() || !IsNumeric(text)) return 0;
  RequireDigit(text);
  // Checked after the numeric test, so "abc" reads 0 while "1.5" throws.
  if (text.find('.') != std::string_view::npos) throw CellError("a fraction in a 64-bit integer cell: " + Quoted(text));
  return DigitsToLong(text);
}

bool ToBool(std::string_view text) {
  if (text.size() != 4) return false;
  static constexpr char kTrue[] = "TRUE";
  for (size_t i = 0; i < 4; ++i) {
    char c = text[i];
    // Upper-cases ASCII letters only, independent of the locale: "True" passes, "1" does not.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != kTrue[i]) return false;
  }
  return true;
}

namespace {
// Counts what ForEachPiece will deliver, so the list allocates once: "1;;3" has two separators and
// three pieces.
size_t PieceCount(std::string_view text, char split) {
  if (text.empty()) return 0;
  size_t n = 1;
  for (char c : text) n += c == split;
  return n;
}
}  // namespace

StringList ToStrings(std::string_view text, char split) {
  StringList out;
  out.reserve(PieceCount(text, split));
  ForEachPiece(text, split, [&](std::string_view p) { out.emplace_back(p); });
  return out;
}

IntList ToInts(std::string_view text, char split) {
  IntList out;
  out.reserve(PieceCount(text, split));
  // An empty piece reads 0, keeping later positions in place: "1;;3" gives 1, 0, 3.
  ForEachPiece(text, split, [&](std::string_view p) { out.push_back(ToInt(p)); });
  return out;
}

LongList ToLongs(std::string_view text, char split) {
  LongList out;
  out.reserve(PieceCount(text, split));
  ForEachPiece(text, split, [&](std::string_view p) { out.push_back(ToLong(p)); });
  return out;
}

FloatList ToFloats(std::string_view text, char split) {
  FloatList out;
  out.reserve(PieceCount(text, split));
  ForEachPiece(text, split, [&](std::string_view p) { out.push_back(ToFloat(p)); });
  return out;
}

namespace {
bool IsPlainInteger(std::string_view text) {
  size_t i = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
  // Refuses empty text and a lone sign, which would otherwise pass the loop without a digit.
  if (i == text.size()) return false;
  for (; i < text.size(); ++i)
    if (!IsDigit(text[i])) return false;
  return true;
}
}  // namespace

int StrictInt(std::string_view text) {
  // Parsed as 64 bits first, so 3000000000 is refused by the range check instead of wrapping.
  int64_t v = StrictLong(text);
  if (v < INT_MIN || v > INT_MAX) throw CellError("beyond the 32-bit range: " + Quoted(text));
  return static_cast<int>(v);
}

int64_t StrictLong(std::string_view text) {
  if (!IsPlainInteger(text)) throw CellError("not an integer: " + Quoted(text));
  return DigitsToLong(text);
}

float StrictFloat(std::string_view text) {
  if (text.empty() || !IsNumeric(text) || !HasDigit(text)) throw CellError("not a decimal number: " + Quoted(text));
  return NumberToFloat(text);
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // An empty pattern would match at start again and again without advancing.
  if (from.empty()) return;
  std::string out;
  size_t start = 0;
  for (;;) {
    size_t hit = text.find(from, start);
    if (hit == std::string::npos) break;
    out.append(text, start, hit - start);
    out.append(to);
    // Resumes behind the match in the source, so inserted text is not searched again: replacing
    // "a" by "aa" in "aaa" gives six letters and ends.
    start = hit + from.size();
  }
  // A hit moves start past a non-empty pattern, so 0 means nothing was found and text stays
  // untouched.
  if (start == 0) return;
  out.append(text, start, std::string::npos);
  text = std::move(out);
}

}  // namespace game::cell

namespace game::table {

void RequireDistinctNames(const std::string_view* names, size_t count, int fileLine) {
  // The table name is left empty because it is not known here; BuildRows fills it in.
  auto fail = [&](size_t i) { throw StaticDataError("", fileLine, std::string(names[i]), "two columns have this name"); };
  constexpr size_t kSlots = 256;
  // Beyond 128 names a pairwise comparison takes over. The set below is thus at most half full,
  // and each probe reaches an empty slot.
  if (count > kSlots / 2) {
    for (size_t i = 0; i < count; ++i)
      for (size_t j = 0; j < i && !names[i].empty(); ++j)
        if (names[j] == names[i]) fail(i);
    return;
  }
  // A small open-addressing set of the names seen so far (slot: position + 1).
  uint16_t slots[kSlots] = {};
  for (size_t i = 0; i < count; ++i) {
    if (names[i].empty()) continue;
    // The mask works as a remainder because kSlots is a power of two.
    size_t h = KeyIndex<Text>::HashText(names[i]) & (kSlots - 1);
    for (; slots[h] != 0; h = (h + 1) & (kSlots - 1))
      if (names[slots[h] - 1] == names[i]) fail(i);
    // Stored plus one so that 0 can mean empty: for "a", "b", "a" the third name meets slot value
    // 1, compares equal to names[0] and is reported.
    slots[h] = static_cast<uint16_t>(i + 1);
  }
}

}  // namespace game::table
