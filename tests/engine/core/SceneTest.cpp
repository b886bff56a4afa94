// Scenes, persistence across loads, start hooks, transforms and lookups.
#include <string>
#include <vector>

#include "engine/backend/headless/EngineTest.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Transform.hpp"

using namespace engine;

namespace {
// Checks scene loading, persistence, start hooks and transform queries on small scenes built in
// code. The fixture registers three scenes whose builders create one root object with a Marker, so
// the static destroyed count tells how many roots a load removed. Outside a frame LoadScene takes
// effect before it returns, while a load requested from Update or through LoadSceneAsync needs a
// Step. The transform and lookup tests build their own objects and load no scene.
struct Marker : Component {
  static inline int destroyed = 0;
  void OnDestroy() override { ++destroyed; }
};

class SceneTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The counter is static and keeps its value between tests, so it has to start from 0 here.
    Marker::destroyed = 0;
    // The builder runs later, when this loop variable is gone, so it captures the name by value.
    // "MainScene" gets a root called "MainSceneRoot".
    for (std::string name : {"StartScene", "MainScene", "BattleScene"})
      SceneManager::RegisterScene(name, [name](Scene&) { GameObject::Create(name + "Root")->AddComponent<Marker>(); });
  }
};
}  // namespace

TEST_F(SceneTest, LoadReplacesSceneAndRefsReadNull) {
  SceneManager::LoadScene("MainScene");
  auto* root = GameObject::Find("MainSceneRoot");
  ASSERT_NE(root, nullptr);
  Ref<GameObject> ref = root;
  SceneManager::LoadScene("BattleScene");
  EXPECT_FALSE(ref);
  // One Marker existed, on the root of MainScene; the new scene's root must not be counted.
  EXPECT_EQ(Marker::destroyed, 1);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "BattleScene");
  EXPECT_NE(GameObject::Find("BattleSceneRoot"), nullptr);
}

TEST_F(SceneTest, LoadDuringFrameHappensAtFrameEnd) {
  SceneManager::LoadScene("MainScene");
  struct Loader : Component {
    // The request comes from a component of the scene being replaced, so the swap has to wait
    // until the frame's callbacks are done.
    void Update() override { SceneManager::LoadScene("BattleScene"); }
  };
  GameObject::Create("loader")->AddComponent<Loader>();
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "MainScene");
  Step();
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "BattleScene");
}

TEST_F(SceneTest, PersistentObjectsSurviveLoads) {
  SceneManager::LoadScene("StartScene");
  auto* keeper = GameObject::Create("Keeper");
  auto* child = GameObject::Create("Child", keeper->transform());
  // Only the parent is passed, but its child has to survive both loads as well.
  SceneManager::DontDestroyOnLoad(keeper);
  Ref<GameObject> k = keeper, c = child;
  SceneManager::LoadScene("MainScene");
  SceneManager::LoadScene("BattleScene");
  EXPECT_TRUE(k);
  EXPECT_TRUE(c);
  EXPECT_EQ(keeper->scene(), SceneManager::persistentScene());
  EXPECT_EQ(GameObject::Find("Keeper"), keeper);
}

TEST_F(SceneTest, AsyncLoadReportsSceneOrFailure) {
  std::vector<std::string> seen;
  SceneManager::AddSceneLoadedListener([&](Scene* s) { seen.push_back("loaded:" + s->name()); });
  SceneManager::LoadSceneAsync("MainScene", [&](Scene* s) { seen.push_back(s ? "done:" + s->name() : "done:null"); });
  // Neither the listener nor the callback may run inside LoadSceneAsync itself.
  EXPECT_TRUE(seen.empty());
  Step();
  // Created after the good load, so the one error counted below belongs to the missing scene.
  LogCapture log;
  SceneManager::LoadSceneAsync("NoSuchScene", [&](Scene* s) { seen.push_back(s ? "done:" + s->name() : "done:null"); });
  Step();
  // The listener hears of a load before its callback does. A failed load skips the listener, which
  // would dereference the scene, and calls back with null.
  EXPECT_EQ(seen, (std::vector<std::string>{"loaded:MainScene", "done:MainScene", "done:null"}));
  EXPECT_EQ(log.Count(LogType::Error), 1);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "MainScene");
}

TEST_F(SceneTest, StartHookRunsOnceBeforeFirstStartAndCanReplaceScene) {
  std::vector<std::string> order;
  struct Starter : Component {
    std::vector<std::string>* order = nullptr;
    void Start() override { order->push_back("Start:" + SceneManager::GetActiveScene()->name()); }
  };
  SceneManager::RegisterScene("Other", [&](Scene&) {});
  // Registering the name again replaces the builder from SetUp, so StartScene now holds a Starter.
  SceneManager::RegisterScene("StartScene", [&](Scene&) {
    // The pointer is set after AddComponent returns, which is early enough because Start waits for
    // a frame.
    GameObject::Create("s")->AddComponent<Starter>()->order = &order;
  });
  engine().AddStartHook([&] {
    order.push_back("hook:" + SceneManager::GetActiveScene()->name());
    if (SceneManager::GetActiveScene()->name() != "StartScene") SceneManager::LoadScene("StartScene");
  });
  engine().Boot("Other");
  engine().Boot("Other");  // only once
  Step();
  // The hook sees the booted scene already active, and its own load is finished before the first
  // Start runs. The second Boot adds no entry.
  EXPECT_EQ(order, (std::vector<std::string>{"hook:Other", "Start:StartScene"}));
}

TEST_F(SceneTest, TransformWorldValuesUnderParents) {
  struct Case {
    Vec3 parentPos;
    float parentRot;
    Vec3 parentScale;
    Vec3 childLocal;
    Vec3 expectWorld;
  };
  // World is parent position plus the rotated, scaled local position. In the last row that is (1 +
  // 2*1, 1 + 3*1) = (3, 4), and the inverse leads back: ((3 - 1) / 2, (4 - 1) / 3) = (1, 1).
  const Case cases[] = {
      {{0, 0}, 0, {1, 1, 1}, {1, 2}, {1, 2}},
      {{10, 5}, 0, {1, 1, 1}, {1, 2}, {11, 7}},
      {{0, 0}, 90, {1, 1, 1}, {1, 0}, {0, 1}},
      {{1, 1}, 0, {2, 3, 1}, {1, 1}, {3, 4}},
  };
  for (const auto& c : cases) {
    auto* p = GameObject::Create("p");
    p->transform()->SetLocalPosition(c.parentPos);
    p->transform()->SetLocalEulerAngles({0, 0, c.parentRot});
    p->transform()->SetLocalScale(c.parentScale);
    auto* ch = GameObject::Create("c", p->transform());
    ch->transform()->SetLocalPosition(c.childLocal);
    Vec3 w = ch->transform()->position();
    EXPECT_NEAR(w.x, c.expectWorld.x, 1e-4);
    EXPECT_NEAR(w.y, c.expectWorld.y, 1e-4);
    Vec3 back = p->transform()->InverseTransformPoint(w);
    EXPECT_NEAR(back.x, c.childLocal.x, 1e-4);
    EXPECT_NEAR(back.y, c.childLocal.y, 1e-4);
    DestroyImmediate(p);
  }
}

TEST_F(SceneTest, SetParentKeepsWorldOrLocal) {
  auto* p = GameObject::Create("p");
  p->transform()->SetLocalPosition({10, 0});
  p->transform()->SetLocalEulerAngles({0, 0, 30});
  auto* a = GameObject::Create("a");
  a->transform()->SetLocalPosition({5, 5});
  // With true the world pose is kept and the local values are recomputed. Under a parent turned by
  // 30 the local angle has to make up for it, so rounding calls for tolerances.
  a->transform()->SetParent(p->transform(), true);
  EXPECT_NEAR(a->transform()->position().x, 5, 1e-4);
  EXPECT_NEAR(a->transform()->position().y, 5, 1e-4);
  EXPECT_NEAR(a->transform()->eulerAngles().z, 0, 1e-3);
  auto* b = GameObject::Create("b");
  b->transform()->SetLocalPosition({5, 5});
  // With false the local values stay untouched and the object moves in the world, hence the exact
  // comparison.
  b->transform()->SetParent(p->transform(), false);
  EXPECT_EQ(b->transform()->localPosition(), (Vec3{5, 5, 0}));
  // Euler angles read back in [0, 360).
  b->transform()->SetLocalEulerAngles({0, 0, -90});
  EXPECT_FLOAT_EQ(b->transform()->localEulerAngles().z, 270);
  EXPECT_FLOAT_EQ(b->transform()->eulerAngles().z, 300);
}

TEST_F(SceneTest, SiblingOrderAndFind) {
  auto* p = GameObject::Create("p");
  for (auto n : {"a", "b", "c"}) GameObject::Create(n, p->transform());
  auto* c = p->transform()->Find("c");
  // The order goes from a, b, c to c, a, b, and the later SetAsLastSibling brings back a, b, c.
  c->SetSiblingIndex(0);
  EXPECT_EQ(p->transform()->GetChild(0)->name(), "c");
  EXPECT_EQ(p->transform()->GetChild(1)->name(), "a");
  p->transform()->GetChild(0)->SetAsLastSibling();
  EXPECT_EQ(p->transform()->GetChild(2)->name(), "c");
  GameObject::Create("deep", p->transform()->Find("b"));
  EXPECT_NE(p->transform()->Find("b/deep"), nullptr);
  // Transform::Find takes a path relative to p, while GameObject::Find takes one that starts with
  // the root's own name.
  EXPECT_EQ(GameObject::Find("p/b/deep"), p->transform()->Find("b/deep")->gameObject());
  // "deep" keeps its own active flag; its inactive parent is what hides it from the lookup.
  p->transform()->Find("b")->gameObject()->SetActive(false);
  EXPECT_EQ(GameObject::Find("deep"), nullptr);  // only active objects are found
  // A parent can't move under its own child.
  LogCapture log;
  // This would close a loop in the hierarchy. It is refused with one logged error and p stays a
  // root.
  p->transform()->SetParent(p->transform()->Find("a"));
  EXPECT_EQ(p->transform()->parent(), nullptr);
  EXPECT_EQ(log.Count(LogType::Error), 1);
}

TEST_F(SceneTest, FocusChangesReachComponentsOncePerChange) {
  struct Listener : Component {
    std::vector<bool> seen;
    void OnApplicationFocus(bool f) override { seen.push_back(f); }
  };
  auto* l = GameObject::Create("l")->AddComponent<Listener>();
  Application::NotifyFocus(false);
  // Repeats the current state, so no listener may hear it.
  Application::NotifyFocus(false);
  Application::NotifyFocus(true);
  EXPECT_EQ(l->seen, (std::vector<bool>{false, true}));
}
