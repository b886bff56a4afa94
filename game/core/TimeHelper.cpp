#include "game/core/TimeHelper.hpp"

#include <cstdint>
#include <cstdio>

#include "game/core/TextFormat.hpp"

namespace game {
namespace {
// Days since 0001-01-01 for a proleptic Gregorian date, and back (civil-from-days).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468 + 719162;  // 719162: days 0001-01-01..1970-01-01
}

void CivilFromDays(int64_t days, int& year, int& month, int& day) {
  int64_t z = days - 719162 + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (month <= 2));
}

void Pad(std::string& out, int value, int width) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%0*d", width, value);
  out += buf;
}
}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  return {days * TicksPerDay + hour * TicksPerHour + minute * 60 * TicksPerSecond + second * TicksPerSecond +
          millisecond * TicksPerMillisecond};
}

int DateTime::Year() const {
  int y, m, d;
  CivilFromDays(Ticks / TicksPerDay, y, m, d);
  return y;
}
int DateTime::Month() const {
  int y, m, d;
  CivilFromDays(Ticks / TicksPerDay, y, m, d);
  return m;
}
int DateTime::Day() const {
  int y, m, d;
  CivilFromDays(Ticks / TicksPerDay, y, m, d);
  return d;
}

std::string DateTime::ToString(const std::string& pattern) const {
  std::string out;
  size_t i = 0;
  while (i < pattern.size()) {
    char c = pattern[i];
    size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == c) ++run;
    switch (c) {
      case 'y': Pad(out, run >= 4 ? Year() : Year() % 100, run >= 4 ? 4 : 2); break;
      case 'M': Pad(out, Month(), run >= 2 ? 2 : 1); break;
      case 'd': Pad(out, Day(), run >= 2 ? 2 : 1); break;
      case 'H': Pad(out, Hour(), run >= 2 ? 2 : 1); break;
      case 'm': Pad(out, Minute(), run >= 2 ? 2 : 1); break;
      case 's': Pad(out, Second(), run >= 2 ? 2 : 1); break;
      case 'f': Pad(out, Millisecond(), 3); break;
      default: out.append(run, c); break;
    }
    i += run;
  }
  return out;
}

std::string TimeHelper::ToTimeFormat(float time) {
  // Out-of-range floats saturate rather than overflow the integer conversion.
  int64_t whole = time != time ? 0 : time >= 9.2e18f ? INT64_MAX : time <= -9.2e18f ? INT64_MIN : static_cast<int64_t>(time);
  int64_t t = whole % 3600;
  return text::PadDigits(t / 60) + ":" + text::PadDigits(t % 60);
}

}  // namespace game
