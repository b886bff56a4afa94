// The offer and settings screens over their shipped templates: a small pay-shop table (diamond
// packs, the free gift, super-value and chapter packs, the VIP cards and three-day packs), a
// manual clock for day resets, and a store that records what it sold.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.hpp"
#include "game/mainscreen/ShopDialog.hpp"
#include "game/model/PurchaseProvider.hpp"
#include "game/model/RunningManager.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticPayShop.hpp"
#include "game/staticdata/StaticUnlock.hpp"
#include "game/widgets/GoodsItem.hpp"
#include "tests/game/widgets/MantisInfoFixture.hpp"

namespace game::testing {

// 2026-01-01 00:00:00 UTC, a Thursday (08:00 at UTC+8).
constexpr int64_t kShopThu = 1'767'225'600'000LL;
// One day in milliseconds, 86,400,000: the distance NextDay moves the manual clock.
constexpr int64_t kShopDay = 24LL * 3'600'000;

// Answers in the same call: the callback has already run when Purchase returns, so a test can
// check the result on its next line.
class RecordingStore : public IPurchaseProvider {
 public:
  // The sale is recorded before the callback runs and whatever paid holds, so a refused purchase
  // also appears in sold, for example as "DiamondPack1@" followed by the position.
  void Purchase(const std::string& id, const std::string& position, std::function<void(bool)> done) override {
    sold.push_back(id + "@" + position);
    if (done) done(paid);
  }
  std::vector<std::string> sold;
  // Handed to the callback as the payment result; a test sets it to false to play a failed
  // payment.
  bool paid = true;
};

class ShopTest : public MantisInfoTest {
 protected:
  // Builds one pay-shop row. Types, ids and counts are semicolon lists read in parallel, so they
  // need the same number of entries: "1;1", "Gold;SkipTime" and "500;5" mean 500 Gold and 5
  // SkipTime. The ID doubles as the name.
  static Cells Offer(const std::string& id, int giftType, int price, int fake, const std::string& types,
                     const std::string& ids, const std::string& counts) {
    return {{"ID", id},           {"Name", id},           {"GiftType", std::to_string(giftType)},
            {"CurrencyType", "1"}, {"SellPrice", std::to_string(price)}, {"FakePrice", std::to_string(fake)},
            {"Favorable", "150"}, {"RewardTypes", types}, {"RewardIds", ids}, {"RewardCounts", counts},
            {"RewardIcon", "diamond_1"}};
  }
  // Virtual so that a derived fixture can sell other rows; SetTables calls it while the tables are
  // being filled.
  virtual std::vector<Cells> Offers() {
    // diamond(2, 3000) gives DiamondPack2 with 120 diamonds and a first-purchase gift of another
    // 120. The fake price equals the real one.
    auto diamond = [](int n, int price) {
      Cells c = Offer("DiamondPack" + std::to_string(n), 5, price, price, "1", "Diamond", std::to_string(n * 60));
      c["FirstGiveCounts"] = std::to_string(n * 60);
      return c;
    };
    Cells free = Offer("FreeGift", 1001, 0, 0, "1;1", "Gold;SkipTime", "500;5");
    free["SellTimes"] = "1";
    free["RefreshType"] = "1";
    // The middle reward has type 99, unlike its neighbours, so a screen that lists this pack meets
    // an odd entry between two ordinary ones.
    Cells sv1 = Offer("SuperPack1", 3, 100, 0, "1;99;1", "Gold;Hidden;SkipTime", "100;1;3");
    sv1["SellTimes"] = "3";
    sv1["RefreshType"] = "1";
    // Price and fake price grow with n: chapter(2, "Lv1002") sells for 1200 against 3600. The key
    // must match a row of the Unlock table set below.
    auto chapter = [](int n, const std::string& key) {
      Cells c = Offer("ChapterPack" + std::to_string(n), 4, 600 * n, 1800 * n, "1;1", "Diamond;Gold", "300;100");
      c["UnlockKey"] = key;
      c["SellTimes"] = "1";
      return c;
    };
    return {diamond(1, 600), diamond(2, 3000), free, sv1, chapter(1, "Lv1001"), chapter(2, "Lv1002"),
            chapter(3, "Lv1003")};
  }
  // The base tables go in first, so the rows set here win where both fill the same table.
  void SetTables() override {
    MantisInfoTest::SetTables();
    Set(StaticDataInterface::PayShop, Offers());
    Set(StaticDataInterface::Unlock,
        {{{"Key", "Lv1001"}, {"Type", "1"}, {"Parameter", "1000"}},
         {{"Key", "Lv1002"}, {"Type", "1"}, {"Parameter", "1002"}, {"Description", "通关第二章解锁"}},
         {{"Key", "Lv1003"}, {"Type", "1"}, {"Parameter", "1003"}}});
    Set(StaticDataInterface::Chapter,
        {{{"LevelId", "1001"}, {"Name", "第一章"}, {"ChapterType", "0"}, {"ADGoldReward", "7500"},
          {"ADDiamondReward", "60"}, {"UnlockQuality", "107"}},
         {{"LevelId", "1002"}, {"Name", "第二章"}, {"ChapterType", "0"}, {"UnlockQuality", "107"}},
         {{"LevelId", "1003"}, {"Name", "第三章"}, {"ChapterType", "0"}, {"UnlockQuality", "107"}}});
  }
  void SetUp() override {
    MantisInfoTest::SetUp();
    // The manual clock must be in place before CkeckDayData below, so that the first day check and
    // those in NextDay share one timeline.
    engine::Clock::SetSource(clock);
    RegisterShopTypes();
    running = AddRunningManager();
    user->mIsLoadFinish = true;
    user->CkeckDayData();
    PurchaseProvider::Set(store);
  }
  // The clock source is released last, so the base teardown still runs on the manual clock.
  void TearDown() override {
    PurchaseProvider::Set(nullptr);
    MantisInfoTest::TearDown();
    engine::Clock::SetSource(nullptr);
  }
  // Moving the clock alone resets nothing; the day check has to follow it.
  void NextDay() {
    clock->AdvanceMs(kShopDay);
    user->CkeckDayData();
  }
  static std::string Txt(const engine::Ref<engine::Text>& t) { return t ? t->text : std::string("<none>"); }
  static bool On(const engine::GameObject* o) { return o && o->activeInHierarchy(); }
  template <class C>
  static bool On(const engine::Ref<C>& c) {
    // Only the branch that fits C is compiled: a GameObject is tested itself, a component through
    // the object that carries it.
    if constexpr (std::is_same_v<C, engine::GameObject>) return On(c.get());
    else return c && On(c->gameObject());
  }
  // A null cell, or one under an inactive parent, does not count as shown.
  static int ShownCells(const std::vector<engine::Ref<GoodsItem>>& cells) {
    int n = 0;
    for (const auto& c : cells) n += On(c) ? 1 : 0;
    return n;
  }

  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(kShopThu);
  std::shared_ptr<RecordingStore> store = std::make_shared<RecordingStore>();
  RunningManager* running = nullptr;
};

}  // namespace game::testing
