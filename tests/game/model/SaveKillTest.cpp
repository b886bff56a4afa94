// The game's own save path under SIGKILL: a writer process saves the player record in a loop
// (UserModel::SaveData through the save store and file) and is killed at random moments; after
// every kill the folder loads with the model's own loader to the last save the writer confirmed
// or the one it had in flight, with no file moved aside. 100 kills by default; MANTIS_SAVE_KILLS
// sets the count and MANTIS_SAVE_KILL_SEED the seed (the test prints the one it used).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <random>
#include <thread>

#include "engine/backend/headless/EngineTest.hpp"
#include "tests/engine/save/KillProcess.hpp"
#include "tests/engine/save/TempDir.hpp"
#include "tests/game/model/SaveKillBoot.hpp"


namespace {

constexpr int kLanes = 4;

using killtest::Child;
using killtest::Lines;
using killtest::ReadUntil;

Child StartWriter(const std::string& arg) { return killtest::StartWriter(GAME_SAVE_KILL_WRITER, arg); }

int EnvInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

class SaveKillTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    engine::EngineTest::SetUp();
    savekill::Boot();
  }
  void TearDown() override {
    game::UserModel::ResetForTests();
    engine::SaveFile::CloseDefault();
    engine::Application::Reset();
    game::GameSettings::Replace(nullptr);
    game::StaticDataInterface::Clear();
    engine::EngineTest::TearDown();
  }

  // What the folder holds now, through the game's loader; "" or what is wrong with it.
  static std::string Check(const std::string& folder, int64_t& counter) {
    auto model = savekill::LoadFolder(folder);
    const auto& store = engine::SaveFile::Default();
    if (!store.loadReport().movedAside.empty()) return "the save file was unreadable and moved aside";
    for (const std::string& key : store.Keys())
      if (key.rfind(std::string(game::Constant::KEY_USER_SAVE_DATA) + "_UNREADABLE_", 0) == 0)
        return "the record did not decode";
    counter = savekill::Counter(*model);
    return {};
  }

  // One lane: its own folder, writers started and killed in turn. The loads run on the test's
  // thread, so a lane only spawns, waits and kills.
  struct Round {
    int64_t start = 0;       // what the writer loaded
    int64_t confirmed = -1;  // its last confirmed save this round, -1 for none
  };
  static std::string KillOnce(const std::string& folder, std::mt19937& rng, Round& round) {
    std::uniform_int_distribution<int> delayUs(0, 40000);
    Child c = StartWriter(folder);
    if (c.pid <= 0) return "cannot start the writer";
    std::string out = ReadUntil(c.out, [](const std::string& s) { return s.find('\n') != std::string::npos; });
    if (out.rfind("start ", 0) != 0) {
      ::kill(c.pid, SIGKILL);
      ::waitpid(c.pid, nullptr, 0);
      ::close(c.out);
      return "writer said \"" + out + "\"";
    }
    round.start = std::stoll(out.substr(6));
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
    ::kill(c.pid, SIGKILL);
    out += ReadUntil(c.out, [](const std::string&) { return false; });
    ::close(c.out);
    int status = 0;
    ::waitpid(c.pid, &status, 0);
    if (!WIFSIGNALED(status)) return "writer ended by itself: " + out;
    const auto lines = Lines(out);
    round.confirmed = lines.size() > 1 ? std::stoll(lines.back()) : -1;
    return {};
  }
};

TEST_F(SaveKillTest, SigkillDuringSavesNeverLosesTheRecord) {
  const int kills = EnvInt("MANTIS_SAVE_KILLS", 100);
  const unsigned seed = static_cast<unsigned>(EnvInt("MANTIS_SAVE_KILL_SEED", static_cast<int>(std::random_device{}() & 0x7fffffff)));
  std::cout << "save kill test: " << kills << " kills, seed " << seed << " (MANTIS_SAVE_KILL_SEED)\n";
  RecordProperty("seed", static_cast<int>(seed));

  std::vector<std::unique_ptr<engine::testing::TempDir>> folders;
  std::vector<int64_t> last(kLanes);  // what each folder held after the previous kill
  for (int i = 0; i < kLanes; ++i) {
    folders.push_back(std::make_unique<engine::testing::TempDir>());
    ASSERT_EQ(Check(folders[i]->path().string(), last[i]), "");
  }
  int done = 0, midWrite = 0;
  for (int batch = 0; done < kills; ++batch) {
    const int lanes = std::min(kLanes, kills - done);
    std::vector<Round> rounds(lanes);
    std::vector<std::string> failures(lanes);
    std::vector<std::thread> threads;
    for (int i = 0; i < lanes; ++i)
      threads.emplace_back([&, i] {
        std::mt19937 rng(seed + 7919u * unsigned(batch * kLanes + i));
        failures[i] = KillOnce(folders[i]->path().string(), rng, rounds[i]);
      });
    for (auto& t : threads) t.join();
    for (int i = 0; i < lanes; ++i) {
      const std::string where = "kill " + std::to_string(done + i) + " (seed " + std::to_string(seed) + "): ";
      ASSERT_EQ(failures[i], "") << where;
      int64_t now = 0;
      ASSERT_EQ(Check(folders[i]->path().string(), now), "") << where;
      const Round& r = rounds[i];
      // The last confirmed save (the previous round's record when none was confirmed), or the
      // one in flight.
      const int64_t confirmed = r.confirmed >= 0 ? r.confirmed : last[i];
      const int64_t inFlight = (r.confirmed >= 0 ? r.confirmed : r.start) + 1;
      ASSERT_TRUE(now == confirmed || now == inFlight)
          << where << "loaded " << now << ", last confirmed " << confirmed << ", in flight " << inFlight;
      if (now == inFlight) ++midWrite;
      last[i] = now;
    }
    done += lanes;
  }
  RecordProperty("kills", done);
  RecordProperty("killed_mid_write", midWrite);
  std::cout << "save kill test: " << done << " kills, " << midWrite << " mid-write\n";
}

}  // namespace
