// The scene side of the combat runtime: contacts found in the fixed step, collider side filters,
// bullets, effects, unit views, the info overlay, and a fight of two units to a death.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Log.hpp"
#include "engine/world/Physics.hpp"
#include "engine/world/Renderer.hpp"
#include "game/combat/Bullets.hpp"
#include "game/combat/Collision.hpp"
#include "game/combat/CombatRegistry.hpp"
#include "game/combat/Effects.hpp"
#include "game/combat/Executions.hpp"
#include "game/combat/ShowBattleInfo.hpp"
#include "tests/game/combat/CombatFixture.hpp"

namespace game::RZ::Combat {
namespace {

// The fixture keeps what the bullets made by Fire report: the last arrival in completed and each
// hit unit in hits. Googletest builds a new fixture for each test, so both start empty, but within
// one test they carry over from bullet to bullet.
class SceneObjectsTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    RegisterCombatTypes();
  }
  // Writes a prefab of one object with one component and returns the path for a resource field.
  // The two strings are spliced into the JSON unescaped, so they must hold no quotes or
  // backslashes. Calling it again with the same name writes the same file.
  std::string Template(const std::string& name, const std::string& component) {
    return WriteText(name + ".json", R"({"name": ")" + name + R"(", "components": [{"$type": ")" + component +
                                         R"("}]})");
  }
  // Builds a bullet but does not launch it: it stays put until the test calls Emit, and some tests
  // call its contact handlers directly instead. kind serves both as file name and as component
  // type, so it must be the name of a registered bullet component.
  std::shared_ptr<BulletEntity> Fire(const std::string& kind, engine::Vec3 from, std::shared_ptr<UnitEntity> creator,
                                     std::shared_ptr<UnitEntity> target, engine::Vec3 to, int32_t maxHits = 0,
                                     bool autoAim = false) {
    auto config = std::make_shared<BulletConfig>();
    config->mBulletRes.path = Template(kind, kind);
    // The flight times in the tests below rest on this speed; for example 3 units take 0.5 s.
    // Changing it means working out their RunFor values again.
    config->mBulletSpeed = 6;
    config->mBulletAutoAim = autoAim;
    auto bullet = Entity::Create<BulletEntity>();
    // The side given here is relative to the creator: a bullet fired by an enemy unit ends up
    // affecting SelfTeam, as the hit limit test checks.
    bullet->InitBullet(config, from, creator, target, to, GroupType::EnemyTeam, maxHits);
    // Both callbacks write through this, so the bullet must not report after the fixture is gone.
    // A test that needs more at the moment of arrival replaces OnCompleted after Fire returns.
    bullet->OnCompleted = [this](const std::shared_ptr<UnitEntity>& u, engine::Vec3 p) {
      completed = std::make_pair(u, p);
    };
    bullet->OnCollisionUnit = [this](const std::shared_ptr<UnitEntity>& u, engine::Vec3) { hits.push_back(u); };
    return bullet;
  }

  // The optional tells a bullet that has not arrived from one that ended without a unit, such as
  // on a wall, where the pair is set but its first part is null.
  std::optional<std::pair<std::shared_ptr<UnitEntity>, engine::Vec3>> completed;
  std::vector<std::shared_ptr<UnitEntity>> hits;
};

TEST_F(SceneObjectsTest, TriggerContactsAreReportedInTheFixedStep) {
  auto* listenerObject = engine::GameObject::Create("Listener", contextObject->transform());
  auto* sphere = listenerObject->AddComponent<engine::SphereCollider>();
  sphere->isTrigger = true;
  auto* listener = listenerObject->AddComponent<CollisionListener3D>();
  // At 0.8 the unit's sphere, of radius 0.5, reaches back to x = 0.3, which lies inside the
  // listener's sphere around the origin. That is the contact point expected below.
  auto unit = Unit(GroupType::EnemyTeam, {0.8f, 0, 0});
  ViewOf(unit)->gameObject()->AddComponent<engine::SphereCollider>();
  auto* wall = engine::GameObject::Create("Wall", contextObject->transform());
  wall->tag = "Wall";
  // The wall starts out of reach, so that the first three steps can report the unit alone.
  wall->transform()->SetPosition({0, 5, 0});
  wall->AddComponent<engine::BoxCollider>();

  std::vector<std::string> seen;
  engine::Vec3 point{};
  listener->OnCollisionUnitEnter.Add([&](const std::shared_ptr<UnitEntity>& u, engine::Vec3 p) {
    // A contact with some other unit is logged as "enter?", which makes the comparison of the
    // whole list fail.
    seen.push_back(u == unit ? "enter" : "enter?");
    point = p;
  });
  listener->OnCollisionUnitExit.Add([&](const std::shared_ptr<UnitEntity>&) { seen.push_back("exit"); });
  listener->OnCollisionWall.Add([&](const std::string& tag, engine::Vec3) { seen.push_back("wall " + tag); });

  Step(3);
  // Three steps of lasting overlap give one entry: a contact is reported when it begins, not in
  // each step it goes on.
  EXPECT_EQ(seen, std::vector<std::string>{"enter"});
  EXPECT_NEAR(point.x, 0.3f, 1e-4) << "the closest point of the unit's collider";
  // Both moves are made before the same steps. The list compared below therefore also fixes the
  // order, with the unit's exit ahead of the wall.
  ViewOf(unit)->SetPosition({5, 0, 0});
  wall->transform()->SetPosition({0, 0.9f, 0});
  Step(3);
  EXPECT_EQ(seen, (std::vector<std::string>{"enter", "exit", "wall Wall"}));
}

TEST_F(SceneObjectsTest, TwoDimensionalContactPointsLieInThePlane) {
  auto* listenerObject = engine::GameObject::Create("Listener", contextObject->transform());
  // The listener is 5 away from the unit in depth. Two-dimensional contacts ignore z, so the
  // circles still touch, and the reported point must have z = 0 rather than the listener's 5.
  listenerObject->transform()->SetPosition({0, 0, 5});
  listenerObject->AddComponent<engine::CircleCollider2D>()->isTrigger = true;
  auto* listener = listenerObject->AddComponent<CollisionListener2D>();
  auto unit = Unit(GroupType::SelfTeam, {0.6f, 0, 0});
  ViewOf(unit)->gameObject()->AddComponent<engine::CircleCollider2D>();
  std::optional<engine::Vec3> point;
  listener->OnCollisionUnitEnter.Add([&](const std::shared_ptr<UnitEntity>&, engine::Vec3 p) { point = p; });
  Step(3);
  // An assertion rather than an expectation, because the next line reads the optional and must not
  // run when no contact came.
  ASSERT_TRUE(point);
  EXPECT_EQ(point->z, 0);
}

TEST_F(SceneObjectsTest, ColliderFiltersUnitsBySideAndReportsWallsAtItsOwnPosition) {
  auto* colliderObject = engine::GameObject::Create("Collider", contextObject->transform());
  colliderObject->transform()->SetPosition({7, 1, 0});
  auto* collider = colliderObject->AddComponent<ColliderNormal>();
  std::vector<CollisionListener*> listeners;
  // Both listeners hang below the collider before InitCollider runs, and the collider's own events
  // are then expected to pass on what either of them reports.
  for (int i = 0; i < 2; ++i)
    listeners.push_back(engine::GameObject::Create("L", colliderObject->transform())->AddComponent<CollisionListener3D>());
  collider->InitCollider(GroupType::EnemyTeam);
  int enters = 0, exits = 0;
  std::optional<engine::Vec3> wallAt;
  collider->OnCollisionUnitEnter.Add([&](const std::shared_ptr<UnitEntity>&, engine::Vec3) { ++enters; });
  collider->OnCollisionUnitExit.Add([&](const std::shared_ptr<UnitEntity>&) { ++exits; });
  collider->OnCollisionWallEnter.Add([&](const std::string&, engine::Vec3 p) { wallAt = p; });
  auto self = Unit(GroupType::SelfTeam);
  auto enemy = Unit(GroupType::EnemyTeam);
  // The listeners are invoked by hand, without physics. Two listeners times two units make four
  // enters and four exits, of which only the enemy's two of each may pass the side filter.
  for (auto* l : listeners) {
    l->OnCollisionUnitEnterInvoke(self, {});
    l->OnCollisionUnitExitInvoke(self);
    l->OnCollisionUnitEnterInvoke(enemy, {});
    l->OnCollisionUnitExitInvoke(enemy);
  }
  EXPECT_EQ(enters, 2) << "each listener's contact once, the own side ignored";
  EXPECT_EQ(exits, 2);
  // The listener reports {1, 2, 3}, but the collider's event must carry the collider's own
  // position, {7, 1, 0}.
  listeners[0]->OnCollisionWallInvoke("Wall", {1, 2, 3});
  ASSERT_TRUE(wallAt);
  EXPECT_EQ(*wallAt, (engine::Vec3{7, 1, 0}));
}

TEST_F(SceneObjectsTest, NormalBulletArrivesAtTheTargetsBorderAndIsPutOnItsPosition) {
  auto shooter = Unit(GroupType::SelfTeam);
  // The last argument is the target's radius. It puts the border at 10 - 1 = 9, so the bullet
  // arrives before it has flown the full 10 units.
  auto target = Unit(GroupType::EnemyTeam, {10, 0, 0}, 1);
  auto bullet = Fire("BulletNormal", {}, shooter, target, {10, 0, 0});
  // This plain pointer is read only while the bullet is in flight; after the arrival the test
  // looks at the entity alone.
  auto* object = bullet->mBulletObj.get();
  Step(5);
  EXPECT_EQ(object->transform()->position(), (engine::Vec3{})) << "still until emitted";
  bullet->Emit();
  // 6 units a second: the border (9 away) is within the step after about 1.5 s.
  backend().RunFor(1.4f);
  // After 1.4 s the bullet has flown about 6 * 1.4 = 8.4 units, short of 9. The next 0.2 s would
  // take it to 9.6, past the border.
  EXPECT_FALSE(completed);
  EXPECT_LT(object->transform()->position().x, 9);
  backend().RunFor(0.2f);
  ASSERT_TRUE(completed);
  EXPECT_EQ(completed->first, target);
  EXPECT_TRUE(bullet->IsDisposed);
}

TEST_F(SceneObjectsTest, BulletWithoutAutoAimKeepsItsPointAndAutoAimFollows) {
  auto shooter = Unit(GroupType::SelfTeam);
  auto target = Unit(GroupType::EnemyTeam, {3, 0, 0});
  auto plain = Fire("BulletNormal", {}, shooter, target, {3, 0, 0});
  plain->Emit();
  // The target jumps to the other side once the bullet is under way. The flight of 3 units takes
  // 0.5 s, so one second is enough for it to end at the old point.
  ViewOf(target)->SetPosition({-3, 0, 0});
  backend().RunFor(1);
  ASSERT_TRUE(completed);
  EXPECT_EQ(completed->second, (engine::Vec3{3, 0, 0}));
  // Without the reset the next assertion would pass on the first bullet's arrival.
  completed.reset();
  // The point handed over is out of date on purpose, since the target now stands at x = -3. Only a
  // bullet that follows its target can report that place.
  auto aimed = Fire("BulletNormal", {}, shooter, target, {3, 0, 0}, 0, true);
  aimed->Emit();
  backend().RunFor(1);
  ASSERT_TRUE(completed);
  EXPECT_EQ(completed->second, (engine::Vec3{-3, 0, 0}));
}

TEST_F(SceneObjectsTest, EnemyBulletHitsTheOtherSideUpToItsLimit) {
  auto enemy = Unit(GroupType::EnemyTeam);
  auto self = Unit(GroupType::SelfTeam);
  // A limit of 0 means no limit. The target is null, as this kind of bullet finds its victims by
  // contact.
  auto unlimited = Fire("BulletCollider", {}, enemy, nullptr, {50, 0, 0}, 0);
  EXPECT_EQ(unlimited->mBulletObj->mAffectGroupType, GroupType::SelfTeam);
  // The same unit counts anew on each contact, so five calls give five hits. The following contact
  // with the shooter's own side must add none.
  for (int i = 0; i < 5; ++i) unlimited->mBulletObj->OnCollisionUnitEnter(self, {});
  unlimited->mBulletObj->OnCollisionUnitEnter(enemy, {});
  EXPECT_EQ(hits.size(), 5u);
  EXPECT_FALSE(unlimited->IsDisposed);
  // With a limit of 2 the first hit leaves the bullet alive and the second disposes of it within
  // the call, without a frame in between.
  auto two = Fire("BulletCollider", {}, enemy, nullptr, {50, 0, 0}, 2);
  two->mBulletObj->OnCollisionUnitEnter(self, {});
  EXPECT_FALSE(two->IsDisposed);
  two->mBulletObj->OnCollisionUnitEnter(self, {});
  EXPECT_TRUE(two->IsDisposed);
  // The wall contact is given at {9, 9, 9}, but the bullet must complete at its own position, {1,
  // 2, 0}. The unit is null even though the bullet had a target.
  auto walled = Fire("BulletCollider", {1, 2, 0}, enemy, self, {50, 0, 0});
  walled->mBulletObj->OnCollisionWall("Wall", {9, 9, 9});
  ASSERT_TRUE(completed);
  EXPECT_EQ(completed->first, nullptr);
  EXPECT_EQ(completed->second, (engine::Vec3{1, 2, 0}));
  EXPECT_TRUE(walled->IsDisposed);
}

TEST_F(SceneObjectsTest, ColliderBulletLandsExactlyOnItsPoint) {
  auto bullet = Fire("BulletCollider", {}, Unit(GroupType::SelfTeam), nullptr, {3, 0, 0});
  auto* object = bullet->mBulletObj->gameObject();
  // The position is copied inside the callback, while the bullet's object still exists; after
  // completion the pointer may no longer be read.
  engine::Vec3 placed{};
  bullet->OnCompleted = [&](const std::shared_ptr<UnitEntity>& u, engine::Vec3 p) {
    completed = std::make_pair(u, p);
    placed = object->transform()->position();
  };
  bullet->Emit();
  // At 6 units a second the bullet is near 2.7 after 0.45 s and would be near 3.3 after 0.55 s.
  // The last step must therefore be cut to end on 3 exactly.
  backend().RunFor(0.45f);
  EXPECT_FALSE(completed);
  backend().RunFor(0.1f);
  ASSERT_TRUE(completed);
  EXPECT_EQ(completed->second, (engine::Vec3{3, 0, 0}));
  EXPECT_EQ(placed, (engine::Vec3{3, 0, 0}));
}

TEST_F(SceneObjectsTest, TrackingBulletTurnsAtItsAngularSpeedAndGivesUpAfterItsRange) {
  auto bullet = Fire("BulletInertialTracking", {}, Unit(GroupType::SelfTeam), nullptr, {100, 0, 0});
  // The cast is unchecked and relies on the kind passed to Fire naming this very component.
  auto* tracking = static_cast<BulletInertialTracking*>(bullet->mBulletObj.get());
  float start = MathHelper::GetRotation(tracking->gameObject());
  // The point lies half a turn away from the start heading. FixAngle brings the sum into the same
  // range as the angle it is compared with in off.
  float wanted = MathHelper::FixAngle(start + 180);
  bullet->Emit();
  // Gives the shorter way round between two headings: 359 and 1 differ by 358, and min(358, 2)
  // gives 2.
  auto off = [&] {
    float d = std::fabs(MathHelper::FixAngle(MathHelper::GetRotation(tracking->gameObject())) - wanted);
    return std::min(d, 360 - d);
  };
  // 1.7 s at 100 degrees a second make 170, so about 10 degrees are left. The next 0.15 s would
  // make 185, and the turn must stop at 180.
  backend().RunFor(1.7f);
  EXPECT_GT(off(), 5);
  backend().RunFor(0.15f);
  EXPECT_LT(off(), 0.01f) << "180 degrees at 100 a second take 1.8 s";
  // The flight now totals 1.7 + 0.15 + 1.5 = 3.35 s, which at 6 units a second is 20.1 units, just
  // over the range and still far from the point at 100.
  backend().RunFor(1.5f);
  EXPECT_TRUE(completed) << "more than 20 units flown";
}

TEST_F(SceneObjectsTest, EffectScaleMirrorAndPlacement) {
  auto self = Unit(GroupType::SelfTeam, {4, 4, 0});
  auto enemy = Unit(GroupType::EnemyTeam);
  struct Case {
    float scale;
    EffectDirection direction;
    std::shared_ptr<UnitEntity> creator;
    engine::Vec3 expected;
  };
  // A scale of 0 counts as 1. An enemy creator flips x and so does Backward, hence the two cancel
  // out: scale 2 with Froward gives -2 for the enemy, while Backward gives it +1. None with an own
  // unit flips nothing.
  const Case cases[] = {
      {0, EffectDirection::None, self, {1, 1, 1}},
      {2, EffectDirection::Froward, enemy, {-2, 2, 2}},
      {2, EffectDirection::Froward, self, {2, 2, 2}},
      {1, EffectDirection::Backward, self, {-1, 1, 1}},
      {1, EffectDirection::Backward, enemy, {1, 1, 1}},
  };
  for (auto& c : cases) {
    auto config = std::make_shared<EffectConfig>();
    config->EffectRes.path = Template("Effect", "EffectNormal");
    config->Scale = c.scale;
    config->EffectDirection = c.direction;
    auto effect = Entity::Create<EffectEntity>(config);
    effect->InitEffect(config, c.creator, c.creator, {1, 2, 3});
    ASSERT_TRUE(effect->mEffectObj);
    EXPECT_EQ(effect->mEffectObj->transform()->localScale(), c.expected);
    EXPECT_EQ(effect->mEffectObj->transform()->position(), (engine::Vec3{1, 2, 3}));
  }
  auto attached = std::make_shared<EffectConfig>();
  attached->EffectRes.path = Template("Effect", "EffectNormal");
  attached->IsAttachUnit = true;
  // An attached effect belongs to the unit's entity and sits under its view's transform. The
  // position passed to InitEffect is ignored in favour of a fixed local offset.
  auto effect = self->CreateChild<EffectEntity>(attached);
  effect->InitEffect(attached, self, self, {9, 9, 9});
  EXPECT_EQ(effect->mEffectObj->transform()->parent(), ViewOf(self)->transform());
  EXPECT_EQ(effect->mEffectObj->transform()->localPosition(), (engine::Vec3{0, 0, -1}));
}

TEST_F(SceneObjectsTest, EffectRemovesItselfInCombatTimeAndABadTemplateIsLogged) {
  auto config = std::make_shared<EffectConfig>();
  config->EffectRes.path = Template("Effect", "EffectNormal");
  auto effect = Entity::Create<EffectEntity>(config);
  effect->InitEffect(config, nullptr, nullptr, {});
  // A Ref turns false once its object is destroyed, so it can be tested afterwards where a plain
  // pointer could not.
  engine::Ref<engine::GameObject> object = effect->mEffectObj->gameObject();
  // Three walks of 0.5 s come to 1.5 s and the effect is still there; the fourth reaches 2 s, and
  // by then the effect of a config with no lifetime set must be gone.
  for (int i = 0; i < 3; ++i) Walk(0.5f);  // real 0.5 s frames at a combat time scale of... the walk's own dt
  EXPECT_FALSE(effect->IsDisposed);
  Walk(0.5f);
  EXPECT_TRUE(effect->IsDisposed);
  // The scene object is checked one step after its entity, which is already disposed of at this
  // point.
  Step();
  EXPECT_FALSE(object);

  // The capture has to exist before InitEffect, because the error is logged during that call.
  engine::LogCapture log;
  auto bad = std::make_shared<EffectConfig>();
  bad->EffectRes.path = "Missing.json";
  auto broken = Entity::Create<EffectEntity>(bad);
  broken->InitEffect(bad, nullptr, nullptr, {});
  EXPECT_TRUE(log.Contains("特效配置错误，检查特效配置"));
  Walk(2);
  EXPECT_TRUE(broken->IsDisposed) << "its removal is scheduled all the same";
}

// Counts how often the view is told that the game started, which tells a view made before the
// battle from one made during it.
class CountingView : public GameUnitView {
 public:
  int starts = 0;
  void OnGameStart() override { ++starts; }
};

TEST_F(SceneObjectsTest, GameUnitViewCreatesItsUnitAndAnswersFromItsModel) {
  // The buff raises attack power by 50 while the view sets it to 10. The two values differ so that
  // the result shows which one was applied last.
  auto buff = std::make_shared<BuffDataObject>();
  auto raise = std::make_shared<AttributeModify>();
  raise->NumericType = AttributeType::AttackPower;
  raise->Value = 50;
  buff->AttributeModifyList = {raise};
  // The attribute is in hundredths of a percent: 2500 shows up as a rate of 25 on the view.
  auto data = UnitData({{AttributeType::CritProbabilityBase, 2500}});
  data->UnitModeScale = 2;
  data->BuffList = {{Write("Buff", *buff)}};
  std::string path = Write("Unit", *data);

  auto* object = engine::GameObject::Create("View", contextObject->transform());
  auto* agent = object->AddComponent<NavMeshAgent>();
  auto* capsule = object->AddComponent<engine::CapsuleCollider>();
  auto* model = engine::GameObject::Create("Model", object->transform());
  auto* config = model->AddComponent<AnimationConfig>();
  // Attack lasts 1.2 s with its key point at 0.4 s, so 1.2 - 0.4 = 0.8 s are left after it.
  // DefaultAttack is answered from this entry, and Idle, which has none, gives 1.
  config->mAnimationTimes = {{AnimationType::Attack, 1.2f, 0.4f}};
  auto* view = object->AddComponent<CountingView>();
  // The view's fields must be filled in before the next Step, since that is where it reads them
  // and creates its unit.
  view->mUnitData.path = path;
  view->mModelRoot = model;
  view->mIsSelf = true;
  view->mGroupType = GroupType::EnemyTeam;
  view->mAttributeModifyList = {std::make_shared<AttributeValue>(AttributeType::AttackPower, 10)};
  Step();
  auto unit = view->mUnitEntity;
  ASSERT_TRUE(unit);
  EXPECT_EQ(context->mPlayerUnit, unit);
  EXPECT_EQ(unit->mGroupType, GroupType::EnemyTeam);
  EXPECT_EQ(context->mEnemyTeamList.size(), 1u);
  EXPECT_EQ(view->starts, 0) << "the battle was not running";
  EXPECT_EQ((*unit->mAttributeComponent)[AttributeType::AttackPower], 10) << "the view's value wins over the buff";
  EXPECT_FLOAT_EQ(view->GetRaduis(), 1);
  EXPECT_FLOAT_EQ(agent->radius, 1);
  EXPECT_FLOAT_EQ(capsule->radius, 1);
  // The null answer must not be remembered: a body added afterwards has to be found by the next
  // call.
  EXPECT_EQ(view->GetRigidbody(), nullptr);
  auto* body = object->AddComponent<Rigidbody>();
  EXPECT_EQ(view->GetRigidbody(), body);
  EXPECT_EQ(view->GetNavMeshAgent(), agent);
  EXPECT_FLOAT_EQ(view->GetAnimTotalTime(AnimationType::Idle), 1);
  EXPECT_FLOAT_EQ(view->GetAnimKeyPointLeftTime(AnimationType::DefaultAttack), 0.8f);
  Step();
  EXPECT_FLOAT_EQ(view->mCritRate, 25) << "mirrored every frame";

  context->StartBattle();
  // This view appears while the battle runs, so its first step must also start it. It has no
  // agent, capsule or model, yet the radius still comes to 1 from the unit data.
  auto* late = engine::GameObject::Create("Late", contextObject->transform())->AddComponent<CountingView>();
  late->mUnitData.path = path;
  Step();
  EXPECT_EQ(late->starts, 1);
  EXPECT_FLOAT_EQ(late->GetAnimTotalTime(AnimationType::Idle), 0) << "no model config";
  EXPECT_FLOAT_EQ(late->GetRaduis(), 1);
}

// Replaces the drawing with counters, so the test sees whether a static call reached the instance.
class CountingInfo : public ShowBattleInfo {
 public:
  int names = 0, damages = 0;
  void _showDamage(const std::shared_ptr<UnitEntity>&, int, bool) override { ++damages; }
  void _showSkillName(const std::shared_ptr<UnitEntity>&, const std::shared_ptr<SkillDataObject>&) override {
    ++names;
  }
};

TEST_F(SceneObjectsTest, InfoOverlayReportsAndDrawsSectorMarkers) {
  // The marker's sprite, for its material.
  if (!engine::ComponentRegistry::Find<engine::SpriteRenderer>())
    engine::ComponentRegistry::Register<engine::SpriteRenderer>("SpriteRenderer");
  ShowBattleInfo::ShowDamage(nullptr, 5, false);  // no instance: dropped
  auto* info = contextObject->AddComponent<CountingInfo>();
  ShowBattleInfo::ShowDamage(nullptr, 5, false);
  ShowBattleInfo::ShowSkillName(nullptr, nullptr);
  EXPECT_EQ(info->damages, 1);
  EXPECT_EQ(info->names, 0) << "skill names are off";
  info->mIsShowSkillName = true;
  ShowBattleInfo::ShowSkillName(nullptr, nullptr);
  EXPECT_EQ(info->names, 1);

  engine::LogCapture log;
  DamageRangeConfig range;
  range.mDamageRangeType = DamageRangeType::Circle;
  // With no prefab set the call returns null and logs, instead of creating an empty marker.
  EXPECT_EQ(info->_showDamageRange({}, 0, range, 0), nullptr);
  EXPECT_TRUE(log.Contains("DamageRange 未设置预设体"));
  info->mShowPrefab.path = WriteText("Marker.json",
                                     R"({"name": "Marker", "components": [{"$type": "SpriteRenderer"}]})");
  range.mMaxRange = 3;
  // A time of 0 selects the default life of 0.2 s. The Ref lets the test watch the marker go,
  // first at 0.15 s and then at 0.25 s.
  engine::Ref<engine::GameObject> circle = info->_showDamageRange({1, 1, 0}, 0, range, 0);
  ASSERT_TRUE(circle);
  EXPECT_EQ(circle->transform()->localScale(), (engine::Vec3{3, 3, 3}));
  range.mDamageRangeType = DamageRangeType::Sector;
  range.mAngel = 90;
  // _Arc1 is the part left out, 360 - 90 = 270. _Angle is half the sector minus the rotation,
  // brought into 0 to 360: 45 - 0 = 45, and 45 - 90 = -45 becomes 315.
  for (auto [rotation, angle] : {std::pair{0.f, 45.f}, std::pair{90.f, 315.f}}) {
    auto* marker = info->_showDamageRange({}, rotation, range, 5);
    auto* material = marker->GetComponent<engine::SpriteRenderer>()->material();
    EXPECT_FLOAT_EQ(material->GetFloat("_Arc1"), 270);
    EXPECT_FLOAT_EQ(material->GetFloat("_Angle"), angle);
  }
  backend().RunFor(0.15f);
  EXPECT_TRUE(circle);
  backend().RunFor(0.1f);
  EXPECT_FALSE(circle) << "removed after the default 0.2 s";
}

// Two units, each casting an action-list skill over and over and firing a bullet at the other
// when a cast ends; a bullet that arrives takes the shooter's attack power off the target.
TEST_F(SceneObjectsTest, TwoUnitsFightUntilOneDies) {
  auto wait = std::make_shared<Action_WaitTime>();
  wait->mWaitTime = 0.3f;
  auto delay = std::make_shared<ActionDelayTime>(ActionExcutionReason::SkillRelease);
  delay->DelayTime = 0.2f;
  auto config = std::make_shared<SkillConfig_ActionList>();
  config->mEventData->ActionList = {delay, wait};
  auto skill = std::make_shared<SkillDataObject>();
  skill->Name = "Shot";
  skill->SkillTemplateConfig = config;
  std::string skillPath = Write("Shot", *skill);
  // Both sides have 100 health and the same skill, so attack power decides: 30 kills in four hits,
  // 10 needs ten.
  auto strong = UnitData({{AttributeType::MaxHPBase, 100}, {AttributeType::AttackPowerBase, 30}});
  strong->SkillList = {{skillPath}};
  auto weak = UnitData({{AttributeType::MaxHPBase, 100}, {AttributeType::AttackPowerBase, 10}});
  weak->SkillList = {{skillPath}};
  auto* a = engine::GameObject::Create("A", contextObject->transform())->AddComponent<UnitViewBase>();
  a->mUnitData.path = Write("Strong", *strong);
  a->mGroupType = GroupType::SelfTeam;
  auto* b = engine::GameObject::Create("B", contextObject->transform())->AddComponent<UnitViewBase>();
  b->mUnitData.path = Write("Weak", *weak);
  b->mGroupType = GroupType::EnemyTeam;
  b->SetPosition({4, 0, 0});
  // The views create their units in this step, so mUnitEntity is null before it.
  Step();
  ASSERT_TRUE(a->mUnitEntity && b->mUnitEntity);

  auto bulletConfig = std::make_shared<BulletConfig>();
  bulletConfig->mBulletRes.path = Template("ShotBullet", "BulletNormal");
  bulletConfig->mBulletSpeed = 8;
  bool over = false;
  // A std::function is needed because the lambda calls itself. It holds the locals by reference,
  // so attack, over and bulletConfig must outlive each cast that can still end.
  std::function<void(std::shared_ptr<UnitEntity>, std::shared_ptr<UnitEntity>)> attack =
      [&](std::shared_ptr<UnitEntity> shooter, std::shared_ptr<UnitEntity> target) {
        if (over || shooter->mIsDestorying || target->mIsDestorying) return;
        auto cast = std::static_pointer_cast<SkillExecution>(shooter->mSkillList.front()->CreateExecution());
        cast->mInputTarget = target;
        auto done = cast->BeginExecute();
        // The units are captured by value: they are parameters of the outer call, which has
        // returned long before the cast ends.
        done.Then([&, shooter, target](const bool&) {
          // Asked again, because either unit may have begun to be destroyed while the cast ran.
          if (over || shooter->mIsDestorying || target->mIsDestorying) return;
          auto bullet = Entity::Create<BulletEntity>();
          bullet->InitBullet(bulletConfig, shooter->mPosition(), shooter, target, target->mPosition(),
                             GroupType::EnemyTeam, 1);
          // The power is read when the bullet leaves, so a change during its flight does not alter
          // the damage.
          int32_t power = (*shooter->mAttributeComponent)[AttributeType::AttackPower];
          bullet->OnCompleted = [target, power](const std::shared_ptr<UnitEntity>& hit, engine::Vec3) {
            if (hit != target) return;
            target->mAttributeComponent->AddHP(-power);
            // Death is the damage dealer's call.
            if ((*target->mAttributeComponent)[AttributeType::Hp] <= 0) target->mIsDead = true;
          };
          bullet->Emit();
          // The next cast starts at once and does not wait for the bullet to land, so several
          // bullets may be in flight.
          attack(shooter, target);
        });
      };
  bool enemyCleared = false;
  context->OnEnemyClear.Add([&] { enemyCleared = true; });
  context->StartBattle();
  auto unitA = a->mUnitEntity, unitB = b->mUnitEntity;
  attack(unitA, unitB);
  attack(unitB, unitA);
  // The limit makes a fight that nobody wins fail instead of running on forever.
  EXPECT_TRUE(backend().StepUntil([&] { return enemyCleared; }, 60 * 20));
  EXPECT_TRUE(unitB->mIsDead || unitB->mIsDestorying);
  EXPECT_FALSE(unitA->mIsDestorying);
  EXPECT_LT(a->mHp, 100) << "the weaker unit hit back before it fell";
  EXPECT_GT(a->mHp, 0);
  // Set before the units are destroyed, so that a cast ending because of it fires no bullet and
  // starts no new cast.
  over = true;
  Entity::Destroy(unitA);
  Entity::Destroy(unitB);
}

}  // namespace
}  // namespace game::RZ::Combat
