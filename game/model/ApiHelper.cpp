#include "game/model/ApiHelper.hpp"

namespace game {

// The egg itself comes with the breeding rules; until then nothing is laid.
void ApiHelper::GenerateEgg(int64_t, int64_t, int32_t, std::function<void(int32_t)>) {}

}  // namespace game
