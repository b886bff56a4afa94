// The talent tree: chances, costs, stage progress and the timed level-up with its skip and
// finish, across a restart of the game.
#include <gtest/gtest.h>

#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/Utils.hpp"
#include "tests/game/collection/TalentTreeFixture.hpp"

namespace game::testing {
namespace {

// These tests press the dialog's buttons by name and then read both the user model and the shown
// widgets, so a wrong rule and a stale display fail separately.
class TalentTreeDialogTest : public TalentTreeTest {
 protected:
  TalentCultivationDialog* OpenTree() { return Open<TalentCultivationDialog>(); }
  static float BarWidth(TalentCultivationDialog* d) { return d->mProcessFillRectTran->sizeDelta().x; }
  // Sprites arrive a frame after they are asked for.
  std::string SpriteOf(const engine::Ref<engine::Image>& img) {
    // Because this advances the game by two frames, checking a sprite also moves countdowns and
    // effects along. Keep it away from steps whose timing matters.
    Step(2);
    // An unset image or one without an active sprite gives an empty path, so the comparison fails
    // instead of crashing.
    const auto& s = img ? img->activeSprite() : nullptr;
    return s ? s->path : std::string();
  }
};

// Goes from level 0 to 1, which completes at once, first short of exp and then with enough. Both
// attempts run in one dialog, so its refresh is tested as well as its first fill.
TEST_F(TalentTreeDialogTest, InstantLevelInsideAStageUnlocksAQualityOnceAndLightsTheChangedCount) {
  user->mProps["Gold"] = 1000;
  user->mProps["Exp"] = 10;
  auto* d = OpenTree();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(TextOf(d->mLevelTxt), "0");
  EXPECT_FALSE(Active(d->mMaxObj));
  EXPECT_EQ(TextOf(d->mPropTxts[0]), GameFunction::GetScienceNumber(100));
  // The short prop is drawn in one colour and the affordable one in the other: 10 of 50 exp fails,
  // 1000 of 100 gold passes.
  EXPECT_EQ(d->mPropTxts[1]->color, engine::Color::FromRgba8(253, 116, 105));  // 10 of 50 exp
  EXPECT_EQ(d->mPropTxts[0]->color, engine::Color::FromRgba8(237, 217, 180));
  // Sprite 1 is the look of a button that cannot be used yet. The same check gives sprite 0 once
  // exp reaches 50.
  EXPECT_EQ(SpriteOf(d->mUpBtnBgImg), d->mUpBtnBgSprites[1]);
  EXPECT_FLOAT_EQ(BarWidth(d), 0.f);
  TalentQPItem* third = d->mTalentQPItems[2].get();
  TalentQPItem* never = d->mTalentQPItems[3].get();
  EXPECT_TRUE(Active(third->mLockObj));
  EXPECT_EQ(TextOf(third->mLockTxt), "1级解锁");
  EXPECT_FALSE(Active(never->mLockObj));  // a quality no row offers is never shown locked
  EXPECT_EQ(TextOf(never->mCurTxt), "0%");
  // The current and next chance stand side by side, so level 0 reads 80% with 70% to come.
  EXPECT_EQ(TextOf(d->mTalentQPItems[0]->mCurTxt), "80%");
  EXPECT_EQ(TextOf(d->mTalentQPItems[0]->mNextTxt), "70%");
  TalentNPItem* one = d->mTalentNpItems[0].get();
  EXPECT_EQ(TextOf(one->mRemainTxt), "1个天赋");
  EXPECT_EQ(TextOf(one->mProprityTxt), "100%");

  d->ButtonClick("UpBtn");  // short of exp: refused by the prop check
  EXPECT_EQ(user->mTalentSystemLevel, 0);
  // A refusal must take nothing, not even the gold that was sufficient by itself.
  EXPECT_EQ(user->GetPropCount("Gold"), 1000);
  EXPECT_EQ(LastTip(), "经验不足,放生螳螂可获得");

  user->mProps["Exp"] = 50;
  // The props are written straight into the map, so the message is sent by hand to make the open
  // dialog look at them again.
  MessageManager::Instance().EmitMessage(Constant::MSG_UPDATE_PROPS);
  EXPECT_EQ(SpriteOf(d->mUpBtnBgImg), d->mUpBtnBgSprites[0]);
  d->ButtonClick("UpBtn");
  EXPECT_EQ(user->mTalentSystemLevel, 1);
  EXPECT_EQ(user->mTalentSystimeStatus, TaskStatus::None);
  // The level cost 100 gold: 1000 - 100 = 900.
  EXPECT_EQ(user->GetPropCount("Gold"), 900);
  EXPECT_EQ(LastTip(), "升级成功");
  EXPECT_FLOAT_EQ(BarWidth(d), d->mMaxProcessFillWidth / 2);  // level 1 of the stage 0..2
  EXPECT_FALSE(Active(third->mLockObj));
  EXPECT_TRUE(Active(third->mUnlockEffectObj));
  // The count's new chance waits for its light.
  EXPECT_TRUE(Active(one->mLightEffectObj));
  EXPECT_EQ(TextOf(one->mProprityTxt), "100%");
  // One second is enough for the light to end, and only then does the text change from 100% to
  // 80%.
  RunFor(1.0f);
  EXPECT_EQ(TextOf(one->mProprityTxt), "80%");
  EXPECT_FALSE(Active(one->mLightEffectObj));
  EXPECT_FALSE(Active(third->mUnlockEffectObj));

  DialogManager::DestroyAllDialog();
  Step(3);
  // A newly built dialog takes its state from the level alone: the quality is open without
  // replaying its effect, and 80% shows at once.
  d = OpenTree();
  EXPECT_FALSE(Active(d->mTalentQPItems[2]->mLockObj));
  EXPECT_FALSE(Active(d->mTalentQPItems[2]->mUnlockEffectObj));
  EXPECT_EQ(TextOf(d->mTalentNpItems[0]->mProprityTxt), "80%");
}

// Starting at level 1, the next level takes 300 seconds. Time running out only marks it Completed;
// the level itself rises when Finish is pressed.
TEST_F(TalentTreeDialogTest, TimedLevelRunsOnAcrossARestartAndIsFinishedByHand) {
  GameSettings::Instance()->GAME_GUIDE_OFF = true;
  user->mTalentSystemLevel = 1;
  user->mProps["Gold"] = 1000;
  auto* d = OpenTree();
  d->ButtonClick("UpBtn");
  EXPECT_EQ(user->mTalentSystimeStatus, TaskStatus::Pending);
  EXPECT_EQ(user->mTalentSystemDownTime, 300);
  EXPECT_EQ(user->mTalentSystemLevel, 1);
  EXPECT_EQ(LastTip(), "");  // a timed level says nothing until it is done
  // The model changes within the click, while the dialog's groups are checked a frame later.
  Step(1);
  EXPECT_TRUE(Active(d->mTimingObj));
  EXPECT_FALSE(Active(d->mCommonObj));
  EXPECT_FALSE(Active(d->mProcessBgObj));
  EXPECT_EQ(TextOf(d->mDownTimeTxt), Utils::GetTimeMS(300));
  // Held over needed: one prop covers 60 seconds, so 300 seconds need 5.
  EXPECT_EQ(TextOf(d->mSkipTxt), "0/5");
  d->ButtonClick("UpBtn");
  EXPECT_EQ(LastTip(), "请等待时间结束");
  // Finish during the countdown must leave the level alone.
  d->ButtonClick("Finish");
  EXPECT_EQ(user->mTalentSystemLevel, 1);

  // Saved, the game closed for longer than the countdown, then started again.
  DialogManager::DestroyAllDialog();
  Step(3);
  user->mDataIsChanged = true;
  user->SaveData();
  // 400 seconds exceed the 300 of the countdown, so the level is due before the game is back.
  clock->AdvanceSeconds(400);
  UserModel::Instance(UserModel::Load());
  // The fixture's pointer still refers to the former model and must be fetched again before
  // anything is read through it.
  user = UserModel::Instance();
  user->Init();
  EXPECT_EQ(user->mTalentSystimeStatus, TaskStatus::Completed);
  EXPECT_EQ(user->mTalentSystemDownTime, 0);
  EXPECT_EQ(user->mTalentSystemLevel, 1);

  d = OpenTree();
  EXPECT_TRUE(Active(d->mFinishObj));
  EXPECT_FALSE(Active(d->mCommonObj));
  EXPECT_FALSE(Active(d->mTimingObj));
  d->ButtonClick("Finish");
  EXPECT_EQ(user->mTalentSystemLevel, 2);
  EXPECT_EQ(user->mTalentSystimeStatus, TaskStatus::None);
  EXPECT_EQ(LastTip(), "升阶成功");
  Step(1);
  EXPECT_TRUE(Active(d->mCommonObj));
  EXPECT_FALSE(Active(d->mFinishObj));
  // Level 2 waits for chapter 4: the gate replaces the costs and the level-up is refused.
  EXPECT_TRUE(Active(d->mUnlockObj));
  EXPECT_EQ(TextOf(d->mUnlockTxt), "通过1-4可升级");
  EXPECT_FALSE(Active(d->mPropObjs[0]));
  EXPECT_EQ(SpriteOf(d->mUpBtnBgImg), d->mUpBtnBgSprites[1]);
  EXPECT_EQ(SpriteOf(d->mUpBtnLabelImg), d->mUpBtnLabelSprites[1]);  // the next level opens a stage
  d->ButtonClick("UpBtn");
  EXPECT_EQ(LastTip(), "通过第4关可升级");
  EXPECT_EQ(user->mTalentSystimeStatus, TaskStatus::None);
  // The timed level cost 200 of the 1000 gold, and the refused press at the gate took nothing.
  EXPECT_EQ(user->GetPropCount("Gold"), 800);
}

TEST_F(TalentTreeDialogTest, SkipPaysSkipTimeForTheRestAndLeavesTheLevelToFinish) {
  user->mTalentSystemLevel = 1;
  user->mProps["Gold"] = 1000;
  auto* d = OpenTree();
  // No countdown is running yet, so there is nothing to skip.
  d->ButtonClick("Skip");
  EXPECT_EQ(LastTip(), "不在升级期间");
  d->ButtonClick("UpBtn");
  d->ButtonClick("Skip");  // none held: the shortage offer answers
  EXPECT_EQ(user->mTalentSystimeStatus, TaskStatus::Pending);
  Step(3);
  EXPECT_TRUE(IsOpen(Constant::PropNoEnoughDialog));
  DialogManager::DestroyDialog(std::string(Constant::PropNoEnoughDialog));
  Step(3);
  // Two minutes pass on the 1 s tick: three props left to pay.
  for (int i = 0; i < 120; ++i) {
    // The clock and the tick advance together, a second at a time: 300 - 120 = 180 seconds remain.
    clock->AdvanceSeconds(1);
    user->UpdateOneSecond();
  }
  EXPECT_EQ(user->mTalentSystemDownTime, 180);
  user->mProps["SkipTime"] = 4;
  Step(1);
  EXPECT_EQ(TextOf(d->mSkipTxt), "4/3");
  d->ButtonClick("Skip");
  EXPECT_EQ(user->mTalentSystimeStatus, TaskStatus::Completed);
  // 180 seconds at 60 per prop cost 3 of the 4 held.
  EXPECT_EQ(user->GetPropCount("SkipTime"), 1);
  EXPECT_EQ(user->mTalentSystemLevel, 1);
  EXPECT_EQ(LastTip(), "升阶成功");
  Step(1);
  EXPECT_TRUE(Active(d->mFinishObj));
  // A completed level can no longer be skipped, so a second press must not take the last prop.
  d->ButtonClick("Skip");
  EXPECT_EQ(LastTip(), "不在升级期间");
  EXPECT_EQ(user->GetPropCount("SkipTime"), 1);
}

// Level 4 is the last one here, so there is no next chance, cost or gate to show.
TEST_F(TalentTreeDialogTest, MaximumLevelHidesCostsGateAndButtonWithAFullBar) {
  user->mTalentSystemLevel = 4;
  auto* d = OpenTree();
  EXPECT_TRUE(Active(d->mMaxObj));
  EXPECT_FALSE(Active(d->mUpBtnObj));
  EXPECT_FALSE(Active(d->mUnlockObj));
  for (const auto& group : d->mPropObjs) EXPECT_FALSE(Active(group));
  EXPECT_FLOAT_EQ(BarWidth(d), d->mMaxProcessFillWidth);
  EXPECT_FALSE(Active(d->mTalentQPItems[0]->mNextTxt));
  EXPECT_FALSE(Active(d->mTalentQPItems[0]->mArrowObj));
  // The click goes in by name and reaches the handler although the button is hidden, so the
  // handler needs its own check for the last level.
  d->ButtonClick("UpBtn");
  EXPECT_EQ(LastTip(), "已经到达最高级");
  d->ButtonClick("MsgBtn");
  Step(3);
  EXPECT_TRUE(IsOpen(Constant::TalentCultivationMsgDialog));
  d->ButtonClick("CloseBtn");
  Step(3);
  EXPECT_FALSE(IsOpen(Constant::TalentCultivationDialog));
}

}  // namespace
}  // namespace game::testing
