// The sample workshop, its start dialog and skip prompt, and the completion roulette and result.
#include <gtest/gtest.h>

#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "game/ui/PopComponent.hpp"
#include "tests/game/collection/CollectionFixture.hpp"

namespace game::testing {
namespace {

using SampleTest = CollectionTest;

std::shared_ptr<ParamMap> Doing(const std::string& id) {
  return std::make_shared<ParamMap>(ParamMap{{"mantisID", id}, {"haveGetAll", false}});
}

// Finds the cell for a type id among both cells of each row, or nullptr when no row shows it. The
// pointer is owned by the row, so it must not be used after the window is gone.
MantisSpecimenItem* CellOf(MantisSpecimenDialog* w, const std::string& id) {
  for (auto& line : w->mMantisSpecimentItems)
    for (auto* c : {line->mMantisSpecimentItem1.get(), line->mMantisSpecimentItem2.get()})
      if (c && c->mMantisID == id) return c;
  return nullptr;
}

TEST_F(SampleTest, SecondJobUnlocksSlotTwoByVideoAndCollectingLocksItAgain) {
  Collect("Mantis1");
  Collect("MT10702");
  auto* first = Open<MantisSpecimenDoingDialog>(Doing("Mantis1"));
  ASSERT_NE(first, nullptr);
  // 5400 seconds are one hour of 3600 and 1800 left over, which is 30 minutes. The slot's downTime
  // below holds the same time in seconds.
  EXPECT_EQ(TextOf(first->mDownText), "1小时30分钟");
  first->ButtonClick("StartMake");
  Step(2);
  EXPECT_EQ(LastTip(), "开始制作");
  EXPECT_EQ(SlotAt(1).mantisID, "Mantis1");
  EXPECT_EQ(SlotAt(1).downTime, 5400);

  auto* second = Open<MantisSpecimenDoingDialog>(Doing("MT10702"));
  ASSERT_NE(second, nullptr);
  // Slot 1 is busy and slot 2 is still locked, so the start doesn't go through at once: it leads
  // to the unlock prompt, and accepting that runs the video, opens slot 2 and puts this job in it.
  second->ButtonClick("StartMake");
  Step(3);
  PopComponent* pop = PopComponent::GetInstance();
  ASSERT_NE(pop, nullptr);
  EXPECT_EQ(pop->content->text, "制作台没有空闲,是否观看广告解锁制作台?");
  pop->ButtonEvent("ok");
  Step(2);
  ASSERT_EQ(videos->positions.size(), 1u);
  EXPECT_EQ(SlotAt(2).statue, SpecimenSlotStatue::Use);
  EXPECT_EQ(SlotAt(2).mantisID, "MT10702");
  EXPECT_EQ(SlotAt(3).statue, SpecimenSlotStatue::Lock);

  // Finished by a skip, then collected: slot 2 goes back to locked.
  ApiHelper::QuicklyMakeMantisSpecimen(2, nullptr);
  // Collecting before the time is up is refused, so the skip must come first. A slot opened by
  // video returns to Lock, while slot 1 returns to Free in the roulette test below.
  ApiHelper::EndMakeMantisSpecimen(2, MantisPartType::Head, nullptr);
  EXPECT_EQ(SlotAt(2).statue, SpecimenSlotStatue::Lock);
  EXPECT_EQ(SlotAt(2).mantisID, "");
}

TEST_F(SampleTest, BonusLinesShowEachValueOnce) {
  struct Case {
    const char* id;
    std::vector<std::string> lines;
  };
  const Case cases[] = {{"Mantis1", {"头部攻击+1%", "前爪攻击+2%", "身体生命+3%", "全套攻速+5%"}},
                        {"MT10702", {"攻击力+1%", "生命值+2%", "放生经验+3%", "金币掉落+5%"}}};
  for (const Case& c : cases) {
    auto* d = Open<MantisSpecimenDoingDialog>(Doing(c.id));
    ASSERT_NE(d, nullptr);
    ASSERT_GE(d->mBodyItem.size(), c.lines.size());
    for (size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(TextOf(d->mBodyItem[i]->mDesTxt), c.lines[i]) << c.id;
    DialogManager::DestroyDialog(d);
    Step(1);
  }
}

TEST_F(SampleTest, AllSlotsBusyWithNoneLockedTipsThatNoBenchIsFree) {
  // The other half of the slot choice: when a slot is locked the dialog offers a video, but with
  // all three in Use there is nothing to unlock and it only tips. downTime is above 0 so that none
  // of them counts as finished.
  for (int i = 1; i <= 3; ++i) {
    SlotAt(i).statue = SpecimenSlotStatue::Use;
    SlotAt(i).mantisID = "MT10703";
    SlotAt(i).downTime = 100;
  }
  auto* d = Open<MantisSpecimenDoingDialog>(Doing("Mantis1"));
  ASSERT_NE(d, nullptr);
  d->ButtonClick("StartMake");
  EXPECT_EQ(LastTip(), "制作台没有空闲");
  EXPECT_TRUE(IsOpen(MantisSpecimenDoingDialog::Path));
}

TEST_F(SampleTest, EmptySlotCannotBeSetToInUse) {
  // Starts at -1 so that 10 can only come from the callback, which must run before the call
  // returns since no frame is stepped.
  int32_t code = -1;
  ApiHelper::UpdateSpeimentSlotInfo(2, SpecimenSlotStatue::Use, [&code](int32_t c) { code = c; });
  EXPECT_EQ(code, 10);
  EXPECT_EQ(SlotAt(2).statue, SpecimenSlotStatue::Lock);
  // Collecting that slot would otherwise have recorded a part under an empty type id.
  ApiHelper::EndMakeMantisSpecimen(2, MantisPartType::Head, nullptr);
  EXPECT_EQ(user->mSpecimenInfos.Find(""), nullptr);
}

TEST_F(SampleTest, WorkshopRowsCellsAndSlotCountdown) {
  Collect("MT10703");
  // All three parts recorded give 3/3 and a full bar. The type can still be in production: the
  // cell shows Doing despite the full set.
  user->mSpecimenInfos["MT10703"] = {MantisPartType::Head, MantisPartType::Claw, MantisPartType::Body};
  SlotAt(1).statue = SpecimenSlotStatue::Use;
  SlotAt(1).mantisID = "MT10703";
  SlotAt(1).downTime = 5400;
  auto* w = Open<MantisSpecimenDialog>();
  ASSERT_NE(w, nullptr);
  // Three Q107 types: two rows, the second with its right cell hidden.
  ASSERT_EQ(w->mMantisSpecimentItems.size(), 2u);
  EXPECT_FALSE(Active(w->mMantisSpecimentItems[1]->mMantisSpecimentItem2->mAllObj));
  MantisSpecimenItem* full = CellOf(w, "MT10703");
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(TextOf(full->mHaveSpecimentCountTxt), "3/3");
  EXPECT_FLOAT_EQ(full->mFillImg->fillAmount(), 1.f);
  EXPECT_EQ(full->mDoSpecimentType, MantisSpecimenItem::DoSpecimentType::Doing);
  ProductionStageItem* slot = w->mProductionStageItems[0].get();
  EXPECT_EQ(TextOf(slot->mDownTimeTxt), "01:30:00");
  EXPECT_TRUE(Active(slot->mDoingSpecimentObj));
  EXPECT_TRUE(Active(w->mProductionStageItems[1]->mAdUnlockObj));
  EXPECT_TRUE(Active(w->mProductionStageItems[2]->mAdUnlockObj));

  // The model's countdown reaches 0: the next tick shows the finished panels and the tab mark.
  SlotAt(1).downTime = 0;
  RunFor(1.1f);
  EXPECT_TRUE(Active(slot->mFinishedObj));
  EXPECT_FALSE(Active(slot->mDoingSpecimentObj));
  EXPECT_EQ(full->mDoSpecimentType, MantisSpecimenItem::DoSpecimentType::Finished);

  MantisSpecimenItem* uncollected = CellOf(w, "Mantis1");
  ASSERT_NE(uncollected, nullptr);
  EXPECT_TRUE(Active(uncollected->mNoHaveSpecimenObj));
  uncollected->ButtonClick();
  EXPECT_EQ(LastTip(), "解锁对应图鉴后可制作该标本");
}

TEST_F(SampleTest, UsedUpSkipsTipOnTheCellAndInThePrompt) {
  Collect("Mantis1");
  SlotAt(1).statue = SpecimenSlotStatue::Use;
  SlotAt(1).mantisID = "Mantis1";
  SlotAt(1).downTime = 60;
  auto* w = Open<MantisSpecimenDialog>();
  ASSERT_NE(w, nullptr);
  auto* prompt = Open<CommonAdPopDialog>(std::make_shared<ParamMap>(ParamMap{{"slotIndex", int32_t(1)}}));
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(TextOf(prompt->mResumeCountTxt), "2/2");
  // mADSpecimenCount counts skips used while the text shows skips left, so 2 used of 2 reads 0/2.
  // It is changed behind the open prompt, and the press picks up the new value.
  user->mADSpecimenCount = 2;
  prompt->ButtonClick("AdBtn");
  EXPECT_EQ(TextOf(prompt->mResumeCountTxt), "0/2");
  EXPECT_EQ(LastTip(), "当日广告次数已用完");
  EXPECT_TRUE(videos->positions.empty());
  CellOf(w, "Mantis1")->ButtonClick();
  EXPECT_EQ(LastTip(), "今日跳过等待时长广告次数已用完");
  w->mProductionStageItems[0]->ADBtnClick();
  EXPECT_EQ(LastTip(), "今日跳过等待时长广告次数已用完");
}

TEST_F(SampleTest, SkipByVideoFinishesTheJob) {
  Collect("Mantis1");
  SlotAt(1).statue = SpecimenSlotStatue::Use;
  SlotAt(1).mantisID = "Mantis1";
  SlotAt(1).downTime = 60;
  auto* prompt = Open<CommonAdPopDialog>(std::make_shared<ParamMap>(ParamMap{{"slotIndex", int32_t(1)}}));
  ASSERT_NE(prompt, nullptr);
  prompt->ButtonClick("AdBtn");
  Step(2);
  // A skip sets the time to 0 and uses one of the day's count. Collecting the part remains a
  // separate step, as in the slot 2 test above.
  EXPECT_EQ(SlotAt(1).downTime, 0);
  EXPECT_EQ(user->mADSpecimenCount, 1);
  EXPECT_FALSE(IsOpen(CommonAdPopDialog::Path));
}

// ---- roulette ----

struct RouletteCase {
  // The order matches the braces in cases: {0.2f, 0, 1, 0.8f} starts at speed 0, already under its
  // minimum of 0.8.
  float interval, speed, deSpeed, minSpeed;
};

TEST(SpecimenRouletteTest, AlwaysStopsOnTheRolledFrame) {
  // The component defaults took the speed to 0 on the second step and froze there unless the
  // roll was the body; the others are template settings at the edges.
  const RouletteCase cases[] = {{0.2f, 2, 1, 0.8f}, {0.2f, 2, 3, 0.8f}, {0.2f, 2, 1, 0}, {0.2f, 0, 1, 0.8f},
                                {0.1f, 5, 0, 1}, {0.2f, 0.5f, 1, 0.8f}};
  // Six settings by three parts make 18 runs. They include a deceleration greater than the speed,
  // a minimum of 0, no deceleration at all and a starting speed under the minimum.
  for (const auto& c : cases)
    for (int part = 1; part <= 3; ++part) {
      SpecimenRoulette r;
      r.mChangeInterval = c.interval;
      r.mSpeed = c.speed;
      r.mDeSpeed = c.deSpeed;
      r.mMinSpeed = c.minSpeed;
      r.mPart = part;
      int steps = 0;
      // The cap turns a roulette that never stops into a failed check instead of a hang. 100000
      // steps of 0.02 are 2000 seconds of play.
      while (!r.mStopped && steps < 100000) {
        r.Step(0.02f);
        ++steps;
      }
      EXPECT_TRUE(r.mStopped) << "part " << part << " speed " << c.speed << " de " << c.deSpeed;
      // Parts are numbered from 1 and frames from 0, so part 3 must stop on frame 2.
      EXPECT_EQ(r.ShownFrame(), part - 1);
      // Stopped means stopped: further steps change nothing.
      const int frame = r.mStartIndex;
      // One whole second is longer than any mChangeInterval in the cases, so a roulette that still
      // ran would have time to move on here.
      EXPECT_FALSE(r.Step(1.f));
      EXPECT_EQ(r.mStartIndex, frame);
    }
}

TEST_F(SampleTest, RouletteTakesATapOnlyOnceStoppedThenTheResultPays) {
  Collect("Mantis1");
  // With head, claw and body already made, whichever part is rolled is a duplicate. The later
  // checks rely on that: no new-part mark, no spine, and gold paid on collecting.
  user->mSpecimenInfos["Mantis1"] = {MantisPartType::Head, MantisPartType::Claw, MantisPartType::Body};
  SlotAt(1).statue = SpecimenSlotStatue::Use;
  SlotAt(1).mantisID = "Mantis1";
  SlotAt(1).downTime = 0;
  int refreshed = 0;
  engine::Random::InitState(7);
  ASSERT_TRUE(OpenSpecimenCompletion(1, "Mantis1", [&refreshed] { ++refreshed; }));
  Step(2);
  auto* roulette = Find<MantisSpecimentSuccessDialog>();
  ASSERT_NE(roulette, nullptr);
  EXPECT_FALSE(roulette->mIsCanClose);
  // A tap during the spin is ignored, so the dialog is still open after a frame. mIsCanClose is
  // true once the roulette has stopped, and then the same tap leads on to the result.
  roulette->ButtonClick();
  Step(1);
  EXPECT_TRUE(IsOpen(MantisSpecimentSuccessDialog::Path));
  RunFor(3);
  ASSERT_TRUE(roulette->mIsCanClose);
  const int part = static_cast<int>(roulette->mMantisPartType);
  for (size_t i = 0; i < roulette->mMantisPartObjs.size(); ++i)
    EXPECT_EQ(Active(roulette->mMantisPartObjs[i]), int(i) == part - 1);
  // Every part was made before: no new-part mark.
  EXPECT_FALSE(Active(roulette->mIsNewSignObj));
  EXPECT_TRUE(Active(roulette->mRemainTxtObj));
  roulette->ButtonClick();
  Step(3);
  auto* result = Find<MantisSepcimentMakeFinishedDialog>();
  ASSERT_NE(result, nullptr);
  EXPECT_FALSE(Active(result->mSpineObj));
  EXPECT_TRUE(Active(result->mRewardItems[0]));
  EXPECT_TRUE(Active(result->mRewardItems[1]));
  EXPECT_FALSE(Active(result->mRewardItems[2]));
  const int64_t gold = user->mProps["Gold"];
  result->ButtonClick();
  Step(2);
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(user->mProps["Gold"], gold + 100);
  EXPECT_EQ(SlotAt(1).statue, SpecimenSlotStatue::Free);
  EXPECT_FALSE(IsOpen(MantisSepcimentMakeFinishedDialog::Path));
}

TEST_F(SampleTest, ClosingTheResultLeavesTheJobAndARefusedCollectPaysNothing) {
  Collect("Mantis1");
  SlotAt(1).statue = SpecimenSlotStatue::Use;
  SlotAt(1).mantisID = "Mantis1";
  SlotAt(1).downTime = 0;
  auto params = std::make_shared<ParamMap>(ParamMap{{"slotIndex", int32_t(1)},
                                                    {"mantisId", std::string("Mantis1")},
                                                    {"mantisPartType", MantisPartType::Claw},
                                                    {"isGet", false}});
  auto* result = Open<MantisSepcimentMakeFinishedDialog>(params);
  ASSERT_NE(result, nullptr);
  // isGet is false, so the result shows the spine, which the duplicate in the roulette test keeps
  // hidden. A claw lights two images, and the head stays off.
  EXPECT_TRUE(Active(result->mSpineObj));
  EXPECT_TRUE(Active(result->mMantisZhua1Img));
  EXPECT_TRUE(Active(result->mMantisZhua2Img));
  EXPECT_FALSE(Active(result->mMantisHeadImg));
  // Closing isn't collecting: the slot stays in Use and no part is recorded, so the job can still
  // be collected later.
  result->CloseBtnClick();
  Step(2);
  EXPECT_EQ(SlotAt(1).statue, SpecimenSlotStatue::Use);
  EXPECT_EQ(user->mSpecimenInfos.Find("Mantis1"), nullptr);

  // Time is put back on the slot, so the collect is refused. The dialog closes all the same, with
  // the tip shown and the gold unchanged.
  SlotAt(1).downTime = 30;
  auto* again = Open<MantisSepcimentMakeFinishedDialog>(params);
  ASSERT_NE(again, nullptr);
  const int64_t gold = user->mProps["Gold"];
  again->ButtonClick();
  Step(2);
  EXPECT_EQ(LastTip(), "请等到制作结束");
  EXPECT_EQ(user->mProps["Gold"], gold);
  EXPECT_FALSE(IsOpen(MantisSepcimentMakeFinishedDialog::Path));
}

}  // namespace
}  // namespace game::testing
