// The table reader: byte 0 picks a table, the rest is its text; the table's own Init reads it
// (a malformed text must end in StaticDataError), then the shipped rows are read back.
#include <functional>
#include <string>
#include <vector>

#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticTables.hpp"
#include "tests/fuzz/FuzzSupport.hpp"

using game::StaticDataInterface;

namespace {

struct Table {
  std::string name;
  std::function<void()> init;
};

const std::vector<Table>& Tables() {
  static const std::vector<Table> tables = {
#define MANTIS_FUZZ_TABLE(field) {StaticDataInterface::field.Name(), [] { StaticDataInterface::field.Init(); }},
      MANTIS_STATIC_TABLES(MANTIS_FUZZ_TABLE)
#undef MANTIS_FUZZ_TABLE
  };
  return tables;
}

// The text the picked table reads while an input runs; every other path reads the shipped text.
std::string gPath;
std::string gText;

std::optional<std::string> Source(const std::string& path) {
  if (!gPath.empty() && path == gPath) return gText;
  return fuzz::ShippedTableText(path);
}

}  // namespace

std::vector<std::string> fuzz::GeneratedSeeds() {
  std::vector<std::string> seeds;
  const auto& tables = Tables();
  for (size_t i = 0; i < tables.size(); ++i)
    if (auto text = ShippedTableText("CSV/" + tables[i].name)) seeds.push_back(std::string(1, char(i)) + *text);
  return seeds;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLogs();
  StaticDataInterface::Init(Source);
  fuzz::ExportGeneratedSeeds();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const Table& table = Tables()[data[0] % Tables().size()];
  gPath = "CSV/" + table.name;
  gText.assign(fuzz::Text(data + 1, size - 1));
  try {
    table.init();
  } catch (const game::StaticDataError&) {
  }
  gPath.clear();
  table.init();
  return 0;
}
