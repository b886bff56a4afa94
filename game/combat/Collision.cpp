/*
 * Turns collider overlaps into unit and wall events for bullets and collider effects. In each
 * fixed step a listener gathers its own and all registered colliders, and Pass compares the
 * current overlaps with the handles kept in touching_ to find what began or ended. The 2D and 3D
 * listeners then look for a unit view on the other object: with one the contact is a unit's,
 * without one it is a wall's. ColliderBase subscribes to the listeners below it and passes on unit
 * contacts whose team is in its mask.
 */
#include "game/combat/Collision.hpp"

#include <map>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/world/Physics.hpp"
#include "engine/world/World.hpp"
#include "game/combat/UnitEntity.hpp"
#include "game/combat/UnitViewBase.hpp"
#include "game/core/Log.hpp"

namespace game::RZ::Combat {
namespace {

// One contact pass of a listener: `mine` are its object's colliders, `all` every live one.
// Calls enter/exit with the other collider and whether the pair counts as a trigger.
template <class C, class Touch, class Enter, class Exit>
void Pass(const std::vector<C*>& mine, std::vector<C*> all, std::set<uint64_t>& touching, Touch&& touches,
          Enter&& enter, Exit&& exit) {
  // If the set held 5 and 7 and this pass finds 7 and 9, then 5 is reported as an exit, 9 as an
  // enter, and 7 stays silent.
  std::set<uint64_t> now;
  std::vector<std::pair<C*, bool>> entered;
  for (C* other : all) {
    // A disabled collider never gets into the new set, so disabling one that was touching counts
    // as leaving.
    if (!other || !other->isActiveAndEnabled()) continue;
    bool mineToo = false;
    for (C* m : mine) mineToo = mineToo || m == other;
    // The object's own colliders are skipped, otherwise a listener with two overlapping ones would
    // report itself.
    if (mineToo) continue;
    for (C* m : mine) {
      if (!m->isActiveAndEnabled() || !touches(*m, *other)) continue;
      now.insert(other->handle());
      if (!touching.count(other->handle())) entered.emplace_back(other, m->isTrigger || other->isTrigger);
      // One touching pair is enough: another collider is reported once even if it overlaps several
      // of ours, and the first of ours that touches decides, with it, whether this is a trigger
      // contact.
      break;
    }
  }
  // Exits first: a collider that left and one that came in the same step are reported in that order.
  std::vector<uint64_t> left;
  for (uint64_t h : touching)
    if (!now.count(h)) left.push_back(h);
  // Built from the full list, disabled colliders included, so that those can still be handed to
  // exit.
  std::map<uint64_t, C*> byHandle;
  for (C* other : all)
    if (other) byHandle[other->handle()] = other;
  // The new state is stored before any callback runs, so a callback that throws does not make the
  // next step repeat the same contacts.
  touching = std::move(now);
  for (uint64_t h : left) {
    auto it = byHandle.find(h);
    // A destroyed collider cannot name its unit any more: nothing to report.
    if (it != byHandle.end()) exit(it->second);
  }
  for (auto& [other, trigger] : entered) enter(other, trigger);
}

}  // namespace

void CollisionListener::OnCollisionUnitEnterInvoke(const std::shared_ptr<UnitEntity>& unitEntity,
                                                   engine::Vec3 position) {
  if (OnCollisionUnitEnter.HasListeners()) OnCollisionUnitEnter.Raise(unitEntity, position);
}
void CollisionListener::OnCollisionUnitExitInvoke(const std::shared_ptr<UnitEntity>& unitEntity) {
  if (OnCollisionUnitExit.HasListeners()) OnCollisionUnitExit.Raise(unitEntity);
}
void CollisionListener::OnCollisionWallInvoke(const std::string& tag, engine::Vec3 position) {
  if (OnCollisionWall.HasListeners()) OnCollisionWall.Raise(tag, position);
}

UnitViewBase* CollisionListener::UnitViewOn(engine::GameObject* go) {
  return go ? go->GetComponent<UnitViewBase>() : nullptr;
}

void CollisionListener3D::FixedUpdate() {
  auto mine = gameObject()->GetComponents<engine::Collider>();
  std::vector<engine::Collider*> all;
  // Copies the pointers first, so the callbacks run after the walk over the registry has finished
  // and not inside it.
  engine::WorldRunner::Get().colliders3D.ForEach([&](engine::Collider* c) { all.push_back(c); });
  Pass(
      mine, all, touching_, [](engine::Collider& a, engine::Collider& b) { return a.Intersects(b); },
      [this](engine::Collider* other, bool trigger) {
        if (trigger) OnTriggerEnter(other);
        else OnCollisionEnter(other);
      },
      [this](engine::Collider* other) { OnTriggerExit(other); });
}

void CollisionListener3D::OnTriggerEnter(engine::Collider* other) {
  Log::Debug("碰撞");
  // A trigger contact reports the point of the other collider closest to this object, while
  // OnCollisionEnter reports this object's own position.
  engine::Vec3 point = other->ClosestPoint(transform()->position());
  if (auto* view = UnitViewOn(other->gameObject())) OnCollisionUnitEnterInvoke(view->mUnitEntity, point);
  else OnCollisionWallInvoke(other->gameObject()->tag, point);
}

void CollisionListener3D::OnTriggerExit(engine::Collider* other) {
  // Only units have an exit event; leaving a wall is silent.
  if (auto* view = UnitViewOn(other->gameObject())) OnCollisionUnitExitInvoke(view->mUnitEntity);
}

void CollisionListener3D::OnCollisionEnter(engine::Collider* other) {
  Log::Debug("碰撞");
  engine::Vec3 point = transform()->position();
  if (auto* view = UnitViewOn(other->gameObject())) OnCollisionUnitEnterInvoke(view->mUnitEntity, point);
  else OnCollisionWallInvoke(other->gameObject()->tag, point);
}

void CollisionListener2D::FixedUpdate() {
  auto mine = gameObject()->GetComponents<engine::Collider2D>();
  std::vector<engine::Collider2D*> all;
  engine::WorldRunner::Get().colliders2D.ForEach([&](engine::Collider2D* c) { all.push_back(c); });
  Pass(
      mine, all, touching_, [](engine::Collider2D& a, engine::Collider2D& b) { return a.IsTouching(b); },
      [this](engine::Collider2D* other, bool trigger) {
        if (trigger) OnTriggerEnter2D(other);
        else OnCollisionEnter2D(other);
      },
      [this](engine::Collider2D* other) { OnTriggerExit2D(other); });
}

void CollisionListener2D::OnTriggerEnter2D(engine::Collider2D* other) {
  engine::Vec2 p = other->ClosestPoint(engine::Vec2(transform()->position()));
  // The closest point is two-dimensional, so its depth is set to 0; OnCollisionEnter2D passes the
  // full position and keeps its z.
  engine::Vec3 point{p.x, p.y, 0};
  if (auto* view = UnitViewOn(other->gameObject())) OnCollisionUnitEnterInvoke(view->mUnitEntity, point);
  else OnCollisionWallInvoke(other->gameObject()->tag, point);
}

void CollisionListener2D::OnTriggerExit2D(engine::Collider2D* other) {
  if (auto* view = UnitViewOn(other->gameObject())) OnCollisionUnitExitInvoke(view->mUnitEntity);
}

void CollisionListener2D::OnCollisionEnter2D(engine::Collider2D* other) {
  engine::Vec3 point = transform()->position();
  if (auto* view = UnitViewOn(other->gameObject())) OnCollisionUnitEnterInvoke(view->mUnitEntity, point);
  else OnCollisionWallInvoke(other->gameObject()->tag, point);
}

// Takes the mask as given, with no conversion by a creator's team as bullets do. The mask is
// stored before subscribing so that the first contact is already filtered by it.
void ColliderBase::InitCollider(GroupType affectGroupType) {
  mAffectGroupType = affectGroupType;
  // The listeners may sit on child objects and keep these handlers, so each handler checks through
  // the Ref that the effect still exists.
  engine::Ref<ColliderBase> self(this);
  for (auto* listener : gameObject()->GetComponentsInChildren<CollisionListener>(true)) {
    listener->OnCollisionUnitExit.Add([self](const std::shared_ptr<UnitEntity>& u) {
      if (auto* s = self.get()) s->CollisionUnitExit(u);
    });
    listener->OnCollisionUnitEnter.Add([self](const std::shared_ptr<UnitEntity>& u, engine::Vec3 p) {
      if (auto* s = self.get()) s->CollisionUnitEnter(u, p);
    });
    listener->OnCollisionWall.Add([self](const std::string& tag, engine::Vec3 p) {
      if (auto* s = self.get()) s->CollisionWall(tag, p);
    });
  }
}

void ColliderBase::CollisionUnitEnter(const std::shared_ptr<UnitEntity>& unitEntity, engine::Vec3 collisionPosition) {
  // The null check matters because a listener passes on the view's mUnitEntity without testing it.
  if (unitEntity && HasGroup(mAffectGroupType, unitEntity->mGroupType))
    OnCollisionUnitEnter.Raise(unitEntity, collisionPosition);
}

void ColliderBase::CollisionUnitExit(const std::shared_ptr<UnitEntity>& unitEntity) {
  if (unitEntity && HasGroup(mAffectGroupType, unitEntity->mGroupType)) OnCollisionUnitExit.Raise(unitEntity);
}

void ColliderBase::CollisionWall(const std::string& tag, engine::Vec3 /*position*/) {
  // Wall events carry the effect's own position; the contact point from the listener is dropped.
  OnCollisionWallEnter.Raise(tag, transform()->position());
}

}  // namespace game::RZ::Combat
