// A private X server for one test, for window tests that run where Xvfb is installed.
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

extern char** environ;

namespace sdltest {

inline bool HaveXvfb() {
  for (const char* dir : {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"})
    if (std::filesystem::exists(dir)) return true;
  return false;
}

// Started on a display of its own, named in DISPLAY once it listens; stopped when the guard goes.
class XvfbServer {
 public:
  XvfbServer() {
    display_ = 90 + int(getpid() % 800);
    std::string d = ":" + std::to_string(display_);
    char prog[] = "Xvfb";
    std::string screen = "540x960x24";
    char* argv[] = {prog, d.data(), const_cast<char*>("-screen"), const_cast<char*>("0"), screen.data(),
                    const_cast<char*>("-nolisten"), const_cast<char*>("tcp"), nullptr};
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", 1, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", 1, 0);
    if (posix_spawnp(&pid_, prog, &fa, nullptr, argv, environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&fa);
    if (!pid_) return;
    const std::string sock = "/tmp/.X11-unix/X" + std::to_string(display_);
    for (int i = 0; i < 100 && !std::filesystem::exists(sock); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ready_ = std::filesystem::exists(sock);
    if (ready_) setenv("DISPLAY", d.c_str(), 1);
  }
  ~XvfbServer() {
    if (pid_) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;
  bool ready() const { return ready_; }

 private:
  pid_t pid_ = 0;
  int display_ = 0;
  bool ready_ = false;
};

}  // namespace sdltest
