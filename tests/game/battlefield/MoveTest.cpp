/*
 * Drives a unit's movement methods by hand and checks where it ends up, which way it faces and
 * whether its road step counts as finished. Each test places units in the shared BattleManager,
 * calls an update method with a chosen time step, and reads the unit's public state back. The road
 * tests also depend on the grid in the manager's mMapMsg, which the units search for a way and
 * which the tests edit to close or open it. The manager is initialised again before each test,
 * after the base fixture is up.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BattlefieldTestBase.hpp"
#include "game/battlefield/BattleManager.hpp"

namespace game::testing {
namespace {

using C = BattleObjectCampType;

class MoveTest : public BattlefieldTest {
 protected:
  void SetUp() override {
    BattlefieldTest::SetUp();
    BattleManager::Instance()->Init();
  }
  // With the default speed of 1 the distance walked equals the time passed, so expected positions
  // can be read straight from the step. The unit joins the manager's list only after its type,
  // camp, position and speed are set.
  std::shared_ptr<BattleUnitObjectData> Unit(C camp, engine::Vec2 pos, float speed = 1) {
    auto u = std::make_shared<BattleUnitObjectData>();
    u->Init();
    u->mBaseType = BattleBaseObjectType::UNIT;
    u->mCampType = camp;
    u->SetPos(pos.x, pos.y, 0);
    u->AttributeComponent().SetAbilityByType(AttributeType::MoveSpeed, speed);
    BattleManager::Instance()->AddBattleObjectData(u);
    return u;
  }
  MapMsg& map() { return BattleManager::Instance()->mMapMsg; }
  // The world centre of a grid cell.
  engine::Vec2 Cell(float x, float y) { return map().GetWorldPosByMapNodePos({x, y}); }
};

TEST_F(MoveTest, StraightAndForwardSteps) {
  struct Case {
    const char* name;
    std::function<void(BattleUnitObjectData&)> step;
    engine::Vec2 pos;
    BattleObjectDirectionType facing;
  };
  using D = BattleObjectDirectionType;
  // A step covers speed times time along the unit direction. Towards (3, 4), which is 5 away, one
  // second gives (3/5, 4/5). Two seconds towards (0.3, 0.4) walk the full 2 and end at (1.2, 1.6),
  // well past the point. An angle of -1 means the current facing, which for a new player unit is
  // left.
  const std::vector<Case> cases = {
      {"straight at a point", [](auto& u) { u.UpdateMoveToTarget(1, {3, 4, 0}); }, {0.6f, 0.8f}, D::RIGHT},
      {"straight, no arrival test", [](auto& u) { u.UpdateMoveToTarget(2, {0.3f, 0.4f, 0}); }, {1.2f, 1.6f},
       D::RIGHT},
      {"forward along the facing", [](auto& u) { u.UpdateMoveForward(1, -1); }, {-1, 0}, D::LEFT},
      {"forward at 90 goes up", [](auto& u) { u.UpdateMoveForward(0.5f, 90); }, {0, 0.5f}, D::RIGHT},
  };
  for (const Case& c : cases) {
    auto u = Unit(C::PLAYER, {0, 0});
    c.step(*u);
    EXPECT_NEAR(u->mPos.x, c.pos.x, 1e-5) << c.name;
    EXPECT_NEAR(u->mPos.y, c.pos.y, 1e-5) << c.name;
    EXPECT_EQ(u->mCurDirection, c.facing) << c.name;
  }
  auto enemy = Unit(C::ENEMY, {0, 0});
  enemy->UpdateMoveForward(1, 270);
  EXPECT_NEAR(enemy->mPos.y, -1, 1e-5);
}

TEST_F(MoveTest, RoadWalkCellByCell) {
  const engine::Vec2 start = Cell(10, 10), goal = Cell(14, 10);
  auto walker = Unit(C::PLAYER, start, 2);
  auto target = Unit(C::ENEMY, goal);
  walker->CurLockOnTarget(target);
  // A cell of (-1, -1) means that no road step has been chosen yet.
  EXPECT_EQ(walker->GetTarMapNodePos(), (engine::Vec2{-1, -1}));

  walker->UpdateMoveToLockOnTargetByRoad(0.1f);  // searches, then walks 0.2 of the 0.5 to the next cell
  EXPECT_FALSE(walker->mIsFinishRoadMove);
  EXPECT_EQ(walker->GetTarMapNodePos(), (engine::Vec2{11, 10}));
  EXPECT_NEAR(walker->mCurRoadMoveTarget.x, Cell(11, 10).x, 1e-5);
  EXPECT_LE(std::fabs(walker->mCurRoadMoveTarget.y - Cell(11, 10).y), 0.1f + 1e-5);  // the 0.2 jitter of a cell
  // The jitter in y slants the walk a little, so x advances slightly less than 0.2: with y off by
  // 0.1 over 0.5 it is about 0.196. The tolerance covers that.
  EXPECT_NEAR(walker->mPos.x, start.x + 0.2f, 0.02f);

  // Reached exactly in the step that gets there; the next step searches the next cell.
  for (int i = 0; i < 2; ++i) walker->UpdateMoveToLockOnTargetByRoad(0.1f);
  // Three steps of 0.2 would cover 0.6 where about 0.5 was needed, so the last one is cut off at
  // the cell target. That is why x can be compared exactly.
  EXPECT_TRUE(walker->mIsFinishRoadMove);
  EXPECT_EQ(walker->mPos.x, walker->mCurRoadMoveTarget.x);
  EXPECT_EQ(walker->GetCurMapNodePos(), (engine::Vec2{11, 10}));
  // On the target's own cell the road is empty: the unit stays there.
  for (int i = 0; i < 40; ++i) walker->UpdateMoveToLockOnTargetByRoad(0.1f);
  EXPECT_EQ(walker->GetCurMapNodePos(), (engine::Vec2{14, 10}));
  EXPECT_TRUE(walker->mIsFinishRoadMove);
}

TEST_F(MoveTest, UnreachableTargetLeavesTheUnitStandingAndSearchesAgain) {
  auto walker = Unit(C::PLAYER, Cell(20, 20));
  auto target = Unit(C::ENEMY, Cell(30, 20));
  walker->CurLockOnTarget(target);
  // Bans the eight cells around the target and leaves its own cell alone, so the goal itself is
  // free but no road leads to it.
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (dx || dy) map().ChangeMapNodeSign({30.f + dx, 20.f + dy}, MapSign::BAN);
  const engine::Vec3 before = walker->mPos;
  walker->UpdateMoveToLockOnTargetByRoad(0.5f);
  EXPECT_EQ(walker->mPos, before);
  // The flag has to stay true after a failed search, because it is what makes the next call search
  // again.
  EXPECT_TRUE(walker->mIsFinishRoadMove);
  // A gap opens: the next step finds a road.
  map().ChangeMapNodeSign({29, 20}, MapSign::FREE);
  walker->UpdateMoveToLockOnTargetByRoad(0.5f);
  EXPECT_NE(walker->mPos, before);

  // Standing exactly on the cell target marks it reached in the same step.
  auto still = Unit(C::PLAYER, Cell(5, 5));
  // Clearing the flag puts the unit in the middle of a road step, so the call goes to the arrival
  // test with the cell target set here instead of choosing a new one.
  still->mIsFinishRoadMove = false;
  still->mCurRoadMoveTarget = still->mPos;
  still->UpdateMoveToLockOnTargetByRoad(0.1f, target);
  EXPECT_TRUE(still->mIsFinishRoadMove);
}

TEST_F(MoveTest, RandomWalkPicksAPointThenWalksToIt) {
  // At speed 100 a one-second step covers 100, far more than the longest possible walk of about
  // 12.7 to a corner at (9, 9).
  auto u = Unit(C::PLAYER, {0, 0}, 100);
  u->UpdateRandomMove(0.1f);
  ASSERT_TRUE(u->mIsMoveToTargetPos);
  EXPECT_EQ(u->mPos, (engine::Vec3{0, 0, 0}));  // the walk starts with the next call
  const engine::Vec3 point = u->mCurTargetMovePos;
  EXPECT_LE(std::fabs(point.x), 9);
  EXPECT_LE(std::fabs(point.y), 9);
  u->UpdateRandomMove(1);  // far enough to arrive
  EXPECT_EQ(u->mPos.x, point.x);
  EXPECT_EQ(u->mPos.y, point.y);
  EXPECT_FALSE(u->mIsMoveToTargetPos);
}

}  // namespace
}  // namespace game::testing
