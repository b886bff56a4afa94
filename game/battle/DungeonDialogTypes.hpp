// Registers the template types of the duel skill pick, the dungeon dialogs and the idle reward.
#pragma once

namespace game {
void RegisterDungeonDialogTypes();
}  // namespace game
