/*
 * Composes the error text once at construction, so changing the table means building a new error.
 */
#include "game/staticdata/StaticDataError.hpp"

namespace game {

// The base is initialised first, so Compose reads the strings before the members move them away.
StaticDataError::StaticDataError(std::string table, int line, std::string column, std::string detail)
    : std::runtime_error(Compose(table, line, column, detail)),
      mTable(std::move(table)),
      mLine(line),
      mColumn(std::move(column)),
      mDetail(std::move(detail)) {}

StaticDataError StaticDataError::InTable(const std::string& table) const {
  return StaticDataError(table, mLine, mColumn, mDetail);
}

std::string StaticDataError::Compose(const std::string& table, int line, const std::string& column,
                                     const std::string& detail) {
  std::string text = "static table " + (table.empty() ? std::string("?") : table);
  if (line > 0) text += ", line " + std::to_string(line);
  if (!column.empty()) text += ", column " + column;
  return text + ": " + detail;
}

}  // namespace game
