// The egg hatching dialog: the waiting and the ready views with their skip costs and countdown,
// the hatch for the price with its animation steps and the notices it opens, following an egg
// into the warehouse, throwing an egg away, and the special-egg prompt.
#include <gtest/gtest.h>

#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/platform/DataConstant.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticUnlock.hpp"
#include "tests/game/breeding/BreedDialogFixture.hpp"

namespace game::testing {
namespace {

// The fixture's helpers do the set-up: NestEgg puts an egg into a nest slot with its remaining
// seconds and, where given, price and species, and OpenEgg opens the dialog on it. A dialog
// pointer is good only while that dialog is open, so after a close the tests look it up again with
// Find instead of reading the old pointer.
class HatchDialogTest : public BreedDialogTest {};

TEST_F(HatchDialogTest, WaitingEggShowsSkipCostCountdownAndBar) {
  struct Case {
    int32_t downTime;
    const char* freeSkipTime;
    int64_t held;
    bool freeSkip;
    std::string count;   // held/needed
    uint32_t colour;
    std::string clock;
    float barWidth;
  };
  // The cost is the whole minutes left, plus one when the remaining seconds exceed the free time.
  // The count takes the second colour when fewer props are held than needed, as with 2 of 3. The
  // bar is 506 wide at full and shrinks with the share of the egg's 60 s still to wait: 45 s gives
  // 379.5.
  const Case cases[] = {
      // 45 s is within the free time: no whole minute, and the remainder is not above it.
      {45, "60", 0, true, "0/0", 0xEDD9B4, "00:45", 506 * 45 / 60.f},
      // Two whole minutes and a 10 s remainder above 5: three props.
      {130, "5", 2, false, "2/3", 0xFD7469, "02:10", 506},
      // Minutes and seconds of the time modulo one hour (3725 s is 1 h 2 min 5 s); a wait longer than the
      // egg's time keeps the bar full.
      {3725, "60", 70, false, "70/62", 0xEDD9B4, "02:05", 506},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.downTime);
    // The free time is part of the static data, so it is replaced and loaded again before the
    // dialog opens and works out its cost.
    Set(StaticDataInterface::Configs, {{{"Key", "FreeSkipTime"}, {"Value", c.freeSkipTime}}});
    Load();
    user->mProps["SkipTime"] = c.held;
    auto egg = NestEgg(0, c.downTime);
    CocoonBreakDialog* d = OpenEgg(EggSourceType::Scene, egg, 0);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(Shown(d->mWaitTimeAllObj));
    EXPECT_FALSE(Shown(d->mBroodingObj));
    EXPECT_EQ(Shown(d->mFreeSkipObj), c.freeSkip);
    // The free label and the prop count exclude each other; the count is hidden through its
    // parent, so its text can still be read in the free case.
    EXPECT_EQ(d->mPropSkipCountTxt->transform()->parent()->gameObject()->activeSelf(), !c.freeSkip);
    EXPECT_EQ(Words(d->mPropSkipCountTxt), c.count);
    EXPECT_EQ(d->mPropSkipCountTxt->color, Hex(c.colour));
    EXPECT_EQ(Words(d->mDownTimeTxt), c.clock);
    EXPECT_NEAR(d->mDownTimeFillRect->sizeDelta().x, c.barWidth, 0.5f);
    // The dialog is removed before the next case, which puts another egg into the same slot 0.
    DialogManager::DestroyDialog(d);
    Step(1);
  }
}

// The same 130 s cost three props in the table above, where the free time was 5 s; with 60 s the
// remainder of 10 s is free. The egg's time drops to 0 within the click, but the view turns ready
// only after some frames, hence the steps before the last two checks.
TEST_F(HatchDialogTest, NestSkipChargesPropsAndTheViewTurnsReady) {
  user->mProps["SkipTime"] = 5;
  auto egg = NestEgg(2, 130);
  CocoonBreakDialog* d = OpenEgg(EggSourceType::Scene, egg, 2);
  ASSERT_NE(d, nullptr);
  d->ButtonClick("AdSkipClick");
  EXPECT_EQ(user->GetPropCount("SkipTime"), 5 - 2);  // 130 s with 60 s free: two minutes, remainder not above
  EXPECT_EQ(egg->downTime, 0);
  EXPECT_EQ(LastTip(), "成功跳过时间");
  EXPECT_TRUE(videos->positions.empty());
  Step(3);
  EXPECT_TRUE(Shown(d->mBroodingObj));
  EXPECT_FALSE(Shown(d->mWaitTimeAllObj));
}

// Holding exactly the price tests the boundary from the accepting side; the test after this one
// takes the other side with one gold less.
TEST_F(HatchDialogTest, HatchPaysExactlyThePriceAndOpensTheResultAboveWhichTheDialogSlidesAway) {
  user->mProps["Gold"] = 300;
  auto egg = NestEgg(1, 0, 300);
  std::vector<int32_t> calls;
  CocoonBreakDialog* d = OpenEgg(EggSourceType::Scene, egg, 1, [&](int32_t i) { calls.push_back(i); });
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(Shown(d->mBroodingObj));
  EXPECT_EQ(Words(d->mGoldTxt), "300");
  EXPECT_EQ(d->mGoldTxt->color, Hex(0xEDD9B4));
  const size_t owned = user->mMyMantisInfos.size();

  // No frame runs between the click and the next checks: gold, the new mantis, the emptied slot
  // and the callback with the slot index are all settled at once. The animation that follows only
  // presents a hatch that has already happened.
  d->ButtonClick("BroodClick");
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(user->mMyMantisInfos.size(), owned + 1);
  EXPECT_EQ(user->mMantisEggInfos.Find(1), nullptr);
  EXPECT_EQ(calls, std::vector<int32_t>{1});
  // This flag is down for as long as the animation runs, and it is up again once the result opens.
  EXPECT_FALSE(d->mIsCanClose);
  EXPECT_FALSE(Shown(d->mEggIconImg));

  // During the animation every button only tips.
  tips.clear();
  for (const char* button : {"BroodClick", "AdSkipClick", "ThrowEgg", "CloseClick", "StableBreedMsg"}) {
    d->ButtonClick(button);
    EXPECT_EQ(LastTip(), "虫茧孵化中") << button;
  }
  // LastTip alone could be reading an older, identical tip; five tips for five clicks show that
  // each button gave its own.
  EXPECT_EQ(tips.size(), 5u);
  EXPECT_FALSE(PopupUp());
  // Time since the click runs 1.0 s here, 1.9 s at the next stop and 2.5 s at the last, one stop
  // on each side of the steps being tested.
  RunFor(1.0f);
  EXPECT_FALSE(IsOpen(Constant::ShowRewardMantisDialog));
  EXPECT_NE(Find<CocoonBreakDialog>(Constant::CocoonBreakDialog), nullptr);

  RunFor(0.9f);  // past 1.8 s: the species is known, so the result opens at once
  auto* result = Find<ShowRewardMantisDialog>(Constant::ShowRewardMantisDialog);
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(d->mIsCanClose);
  EXPECT_FALSE(Shown(d->mBGObj));
  EXPECT_FALSE(Shown(d->mDownObj));
  EXPECT_TRUE(result->mIsBreed);
  // std::any_cast throws unless the stored type matches exactly, so these lines also pin the
  // average as a float and the flag as a bool.
  EXPECT_EQ(std::any_cast<float>(result->GetParameter("aveagerZhizi")), 2.5f);
  EXPECT_EQ(std::any_cast<bool>(result->GetParameter("isWenDingBreed")), true);
  // The hatching dialog is drawn above the result while it slides away.
  EXPECT_GT(d->transform()->GetSiblingIndex(), result->transform()->GetSiblingIndex());

  // The slide ends at about 2.34 s, so at 2.5 s the hatching dialog must be gone while the result
  // stays.
  RunFor(0.6f);  // past 2.14 s and the 0.2 s slide
  EXPECT_EQ(Find<CocoonBreakDialog>(Constant::CocoonBreakDialog), nullptr);
  EXPECT_TRUE(IsOpen(Constant::ShowRewardMantisDialog));
}

// The refusal has to show before the click, in the price colour and the button image, and hold
// after it, with gold and egg untouched.
TEST_F(HatchDialogTest, OneGoldShortIsRefusedAndTheDialogStaysAsItWas) {
  user->mProps["Gold"] = 299;
  auto egg = NestEgg(0, 0, 300);
  CocoonBreakDialog* d = OpenEgg(EggSourceType::Scene, egg, 0);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->mGoldTxt->color, Hex(0xFD7469));
  EXPECT_EQ(SpritePath(d->mBreedLabelBgImg.get()), "Common/ImageBest/btn_tongyong_anniu5.png");
  d->ButtonClick("BroodClick");
  EXPECT_EQ(Gold(), 299);
  EXPECT_NE(user->mMantisEggInfos.Find(0), nullptr);
  EXPECT_TRUE(d->mIsCanClose);
  // Longer than a whole hatch takes, so an animation started by mistake would have opened the
  // result or closed the dialog by now.
  RunFor(2.5f);
  EXPECT_NE(Find<CocoonBreakDialog>(Constant::CocoonBreakDialog), nullptr);
  EXPECT_FALSE(IsOpen(Constant::ShowRewardMantisDialog));
}

TEST_F(HatchDialogTest, UnseenSpeciesShowsTheNoticeFirstAndItsButtonMarksTheSpeciesAndOpensTheResult) {
  // Only M1 counts as seen, so the M2 egg below is a new species and its notice comes where the
  // result would otherwise open.
  user->mSampleMantisTypeShows = {"M1"};
  user->mProps["Gold"] = 1000;
  auto egg = NestEgg(0, 0, 300, "M2");
  CocoonBreakDialog* d = OpenEgg(EggSourceType::Scene, egg, 0);
  ASSERT_NE(d, nullptr);
  d->ButtonClick("BroodClick");
  RunFor(2.0f);
  auto* notice = Find<NewGetMantisDialog>(Constant::NewGetMantisDialog);
  ASSERT_NE(notice, nullptr);
  EXPECT_FALSE(IsOpen(Constant::ShowRewardMantisDialog));
  // The notice carries the uid of the new mantis, not its species; the lookup proves that the
  // mantis was already in the player's list when the notice opened.
  const int64_t uid = std::any_cast<int64_t>(notice->GetParameter("mantisUid"));
  ASSERT_NE(user->mMyMantisInfos.Find(uid), nullptr);
  EXPECT_EQ((*user->mMyMantisInfos.Find(uid))->ID, "M2");
  EXPECT_EQ(Words(notice->mNameTxt), "M2");

  // The species is marked as seen by this button, not by the hatch, and the result waits for the
  // same click.
  notice->ButtonClick();
  Step(3);
  EXPECT_FALSE(IsOpen(Constant::NewGetMantisDialog));
  EXPECT_NE(std::find(user->mSampleMantisTypeShows.begin(), user->mSampleMantisTypeShows.end(), "M2"),
            user->mSampleMantisTypeShows.end());
  auto* result = Find<ShowRewardMantisDialog>(Constant::ShowRewardMantisDialog);
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(result->mIsBreed);
}

// Both eggs mature in the same second; the model moves one per tick. The dialog of the second
// egg must not take the first egg's arrival for its own.
TEST_F(HatchDialogTest, FollowsOnlyItsOwnEggIntoTheWarehouseThenSkipsByVideoAndHatchesFromThere) {
  user->mIsOpenAutoBreed = true;
  user->mProps["Gold"] = 1000;
  // The two prices differ so that the gold spent tells which egg was hatched: 1000 - 300 leaves
  // 700, while the wrong egg would leave 900.
  auto first = NestEgg(0, 1, 100);
  auto mine = NestEgg(1, 1, 300);
  CocoonBreakDialog* d = OpenEgg(EggSourceType::Scene, mine, 1);
  ASSERT_NE(d, nullptr);
  user->UpdateMantisEggDownTime();  // both reach 0
  user->UpdateMantisEggDownTime();  // the first moves in as entry 0
  ASSERT_EQ(user->mWareHouseEggInfos.size(), 1u);
  // An arrival in the warehouse is not enough for the dialog to switch over; it has to be the very
  // egg it shows, so after the first egg's move it still points at the nest.
  EXPECT_EQ(d->mEggSourceType, EggSourceType::Scene);
  EXPECT_EQ(d->mMantisEggInfo, mine);
  EXPECT_FALSE(d->mIsIndexChanged);
  user->UpdateMantisEggDownTime();  // this dialog's egg moves in as entry 1
  ASSERT_EQ(user->mWareHouseEggInfos.size(), 2u);
  EXPECT_EQ(d->mEggSourceType, EggSourceType::Warehouse);
  // The index now counts warehouse entries. It equals the old nest slot 1 only because the other
  // egg arrived first and took entry 0.
  EXPECT_EQ(d->mBreedingSlotIndex, 1);
  EXPECT_EQ(d->mMantisEggInfo, mine);

  // For the egg in the warehouse this button goes through a video; in the nest test above it took
  // props and played none.
  d->ButtonClick("AdSkipClick");
  EXPECT_EQ(videos->positions, std::vector<std::string>{DataConstant::AdPosition_Breeding_SkipTime});
  d->ButtonClick("BroodClick");
  EXPECT_EQ(Gold(), 700);
  ASSERT_EQ(user->mWareHouseEggInfos.size(), 1u);
  // Compared by pointer: the egg left over is the other one, so the hatch removed entry 1 and not
  // simply the front of the list.
  EXPECT_EQ(user->mWareHouseEggInfos[0], first);
}

// The callback list covers both rounds: a single 0 at the end means that cancelling told the
// caller nothing and that confirming reported the slot once.
TEST_F(HatchDialogTest, ThrowAwayAsksFirstAndOnConfirmRemovesTheEggAndLeaves) {
  auto egg = NestEgg(0, 30);
  std::vector<int32_t> calls;
  CocoonBreakDialog* d = OpenEgg(EggSourceType::Scene, egg, 0, [&](int32_t i) { calls.push_back(i); });
  ASSERT_NE(d, nullptr);
  d->ButtonClick("ThrowEgg");
  ASSERT_TRUE(Confirm("cancel"));
  EXPECT_NE(user->mMantisEggInfos.Find(0), nullptr);
  d->ButtonClick("ThrowEgg");
  ASSERT_TRUE(Confirm("ok"));
  EXPECT_EQ(user->mMantisEggInfos.Find(0), nullptr);
  EXPECT_EQ(LastTip(), "成功丢弃虫卵");
  EXPECT_EQ(calls, std::vector<int32_t>{0});
  RunFor(0.5f);
  EXPECT_EQ(Find<CocoonBreakDialog>(Constant::CocoonBreakDialog), nullptr);
}

TEST_F(HatchDialogTest, WithoutAnEggTheDialogIsEmptyAndItsButtonsTouchNoOtherEgg) {
  user->mProps["Gold"] = 1000;
  // A ready egg sits in the very slot the dialog is opened for, while the dialog itself is given
  // no egg. Buttons that went by slot index would hatch this egg or throw it away, and there is
  // enough gold for it to succeed.
  NestEgg(0, 0);
  CocoonBreakDialog* d = OpenEgg(EggSourceType::Scene, nullptr, 0);
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(Shown(d->mWaitTimeAllObj));
  EXPECT_FALSE(Shown(d->mBroodingObj));
  // With no egg there are no parents to draw, so the father's view falls back to its placeholder
  // and keeps the animated figure hidden.
  EXPECT_TRUE(Shown(d->mFatherMantis->mHideMantisObj));
  EXPECT_FALSE(Shown(d->mFatherMantis->mMantisSpine));
  d->ButtonClick("BroodClick");
  d->ButtonClick("ThrowEgg");
  EXPECT_FALSE(PopupUp());
  EXPECT_NE(user->mMantisEggInfos.Find(0), nullptr);
  EXPECT_EQ(Gold(), 1000);
}

// Closing the hatch's result leads to the twin offer when the hatch gave one, and to nothing else.
TEST_F(HatchDialogTest, ClosingTheResultOffersTheTwinAndTheVideoAddsIt) {
  for (bool twin : {true, false}) {
    SCOPED_TRACE(twin);
    std::vector<Cells> unlock = {{{"Key", "QuickSale"}, {"Type", "1"}, {"Parameter", "0"}}};
    // This row is the only difference between the two passes, so the prompt's presence can be put
    // down to the unlock alone.
    if (twin) unlock.push_back({{"Key", "DoubleEggAptitude"}, {"Type", "1"}, {"Parameter", "0"}});
    Set(StaticDataInterface::Unlock, unlock);
    Set(StaticDataInterface::Configs, {{{"Key", "FreeSkipTime"}, {"Value", "60"}}, {{"Key", "ADAptitudeEggPR"}, {"Value", "2"}}});
    Load();
    user->mDoubleEggZiZhiCD = 0;
    user->mProps["Gold"] = 1000;
    CocoonBreakDialog* d = OpenEgg(EggSourceType::Scene, NestEgg(0, 0, 300), 0);
    ASSERT_NE(d, nullptr);
    d->ButtonClick("BroodClick");
    // Past the end of the slide, so the result is open and the hatching dialog has left before the
    // click.
    RunFor(2.6f);
    auto* result = Find<ShowRewardMantisDialog>(Constant::ShowRewardMantisDialog);
    ASSERT_NE(result, nullptr);
    // Counted after the hatch, so the hatched mantis is already included: the prompt must leave
    // the number as it is, and only its video may add one more.
    const size_t owned = user->mMyMantisInfos.size();
    result->ButtonClick();
    Step(3);
    auto* prompt = Find<AdTipOpenDialog>(Constant::AdTipOpenDialog);
    EXPECT_EQ(prompt != nullptr, twin);
    // Without the unlock there is nothing further to check. That pass runs last, so it can skip
    // the clean-up at the end of the loop.
    if (!prompt) continue;
    EXPECT_EQ(prompt->mAdTipType, AdTipType::Twin);
    EXPECT_EQ(user->mMyMantisInfos.size(), owned);
    prompt->ButtonClick("AdBtn");
    Step(3);
    EXPECT_EQ(user->mMyMantisInfos.size(), owned + 1);
    EXPECT_FALSE(IsOpen(Constant::AdTipOpenDialog));
    auto* shown = Find<ShowRewardMantisDialog>(Constant::ShowRewardMantisDialog);
    ASSERT_NE(shown, nullptr);
    // Separates this result from the hatch's own, for which the flag is true.
    EXPECT_FALSE(shown->mIsBreed);
    DialogManager::DestroyAllDialog();
    Step(2);
  }
}

// Each kind is opened twice, once closed and once watched, so the reward is tied to the video and
// not to the dialog closing, which happens either way.
TEST_F(HatchDialogTest, SpecialEggPromptByKindGrantsOnlyAfterTheVideo) {
  struct Case {
    AdTipType type;
    bool background;
    std::string position;
    engine::TextAnchor alignment;
  };
  const Case cases[] = {
      {AdTipType::Twin, false, DataConstant::AdPosition_TwinCocoon, engine::TextAnchor::MiddleLeft},
      {AdTipType::Surely, true, DataConstant::AdPosition_InevitableInheritance, engine::TextAnchor::MiddleCenter},
      {AdTipType::Variation, false, DataConstant::AdPosition_StableVariation, engine::TextAnchor::MiddleLeft},
      {AdTipType::Formula, false, DataConstant::AdPosition_StableFormula, engine::TextAnchor::MiddleCenter},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    for (bool watch : {false, true}) {
      // The callback holds a reference to this counter, so the dialog must be gone before the pass
      // ends; the last check of the pass confirms that it is.
      int granted = 0;
      // The list of played videos grows across passes and has to start empty for the count below
      // to mean this click.
      videos->positions.clear();
      auto p = std::make_shared<ParamMap>();
      (*p)["adTipType"] = c.type;
      (*p)["callBack"] = std::function<void()>([&] { ++granted; });
      auto* d = Open<AdTipOpenDialog>(Constant::AdTipOpenDialog, p);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(Shown(d->mBgBtn), c.background);
      EXPECT_EQ(d->mAdPosition, c.position);
      EXPECT_EQ(d->mDesText->alignment, c.alignment);
      EXPECT_FALSE(d->mDesText->text.empty());
      // The title image is picked by the number of the prompt's kind, so renumbering the enum
      // would change which picture is asked for.
      EXPECT_EQ(SpritePath(d->mTipImg.get()), "Dialog/Common/Res/img_adtip_title" + std::to_string(int(c.type)) + ".png");
      d->ButtonClick(watch ? "AdBtn" : "CloseBtn");
      Step(2);
      EXPECT_EQ(granted, watch ? 1 : 0);
      EXPECT_EQ(videos->positions.size(), watch ? 1u : 0u);
      EXPECT_FALSE(IsOpen(Constant::AdTipOpenDialog));
    }
  }
  // A caller that says no plays no video.
  auto p = std::make_shared<ParamMap>();
  (*p)["adTipType"] = AdTipType::Surely;
  (*p)["JudgeCanAd"] = std::function<bool()>([] { return false; });
  auto* d = Open<AdTipOpenDialog>(Constant::AdTipOpenDialog, p);
  ASSERT_NE(d, nullptr);
  // The last watched pass left its video in the list; without this the emptiness check would fail
  // on that old entry.
  videos->positions.clear();
  d->ButtonClick("AdBtn");
  EXPECT_TRUE(videos->positions.empty());
  // A refused video leaves the prompt open, unlike watching or closing, so the player can still
  // decide.
  EXPECT_TRUE(IsOpen(Constant::AdTipOpenDialog));
}

}  // namespace
}  // namespace game::testing
