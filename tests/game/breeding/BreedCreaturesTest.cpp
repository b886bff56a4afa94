/*
 * Steps the breeding ground frame by frame and checks how coins, food pellets, the snail, the
 * butterfly, the intruder and the defender act on each other and on the player's gold and
 * experience. The fixture's helpers put a coin or pellet into flight and hand it to the manager;
 * Run then lets time pass, and the tests read the outcome from the object's state and from Props.
 * Tests that need their own static rows Set them and call Load before they create any unit. User
 * state such as the perk, finished guides, cooldowns and strengthen levels is written straight
 * into user.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "BreedGroundHarness.hpp"
#include "engine/ui/Text.hpp"
#include "game/battlefield/BattleBaseObjectUnit.hpp"
#include "game/model/RunningManager.hpp"

namespace game::testing {
namespace {

class BreedCreaturesTest : public BreedGroundTest {
 protected:
  // The start position is set before StartAnim, which takes the target as arguments; a pellet
  // reads its target from mTargetPos instead. mIsInitFinish is set by hand, as no view is created
  // here.
  std::shared_ptr<BattleEffectGoldData> Coin(engine::Vec3 from, engine::Vec3 to, int64_t gold = 50) {
    auto c = std::make_shared<BattleEffectGoldData>();
    c->Init();
    c->mGoldNum = gold;
    c->mStartPos = from;
    c->StartAnim(to.x, to.y);
    c->mIsInitFinish = true;
    manager->AddBattleObjectData(c);
    return c;
  }
  std::shared_ptr<BattleEffectFoodData> Pellet(engine::Vec3 from, engine::Vec3 to) {
    auto f = std::make_shared<BattleEffectFoodData>();
    f->Init();
    f->mStartPos = from;
    f->mTargetPos = to;
    f->StartAnim();
    f->mIsInitFinish = true;
    manager->AddBattleObjectData(f);
    return f;
  }
  // Switching the perk off removes the entry instead of storing a 0.
  void Perk(bool on) {
    if (on) user->mProps["VipBreed"] = 1;
    else user->mProps.Erase("VipBreed");
  }
  // Group 102 is the gold tutorial. Until it is in the list a landed coin waits without end, so
  // tests about vanishing must call this first.
  void GoldGuideDone() { user->mFinishedGuideGroupList.push_back(102); }
  bool InList(const BattleBaseObjectData& o) const {
    return BreedManager::IsUnitInList(o, manager->mBattleObjectList);
  }
};

// Keeps each command in order, repeats included, so comparing with a list of one entry also proves
// that the command came only once.
struct RecordingGuide : GuideSeam {
  std::vector<GuideCommand> finished, triggered;
  void FinishedCommand(GuideCommand c) override { finished.push_back(c); }
  void TriggerCommand(GuideCommand c) override { triggered.push_back(c); }
};

TEST_F(BreedCreaturesTest, CoinFliesLandsAndWaitsWhileTheGoldTutorialIsOpen) {
  auto coin = Coin({0, 0, 0}, {3, 0, 0});
  Run(0.5f);
  // The states seen in these tests: 1 in flight, 2 landed, 3 vanishing, 5 gone.
  EXPECT_EQ(coin->mBoxState, 1);
  EXPECT_NEAR(coin->mPos.x, 2.5f, 1e-4f);
  Run(0.1f);  // 3 units at 5 per second: landed after 0.6 s
  EXPECT_EQ(coin->mBoxState, 2);
  EXPECT_EQ(coin->mPos.x, 3.f);
  EXPECT_EQ(manager->GetNearestGold(nullptr), coin);
  // Three times the ten seconds after which a coin would vanish with the tutorial done.
  Run(30);
  EXPECT_EQ(coin->mBoxState, 2);
  EXPECT_FALSE(coin->mIsPick);
}

TEST_F(BreedCreaturesTest, UnclaimedCoinVanishesAfterTenSecondsAndThenPaysNothing) {
  GoldGuideDone();
  // Start equals target, so the coin lands in its first frame and its ten seconds begin almost at
  // once: still there after 9.9 s in all, vanishing after 10.1 s.
  auto coin = Coin({0, 0, 0}, {0, 0, 0});
  Run(0.1f);
  ASSERT_EQ(coin->mBoxState, 2);
  Run(9.8f);
  EXPECT_EQ(coin->mBoxState, 2);
  Run(0.2f);
  EXPECT_EQ(coin->mBoxState, 3);
  // Vanishing sets the same flag as a pick, and the tap below then finds the coin already taken.
  EXPECT_TRUE(coin->mIsPick);
  const int64_t gold = Props("Gold");
  coin->Pick();  // a tap on a vanishing coin
  EXPECT_EQ(Props("Gold"), gold);
  Run(1.2f);
  EXPECT_FALSE(coin->mIsActive);
  EXPECT_EQ(coin->mBoxState, 5);
  EXPECT_FALSE(InList(*coin));
}

TEST_F(BreedCreaturesTest, CoinChosenBySnailNeverVanishes) {
  GoldGuideDone();
  auto coin = Coin({0, 0, 0}, {0, 0, 0});
  // Set by hand without any snail on the ground, so the flag alone must hold the coin for twice
  // its usual life.
  coin->mIsWoNiuPIcking = true;
  Run(20);
  EXPECT_EQ(coin->mBoxState, 2);
  EXPECT_FALSE(coin->mIsPick);
}

TEST_F(BreedCreaturesTest, TapPaysOnceAndFinishesTheTutorialStep) {
  auto guide = std::make_shared<RecordingGuide>();
  GuideSeam::Install(guide);
  manager->mIsGuidePickGold = true;
  auto coin = Coin({0, 0, 0}, {1, 0, 0}, 40);
  // 1 unit at 5 per second takes 0.2 s, so the coin has landed before the taps.
  Run(0.3f);
  const int64_t gold = Props("Gold");
  coin->Pick();
  coin->Pick();
  EXPECT_EQ(Props("Gold"), gold + 40);
  EXPECT_FALSE(manager->mIsGuidePickGold);
  EXPECT_EQ(guide->finished, std::vector<GuideCommand>{GuideCommand::WaitPickGold});
  Run(1.2f);
  EXPECT_FALSE(coin->mIsActive);
}

TEST_F(BreedCreaturesTest, FlightStartsWithTheFrameTimeLeftAfterTheAppearDelay) {
  auto coin = Coin({0, 0, 0}, {3, 0, 0});
  coin->mAppearDelayTimer = 0.25f;
  // Called directly so that the delay of 0.25 s ends inside one single frame of 0.3 s.
  manager->BattleUpdate(0.3f);
  EXPECT_NEAR(coin->mPos.x, 0.25f, 1e-4f);  // 0.05 s at 5 per second
}

TEST_F(BreedCreaturesTest, PelletLandsOnItsTargetInTheWalkingAreaAndStaysUntilEaten) {
  const engine::Vec3 target{2, -1, 0};
  // Checks the premise: the landing spot must really lie in the walking area for the test to mean
  // what its name says.
  ASSERT_TRUE(manager->SaunterArea().Contains(target.x, target.y));
  auto food = Pellet({0, 5, 0}, target);
  auto still = Pellet({1, 1, 0}, {1, 1, 0});
  still->mAppearDelayTimer = 0.1f;
  Run(0.1f);
  EXPECT_EQ(still->mBoxState, 1);  // the delay took the whole frame
  Run(0.1f);
  EXPECT_EQ(still->mBoxState, 2);  // start equals target: lands in its first frame
  Run(0.6f);
  EXPECT_EQ(food->mBoxState, 2);
  EXPECT_EQ(food->mPos.x, target.x);
  EXPECT_EQ(food->mPos.y, target.y);
  // Food has no life span like a coin's. Both pellets have landed by now, and the query without a
  // creature gives the one added first.
  Run(100);
  EXPECT_TRUE(food->mIsActive);
  EXPECT_EQ(manager->GetNearestFood(nullptr), food);
}

TEST_F(BreedCreaturesTest, SnailPickingTime) {
  struct Case {
    const char* name;
    bool perk;
    int buildLevel;  // 0: no snail building
    float seconds;
  };
  // Raises the snail's power from 10 to 20 for building type 5 at level 1, which halves the
  // picking time from 10 s to 5 s, just as the perk does.
  Set(StaticDataInterface::Build, {{{"BuildTypeId", "5"}, {"Level", "1"}, {"AttributeValues", "20"}}});
  Load();
  for (const Case& c : {Case{"power 10", false, 0, 10}, Case{"perk", true, 0, 5}, Case{"building power 20", false, 1, 5}}) {
    SCOPED_TRACE(c.name);
    manager->BindScene(scene);
    Run(0.3f);
    Perk(c.perk);
    // Drops the building of an earlier case, as user outlives the loop's rounds.
    user->mMantisBuildInfos.clear();
    if (c.buildLevel > 0) {
      auto b = std::make_shared<MantisBuildInfo>();
      b->buildID = 5;
      b->buildLevel = c.buildLevel;
      user->mMantisBuildInfos[5] = b;
    }
    auto snail = manager->CreateGolderData();
    snail->mIsInitFinish = true;
    snail->mPos = {0.5f, 0, 0};  // exactly 0.5 away counts as reached
    auto coin = Coin({0, 0, 0}, {0, 0, 0}, 50);
    const int64_t gold = Props("Gold");
    float paidAt = -1, paidX = -1;
    // The clock runs on from case to case, so times are measured from here.
    const float start = now;
    Run(11, [&](float t) {
      // Keeps only the first moment the gold changes. The run goes on to 11 s, so the total
      // checked afterwards would also show a second payment.
      if (paidAt >= 0 || Props("Gold") == gold) return;
      paidAt = t - start;
      paidX = snail->mPos.x;
    });
    EXPECT_EQ(Props("Gold"), gold + 50);
    // Two frames to land and choose the coin, then the picking time.
    EXPECT_GE(paidAt, c.seconds);
    EXPECT_LE(paidAt, c.seconds + 0.35f);
    EXPECT_EQ(paidX, 0.5f);  // it never had to walk
  }
}

TEST_F(BreedCreaturesTest, SnailWalksToALandedCoinAndStandsWhileCoinsFly) {
  auto snail = manager->CreateGolderData();
  snail->mIsInitFinish = true;
  snail->mPos = {-3, 0, 0};
  // With no waiting time left, only the flying coin can be what keeps the snail standing.
  snail->mWaitTimer = 0;
  auto coin = Coin({3, 0, 0}, {3, 2.9f, 0}, 1);
  // Slows the coin after its flight has begun: 2.9 units at 0.5 per second take 5.8 s, so it is
  // still flying after 1 s and has landed after 7 s.
  coin->mFlySpeed = 0.5f;
  Run(1);
  EXPECT_EQ(snail->mCurMantisActionType, MantisActionType::Nothing);  // no saunter while a coin flies
  EXPECT_EQ(snail->mPos.x, -3.f);
  Run(6);
  ASSERT_EQ(coin->mBoxState, 2);
  const int64_t gold = Props("Gold");
  Run(3);  // about 7 units at 4 per second, then a short pick
  EXPECT_EQ(Props("Gold"), gold + 1);
}

TEST_F(BreedCreaturesTest, ButterflyTaps) {
  // The fraction is dropped before the perk doubles the reward: 12.7 pays 12, and with the perk
  // 24, where doubling first would give 25.
  RunningManager::Instance->mFinialAttributes[AttributeType::ButterflyCreateExp] = 12.7f;
  struct Case {
    const char* name;
    int64_t cooldown;
    bool perk;
    int taps;
    int64_t exp;  // gained
  };
  for (const Case& c : {Case{"two taps in one frame pay once", 0, false, 2, 12},
                        Case{"cooldown saved before the load", 30, false, 1, 0},
                        Case{"perk pays at once, doubled", 0, true, 0, 24}}) {
    SCOPED_TRACE(c.name);
    Perk(c.perk);
    user->mButterflyCD = c.cooldown;
    manager->BindScene(scene);  // a scene load: the new butterfly waits on its perch
    auto fly = manager->CreateButterflyData();
    fly->mIsInitFinish = true;
    const int64_t exp = Props("Exp");
    for (int i = 0; i < c.taps; ++i) fly->GetReward();  // before the ground's first step
    Run(0.5f);
    EXPECT_EQ(Props("Exp") - exp, c.exp);
    // A paid reward starts a cooldown of 120. The value is expected whole after 0.5 s, and a saved
    // 30 stays 30, so running the ground does not count it down.
    if (c.exp > 0) EXPECT_EQ(user->mButterflyCD, 120);
    else EXPECT_EQ(user->mButterflyCD, c.cooldown);
  }
}

// Two separate things stop a reward, the cooldown and not being on the perch. The cooldown is
// cleared near the end so that only the second is left to refuse the tap.
TEST_F(BreedCreaturesTest, PaidButterflyFliesOffAndATapPaysNothing) {
  RunningManager::Instance->mFinialAttributes[AttributeType::ButterflyCreateExp] = 5;
  auto fly = manager->CreateButterflyData();
  fly->mIsInitFinish = true;
  fly->GetReward();
  Run(2.5f);  // back on the perch at once, sees the cooldown, rests its first 2 s, then flies
  EXPECT_FALSE(fly->mIsWait);
  EXPECT_EQ(fly->mCurMantisActionType, MantisActionType::Saunter);  // flying about the sky
  user->mButterflyCD = 0;  // even with the cooldown over, only a waiting butterfly pays
  const int64_t exp = Props("Exp");
  fly->GetReward();
  EXPECT_EQ(Props("Exp"), exp);
}

TEST_F(BreedCreaturesTest, IntrusionFromStartToTheDefendersWin) {
  // Id 9 is the row that UnicornBeetle reads, so at level 1 the defender strikes for 6.
  Set(StaticDataInterface::StrengthenLevel, {{{"Id", "9"}, {"Level", "1"}, {"ATRValue", "6"}}});
  Load();
  user->mStrengthInfos[StrengthType::UnicornBeetle] = 1;
  auto guide = std::make_shared<RecordingGuide>();
  GuideSeam::Install(guide);
  manager->StartIntrusion();
  ASSERT_TRUE(manager->mIsIntrusion);
  auto intruder = std::dynamic_pointer_cast<BattleIntruderObjectData>(manager->mIntruder.lock());
  ASSERT_NE(intruder, nullptr);
  EXPECT_EQ(intruder->GetMaxHp(), 20);  // level 3's multiple 2 times HP 10
  EXPECT_EQ(intruder->mCampType, BattleObjectCampType::ENEMY);
  EXPECT_EQ(scene->warnings, std::vector<bool>{true});
  EXPECT_EQ(guide->triggered, std::vector<GuideCommand>{GuideCommand::Intruder});

  auto defender = manager->CreateDefenderData();
  defender->mIsInitFinish = true;
  // The reach is strictly less than 1, so in the first short frame the defender walks and does no
  // damage.
  defender->mPos = {intruder->mPos.x + 1, intruder->mPos.y, 0};  // exactly 1: not in reach yet
  intruder->mWaitTimer = 100;  // stands still for the first strikes
  manager->BattleUpdate(0.01f);
  EXPECT_EQ(defender->mMantisUnitState, MantisUnitState::WALK);
  EXPECT_EQ(intruder->GetCurHp(), 20);
  std::vector<float> strikes;
  float hp = intruder->GetCurHp();
  const int64_t gold = Props("Gold");
  // Notes the time whenever the intruder's HP changes. 20 HP fall to 14, 8 and 2, and the fourth
  // strike ends it well within 10 s; a strike after death that changed HP would add a fifth entry.
  Run(10, [&](float t) {
    if (intruder->GetCurHp() != hp) strikes.push_back(t);
    hp = intruder->GetCurHp();
  });
  // 6 a strike: the fourth one kills; the first comes at once, then one every 2 s.
  ASSERT_EQ(strikes.size(), 4u);
  EXPECT_LT(strikes[0], 0.2f);
  // The 2 s cooldown runs out, and the strike follows in the next frame.
  for (size_t i = 1; i < strikes.size(); ++i) {
    EXPECT_GE(strikes[i] - strikes[i - 1], 2.f - 1e-3f);
    // One cooldown of 2 s, plus the frame in which it runs out and the frame of the strike.
    EXPECT_LE(strikes[i] - strikes[i - 1], 2.21f);
  }
  EXPECT_TRUE(intruder->IsDead());
  EXPECT_EQ(Props("Gold"), gold + 70);  // the intruder's reward
  // The reward is paid at death, but the intrusion lasts until the intruder is no longer active.
  // No view exists here, so the test clears mIsActive itself.
  EXPECT_TRUE(manager->mIsIntrusion);
  intruder->mIsActive = false;  // its view ends the death animation
  manager->BattleUpdate(0.1f);
  EXPECT_FALSE(manager->mIsIntrusion);
  EXPECT_EQ(scene->warnings, (std::vector<bool>{true, false}));
  // Without an intrusion the defender only saunters.
  bool sauntered = false;
  // Collected over all frames, since the defender may be resting again when the run ends.
  Run(8, [&](float) { sauntered |= defender->mCurMantisActionType == MantisActionType::Saunter; });
  EXPECT_TRUE(sauntered);
}

TEST_F(BreedCreaturesTest, ManagerPowersAndGoldNum) {
  Set(StaticDataInterface::StrengthenLevel,
      {{{"Id", "8"}, {"Level", "2"}, {"ATRValue", "3.5"}}, {{"Id", "9"}, {"Level", "2"}, {"ATRValue", "7"}}});
  Load();
  // 10 is the snail's power without a snail building.
  EXPECT_EQ(manager->GetWoNiuPower(), 10);
  // The rows exist only for level 2, and user has no level yet, so the power is 0 and not an
  // error. Once the level is 2, Id 8 feeds this power and Id 9 the beetle's attack.
  EXPECT_EQ(manager->GetDriveAwayEnemyPower(), 0);  // no strengthen level yet
  user->mStrengthInfos[StrengthType::DriveAwayEnemyPower] = 2;
  user->mStrengthInfos[StrengthType::UnicornBeetle] = 2;
  EXPECT_EQ(manager->GetDriveAwayEnemyPower(), 3.5f);
  EXPECT_EQ(manager->GetUnicornBeetleAttack(), 7);
  EXPECT_EQ(manager->GetCurGoldNum("missing"), 1);  // at least 1
}

TEST_F(BreedCreaturesTest, EnemyByConfigIsKeptInsideTheBackground) {
  // The point lies beyond the right and the lower edge, so each coordinate is moved to its own
  // edge.
  auto e = manager->CreateEnemyDataByConfig({{"EnemyId", std::string("E1")}, {"Position", engine::Vec3{50, -50, 0}}});
  EXPECT_EQ(e->mUnitId, "E1");
  EXPECT_EQ(e->mPos.x, scene->mBgArea.right);
  EXPECT_EQ(e->mPos.y, scene->mBgArea.down);
  EXPECT_EQ(e->mCampType, BattleObjectCampType::ENEMY);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(BreedCreaturesTest, HeroPlateShowsStarsWithinTheirGroupOfFive) {
  scene->mCamera.mIsInShenPin = true;  // hero views show only in the hero area
  auto info = std::make_shared<MyHeroMantisInfo>();
  info->uid = 9;
  info->ID = "H1";
  info->level = 7;
  auto hero = manager->CreateMantisHeroData(info);
  auto* obj = engine::GameObject::Create("Hero");
  auto* config = obj->AddComponent<BattleUnitConfig>();
  auto* canvas = obj->AddComponent<UnitCanvasComponent>();
  config->mUnitCanvasComponent = canvas;
  canvas->mTextHeroLevel = engine::GameObject::Create("Level", obj->transform())->AddComponent<engine::Text>();
  canvas->mTextHeroStar = engine::GameObject::Create("Star", obj->transform())->AddComponent<engine::Text>();
  auto view = std::make_shared<BattleBaseObjectUnit>();
  view->Init(hero, obj, 0);
  hero->mIsInitFinish = true;
  // The plate shows (star - 1) % 5 + 1: 7 gives 2 and 11 gives 1. A plain star % 5 would show 0
  // for 5 and 10, the full groups.
  for (auto [star, shown] : {std::pair{5, "5"}, {7, "2"}, {10, "5"}, {11, "1"}}) {
    SCOPED_TRACE(star);
    // The hero shares this info object, so a change made after its creation must reach the plate
    // in the next frame.
    info->star = star;
    Run(0.1f);
    EXPECT_EQ(canvas->mTextHeroStar->text, shown);
    EXPECT_EQ(canvas->mTextHeroLevel->text, "Lv7");
  }
}

}  // namespace
}  // namespace game::testing
