/*
 * Runs the network clock against three scripted SNTP servers on loopback and checks when a
 * measured offset is taken, kept or refused. The fixture starts the servers and points the game
 * settings at them; a test then scripts the replies, adds the clock component and waits for an
 * outcome. Queries run on their own threads in real time while game time moves only with stepped
 * frames, so there is one wait that steps frames and one that only sleeps. The last test uses no
 * server and hands raw bytes to the request builder and the reply parser.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "engine/backend/headless/EngineTest.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/save/SaveFile.hpp"
#include "game/core/CommonEvent.hpp"
#include "game/core/Constant.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/MessageManager.hpp"
#include "game/core/PlayerPrefsEx.hpp"
#include "game/core/WorldTimeManager.hpp"
#include "tests/engine/save/TempDir.hpp"
#include "tests/game/core/SntpResponder.hpp"

namespace {
using game::GameSettings;
using game::WorldTimeManager;
using testing_sntp::Reply;
using testing_sntp::SntpResponder;

// Counts this process's threads from Linux's status file. "Threads:" is 8 characters long, so
// substr(8) leaves the padding and the number, and stoi skips the padding. The result is -1 when
// the line is not found, for instance because the file cannot be opened.
int ProcessThreads() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("Threads:", 0) == 0) return std::stoi(line.substr(8));
  return -1;
}

class WorldTimeTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Application::SetPersistentDataPath(dir.path().string());
    // Three servers on one port: 127/8 is all loopback.
    servers[0] = std::make_unique<SntpResponder>("127.0.0.1", 0);
    // Port 0 lets the system pick a free port. The other two servers must bind that same number on
    // their own addresses, because the settings hold one port for the whole server list.
    const uint16_t port = servers[0]->port();
    servers[1] = std::make_unique<SntpResponder>("127.0.0.2", port);
    servers[2] = std::make_unique<SntpResponder>("127.0.0.3", port);
    auto s = std::make_unique<GameSettings>();
    s->GM_TOOL_ENBALE = false;
    s->NTP_CHECK_ENABLE = true;
    s->NTP_SERVER_URL_LIST = {"127.0.0.1", "127.0.0.2", "127.0.0.3"};
    s->NTP_SERVER_PORT = port;
    // Taken before the move hands over ownership; tests change the live settings through this raw
    // pointer.
    settings = s.get();
    GameSettings::Replace(std::move(s));
  }
  // The engine goes down first, while the servers and settings it was using still exist. The save
  // file is closed here because dir, a member, is destroyed only after TearDown.
  void TearDown() override {
    EngineTest::TearDown();
    for (auto& s : servers) s.reset();
    GameSettings::Replace(nullptr);
    engine::SaveFile::CloseDefault();
    engine::Application::Reset();
  }

  // Returns after one frame, so the component has already had its first chance to send queries.
  // The pointer must not be used after StopClock.
  WorldTimeManager* StartClock() {
    clockObject = engine::GameObject::Create("WorldTimeManager");
    WorldTimeManager* w = clockObject->AddComponent<WorldTimeManager>();
    Step();
    return w;
  }
  void StopClock() {
    engine::Destroy(clockObject);
    Step();
  }
  // A call without an offset also sets every server's offset back to 0, so a test that wants 120 s
  // again must pass it again.
  void SetAll(Reply reply, int64_t offsetMs = 0) {
    for (auto& s : servers) {
      s->reply = reply;
      s->offsetMs = offsetMs;
    }
  }
  // Frames until pred holds; the answers arrive in real time on the query threads.
  bool StepUntil(const std::function<bool()>& pred, int maxFrames = 3000) {
    // The condition is tested before each frame, so nothing is stepped if it already holds. Giving
    // up takes 3000 frames with a 1 ms sleep each, at least 3 s of real time, and the last test
    // after the loop covers the final frame.
    for (int i = 0; i < maxFrames; ++i) {
      if (pred()) return true;
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return pred();
  }
  // Waits for the servers and query threads without stepping a frame, so no game time-out can run
  // down meanwhile.
  static bool WaitReal(const std::function<bool()>& pred) {
    for (int i = 0; i < 3000 && !pred(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return pred();
  }

  engine::testing::TempDir dir;
  std::unique_ptr<SntpResponder> servers[3];
  GameSettings* settings = nullptr;
  engine::GameObject* clockObject = nullptr;
};

TEST_F(WorldTimeTest, FirstGoodReplySetsTheClockAndMovesTheOffsetOnlyPast30s) {
  struct Case {
    int64_t networkAheadMs;
    int64_t expectedOffset;
  };
  // The limit is exclusive and works on the size of the difference: 30'000 ms leaves the offset at
  // 0, 30'001 is taken whole, and -120'000 counts as far as 120'000 does. A small difference is
  // dropped, not added: 10'000 also gives 0.
  const Case cases[] = {{10'000, 0}, {30'000, 0}, {30'001, 30'001}, {120'000, 120'000}, {-120'000, -120'000}};
  for (const Case& c : cases) {
    SetAll(Reply::Good, c.networkAheadMs);
    engine::LogCapture log;
    WorldTimeManager* w = StartClock();
    // The answer may already be in within the first frame on a fast loopback, so no check here.
    ASSERT_TRUE(StepUntil([&] { return w->mGetingNetTimeCount <= 0; })) << c.networkAheadMs;
    EXPECT_TRUE(w->IsWorldTimeSafe()) << c.networkAheadMs;
    EXPECT_EQ(w->mOffsetTime, c.expectedOffset) << c.networkAheadMs;
    EXPECT_EQ(w->TimestampNow(), engine::Clock::UtcNowUnixMs() + c.expectedOffset);
    EXPECT_TRUE(log.Contains("获取时间成功：")) << c.networkAheadMs;
    StopClock();
  }
}

TEST_F(WorldTimeTest, LaterAttemptsKeepTheOffsetWithin30sAndReplaceItAt30001ms) {
  SetAll(Reply::Good, 120'000);
  WorldTimeManager* w = StartClock();
  ASSERT_TRUE(StepUntil([&] { return w->IsWorldTimeSafe() && w->mGetingNetTimeCount <= 0; }));
  struct Case {
    int64_t measured;
    int64_t expected;
  };
  // One manager runs through all cases, so their order matters. Against 120'000 the first two
  // differ by 5'000 and 30'000 and are dropped; 150'001 differs by 30'001 and replaces it. The
  // last, 120'001, is then compared with 150'001, differs by 30'000 and is dropped too.
  for (const Case& c : {Case{125'000, 120'000}, Case{150'000, 120'000}, Case{150'001, 150'001}, Case{120'001, 150'001}}) {
    SetAll(Reply::Good, c.measured);
    game::MessageManager::Instance().EmitMessage(game::CommonEventType::COMMON_EVENT_TYPE_GAME_SHOW);
    // No frame has run since the message, so trust must be withdrawn inside the message call
    // itself.
    EXPECT_FALSE(w->IsWorldTimeSafe());
    ASSERT_TRUE(StepUntil([&] { return w->IsWorldTimeSafe() && w->mGetingNetTimeCount <= 0; })) << c.measured;
    EXPECT_EQ(w->mOffsetTime, c.expected) << c.measured;
  }
}

TEST_F(WorldTimeTest, RepliesThatFailTheChecksLeaveTheClockUntrusted) {
  for (Reply bad : {Reply::ZeroTransmit, Reply::WrongMode, Reply::WrongOriginate}) {
    // The bad replies are 120 s ahead, so one that was accepted by mistake would show up as an
    // offset of 120'000 instead of 0.
    SetAll(bad, 120'000);
    engine::LogCapture log;
    WorldTimeManager* w = StartClock();
    ASSERT_TRUE(StepUntil([&] { return log.Contains("获取时间失败"); })) << int(bad);
    EXPECT_FALSE(w->IsWorldTimeSafe());
    EXPECT_EQ(w->mOffsetTime, 0);
    EXPECT_FALSE(w->mIsGetNetworkSuccess);
    // Each server answered (on a loaded machine its answer may land just after the failure is logged).
    for (auto& s : servers) EXPECT_TRUE(WaitReal([&] { return s->replies >= 1; })) << int(bad);
    // All three failed: the attempt ended before its time-out and the next one starts within 1 s.
    const int before = servers[0]->requests;
    // The request count was read after the first attempt's answers were out, so a higher one can
    // only come from a new attempt.
    Step(70);
    EXPECT_TRUE(WaitReal([&] { return servers[0]->requests > before; })) << int(bad);
    StopClock();
  }
}

TEST_F(WorldTimeTest, OnlyTheFirstOfTwoCompetingRepliesCounts) {
  // Server 0 answers at once with 120 s, server 1 answers 100 ms later with 300 s, and server 2
  // never answers, which keeps its query thread alive.
  servers[0]->offsetMs = 120'000;
  servers[1]->offsetMs = 300'000;
  servers[1]->delayMs = 100;
  servers[2]->reply = Reply::Silent;
  WorldTimeManager* w = StartClock();
  ASSERT_TRUE(StepUntil([&] { return w->IsWorldTimeSafe(); }));
  // One remaining thread means that server 1's query has ended and only the silent one is left.
  // The frame after it gives the manager a chance to apply the late answer; 300'000 is 180 s from
  // the held offset, so it would replace it if it counted.
  ASSERT_TRUE(WaitReal([&] { return servers[1]->replies == 1 && w->QueryThreadCount() == 1; }));
  Step();
  EXPECT_EQ(w->mOffsetTime, 120'000);
}

TEST_F(WorldTimeTest, AnAnswerMoreThanADayOffNeedsASecondServerToAgree) {
  // 3652 days are ten years with two leap days, about 3.2e11 ms; the LL suffix keeps the product
  // out of 32-bit arithmetic.
  constexpr int64_t kTenYears = 3652LL * 24 * 3600 * 1000;
  struct Case {
    const char* name;
    int64_t first, second;  // offsets of two answering servers; the third fails its replies
    bool trusted;
  };
  const Case cases[] = {
      {"one server ten years ahead", kTenYears, 0, false},
      {"two servers agree within 2 s", kTenYears, kTenYears + 2000, true},
      {"two far servers disagree", kTenYears, kTenYears / 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    servers[0]->reply = Reply::Good;
    servers[0]->offsetMs = c.first;
    // A second offset of 0 stands for no second opinion: that server then sends bad replies, and
    // server 0's is the only usable answer.
    servers[1]->reply = c.second ? Reply::Good : Reply::WrongMode;
    servers[1]->offsetMs = c.second;
    servers[2]->reply = Reply::WrongMode;
    engine::LogCapture log;
    WorldTimeManager* w = StartClock();
    // Waits for either outcome, so a wrong verdict fails the check below instead of running into
    // the frame limit.
    ASSERT_TRUE(StepUntil([&] { return log.Contains("获取时间成功：") || log.Contains("获取时间失败"); }));
    EXPECT_EQ(w->IsWorldTimeSafe(), c.trusted);
    if (c.trusted) {
      // Either of the two agreeing servers may supply the offset and they are 2000 ms apart, which
      // leaves 1000 ms for measuring error.
      EXPECT_NEAR(static_cast<double>(w->mOffsetTime), static_cast<double>(kTenYears), 3000.0);
    } else {
      EXPECT_EQ(w->mOffsetTime, 0);
      EXPECT_NEAR(static_cast<double>(w->TimestampNow()), static_cast<double>(engine::Clock::UtcNowUnixMs()), 10.0);
    }
    StopClock();
  }
}

TEST_F(WorldTimeTest, SilentServersTimeOutInScaledTimeAndALateReplyIsIgnored) {
  SetAll(Reply::HoldFirst, 120'000);
  engine::LogCapture log;
  WorldTimeManager* w = StartClock();
  // Each server must hold this attempt's request, not a later one's, however slow the threads start.
  ASSERT_TRUE(WaitReal([&] { return servers[0]->requests >= 1 && servers[1]->requests >= 1 && servers[2]->requests >= 1; }));
  EXPECT_EQ(w->mGetingNetTimeCount, 3);
  // Kept to show later that the second attempt has a time-out of its own.
  const int64_t firstTimeout = w->mTimeoutAction;
  EXPECT_GE(firstTimeout, 0);
  // 9.9 s of game time in a moment of real time: still waiting.
  backend().SetFrameSeconds(0.1f);
  Step(98);
  EXPECT_EQ(w->mGetingNetTimeCount, 3);
  EXPECT_FALSE(log.Contains("获取时间失败"));
  // The 98 frames of 0.1 s made 9.8 s and these three bring it to 10.1 s, so the time-out must
  // fall between the two checks.
  Step(3);
  EXPECT_TRUE(log.Contains("获取时间失败"));
  // The next attempt started within 1 s (here in the same frame, with a time-out of its own);
  // then the first attempt's replies arrive, too late.
  Step(10);
  EXPECT_NE(w->mTimeoutAction, firstTimeout);
  EXPECT_EQ(w->mGetingNetTimeCount, 3);
  for (auto& s : servers) s->released = true;
  ASSERT_TRUE(WaitReal([&] { return servers[0]->replies == 1 && servers[1]->replies == 1 && servers[2]->replies == 1; }));
  ASSERT_TRUE(WaitReal([&] { return servers[0]->requests >= 2; }));  // the second attempt's, left unanswered
  // Once only three threads are left, the first attempt's queries have ended and delivered
  // whatever they had. Stepping earlier could pass merely because the late replies were still on
  // their way.
  ASSERT_TRUE(WaitReal([&] { return w->QueryThreadCount() == 3; }));  // only the current attempt's
  Step();
  EXPECT_FALSE(w->IsWorldTimeSafe());
  EXPECT_EQ(w->mOffsetTime, 0);
}

TEST_F(WorldTimeTest, ComingBackToTheForegroundMakesTheClockUntrustedUntilTheNextAnswer) {
  engine::GameObject::Create("CommonEvent")->AddComponent<game::CommonEvent>();
  SetAll(Reply::Good, 120'000);
  WorldTimeManager* w = StartClock();
  ASSERT_TRUE(StepUntil([&] { return w->IsWorldTimeSafe(); }));
  // The servers go silent before the focus change, so the new attempt cannot be answered while the
  // untrusted state is being checked.
  SetAll(Reply::Silent);
  engine::LogCapture log;
  engine::Application::NotifyFocus(false);
  engine::Application::NotifyFocus(true);
  EXPECT_TRUE(log.Contains("非安全时间"));
  EXPECT_FALSE(w->IsWorldTimeSafe());
  EXPECT_EQ(w->TimestampNow(), engine::Clock::UtcNowUnixMs() + 120'000);  // the old offset still applies
  SetAll(Reply::Good, 120'000);
  ASSERT_TRUE(StepUntil([&] { return w->IsWorldTimeSafe(); }));
}

TEST_F(WorldTimeTest, QueriesStillWaitingEndWithTheComponent) {
  // Read after SetUp, so the servers' own threads are in both counts. Equal counts after StopClock
  // mean that the query threads have really ended, since one merely told to stop could still be
  // counted.
  const int threadsBefore = ProcessThreads();
  SetAll(Reply::Silent);
  WorldTimeManager* w = StartClock();
  EXPECT_EQ(w->QueryThreadCount(), 3u);
  StopClock();
  EXPECT_EQ(ProcessThreads(), threadsBefore);
}

TEST_F(WorldTimeTest, WithTheCheckOffNoQueryRunsAndTheClockIsSafe) {
  settings->NTP_CHECK_ENABLE = false;
  settings->GM_TOOL_ENBALE = true;
  // The stored value is in seconds: 3600 moves the clock by 3'600'000 ms, and adding 60 stores
  // 3660.
  game::PlayerPrefsEx::SetInt(game::Constant::KEY_GM_OFFLINE_TIME, 3600);
  WorldTimeManager* w = StartClock();
  Step(100);
  EXPECT_TRUE(w->IsWorldTimeSafe());
  EXPECT_EQ(w->QueryThreadCount(), 0u);
  for (auto& s : servers) EXPECT_EQ(s->requests, 0);
  EXPECT_EQ(w->TimestampNow(), engine::Clock::UtcNowUnixMs() + 3'600'000);
  w->AddGMOffLineTime(60);
  EXPECT_EQ(game::PlayerPrefsEx::GetInt(game::Constant::KEY_GM_OFFLINE_TIME, 0), 3660);
  // Switching the tool off removes the shift at once although 3660 stays stored, so the setting is
  // read on each call for the time.
  settings->GM_TOOL_ENBALE = false;
  EXPECT_EQ(w->TimestampNow(), engine::Clock::UtcNowUnixMs());
}

TEST(SntpReply, OnlyAWellFormedServerReplyToOurRequestIsBelieved) {
  const uint64_t nonce = 0x0123456789ABCDEFull;
  const auto request = WorldTimeManager::BuildRequest(nonce);
  // 0x1B is 00 011 011 in bits: leap indicator 0, version 3, mode 3 (client). Bytes 1 to 39 stay
  // zero and the nonce fills the transmit field, bytes 40 to 47.
  EXPECT_EQ(request[0], 0x1B);
  for (int i = 1; i < 40; ++i) EXPECT_EQ(request[i], 0) << i;
  // The odd 123 ms check that the fraction of a second survives the conversion to an NTP stamp and
  // back.
  const int64_t unixMs = 1'767'225'600'123LL;
  auto good = [&] {
    std::array<uint8_t, 48> r{};
    // 0x24 is 00 100 100: version 4, mode 4 (server).
    r[0] = 0x24;
    r[1] = 2;
    // A server copies the request's transmit field into the originate field, bytes 24 to 31, which
    // is how a reply is tied to its nonce.
    std::copy(request.begin() + 40, request.end(), r.begin() + 24);
    const uint64_t t = testing_sntp::NtpStamp(unixMs);
    // Big-endian order: i = 0 shifts by 56 and writes the highest byte first.
    for (int i = 0; i < 8; ++i) r[40 + i] = static_cast<uint8_t>(t >> (56 - 8 * i));
    return r;
  };
  auto r = good();
  EXPECT_EQ(WorldTimeManager::ParseReply(r.data(), r.size(), nonce), unixMs);
  r[0] = 0x1C;  // version 3 is fine too
  EXPECT_EQ(WorldTimeManager::ParseReply(r.data(), r.size(), nonce), unixMs);
  EXPECT_FALSE(WorldTimeManager::ParseReply(r.data(), 47, nonce));
  struct Bad {
    const char* what;
    int byte;
    uint8_t value;
  };
  // Each entry spoils one byte of an otherwise good reply, so a refusal can only come from that
  // byte. 0x23 and 0x25 change only the mode, 0x14 is version 2 in server mode, 0xE4 sets both
  // leap bits, and byte 31 is the last one of the echoed nonce.
  for (const Bad& b : {Bad{"client mode", 0, 0x23}, Bad{"broadcast mode", 0, 0x25}, Bad{"version 2", 0, 0x14},
                       Bad{"leap indicator 3", 0, 0xE4}, Bad{"stratum 0", 1, 0}, Bad{"stratum 16", 1, 16},
                       Bad{"originate", 31, 0xEE}}) {
    auto bad = good();
    bad[b.byte] = b.value;
    EXPECT_FALSE(WorldTimeManager::ParseReply(bad.data(), bad.size(), nonce)) << b.what;
  }
  auto zero = good();
  std::fill(zero.begin() + 40, zero.end(), 0);
  EXPECT_FALSE(WorldTimeManager::ParseReply(zero.data(), zero.size(), nonce));
  // Seconds past the 2036 wrap read as the next era.
  const int64_t in2040 = 2'208'988'800'000LL;  // 2040-01-01
  auto later = good();
  // NTP counts from 1900 in 32-bit seconds. This time is 4'417'977'600 s after that start; less
  // 2^32 it leaves 123'010'304 in the stamp, which must not be read as a time in the early 1900s.
  const uint64_t t = testing_sntp::NtpStamp(in2040);
  for (int i = 0; i < 8; ++i) later[40 + i] = static_cast<uint8_t>(t >> (56 - 8 * i));
  EXPECT_EQ(WorldTimeManager::ParseReply(later.data(), later.size(), nonce), in2040);
}

}  // namespace
