// Start-up cost of the static tables: all 52 loaded from about 2 MB of generated table texts.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <optional>
#include <string>

#include "engine/core/Log.hpp"
#include "game/staticdata/StaticDataInterface.hpp"

#include "bench/CountingNew.hpp"
#include "game/staticdata/StaticTables.hpp"

namespace {

using game::StaticDataInterface;
using game::table::CellKind;

// Builds one cell from its row and column alone, so every run loads the same bytes. A key cell
// holds the row number, with key_ in front for a string key, so no two rows of a table share a
// key. Other values may repeat: an Int at row 3, column 2 is (3 * 7 + 2) % 1000 = 23.
std::string Cell(CellKind kind, int row, int column, bool key) {
  const std::string n = std::to_string(row);
  if (key) return kind == CellKind::String ? "key_" + n : n;
  switch (kind) {
    // Columns 0, 3, 6 and so on get ASCII text and the others non-ASCII text, so the load meets
    // both.
    case CellKind::String: return column % 3 ? "螳螂名称" + n : "Icon_" + n;
    case CellKind::Int: return std::to_string((row * 7 + column) % 1000);
    case CellKind::Float: return "0." + std::to_string((row + column) % 100);
    case CellKind::Long: return std::to_string(100000 + row);
    case CellKind::Bool: return row % 2 ? "TRUE" : "false";
    // List items are split by ';' because Generate already uses '|' between columns.
    case CellKind::StringList: return "Gold;Diamond;Prop_" + n;
    case CellKind::IntList: return "101;201;" + std::to_string(row % 50);
    case CellKind::LongList: return "1000;2000;" + n;
    case CellKind::FloatList: return "0.5;1.25;" + std::to_string(row % 9);
  }
  // Reached only by a kind the switch does not list; the empty cell still keeps the row's column
  // count right.
  return {};
}

// Takes the columns from the row type's schema, so a changed schema needs no change here. Rows are
// added, numbered from 1, until the text reaches targetBytes, so it can run over by part of a row.
template <class Table>
std::string Generate(const Table&, size_t targetBytes) {
  using Row = typename Table::RowType;
  const auto& columns = Row::Schema().columns;
  const char* keyColumn = nullptr;
  // A table type without KeyColumn() fails this test at compile time; keyColumn then stays null
  // and no cell is written as a key.
  if constexpr (requires { Table::KeyColumn(); }) keyColumn = Table::KeyColumn();
  std::string text = "# generated\r\n";
  for (size_t c = 0; c < columns.size(); ++c) text += (c ? "|" : "") + std::string(columns[c].name);
  text += "\r\ntypes\r\n";
  for (int r = 1; text.size() < targetBytes; ++r) {
    for (size_t c = 0; c < columns.size(); ++c) {
      // The null test has to come first, since a string_view cannot be built from a null pointer.
      bool key = keyColumn && std::string_view(keyColumn) == columns[c].name;
      text += (c ? "|" : "") + Cell(columns[c].kind, r, static_cast<int>(c), key);
    }
    text += "\r\n";
  }
  return text;
}

void BM_LoadAllTables(benchmark::State& state) {
  engine::Log::SetEnabled(false);
  std::map<std::string, std::string> texts;
  size_t total = 0;
  // Integer division: 2097152 / 52 gives 40329 bytes per table. The texts run slightly over, so
  // the throughput uses their summed sizes instead of this target.
  constexpr size_t kPerTable = 2 * 1024 * 1024 / 52;
#define MANTIS_BENCH_TABLE(field)                                                                         \
  {                                                                                                      \
    auto& t = texts["CSV/" + std::string(StaticDataInterface::field.Name())];                            \
    t = Generate(StaticDataInterface::field, kPerTable);                                                 \
    total += t.size();                                                                                   \
  }
  MANTIS_STATIC_TABLES(MANTIS_BENCH_TABLE)
#undef MANTIS_BENCH_TABLE
  auto source = [&](const std::string& path) -> std::optional<std::string> {
    auto it = texts.find(path);
    if (it == texts.end()) return std::nullopt;
    // Hands out a copy of the text, so that copy is part of the measured load.
    return it->second;
  };
  for (auto _ : state) {
    // Start-up loads into empty tables; freeing the previous round is not part of it.
    state.PauseTiming();
    StaticDataInterface::Clear();
    state.ResumeTiming();
    StaticDataInterface::Init(source);
    benchmark::DoNotOptimize(StaticDataInterface::MantisType.GetCount());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(total));
  state.counters["MB"] = static_cast<double>(total) / (1024.0 * 1024.0);
  // The tables are static and shared with the other benchmarks, so they are left empty.
  StaticDataInterface::Clear();
  engine::Log::ResetDefaults();
}

// The line and cell split alone, without building rows.
void BM_ReadTextsOnly(benchmark::State& state) {
  std::vector<std::string> texts;
  size_t total = 0;
#define MANTIS_BENCH_TEXT(field) texts.push_back(Generate(StaticDataInterface::field, 2 * 1024 * 1024 / 52));
  MANTIS_STATIC_TABLES(MANTIS_BENCH_TEXT)
#undef MANTIS_BENCH_TEXT
  for (auto& t : texts) total += t.size();
  for (auto _ : state) {
    for (auto& t : texts) {
      // A new reader for each text, so building and freeing it is timed along with the split.
      game::CSVReader r;
      r.LoadCSVFile(t);
      benchmark::DoNotOptimize(r.GetRowCount());
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(total));
}

// The 52 shipped tables loaded from memory beside a memchr line scan of the same bytes, both timed
// in each iteration; ratio is the scan's time over the load's (the load's share of the scan's speed),
// allocs the allocations made by one load.
void BM_LoadShippedTablesVsLineScan(benchmark::State& state) {
  engine::Log::SetEnabled(false);
  std::map<std::string, std::string> texts;
  size_t total = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(MANTIS_ASSET_ROOT) + "/CSV")) {
    if (entry.path().extension() != ".txt") continue;
    // Binary mode keeps the line ends as they are on disk, so the sizes and the scan cover the
    // real bytes.
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    // The key drops the extension: a file X.txt is stored as CSV/X, the same form BM_LoadAllTables
    // uses.
    auto& t = texts["CSV/" + entry.path().stem().string()];
    t = ss.str();
    total += t.size();
  }
  auto source = [&](const std::string& path) -> std::optional<std::string> {
    auto it = texts.find(path);
    if (it == texts.end()) return std::nullopt;
    return it->second;
  };
  using Clock = std::chrono::steady_clock;
  double loadTotal = 0, scanTotal = 0;
  int64_t n = 0;
  long allocations = 0;
  for (auto _ : state) {
    // Done before t0, so emptying the tables counts towards neither the scan nor the load.
    StaticDataInterface::Clear();
    auto t0 = Clock::now();
    size_t lines = 0;
    for (const auto& [path, t] : texts) {
      const char* p = t.data();
      const char* end = p + t.size();
      // memchr gives null once no line feed is left, which ends the loop; text after the last one
      // is not counted as a line.
      while (const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)))) {
        ++lines;
        p = lf + 1;
      }
    }
    benchmark::DoNotOptimize(lines);
    // Read before t1 to stay out of the load time. The difference taken after Init() includes the
    // copies made by source.
    const long before = bench::Allocations();
    auto t1 = Clock::now();
    StaticDataInterface::Init(source);
    auto t2 = Clock::now();
    allocations += bench::Allocations() - before;
    benchmark::DoNotOptimize(StaticDataInterface::MantisType.GetCount());
    const double scan = std::chrono::duration<double>(t1 - t0).count();
    const double load = std::chrono::duration<double>(t2 - t1).count();
    state.SetIterationTime(load);
    scanTotal += scan;
    loadTotal += load;
    ++n;
  }
  StaticDataInterface::Clear();
  engine::Log::ResetDefaults();
  // Placed after the clean-up, so shared state is restored either way, and before the divisions by
  // n.
  if (n == 0) return;
  state.counters["tables"] = static_cast<double>(texts.size());
  state.counters["KB"] = static_cast<double>(total) / 1024.0;
  state.counters["scan_ms"] = scanTotal / double(n) * 1e3;
  // A scan of 1 ms beside a load of 20 ms gives 0.05; a higher ratio means a faster load.
  state.counters["ratio"] = loadTotal > 0 ? scanTotal / loadTotal : 0;
  state.counters["allocs"] = static_cast<double>(allocations) / double(n);
}

}  // namespace

// With manual time the library reports what SetIterationTime() was given, so the scan does not
// show up in the result.
BENCHMARK(BM_LoadShippedTablesVsLineScan)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK(BM_ReadTextsOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);
