// Template types of the catch mini-game.
#include "game/modes/ModesTypes.hpp"

namespace game {

void RegisterCatchTypes() {}

}  // namespace game
