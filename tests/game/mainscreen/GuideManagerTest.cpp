// The tutorial driver: which steps it accepts, how a step is shown and finished (by a tap on its
// target, a drag, the dialogue box or a gameplay command), triggers and their lifetime, the
// touch lock, progress in the player record, and the two screens competing for the one driver.
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "tests/game/mainscreen/GuideFixture.hpp"

namespace game::testing {
namespace {

TEST_F(GuideTest, TheAcceptanceCheckFollowsTheRecordAndTheTable) {
  struct Case {
    const char* what;
    std::string id;
    int cursorGroup, cursorIndex;
    std::vector<int32_t> finished;
    int chapter;
    bool accepted;
  };
  const std::vector<Case> cases = {
      {"a fresh player starts a group's first step", "A1", 0, 0, {}, 1001, true},
      {"but not its second", "A2", 0, 0, {}, 1001, false},
      {"a step that may open its group starts mid-way", "B2", 0, 0, {}, 1001, true},
      {"inside a group only the expected step", "A2", 1, 2, {}, 1001, true},
      {"not the one after it", "A3", 1, 2, {}, 1001, false},
      {"nor another group's first step", "B1", 1, 2, {}, 1001, false},
      {"a finished group does not start again", "A1", 0, 0, {1}, 1001, false},
      {"a finished group still under way runs to its end", "A2", 1, 2, {1}, 1001, true},
      {"the required group must be finished", "C1", 0, 0, {}, 1001, false},
      {"and then the step may start", "C1", 0, 0, {1}, 1001, true},
      {"the chapter equal to RequireStage is not enough", "Stage", 0, 0, {}, 1001, false},
      {"one chapter later is", "Stage", 0, 0, {}, 1002, true},
      {"at the skip chapter the step still shows", "Skip", 0, 0, {}, 1000, true},
  };
  for (const Case& c : cases) {
    user->mGuideGroupID = c.cursorGroup;
    user->mGuideIndexID = c.cursorIndex;
    user->mFinishedGuideGroupList = c.finished;
    user->mChapterID = c.chapter;
    EXPECT_EQ(driver->CheckGuide(MakeStep(c.id)), c.accepted) << c.what;
  }

  // Past its skip chapter a group is marked finished instead of shown.
  user->mFinishedGuideGroupList.clear();
  user->mChapterID = 1001;
  EXPECT_FALSE(driver->CheckGuide(MakeStep("Skip")));
  EXPECT_EQ(user->mFinishedGuideGroupList, std::vector<int32_t>{5});

  // A step without a row is refused with its authored group and index in the log.
  engine::LogCapture log;
  auto ghost = MakeStep("NoSuchRow");
  ghost->mGuideGroupID = 9;
  ghost->mGuideInx = 4;
  EXPECT_FALSE(driver->CheckGuide(ghost));
  EXPECT_TRUE(log.Contains("引导数据不存在:组=9,索引=4"));

  // One step at a time.
  user->mGuideGroupID = user->mGuideIndexID = 0;
  driver->AddGuide(MakeStep("A1", GuideType::Custom));
  EXPECT_FALSE(driver->CheckGuide(MakeStep("B1")));
}

TEST_F(GuideTest, AClickStepIsFinishedByATapOnItsTargetAndMovesTheCursor) {
  engine::Image* button = Target("Button");
  auto* ctrl = AddCtrl();
  auto a1 = MakeStep("A1");
  a1->mClickImage = button;
  a1->mGuideShape = GuideShape::Rect;
  a1->mGuideTipsPosition = GuidePosition::Top;
  int started = 0, ended = 0;
  a1->mOnGuideStart = [&] { ++started; };
  a1->mOnGuideEnd = [&] { ++ended; };
  ctrl->mGuideList = {a1};

  Step();
  ASSERT_EQ(driver->mCurGuide, a1);
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(driver->IsGuiding());
  EXPECT_TRUE(GuideSeam::Get().HasCurrentStep());
  EXPECT_TRUE(driver->mRectCtrl->gameObject()->activeSelf());
  EXPECT_FALSE(driver->mCircleCtrl->gameObject()->activeSelf());
  EXPECT_TRUE(tip->gameObject()->activeSelf());
  EXPECT_EQ(tip->mText->text, "第一步");
  EXPECT_FLOAT_EQ(tip->transform()->localPosition().y, 0.3f * 1920);
  EXPECT_TRUE(hand->gameObject()->activeSelf());

  // The overlay takes a tap beside the target: nothing happens.
  backend().Tap(At({0, 0}));
  Step();
  EXPECT_EQ(driver->mCurGuide, a1);
  EXPECT_EQ(counters["Button"]->clicks, 0);

  // A tap on the target reaches the button and ends the step.
  backend().Tap(At({95, 300 + 35}));
  Step();
  EXPECT_EQ(counters["Button"]->clicks, 1);
  EXPECT_EQ(driver->mCurGuide, nullptr);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(user->mGuideGroupID, 1);
  EXPECT_EQ(user->mGuideIndexID, 2);
  EXPECT_FALSE(driver->IsGuiding());
  EXPECT_FALSE(hand->gameObject()->activeSelf());
  EXPECT_FALSE(driver->mRectCtrl->gameObject()->activeSelf());
  backend().RunFor(0.5f);
  EXPECT_FALSE(tip->gameObject()->activeSelf()) << "the tip fades out";
  EXPECT_EQ(button->gameObject()->GetComponent<EventTriggerListener>(), nullptr) << "the hook is gone";

  // The step does not come back, and the button works as before.
  backend().Tap(At({0, 300}));
  Step(3);
  EXPECT_EQ(driver->mCurGuide, nullptr);
  EXPECT_EQ(counters["Button"]->clicks, 2);
}

TEST_F(GuideTest, TheLastStepFinishesTheGroupAndResetsTheCursor) {
  user->mGuideGroupID = 1;
  user->mGuideIndexID = 3;
  auto a3 = MakeStep("A3", GuideType::Dialogue);
  driver->AddGuide(a3);
  ASSERT_EQ(driver->mCurGuide, a3);
  EXPECT_TRUE(dialogue->mIsVailed);
  driver->DialogClickEvent();
  EXPECT_EQ(driver->mCurGuide, nullptr);
  EXPECT_EQ(user->mFinishedGuideGroupList, std::vector<int32_t>{1});
  EXPECT_EQ(user->mGuideGroupID, 0);
  EXPECT_EQ(user->mGuideIndexID, 0);
  EXPECT_FALSE(dialogue->mIsVailed);

  // A step's SkipGuideGroupID marks that group finished as soon as the step shows.
  driver->AddGuide(MakeStep("MarksOther", GuideType::Custom));
  EXPECT_EQ(user->mFinishedGuideGroupList, (std::vector<int32_t>{1, 7}));
}

TEST_F(GuideTest, CommandsFinishOnlyTheStepThatWaitsForThem) {
  engine::Image* button = Target("Button");
  auto a1 = MakeStep("A1");
  a1->mClickImage = button;
  a1->mFinishedCommand = GuideCommand::WaitPickGold;
  driver->AddGuide(a1);
  ASSERT_EQ(driver->mCurGuide, a1);
  EXPECT_TRUE(hand->gameObject()->activeSelf()) << "mask, tip and hand are shown";

  // A click step with a finish command ignores clicks on its target.
  backend().Tap(At({0, 300}));
  Step();
  EXPECT_EQ(driver->mCurGuide, a1);

  GuideSeam::Get().FinishedCommand(GuideCommand::WaitMoveTogether);
  EXPECT_EQ(driver->mCurGuide, a1) << "another command";
  GuideSeam::Get().FinishedCommand(GuideCommand::WaitPickGold);
  EXPECT_EQ(driver->mCurGuide, nullptr);
  EXPECT_EQ(user->mGuideIndexID, 2);

  // Nothing current: dropped.
  GuideSeam::Get().FinishedCommand(GuideCommand::WaitPickGold);
  EXPECT_EQ(user->mGuideIndexID, 2);
}

TEST_F(GuideTest, ATriggerLastsATenthOfASecondAndIsLostWhileAStepShows) {
  auto* ctrl = AddCtrl();
  auto b1 = MakeStep("B1", GuideType::Custom);
  b1->mTriggerCommand = GuideCommand::OpenEgg;
  b1->mFinishedCommand = GuideCommand::WaitFinishBreed;
  auto a1 = MakeStep("A1", GuideType::Custom);
  a1->mFinishedCommand = GuideCommand::WaitPickGold;
  driver->AddGuide(a1);

  // Offered while a step shows: lost.
  GuideSeam::Get().TriggerCommand(GuideCommand::OpenEgg);
  EXPECT_EQ(driver->mGuideTriggerCommand, GuideCommand::None);
  GuideSeam::Get().FinishedCommand(GuideCommand::WaitPickGold);
  user->mGuideGroupID = user->mGuideIndexID = 0;
  ctrl->mGuideList = {b1};
  Step(3);
  EXPECT_EQ(driver->mCurGuide, nullptr) << "no trigger pending";

  // Offered while idle and unused: gone after 0.1 s.
  ctrl->mGuideList.clear();
  GuideSeam::Get().TriggerCommand(GuideCommand::OpenEgg);
  EXPECT_EQ(driver->mGuideTriggerCommand, GuideCommand::OpenEgg);
  backend().RunFor(0.12f);
  EXPECT_EQ(driver->mGuideTriggerCommand, GuideCommand::None);
  EXPECT_EQ(driver->mSchedulerResetCommand, -1);

  // Offered while idle with the step checked in time: the step starts and uses it up.
  ctrl->mGuideList = {b1};
  GuideSeam::Get().TriggerCommand(GuideCommand::BuWenDingBreed);
  Step();
  EXPECT_EQ(driver->mCurGuide, nullptr) << "another trigger";
  GuideSeam::Get().TriggerCommand(GuideCommand::OpenEgg);
  Step();
  EXPECT_EQ(driver->mCurGuide, b1);
  EXPECT_EQ(driver->mGuideTriggerCommand, GuideCommand::None);
  EXPECT_EQ(driver->mSchedulerResetCommand, -1);
}

TEST_F(GuideTest, ATriggerOfferedByAStepsEndHandlerStartsTheNextStep) {
  // The breeding ground offers OpenEgg from the end of its "FinsihBreed" step.
  auto* ctrl = AddCtrl();
  auto a1 = MakeStep("A1", GuideType::Custom);
  a1->mFinishedCommand = GuideCommand::WaitFinishBreed;
  int ends = 0;
  a1->mOnGuideEnd = [&ends] {
    ++ends;
    GuideSeam::Get().TriggerCommand(GuideCommand::OpenEgg);
    // Reported again from inside its own end: the step is not finished twice.
    GuideSeam::Get().FinishedCommand(GuideCommand::WaitFinishBreed);
  };
  auto a2 = MakeStep("A2", GuideType::Custom);
  a2->mTriggerCommand = GuideCommand::OpenEgg;
  ctrl->mGuideList = {a1, a2};
  Step();
  ASSERT_EQ(driver->mCurGuide, a1);
  GuideSeam::Get().FinishedCommand(GuideCommand::WaitFinishBreed);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(user->mGuideIndexID, 2);
  EXPECT_EQ(driver->mGuideTriggerCommand, GuideCommand::OpenEgg);
  Step();
  EXPECT_EQ(driver->mCurGuide, a2);
}

TEST_F(GuideTest, TheTouchDelayLocksTheTargetAndEndsWithItsStep) {
  engine::Image* button = Target("Button");
  auto a1 = MakeStep("A1");
  a1->mClickImage = button;
  a1->mMaskTouchDelayTime = 0.5f;
  a1->mEnablePass = true;
  engine::Image* beneath = ImageAt("Beneath", screen, {0, 300}, {400, 200});
  beneath->transform()->SetAsFirstSibling();
  auto* below = beneath->gameObject()->AddComponent<ClickCounter>();
  driver->AddGuide(a1);
  EXPECT_TRUE(driver->mDelayOperationMask->activeSelf());
  EXPECT_TRUE(driver->mIsMaskTouch);

  // Under the lock a tap on the target neither ends the step nor passes through.
  driver->mDelayOperationMask->SetActive(false);  // let the tap reach the target's hook
  backend().Tap(At({0, 300}));
  Step();
  EXPECT_EQ(driver->mCurGuide, a1);
  EXPECT_EQ(below->clicks, 0);

  backend().RunFor(0.6f);
  EXPECT_FALSE(driver->mIsMaskTouch);
  backend().Tap(At({0, 300}));
  Step();
  EXPECT_EQ(driver->mCurGuide, nullptr);
  EXPECT_EQ(below->clicks, 1) << "the click also reaches what lies beneath";

  // Finished by command during its touch delay: the delay mask goes with the step.
  auto a2 = MakeStep("A2", GuideType::Custom);
  a2->mMaskTouchDelayTime = 2;
  a2->mFinishedCommand = GuideCommand::WaitPickGold;
  driver->AddGuide(a2);
  ASSERT_TRUE(driver->mDelayOperationMask->activeSelf());
  GuideSeam::Get().FinishedCommand(GuideCommand::WaitPickGold);
  EXPECT_FALSE(driver->mDelayOperationMask->activeSelf());
  EXPECT_FALSE(driver->mIsMaskTouch);
  backend().RunFor(2.5f);
  EXPECT_FALSE(driver->mDelayOperationMask->activeSelf());
}

TEST_F(GuideTest, ADelayedStepBlocksInputAndCanBeFinishedBeforeItShows) {
  auto a1 = MakeStep("A1", GuideType::Custom);
  a1->mDelayTime = 0.5f;
  a1->mFinishedCommand = GuideCommand::WaitPickGold;
  int started = 0;
  a1->mOnGuideStart = [&] { ++started; };
  driver->AddGuide(a1);
  EXPECT_TRUE(driver->mOperationMask->activeSelf());
  EXPECT_EQ(started, 0);
  backend().RunFor(0.6f);
  EXPECT_FALSE(driver->mOperationMask->activeSelf());
  EXPECT_EQ(started, 1);
  GuideSeam::Get().FinishedCommand(GuideCommand::WaitPickGold);

  auto a2 = MakeStep("A2", GuideType::Custom);
  a2->mDelayTime = 0.5f;
  a2->mFinishedCommand = GuideCommand::WaitPickGold;
  a2->mOnGuideStart = [&] { ++started; };
  driver->AddGuide(a2);
  GuideSeam::Get().FinishedCommand(GuideCommand::WaitPickGold);
  EXPECT_FALSE(driver->IsGuiding());
  backend().RunFor(0.6f);
  EXPECT_EQ(started, 1) << "never shown";
  EXPECT_EQ(user->mGuideIndexID, 3) << "progress still written";
}

TEST_F(GuideTest, AClickAllStepEndsOnATapAnywhere) {
  auto a1 = MakeStep("A1");
  a1->mClickImage = Target("Button");
  a1->mClickGuideContineType = GuideContinueType::ClickAll;
  driver->AddGuide(a1);
  EXPECT_TRUE(driver->mOperationMask->activeSelf());
  backend().Tap(At({-400, -800}));
  Step();
  EXPECT_EQ(driver->mCurGuide, nullptr);
  EXPECT_FALSE(driver->mOperationMask->activeSelf());
}

TEST_F(GuideTest, ADrawStepEndsWhenTheDragFollowsThePath) {
  auto* area = ImageAt("DragArea", screen, {0, 0}, {1000, 1000});
  auto* from = Rect("From", screen, {-200, 0}, {10, 10});
  auto* to = Rect("To", screen, {300, 0}, {10, 10});
  auto a1 = MakeStep("A1", GuideType::Draw);
  a1->mClickImage = area;
  a1->mDrawStart = from->gameObject();
  a1->mDrawEnd = to->gameObject();
  driver->AddGuide(a1);
  EXPECT_TRUE(driver->mCircleCtrl->gameObject()->activeSelf());
  EXPECT_TRUE(hand->mDrawTarget->activeSelf());

  struct Case {
    engine::Vec2 drag;
    bool finishes;
  };
  // The path is 500 to the right; the release must end within 200 of it.
  for (Case c : {Case{{500, 200}, false}, Case{{500, 199}, true}}) {
    engine::PointerEventData d;
    d.pressPosition = At({-200, 0});
    d.position = d.pressPosition + c.drag;
    driver->EndDragEvent(area->gameObject(), d);
    EXPECT_EQ(driver->mCurGuide == nullptr, c.finishes) << c.drag.y;
  }

  // Dragged for real along the path.
  user->mGuideGroupID = user->mGuideIndexID = 0;
  driver->AddGuide(a1);
  backend().Drag(At({-200, 0}), At({300, 20}));
  Step();
  EXPECT_EQ(driver->mCurGuide, nullptr);
}

TEST_F(GuideTest, TwoScreensCompeteForTheOneDriver) {
  auto* first = AddCtrl("First");
  auto* second = AddCtrl("Second");
  auto a1 = MakeStep("A1", GuideType::Custom), b1 = MakeStep("B1", GuideType::Custom);
  a1->mFinishedCommand = b1->mFinishedCommand = GuideCommand::WaitPickGold;
  first->mGuideList = {a1};
  second->mGuideList = {b1};
  Step();
  ASSERT_EQ(driver->mCurGuide, a1);
  GuideSeam::Get().FinishedCommand(GuideCommand::WaitPickGold);
  Step(3);
  EXPECT_EQ(driver->mCurGuide, nullptr) << "group 1 is under way: group 2 waits";
  user->mFinishedGuideGroupList = {1};
  user->mGuideGroupID = user->mGuideIndexID = 0;
  Step();
  EXPECT_EQ(driver->mCurGuide, b1);
}

TEST_F(GuideTest, AfterARestartAGroupResumesOnlyFromAStepThatMayOpenIt) {
  // Group 2 was left after its first step; the model cleared the cursor at start.
  user->mGuideGroupID = user->mGuideIndexID = 0;
  auto* ctrl = AddCtrl();
  auto b2 = MakeStep("B2", GuideType::Custom);
  b2->mFinishedCommand = GuideCommand::WaitPickGold;
  auto a2 = MakeStep("A2", GuideType::Custom);
  ctrl->mGuideList = {a2, b2};
  Step();
  EXPECT_EQ(driver->mCurGuide, nullptr) << "a mid-group step waits its re-check";
  backend().RunFor(0.1f);
  EXPECT_EQ(driver->mCurGuide, b2);
  GuideSeam::Get().FinishedCommand(GuideCommand::WaitPickGold);
  EXPECT_EQ(user->mFinishedGuideGroupList, std::vector<int32_t>{2});
}

TEST_F(GuideTest, WithTheTutorialOffNothingStarts) {
  GameSettings::Instance()->GAME_GUIDE_OFF = true;
  auto* ctrl = AddCtrl();
  ctrl->mGuideList = {MakeStep("A1")};
  Step(5);
  EXPECT_EQ(driver->mCurGuide, nullptr);
  GuideSeam::Get().FinishedCommand(GuideCommand::WaitPickGold);
  EXPECT_FALSE(GuideSeam::Get().IsGuiding());
  EXPECT_FALSE(tip->gameObject()->activeSelf());
}

TEST_F(GuideTest, AForcedStepStopsASoftHint) {
  auto hint = std::make_shared<UnforceGuideItem>();
  engine::LogCapture log;
  driver->AddUnforceGuide(hint);
  EXPECT_TRUE(log.Contains("软引导未设置显示位置"));
  EXPECT_FALSE(soft->gameObject()->activeSelf());

  hint->mPositionObj = Rect("Spot", screen, {100, 100}, {10, 10})->gameObject();
  EXPECT_TRUE(driver->CheckUnforceGuide(*hint));
  driver->AddUnforceGuide(hint);
  EXPECT_TRUE(soft->gameObject()->activeSelf());
  EXPECT_TRUE(soft->mHand->gameObject()->activeSelf());
  driver->AddGuide(MakeStep("A1", GuideType::Custom));
  EXPECT_FALSE(soft->gameObject()->activeSelf());
  EXPECT_EQ(soft->mGuideItem, nullptr);

  // The player's next touch also hides it.
  GuideSeam::Get().FinishedCommand(GuideCommand::None);
  driver->AddUnforceGuide(hint);
  backend().Tap(At({-300, -300}));
  Step(2);
  EXPECT_FALSE(soft->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game::testing
