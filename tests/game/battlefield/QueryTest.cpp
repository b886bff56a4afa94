/*
 * Checks the questions the battle managers answer about their object lists: nearest enemy, units
 * in range, most injured unit, camp lists, counts and lookups. Fighters are added through a
 * harness and then hidden, killed or made inactive, because each query has its own idea of which
 * of those still count. List order matters throughout, since it settles ties and the order of
 * results. Later tests cover the scene boundary, destroying and freezing units, the duel and PK
 * managers with their separate lists, and the camera values taken from the chapter table.
 */
#include <gtest/gtest.h>

#include "BattleHarness.hpp"
#include "BattlefieldTestBase.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "tests/game/staticdata/TableFixture.hpp"

namespace game::testing {
namespace {

using Camp = BattleObjectCampType;

class QueryTest : public BattlefieldTest {
 protected:
  void SetUp() override {
    BattlefieldTest::SetUp();
    harness = std::make_unique<BattleHarness>(backend(), 3);
    m = BattleManager::Instance();
  }
  // The harness was built on the base fixture's backend, so it is released before the base tears
  // down. Left to the member's destructor, it would go only afterwards.
  void TearDown() override {
    harness.reset();
    BattlefieldTest::TearDown();
  }
  // Health is set separately from its maximum, so a test can start a unit wounded, at 0 or below 0
  // without going through a hit.
  std::shared_ptr<HarnessFighter> Unit(Camp camp, engine::Vec3 pos, float hp = 100, float maxHp = 100) {
    auto u = harness->AddFighter(camp, pos, maxHp, 1);
    u->AttributeComponent().SetAbilityByType(AttributeType::Hp, hp);
    return u;
  }
  // Comparing keys checks both membership and order, and a failure prints readable numbers instead
  // of pointers.
  static std::vector<int32_t> Keys(const BattleUnitList& list) {
    std::vector<int32_t> keys;
    for (auto& u : list) keys.push_back(u->mUniqueKey);
    return keys;
  }
  BattleManager* m = nullptr;
  std::unique_ptr<BattleHarness> harness;
};

TEST_F(QueryTest, NearestEnemyTakesTheFirstOnATieAndOnlyAttackableUnits) {
  auto hidden = Unit(Camp::ENEMY, {0, 1, 0});
  hidden->mIsHide = true;
  auto first = Unit(Camp::ENEMY, {3, 0, 0});
  auto tie = Unit(Camp::ENEMY, {0, 3, 0});
  // This player unit is closer than either visible enemy, so the answer is right only if the camp
  // is tested as well as the distance.
  Unit(Camp::PLAYER, {0, 0.5f, 0});
  EXPECT_EQ(m->GetOneNearestEnemyByPos({0, 0, 5}, Camp::ENEMY), first);  // z is ignored
  EXPECT_FLOAT_EQ(m->GetNearestEnemyDis({0, 0, 0}, Camp::ENEMY), 3);
  first->Dead();
  EXPECT_EQ(m->GetOneNearestEnemyByPos({0, 0, 0}, Camp::ENEMY), tie);
  // The start value: a unit 999999 or further away is never the answer.
  tie->SetPos(999999, 0, 0);
  EXPECT_EQ(m->GetOneNearestEnemyByPos({0, 0, 0}, Camp::ENEMY), nullptr);
  // Here NONE is not a wildcard: if it were, the player at 0.5 would set the distance. When
  // nothing matches, the distance query returns 99999, which is a different number from the search
  // limit above.
  EXPECT_FLOAT_EQ(m->GetNearestEnemyDis({0, 0, 0}, Camp::NONE), 99999);
}

// The manager keeps each camp's units between its steps; whatever happens to the list meanwhile, its
// answer is the walk of the whole list.
TEST_F(QueryTest, NearestEnemyFollowsTheListBetweenSteps) {
  // This is the manager's own list, not a copy. The edits below go around its methods, so it has
  // to notice them by itself when the next query comes.
  auto& list = m->mBattleObjectList;
  const engine::Vec3 at{0, 0, 0};
  // The reference answer: a plain search over the list as it stands at that moment, with nothing
  // kept from earlier calls.
  auto walk = [&] { return battle_queries::GetOneNearestEnemyByPos(list, at, Camp::ENEMY); };
  auto far = Unit(Camp::ENEMY, {5, 0, 0});
  Unit(Camp::PLAYER, {0.1f, 0, 0});
  EXPECT_EQ(m->GetOneNearestEnemyByPos(at, Camp::ENEMY), far);
  auto nearer = Unit(Camp::ENEMY, {2, 0, 0});  // added after the camp was taken
  EXPECT_EQ(m->GetOneNearestEnemyByPos(at, Camp::ENEMY), nearer);
  // Hiding a unit leaves the list untouched, so whether it can be attacked has to be tested at
  // each query and not when the camp's units were collected.
  nearer->mIsHide = true;
  EXPECT_EQ(m->GetOneNearestEnemyByPos(at, Camp::ENEMY), far);
  nearer->mIsHide = false;
  // One object out and another in: the same length, the units in other places.
  list.erase(list.begin());
  auto last = Unit(Camp::ENEMY, {1, 0, 0});
  EXPECT_EQ(m->GetOneNearestEnemyByPos(at, Camp::ENEMY), walk());
  EXPECT_EQ(walk(), last);
  // Swapping the ends keeps the length and the members and changes only the order, which then
  // decides the tie made on the next line.
  std::swap(list.front(), list.back());
  last->SetPos(2, 0, 0);  // a tie with nearer: the first in list order wins
  EXPECT_EQ(m->GetOneNearestEnemyByPos(at, Camp::ENEMY), walk());
  list.clear();
  EXPECT_EQ(m->GetOneNearestEnemyByPos(at, Camp::ENEMY), nullptr);
}

TEST_F(QueryTest, RangeListsAreStrictAndSkipTheAlreadyHit) {
  auto atRange = Unit(Camp::ENEMY, {2, 0, 0});
  auto inside = Unit(Camp::ENEMY, {1.9f, 0, 0});
  auto hit = Unit(Camp::ENEMY, {1, 0, 0});
  auto dead = Unit(Camp::ENEMY, {0.5f, 0, 0});
  dead->Dead();
  const BattleUnitList already{hit};
  // At radius 2 the unit standing exactly 2 away is left out, the one already hit is skipped and
  // the dead one does not count, which leaves only the unit at 1.9.
  EXPECT_EQ(Keys(m->GetCanAttackBattleEnemyListInRangeWithoutTarget({0, 0, 0}, 2, already, Camp::ENEMY)),
            (std::vector<int32_t>{inside->mUniqueKey}));
  // With a slightly larger radius and nothing excluded, the three living units come back in list
  // order, not sorted by distance.
  EXPECT_EQ(Keys(m->GetAppointCampUnitListInRangeWithoutTarget({0, 0, 0}, 2.01f, {}, Camp::ENEMY)),
            (std::vector<int32_t>{atRange->mUniqueKey, inside->mUniqueKey, hit->mUniqueKey}));
  EXPECT_TRUE(BattleManager::IsUnitInList(hit.get(), already));
  EXPECT_FALSE(BattleManager::IsUnitInList(inside.get(), already));
}

TEST_F(QueryTest, HeaviestInjurySkipsTheFallenAndTheTargetAndKeepsTheFirstOnATie) {
  // The units here share a maximum of 100, so the lowest health and the lowest share of health
  // pick the same one. The test does not tell those two measures apart.
  auto full1 = Unit(Camp::PLAYER, {0, 0, 0});
  auto full2 = Unit(Camp::PLAYER, {1, 0, 0});
  EXPECT_EQ(m->GetAppointCampHeaviestInjuryUnitWithoutTarget(Camp::PLAYER, nullptr), full1);
  EXPECT_EQ(m->GetAppointCampHeaviestInjuryUnitWithoutTarget(Camp::PLAYER, full1.get()), full2);
  // Although 0 is the lowest health at this point, the unit is passed over, and the answer below
  // is the one with 20.
  auto zero = Unit(Camp::PLAYER, {2, 0, 0}, 0);
  auto hurt = Unit(Camp::PLAYER, {3, 0, 0}, 20);
  auto enemy = Unit(Camp::ENEMY, {4, 0, 0}, 5);
  // Overkill leaves a unit below 0 and a unit may die above it: neither takes the heal.
  Unit(Camp::PLAYER, {5, 0, 0}, -30);
  Unit(Camp::PLAYER, {6, 0, 0}, 1)->Dead();
  EXPECT_EQ(m->GetAppointCampHeaviestInjuryUnitWithoutTarget(Camp::PLAYER, nullptr), hurt);
  EXPECT_EQ(m->GetAppointCampHeaviestInjuryUnitWithoutTarget(Camp::NONE, nullptr), enemy);  // any camp
  EXPECT_EQ(m->GetAppointCampHeaviestInjuryUnitWithoutTarget(Camp::NONE, enemy.get()), hurt);
  hurt->mIsActive = false;
  // With the wounded unit inactive, only the two unhurt ones remain as candidates. An unhurt unit
  // is still a valid answer, so callers get a unit and not null.
  EXPECT_EQ(m->GetAppointCampHeaviestInjuryUnitWithoutTarget(Camp::PLAYER, nullptr), full1);
  (void)zero;
}

TEST_F(QueryTest, CampListsCountsAndLookups) {
  auto p1 = Unit(Camp::PLAYER, {0, 0, 0});
  auto p2 = Unit(Camp::PLAYER, {0, 0, 0});
  auto e1 = Unit(Camp::ENEMY, {0, 0, 0});
  auto e2 = Unit(Camp::ENEMY, {0, 0, 0});
  auto neutral = Unit(Camp::NONE, {0, 0, 0});
  auto support = m->CreateSupportData();  // kind EFFECT: no unit query sees it
  auto bullet = std::make_shared<BattleBaseObjectData>();
  bullet->mBaseType = BattleBaseObjectType::BULLET;
  bullet->mCampType = Camp::ENEMY;
  m->AddBattleObjectData(bullet);
  // From here on one enemy is dead but active and one player is alive but inactive. The
  // expectations below differ mainly in which of these two each query keeps.
  e2->Dead();
  p2->mIsActive = false;

  EXPECT_EQ(BattleManager::GetEnemyCampType(Camp::PLAYER), Camp::ENEMY);
  EXPECT_EQ(BattleManager::GetEnemyCampType(Camp::ENEMY), Camp::PLAYER);
  EXPECT_EQ(BattleManager::GetEnemyCampType(Camp::NONE), Camp::PLAYER);
  EXPECT_EQ(Keys(m->GetAppointCampUnitList(Camp::PLAYER)), (std::vector<int32_t>{p1->mUniqueKey, p2->mUniqueKey}));
  // The enemy camp of NONE is PLAYER, so this gives the same list as the line above, and the
  // inactive player is still in it.
  EXPECT_EQ(Keys(m->GetHostileUnitList(Camp::NONE)), (std::vector<int32_t>{p1->mUniqueKey, p2->mUniqueKey}));
  // In this query NONE means any camp. It drops the inactive player and the excluded target but
  // keeps the dead enemy, so a caller that needs living units has to test for that itself.
  EXPECT_EQ(Keys(m->GetAppointCampUnitListWithoutTarget(Camp::NONE, e1.get())),
            (std::vector<int32_t>{p1->mUniqueKey, e2->mUniqueKey, neutral->mUniqueKey}));
  EXPECT_EQ(m->GetAppointCampBulletList(Camp::ENEMY).size(), 1u);
  EXPECT_EQ(m->GetHostileBulletList(Camp::PLAYER).size(), 1u);
  // The first count includes the dead enemy, while the next two leave it out.
  EXPECT_EQ(m->GetBattleEnemyNum(), 2);
  EXPECT_EQ(m->GetCanAttackBattleEnemyNum(), 1);
  EXPECT_EQ(m->GetNotDeadBattleEnemyNum(), 1);
  EXPECT_EQ(m->GetNotDeadBattlePlayerNum(), 1);
  EXPECT_FALSE(m->IsNotHaveEnemy());
  (void)support;

  // Formation cell: the last active player; uid: the last player, active or not.
  auto info = [](int64_t uid, int px, int py, float fight) {
    auto i = std::make_shared<BattleMantisInfo>();
    i->uid = uid, i->px = px, i->py = py, i->fight = fight;
    return i;
  };
  // Two players share a uid and three will share a formation cell, so the lookups have to choose.
  // Both take the last match in the list, but only the cell lookup asks for an active one.
  p1->mBattleMantisInfo = info(7, 1, 2, 10);
  p2->mBattleMantisInfo = info(7, 1, 2, 5);
  auto p3 = Unit(Camp::PLAYER, {0, 0, 0});
  p3->mBattleMantisInfo = info(8, 1, 2, 2.5f);
  EXPECT_EQ(m->GetPlayerDataByFormationPos(1, 2), p3);
  p3->mIsActive = false;
  EXPECT_EQ(m->GetPlayerDataByFormationPos(1, 2), p1);
  EXPECT_EQ(m->GetPlayerDataByFormationPos(0, 0), nullptr);
  EXPECT_EQ(m->GetPlayerDataByUid(7), p2);
  // Only the first player is still active, so the sum is its 10; the 5 and the 2.5 belong to
  // inactive units.
  EXPECT_FLOAT_EQ(m->GetPlayerMantisFightNum(), 10);
}

TEST_F(QueryTest, BoundaryIncludesItsEdges) {
  harness->scene->left = -2, harness->scene->right = 2, harness->scene->down = -3, harness->scene->up = 3;
  for (auto [x, y, in] : std::vector<std::tuple<float, float, bool>>{
           {-2, 0, true}, {2, 3, true}, {0, -3, true}, {2.01f, 0, false}, {0, -3.01f, false}}) {
    EXPECT_EQ(m->IsInBoundary({x, y, 0}), in) << x << "," << y;
  }
  harness->scene->right = 5;  // read on every call
  EXPECT_TRUE(m->IsInBoundary({4, 0, 0}));
}

TEST_F(QueryTest, ControlsEndPlayersAndKeyedUnits) {
  auto p = Unit(Camp::PLAYER, {0, 0, 0});
  auto e = Unit(Camp::ENEMY, {0, 0, 0});
  // The view is fetched before the clear, so the check on it does not depend on what the unit
  // still holds afterwards.
  auto pView = p->BattleBaseObjectUnit();
  m->DestroyUnitByKey(e->mUniqueKey);
  EXPECT_FALSE(e->mIsActive);
  EXPECT_TRUE(e->BattleBaseObjectUnit()->NeedDestroy());
  m->ClearAllPlayer();
  EXPECT_FALSE(p->mIsActive);
  EXPECT_TRUE(pView->NeedDestroy());
  m->SetAllUnitEnterStaticStateExceptPlayer();
  EXPECT_FALSE(p->mIsStatic);
  // This enemy was already destroyed by key and is inactive, yet both static-state calls still
  // reach it.
  EXPECT_TRUE(e->mIsStatic);
  m->SetAllUnitCancelStaticState();
  EXPECT_FALSE(e->mIsStatic);
}

// The duel and PK managers: their own keys, the summon clamped into their scene and always an
// enemy without a set-up record, the fight sum truncated, their fixed camera sizes.
TEST_F(QueryTest, DuelAndPkManagersSummonIntoTheirSceneAndSizeTheirCamera) {
  harness->scene->left = -2, harness->scene->right = 2, harness->scene->down = -3, harness->scene->up = 3;
  // The two managers are different types with the same member names, so a generic lambda runs one
  // body for both. It sets automatic fight before Init in order to show, after each call, whether
  // Init clears it.
  auto check = [&](auto* mgr, float camera) {
    mgr->mScene = harness->scene;
    mgr->mIsAutoFight = true;
    mgr->Init();
    auto player = mgr->CreatePlayerData();
    EXPECT_EQ(player->mUniqueKey, 1);
    EXPECT_TRUE(player->mUnitId == "gou1" || player->mUnitId == "gou2") << player->mUnitId;
    player->mBattleMantisInfo = std::make_shared<BattleMantisInfo>();
    player->mBattleMantisInfo->fight = 10.75f;
    EXPECT_EQ(mgr->GetPlayerMantisFightNum(), 10);
    auto summon = [&](engine::Vec3 pos) {
      // The cast to the base pointer matters because parameters are stored by exact type: a
      // pointer to a derived class would not be found when read back as a BattleUnitObjectData
      // pointer.
      return mgr->CreateEnemyDataByConfig(
          ParamMap{{"Creater", std::static_pointer_cast<BattleUnitObjectData>(player)}, {"EnemyId", std::string("E1")},
                   {"Position", pos}});
    };
    // Each coordinate is clamped on its own to the scene's edges: (-5, 9) becomes (-2, 3), while
    // (1, 1) lies inside and stays as it is.
    for (auto [in, out] : std::vector<std::pair<engine::Vec3, engine::Vec3>>{
             {{-5, 9, 0}, {-2, 3, 0}}, {{5, -9, 0}, {2, -3, 0}}, {{1, 1, 0}, {1, 1, 0}}}) {
      auto unit = summon(in);
      ASSERT_TRUE(unit);
      EXPECT_EQ(unit->mCampType, Camp::ENEMY);  // whatever the summoner's camp
      EXPECT_EQ(unit->mUnitId, "E1");
      EXPECT_EQ(unit->mBattleMantisInfo, nullptr);
      EXPECT_EQ(unit->mPos.x, out.x);
      EXPECT_EQ(unit->mPos.y, out.y);
    }
    EXPECT_EQ(mgr->GetBattleEnemyNum(), 3);
    // Without a summoner and a position no unit is made, and the caller gets null.
    EXPECT_EQ(mgr->CreateEnemyDataByConfig(ParamMap{{"EnemyId", std::string("E1")}}), nullptr);
    EXPECT_EQ(mgr->GetCurCameraOrthographicSize(), camera);
    EXPECT_EQ(BattleManager::Instance()->GetBattleEnemyNum(), 0);  // lists are each manager's own
    // Init starts the keys again from 1, so a key identifies an object only within one fight of
    // one manager.
    mgr->Init();
    EXPECT_EQ(mgr->CreateEnemyData()->mUniqueKey, 1);
    // The managers are singletons that outlive this test, so the scene reference is dropped before
    // the harness goes away.
    mgr->mScene.reset();
  };
  check(DeulManager::Instance(), 6.6000004f);
  EXPECT_TRUE(DeulManager::Instance()->mIsAutoFight);
  check(PkManager::Instance(), 9);
  EXPECT_FALSE(PkManager::Instance()->mIsAutoFight);  // every PK fight starts without it
}

// Clears the user model and the battle manager before the static tables go, so that the chapter
// chosen here does not leak into another test.
class CameraTest : public StaticDataTest {
 protected:
  void TearDown() override {
    UserModel::ResetForTests();
    BattleManager::ResetInstance();
    StaticDataTest::TearDown();
  }
};

TEST_F(CameraTest, CameraFollowsThePlayersCurrentChapterGrid) {
  // In these rows the second number of the grid decides the camera: 2;2 and 4;2 give the same
  // size, and so do 4;4 and 6;4. For the 6;6 grid, and for chapter 99 which is not in the table,
  // both values are 0.
  Set(StaticDataInterface::Chapter,
      {{{"LevelId", "1"}, {"BattleGrids", "2;2"}}, {{"LevelId", "2"}, {"BattleGrids", "4;2"}},
       {{"LevelId", "3"}, {"BattleGrids", "4;3"}}, {{"LevelId", "4"}, {"BattleGrids", "4;4"}},
       {{"LevelId", "5"}, {"BattleGrids", "6;4"}}, {{"LevelId", "6"}, {"BattleGrids", "6;6"}}});
  Load();
  UserModel::Instance(std::make_unique<UserModel>());
  struct Row {
    int chapter;
    float size, move;
  };
  for (const Row& r : std::vector<Row>{{1, 7.7000003f, -5}, {2, 7.7000003f, -5}, {3, 9.900001f, -7},
                                       {4, 13.200001f, -9}, {5, 13.200001f, -9}, {6, 0, 0}, {99, 0, 0}}) {
    // The chapter is changed on the live model with no reset in between, so both camera values
    // have to be worked out again on each call.
    UserModel::Instance()->mChapterID = r.chapter;
    EXPECT_EQ(BattleManager::Instance()->GetCurCameraOrthographicSize(), r.size) << r.chapter;
    EXPECT_EQ(BattleManager::Instance()->GetCurMovePos(), r.move) << r.chapter;
  }
}

}  // namespace
}  // namespace game::testing
