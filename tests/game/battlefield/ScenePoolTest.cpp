#include <gtest/gtest.h>

#include "BattleHarness.hpp"
#include "BattlefieldTestBase.hpp"
#include "game/battlefield/BattleConfigData.hpp"
#include "game/battlefield/BattlefieldTypes.hpp"

namespace game::testing {
namespace {

class ScenePoolTest : public BattlefieldTest {
 protected:
  void SetUp() override {
    BattlefieldTest::SetUp();
    root = engine::GameObject::Create("BattleRoot");
    config = engine::GameObject::Create("Config")->AddComponent<BattleConfigData>();
  }
  void TearDown() override {
    BattleConfigData::Instance = nullptr;
    BattlefieldTest::TearDown();
  }
  engine::GameObject* root = nullptr;
  BattleConfigData* config = nullptr;
  BattleScenePool pool;
};

TEST_F(ScenePoolTest, ConfigPublishesItselfWithItsDefaults) {
  EXPECT_EQ(BattleConfigData::Instance, config);
  EXPECT_EQ(config->mLineAttackMoveSpeed, 40);
  EXPECT_EQ(config->mFreeRefreshTalentNum, 1);
  BattleBaseObjectData d;
  config->mLineAttackMoveSpeed = 12;
  EXPECT_EQ(d.GetLineMoveSpeed(), 12);
}

TEST_F(ScenePoolTest, PreFillMakesFreeHiddenCopiesByTemplateName) {
  pool.PreFill(*config, root->transform());
  EXPECT_TRUE(pool.mObjectPoolDataList.empty());

  config->mPrefabObjectList = {BattleTemplates::Effect("Hit"), BattleTemplates::Bullet(), BattleTemplates::Unit()};
  config->mPrefabNumList1 = {2, 0, 1};
  pool.PreFill(*config, root->transform());
  ASSERT_EQ(pool.mObjectPoolDataList.size(), 3u);
  const char* keys[] = {"Hit", "Hit", "Unit"};
  for (size_t i = 0; i < 3; ++i) {
    const auto& e = *pool.mObjectPoolDataList[i];
    EXPECT_EQ(e.mKey, keys[i]);
    EXPECT_EQ(e.mUniqueKey, int(i) + 1);
    EXPECT_FALSE(e.mIsUse);
    ASSERT_NE(e.Object(), nullptr);
    EXPECT_FALSE(e.Object()->activeSelf());
    EXPECT_EQ(e.Object()->parent(), root);
  }
}

TEST_F(ScenePoolTest, FetchReusesFreeEntriesAndReturnParksThem) {
  auto prefab = BattleTemplates::Effect("Hit");
  auto take = [&] {
    auto task = pool.GetObjectByKeyInPool("Hit", prefab, root->transform());
    EXPECT_TRUE(task.IsCompleted());
    return task.Result();
  };
  auto a = take();
  auto b = take();
  EXPECT_EQ(a->mUniqueKey, 1);
  EXPECT_EQ(b->mUniqueKey, 2);
  EXPECT_TRUE(a->Object()->activeSelf());

  a->Object()->transform()->SetLocalPosition({3, 4, 5});
  a->Destory();
  EXPECT_FALSE(a->mIsUse);
  EXPECT_FALSE(a->Object()->activeSelf());
  EXPECT_EQ(a->Object()->transform()->localPosition().x, 3);
  EXPECT_EQ(a->Object()->transform()->localPosition().z, -10000);

  auto again = take();
  EXPECT_EQ(again, a);
  EXPECT_TRUE(again->Object()->activeSelf());
  // Another key never takes the entries of the first.
  auto other = pool.GetObjectByKeyInPool("Common/Battle/Prefab/Hit", prefab, nullptr).Result();
  EXPECT_EQ(other->mUniqueKey, 3);
}

TEST_F(ScenePoolTest, AMissingTemplateFailsTheFetchAndAddsNothing) {
  engine::LogCapture quiet;
  auto task = pool.GetObjectByKeyInPool("Common/Battle/Prefab/NoSuchThing", nullptr, nullptr);
  backend().StepUntil([&] { return task.IsCompleted(); }, 120);
  EXPECT_TRUE(task.IsFaulted());
  EXPECT_TRUE(pool.mObjectPoolDataList.empty());
}

TEST_F(ScenePoolTest, ConfigIsNamedInTemplates) {
  RegisterBattlefieldTypes();
  nlohmann::json j = {{"name", "BattleConfig"},
                      {"components", {{{"$type", "BattleConfigData"}, {"mLineAttackMoveSpeed", 25}, {"mPrefabNumList1", {3}}}}}};
  auto t = BattleTemplates::Make(j, "Test/BattleConfig");
  auto* obj = t->Instantiate();
  auto* c = obj->GetComponent<BattleConfigData>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->mLineAttackMoveSpeed, 25);
  EXPECT_EQ(c->mPrefabNumList1, std::vector<int>{3});
  EXPECT_EQ(c->mTalentClassNum, 4);
}

}  // namespace
}  // namespace game::testing
