// The achievements dialog: which achievement of each chain is listed and in which order, what an
// entry shows for each status, and its collect and go buttons.
#include <gtest/gtest.h>

#include <functional>

#include "game/model/GameFunction.hpp"
#include "tests/game/mainscreen/MainTaskFixture.hpp"

namespace game::testing {
namespace {

// Checks the achievements dialog at two levels: the choice and sorting of rows run on a bare
// controller, while texts, bars and buttons are read from an opened dialog. Both work from the
// records in user->mAchievementInfos, so a test first makes every record Pending, then changes
// single ones, and only then chooses or opens. Chains are told apart by the letter of their IDs
// and their steps by the number. After a collect the same entry object can show another row, so
// tests keep the pointer instead of searching again.
class AchievementTest : public MainTaskTest {
 protected:
  AchievementDialog* Open(std::shared_ptr<ParamMap> params = nullptr) {
    if (params) return OpenDialog<AchievementDialog>(Constant::AchievementDialog, std::move(params));
    // As the HUD's button opens it: a shipped template opens for real rather than with a tip.
    DialogManager::CreateDialogOrTip(Constant::AchievementDialog);
    Step(3);
    BaseDialog* d = DialogManager::Instance->FindDialog(std::string(Constant::AchievementDialog));
    // The cast gives null both when no dialog was found and when it has another type, so the
    // callers' ASSERT_NE covers either case.
    return dynamic_cast<AchievementDialog*>(d);
  }
  static std::vector<std::string> Ids(const std::vector<const Static_Task_t*>& rows) {
    std::vector<std::string> out;
    // A null row becomes visible text, so it shows up as a failed comparison rather than a crash.
    for (const auto* r : rows) out.push_back(r ? std::string(r->ID) : "<null>");
    return out;
  }
  // A bare controller (no template) to run the choice on.
  AchievementDialog& Chooser() {
    // Made once per test and reused, so running several cases on it also checks that a new choice
    // replaces the one before.
    if (!chooser) chooser = engine::GameObject::Create("Chooser")->AddComponent<AchievementDialog>();
    return *chooser;
  }
  static AchievementItem* Entry(AchievementDialog* d, const std::string& id) {
    // Matches the row the entry shows now: once B1 is collected its entry is found as B2 and no
    // longer as B1.
    for (auto& item : d->mItems)
      if (item && item->mTaskData && item->mTaskData->ID == id) return item.get();
    return nullptr;
  }
  AchievementDialog* chooser = nullptr;
};

TEST_F(AchievementTest, ChoosesOneAchievementPerChainAndSortsByStatus) {
  using S = TaskStatus;
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, S>> statuses;  // on top of every row Pending
    std::vector<std::string> shown;
  };
  // The expected order is Completed, then Pending, then Received. In the second case A1 is
  // Received, so its chain offers A2, still Pending; B1 is Completed and moves to the front; C1
  // stays Pending behind A2, giving B1, A2, C1. In the fourth, chain A has nothing left to
  // collect, so A3 stands for it at the end.
  const Case cases[] = {
      {"a fresh player: each chain's first, in the order the chains are met", {}, {"A1", "B1", "C1"}},
      {"a collected achievement gives way to the next; completed ones come first",
       {{"A1", S::Received}, {"B1", S::Completed}},
       {"B1", "A2", "C1"}},
      {"the first uncollected one shows even when a later one is completed",
       {{"A2", S::Completed}, {"A3", S::Completed}},
       {"A1", "B1", "C1"}},
      {"a chain collected to its end keeps its last, after the others",
       {{"A1", S::Received}, {"A2", S::Received}, {"A3", S::Received}, {"C1", S::Completed}},
       {"C1", "B1", "A3"}},
      {"within a status the chains keep their table order",
       {{"A1", S::Completed}, {"B1", S::Completed}, {"C1", S::Received}},
       {"A1", "B1", "C1"}},
      {"a record with no status is left out", {{"C1", S::None}}, {"A1", "B1"}},
  };
  for (const Case& c : cases) {
    // Starting from empty records keeps one case's statuses out of the next. The overrides must
    // follow the Pending fill, as they dereference records it has made.
    user->mAchievementInfos = {};
    AllAchievementsPending();
    for (const auto& [id, status] : c.statuses) user->mAchievementInfos[id]->taskStatus = status;
    AchievementDialog& d = Chooser();
    // Sort orders what ChooseTaskDatas has picked, so the two calls must come in this order.
    d.ChooseTaskDatas(*user);
    EXPECT_EQ(Ids(d.Sort(*user)), c.shown) << c.what;
  }
}

TEST_F(AchievementTest, RecordsOfUnknownRowsAreSkipped) {
  // Completed is the status that sorts first, so if this record were not dropped it would lead the
  // result.
  Achievement("Gone", TaskStatus::Completed);
  AllAchievementsPending();
  AchievementDialog& d = Chooser();
  d.ChooseTaskDatas(*user);
  EXPECT_EQ(Ids(d.Sort(*user)), (std::vector<std::string>{"A1", "B1", "C1"}));
}

TEST_F(AchievementTest, EntriesShowProgressAndTheButtonOfTheirStatus) {
  AllAchievementsPending();
  user->mAchievementInfos["A1"]->taskStatus = TaskStatus::Received;
  user->mAchievementInfos["A2"]->times = 4;
  user->mAchievementInfos["B1"]->taskStatus = TaskStatus::Completed;
  user->mAchievementInfos["B1"]->times = 3;
  user->mAchievementInfos["C1"]->taskStatus = TaskStatus::Received;
  AchievementDialog* d = Open();
  ASSERT_NE(d, nullptr);
  // Three chains give three entries, however many rows a chain has.
  ASSERT_EQ(d->mItems.size(), 3u);

  AchievementItem* pending = Entry(d, "A2");
  ASSERT_NE(pending, nullptr);
  EXPECT_EQ(TextOf(pending->PassNum), "4/10");
  // Progress is drawn as the width of the bar: 4 of 10 gives 0.4 of the full width.
  EXPECT_FLOAT_EQ(Width(pending->mFillAmountRT), pending->mMaxFillWidth * 0.4f);
  EXPECT_TRUE(Active(pending->mToFinishButton.get()));
  EXPECT_FALSE(Active(pending->mGetRewardButton.get()));
  EXPECT_FALSE(Active(pending->mFinishObject.get()));
  ASSERT_TRUE(pending->mGoodsItem);
  EXPECT_EQ(pending->mGoodsItem->mCurGoodInfo->ID, "Gold");

  AchievementItem* completed = Entry(d, "B1");
  ASSERT_NE(completed, nullptr);
  EXPECT_EQ(TextOf(completed->PassNum), "3/3");
  EXPECT_TRUE(Active(completed->mGetRewardButton.get()));
  EXPECT_FALSE(Active(completed->mToFinishButton.get()));

  // The one-row chain, collected: the done mark, the goal twice and a full bar.
  AchievementItem* done = Entry(d, "C1");
  ASSERT_NE(done, nullptr);
  EXPECT_EQ(TextOf(done->PassNum), "4/4");
  EXPECT_FLOAT_EQ(Width(done->mFillAmountRT), done->mMaxFillWidth);
  EXPECT_TRUE(Active(done->mFinishObject.get()));
  EXPECT_FALSE(Active(done->mGetRewardButton.get()));
  EXPECT_FALSE(Active(done->mToFinishButton.get()));

  // Completed first: B1's entry is the first child of the list.
  EXPECT_EQ(d->mItems.front().get(), completed);
}

TEST_F(AchievementTest, CollectingMovesTheEntryOnOrKeepsTheChainsLast) {
  AllAchievementsPending();
  // The two chains cover both outcomes of a collect: B1 has a successor, while A3 is the last of
  // its chain.
  user->mAchievementInfos["B1"]->taskStatus = TaskStatus::Completed;
  user->mAchievementInfos["A1"]->taskStatus = TaskStatus::Received;
  user->mAchievementInfos["A2"]->taskStatus = TaskStatus::Received;
  user->mAchievementInfos["A3"]->taskStatus = TaskStatus::Completed;
  const int64_t gold = user->GetPropCount("Gold");
  AchievementDialog* d = Open();
  ASSERT_NE(d, nullptr);

  AchievementItem* b = Entry(d, "B1");
  ASSERT_NE(b, nullptr);
  b->ButtonClick("getReward");
  EXPECT_EQ(user->mAchievementInfos["B1"]->taskStatus, TaskStatus::Received);
  EXPECT_EQ(user->GetPropCount("Gold"), gold + 100);
  ASSERT_NE(b->mTaskData, nullptr);
  // Paying out marks B1 Received and points the same entry at B2, whose own progress starts at 0
  // of 6.
  EXPECT_EQ(b->mTaskData->ID, "B2");
  EXPECT_EQ(TextOf(b->PassNum), "0/6");
  EXPECT_TRUE(Active(b->mToFinishButton.get()));

  AchievementItem* a = Entry(d, "A3");
  ASSERT_NE(a, nullptr);
  a->ButtonClick("getReward");
  EXPECT_EQ(user->mAchievementInfos["A3"]->taskStatus, TaskStatus::Received);
  // With no row after A3 the entry stays on it and changes to the done mark.
  EXPECT_EQ(a->mTaskData->ID, "A3");
  EXPECT_TRUE(Active(a->mFinishObject.get()));
  EXPECT_EQ(TextOf(a->PassNum), "20/20");

  // Collecting again, or collecting a pending one, is refused and changes nothing.
  const int64_t after = user->GetPropCount("Gold");
  // By now a shows a Received row and b the Pending B2, so one unchanged gold amount covers both
  // refusals.
  a->ButtonClick("getReward");
  b->ButtonClick("getReward");
  EXPECT_EQ(user->GetPropCount("Gold"), after);
  EXPECT_EQ(b->mTaskData->ID, "B2");
  // The list is not re-sorted while the dialog stays open.
  EXPECT_EQ(d->mItems.size(), 3u);
}

TEST_F(AchievementTest, GoClosesTheDialogOnlyWhenTheJumpSucceeds) {
  AllAchievementsPending();
  int called = 0;
  auto params = std::make_shared<ParamMap>();
  (*params)["callBack"] = std::function<void()>([&called] { ++called; });
  AchievementDialog* d = Open(params);
  ASSERT_NE(d, nullptr);
  // B1's strengthen gate is closed.
  Entry(d, "B1")->ButtonClick("toFinish");
  // The frames give a closing dialog time to disappear; finding the same object afterwards shows
  // that the failed jump left it open.
  Step(2);
  EXPECT_EQ(DialogManager::Instance->FindDialog(std::string(Constant::AchievementDialog)), d);
  EXPECT_EQ(called, 0);
  Entry(d, "A1")->ButtonClick("toFinish");
  Step(2);
  EXPECT_FALSE(DialogManager::IsDialogExist(std::string(Constant::AchievementDialog)));
  // The callback goes with the closing, not with the press: the refused jump left the count at 0
  // and the successful one raises it once.
  EXPECT_EQ(called, 1);
}

TEST_F(AchievementTest, CloseCallsTheCallBackWhenOneIsGiven) {
  AllAchievementsPending();
  // Opened without parameters, so closing has to cope with there being no callback.
  AchievementDialog* plain = Open();
  ASSERT_NE(plain, nullptr);
  plain->CloseButtonClick();
  Step(2);
  EXPECT_FALSE(DialogManager::IsDialogExist(std::string(Constant::AchievementDialog)));

  int called = 0;
  auto params = std::make_shared<ParamMap>();
  (*params)["callBack"] = std::function<void()>([&called] { ++called; });
  AchievementDialog* d = Open(params);
  ASSERT_NE(d, nullptr);
  d->CloseButtonClick();
  Step(2);
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(DialogManager::IsDialogExist(std::string(Constant::AchievementDialog)));
}

}  // namespace
}  // namespace game::testing
