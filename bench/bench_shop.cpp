// The push rule runs on game events (a lost battle, a tap on the speed button): it walks every
// PayShop row, reading its dates and the push records. Measured over 400 offers, half of them
// due, with 50 push records, at population level 2 so that nothing is recorded or opened.
#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>

#include "engine/core/Log.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "bench/BenchTables.hpp"
#include "game/staticdata/StaticTables.hpp"

namespace {

using namespace game;

// Times one push notification against static tables generated as text in memory. PayShopText
// writes the only table with rows; the benchmark gives the others a header alone, loads them all,
// installs a fresh user with push records, then repeats the same call. Tables and user model are
// reached through static calls, so they must be in place before the loop and are cleared after it.
std::string PayShopText(int rows) {
  const auto& columns = Static_PayShop_t::Schema().columns;
  std::string text = "# generated\n";
  for (size_t c = 0; c < columns.size(); ++c) text += (c ? "|" : "") + std::string(columns[c].name);
  text += "\ntypes\n";
  for (int r = 0; r < rows; ++r) {
    // Keys must match the schema's column names: the loop below looks cells up by column, so a
    // misspelt key is dropped silently and its column stays empty.
    const std::map<std::string, std::string> cells = {
        {"ID", "Offer" + std::to_string(r)},
        {"GiftType", std::to_string(1001 + r % 4)},
        {"StartTime", "2020/1/1"},
        {"EndTime", r % 2 ? "2099/12/31" : "2021/1/1"},
        {"SellTimes", "1"},
        {"PushPriority", std::to_string(r % 5)},
        {"PushType", "204;301"},
        {"PushContionue", "0;0"},
        {"RewardTypes", "1;1"},
        {"RewardIds", "Gold;Diamond"},
        {"RewardCounts", "100;10"}};
    for (size_t c = 0; c < columns.size(); ++c) {
      auto it = cells.find(columns[c].name);
      // The separator goes before every column but the first, and empty cells keep theirs, so
      // values stay under their headers.
      text += (c ? "|" : "") + (it == cells.end() ? std::string() : it->second);
    }
    text += "\n";
  }
  return text;
}

void BM_NotifyGiftPush(benchmark::State& state) {
  engine::Log::SetFilter(engine::LogType::Error);
  // Every other table holds its header only.
  std::map<std::string, std::string> texts;
// Expands once per listed table, taking the column names from that table's own row type, so the
// headers follow the schema.
#define MANTIS_BENCH_TABLE(field)                                                                   \
  {                                                                                                 \
    using Row = decltype(StaticDataInterface::field)::RowType;                                      \
    std::string header = "# empty\n";                                                               \
    const auto& columns = Row::Schema().columns;                                                    \
    for (size_t c = 0; c < columns.size(); ++c) header += (c ? "|" : "") + std::string(columns[c].name); \
    texts["CSV/" + std::string(StaticDataInterface::field.Name())] = header + "\ntypes\n";          \
  }
  // Must run before the PayShop text is stored, or a header-only entry under the same key would
  // replace the 400 rows.
  MANTIS_STATIC_TABLES(MANTIS_BENCH_TABLE)
#undef MANTIS_BENCH_TABLE
  texts["CSV/PayShop"] = PayShopText(400);
  StaticDataInterface::Init(
      bench::ServeTexts(texts),
      "CSV");
  UserModel::OnCloudRestoreFinished();
  UserModel::Instance(std::make_unique<UserModel>());
  UserModel* user = UserModel::Instance();
  user->mPopulationLevel = 2;
  for (int i = 0; i < 50; ++i) {
    auto push = std::make_shared<GiftPushInfo>();
    // Records go to every eighth offer, Offer0 to Offer392, so each names an existing row; these
    // are even rows, whose EndTime is 2021/1/1.
    push->giftID = "Offer" + std::to_string(i * 8);
    user->mGiftPushInfos[push->giftID] = push;
  }
  for (auto _ : state) GameFunction::NotifyGiftPush(GiftPushType::BattleLose);
  UserModel::ResetForTests();
  StaticDataInterface::Clear();
}
BENCHMARK(BM_NotifyGiftPush)->Unit(benchmark::kMicrosecond);

}  // namespace
