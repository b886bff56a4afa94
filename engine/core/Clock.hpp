// The device's UTC clock. Nothing reads the wall clock except through here, so tests can replace it.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>

namespace engine {

class IClock {
 public:
  virtual ~IClock() = default;
  // 100 ns ticks since 0001-01-01 00:00 UTC.
  virtual int64_t UtcNowTicks() const = 0;
  virtual int LocalUtcOffsetMinutes() const { return 0; }
};

class Clock {
 public:
  static constexpr int64_t kTicksPerMs = 10'000;
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000LL;

  static int64_t UtcNowTicks();
  static int64_t UtcNowUnixMs();
  static int LocalUtcOffsetMinutes();
  static void SetSource(std::shared_ptr<IClock> source);  // null restores the system clock
  static std::shared_ptr<IClock> Source();
};

class SystemClock final : public IClock {
 public:
  int64_t UtcNowTicks() const override;
  int LocalUtcOffsetMinutes() const override;
};

// A clock that moves only when told; safe to read from worker threads.
class ManualClock final : public IClock {
 public:
  explicit ManualClock(int64_t unixMs = 1'767'225'600'000LL) { SetUnixMs(unixMs); }
  int64_t UtcNowTicks() const override { return ticks_.load(); }
  int LocalUtcOffsetMinutes() const override { return offsetMinutes_; }
  void SetUnixMs(int64_t ms) { ticks_ = Clock::kUnixEpochTicks + ms * Clock::kTicksPerMs; }
  void AdvanceMs(int64_t ms) { ticks_ += ms * Clock::kTicksPerMs; }
  void AdvanceSeconds(double s) { ticks_ += static_cast<int64_t>(s * 1e7); }
  void SetLocalOffsetMinutes(int m) { offsetMinutes_ = m; }

 private:
  std::atomic<int64_t> ticks_{0};
  int offsetMinutes_ = 0;
};

}  // namespace engine
