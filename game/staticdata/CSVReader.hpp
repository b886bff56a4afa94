// Reader of one '|'-separated table text. Lines split at every CR and every LF, empty pieces
// dropped; line 1 names the columns, data from line 3 on. Cells are views into the reader's copy of
// the text, never trimmed, and a row with the wrong cell count is dropped.
#pragma once
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/staticdata/StaticDataError.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace game {

class CSVReader;

// One kept data row: cells by column index or by column name.
class CSVRow {
 public:
  CSVRow(const CSVReader& reader, int index) : mReader(&reader), mIndex(index) {}
  std::string_view Cell(int column) const;
  // The cell of a named column; none for an absent or unnamed column.
  std::optional<std::string_view> Get(std::string_view columnName) const;
  // 1-based line of the text as an editor counts it.
  int FileLine() const;

 private:
  const CSVReader* mReader;
  int mIndex;
};

class CSVReader {
 public:
  struct RowEntry {
    int mFileLine;
    size_t mFirstCell;
  };

  CSVReader() = default;
  CSVReader(CSVReader&&) = default;
  CSVReader& operator=(CSVReader&&) = default;

  // Walks the non-empty lines of a text: onHeader(line, fileLine) for line 1, onRow(line, fileLine)
  // for lines 3 on. Returns the number of non-empty lines. Throws StaticDataError for a text with
  // lines but no column-name line.
  template <class OnHeader, class OnRow>
  static int ScanLines(std::string_view text, OnHeader&& onHeader, OnRow&& onRow);
  // ScanLines and SplitRow together: onLine(lineIndex, fileLine, cells, cellCount) for every
  // non-empty line, lineIndex counting those from 0, cells its '|'-separated pieces (storage
  // reused between calls). Returns the number of non-empty lines. onLine may overwrite the bytes
  // right after the cells it was handed (their separators), never others.
  template <class OnLine>
  static int ScanCells(std::string_view text, std::vector<std::string_view>& cells, OnLine&& onLine);
  // Splits a data line into cells; false, after the "load csv file error" line, when the count
  // is not columnCount.
  static bool SplitRow(std::string_view line, int columnCount, std::vector<std::string_view>& cells);

  // False, reading nothing, for a missing or empty text. Throws StaticDataError for a text with
  // lines but no column-name line, or with two columns of one name.
  bool LoadCSVFile(std::optional<std::string> text);
  void ParseColumnName(std::string_view line, int fileLine = 0);
  void ParseRowData(std::string_view line, int fileLine = 0);

  int GetRowCount() const { return static_cast<int>(mDataArr.size()); }
  CSVRow GetRow(int index) const { return CSVRow(*this, index); }
  // Index of a named column; -1 when absent (an empty name never matches).
  int ColumnIndex(std::string_view name) const;
  // Whether a text was given and it held at least the column-name line.
  bool HasHeader() const { return !mNameStr.empty(); }
  int HeaderLine() const { return mHeaderLine; }
  std::string_view CellAt(int row, int column) const {
    return mCells[mDataArr[static_cast<size_t>(row)].mFirstCell + static_cast<size_t>(column)];
  }

  std::vector<RowEntry> mDataArr;
  int mCloumn = 0;
  std::vector<std::string> mNameStr;

 private:
  friend class CSVRow;
  std::unique_ptr<std::string> mText;  // stable storage behind the cell views
  std::vector<std::string_view> mCells;
  std::vector<std::string_view> mRowCells;
  int mHeaderLine = 0;
};

template <class OnHeader, class OnRow>
int CSVReader::ScanLines(std::string_view text, OnHeader&& onHeader, OnRow&& onRow) {
  const char* p = text.data();
  const char* end = p + text.size();
  int fileLine = 1;
  int lineIndex = 0;  // counts non-empty pieces only
  auto piece = [&](const char* from, const char* to) {
    if (to == from) return;
    std::string_view line(from, static_cast<size_t>(to - from));
    if (lineIndex == 1)
      onHeader(line, fileLine);
    else if (lineIndex >= 3)
      onRow(line, fileLine);
    ++lineIndex;
  };
  while (p < end) {
    const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
    const char* stop = lf ? lf : end;
    // Every CR splits too; a CR right before the LF ends the same editor line.
    while (const char* cr = static_cast<const char*>(std::memchr(p, '\r', static_cast<size_t>(stop - p)))) {
      piece(p, cr);
      p = cr + 1;
      if (p != stop) ++fileLine;
    }
    piece(p, stop);
    if (!lf) break;
    ++fileLine;
    p = lf + 1;
  }
  if (lineIndex == 1) throw StaticDataError("", 0, "", "the text has no column-name line");
  return lineIndex;
}

namespace scan {

// Bit k set where block[k] is '|', CR or LF.
inline uint64_t SeparatorMask64(const char* block) {
#if defined(__SSE2__)
  const __m128i bar = _mm_set1_epi8('|'), cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
  uint64_t mask = 0;
  for (int k = 0; k < 4; ++k) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * k));
    const __m128i hit =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, bar), _mm_cmpeq_epi8(v, cr)), _mm_cmpeq_epi8(v, lf));
    mask |= static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(hit))) << (16 * k);
  }
  return mask;
#else
  uint64_t mask = 0;
  for (int k = 0; k < 64; ++k)
    if (block[k] == '|' || block[k] == '\r' || block[k] == '\n') mask |= uint64_t{1} << k;
  return mask;
#endif
}

// Without a popcount instruction in the baseline the library call costs more than this.
inline int BitCount(uint64_t x) {
  x -= (x >> 1) & 0x5555555555555555ull;
  x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
  x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
  return static_cast<int>((x * 0x0101010101010101ull) >> 56);
}

// Appends the positions of the set bits (offset by base); writes up to 16 entries past the end.
inline uint32_t* Flatten(uint32_t* out, uint32_t base, uint64_t bits) {
  const int count = BitCount(bits);
  for (int k = 0; k < 8; ++k) {
    out[k] = base + static_cast<uint32_t>(std::countr_zero(bits));
    bits &= bits - 1;
  }
  if (count > 8) {
    for (int k = 8; k < 16; ++k) {
      out[k] = base + static_cast<uint32_t>(std::countr_zero(bits));
      bits &= bits - 1;
    }
    for (int k = 16; bits; ++k) {
      out[k] = base + static_cast<uint32_t>(std::countr_zero(bits));
      bits &= bits - 1;
    }
  }
  return out + count;
}

}  // namespace scan

template <class OnLine>
int CSVReader::ScanCells(std::string_view text, std::vector<std::string_view>& cells, OnLine&& onLine) {
  const char* base = text.data();
  const size_t n = text.size();
  if (n >= UINT32_MAX) throw StaticDataError("", 0, "", "the table text is too large");
  // First every separator's position, found a block at a time without a branch per byte; then
  // lines and cells from those positions.
  thread_local std::unique_ptr<uint32_t[]> positions;
  thread_local size_t capacity = 0;
  if (capacity < n + 80) {
    capacity = n + 80 + n / 2;
    positions.reset(new uint32_t[capacity]);
  }
  uint32_t* out = positions.get();
  size_t i = 0;
  for (; i + 64 <= n; i += 64) out = scan::Flatten(out, static_cast<uint32_t>(i), scan::SeparatorMask64(base + i));
  uint64_t tail = 0;
  for (size_t k = i; k < n; ++k)
    if (base[k] == '|' || base[k] == '\r' || base[k] == '\n') tail |= uint64_t{1} << (k - i);
  out = scan::Flatten(out, static_cast<uint32_t>(i), tail);
  const size_t count = static_cast<size_t>(out - positions.get());

  if (cells.size() < 64) cells.resize(64);
  std::string_view* cell = cells.data();
  size_t cellRoom = cells.size();
  size_t lineStart = 0, cellStart = 0, cellCount = 0;
  int fileLine = 1;
  int lineIndex = 0;
  const uint32_t* at = positions.get();
  for (size_t k = 0; k <= count; ++k) {
    const size_t pos = k < count ? at[k] : n;
    const char c = k < count ? base[pos] : '\n';
    if (cellCount == cellRoom) [[unlikely]] {
      cells.resize(cellRoom * 2);
      cell = cells.data();
      cellRoom = cells.size();
    }
    cell[cellCount] = std::string_view(base + cellStart, pos - cellStart);
    cellStart = pos + 1;
    if (c == '|') [[likely]] {
      ++cellCount;
      continue;
    }
    if (pos != lineStart) {
      onLine(lineIndex, fileLine, static_cast<const std::string_view*>(cell), cellCount + 1);
      ++lineIndex;
    }
    cellCount = 0;
    // Every CR splits too; a CR right before the LF (or the end) ends the same editor line.
    if (c == '\n' || (pos + 1 < n && base[pos + 1] != '\n')) ++fileLine;
    lineStart = cellStart = pos + 1;
  }
  if (lineIndex == 1) throw StaticDataError("", 0, "", "the text has no column-name line");
  return lineIndex;
}

}  // namespace game
