/*
 * Draws floats and integers from one shared generator, so each draw advances the same sequence and
 * a fixed seed repeats it only if the calls keep their order.
 */
#include "engine/core/Random.hpp"

#include <cmath>

namespace engine {

std::mt19937& Random::Generator() {
  static std::mt19937 gen{std::random_device{}()};
  return gen;
}

void Random::InitState(uint32_t seed) { Generator().seed(seed); }
void Random::Randomize() { Generator().seed(std::random_device{}()); }

float Random::value() {
  // 24 random bits over 2^24 - 1: every float step in [0, 1], both ends reachable.
  uint32_t bits = Generator()() >> 8;
  return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

int Random::Range(int min, int max) {
  if (min == max) return min;
  // Widened to 64 bits because the distance between two ints can overflow int.
  int64_t span = static_cast<int64_t>(max) - min;
  uint64_t n = span < 0 ? static_cast<uint64_t>(-span) : static_cast<uint64_t>(span);
  uint64_t r = std::uniform_int_distribution<uint64_t>(0, n - 1)(Generator());
  // Range(5, 2) has span -3 and r from 0 to 2, giving 5, 4 or 3.
  return span > 0 ? static_cast<int>(min + static_cast<int64_t>(r)) : static_cast<int>(min - static_cast<int64_t>(r));
}

}  // namespace engine
