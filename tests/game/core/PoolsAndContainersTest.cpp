// Object pools, the sorted multimap, enumeration names and the binary and JSON forms.
#include <gtest/gtest.h>

#include "engine/assets/FieldCodec.hpp"
#include "engine/backend/headless/EngineTest.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/core/ObjectPool.hpp"
#include "game/core/SerializeHelper.hpp"
#include "tests/engine/save/TempDir.hpp"

namespace pools_test {
// The gap between 1 and 5 keeps a value and its position in the name list apart.
enum class Colour { None = 0, Red = 1, Blue = 5 };
struct Rec {
  int id = 0;
  std::vector<std::string> tags;
};
// Gives Rec the JSON conversions; it has to stand in Rec's own namespace, where the library finds
// them by argument lookup.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Rec, id, tags)
}  // namespace pools_test

// Must come before the first use of EnumHelper with Colour. The order of this list is what
// EnumIndex counts by, so Blue, with value 5, has index 2.
template <>
struct game::EnumNames<pools_test::Colour> {
  static const std::vector<std::pair<pools_test::Colour, std::string_view>>& Values() {
    using C = pools_test::Colour;
    static const std::vector<std::pair<C, std::string_view>> v{{C::None, "None"}, {C::Red, "Red"}, {C::Blue, "Blue"}};
    return v;
  }
};

namespace {
using engine::GameObject;
using game::GameObjectPool;

class PoolTest : public engine::EngineTest {};

TEST_F(PoolTest, APoolKeepsItsCapacityAndHandsOutTheOldestFirst) {
  auto* tmpl = GameObject::Create("Bullet");
  auto* parent = GameObject::Create("Pool");
  GameObjectPool pool(tmpl, parent, 2);
  GameObject* fresh1 = pool.Get();
  GameObject* fresh2 = pool.Get();
  EXPECT_NE(fresh1, fresh2) << "an empty pool makes a fresh copy each time";
  EXPECT_EQ(fresh1->parent(), nullptr);
  // A Ref turns false once its object is destroyed, which makes it fit to ask about objects the
  // pool may have thrown away.
  engine::Ref<GameObject> a(fresh1), b(fresh2), c(GameObject::Create("Extra"));
  pool.Put(a.get());
  pool.Put(b.get());
  pool.Put(c.get());
  // Destruction waits for the frame, so c is checked after it.
  Step();
  EXPECT_EQ(pool.Count(), 2);
  EXPECT_FALSE(c) << "the third is destroyed";
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(a->parent(), parent);
  EXPECT_EQ(pool.Get(), a.get());
  EXPECT_TRUE(a->activeSelf());

  // The pool holds b now. Putting a and Third back makes the order b, a, Third, and shrinking to 1
  // destroys from the newer end.
  pool.SetCapacity(5);
  pool.Put(a.get());
  pool.Put(GameObject::Create("Third"));
  ASSERT_EQ(pool.Count(), 3);
  pool.SetCapacity(1);
  Step();
  EXPECT_EQ(pool.Count(), 1);
  EXPECT_TRUE(b) << "the oldest is kept";
  EXPECT_FALSE(a);
}

TEST_F(PoolTest, TheManagerNamesItsPoolsAndReportsUnknownOnes) {
  auto* mgr = GameObject::Create("Pools")->AddComponent<game::ObjectPoolManager>();
  Step();
  EXPECT_EQ(game::ObjectPoolManager::Instance, mgr);
  auto* t1 = GameObject::Create("T1");
  auto* t2 = GameObject::Create("T2");
  engine::LogCapture log;
  auto* p = mgr->Create("fx", t1, 3);
  // A name already in use gives back its pool with template t1; t2 is only reported.
  EXPECT_EQ(mgr->Create("fx", t2, 3), p);
  EXPECT_EQ(p->Template(), t1);
  EXPECT_TRUE(log.Contains("不同的预制体使用了相同的对象池名字：fx"));
  EXPECT_EQ(mgr->Get("none"), nullptr);
  auto* loose = GameObject::Create("Loose");
  mgr->Put("none", loose);
  EXPECT_EQ(loose->parent(), nullptr);
  // The name clash, the Get and the Put on an unknown name.
  EXPECT_EQ(log.Count(engine::LogType::Error), 3);
  mgr->ClearAll();
  EXPECT_EQ(mgr->GetPool("fx"), nullptr);
}

TEST(MultiMapTest, KeysStaySortedAndEmptiedListsAreRecycled) {
  game::MultiMap<int, std::string> m;
  m.Add(2, "a");
  m.Add(1, "b");
  m.Add(2, "c");
  EXPECT_EQ(m.FirstKey(), 1);
  EXPECT_EQ(m.GetAll(2), (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(m.GetOne(2), "a");
  EXPECT_FALSE(m.Remove(3, "a"));
  EXPECT_TRUE(m.Remove(2, "a"));
  EXPECT_TRUE(m.Remove(2, "c"));
  EXPECT_FALSE(m.ContainsKey(2));
  // Removing the last value under 2 drops the key and keeps its emptied list for reuse.
  EXPECT_EQ(m.RecycledCount(), 1u);
  // The index operator answers a missing key with null, GetAll with an empty list.
  EXPECT_EQ(m[2], nullptr);
  EXPECT_TRUE(m.GetAll(9).empty());
  m.Clear();
  EXPECT_THROW(m.First(), std::out_of_range);
}

TEST(EnumHelperTest, NamesAreExactAndIndicesFollowTheValues) {
  using pools_test::Colour;
  EXPECT_EQ(game::EnumHelper::FromString<Colour>("Blue"), Colour::Blue);
  // Case counts, and an unknown name falls back to None.
  EXPECT_EQ(game::EnumHelper::FromString<Colour>("blue"), Colour::None);
  EXPECT_EQ(game::EnumHelper::EnumIndex(Colour::Blue), 2);
  EXPECT_EQ(game::EnumHelper::EnumIndex(Colour(3)), -1);
}

TEST(SerializeHelperTest, BinaryAndJsonFormsReadBackAndFailuresGiveTheEmptyValue) {
  engine::testing::TempDir dir;
  pools_test::Rec rec{7, {"x", "y"}};
  ASSERT_TRUE(game::SerializeHelper::BinarySerilize((dir / "r.bin").string(), rec));
  EXPECT_EQ(game::SerializeHelper::BinaryDeSerilalize<pools_test::Rec>((dir / "r.bin").string()).tags, rec.tags);
  auto text = game::SerializeHelper::BinarySerilizeToString(rec);
  EXPECT_EQ(game::SerializeHelper::BinaryDeSerilalizeByString<pools_test::Rec>(text).id, 7);
  ASSERT_TRUE(game::SerializeHelper::JsonSerilize((dir / "r.json").string(), rec));
  EXPECT_EQ(game::SerializeHelper::JsonDeSerilize<pools_test::Rec>((dir / "r.json").string()).id, 7);
  EXPECT_EQ(game::Clone::DepthClone(rec).tags, rec.tags);

  engine::LogCapture log;
  // Neither unreadable text nor a missing file throws; both give a default Rec with id 0, and the
  // two together add just one Warning.
  EXPECT_EQ(game::SerializeHelper::BinaryDeSerilalizeByString<pools_test::Rec>("!!").id, 0);
  EXPECT_EQ(game::SerializeHelper::JsonDeSerilize<pools_test::Rec>((dir / "none.json").string()).id, 0);
  EXPECT_TRUE(log.Contains("无法反序列化二级制字符串："));
  EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
}

}  // namespace
