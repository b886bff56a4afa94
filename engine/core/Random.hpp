// The one engine generator. Integer ranges exclude the upper bound, float ranges include both ends.
#pragma once
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  // [min, max) for min < max; min when equal; (max, min] when reversed, as the phone engine does.
  static int Range(int min, int max);
  // Inclusive of both ends, either bound order.
  static float Range(float min, float max);
  // [0, 1] inclusive.
  static float value();
  static void InitState(uint32_t seed);
  // Seeds from the device's entropy (the default at start-up).
  static void Randomize();
  static std::mt19937& Generator();
};

}  // namespace engine
