#include "game/core/Utils.hpp"

#include <algorithm>
#include <charconv>
#include <limits>
#include <random>

#include "engine/core/Clock.hpp"
#include "game/core/Log.hpp"
#include "game/core/Md5.hpp"
#include "game/core/TextFormat.hpp"

namespace game {
namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The text the converters see: the pattern's optional final line feed dropped.
std::string_view Body(std::string_view s) {
  if (!s.empty() && s.back() == '\n') s.remove_suffix(1);
  return s;
}

bool HasDigit(std::string_view s) { return std::any_of(s.begin(), s.end(), IsDigit); }

void WarnUnconvertible(std::string_view str) { Log::Warning("数字格式错误：" + std::string(str)); }

// Correctly rounded 32-bit float of a text the pattern accepted and that holds a digit.
float ToFloat(std::string_view s) {
  bool negative = false;
  if (s.front() == '+' || s.front() == '-') {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  float f = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), f);
  if (r.ec == std::errc::result_out_of_range) {
    // Too large gives infinity, too small its nearest (sub)normal or zero, as the double says.
    double d = std::numeric_limits<double>::infinity();
    auto rd = std::from_chars(s.data(), s.data() + s.size(), d);
    if (rd.ec == std::errc::result_out_of_range) {
      auto point = s.find('.');
      auto intPart = s.substr(0, point);
      d = std::any_of(intPart.begin(), intPart.end(), [](char c) { return c > '0' && c <= '9'; })
              ? std::numeric_limits<double>::infinity()
              : 0.0;
    }
    f = static_cast<float>(d);
  }
  return negative ? -f : f;
}

// Signed 64-bit integer of sign + digits; false when out of range.
bool ToLong(std::string_view s, int64_t& out) {
  bool negative = false;
  if (s.front() == '+' || s.front() == '-') {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  uint64_t mag = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), mag);
  if (r.ec != std::errc{} || r.ptr != s.data() + s.size()) return false;
  constexpr uint64_t kMax = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
  if (negative) {
    if (mag > kMax + 1) return false;
    out = mag == kMax + 1 ? std::numeric_limits<int64_t>::min() : -static_cast<int64_t>(mag);
  } else {
    if (mag > kMax) return false;
    out = static_cast<int64_t>(mag);
  }
  return true;
}

// .NET's DateTime range, so corrupt timestamps cannot overflow the tick arithmetic.
constexpr int64_t kMinTimestamp = -62'135'596'800'000LL;
constexpr int64_t kMaxTimestamp = 253'402'300'799'999LL;
}  // namespace

bool Utils::IsNumeric(std::string_view value) {
  std::string_view s = Body(value);
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  while (i < s.size() && IsDigit(s[i])) ++i;
  if (i < s.size() && s[i] == '.') ++i;
  while (i < s.size() && IsDigit(s[i])) ++i;
  return i == s.size();
}

bool Utils::IsConvertibleNumber(std::string_view str, bool asLong) {
  if (str.empty() || !IsNumeric(str)) return true;  // reads as 0 by rule, not an error
  std::string_view s = Body(str);
  if (!HasDigit(s)) return false;
  if (!asLong) return true;
  int64_t v;
  return ToLong(s, v);
}

int Utils::IntParseByString(std::string_view str) {
  if (str.empty() || !IsNumeric(str)) return 0;
  std::string_view s = Body(str);
  if (!HasDigit(s)) {
    WarnUnconvertible(str);
    return 0;
  }
  float f = ToFloat(s);
  if (f >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (f < -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(f);
}

float Utils::FloatParseByString(std::string_view str) {
  if (str.empty() || !IsNumeric(str)) return 0;
  std::string_view s = Body(str);
  if (!HasDigit(s)) {
    WarnUnconvertible(str);
    return 0;
  }
  return ToFloat(s);
}

int64_t Utils::LongParseByString(std::string_view str) {
  if (str.empty() || !IsNumeric(str)) return 0;
  int64_t v = 0;
  if (!ToLong(Body(str), v)) {
    WarnUnconvertible(str);
    return 0;
  }
  return v;
}

bool Utils::BooleanParseByString(std::string_view str) {
  if (str.size() != 4) return false;
  static constexpr char kTrue[] = "TRUE";
  for (size_t i = 0; i < 4; ++i) {
    char c = str[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != kTrue[i]) return false;
  }
  return true;
}

std::vector<std::string> Utils::ParseStrings(std::string_view szString, char split) {
  std::vector<std::string> out;
  if (szString.empty()) return out;
  size_t start = 0;
  while (true) {
    size_t at = szString.find(split, start);
    if (at == std::string_view::npos) {
      out.emplace_back(szString.substr(start));
      return out;
    }
    out.emplace_back(szString.substr(start, at - start));
    start = at + 1;
  }
}

namespace {

// Every piece of a split text through one of the never-throwing parsers.
template <class T, class Parse>
std::vector<T> ParseEach(std::string_view szString, char split, Parse parse) {
  std::vector<T> out;
  for (auto& piece : Utils::ParseStrings(szString, split)) out.push_back(parse(piece));
  return out;
}

}  // namespace

std::vector<int> Utils::ParseIntStrings(std::string_view szString, char split) {
  return ParseEach<int>(szString, split, [](const std::string& s) { return IntParseByString(s); });
}

std::vector<float> Utils::ParseFloatStrings(std::string_view szString, char split) {
  return ParseEach<float>(szString, split, [](const std::string& s) { return FloatParseByString(s); });
}

std::vector<int64_t> Utils::ParseLongStrings(std::string_view szString, char split) {
  return ParseEach<int64_t>(szString, split, [](const std::string& s) { return LongParseByString(s); });
}

std::vector<bool> Utils::ParseBooleanStrings(std::string_view szString, char split) {
  return ParseEach<bool>(szString, split, [](const std::string& s) { return BooleanParseByString(s); });
}

// A countdown caught up past its end reads as run out: a clock never shows a time below zero.
std::string Utils::GetTimeHMS(int64_t t) {
  t = std::max<int64_t>(t, 0);
  return text::PadDigits(t / 3600) + ":" + text::PadDigits(t % 3600 / 60) + ":" + text::PadDigits(t % 60);
}

std::string Utils::GetTimeMS(int64_t t) {
  t = std::max<int64_t>(t, 0);
  return text::PadDigits(t % 3600 / 60) + ":" + text::PadDigits(t % 60);
}

std::string Utils::GetTimeHM(int64_t t) { return text::PadDigits(t / 3600) + "時"; }

std::string Utils::GetTimeDHMS(int64_t t) {
  if (t <= 86400) return GetTimeHMS(t);
  return std::to_string(t / 86400) + "天" + GetTimeHM(t % 86400);
}

int64_t Utils::TimestampNow() { return DateTimeToTimestamp(DateTime{engine::Clock::UtcNowTicks()}, 0); }

int64_t Utils::DateTimeToTimestamp(DateTime time, int offsetHour) {
  return (time.Ticks - offsetHour * DateTime::TicksPerHour - TimeHelper::epoch) / DateTime::TicksPerMillisecond;
}

DateTime Utils::TimestampToDateTime(int64_t timestamp, int offsetHour) {
  timestamp = std::clamp(timestamp, kMinTimestamp, kMaxTimestamp);
  return DateTime{TimeHelper::epoch + timestamp * DateTime::TicksPerMillisecond + offsetHour * DateTime::TicksPerHour};
}

int64_t Utils::GetDaysInterval(int64_t time1, int64_t time2, int offsetHour) {
  DateTime d1 = TimestampToDateTime(time1, offsetHour).Date();
  DateTime d2 = TimestampToDateTime(time2, offsetHour).Date();
  return (d1.Ticks - d2.Ticks) / DateTime::TicksPerDay;
}

DateTime Utils::TimestampToLocalDateTime(int64_t timestamp) {
  return TimestampToDateTime(timestamp, engine::Clock::LocalUtcOffsetMinutes() / 60);
}

DateTime Utils::DateTimeNow(int offsetHour) { return DateTime{engine::Clock::UtcNowTicks()}.AddHours(offsetHour); }

std::string Utils::DateTimeFormat(const std::string& strFormat) {
  const int64_t localTicks = engine::Clock::UtcNowTicks() + engine::Clock::LocalUtcOffsetMinutes() * 60 * DateTime::TicksPerSecond;
  return DateTime{localTicks}.ToString(strFormat);
}

std::string Utils::RandomString(int len) {
  static constexpr char kAlphabet[] = "ABCDEFGHJKMNPQRSTWXYZabcdefhijkmnprstwxyz2345678";
  static_assert(sizeof kAlphabet - 1 == 48);
  if (len <= 0) return {};
  std::mt19937 gen{std::random_device{}()};
  std::uniform_int_distribution<int> pick(0, 47);
  std::string out;
  out.reserve(static_cast<size_t>(len));
  for (int i = 0; i < len; ++i) out += kAlphabet[pick(gen)];
  return out;
}

std::string Utils::MD5(std::string_view input) {
  if (input.empty()) return {};
  const std::string s(input);
  std::string ascii;
  for (size_t i = 0; i < s.size();) {
    char32_t cp = text::NextCodePoint(s, i);
    ascii += cp < 0x80 ? static_cast<char>(cp) : '?';
  }
  auto digest = md5::Digest(reinterpret_cast<const uint8_t*>(ascii.data()), ascii.size());
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (uint8_t b : digest) {
    out += kHex[b >> 4];
    out += kHex[b & 15];
  }
  return out;
}

bool Utils::HasChinese(const std::string& str) {
  for (size_t i = 0; i < str.size();) {
    char32_t cp = text::NextCodePoint(str, i);
    if (cp >= 0x4E00 && cp <= 0x9FA5) return true;
  }
  return false;
}

int Utils::CompareVersion(std::string_view v1, std::string_view v2) {
  auto a = ParseIntStrings(v1, '.');
  auto b = ParseIntStrings(v2, '.');
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (a[i] > b[i]) return 1;
    if (a[i] < b[i]) return -1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() > b.size() ? 1 : -1;
}

}  // namespace game
