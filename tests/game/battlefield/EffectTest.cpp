/*
 * Checks how battle effects age, appear, follow an object and end, and how their views and models
 * get built. The plain tests step a data object by hand with chosen time steps, so float sums land
 * exactly on a limit or a known distance past it. The creation tests go through the view object,
 * which needs a harness for its scene, object pool and manager list. The drop tests drive a small
 * state machine through BattleUpdate, from scatter or pickup to the moment the object turns
 * inactive.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "BattleHarness.hpp"
#include "BattlefieldTestBase.hpp"
#include "game/battlefield/BattleEffectDrops.hpp"
#include "game/battlefield/BattleEffectObjectData.hpp"
#include "engine/assets/AssetCatalogue.hpp"
#include "tests/engine/save/TempDir.hpp"

namespace game::testing {
namespace {

class EffectTest : public BattlefieldTest {};

TEST_F(EffectTest, PlainEffectLife) {
  BattleEffectObjectData e;
  e.Init();
  EXPECT_EQ(e.mBaseType, BattleBaseObjectType::EFFECT);
  // Two steps of 1.5 s add up to exactly 3 in float, so this hits the limit itself: the effect
  // ends when its age reaches 3, not only once past it. The 10 s step between them would end it
  // early if static time counted.
  e.BattleUpdate(1.5f);
  e.EnterStaticState();
  e.BattleUpdate(10);  // frozen: no ageing
  e.CancelStaticState();
  EXPECT_TRUE(e.mIsActive);
  e.BattleUpdate(1.5f);  // exactly 3 s of age
  EXPECT_FALSE(e.mIsActive);

  // An appear delay of 0.5 stepped by 0.3: idle, then acting with the 0.1 overshoot.
  BattleEffectObjectData late;
  late.Init();
  late.mAppearDelayTimer = 0.5f;
  late.BattleUpdate(0.3f);
  EXPECT_FLOAT_EQ(late.mBattleEffectTimer, 0);
  // The first step left 0.2 of the delay, so this one overruns it by 0.1. That rest becomes age
  // and the delay is held at 0 instead of going negative.
  late.BattleUpdate(0.3f);
  EXPECT_NEAR(late.mBattleEffectTimer, 0.1f, 1e-6);
  EXPECT_EQ(late.mAppearDelayTimer, 0);
}

TEST_F(EffectTest, CreationFromATemplate) {
  BattleHarness h(backend(), 1);
  auto prefab = BattleTemplates::Effect("Boom");
  auto make = [&](int type, bool isPool) {
    auto view = std::make_shared<BattleEffectObjectUnit>();
    view->InitByEffectObj(prefab, 30, 2, type, isPool, false);
    return view;
  };
  auto pooled = make(1, true);
  ASSERT_TRUE(pooled->Model());
  EXPECT_TRUE(pooled->Model()->mIsInitFinish);
  EXPECT_TRUE(pooled->mObjectPoolData);
  // Built from a template object and not by name, so there is no name to keep as the id.
  EXPECT_EQ(dynamic_cast<BattleEffectObjectData*>(pooled->Model().get())->mEffectId, "");
  EXPECT_EQ(pooled->GetObj()->transform()->localScale(), (engine::Vec3{2, 2, 2}));
  EXPECT_EQ(BattleManager::Instance()->mBattleObjectList.back(), pooled->Model());

  auto copy = make(1, false);
  ASSERT_TRUE(copy->Model());
  EXPECT_FALSE(copy->mObjectPoolData);  // a copy of its own, not from the pool
  // The harness starts with a fresh pool, so the single entry is the pooled effect's and the copy
  // added none.
  EXPECT_EQ(h.scene->pool.mObjectPoolDataList.size(), 1u);

  EXPECT_FALSE(make(7, true)->Model());  // no model for type 7
}


TEST_F(EffectTest, DelayReachingExactlyZeroActsOnTheNextStepAndTheViewShowsOnlyThen) {
  BattleHarness h(backend(), 1);
  auto view = std::make_shared<BattleEffectObjectUnit>();
  view->InitByEffectObj(BattleTemplates::Effect("Glow"), 0, 1, 1, true, false);
  auto* e = dynamic_cast<BattleEffectObjectData*>(view->Model().get());
  ASSERT_TRUE(e);
  e->mAppearDelayTimer = 0.5f;
  e->BattleUpdate(0.5f);  // exactly 0 left: idle this step
  EXPECT_EQ(e->mAppearDelayTimer, 0);
  EXPECT_FLOAT_EQ(e->mBattleEffectTimer, 0);
  // A new delay is set because the old one is used up, and the view hides only while a delay is
  // pending. Stepping the view by 0 refreshes its visibility without adding time.
  e->mAppearDelayTimer = 0.25f;
  view->BattleUpdate(0);
  EXPECT_FALSE(view->GetObj()->activeSelf());
  e->BattleUpdate(0.5f);  // 0.25 overshoot counts as age
  EXPECT_FLOAT_EQ(e->mBattleEffectTimer, 0.25f);
  view->BattleUpdate(0);
  EXPECT_TRUE(view->GetObj()->activeSelf());
}

TEST_F(EffectTest, BoundEffectFollowsItsObjectUntilItExpiresButNotWhileStatic) {
  auto target = engine::GameObject::Create("Target");
  BattleEffectObjectData e;
  e.Init();
  e.SetBindingObject(target);
  // Moved only after binding, so the effect must read the position while stepping and not once at
  // the bind.
  target->transform()->SetPosition({2, 3, 0});
  e.EnterStaticState();
  e.BattleUpdate(1);
  EXPECT_FLOAT_EQ(e.mPos.x, 0);
  e.CancelStaticState();
  e.BattleUpdate(3);  // expires, and still follows on that step
  EXPECT_FALSE(e.mIsActive);
  EXPECT_FLOAT_EQ(e.mPos.x, 2);
  EXPECT_FLOAT_EQ(e.mPos.y, 3);
  engine::DestroyImmediate(target);
}

TEST_F(EffectTest, NamedCreationKeepsTheNameAndPooledCreationOnTheBreedingGroundUsesTheBattlePool) {
  BattleHarness h(backend(), 1);
  auto breedPooled = std::make_shared<BattleEffectObjectUnit>();
  breedPooled->InitByEffectObj(BattleTemplates::Effect("Boom"), 0, 1, 1, true, true);
  // The model belongs to the breeding ground's manager, which this scene lacks; the object is
  // the battle pool's all the same.
  ASSERT_TRUE(breedPooled->mObjectPoolData);
  EXPECT_EQ(h.scene->pool.mObjectPoolDataList.size(), 1u);
  EXPECT_EQ(breedPooled->mObjectPoolData, h.scene->pool.mObjectPoolDataList.front());

  // By name: the pool loads "Common/Battle/Prefab/<name>" when it has nothing under the key.
  engine::testing::TempDir assets;
  std::filesystem::create_directories(assets.path() / "Common/Battle/Prefab");
  std::ofstream(assets.path() / "Common/Battle/Prefab/Spark.json") << R"({"name": "Spark"})";
  engine::AssetCatalogue::Instance().SetRoot(assets.path().string());
  auto named = std::make_shared<BattleEffectObjectUnit>();
  named->InitByEffectName("Spark", 0, 1, 1, false);
  // Loading finishes some frames after the request, so the model is polled for up to five steps.
  for (int i = 0; i < 5 && !named->Model(); ++i) backend().Step();
  auto* model = dynamic_cast<BattleEffectObjectData*>(named->Model().get());
  ASSERT_TRUE(model);
  EXPECT_EQ(model->mEffectId, "Spark");
  EXPECT_EQ(model->mEffectType, 1);

  auto missing = std::make_shared<BattleEffectObjectUnit>();
  missing->InitByEffectName("Nowhere", 0, 1, 1, false);
  // The same five steps the existing prefab was allowed, so a model still absent here means the
  // load failed, not that it is late.
  backend().Step(5);
  EXPECT_FALSE(missing->Model());
}

TEST_F(EffectTest, DropTypesHaveModelsAndTheBreedingKindsComeFromTheirRegistration) {
  struct Case {
    int type;
    bool made;
  };
  for (const Case& c : {Case{2, true}, Case{3, true}, Case{4, false}, Case{5, false}, Case{6, true}, Case{7, false},
                        Case{8, true}, Case{0, false}})
    EXPECT_EQ(BattleEffectObjectData::CreateByType(c.type) != nullptr, c.made) << c.type;
  BattleEffectObjectData::RegisterType(4, [] { return std::make_shared<BattleEffectBoxData>(); });
  EXPECT_TRUE(BattleEffectObjectData::CreateByType(4));
  // The registry outlives this test, so the null maker takes type 4 out again for whatever runs
  // next.
  BattleEffectObjectData::RegisterType(4, nullptr);
  EXPECT_FALSE(BattleEffectObjectData::CreateByType(4));
}

TEST_F(EffectTest, BoxDropScattersWaitsFliesHomeAndVanishes) {
  BattleHarness h(backend(), 3);
  h.scene->left = -1;  // the scatter point is kept inside the field
  h.scene->right = 1;
  h.scene->down = -1;
  h.scene->up = 1;
  BattleEffectBoxData box;
  box.Init();
  box.StartPos({5, 5, 0});
  box.StartAnim();
  EXPECT_EQ(box.mBoxState, 1);
  EXPECT_FLOAT_EQ(box.mPos.x, 5);
  EXPECT_LE(std::abs(box.mTargetPos.x), 1);
  EXPECT_LE(std::abs(box.mTargetPos.y), 1);
  box.EnterStaticState();
  box.BattleUpdate(1);
  EXPECT_FLOAT_EQ(box.mPos.x, 5);  // frozen
  box.CancelStaticState();
  // 0.05 s at 10 units a second is 0.5 per state step, and one battle step runs two, hence the
  // distance of 1 from the start.
  box.BattleUpdate(0.05f);  // two state steps of 0.5 units each
  EXPECT_NEAR(GameFunction::getDistanceByPoint(box.mPos, {5, 5, 0}), 1, 1e-4);
  int steps = 0;
  // The cap on steps turns a box that never vanishes into a failed check instead of an endless
  // loop.
  while (box.mIsActive && steps < 1000) {
    box.BattleUpdate(0.1f);
    ++steps;
  }
  EXPECT_EQ(box.mBoxState, 5);
  EXPECT_FLOAT_EQ(box.mPos.x, 0);
  EXPECT_FLOAT_EQ(box.mPos.y, 0);
  // The wait counts the step time once per 0.2 s check: about 3 / 0.1 checks of 0.2 s each.
  EXPECT_GT(steps, 25);

  // A recall-bound box waits for the recall instead of its timer.
  BattleEffectBoxData recall;
  recall.Init();
  recall.mIsNeedReturn = true;
  recall.StartAnim();
  // 20 s of steps, far beyond the 3 s an ordinary box waits, so staying in state 2 shows that the
  // timer is ignored.
  for (int i = 0; i < 200; ++i) recall.BattleUpdate(0.1f);
  EXPECT_EQ(recall.mBoxState, 2);
  recall.mIsReturning = true;
  for (int i = 0; i < 10; ++i) recall.BattleUpdate(0.1f);
  EXPECT_FALSE(recall.mIsActive);
  EXPECT_FALSE(recall.mIsReturning);
}

TEST_F(EffectTest, ItemDropWithNoLifeLeftGoesOnItsSecondStateStep) {
  BattleEffectItemData item;
  item.Init();
  item.SetPos(5, 5, 0);
  item.BattleUpdate(0.1f);  // one battle step runs the state machine twice
  // The first of the two state steps marks the item, the second makes it inactive, so both show
  // after a single call.
  EXPECT_TRUE(item.mNeedDisappear);
  EXPECT_FALSE(item.mIsActive);
  BattleEffectItemData near;
  near.Init();
  // With 10 s of life the item cannot run out during this test, so it can only go inactive by
  // being picked.
  near.mCanExistTime = 10;
  near.mAppearDelayTimer = 1;
  near.BattleUpdate(0.5f);
  EXPECT_FALSE(near.mIsPicked);  // delayed
  near.mAppearDelayTimer = 0;
  near.BattleUpdate(0.1f);
  EXPECT_TRUE(near.mIsPicked);
  EXPECT_FALSE(near.mIsActive);
}

}  // namespace
}  // namespace game::testing
