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
  // The masks come from scan::TextMasks over the same text.
  template <class OnLine>
  static int ScanCells(std::string_view text, const uint64_t* bars, const uint64_t* ends,
                       std::vector<std::string_view>& cells, OnLine&& onLine);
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

// The separators of 64-byte blocks without AVX2, whatever the processor has: bit k of bars[b] set
// where byte 64 * b + k is '|', of ends[b] where it is CR or LF.
void PortableSeparatorMasks(const char* text, size_t blocks, uint64_t* bars, uint64_t* ends);
// The same masks of every 64-byte block of a text, with AVX2 where the processor has it (asked
// once), the last block read as if zeros followed the text.
// Returns how many runs of line-end bytes there are (a run split by a block edge counts twice):
// at least the number of non-empty lines a line end closes, so with one more it sizes the rows.
size_t TextMasks(std::string_view text, std::vector<uint64_t>& bars, std::vector<uint64_t>& ends);

// Without a popcount instruction in the baseline the library call costs more than this.
inline int BitCount(uint64_t x) {
  x -= (x >> 1) & 0x5555555555555555ull;
  x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
  x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
  return static_cast<int>((x * 0x0101010101010101ull) >> 56);
}

}  // namespace scan

template <class OnLine>
int CSVReader::ScanCells(std::string_view text, const uint64_t* barMasks, const uint64_t* endMasks,
                         std::vector<std::string_view>& cells, OnLine&& onLine) {
  const char* base = text.data();
  const size_t n = text.size();
  if (n >= UINT32_MAX) throw StaticDataError("", 0, "", "the table text is too large");
  if (cells.size() < 128) cells.resize(128);
  std::string_view* cell = cells.data();
  size_t cellRoom = cells.size();
  size_t lineStart = 0, cellStart = 0, cellCount = 0;
  int fileLine = 1;
  int lineIndex = 0;
  // Cells and lines cut at the set bits of each block's masks: the bars before each line end in a
  // loop of their own, so no bit is asked which separator it is. The masks were all taken before
  // onLine may overwrite the separators it was handed.
  for (size_t i = 0, k = 0; i < n; i += 64, ++k) {
    // Room for every cell the block can end, asked once per block.
    if (cellRoom - cellCount < 65) [[unlikely]] {
      cells.resize(cellRoom * 2);
      cell = cells.data();
      cellRoom = cells.size();
    }
    uint64_t rest = barMasks[k];
    for (uint64_t ends = endMasks[k]; ends; ends &= ends - 1) {
      const uint64_t endBit = ends & (0 - ends);
      for (uint64_t before = rest & (endBit - 1); before; before &= before - 1) {
        const size_t pos = i + static_cast<size_t>(std::countr_zero(before));
        cell[cellCount++] = std::string_view(base + cellStart, pos - cellStart);
        cellStart = pos + 1;
      }
      rest &= ~(endBit - 1);
      const size_t pos = i + static_cast<size_t>(std::countr_zero(endBit));
      // Read before onLine, which may overwrite the line end.
      const bool lf = base[pos] == '\n';
      cell[cellCount] = std::string_view(base + cellStart, pos - cellStart);
      cellStart = pos + 1;
      if (pos != lineStart) {
        onLine(lineIndex, fileLine, static_cast<const std::string_view*>(cell), cellCount + 1);
        ++lineIndex;
      }
      cellCount = 0;
      // Every CR splits too; a CR right before the LF (or the end) ends the same editor line.
      if (lf || (pos + 1 < n && base[pos + 1] != '\n')) ++fileLine;
      lineStart = pos + 1;
    }
    for (; rest; rest &= rest - 1) {
      const size_t pos = i + static_cast<size_t>(std::countr_zero(rest));
      cell[cellCount++] = std::string_view(base + cellStart, pos - cellStart);
      cellStart = pos + 1;
    }
  }
  // The end of the text ends the last line.
  if (n != lineStart) {
    if (cellCount == cellRoom) {
      cells.resize(cellRoom * 2);
      cell = cells.data();
    }
    cell[cellCount] = std::string_view(base + cellStart, n - cellStart);
    onLine(lineIndex, fileLine, static_cast<const std::string_view*>(cell), cellCount + 1);
    ++lineIndex;
  }
  if (lineIndex == 1) throw StaticDataError("", 0, "", "the text has no column-name line");
  return lineIndex;
}

}  // namespace game
