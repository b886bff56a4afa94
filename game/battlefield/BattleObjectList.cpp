/*
 * Steps, prunes and depth-sorts a manager's shared object list in separate passes. Stepping walks
 * forward by index because a step may append, while pruning walks backward because it erases.
 */
#include "game/battlefield/BattleObjectList.hpp"

#include "game/battlefield/BattleUnitObjectData.hpp"

namespace game {

void StepBattleObjects(BattleObjectList& list, float time) {
  for (size_t i = 0; i < list.size(); ++i) {
    // A copy: the step may append to the list and move its storage.
    std::shared_ptr<BattleBaseObjectData> data = list[i];
    data->BattleUpdate(time);
  }
}

void RemoveInactiveBattleObjects(BattleObjectList& list) {
  // The test runs before the decrement, so an empty list ends at once and index 0 is still
  // visited. An erase shifts only entries already checked.
  for (size_t i = list.size(); i-- > 0;) {
    const auto& data = list[i];
    if (data->mIsActive) continue;
    if (data->mBaseType == BattleBaseObjectType::UNIT)
      if (const auto* unit = data ? data->AsUnitData() : nullptr; unit && unit->mIsPlayer) continue;
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

std::optional<float> DrawDepthOffset(const BattleBaseObjectData& data) {
  using H = BattleObjectHierarchyType;
  switch (data.mBaseType) {
    case BattleBaseObjectType::UNIT: return -5.f;
    case BattleBaseObjectType::BULLET:
      if (data.mBattleObjectHierarchyType == H::BOTTOM_LAYER) return 0.f;
      if (data.mBattleObjectHierarchyType == H::COMMON_UNIT) return -5.f;
      return -20.f;
    case BattleBaseObjectType::EFFECT:
      switch (data.mBattleObjectHierarchyType) {
        case H::DEFAULT: return -22.f;
        case H::COMMON_UNIT: return -5.f;
        case H::BOTTOM_LAYER: return 0.f;
        default: return std::nullopt;
      }
    default: return std::nullopt;
  }
}

// A unit at y 500 gets z 0.5 - 5 = -4.5, a bullet there on neither named layer 0.5 - 20 = -19.5.
// Without an offset, z stays as it was.
void UpdateBattleObjectDepth(BattleObjectList& list) {
  for (auto& data : list)
    if (auto offset = DrawDepthOffset(*data)) data->SetPosZ(data->mPos.y / 1000 + *offset);
}

}  // namespace game
