/*
 * Pins down when the timers of a CustomBehaviour fire, counted in fixed frames of 0.4 s. A timer
 * runs on scaled time in a pass once a frame, and it fires on the first frame that reaches its
 * interval. The tests then change things in the middle of that pass, by removing, adding, throwing
 * or destroying, because callbacks may do the same. Time scale and maximum delta are global, so
 * the fixture sets the frame length and the limit before each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/backend/headless/EngineTest.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "game/core/CustomBehaviour.hpp"

namespace {
using game::CustomBehaviour;

class SchedulerTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A limit of 1 s keeps the 0.4 s frames whole; a limit below 0.4 would shorten them and shift
    // the expected times.
    engine::Time::SetMaximumDeltaTime(1.f);
    backend().SetFrameSeconds(0.4f);
    comp = engine::GameObject::Create("timers")->AddComponent<CustomBehaviour>();
  }
  CustomBehaviour* comp = nullptr;
};

// With frames of 0.4 s a 1 s period is first passed at 1.2 s. The 0.2 s left over is not carried
// on: the next wait starts at 1.2 and ends at 2.4, where carrying it would give 2.0. Twenty steps,
// or 8 s, leave room for a fourth firing that must not come.
TEST_F(SchedulerTest, OneSecondThreeTimesFiresAtTheFirstFramesPastEachPeriod) {
  std::vector<double> firedAt;
  comp->StartScheduler([&] { firedAt.push_back(engine::Time::time()); }, 1.f, 3);
  Step(20);
  ASSERT_EQ(firedAt.size(), 3u);
  EXPECT_NEAR(firedAt[0], 1.2, 1e-5);
  EXPECT_NEAR(firedAt[1], 2.4, 1e-5);
  EXPECT_NEAR(firedAt[2], 3.6, 1e-5);
  EXPECT_EQ(comp->SchedulerCount(), 0u);
}

TEST_F(SchedulerTest, LoopTimesDecideHowOftenATimerFires) {
  // A count of 0 acts like 1, larger counts fire that many times, and -1 goes on until the timer
  // is removed.
  struct Case {
    int loopTimes;
    float interval;
    int frames;
    int expectedFires;
    bool stillScheduled;
  };
  const Case cases[] = {
      {0, 1.f, 20, 1, false}, {1, 1.f, 20, 1, false}, {2, 1.f, 20, 2, false},
      {-1, 1.f, 30, 10, true},  // every 3 frames (1.2 s) for ever
      {-1, 0.f, 5, 5, true},    // interval 0: every tick
  };
  for (const Case& c : cases) {
    int fires = 0;
    const int64_t id = comp->StartScheduler([&] { ++fires; }, c.interval, c.loopTimes);
    Step(c.frames);
    EXPECT_EQ(fires, c.expectedFires) << "loopTimes " << c.loopTimes << " interval " << c.interval;
    EXPECT_EQ(comp->HasScheduler(id), c.stillScheduled) << "loopTimes " << c.loopTimes;
    // Ends the timers with count -1 before the next case; their callbacks hold a reference to this
    // round's fires, which is about to go out of scope.
    comp->RemoveAllScheduler();
  }
}

TEST_F(SchedulerTest, ATimerRemovedByAnEarlierCallbackOfThePassStillFiresOnceThatPass) {
  int firesB = 0;
  int64_t idB = 0;
  // Captures idB by reference because the second timer has no id yet; the callback reads it only
  // when the pass runs.
  comp->StartScheduler([&] { comp->RemoveScheduler(idB); }, 0.4f, -1);
  idB = comp->StartScheduler([&] { ++firesB; }, 0.4f, -1);
  Step();
  EXPECT_EQ(firesB, 1);
  Step(5);
  EXPECT_EQ(firesB, 1);
  EXPECT_FALSE(comp->HasScheduler(idB));
}

TEST_F(SchedulerTest, ATimerScheduledDuringThePassFirstRunsNextFrame) {
  int inner = 0;
  int outerFrame = -1, innerFrame = -1;
  comp->StartSchedulerOnce(
      [&] {
        outerFrame = static_cast<int>(engine::Time::frameCount());
        comp->StartSchedulerOnce(
            [&] {
              ++inner;
              innerFrame = static_cast<int>(engine::Time::frameCount());
            },
            0.f);
      },
      0.f);
  Step();
  // An interval of 0 is due at once, so a zero here shows that the running pass does not pick up
  // timers added to it.
  EXPECT_EQ(inner, 0);
  Step();
  EXPECT_EQ(inner, 1);
  EXPECT_EQ(innerFrame, outerFrame + 1);
}

TEST_F(SchedulerTest, AThrowingCallbackIsLoggedTwiceAndKeepsFiring) {
  engine::LogCapture log;
  int calls = 0, after = 0;
  comp->StartScheduler(
      [&] {
        ++calls;
        throw std::runtime_error("boom");
      },
      0.4f, -1);
  comp->StartScheduler([&] { ++after; }, 0.4f, -1);
  Step(3);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(after, 3);
  // Three frames with two entries for each throw make 6. Stopping here on a mismatch keeps the
  // indexing below within the list.
  ASSERT_EQ(log.Count(engine::LogType::Error), 6);
  EXPECT_EQ(log.entries()[0].text, "Update Exception");
  EXPECT_EQ(log.entries()[1].text, "boom");
}

TEST_F(SchedulerTest, TimeScaleZeroStopsEveryTimerOfEveryComponent) {
  auto* other = engine::GameObject::Create("other")->AddComponent<CustomBehaviour>();
  int fires = 0;
  comp->StartScheduler([&] { ++fires; }, 0.4f, -1);
  other->StartScheduler([&] { ++fires; }, 1.f, -1);
  engine::Time::SetTimeScale(0);
  Step(10);
  // Ten frames would be 4 s at normal speed, long past both intervals, so the frozen time must not
  // count towards either timer.
  EXPECT_EQ(fires, 0);
  engine::Time::SetTimeScale(1);
  Step(3);  // 1.2 s: comp three times, other once
  EXPECT_EQ(fires, 4);
}

TEST_F(SchedulerTest, AnInactiveComponentsTimersPauseAndResume) {
  int fires = 0;
  comp->StartSchedulerOnce([&] { ++fires; }, 1.f);
  Step(2);  // 0.8 s
  comp->gameObject()->SetActive(false);
  Step(10);
  EXPECT_EQ(fires, 0);
  comp->gameObject()->SetActive(true);
  // The 0.8 s from before the pause is kept, so a single frame reaches 1.2 s; a wait that began
  // again would need three.
  Step();
  EXPECT_EQ(fires, 1);
}

// Destruction is stricter than RemoveScheduler: a timer due later in the same pass must not fire
// once its object is gone. The second half covers an object destroyed before its timer has run at
// all.
TEST_F(SchedulerTest, NothingOfAComponentFiresOnceItIsDestroyed) {
  int later = 0;
  comp->StartSchedulerOnce([&] { engine::DestroyImmediate(comp->gameObject()); }, 0.4f);
  comp->StartSchedulerOnce([&] { ++later; }, 0.4f);
  Step();
  EXPECT_EQ(later, 0);

  auto* c2 = engine::GameObject::Create("c2")->AddComponent<CustomBehaviour>();
  c2->StartScheduler([&] { ++later; }, 0.4f, -1);
  engine::Destroy(c2->gameObject());
  Step(5);
  EXPECT_EQ(later, 0);
}

TEST_F(SchedulerTest, WaitAsyncAndInvokeDelayFireOnce) {
  auto task = comp->WaitAsync(1.f);
  std::vector<std::pair<int, std::string>> got;
  comp->InvokeDelay(std::function<void(int)>([&](int v) { got.emplace_back(v, ""); }), 0.4f, 7);
  comp->InvokeDelay(std::function<void(int, std::string)>([&](int v, std::string s) { got.emplace_back(v, s); }),
                    0.8f, 8, std::string("x"));
  comp->InvokeDelay(std::function<void(int)>(), 0.4f, 9);  // empty callback: nothing
  // Two frames make 0.8 s, short of the 1 s wait; the third makes 1.2 s and completes the task.
  Step(2);
  EXPECT_FALSE(task.IsCompleted());
  Step();
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_TRUE(task.Result());
  EXPECT_EQ(got, (std::vector<std::pair<int, std::string>>{{7, ""}, {8, "x"}}));
  EXPECT_EQ(comp->SchedulerCount(), 0u);
}

TEST_F(SchedulerTest, IdsGrowAcrossComponentsAndUnknownIdsAreIgnored) {
  auto* other = engine::GameObject::Create("other")->AddComponent<CustomBehaviour>();
  const int64_t a = comp->StartSchedulerOnce({}, 1.f);
  const int64_t b = other->StartSchedulerOnce({}, 1.f);
  const int64_t c = comp->StartSchedulerOnce({}, 1.f);
  // The ids follow one another across two components, so they come from a shared counter and an id
  // names one timer in the whole game.
  EXPECT_EQ(b, a + 1);
  EXPECT_EQ(c, b + 1);
  comp->RemoveScheduler(b);  // another component's id
  comp->RemoveScheduler(12345678);
  EXPECT_EQ(comp->SchedulerCount(), 2u);
  EXPECT_EQ(other->SchedulerCount(), 1u);
  Step(5);  // empty actions run harmlessly
  EXPECT_EQ(comp->SchedulerCount(), 0u);
}

}  // namespace
