#include <algorithm>
#include <stdexcept>

#include "ModelFixture.hpp"
#include "SeamRecorders.hpp"
#include "engine/core/Log.hpp"
#include "game/core/Constant.hpp"
#include "game/core/MessageManager.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"

namespace game::testing {
namespace {

class TasksTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    SetStandardTables();
    // MainTask2 names MainTask3, which has no row, so the chain ends there. Challenge_1_101 and
    // Challenge_1_102 belong to day 1 and Challenge_1_301 to day 3. Reward cells are parallel
    // lists split at semicolons: 10 of 7DayPoint and 5 Gold for Challenge_1_101.
    Set(StaticDataInterface::Task,
        {{{"ID", "MainTask1"}, {"TaskKind", "1"}, {"TaskType", "1"}, {"FinishCondition", "10003"},
          {"CompleteNumber", "1"}, {"TaskNext", "MainTask2"}, {"RewardIDs", "Gold"}, {"RewardCount", "50"}},
         {{"ID", "MainTask2"}, {"TaskKind", "1"}, {"TaskType", "29"}, {"CompleteNumber", "2"},
          {"TaskNext", "MainTask3"}},
         {{"ID", "Challenge_1_101"}, {"TaskKind", "9"}, {"TaskType", "3"}, {"CompleteNumber", "5"},
          {"GoodsType", "1;1"}, {"RewardIDs", "7DayPoint;Gold"}, {"RewardCount", "10;5"}},
         {{"ID", "Challenge_1_102"}, {"TaskKind", "9"}, {"TaskType", "1"}, {"FinishCondition", "10002"},
          {"CompleteNumber", "1"}},
         {{"ID", "Challenge_1_301"}, {"TaskKind", "9"}, {"TaskType", "3"}, {"CompleteNumber", "1"}},
         {{"ID", "Ach1"}, {"TaskKind", "3"}, {"TaskType", "1"}, {"FinishCondition", "10003"},
          {"CompleteNumber", "1"}}});
    // R1 needs exactly the 10 points that Challenge_1_101 pays. R2 needs 50, more than these tasks
    // can give, so it stays untaken until a test marks it. R9 asks for no points but belongs to
    // round 2.
    Set(StaticDataInterface::SevenDayTaskReward,
        {{{"Id", "R1"}, {"Round", "1"}, {"RequirePoint", "10"}, {"RewardType", "1"}, {"RewardId", "Gold"},
          {"RewardNum", "100"}},
         {{"Id", "R2"}, {"Round", "1"}, {"RequirePoint", "50"}, {"RewardType", "1"}, {"RewardId", "Gold"},
          {"RewardNum", "1"}},
         {{"Id", "R9"}, {"Round", "2"}, {"RequirePoint", "0"}, {"RewardType", "1"}, {"RewardId", "Gold"},
          {"RewardNum", "1"}}});
    Set(StaticDataInterface::Props, {{{"Id", "Gold"}, {"Name", "金币"}, {"Type", "1"}},
                                     {{"Id", "7DayPoint"}, {"Name", "积分"}, {"Type", "0"}}});
    Load();
    UserModel::Instance(std::make_unique<UserModel>());
    user = UserModel::Instance();
    // Round and day are set before the challenge list is built, so the list starts in round 1.
    user->mChallengeTaskRoundIndex = 1;
    user->mChallengeTaskDayIndex = 1;
    user->InitChallengeTaskData();
    user->InitAchievementInfo();
    user->InitMainTaskInfo();
    // Task events are ignored until this flag is set, so building the lists above cannot advance a
    // task.
    user->mIsLoadFinish = true;
  }
  UserModel* user = nullptr;
};

TEST_F(TasksTest, TaskTypeValues) {
  user->mStrengthInfos[StrengthType::Attack] = 3;
  user->mStrengthInfos[StrengthType::Hp] = 4;
  for (int level : {1, 2, 3}) {
    auto hero = std::make_shared<MyHeroMantisInfo>();
    hero->level = level;
    user->mMyHeroMantisInfos[level] = hero;
  }
  // M1 has its three parts and counts as a finished specimen. M2 lacks the body and does not.
  user->mSpecimenInfos["M1"] = {MantisPartType::Head, MantisPartType::Claw, MantisPartType::Body};
  user->mSpecimenInfos["M2"] = {MantisPartType::Head, MantisPartType::Claw};
  auto build = std::make_shared<MantisBuildInfo>();
  build->buildLevel = 6;
  user->mMantisBuildInfos[7] = build;
  auto totem = std::make_shared<HeroMantisTotemInfo>();
  totem->totemLevel = 2;
  user->mHeroMantisTotemInfos[3] = totem;
  user->mPopulationLevel = 5;
  for (const char* id : {"M1", "M2"}) {
    auto base = std::make_shared<MantisBaseInfo>();
    base->ID = id;
    user->AddMyMantis(base, MantisPlace::Breed);
  }
  // One expectation: times is the amount passed in, value the progress that must come out for the
  // given finishCondition.
  struct Case {
    TaskType type;
    int32_t finishCondition;
    int64_t times;
    int64_t value;
  };
  // A level goal is met once the level reached lies beyond it: 10003 against 10003 gives 0, 10004
  // gives 1. Quality counts the mantises at or below the given number, so 105 finds M2 and 107
  // finds both. Where the value comes from the state, times is ignored: the finished specimens
  // give 1 although 9 is passed. A build, totem or strength entry that does not exist gives 0.
  const Case cases[] = {
      {TaskType::GameLevelID, 10003, 10003, 0},     {TaskType::GameLevelID, 10003, 10004, 1},
      {TaskType::OccupyChapter, 5, 6, 1},           {TaskType::SellOnce, 0, 4, 4},
      {TaskType::TowerDungeonOnce, 0, 2, 2},        {TaskType::StrengthUpLevelID, 2, 0, 3},
      {TaskType::StrengthUpLevelID, 5, 0, 0},       {TaskType::HasQualityMantisCount, 105, 0, 1},
      {TaskType::HasQualityMantisCount, 107, 0, 2}, {TaskType::HasHeroManitsLvCount, 2, 0, 2},
      {TaskType::FinishSpecimentCount, 0, 9, 1},    {TaskType::StrengthTotalLevel, 0, 0, 7},
      {TaskType::BuildTotalLevel, 0, 0, 6},         {TaskType::BuildLevel, 7, 0, 6},
      {TaskType::BuildLevel, 8, 0, 0},              {TaskType::PopulationLevel, 0, 0, 5},
      {TaskType::TotemLevel, 3, 0, 2},              {TaskType::TotemLevel, 4, 0, 0},
  };
  for (const auto& c : cases) {
    Static_Task_t row{};
    row.FinishCondition = c.finishCondition;
    EXPECT_EQ(GameFunction::GetTaskCompleteAddTimes(c.type, -1, &row, c.times), c.value)
        << GameFunction::TaskTypeName(c.type) << " " << c.finishCondition;
  }
  // Without a row there is no progress, even for a type that otherwise passes the times through.
  EXPECT_EQ(GameFunction::GetTaskCompleteAddTimes(TaskType::SellOnce, -1, nullptr, 4), 0);
}

TEST_F(TasksTest, MainChainCompletesAndAdvances) {
  engine::LogCapture log;
  ApiHelper::ReceiveGuideTaskReward([](int32_t code, const ApiHelper::GoodsList&) { EXPECT_EQ(code, 10); });
  EXPECT_TRUE(log.Contains("请完成任务后领取奖励"));
  // Writing the chapter raises no event, so the task moves when ExecTaskEvent is called. Level
  // 10003 is not yet beyond the goal of 10003.
  user->mChapterID = 10003;
  GameFunction::ExecTaskEvent(TaskType::GameLevelID, 1, -1);
  EXPECT_EQ(user->mMainTaskStatus, TaskStatus::Pending);
  user->mChapterID = 10004;
  GameFunction::ExecTaskEvent(TaskType::GameLevelID, 1, -1);
  EXPECT_EQ(user->mMainTaskStatus, TaskStatus::Completed);
  // One event serves the main task, the achievements and the challenge list together.
  EXPECT_EQ(user->mAchievementInfos.at("Ach1")->taskStatus, TaskStatus::Completed);
  // Both day-1 challenge tasks of the type count; 10002 < 10004.
  EXPECT_EQ(user->mAllChallengeTaskInfos.at("Challenge_1_102")->taskStatus, TaskStatus::Completed);

  // The next task (population level 2) is already met: it completes at once.
  user->mPopulationLevel = 2;
  int32_t code = -1;
  ApiHelper::ReceiveGuideTaskReward([&](int32_t c, const ApiHelper::GoodsList& g) {
    code = c;
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0]->count, 50);
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(user->GetPropCount("Gold"), 50);
  EXPECT_EQ(*user->mMainTaskID, "MainTask2");
  EXPECT_EQ(user->mMainTaskStatus, TaskStatus::Completed);
  // No event brought these 2 steps. They were read from the population level when the task became
  // current.
  EXPECT_EQ(user->mMainTaskTimes, 2);
  ApiHelper::ReceiveGuideTaskReward();
  // The chain moves to the id named by the row even though that id has no row of its own. The next
  // receive call is then refused and pays nothing.
  EXPECT_EQ(*user->mMainTaskID, "MainTask3");
  ApiHelper::ReceiveGuideTaskReward([&](int32_t c, const ApiHelper::GoodsList&) { code = c; });
  EXPECT_EQ(code, 10);
  EXPECT_TRUE(log.Contains("当前任务不存在"));
}

// The main-task reports, in order.
class MainTaskReports : public AnalyticsSeam {
 public:
  void TaskMainThread(const std::string& taskId, const std::string& taskName) override {
    reports.emplace_back(taskId, taskName);
  }
  std::vector<std::pair<std::string, std::string>> reports;
};

TEST_F(TasksTest, ACompletedMainTaskShowsTheFinishedBannerAndIsReportedOnce) {
  auto effects = EffectRecorder::Installed();
  auto analytics = std::make_shared<MainTaskReports>();
  AnalyticsSeam::Install(analytics);
  user->mChapterID = 10003;
  GameFunction::ExecTaskEvent(TaskType::GameLevelID, 1, -1);
  EXPECT_TRUE(effects->banners.empty());
  user->mChapterID = 10004;
  GameFunction::ExecTaskEvent(TaskType::GameLevelID, 1, -1);
  GameFunction::ExecTaskEvent(TaskType::GameLevelID, 1, -1);  // already completed
  // Read from the same table as the banner and the report, so the test does not depend on the
  // wording.
  const std::string description = StaticDataInterface::Task.GetDiscription("MainTask1");
  // The same event also completes an achievement and a challenge task, but the main task alone
  // shows a banner. The third event adds no second one.
  EXPECT_EQ(effects->banners, (std::vector<std::string>{"完成主线：" + description}));
  EXPECT_EQ(analytics->reports, (std::vector<std::pair<std::string, std::string>>{{"MainTask1", description}}));
}

TEST_F(TasksTest, EventsWaitForTheLoadAndEqualTypesIgnoreTimes) {
  user->mIsLoadFinish = false;
  GameFunction::ExecTaskEvent(TaskType::SellOnce, 3, -1);
  EXPECT_EQ(user->mAllChallengeTaskInfos.at("Challenge_1_101")->times, 0);
  user->mIsLoadFinish = true;
  GameFunction::ExecTaskEvent(TaskType::SellOnce, 4, -1);
  // 4 + 3 = 7 is cut to the goal of 5.
  GameFunction::ExecTaskEvent(TaskType::SellOnce, 3, -1);
  const auto& sell = user->mAllChallengeTaskInfos.at("Challenge_1_101");
  EXPECT_EQ(sell->times, 5);  // capped at the goal
  EXPECT_EQ(sell->taskStatus, TaskStatus::Completed);
  GameFunction::ExecTaskEvent(TaskType::None, 1, -1);
  EXPECT_EQ(sell->times, 5);
}

// Follows a seven-day round from gated tasks over points and step rewards to the start of the next
// round.
TEST_F(TasksTest, SevenDayGatingRewardsAndRound) {
  GameFunction::ExecTaskEvent(TaskType::SellOnce, 1, -1);
  EXPECT_EQ(user->mAllChallengeTaskInfos.at("Challenge_1_301")->times, 0);  // a day-3 task waits
  user->mChallengeTaskDayIndex = 3;
  // The day 1 task keeps counting on day 3 and reaches 1 + 4 = 5, while the day 3 task needs just
  // one of these sales.
  GameFunction::ExecTaskEvent(TaskType::SellOnce, 4, -1);
  EXPECT_EQ(user->mAllChallengeTaskInfos.at("Challenge_1_301")->taskStatus, TaskStatus::Completed);

  engine::LogCapture log;
  std::vector<int32_t> codes;
  ApiHelper::GoodsList got;
  // The codes pile up, but got holds the list of the latest call alone.
  const auto cb = [&](int32_t c, const ApiHelper::GoodsList& g) { codes.push_back(c), got = g; };
  ApiHelper::ReceiveChallengeTaskRoundReward("R1", cb);  // no points yet
  EXPECT_TRUE(log.Contains("完成足够多的任务即可领取"));
  ApiHelper::ReceiveChallengeTaskReward("Challenge_1_101", cb);
  ASSERT_EQ(got.size(), 1u);  // the points stay out of the list
  EXPECT_EQ(got[0]->ID, "Gold");
  EXPECT_EQ(user->GetPropCount("7DayPoint"), 10);
  ApiHelper::ReceiveChallengeTaskReward("Challenge_1_101", cb);
  EXPECT_TRUE(log.Contains("任务已领取"));
  ApiHelper::ReceiveChallengeTaskRoundReward("R1", cb);
  ApiHelper::ReceiveChallengeTaskRoundReward("R1", cb);  // never paid twice
  EXPECT_TRUE(log.Contains("已经领取过奖励"));
  // R9 requires 0 points, so it is the round and not the points that refuses it.
  ApiHelper::ReceiveChallengeTaskRoundReward("R9", cb);  // another round's step
  EXPECT_TRUE(log.Contains("不存在的任务奖励R9"));
  // In order: R1 without points, the task reward, the same task again, R1 with 10 points, R1
  // again, and R9. The Gold below is 5 from the task and 100 from R1.
  EXPECT_EQ(codes, (std::vector<int32_t>{10, 0, 10, 0, 10, 10}));
  EXPECT_EQ(user->GetPropCount("Gold"), 105);

  // Day 7 holds while a step is untaken; then the next reset starts round 2.
  user->mChallengeTaskDayIndex = 6;
  user->RefreshChallengeDayIndex();
  EXPECT_EQ(user->mChallengeTaskDayIndex, 7);
  user->RefreshChallengeDayIndex();
  EXPECT_EQ(user->mChallengeTaskDayIndex, 7);
  // Marked by hand, since its 50 points are out of reach here. With R1 and R2 both taken, nothing
  // holds the round any longer.
  user->mChallengeTaskRoundRewards["R2"] = true;
  user->RefreshChallengeDayIndex();
  EXPECT_EQ(user->mChallengeTaskDayIndex, 1);
  EXPECT_EQ(user->mChallengeTaskRoundIndex, 2);
  EXPECT_EQ(user->GetPropCount("7DayPoint"), 0);
  // The reward record is rebuilt for the new round: it lists the steps of round 2 and drops those
  // of round 1. The points start again from 0.
  EXPECT_TRUE(user->mChallengeTaskRoundRewards.Contains("R9"));
  EXPECT_FALSE(user->mChallengeTaskRoundRewards.Contains("R1"));
}

TEST_F(TasksTest, GuideAndRatingRecords) {
  int32_t code = -1;
  ApiHelper::RefreshGuide(3, 2, [&](int32_t c) { code = c; });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(user->mGuideGroupID, 3);
  EXPECT_EQ(user->mGuideIndexID, 2);
  ApiHelper::AddFinishedGuideGroupID(3);
  // Finishing the same guide group twice leaves one entry.
  ApiHelper::AddFinishedGuideGroupID(3);
  EXPECT_EQ(user->mFinishedGuideGroupList, std::vector<int32_t>{3});
  user->ShowFiveStar();
  EXPECT_TRUE(user->mIsShowFiveStar);
  EXPECT_TRUE(user->mDayDatas.Contains(std::string(Constant::KEY_SHOW_FIVE_STAR)));
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(TasksTest, TaskJumpGatesAndCallbacks) {
  Set(StaticDataInterface::Task, {{{"ID", "J3"}, {"TaskType", "3"}},
                                  {{"ID", "J9"}, {"TaskType", "9"}, {"FinishCondition", "1"}},
                                  {{"ID", "J22"}, {"TaskType", "22"}},
                                  {{"ID", "J24"}, {"TaskType", "24"}}});
  Set(StaticDataInterface::Unlock, {{{"Key", "DuelUnlock"}, {"Type", "1"}, {"Parameter", "10005"},
                                     {"Description", "OneByOneTip"}}});
  Load();
  std::vector<int32_t> codes;
  const auto cb = [&](int32_t c) { codes.push_back(c); };
  engine::LogCapture log;
  GameFunction::TaskJump("Nope", cb);
  GameFunction::TaskJump("J3", cb);
  GameFunction::TaskJump("J9", cb);
  EXPECT_TRUE(log.Contains("该升级项还未解锁"));
  GameFunction::TaskJump("J22", cb);  // closed gate: its tip, no callback
  GameFunction::TaskJump("J24", cb);  // no such type: nothing
  // Five jumps give three answers: the unknown task is refused, J3 succeeds and the locked J9 is
  // refused. The length of the list also shows that J22 and J24 called nothing back.
  EXPECT_EQ(codes, (std::vector<int32_t>{10, 0, 10}));
  EXPECT_TRUE(log.Contains("OneByOneTip"));
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Counts the messages sent on one route and ignores their content. It registers itself on
// construction, so it has to exist before the messages it should count.
struct RouteCounter : IMessageHandler {
  explicit RouteCounter(std::string_view route) { MessageManager::Instance().AddListener(route, this); }
  void MessageCallbackHandler(const std::string&, const std::any&) override { ++count; }
  int count = 0;
};

TEST_F(TasksTest, SevenDayPointsOfTakenRewards) {
  EXPECT_EQ(GameFunction::GetFinishSevenTaskPoint(), 0);
  GameFunction::ExecTaskEvent(TaskType::SellOnce, 5, -1);
  EXPECT_EQ(GameFunction::GetFinishSevenTaskPoint(), 0);  // done but not taken
  ApiHelper::ReceiveChallengeTaskReward("Challenge_1_101");
  // The 10 points come from the 7DayPoint part of the reward. The 5 Gold paid with it are not
  // counted.
  EXPECT_EQ(GameFunction::GetFinishSevenTaskPoint(), 10);
}

TEST_F(TasksTest, AnErrorInsideAnEventDropsTheRestOfIt) {
  user->mChapterID = 10004;
  std::vector<std::string> lines;
  // The main list's finished banner fails, after the main task has advanced.
  struct FailingBanner : RewardEffectSeam {
    // Throws in place of showing the banner, which breaks off the event halfway through its lists.
    void ShowFinishedEffect(const std::string&) override { throw std::runtime_error("banner down"); }
  };
  RewardEffectSeam::Install(std::make_shared<FailingBanner>());
  // The sink writes into a local vector. The previous one is put back before the checks, so the
  // log does not keep a reference to lines after the test ends.
  auto previous = engine::Log::SetSink([&](engine::LogType, const std::string& text) { lines.push_back(text); });
  GameFunction::ExecTaskEvent(TaskType::GameLevelID, 1, -1);
  engine::Log::SetSink(previous);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "执行任务报错：GameLevelID"), lines.end());
  // The main list is handled first, so the error leaves the challenge tasks and the achievements
  // untouched.
  EXPECT_EQ(user->mAllChallengeTaskInfos.at("Challenge_1_102")->taskStatus, TaskStatus::Pending);
  EXPECT_EQ(user->mAchievementInfos.at("Ach1")->taskStatus, TaskStatus::Pending);
  // The caller goes on; the next event of the type reaches the lists that were skipped.
  GameFunction::ExecTaskEvent(TaskType::GameLevelID, 1, -1);
  EXPECT_EQ(user->mAllChallengeTaskInfos.at("Challenge_1_102")->taskStatus, TaskStatus::Completed);
  EXPECT_EQ(user->mAchievementInfos.at("Ach1")->taskStatus, TaskStatus::Completed);
}

TEST_F(TasksTest, MantisAddedWhileLoadingReportsNothing) {
  Set(StaticDataInterface::Task, {{{"ID", "Q"}, {"TaskKind", "1"}, {"TaskType", "13"}, {"FinishCondition", "107"},
                                   {"CompleteNumber", "2"}}});
  Load();
  // The lists were built in SetUp from the earlier rows, so the new task has to be made current by
  // hand.
  user->mMainTaskID = "Q";
  const auto add = [&] {
    auto base = std::make_shared<MantisBaseInfo>();
    base->ID = "M1";
    user->AddMyMantis(base, MantisPlace::Breed);
  };
  RouteCounter events(Constant::MSG_NOTIFY_EXEC_TASK);
  user->mIsLoadFinish = false;
  add();
  // Adding a mantis during the load sends no task message at all, so nothing is left to be applied
  // later.
  EXPECT_EQ(events.count, 0);
  EXPECT_EQ(user->mMainTaskTimes, 0);
  user->mIsLoadFinish = true;
  add();  // the count is taken from the state: both mantises count
  EXPECT_EQ(user->mMainTaskTimes, 2);
  EXPECT_EQ(user->mMainTaskStatus, TaskStatus::Completed);
}

}  // namespace
}  // namespace game::testing
