// How a table is declared: one line per column (type, name) builds the row record's field and the
// column list that both checks the header and fills the field. Keyed tables keep file order beside
// a key index; list tables keep every row.
#pragma once
#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/staticdata/CSVReader.hpp"
#include "game/staticdata/StaticDataError.hpp"
#include "game/staticdata/TableCell.hpp"
#include "game/staticdata/TableText.hpp"

namespace game {

// Reads the named table's text through StaticDataInterface (folder and fall-back as LoadCSV);
// throws StaticDataError when the text is missing or empty.
std::string LoadTableText(const std::string& csvName);

namespace table {

enum class CellKind { String, Int, Float, Long, Bool, StringList, IntList, LongList, FloatList };

template <class T>
constexpr CellKind KindOf() {
  if constexpr (std::is_same_v<T, std::string>) return CellKind::String;
  else if constexpr (std::is_same_v<T, int>) return CellKind::Int;
  else if constexpr (std::is_same_v<T, float>) return CellKind::Float;
  else if constexpr (std::is_same_v<T, int64_t>) return CellKind::Long;
  else if constexpr (std::is_same_v<T, bool>) return CellKind::Bool;
  else if constexpr (std::is_same_v<T, StringList>) return CellKind::StringList;
  else if constexpr (std::is_same_v<T, IntList>) return CellKind::IntList;
  else if constexpr (std::is_same_v<T, LongList>) return CellKind::LongList;
  else {
    static_assert(std::is_same_v<T, FloatList>, "no cell rule for this field type");
    return CellKind::FloatList;
  }
}

// The field type a declared column type is kept as: texts and lists point into the table's store.
template <class T>
struct FieldType {
  using type = T;
};
template <>
struct FieldType<std::string> {
  using type = Text;
};
template <>
struct FieldType<StringList> {
  using type = Span<Text>;
};
template <>
struct FieldType<IntList> {
  using type = Span<int>;
};
template <>
struct FieldType<LongList> {
  using type = Span<int64_t>;
};
template <>
struct FieldType<FloatList> {
  using type = Span<float>;
};
template <class T>
using FieldOf = typename FieldType<T>::type;

// Reading a cell into a field. Scalars convert; a text cell is cut in place (the byte after it
// becomes the '\0' its c_str() needs); list values go to the store's pools, text pieces cut in
// place as well.
template <class T>
[[gnu::always_inline]] inline void ReadField(std::string_view c, T& out, Store&) {
  ReadCell(c, out);
}
// An optional sign and 1 to 7 digits (what cell::SmallInteger accepts), read from the 8 bytes
// that start where the cell starts, without a loop over the digits (and without reading the
// bytes before it, which a text cell may just have cut). False, for the caller to take the
// general path, when the text is anything else or the table text ends within those 8 bytes.
[[gnu::always_inline]] inline bool WordDigits(std::string_view c, const char* textEnd, uint32_t& magnitude,
                                              bool& negative) {
  const size_t n = c.size();
  const char* p = c.data();
  if (n == 1) {
    // Most number cells are one digit.
    const uint32_t d = static_cast<uint32_t>(static_cast<unsigned char>(p[0])) - '0';
    magnitude = d;
    negative = false;
    return d < 10;
  }
  if (n - 1 >= 8 || textEnd - p < 8) return false;
  const size_t sign = (p[0] == '-' || p[0] == '+') ? 1 : 0;
  const size_t digits = n - sign;
  if (digits - 1 >= 7) return false;
  uint64_t w;
  std::memcpy(&w, p, 8);
  // The cell's bytes to the top of the word, and the bytes below its digits become '0's: leading
  // zeros keep the value.
  w <<= 8 * (8 - n);
  constexpr uint64_t kZeros = 0x3030303030303030ull, kHigh = 0xF0F0F0F0F0F0F0F0ull;
  const uint64_t keep = ~uint64_t{0} << (8 * (8 - digits));
  w = (w & keep) | (kZeros & ~keep);
  // Every byte a digit: its high nibble is 3 before and after adding 6 (a carry out of a byte
  // only comes from a byte that already fails).
  if ((w & kHigh) != kZeros || ((w + 0x0606060606060606ull) & kHigh) != kZeros) return false;
  uint64_t v = w - kZeros;
  v = v * 10 + (v >> 8);
  v = (((v & 0x000000FF000000FFull) * (100 + (1000000ull << 32))) +
       (((v >> 16) & 0x000000FF000000FFull) * (1 + (10000ull << 32)))) >>
      32;
  magnitude = static_cast<uint32_t>(v);
  negative = p[0] == '-';
  return true;
}
[[gnu::always_inline]] inline void ReadNumber(std::string_view c, const char* textEnd, int& out) {
  uint32_t m;
  bool negative;
  if (WordDigits(c, textEnd, m, negative))
    out = negative ? -static_cast<int>(m) : static_cast<int>(m);
  else
    ReadCell(c, out);
}
[[gnu::always_inline]] inline void ReadNumber(std::string_view c, const char* textEnd, int64_t& out) {
  uint32_t m;
  bool negative;
  if (WordDigits(c, textEnd, m, negative))
    out = negative ? -static_cast<int64_t>(m) : static_cast<int64_t>(m);
  else
    ReadCell(c, out);
}
// An optional sign, then 1 to 7 digits with at most one '.' among or around them, read from the
// 8 bytes that start where the cell starts, as ShortDecimal reads it: the digits over the power of
// ten of those after the point, one correctly rounded division. False, for the general path,
// otherwise.
[[gnu::always_inline]] inline bool WordDecimal(std::string_view c, const char* textEnd, float& out) {
  const size_t n = c.size();
  const char* p = c.data();
  if (n - 2 >= 7 || textEnd - p < 8) return false;
  const size_t sign = (p[0] == '-' || p[0] == '+') ? 1 : 0;
  const size_t body = n - sign;  // at most 8 bytes, all within the word
  if (body < 2) return false;
  uint64_t w;
  std::memcpy(&w, p, 8);
  w >>= 8 * sign;  // byte k holds the body's k-th character (the top byte is 0 after a sign)
  constexpr uint64_t kDots = 0x2E2E2E2E2E2E2E2Eull, kLow7 = 0x7F7F7F7F7F7F7F7Full;
  const uint64_t bodyMask = body == 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * body)) - 1;
  const uint64_t x = w ^ kDots;
  const uint64_t dots = ~(((x & kLow7) + kLow7) | x | kLow7) & bodyMask;
  if ((dots & (dots - 1)) != 0) return false;
  size_t dot = body, digits = body;
  if (dots == 0) {
    // A whole number: at most 7 digits, as a float holds them exactly.
    if (body > 7) return false;
  } else {
    dot = static_cast<size_t>(std::countr_zero(dots)) >> 3;
    // The point taken out: the bytes above it move down one.
    const uint64_t below = (uint64_t{1} << (8 * dot)) - 1;
    w = (w & below) | ((w >> 8) & ~below);
    digits = body - 1;
  }
  // The digits to the top of the word, '0's below them, then as WordDigits.
  w <<= 8 * (8 - digits);
  constexpr uint64_t kZeros = 0x3030303030303030ull, kHigh = 0xF0F0F0F0F0F0F0F0ull;
  const uint64_t keep = ~uint64_t{0} << (8 * (8 - digits));
  w = (w & keep) | (kZeros & ~keep);
  if ((w & kHigh) != kZeros || ((w + 0x0606060606060606ull) & kHigh) != kZeros) return false;
  uint64_t v = w - kZeros;
  v = v * 10 + (v >> 8);
  v = (((v & 0x000000FF000000FFull) * (100 + (1000000ull << 32))) +
       (((v >> 16) & 0x000000FF000000FFull) * (1 + (10000ull << 32)))) >>
      32;
  static constexpr float kPow10[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f};
  const float f = static_cast<float>(static_cast<int32_t>(v)) / kPow10[digits - dot];
  out = p[0] == '-' ? -f : f;
  return true;
}
// As ShortDecimal: a whole number of up to 7 digits is exact, and "-0" reads -0.
[[gnu::always_inline]] inline void ReadNumber(std::string_view c, const char* textEnd, float& out) {
  if (c.size() == 1) {
    const uint32_t d = static_cast<uint32_t>(static_cast<unsigned char>(c[0])) - '0';
    if (d < 10) {
      out = static_cast<float>(d);
      return;
    }
  } else if (WordDecimal(c, textEnd, out)) {
    return;
  }
  ReadCell(c, out);
}
[[gnu::always_inline]] inline void ReadField(std::string_view c, int& out, Store& store) {
  ReadNumber(c, store.text.data() + store.text.size(), out);
}
[[gnu::always_inline]] inline void ReadField(std::string_view c, int64_t& out, Store& store) {
  ReadNumber(c, store.text.data() + store.text.size(), out);
}
[[gnu::always_inline]] inline void ReadField(std::string_view c, float& out, Store& store) {
  ReadNumber(c, store.text.data() + store.text.size(), out);
}
[[gnu::always_inline]] inline char* Cut(std::string_view c) {
  char* p = const_cast<char*>(c.data());
  p[c.size()] = '\0';
  return p;
}
[[gnu::always_inline]] inline void ReadField(std::string_view c, Text& out, Store&) { out = Text::Terminated(Cut(c), c.size()); }
// Bytes equal to ';' in a word: the high bit of each such byte (exact per byte, no carries).
[[gnu::always_inline]] inline uint64_t SemicolonBits(uint64_t word) {
  constexpr uint64_t kSemis = 0x3B3B3B3B3B3B3B3Bull;
  constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
  const uint64_t x = word ^ kSemis;
  return ~(((x & kLow7) + kLow7) | x | kLow7);
}
// Calls f(position) for every ';' of the cell, eight bytes a step; a short rest is read as one
// more word, masked to the cell, when the text goes on for eight bytes (no loop over its bytes).
template <class F>
[[gnu::always_inline]] inline void ForEachSemicolon(std::string_view c, const char* textEnd, F&& f) {
  const char* p = c.data();
  const char* end = p + c.size();
  for (; end - p >= 8; p += 8) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    for (uint64_t hits = SemicolonBits(w); hits; hits &= hits - 1) f(p + (std::countr_zero(hits) >> 3));
  }
  if (p == end) return;
  if (textEnd - p >= 8) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    const uint64_t inCell = (uint64_t{1} << (8 * (end - p))) - 1;
    for (uint64_t hits = SemicolonBits(w) & inCell; hits; hits &= hits - 1) f(p + (std::countr_zero(hits) >> 3));
    return;
  }
  for (; p != end; ++p)
    if (*p == ';') f(p);
}
template <class T, class Convert>
[[gnu::always_inline]] inline void ReadList(std::string_view c, Span<T>& out, Store& store, Convert&& convert) {
  if (c.empty()) {
    out = {};
    return;
  }
  const char* textEnd = store.text.data() + store.text.size();
  const char* start = c.data();
  if (c.size() <= 8 && textEnd - start >= 8) {
    // A short list (most are): its separators from one word, counted without a loop.
    uint64_t w;
    std::memcpy(&w, start, 8);
    const uint64_t inCell = c.size() == 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * c.size())) - 1;
    uint64_t hits = SemicolonBits(w) & inCell;
    const size_t n = static_cast<size_t>(scan::BitCount(hits)) + 1;
    T* values = store.Take<T>(n);
    T* next = values;
    for (; hits; hits &= hits - 1) {
      const char* semi = c.data() + (std::countr_zero(hits) >> 3);
      *next++ = convert(std::string_view(start, static_cast<size_t>(semi - start)));
      start = semi + 1;
    }
    *next = convert(std::string_view(start, static_cast<size_t>(c.data() + c.size() - start)));
    out = Span<T>(values, n);
    return;
  }
  size_t n = 1;
  ForEachSemicolon(c, textEnd, [&n](const char*) { ++n; });
  T* values = store.Take<T>(n);
  T* next = values;
  // The positions are found before any piece is cut, so a cut never hides a later ';'.
  ForEachSemicolon(c, textEnd, [&](const char* semi) {
    *next++ = convert(std::string_view(start, static_cast<size_t>(semi - start)));
    start = semi + 1;
  });
  *next = convert(std::string_view(start, static_cast<size_t>(c.data() + c.size() - start)));
  out = Span<T>(values, n);
}
[[gnu::always_inline]] inline void ReadField(std::string_view c, Span<int>& out, Store& store) {
  const char* textEnd = store.text.data() + store.text.size();
  ReadList(c, out, store, [textEnd](std::string_view p) __attribute__((always_inline)) {
    int v = 0;
    ReadNumber(p, textEnd, v);
    return v;
  });
}
[[gnu::always_inline]] inline void ReadField(std::string_view c, Span<int64_t>& out, Store& store) {
  const char* textEnd = store.text.data() + store.text.size();
  ReadList(c, out, store, [textEnd](std::string_view p) __attribute__((always_inline)) {
    int64_t v = 0;
    ReadNumber(p, textEnd, v);
    return v;
  });
}
[[gnu::always_inline]] inline void ReadField(std::string_view c, Span<float>& out, Store& store) {
  const char* textEnd = store.text.data() + store.text.size();
  ReadList(c, out, store, [textEnd](std::string_view p) __attribute__((always_inline)) {
    float v = 0;
    ReadNumber(p, textEnd, v);
    return v;
  });
}
[[gnu::always_inline]] inline void ReadField(std::string_view c, Span<Text>& out, Store& store) {
  ReadList(c, out, store, [](std::string_view p) __attribute__((always_inline)) { return Text::Terminated(Cut(p), p.size()); });
}

template <class Row>
struct Column {
  const char* name;
  void (*read)(Row&, std::string_view, Store&);
  CellKind kind;
  size_t nameSize;  // strlen(name), known where the column is declared
  std::string_view Name() const { return {name, nameSize}; }
};

template <class Row>
struct RowSchema {
  const char* rowName;
  std::vector<Column<Row>> columns;
};

template <class M>
struct MemberTraits;
template <class R, class T>
struct MemberTraits<T R::*> {
  using Row = R;
  using Type = T;
};

template <auto Member>
void ReadMember(typename MemberTraits<decltype(Member)>::Row& row, std::string_view cell, Store& store) {
  ReadField(cell, row.*Member, store);
}

template <class T>
std::string KeyText(const T& key) {
  if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, Text>)
    return std::string(key);
  else
    return std::to_string(key);
}

// A header cell against a column name: names are short, and a library call per column costs more
// than the bytes.
[[gnu::always_inline]] inline bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// Throws StaticDataError, naming the later one, for two column names alike; empty names may
// repeat (they never match a column).
void RequireDistinctNames(const std::string_view* names, size_t count, int fileLine);

// Scratch of one table build, reused by the next: the cell views of a line, the column
// positions and each row's line. Tables load one after another on one thread.
struct BuildScratch {
  std::vector<std::string_view> cells;
  std::vector<int> index;
  std::vector<int> lines;
  std::vector<uint64_t> bars, ends;
  static BuildScratch& Get() {
    static thread_local BuildScratch scratch;
    return scratch;
  }
};

template <class Row>
struct BuiltRows {
  std::vector<Row> rows;
  // 1-based editor line of each row; valid until the next build on this thread.
  const std::vector<int>& lines;
};

// Builds the kept rows of the store's text in file order, each field from its column, straight
// from the text (no intermediate row maps); text and list fields point into the store, whose text
// is cut in place. Throws StaticDataError naming table, line and column for
// a missing or empty text, a missing header, a column the row needs but the header lacks, two
// columns of one name, or a malformed cell.
template <class Row>
BuiltRows<Row> BuildRows(Store& store, const std::string& table) {
  const std::string_view text = store.text;
  const auto& columns = Row::Schema().columns;
  BuildScratch& scratch = BuildScratch::Get();
  BuiltRows<Row> built{{}, scratch.lines};
  std::vector<int>& index = scratch.index;
  index.assign(columns.size(), -1);
  std::vector<int>& lines = scratch.lines;
  size_t columnCount = 0;
  bool ownOrder = false;
  std::vector<std::string_view>& cells = scratch.cells;
  // Room for every line up front (a run of line-end bytes closes at most one non-empty line);
  // each row is made as its line is read, never filled for a whole table first.
  const size_t room = scan::TextMasks(text, scratch.bars, scratch.ends) + 1;
  static const Row blank{};
  built.rows.reserve(room);
  if (lines.size() < room) lines.resize(room);
  int lineCount = 0;
  try {
    lineCount = CSVReader::ScanCells(text, scratch.bars.data(), scratch.ends.data(), cells, [&](int lineIndex, int fileLine, const std::string_view* line, size_t count) {
      if (lineIndex == 1) {
        columnCount = count;
        // Most headers are the row's own columns in its order: field names never repeat, so
        // neither do the header's.
        bool own = count == columns.size();
        for (size_t c = 0; own && c < count; ++c) own = SameName(line[c], columns[c].Name());
        if (own) {
          for (size_t c = 0; c < count; ++c) index[c] = static_cast<int>(c);
          ownOrder = true;
          return;
        }
        RequireDistinctNames(line, count, fileLine);
        // Headers mostly list the columns in the row's order: each search starts after the last hit.
        size_t from = 0;
        for (size_t c = 0; c < columns.size(); ++c) {
          const std::string_view name = columns[c].Name();
          index[c] = -1;
          for (size_t k = 0; k < count && !name.empty(); ++k) {
            const size_t i = from + k < count ? from + k : from + k - count;
            if (line[i] == name) {
              index[c] = static_cast<int>(i);
              from = i + 1;
              break;
            }
          }
          if (index[c] < 0) throw StaticDataError(table, fileLine, columns[c].name, "the column-name line lacks this column");
        }
        return;
      }
      if (lineIndex < 3) return;
      if (count != columnCount) {
        std::fputs("load csv file error\n", stdout);
        return;
      }
      if (built.rows.size() == lines.size()) [[unlikely]]
        lines.resize(lines.size() * 2);
      lines[built.rows.size()] = fileLine;
      // A copy of a blank row: value-initialising one in place zeroes it with a slow string store
      // before setting its texts, and every field is overwritten next anyway.
      Row& row = built.rows.emplace_back(blank);
      size_t c = 0;
      try {
        if (ownOrder)
          Row::template ReadCells<true>(row, line, index.data(), c, store);
        else
          Row::template ReadCells<false>(row, line, index.data(), c, store);
      } catch (const CellError& e) {
        throw StaticDataError(table, fileLine, columns[c].name, e.what());
      }
    });
  } catch (const StaticDataError& e) {
    if (!e.table().empty()) throw;
    throw e.InTable(table);
  }
  if (lineCount == 0) throw StaticDataError(table, 0, "", "the table text is missing or empty");
  lines.resize(built.rows.size());
  return built;
}

template <class Row, auto Member>
const char* ColumnName() {
  for (const auto& c : Row::Schema().columns)
    if (c.read == &ReadMember<Member>) return c.name;
  return "";
}

struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Open-addressing index over a key list: one slot array, no node per key (a table load builds
// tens of thousands of these entries).
template <class Key>
class KeyIndex {
  static constexpr bool kText = std::is_same_v<Key, std::string> || std::is_same_v<Key, Text>;

 public:
  template <class K>
  static size_t Hash(const K& key) {
    if constexpr (kText) {
      return HashText(std::string_view(key));
    } else if constexpr (std::is_integral_v<Key> || std::is_enum_v<Key>) {
      const Key k = key;
      // Ids are often regular (steps of 100): mix before masking.
      uint64_t x = static_cast<uint64_t>(static_cast<std::conditional_t<std::is_enum_v<Key>, int64_t, Key>>(k));
      x *= 0x9E3779B97F4A7C15ull;
      x ^= x >> 29;
      x *= 0xBF58476D1CE4E5B9ull;
      return static_cast<size_t>(x ^ (x >> 32));
    } else {
      return std::hash<Key>{}(key);
    }
  }

  // Eight bytes a step, multiply-mixed: keys are short and a load hashes every one of them. Two
  // chains take alternate words, so the multiplies of one wait only for their own chain.
  static size_t HashText(std::string_view s) {
    uint64_t h = s.size() * 0x9E3779B97F4A7C15ull, g = 0;
    const char* p = s.data();
    size_t n = s.size();
    for (; n >= 16; p += 16, n -= 16) {
      uint64_t w, v;
      std::memcpy(&w, p, 8);
      std::memcpy(&v, p + 8, 8);
      h = (((h << 5) | (h >> 59)) ^ w) * 0x517CC1B727220A95ull;
      g = (((g << 5) | (g >> 59)) ^ v) * 0x9FB21C651E98DF25ull;
    }
    h ^= (g << 31) | (g >> 33);
    if (n >= 8) {
      uint64_t w;
      std::memcpy(&w, p, 8);
      h = (((h << 5) | (h >> 59)) ^ w) * 0x517CC1B727220A95ull;
      p += 8;
      n -= 8;
    }
    if (n) {
      // The last 1 to 7 bytes from two overlapping loads (no byte loop).
      uint64_t w;
      if (n >= 4) {
        uint32_t a, b;
        std::memcpy(&a, p, 4);
        std::memcpy(&b, p + n - 4, 4);
        w = a | (static_cast<uint64_t>(b) << 32);
      } else {
        w = static_cast<uint64_t>(static_cast<unsigned char>(p[0])) |
            static_cast<uint64_t>(static_cast<unsigned char>(p[n / 2])) << 8 |
            static_cast<uint64_t>(static_cast<unsigned char>(p[n - 1])) << 16;
      }
      h = (((h << 5) | (h >> 59)) ^ w) * 0x517CC1B727220A95ull;
    }
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    return static_cast<size_t>(h ^ (h >> 32));
  }

  // Position of the key, or npos; keyAt(i) is the key at position i.
  template <class KeyAt, class K>
  size_t Find(KeyAt&& keyAt, const K& key) const {
    if (mSlots.empty()) return npos;
    if constexpr (kText) {
      const std::string_view k(key);
      return Probe(keyAt, k, Hash(k));
    } else {
      const Key k = key;
      return Probe(keyAt, k, Hash(k));
    }
  }
  // Indexes key at position; npos, changing nothing, when an equal key is indexed already, else
  // position. keyAt(i) is the key at an indexed position i.
  template <class KeyAt>
  size_t Insert(KeyAt&& keyAt, const Key& key, size_t position) {
    if ((mCount + 1) * 2 > mSlots.size()) Rehash(keyAt, std::max<size_t>(16, mSlots.size() * 2));
    const size_t mask = mSlots.size() - 1;
    const size_t hash = Hash(key);
    const uint64_t tag = Tag(hash);
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
      const uint64_t slot = mSlots[i];
      if (slot == 0) {
        mSlots[i] = tag | (position + 1);
        ++mCount;
        return position;
      }
      if ((slot & kTagMask) == tag && keyAt((slot & kPositionMask) - 1) == key) return npos;
    }
  }
  template <class KeyAt>
  void Reserve(KeyAt&& keyAt, size_t n) {
    size_t want = 16;
    while (want < n * 2) want *= 2;
    if (want > mSlots.size()) Rehash(keyAt, want);
  }
  void clear() {
    mSlots.clear();
    mCount = 0;
  }

  static constexpr size_t npos = static_cast<size_t>(-1);

 private:
  // A slot keeps the position + 1 in its low 32 bits and the hash's top bits above them, so a
  // probe compares keys only when those agree.
  static constexpr uint64_t kPositionMask = 0xFFFFFFFFull;
  static constexpr uint64_t kTagMask = ~kPositionMask;
  static uint64_t Tag(size_t hash) { return static_cast<uint64_t>(hash) & kTagMask; }

  template <class KeyAt, class K>
  size_t Probe(KeyAt& keyAt, const K& key, size_t hash) const {
    const size_t mask = mSlots.size() - 1;
    const uint64_t tag = Tag(hash);
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
      const uint64_t slot = mSlots[i];
      if (slot == 0) return npos;
      if ((slot & kTagMask) == tag && keyAt((slot & kPositionMask) - 1) == key) return (slot & kPositionMask) - 1;
    }
  }
  // The slot keeps the hash's top bits only, so a rehash hashes every key again.
  template <class KeyAt>
  void Rehash(KeyAt& keyAt, size_t slotCount) {
    std::vector<uint64_t> old = std::move(mSlots);
    mSlots.assign(slotCount, 0);
    const size_t mask = slotCount - 1;
    for (uint64_t s : old) {
      if (s == 0) continue;
      size_t i = Hash(keyAt((s & kPositionMask) - 1)) & mask;
      while (mSlots[i] != 0) i = (i + 1) & mask;
      mSlots[i] = s;
    }
  }

  std::vector<uint64_t> mSlots;  // 0 is empty
  size_t mCount = 0;
};

}  // namespace table

// Rows in file order with an index by key. Rows are never moved once loading is done, so the
// pointers that lookups hand out stay valid for the run. With a KeyMember the index reads each
// row's own key field (a loaded table keeps no second copy of its keys); without one the keys are
// kept beside the rows.
template <class Key, class Row, auto KeyMember = nullptr>
class OrderedRows {
  using Index = table::KeyIndex<Key>;
  static constexpr bool kOwnKeys = std::is_same_v<decltype(KeyMember), std::nullptr_t>;

 public:
  template <class K>
  const Row* Find(const K& key) const {
    size_t i = mIndex.Find(KeyAt(), key);
    return i == Index::npos ? nullptr : &mRows[i];
  }
  template <class K>
  bool Contains(const K& key) const {
    return mIndex.Find(KeyAt(), key) != Index::npos;
  }
  // False, changing nothing, when the key is already present. A row keyed by its own field takes
  // the key into that field.
  bool Add(const Key& key, Row row) {
    if (Contains(key)) return false;
    if constexpr (kOwnKeys) {
      mKeys.push_back(key);
    } else {
      row.*KeyMember = key;
    }
    mRows.push_back(std::move(row));
    mIndex.Insert(KeyAt(), key, mRows.size() - 1);
    return true;
  }
  // Takes rows in file order, indexed by keyOf. For a key seen before, onDuplicate(i, key) either
  // throws or returns, and then row i is left out (the first row of a key wins).
  template <class KeyOf, class OnDuplicate>
  void Assign(std::vector<Row>&& rows, KeyOf&& keyOf, OnDuplicate&& onDuplicate) {
    clear();
    if constexpr (kOwnKeys) {
      mKeys.reserve(rows.size());
      mIndex.Reserve(KeyAt(), rows.size());
      std::vector<size_t> dropped;
      for (size_t i = 0; i < rows.size(); ++i) {
        mKeys.push_back(keyOf(rows[i]));
        if (mIndex.Insert(KeyAt(), mKeys.back(), mKeys.size() - 1) == Index::npos) {
          mKeys.pop_back();
          onDuplicate(i, keyOf(rows[i]));
          dropped.push_back(i);
        }
      }
      if (dropped.empty()) {
        mRows = std::move(rows);
        return;
      }
      // Keys and index already skip the dropped rows; only the rows need closing up.
      mRows.reserve(rows.size() - dropped.size());
      size_t next = 0;
      for (size_t i = 0; i < rows.size(); ++i) {
        if (next < dropped.size() && dropped[next] == i) {
          ++next;
          continue;
        }
        mRows.push_back(std::move(rows[i]));
      }
    } else {
      // The rows close up in place as duplicates drop out: the kept rows sit below position i, so
      // the index reads their keys where they end up.
      auto keyAt = [&rows](size_t i) -> const Key& { return rows[i].*KeyMember; };
      mIndex.Reserve(keyAt, rows.size());
      size_t kept = 0;
      for (size_t i = 0; i < rows.size(); ++i) {
        if (mIndex.Insert(keyAt, rows[i].*KeyMember, kept) == Index::npos) {
          onDuplicate(i, rows[i].*KeyMember);
          continue;
        }
        if (kept != i) rows[kept] = std::move(rows[i]);
        ++kept;
      }
      rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(kept), rows.end());
      mRows = std::move(rows);
    }
  }
  void clear() {
    mRows.clear();
    mKeys.clear();
    mIndex.clear();
  }
  void reserve(size_t n) {
    mRows.reserve(n);
    mKeys.reserve(n);
    mIndex.Reserve(KeyAt(), n);
  }

  size_t size() const { return mRows.size(); }
  bool empty() const { return mRows.empty(); }
  const Row& operator[](size_t i) const { return mRows[i]; }
  const Row& front() const { return mRows.front(); }
  const Row& back() const { return mRows.back(); }
  auto begin() const { return mRows.begin(); }
  auto end() const { return mRows.end(); }
  const std::vector<Row>& Rows() const { return mRows; }

 private:
  auto KeyAt() const {
    if constexpr (kOwnKeys)
      return [this](size_t i) -> const Key& { return mKeys[i]; };
    else
      return [this](size_t i) -> const Key& { return mRows[i].*KeyMember; };
  }

  std::vector<Row> mRows;
  struct NoKeys {
    void push_back(const Key&) {}
    void pop_back() {}
    void reserve(size_t) {}
    void clear() {}
  };
  // mKeys[i] is the key of mRows[i] when the rows do not hold it
  std::conditional_t<kOwnKeys, std::vector<Key>, NoKeys> mKeys;
  Index mIndex;
};

// The insertion-ordered map that queries hand out (key to row pointer or value).
template <class Key, class Value>
using OrderedMap = OrderedRows<Key, Value>;

// A table keyed by one of its columns. A second row of a key is a data error, unless the table
// keeps the first row of each key (the translation table).
template <class Row, auto KeyMember>
class KeyedTable {
 public:
  using RowType = Row;
  using KeyType = typename table::MemberTraits<decltype(KeyMember)>::Type;
  using Rows = OrderedRows<KeyType, Row, KeyMember>;
  enum class Duplicates { Error, KeepFirst };

  explicit KeyedTable(const char* name, Duplicates duplicates = Duplicates::Error)
      : mName(name), mDuplicates(duplicates) {}

  bool Init() {
    auto store = std::make_unique<table::Store>();
    store->text = LoadTableText(mName);
    table::BuiltRows<Row> built = table::BuildRows<Row>(*store, mName);
    Rows datas;
    auto keyOf = [](const Row& row) -> const KeyType& { return row.*KeyMember; };
    datas.Assign(std::move(built.rows), keyOf, [&](size_t i, const KeyType& key) {
      if (mDuplicates == Duplicates::KeepFirst) return;
      throw StaticDataError(mName, built.lines[i], table::ColumnName<Row, KeyMember>(),
                            "duplicate key " + table::KeyText(key));
    });
    mDatas = std::move(datas);
    mStore = std::move(store);
    return true;
  }
  // Gives the memory back, not only the rows: a reload would otherwise hold the old rows beside
  // the new ones until each table is replaced.
  void DeInit() {
    mDatas = Rows();
    mStore.reset();
  }
  int GetCount() const { return static_cast<int>(mDatas.size()); }
  const char* Name() const { return mName; }
  static const char* KeyColumn() { return table::ColumnName<Row, KeyMember>(); }
  // The storage of rows made in code rather than loaded (kept until DeInit).
  table::Store& Keep() {
    if (!mStore) mStore = std::make_unique<table::Store>();
    return *mStore;
  }

  Rows mDatas;

 protected:
  template <class K>
  const Row* Find(const K& key) const {
    return mDatas.Find(key);
  }
  // The row of the key, or the last row in file order when the key has none.
  template <class K>
  const Row* FindOrLast(const K& key) const {
    const Row* row = mDatas.Find(key);
    if (row || mDatas.empty()) return row;
    return &mDatas.back();
  }

 private:
  const char* mName;
  Duplicates mDuplicates;
  std::unique_ptr<table::Store> mStore;  // what the rows' texts and lists point into
};

// A table without a key: every row, in file order.
template <class Row>
class ListTable {
 public:
  using RowType = Row;
  explicit ListTable(const char* name) : mName(name) {}

  bool Init() {
    auto store = std::make_unique<table::Store>();
    store->text = LoadTableText(mName);
    mDatas = table::BuildRows<Row>(*store, mName).rows;
    mStore = std::move(store);
    return true;
  }
  // As KeyedTable's: the memory goes with the rows.
  void DeInit() {
    mDatas = std::vector<Row>();
    mStore.reset();
  }
  int GetCount() const { return static_cast<int>(mDatas.size()); }
  const char* Name() const { return mName; }

  std::vector<Row> mDatas;

 private:
  const char* mName;
  std::unique_ptr<table::Store> mStore;
};

}  // namespace game

#define MANTIS_ROW_FIELD(type, name) ::game::table::FieldOf<type> name{};
// Fills the fields in column order with direct calls; c names the column being read.
#define MANTIS_ROW_READ(type, name)                                                                       \
  ::game::table::ReadField(cells[kOwnOrder ? k : static_cast<size_t>(index[k])], row.name, store); \
  ++k;
#define MANTIS_ROW_VISIT(type, name) f(#name, row.name);
#define MANTIS_ROW_COLUMN(type, name) \
  ::game::table::Column<Self>{#name, &::game::table::ReadMember<&Self::name>, ::game::table::KindOf<type>(), sizeof(#name) - 1},

// Declares a row record: one public field per column, named as the column, and its column list.
#define MANTIS_TABLE_ROW(RowName, COLUMNS)                                                           \
  struct RowName {                                                                                  \
    COLUMNS(MANTIS_ROW_FIELD)                                                                       \
    static const ::game::table::RowSchema<RowName>& Schema() {                                      \
      using Self = RowName;                                                                         \
      static const ::game::table::RowSchema<RowName> schema{#RowName, {COLUMNS(MANTIS_ROW_COLUMN)}}; \
      return schema;                                                                                \
    }                                                                                               \
    /* kOwnOrder: the cells are in column order (index unread). On a throw, c names the column; */ \
    /* the count is local so that each cell's position is a constant. */                           \
    template <bool kOwnOrder>                                                                       \
    static void ReadCells(RowName& row, const std::string_view* cells, const int* index, size_t& c, \
                          ::game::table::Store& store) {                                           \
      size_t k = 0;                                                                                 \
      try {                                                                                         \
        COLUMNS(MANTIS_ROW_READ)                                                                    \
      } catch (...) {                                                                               \
        c = k;                                                                                      \
        throw;                                                                                      \
      }                                                                                             \
      (void)index;                                                                                  \
    }                                                                                               \
    /* f(columnName, field) for every field in column order. */                                    \
    template <class F>                                                                              \
    static void VisitFields(const RowName& row, F&& f) {                                            \
      COLUMNS(MANTIS_ROW_VISIT)                                                                     \
    }                                                                                               \
  };
