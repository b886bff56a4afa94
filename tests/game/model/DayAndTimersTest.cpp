#include "ModelFixture.hpp"
#include "engine/core/Clock.hpp"
#include "game/core/Constant.hpp"
#include "game/core/WorldTimeManager.hpp"
#include "game/model/GameFunction.hpp"

namespace game::testing {
namespace {

// 2026-01-01 00:00:00 UTC, a Thursday; the UTC+8 day starts at 16:00 UTC.
constexpr int64_t kThu = 1'767'225'600'000LL;
constexpr int64_t kHour = 3'600'000, kDay = 24 * kHour;

class TimeTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    engine::Clock::SetSource(clock);
    Set(StaticDataInterface::Configs, {{{"Key", "EventPointMax"}, {"Value", "5"}},
                                       {{"Key", "EventPointCD"}, {"Value", "600"}},
                                       {{"Key", "CardDrawMaxCount"}, {"Value", "3"}}});
    Set(StaticDataInterface::PayShop, {{{"ID", "Daily"}, {"RefreshType", "1"}},
                                       {{"ID", "Weekly"}, {"RefreshType", "2"}},
                                       {{"ID", "Monthly"}, {"RefreshType", "3"}}});
    Set(StaticDataInterface::Unlock, {{{"Key", "FeedUnlock"}, {"Type", "1"}, {"Parameter", "0"}},
                                      {{"Key", "TrainEventUnlock"}, {"Type", "1"}, {"Parameter", "0"}},
                                      {{"Key", "AutoBreedSlot_1"}, {"Type", "1"}, {"Parameter", "0"}},
                                      {{"Key", "AutoBreedSlot_2"}, {"Type", "1"}, {"Parameter", "0"}}});
    Set(StaticDataInterface::StrengthenLevel,
        {{{"Id", "11"}, {"Level", "0"}, {"ATRValue", "10"}}, {{"Id", "12"}, {"Level", "0"}, {"ATRValue", "10"}}});
    Load();
    UserModel::Instance(std::make_unique<UserModel>());
    user = UserModel::Instance();
    user->mChapterID = 1;
  }
  void TearDown() override {
    engine::Clock::SetSource(nullptr);
    ModelTest::TearDown();
  }
  void CheckAt(int64_t ms) {
    clock->SetUnixMs(ms);
    user->CkeckDayData();
  }
  void Buy(const std::string& id, int64_t times) {
    auto info = std::make_shared<PurchaseShopInfo>();
    info->goodsID = id;
    info->buyTimes = times;
    user->mPurchaseGoodsInfos[id] = info;
  }
  int64_t Bought(const std::string& id) { return (*user->mPurchaseGoodsInfos.Find(id))->buyTimes; }

  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(kThu);
  UserModel* user = nullptr;
};

TEST_F(TimeTest, DayBoundaryIsMidnightUtcPlus8) {
  CheckAt(kThu + 16 * kHour - 1000);  // 23:59:59 at UTC+8
  user->UpdateGoldEnoughTimes();
  CheckAt(kThu + 16 * kHour - 500);
  EXPECT_EQ(user->mGoldEnoughAdsTimes, 1);
  CheckAt(kThu + 16 * kHour);  // 00:00:00 at UTC+8, same UTC date
  EXPECT_FALSE(user->mDayDatas.Contains(std::string(Constant::KEY_GOLD_ENOUGH_ADS_TIMES)));
  EXPECT_EQ(user->mGoldEnoughAdsTimes, 0);
  EXPECT_EQ(user->mLashLoginTime, kThu + 16 * kHour);
  // The self-flagging resets set their keys at once.
  EXPECT_TRUE(user->mDayDatas.Contains(std::string(Constant::KEY_SHOP_GOODS_DATAS)));
}

TEST_F(TimeTest, ClockSetBackEmptiesNothing) {
  CheckAt(kThu + 20 * kHour);
  user->UpdateGoldEnoughTimes();
  CheckAt(kThu + 20 * kHour - kDay);
  EXPECT_EQ(user->mGoldEnoughAdsTimes, 1);
  CheckAt(kThu + 20 * kHour + kDay);
  EXPECT_EQ(user->mGoldEnoughAdsTimes, 0);
}

TEST_F(TimeTest, AClockSetBackAndForwardAgainGrantsNoDayAndNoTimeTwice) {
  const int64_t t = kThu + 20 * kHour;  // 04:00 at UTC+8
  CheckAt(t);
  user->UpdateGoldEnoughTimes();
  CheckAt(t - kDay);  // a day back, then today again: still the same day
  CheckAt(t + kHour);
  EXPECT_EQ(user->mGoldEnoughAdsTimes, 1);
  EXPECT_EQ(user->mLashLoginTime, t + kHour);

  // Eight hours back and forward again: only the real ten seconds count as time away.
  user->mLastReflashTime = t + kHour;
  user->mButterflyCD = 100'000;
  clock->SetUnixMs(t + kHour - 8 * kHour);
  user->UpdateOneSecond();
  EXPECT_EQ(user->mButterflyCD, 99'999);
  EXPECT_EQ(user->mLastReflashTime, t + kHour);
  clock->SetUnixMs(t + kHour + 10'000);
  user->UpdateOneSecond();
  EXPECT_EQ(user->mButterflyCD, 99'989);
  EXPECT_EQ(user->mLastReflashTime, t + kHour + 10'000);
}

// Starts of the game on a device clock that is moved about: whether a day's tries come back and
// how much time away counts. Each visit uses the day's tries; the time away is what the
// butterfly countdown lost.
TEST_F(TimeTest, AMovedClockGivesEachDayOnceAndNeverFreezesTheDays) {
  const int64_t t = kThu + 20 * kHour;  // 04:00 at UTC+8
  const int64_t midnight = kThu + 16 * kHour;
  struct Visit {
    int64_t at;
    bool newDay;
    int64_t awaySeconds;
  };
  struct Case {
    const char* what;
    int64_t start;
    std::vector<Visit> visits;
  } cases[] = {
      {"back a day and forward", t,
       {{t - kDay, false, 1}, {t + kHour, false, 3600}, {t + kDay, true, 23 * 3600}}},
      {"a year ahead and back", t,
       {{t + 365 * kDay, true, 365 * 24 * 3600},
        {t + 2 * kHour, false, 1},  // the true clock again: nothing more, nothing frozen
        {t + kDay, true, 22 * 3600},
        {t + 2 * kDay, true, 24 * 3600}}},
      {"eight hours back and forward", t,
       {{t - 8 * kHour, false, 1}, {t + 10'000, false, 10}, {t + 20'000, false, 10}}},
      {"across the game's midnight", midnight - 10'000, {{midnight + 10'000, true, 20}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UserModel::Instance(std::make_unique<UserModel>());
    user = UserModel::Instance();
    user->mChapterID = 1;
    user->mLashLoginTime = user->mLastReflashTime = c.start;
    user->mButterflyCD = 1'000'000'000'000LL;
    CheckAt(c.start);
    user->UpdateGoldEnoughTimes();
    for (const Visit& v : c.visits) {
      SCOPED_TRACE(v.at - c.start);
      const int64_t before = user->mButterflyCD;
      CheckAt(v.at);
      user->UpdateOneSecond();
      EXPECT_EQ(user->mGoldEnoughAdsTimes == 0, v.newDay);
      EXPECT_EQ(before - user->mButterflyCD, v.awaySeconds);
      user->UpdateGoldEnoughTimes();
    }
  }
}

TEST_F(TimeTest, AClockSwungDaysAheadAndBackAgainGivesNoDayTwice) {
  const int64_t t = kThu + 20 * kHour;
  user->mLashLoginTime = t;
  int given = 0;
  // Two days ahead and back, three times over, then the true days come.
  for (int64_t at : {t, t + 2 * kDay, t, t + 2 * kDay, t, t + 2 * kDay, t, t + kDay, t + 2 * kDay, t + 3 * kDay}) {
    CheckAt(at);
    given += user->mGoldEnoughAdsTimes == 0;
    user->UpdateGoldEnoughTimes();
  }
  // One a day over the four days: today's, the third day's early (and not again), the other two.
  EXPECT_EQ(given, 4);
}

TEST_F(TimeTest, ShopLimitsByDayWeekAndMonth) {
  const int64_t sunNoon = kThu + 3 * kDay + 4 * kHour;  // 2026-01-04 12:00 at UTC+8
  CheckAt(sunNoon);
  Buy("Daily", 2);
  Buy("Weekly", 2);
  Buy("Monthly", 2);
  // Tuesday after a Sunday, with no launch on Monday: a new week all the same.
  CheckAt(sunNoon + 2 * kDay);
  EXPECT_EQ(Bought("Daily"), 0);
  EXPECT_EQ(Bought("Weekly"), 0);
  EXPECT_EQ(Bought("Monthly"), 2);
  Buy("Daily", 1);
  Buy("Weekly", 1);
  CheckAt(sunNoon + 3 * kDay);  // Wednesday, same week
  EXPECT_EQ(Bought("Daily"), 0);
  EXPECT_EQ(Bought("Weekly"), 1);
  CheckAt(sunNoon + 29 * kDay);  // 2026-02-02, a new month
  EXPECT_EQ(Bought("Monthly"), 0);
}

TEST_F(TimeTest, FiveSecondGapIsOneSecondMoreIsCatchUp) {
  user->mLastReflashTime = kThu - 5000;
  user->mButterflyCD = 100;
  user->UpdateOneSecond();
  EXPECT_EQ(user->mButterflyCD, 99);
  EXPECT_EQ(user->mTodayPlayedTime, 1);
  EXPECT_EQ(user->mLastReflashTime, kThu);
  clock->SetUnixMs(kThu + 5001);
  user->UpdateOneSecond();
  EXPECT_EQ(user->mButterflyCD, 94);
  EXPECT_EQ(user->mTodayPlayedTime, 1);  // the catch-up adds no play time
  EXPECT_EQ(user->mLastReflashTime, kThu + 5001);
}

TEST_F(TimeTest, UntrustedClockHoldsTimeUntilTrusted) {
  auto* go = engine::GameObject::Create("Clock");
  auto* world = go->AddComponent<WorldTimeManager>();
  WorldTimeManager::Instance = world;
  world->mIsNTPEnable = true;
  world->mWorldTimeValid = false;
  user->mLastReflashTime = kThu;
  user->mButterflyCD = 100;
  clock->SetUnixMs(kThu + 30'000);
  user->UpdateOneSecond();
  user->UpdateOffLineData(30);
  EXPECT_EQ(user->mButterflyCD, 100);
  EXPECT_EQ(user->mLastReflashTime, kThu);
  world->mWorldTimeValid = true;
  user->UpdateOneSecond();
  EXPECT_EQ(user->mButterflyCD, 70);
  WorldTimeManager::Instance = nullptr;
}

TEST_F(TimeTest, ClosedFormRefills) {
  user->mFoodCount = 0;
  user->mFoodDownTime = 3;
  user->UpdateOffLineData(13);
  EXPECT_EQ(user->mFoodCount, 2);
  EXPECT_EQ(user->mFoodDownTime, 10);
  user->mFoodCount = 8;
  user->mFoodDownTime = 3;
  user->UpdateOffLineData(30LL * 86400);
  EXPECT_EQ(user->mFoodCount, 10);
  EXPECT_EQ(user->mFoodDownTime, 10);
  // Points: 100 s to the first, then 600 s each; 50 s into the fourth period.
  user->mTrainEventPointCount = 0;
  user->mTrainEventPointDownTime = 100;
  user->UpdateOffLineData(100 + 2 * 600 + 50);
  EXPECT_EQ(user->mTrainEventPointCount, 3);
  EXPECT_EQ(user->mTrainEventPointDownTime, 550);
}

TEST_F(TimeTest, TimedUpgradesCompleteAndLeafTimeIsCapped) {
  user->mTalentSystimeStatus = TaskStatus::Pending;
  user->mTalentSystemDownTime = 3;
  user->mHeroMantisTempleLevelStatus = TaskStatus::Pending;
  user->mHeroMantisTempleLevelDownTime = 3;
  user->UpdateOffLineData(10);
  EXPECT_EQ(user->mTalentSystimeStatus, TaskStatus::Completed);
  EXPECT_EQ(user->mTalentSystemDownTime, 0);
  EXPECT_EQ(user->mHeroMantisTempleLevelStatus, TaskStatus::Completed);
  user->UpdateLeafRewardTime(5000);
  EXPECT_EQ(user->mReceiveLeafOffTime, 0);  // no leaf cabin
  auto cabin = std::make_shared<MantisBuildInfo>();
  cabin->buildID = 1;
  cabin->buildLevel = 1;
  user->mMantisBuildInfos[1] = cabin;
  user->UpdateLeafRewardTime(5000);
  EXPECT_EQ(user->mReceiveLeafOffTime, 3600);
}

TEST_F(TimeTest, OneReadyEggMovesPerSecond) {
  for (int32_t slot : {0, 1, 2}) {
    auto egg = std::make_shared<MantisEggInfo>();
    egg->slotIndex = slot;
    egg->downTime = slot == 2 ? 5 : 0;
    user->mMantisEggInfos[slot] = egg;
  }
  user->mIsOpenAutoBreed = true;
  user->mLastReflashTime = kThu;
  user->UpdateOneSecond();
  EXPECT_EQ(user->mWareHouseEggInfos.size(), 1u);
  EXPECT_EQ((*user->mMantisEggInfos.Find(2))->downTime, 5);  // after the moved egg: not counted
  user->UpdateOneSecond();
  EXPECT_EQ(user->mWareHouseEggInfos.size(), 2u);
  user->UpdateOneSecond();  // the warehouse is full: the rest count down
  EXPECT_EQ((*user->mMantisEggInfos.Find(2))->downTime, 4);
  // Offline, only eggs that hatch during the absence are moved.
  user->mWareHouseEggInfos.clear();
  user->UpdateOffLineData(10);
  EXPECT_EQ(user->mWareHouseEggInfos.size(), 1u);
  EXPECT_TRUE(user->mMantisEggInfos.empty());
}

TEST_F(TimeTest, PushedGiftWaitsForItsCoolTime) {
  user->CkeckDayData();  // today's reset (which zeroes cool times) is behind us
  auto gift = std::make_shared<GiftPushInfo>();
  gift->giftID = "Daily";
  gift->limitTime = 1;
  gift->coolTime = 3;
  user->mGiftPushInfos["Daily"] = gift;
  user->mLastReflashTime = kThu;
  for (int i = 0; i < 2; ++i) user->UpdateOneSecond();
  EXPECT_TRUE(user->mGiftPushInfos.Contains("Daily"));
  user->UpdateOneSecond();
  EXPECT_FALSE(user->mGiftPushInfos.Contains("Daily"));
}

}  // namespace
}  // namespace game::testing
