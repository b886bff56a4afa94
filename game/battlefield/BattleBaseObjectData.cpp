/*
 * Changes a model's position and keeps duel units inside their bounds. The movers here write mPos
 * first and then run CheckPosBoundary, which corrects x only and leaves at once for anything but a
 * unit in a duel. A bound scene object feeds the same path: UpdateBindingPos copies its x and y,
 * then clamps.
 */
#include "game/battlefield/BattleBaseObjectData.hpp"

#include "engine/core/Transform.hpp"
#include "game/battlefield/BattleConfigData.hpp"
#include "game/battlefield/BattleMode.hpp"
#include "game/battlefield/BattleUnitObjectData.hpp"
#include "game/battlefield/DeulManager.hpp"
#include "game/model/GameFunction.hpp"

namespace game {

void BattleBaseObjectData::Init() { mPos = {0, 0, 0}; }

void BattleBaseObjectData::SetPos(float x, float y, float z) {
  mPos = {x, y, z};
  CheckPosBoundary();
}

void BattleBaseObjectData::SetPosWithOutZ(float x, float y, float /*z*/) {
  mPos.x = x;
  mPos.y = y;
  CheckPosBoundary();
}

void BattleBaseObjectData::ChangePosWithOutZ(float dx, float dy, float /*dz*/) {
  mPos.x += dx;
  mPos.y += dy;
  CheckPosBoundary();
}

void BattleBaseObjectData::CheckPosBoundary() {
  if (mBaseType != BattleBaseObjectType::UNIT) return;
  if (!BattleMode::IsDeulFight()) return;
  BattleScenePort* scene = DeulManager::Instance()->mScene.get();
  if (!scene) return;
  auto player = scene->PlayerData();
  auto enemy = scene->EnemyData();
  // With either fighter absent the marker limits below are skipped too, not just the fighter
  // limit.
  if (!player || !enemy) return;
  // With the enemy at x 5, a player unit at 4.5 is pulled back to 4. The other camp mirrors this:
  // with the player at 2, it cannot go below 3.
  if (mCampType == BattleObjectCampType::PLAYER) {
    const float limit = enemy->mPos.x - 1;
    if (mPos.x > limit) mPos.x = limit;
  } else {
    const float limit = player->mPos.x + 1;
    if (mPos.x < limit) mPos.x = limit;
  }
  // The markers win over the fighters: the lower bound first, then the upper.
  if (engine::GameObject* low = scene->PlayerBoundaryObject()) {
    const float x = low->transform()->position().x;
    if (mPos.x < x) mPos.x = x;
  }
  if (engine::GameObject* high = scene->EnemyBoundaryObject()) {
    const float x = high->transform()->position().x;
    if (mPos.x > x) mPos.x = x;
  }
}

// The angle is not wrapped here, so pass 0 to 360: 180 gives LEFT, but -180 gives RIGHT.
void BattleBaseObjectData::ChangeDirectionByAngle(float angle) {
  mCurDirection = angle > 90 && angle < 270 ? BattleObjectDirectionType::LEFT : BattleObjectDirectionType::RIGHT;
}

float BattleBaseObjectData::GetLineMoveSpeed() const {
  return BattleConfigData::Instance ? BattleConfigData::Instance->mLineAttackMoveSpeed
                                    : BattleConfigData::kDefaultLineAttackMoveSpeed;
}

void BattleBaseObjectData::SetBindingObject(engine::GameObject* sceneObject) {
  mBindingObject = sceneObject;
  mIsBindingObject = true;
}

void BattleBaseObjectData::UpdateBindingPos(float /*time*/) {
  if (!mIsBindingObject) return;
  engine::GameObject* bound = mBindingObject.get();
  // The flag stays set once the bound object is gone; the model then simply keeps its last
  // position.
  if (!bound) return;
  const engine::Vec3 p = bound->transform()->position();
  mPos.x = p.x;
  mPos.y = p.y;
  CheckPosBoundary();
}

float BattleBaseObjectData::GetAngle(const engine::Vec3& a, const engine::Vec3& b) {
  float angle = GameFunction::GetAngleByPoint(a, b) + 180;
  if (angle < 0) angle += 360;
  return angle;
}

}  // namespace game
