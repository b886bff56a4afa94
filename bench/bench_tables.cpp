// Start-up cost of the static tables: all 52 loaded from about 2 MB of generated table texts.
#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>

#include "engine/core/Log.hpp"
#include "game/staticdata/StaticDataInterface.hpp"

namespace {

using game::StaticDataInterface;
using game::table::CellKind;

std::string Cell(CellKind kind, int row, int column, bool key) {
  const std::string n = std::to_string(row);
  if (key) return kind == CellKind::String ? "key_" + n : n;
  switch (kind) {
    case CellKind::String: return column % 3 ? "螳螂名称" + n : "Icon_" + n;
    case CellKind::Int: return std::to_string((row * 7 + column) % 1000);
    case CellKind::Float: return "0." + std::to_string((row + column) % 100);
    case CellKind::Long: return std::to_string(100000 + row);
    case CellKind::Bool: return row % 2 ? "TRUE" : "false";
    case CellKind::StringList: return "Gold;Diamond;Prop_" + n;
    case CellKind::IntList: return "101;201;" + std::to_string(row % 50);
    case CellKind::LongList: return "1000;2000;" + n;
    case CellKind::FloatList: return "0.5;1.25;" + std::to_string(row % 9);
  }
  return {};
}

template <class Table>
std::string Generate(const Table&, size_t targetBytes) {
  using Row = typename Table::RowType;
  const auto& columns = Row::Schema().columns;
  const char* keyColumn = nullptr;
  if constexpr (requires { Table::KeyColumn(); }) keyColumn = Table::KeyColumn();
  std::string text = "# generated\r\n";
  for (size_t c = 0; c < columns.size(); ++c) text += (c ? "|" : "") + std::string(columns[c].name);
  text += "\r\ntypes\r\n";
  for (int r = 1; text.size() < targetBytes; ++r) {
    for (size_t c = 0; c < columns.size(); ++c) {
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
      game::CSVReader r;
      r.LoadCSVFile(t);
      benchmark::DoNotOptimize(r.GetRowCount());
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(total));
}

}  // namespace

BENCHMARK(BM_ReadTextsOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);
