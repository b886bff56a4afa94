/*
 * Covers battle models at three levels: a model on its own (facing, defaults, draw depth), models
 * registered with the battle manager (keys and lifetime), and movement in a duel. The duel tests
 * share a fixture whose scene supplies two fighters and two boundary markers, which the position
 * setters consult while the duel flag is set. Expected positions follow from those four x values:
 * -6, -2, 3 and 6.
 */
#include <gtest/gtest.h>

#include "BattleHarness.hpp"
#include "BattlefieldTestBase.hpp"
#include "game/battlefield/BattleObjectList.hpp"
#include "game/model/RunningManager.hpp"

namespace game::testing {
namespace {

using Camp = BattleObjectCampType;
using Kind = BattleBaseObjectType;

// LEFT covers the open range between 90 and 270 degrees; both limits themselves face RIGHT, and so
// does the negative angle -45.
TEST(BattleObject, FacingFollowsTheAngle) {
  struct Case {
    float angle;
    BattleObjectDirectionType facing;
  };
  const Case cases[] = {{0, BattleObjectDirectionType::RIGHT},    {90, BattleObjectDirectionType::RIGHT},
                        {90.5f, BattleObjectDirectionType::LEFT}, {180, BattleObjectDirectionType::LEFT},
                        {269.5f, BattleObjectDirectionType::LEFT}, {270, BattleObjectDirectionType::RIGHT},
                        {359, BattleObjectDirectionType::RIGHT},  {-45, BattleObjectDirectionType::RIGHT}};
  for (const auto& c : cases) {
    BattleBaseObjectData d;
    d.ChangeDirectionByAngle(c.angle);
    EXPECT_EQ(d.mCurDirection, c.facing) << c.angle;
  }
}

TEST(BattleObject, FreshModelDefaults) {
  BattleBaseObjectData d;
  EXPECT_EQ(static_cast<int>(d.mBaseType), 0);
  EXPECT_EQ(static_cast<int>(d.mCampType), 0);
  EXPECT_EQ(d.mUniqueKey, 1);
  EXPECT_TRUE(d.mIsActive);
  EXPECT_EQ(d.mCurDirection, BattleObjectDirectionType::LEFT);
  EXPECT_EQ(d.mBattleObjectHierarchyType, BattleObjectHierarchyType::DEFAULT);
  EXPECT_EQ(d.GetMoveSpeed(), 0.3f);
  EXPECT_EQ(d.GetLineMoveSpeed(), 40.f);
}

TEST(BattleObject, DrawDepthOffsetsByKindAndLayer) {
  using H = BattleObjectHierarchyType;
  struct Case {
    Kind kind;
    H layer;
    // Empty means the depth pass must leave z as it was.
    std::optional<float> offset;
  };
  const Case cases[] = {
      {Kind::UNIT, H::TOP_LAYER, -5.f},        {Kind::BULLET, H::BOTTOM_LAYER, 0.f},
      {Kind::BULLET, H::COMMON_UNIT, -5.f},    {Kind::BULLET, H::DEFAULT, -20.f},
      {Kind::BULLET, H::TOP_LAYER, -20.f},     {Kind::EFFECT, H::DEFAULT, -22.f},
      {Kind::EFFECT, H::COMMON_UNIT, -5.f},    {Kind::EFFECT, H::BOTTOM_LAYER, 0.f},
      {Kind::EFFECT, H::TOP_LAYER, std::nullopt}, {Kind::ORNAMENT, H::DEFAULT, std::nullopt},
  };
  for (const auto& c : cases) {
    auto d = std::make_shared<BattleBaseObjectData>();
    d->mBaseType = c.kind;
    d->mBattleObjectHierarchyType = c.layer;
    // Depth is y / 1000 plus the offset, so y = 2000 contributes 2: a unit ends at 2 - 5 = -3. The
    // starting z of 7 matches none of the computed results, so an untouched model is easy to tell
    // apart.
    d->mPos = {1, 2000, 7};
    BattleObjectList list{d};
    UpdateBattleObjectDepth(list);
    EXPECT_EQ(d->mPos.z, c.offset ? 2 + *c.offset : 7.f) << int(c.kind) << "/" << int(c.layer);
  }
}

class BattleRegistryTest : public BattlefieldTest {};

// The manager keeps a reference to a model beyond its place in the object list. An update drops an
// inactive model from the list, but the model is released at the next Init, which also restarts
// the key count.
TEST_F(BattleRegistryTest, KeysCountFromOnePerBattleAndModelsLiveUntilTheNextInit) {
  auto* m = BattleManager::Instance();
  m->Init();
  auto unit = m->CreatePlayerData();
  auto effect = std::make_shared<BattleBaseObjectData>();
  effect->mBaseType = Kind::EFFECT;
  // Inactive before it is registered: it still takes key 2, and the update below then removes it
  // from the list.
  effect->mIsActive = false;
  m->AddBattleObjectData(effect);
  auto enemy = m->CreateEnemyData();
  EXPECT_EQ(unit->mUniqueKey, 1);
  EXPECT_EQ(effect->mUniqueKey, 2);
  EXPECT_EQ(enemy->mUniqueKey, 3);
  // Searching backwards from position 0 can match at the start alone, so this is a prefix test.
  EXPECT_EQ(unit->mUnitId.rfind("gou", 0), 0u);
  EXPECT_GE(unit->mPos.y, -6.f);
  EXPECT_LE(unit->mPos.y, -5.f);
  EXPECT_GE(enemy->mPos.y, 5.f);

  m->mBattleState = BattleState::COMMON;
  m->BattleUpdate(0.1f);
  // Dropped from the list, still alive for whoever refers to it.
  std::weak_ptr<BattleBaseObjectData> weakEffect = effect;
  // The test gives up its own reference first; if the model is still alive after this, the manager
  // is what holds it.
  effect.reset();
  EXPECT_EQ(m->mBattleObjectList.size(), 2u);
  EXPECT_FALSE(weakEffect.expired());

  std::weak_ptr<BattleUnitObjectData> weakUnit = unit;
  // Both local references must go before Init, or they would keep the models alive and the expiry
  // checks would fail.
  unit.reset();
  enemy.reset();
  m->Init();
  EXPECT_TRUE(weakEffect.expired());
  EXPECT_TRUE(weakUnit.expired());
  auto next = m->CreateEnemyData();
  EXPECT_EQ(next->mUniqueKey, 1);
}

// Keys become distinct through registration. Until then a model has the default 1, which is also
// the first key a battle hands out, so a key alone doesn't show that a model is registered.
TEST_F(BattleRegistryTest, UnregisteredModelsKeepKeyOne) {
  BattleBaseObjectData a, b;
  EXPECT_EQ(a.mUniqueKey, b.mUniqueKey);
  EXPECT_EQ(a.mUniqueKey, 1);
}

// Instance() is called again after the reset, since a pointer taken earlier would refer to the
// replaced manager.
TEST_F(BattleRegistryTest, ResetInstanceGivesAFreshManager) {
  BattleManager::Instance()->mBattleTimeRate = 3;
  DeulManager::Instance()->mTimeScale = 0;
  BattleManager::ResetInstance();
  DeulManager::ResetInstance();
  EXPECT_EQ(BattleManager::Instance()->TimeScale(), 1);
  EXPECT_EQ(DeulManager::Instance()->TimeScale(), 1);
}

// A duel scene with both fighters and its two boundary markers.
class DuelClampTest : public BattlefieldTest {
 protected:
  // The duel flag is set before the scene is attached because it selects the running manager for
  // the shared object code. The fighters come last and stand at x = -2 and x = 3, between the
  // markers at -6 and 6.
  void SetUp() override {
    BattlefieldTest::SetUp();
    running = engine::GameObject::Create("RunningManager")->AddComponent<RunningManager>();
    running->IsDeulFight = true;
    auto* root = engine::GameObject::Create("DeulScene");
    scene = root->AddComponent<HeadlessBattleScene>();
    scene->mode = HeadlessBattleScene::Mode::Deul;
    auto* low = engine::GameObject::Create("PlayerBoundary");
    low->transform()->SetPosition({-6, 0, 0});
    auto* high = engine::GameObject::Create("EnemyBoundary");
    high->transform()->SetPosition({6, 0, 0});
    scene->playerBoundary = low;
    scene->enemyBoundary = high;
    DeulManager::Instance()->mScene = scene;
    DeulManager::Instance()->Init();
    scene->playerData = Fighter(Camp::PLAYER, -2);
    scene->enemyData = Fighter(Camp::ENEMY, 3);
  }
  // Writes mPos directly, so the starting point isn't clamped, and doesn't register the unit with
  // a manager. The y of 1 and z of 0.5 are what later checks measure against.
  static std::shared_ptr<BattleUnitObjectData> Fighter(Camp camp, float x, Kind kind = Kind::UNIT) {
    auto u = std::make_shared<BattleUnitObjectData>();
    u->Init();
    u->mBaseType = kind;
    u->mCampType = camp;
    u->mPos = {x, 1, 0.5f};
    return u;
  }
  // Kept so a test can switch the mode flags or swap the scene's fighters halfway through.
  RunningManager* running = nullptr;
  HeadlessBattleScene* scene = nullptr;
};

TEST_F(DuelClampTest, UnitsStopShortOfTheOtherFighterAndInsideTheMarkers) {
  struct Case {
    const char* name;
    Camp camp;
    Kind kind;
    float startX, dx, expectX;
  };
  // A unit stops 1 short of the opposing fighter: the player at 3 - 1 = 2, the enemy at -2 + 1 =
  // -1. Moving away, it is held at the marker on its own side. Bullets and effects take the full
  // step of 10.
  const Case cases[] = {
      {"player toward enemy", Camp::PLAYER, Kind::UNIT, 0, 10, 2},
      {"enemy toward player", Camp::ENEMY, Kind::UNIT, 0, -10, -1},
      {"player away past the low marker", Camp::PLAYER, Kind::UNIT, 0, -10, -6},
      {"enemy away past the high marker", Camp::ENEMY, Kind::UNIT, 0, 10, 6},
      {"bullet moves freely", Camp::PLAYER, Kind::BULLET, 0, 10, 10},
      {"effect moves freely", Camp::ENEMY, Kind::EFFECT, 0, -10, -10},
  };
  for (const auto& c : cases) {
    // A separate unit is moved, not one of the scene's two fighters, so the limits stay the same
    // from case to case.
    auto u = Fighter(c.camp, c.startX, c.kind);
    // The z argument of 9 must be ignored: y moves from 1 to 1.25 and z stays at 0.5.
    u->ChangePosWithOutZ(c.dx, 0.25f, 9);
    EXPECT_FLOAT_EQ(u->mPos.x, c.expectX) << c.name;
    EXPECT_FLOAT_EQ(u->mPos.y, 1.25f) << c.name;
    EXPECT_FLOAT_EQ(u->mPos.z, 0.5f) << c.name;
  }
}

// When the two limits contradict each other the marker has the last word, so a unit can end up
// beyond the opposing fighter but not outside the arena.
TEST_F(DuelClampTest, MarkersWinOverTheFighterRule) {
  // The enemy fighter below the low marker pulls a player unit to -9; the marker puts it at -6.
  scene->enemyData->mPos.x = -8;
  auto u = Fighter(Camp::PLAYER, 0);
  u->SetPos(0, 0, 0);
  EXPECT_FLOAT_EQ(u->mPos.x, -6);
  // The player fighter above the high marker pushes an enemy unit to 9; the marker puts it at 6.
  scene->playerData->mPos.x = 8;
  auto e = Fighter(Camp::ENEMY, 0);
  e->SetPosWithOutZ(0, 2, 99);
  EXPECT_FLOAT_EQ(e->mPos.x, 6);
  EXPECT_FLOAT_EQ(e->mPos.z, 0.5f);
}

// Pos and BodyPos store the point as given; SetPos is the one that clamps, and it does so in a
// duel with both fighters present.
TEST_F(DuelClampTest, DirectWritesAndOtherModesBypassTheClamp) {
  auto u = Fighter(Camp::PLAYER, 0);
  u->Pos({20, 0, 0});
  EXPECT_EQ(u->mPos.x, 20);
  u->BodyPos({-20, 0, 0});
  EXPECT_EQ(u->mPos.x, -20);

  // A fighter missing while the scene sets up: no clamp.
  scene->enemyData.reset();
  u->SetPos(20, 0, 0);
  EXPECT_EQ(u->mPos.x, 20);

  running->IsDeulFight = false;
  running->IsPkFight = true;
  // The enemy fighter is put back so that the mode flag, not a missing fighter, is what turns the
  // clamp off here.
  scene->enemyData = Fighter(Camp::ENEMY, 3);
  u->SetPos(20, 0, 0);
  EXPECT_EQ(u->mPos.x, 20);
}

// Binding makes the model follow a scene object's x and y through the same clamp as other moves,
// while z keeps the model's own value.
TEST_F(DuelClampTest, ABoundSceneObjectCarriesTheModelThroughTheClamp) {
  auto* anchor = engine::GameObject::Create("Anchor");
  anchor->transform()->SetPosition({5, 4, 3});
  auto u = Fighter(Camp::PLAYER, 0);
  u->UpdateBindingPos(0.1f);
  EXPECT_EQ(u->mPos.x, 0);  // nothing bound yet
  u->SetBindingObject(anchor);
  u->UpdateBindingPos(0.1f);
  EXPECT_FLOAT_EQ(u->mPos.x, 2);  // 1 short of the enemy fighter at 3
  EXPECT_FLOAT_EQ(u->mPos.y, 4);
  EXPECT_FLOAT_EQ(u->mPos.z, 0.5f);
  engine::DestroyImmediate(anchor);
  // Moved off 2 first, so that an update which still wrote the old bound position would show up.
  u->mPos.x = 0;
  u->UpdateBindingPos(0.1f);
  EXPECT_EQ(u->mPos.x, 0);
}

}  // namespace
}  // namespace game::testing
