#include <gtest/gtest.h>

#include "BattleHarness.hpp"
#include "BattlefieldTestBase.hpp"
#include "game/battlefield/BattleEffectObjectData.hpp"

namespace game::testing {
namespace {

class EffectTest : public BattlefieldTest {};

TEST_F(EffectTest, PlainEffectLife) {
  BattleEffectObjectData e;
  e.Init();
  EXPECT_EQ(e.mBaseType, BattleBaseObjectType::EFFECT);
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
  EXPECT_EQ(dynamic_cast<BattleEffectObjectData*>(pooled->Model().get())->mEffectId, "");
  EXPECT_EQ(pooled->GetObj()->transform()->localScale(), (engine::Vec3{2, 2, 2}));
  EXPECT_EQ(BattleManager::Instance()->mBattleObjectList.back(), pooled->Model());

  auto copy = make(1, false);
  ASSERT_TRUE(copy->Model());
  EXPECT_FALSE(copy->mObjectPoolData);  // a copy of its own, not from the pool
  EXPECT_EQ(h.scene->pool.mObjectPoolDataList.size(), 1u);

  EXPECT_FALSE(make(7, true)->Model());  // no model for type 7
}

}  // namespace
}  // namespace game::testing
