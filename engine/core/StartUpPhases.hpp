// Start-up in the log: one info line per phase with its milliseconds and the time since launch,
// so that every wait between launch and the first screen can be told apart.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Clock.hpp"
#include "engine/core/Log.hpp"

namespace engine {

class StartUpPhases {
 public:
  static int64_t NowMs() { return Clock::UtcNowUnixMs(); }
  // The moment phases are counted from; the first call wins (until then, the first phase's start).
  static void MarkLaunch(int64_t atMs = NowMs()) {
    if (launchMs_ < 0) launchMs_ = atMs;
  }
  // "Start-up: <phase> <ms> ms (at <t> ms)": the phase began at `startedMs` and ends now.
  static void Done(const std::string& phase, int64_t startedMs) {
    MarkLaunch(startedMs);
    const int64_t now = NowMs();
    Log::Info("Start-up: " + phase + " " + std::to_string(now - startedMs) + " ms (at " +
              std::to_string(now - launchMs_) + " ms)");
  }

 private:
  static inline int64_t launchMs_ = -1;
};

}  // namespace engine
