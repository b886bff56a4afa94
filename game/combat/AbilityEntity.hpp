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

// A buff on a unit. Ending it takes it off the unit and out of every event list.
class BuffAbilityEntity : public AbilityEntity, public IEventHandler {
 public:
  std::shared_ptr<UnitEntity> mCasterUnit;

  std::shared_ptr<BuffDataObject> mBuffData() const { return InitDataAs<BuffDataObject>(mInitData); }
  void EndAbility() override;
  void EventHandler(const std::string& /*eventType*/, const std::shared_ptr<TriggerDataBase>& /*triggerData*/) override {}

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
