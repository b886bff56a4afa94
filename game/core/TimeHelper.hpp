// The device clock in milliseconds or seconds since 1970 UTC, and a zone-less date-time.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Clock.hpp"

namespace game {

// A calendar date and time of day in 100 ns ticks since 0001-01-01, with no zone attached.
struct DateTime {
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerHour = 3600 * TicksPerSecond;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

  int64_t Ticks = 0;

  static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                            int millisecond = 0);
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(Ticks % TicksPerDay / TicksPerHour); }
  int Minute() const { return static_cast<int>(Ticks % TicksPerHour / (60 * TicksPerSecond)); }
  int Second() const { return static_cast<int>(Ticks % (60 * TicksPerSecond) / TicksPerSecond); }
  int Millisecond() const { return static_cast<int>(Ticks % TicksPerSecond / TicksPerMillisecond); }
  // Midnight of the same date.
  DateTime Date() const { return {Ticks - Ticks % TicksPerDay}; }
  DateTime AddHours(int64_t h) const { return {Ticks + h * TicksPerHour}; }
  DateTime AddMilliseconds(int64_t ms) const { return {Ticks + ms * TicksPerMillisecond}; }
  // The date and time written with a date pattern (yyyy, yy, MM, M, dd, d, HH, H, mm, m, ss,
  // s, fff); other characters are copied.
  std::string ToString(const std::string& pattern) const;

  friend bool operator==(const DateTime&, const DateTime&) = default;
};

class TimeHelper {
 public:
  static constexpr int64_t epoch = engine::Clock::kUnixEpochTicks;

  static int64_t ClientNow() { return (engine::Clock::UtcNowTicks() - epoch) / 10'000; }
  static int64_t ClientNowSeconds() { return (engine::Clock::UtcNowTicks() - epoch) / 10'000'000; }
  static int64_t Now() { return ClientNow(); }
  // "mm:ss" of the seconds truncated and taken modulo one hour.
  static std::string ToTimeFormat(float time);
};

}  // namespace game
