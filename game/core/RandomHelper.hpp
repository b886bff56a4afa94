// The game's one door to chance: ranges, weighted picks and shuffles over the engine generator.
#pragma once
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Random.hpp"

namespace game {

class RandomHelper {
 public:
  // [min, max); min when equal.
  static int RandomRange(int min, int max) { return engine::Random::Range(min, max); }
  // Both ends included.
  static float RandomRange(float min, float max) { return engine::Random::Range(min, max); }

  // Draws r in [0, sum] and walks the weights, skipping zeros; 0 when nothing is chosen.
  static int RandomWeightsIndex(const std::vector<int>& weightsList) {
    return WeightsIndexForDraw(weightsList, DrawUpToSum(weightsList));
  }
  // The walk of RandomWeightsIndex for a given draw r.
  static int WeightsIndexForDraw(const std::vector<int>& weights, int64_t r);
  // The walk of RandomItemByWeights for a given draw r (zero weights not skipped); -1 for none.
  static int ItemByWeightsIndexForDraw(const std::vector<int>& weights, int64_t r);
  // A uniform integer from 0 to the weight sum, both inclusive.
  static int64_t DrawUpToSum(const std::vector<int>& weights);

  // The element at RandomRange(min, max), max -1 meaning the count; T{} for an empty list.
  template <class T>
  static T RandomItem(const std::vector<T>& list, int min, int max) {
    if (list.empty()) return T{};
    if (max == -1) max = static_cast<int>(list.size());
    int index = RandomRange(min, max);
    if (index < 0 || index >= static_cast<int>(list.size())) return T{};
    return list[static_cast<size_t>(index)];
  }

  template <class T>
  static T RandomItemByWeights(const std::vector<T>& list, const std::vector<int>& weightsList) {
    if (list.size() != weightsList.size()) return T{};
    int i = ItemByWeightsIndexForDraw(weightsList, DrawUpToSum(weightsList));
    return i < 0 ? T{} : list[static_cast<size_t>(i)];
  }

  // Each element goes to a uniform position among those so far, on a fresh generator.
  template <class T>
  static std::vector<T> RandomSortList(const std::vector<T>& listT) {
    std::vector<T> result;
    result.reserve(listT.size());
    std::mt19937 gen{std::random_device{}()};
    for (const T& item : listT) {
      std::uniform_int_distribution<size_t> pos(0, result.size());
      result.insert(result.begin() + static_cast<std::ptrdiff_t>(pos(gen)), item);
    }
    return result;
  }
};

}  // namespace game
