/*
 * Serves UTC time and the local offset from one replaceable clock held behind a mutex. The static
 * calls fetch the current clock with Source and then ask it, so a replacement given to SetSource
 * counts from the next call.
 */
#include "engine/core/Clock.hpp"

#include <chrono>
#include <ctime>
#include <mutex>

namespace engine {
namespace {
std::mutex g_sourceMutex;
std::shared_ptr<IClock>& Current() {
  static std::shared_ptr<IClock> c = std::make_shared<SystemClock>();
  return c;
}
}  // namespace

int64_t SystemClock::UtcNowTicks() const {
  using namespace std::chrono;
  auto ns = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
  return Clock::kUnixEpochTicks + ns / 100;
}

int SystemClock::LocalUtcOffsetMinutes() const {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<int>(local.tm_gmtoff / 60);
}

// Returns a shared pointer by value, so a caller can go on reading the clock after the lock is
// released even if SetSource replaces it meanwhile.
std::shared_ptr<IClock> Clock::Source() {
  std::lock_guard lock(g_sourceMutex);
  return Current();
}
void Clock::SetSource(std::shared_ptr<IClock> source) {
  std::lock_guard lock(g_sourceMutex);
  Current() = source ? std::move(source) : std::make_shared<SystemClock>();
}
int64_t Clock::UtcNowTicks() { return Source()->UtcNowTicks(); }
int64_t Clock::UtcNowUnixMs() { return (UtcNowTicks() - kUnixEpochTicks) / kTicksPerMs; }
int Clock::LocalUtcOffsetMinutes() { return Source()->LocalUtcOffsetMinutes(); }

}  // namespace engine
