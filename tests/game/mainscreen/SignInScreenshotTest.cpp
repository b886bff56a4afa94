// The activity dialogs drawn to PNG: the sign-in's first week with today's cell framed and its
// second week part claimed; the seven-day challenge on its third day; the three-bowl game idle,
// with a round's rewards shown and after the first pick; the battle pass part claimed.
#include <gtest/gtest.h>

#include "engine/ui/Graphic.hpp"
#include "game/core/Constant.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticMantisEvent.hpp"
#include "game/staticdata/StaticMantisHero.hpp"
#include "game/staticdata/StaticMiniGameSanXian.hpp"
#include "game/staticdata/StaticPayShop.hpp"
#include "game/staticdata/StaticTalent.hpp"
#include "tests/game/mainscreen/SignInFixture.hpp"
#include "tests/game/ui/ScreenshotShots.hpp"

namespace game::testing {
namespace {

// Fills the activity tables with small generated rows, so each picture depends on the values below
// and on the user fields its test sets.
class ActivityScreenshotTest : public ActivityTest {
 protected:
  void SetUp() override {
    ActivityTest::SetUp();
    engine::UseRealGlyphWidths();
    auto* bg = engine::GameObject::CreateWith<engine::RectTransform>("Backdrop", canvas->transform());
    // Index 0 places the backdrop behind every dialog opened later on the same canvas.
    bg->transform()->SetSiblingIndex(0);
    static_cast<engine::RectTransform*>(bg->transform())->SetSizeDelta({1080, 1920});
    bg->AddComponent<engine::Image>()->color = {0.30f, 0.42f, 0.28f, 1};
  }
  void SetTables() override {
    // Has to run first: Append below adds lines to a table text that the base fixture has already
    // written.
    ActivityTest::SetTables();
    // The shipped sign-in rows over the fixture's props.
    std::vector<Cells> rows;
    // Seven goods cover fourteen days through (day - 1) % 7: day 8 wraps round to Gold with a
    // count of 80, and day 14 ends on DiamondBag with 140.
    const char* ids[] = {"Gold", "SkipTime", "Diamond", "GoldBag", "Exp", "Diamond_God", "DiamondBag"};
    for (int day = 1; day <= 14; ++day)
      rows.push_back({{"DayIndex", std::to_string(day)}, {"GoodsType", "1"}, {"GoodsID", ids[(day - 1) % 7]},
                      {"GoodsCount", std::to_string(day * 10)}});
    // Index 6 is day 7. The mantis replaces the DiamondBag row generated for it, while day 14
    // keeps its bag.
    rows[6] = {{"DayIndex", "7"}, {"GoodsType", "3"}, {"GoodsID", "M2"}, {"GoodsCount", "1"}};
    Set(StaticDataInterface::SignIn, rows);
    // Four tasks for each of seven days, with IDs made from day * 100 + n: the second task of day
    // 3 is Challenge_1_302. The seven-day test looks its tasks up by these IDs.
    std::vector<Cells> tasks;
    // The <CompleteNumber> mark stands for the row's CompleteNumber, 5 in every task here.
    const char* des[] = {"开蛋<CompleteNumber>次", "放生<CompleteNumber>只螳螂", "拾取金币<CompleteNumber>次",
                         "强化<CompleteNumber>次"};
    for (int day = 1; day <= 7; ++day)
      for (int n = 1; n <= 4; ++n)
        tasks.push_back({{"ID", "Challenge_1_" + std::to_string(day * 100 + n)}, {"TaskKind", "9"}, {"TaskType", "2"},
                         {"CompleteNumber", "5"}, {"Des", des[n - 1]}, {"GoodsType", "1;1"},
                         {"RewardIDs", "Diamond;Gold"}, {"RewardCount", "20;500"}});
    Set(StaticDataInterface::Task, tasks);
    // Five point rewards at 40, 80, 120, 160 and 200 points, paying 50 to 250 of their prize. The
    // IDs run from Seven_1_1 to Seven_1_5.
    std::vector<Cells> steps;
    const char* prizes[] = {"Diamond", "SkipTime", "Exp", "Gold", "Diamond_God"};
    for (int i = 1; i <= 5; ++i)
      steps.push_back({{"Id", "Seven_1_" + std::to_string(i)}, {"Round", "1"}, {"RequirePoint", std::to_string(i * 40)},
                       {"RewardType", "1"}, {"RewardId", prizes[i - 1]}, {"RewardNum", std::to_string(i * 50)}});
    Set(StaticDataInterface::SevenDayTaskReward, steps);
    // Appended rather than set, because Set would drop the config rows that the base fixture
    // provides.
    Append(StaticDataInterface::Configs, {{{"Key", "SanXianCount"}, {"Value", "3"}},
                                          {{"Key", "SanXianMaxADCount"}, {"Value", "2"}}});
    // With a single row there is only one kind of round to draw: a diamond and a mantis reward,
    // and four moves in the shuffle.
    Set(StaticDataInterface::MiniGameSanXian,
        {{{"Count", "2"}, {"RewardType", "1;3"}, {"RewardID", "Diamond;M1"}, {"RewardCount", "20;1"},
          {"RewardWeight", "50;50"}, {"ExchangeNum", "4"}, {"ExchangeSpeed", "1"}, {"Weight", "100"},
          {"ActionWeight", "60;40"}}});
    // Eight tiers on the odd chapters 1 to 15. The sparkle falls on the first VIP reward where k
    // is 3 or 6, which are chapters 5 and 11.
    std::vector<Cells> tiers;
    for (int k = 1; k <= 8; ++k)
      tiers.push_back({{"Chapter", std::to_string(k * 2 - 1)}, {"FreeRewardTypes", "1"}, {"FreeRewardIDs", "Gold"},
                       {"FreeRewardsCount", std::to_string(k * 1000)}, {"VipRewardTypes", "1;1"},
                       {"VipRewardIDs", "Diamond_God;GodExp"}, {"VipRewardsCount", "20;300"},
                       {"VipRewardSparkle", k % 3 == 0 ? "1;0" : "0;0"}});
    Set(StaticDataInterface::BattlePass, tiers);
    // SuperSkill has to equal the ID of the talent row set next, since the hero's skill name, icon
    // and text live there.
    Set(StaticDataInterface::MantisHero,
        {{{"Id", "MantisHero3"}, {"Name", "疾影神螳"}, {"Icon", "h101"}, {"Quality", "3"}, {"SuperSkill", "T9"}}});
    Set(StaticDataInterface::Talent, {{{"ID", "T9"}, {"Name", "疾影斩"}, {"Icon", "skill_1"}, {"Describe", "对前方敌人造成三段斩击"}}});
    // This replaces the whole pay shop: the battle pass is the only offer in these tests.
    Set(StaticDataInterface::PayShop, {{{"ID", "BattlePass"}, {"Name", "战令特权"}, {"CurrencyType", "1"},
                                        {"SellPrice", "499"}, {"Favorable", "300"}}});
  }
};

// Day index 3 and not yet signed: days 1 and 2 are ticked and day 3 carries the frame.
TEST_F(ActivityScreenshotTest, SignInFirstWeek) {
  user->mSignInDayIndex = 3;
  user->mIsSignIn = false;
  ASSERT_TRUE(Open<SignInDialog>(Constant::SignInDialog, 5));
  ShootPng("activity_signin_week1.png");
}

// The day index has already moved past today's claim, so 12 with the flag set means running day 11
// was claimed today: cells 8 to 11 are ticked and none is framed.
TEST_F(ActivityScreenshotTest, SignInSecondWeekClaimedToday) {
  user->mSignInDayIndex = 12;
  user->mIsSignIn = true;
  ASSERT_TRUE(Open<SignInDialog>(Constant::SignInDialog, 5));
  ShootPng("activity_signin_week2.png");
}

TEST_F(ActivityScreenshotTest, SevenDayChallengeOnDayThree) {
  user->mChallengeTaskRoundIndex = 1;
  user->mChallengeTaskDayIndex = 3;
  // Round and day must be set before this call, which builds the task infos that the lambda below
  // changes.
  user->InitChallengeTaskData();
  // The entry is used without a check, so the ID must belong to a task of the table above.
  auto status = [&](const std::string& id, TaskStatus s, int times) {
    user->mAllChallengeTaskInfos[id]->taskStatus = s;
    user->mAllChallengeTaskInfos[id]->times = times;
  };
  // Three of the four tasks of day 3 each get a different state: claimed, ready to claim, and 2 of
  // 5 done. Task 304 keeps its initial state.
  status("Challenge_1_301", TaskStatus::Received, 5);
  status("Challenge_1_302", TaskStatus::Completed, 5);
  status("Challenge_1_303", TaskStatus::Pending, 2);
  // A finished but unclaimed task on an earlier day, so that day 1 has something waiting too.
  status("Challenge_1_101", TaskStatus::Completed, 5);
  // 90 points reach the steps at 40 and 80 but not the one at 120. With the first marked as
  // claimed below, the second is reached and still open.
  user->mProps[std::string(Constant::ChallengeTaskRewardPoint)] = 90;
  user->mChallengeTaskRoundRewards["Seven_1_1"] = true;
  ASSERT_TRUE(Open<SevenDayTaskDialog>(Constant::SevenDayTaskDialog, 5));
  ShootPng("activity_sevenday.png");
}

TEST_F(ActivityScreenshotTest, ThreeBowlRoundShownThenFirstPick) {
  user->mIsLoadFinish = true;
  auto* d = Open<SanYuanGuiDongDialog>(Constant::SanYuanGuiDongDialog, 3);
  ASSERT_TRUE(d);
  ShootPng("activity_threebowl_idle.png");
  d->ButtonClick("StartOnce");
  RunFor(0.5f);
  ShootPng("activity_threebowl_shown.png");
  d->ButtonClick("StartGame");
  // Waits until the round has started, no moves are left and none is in flight, for at most 200 x
  // 0.05 = 10 seconds.
  for (int i = 0; i < 200 && (!d->mIsStart || d->mChangeCount > 0 || d->mIsPlayChange); ++i) RunFor(0.05f);
  // The dialog asks for the pick on a tick after the last move, so some time has to pass before a
  // bowl is opened.
  RunFor(0.1f);
  // Opens the first bowl that holds goods and stops there, so the picture shows a winning pick
  // wherever the shuffle put it.
  for (int i = 0; i < 3; ++i)
    if (d->mWanItems[static_cast<size_t>(i)]->mGoodInfo) {
      d->OpenCallBack(i);
      break;
    }
  RunFor(2.f);
  // The reward dialog covers the board by now; it is removed so that the opened bowl can be seen.
  DialogManager::DestroyDialog(std::string(Constant::ShowRewardPropsDialog));
  RunFor(0.3f);
  ShootPng("activity_threebowl_picked.png");
}

TEST_F(ActivityScreenshotTest, BattlePassPartClaimed) {
  user->mDrawCardListHeroMantisIndex = 6;
  auto info = std::make_shared<BattlePassRewardInfo>();
  // The map key and chapterID both name chapter 1. Only its free reward is marked, so that tier is
  // drawn half claimed and the others have no record.
  info->chapterID = 1;
  info->freeReward = true;
  user->mBattlePassRewardInfos[1] = info;
  ASSERT_TRUE(Open<BattlePassDialog>(Constant::BattlePassDialog, 5));
  ShootPng("activity_battlepass.png");
}

}  // namespace
}  // namespace game::testing
