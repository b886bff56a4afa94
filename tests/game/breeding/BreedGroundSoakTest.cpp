// Seeded runs of hours of ground life: no mantis stands still longer than its idle waits, its
// standing actions and a courtship add up to, whatever the ground does around it (courtships,
// full nests, coins, intrusions, hunger).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "BreedGroundHarness.hpp"

namespace game::testing {
namespace {

// The longest still spell a mantis can have by its rules: a 5 s wait after a saunter, the 4.5 s
// of an action done on the spot, a 4 s courtship and the laying, with a frame's slack each.
constexpr float kLongestStill = 20.f;

class BreedGroundSoakTest : public BreedGroundTest, public ::testing::WithParamInterface<unsigned> {
 protected:
  struct Still {
    engine::Vec3 at{};
    float since = 0;
  };
  // Buildings (the flower's visits) and feeding open.
  std::vector<Cells> UnlockRows() const override {
    return {{{"Key", "FeedUnlock"}, {"Type", "2"}, {"Parameter", "2"}}, {{"Key", "BuildUnlock"}, {"Type", "2"}, {"Parameter", "0"}}};
  }
  // Food landed at a point of the ground, as the food tree drops it.
  void DropFood(engine::Vec3 at) {
    auto food = std::make_shared<BattleEffectFoodData>();
    food->Init();
    food->mIsInitFinish = true;
    food->mBoxState = 2;
    food->mPos = at;
    food->mTargetPos = at;
    manager->AddBattleObjectData(food);
  }
  // The player picks a mantis up and puts it down elsewhere, as the drag does.
  static void Carry(BattleMantisObjectData& m, engine::Vec3 to) {
    if (!m.CanControlled()) return;
    m.StartControlled();
    m.mPos = to;
    m.EndControlled();
    m.ControllMoveFinishFunc();
  }
  // Runs the ground for the hours and reports the longest still spell of any mantis that was
  // free to walk (not hungry, not held).
  void Soak(unsigned seed, float hours, bool feeding) {
    engine::Random::InitState(seed);
    user->mIsOpenAutoBreed = seed % 2 == 0;
    FeedUnlocked(feeding);
    std::vector<std::shared_ptr<BattleMantisObjectData>> ground;
    const char* types[] = {"A", "B"};
    for (int i = 0; i < 6; ++i)
      ground.push_back(Spawn(types[i % 2], {static_cast<float>(i) - 3.f, static_cast<float>(i % 3) - 1.f, 0}));
    std::map<int64_t, Still> still;
    float worst = 0;
    std::string worstState;
    float nextHand = 20;
    Run(hours * 3600.f, [&](float t) {
      // Now and then the player drops food or carries a mantis somewhere.
      if (t >= nextHand) {
        nextHand = t + engine::Random::Range(5.f, 40.f);
        const engine::Vec3 at{engine::Random::Range(-4.f, 4.f), engine::Random::Range(-3.f, 3.f), 0};
        if (feeding && engine::Random::Range(0, 2) == 0) DropFood(at);
        else if (auto& m = ground[static_cast<size_t>(engine::Random::Range(0, 6))]; m->mIsActive) Carry(*m, at);
      }
      for (const auto& m : ground) {
        if (!m->mIsActive) continue;
        Still& s = still[m->Uid()];
        const engine::Vec3 p = m->Pos();
        const bool free = m->mMantisUnitState != MantisUnitState::HUNGRY && !m->IsControlled();
        if (!free || p.x != s.at.x || p.y != s.at.y) {
          s = {p, t};
          continue;
        }
        if (t - s.since > worst) {
          worst = t - s.since;
          worstState = "action " + std::to_string(static_cast<int>(m->mCurMantisActionType)) + ", state " +
                       std::to_string(static_cast<int>(m->mMantisUnitState)) + ", wait " +
                       std::to_string(m->mWaitTimer) + ", at " + std::to_string(p.x) + "," + std::to_string(p.y);
        }
      }
    });
    EXPECT_LE(worst, kLongestStill) << "seed " << seed << (feeding ? " fed" : "") << ": " << worstState;
  }
};

TEST_P(BreedGroundSoakTest, NoMantisStandsStillBeyondItsIdleTimes) { Soak(GetParam(), 2.f, GetParam() % 3 == 0); }

// Picked up on its way to food and put down elsewhere, a mantis walks on to the food (it stood
// there until another mantis ate it).
TEST_F(BreedGroundTest, AMantisCarriedOffOnItsWayToFoodWalksOnToIt) {
  FeedUnlocked(true);
  auto m = Spawn("A", {-3, 0, 0});
  m->CurHunger(400);
  m->mWaitTimer = 0;
  auto food = std::make_shared<BattleEffectFoodData>();
  food->Init();
  food->mIsInitFinish = true;
  food->mBoxState = 2;
  food->mPos = food->mTargetPos = {3, 0, 0};
  manager->AddBattleObjectData(food);
  Run(1);
  ASSERT_EQ(m->mCurMantisActionType, MantisActionType::Eat);
  ASSERT_EQ(m->mMantisUnitState, MantisUnitState::LINE_MOVE);
  m->StartControlled();
  Run(0.5f);
  m->mPos = {0, -2, 0};
  m->EndControlled();
  m->ControllMoveFinishFunc();
  float nearest = 100;
  Run(10, [&](float) { nearest = std::min(nearest, engine::Vec2::Distance({m->Pos().x, m->Pos().y}, {3, 0})); });
  EXPECT_LT(nearest, 0.01f) << "it went to the food";
  EXPECT_FALSE(food->mIsActive) << "and ate it";
}

INSTANTIATE_TEST_SUITE_P(Seeds, BreedGroundSoakTest, ::testing::Range(1u, 13u));

}  // namespace
}  // namespace game::testing
