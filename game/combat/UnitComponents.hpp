// The components every combat unit carries: attributes, attack cooldown, events, behaviour,
// motion, the door to its scene view, and the AI.
#pragma once
#include <cfloat>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "game/battlefield/BuffDataObject.hpp"
#include "game/battlefield/UnitAIDataConfig.hpp"
#include "game/combat/CombatTypes.hpp"
#include "game/combat/Entity.hpp"
#include "game/combat/UnitViewBase.hpp"

namespace game::RZ::Combat {

class UnitEntity;
class ExecutionEntity;

// Whole-number attributes with a five-part composition per total. Arithmetic runs in 64 bits and
// saturates to the 32-bit range, so extreme parts give the nearest representable value.
class AttributeComponent : public Component {
 public:
  std::map<int32_t, int32_t> NumericDic;
  std::weak_ptr<UnitEntity> mOwnerUnit;
  float mAttackInterval = 2;

  void Setup(const std::any& initData) override;
  int32_t operator[](AttributeType key) const { return GetByKey(key); }
  void Set(AttributeType key, int32_t value);
  int32_t GetByKey(AttributeType key) const { return GetByKey(static_cast<int32_t>(key)); }
  int32_t GetByKey(int32_t key) const;
  // Recomputes the total of a part code; totals and Hp are left alone.
  void Update(AttributeType numericType);
  using Component::Update;
  // Positive heals, negative damages; nothing for an immune unit or one at Hp 0 or below.
  void AddHP(int32_t hp);

  static int32_t SaturateToInt(int64_t v);
  // Every attribute code in declaration order (Hp, each total with its five parts, Max).
  static const std::vector<AttributeType>& AllTypes();
};

class AttackComponent : public Component {
 public:
  float mAttackIntervalTime = 0;
  void Update(float dt) override;
  void SetCoolTime(float interval) { mAttackIntervalTime = interval; }
  void ResetCoolTime() { mAttackIntervalTime = 2; }
  float GetTotalCoolTime() const { return 2; }
  void ClearCoolTime() { mAttackIntervalTime = 0; }
};

class EventComponent : public Component {
 public:
  std::map<std::string, std::vector<IEventHandler*>> mListen;

  void AddListener(const std::string& eventType, IEventHandler* handler);
  void RemoveListener(const std::string& eventType, IEventHandler* handler);
  void RemoveAllListener(IEventHandler* handler);
  // Last handler first; a handler may remove itself while called.
  void TriggerEvent(const std::string& eventType, const std::shared_ptr<TriggerDataBase>& triggerData);
  void AddListener(EventTriggerType t, IEventHandler* h) { AddListener(EventTriggerTypeName(t), h); }
  void RemoveListener(EventTriggerType t, IEventHandler* h) { RemoveListener(EventTriggerTypeName(t), h); }
  void TriggerEvent(EventTriggerType t, const std::shared_ptr<TriggerDataBase>& d) {
    TriggerEvent(EventTriggerTypeName(t), d);
  }
};

class BehaviorComponent : public Component {
 public:
  std::shared_ptr<ExecutionEntity> mCurBehaviorExection;
  int32_t mBehaviorLockCount = 0;

  void Update(float /*dt*/) override {}
  virtual void AddBehaviorLock(bool isStopCurAction);
  virtual void RemoveBehaviorLock() { --mBehaviorLockCount; }
  virtual void StopBehavior();
  bool mIsCurBehaviorValid() const;
  bool IsBehaviorLocked() const { return mBehaviorLockCount > 0; }
};

class MotionComponent : public Component {
 public:
  // The running move (a motion execution).
  std::shared_ptr<ExecutionEntity> mCurMoveExecution;
  bool mIsMoveLocked = false;

  NavMeshAgent* mNavMeshAgent();
  bool IsEnableNav() { return mNavMeshAgent() != nullptr; }
  bool ApplyMove(const std::shared_ptr<ExecutionEntity>& execution);
  void UnApplyMove() { mCurMoveExecution = nullptr; }
  void StopMove();
  void SetNavStop(bool isStop);
  bool IsNavFinished();
  void Move(engine::Vec3 offset);
  void MovePosition(engine::Vec3 position);
  void SetObstacleAvoidanceEnable(bool isEnable);

 private:
  engine::Ref<NavMeshAgent> _navMeshAgent;
};

// Its init data is the unit's view (a UnitViewBase*).
class UnitViewComponent : public Component {
 public:
  void Setup(const std::any& initData) override;
  void OnDestroy() override;
  UnitViewBase* View() const { return view_.get(); }
  std::shared_ptr<UnitEntity> OwnerUnit() const;

  void SetPosition(engine::Vec3 position);
  engine::Vec3 GetPosition();
  void MovePosition(engine::Vec3 position);
  virtual void SetRotation(float eulerAngel);
  float GetRotation();
  float GetRaduis();
  engine::GameObject* GetPointGameObject(ViewPointType viewPointType);
  void UpdateMode(const engine::AssetRef<engine::Template>& unitMode, float unitModeScale);
  NavMeshAgent* GetNavMeshAgent();
  void SetAnimationSpeed(float speed);
  float GetAnimTotalTime(AnimationType animationType);
  float GetAnimKeyPointTime(AnimationType animationType);
  float GetAnimKeyPointLeftTime(AnimationType animationType);
  void OnHited();
  void OnDead();
  void OnDelete();
  void SetVisiable(bool isShow);
  // Nothing for a dead unit (except Dead) or while its animation is locked.
  void PlayAnimation(AnimationType animationType, float speed);

 private:
  engine::Ref<UnitViewBase> view_;
};

class AIComponent : public Component {
 public:
  std::shared_ptr<UnitEntity> mTargetUnit;
  std::shared_ptr<UnitAIDataConfig> mAIData;
  bool mAIEnable = true;

  void Setup(const std::any& initData) override;
  void Update(float dt) override;
  void OnDestroy() override;
  // The battle context's fixed step: both caches are dropped.
  void FixedUpdate(float dt);
  // Border distance to the target (x-z plane, both radii off); the largest float without one.
  float mTargetDistance();
  // Centre distance to the nearest enemy; the largest float without one.
  float mEnemyDistance();

 protected:
  // The decision step; this runtime makes no decision.
  virtual void UpdateAI(float /*dt*/) {}

 private:
  std::shared_ptr<UnitEntity> Owner() const { return GetEntity<UnitEntity>(); }
  float _targetDistance = FLT_MAX;
  float _enemyDistance = FLT_MAX;
  int64_t fixedListener_ = 0;
};

class DefaultAIComponent : public AIComponent {};

}  // namespace game::RZ::Combat
