// The object-list passes every battle manager makes in its step: step each model, drop the
// finished ones, recompute draw depths. Shared as functions: the managers have no common base.
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "game/battlefield/BattleBaseObjectData.hpp"

namespace game {

using BattleObjectList = std::vector<std::shared_ptr<BattleBaseObjectData>>;

// Every object, active or not, from the first on; the length is re-read before each call so
// objects registered meanwhile are stepped in the same pass.
void StepBattleObjects(BattleObjectList& list, float time);
// From the back, drops inactive objects except units flagged as the player's own.
void RemoveInactiveBattleObjects(BattleObjectList& list);
// z = y / 1000 + the offset of kind and draw layer; none for top-layer effects and ornaments.
std::optional<float> DrawDepthOffset(const BattleBaseObjectData& data);
void UpdateBattleObjectDepth(BattleObjectList& list);

}  // namespace game
