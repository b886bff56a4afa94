// The three-bowl game over the shipped template: the round counters and the video round, the
// arcs, swaps and fake swaps and the slot map after a seeded shuffle, the picks (empty or reward
// first, the second pick by video) and the board's return to idle.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/SkeletonComponent.hpp"
#include "engine/core/Random.hpp"
#include "game/core/Constant.hpp"
#include "game/core/GameSettings.hpp"
#include "game/model/ModelSeams.hpp"
#include "game/platform/DataConstant.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticMantisEvent.hpp"
#include "game/staticdata/StaticMiniGameSanXian.hpp"
#include "tests/game/mainscreen/SignInFixture.hpp"
#include "tests/game/model/ScriptedVideos.hpp"

namespace game::testing {
namespace {

// Drives the dialog through its button names and bowl indices and reads its fields back. Two index
// kinds are in use: mWanItems and mWanTrans go by bowl, while mInitPos and mTempIndexList go by
// slot, with the list's value naming the bowl that stands there.
class ThreeBowlDialogTest : public ActivityTest {
 protected:
  void SetTables() override {
    ActivityTest::SetTables();
    Append(StaticDataInterface::Configs, {{{"Key", "SanXianCount"}, {"Value", "3"}},
                                          {{"Key", "SanXianMaxADCount"}, {"Value", "2"}}});
    // The two rows can be told apart by their move counts. The first has weight 0 and 3 moves and
    // serves the guide round; the second holds all the weight and 8 moves, so an ordinary round
    // uses it.
    Set(StaticDataInterface::MiniGameSanXian,
        {{{"Count", "1"}, {"RewardType", "1;1"}, {"RewardID", "Gold;Diamond"}, {"RewardCount", "500;20"},
          {"RewardWeight", "50;50"}, {"ExchangeNum", "3"}, {"ExchangeSpeed", "1"}, {"Weight", "0"},
          {"ActionWeight", "100;0"}},
         {{"Count", "2"}, {"RewardType", "1;1;1"}, {"RewardID", "Gold;Diamond;Exp"}, {"RewardCount", "500;20;30"},
          {"RewardWeight", "40;30;30"}, {"ExchangeNum", "8"}, {"ExchangeSpeed", "1"}, {"Weight", "100"},
          {"ActionWeight", "60;40"}}});
  }
  void SetUp() override {
    ActivityTest::SetUp();
    user->mIsLoadFinish = true;
    // The scripted videos answer in place of real ones and note the position each was asked for.
    // The test keeps the pointer so that it can read those positions and make a video fail.
    videos = std::make_shared<ScriptedVideos>();
    RewardedVideoSeam::Install(videos);
  }
  SanYuanGuiDongDialog* OpenDialog() { return Open<SanYuanGuiDongDialog>(Constant::SanYuanGuiDongDialog); }
  // Starts a round and runs its shuffle to the end.
  void PlayShuffle(SanYuanGuiDongDialog* d) {
    d->ButtonClick("StartOnce");
    Step(2);
    d->ButtonClick("StartGame");
    RunFor(0.3f);
    // A fatal assertion in a helper leaves only the helper; the calling test carries on, so the
    // checks after a failed shuffle may fail as well.
    ASSERT_TRUE(d->mIsStart);
    // Both conditions are needed: the count can reach 0 while the last move is still running. The
    // bound is 600 x 0.05 = 30 seconds, so a stuck shuffle fails instead of hanging.
    for (int i = 0; i < 600 && (d->mChangeCount > 0 || d->mIsPlayChange); ++i) RunFor(0.05f);
    ASSERT_EQ(d->mChangeCount, 0);
    RunFor(0.05f);  // the next tick asks for the pick
  }
  // Finds the first bowl with goods, or the first without. The result is a bowl index, not a slot,
  // and -1 when there is no such bowl.
  static int Bowl(SanYuanGuiDongDialog* d, bool withGoods) {
    for (int i = 0; i < 3; ++i)
      if ((d->mWanItems[static_cast<size_t>(i)]->mGoodInfo != nullptr) == withGoods) return i;
    return -1;
  }
  static std::string Animation(WanItem* bowl) { return bowl->mSkeletonG->AnimationName(); }
  void PressRewardDialog() {
    auto* reward = DialogManager::Instance->FindDialog(std::string(Constant::ShowRewardPropsDialog));
    ASSERT_TRUE(reward);
    // The callback is copied out before the dialog that owns the parameter is destroyed, then run
    // afterwards. The cast throws if the parameter holds another type.
    auto next = std::any_cast<std::function<void()>>(reward->GetParameter("callBack"));
    DialogManager::DestroyDialog(reward);
    if (next) next();
  }
  std::shared_ptr<ScriptedVideos> videos;
};

TEST_F(ThreeBowlDialogTest, CountersFreeThenVideoRoundsThenNone) {
  struct Case {
    int free, ads;
    std::string count, speech;
    bool adMark;
  };
  // The label shows rounds left over the limit. Free rounds come first (3 minus those used); once
  // they are gone it switches to the video rounds, so 3 free and 1 video used reads "1/2". The
  // video mark is off again when nothing is left.
  const Case cases[] = {{0, 0, "3/3", "来玩一局吧~", false},
                        {1, 0, "2/3", "我准备了更好的奖励。要再来一局吗？", false},
                        {3, 1, "1/2", "来玩一局吧~", true},
                        {3, 2, "0/2", "请明日再来。", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    user->mSanXianGuiDongTimes = c.free;
    user->mSanXianGuiDongAdsTimes = c.ads;
    SanYuanGuiDongDialog* d = OpenDialog();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->mRePlayCountTxt->text, c.count);
    EXPECT_EQ(d->mRemainTxt->text, c.speech);
    EXPECT_EQ(Active(d->mAdSignObj), c.adMark);
    EXPECT_TRUE(Active(d->mNoStartObj));
    CloseAll();
    Step(2);
  }
  // Free rounds used: the start plays a video first and counts a video round.
  user->mSanXianGuiDongTimes = 3;
  // One video round is left, so this start takes the last one and the next start must be refused.
  user->mSanXianGuiDongAdsTimes = 1;
  SanYuanGuiDongDialog* d = OpenDialog();
  d->ButtonClick("StartOnce");
  Step(2);
  EXPECT_EQ(videos->positions, std::vector<std::string>{DataConstant::AdPosition_SanYuan_AddCount});
  EXPECT_EQ(user->mSanXianGuiDongAdsTimes, 2);
  EXPECT_TRUE(Active(d->mZunBeiStartObj));
  // 8 is the move count of the weighted row, so the video round was drawn from the same table as a
  // free one.
  EXPECT_EQ(d->mChangeCount, 8);
  // Both used up: a tip and no round.
  d->ResetPos();
  // The board is idle again but both counters are at their limit: the video count must stay at 2
  // and no round may begin.
  d->ButtonClick("StartOnce");
  EXPECT_EQ(LastTip(), "今日次数已用完");
  EXPECT_EQ(user->mSanXianGuiDongAdsTimes, 2);
  EXPECT_EQ(d->mRemainTxt->text, "请明日再来。");
  EXPECT_TRUE(Active(d->mNoStartObj));
}

TEST_F(ThreeBowlDialogTest, ArcPointsEndExactlyAndFollowTheCurve) {
  SanYuanGuiDongDialog* d = OpenDialog();
  ASSERT_TRUE(d);
  const engine::Vec3 p0{0, 0, 0}, p1{50, 100, 0}, p2{100, 0, 0};
  const auto points = d->Bezier2Path(p0, p1, p2);
  // Twenty points at t = 0.05, 0.10 and so on up to 1.
  ASSERT_EQ(points.size(), 20u);
  // Compared exactly, not nearly: a bowl that stopped a rounding error beside its slot would drift
  // further with every swap.
  EXPECT_EQ(points.back().x, p2.x);
  EXPECT_EQ(points.back().y, p2.y);
  // t = 0.5 (the tenth point): a quarter of each end and half the control point.
  EXPECT_FLOAT_EQ(points[9].x, 50);
  EXPECT_FLOAT_EQ(points[9].y, 50);
  // Worked out: 2 x 0.05 x 0.95 x 50 = 4.75 from the control point plus 0.0025 x 100 = 0.25 from
  // the end gives 5.
  EXPECT_FLOAT_EQ(points[0].x, 5);  // t = 0.05: the start itself is left out
}

TEST_F(ThreeBowlDialogTest, SwapExchangesSlotsFakeSwapComesBack) {
  SanYuanGuiDongDialog* d = OpenDialog();
  ASSERT_TRUE(d);
  // A short move time, so that the 0.3 seconds below cover the whole swap.
  d->mTimer = 0.1f;
  // The form with a third argument is the real swap, even when that callback is null; the
  // two-argument form used further down is the fake one.
  d->TwoMove(0, 2, nullptr);
  EXPECT_TRUE(d->mIsPlayChange);
  RunFor(0.3f);
  EXPECT_FALSE(d->mIsPlayChange);
  // Read by slot: slot 0 now holds bowl 2 and slot 2 holds bowl 0. The positions checked next must
  // agree with this map.
  EXPECT_EQ(d->mTempIndexList, (std::vector<int>{2, 1, 0}));
  const auto near = [](engine::Vec3 a, engine::Vec3 b) { return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f; };
  EXPECT_TRUE(near(d->mWanTrans[2]->position(), d->mInitPos[0]));
  EXPECT_TRUE(near(d->mWanTrans[0]->position(), d->mInitPos[2]));
  // Every bowl is back under its normal parent.
  for (auto& t : d->mWanTrans) EXPECT_EQ(t->parent(), d->mDefaultTran.get());
  // The arguments are slots. From {2, 1, 0}, slots 1 and 2 trade bowls 1 and 0, which gives {2, 0,
  // 1} at the crossing; the way back restores the list, so a fake swap leaves no trace.
  d->TwoMove(1, 2);
  RunFor(0.05f);
  EXPECT_EQ(d->mTempIndexList, (std::vector<int>{2, 0, 1})) << "crossed half-way";
  RunFor(0.4f);
  EXPECT_EQ(d->mTempIndexList, (std::vector<int>{2, 1, 0}));
  EXPECT_TRUE(near(d->mWanTrans[1]->position(), d->mInitPos[1]));
  EXPECT_TRUE(near(d->mWanTrans[0]->position(), d->mInitPos[2]));
}

TEST_F(ThreeBowlDialogTest, SeededShuffleIsRepeatableAndEveryBowlStandsInItsSlot) {
  std::vector<std::vector<int>> maps;
  for (int run = 0; run < 2; ++run) {
    // Seeding inside the loop gives both runs the same random sequence. It comes before the round
    // starts, because the round's draws use it up.
    engine::Random::InitState(1234);
    // Puts the free counter back, so that the second run starts from the same state as the first.
    user->mSanXianGuiDongTimes = 0;
    SanYuanGuiDongDialog* d = OpenDialog();
    ASSERT_TRUE(d);
    // Taps while no round runs, and before the shuffle has run out, do nothing.
    d->OpenCallBack(0);
    EXPECT_TRUE(d->mIsOpenBoxs.empty());
    d->ButtonClick("StartOnce");
    Step(2);
    // The rewards are on show but StartGame has not been pressed, so a tap must not count as a
    // pick.
    d->OpenCallBack(1);
    EXPECT_TRUE(d->mIsOpenBoxs.empty());
    PlayShuffle(d);
    for (int s = 0; s < 3; ++s) {
      // Goes from slot to bowl through the list, then compares the bowl's real position with the
      // slot's home. A move that updated only one of the two would fail here.
      const engine::Vec3 at = d->mWanTrans[static_cast<size_t>(d->mTempIndexList[static_cast<size_t>(s)])]->position();
      EXPECT_NEAR(at.x, d->mInitPos[static_cast<size_t>(s)].x, 0.01f) << "slot " << s;
      EXPECT_NEAR(at.y, d->mInitPos[static_cast<size_t>(s)].y, 0.01f) << "slot " << s;
    }
    EXPECT_EQ(d->mRemainTxt->text, "要开哪一个？");
    maps.push_back(d->mTempIndexList);
    CloseAll();
    Step(2);
  }
  // Equal maps need the same calls in the same order in both runs, since any extra random draw
  // would shift all later ones.
  EXPECT_EQ(maps[0], maps[1]);
}

TEST_F(ThreeBowlDialogTest, EmptyFirstThenSecondPickByVideoThenIdle) {
  SanYuanGuiDongDialog* d = OpenDialog();
  PlayShuffle(d);
  // A bowl without goods is needed for this path, so the test stops here if the round filled all
  // three.
  const int empty = Bowl(d, false);
  ASSERT_GE(empty, 0);
  d->OpenCallBack(empty);
  EXPECT_TRUE(d->mIsPlayOpenAnim);
  // Closing is refused with a tip while the opening animation plays; the dialog has to survive
  // this press for the steps below.
  d->ButtonClick("Close");
  EXPECT_EQ(LastTip(), "正在开碗中");
  RunFor(2.f);
  // The animation tells the outcome: meizhong for an empty pick, xuanzhong for a pick with goods,
  // and kai for a bowl that is only shown at the end.
  EXPECT_EQ(Animation(d->mWanItems[static_cast<size_t>(empty)].get()), "meizhong");
  EXPECT_FALSE(IsOpen(Constant::ShowRewardPropsDialog));
  EXPECT_EQ(d->mRemainTxt->text, "观看广告，再开一次~");
  EXPECT_TRUE(Active(d->mPassObj));
  EXPECT_FALSE(d->mIsPlayOpenAnim);
  // The other bowls carry the video mark; the opened one is ignored.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Active(d->mWanItems[static_cast<size_t>(i)]->mAdObj), i != empty) << i;
  // A second tap on an opened bowl adds no entry, so it cannot use up the second pick.
  d->OpenCallBack(empty);
  EXPECT_EQ(d->mIsOpenBoxs.size(), 1u);
  // The second pick plays a video, then opens; the third bowl is shown and the board resets.
  const int second = Bowl(d, true);
  // Which goods sit in the bowl depends on the draw, so all three kinds the row can pay are summed
  // and only the total has to grow.
  const int64_t gold = user->GetPropCount("Gold"), diamond = user->GetPropCount("Diamond"),
                exp = user->GetPropCount("Exp");
  d->OpenCallBack(second);
  EXPECT_EQ(videos->positions.back(), DataConstant::AdPosition_SanYuan_Add_OpenCount);
  RunFor(2.f);
  EXPECT_EQ(Animation(d->mWanItems[static_cast<size_t>(second)].get()), "xuanzhong");
  // The bowl indices add up to 3, so subtracting two leaves the third: with 0 and 2 opened, 1
  // remains.
  const int third = 3 - empty - second;
  EXPECT_EQ(Animation(d->mWanItems[static_cast<size_t>(third)].get()), "kai");
  EXPECT_GT(user->GetPropCount("Gold") + user->GetPropCount("Diamond") + user->GetPropCount("Exp"), gold + diamond + exp);
  ASSERT_TRUE(IsOpen(Constant::ShowRewardPropsDialog));
  EXPECT_EQ(d->mChangeCount, 0) << "not reset before the reward dialog's button";
  PressRewardDialog();
  // 15 is the idle value. Neither table row has that many moves, so it shows that the reset ran
  // and not that a new round was drawn.
  EXPECT_EQ(d->mChangeCount, 15);
  EXPECT_TRUE(d->mIsOpenBoxs.empty());
  EXPECT_EQ(d->mTempIndexList, (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(Active(d->mNoStartObj));
  EXPECT_FALSE(Active(d->mPassObj));
  EXPECT_NEAR(d->mWanTrans[0]->position().x, d->mInitPos[0].x, 0.01f);
}

TEST_F(ThreeBowlDialogTest, RewardFirstGrantsThenOffersTheSecondPickAfterTheRewardDialog) {
  SanYuanGuiDongDialog* d = OpenDialog();
  PlayShuffle(d);
  const int bowl = Bowl(d, true);
  const auto goods = d->mWanItems[static_cast<size_t>(bowl)]->mGoodInfo;
  // Read before the pick, because the goods are granted while the bowl opens, ahead of the reward
  // dialog's button.
  const int64_t before = user->GetPropCount(goods->ID);
  d->OpenCallBack(bowl);
  RunFor(2.f);
  EXPECT_EQ(d->mRemainTxt->text, "眼力不错嘛，它是你的了");
  EXPECT_EQ(user->GetPropCount(goods->ID), before + goods->count);
  // The offer of a second pick waits for the reward dialog's callback, which PressRewardDialog
  // runs next.
  EXPECT_FALSE(Active(d->mPassObj));
  PressRewardDialog();
  EXPECT_TRUE(Active(d->mPassObj));
  // A failed video records the pick but opens nothing; the pass still resets the board.
  videos->finished = false;
  // Always a different bowl from the first: with bowl 2 opened, (2 + 1) % 3 gives 0.
  const int other = (bowl + 1) % 3;
  d->OpenCallBack(other);
  RunFor(2.f);
  EXPECT_EQ(d->mIsOpenBoxs.size(), 2u);
  EXPECT_NE(Animation(d->mWanItems[static_cast<size_t>(other)].get()), "xuanzhong");
  EXPECT_NE(Animation(d->mWanItems[static_cast<size_t>(other)].get()), "meizhong");
  d->ButtonClick("PassOnce");
  EXPECT_EQ(d->mChangeCount, 15);
  EXPECT_TRUE(Active(d->mNoStartObj));
}

TEST_F(ThreeBowlDialogTest, GuideRoundUsesTheFixedRowAndCountsAsFree) {
  SanYuanGuiDongDialog* d = OpenDialog();
  // The guide replaces only the next round: the flag is cleared once StartOnce has used it. The 3
  // moves checked below come from the row with weight 0, which an ordinary draw would not pick.
  d->StartGuideEvent("guide1860");
  d->ButtonClick("StartOnce");
  Step(2);
  EXPECT_FALSE(d->mIsGuide);
  EXPECT_EQ(d->mChangeCount, 3);
  EXPECT_EQ(user->mSanXianGuiDongTimes, 1);
}

TEST_F(ThreeBowlDialogTest, AScriptShorterThanItsCountEndsTheShuffle) {
  SanYuanGuiDongDialog* d = OpenDialog();
  // The fields are set directly to build a state that StartOnce would not give: one scripted move
  // against a count of 3. The shuffle has to end and ask for the pick, not wait for moves that are
  // not in the list.
  d->mActionTypes = {1};
  d->mChangeCount = 3;
  d->mIsStart = true;
  RunFor(1.f);
  EXPECT_EQ(d->mChangeCount, 0);
  EXPECT_FALSE(d->mIsPlayChange);
  EXPECT_EQ(d->mRemainTxt->text, "要开哪一个？");
}

TEST_F(ThreeBowlDialogTest, AnUnknownMoveKindCountsAndTheShuffleStillEnds) {
  SanYuanGuiDongDialog* d = OpenDialog();
  // Kind 7 stands between two known kinds. It must lower the count and log a message without
  // starting a move, so that the last move still plays.
  d->mActionTypes = {1, 7, 2};
  d->mChangeCount = 3;
  d->mIsStart = true;
  engine::LogCapture log;
  for (int i = 0; i < 600 && (d->mChangeCount > 0 || d->mIsPlayChange); ++i) RunFor(0.05f);
  EXPECT_EQ(d->mChangeCount, 0);
  EXPECT_FALSE(d->mIsPlayChange);
  EXPECT_TRUE(log.Contains("unknown move kind 7"));
}

TEST_F(ThreeBowlDialogTest, GmResetOnlyWithTheSwitchOn) {
  user->mSanXianGuiDongTimes = 3;
  // The switch is set before the dialog opens, as the button's visibility is checked right after
  // opening.
  GameSettings::Instance()->SetGMEnable(false);
  SanYuanGuiDongDialog* d = OpenDialog();
  EXPECT_FALSE(Active(d->mGMButtonObj));
  // Calls the handler although its button is hidden: the handler checks the switch itself, and the
  // counter stays at 3.
  d->GMButtonClick();
  EXPECT_EQ(user->mSanXianGuiDongTimes, 3);
  CloseAll();
  Step(2);
  // The dialog was closed first, so the new one is built with the switch on.
  GameSettings::Instance()->SetGMEnable(true);
  d = OpenDialog();
  EXPECT_TRUE(Active(d->mGMButtonObj));
  d->GMButtonClick();
  EXPECT_EQ(LastTip(), "GM 重置次数");
  EXPECT_EQ(user->mSanXianGuiDongTimes, 0);
  EXPECT_EQ(d->mRePlayCountTxt->text, "3/3");
}

TEST_F(ThreeBowlDialogTest, CloseBeforeTheShuffleAtOnceAfterItAsks) {
  SanYuanGuiDongDialog* d = OpenDialog();
  d->ButtonClick("StartOnce");
  Step(2);
  d->ButtonClick("StartGame");
  RunFor(0.3f);
  d->ButtonClick("Close");
  Step(2);
  EXPECT_TRUE(IsOpen(Constant::SanYuanGuiDongDialog)) << "the shuffle runs: the player is asked first";
  // Back at idle there is no round to lose, so the same button now closes the dialog without
  // asking.
  d->ResetPos();
  d->ButtonClick("Close");
  Step(2);
  EXPECT_FALSE(IsOpen(Constant::SanYuanGuiDongDialog));
}

}  // namespace
}  // namespace game::testing
