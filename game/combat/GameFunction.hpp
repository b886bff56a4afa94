// The combat runtime's geometry and finder helpers: distances in the x-z plane, team-mask
// mirroring for the enemy side, and the unit, position and direction finders of the configs.
#pragma once
#include <memory>
#include <utility>

#include "engine/core/Math.hpp"
#include "game/battlefield/ExcutionReason.hpp"
#include "game/combat/CombatTypes.hpp"

namespace game::RZ::Combat {

class UnitEntity;

class GameFunction {
 public:
  // Centre distance minus both radii (negative when they overlap); the largest float without a unit.
  static float UnitDistance(const std::shared_ptr<UnitEntity>& unitEntity, const std::shared_ptr<UnitEntity>& unitEntity2);
  // Never below 0; the largest float without a unit.
  static float DistancePointToUnitBorder(engine::Vec3 position, const std::shared_ptr<UnitEntity>& unitEntity2);
  static engine::Vec3 ConvertLogicToViewPosition(engine::Vec3 position) { return position; }
  static engine::Vec3 ConvertViewToLogicPosition(engine::Vec3 position) { return {position.x, position.y, 0}; }
  // The target mask as seen from the unit's team.
  static GroupType ConverGroup(GroupType unitGroup, GroupType affectGroup);
  static std::shared_ptr<UnitEntity> GetUnitWithSkillRelease(const UnitFinder* unitFinder,
                                                             const std::shared_ptr<UnitEntity>& attackUnit,
                                                             const std::shared_ptr<UnitEntity>& attackedUnit);
  static engine::Vec3 GetPosition(const PositionFinder& positionFinder, const std::shared_ptr<UnitEntity>& attackUnit,
                                  const std::shared_ptr<UnitEntity>& attackedUnit, engine::Vec3 inputPos);
  static float GetDirectionRotation(const DirectionFinder& directionFinder, const std::shared_ptr<UnitEntity>& attackUnit,
                                    const std::shared_ptr<UnitEntity>& targetUnit, engine::Vec3 point);
};

class ObjectHelper {
 public:
  template <class T>
  static void Swap(T& t1, T& t2) {
    std::swap(t1, t2);
  }
};

}  // namespace game::RZ::Combat
