/*
 * Builds bullets from small configs, steps them by hand and checks where they go, whom they hit
 * and what they spawn. Fire creates a view, then fills in camp, creator, position and hit record,
 * and returns the bullet's data for the test to step. Targets are registered with BattleManager,
 * which is the link between them and the bullets. Bullets spawned by other bullets or by a cast
 * appear in the harness's scene, while those from Fire are held in the fixture's own list. Most
 * tests call BattleUpdate on one bullet; one goes through the manager's step instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "BattleHarness.hpp"
#include "BattlefieldTestBase.hpp"
#include "game/battlefield/BattleBulletObjectData.hpp"
#include "game/battlefield/BattleSkillExecution.hpp"
#include "game/battlefield/SkillConfig_Common.hpp"
#include "game/core/RandomHelper.hpp"

namespace game::testing {
namespace {

using C = BattleObjectCampType;

// A unit that stands still: only bullets act on it.
class Target : public BattleUnitObjectData {
 public:
  void UpdateAI(float) override {}
};

class BulletTest : public BattlefieldTest {
 protected:
  void SetUp() override {
    BattlefieldTest::SetUp();
    harness = std::make_unique<BattleHarness>(backend(), 7);
    harness->StartFight();
    // Stands well away from the origin, where most bullets start. It is the creator and attacker
    // of the bullets from Fire, and the centre of the orbit test.
    shooter = AddUnit(C::PLAYER, {0, -8, 0});
  }
  void TearDown() override {
    // Views go first, then the harness that was given the engine's backend; only after that does
    // the base class reset the managers and shut the engine down.
    views.clear();
    harness.reset();
    BattlefieldTest::TearDown();
  }

  // The unit starts at full health, and reduce is the share taken off an incoming hit, so 0.5
  // halves it. The z of pos is ignored.
  std::shared_ptr<Target> AddUnit(C camp, engine::Vec3 pos, float hp = 1000, float reduce = 0) {
    auto unit = std::make_shared<Target>();
    unit->Init();
    unit->mBaseType = BattleBaseObjectType::UNIT;
    unit->mCampType = camp;
    unit->SetPos(pos.x, pos.y, 0);
    auto& a = unit->AttributeComponent();
    a.SetAbilityByType(AttributeType::MaxHp, hp);
    a.SetAbilityByType(AttributeType::Hp, hp);
    a.SetAbilityByType(AttributeType::CommonDamageReduce, reduce);
    BattleManager::Instance()->AddBattleObjectData(unit);
    return unit;
  }
  float Hp(const std::shared_ptr<Target>& u) { return u->AttributeComponent().GetAbilityByType(AttributeType::Hp); }

  // Returns a new object on each call. That matters because creating a bullet writes the skill's
  // defaults into the config it is given.
  static std::shared_ptr<CommonBulletConfig> Config(std::function<void(CommonBulletConfig&)> edit = nullptr) {
    auto c = std::make_shared<CommonBulletConfig>();
    if (edit) edit(*c);
    return c;
  }
  std::shared_ptr<SkillConfig_Common> Skill(std::function<void(SkillConfig_Common&)> edit = nullptr) {
    auto s = std::make_shared<SkillConfig_Common>();
    s->Name = "Shot";
    if (edit) edit(*s);
    return s;
  }
  // A player bullet at pos carrying a hit of damage from the shooter; the view is kept by the test.
  std::shared_ptr<BattleBulletObjectData> Fire(const std::shared_ptr<CommonBulletConfig>& cfg, engine::Vec3 pos,
                                               float damage = 10, std::shared_ptr<SkillConfig_Common> skill = nullptr) {
    // The third argument is the creator's direction, which counts only if the skill asks for it,
    // so 0 serves here.
    auto view = BattleBulletObjectUnit::Create(cfg, skill ? skill : Skill(), 0, nullptr);
    // Fire returns only the data, so tests reach the view, and through it the hit record, as
    // views.back() right after firing.
    views.push_back(view);
    auto b = view->BulletData();
    b->mCampType = C::PLAYER;
    b->Creater(shooter);
    b->SetPos(pos.x, pos.y, pos.z);
    view->mBattleHurtData->Attacker(shooter);
    view->mBattleHurtData->mDamage = damage;
    return b;
  }

  std::unique_ptr<BattleHarness> harness;
  std::shared_ptr<Target> shooter;
  std::vector<std::shared_ptr<BattleBulletObjectUnit>> views;
};

TEST_F(BulletTest, MotionModes) {
  struct Case {
    const char* name;
    std::function<void(CommonBulletConfig&)> edit;
    // Each entry is one BattleUpdate call. How the time is cut matters, since some modes change
    // the speed once per call.
    std::vector<float> steps;
    engine::Vec3 pos;
    bool alive;
  };
  const std::vector<Case> cases = {
      {"straight along 90", [](auto& c) { c.mStartDir = 90; c.mStartSpeed = 10; }, {0.1f, 0.1f}, {0, 2, 0}, true},
      {"acceleration adds the gained velocity",
       [](auto& c) {
         c.mStartSpeed = 0;
         c.mIsHaveAcceleration = true;
         // Velocity grows before the move: 5 after the first half second covers 2.5, then 10
         // covers 5, which makes 7.5.
         c.mAccelerationX = 10;
       },
       {0.5f, 0.5f}, {7.5f, 0, 0}, true},
      {"boomerang loses speed once per step whatever the time",
       [](auto& c) {
         c.mStartSpeed = 10;
         c.mIsBoomerangMode = true;
         // The speed drops by 4 before each move, giving 6, 2 and -2. Half a second at each is 3,
         // 1 and -1, so the bullet is already on its way back.
         c.mBoomerangSpeed = 4;
       },
       {0.5f, 0.5f, 0.5f}, {3 + 1 - 1, 0, 0}, true},
      {"flight to a point arrives and ends",
       [](auto& c) {
         c.mIsMoveToTargetPos = true;
         // The point is 5 units away. The first step flies 2; the second could fly 4 but only 3
         // are left, so the bullet stops on the point and ends.
         c.mTargetPos = {3, 4};
         c.mStartSpeed = 10;
       },
       {0.2f, 0.4f}, {3, 4, 0}, false},
      {"delayed aim holds still",
       [](auto& c) {
         c.mIsDelayAim = true;
         c.mDelayAimTimer = 1;
       },
       {0.5f}, {0, 0, 0}, true},
      {"appear delay: the overshoot moves", [](auto& c) { c.mDelayTime = 0.25f; c.mStartSpeed = 10; },
       {0.2f, 0.2f}, {1.5f, 0, 0}, true},
      {"lifetime 0 means 5 s, counted after the delay",
       [](auto& c) {
         // The first step is used up by the delay, and 4.9 s is still short of 5. Were the delay
         // counted, 5.9 s would have ended the bullet.
         c.mDurationTime = 0;
         c.mDelayTime = 1;
         c.mStartSpeed = 0;
       },
       {1, 4.9f}, {0, 0, 0}, true},
      {"lifetime reached ends", [](auto& c) { c.mDurationTime = 1; c.mStartSpeed = 0; }, {0.5f, 0.5f}, {0, 0, 0},
       false},
  };
  for (const Case& c : cases) {
    auto b = Fire(Config(c.edit), {0, 0, 0});
    for (float t : c.steps) b->BattleUpdate(t);
    EXPECT_NEAR(b->mPos.x, c.pos.x, 1e-4) << c.name;
    EXPECT_NEAR(b->mPos.y, c.pos.y, 1e-4) << c.name;
    EXPECT_EQ(b->mIsActive, c.alive) << c.name;
  }
}

TEST_F(BulletTest, DirectionAndConfigCompletionFromTheSkill) {
  auto skill = Skill([](auto& s) {
    s.mDefaultBulletMoveDir = 30;
    s.mDefaultBulletScale = 2;
    s.mDefaultBoomScale = -1;
    s.mDefaultBoomRes = {"Common/Battle/Prefab/Boom"};
  });
  auto cfg = Config([](auto& c) {
    c.mStartDir = 10;
    c.mBoomScale = 3;
  });
  auto plain = Fire(cfg, {0, 0, 0}, 10, skill);
  EXPECT_FLOAT_EQ(plain->mMoveDir, 40);  // start + the skill's default direction
  // The skill's defaults are completed in the config object itself, so they can be read from cfg
  // after the bullet has been created.
  EXPECT_EQ(cfg->mBoomRes.path, "Common/Battle/Prefab/Boom");
  EXPECT_FLOAT_EQ(cfg->mBulletScale, 2);
  EXPECT_FLOAT_EQ(cfg->mBoomScale, 3);  // -1 leaves the bullet's own
  EXPECT_EQ(plain->mBelongSkill, "Shot");

  // Here the creator's direction of 200 is added to the start direction of 10.
  auto withCreater = BattleBulletObjectUnit::Create(Config([](auto& c) { c.mStartDir = 10; }),
                                                    Skill([](auto& s) { s.mIsBulletMoveDirWithCreater = true; }),
                                                    200, nullptr);
  views.push_back(withCreater);
  EXPECT_FLOAT_EQ(withCreater->BulletData()->mMoveDir, 210);
  // View keys run on the chapter manager's debug serial; model keys on the registry.
  EXPECT_EQ(withCreater->uKey, views[0]->uKey + 1);
  // Both serials rise by exactly one because no other view or battle object is created between the
  // two bullets; adding one above would break these checks.
  EXPECT_EQ(withCreater->BulletData()->mUniqueKey, plain->mUniqueKey + 1);
}

TEST_F(BulletTest, HomingArrivesAndHitsInTheSameStep) {
  auto enemy = AddUnit(C::ENEMY, {0, 3, 0});
  auto b = Fire(Config([](auto& c) {
                  c.mIsAppointTargetEnemy = true;
                  c.mStartSpeed = 10;
                }),
                {0, 0, 0});
  // The config only says that the bullet follows a target; the target itself is set on the data
  // before the first step.
  b->mTargetEnemy = enemy;
  // Flies 2 of the 3 units, and being 1 unit away is not yet a hit.
  b->BattleUpdate(0.2f);
  EXPECT_TRUE(b->mIsActive);
  EXPECT_FLOAT_EQ(Hp(enemy), 1000);
  b->BattleUpdate(0.1f);  // 1 unit to go, 1 unit of flight
  EXPECT_FALSE(b->mIsActive);
  EXPECT_FLOAT_EQ(Hp(enemy), 990);

  auto lost = Fire(Config([](auto& c) { c.mIsAppointTargetEnemy = true; }), {0, 0, 0});
  lost->BattleUpdate(0.1f);
  EXPECT_FALSE(lost->mIsActive);  // no target: ends at once
}

TEST_F(BulletTest, OrbitRadiusBouncesOffItsLowerBound) {
  auto b = Fire(Config([](auto& c) {
                  c.mIsSurroundMode = true;
                  c.mSurroundRange = 2;
                  c.mSurroundStartDir = 180;  // the point's angle is 0: straight along +x from the creator
                  c.mIsChangeRange = true;
                  c.mChangeRangeSpeed = -1;
                  // Only the lower bound of 1 acts here: the radius later passes 1.5 and 2.5, so
                  // the second number, 0, does not hold it back.
                  c.mChangeRangeLimit = {1, 0};
                  c.mDurationTime = 100;
                }),
                {0, 0, 0});
  // Each pair is a step and the radius after it. From 2 the radius shrinks by 1 a second to 1,
  // where the change turns round and it grows again by the same rate.
  const std::vector<std::pair<float, float>> radii = {{0.5f, 1.5f}, {0.5f, 1}, {0.5f, 1.5f}, {1, 2.5f}};
  for (auto [t, r] : radii) {
    b->BattleUpdate(t);
    EXPECT_NEAR(b->mCurSurroundRange, r, 1e-5);
    EXPECT_NEAR(b->mPos.x, shooter->mPos.x + r, 1e-4);
    EXPECT_NEAR(b->mPos.y, shooter->mPos.y, 1e-4);
  }
}

TEST_F(BulletTest, CollisionTypes) {
  // Three enemies in a row on the bullet's path; a fourth far off.
  std::vector<std::shared_ptr<Target>> enemies;
  // Earlier rows stay registered, as the manager is not stepped here. Marking them inactive takes
  // them out of play, so each part starts with four fresh units at full health.
  auto reset = [&] {
    for (auto& e : enemies) e->mIsActive = false;
    enemies = {AddUnit(C::ENEMY, {1, 0, 0}), AddUnit(C::ENEMY, {2, 0, 0}), AddUnit(C::ENEMY, {3, 0, 0}),
               AddUnit(C::ENEMY, {9, 9, 0})};
  };
  auto hits = [&] {
    int n = 0;
    // Counts units that have lost health, not hits, so a unit struck twice still adds one. The
    // checks on Hp tell those cases apart.
    for (auto& e : enemies) n += Hp(e) < 1000;
    return n;
  };

  // Collision-and-destroy with three hits and no repeats ends in the step of the third.
  reset();
  auto b = Fire(Config([](auto& c) {
                  c.mBulletDamageType = BulletDamageType::CollisionAndDestroy;
                  c.mBulletCanAttackEnemyNum = 3;
                  c.mStartSpeed = 10;
                }),
                {0.5f, 0, 0});
  // A step covers half a unit, so x goes from 0.5 to 3 in five steps. The limit of 20 only stops
  // the loop if the bullet fails to end.
  for (int i = 0; i < 20 && b->mIsActive; ++i) b->BattleUpdate(0.05f);
  EXPECT_EQ(hits(), 3);
  EXPECT_EQ(b->mAlreadyAttackEnemyNum, 3);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Hp(enemies[i]), 990) << i;
  EXPECT_NEAR(b->mPos.x, 3, 1e-4);  // ended on the third

  // A delayed bullet sitting on two units hits once, even as it stays on them.
  reset();
  auto delayed = Fire(Config([](auto& c) {
                        c.mBulletDamageType = BulletDamageType::Delay;
                        c.mDelayDamageTime = 0.5f;
                        c.mStartSpeed = 0;
                        // From x = 1.5 this range takes in the units at 1 and 2, each 0.5 away,
                        // and leaves out the one at 3, which is 1.5 away.
                        c.mCollisionRange = 1.2f;
                      }),
                      {1.5f, 0, 0});
  for (int i = 0; i < 10; ++i) delayed->BattleUpdate(0.2f);
  EXPECT_EQ(hits(), 2);
  EXPECT_FLOAT_EQ(Hp(enemies[0]), 990);
  // ... and never when its life ends first.
  reset();
  auto late = Fire(Config([](auto& c) {
                     c.mBulletDamageType = BulletDamageType::Delay;
                     // The damage would fall at 2 s, but the lifetime ends the bullet at 1 s.
                     c.mDelayDamageTime = 2;
                     c.mDurationTime = 1;
                     c.mStartSpeed = 0;
                   }),
                   {1, 0, 0});
  for (int i = 0; i < 10 && late->mIsActive; ++i) late->BattleUpdate(0.2f);
  EXPECT_EQ(hits(), 0);

  // Interval 0.5 stepped by 1.2 s: one test, 0.7 s kept.
  reset();
  auto area = Fire(Config([](auto& c) {
                     c.mBulletDamageType = BulletDamageType::Interval;
                     c.mIntervalDamageTime = 0.5f;
                     // Needed for the second test: without repeats the enemy hit by the first one
                     // would be passed over.
                     c.mCanAttackRepeatEnemy = true;
                     c.mStartSpeed = 0;
                   }),
                   {1, 0, 0});
  // One call runs one damage test, even though the time would cover two intervals. The rest of the
  // time is carried into the next step.
  area->BattleUpdate(1.2f);
  EXPECT_FLOAT_EQ(Hp(enemies[0]), 990);
  EXPECT_NEAR(area->mIntervalDamageTimer, 0.7f, 1e-5);
  area->BattleUpdate(0.3f);  // 1.0: the second test
  EXPECT_FLOAT_EQ(Hp(enemies[0]), 980);
}

TEST_F(BulletTest, OneRecordPassesEveryTargetAndEachReceiverReducesIt) {
  // Both units reduce by half and are hit in the order they were added. The results 980 and 990
  // therefore show that the record is changed in place and passed on.
  auto first = AddUnit(C::ENEMY, {0, 0, 0}, 1000, 0.5f);
  auto second = AddUnit(C::ENEMY, {0, 0.1f, 0}, 1000, 0.5f);
  auto b = Fire(Config([](auto& c) { c.mBulletCanAttackEnemyNum = 2; c.mStartSpeed = 0; }), {0, 0, 0}, 40);
  b->BattleUpdate(0.01f);
  EXPECT_FLOAT_EQ(Hp(first), 980);   // 40 halved
  EXPECT_FLOAT_EQ(Hp(second), 990);  // the halved 20 halved again
  EXPECT_FLOAT_EQ(views.back()->mBattleHurtData->mDamage, 10);
  // The statistics took each hit's damage as it came in, cut to whole numbers.
  EXPECT_EQ(*BattleManager::Instance()->mDpsParameters.Find("Shot"), 40 + 20);
}

TEST_F(BulletTest, ContagionGenerations) {
  // min 1, max 3: generation 0 always spreads, 1 and 2 only by chance, 3 never.
  struct Case {
    int generation;
    float chance;
    bool spreads;
  };
  const std::vector<Case> cases = {{0, 0, true}, {1, 0, false}, {2, 0, false}, {1, 1, true},
                                   {2, 1, true}, {3, 1, false}};
  auto enemy = AddUnit(C::ENEMY, {0.5f, 0, 0});
  auto skill = Skill([](auto& s) {
    s.mBullets = {std::make_shared<CommonBulletConfig>()};
    s.mIsStartWithCreater = true;
    s.mDefaultBulletStartPos = {0, 1};
  });
  for (const Case& c : cases) {
    auto cfg = Config([&](auto& k) {
      k.mIsContagionMode = true;
      k.mCanContagionMinNum = 1;
      k.mCanContagionMaxNum = 3;
      k.mContagionProbability = c.chance;
      k.mContagionRange = 2;
    });
    auto b = Fire(cfg, {0, 0, 0}, 10, skill);
    // Sets the generation directly instead of spreading through a chain of bullets, so each row of
    // the table stands alone.
    b->mAlreadyContagionNum = c.generation;
    // Children are added to the scene's list, not to the fixture's, so the difference in size is
    // the number spawned and views.back() below is still the parent.
    const size_t before = harness->scene->views.size();
    b->ContagionSelf();
    const size_t children = harness->scene->views.size() - before;
    EXPECT_EQ(children, c.spreads ? 1u : 0u) << c.generation << " " << c.chance;
    // Without a child the last scene view is something else, so there is nothing to inspect.
    if (!children) continue;
    auto* child = dynamic_cast<BattleBulletObjectUnit*>(harness->scene->views.back().get());
    ASSERT_NE(child, nullptr);
    auto data = child->BulletData();
    EXPECT_EQ(data->mAlreadyContagionNum, c.generation + 1);
    EXPECT_EQ(data->Creater(), b);
    EXPECT_EQ(data->mAlreadyAttackUnit, b->mAlreadyAttackUnit);         // one hit list down the chain
    EXPECT_EQ(child->mBattleHurtData, views.back()->mBattleHurtData);  // and one record
    EXPECT_NEAR(data->mPos.y, 1, 1e-5);                                  // the bullet's spot + the start offset
  }
}

TEST_F(BulletTest, TriggerBullets) {
  auto sub = Config([](auto& c) {
    c.mOffsetX = 1;
    c.mAdditionalDamageRate = 1.5f;
  });
  auto zero = Config([](auto& c) { c.mAdditionalDamageRate = 0; });
  auto b = Fire(Config([&](auto& c) {
                  c.mTriggerBulletsType = TriggerBulletsType::Immediately;
                  c.mBullets = {sub, zero};
                  c.mStartSpeed = 0;
                }),
                {2, 2, 0}, 7);
  // Immediately makes the first step spawn the listed bullets. They are appended in list order, so
  // the last two scene views belong to sub and zero.
  b->BattleUpdate(0.1f);
  ASSERT_GE(harness->scene->views.size(), 2u);
  auto* first = dynamic_cast<BattleBulletObjectUnit*>(harness->scene->views[harness->scene->views.size() - 2].get());
  auto* second = dynamic_cast<BattleBulletObjectUnit*>(harness->scene->views.back().get());
  ASSERT_TRUE(first && second);
  EXPECT_FLOAT_EQ(first->mBattleHurtData->mDamage, 11);  // ceil(7 x 1.5)
  EXPECT_FLOAT_EQ(second->mBattleHurtData->mDamage, 7);  // a rate of 0 counts as 1
  // Contagion hands on the same record, while each triggered bullet has its own. Scaling the first
  // to 11 therefore leaves the second at 7.
  EXPECT_NE(first->mBattleHurtData, views.back()->mBattleHurtData);  // a copy, not the record itself
  // The parent's x of 2 plus the entry's offset of 1.
  EXPECT_NEAR(first->BulletData()->mPos.x, 3, 1e-5);
  EXPECT_EQ(first->BulletData()->Creater(), b);
  EXPECT_EQ(first->BulletData()->mBelongSkill, "Shot");
  EXPECT_FLOAT_EQ(sub->mAdditionalDamageRate, 1.5f);  // the authored entry is left alone

  // Chance 0.3 fires exactly when 3000 exceeds the draw.
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    engine::Random::InitState(seed);
    // Predicts the outcome with the draw the bullet will make: 0.3 becomes 3000 of 10000, so a
    // draw of 2999 fires and 3000 does not.
    const bool expected = 3000 > RandomHelper::RandomRange(1, 10000);
    // Winds the generator back so that CreateTriggerBullets meets the same draw. Nothing between
    // here and that call may draw a random number, or the prediction no longer fits.
    engine::Random::InitState(seed);
    auto chance = Fire(Config([&](auto& c) {
                         c.mTriggerBulletsProbability = 0.3f;
                         c.mBullets = {Config()};
                       }),
                       {0, 0, 0});
    const size_t before = harness->scene->views.size();
    chance->CreateTriggerBullets();
    EXPECT_EQ(harness->scene->views.size() - before, expected ? 1u : 0u) << seed;
  }
}

TEST_F(BulletTest, ManagerStepsBulletsAndDropsThemWhenTheyEnd) {
  auto enemy = AddUnit(C::ENEMY, {0, 2, 0});
  auto b = Fire(Config([](auto& c) {
                  c.mStartDir = 90;
                  c.mStartSpeed = 10;
                }),
                {0, 0, 0});
  auto* manager = BattleManager::Instance();
  manager->BattleUpdate(0.1f);
  EXPECT_NEAR(b->mPos.y, 1, 1e-5);
  // The depth follows the height: y is 1 after this step, and a thousandth of it is added to -20.
  EXPECT_FLOAT_EQ(b->mPos.z, 1.f / 1000 - 20);  // default layer depth
  // The second step brings the bullet to y = 2, onto the enemy.
  manager->BattleUpdate(0.1f);
  EXPECT_FALSE(b->mIsActive);
  // The end shows on both sides: the view asks to be destroyed, and the manager's list no longer
  // holds the data.
  EXPECT_TRUE(views.back()->NeedDestroy());
  for (auto& d : manager->mBattleObjectList) EXPECT_NE(d, b);
  EXPECT_FLOAT_EQ(Hp(enemy), 990);
}

// The cast fires its template's bullets once, on its first execution frame: placed from the
// caster plus the start point and offset, of the caster's camp, carrying the caster's hit.
TEST_F(BulletTest, CastFiresItsBulletsOnceFromTheCaster) {
  shooter->AttributeComponent().SetAbilityByType(AttributeType::Attack, 10);
  // A chance below zero keeps critical hits out, so the damage checked at the end is just attack
  // 10 times the rate of 2.
  shooter->AttributeComponent().SetAbilityByType(AttributeType::CritProbability, -1);
  shooter->CurDirection(BattleObjectDirectionType::LEFT);
  auto skill = Skill([](auto& s) {
    s.mBehindShakeTime = 0;
    s.mNeedTime = 0.3f;
    s.mDefaultDamageRate = 2;
    s.mDefaultBulletStartPos = {1, 2};
    s.mBullets = {Config([](auto& c) { c.mOffsetX = 0.5f; }), Config()};
  });
  auto cast = std::make_shared<BattleSkillExecution>();
  cast->InitByConfig(skill, 1);
  cast->Creater(shooter);
  cast->SetParameter(ParamMap{});
  // Collects bullets from the scene afresh on each call and in order of creation, passing over
  // views of other kinds.
  auto bullets = [&] {
    std::vector<std::shared_ptr<BattleBulletObjectUnit>> out;
    for (auto& v : harness->scene->views)
      if (auto b = std::dynamic_pointer_cast<BattleBulletObjectUnit>(v)) out.push_back(b);
    return out;
  };
  cast->BattleUpdate(0.1f);  // the wind-up of 0 ends
  EXPECT_TRUE(bullets().empty());
  // The first of these two steps fires. The second falls within the 0.3 s the cast needs and must
  // not fire again, so the count stays at two.
  cast->BattleUpdate(0.1f);
  cast->BattleUpdate(0.1f);
  auto fired = bullets();
  ASSERT_EQ(fired.size(), 2u);
  auto first = fired[0]->BulletData();
  // Caster (0, -8) plus start point (1, 2) plus the x offset of 0.5 gives (1.5, -6). Facing left
  // does not mirror the offset.
  EXPECT_FLOAT_EQ(first->mPos.x, 1.5f);
  EXPECT_FLOAT_EQ(first->mPos.y, -6);
  EXPECT_EQ(first->mCampType, C::PLAYER);
  EXPECT_EQ(first->Creater(), shooter);
  EXPECT_EQ(first->CurDirection(), BattleObjectDirectionType::LEFT);
  EXPECT_FLOAT_EQ(fired[1]->BulletData()->mPos.x, 1);
  EXPECT_EQ(fired[0]->mBattleHurtData->Attacker(), shooter);
  EXPECT_FLOAT_EQ(fired[0]->mBattleHurtData->mDamage, 20);
}

}  // namespace
}  // namespace game::testing
