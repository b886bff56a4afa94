// The seven-day challenge over the shipped template: locked tabs and their tip, the order of a
// day's rows, claiming a task (points up, points left out of the handed-back goods), the points
// bar's cap and the point rewards' three states.
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.hpp"
#include "game/core/Constant.hpp"
#include "game/core/GameSettings.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticMantisEvent.hpp"
#include "game/widgets/GoodsItem.hpp"
#include "tests/game/mainscreen/SignInFixture.hpp"

namespace game::testing {
namespace {

// Gives the dialog a small first round: tasks for days 1, 2 and 3 and three point rewards. Tests
// write task states and points into the user model, open the dialog, tap tabs, rows or rewards,
// and then compare the model with what is on screen. The model does not push direct writes to an
// open dialog, so a test that changes it later refreshes the dialog itself.
class SevenDayTaskDialogTest : public ActivityTest {
 protected:
  void SetTables() override {
    ActivityTest::SetTables();
    // The goods fields are parallel lists split by semicolons: "7DayPoint;Gold" with "20;500"
    // gives 20 points and 500 gold. CompleteNumber 3 is the denominator of every count shown
    // below.
    auto task = [](const std::string& id, const std::string& reward, const std::string& count) {
      return Cells{{"ID", id}, {"TaskKind", "9"}, {"TaskType", "2"}, {"CompleteNumber", "3"},
                   {"Des", "开蛋<CompleteNumber>次"}, {"GoodsType", "1;1"}, {"RewardIDs", reward},
                   {"RewardCount", count}};
    };
    std::vector<Cells> rows;
    // The digit after the round is the day. n runs from 1 to 6 and gives Challenge_1_210 to
    // Challenge_1_260, six tasks of day 2; the two rows after the loop belong to days 1 and 3.
    for (int n = 1; n <= 6; ++n) rows.push_back(task("Challenge_1_2" + std::to_string(n) + "0", "7DayPoint;Gold", "20;500"));
    rows.push_back(task("Challenge_1_101", "7DayPoint;Gold", "20;100"));
    rows.push_back(task("Challenge_1_301", "7DayPoint;Gold", "20;100"));
    Set(StaticDataInterface::Task, rows);
    // Appended and not set, so the props of the base fixture, such as Gold, stay in the table.
    Append(StaticDataInterface::Props, {{{"Id", "7DayPoint"}, {"Name", "挑战积分"}, {"Type", "9"}}});
    // The last requirement, 100, is also the full length of the points bar: 20 points fill 20/100
    // of it, and 150 points still show as 100.
    Set(StaticDataInterface::SevenDayTaskReward,
        {{{"Id", "Seven_1_1"}, {"Round", "1"}, {"RequirePoint", "30"}, {"RewardType", "1"}, {"RewardId", "Diamond"},
          {"RewardNum", "50"}},
         {{"Id", "Seven_1_2"}, {"Round", "1"}, {"RequirePoint", "60"}, {"RewardType", "1"}, {"RewardId", "Gold"},
          {"RewardNum", "900"}},
         {{"Id", "Seven_1_3"}, {"Round", "1"}, {"RequirePoint", "100"}, {"RewardType", "1"}, {"RewardId", "Exp"},
          {"RewardNum", "70"}}});
  }
  void SetUp() override {
    ActivityTest::SetUp();
    user->mChallengeTaskRoundIndex = 1;
    user->mChallengeTaskDayIndex = 3;
    // Round and day are set before this call, and the Task table is already loaded. It creates the
    // task records that SetStatus and the tests then change.
    user->InitChallengeTaskData();
    user->mIsLoadFinish = true;  // task progress counts only once the record is loaded
  }
  void SetStatus(const std::string& id, TaskStatus status) {
    // The id must be one that InitChallengeTaskData has created. For an unknown id the map would
    // insert an empty pointer, and the next line would dereference it.
    auto& info = user->mAllChallengeTaskInfos[id];
    info->taskStatus = status;
    // Keeps the count in step with the state: 1 of 3 while pending, the full 3 once completed or
    // received.
    info->times = status == TaskStatus::Pending ? 1 : 3;
  }
  SevenDayTaskDialog* OpenDialog() { return Open<SevenDayTaskDialog>(Constant::SevenDayTaskDialog); }
  // Rows are pooled, so inactive ones are skipped: they may still carry a task of a day shown
  // earlier. For the same reason a row pointer holds good only until the list is filled for
  // another day. Returns null when the task is not on screen.
  static SevenDayTaskItem* Row(SevenDayTaskDialog* d, const std::string& id) {
    for (auto& ref : d->mSevenDayTaskItems)
      if (ref && ref->gameObject()->activeSelf() && ref->static_Task_T && ref->static_Task_T->ID == id) return ref.get();
    return nullptr;
  }
  // Writes the points directly, without a claim, so an open dialog shows them only after a
  // refresh.
  void SetPoints(int64_t p) { user->mProps[std::string(Constant::ChallengeTaskRewardPoint)] = p; }
};

TEST_F(SevenDayTaskDialogTest, TabsAfterTheCurrentDayAreLockedAndTipOnTap) {
  SevenDayTaskDialog* d = OpenDialog();
  ASSERT_TRUE(d);
  ASSERT_EQ(d->mDayTabItems.size(), 7u);
  // Day 3 is current, so days 4 to 7 carry the lock.
  for (auto& tab : d->mDayTabItems) EXPECT_EQ(Active(tab->mLockObj), tab->mDayId > 3) << tab->mDayId;
  EXPECT_EQ(d->mCurChooseDay, 3);
  // The tab list counts from 0 and days from 1: index 2 is day 3.
  EXPECT_EQ(SpritePath(d->mDayTabItems[2]->mDayIconImg.get()), "Dialog/SevenChallenge/Res/txt_richang_tianshuxuan3.png");
  EXPECT_EQ(SpritePath(d->mDayTabItems[1]->mBgImg.get()), "Dialog/SevenChallenge/Res/img_richang_qiye2.png");
  // Index 4 is day 5, which is locked. The tap gives a tip and the chosen day stays 3.
  d->mDayTabItems[4]->ButtonClick();
  EXPECT_EQ(LastTip(), "未解锁");
  EXPECT_EQ(d->mCurChooseDay, 3);
  // An open earlier day lists its tasks and takes the lit look.
  d->mDayTabItems[0]->ButtonClick();
  Step(2);
  EXPECT_EQ(d->mCurChooseDay, 1);
  EXPECT_EQ(d->ShownTaskIDs(), std::vector<std::string>{"Challenge_1_101"});
  EXPECT_EQ(SpritePath(d->mDayTabItems[0]->mBgImg.get()), "Dialog/SevenChallenge/Res/img_richang_qiye1.png");
  EXPECT_EQ(SpritePath(d->mDayTabItems[2]->mBgImg.get()), "Dialog/SevenChallenge/Res/img_richang_qiye2.png");
}

TEST_F(SevenDayTaskDialogTest, DayListsCompletedThenPendingThenReceived) {
  // Moves the current day to 2 so that the dialog opens on the day with six tasks.
  user->mChallengeTaskDayIndex = 2;
  SetStatus("Challenge_1_210", TaskStatus::Received);
  SetStatus("Challenge_1_220", TaskStatus::Pending);
  SetStatus("Challenge_1_230", TaskStatus::Completed);
  SetStatus("Challenge_1_240", TaskStatus::Pending);
  SetStatus("Challenge_1_250", TaskStatus::Completed);
  SetStatus("Challenge_1_260", TaskStatus::Completed);
  SevenDayTaskDialog* d = OpenDialog();
  ASSERT_TRUE(d);
  // Inside each group the ids keep their table order: 230, 250, 260 completed, then 220, 240
  // pending, then 210 received.
  EXPECT_EQ(d->ShownTaskIDs(), (std::vector<std::string>{"Challenge_1_230", "Challenge_1_250", "Challenge_1_260",
                                                          "Challenge_1_220", "Challenge_1_240", "Challenge_1_210"}));
  // Each row shows its own state and count; the tab shows a red dot for the claimable ones.
  SevenDayTaskItem* done = Row(d, "Challenge_1_210");
  EXPECT_TRUE(Active(done->mFinishedObj));
  EXPECT_FALSE(Active(done->mGetRewardObj));
  SevenDayTaskItem* pending = Row(d, "Challenge_1_220");
  EXPECT_TRUE(Active(pending->mToFinishObj));
  EXPECT_EQ(pending->mCountTxt->text, "1/3");
  // The fill grows with the count out of a full width of 228: 1 of 3 gives 76.
  EXPECT_FLOAT_EQ(pending->mFillRectTran->sizeDelta().x, 228.f / 3);
  EXPECT_TRUE(Active(d->mDayTabItems[1]->mRedObj));
  EXPECT_FALSE(Active(d->mDayTabItems[0]->mRedObj));
  // Switching back to the day reuses the pooled rows.
  const size_t pooled = d->mSevenDayTaskItems.size();
  // Day 1 has one task and day 2 has six. The pool must keep its size through both switches, so
  // surplus rows are hidden and used again, and no new ones are made.
  d->RefreshTaskItems(1);
  d->RefreshTaskItems(2);
  EXPECT_EQ(d->mSevenDayTaskItems.size(), pooled);
}

TEST_F(SevenDayTaskDialogTest, ClaimingAnEarlierDaysTaskRaisesThePoints) {
  // Day 3 is current; a task of day 2 still completes and is claimed.
  SetStatus("Challenge_1_220", TaskStatus::Completed);
  SevenDayTaskDialog* d = OpenDialog();
  ASSERT_TRUE(d);
  // The dialog opens on day 3, so day 2 has to be listed before Row can find its task.
  d->RefreshTaskItems(2);
  SevenDayTaskItem* row = Row(d, "Challenge_1_220");
  ASSERT_TRUE(row);
  EXPECT_TRUE(Active(d->mDayTabItems[1]->mRedObj));
  // The gold held beforehand is kept so that the check measures only the claim's 500.
  const int64_t gold = user->GetPropCount("Gold");
  row->ButtonClick("GetReward");
  Step(3);
  EXPECT_EQ(user->GetPropCount(std::string(Constant::ChallengeTaskRewardPoint)), 20);
  EXPECT_EQ(user->GetPropCount("Gold"), gold + 500);
  EXPECT_TRUE(Active(row->mFinishedObj));
  // This was the only completed task of day 2, so claiming it also clears the red dot on that
  // day's tab.
  EXPECT_FALSE(Active(d->mDayTabItems[1]->mRedObj));
  EXPECT_EQ(d->mCurProcessTxt->text, "20");
  EXPECT_FLOAT_EQ(d->mFillRectTran->sizeDelta().x, d->mMaxFillWidth * 20 / 100);
  ASSERT_TRUE(IsOpen(Constant::ShowRewardPropsDialog));
  // The reward dialog shows the gold only.
  auto* reward = DialogManager::Instance->FindDialog(std::string(Constant::ShowRewardPropsDialog));
  // The parameter is stored as std::any, so the cast must name the exact type that was put in;
  // another type throws.
  const auto list = std::any_cast<ApiHelper::GoodsList>(reward->GetParameter("goodlist"));
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]->ID, "Gold");
}

TEST_F(SevenDayTaskDialogTest, PointRewardsLockedClaimableClaimed) {
  SetPoints(150);  // above the last requirement
  // Marked before opening: the first reward needs 30 points and would otherwise be claimable at
  // 150.
  user->mChallengeTaskRoundRewards["Seven_1_1"] = true;
  SevenDayTaskDialog* d = OpenDialog();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->mCurProcessTxt->text, "100");
  EXPECT_FLOAT_EQ(d->mFillRectTran->sizeDelta().x, d->mMaxFillWidth);
  ASSERT_GE(d->mSevenRewardItems.size(), 3u);
  // The template may hold more reward cells than the table has rows; the spare ones must be
  // hidden.
  for (size_t i = 3; i < d->mSevenRewardItems.size(); ++i) EXPECT_FALSE(Active(d->mSevenRewardItems[i]));
  SevenRewardItem* claimed = d->mSevenRewardItems[0].get();
  SevenRewardItem* open = d->mSevenRewardItems[1].get();
  EXPECT_TRUE(Active(claimed->mGetSignObj));
  EXPECT_FALSE(Active(claimed->mRedObj));
  EXPECT_TRUE(Active(open->mRedObj));
  EXPECT_TRUE(Active(open->mLight2Obj));
  EXPECT_EQ(open->mProcessTxt->text, "60");
  // Tapping a reward already taken only gives a tip. The gold is read after this tap, so the check
  // below covers the second reward alone.
  claimed->ButtonClick();
  EXPECT_EQ(LastTip(), "已经领取过奖励");
  const int64_t gold = user->GetPropCount("Gold");
  open->ButtonClick();
  Step(3);
  EXPECT_EQ(user->GetPropCount("Gold"), gold + 900);
  EXPECT_TRUE(Active(open->mGetSignObj));
  EXPECT_TRUE(Active(open->mMaskObj));
  EXPECT_FALSE(Active(open->mRedObj));
  EXPECT_TRUE(user->mChallengeTaskRoundRewards["Seven_1_2"]);
  // Short of points: the tap shows the reward's detail.
  SetPoints(10);
  // The reward dialog is removed before the next tap, which leads to the detail dialog instead.
  DialogManager::DestroyDialog(std::string(Constant::ShowRewardPropsDialog));
  // Needed because SetPoints changed only the model; without it the third reward would still look
  // claimable from 150 points.
  d->RefreshRewardItems();
  SevenRewardItem* locked = d->mSevenRewardItems[2].get();
  EXPECT_FALSE(Active(locked->mRedObj));
  locked->ButtonClick();
  Step(3);
  EXPECT_TRUE(IsOpen(Constant::PropMsgDialog));
  // Looking up a missing key inserts false, so this holds whether or not the reward has an entry
  // yet.
  EXPECT_FALSE(user->mChallengeTaskRoundRewards["Seven_1_3"]);
}

TEST_F(SevenDayTaskDialogTest, GmButtonRecordsOneStepOnlyWithTheSwitchOn) {
  SevenDayTaskDialog* d = OpenDialog();
  ASSERT_TRUE(d);
  SevenDayTaskItem* row = Row(d, "Challenge_1_301");
  ASSERT_TRUE(row);
  GameSettings::Instance()->SetGMEnable(false);
  // With the switch off the press must leave the task's count at 0; with it on, one press moves
  // the count by one and the row's text follows.
  row->GMButtonClick();
  EXPECT_EQ(user->mAllChallengeTaskInfos["Challenge_1_301"]->times, 0);
  GameSettings::Instance()->SetGMEnable(true);
  row->GMButtonClick();
  EXPECT_EQ(LastTip(), "GM完成一次任务");
  EXPECT_EQ(user->mAllChallengeTaskInfos["Challenge_1_301"]->times, 1);
  EXPECT_EQ(row->mCountTxt->text, "1/3");
}

}  // namespace
}  // namespace game::testing
