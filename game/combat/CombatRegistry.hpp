// Registers the combat runtime's scene component types by name.
#pragma once

namespace game {
void RegisterCombatTypes();
}
