/*
 * Checks the floating damage numbers and the hit counter of BattleShowInfoManager. ShowDamage is
 * static: it goes through the manager's Instance, takes a number from the scene's object pool,
 * places it above the unit's view and plays one of four animator states. The tests therefore need
 * a harness for the pool, a HUD made by AddHud and a view from UnitAt, and they read the result
 * back from the pool's entries. The number later returns to the pool by itself as frames are
 * stepped. The hit counter is separate and works on the manager's own text objects.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/world/Animator.hpp"
#include "engine/world/Camera.hpp"
#include "game/battle/BattleShowInfoManager.hpp"
#include "tests/game/battle/HudFixture.hpp"

namespace game::testing {
namespace {

class ShowInfoTest : public HudTest {
 protected:
  // Without a parent the HUD stands in world space and its numbers take world positions; below a
  // screen canvas they take screen positions. The root is a child of the HUD, so destroying the
  // HUD takes the numbers' parent with it.
  BattleShowInfoManager* AddHud(engine::Transform* parent = nullptr) {
    auto* go = engine::GameObject::Create("BattleShowInfo", parent);
    auto* hud = go->AddComponent<BattleShowInfoManager>();
    hud->mRootObject = engine::GameObject::Create("DamageRoot", go->transform());
    hud->mDamagePrefab = DamageTemplate();
    return hud;
  }
  // A unit's view standing at pos.
  BattleObjectViewPort* UnitAt(BattleHarness& h, engine::Vec3 pos) {
    // The pointer is borrowed from the scene's view list, so it is good only while the harness
    // lives. UpdatePos(0) moves the view to pos without stepping a frame.
    h.AddFighter(BattleObjectCampType::ENEMY, pos, 100, 1);
    h.scene->views.back()->UpdatePos(0);
    return h.scene->views.back().get();
  }
  // The pooled damage numbers (the unit views share the pool).
  static std::vector<std::shared_ptr<ObjectPoolData>> Numbers(BattleHarness& h) {
    // This is a snapshot, so call it again after a further hit. Entries already handed back are
    // listed too; mIsUse tells whether a number is out.
    std::vector<std::shared_ptr<ObjectPoolData>> out;
    for (auto& e : h.scene->pool.mObjectPoolDataList)
      if (e->mKey == "DamageNum") out.push_back(e);
    return out;
  }
  static std::string State(const ObjectPoolData& e) {
    return e.Object()->GetComponentInChildren<engine::Animator>(true)->currentState();
  }
  static std::string Shown(const ObjectPoolData& e) {
    return e.Object()->GetComponentInChildren<engine::Text>(true)->text;
  }
};

TEST_F(ShowInfoTest, NumbersAlternateSidesShowTheNegatedDamageOverTheUnit) {
  auto& h = Harness();
  auto* hud = AddHud();
  auto* view = UnitAt(h, {2, 3, 0});
  // The R states alternate with every hit, critical or not, so the order of the rows matters. The
  // text is the damage with its sign turned: 123 shows -123, 0 shows plain 0 and -5 shows 5.
  struct Hit {
    int damage;
    bool crit;
    const char* state;
    const char* text;
  } hits[] = {{123, false, "ShowDamage", "-123"},
              {7, false, "ShowDamageR", "-7"},
              {50, true, "ShowDamageCrit", "-50"},
              {0, true, "ShowDamageCritR", "0"},
              {-5, false, "ShowDamage", "5"}};
  for (auto& hit : hits) BattleShowInfoManager::ShowDamage(view, hit.damage, hit.crit);
  auto pool = Numbers(h);
  ASSERT_EQ(pool.size(), std::size(hits));  // all still out: each hit took its own number
  for (size_t i = 0; i < std::size(hits); ++i) {
    SCOPED_TRACE(i);
    const auto& e = *pool[i];
    EXPECT_TRUE(e.mIsUse);
    EXPECT_EQ(State(e), hits[i].state);
    EXPECT_EQ(Shown(e), hits[i].text);
    EXPECT_EQ(e.Object()->parent(), hud->mRootObject.get());
    const engine::Vec3 p = e.Object()->transform()->position();
    EXPECT_FLOAT_EQ(p.x, 2);
    // The unit stands at y 3 and the number is placed 1.5 above it.
    EXPECT_FLOAT_EQ(p.y, 4.5f);
    EXPECT_FLOAT_EQ(e.Object()->transform()->localScale().x, 1);
  }
}

TEST_F(ShowInfoTest, ANumberGoesBackToThePoolAfterOneSecondAndIsReused) {
  auto& h = Harness();
  AddHud();
  auto* view = UnitAt(h, {0, 0, 0});
  // Quarter-second frames make the one-second life exactly four steps: after three (0.75 s) the
  // number is still out, after the fourth it is back.
  backend().SetFrameSeconds(0.25f);
  BattleShowInfoManager::ShowDamage(view, 10, false);
  ASSERT_EQ(Numbers(h).size(), 1u);
  auto first = Numbers(h)[0];
  Step(3);
  EXPECT_TRUE(first->mIsUse);
  EXPECT_TRUE(first->Object()->activeSelf());
  Step(1);
  EXPECT_FALSE(first->mIsUse);
  EXPECT_FALSE(first->Object()->activeSelf());
  // A returned number is switched off and also parked far away on z, so the next use has to place
  // it afresh.
  EXPECT_EQ(first->Object()->transform()->localPosition().z, -10000);

  BattleShowInfoManager::ShowDamage(view, 11, true);
  // Still one entry: the second hit took the returned number instead of making another.
  ASSERT_EQ(Numbers(h).size(), 1u);
  EXPECT_TRUE(first->mIsUse);
  EXPECT_EQ(Shown(*first), "-11");
  EXPECT_EQ(State(*first), "ShowDamageCritR");  // the side flag went on with the object's life
}

TEST_F(ShowInfoTest, TheRunningModeScalesItsNumbers) {
  struct Case {
    BattleHarness::Mode mode;
    float scale;
  } cases[] = {{BattleHarness::Mode::Battle, 1}, {BattleHarness::Mode::Deul, 1}, {BattleHarness::Mode::Pk, 2}};
  // The HUD is destroyed before the harness, and the managers are reset last. Each mode then
  // starts with no leftover Instance, pool or running battle that could decide the scale of the
  // next one.
  for (auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    auto& h = Harness(c.mode);
    auto* hud = AddHud();
    BattleShowInfoManager::ShowDamage(UnitAt(h, {1, 1, 0}), 3, false);
    // The pool came with this round's new harness, so the single entry is this round's number.
    ASSERT_EQ(Numbers(h).size(), 1u);
    EXPECT_FLOAT_EQ(Numbers(h)[0]->Object()->transform()->localScale().x, c.scale);
    engine::DestroyImmediate(hud->gameObject());
    harness.reset();
    ResetManagers();
  }
}

// Takes away one need of ShowDamage at a time: the instance, the unit, the template, then the
// instance again after it has existed. In each case the call returns without taking a number from
// the pool.
TEST_F(ShowInfoTest, WithoutAnInstanceAUnitOrATemplateNothingShows) {
  auto& h = Harness();
  auto* view = UnitAt(h, {0, 0, 0});
  BattleShowInfoManager::ShowDamage(view, 5, false);  // no HUD in the scene
  EXPECT_TRUE(Numbers(h).empty());

  auto* hud = AddHud();
  BattleShowInfoManager::ShowDamage(nullptr, 5, false);
  EXPECT_TRUE(Numbers(h).empty());
  hud->mDamagePrefab = nullptr;
  engine::LogCapture quiet;
  BattleShowInfoManager::ShowDamage(view, 5, false);
  EXPECT_TRUE(Numbers(h).empty());

  engine::DestroyImmediate(hud->gameObject());
  // Destroying the HUD must clear the static pointer, or the call below would work on a dead
  // object.
  EXPECT_EQ(BattleShowInfoManager::Instance, nullptr);
  BattleShowInfoManager::ShowDamage(view, 5, false);
  EXPECT_TRUE(Numbers(h).empty());
}

TEST_F(ShowInfoTest, OnAScreenCanvasANumberStandsWhereTheCameraShowsTheHit) {
  auto& h = Harness();
  auto* cam = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  cam->gameObject()->tag = "MainCamera";
  cam->orthographicSize = 10;
  cam->transform()->SetPosition({0, 0, -135});
  auto* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
  canvas->AddComponent<engine::Canvas>();
  auto* hud = AddHud(canvas->transform());
  // The unit stands at (3, -2), so with the 1.5 offset the hit point is (3, -0.5) in the world.
  BattleShowInfoManager::ShowDamage(UnitAt(h, {3, -2, 0}), 8, false);
  ASSERT_EQ(Numbers(h).size(), 1u);
  const engine::Vec3 expected = cam->WorldToScreenPoint({3, -0.5f, 0});
  // Below a screen canvas the position is in screen pixels, so it is compared with the camera's
  // projection and not with the world point.
  const engine::Vec3 at = Numbers(h)[0]->Object()->transform()->position();
  EXPECT_NEAR(at.x, expected.x, 1e-3);
  EXPECT_NEAR(at.y, expected.y, 1e-3);
  EXPECT_EQ(Numbers(h)[0]->Object()->parent(), hud->mRootObject.get());
}

TEST_F(ShowInfoTest, TheHitCounterColoursAndSizesByCount) {
  // The counter needs no battle, so there is no harness here; every object it touches is wired by
  // hand below.
  auto* hud = AddHud();
  auto* group = engine::GameObject::Create("HitGroup", hud->transform());
  hud->mHitGroupObject = group;
  hud->mHitNumObject = engine::GameObject::Create("HitNum", group->transform());
  hud->mHitNumSpecialObject = engine::GameObject::Create("Special", group->transform());
  // The hit text sits on the group itself, which is also the object that is scaled and switched
  // on.
  hud->mTextHitNum = group->AddComponent<engine::Text>();
  hud->mTextDamageNum = engine::GameObject::Create("Damage", group->transform())->AddComponent<engine::Text>();
  // One count from each look: 9 is white at normal size, 15 yellow at 1.15, and 20 red at 1.3 with
  // the special object shown. One colour channel per text is enough below, as green and blue
  // differ in all three colours.
  struct Case {
    int count;
    engine::Color color;
    float scale;
    bool special;
  } cases[] = {{9, {1, 1, 1, 1}, 1, false},
               {15, {1, 0.9607843f, 0.2784314f, 1}, 1.15f, false},
               {20, {1, 0.13725491f, 0.043137256f, 1}, 1.3f, true}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.count);
    hud->ChangeHitPaintNum(c.count);
    EXPECT_EQ(hud->mTextHitNum->text, std::to_string(c.count) + " HIT");
    // No damage bonus has been set, so the second text reads zero at every count while still
    // taking the colour.
    EXPECT_EQ(hud->mTextDamageNum->text, "+0 %");
    EXPECT_FLOAT_EQ(hud->mTextHitNum->color.g, c.color.g);
    EXPECT_FLOAT_EQ(hud->mTextDamageNum->color.b, c.color.b);
    EXPECT_FLOAT_EQ(group->transform()->localScale().x, c.scale);
    EXPECT_EQ(hud->mHitNumSpecialObject->activeSelf(), c.special);
    EXPECT_TRUE(group->activeSelf());
  }
}

}  // namespace
}  // namespace game::testing
