#include "game/staticdata/CSVReader.hpp"

#include <cstdio>
#include <cstring>

#include "game/staticdata/StaticDataError.hpp"

namespace game {

std::string_view CSVRow::Cell(int column) const {
  return mReader->mCells[mReader->mDataArr[static_cast<size_t>(mIndex)].mFirstCell + static_cast<size_t>(column)];
}

std::optional<std::string_view> CSVRow::Get(std::string_view columnName) const {
  int column = mReader->ColumnIndex(columnName);
  if (column < 0) return std::nullopt;
  return Cell(column);
}

int CSVRow::FileLine() const { return mReader->mDataArr[static_cast<size_t>(mIndex)].mFileLine; }

bool CSVReader::LoadCSVFile(std::optional<std::string> text) {
  mDataArr.clear();
  mCells.clear();
  mNameStr.clear();
  mCloumn = 0;
  mHeaderLine = 0;
  if (!text || text->empty()) return false;
  mText = std::make_unique<std::string>(std::move(*text));
  mCells.reserve(mText->size() / 8);

  const char* p = mText->data();
  const char* end = p + mText->size();
  int fileLine = 1;
  int lineIndex = 0;  // counts non-empty pieces only
  auto piece = [&](const char* from, const char* to) {
    if (to == from) return;
    std::string_view line(from, static_cast<size_t>(to - from));
    if (lineIndex == 1)
      ParseColumnName(line, fileLine);
    else if (lineIndex >= 3)
      ParseRowData(line, fileLine);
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
  return true;
}

void CSVReader::ParseColumnName(std::string_view line, int fileLine) {
  mNameStr.clear();
  mHeaderLine = fileLine;
  size_t start = 0;
  for (;;) {
    size_t bar = line.find('|', start);
    std::string_view name = line.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
    if (!name.empty() && ColumnIndex(name) >= 0)
      throw StaticDataError("", fileLine, std::string(name), "two columns have this name");
    mNameStr.emplace_back(name);
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  mCloumn = static_cast<int>(mNameStr.size());
}

void CSVReader::ParseRowData(std::string_view line, int fileLine) {
  const size_t first = mCells.size();
  const char* p = line.data();
  const char* end = p + line.size();
  // Cells are short: a plain scan beats a library call per cell.
  for (;;) {
    const char* q = p;
    while (q < end && *q != '|') ++q;
    mCells.emplace_back(p, static_cast<size_t>(q - p));
    if (q == end) break;
    p = q + 1;
  }
  if (mCells.size() - first != static_cast<size_t>(mCloumn)) {
    mCells.resize(first);
    std::fputs("load csv file error\n", stdout);
    return;
  }
  mDataArr.push_back(RowEntry{fileLine, first});
}

int CSVReader::ColumnIndex(std::string_view name) const {
  if (name.empty()) return -1;
  for (size_t i = 0; i < mNameStr.size(); ++i)
    if (mNameStr[i] == name) return static_cast<int>(i);
  return -1;
}

}  // namespace game
