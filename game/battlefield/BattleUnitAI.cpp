/*
 * Decides on each frame what a fighter with no running action does next: lock a target, then
 * attack it, walk to it or advance. Every fight kind shares the locking step, after which a duel
 * fighter gets nothing more here, a PK fighter attacks or turns on the spot, and a chapter fighter
 * also walks. Candidates come from the running fight's object list.
 */
#include "game/battlefield/BattleUnitAI.hpp"

#include <cmath>

#include "game/battlefield/BattleManager.hpp"
#include "game/battlefield/BattleMode.hpp"
#include "game/battlefield/BattleQueries.hpp"
#include "game/battlefield/BattleUnitObjectData.hpp"
#include "game/core/ParamMap.hpp"

namespace game {

std::shared_ptr<BattleUnitObjectData> BattleCommonAI::GetWillLockOnTarget(float range) const {
  auto owner = Owner();
  if (!owner) return nullptr;
  const auto candidates = battle_queries::GetCanAttackBattleEnemyListInRangeWithoutTarget(
      BattleMode::RunningObjectList(), owner->mPos, range, {}, battle_queries::GetEnemyCampType(owner->mCampType));
  const int ownPx = owner->mBattleMantisInfo ? owner->mBattleMantisInfo->px : 0;
  std::shared_ptr<BattleUnitObjectData> best;
  float bestScore = 99999;
  for (const auto& c : candidates) {
    const auto& info = c->mBattleMantisInfo;
    // The column distance counts a hundredfold, so rows decide only within equal distances while
    // py stays below 100. For an owner in column 2, an enemy at px 2, py 4 scores 4 and beats one
    // at px 3, py 1 with 101. A unit without formation info counts as column 0, row 0.
    const float score = static_cast<float>(std::abs((info ? info->px : 0) - ownPx) * 100 + (info ? info->py : 0));
    if (score < bestScore) {
      bestScore = score;
      best = c;
    }
  }
  return best;
}

bool BattleCommonAI::IsHaveEnemyIsRange(float range) const {
  auto owner = Owner();
  if (!owner) return false;
  return !battle_queries::GetCanAttackBattleEnemyListInRangeWithoutTarget(BattleMode::RunningObjectList(), owner->mPos,
                                                                          range, {}, BattleObjectCampType::ENEMY)
              .empty();
}

void BattleCommonAI::BattleUpdate(float time) {
  auto owner = Owner();
  if (!owner) return;
  const bool duel = BattleMode::IsDeulFight();
  const bool pk = BattleMode::IsPkFight();
  // This flag belongs to the chapter manager, so it is not consulted in duels and PK fights.
  if (!duel && !pk && BattleManager::Instance()->mIsGameOver) return;
  // A running action also holds back retargeting, so a lost target is replaced only once the
  // action is over.
  if (owner->IsHaveExecuteAction()) return;
  if (!owner->IsHaveLockOnTarget()) owner->CurLockOnTarget(GetWillLockOnTarget(10000));
  if (owner->IsHaveLockOnTarget()) {
    if (duel) return;
    auto target = owner->CurLockOnTarget();
    const float d = BattleBaseObjectData::GetAngle(owner->BodyPos(), target->BodyPos());
    auto view = owner->BattleBaseObjectUnit();
    if (pk) {
      if (owner->CanBaseAttack()) owner->StartBaseAttack(ParamMap{{"MoveDir", d}, {"TargetEnemy", target}});
      else owner->ChangeDirectionByAngle(d);
      if (view) view->SetMoveStatus(false);
      return;
    }
    // Both conditions must hold before attacking: a fighter already in range still completes its
    // road move first.
    if (!owner->IsTargetInBaseAttackRange() || !owner->mIsFinishRoadMove) {
      owner->UpdateMoveToLockOnTargetByRoad(time, nullptr);
      return;
    }
    owner->ChangeDirectionByAngle(d);
    if (owner->CanBaseAttack()) owner->StartBaseAttack(ParamMap{{"MoveDir", d}, {"TargetEnemy", target}});
    if (view) view->SetMoveStatus(false);
    return;
  }
  if (duel || pk) return;
  // Reached only when no target could be locked. The walk then heads for the nearest opponent, or
  // straight ahead when there is none.
  auto nearest = battle_queries::GetOneNearestEnemyByPos(BattleMode::RunningObjectList(), owner->mPos,
                                                         battle_queries::GetEnemyCampType(owner->mCampType));
  if (nearest) owner->UpdateMoveToTarget(time, nearest->mPos);
  else owner->UpdateMoveForward(time, owner->mCampType == BattleObjectCampType::PLAYER ? 90.f : 270.f);
}

}  // namespace game
