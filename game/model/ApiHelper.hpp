// The player actions: each checks the tables and the player state, then changes the state,
// emits its routes and calls back (0 done, 10 refused).
#pragma once
#include <cstdint>
#include <functional>

namespace game {

class ApiHelper {
 public:
  // Lays an egg of two owned mantises in a nest slot.
  static void GenerateEgg(int64_t mantisUID1, int64_t mantisUID2, int32_t slotIndex,
                          std::function<void(int32_t)> callBack = {});
};

}  // namespace game
