#include "game/combat/UnitViewBase.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/combat/UnitEntity.hpp"
#include "game/core/MathHelper.hpp"

namespace game::RZ::Combat {

void UnitViewBase::SetPosition(engine::Vec3 position) { transform()->SetPosition(position); }

engine::Vec3 UnitViewBase::GetPosition() {
  auto p = transform()->position();
  return {p.x, p.y, 0};
}

NavMeshAgent* UnitViewBase::GetNavMeshAgent() { return gameObject()->GetComponent<NavMeshAgent>(); }

void UnitViewBase::SetRotation(float eulerAngel) {
  if (mUnitEntity && mUnitEntity->mIsLockAnimation()) return;
  MathHelper::SetRotation(gameObject(), eulerAngel);
}

float UnitViewBase::GetRotation() { return MathHelper::GetRotation(gameObject()); }

}  // namespace game::RZ::Combat
