/*
 * Runs the duel and PK registration, then the catch one.
 */
#include "game/modes/ModesTypes.hpp"

namespace game {

void RegisterModesTypes() {
  RegisterDuelTypes();
  RegisterCatchTypes();
}

}  // namespace game
