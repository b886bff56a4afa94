// The scene side of a combat unit: the base view with neutral answers. The unit's view
// component reaches the scene only through these operations; animated views override them.
#pragma once
#include <memory>

#include "engine/assets/AssetRef.hpp"
#include "engine/assets/Template.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "game/combat/CombatTypes.hpp"
#include "game/core/CustomBehaviour.hpp"

namespace game::RZ::Combat {

class UnitEntity;

// The navigation agent of a unit's object. Nothing moves units along paths here; the agent only
// carries the state the motion component sets and reads.
class NavMeshAgent : public engine::Component {
 public:
  NavMeshAgent() { receivesFrameCalls_ = false; }
  bool isStopped = false;
  engine::Vec3 velocity{};
  bool pathPending = false;
  float remainingDistance = 0;
  float radius = 0.5f;
  // 0 none, 1 the lowest-quality avoidance.
  int obstacleAvoidanceType = 0;
};

class UnitViewBase : public CustomBehaviour {
 public:
  std::shared_ptr<UnitEntity> mUnitEntity;

  virtual void InitUnit() {}
  virtual void OnInitAfter() {}
  virtual void OnGameStart() {}
  virtual void UpdateMode(const engine::AssetRef<engine::Template>& /*unitMode*/, float /*unitModeScale*/) {}
  virtual void SetPosition(engine::Vec3 position);
  // The object's world position with z = 0.
  virtual engine::Vec3 GetPosition();
  virtual void MovePosition(engine::Vec3 position) { SetPosition(position); }
  virtual float GetRaduis() { return 1; }
  virtual engine::GameObject* GetPointGameObject(ViewPointType /*viewPointType*/) { return gameObject(); }
  virtual NavMeshAgent* GetNavMeshAgent();
  virtual void PlayAnimation(AnimationType /*animationType*/, float /*speed*/) {}
  virtual void SetAnimationSpeed(float /*speed*/) {}
  virtual float GetAnimTotalTime(AnimationType /*animationType*/) { return 0; }
  virtual float GetAnimKeyPointTime(AnimationType /*animationType*/) { return 0; }
  virtual float GetAnimKeyPointLeftTime(AnimationType /*animationType*/) { return 0; }
  virtual void OnHited() {}
  virtual void OnDead() {}
  virtual void OnDelete() {}
  virtual void SetVisiable(bool /*isShow*/) {}

  // Turns about the vertical axis, except while the unit's animation is locked.
  void SetRotation(float eulerAngel);
  float GetRotation();
};

}  // namespace game::RZ::Combat
