// The fixed-rate pass: whole steps of scaled time per frame with the remainder carried over,
// FixedUpdate before Update, and routines that wait for the next fixed step.
#include <string>
#include <vector>

#include "engine/backend/headless/EngineTest.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/routine/Routine.hpp"

using namespace engine;

namespace {

// Feeds the engine frames of chosen length and counts the fixed steps that come out. Physics opts
// in through receivesFixedUpdate_ and logs its callbacks, so the tests can check both the number
// and the order of calls. Time's settings and step count are global, so the table test resets them
// before every row.
struct Physics : Behaviour {
  Physics() { receivesFixedUpdate_ = true; }
  std::vector<std::string>* trace = nullptr;
  int fixed = 0;
  void FixedUpdate() override {
    ++fixed;
    if (trace) trace->push_back("fixed");
  }
  void Update() override {
    if (trace) trace->push_back("update");
  }
};

// Overrides FixedUpdate but leaves receivesFixedUpdate_ alone, so a count of 0 shows that the
// override by itself does not enrol a component.
struct Plain : Component {
  int fixed = 0;
  void FixedUpdate() override { ++fixed; }
};

class FixedStepTest : public EngineTest {};

}  // namespace

TEST_F(FixedStepTest, StepsPerFrameCarryTheRemainder) {
  struct Case {
    const char* what;
    float fixedDt, frame, timeScale;
    int frames;
    std::vector<int> stepsAfterEachFrame;
  };
  // The third row shows the carry: 0.07 gives 3 steps and leaves 0.01, then 0.01 + 0.07 = 0.08
  // gives 4 more, 7 in total.
  const Case cases[] = {
      {"frame equal to the step", 0.02f, 0.02f, 1, 3, {1, 2, 3}},
      {"frames shorter than the step", 0.02f, 0.008f, 1, 5, {0, 0, 1, 1, 2}},
      {"frame of several steps", 0.02f, 0.07f, 1, 2, {3, 7}},
      {"time scale doubles the steps", 0.02f, 0.02f, 2, 2, {2, 4}},
      {"time scale 0 runs none", 0.02f, 0.05f, 0, 3, {0, 0, 0}},
      {"a step of 0 runs none", 0.f, 0.05f, 1, 2, {0, 0}},
  };
  for (const auto& c : cases) {
    // The step count is global while each new Physics starts at 0. Without the reset, the
    // comparison after the loop would include steps of earlier rows.
    Time::Reset();
    Time::SetFixedDeltaTime(c.fixedDt);
    Time::SetTimeScale(c.timeScale);
    auto* p = GameObject::Create(c.what)->AddComponent<Physics>();
    std::vector<int> seen;
    for (int f = 0; f < c.frames; ++f) {
      engine().Step(c.frame);
      seen.push_back(p->fixed);
    }
    EXPECT_EQ(seen, c.stepsAfterEachFrame) << c.what;
    EXPECT_EQ(Time::fixedStepCount(), p->fixed) << c.what;
    DestroyImmediate(p->gameObject());
  }
}

TEST_F(FixedStepTest, FixedUpdateRunsBeforeUpdateAndOnlyWhenAsked) {
  Time::SetFixedDeltaTime(0.02f);
  std::vector<std::string> trace;
  auto* p = GameObject::Create("p")->AddComponent<Physics>();
  auto* plain = GameObject::Create("q")->AddComponent<Plain>();
  p->trace = &trace;
  engine().Step(0.045f);
  EXPECT_EQ(trace, (std::vector<std::string>{"fixed", "fixed", "update"}));
  EXPECT_EQ(plain->fixed, 0);
  // An inactive object takes no fixed steps.
  p->gameObject()->SetActive(false);
  // With the 0.005 carried over, 0.05 is available, enough for two steps. A count still at 2 is
  // therefore due to inactivity and not to a lack of time.
  engine().Step(0.045f);
  EXPECT_EQ(p->fixed, 2);
}

namespace {
// Records the step count at each resume. The vector is held by pointer, so it must outlive the
// routine.
Routine WaitFixed(std::vector<int64_t>* at) {
  co_await WaitForFixedUpdate{};
  at->push_back(Time::fixedStepCount());
  co_await WaitForFixedUpdate{};
  at->push_back(Time::fixedStepCount());
}
}  // namespace

TEST_F(FixedStepTest, RoutineResumesInTheNextFixedStep) {
  Time::SetFixedDeltaTime(0.02f);
  auto* host = GameObject::Create("host")->AddComponent<Physics>();
  std::vector<int64_t> at;
  StartCoroutine(host, WaitFixed(&at));
  engine().Step(0.01f);  // no fixed step yet
  EXPECT_TRUE(at.empty());
  engine().Step(0.05f);  // two steps this frame: both waits end, one per step
  EXPECT_EQ(at, (std::vector<int64_t>{1, 2}));

  // Paused time holds a waiting routine.
  std::vector<int64_t> paused;
  StartCoroutine(host, WaitFixed(&paused));
  Time::SetTimeScale(0);
  engine().Step(0.1f);
  EXPECT_TRUE(paused.empty());
  Time::SetTimeScale(1);
  // One step's worth of time ends the first of the two waits, so one entry is expected.
  engine().Step(0.02f);
  EXPECT_EQ(paused.size(), 1u);
}
