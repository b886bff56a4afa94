// Skill casts, single actions, action lists (events) and behaviours as execution entities. An
// execution class is found by the name its configuration class gives (ExecutionRegistry), never
// by a kind number: two configuration classes share one.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "game/battlefield/BuffDataObject.hpp"
#include "game/battlefield/EventData.hpp"
#include "game/battlefield/ExcutionReason.hpp"
#include "game/battlefield/UnitAIDataConfig.hpp"
#include "game/battlefield/DataOnlySkillKinds.hpp"
#include "game/combat/AbilityEntity.hpp"

namespace game::RZ::Combat {

class UnitEntity;

// The context of one run, shared by everything the run starts.
class ExecData {
 public:
  std::shared_ptr<UnitEntity> mBehaviorExcutorUnit;
  std::shared_ptr<UnitEntity> mBehaviorInputUnit;
  std::shared_ptr<UnitEntity> mSkillReleaseUnit;
  std::shared_ptr<UnitEntity> mSkillAttackedUnit;
  std::shared_ptr<UnitEntity> mBuffBindUnit;
  std::shared_ptr<UnitEntity> mBuffTriggerUnit;
  std::shared_ptr<SkillAbilityEntity> mSkillAbilityEntity;
  std::shared_ptr<BuffAbilityEntity> mBuffAbilityEntity;
  engine::Vec3 mInputPoint{};

  std::shared_ptr<UnitEntity> operator[](SkillReleaseSelectUnitType t) const {
    return t == SkillReleaseSelectUnitType::AttackedUnit ? mSkillAttackedUnit : mSkillReleaseUnit;
  }
  std::shared_ptr<UnitEntity> operator[](BehaviorSelectUnitType t) const {
    return t != BehaviorSelectUnitType::ExcutorUnit ? mBehaviorInputUnit : mBehaviorExcutorUnit;
  }
  std::shared_ptr<UnitEntity> operator[](BuffSelectUnitType t) const {
    return t != BuffSelectUnitType::BindUnit ? mBuffTriggerUnit : mBuffBindUnit;
  }
  std::shared_ptr<UnitEntity> GetUnit(const UnitFinder* unitFinder) const;
  float GetNumber(const NumberValue& numberValue, const std::shared_ptr<UnitEntity>& attackUnit,
                  const std::shared_ptr<UnitEntity>& attackedUnit) const;
  engine::Vec3 GetPosition(const std::shared_ptr<UnitEntity>& excutor, const PositionFinder& positionFinder) const;
  float GetDirection(const std::shared_ptr<UnitEntity>& excutor, const DirectionFinder& directionFinder) const;
};

// The init data of action, event and behaviour executions.
struct ExecutionIncomingData {
  std::shared_ptr<ExcutionReason> mIncomingData;
  std::shared_ptr<ExecData> mExecData;
};

// Execution classes by the names the configuration classes give.
class ExecutionRegistry {
 public:
  static void Register(const std::string& name, EntityType type);
  static const EntityType* Find(const std::string& name);
  // Installs the skill ability's execution hook; safe to call again.
  static void Install();
  // An action's execution under the master entity, its executor picked by the action's finder.
  // Throws std::runtime_error for an action class without an execution class.
  static std::shared_ptr<ExecutionEntity> CreateActionExecution(const std::shared_ptr<ActionBase>& action,
                                                                const std::shared_ptr<ExecData>& execData);
  // A behaviour's execution under the behaviour's executor; null for a class without one.
  static std::shared_ptr<ExecutionEntity> CreateBehaviorExecution(const std::shared_ptr<BehaviorBase>& behavior,
                                                                  const std::shared_ptr<ExecData>& execData);
};

class ActionExecutionEntity : public ExecutionEntity {
 public:
  std::shared_ptr<ExecutionIncomingData> mData() const { return InitDataAs<ExecutionIncomingData>(InitData); }
  std::shared_ptr<ExecData> mExecData() const {
    auto d = mData();
    return d ? d->mExecData : nullptr;
  }
  void Executing() override { EndExecute(); }
  virtual void InputAttack() {}
  virtual void InputSkill(const std::shared_ptr<SkillDataObject>& /*skillData*/) {}
};

// An action that moves its executor: it becomes the unit's current move for its lifetime.
class ActionMotionExecutionEntity : public ActionExecutionEntity {
 public:
  engine::Task<bool> BeginExecute() override;
  void OnDestroy() override;
  virtual void FixedUpdate(float /*dt*/) {}

 private:
  int64_t fixedToken_ = 0;
};

class ActionExecution_WaitTime : public ActionExecutionEntity {
 public:
  std::shared_ptr<Action_WaitTime> mActionData() const {
    auto d = mData();
    return d ? std::dynamic_pointer_cast<Action_WaitTime>(d->mIncomingData) : nullptr;
  }
  void Executing() override;
};

class SkillExecution : public ExecutionEntity {
 public:
  std::shared_ptr<UnitEntity> mInputTarget;
  engine::Vec3 mInputPoint{};
  bool mIsInSkillAfter = false;

  std::shared_ptr<SkillAbilityEntity> mSkillAbility() const { return InitDataAs<SkillAbilityEntity>(InitData); }
  std::shared_ptr<SkillDataObject> mSkillData() const {
    auto a = mSkillAbility();
    return a ? a->mSkillData() : nullptr;
  }
  void Awake(const std::any& initData) override;
  void OnDestroy() override;
  void Executing() override;
  virtual void PlayAnimation() {}
  virtual void SkillExecuting() {}
  virtual void InputAttack() {}
  virtual void InputSkill(const std::shared_ptr<SkillDataObject>& /*skillData*/) {}

  std::shared_ptr<ExecutionEntity> CreateEventExecution(const std::shared_ptr<EventData>& eventData,
                                                        const std::shared_ptr<UnitEntity>& executor,
                                                        const std::shared_ptr<UnitEntity>& targetUnit,
                                                        engine::Vec3 targetPosition);
  engine::Task<bool> EndExecuteWithSkillAfter();
  void FinishedAction();
  void ShowDamageRange(engine::Vec3 /*position*/, float /*rotation*/, const DamageRangeConfig& /*config*/) {}

 protected:
  virtual engine::Task<bool> WaitSkillBefore() { return engine::Task<bool>::FromResult(true); }
  virtual engine::Task<bool> WaitSkillAfter() { return engine::Task<bool>::FromResult(true); }
  void ReleaseReferences() override;
};

class SkillExecution_ActionList : public SkillExecution {
 public:
  std::shared_ptr<SkillConfig_ActionList> mSkillConfig;
  std::shared_ptr<ExecutionEntity> mCurExecutionEntity;

  void Awake(const std::any& initData) override;
  void OnDestroy() override;
  void SkillExecuting() override;

 protected:
  void ReleaseReferences() override;
};

// Runs an event's action list to its end, one action after the other, as a loop: each action
// handled without a wait is counted, and a run that passes kMaxActionsWithoutWait in one go (a
// tag and goto loop with nothing that waits) is ended with an error instead of spinning.
class EventExecution : public ExecutionEntity {
 public:
  static constexpr int kMaxActionsWithoutWait = 1000;
  std::vector<std::shared_ptr<ActionBase>> mActionList;
  std::vector<std::shared_ptr<ActionBase>> mActionListBak;
  std::shared_ptr<ExecutionEntity> mCurActionExecution;

  std::shared_ptr<ExecutionIncomingData> mExecutionIncomingData() const {
    return InitDataAs<ExecutionIncomingData>(InitData);
  }
  std::shared_ptr<EventData> mEventData() const;
  std::shared_ptr<ExecData> mExecData() const;

  void Executing() override;
  void OnDestroy() override;
  bool GotoTag(const std::string& tagId);
  static std::shared_ptr<ActionBase> GetActionBaseByTag(const std::vector<std::shared_ptr<ActionBase>>& list,
                                                        const std::string& tagId);
  void UpdateEventList(int64_t startUniqueId);
  static std::shared_ptr<ActionBase> GetNewEventList(std::vector<std::shared_ptr<ActionBase>>& newEventList,
                                                     const std::vector<std::shared_ptr<ActionBase>>& queryEventlist,
                                                     int64_t uniqueId);

 protected:
  void ReleaseReferences() override;

 private:
  // Handles actions until one has to be waited for (then resumes from its completion) or the
  // list ends.
  void ExecNextAction();
  // True when the run waits for the action; it then resumes through ResumeAfter.
  bool ExecAction(const std::shared_ptr<ActionBase>& action);
  void ResumeAfter(const std::shared_ptr<ActionBase>& action);
  void FinishAction(const std::shared_ptr<ActionBase>& action);
  std::string Describe() const;
};

class BehaviorExecutionEntity : public ExecutionEntity {
 public:
  std::shared_ptr<ExecutionIncomingData> mExecutionIncomingData() const {
    return InitDataAs<ExecutionIncomingData>(InitData);
  }
  std::shared_ptr<BehaviorBase> mBehaviorBase() const {
    auto d = mExecutionIncomingData();
    return d ? std::dynamic_pointer_cast<BehaviorBase>(d->mIncomingData) : nullptr;
  }
  std::shared_ptr<ExecData> mExecData() const {
    auto d = mExecutionIncomingData();
    return d ? d->mExecData : nullptr;
  }
};

class BehaviorNormalExecution : public BehaviorExecutionEntity {
 public:
  std::shared_ptr<ExecutionEntity> mCurExecutionEntity;
  std::shared_ptr<BehaviorNormal> mBehaviorData() const {
    return std::dynamic_pointer_cast<BehaviorNormal>(mBehaviorBase());
  }
  void Executing() override;
  void OnDestroy() override;

 protected:
  void ReleaseReferences() override;
};

}  // namespace game::RZ::Combat
