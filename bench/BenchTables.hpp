// Shared by the model benchmarks: table texts built from named cells, and a source serving them.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bench {

using Cells = std::map<std::string, std::string>;
using Texts = std::map<std::string, std::string>;

// A table text in the shipped layout: a note line, the column names, a type line, then rows;
// a column a row does not name is left empty.
template <class Row>
std::string MakeTableText(const std::vector<Cells>& rows) {
  const auto& columns = Row::Schema().columns;
  std::string text = "# bench\n";
  for (size_t c = 0; c < columns.size(); ++c) text += (c ? "|" : "") + std::string(columns[c].name);
  text += "\ntypes\n";
  for (const Cells& row : rows) {
    for (size_t c = 0; c < columns.size(); ++c) {
      auto it = row.find(columns[c].name);
      text += (c ? "|" : "") + (it == row.end() ? std::string() : it->second);
    }
    text += "\n";
  }
  return text;
}

// Serves the texts by path; the map must outlive the loading call.
inline auto ServeTexts(const Texts& texts) {
  return [&texts](const std::string& path) -> std::optional<std::string> {
    auto it = texts.find(path);
    if (it == texts.end()) return std::nullopt;
    return it->second;
  };
}

}  // namespace bench
