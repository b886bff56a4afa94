// The main task: the progress shown (capped at the goal, a zero goal full), the HUD strip and its
// idle hint's conditions, and the task dialog's go, receive and refresh.
#include <gtest/gtest.h>

#include <functional>

#include "engine/backend/headless/Headless.hpp"
#include "game/core/MessageManager.hpp"
#include "game/model/GameFunction.hpp"
#include "tests/game/mainscreen/MainTaskFixture.hpp"

namespace game::testing {
namespace {

// The count shown stops at the goal and the fill stops at 1, so 25 of 10 reads as 10 with a full
// bar. With a goal of 0 the shown count is 0 whatever was counted, and the fill is 1.
TEST(MainTaskProgressTest, CapsAtTheGoalAndReadsAZeroGoalAsFull) {
  struct Case {
    int64_t times, need, shown;
    float fill;
  };
  for (const Case& c : {Case{0, 10, 0, 0.f}, Case{3, 10, 3, 0.3f}, Case{10, 10, 10, 1.f}, Case{25, 10, 10, 1.f},
                        Case{0, 0, 0, 1.f}, Case{4, 0, 0, 1.f}}) {
    const TaskProgress p = MainTaskProgress(c.times, c.need);
    EXPECT_EQ(p.shown, c.shown) << c.times << "/" << c.need;
    EXPECT_EQ(p.needed, c.need);
    EXPECT_FLOAT_EQ(p.fill, c.fill) << c.times << "/" << c.need;
  }
}

class MainQuestStripTest : public MainTaskTest {
 protected:
  // Returns null if the template or its component is missing, so callers assert on the result
  // before reading it.
  MainQuest* AddStrip() {
    engine::GameObject* go = Shipped(std::string(kMainQuestStripPath));
    Step();
    return go ? go->GetComponent<MainQuest>() : nullptr;
  }
  // Looks at the hint object's own active flag; a missing strip counts as no hint.
  bool HintShown(MainQuest* strip) { return strip && Active(strip->mGuideObj.get()); }
};

TEST_F(MainQuestStripTest, ShowsProgressAndTheCompletedMarkAndFollowsTheRoute) {
  MainTask("T1", 3, TaskStatus::Pending);
  MainQuest* strip = AddStrip();
  ASSERT_NE(strip, nullptr);
  // The unscaled bar width, which the later width checks are measured against. It must be above 0,
  // or those checks would pass on an empty bar.
  const float full = strip->_ProgressX;
  ASSERT_GT(full, 0.f);
  // The table text holds a <CompleteNumber> placeholder, filled here with T1's goal of 10.
  EXPECT_EQ(TextOf(strip->_QuestDes), "开蛋10次");
  EXPECT_EQ(TextOf(strip->_QuestNum), "3/10");
  EXPECT_FLOAT_EQ(Width(strip->_Progress), full * 0.3f);
  EXPECT_FALSE(Active(strip->_Complete.get()));

  // Counted past the goal: the goal over the goal, a full bar and the mark.
  MainTask("T1", 14, TaskStatus::Completed);
  // The test writes the user's fields directly, so the message is what tells the strip to redraw.
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_MAIN_TASK);
  EXPECT_EQ(TextOf(strip->_QuestNum), "10/10");
  // The bar stood at 0.3 of the full width before this; scaling that width by 1 would leave it at
  // 0.3 and fail here.
  EXPECT_FLOAT_EQ(Width(strip->_Progress), full);
  EXPECT_TRUE(Active(strip->_Complete.get()));

  // The bar comes back from the full width, not from the last one.
  MainTask("T2", 1, TaskStatus::Pending);
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_MAIN_TASK);
  EXPECT_EQ(TextOf(strip->_QuestNum), "1/4");
  EXPECT_FLOAT_EQ(Width(strip->_Progress), full * 0.25f);

  // A goal of zero is done already: a full bar, no division by zero.
  MainTask("T3", 0, TaskStatus::Pending);
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_MAIN_TASK);
  EXPECT_EQ(TextOf(strip->_QuestNum), "0/0");
  EXPECT_FLOAT_EQ(Width(strip->_Progress), full);

  // No task: the strip goes away.
  user->mMainTaskID.reset();
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_MAIN_TASK);
  // Both the strip's own flag and its object's active state must reflect the missing task.
  EXPECT_FALSE(strip->mIsContainTask);
  EXPECT_FALSE(strip->gameObject()->activeSelf());
}

// Each case starts from the same state, in which the hint would show, and changes one condition.
// The first case changes nothing and proves that the starting state does bring up the hint.
TEST_F(MainQuestStripTest, TheIdleHintShowsOnlyWhenNothingElseIsGoingOn) {
  auto guide = std::make_shared<GuidingSeam>();
  GuideSeam::Install(guide);
  struct Case {
    const char* what;
    std::function<void()> state;
    bool hint;
  };
  // Declared outside the table because one case's lambda presses it by reference and the loop
  // releases it.
  engine::InputInjector finger(0);
  const Case cases[] = {
      {"idle with a task", [] {}, true},
      {"a dialog open", [] { DialogManager::CreateDialog(std::string(Constant::MainQuestDialog), nullptr, nullptr); },
       false},
      {"a tutorial step running", [&] { guide->guiding = true; }, false},
      {"before SoftBoot opens", [this] { user->mChapterID = 1000; }, false},
      {"no main task", [this] { user->mMainTaskID.reset(); }, false},
      {"a finger held down", [&] { finger.Press({5, 5}); }, false},
  };
  for (const Case& c : cases) {
    // Earlier cases may have cleared the task, lowered the chapter or started the tutorial, so all
    // three are set again. Chapter 1001 is past SoftBoot's parameter of 1000; chapter 1000 itself
    // still counts as locked.
    MainTask("T1", 3, TaskStatus::Pending);
    user->mChapterID = 1001;
    guide->guiding = false;
    // Applied before the strip exists, so the condition holds for the whole wait.
    c.state();
    MainQuest* strip = AddStrip();
    ASSERT_NE(strip, nullptr) << c.what;
    RunFor(3.5f);
    EXPECT_EQ(HintShown(strip), c.hint) << c.what;
    if (c.hint) {
      EXPECT_EQ(strip->mGuideAnimator->currentState(), "ClickLoop") << c.what;
    }
    // Clean up for the next case.
    finger.Release({5, 5});
    DialogManager::DestroyAllDialog();
    engine::Destroy(strip->gameObject());
    // Gives the destroyed strip and dialogs time to go before the next case adds its own.
    Step(2);
  }
}

// Unlike the test above, the condition begins after the hint is up, so this covers hiding a
// visible hint rather than holding it back.
TEST_F(MainQuestStripTest, AShownHintGoesWhenATutorialStepOrADialogBegins) {
  auto guide = std::make_shared<GuidingSeam>();
  GuideSeam::Install(guide);
  struct Case {
    const char* what;
    std::function<void()> begin;
  };
  const Case cases[] = {
      {"a tutorial step", [&] { guide->guiding = true; }},
      {"a dialog", [] { DialogManager::CreateDialog(std::string(Constant::MainQuestDialog), nullptr, nullptr); }},
  };
  for (const Case& c : cases) {
    MainTask("T1", 3, TaskStatus::Pending);
    user->mChapterID = 1001;
    guide->guiding = false;
    MainQuest* strip = AddStrip();
    ASSERT_NE(strip, nullptr) << c.what;
    RunFor(3.5f);
    // Without a visible hint first, the check that it went away would prove nothing.
    ASSERT_TRUE(HintShown(strip)) << c.what;
    c.begin();
    // Two steps, far less than the idle delay: the hint must go promptly.
    Step(2);
    EXPECT_FALSE(HintShown(strip)) << c.what;
    guide->guiding = false;
    DialogManager::DestroyAllDialog();
    engine::Destroy(strip->gameObject());
    Step(2);
  }
}

// The hint is absent after 2.5 idle seconds and present after 3.5, so the delay lies between. The
// same two checks after the press show that the wait begins again from zero.
TEST_F(MainQuestStripTest, AnyPressHidesTheHintAndRestartsTheCount) {
  MainTask("T1", 3, TaskStatus::Pending);
  MainQuest* strip = AddStrip();
  ASSERT_NE(strip, nullptr);
  RunFor(2.5f);
  EXPECT_FALSE(HintShown(strip));
  RunFor(1.f);
  ASSERT_TRUE(HintShown(strip));

  // The mouse button counts as a touch.
  engine::InputInjector mouse(engine::Input::kMousePointer);
  mouse.Press({5, 5});
  Step();
  EXPECT_FALSE(HintShown(strip));
  mouse.Release({5, 5});
  RunFor(2.5f);
  // If the press had merely hidden the hint and the old count had run on, it would be back by now.
  EXPECT_FALSE(HintShown(strip));
  RunFor(1.f);
  EXPECT_TRUE(HintShown(strip));
}

TEST_F(MainQuestStripTest, TappingTheStripOpensTheDialog) {
  MainTask("T1", 3, TaskStatus::Pending);
  MainQuest* strip = AddStrip();
  ASSERT_NE(strip, nullptr);
  // Calls the click handler directly, so no pointer input or hit test is involved.
  strip->ButtonClick();
  Step(3);
  EXPECT_TRUE(DialogManager::IsDialogExist(std::string(Constant::MainQuestDialog)));
}

class MainQuestDialogTest : public MainTaskTest {
 protected:
  MainQuestDialog* Open() { return OpenDialog<MainQuestDialog>(Constant::MainQuestDialog); }
  // Counts the entries that are non-null and active, so icons left in the list but destroyed or
  // switched off are not counted.
  static size_t LiveIcons(const MainQuestDialog* d) {
    size_t n = 0;
    for (const auto& icon : d->_PropList) n += icon && icon->activeSelf();
    return n;
  }
};

TEST_F(MainQuestDialogTest, ShowsTheTaskWithItsRewardsAndTheGoButton) {
  // The setting lives in a shared instance, so the test sets the value it relies on, and does so
  // before the dialog opens.
  GameSettings::Instance()->GM_TOOL_ENBALE = false;
  MainTask("T1", 3, TaskStatus::Pending);
  MainQuestDialog* d = Open();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(TextOf(d->_QuestDes), "开蛋10次");
  EXPECT_EQ(TextOf(d->_QuestProgress), "3/10");
  EXPECT_FLOAT_EQ(Width(d->_Progress), d->mProgressWidth * 0.3f);
  // One icon for each of T1's two rewards, Gold and Diamond.
  EXPECT_EQ(LiveIcons(d), 2u);
  EXPECT_TRUE(Active(d->_GoButton.get()));
  EXPECT_FALSE(Active(d->_ReceiveButton.get()));
  // The GM button stays hidden while the GM tools are off.
  EXPECT_FALSE(Active(d->mGMButton.get()));

  // A refused receive leaves everything as it is.
  d->ButtonClick("Receive");
  Step();
  EXPECT_EQ(*user->mMainTaskID, "T1");
  // Comparing with the same pointer shows that the dialog was neither closed nor replaced.
  EXPECT_EQ(DialogManager::Instance->FindDialog(std::string(Constant::MainQuestDialog)), d);

  d->ButtonClick("close");
  Step(2);
  EXPECT_FALSE(DialogManager::IsDialogExist(std::string(Constant::MainQuestDialog)));
}

// Receiving T1 moves the user to T2, and the same open dialog must redraw for it: new progress,
// new icons, and Go in place of Receive.
TEST_F(MainQuestDialogTest, ReceiveGrantsAndStaysOpenOnTheNextTask) {
  MainTask("T1", 10, TaskStatus::Completed);
  // Taken before receiving, so the check is on the gain of 220 whatever the user started with.
  const int64_t gold = user->GetPropCount("Gold");
  MainQuestDialog* d = Open();
  ASSERT_NE(d, nullptr);
  EXPECT_FLOAT_EQ(Width(d->_Progress), d->mProgressWidth);
  EXPECT_TRUE(Active(d->_ReceiveButton.get()));
  EXPECT_FALSE(Active(d->_GoButton.get()));

  d->ButtonClick("Receive");
  Step(3);
  EXPECT_EQ(user->GetPropCount("Gold"), gold + 220);
  // Asserted because the checks below go on reading through d.
  ASSERT_EQ(DialogManager::Instance->FindDialog(std::string(Constant::MainQuestDialog)), d);
  EXPECT_EQ(*user->mMainTaskID, "T2");
  EXPECT_EQ(TextOf(d->_QuestProgress), "0/4");
  EXPECT_FLOAT_EQ(Width(d->_Progress), 0.f);
  // T2 also has two rewards, so icons left over from T1 would bring the count to 4.
  EXPECT_EQ(LiveIcons(d), 2u);  // the last task's icons are gone
  EXPECT_TRUE(Active(d->_GoButton.get()));
  EXPECT_FALSE(Active(d->_ReceiveButton.get()));

  // Later progress is scaled from the full width, not from the previous bar.
  user->mMainTaskTimes = 2;
  // The bar is at width 0 here, so scaling its current width would keep it at 0; 2 of 4 must give
  // half the full width.
  d->Init();
  EXPECT_FLOAT_EQ(Width(d->_Progress), d->mProgressWidth * 0.5f);
  user->mMainTaskTimes = 4;
  d->Init();
  EXPECT_FLOAT_EQ(Width(d->_Progress), d->mProgressWidth);
}

// The gate StrengthenUnlock has parameter 5000 and the user is at chapter 1001, which is why T2's
// jump is refused.
TEST_F(MainQuestDialogTest, GoClosesOnlyWhenTheJumpSucceeds) {
  // The strengthen task's gate is closed: the jump is refused and the dialog stays.
  MainTask("T2", 1, TaskStatus::Pending);
  MainQuestDialog* d = Open();
  ASSERT_NE(d, nullptr);
  d->ButtonClick("Go");
  Step(2);
  EXPECT_EQ(DialogManager::Instance->FindDialog(std::string(Constant::MainQuestDialog)), d);

  // An egg task is done on the ground: the dialog gives way.
  MainTask("T1", 1, TaskStatus::Pending);
  // Refreshes the open dialog with T1 before Go is pressed again.
  d->Init();
  d->ButtonClick("Go");
  Step(2);
  EXPECT_FALSE(DialogManager::IsDialogExist(std::string(Constant::MainQuestDialog)));
}

TEST_F(MainQuestDialogTest, ClosesItselfWithoutATask) {
  // An ID is set but no table row matches it, which differs from having no ID at all.
  user->mMainTaskID = "Unknown";
  // The result is ignored, since the dialog may already have closed itself by the time it is
  // looked up.
  Open();
  Step(2);
  EXPECT_FALSE(DialogManager::IsDialogExist(std::string(Constant::MainQuestDialog)));
}

TEST_F(MainQuestDialogTest, TheGmButtonCountsTenTimesOnlyWithTheGmTools) {
  GameSettings::Instance()->GM_TOOL_ENBALE = false;
  user->mIsLoadFinish = true;  // task events count only on a loaded record
  MainTask("T1", 0, TaskStatus::Pending);
  MainQuestDialog* d = Open();
  ASSERT_NE(d, nullptr);
  // Calling the handler directly shows that it checks the setting itself and does not rely on the
  // button being hidden.
  d->GMButtonClick();
  EXPECT_EQ(user->mMainTaskTimes, 0);
  GameSettings::Instance()->GM_TOOL_ENBALE = true;
  d->GMButtonClick();
  // Ten counts exactly meet T1's goal of 10, so one click also completes the task.
  EXPECT_EQ(user->mMainTaskTimes, 10);
  EXPECT_EQ(user->mMainTaskStatus, TaskStatus::Completed);
  // The test does not call Init here; the dialog has switched its buttons by itself after the
  // click.
  EXPECT_TRUE(Active(d->_ReceiveButton.get()));
}

}  // namespace
}  // namespace game::testing
