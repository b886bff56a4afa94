// A writer process killed with SIGKILL at random moments always leaves a file that loads to
// the last value it reported or the one it was writing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <sstream>
#include <thread>

#include "KillRecord.hpp"
#include "TempDir.hpp"
#include "engine/save/SaveFile.hpp"

using namespace engine;

namespace {

struct Child {
  pid_t pid = -1;
  int out = -1;
};

Child StartWriter(const std::string& file) {
  int fds[2];
  if (::pipe(fds) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(fds[1], STDOUT_FILENO);
    ::close(fds[0]);
    ::close(fds[1]);
    ::execl(SAVE_KILL_WRITER, SAVE_KILL_WRITER, file.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  ::close(fds[1]);
  return {pid, fds[0]};
}

// Reads whole lines until one satisfies `stop` or the pipe ends; returns everything read.
std::string ReadUntil(int fd, const std::function<bool(const std::string&)>& stop) {
  std::string all;
  char buf[4096];
  for (;;) {
    if (stop(all)) return all;
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return all;
    all.append(buf, static_cast<size_t>(n));
  }
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  // A last line without its newline was cut by the kill; it does not count.
  while (std::getline(in, line))
    if (!in.eof()) lines.push_back(line);
  return lines;
}

}  // namespace

TEST(SaveDurability, SigkillAtRandomMomentsNeverLosesTheSave) {
  engine::testing::TempDir dir;
  const std::string file = (dir / "save.json").string();
  std::mt19937 rng(20240607);
  std::uniform_int_distribution<int> delayUs(0, 3000);

  int64_t last = 0;  // the last value a writer reported as saved
  int midWrite = 0;  // kills that left a newer value than the last reported one
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    Child c = StartWriter(file);
    ASSERT_GT(c.pid, 0);
    std::string out = ReadUntil(c.out, [](const std::string& s) { return s.find('\n') != std::string::npos; });
    ASSERT_EQ(out.rfind("start ", 0), 0u) << out;
    const int64_t start = std::stoll(out.substr(6));
    EXPECT_TRUE(start == last || start == last + 1) << start << " after " << last;

    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
    ::kill(c.pid, SIGKILL);
    out += ReadUntil(c.out, [](const std::string&) { return false; });
    ::close(c.out);
    int status = 0;
    ::waitpid(c.pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << out;

    const auto lines = Lines(out);
    last = lines.size() > 1 ? std::stoll(lines.back()) : start;

    SaveFile loaded(file);
    ASSERT_TRUE(loaded.loadReport().movedAside.empty());
    auto counter = loaded.GetObject<savetest::Counter>(savetest::kCounterKey);
    if (last == 0 && !counter) continue;  // killed before the first save finished
    ASSERT_TRUE(counter.has_value());
    ASSERT_TRUE(savetest::Consistent(*counter)) << counter->n;
    ASSERT_TRUE(counter->n == last || counter->n == last + 1) << counter->n << " after " << last;
    if (counter->n == last + 1) ++midWrite;
    last = counter->n;
  }
  RecordProperty("killed_mid_write", midWrite);
}
