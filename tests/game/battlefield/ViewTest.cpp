#include <gtest/gtest.h>

#include "BattlefieldTestBase.hpp"
#include "engine/core/Transform.hpp"
#include "game/battlefield/BattleBaseObjectUnit.hpp"
#include "game/model/RunningManager.hpp"

namespace game::testing {
namespace {

// A unit with a real view on a scene object holding a renderer and an HP bar with a canvas group.
class ViewTest : public BattlefieldTest {
 protected:
  void SetUp() override {
    BattlefieldTest::SetUp();
    Build();
  }
  void Build() {
    unit = std::make_shared<BattleUnitObjectData>();
    unit->Init();
    unit->mBaseType = BattleBaseObjectType::UNIT;
    unit->mCampType = BattleObjectCampType::ENEMY;
    unit->AttributeComponent().SetAbilityByType(AttributeType::MaxHp, 100);
    unit->AttributeComponent().SetAbilityByType(AttributeType::Hp, 100);
    unit->AttributeComponent().SetAbilityByType(AttributeType::Shape, 1);
    BattleManager::Instance()->AddBattleObjectData(unit);
    obj = engine::GameObject::Create("Unit");
    renderer = obj->AddComponent<engine::SpriteRenderer>();
    config = obj->AddComponent<BattleUnitConfig>();
    auto* bar = engine::GameObject::Create("HpBar", obj->transform());
    config->mHpBarObject = bar;
    config->mHpBarObjectCanvasGroup = bar->AddComponent<engine::CanvasGroup>();
    view = std::make_shared<BattleBaseObjectUnit>();
  }
  void Run(float total, float dt = 0.125f) {
    for (float t = 0; t < total; t += dt) view->BattleUpdate(dt);
  }
  void Hit(float damage) {
    auto hit = std::make_shared<BattleHurtData>();
    hit->mDamage = damage;
    hit->mPrintDamage = false;
    unit->Onhurt(hit);
  }
  float Mat(const char* key) const { return renderer->material()->GetFloat(key); }

  std::shared_ptr<BattleUnitObjectData> unit;
  engine::GameObject* obj = nullptr;
  engine::SpriteRenderer* renderer = nullptr;
  BattleUnitConfig* config = nullptr;
  std::shared_ptr<BattleBaseObjectUnit> view;
};

TEST_F(ViewTest, AppearDelayHidesTheViewUntilItHasRun) {
  view->Init(unit, obj, 0.5f);
  EXPECT_TRUE(unit->mIsHide);
  EXPECT_EQ(obj->transform()->localScale().x, 0);
  view->BattleUpdate(0.25f);
  EXPECT_TRUE(unit->mIsHide);
  unit->SetPos(3, 4, 0);
  view->BattleUpdate(0.25f);  // shown in this step, but nothing else runs yet
  EXPECT_FALSE(unit->mIsHide);
  EXPECT_EQ(obj->transform()->position().x, 0);
  view->BattleUpdate(0.25f);
  EXPECT_EQ(obj->transform()->position().x, 3);
}

TEST_F(ViewTest, DeathFadesOverHalfASecondThenEndsTheModelExceptInADuel) {
  for (bool duel : {false, true}) {
    SCOPED_TRACE(duel);
    Build();
    auto* running = engine::GameObject::Create("RunningManager")->AddComponent<RunningManager>();
    running->IsDeulFight = duel;
    view->Init(unit, obj, 0);
    unit->Dead();
    view->BattleUpdate(0.125f);
    EXPECT_EQ(unit->mCurBattleUnitState, BattleUnitState::DEAD);
    view->BattleUpdate(0.25f);
    EXPECT_FLOAT_EQ(Mat("_FadeAmount"), 0.5f);
    EXPECT_TRUE(unit->mIsActive);
    view->BattleUpdate(0.25f);
    EXPECT_FLOAT_EQ(Mat("_FadeAmount"), 1);
    EXPECT_EQ(unit->mIsActive, duel);
    EXPECT_EQ(view->NeedDestroy(), !duel);
    engine::DestroyImmediate(running->gameObject());
  }
}

TEST_F(ViewTest, KnockAwayEndsTheModelExactlyOneSecondLater) {
  view->Init(unit, obj, 0);
  unit->mIsHitFly = true;
  unit->Dead();
  view->BattleUpdate(0.125f);
  ASSERT_EQ(unit->mCurBattleUnitState, BattleUnitState::HIT_FLY);
  const engine::Vec3 start = unit->mPos;
  Run(0.875f);
  EXPECT_TRUE(unit->mIsActive);
  EXPECT_GT(unit->mPos.y, start.y);  // flies upwards, 45 to 135 degrees
  view->BattleUpdate(0.125f);
  EXPECT_FALSE(unit->mIsActive);
  EXPECT_TRUE(view->NeedDestroy());
}

TEST_F(ViewTest, HitFlashRisesAndFallsOverTwoTenths) {
  view->Init(unit, obj, 0);
  Hit(1);
  view->BattleUpdate(0.0625f);
  EXPECT_FLOAT_EQ(Mat("_HitEffectBlend"), 0.375f * 0.0625f);
  view->BattleUpdate(0.0625f);
  EXPECT_FLOAT_EQ(Mat("_HitEffectBlend"), 0.15f - 0.375f * 0.025f);
  view->BattleUpdate(0.125f);
  EXPECT_EQ(Mat("_HitEffectBlend"), 0);
  EXPECT_FALSE(view->mIsHurtAnim);
  EXPECT_EQ(renderer->material()->GetColor("_HitEffectColor").r, 1);
}

TEST_F(ViewTest, HpBarStaysFourSecondsAfterTheLastHitAndTheTrailCatchesUp) {
  view->Init(unit, obj, 0);
  view->mCurPaintHp = 100;
  Hit(50);
  view->BattleUpdate(0.125f);
  EXPECT_FLOAT_EQ(view->HpBarAlpha(), 1);  // faded in within 0.1 s
  EXPECT_FLOAT_EQ(view->mCurPaintHp, 75);  // a full bar takes 0.5 s
  view->BattleUpdate(0.125f);
  EXPECT_FLOAT_EQ(view->mCurPaintHp, 50);  // stops exactly at Hp
  Run(2.75f);
  Hit(10);  // 3 s after the first hit
  Run(3.875f);
  EXPECT_FLOAT_EQ(view->HpBarAlpha(), 1);
  Run(0.25f);  // 4 s after the second hit the fade-out starts
  EXPECT_TRUE(view->mHpWillDisappear);
  Run(0.375f);
  EXPECT_FLOAT_EQ(view->HpBarAlpha(), 0);
  EXPECT_FALSE(view->mIsHpAlreadyAppear);
}

}  // namespace
}  // namespace game::testing
