// Arithmetic on held and granted counts: saturating at the int64 range, never wrapping.
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

namespace game::counts {

inline constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
inline constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// The most of one prop a grant from outside the game (a gift-code reply) may give: far above
// any count the design tables grant at once (the largest is under 200 000), far below the range.
inline constexpr int64_t kMaxOutsideGrant = 1'000'000'000;

inline int64_t Add(int64_t a, int64_t b) {
  int64_t r;
  if (!__builtin_add_overflow(a, b, &r)) return r;
  return b > 0 ? kMax : kMin;
}

inline int64_t Mul(int64_t a, int64_t b) {
  int64_t r;
  if (!__builtin_mul_overflow(a, b, &r)) return r;
  return (a < 0) == (b < 0) ? kMax : kMin;
}

// A float result as a count: NaN is none, beyond the range is its end.
inline int64_t FromFloat(double x) {
  if (std::isnan(x)) return 0;
  // 2^63 is the first double past kMax; every double below it converts exactly.
  if (x >= 9223372036854775808.0) return kMax;
  if (x <= -9223372036854775808.0) return kMin;
  return static_cast<int64_t>(x);
}

}  // namespace game::counts
