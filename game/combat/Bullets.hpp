// Combat bullets: the entity that places a bullet template, wires its reports and removes it,
// and the flight components (straight, inertial tracking, collider). Flights advance in the
// engine's frame update at frame time times the combat time scale.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "game/battlefield/EffectConfig.hpp"
#include "game/combat/CombatTypes.hpp"
#include "game/combat/Entity.hpp"
#include "game/core/CustomBehaviour.hpp"

namespace game::RZ::Combat {

class UnitEntity;

using BulletReport = std::function<void(const std::shared_ptr<UnitEntity>&, engine::Vec3)>;

class BulletBase : public CustomBehaviour {
 public:
  BulletReport OnCompleted;
  BulletReport OnCollisionUnit;
  std::shared_ptr<UnitEntity> mCreatorUnit;
  std::shared_ptr<UnitEntity> mTargetUnit;
  engine::Vec3 mTargetPosition{};
  std::shared_ptr<BulletConfig> mBulletConfig;
  GroupType mAffectGroupType = GroupType::EnemyTeam;
  bool mIsDirection = true;
  bool mIsEmited = false;

  void Update() override;
  void OnDestroy() override;
  virtual void UpdateBullet() {}
  virtual void Arrived();
  virtual void OnCollisionUnitEnter(const std::shared_ptr<UnitEntity>& unitEntity, engine::Vec3 collisionPosition);
  virtual void OnCollisionWall(const std::string& tag, engine::Vec3 postiion);
  virtual void UpdateDirection();

  void InitBullet(const std::shared_ptr<BulletConfig>& bulletConfig, engine::Vec3 startPosition,
                  const std::shared_ptr<UnitEntity>& creatorUnit, const std::shared_ptr<UnitEntity>& targetUnit,
                  engine::Vec3 targetPosition, GroupType affectGroupType);
  void Emit() {
    if (!mIsEmited) mIsEmited = true;
  }

 protected:
  // This frame's flight length.
  float Step() const;
  // mTargetPosition minus the bullet's position, in the flight plane.
  engine::Vec3 TargetVector() const;
  // Subscribes the collision handlers to every listener on the object and its children.
  void SubscribeListeners();
};

class BulletNormal : public BulletBase {
 public:
  void UpdateBullet() override;
};

class BulletInertialTracking : public BulletBase {
 public:
  float mAngelSpeed = 100;
  float mMaxDestance = 20;
  float mMoveLength = 0;
  void Start() override { SubscribeListeners(); }
  void UpdateBullet() override;
};

class BulletCollider : public BulletBase {
 public:
  void Start() override { SubscribeListeners(); }
  void UpdateBullet() override;
};

class BulletEntity : public Entity {
 public:
  engine::Ref<BulletBase> mBulletObj;
  int32_t mCurDamageCount = 0;
  int32_t mMaxDamageCount = 2147483647;
  BulletReport OnCompleted;
  BulletReport OnCollisionUnit;

  void InitBullet(const std::shared_ptr<BulletConfig>& bulletConfig, engine::Vec3 startPosition,
                  const std::shared_ptr<UnitEntity>& creatorUnit, const std::shared_ptr<UnitEntity>& targetUnit,
                  engine::Vec3 targetPosition, GroupType affectGroupType, int32_t maxDamageCount);
  void Emit() {
    if (auto* b = mBulletObj.get()) b->Emit();
  }
  void OnDestroy() override;

 protected:
  void ReleaseReferences() override;

 private:
  engine::Ref<engine::GameObject> placed_;
};

}  // namespace game::RZ::Combat
