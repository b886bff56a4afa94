// Template types of the duel and PK scenes.
#include "game/modes/ModesTypes.hpp"

namespace game {

void RegisterDuelTypes() {}

}  // namespace game
