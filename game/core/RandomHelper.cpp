/*
 * Splits a weighted pick into a draw and a walk, so the walk can be run for a known draw. With
 * weights {2, 3}, draws 0 to 2 give index 0 and 3 to 5 give index 1.
 */
#include "game/core/RandomHelper.hpp"

#include <limits>

namespace game {

int64_t RandomHelper::DrawUpToSum(const std::vector<int>& weights) {
  int64_t sum = 0;
  for (int w : weights) sum += w;
  // The upper end is excluded, hence the + 1, which the strict bound keeps from overflowing.
  if (sum >= 0 && sum < std::numeric_limits<int>::max()) return RandomRange(0, static_cast<int>(sum) + 1);
  if (sum < 0) return 0;  // negative weights are a data error; the walk then picks the first
  return std::uniform_int_distribution<int64_t>(0, sum)(engine::Random::Generator());
}

int RandomHelper::WeightsIndexForDraw(const std::vector<int>& weights, int64_t r) {
  for (size_t i = 0; i < weights.size(); ++i) {
    // For weights {0, 3} and draw 0 this gives index 1, where ItemByWeightsIndexForDraw gives 0.
    if (weights[i] == 0) continue;
    if (weights[i] >= r) return static_cast<int>(i);
    r -= weights[i];
  }
  return 0;
}

int RandomHelper::ItemByWeightsIndexForDraw(const std::vector<int>& weights, int64_t r) {
  for (size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] >= r) return static_cast<int>(i);
    r -= weights[i];
  }
  return -1;
}

}  // namespace game
