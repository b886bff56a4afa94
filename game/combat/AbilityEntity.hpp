// What a unit has (abilities: skills, buffs) and what it does over time (executions), both
// children of the unit entity.
#pragma once
#include <memory>
#include <vector>

#include "engine/routine/Task.hpp"
#include "game/battlefield/BuffDataObject.hpp"
#include "game/battlefield/SkillDataObject.hpp"
#include "game/combat/CombatTypes.hpp"
#include "game/combat/Entity.hpp"

namespace game::RZ::Combat {

class UnitEntity;
class BuffAbilityEntity;
class SkillAbilityEntity;

class AbilityEntity : public Entity {
 public:
  bool mEnable = true;
  // The ability's configuration (a skill or buff data asset).
  std::any mInitData;

  void Awake(const std::any& initData) override { mInitData = initData; }
  void OnDestroy() override { EndAbility(); }
  virtual void ActivateAbility() {}
  virtual void EndAbility() {}
  std::shared_ptr<UnitEntity> mOwnerUnit() const;
};

// A buff on a unit: while active it raises status counts, shifts attributes, carries child
// buffs and expansion abilities and runs its events; its end undoes exactly what its activation did.
class BuffExpandAbilityEntity;
class BuffAbilityEntity : public AbilityEntity, public IEventHandler {
 public:
  std::shared_ptr<UnitEntity> mCasterUnit;
  bool mIsTanlent = false;
  std::vector<std::shared_ptr<BuffAbilityEntity>> mChildBuffs;
  std::vector<std::shared_ptr<BuffExpandAbilityEntity>> mBuffExpandAbilityList;
  // Seconds left; 0 or less: no limit.
  float mLifeTime = -1;
  int32_t mLevel = 1;

  std::shared_ptr<BuffDataObject> mBuffData() const { return InitDataAs<BuffDataObject>(mInitData); }
  void Awake(const std::any& initData) override;
  void Update(float dt) override;
  void ActivateAbility() override;
  void EndAbility() override;
  void EventHandler(const std::string& eventType, const std::shared_ptr<TriggerDataBase>& triggerData) override;
  void ExecEvent(const std::shared_ptr<EventData>& eventData);

 protected:
  void ReleaseReferences() override;

 private:
  // Set by the activation, cleared by the end: an end without an activation changes nothing.
  bool applied_ = false;
  void ModifyAttributes(int32_t sign);
};

// The base of an expansion ability a buff carries: a reaction to combat events with a cooldown.
class BuffExpandAbilityEntity : public AbilityEntity, public IEventHandler {
 public:
  std::shared_ptr<BuffAbilityEntity> mBuffAbility;
  float mTriggerIntervalTime = 0;
  int32_t mLevel = 1;

  std::shared_ptr<BuffExpandAbilityConfigBase> mConfig() const {
    return InitDataAs<BuffExpandAbilityConfigBase>(mInitData);
  }
  void Update(float dt) override;
  void ActivateAbility() override;
  void EventHandler(const std::string& eventType, const std::shared_ptr<TriggerDataBase>& triggerData) override;
  virtual void ExecEventHandler(const std::string& /*eventType*/, const std::shared_ptr<TriggerDataBase>& /*data*/) {}
  void ExecEvent(const std::shared_ptr<EventData>& eventData);
  // The expansion of a configuration as a child of the executor.
  static std::shared_ptr<BuffExpandAbilityEntity> CreateExecution(
      const std::shared_ptr<BuffExpandAbilityConfigBase>& config, const std::shared_ptr<UnitEntity>& excutor,
      const std::shared_ptr<BuffAbilityEntity>& buffAbility);

 protected:
  void ReleaseReferences() override;
};

// Creates a skill's execution under its owner for a skill template class; filled by the
// execution library. Returns null for a template with no combat execution.
using SkillExecutionFactory =
    std::function<std::shared_ptr<Entity>(const SkillConfigBase& config, const std::shared_ptr<UnitEntity>& executor,
                                          const std::shared_ptr<SkillAbilityEntity>& skill)>;

class SkillAbilityEntity : public AbilityEntity {
 public:
  float mCooldownTime = 0;
  std::vector<std::shared_ptr<BuffAbilityEntity>> mChildBuffList;
  int32_t mLevel = 1;

  std::shared_ptr<SkillDataObject> mSkillData() const { return InitDataAs<SkillDataObject>(mInitData); }
  void Update(float dt) override;
  void ActivateAbility() override;
  void EndAbility() override;
  // The skill's execution from its template, a child of the owner; null without a factory.
  std::shared_ptr<Entity> CreateExecution();

  static inline SkillExecutionFactory ExecutionFactory;

 protected:
  void ReleaseReferences() override;
};

class ExecutionEntity : public Entity {
 public:
  std::shared_ptr<UnitEntity> mExecutor;
  std::shared_ptr<engine::TaskCompletionSource<bool>> mCompletionTask;
  bool mIsEnded = true;
  bool mIsInited = false;

  // Starts at the next update; answers true only when a subclass completes it with true.
  virtual engine::Task<bool> BeginExecute();
  virtual void Executing() {}
  void EndExecute();
  void OnDestroy() override;

 protected:
  void ReleaseReferences() override;
};

}  // namespace game::RZ::Combat
