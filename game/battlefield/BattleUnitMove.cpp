// How a fighting unit walks in chapter-type battles: straight at a point, forward along an
// angle, cell by cell along a road on the path grid, and the random wander.
#include <cmath>

#include "engine/core/Math.hpp"
#include "game/battlefield/BattleManager.hpp"
#include "game/battlefield/BattleMode.hpp"
#include "game/battlefield/BattleQueries.hpp"
#include "game/battlefield/BattleUnitObjectData.hpp"
#include "game/core/RandomHelper.hpp"
#include "game/model/GameFunction.hpp"

namespace game {
namespace {
// The road found by the last search, kept so a search allocates nothing once it has grown.
MapRoad& ScratchRoad() {
  static MapRoad road;
  return road;
}
}  // namespace

void BattleUnitObjectData::UpdateMoveToTarget(float time, engine::Vec3 targetPoint) {
  const float speed = GetMoveSpeed();
  const float angle = GetAngle(mPos, targetPoint);
  ChangeDirectionByAngle(angle);
  const float rad = angle * engine::kDeg2Rad;
  ChangePosWithOutZ(speed * std::cos(rad) * time, speed * std::sin(rad) * time, 0);
  if (auto view = BattleBaseObjectUnit()) view->SetMoveStatus(true);
}

void BattleUnitObjectData::UpdateMoveForward(float time, float angle) {
  if (angle == -1) angle = mCurDirection == BattleObjectDirectionType::LEFT ? 180.f : 0.f;
  const float speed = GetMoveSpeed();
  ChangeDirectionByAngle(angle);
  const float rad = angle * engine::kDeg2Rad;
  ChangePosWithOutZ(speed * std::cos(rad) * time, speed * std::sin(rad) * time, 0);
  if (auto view = BattleBaseObjectUnit()) view->SetMoveStatus(true);
}

namespace {
// One step towards target; true when the unit stands on it.
bool WalkTo(BattleUnitObjectData& unit, engine::Vec3 target, float time) {
  const float step = unit.GetMoveSpeed() * time;
  const float angle = BattleBaseObjectData::GetAngle(unit.mPos, target);
  unit.ChangeDirectionByAngle(angle);
  bool arrived = false;
  if (GameFunction::getDistanceByPoint(unit.mPos, target) <= step) {
    unit.SetPosWithOutZ(target.x, target.y, 0);
    arrived = true;
  } else {
    const float rad = angle * engine::kDeg2Rad;
    unit.ChangePosWithOutZ(step * std::cos(rad), step * std::sin(rad), 0);
  }
  if (auto view = unit.BattleBaseObjectUnit()) view->SetMoveStatus(true);
  return arrived;
}
}  // namespace

void BattleUnitObjectData::UpdateMoveToLockOnTargetByRoad(float time,
                                                          const std::shared_ptr<BattleUnitObjectData>& targetUnit) {
  if (mIsFinishRoadMove) {
    auto target = targetUnit ? targetUnit : CurLockOnTarget();
    if (!target) return;
    MapMsg& map = BattleManager::Instance()->mMapMsg;
    MapRoad& road = ScratchRoad();
    map.FindRoad(GetCurMapNodePos(), target->GetCurMapNodePos(), road);
    // Unreachable (or already there): stand still and search again next step.
    if (road.empty()) return;
    const engine::Vec2 cell = map.GetWorldPosByMapNodePos(road.top()._pos);
    const engine::Vec2 offset = map.GetOffsetPos(0.2f);
    mCurRoadMoveTarget = {cell.x + offset.x, cell.y + offset.y, 0};
    mIsFinishRoadMove = false;
  }
  if (WalkTo(*this, mCurRoadMoveTarget, time)) mIsFinishRoadMove = true;
}

void BattleUnitObjectData::UpdateRandomMove(float time) {
  if (!mIsMoveToTargetPos) {
    const float x = RandomHelper::RandomRange(-9.f, 9.f);
    const float y = RandomHelper::RandomRange(-9.f, 9.f);
    mCurTargetMovePos = {x, y, 0};
    mIsMoveToTargetPos = true;
    return;
  }
  if (WalkTo(*this, mCurTargetMovePos, time)) mIsMoveToTargetPos = false;
}

engine::Vec2 BattleUnitObjectData::GetCurMapNodePos() const {
  return BattleManager::Instance()->mMapMsg.GetMapNodePosByWorldPos({mPos.x, mPos.y});
}

engine::Vec2 BattleUnitObjectData::GetTarMapNodePos() const {
  if (mIsFinishRoadMove) return {-1, -1};
  return BattleManager::Instance()->mMapMsg.GetMapNodePosByWorldPos({mCurRoadMoveTarget.x, mCurRoadMoveTarget.y});
}

}  // namespace game
