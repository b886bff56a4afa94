// Reader of one '|'-separated table text. Lines split at every CR and every LF, empty pieces
// dropped; line 1 names the columns, data from line 3 on. Cells are views into the reader's copy of
// the text, never trimmed, and a row with the wrong cell count is dropped.
#pragma once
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

}  // namespace game
