/*
 * Checks the entity and component core: schedulers, destruction order, the master's walk over
 * components, component lookup, creation and timed waits. Small probe classes count their updates
 * or append to a log vector owned by the test, and the order of the entries is what gets compared.
 * Scheduler tests call Update on the entity itself, while the others go through Walk, which
 * updates the master and through it the components. Walks run the newest component first, so the
 * order in which a test adds its components matters. Destroyed objects are held by shared pointers
 * so that their final state can still be read.
 */
#include <coroutine>
#include <stdexcept>

#include "CombatFixture.hpp"

namespace game::RZ::Combat {
namespace {

class Tracked : public Entity {
 public:
  std::vector<std::string>* log = nullptr;
  void OnDestroy() override {
    if (log) log->push_back(Name);
  }
};

class Counter : public Component {
 public:
  std::vector<std::string>* log = nullptr;
  std::string name;
  int updates = 0;
  void Update(float) override {
    ++updates;
    if (log) log->push_back(name);
  }
  void OnDestroy() override {
    if (log) log->push_back(name + " end");
  }
};
class DerivedCounter : public Counter {};
class Thrower : public Component {
 public:
  void Update(float) override { throw std::runtime_error("boom"); }
};

using EntityTest = CombatTest;

TEST_F(EntityTest, SchedulerLoopCounts) {
  struct Case {
    float interval;
    int loops;
    int updates;
    int fired;
    bool remains;
  };
  // The loop count is the number of repeats after the first run: 2 gives 3 runs, 0 gives one and
  // -1 never ends. Interval 0 fires on the first update. In the last case only 1 of 2 seconds has
  // passed, so nothing fired and the entry remains.
  for (auto c : std::vector<Case>{{0, 0, 3, 1, false}, {1, 2, 5, 3, false}, {1, -1, 5, 5, true}, {2, 0, 1, 0, true}}) {
    auto e = Entity::Create<Entity>();
    int fired = 0;
    int64_t id = e->StartScheduler([&] { ++fired; }, c.interval, c.loops);
    for (int i = 0; i < c.updates; ++i) e->Update(1);
    EXPECT_EQ(fired, c.fired) << c.interval << "/" << c.loops;
    EXPECT_EQ(e->mSchedulerList.count(id) == 1, c.remains) << c.interval << "/" << c.loops;
  }
}

TEST_F(EntityTest, SchedulerIdsStartAtTwoAndPassUsesASnapshot) {
  auto e = Entity::Create<Entity>();
  std::vector<std::string> order;
  // Declared ahead of the first callback, which captures it by reference. It gets its real id
  // before the pass runs.
  int64_t second = 0;
  int64_t first = e->StartSchedulerOnce(
      [&] {
        order.push_back("a");
        e->RemoveScheduler(second);
        e->StartSchedulerOnce([&] { order.push_back("new"); }, 0);
      },
      0);
  second = e->StartSchedulerOnce([&] { order.push_back("b"); }, 0);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 3);
  e->Update(0);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));  // removed mid-pass still fires; new one waits
  e->Update(0);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "new"}));
}

TEST_F(EntityTest, SchedulerErrorIsLoggedAndOthersRun) {
  engine::LogCapture capture;
  auto e = Entity::Create<Entity>();
  int ran = 0;
  // The failing callback is scheduled first, so an exception that escaped would keep the second
  // one from running.
  e->StartSchedulerOnce([] { throw std::runtime_error("callback failed"); }, 0);
  e->StartSchedulerOnce([&] { ++ran; }, 0);
  e->Update(0);
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(capture.Contains("callback failed"));
}

TEST_F(EntityTest, DestroyTakesChildrenLastFirstThenOwnComponents) {
  std::vector<std::string> log;
  auto parent = Entity::Create<Tracked>();
  parent->Name = "P";
  parent->log = &log;
  auto comp = parent->AddComponent<Counter>();
  comp->log = &log;
  comp->name = "P.comp";
  std::vector<std::shared_ptr<Tracked>> kids;
  for (auto name : {"A", "B", "C"}) {
    auto k = parent->CreateChild<Tracked>();
    k->Name = name;
    k->log = &log;
    kids.push_back(k);
  }
  Entity::Destroy(parent);
  // The entity's own OnDestroy comes first, then the children from newest to oldest, and its
  // components last.
  EXPECT_EQ(log, (std::vector<std::string>{"P", "C", "B", "A", "P.comp end"}));
  auto master = std::static_pointer_cast<Entity>(MasterEntity::Instance);
  for (auto& k : kids) {
    // A destroyed child answers the master as its parent, yet the master's Children list stays
    // empty: the link goes one way only.
    EXPECT_EQ(k->Parent(), master);
    EXPECT_FALSE(Entity::IsVaild(k));
  }
  EXPECT_TRUE(parent->Children.empty());
  EXPECT_TRUE(MasterEntity::Instance->Children.empty());
  EXPECT_TRUE(comp->IsDisposed);
  Entity::Destroy(parent);  // a second destroy does nothing
  EXPECT_EQ(log.size(), 5u);
  EXPECT_FALSE(Entity::IsVaild(nullptr));
}

TEST_F(EntityTest, MasterWalkOrderEnableAndDisposal) {
  std::vector<std::string> log;
  auto e = Entity::Create<Entity>();
  auto a = e->AddComponent<Counter>();
  a->name = "a";
  a->log = &log;
  auto b = Entity::Create<Entity>()->AddComponent<Counter>();
  b->name = "b";
  b->log = &log;
  Walk(0);
  EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));  // newest first
  auto& all = MasterEntity::Instance->AllComponents;
  size_t before = all.size();
  a->Enable(false);
  EXPECT_TRUE(a->Disable());
  Walk(0);
  EXPECT_EQ(a->updates, 1);
  // A disabled component is skipped but keeps its place in the list, so enabling it again needs no
  // new registration.
  EXPECT_EQ(all.size(), before);
  a->Enable(true);
  Walk(0);
  EXPECT_EQ(a->updates, 2);
  Entity::Destroy(e);
  Walk(0);
  EXPECT_EQ(a->updates, 2);
  EXPECT_EQ(std::count(all.begin(), all.end(), a), 0);
  EXPECT_EQ(all.size(), before - 2);  // its update component left too
  // b is still alive when the test body ends, but log is a local. Without this, a later OnDestroy
  // would write to a vector that is gone.
  b->log = nullptr;
}

TEST_F(EntityTest, WalkLogsAComponentErrorAndGoesOn) {
  engine::LogCapture capture;
  auto e = Entity::Create<Entity>();
  auto c = e->AddComponent<Counter>();
  // Added last, so it is updated before c. That c still gets its update shows that the walk goes
  // on after the exception.
  e->AddComponent<Thrower>();
  Walk(0);
  EXPECT_EQ(c->updates, 1);
  EXPECT_TRUE(capture.Contains("boom"));
}

TEST_F(EntityTest, ComponentLookupByBaseAndExactRemoval) {
  auto e = Entity::Create<Entity>();
  auto d = e->AddComponent<DerivedCounter>();
  EXPECT_EQ(e->GetComponent<Counter>(), d);
  // Lookup accepts a derived type, but removal goes by the exact type, so the component just found
  // as a Counter cannot be removed as one.
  EXPECT_THROW(e->RemoveComponent<Counter>(), std::out_of_range);
  size_t count = MasterEntity::Instance->AllComponents.size();
  EXPECT_THROW(e->AddComponent<DerivedCounter>(), std::invalid_argument);
  // A refused duplicate must not stay registered with the master, or it would be updated without
  // belonging to an entity.
  EXPECT_EQ(MasterEntity::Instance->AllComponents.size(), count);
  e->RemoveComponent<DerivedCounter>();
  EXPECT_TRUE(d->IsDisposed);
  EXPECT_EQ(e->GetComponent<Counter>(), nullptr);
}

TEST_F(EntityTest, CreationRegistersAttachesThenWakes) {
  // Awake records what is already in place when it runs: the parent and the update component must
  // both exist by then.
  struct Probe : Entity {
    bool sawParent = false, sawUpdate = false;
    void Awake(const std::any& data) override {
      Entity::Awake(data);
      sawParent = Parent() != nullptr;
      sawUpdate = GetComponent<UpdateComponent>() != nullptr;
    }
  };
  auto p = Entity::Create<Probe>(7);
  EXPECT_TRUE(p->sawParent);
  EXPECT_TRUE(p->sawUpdate);
  EXPECT_EQ(std::any_cast<int>(p->InitData), 7);
  EXPECT_NE(p->Id, 0);
  EXPECT_EQ(MasterEntity::Instance->Entities[typeid(Probe)].front(), p);
}

// A coroutine that starts at once and resumes exactly where the awaited task completes.
struct Eager {
  struct promise_type {
    Eager get_return_object() { return {}; }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
};
struct TaskAwaiter {
  engine::Task<bool> task;
  bool await_ready() const { return task.IsCompleted(); }
  // Completion resumes the coroutine directly from the Then callback, on the stack of whoever
  // completes the task. The callback's own argument is ignored because await_resume reads the
  // task.
  void await_suspend(std::coroutine_handle<> h) {
    task.Then([h](bool) { h.resume(); });
  }
  bool await_resume() const { return task.Result(); }
};

TEST_F(EntityTest, WaitAsyncResolvesInsideTheCompletingUpdate) {
  auto e = Entity::Create<Entity>();
  bool inWalk = false;
  std::vector<std::pair<float, bool>> resumed;  // (walk time, inside the walk)
  float clock = 0;
  // A coroutine lambda reaches its captures through the closure object, so the closure has to
  // outlive the suspended calls. Keeping it in a named local ensures that.
  auto waiter = [&](engine::Task<bool> t) -> Eager {
    TaskAwaiter awaiter{std::move(t)};  // a named awaiter: g++ 12 mishandles temporary ones
    bool ok = co_await awaiter;
    if (ok) resumed.emplace_back(clock, inWalk);
  };
  waiter(e->WaitAsync(int64_t{2}));
  waiter(e->WaitAsync(2.0f));
  for (int i = 0; i < 4; ++i) {
    // The clock moves before the walk, so a resume in the fourth walk reads 2.0, and inWalk is
    // true only while Walk is on the stack.
    clock += 0.5f;
    inWalk = true;
    Walk(0.5f);
    inWalk = false;
  }
  ASSERT_EQ(resumed.size(), 2u);
  for (auto [t, inside] : resumed) {
    EXPECT_FLOAT_EQ(t, 2.f);
    EXPECT_TRUE(inside);
  }
  auto gone = Entity::Create<Entity>();
  auto never = gone->WaitAsync(1.f);
  Entity::Destroy(gone);
  Walk(5);
  // Destroying the entity drops its wait: the task is neither completed nor failed, and code
  // awaiting it does not continue.
  EXPECT_FALSE(never.IsCompleted());
}

}  // namespace
}  // namespace game::RZ::Combat
