// Network time against a real time server written by others: Debian's chrony, fetched with
// apt-get download and unpacked into the build folder (never installed), run privately on a
// loopback port with the system clock left alone (-x).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/backend/headless/EngineTest.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/net/UdpSocket.hpp"
#include "engine/save/SaveFile.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/WorldTimeManager.hpp"
#include "tests/engine/save/TempDir.hpp"
#include "tests/engine/net/FreePort.hpp"

// POSIX requires programs to declare this themselves. It is handed to posix_spawn so that chronyd
// inherits the test's environment.
extern char** environ;

namespace {
namespace fs = std::filesystem;
using game::WorldTimeManager;

const fs::path kChronyDir = MANTIS_CHRONY_DIR;

// The unpacked chronyd, fetched on first use; empty when it cannot be had.
fs::path Chronyd(std::string& why) {
  // A binary unpacked by an earlier run is used again, so only the first run needs the network.
  const fs::path chronyd = kChronyDir / "root/usr/sbin/chronyd";
  if (fs::exists(chronyd)) return chronyd;
  fs::create_directories(kChronyDir);
  const std::string dir = kChronyDir.string();
  // Old packages are deleted first so that the wildcard given to dpkg can't match a stale one, and
  // the timeout keeps a dead network from hanging the test.
  const std::string cmd = "cd '" + dir + "' && rm -f chrony_*.deb && timeout 120 apt-get download chrony >fetch.log 2>&1 && " +
                          "dpkg -x chrony_*.deb root >>fetch.log 2>&1";
  if (std::system(cmd.c_str()) != 0 || !fs::exists(chronyd)) {
    why = "chrony could not be fetched or unpacked (see " + dir + "/fetch.log)";
    return {};
  }
  return chronyd;
}

uint16_t FreeUdpPort() { return engine::testing::FreeLoopbackPort(SOCK_DGRAM); }

// One raw query, as a readiness probe.
bool Answers(uint16_t port) {
  try {
    engine::UdpSocket s;
    // Before chronyd listens, no reply comes. The short timeout turns that into a failed probe
    // instead of a blocked test.
    s.SetReceiveTimeout(200);
    s.Connect("127.0.0.1", port);
    const auto request = WorldTimeManager::BuildRequest(42);
    s.Send(request.data(), request.size());
    uint8_t reply[64];
    // The same 42 goes into the request and into the check, so the reply is judged against this
    // very query.
    return WorldTimeManager::ParseReply(reply, s.Receive(reply, sizeof reply), 42).has_value();
  } catch (const engine::NetError&) {
    return false;
  }
}

// Starts a private chronyd for each test and points the game's time settings at it.
class ChronyTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Clock::SetSource(nullptr);  // chrony serves the real time
    std::string why;
    const fs::path chronyd = Chronyd(why);
    // A machine without chrony skips the test instead of failing it. TearDown still runs after a
    // skip, which is why pid starts at -1.
    if (chronyd.empty()) GTEST_SKIP() << why;
    port = FreeUdpPort();
    const fs::path conf = dir / "chrony.conf";
    // "local stratum 10" lets chronyd serve time without any upstream source, and "cmdport 0"
    // closes its command port. The stream ends with the statement, so the file is complete before
    // the daemon reads it.
    std::ofstream(conf) << "local stratum 10\nallow 127.0.0.1\nbindaddress 127.0.0.1\nport " << port
                        << "\ncmdport 0\npidfile " << (dir / "chronyd.pid").string() << "\n";
    // Names the account the test already runs as, so chronyd need not switch to another one.
    const passwd* user = ::getpwuid(::geteuid());
    const std::string userName = user ? user->pw_name : "root";
    std::vector<std::string> args = {chronyd.string(), "-x", "-d", "-u", userName, "-f", conf.string()};
    // argv only points into the strings of args, so args must stay unchanged until the spawn. The
    // list must end with a null pointer.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Output is opened as descriptor 1 first and then copied to 2; in the other order errors would
    // miss the log.
    posix_spawn_file_actions_addopen(&actions, 1, (dir / "chronyd.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
      // After a failed spawn the value of pid is unspecified, so it is reset to keep TearDown from
      // signalling some other process.
      pid = -1;
      GTEST_SKIP() << "chronyd could not be started";
    }
    bool up = false;
    // Fifty tries of up to 200 ms waiting plus a 100 ms pause give the daemon about 15 seconds at
    // most.
    for (int i = 0; i < 50 && !up; ++i) {
      up = Answers(port);
      if (!up) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!up) GTEST_SKIP() << "chronyd did not answer on port " << port << " (see " << (dir / "chronyd.log").string() << ")";
    engine::Application::SetPersistentDataPath(dir.path().string());
    auto s = std::make_unique<game::GameSettings>();
    s->GM_TOOL_ENBALE = false;
    s->NTP_CHECK_ENABLE = true;
    s->NTP_SERVER_URL_LIST = {"127.0.0.1", "127.0.0.1", "127.0.0.1"};
    s->NTP_SERVER_PORT = port;
    game::GameSettings::Replace(std::move(s));
  }
  void TearDown() override {
    EngineTest::TearDown();
    // The guard matters: kill with -1 would signal every process the user may reach. Waiting
    // afterwards reaps the child before its folder goes away.
    if (pid > 0) {
      ::kill(pid, SIGTERM);
      ::waitpid(pid, nullptr, 0);
    }
    game::GameSettings::Replace(nullptr);
    engine::SaveFile::CloseDefault();
    engine::Application::Reset();
  }
  // Waits for a valid time and for no request to be pending, so a late answer can't change the
  // offset after the check. The real sleep gives chronyd time to reply, which engine steps alone
  // do not.
  bool StepUntilSafe(WorldTimeManager* w) {
    for (int i = 0; i < 3000 && !(w->IsWorldTimeSafe() && w->mGetingNetTimeCount <= 0); ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return w->IsWorldTimeSafe();
  }

  engine::testing::TempDir dir;
  uint16_t port = 0;
  pid_t pid = -1;
};

TEST_F(ChronyTest, ChronysRepliesAreAcceptedAndGiveAnOffsetNearZero) {
  auto* go = engine::GameObject::Create("WorldTimeManager");
  WorldTimeManager* w = go->AddComponent<WorldTimeManager>();
  Step();
  ASSERT_TRUE(StepUntilSafe(w));
  EXPECT_EQ(w->mOffsetTime, 0);  // within 30 s of the device clock: kept
  // From a far-off offset, the next answer replaces it with what chrony measures: about 0.
  w->mOffsetTime = 3'600'000;
  // Clearing the flag makes the manager ask again. The offset of one hour is far beyond the 30 s
  // tolerance, so this time the measured value must replace it.
  w->mWorldTimeValid = false;
  ASSERT_TRUE(StepUntilSafe(w));
  EXPECT_LT(std::llabs(w->mOffsetTime), 1000);
}

}  // namespace
