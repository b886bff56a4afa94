// The catch run on the shipped scene: three scripted throws that catch three mantises into the
// breeding ground, the spawn rhythm, the catch radius, spot life, the time-out and its video,
// leaving, tutorial mode, and the cage's aiming, arc and flight.
#include <gtest/gtest.h>

#include <set>

#include "game/breeding/BreedDialogs.hpp"
#include "game/core/AudioManager.hpp"
#include "engine/core/Input.hpp"
#include "engine/world/Camera.hpp"
#include "game/mainscreen/GuideManager.hpp"
#include "game/mainscreen/GuideViews.hpp"
#include "game/mainscreen/MarketDialog.hpp"
#include "game/platform/DataConstant.hpp"
#include "game/widgets/MantisUIRoot.hpp"
#include "tests/game/modes/CatchFixture.hpp"

namespace game::testing {
namespace {

// Plays catch runs by stepping frames and checks the state of CatchUIDialog, its spots and its
// CastController. A drag becomes a force, the force an arc of dots, and the last dot is where the
// cage lands and where a spot may be caught. `mIsCanCatch` is the gate most tests watch: a throw,
// a popup, the tutorial or the time-out closes it, and the countdown stands still until it opens
// again. Tests often write the timer, gate or spot fields directly to reach a state quickly, then
// let frames or popup buttons carry the run on. This first test plays a whole run from the feature
// hub to the return to the entry dialog.
TEST_F(CatchTest, ThreeThrowsCatchThreeMantisesThatJoinTheBreedingGround) {
  // From the feature hub's catch button, through the entry's free run, into the scene.
  user->mChapterID = 30;
  const size_t before = user->mMyMantisInfos.size();
  DialogManager::CreateDialog(std::string(Constant::MarketDialog), nullptr, nullptr);
  ASSERT_TRUE(StepUntil([] { return Dialog<MarketDialog>(Constant::MarketDialog) != nullptr; }));
  Dialog<MarketDialog>(Constant::MarketDialog)->ButtonClick("catchMantis");
  ASSERT_TRUE(StepUntil([] { return Dialog<CatchTipDialog>(Constant::CatchTipDialog) != nullptr; }));
  // The run is entered through the dialogs instead of OpenCatch, so the generator is seeded here,
  // just before the click that loads the scene.
  engine::Random::InitState(7);
  Dialog<CatchTipDialog>(Constant::CatchTipDialog)->ButtonClick("entryFree");
  ASSERT_TRUE(StepUntil([] { return InScene(Constant::CatchScene) && CatchUIDialog::Instance() && !SceneHelper::IsSwitching(); }));
  EXPECT_EQ(user->mCatchMantisTimes, 1);
  backend->Step(2);
  CatchUIDialog* run = CatchUIDialog::Instance();
  ASSERT_NE(run, nullptr);
  EXPECT_TRUE(run->mIsCanCatch);
  ASSERT_NE(AudioManager::Instance, nullptr);
  EXPECT_EQ(AudioManager::Instance->mCurBgmPath, "Sound/CatchSceneBg.mp3");
  for (size_t n = 1; n <= 3; ++n) {
    CatchVoiceWidget* spot = WaitForSpot(run);
    ASSERT_NE(spot, nullptr) << n;
    // Only the first round holds the aim for a frame to picture it. It does not release; ThrowAt
    // presses and drags again from the cage, so the real throw is the same as in the other rounds.
    if (n == 1) {
      // Aiming: the dots show the arc until the release.
      CastController* cast = run->mCastCtrl.get();
      const engine::Vec3 cage = cast->mCastCtrl->transform()->position();
      cast->PressAt({cage.x, cage.y});
      cast->DragTo(engine::Vec2{cage.x, cage.y} + DragFor(*cast, {cage.x, cage.y}, Pos(spot)));
      backend->Step();
      Shoot("catch_aim.png");
    }
    const engine::Vec3 landing = ThrowAt(run, Pos(spot));
    // The catch radius is one unit, so a landing within 0.05 of the spot is a sure hit.
    EXPECT_LT(engine::Vec2::Distance({landing.x, landing.y}, Pos(spot)), 0.05f);
    EXPECT_FALSE(run->mIsCanCatch);
    // Taken right after the release and compared twice, once when the reward dialog appears and
    // once after it has been open for a second.
    const float frozen = run->mCurDownTime;
    ASSERT_TRUE(StepUntil([] { return Dialog<ShowRewardMantisDialog>(Constant::ShowRewardMantisDialog) != nullptr; }));
    EXPECT_FLOAT_EQ(run->mCurDownTime, frozen) << "the timer ran during the throw";
    EXPECT_FALSE(spot->IsShow());
    ASSERT_EQ(run->mCatchMantisInfos.size(), n);
    // Each catch fills one slot: the icon at n - 1 appears in one list while its counterpart in
    // the other list is hidden.
    EXPECT_TRUE(On(run->mMantisUiIcons[n - 1]));
    EXPECT_FALSE(On(run->mMantisIcons[n - 1]));
    Seconds(1);
    if (n == 1) Shoot("catch_reward.png");
    EXPECT_FLOAT_EQ(run->mCurDownTime, frozen) << "the timer ran under the reward dialog";
    Dialog<ShowRewardMantisDialog>(Constant::ShowRewardMantisDialog)->ButtonClick();
    backend->Step();
    // Closing the reward reopens the run after catches one and two. After the third it stays
    // closed and the results follow.
    EXPECT_EQ(run->mIsCanCatch, n < 3) << n;
  }
  ASSERT_TRUE(StepUntil([] { return Dialog<CatchMantisInfosDialog>(Constant::CatchMantisInfosDialog) != nullptr; }));
  backend->Step(20);
  Shoot("catch_run_end.png");
  auto* results = Dialog<CatchMantisInfosDialog>(Constant::CatchMantisInfosDialog);
  for (const auto& w : results->mCatchMantisWidgets) EXPECT_TRUE(On(w));
  const float ended = run->mCurDownTime;
  Seconds(2);
  EXPECT_FLOAT_EQ(run->mCurDownTime, ended) << "the timer ran after the third catch";

  // The caught mantises are the player's, in the breeding ground.
  ASSERT_EQ(user->mMyMantisInfos.size(), before + 3);
  // A match is either the very same object or a breeding-ground mantis with the same ID, so a
  // stored copy also passes. Two catches with one ID could both match a single owned mantis; the
  // size check of three more than before covers that.
  for (const auto& caught : run->mCatchMantisInfos) {
    bool owned = false;
    for (const auto& [uid, m] : user->mMyMantisInfos)
      if (m.get() == caught.get() || (m->ID == caught->ID && m->place == MantisPlace::Breed)) owned = true;
    EXPECT_TRUE(owned) << caught->ID;
  }
  // Closing the results is what leaves the scene, and the entry dialog is opened again over the
  // main scene.
  results->ButtonClick();
  ASSERT_TRUE(StepUntil([] {
    return InScene(Constant::MainScene) && !SceneHelper::IsSwitching() && Dialog<CatchTipDialog>(Constant::CatchTipDialog);
  }));
  backend->Step(120);
  Shoot("catch_entry_after.png");
}

TEST_F(CatchTest, SpotsSpawnOnTheIntervalNeverAboveTheCapAndNotInTheLastSeconds) {
  CatchUIDialog* run = OpenCatch();
  ASSERT_NE(run, nullptr);
  const float interval = run->VoiceInterval();
  // The spawns are spread over the run without its final stretch, which is why that stretch is
  // subtracted before dividing.
  EXPECT_FLOAT_EQ(interval, (run->mAllDownTime - run->mEndOffTime) / static_cast<float>(run->mVoiceNumber));
  // Holds each spot's visibility in the previous frame, so only a change from hidden to shown
  // counts as a spawn. One widget can be counted again when it is reused.
  std::vector<bool> shown(run->mCatachVoiceItems.size(), false);
  std::vector<float> spawns;  // remaining time at each spawn
  int32_t most = 0;
  const float start = run->mCurDownTime;
  // Nothing is thrown, so the gate closes only when the timer runs out; the loop relies on that to
  // end.
  while (run->mIsCanCatch) {
    backend->Step();
    for (size_t i = 0; i < shown.size(); ++i) {
      const bool on = run->mCatachVoiceItems[i]->IsShow();
      if (on && !shown[i]) spawns.push_back(run->mCurDownTime);
      shown[i] = on;
    }
    most = std::max(most, run->VisibleVoiceCount());
  }
  ASSERT_FALSE(spawns.empty());
  // The first entry has the most time left, so the start minus it is the time that passed. The
  // tolerance of 0.05 seconds is three frames at 60 per second.
  EXPECT_NEAR(start - spawns.front(), interval, 0.05f) << "the first spot comes one interval after the start";
  EXPECT_GE(spawns.size(), 5u);
  // The remaining time is read after the frame in which the spot appeared, so 0.02 allows slightly
  // more than one frame of 1/60 second.
  for (float left : spawns) EXPECT_GE(left, run->mEndOffTime - 0.02f) << "a spot spawned in the final stretch";
  EXPECT_LE(most, run->mMaxVoiceCount);
  // Staying under the cap would also hold if few spots ever overlapped; equality shows that the
  // cap was really reached.
  EXPECT_EQ(most, run->mMaxVoiceCount);
  EXPECT_FLOAT_EQ(run->mCurDownTime, 0.f);
  EXPECT_TRUE(PopShown());
}

TEST_F(CatchTest, ALandingCatchesTheNearestVisibleSpotWithinOneUnit) {
  CatchUIDialog* run = OpenCatch();
  // Closing the gate stops the run, so no spot appears by itself and the test decides which ones
  // are visible.
  run->mIsCanCatch = false;
  CatchVoiceWidget* a = run->mCatachVoiceItems[0].get();
  CatchVoiceWidget* b = run->mCatachVoiceItems[1].get();
  const engine::Vec3 p = a->transform()->position();
  // With the spots two units apart, the point between them is exactly one unit from each.
  b->transform()->SetPosition(p + engine::Vec3{2, 0, 0});
  EXPECT_EQ(run->IsCatchMantis(p), nullptr) << "hidden spots catch nothing";
  a->InitVoice(1, 30);
  struct Case {
    float dx;
    CatchVoiceWidget* caught;
  };
  // The limit is inclusive: a distance of 1.0 catches and 1.01 does not. Spot b is still hidden,
  // so it does not compete at +1.0, although that point is equally close to it.
  for (const Case& c : {Case{0, a}, Case{1.0f, a}, Case{-1.0f, a}, Case{-1.01f, nullptr}})
    EXPECT_EQ(run->IsCatchMantis(p + engine::Vec3{c.dx, 0, 0}), c.caught) << c.dx;
  b->InitVoice(2, 30);
  // Halfway between two spots: the earlier spot in the list wins the tie.
  EXPECT_EQ(run->IsCatchMantis(p + engine::Vec3{1, 0, 0}), a);
  // At 1.2 from a and 0.8 from b, only b is within reach.
  EXPECT_EQ(run->IsCatchMantis(p + engine::Vec3{1.2f, 0, 0}), b);
}

TEST_F(CatchTest, ASpotLivesItsLifeOrOneSecondLessAndOnlyWhileNotFrozen) {
  CatchUIDialog* run = OpenCatch();
  // The run's gate stays closed for the whole test, yet the spot still ages below. Its life
  // depends on its own `mIsPasue` flag, not on `mIsCanCatch`.
  run->mIsCanCatch = false;
  CatchVoiceWidget* s = run->mCatachVoiceItems[0].get();
  std::set<float> lives;
  // The life is drawn at random, so many seeds are tried and the set keeps the distinct results.
  // For a life of 10 it must hold exactly 9 and 10, which shows that both happen and nothing else
  // does.
  for (uint32_t seed = 0; seed < 40; ++seed) {
    engine::Random::InitState(seed);
    s->InitVoice(2, 10);
    lives.insert(s->mDestroyDownTime);
  }
  EXPECT_EQ(lives, (std::set<float>{9.f, 10.f}));
  EXPECT_TRUE(On(s->mVoiceRoot));
  // From 0.5 seconds, the first 0.3 leave about 0.2. The frozen second must take nothing, and the
  // last 0.3 then use up the rest.
  s->mDestroyDownTime = 0.5f;
  Seconds(0.3f);
  EXPECT_TRUE(s->IsShow());
  s->mIsPasue = true;
  Seconds(1);
  EXPECT_TRUE(s->IsShow()) << "a frozen spot aged";
  s->mIsPasue = false;
  Seconds(0.3f);
  EXPECT_FALSE(s->IsShow());
  EXPECT_FALSE(On(s->mVoiceRoot));
}

TEST_F(CatchTest, TimeOutOffersAVideoThatRefillsTheWholeTimerEveryTime) {
  CatchUIDialog* run = OpenCatch();
  for (int round = 0; round < 2; ++round) {
    // A frame lasts about 0.017 seconds, so with 0.01 left a single step ends the time.
    run->mCurDownTime = 0.01f;
    backend->Step();
    EXPECT_FALSE(run->mIsCanCatch);
    ASSERT_TRUE(PopShown()) << round;
    EXPECT_EQ(PopText(), TranslateText("未达到捕捉次数上限，是否要观看广告增加时长？"));
    if (round == 0) {
      backend->Step(60);
      Shoot("catch_timeout.png");
    }
    // No frame is stepped before the checks: the scripted video answers within the click, and its
    // reward refills the timer and reopens the run.
    PopComponent::GetInstance()->ButtonEvent("ok");
    EXPECT_TRUE(run->mIsCanCatch);
    EXPECT_FLOAT_EQ(run->mCurDownTime, run->mAllDownTime);
  }
  // Two rounds ask for two videos, so the offer is not used up by the first one.
  EXPECT_EQ(videos->positions, (std::vector<std::string>(2, DataConstant::AdPostion_Catch_Mantis_AddTime_ByAds)));

  // A video without reward leaves the run stopped; the close button still ends it.
  videos->finished = false;
  // The previous round refilled the timer, so it has to be run down again to bring the offer back.
  run->mCurDownTime = 0.01f;
  backend->Step();
  PopComponent::GetInstance()->ButtonEvent("ok");
  backend->Step(5);
  EXPECT_FALSE(run->mIsCanCatch);
  EXPECT_FLOAT_EQ(run->mCurDownTime, 0.f);
  // A run stopped by the time-out can still be left: the close button asks as usual, and "ok"
  // returns to the main scene.
  run->ButtonClick("close");
  ASSERT_TRUE(PopShown());
  PopComponent::GetInstance()->ButtonEvent("ok");
  EXPECT_TRUE(StepUntil([] { return InScene(Constant::MainScene) && Dialog<CatchTipDialog>(Constant::CatchTipDialog); }));
}

TEST_F(CatchTest, TimeOutCancelledOrWithThreeCaught) {
  {
    CatchUIDialog* run = OpenCatch();
    // All three entries point to one empty mantis, because the time-out check here needs only the
    // number caught.
    run->mCatchMantisInfos.assign(3, std::make_shared<MantisBaseInfo>());
    run->mCurDownTime = 0.01f;
    backend->Step(3);
    EXPECT_FALSE(run->mIsCanCatch);
    EXPECT_FALSE(PopShown()) << "three caught: no offer";
  }
  // Cancel with nothing caught: straight back to the main scene and the entry dialog.
  CatchUIDialog* run = OpenCatch();
  // The scene was opened a second time, so this run starts with an empty catch list and the offer
  // can appear.
  run->mCurDownTime = 0.01f;
  backend->Step();
  ASSERT_TRUE(PopShown());
  PopComponent::GetInstance()->ButtonEvent("cancel");
  EXPECT_TRUE(StepUntil([] { return InScene(Constant::MainScene) && Dialog<CatchTipDialog>(Constant::CatchTipDialog); }));
  // With nothing caught there are no results to list, so the way back skips that dialog.
  EXPECT_EQ(Dialog<CatchMantisInfosDialog>(Constant::CatchMantisInfosDialog), nullptr);
  EXPECT_TRUE(videos->positions.empty());
}

TEST_F(CatchTest, LeavingAsksFirstAndCancelResumesOnlyARunningRun) {
  CatchUIDialog* run = OpenCatch();
  run->ButtonClick("close");
  // The click itself closes the gate, so time cannot run out while the player is deciding.
  EXPECT_FALSE(run->mIsCanCatch);
  ASSERT_TRUE(PopShown());
  EXPECT_EQ(PopText(), TranslateText("还有抓捕次数，确定要退出吗？"));
  const float t = run->mCurDownTime;
  Seconds(1);
  EXPECT_FLOAT_EQ(run->mCurDownTime, t) << "the timer ran under the leave popup";
  PopComponent::GetInstance()->ButtonEvent("cancel");
  EXPECT_TRUE(run->mIsCanCatch);

  // Asked during a throw (here a miss: no spot shows yet), cancel leaves the throw to finish.
  ThrowAt(run, {2.f, -6.f});
  // The gate is already closed by the throw when the question comes up. Cancel must restore what
  // it found and not simply open the gate, or a second throw could start while the cage is in the
  // air.
  run->ButtonClick("close");
  PopComponent::GetInstance()->ButtonEvent("cancel");
  EXPECT_FALSE(run->mIsCanCatch) << "cancel reopened the run mid-throw";
  // The end of the missed throw reopens the run, not the popup.
  ASSERT_TRUE(StepUntil([&] { return run->mIsCanCatch; }));
  EXPECT_EQ(run->mCastCtrl->mCastCtrl->transform()->localPosition(), (engine::Vec3{0, 0, 0})) << "the cage reset";
  EXPECT_TRUE(run->mCatchMantisInfos.empty());

  run->ButtonClick("close");
  PopComponent::GetInstance()->ButtonEvent("ok");
  EXPECT_TRUE(StepUntil([] { return InScene(Constant::MainScene) && Dialog<CatchTipDialog>(Constant::CatchTipDialog); }));
}

// The tutorial driver on, the catch feature open, the catch tutorial not yet played.
class CatchGuideTest : public CatchTest {
 protected:
  bool TutorialOn() const override { return true; }
  bool GuideOn() const override { return true; }
  // The fields are set after the base class has booted the game and fetched the user. GuideOn
  // keeps the base class from marking the catch tutorial as done, and the finished list is then
  // replaced as a whole.
  void SetUp() override {
    CatchTest::SetUp();
    user->mChapterID = 30;
    user->mGuideGroupID = 0;
    user->mGuideIndexID = 0;
    // The catch tutorial follows the first battle's (group 13); only the catch scene's steps
    // are offered in the catch scene.
    user->mFinishedGuideGroupList = {1, 13};
  }
  // An empty string means that there is no manager or no current step, so comparing with a step
  // name needs no separate null check.
  static std::string Current() {
    GuideManager* g = GuideManager::Instance();
    return g && g->mCurGuide ? g->mCurGuide->mGuideID : std::string();
  }
  // Waits until the named step is current and its dialogue accepts a click, lets half a second
  // pass, then clicks. Returns false if the step never gets there. The name must not be empty: it
  // would match a missing manager, which the next condition then uses.
  bool Tap(const std::string& step) {
    if (!StepUntil([&] {
          GuideManager* g = GuideManager::Instance();
          return Current() == step && g->mDialogueGuideCtrl && g->mDialogueGuideCtrl->mIsVailed;
        }))
      return false;
    backend->Step(30);
    GuideManager::Instance()->DialogClickEvent();
    backend->Step();
    return true;
  }
};

TEST_F(CatchGuideTest, TheFirstRustleRunsTheCatchTutorialWhichHandsTheRunBack) {
  CatchUIDialog* run = OpenCatch();
  CatchVoiceWidget* spot = WaitForSpot(run);
  ASSERT_NE(spot, nullptr);
  EXPECT_TRUE(run->IsHasGuide);
  EXPECT_FALSE(run->mIsCanCatch);
  // The spot is frozen together with the run; otherwise it could vanish while the player reads the
  // tutorial.
  EXPECT_TRUE(spot->mIsPasue);
  const float t = run->mCurDownTime;
  ASSERT_TRUE(StepUntil([] { return Current() == "CatchGuide"; }));
  Seconds(1);
  Shoot("catch_tutorial.png");
  EXPECT_FLOAT_EQ(run->mCurDownTime, t) << "the timer ran in tutorial mode";
  // The dots follow a drag, but a release throws nothing while a step is current.
  CastController* cast = run->mCastCtrl.get();
  // Aiming still works during a step, so the dots appear and follow the drag. Only the release is
  // held back: the dots disappear and the cage stays at its rest position.
  cast->PressAt({0, -10});
  EXPECT_TRUE(On(cast->mDotParentRoot));
  cast->DragTo({0, -6});
  cast->Release();
  EXPECT_FALSE(On(cast->mDotParentRoot));
  EXPECT_EQ(cast->mCastCtrl->transform()->localPosition(), (engine::Vec3{0, 0, 0}));

  ASSERT_TRUE(Tap("CatchGuide"));
  // The first tap only moves on to the next step. The run is handed back after "endGuide", with
  // the gate, the spot and the finished list all updated together.
  EXPECT_TRUE(run->IsHasGuide);
  ASSERT_TRUE(Tap("endGuide"));
  EXPECT_FALSE(run->IsHasGuide);
  EXPECT_TRUE(run->mIsCanCatch);
  EXPECT_FALSE(spot->mIsPasue);
  const auto& done = user->mFinishedGuideGroupList;
  EXPECT_NE(std::find(done.begin(), done.end(), CatchUIDialog::kGuideGroup), done.end());
  Seconds(1);
  // The timer is compared with its value from the frozen phase, which shows that it continues from
  // there.
  EXPECT_LT(run->mCurDownTime, t);
  // Later rustles no longer stop the run.
  Seconds(6);
  // The six seconds leave time for more rustles, which must neither close the gate nor start
  // tutorial mode again.
  EXPECT_TRUE(run->mIsCanCatch);
  EXPECT_FALSE(run->IsHasGuide);
}

TEST_F(CatchTest, TheDragSetsTheThrowForce) {
  CatchUIDialog* run = OpenCatch();
  CastController* cast = run->mCastCtrl.get();
  // The drag is measured from this point, so each case passes the start plus its drag, not the
  // drag alone.
  cast->mStartPoint = {1, 1};
  struct Case {
    engine::Vec2 drag;
    engine::Vec2 force;
  };
  // The whole vector is shortened, not just its horizontal part, so the direction is kept. Length
  // 5 times 1.9 / 3 is about 3.17; with direction (0.6, 0.8) this gives (1.9, 2.53).
  const float cut = 5.f * 1.9f / 3.f;  // (3, 4): the horizontal 3 is cut to 1.9
  // Force is the limited drag times 0.75 plus an upward 3.5. A drag of (3, 0) is cut to 1.9 and
  // gives 1.425 sideways; (0, 10) is cut to length 5 and gives 3.75 + 3.5 = 7.25; (0, -2) gives
  // -1.5 + 3.5 = 2. A drag of almost zero length must still give the plain 3.5.
  for (const Case& c : {Case{{0.000001f, 0}, {0, 3.5f}}, Case{{3, 0}, {1.425f, 3.5f}}, Case{{-3, 0}, {-1.425f, 3.5f}},
                        Case{{0, 10}, {0, 7.25f}}, Case{{0, -2}, {0, 2.f}},
                        Case{{3, 4}, {0.6f * cut * 0.75f, 0.8f * cut * 0.75f + 3.5f}}}) {
    const engine::Vec2 f = cast->ForceOf(engine::Vec2{1, 1} + c.drag);
    EXPECT_NEAR(f.x, c.force.x, 1e-4f) << c.drag.x << "," << c.drag.y;
    EXPECT_NEAR(f.y, c.force.y, 1e-4f) << c.drag.x << "," << c.drag.y;
  }
}

TEST_F(CatchTest, TheDotsShrinkAlongTheArcToAMarkedLastDot) {
  CatchUIDialog* run = OpenCatch();
  CastController* cast = run->mCastCtrl.get();
  ASSERT_EQ(cast->mDotsList.size(), 30u);
  EXPECT_FLOAT_EQ(cast->mDotsList[0]->transform()->localScale().x, 2.f);
  float smallest = 2;
  // The last dot is left out because it has its own sprite and a flattened shape, checked
  // separately below.
  for (size_t i = 1; i + 1 < cast->mDotsList.size(); ++i) {
    const float s = cast->mDotsList[i]->transform()->localScale().x;
    EXPECT_LE(s, cast->mDotsList[i - 1]->transform()->localScale().x);
    smallest = std::min(smallest, s);
  }
  // The scale falls from 2 towards 0.8 and may pass below it by less than one step of 2/30, so the
  // smallest dot lies between about 0.733 and 0.8.
  EXPECT_GT(smallest, 0.8f - 2.f / 30.f);
  EXPECT_LE(smallest, 0.8f + 1e-5f);
  engine::GameObject* last = cast->mDotsList.back().get();
  EXPECT_NEAR(last->transform()->localScale().y, last->transform()->localScale().x * 0.87f, 1e-5f);
  ASSERT_NE(last->GetComponent<engine::SpriteRenderer>()->sprite, nullptr);
  EXPECT_EQ(last->GetComponent<engine::SpriteRenderer>()->sprite, cast->mLastDot);

  // The arc: dot i steps by force * t - (0, 9 t^2) with t = 0.03 (i + 1).
  const engine::Vec3 origin{1, -10, -5};
  cast->UpdateDots(origin, {0.5f, 6});
  engine::Vec2 p{origin.x, origin.y};
  // Each dot adds to the one before it, so `p` runs along the arc. For i = 0, t is 0.03 and the
  // step is (0.015, 0.18 - 0.0081), which puts the first dot at about (1.015, -9.828). The
  // fixture's DragFor inverts this same sum, so the two must change together.
  for (size_t i = 0; i < cast->mDotsList.size(); ++i) {
    const float t = 0.03f * static_cast<float>(i + 1);
    p += engine::Vec2{0.5f * t, 6 * t - 9 * t * t};
    const engine::Vec3 w = cast->mDotsList[i]->transform()->position();
    EXPECT_NEAR(w.x, p.x, 1e-3f) << i;
    EXPECT_NEAR(w.y, p.y, 1e-3f) << i;
    EXPECT_FLOAT_EQ(cast->mDotsList[i]->transform()->localPosition().z, i + 1 == cast->mDotsList.size() ? 0.1f : 0.f);
  }
}

TEST_F(CatchTest, TheCageFliesToItsTargetAndResetsAfterAMiss) {
  CatchUIDialog* run = OpenCatch();
  CatchCastItemCtrl* cage = run->mCastCtrl->mCastCtrl.get();
  const engine::Vec3 at = cage->transform()->position();
  struct Case {
    engine::Vec3 target;
    const char* side;
    float duration;
  };
  // A target at x = 0 counts as the right-hand case and gets "2", while -0.01 gets the empty name.
  // One unit up takes 0.5 seconds and twenty take 1. No frame runs between the calls, so each
  // flight starts from the same place and only the last one is actually flown.
  for (const Case& c : {Case{{0, at.y + 1, at.z}, "2", 0.5f}, Case{{-0.01f, at.y + 1, at.z}, "", 0.5f},
                        Case{{0, at.y + 20, at.z}, "2", 1.f}}) {
    EXPECT_FLOAT_EQ(cage->StartFly(c.target), c.duration);
    EXPECT_EQ(cage->mAnimName, c.side);
  }
  // Slightly longer than the one-second flight, so the cage has landed when its position is read.
  Seconds(1.05f);
  const engine::Vec3 landed = cage->transform()->position();
  EXPECT_NEAR(landed.y, at.y + 20, 1e-3f);
  // The cage ends at depth -9 whatever depth the target had.
  EXPECT_FLOAT_EQ(landed.z, -9.f);
  // Reports a miss by hand, since StartFly was called directly on the cage. Within 0.6 seconds the
  // cage must be back at its rest position and idle animation.
  run->mCastCtrl->EndFlay(false);
  Seconds(0.6f);
  EXPECT_EQ(cage->transform()->localPosition(), (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(cage->mCageAnim->AnimationName(), "daiji");
}

TEST_F(CatchTest, ReleasingWhileATutorialStepIsCurrentThrowsNothing) {
  CatchUIDialog* run = OpenCatch();
  CastController* cast = run->mCastCtrl.get();
  GuideManager* guide = GuideManager::Instance();
  ASSERT_NE(guide, nullptr);
  cast->PressAt({0, -10});
  cast->DragTo({0, -6});
  // An empty step is enough: the release looks at whether a step is current, not at what it
  // contains. It is taken away right after the release, before any frame can run with it.
  guide->mCurGuide = std::make_shared<GuideItem>();
  cast->Release();
  guide->mCurGuide.reset();
  EXPECT_FALSE(On(cast->mDotParentRoot));
  // A real throw would have closed the gate at once, so an open gate shows that the release was
  // ignored.
  EXPECT_TRUE(run->mIsCanCatch);
  Seconds(0.5f);
  EXPECT_EQ(cast->mCastCtrl->transform()->localPosition(), (engine::Vec3{0, 0, 0}));
}

TEST_F(CatchTest, APointerDragOnTheSceneThrowsTheCageAtASpot) {
  CatchUIDialog* run = OpenCatch();
  CatchVoiceWidget* spot = WaitForSpot(run);
  ASSERT_NE(spot, nullptr);
  CastController* cast = run->mCastCtrl.get();
  const engine::Vec3 cage = cast->mCastCtrl->transform()->position();
  const engine::Vec2 from{cage.x, cage.y};
  // The same drag that ThrowAt computes, but sent below through the input system, so the hit test
  // and the throw surface's event handling are covered as well.
  const engine::Vec2 to = from + DragFor(*cast, from, Pos(spot));
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  // Pointer events use screen positions while the drag is computed in world units, so each point
  // goes through the main camera first.
  const auto screen = [&](engine::Vec2 w) {
    const engine::Vec3 p = camera->WorldToScreenPoint({w.x, w.y, 0});
    return engine::Vec2{p.x, p.y};
  };
  using E = engine::PointerEvent;
  engine::Input::Inject({E::Type::Down, 0, screen(from)});
  backend->Step();
  EXPECT_TRUE(On(cast->mDotParentRoot)) << "the press did not reach the throw surface";
  // The drag arrives in four equal parts with a frame for each. At i = 4 the pointer is exactly on
  // `to`, so the release does not move the aim.
  for (int i = 1; i <= 4; ++i) {
    engine::Input::Inject({E::Type::Move, 0, screen(from + (to - from) * (static_cast<float>(i) / 4.f))});
    backend->Step();
  }
  engine::Input::Inject({E::Type::Up, 0, screen(to)});
  backend->Step();
  EXPECT_FALSE(On(cast->mDotParentRoot));
  EXPECT_FALSE(run->mIsCanCatch) << "no throw on release";
  ASSERT_TRUE(StepUntil([] { return Dialog<ShowRewardMantisDialog>(Constant::ShowRewardMantisDialog) != nullptr; }));
  EXPECT_EQ(run->mCatchMantisInfos.size(), 1u);
}

TEST_F(CatchTest, TheDragHintShowsAfterFiveIdleSecondsAndHidesWhileATouchOrTheMouseIsHeld) {
  CatchUIDialog* run = OpenCatch();
  GuideHand* hint = run->mGuideHand.get();
  ASSERT_NE(hint, nullptr);
  EXPECT_FALSE(On(hint->gameObject()));
  // The hint is due after five idle seconds: it is still hidden at 4.5 and visible at 5.5.
  Seconds(4.5f);
  EXPECT_FALSE(On(hint->gameObject()));
  Seconds(1);
  EXPECT_TRUE(On(hint->gameObject()));
  using E = engine::PointerEvent;
  struct Case {
    int pointer;
    const char* what;
  };
  // Each case begins with the hint visible, from the check above or from the end of the previous
  // case, so the press has something to hide.
  for (const Case& c : {Case{0, "touch"}, Case{engine::Input::kMousePointer, "mouse"}}) {
    // Pressed on the close button's corner, away from the throw surface's own handling.
    engine::Input::Inject({E::Type::Down, c.pointer, {5, 5}});
    backend->Step();
    EXPECT_FALSE(On(hint->gameObject())) << c.what;
    // Longer than the five-second wait, so the hint would be back by now if holding the pointer
    // counted as idle.
    Seconds(6);
    EXPECT_FALSE(On(hint->gameObject())) << c.what << " held: no hint";
    engine::Input::Inject({E::Type::Up, c.pointer, {5, 5}});
    backend->Step();
    // After the release the wait starts again, and 5.2 seconds is just enough for the hint to
    // return.
    Seconds(5.2f);
    EXPECT_TRUE(On(hint->gameObject())) << c.what;
  }
}

}  // namespace
}  // namespace game::testing
