// Component lifecycle order, activation, destroy timing and Ref validity.
#include <functional>
#include <string>
#include <vector>

#include "engine/backend/headless/EngineTest.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"

using namespace engine;

namespace {
// Records every lifecycle callback as "tag.Method" in one global list and compares that list with
// the expected order. Recorder writes the entries, and its onUpdate hook lets a test create,
// destroy or throw in the middle of a frame. Take hands over the list and empties it, so an
// expectation covers what happened since the previous Take. Events that appear without a Step in
// between were fired inside the call itself.
std::vector<std::string> g_events;

struct Recorder : Component {
  std::string tag;
  // Runs after the Update entry is written, so events it triggers are listed behind "tag.Update".
  // Left empty, it is skipped.
  std::function<void(Recorder*)> onUpdate;
  explicit Recorder(std::string t = "r") : tag(std::move(t)) {}
  void Awake() override { g_events.push_back(tag + ".Awake"); }
  void OnEnable() override { g_events.push_back(tag + ".OnEnable"); }
  void Start() override { g_events.push_back(tag + ".Start"); }
  void Update() override {
    g_events.push_back(tag + ".Update");
    if (onUpdate) onUpdate(this);
  }
  void LateUpdate() override { g_events.push_back(tag + ".LateUpdate"); }
  void OnDisable() override { g_events.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { g_events.push_back(tag + ".OnDestroy"); }
};

using Events = std::vector<std::string>;

class LifecycleTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The list is global and outlives the fixture, so leftovers of an earlier test would show up
    // in the first Take.
    g_events.clear();
  }
  Events Take() { return std::exchange(g_events, {}); }
};
}  // namespace

TEST_F(LifecycleTest, FullOrderOnActiveObject) {
  auto* go = GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>("a");
  // No frame has run yet: Awake and OnEnable fire inside AddComponent, while Start waits for the
  // first frame.
  EXPECT_EQ(Take(), (Events{"a.Awake", "a.OnEnable"}));
  Step();
  EXPECT_EQ(Take(), (Events{"a.Start", "a.Update", "a.LateUpdate"}));
  r->set_enabled(false);
  Step();
  EXPECT_EQ(Take(), (Events{"a.OnDisable"}));
  r->set_enabled(true);
  Step();
  EXPECT_EQ(Take(), (Events{"a.OnEnable", "a.Update", "a.LateUpdate"}));  // Start only once
  DestroyImmediate(go);
  EXPECT_EQ(Take(), (Events{"a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, ActivationTable) {
  // Awake waits for the first activation; disabled components are awoken but not enabled.
  struct Case {
    bool parentActive, childActive, componentEnabled;
    Events onCreate, onActivateParent;
  };
  // In the third row the child's own flag is off, so activating the parent changes nothing for it.
  // The last row shows that Awake depends on the object being active, and OnEnable also on the
  // component being enabled.
  const Case cases[] = {
      {true, true, true, {"c.Awake", "c.OnEnable"}, {}},
      {false, true, true, {}, {"c.Awake", "c.OnEnable"}},
      {false, false, true, {}, {}},
      {false, true, false, {}, {"c.Awake"}},
  };
  for (const auto& c : cases) {
    auto* parent = GameObject::Create("p");
    parent->SetActive(c.parentActive);
    auto* child = GameObject::Create("c", parent->transform());
    child->SetActive(c.childActive);
    // Disable before activation by creating on an inactive object first.
    auto* holder = child;
    // On an active object AddComponent would run Awake and OnEnable at once, before
    // set_enabled(false) could take effect. The object's own flag is put back afterwards.
    if (!c.componentEnabled) holder->SetActive(false);
    auto* r = holder->AddComponent<Recorder>("c");
    if (!c.componentEnabled) {
      r->set_enabled(false);
      holder->SetActive(c.childActive);
    }
    EXPECT_EQ(Take(), c.onCreate);
    // In the first row the parent is active already, and setting it again must fire nothing.
    parent->SetActive(true);
    EXPECT_EQ(Take(), c.onActivateParent);
    DestroyImmediate(parent);
    // Drops the teardown events of this row so that the next one starts with an empty list.
    Take();
  }
}

TEST_F(LifecycleTest, InactiveObjectsGetNoUpdate) {
  auto* go = GameObject::Create("a");
  go->AddComponent<Recorder>("a");
  Step();
  Take();
  go->SetActive(false);
  Step(3);
  EXPECT_EQ(Take(), (Events{"a.OnDisable"}));
  go->SetActive(true);
  Step();
  EXPECT_EQ(Take(), (Events{"a.OnEnable", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, CreatedDuringUpdateStartsNextFrame) {
  auto* a = GameObject::Create("a")->AddComponent<Recorder>("a");
  // The hook runs in every frame. Without this flag the second Step would create another "b" and
  // change the expected list.
  bool spawned = false;
  a->onUpdate = [&](Recorder*) {
    if (spawned) return;
    spawned = true;
    GameObject::Create("b")->AddComponent<Recorder>("b");
  };
  Take();
  Step();
  // "b" wakes inside a's Update but gets no Start, Update or LateUpdate in this frame.
  EXPECT_EQ(Take(), (Events{"a.Start", "a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"}));
  Step();
  // b.Start precedes a.Update although "a" is older: pending Starts run before the Update pass
  // begins.
  EXPECT_EQ(Take(), (Events{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyDuringUpdateIsDeferredToEndOfFrame) {
  auto* a = GameObject::Create("a")->AddComponent<Recorder>("a");
  auto* bGo = GameObject::Create("b");
  bGo->AddComponent<Recorder>("b");
  Ref<GameObject> bRef = bGo;
  Step();
  Take();
  // "b" is asked for first although it was created second, so the expected list tells request
  // order from creation order. Both objects still finish Update and LateUpdate.
  a->onUpdate = [&](Recorder*) {
    Destroy(bGo);
    Destroy(a->gameObject());
    EXPECT_TRUE(bRef);  // still there until the frame's destroy point
  };
  Step();
  EXPECT_EQ(Take(), (Events{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "b.OnDisable", "b.OnDestroy",
                            "a.OnDisable", "a.OnDestroy"}));  // in the order asked
  EXPECT_FALSE(bRef);
  Step();
  EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, DestroyImmediateDuringIterationSkipsTheDead) {
  auto* a = GameObject::Create("a")->AddComponent<Recorder>("a");
  auto* b = GameObject::Create("b")->AddComponent<Recorder>("b");
  Step();
  Take();
  // The pass has not reached "b" yet when it dies, so its Update and LateUpdate must be missing.
  // The hook holds a raw pointer, so it must not run in a second frame.
  a->onUpdate = [&](Recorder*) { DestroyImmediate(b->gameObject()); };
  Step();
  EXPECT_EQ(Take(), (Events{"a.Update", "b.OnDisable", "b.OnDestroy", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, RefReadsNullForDestroyedObjectsAndComponents) {
  auto* go = GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>();
  Ref<GameObject> goRef = go;
  Ref<Recorder> rRef = r;
  // Converted from the derived handle, it follows the same component and must turn null together
  // with it.
  Ref<Component> base = rRef;
  EXPECT_EQ(rRef.get(), r);
  DestroyImmediate(r);
  EXPECT_FALSE(rRef);
  EXPECT_FALSE(base);
  EXPECT_TRUE(goRef);
  // A new object reusing the slot must not revive the old handle.
  auto* again = GameObject::Create("b")->AddComponent<Recorder>();
  EXPECT_FALSE(rRef);
  EXPECT_NE(rRef.get(), again);
  DestroyImmediate(go);
  EXPECT_FALSE(goRef);
  EXPECT_TRUE(goRef == nullptr);
}

TEST_F(LifecycleTest, ChildrenAreDestroyedWithParent) {
  auto* p = GameObject::Create("p");
  p->AddComponent<Recorder>("p");
  auto* c = GameObject::Create("c", p->transform());
  c->AddComponent<Recorder>("c");
  Ref<GameObject> cRef = c;
  Take();
  DestroyImmediate(p);
  // Teardown goes through the tree twice, parent first each time: OnDisable for both objects, then
  // OnDestroy for both.
  EXPECT_EQ(Take(), (Events{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
  EXPECT_FALSE(cRef);
}

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedAndFrameGoesOn) {
  auto* a = GameObject::Create("a")->AddComponent<Recorder>("a");
  GameObject::Create("b")->AddComponent<Recorder>("b");
  a->onUpdate = [](Recorder*) { throw std::runtime_error("boom"); };
  LogCapture log;
  Step();
  EXPECT_TRUE(log.Contains("boom"));
  auto ev = Take();
  // Looks for b.Update alone: the exception must end a's callback without stopping the components
  // behind it.
  EXPECT_NE(std::find(ev.begin(), ev.end(), "b.Update"), ev.end());
}

TEST_F(LifecycleTest, ReparentingUnderInactiveParentDisables) {
  auto* off = GameObject::Create("off");
  off->SetActive(false);
  auto* a = GameObject::Create("a");
  a->AddComponent<Recorder>("a");
  Take();
  // No frame is stepped, so OnDisable comes from the reparenting itself. The object's own flag
  // stays on; only its state in the hierarchy changes.
  a->transform()->SetParent(off->transform());
  EXPECT_EQ(Take(), (Events{"a.OnDisable"}));
  EXPECT_FALSE(a->activeInHierarchy());
  EXPECT_TRUE(a->activeSelf());
}
