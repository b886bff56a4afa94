// The shipped tables as the loader builds them, field by field, against a plain reading of the same
// texts: the line reader's cells converted by the general cell rules (no word-at-a-time paths), the
// first row of a key kept. Floats are compared by their bits.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <type_traits>

#include "TableFixture.hpp"

namespace game {
namespace {

using SDI = StaticDataInterface;
using testing::StaticDataTest;

// Keys take the form "CSV/" plus the file name without its extension, the same path that Load
// looks up and the comparison builds from a table's name. The environment variable wins over the
// compiled-in root.
std::map<std::string, std::string> ShippedTexts() {
  std::map<std::string, std::string> texts;
  const char* root = std::getenv("MANTIS_ASSET_ROOT");
  const std::string folder = std::string(root ? root : MANTIS_ASSET_ROOT) + "/CSV";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".txt") continue;
    // Binary mode keeps the line-end bytes as stored, so no platform translation comes before the
    // line rules.
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    texts["CSV/" + entry.path().stem().string()] = ss.str();
  }
  return texts;
}

// The value the general rules read from a cell, in the field's own std type.
template <class Field>
auto Expected(std::string_view cell) {
  // Each branch returns a different owning type; this works because only the branch chosen for
  // Field is instantiated.
  if constexpr (std::is_same_v<Field, table::Text>) {
    std::string v;
    ReadCell(cell, v);
    return v;
  } else if constexpr (std::is_same_v<Field, table::Span<table::Text>>) {
    StringList v;
    ReadCell(cell, v);
    return v;
  } else if constexpr (std::is_same_v<Field, table::Span<int>>) {
    IntList v;
    ReadCell(cell, v);
    return v;
  } else if constexpr (std::is_same_v<Field, table::Span<int64_t>>) {
    LongList v;
    ReadCell(cell, v);
    return v;
  } else if constexpr (std::is_same_v<Field, table::Span<float>>) {
    FloatList v;
    ReadCell(cell, v);
    return v;
  } else {
    Field v{};
    ReadCell(cell, v);
    return v;
  }
}

// Comparing bits tells 0.0 from -0.0, which == calls equal, and lets a NaN match an identical NaN.
uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }

template <class Field, class Want>
bool Same(const Field& got, const Want& want) {
  if constexpr (std::is_same_v<Field, float>) {
    return Bits(got) == Bits(want);
  } else if constexpr (std::is_same_v<Field, table::Span<float>>) {
    // Sizes must agree first, since the loop indexes both lists by the length of got.
    if (got.size() != want.size()) return false;
    for (size_t i = 0; i < got.size(); ++i)
      if (Bits(got[i]) != Bits(want[i])) return false;
    return true;
  } else {
    return got == want;
  }
}

// A failed ASSERT here leaves only this function, so the remaining tables are still compared.
template <class Table>
void ExpectTableMatchesPlainReading(const Table& table, const std::map<std::string, std::string>& texts) {
  using Row = typename Table::RowType;
  SCOPED_TRACE(table.Name());
  auto text = texts.find("CSV/" + std::string(table.Name()));
  ASSERT_NE(text, texts.end());
  CSVReader reader;
  reader.LoadCSVFile(text->second);
  // Stays -1 for a table type without KeyColumn, and then no row is skipped as a duplicate.
  int keyColumn = -1;
  if constexpr (requires { Table::KeyColumn(); }) keyColumn = reader.ColumnIndex(Table::KeyColumn());
  std::set<std::string> seen;
  size_t loaded = 0;
  for (int r = 0; r < reader.GetRowCount(); ++r) {
    // Keys are compared as raw cell text. With keys 1, 1, 2 the second row is skipped and the
    // third is checked against mDatas[1], because loaded advances only for kept rows.
    if (keyColumn >= 0 && !seen.insert(std::string(reader.CellAt(r, keyColumn))).second) continue;
    ASSERT_LT(loaded, static_cast<size_t>(table.GetCount())) << "fewer rows loaded than read";
    const Row& row = table.mDatas[loaded++];
    Row::VisitFields(row, [&](const char* column, const auto& field) {
      using Field = std::remove_cvref_t<decltype(field)>;
      // Looked up by name, so file columns may stand in another order than the fields. A failed
      // ASSERT in the lambda ends only this field's check.
      const int c = reader.ColumnIndex(column);
      ASSERT_GE(c, 0) << column;
      const std::string_view cell = reader.CellAt(r, c);
      EXPECT_TRUE(Same(field, Expected<Field>(cell)))
          << "line " << reader.GetRow(r).FileLine() << " column " << column << " cell \"" << cell << "\"";
    });
  }
  // The loop catches too few loaded rows; this catches extra ones.
  EXPECT_EQ(loaded, static_cast<size_t>(table.GetCount()));
}

TEST_F(StaticDataTest, ShippedTablesLoadExactlyAsThePlainCellRulesReadThem) {
  texts = ShippedTexts();
  // The exact count makes an added or removed .txt file fail here, before loading.
  ASSERT_EQ(texts.size(), 52u);
  Load();
  const auto shipped = ShippedTexts();
#define MANTIS_CHECK_TABLE(field) ExpectTableMatchesPlainReading(SDI::field, shipped);
  MANTIS_STATIC_TABLES(MANTIS_CHECK_TABLE)
#undef MANTIS_CHECK_TABLE
}

}  // namespace
}  // namespace game
