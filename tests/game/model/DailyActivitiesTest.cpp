/*
 * Checks the daily sign-in, battle pass, three-bowl game and gift codes against small tables and a
 * clock the test moves by hand. Each test calls ApiHelper and then compares the callback code, the
 * player's props and the log. A new day takes two steps: move the clock, then call CkeckDayData on
 * the model. Results are captured by reference and read as soon as a call returns, so the tests
 * depend on callbacks running before that. Several tests also fix whether a tip appears before or
 * after the callback.
 */
#include <gtest/gtest.h>

#include <set>

#include "ModelFixture.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "game/core/Constant.hpp"
#include "game/core/MessageManager.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"

namespace game::testing {
namespace {

constexpr int64_t kThu = 1'767'225'600'000LL;  // 2026-01-01 08:00 at UTC+8
constexpr int64_t kDay = 86'400'000;

// Counts messages. The message manager holds its address, so it has to be removed before it goes
// out of scope.
struct Heard : IMessageHandler {
  int count = 0;
  void MessageCallbackHandler(const std::string&, const std::any&) override { ++count; }
};

class DailyTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    // The manual clock goes in before the model is created, so the first day check already sees
    // the test's date.
    engine::Clock::SetSource(clock);
    // Two ordinary rounds and one advertisement round a day.
    Set(StaticDataInterface::Configs,
        {{{"Key", "SanXianCount"}, {"Value", "2"}}, {{"Key", "SanXianMaxADCount"}, {"Value", "1"}}});
    Set(StaticDataInterface::Props, {{{"Id", "Gold"}, {"Name", "金币"}, {"Type", "1"}},
                                     {{"Id", "Diamond"}, {"Name", "钻石"}, {"Type", "7"}},
                                     {{"Id", "Leaf"}, {"Name", "叶子"}, {"Type", "2"}}});
    // The gaps are useful: step 2 does not exist, and with progress at 4, steps 1 and 3 are
    // reached while 5 is not.
    Set(StaticDataInterface::BattlePass,
        {Step("1"), Step("3"), Step("5")});
    // Variant 1 (the tutorial's) is never drawn at random; 3 lists a single prize.
    Set(StaticDataInterface::MiniGameSanXian,
        {{{"Count", "1"}, {"RewardType", "1;1;1"}, {"RewardID", "Gold;Diamond;Leaf"}, {"RewardCount", "1;2;3"},
          {"RewardWeight", "1;1;1"}, {"ExchangeNum", "3"}, {"ExchangeSpeed", "1.5"}, {"Weight", "0"},
          {"ActionWeight", "0;1"}},
         {{"Count", "2"}, {"RewardType", "1;1;1"}, {"RewardID", "Gold;Diamond;Leaf"}, {"RewardCount", "1;2;3"},
          {"RewardWeight", "5;5;5"}, {"ExchangeNum", "6"}, {"ExchangeSpeed", "2"}, {"Weight", "10"},
          {"ActionWeight", "1;1;1"}},
         {{"Count", "3"}, {"RewardType", "1;1"}, {"RewardID", "Gold;Diamond"}, {"RewardCount", "1;2"},
          {"RewardWeight", "5;0"}, {"ExchangeNum", "1"}, {"Weight", "0"}}});
    Set(StaticDataInterface::PayShop,
        {{{"ID", "BattlePass"}, {"CurrencyType", "1"}},
         {{"ID", "Pack"}, {"CurrencyType", "1"}, {"RewardTypes", "1"}, {"RewardIds", "Leaf"}, {"RewardCounts", "8"}}});
    // This also calls Load, so it comes after the other tables have been set.
    SignInRows(14);
    UserModel::Instance(std::make_unique<UserModel>());
    user = UserModel::Instance();
    user->mIsLoadFinish = true;
    user->CkeckDayData();
  }
  void TearDown() override {
    // Takes the manual clock out again so that later tests do not read it.
    engine::Clock::SetSource(nullptr);
    ModelTest::TearDown();
  }

  // The key doubles as the amount, so step 3 pays 3 Gold free and 3 Diamond to pass holders, and a
  // total shows which steps were paid.
  static Cells Step(const std::string& key) {
    return {{"Chapter", key},        {"FreeRewardTypes", "1"}, {"FreeRewardIDs", "Gold"},
            {"FreeRewardsCount", key}, {"VipRewardTypes", "1"},  {"VipRewardIDs", "Diamond"},
            {"VipRewardsCount", key}};
  }
  // Day d of the table pays d gold.
  void SignInRows(int n) {
    std::vector<Cells> rows;
    for (int d = 1; d <= n; ++d)
      rows.push_back({{"DayIndex", std::to_string(d)}, {"GoodsType", "1"}, {"GoodsID", "Gold"},
                      {"GoodsCount", std::to_string(d)}});
    // With n at 0 this sets an empty table, which the sign-in test uses for the ended state.
    Set(StaticDataInterface::SignIn, rows);
    Load();
  }
  // The row a running day pays (its gold), or -1 when refused.
  int64_t SignInOn(int day) {
    // Resetting the flag and setting the day directly lets a test try any day without moving the
    // clock.
    user->mIsSignIn = false;
    user->mSignInDayIndex = day;
    int64_t paid = -1;
    ApiHelper::SignIn([&](int32_t code, const ApiHelper::GoodsList& g) {
      // Anything but a success with exactly one item leaves -1, so a wrong number of goods also
      // shows up as a failure.
      if (code == 0 && g.size() == 1) paid = g[0]->count;
    });
    return paid;
  }
  struct Round {
    // Stays -1 if the callback never runs, which differs from both 0 and 10.
    int32_t code = -1;
    ApiHelper::SanXianGuiDongInfo info;
    bool tipBeforeCallback = false;
  };
  Round Play(bool isAd, bool isGuide) {
    Round r;
    // A new capture for each round, so a tip from an earlier refusal cannot be mistaken for this
    // one.
    engine::LogCapture log;
    ApiHelper::StartPlaySanXianGuiDong(isAd, isGuide, [&](int32_t code, const ApiHelper::SanXianGuiDongInfo* info) {
      r.code = code;
      // Read inside the callback: true only if the limit tip was logged before the callback was
      // called.
      r.tipBeforeCallback = log.Contains("当日次数已用完");
      // The pointer may be null, as a refused round has nothing to describe; the default info is
      // then kept.
      if (info) r.info = *info;
    });
    return r;
  }

  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(kThu);
  UserModel* user = nullptr;
};

TEST_F(DailyTest, SignInOncePerDayAndTheDayNumberAdvances) {
  int32_t code = -1;
  ApiHelper::SignIn([&](int32_t c, const ApiHelper::GoodsList&) { code = c; });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(user->GetPropCount("Gold"), 1);
  EXPECT_EQ(user->mSignInDayIndex, 2);
  {
    engine::LogCapture log;
    ApiHelper::SignIn([&](int32_t c, const ApiHelper::GoodsList&) { code = c; });
    EXPECT_EQ(code, 10);
    EXPECT_TRUE(log.Contains("今日已签到"));
  }
  // Two days later: the next day of the cycle, not a skipped one.
  clock->SetUnixMs(kThu + 2 * kDay);
  // Without this call the signed-in flag from the first day would still be set and the next
  // sign-in refused.
  user->CkeckDayData();
  ApiHelper::SignIn([&](int32_t c, const ApiHelper::GoodsList&) { code = c; });
  EXPECT_EQ(code, 0);
  // Day 1 paid 1 and day 2 paid 2, although a calendar day was missed in between.
  EXPECT_EQ(user->GetPropCount("Gold"), 3);
}

TEST_F(DailyTest, SignInDaysPastTheTableRepeatItsLastWeek) {
  // Fourteen rows: the second week repeats, as the sign-in screen shows it.
  const std::pair<int, int64_t> fourteen[] = {{7, 7},   {8, 8},  {14, 14}, {15, 8}, {21, 14},
                                              {22, 8}, {28, 14}, {29, 8},  {30, 9}};
  // Past 14 the rows 8 to 14 come round again: day 15 is row 8, day 21 is row 14, and day 30 is
  // row 9.
  for (const auto& [day, row] : fourteen) EXPECT_EQ(SignInOn(day), row) << "day " << day;
  // With a single week the whole table repeats, so day 8 is row 1 again.
  SignInRows(7);
  const std::pair<int, int64_t> seven[] = {{7, 7}, {8, 1}, {14, 7}, {15, 1}};
  for (const auto& [day, row] : seven) EXPECT_EQ(SignInOn(day), row) << "day " << day;
  SignInRows(3);
  // A table shorter than a week repeats as a whole: day 4 is row 1 and day 5 is row 2.
  EXPECT_EQ(SignInOn(5), 2);
  SignInRows(0);
  engine::LogCapture log;
  EXPECT_EQ(SignInOn(1), -1);
  EXPECT_TRUE(log.Contains("签到已结束"));
}

TEST_F(DailyTest, BattlePassStepRefusals) {
  Heard heard;
  MessageManager::Instance().AddListener(Constant::MSG_REWARD_BATTLEPASS, &heard);
  user->mDrawCardListHeroMantisIndex = 4;
  struct Case {
    int32_t step;
    bool isFree;
    const char* tip;
  };
  // Step 5 lies beyond progress 4. Step 3 is reached, but its holder reward needs the pass.
  const Case refused[] = {{5, true, "达成条件可领取"}, {3, false, "请先购买战令特权"}};
  for (const auto& c : refused) {
    engine::LogCapture log;
    int32_t code = -1;
    ApiHelper::ReciveBattlePassReward(c.step, c.isFree, [&](int32_t r, const ApiHelper::GoodsList&) { code = r; });
    EXPECT_EQ(code, 10) << c.tip;
    EXPECT_TRUE(log.Contains(c.tip)) << c.tip;
  }
  EXPECT_EQ(user->GetPropCount("Diamond"), 0);
  int32_t code = -1;
  ApiHelper::ReciveBattlePassReward(3, true, [&](int32_t r, const ApiHelper::GoodsList&) { code = r; });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(user->GetPropCount("Gold"), 3);
  // One message for the one successful claim; the two refusals before it sent none.
  EXPECT_EQ(heard.count, 1);
  {
    engine::LogCapture log;
    ApiHelper::ReciveBattlePassReward(3, true, [&](int32_t r, const ApiHelper::GoodsList&) { code = r; });
    EXPECT_EQ(code, 10);
    EXPECT_TRUE(log.Contains("奖励不能重复领取"));
  }
  {
    engine::LogCapture log;
    // Step 2 is below the progress but has no row, so it is refused as unknown rather than as
    // unreached.
    ApiHelper::ReciveBattlePassReward(2, true, [&](int32_t r, const ApiHelper::GoodsList&) { code = r; });
    EXPECT_EQ(code, 10);
    EXPECT_TRUE(log.Contains("不存在的战令奖励2"));
  }
  // With the pass, the holder reward of the same step.
  user->PurchaseShopGoods("BattlePass");
  // The free reward of step 3 is already taken, which does not block the holder reward: the two
  // are tracked apart.
  ApiHelper::ReciveBattlePassReward(3, false, [&](int32_t r, const ApiHelper::GoodsList&) { code = r; });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(user->GetPropCount("Diamond"), 3);
  MessageManager::Instance().RemoveListenerAll(&heard);
}

TEST_F(DailyTest, BattlePassTakeAllStopsAtTheFirstUnreachedStep) {
  user->mDrawCardListHeroMantisIndex = 4;
  EXPECT_EQ(GameFunction::FindAvailableForCollectionIndex(), 1);
  ApiHelper::GoodsList got;
  ApiHelper::ReceiveBattlePassReward([&](int32_t code, const ApiHelper::GoodsList& g) {
    EXPECT_EQ(code, 0);
    got = g;
  });
  EXPECT_EQ(got.size(), 2u);
  EXPECT_EQ(user->GetPropCount("Gold"), 4);  // steps 1 and 3, free rewards only
  EXPECT_FALSE(user->mBattlePassRewardInfos.Contains(5));
  // Free rewards taken, holder rewards not available: nothing left.
  EXPECT_EQ(GameFunction::FindAvailableForCollectionIndex(), -1);
  EXPECT_FALSE(GameFunction::IsHaveAvailableForCollection());
  {
    engine::LogCapture log;
    // Starts as true, so the check below fails if the callback never runs as well as if the tip
    // comes first.
    bool tipFirst = true;
    ApiHelper::ReceiveBattlePassReward([&](int32_t code, const ApiHelper::GoodsList& g) {
      EXPECT_EQ(code, 10);
      EXPECT_TRUE(g.empty());
      tipFirst = log.Contains("奖励已全部领取");
    });
    EXPECT_FALSE(tipFirst);
    EXPECT_TRUE(log.Contains("奖励已全部领取"));
  }
  user->PurchaseShopGoods("BattlePass");
  // The pass opens the holder rewards of steps already claimed for free, so the search finds step
  // 1 again.
  EXPECT_EQ(GameFunction::FindAvailableForCollectionIndex(), 1);
  // The callback may be left out. Steps 1 and 3 pay 1 + 3 Diamond.
  ApiHelper::ReceiveBattlePassReward();
  EXPECT_EQ(user->GetPropCount("Diamond"), 4);
}

TEST_F(DailyTest, ThreeBowlLimitsCallBackBeforeTheTip) {
  EXPECT_EQ(Play(false, false).code, 0);
  EXPECT_EQ(Play(false, false).code, 0);
  EXPECT_TRUE(user->mDayDatas.Contains(std::string(Constant::KEY_SMALL_GAME_TIMES)));
  Round refused = Play(false, false);
  EXPECT_EQ(refused.code, 10);
  EXPECT_FALSE(refused.tipBeforeCallback);
  // The refused third round is not added to the count.
  EXPECT_EQ(user->mSanXianGuiDongTimes, 2);
  // Advertisement rounds have their own count.
  EXPECT_EQ(Play(true, false).code, 0);
  EXPECT_EQ(Play(true, false).code, 10);
  EXPECT_EQ(user->mSanXianGuiDongAdsTimes, 1);
  clock->SetUnixMs(kThu + kDay);
  // The new day opens both counts again, ordinary and advertisement.
  user->CkeckDayData();
  EXPECT_EQ(Play(false, false).code, 0);
  EXPECT_EQ(Play(true, false).code, 0);
}

TEST_F(DailyTest, ThreeBowlRoundsHoldOneEmptyBowlAndTwoPrizes) {
  std::set<int> emptyAt;
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    // Fixed seeds make every run draw the same rounds, so the check on empty positions cannot fail
    // by chance.
    engine::Random::InitState(seed);
    // Without this the daily limit of 2 would refuse the third seed.
    user->mSanXianGuiDongTimes = 0;
    Round r = Play(false, false);
    ASSERT_EQ(r.code, 0);
    // Six swaps identify variant 2, the only one with a weight above 0.
    EXPECT_EQ(r.info.times, 6);  // never the tutorial's variant at random
    EXPECT_FLOAT_EQ(r.info.speed, 2.f);
    ASSERT_EQ(r.info.goodsList.size(), 3u);
    std::set<std::string> prizes;
    // An empty bowl is a null entry in the list. Collecting the IDs in a set also shows that the
    // two prizes differ, as a repeat would leave only one.
    for (size_t i = 0; i < 3; ++i)
      if (r.info.goodsList[i]) prizes.insert(r.info.goodsList[i]->ID);
      else emptyAt.insert(static_cast<int>(i));
    EXPECT_EQ(prizes.size(), 2u);
    ASSERT_EQ(r.info.actionTypes.size(), 6u);
    // The kind is the one-based position in ActionWeight, and variant 2 has three equal weights.
    for (int kind : r.info.actionTypes) EXPECT_TRUE(kind >= 1 && kind <= 3);
  }
  EXPECT_EQ(emptyAt, (std::set<int>{0, 1, 2}));
  // The tutorial round plays variant 1, whose swaps are all of kind 2.
  user->mSanXianGuiDongTimes = 0;
  Round guide = Play(false, true);
  EXPECT_EQ(guide.info.times, 3);
  // ActionWeight 0;1 gives kind 1 no chance, so all three swaps are kind 2.
  EXPECT_EQ(guide.info.actionTypes, (std::vector<int32_t>{2, 2, 2}));
}

TEST_F(DailyTest, ThreeBowlVariantWithOnePrizeIsRefusedWithoutARound) {
  // The second prize has weight 0, so only Gold can be drawn and the two prizes a round needs
  // cannot be filled. The row is variant 1, which a tutorial round picks.
  Set(StaticDataInterface::MiniGameSanXian,
      {{{"Count", "1"}, {"RewardType", "1;1"}, {"RewardID", "Gold;Diamond"}, {"RewardCount", "1;2"},
        {"RewardWeight", "5;0"}, {"ExchangeNum", "1"}, {"Weight", "1"}}});
  Load();
  engine::LogCapture log;
  EXPECT_EQ(Play(false, true).code, 10);
  // The refusal must not use up one of the day's rounds.
  EXPECT_EQ(user->mSanXianGuiDongTimes, 0);
}

TEST_F(DailyTest, GiftCodeGoods) {
  EXPECT_EQ(ApiHelper::ReceiveGiftBagByExchange("prop", "Gold", 500).size(), 1u);
  EXPECT_EQ(user->GetPropCount("Gold"), 500);
  // A shop item grants the contents of the offer, here 8 Leaf, and records the offer as bought.
  EXPECT_EQ(ApiHelper::ReceiveGiftBagByExchange("shop", "Pack", 1).size(), 1u);
  EXPECT_EQ(user->GetPropCount("Leaf"), 8);
  EXPECT_TRUE(GameFunction::IsBuyVip("Pack"));
  // An unknown kind returns an empty list and grants nothing, even though Gold itself exists.
  EXPECT_TRUE(ApiHelper::ReceiveGiftBagByExchange("mail", "Gold", 5).empty());
  EXPECT_EQ(user->GetPropCount("Gold"), 500);
}

// Server-sent items that would take props or name nothing known are skipped with a log line,
// without touching the player's props or showing the player a tip.
TEST_F(DailyTest, GiftCodeItemsTheGameCannotGrantAreSkipped) {
  // Starts with 500 Gold, so that a negative count taken from the player would show in the final
  // total.
  ApiHelper::ReceiveGiftBagByExchange("prop", "Gold", 500);
  struct Case {
    const char* type;
    const char* id;
    int64_t count;
    const char* logged;
  } cases[] = {{"prop", "Gold", -200, "数量无效"},
               {"prop", "Gold", 0, "数量无效"},
               {"prop", "Ruby", 5, "道具不存在 Ruby"},
               {"shop", "NoSuchOffer", 1, "商品不存在 NoSuchOffer"}};
  for (const Case& c : cases) {
    engine::LogCapture log;
    EXPECT_TRUE(ApiHelper::ReceiveGiftBagByExchange(c.type, c.id, c.count).empty()) << c.id << " " << c.count;
    EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
    // Tips are logged with this marker, so its absence means the message went to the log alone.
    EXPECT_FALSE(log.Contains("[tip]")) << c.id;
  }
  EXPECT_EQ(user->GetPropCount("Gold"), 500);
}

}  // namespace
}  // namespace game::testing
