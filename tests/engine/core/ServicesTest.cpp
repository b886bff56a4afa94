// Time, clock, random, log filter, main-thread queue and input state.
#include <iostream>
#include <sstream>
#include <thread>

#include "engine/backend/headless/EngineTest.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Input.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/MainThread.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"

using namespace engine;

using ServicesTest = EngineTest;

// Drives the engine's global services one by one through their public calls and reads their state
// back. The fixture supplies fixed frame lengths, a manual clock and Step, so time moves only as a
// test says. Work posted from another thread and injected input become visible after a Step.
// Settings such as the log filter are shared by the whole process, so a test that changes them has
// to restore them.
TEST_F(ServicesTest, TimeScaleScalesDeltaButNotUnscaled) {
  Time::SetTimeScale(0.5f);
  backend().SetFrameSeconds(0.1f);
  // Four frames of 0.1 make 0.4 unscaled and, at half speed, 0.2 scaled.
  Step(4);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
  EXPECT_NEAR(Time::time(), 0.2, 1e-6);
  EXPECT_NEAR(Time::unscaledTime(), 0.4, 1e-6);
  EXPECT_EQ(Time::frameCount(), 4);
  Time::SetTimeScale(0);
  Step();
  EXPECT_EQ(Time::deltaTime(), 0.f);
  // A stall is clamped to the longest frame.
  engine().Step(10.f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), Time::maximumDeltaTime());
}

TEST_F(ServicesTest, ManualClockDrivesUtcNow) {
  clock().SetUnixMs(1'700'000'000'123LL);
  EXPECT_EQ(Clock::UtcNowUnixMs(), 1'700'000'000'123LL);
  // A millisecond is 10,000 ticks of 100 ns, counted on from the tick value of the Unix epoch.
  EXPECT_EQ(Clock::UtcNowTicks(), Clock::kUnixEpochTicks + 1'700'000'000'123LL * 10'000);
  clock().AdvanceMs(1500);
  // 123 + 1500 = 1623 ms, which carries one second and leaves 623.
  EXPECT_EQ(Clock::UtcNowUnixMs(), 1'700'000'001'623LL);
}

TEST_F(ServicesTest, RandomRangesAndSeeding) {
  struct Case {
    int min, max, lo, hi;
  };
  // For integers the first bound can be drawn and the second cannot, even in reverse: {5, 2}
  // yields 3 to 5. Equal bounds return that value.
  for (auto c : {Case{0, 3, 0, 2}, Case{5, 5, 5, 5}, Case{5, 2, 3, 5}, Case{-2, 1, -2, 0}}) {
    bool seenLo = false, seenHi = false;
    for (int i = 0; i < 500; ++i) {
      int v = Random::Range(c.min, c.max);
      ASSERT_GE(v, c.lo);
      ASSERT_LE(v, c.hi);
      seenLo |= v == c.lo;
      seenHi |= v == c.hi;
    }
    // Both ends must turn up, not just stay unbroken. With at most three values, 500 draws make a
    // miss practically impossible.
    EXPECT_TRUE(seenLo && seenHi) << c.min << ".." << c.max;
  }
  for (int i = 0; i < 500; ++i) {
    float f = Random::Range(2.f, 1.f);  // either bound order
    ASSERT_GE(f, 1.f);
    ASSERT_LE(f, 2.f);
  }
  Random::InitState(7);
  int a = Random::Range(0, 1000);
  Random::InitState(7);
  EXPECT_EQ(Random::Range(0, 1000), a);
}

TEST_F(ServicesTest, LogFilterFollowsGameCodes) {
  struct Case {
    bool enabled;
    LogType filter;
    int errors, warnings, logs, exceptions;
  };
  // Exceptions pass every filter and stop only when logging is off. Exception as the filter is not
  // the strictest setting: it lets all four kinds through, while Error drops warnings and logs.
  const Case cases[] = {
      {true, LogType::Log, 1, 1, 1, 1},
      {true, LogType::Warning, 1, 1, 0, 1},
      {true, LogType::Error, 1, 0, 0, 1},
      {true, LogType::Exception, 1, 1, 1, 1},
      {false, LogType::Log, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    LogCapture log;
    Log::SetEnabled(c.enabled);
    Log::SetFilter(c.filter);
    Log::Error("e");
    Log::Warning("w");
    Log::Info("l");
    Log::Exception(std::runtime_error("x"));
    EXPECT_EQ(log.Count(LogType::Error), c.errors);
    EXPECT_EQ(log.Count(LogType::Warning), c.warnings);
    EXPECT_EQ(log.Count(LogType::Log), c.logs);
    EXPECT_EQ(log.Count(LogType::Exception), c.exceptions);
  }
  // The last row leaves logging switched off, which would silence later tests.
  Log::ResetDefaults();
}

// The terminal shows texts without their rich-text tags, continuation lines under their entry.
TEST_F(ServicesTest, TerminalSinkStripsTagsAndIndentsContinuationLines) {
  std::ostringstream captured;
  std::streambuf* old = std::cerr.rdbuf(captured.rdbuf());
  Log::Info("<color=yellow>加载新资源：a.json</color>");
  Log::Error("/path: refused\n");
  Log::Warning("a <b>bold</b> <size=20>big</size>, <i>x</i> and 3 < 4 <u>kept</u>\nsecond");
  // The stream must get its own buffer back before the local one is destroyed.
  std::cerr.rdbuf(old);
  // The trailing newline of the error adds no blank line. A lone "<" and the unlisted tag <u> are
  // kept, and the second line is indented by two spaces.
  EXPECT_EQ(captured.str(),
            "[log] 加载新资源：a.json\n"
            "[error] /path: refused\n"
            "[warning] a bold big, x and 3 < 4 <u>kept</u>\n  second\n");
  // What reaches a sink keeps the tags.
  LogCapture log;
  Log::Info("<color=red>x</color>");
  EXPECT_EQ(log.entries().at(0).text, "<color=red>x</color>");
}

TEST_F(ServicesTest, WorkerPostsRunAtStartOfNextFrame) {
  int ran = 0;
  std::thread t([&] { MainThread::Post([&] { ++ran; }); });
  // After the join the post is surely queued, so 0 here means it waits for a frame. The counter
  // needs no lock because the posted work runs in Step.
  t.join();
  EXPECT_EQ(ran, 0);
  Step();
  EXPECT_EQ(ran, 1);
}

TEST_F(ServicesTest, InputInjectorUpdatesTouchesAndHandlers) {
  std::vector<PointerEvent::Type> seen;
  Input::AddPointerHandler([&](const PointerEvent& e) { seen.push_back(e.type); });
  InputInjector finger(0);
  finger.Press({10, 20});
  Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  finger.Move({15, 20});
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The delta is the move since the last frame: (15, 20) - (10, 20) = (5, 0).
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{5, 0}));
  // With multi-touch off a second finger is ignored.
  Input::SetMultiTouchEnabled(false);
  InputInjector(1).Press({1, 1});
  Step();
  EXPECT_EQ(Input::touchCount(), 1);
  finger.Release({15, 20});
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  // A released touch stays readable as Ended for one frame and is gone in the next.
  Step();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(seen, (std::vector<PointerEvent::Type>{PointerEvent::Type::Down, PointerEvent::Type::Move,
                                                   PointerEvent::Type::Up}));
}

TEST_F(ServicesTest, WorkersMayLogWhileTheMainThreadDoes) {
  LogCapture log;
  std::vector<std::thread> workers;
  for (int w = 0; w < 4; ++w)
    workers.emplace_back([] {
      for (int i = 0; i < 200; ++i) Log::Info("worker");
    });
  for (int i = 0; i < 200; ++i) Log::Info("main");
  for (auto& t : workers) t.join();
  // Four workers with 200 entries each plus 200 from this thread make 1000, so a single lost entry
  // fails the test.
  EXPECT_EQ(log.Count(LogType::Log), 1000);
}
