// A table text that a valid build never ships: start-up stops with this, naming where it is.
#pragma once
#include <stdexcept>
#include <string>

namespace game {

class StaticDataError : public std::runtime_error {
 public:
  // line: 1-based line of the text as an editor shows it; 0 when not tied to a line.
  StaticDataError(std::string table, int line, std::string column, std::string detail);

  const std::string& table() const { return mTable; }
  int line() const { return mLine; }
  const std::string& column() const { return mColumn; }
  const std::string& detail() const { return mDetail; }

  // The same error placed in a table (the reader itself does not know which table it reads).
  StaticDataError InTable(const std::string& table) const;

 private:
  static std::string Compose(const std::string& table, int line, const std::string& column,
                             const std::string& detail);
  std::string mTable;
  int mLine;
  std::string mColumn;
  std::string mDetail;
};

// Thrown by the cell conversions; the table loader adds table, line and column.
class CellError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace game
