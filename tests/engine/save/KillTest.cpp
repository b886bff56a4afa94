// A writer process killed with SIGKILL at random moments always leaves a file that loads to
// the last value it reported or the one it was writing. 200 kills, spread over a few lanes
// (each its own folder and writer) so that process start-up does not dominate the run.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <random>
#include <thread>

#include "KillProcess.hpp"
#include "KillRecord.hpp"
#include "TempDir.hpp"
#include "engine/save/SaveFile.hpp"


using namespace engine;

namespace {

constexpr int kLanes = 8;
constexpr int kRoundsPerLane = 25;

using killtest::Child;
using killtest::Lines;
using killtest::ReadUntil;

Child StartWriter(const std::string& arg) { return killtest::StartWriter(SAVE_KILL_WRITER, arg); }

// One lane: its own folder, writers started and killed in turn. Returns "" or what went wrong.
std::string RunLane(const std::filesystem::path& folder, unsigned seed, std::atomic<int>& midWrite) {
  const std::string file = (folder / "save.json").string();
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> delayUs(0, 3000);
  int64_t last = 0;  // the last value a writer reported as saved
  for (int round = 0; round < kRoundsPerLane; ++round) {
    const std::string where = "round " + std::to_string(round) + ": ";
    Child c = StartWriter(file);
    if (c.pid <= 0) return where + "cannot start the writer";
    std::string out = ReadUntil(c.out, [](const std::string& s) { return s.find('\n') != std::string::npos; });
    if (out.rfind("start ", 0) != 0) {
      ::kill(c.pid, SIGKILL);
      ::waitpid(c.pid, nullptr, 0);
      ::close(c.out);
      return where + "writer said \"" + out + "\"";
    }
    const int64_t start = std::stoll(out.substr(6));
    if (start != last && start != last + 1)
      return where + "writer loaded " + std::to_string(start) + " after " + std::to_string(last);

    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
    ::kill(c.pid, SIGKILL);
    out += ReadUntil(c.out, [](const std::string&) { return false; });
    ::close(c.out);
    int status = 0;
    ::waitpid(c.pid, &status, 0);
    if (!WIFSIGNALED(status)) return where + "writer ended by itself: " + out;

    const auto lines = Lines(out);
    last = lines.size() > 1 ? std::stoll(lines.back()) : start;

    SaveFile loaded(file);
    if (!loaded.loadReport().movedAside.empty()) return where + "the file was unreadable";
    auto counter = loaded.GetObject<savetest::Counter>(savetest::kCounterKey);
    if (!counter) {
      if (last == 0) continue;  // killed before the first save finished
      return where + "the value is gone";
    }
    if (!savetest::Consistent(*counter)) return where + "torn value " + std::to_string(counter->n);
    if (counter->n != last && counter->n != last + 1)
      return where + "loaded " + std::to_string(counter->n) + " after " + std::to_string(last);
    if (counter->n == last + 1) ++midWrite;
    last = counter->n;
  }
  return {};
}

}  // namespace

TEST(SaveDurability, SigkillAtRandomMomentsNeverLosesTheSave) {
  std::vector<std::unique_ptr<engine::testing::TempDir>> folders;
  std::vector<std::string> failures(kLanes);
  std::atomic<int> midWrite{0};
  std::vector<std::thread> lanes;
  // Every folder exists before any lane starts: a lane must not read the list while it grows.
  for (int i = 0; i < kLanes; ++i) folders.push_back(std::make_unique<engine::testing::TempDir>());
  for (int i = 0; i < kLanes; ++i)
    lanes.emplace_back([&, i] { failures[i] = RunLane(folders[i]->path(), 20240607u + i, midWrite); });
  for (auto& t : lanes) t.join();
  for (int i = 0; i < kLanes; ++i) EXPECT_EQ(failures[i], "") << "lane " << i;
  RecordProperty("killed_mid_write", midWrite.load());
}
