// The component types of the battle HUD that templates name.
#pragma once

namespace game {

void RegisterBattleHudTypes();

}  // namespace game
