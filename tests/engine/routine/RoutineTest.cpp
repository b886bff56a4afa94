// Routines: waits in scaled and real time, predicates, nesting, tasks, and ending with the owner.
#include <string>
#include <vector>

#include "engine/backend/headless/EngineTest.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/routine/Task.hpp"

using namespace engine;

namespace {
struct Host : Behaviour {};

// The base SetUp runs before the host is created, and gtest calls this for each test, so no test
// shares a host with another.
class RoutineTest : public EngineTest {
 protected:
  Host* host = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    host = GameObject::Create("host")->AddComponent<Host>();
  }
};

// Records the frame number at which the wait ended, so the caller can count frames. The routine
// keeps the raw pointer across its wait, so the target must outlive it or the routine must be
// stopped first.
Routine WaitThenMark(float seconds, bool realtime, int* frameDone) {
  if (realtime) co_await WaitForSecondsRealtime{seconds};
  else co_await WaitForSeconds{seconds};
  *frameDone = static_cast<int>(Time::frameCount());
}
}  // namespace

TEST_F(RoutineTest, WaitsResumeOnFirstFrameReachingTheTime) {
  struct Case {
    float frame, wait, timeScale;
    bool realtime;
    int expectFrame;  // 0: not within 20 frames
  };
  // At 0.1 s a frame, a 0.25 s wait sees 0.1, 0.2, 0.3 and ends on frame 3. At half scale each
  // frame adds 0.05, so it ends on frame 5.
  const Case cases[] = {
      {0.016f, 0.01f, 1, false, 1},   // started before frame 1: first frame reaches it
      {0.1f, 0.25f, 1, false, 3},
      {0.1f, 0.25f, 0.5f, false, 5},
      {0.1f, 0.25f, 0, false, 0},     // frozen scaled time
      {0.1f, 0.25f, 0, true, 3},      // real time still runs
      {0.1f, 0.f, 1, false, 1},       // a zero wait still yields one frame
  };
  for (const auto& c : cases) {
    backend().SetFrameSeconds(c.frame);
    Time::SetTimeScale(c.timeScale);
    // The frame counter runs on from case to case, so the result is measured from here.
    int base = static_cast<int>(Time::frameCount());
    int done = -1;
    host->StartCoroutine(WaitThenMark(c.wait, c.realtime, &done));
    Step(20);
    EXPECT_EQ(done < 0 ? 0 : done - base, c.expectFrame) << "wait " << c.wait << " scale " << c.timeScale;
    Time::SetTimeScale(1);
    // The frozen case is still waiting at this point and holds the address of done, which goes out
    // of scope with this pass.
    host->StopAllCoroutines();
  }
}

TEST_F(RoutineTest, RunsImmediatelyUntilFirstWait) {
  std::vector<int> seen;
  // The pointer is a parameter, not a capture: parameters are copied into the coroutine frame,
  // while captures stay in the lambda object and die with it.
  auto r = [](std::vector<int>* s) -> Routine {
    s->push_back(1);
    co_await NextFrame{};
    s->push_back(2);
    co_await NextFrame{};
    s->push_back(3);
  };
  auto h = host->StartCoroutine(r(&seen));
  // No Step has run yet, so the 1 was pushed inside StartCoroutine.
  EXPECT_EQ(seen, (std::vector<int>{1}));
  Step();
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  EXPECT_TRUE(h.IsRunning());
  // The second step pushes 3 and runs off the end of the body, so the handle is done within the
  // same frame.
  Step();
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(h.IsDone());
}

TEST_F(RoutineTest, WaitUntilIsCheckedOncePerFrame) {
  int checks = 0;
  bool flag = false, done = false;
  auto r = [](int* checks, bool* flag, bool* done) -> Routine {
    co_await WaitUntil{[=] {
      ++*checks;
      return *flag;
    }};
    *done = true;
  };
  host->StartCoroutine(r(&checks, &flag, &done));
  Step(3);
  // Had StartCoroutine also checked at once, besides the three frames, the count would be 4.
  EXPECT_EQ(checks, 3);
  EXPECT_FALSE(done);
  flag = true;
  Step();
  EXPECT_TRUE(done);
}

TEST_F(RoutineTest, NestedRoutinesRunInOrder) {
  std::vector<std::string> seen;
  struct F {
    static Routine Child(std::vector<std::string>* s) {
      s->push_back("child start");
      co_await WaitForSeconds{0.05f};
      s->push_back("child end");
    }
    static Routine Parent(std::vector<std::string>* s) {
      s->push_back("parent start");
      // Awaiting the child runs it up to its own first wait, so both start entries are there
      // before any frame. The parent goes on only after the child has ended.
      co_await Child(s);
      s->push_back("parent end");
    }
  };
  auto h = host->StartCoroutine(F::Parent(&seen));
  EXPECT_EQ(seen, (std::vector<std::string>{"parent start", "child start"}));
  backend().RunFor(0.2f);
  EXPECT_EQ(seen, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
  EXPECT_TRUE(h.IsDone());
}

TEST_F(RoutineTest, RoutineOfDeadOrDeactivatedOwnerNeverResumes) {
  // Mode 0 destroys the owner, mode 1 deactivates its object, mode 2 disables just the component;
  // only mode 2 lets the routine finish.
  for (int mode = 0; mode < 3; ++mode) {
    auto* h = GameObject::Create("h")->AddComponent<Host>();
    bool resumed = false;
    auto r = [](bool* resumed) -> Routine {
      co_await WaitForSeconds{0.05f};
      *resumed = true;
    };
    auto handle = h->StartCoroutine(r(&resumed));
    if (mode == 0) Destroy(h->gameObject());
    if (mode == 1) {
      h->gameObject()->SetActive(false);
      h->gameObject()->SetActive(true);  // reactivation does not revive it
    }
    if (mode == 2) h->set_enabled(false);  // disabling alone does not stop it
    Step(10);
    EXPECT_EQ(resumed, mode == 2) << "mode " << mode;
    // Holds in all three modes: a stopped routine counts as done, just like one that ran to its
    // end, and the handle can be asked even after its owner was destroyed.
    EXPECT_TRUE(handle.IsDone());
    // In mode 0 the object is already destroyed, so h must not be used again.
    if (mode != 0) DestroyImmediate(h->gameObject());
  }
}

TEST_F(RoutineTest, CannotStartOnInactiveObject) {
  host->gameObject()->SetActive(false);
  LogCapture log;
  auto h = host->StartCoroutine([]() -> Routine { co_return; }());
  // A refused start gives an empty handle and a log message, not an exception.
  EXPECT_FALSE(h);
  EXPECT_TRUE(log.Contains("inactive"));
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutine) {
  bool otherDone = false;
  auto bad = []() -> Routine {
    // The wait moves the throw out of StartCoroutine and into a frame update.
    co_await NextFrame{};
    throw std::runtime_error("routine failed");
  };
  // Needs two frames, so it has to resume once more after the frame in which the other routine
  // threw.
  auto good = [](bool* d) -> Routine {
    co_await NextFrame{};
    co_await NextFrame{};
    *d = true;
  };
  LogCapture log;
  auto hb = host->StartCoroutine(bad());
  host->StartCoroutine(good(&otherDone));
  Step(3);
  EXPECT_TRUE(log.Contains("routine failed"));
  EXPECT_TRUE(hb.IsDone());
  EXPECT_TRUE(otherDone);
}

TEST_F(RoutineTest, StopFromInsideItsOwnBody) {
  int steps = 0;
  // Passed by address because the handle is assigned only once StartCoroutine returns. The body's
  // first part runs before that, so Stop has to come after the first wait.
  RoutineHandle self;
  auto r = [](int* steps, RoutineHandle* self) -> Routine {
    ++*steps;
    co_await NextFrame{};
    ++*steps;
    self->Stop();
    co_await NextFrame{};
    ++*steps;
  };
  self = host->StartCoroutine(r(&steps, &self));
  Step(5);
  // The increments before and after the first wait count; the one after Stop and the next wait
  // never happens, though five frames pass.
  EXPECT_EQ(steps, 2);
  EXPECT_TRUE(self.IsDone());
}

TEST_F(RoutineTest, TaskCompletedBeforeAndAfterAwait) {
  TaskCompletionSource<int> early, late;
  early.SetResult(7);
  std::vector<int> got;
  auto r = [](Task<int> a, Task<int> b, std::vector<int>* got) -> Routine {
    got->push_back(co_await a);  // already done: no wait
    got->push_back(co_await b);
  };
  host->StartCoroutine(r(early.task(), late.task(), &got));
  EXPECT_EQ(got, (std::vector<int>{7}));
  Step(3);
  // Three frames without a result leave the routine waiting on the second task.
  EXPECT_EQ(got.size(), 1u);
  late.SetResult(9);
  Step();
  EXPECT_EQ(got, (std::vector<int>{7, 9}));
}

TEST_F(RoutineTest, TaskContinuationsAndVoidTasks) {
  TaskCompletionSource<> tcs;
  int calls = 0;
  tcs.task().Then([&] { ++calls; });
  EXPECT_FALSE(tcs.IsCompleted());
  EXPECT_TRUE(tcs.TrySetResult());
  // A second result is refused, and it does not run the first continuation again: the final count
  // of 2 is one call for each Then.
  EXPECT_FALSE(tcs.TrySetResult());
  tcs.task().Then([&] { ++calls; });  // already complete: runs at once
  EXPECT_EQ(calls, 2);
  auto ready = Task<std::string>::FromResult("x");
  EXPECT_EQ(ready.Result(), "x");
  TaskCompletionSource<int> pending;
  // Asking a pending task for its result throws instead of blocking.
  EXPECT_THROW(pending.task().Result(), std::logic_error);
}

TEST_F(RoutineTest, AbandonedTaskWithAContinuationIsFreed) {
  // A weak pointer watches the state without keeping it alive.
  std::weak_ptr<detail::TaskState<int>> state;
  auto held = std::make_shared<int>(0);
  {
    TaskCompletionSource<int> source;
    state = source.task().state();
    // The lambda's copy of held lives as long as the stored continuation, so the use count shows
    // whether that was freed too.
    source.task().Then([held](int v) { *held = v; });
  }
  EXPECT_TRUE(state.expired());
  EXPECT_EQ(held.use_count(), 1);  // the continuation went with it
}
