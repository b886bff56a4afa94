/*
 * Steps a real unit view against a scene object and reads the result back from transforms,
 * material values and canvas groups. In the timing tests the battle unit is changed by a hit, a
 * death or a new position, and the view picks the change up in its next update. The base fixture
 * leaves the view's Init to the tests so that they can choose the appear delay, while the bubble
 * fixture calls it in its set-up and moves its tweens by engine frames instead of view updates.
 */
#include <gtest/gtest.h>

#include "BattlefieldTestBase.hpp"
#include "engine/anim/SkeletonComponent.hpp"
#include "engine/core/Transform.hpp"
#include "game/battlefield/BattleBaseObjectUnit.hpp"
#include "game/battlefield/BattlePosition.hpp"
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
  // Kept apart from SetUp so that one test can start over with a new unit, object and view. The
  // view is made here but not initialised.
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
  // Steps of 0.125 s are exact in binary, so Run(0.875f) makes exactly 7 updates; a dt such as 0.1
  // could add one through rounding.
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
  // Raw pointers into the scene; the fixture frees none of them, and obj must not be used once a
  // model swap has destroyed it.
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
  // Set before the step that shows the view, so the 0 read after it proves that the position was
  // not yet applied.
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
    // This update only enters the state and the fade starts from 0: the next 0.25 s of 0.5 s give
    // 0.5.
    view->BattleUpdate(0.125f);
    EXPECT_EQ(unit->mCurBattleUnitState, BattleUnitState::DEAD);
    view->BattleUpdate(0.25f);
    EXPECT_FLOAT_EQ(Mat("_FadeAmount"), 0.5f);
    EXPECT_TRUE(unit->mIsActive);
    view->BattleUpdate(0.25f);
    EXPECT_FLOAT_EQ(Mat("_FadeAmount"), 1);
    EXPECT_EQ(unit->mIsActive, duel);
    EXPECT_EQ(view->NeedDestroy(), !duel);
    // Destroyed at once, so the next pass does not find two of them.
    engine::DestroyImmediate(running->gameObject());
  }
}

TEST_F(ViewTest, KnockAwayEndsTheModelExactlyOneSecondLater) {
  view->Init(unit, obj, 0);
  unit->mIsHitFly = true;
  unit->Dead();
  // Spent on entering the state; the second is counted from here, as 0.875 + 0.125 = 1.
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
  // 0.125 s lie 0.025 s beyond the first tenth, so the value is already on its way down: 0.15 -
  // 0.009375 = 0.140625.
  EXPECT_FLOAT_EQ(Mat("_HitEffectBlend"), 0.15f - 0.375f * 0.025f);
  // Now 0.25 s have passed, more than the 0.2 s the flash lasts, so the blend is back at exactly
  // 0.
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
  // Restarts the wait: counted from the first hit, the bar would already fade during the run
  // below.
  Hit(10);  // 3 s after the first hit
  Run(3.875f);
  EXPECT_FLOAT_EQ(view->HpBarAlpha(), 1);
  Run(0.25f);  // 4 s after the second hit the fade-out starts
  EXPECT_TRUE(view->mHpWillDisappear);
  Run(0.375f);
  EXPECT_FLOAT_EQ(view->HpBarAlpha(), 0);
  EXPECT_FALSE(view->mIsHpAlreadyAppear);
}

// Tweened bubbles, stepped by the engine's frames of 0.1 s.
class BubbleTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    backend().SetFrameSeconds(0.1f);
    auto* canvasObj = engine::GameObject::Create("Canvas", obj->transform());
    canvas = canvasObj->AddComponent<UnitCanvasComponent>();
    config->mUnitCanvasComponent = canvas;
    bubble = engine::GameObject::Create("Status", canvasObj->transform());
    canvas->mCanvasGroupStatusObject = bubble->AddComponent<engine::CanvasGroup>();
    for (int i = 0; i < 5; ++i)
      canvas->mSkeletonGraphicExpressionList.push_back(
          engine::GameObject::Create("Expr", bubble->transform())->AddComponent<engine::SkeletonGraphic>());
    view->Init(unit, obj, 0);
  }
  float Scale(engine::GameObject* o) const { return o->transform()->localScale().x; }
  UnitCanvasComponent* canvas = nullptr;
  engine::GameObject* bubble = nullptr;
};

TEST_F(BubbleTest, StatusBubbleWithoutTimerStaysAndWithTimerLeavesAfterItsWait) {
  view->ShowStatusBubble(HorseStatusType::LOVE_SUCCESS, 0);
  // The tween has not had a frame yet, so the bubble is active but still at scale 0.
  EXPECT_EQ(Scale(bubble), 0);
  EXPECT_TRUE(bubble->activeSelf());
  // LOVE_SUCCESS picks the expression at index 1; the other four are scaled to 0.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Scale(canvas->mSkeletonGraphicExpressionList[i]->gameObject()), i == 1 ? 1 : 0);
  Step(40);
  EXPECT_FLOAT_EQ(Scale(bubble), 1);
  EXPECT_TRUE(view->mIsShowStatusBubble);
  EXPECT_EQ(view->mCurStatusType, HorseStatusType::LOVE_SUCCESS);

  view->ShowStatusBubble(HorseStatusType::TALK, 2);  // replaces the running one
  Step(3);  // popped in
  EXPECT_FLOAT_EQ(Scale(bubble), 1);
  Step(19);  // 1.9 s after the pop-in: still waiting
  EXPECT_FLOAT_EQ(Scale(bubble), 1);
  // 2.2 s after the pop-in the bubble is in mid-tween, so only a bound is checked, and the flag
  // still stands.
  Step(3);  // popping out
  EXPECT_LT(Scale(bubble), 1.2f);
  EXPECT_TRUE(view->mIsShowStatusBubble);
  Step(2);  // 2.3 s after the pop-in ended, plus a frame
  EXPECT_NEAR(Scale(bubble), 0, 1e-4f);
  EXPECT_FALSE(view->mIsShowStatusBubble);
  EXPECT_EQ(view->mCurStatusType, HorseStatusType::NONE);

  view->ShowStatusBubble(HorseStatusType::BREED, 0);
  Step(3);
  view->HideStatusBubble(HorseStatusType::BREED);
  // An explicit hide clears the type at once, while the scale needs frames to reach 0.
  EXPECT_EQ(view->mCurStatusType, HorseStatusType::NONE);
  Step(4);
  EXPECT_NEAR(Scale(bubble), 0, 1e-4f);
  EXPECT_FALSE(view->mIsShowStatusBubble);
}

TEST_F(BubbleTest, TalkShowsTheLineAfterItsWaitAndHidesItTwoPointThreeSecondsLater) {
  // These parts enter the config after the fixture's Init, so Talk has to read them from there
  // when it is called.
  auto* talk = engine::GameObject::Create("Talk", obj->transform());
  talk->transform()->SetLocalScale({0, 0, 0});
  config->mTalkObject = talk;
  auto* group = talk->AddComponent<engine::CanvasGroup>();
  group->alpha = 0;
  config->mTalkObjectCanvasGroup = group;
  config->mTextTalk = engine::GameObject::Create("Text", talk->transform())->AddComponent<engine::Text>();
  view->Talk("hello", 0.5f);
  EXPECT_EQ(config->mTextTalk->text, "hello");  // no translation row: the key itself
  // The wait is 0.5 s and appearing takes 0.3 s: after 5 frames nothing shows and after 8 the line
  // is at full size.
  Step(5);
  EXPECT_EQ(Scale(talk), 0);
  Step(3);
  EXPECT_FLOAT_EQ(Scale(talk), 1);
  EXPECT_FLOAT_EQ(group->alpha, 1);
  Step(20);  // 2.8 s: hiding from 2.8 to 3.1
  EXPECT_FLOAT_EQ(Scale(talk), 1);
  Step(3);
  EXPECT_NEAR(Scale(talk), 0, 1e-4f);
  EXPECT_NEAR(group->alpha, 0, 1e-4f);
}

TEST_F(ViewTest, ModelSwapKeepsPlaceAndParentAndFindsTheNewParts) {
  auto* parent = engine::GameObject::Create("Parent");
  obj->transform()->SetParent(parent->transform(), false);
  obj->transform()->SetLocalPosition({2, 3, 0});
  view->Init(unit, obj, 0);
  auto* other = engine::GameObject::Create("Other");
  auto* otherRenderer = engine::GameObject::Create("Body", other->transform())->AddComponent<engine::SpriteRenderer>();
  // Tracks the object's life: it turns false once the object is destroyed, which the raw obj
  // cannot tell.
  engine::Ref<engine::GameObject> old(obj);
  view->UpdateMode(other);
  EXPECT_EQ(view->GetObj(), other);
  EXPECT_EQ(other->transform()->parent(), parent->transform());
  EXPECT_EQ(other->transform()->localPosition().x, 2);
  EXPECT_EQ(view->mRenderer.get(), otherRenderer);
  // Other carries no such component, so the reference is cleared rather than left on the old
  // model's.
  EXPECT_EQ(view->mBattleUnitConfig.get(), nullptr);
  Step();
  EXPECT_FALSE(old);  // the old model is gone
}


TEST_F(ViewTest, LineupControlReachesTheFiguresDragHandlerOfPlayerUnitsOnly) {
  auto* drag = obj->AddComponent<BattlePositionControllComponent>();
  config->mBattlePositionControllComponent = drag;
  view->Init(unit, obj, 0);
  auto* m = BattleManager::Instance();
  m->SetAllPlayerControll(true);
  EXPECT_FALSE(drag->mCanControll);  // an enemy
  // Changed after Init: the camp is looked at when the control is set, so the same call now gets
  // through.
  unit->mCampType = BattleObjectCampType::PLAYER;
  m->SetAllPlayerControll(true);
  EXPECT_TRUE(drag->mCanControll);
  view->SetIsFighting(true);
  EXPECT_TRUE(drag->mIsFighting);
  m->SetAllPlayerControll(false);
  EXPECT_FALSE(drag->mCanControll);
}

}  // namespace
}  // namespace game::testing
