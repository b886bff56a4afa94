// Registers the battle simulation's components, so templates can name them. Repeated calls are harmless.
#pragma once

namespace game {
void RegisterBattlefieldTypes();
}
