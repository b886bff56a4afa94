/*
 * Steps the breeding ground in fixed frames and checks what its mantises decide, how courtships
 * turn into eggs, and what survives a change of scene. A test spawns mantises, sets the timers and
 * flags that steer the next decision, then either runs whole frames or calls a single step to look
 * at one decision alone. The manager holds the objects on the ground while the player model holds
 * mantises, eggs and hunger, so many checks compare the two. Random picks follow the harness seed,
 * and checks on them accept a range or each allowed outcome.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "BreedGroundHarness.hpp"

namespace game::testing {
namespace {

using MA = MantisActionType;

TEST_F(BreedGroundTest, AutoBreedingLaysAnEggInSlotZeroAndSpacesTheNextCourtship) {
  user->mIsOpenAutoBreed = true;
  auto a = Spawn("A", {-1, 0, 0});
  auto b = Spawn("B", {1, 0, 0});
  std::vector<float> courtships;
  float egg = -1;
  // Remembers the previous frame, so a courtship is recorded once, on the frame it starts, however
  // many frames it lasts.
  bool wasLove = false;
  // 40 s holds two courtships and no third: they start at about 2 s and 22 s or a little later,
  // and the next could not start before about 42 s.
  Run(40, [&](float t) {
    const bool love = a->mCurMantisActionType == MA::Love || b->mCurMantisActionType == MA::Love;
    if (love && !wasLove) courtships.push_back(t);
    wasLove = love;
    if (egg < 0 && user->mMantisEggInfos.Contains(0)) egg = t;
  });
  ASSERT_FALSE(courtships.empty());
  // Both stand idle for their first 2 s, then the first courtship starts.
  EXPECT_NEAR(courtships[0], 2.0f, 0.11f);
  // Walk together (2 apart at speed 1 each), 4 s of courtship, then the egg.
  ASSERT_GT(egg, 0);
  // With the start at 2 s the egg is due between 6 and 8 s. The pair closes its gap of 2 in at
  // most a second, and the courtship takes 4 s after that.
  EXPECT_GE(egg, courtships[0] + 4.0f);
  EXPECT_LE(egg, courtships[0] + 6.0f);
  EXPECT_EQ(user->mMantisEggInfos.at(0)->slotIndex, 0);
  // The nest hid the egg while the mother walked, and showed it after she laid, with one sound.
  ASSERT_GE(scene->nestShows.size(), 2u);
  EXPECT_EQ(scene->nestShows[0], std::make_pair(0, false));
  EXPECT_EQ(scene->nestShows[1], std::make_pair(0, true));
  ASSERT_GE(courtships.size(), 2u);
  // Auto breeding leaves at least 20 s between two starts. The 0.01 absorbs the rounding of the
  // summed frame times.
  EXPECT_GE(courtships[1], courtships[0] + 20.0f - 0.01f);
  EXPECT_TRUE(user->mMantisEggInfos.Contains(1));  // the next egg fills the next slot
  EXPECT_EQ(user->mMantisEggInfos.size(), 2u);
  EXPECT_EQ(scene->CountBubbles(MantisBubbleType::LOVE_SUCCESS), 4);  // both, for each egg
  EXPECT_EQ(scene->sounds, 2);
}

// The nest is free when the pair starts and taken when it finishes, which shows that a courtship
// reserves nothing and that the slot is looked up again at its end.
TEST_F(BreedGroundTest, ACourtshipThatLosesItsSlotFails) {
  scene->mBreedNestNum = 1;
  auto a = Spawn("A", {0, 0, 0});
  auto b = Spawn("B", {0.9f, 0, 0});
  Run(2.5f);  // past the first wait; both saunter or play
  // Dropped next to each other (1.5 apart would be too far; a drop courts where they stand).
  a->StartControlled();
  // A gap of 0.9 is within the reach of a drop. At 1.0 a drop starts nothing, as the next test
  // shows.
  a->mPos = {b->mPos.x + 0.9f, b->mPos.y, 0};
  a->EndControlled();
  // This call looks for a partner near the drop; ending the control comes before it, in the order
  // a real drag uses.
  a->ControllMoveFinishFunc();
  ASSERT_EQ(a->mCurMantisActionType, MA::Love);
  ASSERT_EQ(b->mCurMantisActionType, MA::Love);
  Run(1);
  // Another egg takes the only nest meanwhile.
  ApiHelper::GenerateEgg(a->Uid(), b->Uid(), 0);
  ASSERT_TRUE(user->mMantisEggInfos.Contains(0));
  const size_t eggs = user->mMantisEggInfos.size();
  Run(4);
  // One failure bubble for each partner.
  EXPECT_EQ(scene->CountBubbles(MantisBubbleType::LOVE_FAILED), 2);
  EXPECT_EQ(scene->CountBubbles(MantisBubbleType::LOVE_SUCCESS), 0);
  EXPECT_EQ(user->mMantisEggInfos.size(), eggs);
  EXPECT_NE(a->mCurMantisActionType, MA::Breed);
  EXPECT_NE(b->mCurMantisActionType, MA::Breed);
  EXPECT_NE(a->mCurMantisActionType, MA::Love);
}

// The same distance of 1.0 is tried twice, first without and then with the tutorial's flag, so the
// flag alone makes the difference.
TEST_F(BreedGroundTest, DropTooFarAwayDoesNotCourt) {
  auto a = Spawn("A", {0, 0, 0});
  auto b = Spawn("B", {1.0f, 0, 0});
  // A long wait keeps the partner from starting something of its own.
  b->mWaitTimer = 100;
  a->ControllMoveFinishFunc();
  EXPECT_NE(a->mCurMantisActionType, MA::Love);
  manager->mIsGuideMoveTogether = true;  // the tutorial's drag step reaches below 2, and b is the mother
  a->ControllMoveFinishFunc();
  ASSERT_EQ(a->mCurMantisActionType, MA::Love);
  auto love = std::dynamic_pointer_cast<LoveExecution>(b->mCurAction);
  ASSERT_NE(love, nullptr);
  EXPECT_TRUE(love->mIsMother);
  // The flag serves one drop: the courtship it allowed has cleared it.
  EXPECT_FALSE(manager->mIsGuideMoveTogether);
}

// One situation and the choice it must lead to. The flags and the hunger are what the mantis
// finds; the action and state are what it has after a single decision.
struct DecisionRow {
  const char* name;
  bool intrusion, food, feed, autoBreed, goldGuide;
  float hunger;
  MA action;
  MantisUnitState state;
};

// Rows leave lower-ranked wishes switched on, so each result shows which one wins: fear, then
// food, then starving, then auto breeding, then a coin. Hunger of 500 still sends a mantis to eat
// while 600 does not, and with auto breeding off that row falls through to the coin.
TEST_F(BreedGroundTest, DecisionOrder) {
  const DecisionRow rows[] = {
      {"fear first", true, true, true, true, true, 0, MA::Saunter, MantisUnitState::LINE_MOVE},
      {"eat when at most 500", false, true, true, true, true, 500, MA::Eat, MantisUnitState::LINE_MOVE},
      {"not at 600", false, true, true, false, true, 600, MA::Gold, MantisUnitState::IDLE},
      {"hungry at 0 without food", false, false, true, true, true, 0, MA::Nothing, MantisUnitState::HUNGRY},
      {"auto breed", false, false, false, true, true, 800, MA::Love, MantisUnitState::WALK},
      {"coin", false, false, false, false, true, 800, MA::Gold, MantisUnitState::IDLE},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // A new manager for each row keeps the food, the intruder and the mantises of the previous row
    // out of this one. It needs its scene and the three start steps again, as in the set-up.
    BreedManager::ResetInstance();
    manager = BreedManager::Instance();
    manager->BindScene(scene);
    for (int i = 0; i < 3; ++i) manager->BattleUpdate(0.1f);
    FeedUnlocked(row.feed);
    user->mIsOpenAutoBreed = row.autoBreed;
    user->mFinishedGuideGroupList.clear();
    user->mMyMantisInfos.clear();  // two owned mantises: both count as best parents
    if (row.goldGuide) user->mFinishedGuideGroupList.push_back(102);
    auto m = Spawn("A", {0, 0, 0});
    auto partner = Spawn("B", {3, 0, 0});
    partner->mWaitTimer = 100;
    // Both timers are at zero, so neither the idle wait nor the coin's pause hides the choice
    // being tested.
    m->mWaitTimer = 0;
    m->mGoldCoolDownTimer = 0;
    m->CurHunger(row.hunger);
    std::shared_ptr<BattleIntruderObjectData> intruder;
    if (row.intrusion) {
      intruder = std::make_shared<BattleIntruderObjectData>();
      manager->mIsIntrusion = true;
      manager->mIntruder = intruder;
    }
    if (row.food) {
      auto food = std::make_shared<BattleEffectFoodData>();
      food->Init();
      // State 2 is food that has landed; a falling one is not yet a target.
      food->mBoxState = 2;
      food->mPos = {2, 2, 0};
      manager->AddBattleObjectData(food);
    }
    // A single decision step and not a whole frame, so the state is read before any walking
    // changes it.
    m->UpdateAI(0.01f);
    EXPECT_EQ(m->mCurMantisActionType, row.action);
    EXPECT_EQ(m->mMantisUnitState, row.state);
  }
}

// Hunger at 0 does not lock the mantis for good: it stays put while food is still in the air and
// sets off on the frame after the food has landed.
TEST_F(BreedGroundTest, HungryMantisWaitsForTheFirstFoodThatLands) {
  FeedUnlocked(true);
  auto m = Spawn();
  m->CurHunger(0);
  m->mWaitTimer = 0;
  Run(1);
  EXPECT_EQ(m->mMantisUnitState, MantisUnitState::HUNGRY);
  EXPECT_EQ(m->mCurMantisActionType, MA::Nothing);
  auto food = std::make_shared<BattleEffectFoodData>();
  food->Init();
  food->mIsInitFinish = true;
  food->mBoxState = 1;  // still falling
  // The target is far off and the speed tiny, so the food cannot land by itself during the next
  // half second. The test lands it by hand below.
  food->mTargetPos = {0, 100, 0};
  food->mFlySpeed = 0.01f;
  manager->AddBattleObjectData(food);
  Run(0.5f);
  EXPECT_EQ(m->mCurMantisActionType, MA::Nothing);
  food->mBoxState = 2;
  Run(0.1f);
  EXPECT_EQ(m->mCurMantisActionType, MA::Eat);
  Run(6);  // walk, then 4.5 s of eating
  EXPECT_FALSE(food->mIsActive);
  // The meal lifts hunger from 0 to 300, and it drops by one a second from then on, hence the
  // tolerance of 2.
  EXPECT_NEAR(m->CurHunger(), 300, 2);  // restored, then falling again
  EXPECT_EQ(manager->GetNearestFood(nullptr), nullptr);  // dropped from the list
}

// Forces 300 decisions in a row. Feeding is locked, there is no partner and the coin is on its
// pause, so what remains is the random pick between a saunter and an action on the spot.
TEST_F(BreedGroundTest, IdlePickNeverRepeatsANonSaunterAction) {
  auto m = Spawn();
  int repeats = 0, funs = 0;
  for (int i = 0; i < 300; ++i) {
    const std::string last = m->mLastAction;
    m->mCurMantisActionType = MA::Nothing;
    m->mMantisUnitState = MantisUnitState::IDLE;
    m->mWaitTimer = 0;
    // Set again on each pass, so a coin cannot take the place of the random pick.
    m->mGoldCoolDownTimer = 100;
    m->UpdateAI(0.01f);
    const std::string pick = m->mLastAction;
    ASSERT_TRUE(pick == "Saunter" || pick == "Eat") << pick;
    // The name is compared and not the action, because a repeat keeps the name \"Eat\" although
    // the mantis saunters. A third \"Eat\" in a row is therefore turned into a saunter as well.
    if (pick == "Eat" && last == "Eat") {
      ++repeats;
      EXPECT_EQ(m->mCurMantisActionType, MA::Saunter);  // the repeat becomes a saunter, the name stays
    } else if (pick == "Eat") {
      // The pick named \"Eat\" runs the Fun action here, with its 4.5 s on the spot.
      ++funs;
      ASSERT_EQ(m->mCurMantisActionType, MA::Fun);
      auto fun = std::dynamic_pointer_cast<FunExecution>(m->mCurAction);
      ASSERT_NE(fun, nullptr);
      EXPECT_EQ(fun->mWaitTimer, 4.5f);
    } else {
      EXPECT_EQ(m->mCurMantisActionType, MA::Saunter);
    }
  }
  // Without these two checks the test could pass with neither branch ever entered.
  EXPECT_GT(repeats, 0);
  EXPECT_GT(funs, 0);
}

TEST_F(BreedGroundTest, FrameStepReachesAppendedObjectsAndKeepsInactiveHeroes) {
  // An object that counts its steps and runs its hook once. It does not call the base update, so
  // its position is changed by nothing but the test and the manager.
  struct Spawner : BattleEffectBreedDropData {
    std::function<void()> onStep;
    int steps = 0;
    void BattleUpdate(float) override {
      ++steps;
      if (onStep) onStep();
      onStep = nullptr;
    }
  };
  auto first = std::make_shared<Spawner>();
  first->Init();
  first->mIsInitFinish = true;
  auto second = std::make_shared<Spawner>();
  second->Init();
  second->mIsInitFinish = true;
  // Adds to the manager's list while the manager is walking it. A walk that held iterators or a
  // size taken beforehand would break or miss the new object.
  first->onStep = [&] { manager->AddBattleObjectData(second); };
  manager->AddBattleObjectData(first);
  auto hero = manager->CreateMantisHeroData(std::make_shared<MyHeroMantisInfo>());
  auto gone = Spawn();
  // Both are switched off before the same frame: the mantis must leave the list and the hero must
  // stay.
  hero->mIsActive = false;
  gone->mIsActive = false;
  first->mPos.y = 2000;
  manager->BattleUpdate(0.1f);
  EXPECT_EQ(second->steps, 1);  // appended during the walk, stepped in the same frame
  EXPECT_EQ(manager->mBattleObjectList.size(), 3u);  // first, hero, second
  EXPECT_EQ(manager->GetMantisNum(), 1);             // the inactive hero still counts
  // Depth is y / 1000 plus an offset for the layer: 2000 / 1000 - 22 = -20 for the effect, while
  // the hero's offset is -5.
  EXPECT_FLOAT_EQ(first->mPos.z, 2 - 22);            // effect in the default layer
  EXPECT_FLOAT_EQ(hero->mPos.z, hero->mPos.y / 1000 - 5);
  // Keys are given in the order of adding: first 1, hero 2, the removed mantis 3, then this one. A
  // removed object's key is not handed out again.
  EXPECT_EQ(second->mUniqueKey, 4);
}

TEST_F(BreedGroundTest, FreeSlotSkipsEggsAndWalkingMothers) {
  auto a = Spawn("A");
  auto b = Spawn("B");
  ApiHelper::GenerateEgg(a->Uid(), b->Uid(), 0);
  ApiHelper::GenerateEgg(a->Uid(), b->Uid(), 2);
  EXPECT_EQ(manager->GetFreeEggSlotIndex(), 1);
  // No egg lies in slot 1 yet, but a mother on her way there already claims it. With eggs in 0 and
  // 2 that leaves nothing, reported as -1.
  a->GotoBreed(1, b);
  EXPECT_TRUE(manager->IsHaveMantisUse(1));
  EXPECT_EQ(manager->GetFreeEggSlotIndex(), -1);
  EXPECT_FALSE(a->CanControlled());
}

// Two mantises that start courting on their own; the test then takes one away.
class BreedPartnerGoneTest : public BreedGroundTest {
 protected:
  // Leaves the pair one second into its courtship: it starts at about 2 s of the 3, and a gap of 4
  // closed from both sides takes 2 s, so they are still walking.
  void Court() {
    user->mIsOpenAutoBreed = true;
    a = Spawn("A", {-2, 0, 0});
    b = Spawn("B", {2, 0, 0});
    Run(3, [&](float) {
      // Switched off once the courtship has begun, so no second one can start and blur the later
      // checks.
      if (a->mCurMantisActionType == MA::Love) user->mIsOpenAutoBreed = false;
    });
    // A failed assertion here returns from this helper alone, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(a->mCurMantisActionType, MA::Love);
    ASSERT_EQ(b->mCurMantisActionType, MA::Love);
  }
  std::shared_ptr<BattleMantisObjectData> a, b;
};

TEST_F(BreedPartnerGoneTest, APartnerReleasedOnTheWayEndsTheCourtship) {
  ASSERT_NO_FATAL_FAILURE(Court());
  // Keeps the courtship itself, because the mantis moves on to another action and the test still
  // has to see this one finished.
  const auto love = std::dynamic_pointer_cast<LoveExecution>(a->mCurAction);
  ASSERT_NE(love, nullptr);
  ASSERT_EQ(love->mLoveState, 0);  // still walking together
  manager->RemoveMantisByUid(b->Uid());
  // Drops the test's own reference too, so it does not keep the released partner alive.
  b.reset();
  Run(0.5f);
  EXPECT_NE(a->mCurMantisActionType, MA::Love);
  EXPECT_TRUE(love->IsFinish());
  EXPECT_TRUE(a->CanControlled());
  EXPECT_TRUE(user->mMantisEggInfos.empty());
}

TEST_F(BreedPartnerGoneTest, AnEggWhoseMotherIsReleasedOnHerWayShowsInItsNest) {
  ASSERT_NO_FATAL_FAILURE(Court());
  std::shared_ptr<BattleMantisObjectData> mother;
  // Stops on the first frame on which either one turns mother, before she can reach the nest. The
  // limit of 80 frames, 8 s, covers the rest of the walk and the 4 s courtship.
  for (int frame = 0; frame < 80 && !mother; ++frame) {
    manager->BattleUpdate(0.1f);
    mother = a->mCurMantisActionType == MA::Breed ? a : b->mCurMantisActionType == MA::Breed ? b : nullptr;
  }
  ASSERT_NE(mother, nullptr);
  ASSERT_TRUE(user->mMantisEggInfos.Contains(0));
  ASSERT_EQ(scene->nestShows.back(), std::make_pair(0, false));  // hidden while she walks
  // The egg is in the player model already and just its picture waits for her arrival, so her
  // removal has to show it in her place.
  manager->RemoveMantisByUid(mother->Uid());
  Run(0.2f);
  EXPECT_EQ(scene->nestShows.back(), std::make_pair(0, true));
}

// Opens the toad from the start by adding its row to the harness's own, which keeps feeding at
// level 2.
class BreedToadTest : public BreedGroundTest {
 protected:
  std::vector<Cells> UnlockRows() const override {
    auto rows = BreedGroundTest::UnlockRows();
    rows.push_back({{"Key", "ToadUnlock"}, {"Type", "2"}, {"Parameter", "0"}});
    return rows;
  }
};

TEST_F(BreedToadTest, AMantisSoldOnTheToadCourtsNoOne) {
  std::vector<std::shared_ptr<BattleMantisObjectData>> all;
  for (const char* type : {"A", "B", "A", "B"}) all.push_back(Spawn(type, {0, 0, 0}));
  // The weakest, the last of equals, sells (the strongest never does); it is dropped on the toad
  // beside a free partner.
  const auto power = [](const auto& m) { return m->mMyMantisInfo->GetRealData()->fightPower; };
  auto seller = all.front();
  // With <= a later mantis of equal power replaces the earlier one, so the last of the weakest is
  // chosen.
  for (const auto& m : all)
    if (power(m) <= power(seller)) seller = m;
  scene->sellFromX = 5;
  // The others stand half a unit from the drop point, near enough for a courtship if the sale did
  // not end the drop.
  for (const auto& other : all)
    if (other != seller) other->mPos = {5.5f, 0, 0};
  seller->StartControlled();
  seller->mPos = {5, 0, 0};
  seller->EndControlled();
  seller->ControllMoveFinishFunc();
  ASSERT_FALSE(seller->mIsActive);
  EXPECT_FALSE(user->mMyMantisInfos.Contains(seller->Uid()));
  for (const auto& m : all) EXPECT_NE(m->mCurMantisActionType, MA::Love);
}

// Binding a scene again empties the ground and restarts the start sequence, while timers and
// tutorial flags live on in the manager.
TEST_F(BreedGroundTest, SceneReloadKeepsTimersAndFlagsAndDropsObjects) {
  Spawn();
  manager->mAutoBreedTimer = 12;
  manager->mIsGuidePickGold = true;
  manager->mIsCanCreateGold = false;
  manager->mCreateGoldTimer = 5;
  const float intrusion = manager->mIntrusionTimer;
  manager->BindScene(scene);
  EXPECT_TRUE(manager->mBattleObjectList.empty());
  EXPECT_EQ(manager->mAutoBreedTimer, 12);
  EXPECT_TRUE(manager->mIsGuidePickGold);
  EXPECT_EQ(manager->mCreateGoldTimer, 5);
  EXPECT_EQ(manager->mIntrusionTimer, intrusion);
  EXPECT_EQ(manager->GetBattleState(), BattleState::BATTLE_START);
  // Frozen by the tutorial, the start sequence never ends.
  manager->mBattleTimeRate = 0;
  // The time rate of 0 makes each step 0 s long, so ten updates add no time to the sequence. Once
  // the rate is back at 1, three steps of 0.1 s finish it.
  for (int i = 0; i < 10; ++i) manager->BattleUpdate(0.1f * manager->TimeScale());
  EXPECT_EQ(manager->GetBattleState(), BattleState::BATTLE_START);
  manager->mBattleTimeRate = 1;
  for (int i = 0; i < 3; ++i) manager->BattleUpdate(0.1f);
  EXPECT_EQ(manager->GetBattleState(), BattleState::COMMON);
}

TEST_F(BreedGroundTest, HungerFallsEveryFrameIntoThePlayerModel) {
  FeedUnlocked(true);
  auto m = Spawn();
  m->mWaitTimer = 100;
  Run(1);
  // One point a second from the starting 800. The next line reads the player's own entry, which
  // must have followed.
  EXPECT_NEAR(m->CurHunger(), 799, 0.01);
  EXPECT_NEAR(user->mMyMantisInfos.at(m->Uid())->hunger, 799, 0.01);
  // Half a point is less than a second's loss, so hunger has to stop at 0 and not go below.
  m->CurHunger(0.5f);
  Run(1);
  EXPECT_EQ(m->CurHunger(), 0);
}

TEST_F(BreedGroundTest, APathShorterThanOneStepIsWalkedInOneFrameWithOneCallback) {
  auto m = Spawn();
  // From the origin the three legs are 0.5 each, 1.5 in all. The step of 2 ends on the last point
  // and the remaining 0.5 is dropped.
  m->mLineMoveMsg = {{0.5f, 0, 0}, {0.5f, 0.5f, 0}, {0, 0.5f, 0}};
  m->mCurLinePointPos = 0;
  m->mMantisUnitState = MantisUnitState::LINE_MOVE;
  int calls = 0;
  m->mFinishMoveLineCallBack = [&] { ++calls; };
  m->UpdateMoveByLineMsg(2.f);  // speed 1: a step of 2 against a path of 1.5
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(m->mMantisUnitState, MantisUnitState::IDLE);
  EXPECT_FLOAT_EQ(m->mPos.x, 0);
  EXPECT_FLOAT_EQ(m->mPos.y, 0.5f);
  m->UpdateMoveByLineMsg(2.f);  // past the last point: nothing more
  EXPECT_EQ(calls, 1);
}

// The building type counts from 1 into the BuildMods list of the current level: type 6 reads the
// sixth entry. A list that is too short, or a level without a row, gives 0.
TEST_F(BreedGroundTest, BuildingArtFollowsThePopulationLevelWithoutAScene) {
  Set(StaticDataInterface::PopulationLevel, {{{"Level", "1"}, {"BuildMods", "1;2;3;4;5;6;7"}},
                                             {{"Level", "2"}, {"BuildMods", "2;2"}}});
  Load();
  BreedManager::ResetInstance();  // no scene bound
  EXPECT_EQ(BreedSceneBuildings::GetBuildResByType(6), 6);
  EXPECT_EQ(BreedSceneBuildings::GetBuildResByType(1), 1);
  user->mPopulationLevel = 2;
  EXPECT_EQ(BreedSceneBuildings::GetBuildResByType(2), 2);
  EXPECT_EQ(BreedSceneBuildings::GetBuildResByType(6), 0);  // a short row
  user->mPopulationLevel = 9;
  EXPECT_EQ(BreedSceneBuildings::GetBuildResByType(1), 0);  // no row
}

}  // namespace
}  // namespace game::testing
