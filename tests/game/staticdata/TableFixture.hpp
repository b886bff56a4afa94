// Test fixture: every table starts as a header-only text; a test replaces the texts it needs with
// small fixtures (built from the row's own column list, unnamed cells left empty) and loads.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/headless/EngineTest.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticTables.hpp"

namespace game::testing {

using Cells = std::map<std::string, std::string>;

// A table text: a comment line, the column names, a type line, then one line per row.
template <class Row>
std::string MakeTable(const std::vector<Cells>& rows) {
  const auto& columns = Row::Schema().columns;
  std::string text = "# fixture\n";
  for (size_t c = 0; c < columns.size(); ++c) text += (c ? "|" : "") + std::string(columns[c].name);
  text += "\ntypes\n";
  for (const Cells& row : rows) {
    for (const auto& [name, value] : row) {
      bool known = false;
      for (const auto& col : columns) known = known || name == col.name;
      EXPECT_TRUE(known) << "fixture names an unknown column " << name;
    }
    for (size_t c = 0; c < columns.size(); ++c) {
      auto it = row.find(columns[c].name);
      text += (c ? "|" : "") + (it == row.end() ? std::string() : it->second);
    }
    text += "\n";
  }
  return text;
}

class StaticDataTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    engine::EngineTest::SetUp();
#define MANTIS_FIXTURE_TABLE(field) \
  texts["CSV/" + std::string(StaticDataInterface::field.Name())] = MakeTable<decltype(StaticDataInterface::field)::RowType>({});
    MANTIS_STATIC_TABLES(MANTIS_FIXTURE_TABLE)
#undef MANTIS_FIXTURE_TABLE
  }
  void TearDown() override {
    StaticDataInterface::Clear();
    StaticDataInterface::SetPlayerView(nullptr);
    engine::EngineTest::TearDown();
  }

  template <class Table>
  void Set(const Table& table, const std::vector<Cells>& rows, const std::string& folder = "CSV") {
    texts[folder + "/" + table.Name()] = MakeTable<typename Table::RowType>(rows);
  }

  void Load(const std::string& folder = "CSV") {
    StaticDataInterface::Init(
        [this](const std::string& path) -> std::optional<std::string> {
          requested.push_back(path);
          auto it = texts.find(path);
          if (it == texts.end()) return std::nullopt;
          return it->second;
        },
        folder);
  }

  std::map<std::string, std::string> texts;
  std::vector<std::string> requested;
};

// A player view with settable values.
struct FakePlayer : StaticDataPlayerView {
  int towerID = 0;
  int templeLevel = 1;
  std::vector<std::string> locked;
  int GetTowerID() const override { return towerID; }
  int GetHeroMantisTempleLevel() const override { return templeLevel; }
  bool IsUnlockFunction(const std::string& key) const override {
    for (const auto& k : locked)
      if (k == key) return false;
    return true;
  }
};

}  // namespace game::testing
