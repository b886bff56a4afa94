/*
 * Checks the upgrade paths of strength lines, buildings and the population level, including the
 * order of their side effects. SetUp loads small tables and fills a fresh UserModel from them;
 * each test then sets stock and levels and calls ApiHelper, which answers 0 for done and 10 for
 * refused. BusRecorder listens to chosen message routes, and the callbacks write into its list, so
 * one comparison fixes how messages and answers interleave. Refusals are checked from the other
 * side: the tip is logged while stock, levels and messages stay as they were.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "ModelFixture.hpp"
#include "engine/core/Log.hpp"
#include "game/core/Constant.hpp"
#include "game/core/MessageManager.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/platform/PlatformSeams.hpp"

namespace game::testing {
namespace {

// Writes down every route it hears, in order; the callbacks of a test write into the same list.
struct BusRecorder : IMessageHandler {
  // Registers this object's address for the named routes, so a copy would hear nothing. Routes not
  // named here leave no trace in the list, which means an expected order speaks only of the routes
  // a test asked for.
  explicit BusRecorder(std::initializer_list<std::string_view> routes) {
    for (auto r : routes) MessageManager::Instance().AddListener(r, this);
  }
  // The hook runs before the route is written down, so it can note what happened just before it.
  void MessageCallbackHandler(const std::string& route, const std::any&) override {
    // The hook is optional, and calling an empty std::function would throw.
    if (onRoute) onRoute(route);
    seen.push_back(route);
  }
  std::vector<std::string> seen;
  std::function<void(const std::string&)> onRoute;
};

class StrengthenTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    InstallPlatformSeams();  // reports and videos reach the platform, as in the game
    // The standard tables go in first, so the Set calls below can put this test's own rows over
    // them before Load reads them.
    SetStandardTables();
    Set(StaticDataInterface::Props, {{{"Id", "Gold"}, {"Name", "金币"}, {"Type", "1"}},
                                     {{"Id", "Ore"}, {"Name", "矿石"}, {"Type", "0"}}});
    // Both gates ask for a population level, 2 and 3. The user starts at level 1, so they are
    // closed until a test raises the level. Pop2 carries the tip shown when it blocks an upgrade.
    Set(StaticDataInterface::Unlock,
        {{{"Key", "Pop2"}, {"Type", "2"}, {"Parameter", "2"}, {"Description", "Pop2Tip"}},
         {{"Key", "Pop3"}, {"Type", "2"}, {"Parameter", "3"}}});
    // Offers pushed when a population level opens.
    const auto pushed = [](const char* id, const char* key) -> Cells {
      return {{"ID", id},           {"GiftType", "3"},     {"CurrencyType", "1"}, {"StartTime", "2000/1/1"},
              {"EndTime", "2099/12/31"}, {"PushType", "201"}, {"PushPriority", "1"}, {"UnlockKey", key}};
    };
    Set(StaticDataInterface::PayShop, {pushed("Pop2Gift", "Pop2"), pushed("Pop3Gift", "Pop3")});
    // A row holds the price for leaving its level, with props and amounts paired by position:
    // going from 0 to 1 takes 10 Gold and 5 Ore. A level without a following row is the last one.
    // Id 2 is Attack, id 1 is Hp and id 3 is OnWarCount.
    Set(StaticDataInterface::StrengthenLevel,
        {{{"Id", "2"}, {"Level", "0"}, {"ConsumeProp", "Gold;Ore"}, {"ConsumeNum", "10;5"}},
         {{"Id", "2"}, {"Level", "1"}, {"ConsumeProp", "Gold"}, {"ConsumeNum", "10"}, {"Unlock", "Pop2"}},
         {{"Id", "2"}, {"Level", "2"}, {"ATRValue", "0.25"}},
         {{"Id", "1"}, {"Level", "1"}},  // no level-0 row
         {{"Id", "3"}, {"Level", "0"}}});
    // Building 1 costs 100 Gold for each of its two steps. Building 2 has no price but waits for
    // the Pop2 gate.
    Set(StaticDataInterface::Build,
        {{{"BuildTypeId", "1"}, {"Level", "0"}, {"UseGoodsIDs", "Gold"}, {"UseGoodsCounts", "100"}},
         {{"BuildTypeId", "1"}, {"Level", "1"}, {"UseGoodsIDs", "Gold"}, {"UseGoodsCounts", "100"}},
         {{"BuildTypeId", "1"}, {"Level", "2"}},
         {{"BuildTypeId", "2"}, {"Level", "0"}, {"UnlcokKey", "Pop2"}},
         {{"BuildTypeId", "2"}, {"Level", "1"}}});
    Set(StaticDataInterface::Task,
        {{{"ID", "PopBuild"}, {"TaskType", "27"}, {"CompleteNumber", "2"}},
         {{"ID", "PopSell"}, {"TaskType", "3"}, {"CompleteNumber", "3"}},
         {{"ID", "PopNear"}, {"TaskType", "1"}, {"FinishCondition", "3"}, {"CompleteNumber", "1"}},
         {{"ID", "PopFar"}, {"TaskType", "1"}, {"FinishCondition", "30"}, {"CompleteNumber", "1"}},
         {{"ID", "TotalLevel"}, {"TaskType", "26"}, {"CompleteNumber", "1"}}});
    // Level 3 is left out on purpose for the tests below: it can be reached from level 2 but has
    // no tasks of its own and cannot be left. Level 4 is the highest row. The task id Gone has no
    // row in the Task table.
    Set(StaticDataInterface::PopulationLevel,
        {{{"Level", "1"}, {"Tasks", "PopBuild;PopSell;Gone"}, {"RewardTypes", "1"}, {"RewardIDs", "Gold"},
          {"RewardCounts", "50"}},
         {{"Level", "2"}, {"Tasks", "PopNear;PopFar"}},
         {{"Level", "4"}}});
    // Chapter ids have gaps, so progress toward a chapter cannot be read off the ids alone.
    Set(StaticDataInterface::Chapter, {{{"LevelId", "3"}}, {{"LevelId", "16"}}, {{"LevelId", "30"}},
                                       {{"LevelId", "31"}}});
    Load();
    UserModel::Instance(std::make_unique<UserModel>());
    user = UserModel::Instance();
    // These calls build the user's records from the tables, so they have to come after Load and
    // after the new user is in place.
    user->InitStrengthInfo();
    user->InitStrengthPageGroup();
    user->InitMaintisBuildInfo();
    user->InitmPopulationLevelTask();
    user->mChapterID = 16;
    user->mIsLoadFinish = true;
  }

  UserModel* user = nullptr;
};

TEST_F(StrengthenTest, LevelUpRoadInOrder) {
  user->mProps["Gold"] = 100;
  // Exactly the price in Ore, so the upgrade must accept a stock equal to the cost and leave 0.
  user->mProps["Ore"] = 5;
  // The main task asks for a total strength level of 1, which this single upgrade reaches.
  user->mMainTaskID = "TotalLevel";
  auto base = std::make_shared<MantisBaseInfo>();
  base->ID = "M1";
  const int64_t uid = user->AddMyMantis(base, MantisPlace::Breed);
  auto& mantis = *user->mMyMantisInfos.at(uid);
  // Filling the cached properties first gives the null checks below a meaning; a cache that was
  // never built would pass them too.
  mantis.GetRealData();
  auto hero = std::make_shared<MyHeroMantisInfo>();
  hero->ID = "H1";
  hero->GetRealData();
  user->mMyHeroMantisInfos[5] = hero;

  engine::LogCapture log;
  BusRecorder bus{Constant::MSG_UPDATE_PROPS, Constant::MSG_UPDATE_REFRESH_MANTISCOUNT,
                  Constant::MSG_NOTIFY_EXEC_TASK, Constant::MSG_NOTIFY_REFRESH_GAME_ATTRIBUTES};
  // By the count route the caches are gone and the upgrade has been reported (no platform here).
  bus.onRoute = [&](const std::string& route) {
    if (route != Constant::MSG_UPDATE_REFRESH_MANTISCOUNT) return;
    EXPECT_EQ(mantis.mantisProperty, nullptr);
    EXPECT_EQ(hero->mantisProperty, nullptr);
    EXPECT_TRUE(log.Contains("数据接口未初始化"));
  };
  ApiHelper::UpLevelStrength(StrengthType::Attack, [&](int32_t code) {
    bus.seen.push_back("callback " + std::to_string(code));
    // The level is already raised when the caller hears the answer, so a callback may read the new
    // state.
    EXPECT_EQ(user->mStrengthInfos.at(StrengthType::Attack), 1);
  });
  const std::string props(Constant::MSG_UPDATE_PROPS), task(Constant::MSG_NOTIFY_EXEC_TASK);
  // The two leading prop messages belong to the two costs, Gold and Ore. The answer comes after
  // the count route and before the task and attribute messages.
  EXPECT_EQ(bus.seen, (std::vector<std::string>{props, props, std::string(Constant::MSG_UPDATE_REFRESH_MANTISCOUNT),
                                                "callback 0", task, task, task,
                                                std::string(Constant::MSG_NOTIFY_REFRESH_GAME_ATTRIBUTES)}));
  EXPECT_EQ(user->GetPropCount("Gold"), 90);
  EXPECT_EQ(user->GetPropCount("Ore"), 0);
  EXPECT_EQ(user->mMainTaskStatus, TaskStatus::Completed);
  EXPECT_FLOAT_EQ(GameFunction::GetStrengthValue(StrengthType::Attack, 2), 0.25f);
  // A level without a row has the value 0 and is not an error.
  EXPECT_FLOAT_EQ(GameFunction::GetStrengthValue(StrengthType::Attack, 7), 0.f);
}

TEST_F(StrengthenTest, LevelUpRefusalsTakeNothing) {
  struct Case {
    StrengthType kind;
    int32_t level;
    int64_t gold;
    const char* tip;
  };
  const Case cases[] = {
      {StrengthType::OnWarCount, 0, 100, "已达最大等级"},  // its only row is level 0
      {StrengthType::Attack, 2, 100, "已达最大等级"},
      {StrengthType::Hp, 0, 100, "不存在的Hp等级0"},
      {StrengthType::Attack, 1, 100, "Pop2Tip"},  // gate closed: the gate's tip, costs not looked at
      {StrengthType::Attack, 0, 9, "金币不足"},
  };
  // Log and recorder are made anew for each case, since two cases share a tip and an old line
  // would satisfy the later one.
  for (const auto& c : cases) {
    user->mStrengthInfos[c.kind] = c.level;
    user->mProps["Gold"] = c.gold;
    user->mProps["Ore"] = 5;
    engine::LogCapture log;
    BusRecorder bus{Constant::MSG_UPDATE_PROPS, Constant::MSG_NOTIFY_EXEC_TASK};
    // Not a valid answer, so a missing callback shows up as a failure.
    int32_t code = -1;
    ApiHelper::UpLevelStrength(c.kind, [&](int32_t v) { code = v; });
    EXPECT_EQ(code, 10) << c.tip;
    EXPECT_TRUE(log.Contains(c.tip)) << c.tip;
    EXPECT_TRUE(bus.seen.empty()) << c.tip;
    EXPECT_EQ(user->mStrengthInfos.at(c.kind), c.level) << c.tip;
    // In the last case the 5 Ore would be enough and only Gold is short by 1. Neither may be
    // taken, so costs are checked together before the first is paid.
    EXPECT_EQ(user->GetPropCount("Gold"), c.gold) << c.tip;
    EXPECT_EQ(user->GetPropCount("Ore"), 5) << c.tip;
  }
  // A line the record does not hold is refused before its price is taken.
  user->mStrengthInfos.Erase(StrengthType::Attack);
  // Gold is plentiful and the loop left 5 Ore, so the price could be paid; the refusal comes from
  // the missing record alone.
  user->mProps["Gold"] = 100;
  engine::LogCapture log;
  int32_t code = -1;
  ApiHelper::UpLevelStrength(StrengthType::Attack, [&](int32_t v) { code = v; });
  EXPECT_EQ(code, 10);
  EXPECT_TRUE(log.Contains("不存在的Attack等级0"));
  EXPECT_EQ(user->GetPropCount("Gold"), 100);
}

TEST_F(StrengthenTest, PageRedDotClearsOnce) {
  BusRecorder bus{Constant::MSG_UPDATE_PROPS};
  ApiHelper::RemoveStrengthPageIndex(StrengthPageGroupType::Battle);
  // The second call finds the dot already cleared and sends no message, hence one entry in the
  // list. The Pet page keeps its own dot.
  ApiHelper::RemoveStrengthPageIndex(StrengthPageGroupType::Battle);
  EXPECT_FALSE(user->mStrengthPageGroups.at(StrengthPageGroupType::Battle));
  EXPECT_TRUE(user->mStrengthPageGroups.at(StrengthPageGroupType::Pet));
  EXPECT_EQ(bus.seen.size(), 1u);
}

TEST_F(StrengthenTest, BuildingsRiseAndCountTowardThePopulation) {
  // Enough for one step of 100 but not for two; the 50 left over sets up the refusal below.
  user->mProps["Gold"] = 150;
  const std::string built(Constant::NOTIFY_MSG_BUILD_UP_LEVEL), attrs(Constant::MSG_NOTIFY_REFRESH_GAME_ATTRIBUTES),
      task(Constant::MSG_NOTIFY_EXEC_TASK);
  std::vector<int32_t> codes;
  {
    BusRecorder bus{Constant::MSG_NOTIFY_EXEC_TASK, Constant::MSG_NOTIFY_REFRESH_GAME_ATTRIBUTES,
                    Constant::NOTIFY_MSG_BUILD_UP_LEVEL};
    ApiHelper::MantisBuildUpLevel(1, [&](int32_t c) { bus.seen.push_back("callback " + std::to_string(c)); });
    EXPECT_EQ(bus.seen, (std::vector<std::string>{"callback 0", task, task, attrs, built}));
  }
  EXPECT_EQ(user->mMantisBuildInfos.at(1)->buildLevel, 1);
  // PopBuild counts the levels of the buildings together, so the first step brings it to 1 of 2.
  EXPECT_EQ(user->mPopulationLevelTaskInfos.at("PopBuild")->times, 1);

  // Short of gold: the cost check alone says no, without a tip; with the cost it refuses.
  engine::LogCapture log;
  // The second argument switches the cost check on and the third the tips. With tips off, even a
  // refusal leaves the log empty.
  EXPECT_TRUE(GameFunction::MantisBuildIsUpLevel(1, false, false));
  EXPECT_FALSE(GameFunction::MantisBuildIsUpLevel(1, true, false));
  EXPECT_TRUE(log.entries().empty());
  ApiHelper::MantisBuildUpLevel(1, [&](int32_t c) { codes.push_back(c); });
  EXPECT_TRUE(log.Contains("金币不足"));

  user->mProps["Gold"] = 100;
  {
    BusRecorder bus{Constant::NOTIFY_MSG_BUILD_UP_LEVEL};
    ApiHelper::MantisBuildUpLevel(1, [&](int32_t c) { codes.push_back(c); });
    EXPECT_TRUE(bus.seen.empty());  // 1 to 2 is no new building
  }
  // The second step still raises the level and completes PopBuild; just the message for a new
  // building is left out.
  EXPECT_EQ(user->mMantisBuildInfos.at(1)->buildLevel, 2);
  EXPECT_EQ(user->mPopulationLevelTaskInfos.at("PopBuild")->taskStatus, TaskStatus::Completed);
  EXPECT_EQ(user->GetPropCount("Gold"), 0);

  ApiHelper::MantisBuildUpLevel(1, [&](int32_t c) { codes.push_back(c); });
  EXPECT_TRUE(log.Contains("建筑设施已达最大等级"));
  ApiHelper::MantisBuildUpLevel(9, [&](int32_t c) { codes.push_back(c); });
  EXPECT_TRUE(log.Contains("不存在的建筑设施:9"));
  ApiHelper::MantisBuildUpLevel(2, [&](int32_t c) { codes.push_back(c); });
  EXPECT_TRUE(log.Contains("Pop2Tip"));
  EXPECT_EQ(user->mMantisBuildInfos.at(2)->buildLevel, 0);
  // A table building missing from the record is refused before its price is taken.
  user->mMantisBuildInfos.Erase(1);
  user->mProps["Gold"] = 100;
  ApiHelper::MantisBuildUpLevel(1, [&](int32_t c) { codes.push_back(c); });
  EXPECT_EQ(user->GetPropCount("Gold"), 100);
  // The first success went into the recorder's list, so this one begins with the refusal for lack
  // of gold. The single 0 is the step to level 2.
  EXPECT_EQ(codes, (std::vector<int32_t>{10, 0, 10, 10, 10, 10}));
}

TEST_F(StrengthenTest, PopulationLevelUp) {
  ASSERT_EQ(user->mPopulationLevelTaskInfos.size(), 2u);  // the unknown task id is left out
  std::vector<int32_t> codes;
  ApiHelper::GoodsList got;
  engine::LogCapture log;
  ApiHelper::PopulationUpLevel([&](int32_t c, const ApiHelper::GoodsList& g) { codes.push_back(c), got = g; });
  EXPECT_TRUE(log.Contains("请先完成任务"));
  EXPECT_FLOAT_EQ(GameFunction::PopulationTaskProgress(), 0.f);

  GameFunction::ExecTaskEvent(TaskType::SellOnce, 2, -1);
  // This event's own amount of 2 is ignored: the count is set from the buildings as they stand,
  // which are at level 0.
  GameFunction::ExecTaskEvent(TaskType::BuildTotalLevel, 2, -1);  // Equal: the real total (0) counts
  // Progress is the mean over the tasks: PopBuild 0 of 2 and PopSell 2 of 3 give (0 + 0.667) / 2,
  // about 0.33.
  EXPECT_FLOAT_EQ(GameFunction::PopulationTaskProgress(), (0.f + 2.f / 3.f) / 2.f);
  EXPECT_FALSE(GameFunction::PopulationLevelTaskIsComplete());
  user->mMantisBuildInfos.at(1)->buildLevel = 2;
  // Again the amount passed, 1, does not matter; the real total of 2 completes the task.
  GameFunction::ExecTaskEvent(TaskType::BuildTotalLevel, 1, -1);
  GameFunction::ExecTaskEvent(TaskType::SellOnce, 5, -1);
  // Sales add up, 2 + 5 = 7, but the count stops at the goal of 3.
  EXPECT_EQ(user->mPopulationLevelTaskInfos.at("PopSell")->times, 3);
  EXPECT_TRUE(GameFunction::PopulationLevelTaskIsComplete());

  const std::string props(Constant::MSG_UPDATE_PROPS), task(Constant::MSG_NOTIFY_EXEC_TASK);
  {
    BusRecorder bus{Constant::MSG_UPDATE_PROPS, Constant::MSG_NOTIFY_EXEC_TASK, Constant::NOTIFY_POPULATION_UP_LEVEL,
                    Constant::MSG_NOTIFY_REFRESHUNLOCKSTATE};
    ApiHelper::PopulationUpLevel([&](int32_t c, const ApiHelper::GoodsList& g) {
      bus.seen.push_back("callback " + std::to_string(c));
      got = g;
    });
    // The grant, the new level's two conditions checked at once, the callback, then the level's own event.
    EXPECT_EQ(bus.seen, (std::vector<std::string>{props, task, task, "callback 0", task,
                                                  std::string(Constant::NOTIFY_POPULATION_UP_LEVEL),
                                                  std::string(Constant::MSG_NOTIFY_REFRESHUNLOCKSTATE)}));
  }
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0]->count, 50);
  EXPECT_EQ(user->GetPropCount("Gold"), 50);
  EXPECT_EQ(user->mPopulationLevel, 2);
  // Chapter 3 is behind the player already; chapter 30 is half-way from chapter 16.
  EXPECT_EQ(user->mPopulationLevelTaskInfos.at("PopNear")->taskStatus, TaskStatus::Completed);
  EXPECT_EQ(user->mPopulationLevelTaskInfos.at("PopFar")->taskStatus, TaskStatus::Pending);
  // A chapter not yet reached counts in part. PopFar stands at 0.5, which is not 16 / 30 = 0.53,
  // so the ids are not simply divided; with PopNear done the mean is 0.75.
  EXPECT_FLOAT_EQ(GameFunction::PopulationTaskProgress(), (1.f + 0.5f) / 2.f);

  // One chapter win measures every chapter condition against the current chapter.
  user->mPopulationLevelTaskInfos.at("PopNear")->taskStatus = TaskStatus::Pending;
  // Chapter 31 lies past both conditions, 3 and 30, so a single event completes PopNear, which was
  // set back by hand, and PopFar.
  user->mChapterID = 31;
  GameFunction::ExecTaskEvent(TaskType::GameLevelID, 1, -1);
  EXPECT_TRUE(GameFunction::PopulationLevelTaskIsComplete());

  ApiHelper::PopulationUpLevel([&](int32_t c, const ApiHelper::GoodsList& g) { codes.push_back(c), got = g; });
  EXPECT_EQ(user->mPopulationLevel, 3);
  EXPECT_TRUE(user->mPopulationLevelTaskInfos.empty());  // level 3 has no row
  // With no tasks there is nothing left to do, so progress is full. That alone does not open the
  // way: the next call is refused because level 3 has no row.
  EXPECT_FLOAT_EQ(GameFunction::PopulationTaskProgress(), 1.f);
  ApiHelper::PopulationUpLevel([&](int32_t c, const ApiHelper::GoodsList& g) { codes.push_back(c), got = g; });
  EXPECT_TRUE(log.Contains("不存在的种群等级3"));
  // Set by hand, since the gap at level 3 cannot be crossed by upgrading.
  user->mPopulationLevel = 4;
  ApiHelper::PopulationUpLevel([&](int32_t c, const ApiHelper::GoodsList& g) { codes.push_back(c), got = g; });
  EXPECT_TRUE(log.Contains("种群等级已达上限"));
  // Refusals pass an empty list, which has replaced the goods kept from the earlier grant.
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(codes, (std::vector<int32_t>{10, 0, 10, 10}));
  EXPECT_EQ(user->mPopulationLevel, 4);
}

TEST_F(StrengthenTest, PopulationLevelUpPushesItsOfferLastUnlessAdFree) {
  // The order matters: the ad-free prop set in the second pass stays on the user, so the pass
  // without it has to run first.
  for (const bool adFree : {false, true}) {
    user->mPopulationLevel = 2;
    // Rebuilds the tasks for level 2. After the first pass the user stands at level 3 with an
    // empty task map, so the second pass depends on this too.
    user->InitmPopulationLevelTask();
    for (auto& [id, task] : user->mPopulationLevelTaskInfos) task->taskStatus = TaskStatus::Completed;
    user->mGiftPushInfos.clear();
    if (adFree) user->mProps["VipAdsFree"] = 1;
    BusRecorder bus{Constant::MSG_NOTIFY_EXEC_TASK, Constant::NOTIFY_POPULATION_UP_LEVEL,
                    Constant::MSG_NOTIFY_REFRESHUNLOCKSTATE};
    bool noted = false;
    // A push sends none of the recorded routes, so it is found by looking at the offers at each
    // point that can be observed: before a route is written, in the callback and after the call
    // returns. It is written down once, at the first point where an offer is there.
    const auto notePush = [&] {
      if (noted || user->mGiftPushInfos.empty()) return;
      noted = true;
      bus.seen.push_back("push " + user->mGiftPushInfos.begin()->first);
    };
    bus.onRoute = [&](const std::string&) { notePush(); };
    ApiHelper::PopulationUpLevel([&](int32_t c, const ApiHelper::GoodsList&) {
      notePush();
      bus.seen.push_back("callback " + std::to_string(c));
    });
    // Catches an offer that arrives after the last recorded message, which is the place the
    // expected list gives it.
    notePush();
    ASSERT_EQ(user->mPopulationLevel, 3) << adFree;
    // The push names the level reached (3), not the one left: the level-2 offer stays.
    std::vector<std::string> expected{"callback 0", std::string(Constant::MSG_NOTIFY_EXEC_TASK),
                                      std::string(Constant::NOTIFY_POPULATION_UP_LEVEL),
                                      std::string(Constant::MSG_NOTIFY_REFRESHUNLOCKSTATE)};
    if (!adFree) expected.push_back("push Pop3Gift");
    EXPECT_EQ(bus.seen, expected) << adFree;
    // One offer and not two: the Pop2 gate is open at level 3 as well, but its offer is not pushed
    // again. With the ad-free prop there is none.
    EXPECT_EQ(user->mGiftPushInfos.size(), adFree ? 0u : 1u);
  }
}

}  // namespace
}  // namespace game::testing
