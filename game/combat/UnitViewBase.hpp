// The scene side of a combat unit: the base view with neutral answers. The unit's view
// component reaches the scene only through these operations; animated views override them.
#pragma once
#include <memory>
#include <vector>

#include "engine/assets/AssetRef.hpp"
#include "engine/assets/Template.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "game/battlefield/BuffDataObject.hpp"
#include "game/battlefield/UnitDataObject.hpp"
#include "game/combat/CombatTypes.hpp"
#include "game/core/CustomBehaviour.hpp"

namespace engine {
class Animator;
}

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

// The rigid body of a unit's object. No physics engine moves it; it carries the state the
// runtime sets and reads.
class Rigidbody : public engine::Component {
 public:
  Rigidbody() { receivesFrameCalls_ = false; }
  engine::Vec3 velocity{};
  bool isKinematic = true;
};

class UnitViewBase : public CustomBehaviour {
 public:
  std::shared_ptr<UnitEntity> mUnitEntity;
  engine::AssetRef<UnitDataObject> mUnitData;
  GroupType mGroupType = GroupType::SelfTeam;
  bool mAutoReflashModel = true;
  int32_t mLevel = 0;
  bool mIsSelf = false;
  float mLeftTime = -1;
  engine::GameObject* mModelRoot = nullptr;
  std::vector<std::shared_ptr<AttributeValue>> mAttributeModifyList;
  std::shared_ptr<UnitEntity> mParentUnit;
  int32_t mHp = 0;
  int32_t mMaxHp = 0;
  float mAttackInterval = 0;
  int32_t mAttack = 0;
  float mMoveSpeed = 0;
  float mCritRate = 0;
  int32_t mCritMulti = 0;

  void Update() override;
  void Start() override { InitUnit(); }
  void OnDestroy() override;
  // Creates the unit from mUnitData; a view without unit data or with a unit already creates none.
  virtual void InitUnit();
  virtual void OnInitAfter() {}
  virtual void OnGameStart() {}
  virtual void UpdateMode(const engine::AssetRef<engine::Template>& unitMode, float unitModeScale);
  virtual void SetPosition(engine::Vec3 position);
  // The object's world position with z = 0.
  virtual engine::Vec3 GetPosition();
  virtual void MovePosition(engine::Vec3 position) { SetPosition(position); }
  virtual float GetRaduis() { return 1; }
  virtual engine::GameObject* GetPointGameObject(ViewPointType /*viewPointType*/) { return gameObject(); }
  virtual NavMeshAgent* GetNavMeshAgent();
  virtual Rigidbody* GetRigidbody();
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
  // Mirrors the unit's attributes into the view's fields.
  void UpdateProperty();

 protected:
  std::shared_ptr<UnitDataObject> unitData_;
};

// A named attachment point of a model.
struct ModelPoint {
  ViewPointType mViewPointType = ViewPointType::Root;
  engine::GameObject* mGameObject = nullptr;
};

struct AnimationTime {
  AnimationType mAnimationType = AnimationType::None;
  float mTotalTime = 0;
  float mKeyPointTime = 0;
  float mKeyPointLeftTime() const { return mTotalTime - mKeyPointTime; }
};

// The model settings of an animated unit, on its model.
class AnimationConfig : public engine::Component {
 public:
  AnimationConfig() { receivesFrameCalls_ = false; }
  float mModeRadius = 0.5f;
  std::vector<ModelPoint> mModelPoints;
  AnimationType mDefaultAttack = AnimationType::Attack;
  AnimationType mDefaultRelease = AnimationType::Release;
  std::vector<AnimationTime> mAnimationTimes;

  engine::GameObject* GetModelPoint(ViewPointType viewPointType);
  const AnimationTime* GetAnimationTimeConfig(AnimationType animationType) const;
  AnimationType ConvertAnimationType(AnimationType animationType) const;
  float GetAnimTotalTime(AnimationType animationType) const;
  float GetAnimKeyPointTime(AnimationType animationType) const;
  float GetAnimKeyPointLeftTime(AnimationType animationType) const;
};

// The view of an animated model.
class GameUnitView : public UnitViewBase {
 public:
  engine::Ref<engine::Animator> mAnimator;
  engine::Ref<AnimationConfig> mAnimationConfig;

  void InitUnit() override;
  void UpdateMode(const engine::AssetRef<engine::Template>& unitMode, float unitModeScale) override;
  float GetRaduis() override;
  engine::GameObject* GetPointGameObject(ViewPointType viewPointType) override;
  void PlayAnimation(AnimationType animationType, float speed) override;
  void SetAnimationSpeed(float speed) override;
  float GetAnimTotalTime(AnimationType animationType) override;
  float GetAnimKeyPointTime(AnimationType animationType) override;
  float GetAnimKeyPointLeftTime(AnimationType animationType) override;
  void OnHited() override {}
  void OnDead() override;
  void OnDelete() override;
  void SetVisiable(bool isShow) override;

 private:
  void FindModelParts();
};

}  // namespace game::RZ::Combat
