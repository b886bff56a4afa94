#pragma once

namespace game {

// Template types of the duel, PK and catch scenes.
void RegisterModesTypes();
void RegisterDuelTypes();
void RegisterCatchTypes();

}  // namespace game
