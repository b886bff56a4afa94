/*
 * Turns the finders of the configs into actual units, points and headings, and measures distances
 * between units from border to border. GetDirectionRotation builds on GetPosition, which in turn
 * builds on GetUnitWithSkillRelease, so a rule changed in the unit lookup reaches positions and
 * headings as well. Nothing is stored between calls. A finder that selects no unit yields a
 * fallback, not an error: the input point for a position, 0 before the offset for a heading.
 */
#include "game/combat/GameFunction.hpp"

#include <algorithm>
#include <cfloat>

#include "game/combat/UnitComponents.hpp"
#include "game/combat/UnitEntity.hpp"
#include "game/core/MathHelper.hpp"

namespace game::RZ::Combat {

namespace {
// A unit without a view counts as a point, so distances to it run to its centre.
float Radius(const UnitEntity& u) { return u.mUnitViewComponent ? u.mUnitViewComponent->GetRaduis() : 0; }
}  // namespace

// Centres 5 apart with radii 1 and 0.5 give 3.5. The height difference plays no part.
float GameFunction::UnitDistance(const std::shared_ptr<UnitEntity>& unitEntity,
                                 const std::shared_ptr<UnitEntity>& unitEntity2) {
  if (!unitEntity || !unitEntity2) return FLT_MAX;
  return MathHelper::Vector3DistanceXZ(unitEntity->mPosition(), unitEntity2->mPosition()) - Radius(*unitEntity) -
         Radius(*unitEntity2);
}

float GameFunction::DistancePointToUnitBorder(engine::Vec3 position, const std::shared_ptr<UnitEntity>& unitEntity2) {
  if (!unitEntity2) return FLT_MAX;
  return std::max(0.f, MathHelper::Vector3DistanceXZ(position, unitEntity2->mPosition()) - Radius(*unitEntity2));
}

// Configs name teams from the self side, so only an enemy unit's mask is mirrored.
GroupType GameFunction::ConverGroup(GroupType unitGroup, GroupType affectGroup) {
  if (unitGroup != GroupType::EnemyTeam) return affectGroup;
  auto mask = static_cast<int32_t>(affectGroup);
  constexpr auto self = static_cast<int32_t>(GroupType::SelfTeam);
  constexpr auto enemy = static_cast<int32_t>(GroupType::EnemyTeam);
  // The else matters: a second independent test would see the self bit just set and turn it back
  // to enemy. Other bits of the mask stay as they were.
  if (mask & enemy) mask = (mask & ~enemy) | self;
  else if (mask & self) mask = (mask & ~self) | enemy;
  return static_cast<GroupType>(mask);
}

std::shared_ptr<UnitEntity> GameFunction::GetUnitWithSkillRelease(const UnitFinder* unitFinder,
                                                                  const std::shared_ptr<UnitEntity>& attackUnit,
                                                                  const std::shared_ptr<UnitEntity>& attackedUnit) {
  // Finders with another reason are not resolved here and give null, which callers must expect.
  if (!unitFinder || unitFinder->mReason != ActionExcutionReason::SkillRelease) return nullptr;
  // Without an attacked unit the choice falls back to the attacker, which may itself be null.
  if (attackedUnit && unitFinder->mSkillReleaseSelectUnitType == SkillReleaseSelectUnitType::AttackedUnit)
    return attackedUnit;
  return attackUnit;
}

engine::Vec3 GameFunction::GetPosition(const PositionFinder& positionFinder,
                                       const std::shared_ptr<UnitEntity>& attackUnit,
                                       const std::shared_ptr<UnitEntity>& attackedUnit, engine::Vec3 inputPos) {
  switch (positionFinder.mPositionFinderType) {
    case PositionFinderType::Custom:
      return positionFinder.mCustomPosition;
    case PositionFinderType::Input:
      return inputPos;
    case PositionFinderType::UnitPosition:
      if (auto unit = GetUnitWithSkillRelease(positionFinder.mUnitFinder.get(), attackUnit, attackedUnit))
        return unit->mPosition();
      return inputPos;
  }
  return inputPos;
}

float GameFunction::GetDirectionRotation(const DirectionFinder& directionFinder,
                                         const std::shared_ptr<UnitEntity>& attackUnit,
                                         const std::shared_ptr<UnitEntity>& targetUnit, engine::Vec3 point) {
  float rotation = 0;
  switch (directionFinder.mDirectionType) {
    case DirectionType::TwoDotDirection: {
      // A missing start or end finder stands for the input point.
      engine::Vec3 start = directionFinder.mPositionFinderStart
                               ? GetPosition(*directionFinder.mPositionFinderStart, attackUnit, targetUnit, point)
                               : point;
      engine::Vec3 end = directionFinder.mPositionFinderEnd
                             ? GetPosition(*directionFinder.mPositionFinderEnd, attackUnit, targetUnit, point)
                             : point;
      rotation = MathHelper::GetRotationByDirection(end - start);
      break;
    }
    case DirectionType::UnitDirection:
      // A finder that selects no unit has no heading of its own: 0.
      if (auto unit = GetUnitWithSkillRelease(directionFinder.mUnitFinder.get(), attackUnit, targetUnit))
        rotation = unit->mRotation();
      break;
    case DirectionType::InputDirection:
      // Without an attacker the point itself is read as the direction vector; with one, the
      // heading runs from the attacker to the point.
      if (!attackUnit) {
        rotation = MathHelper::GetRotationByDirection(point);
      } else {
        auto from = attackUnit->mPosition();
        // A point on the attacker's own position gives no direction, so the unit keeps its present
        // heading.
        rotation = MathHelper::IsVectorEqual(point, from) ? attackUnit->mRotation()
                                                          : MathHelper::GetRotationByDirection(point - from);
      }
      break;
  }
  // The offset applies to each direction type and the sum is not wrapped: 350 plus 20 returns 370.
  return rotation + directionFinder.mAngelOffset;
}

}  // namespace game::RZ::Combat
