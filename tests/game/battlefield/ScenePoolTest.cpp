/*
 * Checks the pool that recycles scene objects by key, and the configuration component that says
 * how many copies to make in advance. An entry is made from a template, marked in use and shown;
 * giving it back hides it, and a later fetch with the same key takes it again before anything new
 * is made. Fetches return tasks, which finish at once when a template is passed in and otherwise
 * wait for loading. The configuration publishes itself through a static pointer, which the fixture
 * clears after each test.
 */
#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include "BattleHarness.hpp"
#include "BattlefieldTestBase.hpp"
#include "game/battlefield/BattleConfigData.hpp"
#include "game/battlefield/BattlefieldTypes.hpp"
#include "game/ui/UiTypes.hpp"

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
    // The static pointer outlives the component it points to, so it is cleared here before another
    // test could read it.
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
  // The value is changed after the object was made and still shows up, so the line speed is read
  // from the published configuration at the time of the call.
  config->mLineAttackMoveSpeed = 12;
  EXPECT_EQ(d.GetLineMoveSpeed(), 12);
}

TEST_F(ScenePoolTest, PreFillMakesFreeHiddenCopiesByTemplateName) {
  pool.PreFill(*config, root->transform());
  // An empty configuration is valid input: nothing is made, and the pool can still be filled
  // later.
  EXPECT_TRUE(pool.mObjectPoolDataList.empty());

  config->mPrefabObjectList = {BattleTemplates::Effect("Hit"), BattleTemplates::Bullet(), BattleTemplates::Unit()};
  // Counts are matched to prefabs by position: two Hit, no bullet and one Unit. That makes three
  // entries, with keys numbered from 1 across all templates.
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
  // Passing the template makes the task complete before the call returns, so the result can be
  // read without stepping the engine.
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

  // Returning an entry through Destory keeps x and moves z to -10000, so the object is both hidden
  // and far out of the way. The static release used in the next test only hides it.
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

TEST_F(ScenePoolTest, FreeingWithoutParkingAndTakingWithoutATask) {
  auto prefab = BattleTemplates::Effect("Hit");
  EXPECT_EQ(pool.TakeFree("Hit"), nullptr);  // nothing pooled yet: the caller must fetch
  auto a = pool.GetObjectByKeyInPool("Hit", prefab, root->transform()).Result();
  EXPECT_EQ(pool.TakeFree("Hit"), nullptr);  // the only entry is in use
  a->Object()->transform()->SetLocalPosition({3, 4, 5});
  // This release is static: it works on the entry itself and needs no pool.
  BattleScenePool::DestroyObjectPoolData(a);
  EXPECT_FALSE(a->mIsUse);
  EXPECT_FALSE(a->Object()->activeSelf());
  EXPECT_EQ(a->Object()->transform()->localPosition().z, 5);  // hidden where it stands
  auto again = pool.TakeFree("Hit");
  EXPECT_EQ(again, a);
  EXPECT_TRUE(again->mIsUse);
  EXPECT_TRUE(again->Object()->activeSelf());
  BattleScenePool::DestroyObjectPoolData(nullptr);  // harmless
}

TEST_F(ScenePoolTest, ATemplateGivenLoadsNothingEvenForAPathKey) {
  // No asset exists at this path; the given template is used at once, and its authored-hidden
  // root comes back active.
  auto hidden = BattleTemplates::Make({{"name", "Hit"}, {"active", false}}, "Common/Battle/Prefab/Hit");
  auto task = pool.GetObjectByKeyInPool("Common/Battle/Prefab/NotOnDisk", hidden, nullptr);
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_FALSE(task.IsFaulted());
  EXPECT_EQ(task.Result()->mKey, "Common/Battle/Prefab/NotOnDisk");
  EXPECT_TRUE(task.Result()->Object()->activeSelf());
}

TEST_F(ScenePoolTest, TwoWaitingFetchesOfOneLoadedKeyEachMakeAnEntry) {
  RegisterUiTypes();
  const std::string key = "Dialog/Common/TipComponent" + std::string(Constant::TemplateExtension);
  auto first = pool.GetObjectByKeyInPool(key, nullptr, root->transform());
  // The second fetch starts while the first is still loading. At that moment there is no free
  // entry to share, so both callers must end up with an object of their own.
  auto second = pool.GetObjectByKeyInPool(key, nullptr, root->transform());
  backend().StepUntil([&] { return first.IsCompleted() && second.IsCompleted(); }, 120);
  ASSERT_FALSE(first.IsFaulted());
  ASSERT_FALSE(second.IsFaulted());
  EXPECT_NE(first.Result(), second.Result());
  EXPECT_EQ(pool.mObjectPoolDataList.size(), 2u);
  EXPECT_TRUE(first.Result()->Object()->activeSelf());
  EXPECT_EQ(first.Result()->Object()->parent(), root);
}

TEST_F(ScenePoolTest, AMissingTemplateFailsTheFetchAndAddsNothing) {
  engine::LogCapture quiet;
  auto task = pool.GetObjectByKeyInPool("Common/Battle/Prefab/NoSuchThing", nullptr, nullptr);
  backend().StepUntil([&] { return task.IsCompleted(); }, 120);
  EXPECT_TRUE(task.IsFaulted());
  // The failed fetch must not leave a half-made entry behind, or a later search by key could find
  // one without an object.
  EXPECT_TRUE(pool.mObjectPoolDataList.empty());
}

TEST_F(ScenePoolTest, ConfigIsNamedInTemplates) {
  // The template names the component by its type string, so the types have to be registered before
  // it is instantiated.
  RegisterBattlefieldTypes();
  nlohmann::json j = {{"name", "BattleConfig"},
                      {"components", {{{"$type", "BattleConfigData"}, {"mLineAttackMoveSpeed", 25}, {"mPrefabNumList1", {3}}}}}};
  auto t = BattleTemplates::Make(j, "Test/BattleConfig");
  auto* obj = t->Instantiate();
  auto* c = obj->GetComponent<BattleConfigData>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->mLineAttackMoveSpeed, 25);
  EXPECT_EQ(c->mPrefabNumList1, std::vector<int>{3});
  // The template does not mention this field, so it keeps the default from the class.
  EXPECT_EQ(c->mTalentClassNum, 4);
}

}  // namespace
}  // namespace game::testing
