/*
 * Runs the shop rules on a clock set by hand and a small table of offers: purchases and their
 * limits, perks, the three-day pack, chapter packs, pushed offers, and the save of that state.
 * SetUp writes the rows, loads them, installs a new player and runs the day check, in that order.
 * Tests buy through Buy, which hands back the callback's code and goods, and move time through
 * CheckAt, which sets the clock and runs the day check again. Code 0 means granted, 10 refused,
 * and -1 that no callback ran. Clock source, store, listeners and world time are global, so
 * TearDown undoes them.
 */
#include <gtest/gtest.h>

#include <set>

#include "ModelFixture.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "game/core/Constant.hpp"
#include "game/core/MessageManager.hpp"
#include "game/core/WorldTimeManager.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/PurchaseProvider.hpp"

namespace game::testing {
namespace {

// 2026-01-01 00:00:00 UTC, a Thursday (08:00 at UTC+8); the UTC+8 day ends at 16:00 UTC.
constexpr int64_t kThu = 1'767'225'600'000LL;
constexpr int64_t kHour = 3'600'000, kDay = 24 * kHour;

// Remembers the names of the routes it hears, in order, and ignores their payload.
struct Routes : IMessageHandler {
  std::vector<std::string> heard;
  void MessageCallbackHandler(const std::string& route, const std::any&) override { heard.push_back(route); }
  bool Heard(std::string_view r) const { return std::find(heard.begin(), heard.end(), r) != heard.end(); }
};

// Answers at once that the payment failed.
struct RefusingStore : IPurchaseProvider {
  void Purchase(const std::string&, const std::string&, std::function<void(bool)> done) override { done(false); }
};

// Tests start at level 1002 and population level 3. At that level packs behind Lv1001 are open and
// those behind Lv1005 and Lv1009 closed, and the population level is the lowest at which offers
// are pushed.
class ShopTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    // Installed before the player is created and the day check runs, so that the first day is the
    // one of kThu and not today's.
    engine::Clock::SetSource(clock);
    Set(StaticDataInterface::Props,
        {{{"Id", "Gold"}, {"Name", "金币"}, {"Type", "1"}},
         {{"Id", "Diamond"}, {"Name", "钻石"}, {"Type", "7"}},
         {{"Id", "Leaf"}, {"Name", "叶子"}, {"Type", "2"}},
         {{"Id", "VipAdsFree"}, {"Type", "0"}},
         {{"Id", "VipBreed"}, {"Type", "0"}, {"Parameter", "60"}},
         {{"Id", "RM"}, {"Type", "400"}, {"Parameter", "0"}, {"Parameter2", "-1"}}});
    Set(StaticDataInterface::Chapter, {{{"LevelId", "1001"}, {"ChapterType", "0"}, {"UnlockQuality", "107"}}});
    // The only mantis type, so a random draw can give nothing but M1 and the push tests can name
    // the result.
    Set(StaticDataInterface::MantisType, {{{"Id", "M1"}, {"Name", "Green"}, {"Quality", "107"}}});
    Set(StaticDataInterface::Unlock, {{{"Key", "Lv1001"}, {"Type", "1"}, {"Parameter", "1001"}},
                                      {{"Key", "Lv1005"}, {"Type", "1"}, {"Parameter", "1005"}},
                                      {{"Key", "Lv1009"}, {"Type", "1"}, {"Parameter", "1009"}}});
    // Days 1 and 2 pay different amounts, so the gold total tells which days were paid: 11, then
    // 33. There is no row for a third day.
    Set(StaticDataInterface::ThreeDayGift,
        {{{"GiftID", "Three"}, {"DayIndex", "1"}, {"GoodsType", "1"}, {"GoodsID", "Gold"}, {"GoodsCount", "11"}},
         {{"GiftID", "Three"}, {"DayIndex", "2"}, {"GoodsType", "1"}, {"GoodsID", "Gold"}, {"GoodsCount", "22"}}});
    Set(StaticDataInterface::PayShop, Offers());
    // Comes after the rows are set, because the tests read their offers from the loaded tables.
    Load();
    // A new player for each test. Instance keeps ownership, and user is only a pointer to it.
    UserModel::Instance(std::make_unique<UserModel>());
    user = UserModel::Instance();
    user->mChapterID = 1002;
    user->mPopulationLevel = 3;
    user->mIsLoadFinish = true;
    // Settles the starting day before a test buys anything, so that a later CheckAt shows only the
    // effect of the time it moves.
    user->CkeckDayData();
  }
  void TearDown() override {
    PurchaseProvider::Set(nullptr);
    // The message manager is given a pointer to a member of this fixture, so it has to be removed
    // before the fixture is destroyed.
    MessageManager::Instance().RemoveListenerAll(&routes);
    WorldTimeManager::Instance = nullptr;
    engine::Clock::SetSource(nullptr);
    ModelTest::TearDown();
  }

  // An offer pushed by trigger pushType, open on 2025/12/31 and 2026/1/1 with both days included,
  // and sold once. giftType is the group whose offers share a cool-down. PushCD 60 is counted in
  // seconds, while LimitDownTime 30 is in minutes and becomes 1800 seconds.
  static Cells Push(const std::string& id, const std::string& giftType, const std::string& pushType,
                    const std::string& priority = "1") {
    return {{"ID", id},           {"GiftType", giftType},   {"CurrencyType", "1"}, {"StartTime", "2025/12/31"},
            {"EndTime", "2026/1/1"}, {"PushType", pushType}, {"PushPriority", priority}, {"PushCD", "60"},
            {"LimitDownTime", "30"}, {"SellTimes", "1"}};
  }
  // Builds the offer table, with rows made for single rules. RewardTypes, RewardIds and
  // RewardCounts are parallel lists split at ";", so the entries at one position belong together:
  // in Nest, "5;1" with "Inner;Gold" and "99;7" means the nested offer Inner, then 7 gold.
  static std::vector<Cells> Offers() {
    std::vector<Cells> rows = {
        {{"ID", "GoldPack"}, {"CurrencyType", "3"}, {"SellPrice", "100"}, {"SellTimes", "1"}, {"RefreshType", "1"},
         {"RewardTypes", "1"}, {"RewardIds", "Leaf"}, {"RewardCounts", "100"}, {"FirstGiveCounts", "50"}},
        {{"ID", "WeekPack"}, {"CurrencyType", "2"}, {"SellPrice", "1"}, {"SellTimes", "2"}, {"RefreshType", "2"}},
        {{"ID", "MonthPack"}, {"CurrencyType", "2"}, {"SellPrice", "1"}, {"SellTimes", "1"}, {"RefreshType", "3"}},
        {{"ID", "Nest"}, {"CurrencyType", "1"}, {"RewardTypes", "5;1"}, {"RewardIds", "Inner;Gold"},
         {"RewardCounts", "99;7"}},
        {{"ID", "Inner"}, {"CurrencyType", "1"}, {"RewardTypes", "1"}, {"RewardIds", "Diamond"}, {"RewardCounts", "3"}},
        {{"ID", "Loop"}, {"CurrencyType", "1"}, {"RewardTypes", "5;1"}, {"RewardIds", "Loop;Gold"},
         {"RewardCounts", "1;4"}},
        {{"ID", "NoCurrency"}, {"CurrencyType", "0"}},
        {{"ID", "AdsVip1"}, {"Name", "免广告"}, {"GiftType", "1"}, {"CurrencyType", "1"}, {"RewardTypes", "1"},
         {"RewardIds", "VipAdsFree"}, {"RewardCounts", "1"}, {"DayRewardGiftID", "VipDay"}},
        {{"ID", "VipDay"}, {"RewardTypes", "1"}, {"RewardIds", "Diamond"}, {"RewardCounts", "20"}},
        {{"ID", "Three"}, {"GiftType", "2"}, {"CurrencyType", "1"}},
        {{"ID", "Temple"}, {"GiftType", "1004"}, {"CurrencyType", "1"}},
        // Chapter packs: open, open, closed, closed.
        {{"ID", "Ch1"}, {"GiftType", "4"}, {"UnlockKey", "Lv1001"}},
        {{"ID", "Ch2"}, {"GiftType", "4"}, {"UnlockKey", "Lv1001"}},
        {{"ID", "Ch3"}, {"GiftType", "4"}, {"UnlockKey", "Lv1005"}},
        {{"ID", "Ch4"}, {"GiftType", "4"}, {"UnlockKey", "Lv1009"}},
    };
    // Pushed offers: two of one group on a lost battle, one carrying a random mantis as bonus.
    Cells a = Push("PushA", "3", "204");
    // The plain reward is fixed in the row, while the extra one is a random mantis that has to be
    // drawn when the offer is pushed.
    a["RewardTypes"] = "1";
    a["RewardIds"] = "Gold";
    a["RewardCounts"] = "10";
    a["ExtraRewardTypes"] = "1";
    a["ExtraRewardIds"] = "RM";
    a["ExtraRewardCounts"] = "1";
    rows.push_back(a);
    rows.push_back(Push("PushB", "3", "204"));
    // Speed-button pushes: one low priority, two high of different groups.
    rows.push_back(Push("Low", "1003", "301", "1"));
    // Same trigger as Low but priority 5 against 1, so Low must not be picked while one of these
    // two is due.
    rows.push_back(Push("High1", "1002", "301", "5"));
    rows.push_back(Push("High2", "1003", "301", "5"));
    // Two rows whose window is not a pair of dates: this one has an empty start, and the next ends
    // on 30 February, which no calendar has.
    Cells noStart = Push("NoStart", "1002", "302");
    noStart["StartTime"] = "";
    rows.push_back(noStart);
    Cells bad = Push("BadDate", "1002", "302");
    bad["EndTime"] = "2026/2/30";
    rows.push_back(bad);
    // Trigger parameters.
    Cells unlock = Push("Unlock", "1002", "201");
    unlock["UnlockKey"] = "Lv1001";
    rows.push_back(unlock);
    Cells buy = Push("AfterBuy", "1002", "205");
    // For a push after a purchase, the list names the offers that set it off: DivA or DivB does,
    // DivC does not.
    buy["PushContionue"] = "DivA;DivB";
    rows.push_back(buy);
    Cells pass = Push("Pass", "1002", "203;204");
    // Trigger and parameter lists pair up by position: 203 goes with 1002, the level that must be
    // the current one, and 204 goes with -1, which sets no condition.
    pass["PushContionue"] = "1002;-1";
    rows.push_back(pass);
    Cells shortage = Push("Short", "1002", "101");
    // The number of shortage reports it takes before the offer is pushed.
    shortage["PushContionue"] = "2";
    rows.push_back(shortage);
    // A perk offer, used to check which dialog a push queues and with which perk type.
    Cells vip = Push("AdsVip4", "1", "302");
    rows.push_back(vip);
    return rows;
  }

  struct Result {
    // Stays -1 when the callback is not called, which keeps silence apart from a refusal with 10.
    int32_t code = -1;
    ApiHelper::GoodsList goods;
  };
  // The callback writes to the local r by reference, so it has to run before PurchaseShopGoods
  // returns. The stores used here answer at once.
  Result Buy(const std::string& id) {
    Result r;
    ApiHelper::PurchaseShopGoods(id, "test", [&r](int32_t c, const ApiHelper::GoodsList& g) {
      r.code = c;
      r.goods = g;
    });
    return r;
  }
  // Moving the clock alone resets nothing; the day check has to run at the new time.
  void CheckAt(int64_t ms) {
    clock->SetUnixMs(ms);
    user->CkeckDayData();
  }
  int64_t Prop(const std::string& id) { return user->GetPropCount(id); }

  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(kThu);
  UserModel* user = nullptr;
  Routes routes;
};

TEST_F(ShopTest, UntrustedClockRefusesEveryCurrencyFirst) {
  auto* go = engine::GameObject::Create("Clock");
  auto* world = go->AddComponent<WorldTimeManager>();
  WorldTimeManager::Instance = world;
  // Network time is required but has not been confirmed, which is the state in which the shop must
  // refuse.
  world->mIsNTPEnable = true;
  world->mWorldTimeValid = false;
  // Enough gold for GoldPack at 100, so its refusal cannot come from a shortage.
  user->UpdateProps("Gold", 1000);
  // Even the unknown id gets the network message and not the one for a missing product, which
  // shows that the clock is checked before the offer is looked up.
  for (const char* id : {"GoldPack", "Nest", "NoCurrency", "Unknown"}) {
    engine::LogCapture log;
    EXPECT_EQ(Buy(id).code, 10) << id;
    EXPECT_TRUE(log.Contains("请检查当前网络")) << id;
  }
  EXPECT_TRUE(user->mPurchaseGoodsInfos.empty());
  EXPECT_EQ(Prop("Gold"), 1000);
}

TEST_F(ShopTest, RefusalsPricesFirstBuyAndDailyLimit) {
  {
    // The capture sits in a block of its own so that it holds the log of this one purchase only.
    engine::LogCapture log;
    EXPECT_EQ(Buy("Unknown").code, 10);
    EXPECT_TRUE(log.Contains("不存在的内购商品"));
  }
  // The price check refuses through the shortage check; nothing is taken.
  user->mProps["Gold"] = 99;
  // One gold short of the price of 100.
  EXPECT_EQ(Buy("GoldPack").code, 10);
  EXPECT_EQ(Prop("Gold"), 99);
  EXPECT_FALSE(user->mPurchaseGoodsInfos.Contains("GoldPack"));

  user->mProps["Gold"] = 250;
  Result first = Buy("GoldPack");
  EXPECT_EQ(first.code, 0);
  // 250 minus the price of 100.
  EXPECT_EQ(Prop("Gold"), 150);
  EXPECT_EQ(Prop("Leaf"), 150);  // 100 plus the first-time 50
  {
    engine::LogCapture log;
    // The 150 gold left would pay for it, so it is the daily limit of one that refuses.
    EXPECT_EQ(Buy("GoldPack").code, 10);
    EXPECT_TRUE(log.Contains("该商品已售罄"));
    EXPECT_EQ(Prop("Gold"), 150);
  }
  CheckAt(kThu + kDay);
  EXPECT_EQ(Buy("GoldPack").code, 0);
  EXPECT_EQ(Prop("Leaf"), 250);  // no first-time bonus again
  // The count is 1 and not 2, because the new day started it again. The entry itself stays, and
  // with it the knowledge that the first-time bonus was paid.
  EXPECT_EQ(user->mPurchaseGoodsInfos.at("GoldPack")->buyTimes, 1);
}

TEST_F(ShopTest, WeeklyAndMonthlyLimitsStartAgain) {
  user->UpdateProps("Diamond", 100);
  // A Saturday, so that one step forward stays within the week and the next one crosses into a new
  // week but not into a new month.
  const int64_t sat = kThu + 2 * kDay;  // 2026-01-03, UTC+8 morning
  CheckAt(sat);
  EXPECT_EQ(Buy("WeekPack").code, 0);
  EXPECT_EQ(Buy("WeekPack").code, 0);
  EXPECT_EQ(Buy("WeekPack").code, 10);
  EXPECT_EQ(Buy("MonthPack").code, 0);
  CheckAt(sat + kDay);  // Sunday: same week
  EXPECT_EQ(Buy("WeekPack").code, 10);
  CheckAt(sat + 2 * kDay);  // Monday
  EXPECT_EQ(Buy("WeekPack").code, 0);
  // The new week must not reopen the monthly offer.
  EXPECT_EQ(Buy("MonthPack").code, 10);
  CheckAt(kThu + 31 * kDay);  // 2026-02-01
  EXPECT_EQ(Buy("MonthPack").code, 0);
  // Three week packs and two month packs were granted at 1 diamond each, and the refused purchases
  // took nothing: 100 - 5 = 95.
  EXPECT_EQ(Prop("Diamond"), 95);
}

TEST_F(ShopTest, MoneyOffersGrantAtOnceNestedOffersAndTheStore) {
  MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_UPLOAD_REMOTE_DATA, &routes);
  MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_PAY_VIP, &routes);
  Result r = Buy("Nest");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(Prop("Diamond"), 3);  // the nested offer whole; its count is not used
  EXPECT_EQ(Prop("Gold"), 7);
  // The list holds the goods finally paid, diamonds and gold, and not the nested offer as an
  // entry.
  EXPECT_EQ(r.goods.size(), 2u);
  // The nested offer counts as bought in its own right.
  EXPECT_TRUE(GameFunction::IsBuyVip("Inner"));
  EXPECT_TRUE(routes.Heard(Constant::MSG_NOTIFY_UPLOAD_REMOTE_DATA));
  EXPECT_TRUE(routes.Heard(Constant::MSG_NOTIFY_PAY_VIP));

  // An offer nesting itself pays its own goods once.
  {
    engine::LogCapture log;
    EXPECT_EQ(Buy("Loop").code, 0);
    // 7 from before plus the 4 of Loop itself. Following the nested entry again would pay more, or
    // never end.
    EXPECT_EQ(Prop("Gold"), 11);
    EXPECT_EQ(user->mPurchaseGoodsInfos.at("Loop")->buyTimes, 1);
  }

  // A store that does not take the payment grants nothing.
  PurchaseProvider::Set(std::make_shared<RefusingStore>());
  // The row and the player are as before, and only the store has changed. The goods must wait for
  // its answer.
  EXPECT_EQ(Buy("Inner").code, 10);
  EXPECT_EQ(Prop("Diamond"), 3);

  // An unknown currency does nothing and does not call back.
  EXPECT_EQ(Buy("NoCurrency").code, -1);
  EXPECT_FALSE(user->mPurchaseGoodsInfos.Contains("NoCurrency"));
}

TEST_F(ShopTest, PerkOffersTempleEnergyAndDayGifts) {
  {
    engine::LogCapture log;
    // The daily gift belongs to owners of the perk, so without the purchase it is refused.
    ApiHelper::ReceiveVipDayReward("AdsVip1", [](int32_t c, const ApiHelper::GoodsList&) { EXPECT_EQ(c, 10); });
    EXPECT_TRUE(log.Contains("购买免广告领取"));
  }
  EXPECT_EQ(Buy("AdsVip1").code, 0);
  EXPECT_TRUE(GameFunction::IsBuyFreeAdsVip());
  int32_t code = -1;
  ApiHelper::ReceiveVipDayReward("AdsVip1", [&](int32_t c, const ApiHelper::GoodsList&) { code = c; });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Prop("Diamond"), 20);
  EXPECT_TRUE(GameFunction::IsGetDayVipGift("AdsVip1"));
  {
    engine::LogCapture log;
    ApiHelper::ReceiveVipDayReward("AdsVip1", [&](int32_t c, const ApiHelper::GoodsList&) { code = c; });
    EXPECT_EQ(code, 10);
    EXPECT_TRUE(log.Contains("今日已领取"));
  }
  CheckAt(kThu + kDay);
  // The perk is still held on the next day, so the gift is paid again without a new purchase: 20 +
  // 20 = 40.
  ApiHelper::ReceiveVipDayReward("AdsVip1", [&](int32_t c, const ApiHelper::GoodsList&) { code = c; });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Prop("Diamond"), 40);

  // The test keeps a pointer to the totem that it puts in the player's map, so it can see the
  // purchase clear the property. The sign-in flag and index are also given values that differ from
  // what the purchase must leave.
  auto totem = std::make_shared<HeroMantisTotemInfo>();
  totem->totemProperty = std::make_shared<TotemInfoProperty>();
  user->mHeroMantisTotemInfos[1] = totem;
  user->mHeroMantisTempleIsSignIn = true;
  user->mHeroMantisTempleSignInIndex = 4;
  EXPECT_EQ(Buy("Temple").code, 0);
  EXPECT_FALSE(user->mHeroMantisTempleIsSignIn);
  EXPECT_EQ(user->mHeroMantisTempleSignInIndex, 1);
  EXPECT_EQ(totem->totemProperty, nullptr);
}

TEST_F(ShopTest, PerkQueries) {
  EXPECT_EQ(GameFunction::GetVipTypeByVipID("VipGroup2"), VipType::RemoveAD_Breed_ResourceCard);
  // An unknown id falls back to RemoveAD instead of failing.
  EXPECT_EQ(GameFunction::GetVipTypeByVipID("Nope"), VipType::RemoveAD);
  EXPECT_EQ(GameFunction::GetVipIDByVipType(VipType::RemoveADHalfPrice), "AdsVip4");
  // A value outside the known perk types gives an empty id.
  EXPECT_EQ(GameFunction::GetVipIDByVipType(static_cast<VipType>(7)), "");
  EXPECT_EQ(GameFunction::GetVipColorIndexByVipType(VipType::Breed), 1);
  EXPECT_EQ(GameFunction::GetVipColorIndexByVipType(VipType::RemoveAD), 0);
  // The Parameter of VipBreed is a percentage: 60 becomes 0.6.
  EXPECT_FLOAT_EQ(GameFunction::GetBreedVipDownTimePct(), 0.6f);
  EXPECT_FALSE(GameFunction::IsBuyBreedVip());
  // Owning the perk depends on the key being present, so a count of 0 is enough.
  user->mProps["VipBreed"] = 0;  // held whatever its count
  EXPECT_TRUE(GameFunction::IsBuyBreedVip());
  EXPECT_TRUE(GameFunction::IsHaveFreGift());
}

TEST_F(ShopTest, ThreeDayPackPaysOneDayPerDay) {
  int32_t code = -1;
  ApiHelper::GoodsList goods;
  // Sets the code back to -1 before each claim, so that a result left from the one before cannot
  // pass for a new one.
  const auto claim = [&] {
    code = -1;
    ApiHelper::ThreeDayGiftSignIn("Three", [&](int32_t c, const ApiHelper::GoodsList& g) {
      code = c;
      goods = g;
    });
  };
  {
    engine::LogCapture log;
    claim();
    EXPECT_EQ(code, 10);
    EXPECT_TRUE(log.Contains("激活三日豪礼可以领取奖励"));
  }
  EXPECT_EQ(Buy("Three").code, 0);
  claim();
  EXPECT_EQ(code, 0);
  // Buying the pack pays nothing by itself; the 11 gold come from the first claim.
  EXPECT_EQ(Prop("Gold"), 11);
  {
    engine::LogCapture log;
    claim();
    EXPECT_EQ(code, 10);
    EXPECT_TRUE(log.Contains("今日已领取"));
  }
  CheckAt(kThu + kDay);
  claim();
  // 11 from the first day plus 22 from the second.
  EXPECT_EQ(Prop("Gold"), 33);
  CheckAt(kThu + 2 * kDay);
  {
    engine::LogCapture log;
    claim();
    EXPECT_EQ(code, 10);
    EXPECT_TRUE(log.Contains("三日豪礼已结束"));
  }
  // Taking the pack again starts it over.
  EXPECT_EQ(Buy("Three").code, 0);
  claim();
  EXPECT_EQ(code, 0);
  // The new pack begins at day 1 again: 33 + 11 = 44.
  EXPECT_EQ(Prop("Gold"), 44);
}

TEST_F(ShopTest, ChapterPackIsTheLastOpenUntakenOrTheFirstClosed) {
  // Ch1 and Ch2 are both open at level 1002, and the later one wins.
  EXPECT_EQ(GameFunction::GetCurChapterGiftId(), "Ch2");
  // Records the purchase on the player directly, without the checks and the payment that ApiHelper
  // makes.
  user->PurchaseShopGoods("Ch2");
  EXPECT_EQ(GameFunction::GetCurChapterGiftId(), "Ch1");
  user->PurchaseShopGoods("Ch1");
  // Nothing open is left untaken, so the first closed pack is shown ahead of its level.
  EXPECT_EQ(GameFunction::GetCurChapterGiftId(), "Ch3");
  // Level 1010 opens Lv1005 and Lv1009 as well. With Ch3 taken only Ch4 is left, and after that
  // there is nothing to show.
  user->mChapterID = 1010;
  user->PurchaseShopGoods("Ch3");
  EXPECT_EQ(GameFunction::GetCurChapterGiftId(), "Ch4");
  user->PurchaseShopGoods("Ch4");
  EXPECT_EQ(GameFunction::GetCurChapterGiftId(), "");
}

TEST_F(ShopTest, PushFixesItsBonusAndTakingGrantsIt) {
  GameFunction::NotifyGiftPush(GiftPushType::BattleLose);
  // Two of one group are due ("Pass" too, in another group of the same priority): one is pushed.
  ASSERT_TRUE(user->mGiftPushInfos.Contains("PushA") || user->mGiftPushInfos.Contains("PushB") ||
              user->mGiftPushInfos.Contains("Pass"));
  // Which offer was pushed above depends on a random pick, so the test starts again from a push it
  // names itself.
  user->mGiftPushInfos.clear();
  GameFunction::AutoOpenGiftPush("PushA");
  // Refers to the entry inside the player's map. Buying PushA further down removes that entry, so
  // push must not be used after it.
  const auto& push = user->mGiftPushInfos.at("PushA");
  EXPECT_EQ(push->pushTimes, 1);
  EXPECT_EQ(push->coolTime, 60);
  EXPECT_EQ(push->limitTime, 30 * 60);
  // Only the extra reward is stored with the push. The 10 gold stay in the row and are paid from
  // there on purchase.
  ASSERT_EQ(push->rewardInfos.size(), 1u);
  // The random entry RM has already become a definite mantis, so what is shown to the player is
  // what the purchase grants.
  EXPECT_EQ(push->rewardInfos[0]->type, GoodsType::Mantis);
  EXPECT_EQ(push->rewardInfos[0]->ID, "M1");
  EXPECT_TRUE(user->mDayDatas.Contains(std::string(Constant::KEY_GIFT_PUST_TIMES)));
  // A second push keeps the bonus and the window.
  push->limitTime = 5;
  GameFunction::AutoOpenGiftPush("PushA");
  // The push is counted again, but the window stays at the 5 set above and does not return to
  // 1800.
  EXPECT_EQ(push->pushTimes, 2);
  EXPECT_EQ(push->limitTime, 5);
  EXPECT_EQ(push->rewardInfos.size(), 1u);

  const size_t owned = user->mMyMantisInfos.size();
  Result r = Buy("PushA");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(Prop("Gold"), 10);
  // Asserted before the first entry of the map is read on the next line.
  ASSERT_EQ(user->mMyMantisInfos.size(), owned + 1);
  EXPECT_EQ(user->mMyMantisInfos.begin()->second->ID, "M1");
  EXPECT_FALSE(user->mGiftPushInfos.Contains("PushA"));
}

TEST_F(ShopTest, PushCoolDownBlocksItsGroup) {
  GameFunction::AutoOpenGiftPush("PushA");
  // PushB was never pushed itself, but it shares group 3 with PushA and waits with it. Pass is in
  // group 1002 and stays due.
  EXPECT_FALSE(GameFunction::GiftIsDuringPush("PushA", GiftPushType::BattleLose, nullptr));
  EXPECT_FALSE(GameFunction::GiftIsDuringPush("PushB", GiftPushType::BattleLose, nullptr));
  EXPECT_TRUE(GameFunction::GiftIsDuringPush("Pass", GiftPushType::BattleLose, nullptr));  // another group
  // Each call takes one second off the cool-down of 60: after 59 calls one second is left and the
  // group is still blocked, and the 60th call frees it.
  for (int s = 0; s < 59; ++s) user->UpdateGiftPushInfoDownTime();
  EXPECT_FALSE(GameFunction::GiftIsDuringPush("PushB", GiftPushType::BattleLose, nullptr));
  user->UpdateGiftPushInfoDownTime();
  EXPECT_TRUE(GameFunction::GiftIsDuringPush("PushB", GiftPushType::BattleLose, nullptr));
  // The day reset ends every cool-down.
  GameFunction::AutoOpenGiftPush("PushB");
  // Only 17 hours later, but past midnight at UTC+8, so the day check counts a new day.
  CheckAt(kThu + 17 * kHour);  // 2026-01-02 01:00 at UTC+8
  EXPECT_EQ(user->mGiftPushInfos.at("PushB")->coolTime, 0);
}

TEST_F(ShopTest, PushWindowIsUtcPlus8Days) {
  struct Case {
    int64_t at;
    bool open;
  };
  // Pairs of moments one second apart around both edges, which would tell a window counted in UTC
  // days from one counted at UTC+8.
  const Case cases[] = {
      {kThu - 2 * kDay + 16 * kHour - 1000, false},  // 2025-12-30 23:59:59 at UTC+8
      {kThu - 2 * kDay + 16 * kHour, true},          // 2025-12-31 00:00:00
      {kThu + 16 * kHour - 1000, true},              // 2026-01-01 23:59:59
      {kThu + 16 * kHour, false},                    // 2026-01-02 00:00:00
  };
  for (const auto& c : cases) {
    // Sets the clock without a day check, so the window is the one thing that changes between
    // cases.
    clock->SetUnixMs(c.at);
    EXPECT_EQ(GameFunction::GiftIsDuringPush("PushA", GiftPushType::BattleLose, nullptr), c.open) << c.at;
  }
  EXPECT_FALSE(GameFunction::GiftIsDuringPush("NoStart", GiftPushType::Click_Auto_Battle, nullptr));
  EXPECT_FALSE(GameFunction::GiftIsDuringPush("BadDate", GiftPushType::Click_Auto_Battle, nullptr));
  EXPECT_FALSE(GameFunction::GiftIsDuringPush("PushA", GiftPushType::Click_Auto_Battle, nullptr));
  // Sold out.
  user->PurchaseShopGoods("PushA");
  EXPECT_FALSE(GameFunction::GiftIsDuringPush("PushA", GiftPushType::BattleLose, nullptr));
}

TEST_F(ShopTest, PushTriggerParameters) {
  using P = GameFunction::PushParameters;
  // What a caller passes along with a trigger: the level or the offer that set it off. A null
  // pointer means that nothing was passed, and rows that need a match are then not due.
  const P level1001{{UnlockFunticonType::Level, "1001"}};
  const P level1002{{UnlockFunticonType::Level, "1002"}};
  const P divA{{UnlockFunticonType::Vip, "DivA"}};
  const P divC{{UnlockFunticonType::Vip, "DivC"}};
  struct Case {
    const char* id;
    GiftPushType type;
    const P* parameters;
    bool due;
  };
  const Case cases[] = {
      {"Unlock", GiftPushType::Gift_Unlock, &level1001, true},
      {"Unlock", GiftPushType::Gift_Unlock, &level1002, false},
      {"Unlock", GiftPushType::Gift_Unlock, nullptr, false},
      {"AfterBuy", GiftPushType::Gift_Buy, &divA, true},
      {"AfterBuy", GiftPushType::Gift_Buy, &divC, false},
      {"AfterBuy", GiftPushType::Gift_Buy, nullptr, false},
      {"Pass", GiftPushType::PassChapter, nullptr, true},  // 1002 is the current level
      {"Pass", GiftPushType::BattleLose, nullptr, true},   // -1: always
      {"Short", GiftPushType::Gold_Not_Enough, nullptr, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GameFunction::GiftIsDuringPush(c.id, c.type, c.parameters), c.due) << c.id;
  user->mChapterID = 1003;
  // The parameter names level 1002 exactly, so a player who has moved on to 1003 no longer gets
  // it.
  EXPECT_FALSE(GameFunction::GiftIsDuringPush("Pass", GiftPushType::PassChapter, nullptr));
  // The second shortage report pushes it.
  user->AddGiftPushInfo("Short");
  // Adding the push started its cool-down, which would hold the offer back whatever the count of
  // reports.
  user->mGiftPushInfos.at("Short")->coolTime = 0;
  EXPECT_TRUE(GameFunction::GiftIsDuringPush("Short", GiftPushType::Gold_Not_Enough, nullptr));
}

TEST_F(ShopTest, PushPicksUniformlyInTheTopPriorityGroup) {
  std::set<std::string> pushed;
  // With an even pick between two offers, 40 seeds practically cannot miss one of them. Fixed
  // seeds also make the outcome the same on every run.
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    engine::Random::InitState(seed);
    // Clears the previous push, whose cool-down would otherwise take its group out of the next
    // pick.
    user->mGiftPushInfos.clear();
    GameFunction::NotifyGiftPush(GiftPushType::Click_Battle_Scale);
    ASSERT_EQ(user->mGiftPushInfos.size(), 1u);
    pushed.insert(user->mGiftPushInfos.begin()->first);
  }
  EXPECT_EQ(pushed, (std::set<std::string>{"High1", "High2"}));
}

TEST_F(ShopTest, PushOpensOrQueuesItsDialogFromPopulationLevelThree) {
  auto* running = AddRunningManager();
  // One below the required level: the push is neither recorded nor queued.
  user->mPopulationLevel = 2;
  GameFunction::AutoOpenGiftPush("AdsVip4");
  EXPECT_TRUE(user->mGiftPushInfos.empty());
  EXPECT_TRUE(running->mDelayDialog.empty());

  user->mPopulationLevel = 3;
  GameFunction::AutoOpenGiftPush("AdsVip4");
  EXPECT_TRUE(user->mGiftPushInfos.Contains("AdsVip4"));
  ASSERT_TRUE(running->mDelayDialog.Contains(0));
  // The first dialog waiting under key 0; the assert above makes sure that the key exists.
  const auto& queued = running->mDelayDialog.at(0).at(0);
  EXPECT_EQ(queued->dialogRes, Constant::NewVipPushDialog);
  // any_cast throws unless the parameter was stored as exactly this type, so the queued value has
  // to be a VipType and not a plain number.
  EXPECT_EQ(std::any_cast<VipType>(queued->parameters->at("VIPType")), VipType::RemoveADHalfPrice);
  // A three-day pack's dialog records the push itself.
  GameFunction::AutoOpenGiftPush("Three");
  EXPECT_FALSE(user->mGiftPushInfos.Contains("Three"));
}

// Builds the state through real purchases, claims and a push instead of setting fields, so the
// saved record has the shape that play gives it.
TEST_F(ShopTest, OfferStateSurvivesASave) {
  user->UpdateProps("Gold", 300);
  EXPECT_EQ(Buy("GoldPack").code, 0);
  EXPECT_EQ(Buy("Three").code, 0);
  ApiHelper::ThreeDayGiftSignIn("Three");
  EXPECT_EQ(Buy("AdsVip1").code, 0);
  ApiHelper::ReceiveVipDayReward("AdsVip1");
  GameFunction::AutoOpenGiftPush("PushA");  // its bonus holds a drawn mantis
  // The drawn mantis has to be in the save, because a fresh draw after loading could grant
  // something other than what was offered.
  ASSERT_NE(user->mGiftPushInfos.at("PushA")->rewardInfos.at(0)->mantisInfo, nullptr);
  const std::string bytes = user->Serialize();
  auto back = UserModel::Deserialize(bytes);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Serialize(), bytes);
  EXPECT_EQ(back->mGiftPushInfos.at("PushA")->rewardInfos.at(0)->mantisInfo->ID, "M1");
  // One claim was made, so the saved index already points to the second day.
  EXPECT_EQ(back->mThreeDayGiftInfos.at("Three")->dayIndex, 2);
}

}  // namespace
}  // namespace game::testing
