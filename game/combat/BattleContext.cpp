/*
 * Hosts one battle: it drives the master entity with scaled time, keeps the two team lists and
 * answers target queries from them. Awake publishes the context as Instance and creates the master
 * entity; StartBattle then lets Update and FixedUpdate advance. Removing a unit during a running
 * battle raises the death event and then checks whether a side is empty. The queries read the same
 * lists and, apart from the first-enemy and single-target lookups, measure to a unit's border and
 * skip units immune to damage.
 */
#include "game/combat/BattleContext.hpp"

#include <algorithm>
#include <cfloat>

#include "engine/core/Time.hpp"
#include "game/combat/GameFunction.hpp"
#include "game/combat/UnitComponents.hpp"
#include "game/combat/UnitEntity.hpp"
#include "game/core/Log.hpp"
#include "game/core/MathHelper.hpp"

namespace game::RZ::Combat {

BattleContext::BattleContext()
    : mAIComponentType(ComponentType::Of<DefaultAIComponent>()),
      mBehaviorComponentType(ComponentType::Of<BehaviorComponent>()) {
  receivesFixedUpdate_ = true;
}

void BattleContext::Awake() {
  mBattleRoot = gameObject();
  // Set before the master entity is created, so code run by the creation can already reach the
  // context. The context that woke last is the one found here.
  Instance = this;
  MasterEntity::Create();
}

void BattleContext::Update() {
  // Outside a running battle nothing of the runtime advances.
  if (mGameStatus != BattleStatus::Running) return;
  CustomBehaviour::Update();
  if (auto master = MasterEntity::Instance) master->Update(mTimeDelta());
}

void BattleContext::FixedUpdate() {
  // Time is read and the event raised only while running and with someone listening.
  if (mGameStatus != BattleStatus::Running || !OnFixedUpdate.HasListeners()) return;
  OnFixedUpdate.Raise(mFixedDeltaTime());
}

void BattleContext::OnDestroy() {
  // The master entity goes first, while the lists and Instance are still there for entities being
  // torn down.
  MasterEntity::Destroy();
  mSelfTeamList.clear();
  mEnemyTeamList.clear();
  mPlayerUnit = nullptr;
  // A context that woke later may have taken the slot; its entry must survive this one's end.
  if (Instance == this) Instance = nullptr;
}

void BattleContext::StartBattle() {
  // Only a fresh or reverted battle starts; a paused one continues through ResumeBattle, without a
  // second OnGameStart.
  if (mGameStatus != BattleStatus::None) return;
  mGameStatus = BattleStatus::Running;
  for (auto* list : {&mSelfTeamList, &mEnemyTeamList}) {
    // Walks a copy, because OnGameStart may add or remove units and would invalidate iterators of
    // the live list.
    auto units = *list;
    for (auto& u : units)
      if (u->mUnitViewComponent)
        if (auto* view = u->mUnitViewComponent->View()) view->OnGameStart();
  }
}

void BattleContext::ResumeBattle() {
  if (mGameStatus == BattleStatus::Pasue) mGameStatus = BattleStatus::Running;
}

// Drops all units and returns to None with a new master entity, so units must be added again
// before StartBattle. Event listeners and the time scale are kept.
void BattleContext::ResetBattle() {
  MasterEntity::Destroy();
  mSelfTeamList.clear();
  mEnemyTeamList.clear();
  mPlayerUnit = nullptr;
  mGameStatus = BattleStatus::None;
  MasterEntity::Create();
}

// With a frame of 0.02 seconds and a scale of 2 the runtime advances 0.04; a scale of 0 freezes it
// while the status stays Running.
float BattleContext::mTimeDelta() const { return engine::Time::deltaTime() * mTimeScale; }
float BattleContext::mFixedDeltaTime() const { return engine::Time::fixedDeltaTime() * mTimeScale; }

void BattleContext::AddUnitEntity(const std::shared_ptr<UnitEntity>& unitEntity) {
  if (unitEntity->mGroupType == GroupType::EnemyTeam) mEnemyTeamList.push_back(unitEntity);
  else if (unitEntity->mGroupType == GroupType::SelfTeam) mSelfTeamList.push_back(unitEntity);
}

void BattleContext::RemoveUnitEntity(const std::shared_ptr<UnitEntity>& unitEntity) {
  auto drop = [&](UnitList& list) {
    auto it = std::find(list.begin(), list.end(), unitEntity);
    if (it != list.end()) list.erase(it);
  };
  if (unitEntity->mGroupType == GroupType::EnemyTeam) drop(mEnemyTeamList);
  else if (unitEntity->mGroupType == GroupType::SelfTeam) drop(mSelfTeamList);
  if (mPlayerUnit == unitEntity) mPlayerUnit = nullptr;
  // Outside a running battle the unit just leaves the lists, with no death event and no win or
  // loss.
  if (mGameStatus != BattleStatus::Running) return;
  // Raised before the empty checks, so a listener that adds a replacement unit here keeps its side
  // from counting as cleared.
  OnUnitDead.Raise(unitEntity);
  // The own side is checked first: if both lists are empty, the battle counts as lost. GameOver is
  // set before OnSelfClear, so its listeners see the final status, whereas clearing the enemies
  // leaves the battle running.
  if (mSelfTeamList.empty()) {
    Log::Debug("失败");
    mGameStatus = BattleStatus::GameOver;
    OnSelfClear.Raise();
  } else if (mEnemyTeamList.empty()) {
    Log::Debug("敌人死亡");
    OnEnemyClear.Raise();
  }
}

std::shared_ptr<UnitEntity> BattleContext::FindFirstEnemyUnit(GroupType selfGroupType) {
  if (!Instance) return nullptr;
  auto& list = Instance->Opposing(selfGroupType);
  // The front is the unit added earliest among those still listed, whatever its distance or
  // immunity.
  return list.empty() ? nullptr : list.front();
}

std::shared_ptr<UnitEntity> BattleContext::FindNearTarget(const UnitList& list, engine::Vec3 centerPosition,
                                                          Range range) const {
  std::shared_ptr<UnitEntity> best;
  float bestDistance = 0;
  for (auto& u : list) {
    if (u->mIsImmuneDamage()) continue;
    float d = GameFunction::DistancePointToUnitBorder(centerPosition, u);
    // Both ends of the range are included. For a range of 1 to 5 and distances 0.5, 3, 3 and 6,
    // the first unit at 3 wins, since a tie does not replace the best.
    if (d < range.Start || d > range.End) continue;
    if (!best || d < bestDistance) {
      best = u;
      bestDistance = d;
    }
  }
  return best;
}

std::shared_ptr<UnitEntity> BattleContext::FindNearEnemy(const std::shared_ptr<UnitEntity>& unitEntity,
                                                         Range range) const {
  if (range.End <= 0) return nullptr;
  return FindNearTarget(Opposing(unitEntity->mGroupType), unitEntity->mPosition(), range);
}

std::shared_ptr<UnitEntity> BattleContext::FindNearFriend(const std::shared_ptr<UnitEntity>& unitEntity,
                                                          Range range) const {
  // Without a reach the unit itself is the friend, whereas FindNearEnemy answers null. With a
  // reach, the search does not leave the unit itself out.
  if (range.End <= 0) return unitEntity;
  return FindNearTarget(OwnSide(unitEntity->mGroupType), unitEntity->mPosition(), range);
}

std::shared_ptr<UnitEntity> BattleContext::FindNearUnit(const std::shared_ptr<UnitEntity>& unitEntity,
                                                        GroupType groupType, Range range) const {
  // The group is seen from the unit: for a unit of EnemyTeam, asking for EnemyTeam searches
  // mSelfTeamList.
  if (groupType == GroupType::EnemyTeam) return FindNearEnemy(unitEntity, range);
  if (groupType == GroupType::SelfTeam) return FindNearFriend(unitEntity, range);
  // Any other group searches both teams, own team first, which also decides ties.
  UnitList all = mSelfTeamList;
  all.insert(all.end(), mEnemyTeamList.begin(), mEnemyTeamList.end());
  return FindNearTarget(all, unitEntity->mPosition(), range);
}

UnitList BattleContext::GetUnitsByCircleRange(engine::Vec3 centerPosition, float minRange, float maxRange,
                                              GroupType targetGroupType) const {
  UnitList found;
  auto take = [&](const UnitList& list) {
    for (auto& u : list) {
      if (u->mIsImmuneDamage()) continue;
      float d = GameFunction::DistancePointToUnitBorder(centerPosition, u);
      if (minRange <= d && d <= maxRange) found.push_back(u);
    }
  };
  // Here the group is a mask of actual teams, not relative to a unit. With both set, own team
  // units come first; nothing is sorted by distance.
  if (HasGroup(targetGroupType, GroupType::SelfTeam)) take(mSelfTeamList);
  if (HasGroup(targetGroupType, GroupType::EnemyTeam)) take(mEnemyTeamList);
  return found;
}

UnitList BattleContext::GetTargetUnits(const DamageRangeConfig& damageRangeConfig,
                                       const std::shared_ptr<UnitEntity>& targetUnit, engine::Vec3 centerPoint,
                                       float rotation, GroupType affectGroupType, GroupType attackerGroupType) const {
  GroupType mask = GameFunction::ConverGroup(attackerGroupType, affectGroupType);
  switch (damageRangeConfig.mDamageRangeType) {
    case DamageRangeType::Single:
      // A single target only has to belong to the mask; centre, range and rotation play no part.
      if (targetUnit && HasGroup(mask, targetUnit->mGroupType)) return {targetUnit};
      return {};
    case DamageRangeType::Circle:
      return GetUnitsByCircleRange(centerPoint, damageRangeConfig.mMinRange, damageRangeConfig.mMaxRange, mask);
    case DamageRangeType::Sector: {
      // mAngel is the full width, so half goes to each side of the rotation.
      float start = MathHelper::FixAngle(rotation - damageRangeConfig.mAngel * 0.5f);
      float end = MathHelper::FixAngle(rotation + damageRangeConfig.mAngel * 0.5f);
      UnitList found;
      for (auto& u :
           GetUnitsByCircleRange(centerPoint, damageRangeConfig.mMinRange, damageRangeConfig.mMaxRange, mask)) {
        float r = MathHelper::GetRotationByDirection(u->mPosition() - centerPoint);
        // A sector across 0 has its start above its end. Rotation 10 with width 60 runs from 340
        // to 40, so 350 and 20 are inside and 90 is not. The direction is taken to the unit's
        // position, though the distance was measured to its border.
        bool inside = start < end ? (start <= r && r <= end) : ((start <= r && r <= 360) || (0 <= r && r <= end));
        if (inside) found.push_back(u);
      }
      return found;
    }
  }
  return {};
}

}  // namespace game::RZ::Combat
