// What the kill test's writer saves: a counter and a payload derived from it, so a torn or
// mixed write is visible.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/save/SaveJson.hpp"

namespace savetest {

struct Counter {
  int64_t n = 0;
  std::vector<std::string> payload;
};
MANTIS_SAVE_FIELDS(Counter, n, payload)

inline Counter MakeCounter(int64_t n) {
  Counter c{n, {}};
  for (int i = 0; i < 16; ++i) c.payload.push_back(std::to_string(n * 16 + i) + std::string(120, char('a' + (n + i) % 26)));
  return c;
}

inline bool Consistent(const Counter& c) {
  const Counter want = MakeCounter(c.n);
  return c.payload == want.payload;
}

inline constexpr const char* kCounterKey = "KEY_USER_SAVE_DATA_MANTIS";

}  // namespace savetest
