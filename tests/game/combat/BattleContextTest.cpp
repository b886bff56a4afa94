/*
 * Checks the battle context as the owner of units, status and time. Its status decides whether
 * time passes and whether removing a unit raises events. Target searches work on the unit lists
 * with distances, headings and team masks, where a mask is read from the attacker's side. The
 * geometry helpers behind these searches are tested with positions simple enough to work out by
 * hand.
 */
#include <cfloat>

#include "CombatFixture.hpp"
#include "game/combat/GameFunction.hpp"

namespace game::RZ::Combat {
namespace {

using BattleContextTest = CombatTest;

TEST_F(BattleContextTest, StatusTransitionsAndGameStart) {
  auto self = Unit(GroupType::SelfTeam);
  auto enemy = Unit(GroupType::EnemyTeam);
  context->PasueBattle();
  // Starting does not lift a pause; only resuming does.
  context->StartBattle();
  EXPECT_EQ(context->mGameStatus, BattleStatus::Pasue);
  context->ResumeBattle();
  EXPECT_TRUE(context->mIsRunning());
  EXPECT_TRUE(ViewOf(self)->calls.empty());  // resumed, never started
  // After the revert the battle can start afresh, and only now are the views told to start.
  context->RevertBattle();
  context->StartBattle();
  EXPECT_EQ(ViewOf(self)->calls, std::vector<std::string>{"start"});
  EXPECT_EQ(ViewOf(enemy)->calls, std::vector<std::string>{"start"});
  context->EndBattle();
  // A finished battle cannot be started again without a revert.
  context->StartBattle();
  EXPECT_EQ(context->mGameStatus, BattleStatus::GameOver);
}

TEST_F(BattleContextTest, RemovingUnitsRaisesEventsOnlyWhileRunning) {
  std::vector<std::string> events;
  context->OnUnitDead.Add([&](const std::shared_ptr<UnitEntity>&) { events.push_back("dead"); });
  context->OnEnemyClear.Add([&] { events.push_back("enemyClear"); });
  context->OnSelfClear.Add(
      [&] { events.push_back(context->mGameStatus == BattleStatus::GameOver ? "selfClear/over" : "selfClear"); });
  auto self = Unit(GroupType::SelfTeam);
  auto enemy = Unit(GroupType::EnemyTeam);
  auto enemy2 = Unit(GroupType::EnemyTeam);
  context->PasueBattle();
  context->RemoveUnitEntity(enemy2);  // silent while paused
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(context->mEnemyTeamList.size(), 1u);
  context->ResumeBattle();
  context->RemoveUnitEntity(enemy);
  EXPECT_EQ(events, (std::vector<std::string>{"dead", "enemyClear"}));
  EXPECT_TRUE(context->mIsRunning());
  // The status is already GameOver when the handler runs, and no second enemyClear follows.
  context->RemoveUnitEntity(self);  // both lists empty: the own side wins
  EXPECT_EQ(events, (std::vector<std::string>{"dead", "enemyClear", "dead", "selfClear/over"}));
}

TEST_F(BattleContextTest, NearestQueriesSkipImmuneUnits) {
  auto self = Unit(GroupType::SelfTeam, {0, 0, 0}, 0.5f);
  auto near = Unit(GroupType::EnemyTeam, {2, 0, 0}, 0.5f);
  auto far = Unit(GroupType::EnemyTeam, {5, 0, 0}, 0.5f);
  EXPECT_EQ(context->FindNearEnemy(self, {0, 10}), near);
  // Distance runs from edge to edge: 2 - 0.5 - 0.5 = 1, which lies outside a range of 0.
  EXPECT_EQ(context->FindNearEnemy(self, {0, 0}), nullptr);
  EXPECT_EQ(context->FindNearFriend(self, {0, 0}), self);
  EXPECT_EQ(context->FindNearFriend(self, {0, 1}), self);
  // An immune unit drops out of the range searches, so the next nearest is found, or none.
  near->ChangeStatusCounts(StatusType::ImmuneDamage, 1);
  self->ChangeStatusCounts(StatusType::ImmuneDamage, 1);
  EXPECT_EQ(context->FindNearEnemy(self, {0, 10}), far);
  EXPECT_EQ(context->FindNearFriend(self, {0, 1}), nullptr);
  EXPECT_EQ(context->GetUnitsByCircleRange({0, 0, 0}, 0, 10, GroupType::EnemyTeam), UnitList{far});
  DamageRangeConfig single;
  // A default range returns the given target without a search, so immunity does not remove it.
  // Finding the first enemy ignores immunity too.
  EXPECT_EQ(context->GetTargetUnits(single, near, {}, 0, GroupType::EnemyTeam, GroupType::SelfTeam), UnitList{near});
  EXPECT_EQ(BattleContext::FindFirstEnemyUnit(GroupType::SelfTeam), near);
}

TEST_F(BattleContextTest, SectorWrapsAcrossZero) {
  // Units at distance 3 from the centre, by heading (0 along +y, counter-clockwise).
  std::vector<std::pair<float, std::shared_ptr<UnitEntity>>> units;
  for (float heading : {300.f, 340.f, 0.f, 10.f, 40.f, 180.f}) {
    float rad = heading * 3.14159265f / 180;
    units.emplace_back(heading, Unit(GroupType::EnemyTeam, {-3 * std::sin(rad), 3 * std::cos(rad), 0}));
  }
  DamageRangeConfig sector;
  sector.mDamageRangeType = DamageRangeType::Sector;
  sector.mMaxRange = 5;
  sector.mAngel = 90;
  // 90 degrees around 350 run from 305 through 0 to 35, so 340, 0 and 10 are hit while 300 and 40
  // fall just outside.
  auto hit = context->GetTargetUnits(sector, nullptr, {}, 350, GroupType::EnemyTeam, GroupType::SelfTeam);
  EXPECT_EQ(hit, (UnitList{units[1].second, units[2].second, units[3].second}));
  // Half of 360 to each side of 350 ends at 170 both ways, which must not be taken for an empty
  // sector.
  sector.mAngel = 360;  // start equals end: the whole circle
  EXPECT_EQ(context->GetTargetUnits(sector, nullptr, {}, 350, GroupType::EnemyTeam, GroupType::SelfTeam).size(), 6u);
}

TEST_F(BattleContextTest, EnemyAttackerMirrorsTheMask) {
  auto self = Unit(GroupType::SelfTeam, {1, 0, 0});
  auto enemy = Unit(GroupType::EnemyTeam, {2, 0, 0});
  DamageRangeConfig circle;
  circle.mDamageRangeType = DamageRangeType::Circle;
  circle.mMaxRange = 10;
  auto targets = [&](GroupType mask) {
    return context->GetTargetUnits(circle, nullptr, {}, 0, mask, GroupType::EnemyTeam);
  };
  // For an enemy attacker SelfTeam means its own side, so the enemy unit is hit.
  EXPECT_EQ(targets(GroupType::SelfTeam), UnitList{enemy});
  // Both teams together do not swap into both: the result is SelfTeam alone, as the first case
  // below also states.
  EXPECT_EQ(targets(GroupType::SelfTeam | GroupType::EnemyTeam), UnitList{self});
  struct Case {
    GroupType unit, mask, expected;
  };
  for (auto c : std::vector<Case>{{GroupType::EnemyTeam, GroupType::SelfTeam | GroupType::EnemyTeam, GroupType::SelfTeam},
                                  {GroupType::EnemyTeam, GroupType::NeutralTeam, GroupType::NeutralTeam},
                                  {GroupType::EnemyTeam, GroupType::SelfTeam | GroupType::NeutralTeam,
                                   GroupType::EnemyTeam | GroupType::NeutralTeam},
                                  {GroupType::SelfTeam, GroupType::EnemyTeam, GroupType::EnemyTeam}})
    EXPECT_EQ(GameFunction::ConverGroup(c.unit, c.mask), c.expected);
}

TEST_F(BattleContextTest, NothingAdvancesUnlessRunning) {
  auto e = Entity::Create<Entity>();
  int fired = 0;
  int fixed = 0;
  context->OnFixedUpdate.Add([&](float) { ++fixed; });
  e->StartSchedulerOnce([&] { ++fired; }, 0.05f);
  // One frame of 0.1 seconds is longer than the 0.05 delay, so a running timer would fire in the
  // first step. Three steps without a start must fire nothing.
  backend().SetFrameSeconds(0.1f);
  Step(3);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(fixed, 0);
  context->StartBattle();
  Step(1);
  EXPECT_EQ(fired, 1);
  EXPECT_GT(fixed, 0);
}

TEST_F(BattleContextTest, DistancesAndFinders) {
  auto a = Unit(GroupType::SelfTeam, {0, 0, 0}, 1);
  auto b = Unit(GroupType::EnemyTeam, {1.5f, 0, 0}, 1);
  // Overlapping units give a negative distance: 1.5 - 1 - 1 = -0.5.
  EXPECT_FLOAT_EQ(GameFunction::UnitDistance(a, b), -0.5f);
  // A point inside the unit's border counts as 0, not as negative.
  EXPECT_FLOAT_EQ(GameFunction::DistancePointToUnitBorder({0.5f, 0, 0}, a), 0);
  // A missing unit is infinitely far for comparisons, so it never wins as the nearest.
  EXPECT_EQ(GameFunction::UnitDistance(a, nullptr), FLT_MAX);
  auto c = Unit(GroupType::EnemyTeam, {3, 4, 0}, 0);
  auto o = Unit(GroupType::SelfTeam, {0, 0, 0}, 0);
  EXPECT_FLOAT_EQ(GameFunction::UnitDistance(o, c), 3);  // y ignored

  DirectionFinder dir;
  dir.mAngelOffset = 5;
  // Pointing along -x is a heading of 90, and the offset adds 5.
  EXPECT_FLOAT_EQ(GameFunction::GetDirectionRotation(dir, o, nullptr, {-2, 0, 0}), 95);
  o->mRotation(30);
  // A vector with only a z part has no heading, so the unit's own rotation of 30 is used, plus 5.
  EXPECT_NEAR(GameFunction::GetDirectionRotation(dir, o, nullptr, {0, 0, 7}), 35, 1e-3);

  PositionFinder pos;
  pos.mPositionFinderType = PositionFinderType::UnitPosition;
  pos.mUnitFinder = std::make_shared<UnitFinder>(ActionExcutionReason::SkillRelease);
  pos.mUnitFinder->mSkillReleaseSelectUnitType = SkillReleaseSelectUnitType::AttackedUnit;
  engine::Vec3 input{9, 9, 0};
  // The attacked unit is preferred, then the unit itself, and the input position serves only when
  // both are null.
  EXPECT_EQ(GameFunction::GetPosition(pos, c, nullptr, input), c->mPosition());
  EXPECT_EQ(GameFunction::GetPosition(pos, nullptr, nullptr, input), input);
  EXPECT_EQ(GameFunction::GetPosition(pos, o, c, input), c->mPosition());
}

}  // namespace
}  // namespace game::RZ::Combat
