/*
 * Exercises the temple upgrade, the totem levels it caps, the heroes that speed production up and
 * the rewards paid out, on small tables that let expected numbers be worked out by hand. SetUp
 * loads those tables and installs a fresh player; the tests then mix ApiHelper calls with direct
 * writes to the player's fields, which reach a wanted state without playing up to it. Results are
 * read from the callback codes, the player's fields and the captured log. The log matters because
 * different refusals share code 10, and only the message tells which check fired.
 */
#include <gtest/gtest.h>

#include "ModelFixture.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Log.hpp"
#include "game/core/Constant.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"

namespace game::testing {
namespace {

using GoodsList = ApiHelper::GoodsList;

class TempleTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    SetStandardTables();
    Set(StaticDataInterface::Configs, {{{"Key", "HeroMantisTempleExpProductionPct"}, {"Value", "0.5"}},
                                       {{"Key", "HeroMantisTempleExpLimitPct"}, {"Value", "0.2"}},
                                       {{"Key", "HeroMantisTempleDayReward"}, {"Value", "Diamond;50"}},
                                       {{"Key", "FreeSkipTime"}, {"Value", "20"}}});
    Set(StaticDataInterface::Props, {{{"Id", "GodExp"}, {"Name", "神力"}, {"Type", "8"}},
                                     {{"Id", "Gold"}, {"Name", "金币"}, {"Type", "1"}},
                                     {{"Id", "Diamond"}, {"Name", "钻石"}, {"Type", "7"}},
                                     {{"Id", "SkipTime"}, {"Name", "加速"}, {"Type", "6"}}});
    // BuildMaxLevels is the totem cap at that temple level: 1 at level 1, 2 at level 2. DownTime
    // belongs to the level the upgrade starts from, so leaving level 1 takes 100 seconds.
    Set(StaticDataInterface::HeroMantisTemple,
        {{{"Level", "1"}, {"BuildMaxLevels", "1"}, {"HeroMantisCount", "2"}, {"DownTime", "100"}},
         {{"Level", "2"}, {"BuildMaxLevels", "2"}, {"HeroMantisCount", "3"}, {"DownTime", "200"}}});
    // Totem 7 makes 60 a minute up to 100 at every level; totem 8 stops at level 1.
    Set(StaticDataInterface::HeroMantisTotem,
        {Totem(7, 0), Totem(7, 1), Totem(7, 2), Totem(7, 3), Totem(8, 0), Totem(8, 1)});
    // A hero gets the value of the highest row its power reaches: 150.9 passes 100 but not 1000,
    // so it adds 0.5.
    Set(StaticDataInterface::HeroMantisFightPower,
        {{{"FightPowerLevel", "0"}, {"AddValue", "0"}},
         {{"FightPowerLevel", "100"}, {"AddValue", "0.5"}},
         {{"FightPowerLevel", "1000"}, {"AddValue", "1"}}});
    Load();
    UserModel::Instance(std::make_unique<UserModel>());
    user = UserModel::Instance();
    user->mIsLoadFinish = true;
    // Has to follow Load, since the entries for totems 7 and 8 that At() looks up come from the
    // loaded totem table. They start at level 0.
    user->InitHeroMantisTotemInfo();
  }

  // The attribute lists pair up by position: 60 is the output per minute and 100 the storage
  // limit. Neither they nor the price of 10 Gold depend on the level, so a level-up in these tests
  // changes no production number.
  static Cells Totem(int id, int level) {
    return {{"BuildTypeId", std::to_string(id)}, {"Level", std::to_string(level)},
            {"AttributeTypes", "40901;41001"}, {"AttributeValues", "60;100"},
            {"UseGoodsIDs", "Gold"}, {"UseGoodsCounts", "10"}};
  }
  HeroMantisTotemInfo& At(int id) { return *user->mHeroMantisTotemInfos.at(id); }
  // A hero whose fight power is pinned.
  int64_t Hero(float power) {
    const int64_t uid = user->AddHeroMantis("H1");
    // The ready-made property object stands in for one computed from the hero's level and star, so
    // a test can pick the power that selects a bonus row.
    auto p = std::make_shared<HeroMantisProperty>();
    p->fightPower = power;
    user->mMyHeroMantisInfos.at(uid)->mantisProperty = p;
    return uid;
  }

  // Borrowed from the UserModel singleton, which owns the player; it goes stale once another
  // instance is installed.
  UserModel* user = nullptr;
  // One entry per call made with cb, in call order: 0 for done, 10 for refused. Tests compare the
  // whole list, so an extra or skipped callback fails too.
  std::vector<int32_t> codes;
  ApiHelper::CodeCallback cb = [this](int32_t c) { codes.push_back(c); };
};

TEST_F(TempleTest, TimedUpgradeStateMachine) {
  engine::LogCapture log;
  // Every totem must first reach the current cap.
  ApiHelper::UplevelHeroMantisTemple(cb);
  EXPECT_TRUE(log.Contains("提高图腾等级，可升级神殿"));
  // Enough for every level-up in this test: three are paid at 10 each.
  user->mProps["Gold"] = 100;
  ApiHelper::UplevelHeroMantisTotem(7, cb);
  ApiHelper::UplevelHeroMantisTemple(cb);  // totem 8 still below
  ApiHelper::UplevelHeroMantisTotem(8, cb);
  ApiHelper::UplevelHeroMantisTemple(cb);
  EXPECT_EQ(user->mHeroMantisTempleLevelStatus, TaskStatus::Pending);
  EXPECT_EQ(user->mHeroMantisTempleLevelTotalTime, 100);
  EXPECT_EQ(user->mHeroMantisTempleLevelDownTime, 100);
  // One upgrade at a time; confirming needs the countdown over.
  ApiHelper::UplevelHeroMantisTemple(cb);
  ApiHelper::EndUplevelHeroMantisTemple(cb);
  EXPECT_TRUE(log.Contains("请等待神殿建造完成"));
  EXPECT_EQ(codes, (std::vector<int32_t>{10, 0, 10, 0, 0, 10, 10}));

  // The catch-up counts down; skipping 90 s with one free-second margin of 20 costs 2.
  codes.clear();
  user->UpdateOffLineData(10);
  EXPECT_EQ(user->mHeroMantisTempleLevelDownTime, 90);
  // One piece is too few for the 90 seconds left, so this call must be refused and leave the
  // upgrade Pending.
  user->mProps["SkipTime"] = 1;
  ApiHelper::SkipUplevelHeroMantisTemple(cb);
  EXPECT_EQ(user->mHeroMantisTempleLevelStatus, TaskStatus::Pending);
  user->mProps["SkipTime"] = 2;
  ApiHelper::SkipUplevelHeroMantisTemple(cb);
  EXPECT_EQ(user->mHeroMantisTempleLevelStatus, TaskStatus::Completed);
  EXPECT_EQ(user->mHeroMantisTempleLevelDownTime, 0);
  EXPECT_EQ(user->mProps["SkipTime"], 0);
  // Completed no longer counts as upgrading, so a second skip is refused.
  ApiHelper::SkipUplevelHeroMantisTemple(cb);
  EXPECT_TRUE(log.Contains("不在升级期间"));
  // Reaching Completed does not raise the level; only the confirming EndUplevelHeroMantisTemple
  // call does, and it also returns the status to None.
  EXPECT_EQ(user->mHeroMantisTempleLevel, 1);
  ApiHelper::EndUplevelHeroMantisTemple(cb);
  EXPECT_EQ(user->mHeroMantisTempleLevel, 2);
  EXPECT_EQ(user->mHeroMantisTempleLevelStatus, TaskStatus::None);
  EXPECT_EQ(codes, (std::vector<int32_t>{10, 0, 10, 0}));

  // Level 2 is the top: even with every totem at its cap the upgrade refuses before changing
  // anything, and the temple keeps working.
  codes.clear();
  log.Clear();
  // Totem 7 is still below the level 2 cap of 2 for the first call, yet the log must not ask for
  // higher totems. That pins the order of the checks: the top-level refusal comes before the totem
  // check.
  At(7).totemLevel = 1;
  At(8).totemLevel = 2;
  ApiHelper::UplevelHeroMantisTemple(cb);
  At(7).totemLevel = 2;
  ApiHelper::UplevelHeroMantisTemple(cb);
  EXPECT_TRUE(log.Contains("已达到最大等级"));
  EXPECT_FALSE(log.Contains("提高图腾等级"));
  EXPECT_EQ(user->mHeroMantisTempleLevel, 2);
  EXPECT_EQ(user->mHeroMantisTempleLevelStatus, TaskStatus::None);
  EXPECT_EQ(user->mHeroMantisTempleLevelDownTime, 0);
  // Still the 100 of the finished upgrade; a refused call must not overwrite it with the 200 of
  // the level 2 row.
  EXPECT_EQ(user->mHeroMantisTempleLevelTotalTime, 100);
  // Put back to 1 so that one more level fits under the cap of 2, showing that totems can still be
  // raised at the top temple level.
  At(7).totemLevel = 1;
  ApiHelper::UplevelHeroMantisTotem(7, cb);
  std::vector<int64_t> warCodes;
  ApiHelper::OnWarHeroMantis(Hero(0), [&](int64_t c) { warCodes.push_back(c); });
  EXPECT_EQ(codes, (std::vector<int32_t>{10, 10, 0}));
  EXPECT_EQ(warCodes, (std::vector<int64_t>{0}));
}

TEST_F(TempleTest, TotemLevelUpRefusals) {
  engine::LogCapture log;
  ApiHelper::UplevelHeroMantisTotem(99, cb);
  EXPECT_TRUE(log.Contains("不存在的图腾id:99"));
  ApiHelper::UplevelHeroMantisTotem(7, cb);  // no gold
  EXPECT_EQ(At(7).totemLevel, 0);
  user->mProps["Gold"] = 15;
  // Empty placeholder caches, set only to see which of them the level-up resets.
  At(7).totemProperty = std::make_shared<TotemInfoProperty>();
  At(8).totemProperty = std::make_shared<TotemInfoProperty>();
  ApiHelper::UplevelHeroMantisTotem(7, cb);
  EXPECT_EQ(At(7).totemLevel, 1);
  EXPECT_EQ(user->mProps["Gold"], 5);
  EXPECT_FALSE(At(7).totemProperty);  // only the raised totem's cache goes
  EXPECT_TRUE(At(8).totemProperty);
  // At the temple's cap even though the table has higher levels.
  ApiHelper::UplevelHeroMantisTotem(7, cb);
  EXPECT_TRUE(log.Contains("升级神殿可以提高图腾等级"));
  // The cap is now 2, so totem 8 at level 1 is below it and is stopped by its own table, which has
  // no level 2 row.
  user->mHeroMantisTempleLevel = 2;
  At(8).totemLevel = 1;
  ApiHelper::UplevelHeroMantisTotem(8, cb);
  EXPECT_TRUE(log.Contains("图腾已达最大等级"));
  // No temple row exists for level 5, so no cap can be found and the call is refused rather than
  // treated as uncapped.
  user->mHeroMantisTempleLevel = 5;
  ApiHelper::UplevelHeroMantisTotem(7, cb);
  EXPECT_TRUE(log.Contains("不存在的神殿等级：5"));
  EXPECT_EQ(codes, (std::vector<int32_t>{10, 10, 0, 10, 10, 10}));
  EXPECT_EQ(At(7).totemLevel, 1);
}

TEST_F(TempleTest, ProductionWithPerkAndHeroBonus) {
  // 60 a minute and no appointed hero: 1 a second, limit 100.
  auto p = At(7).GetRealData();
  EXPECT_FLOAT_EQ(p->intervalProduceCount, 1.f);
  EXPECT_EQ(p->maxProduceCount, 100);
  user->UpdateHeroMantisTotemReward(1);
  EXPECT_FLOAT_EQ(At(7).goodsCount, 1.f);

  // The perk alone does not drop the caches; gaining it through the shop does.
  user->mProps["HeroMantisTempleEnergy"] = 0;
  EXPECT_FLOAT_EQ(At(7).GetRealData()->intervalProduceCount, 1.f);
  user->RemoveMantisTotemCacheData();
  // The perk adds 0.5 to the rate, 1 * 1.5 = 1.5, and 0.2 to the limit, 100 * 1.2 = 120.
  EXPECT_FLOAT_EQ(At(7).GetRealData()->intervalProduceCount, 1.5f);
  EXPECT_EQ(At(7).GetRealData()->maxProduceCount, 120);

  // An appointed hero of power 150.9 adds 0.5; its level-up leaves the cached rate alone.
  user->mProps.Erase("HeroMantisTempleEnergy");
  const int64_t hero = Hero(150.9f);
  ApiHelper::OnWarHeroMantis(hero);
  EXPECT_FLOAT_EQ(At(7).GetRealData()->intervalProduceCount, 1.5f);
  // A power of 5000 would reach the 1000 row and make the rate 2; staying at 1.5 shows that the
  // cached value is still used.
  user->mMyHeroMantisInfos.at(hero)->mantisProperty->fightPower = 5000.f;
  user->HeroMantisUpLevel(hero);
  EXPECT_FLOAT_EQ(At(7).GetRealData()->intervalProduceCount, 1.5f);
  ApiHelper::OffWarHeroMantis(hero);
  EXPECT_FLOAT_EQ(At(7).GetRealData()->intervalProduceCount, 1.f);

  // Accumulation stops at the limit.
  At(7).goodsCount = 95.5f;
  user->UpdateHeroMantisTotemReward(10);
  EXPECT_FLOAT_EQ(At(7).goodsCount, 100.f);
  At(7).goodsCount = 130.f;  // above a lowered limit: left alone
  user->UpdateHeroMantisTotemReward(10);
  EXPECT_FLOAT_EQ(At(7).goodsCount, 130.f);
}

TEST_F(TempleTest, CollectPaysWholeUnitsKeepsTheFractionAndRefusesLessThanOne) {
  engine::LogCapture log;
  GoodsList got;
  int32_t code = -1;
  const auto take = [&](int32_t c, const GoodsList& g) {
    code = c;
    got = g;
  };
  At(7).goodsCount = 12.7f;
  ApiHelper::ReveiveHeroMantisTotemReward(7, take);
  EXPECT_EQ(code, 0);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0]->count, 12);
  EXPECT_EQ(user->mProps["GodExp"], 12);
  // The fraction stays: less than one unit is refused and kept, and counts towards the next.
  EXPECT_NEAR(At(7).goodsCount, 0.7f, 1e-5f);
  ApiHelper::ReveiveHeroMantisTotemReward(7, take);
  EXPECT_EQ(code, 10);
  EXPECT_TRUE(got.empty());
  EXPECT_TRUE(log.Contains("暂无奖励"));
  EXPECT_NEAR(At(7).goodsCount, 0.7f, 1e-5f);
  // 0.7 + 0.4 = 1.1, so one unit is paid and 0.1 stays. The comparisons use a tolerance because
  // float subtraction leaves small rounding errors.
  At(7).goodsCount += 0.4f;
  ApiHelper::ReveiveHeroMantisTotemReward(7, take);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(user->mProps["GodExp"], 13);
  EXPECT_NEAR(At(7).goodsCount, 0.1f, 1e-5f);
  ApiHelper::ReveiveHeroMantisTotemReward(42, take);
  EXPECT_EQ(code, 10);
  EXPECT_TRUE(log.Contains("不存在的图腾id:42"));
}

TEST_F(TempleTest, DailyTempleReward) {
  engine::LogCapture log;
  std::vector<int32_t> got;
  const auto take = [&](int32_t c, const GoodsList& g) {
    got.push_back(c);
    if (c == 0) {
      // ASSERT_EQ is allowed here because the lambda returns void; a failure leaves only the
      // lambda, before g[0] is read, and the test body carries on.
      ASSERT_EQ(g.size(), 1u);
      EXPECT_EQ(g[0]->ID, "Diamond");
      EXPECT_EQ(g[0]->count, 50);
    }
  };
  ApiHelper::HeroMantisTempleSignIn(take);
  EXPECT_TRUE(log.Contains("购买神殿注能可解锁每日奖励"));
  user->mProps["HeroMantisTempleEnergy"] = 1;
  user->InitHeroMantisTempleSignIn();
  ApiHelper::HeroMantisTempleSignIn(take);
  EXPECT_EQ(user->mProps["Diamond"], 50);
  EXPECT_EQ(user->mHeroMantisTempleSignInIndex, 2);
  EXPECT_TRUE(user->mDayDatas.Contains(std::string(Constant::KEY_HEROMANTIS_TEMPLE_GIFT_SIGIN)));
  // The day flag stored by the first claim blocks this one, so no second 50 is added.
  ApiHelper::HeroMantisTempleSignIn(take);
  EXPECT_TRUE(log.Contains("今日已领取"));
  EXPECT_EQ(user->mProps["Diamond"], 50);
  EXPECT_EQ(got, (std::vector<int32_t>{10, 0, 10}));
}

TEST_F(TempleTest, SecondTickCountsTheUpgradeDownAndFeedsTotemsOnlyOnceHeroesUnlock) {
  constexpr int64_t kNow = 1'767'225'600'000LL;
  auto clock = std::make_shared<engine::ManualClock>(kNow);
  // The clock source is global, so it is reset in a destructor, which also runs when the test
  // leaves early; otherwise later tests would run on this manual clock.
  struct Restore {
    ~Restore() { engine::Clock::SetSource(nullptr); }
  } restore;
  engine::Clock::SetSource(clock);
  Set(StaticDataInterface::Unlock, {{{"Key", "HeroMantisUnlock"}, {"Type", "1"}, {"Parameter", "5"}}});
  Load();
  // Chapter 1 is below the unlock parameter of 5, so the two ticks below must move the countdown
  // while totem 7, which would have made 2, stays at 0.
  user->mChapterID = 1;
  user->mLastReflashTime = kNow;
  user->mHeroMantisTempleLevelStatus = TaskStatus::Pending;
  user->mHeroMantisTempleLevelDownTime = 2;
  for (int i = 0; i < 2; ++i) {
    // Each pass moves the clock on by exactly 1000 ms, so two ticks take the countdown from 2 to
    // 0.
    clock->SetUnixMs(kNow + 1000 * (i + 1));
    user->UpdateOneSecond();
  }
  EXPECT_EQ(user->mHeroMantisTempleLevelDownTime, 0);
  EXPECT_EQ(user->mHeroMantisTempleLevelStatus, TaskStatus::Completed);  // waits for the player
  EXPECT_FLOAT_EQ(At(7).goodsCount, 0.f);
  user->mChapterID = 6;
  clock->SetUnixMs(kNow + 3000);
  user->UpdateOneSecond();
  EXPECT_FLOAT_EQ(At(7).goodsCount, 1.f);
  EXPECT_EQ(user->mHeroMantisTempleLevelStatus, TaskStatus::Completed);
}

TEST_F(TempleTest, RecordRoundTripKeepsTempleAndHeroes) {
  user->mProps["Gold"] = 10;
  ApiHelper::UplevelHeroMantisTotem(7, cb);
  At(7).goodsCount = 3.5f;
  const int64_t hero = Hero(1.f);
  ApiHelper::OnWarHeroMantis(hero);
  auto back = UserModel::Deserialize(user->Serialize());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->mHeroMantisTotemInfos.at(7)->totemLevel, 1);
  EXPECT_FLOAT_EQ(back->mHeroMantisTotemInfos.at(7)->goodsCount, 3.5f);
  // The cached property is not part of the restored record; GetRealData works it out again when
  // asked.
  EXPECT_FALSE(back->mHeroMantisTotemInfos.at(7)->totemProperty);
  EXPECT_EQ(back->mOnWarHeroMantis, (std::vector<int64_t>{hero}));
  EXPECT_EQ(back->mMyHeroMantisInfos.at(hero)->level, 1);
  EXPECT_EQ(back->mMyHeroMantisInfos.at(hero)->star, 1);
}

}  // namespace
}  // namespace game::testing
