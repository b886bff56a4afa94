// Contacts for the combat runtime: listener components on the colliders of bullet and collider
// templates turn contacts into unit-enter, unit-exit and wall callbacks, and a collider effect
// filters its listeners' unit contacts by side.
//
// Contacts are found in the fixed-rate step: each listener compares its own object's colliders
// with every other live collider of the overlap world and reports what started or stopped
// touching since its last step. Shapes are the world's axis-aligned ones: a turned box or a
// capsule lying across the turn axis is tested as if unturned; circles and spheres are exact.
#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Math.hpp"
#include "game/combat/BattleContext.hpp"
#include "game/combat/Effects.hpp"
#include "game/core/CustomBehaviour.hpp"

namespace engine {
class Collider;
class Collider2D;
}  // namespace engine

namespace game::RZ::Combat {

class UnitEntity;
class UnitViewBase;

class CollisionListener : public CustomBehaviour {
 public:
  CollisionListener() { receivesFixedUpdate_ = true; }
  CombatEvent<const std::shared_ptr<UnitEntity>&, engine::Vec3> OnCollisionUnitEnter;
  CombatEvent<const std::shared_ptr<UnitEntity>&> OnCollisionUnitExit;
  CombatEvent<const std::string&, engine::Vec3> OnCollisionWall;

  void OnCollisionUnitEnterInvoke(const std::shared_ptr<UnitEntity>& unitEntity, engine::Vec3 position);
  void OnCollisionUnitExitInvoke(const std::shared_ptr<UnitEntity>& unitEntity);
  void OnCollisionWallInvoke(const std::string& tag, engine::Vec3 position);

  // The unit view on exactly that object, or null.
  static UnitViewBase* UnitViewOn(engine::GameObject* go);

 protected:
  // Object handles of the colliders this listener touches.
  std::set<uint64_t> touching_;
};

class CollisionListener3D : public CollisionListener {
 public:
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider* other);
  void OnTriggerExit(engine::Collider* other);
  void OnCollisionEnter(engine::Collider* other);
};

class CollisionListener2D : public CollisionListener {
 public:
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D* other);
  void OnTriggerExit2D(engine::Collider2D* other);
  void OnCollisionEnter2D(engine::Collider2D* other);
};

class ColliderBase : public EffectBase {
 public:
  CombatEvent<const std::string&, engine::Vec3> OnCollisionWallEnter;
  CombatEvent<const std::shared_ptr<UnitEntity>&> OnCollisionUnitExit;
  CombatEvent<const std::shared_ptr<UnitEntity>&, engine::Vec3> OnCollisionUnitEnter;
  GroupType mAffectGroupType = GroupType::EnemyTeam;

  void InitCollider(GroupType affectGroupType);
  virtual void CollisionUnitEnter(const std::shared_ptr<UnitEntity>& unitEntity, engine::Vec3 collisionPosition);
  virtual void CollisionUnitExit(const std::shared_ptr<UnitEntity>& unitEntity);
  virtual void CollisionWall(const std::string& tag, engine::Vec3 position);
};

class ColliderNormal : public ColliderBase {};

}  // namespace game::RZ::Combat
