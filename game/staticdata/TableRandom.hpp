// The weighted and uniform picks the table queries make, drawn from the one engine generator
// (engine::Random) so that tests can seed them. Weights are drawn from 0 to their sum inclusive.
#pragma once
#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "engine/core/Random.hpp"

namespace game::table_random {

inline int DrawUpToSum(const std::vector<int>& weights) {
  int64_t sum = 0;
  for (int w : weights) sum += w;
  sum = std::clamp<int64_t>(sum, 0, INT_MAX - 1);
  return engine::Random::Range(0, static_cast<int>(sum) + 1);
}

// An index drawn by weight; zero weights are passed over; 0 when nothing is chosen.
inline int RandomWeightsIndex(const std::vector<int>& weights) {
  int r = DrawUpToSum(weights);
  for (size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] == 0) continue;
    if (weights[i] >= r) return static_cast<int>(i);
    r -= weights[i];
  }
  return 0;
}

// A uniform element; the empty value (no draw made) for an empty list.
template <class T>
T RandomItem(const std::vector<T>& list) {
  if (list.empty()) return T{};
  return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

// An element drawn by the weight at its position; zero weights are not passed over.
template <class T>
T RandomItemByWeights(const std::vector<T>& list, const std::vector<int>& weights) {
  if (list.size() != weights.size()) return T{};
  int r = DrawUpToSum(weights);
  for (size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] >= r) return list[i];
    r -= weights[i];
  }
  return T{};
}

}  // namespace game::table_random
