/*
 * Places bullets in the scene and flies them until they arrive, hit something or run out of range.
 * BulletEntity instantiates the template, hands the settings to its BulletBase component and hooks
 * that component's two callbacks. Once emitted, the component moves each frame and reports back,
 * and the entity forwards the report and destroys itself when the flight is over or its hit limit
 * is reached. InitBullet has to come before Emit, because Emit does nothing without a placed
 * bullet.
 */
#include "game/combat/Bullets.hpp"

#include <cmath>
#include <stdexcept>

#include "engine/assets/Template.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "game/combat/BattleContext.hpp"
#include "game/combat/Collision.hpp"
#include "game/combat/CombatMath.hpp"
#include "game/combat/GameFunction.hpp"
#include "game/combat/UnitComponents.hpp"
#include "game/combat/UnitEntity.hpp"
#include "game/core/Log.hpp"
#include "game/core/MathHelper.hpp"

namespace game::RZ::Combat {
namespace {

float TimeScale() { return BattleContext::Instance ? BattleContext::Instance->mTimeScale : 1.f; }

}  // namespace

void BulletBase::InitBullet(const std::shared_ptr<BulletConfig>& bulletConfig, engine::Vec3 /*startPosition*/,
                            const std::shared_ptr<UnitEntity>& creatorUnit,
                            const std::shared_ptr<UnitEntity>& targetUnit, engine::Vec3 targetPosition,
                            GroupType affectGroupType) {
  mBulletConfig = bulletConfig;
  mCreatorUnit = creatorUnit;
  mTargetUnit = targetUnit;
  mTargetPosition = targetPosition;
  // The requested mask is converted using the creator's team; without a creator it is used as
  // given.
  mAffectGroupType =
      creatorUnit ? GameFunction::ConverGroup(creatorUnit->mGroupType, affectGroupType) : affectGroupType;
  // Needs mTargetPosition, so it follows the assignments above.
  if (mIsDirection) UpdateDirection();
}

void BulletBase::Update() {
  CustomBehaviour::Update();
  if (mIsEmited) UpdateBullet();
}

void BulletBase::OnDestroy() {
  OnCompleted = nullptr;
  OnCollisionUnit = nullptr;
  mCreatorUnit = nullptr;
  mTargetUnit = nullptr;
}

void BulletBase::Arrived() {
  // Calls a copy of the callback, because the report may destroy this bullet and OnDestroy clears
  // the member while the call is still running.
  if (auto report = OnCompleted) report(mTargetUnit, mTargetPosition);
}

void BulletBase::OnCollisionUnitEnter(const std::shared_ptr<UnitEntity>& unitEntity, engine::Vec3 collisionPosition) {
  // The unit's team must be in the mask. A mask of SelfTeam and NeutralTeam is 1 | 8 = 9, so an
  // EnemyTeam unit (4) gives 9 & 4 = 0 and is ignored.
  if (!unitEntity || !HasGroup(mAffectGroupType, unitEntity->mGroupType)) return;
  Log::Debug("弹丸撞到单位");
  if (auto report = OnCollisionUnit) report(unitEntity, collisionPosition);
}

void BulletBase::OnCollisionWall(const std::string& /*tag*/, engine::Vec3 /*postiion*/) {
  Log::Debug("弹丸撞到墙");
  // A wall ends the flight through OnCompleted, with a null unit and the bullet's own position, so
  // receivers must accept null.
  if (auto report = OnCompleted) report(nullptr, transform()->position());
}

void BulletBase::UpdateDirection() {
  MathHelper::SetRotation(gameObject(), MathHelper::GetRotationByDirection(mTargetPosition - transform()->position()));
}

float BulletBase::Step() const {
  float speed = mBulletConfig ? mBulletConfig->mBulletSpeed : 0.f;
  // A speed of 10 at a 0.02 s frame and time scale 0.5 gives 0.1. A missing config gives 0 and the
  // bullet stays put.
  return speed * engine::Time::deltaTime() * TimeScale();
}

engine::Vec3 BulletBase::TargetVector() const {
  return MathHelper::ConvertFlatVectorXZ(mTargetPosition - transform()->position());
}

void BulletBase::SubscribeListeners() {
  // The handlers stay in the listeners' events, so they look the bullet up through a Ref and do
  // nothing if it is gone.
  engine::Ref<BulletBase> self(this);
  for (auto* listener : gameObject()->GetComponentsInChildren<CollisionListener>(true)) {
    listener->OnCollisionUnitEnter.Add([self](const std::shared_ptr<UnitEntity>& u, engine::Vec3 p) {
      if (auto* s = self.get()) s->OnCollisionUnitEnter(u, p);
    });
    listener->OnCollisionWall.Add([self](const std::string& tag, engine::Vec3 p) {
      if (auto* s = self.get()) s->OnCollisionWall(tag, p);
    });
  }
}

void BulletNormal::UpdateBullet() {
  bool autoAim = mBulletConfig && mBulletConfig->mBulletAutoAim;
  bool hasTarget = mTargetUnit && mTargetUnit->mUnitViewComponent;
  // Follows a moving target; if the target or its view is missing, the last known position stays
  // the goal.
  if (autoAim && hasTarget) mTargetPosition = mTargetUnit->mUnitViewComponent->GetPosition();
  engine::Vec3 v = TargetVector();
  float d = v.Length();
  float r = hasTarget ? d - mTargetUnit->mUnitViewComponent->GetRaduis() : d;
  float step = Step();
  // Arrival counts from the target's edge. At distance 1.2 with radius 1, r is 0.2, so a step of
  // 0.3 arrives and the bullet jumps to the target position.
  if (r < step) {
    transform()->SetPosition(mTargetPosition);
    Arrived();
    return;
  }
  transform()->SetPosition(transform()->position() + UnitOrZero(v) * step);
  if (autoAim && mIsDirection) UpdateDirection();
}

void BulletInertialTracking::UpdateBullet() {
  engine::Vec3 v = TargetVector();
  float w = MathHelper::FixAngle(MathHelper::GetRotationByDirection(v) + 180);
  float c = MathHelper::FixAngle(MathHelper::GetRotation(gameObject()));
  float t = MathHelper::FixAngle(w - c);
  // Picks the shorter way round: a difference of 300 becomes -60, so the bullet turns backwards by
  // 60 instead of forwards by 300.
  if (t > 180) t -= 360;
  float a = mAngelSpeed * engine::Time::deltaTime() * TimeScale();
  // Turns by at most a, which is 2 degrees at speed 100, a 0.02 s frame and scale 1. Within that
  // reach it takes the wanted angle exactly, so it cannot swing past it.
  float h = std::fabs(t) <= a ? w : (t > 0 ? c + a : c - a);
  MathHelper::SetRotation(gameObject(), h);
  engine::Vec3 direction = MathHelper::GetDirectionByRotation(h);
  float step = Step();
  if (v.Length() < step) {
    transform()->SetPosition(mTargetPosition);
    Arrived();
    return;
  }
  transform()->SetPosition(transform()->position() + UnitOrZero(direction) * step);
  mMoveLength += step;
  // The bullet moves along its heading, not straight at the goal, and could circle it; the
  // travelled length bounds the flight and ends it through the same Arrived call.
  if (mMoveLength > mMaxDestance) Arrived();
}

void BulletCollider::UpdateBullet() {
  engine::Vec3 v = TargetVector();
  float d = v.Length();
  float step = Step();
  // No unit radius is considered here; unit hits come from the collision listeners subscribed in
  // Start.
  if (step > d) {
    transform()->SetPosition(mTargetPosition);
    Arrived();
    return;
  }
  transform()->SetPosition(transform()->position() + UnitOrZero(v) * step);
}

void BulletEntity::InitBullet(const std::shared_ptr<BulletConfig>& bulletConfig, engine::Vec3 startPosition,
                              const std::shared_ptr<UnitEntity>& creatorUnit,
                              const std::shared_ptr<UnitEntity>& targetUnit, engine::Vec3 targetPosition,
                              GroupType affectGroupType, int32_t maxDamageCount) {
  if (!bulletConfig) throw std::invalid_argument("bullet without a config");
  auto res = bulletConfig->mBulletRes.Load();
  if (!res) throw std::runtime_error("missing bullet template " + bulletConfig->mBulletRes.path);
  auto* go = res->Instantiate();
  // Remembered before the steps that can throw, so OnDestroy can still remove the object if setup
  // fails halfway.
  placed_ = go;
  float s = bulletConfig->mScale > 0 ? bulletConfig->mScale : 1.f;
  go->transform()->SetLocalScale({s, s, s});
  if (BattleContext::Instance && BattleContext::Instance->mBattleRoot)
    go->transform()->SetParent(BattleContext::Instance->mBattleRoot->transform(), true);
  go->transform()->SetPosition(startPosition);
  mBulletObj = go->GetComponent<BulletBase>();
  if (!mBulletObj) throw std::runtime_error("bullet template without a bullet component");
  mBulletObj->InitBullet(bulletConfig, startPosition, creatorUnit, targetUnit, targetPosition, affectGroupType);
  // A limit below 1 means practically unlimited hits.
  mMaxDamageCount = maxDamageCount < 1 ? 2147483647 : maxDamageCount;
  // Weak, so the component's callbacks do not keep the entity alive.
  std::weak_ptr<Entity> weak = weak_from_this();
  mBulletObj->OnCompleted = [weak](const std::shared_ptr<UnitEntity>& unit, engine::Vec3 position) {
    auto self = std::static_pointer_cast<BulletEntity>(weak.lock());
    if (!self || self->IsDisposed) return;
    // The report goes out before Destroy, since releasing the entity clears its callbacks.
    if (auto report = self->OnCompleted) report(unit, position);
    Entity::Destroy(self);
  };
  mBulletObj->OnCollisionUnit = [weak](const std::shared_ptr<UnitEntity>& unit, engine::Vec3 position) {
    auto self = std::static_pointer_cast<BulletEntity>(weak.lock());
    if (!self || self->IsDisposed) return;
    if (auto report = self->OnCollisionUnit) report(unit, position);
    ++self->mCurDamageCount;
    // Counts reported contacts, not distinct units: with a limit of 2 the second report destroys
    // the bullet.
    if (self->mCurDamageCount >= self->mMaxDamageCount) Entity::Destroy(self);
  };
}

void BulletEntity::OnDestroy() {
  if (auto* go = placed_.get()) engine::Destroy(go);
  placed_ = nullptr;
  mBulletObj = nullptr;
}

void BulletEntity::ReleaseReferences() {
  Entity::ReleaseReferences();
  OnCompleted = nullptr;
  OnCollisionUnit = nullptr;
}

}  // namespace game::RZ::Combat
