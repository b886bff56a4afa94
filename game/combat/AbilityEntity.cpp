/*
 * Runs a unit's skills and the executions created from them. An activated skill takes its waking
 * cooldown and puts its child buffs on the owner; ending it destroys those buffs. CreateExecution
 * goes through ExecutionFactory. BeginExecute hands out a task and leaves Executing to the
 * scheduler, and EndExecute destroys the entity, whose OnDestroy answers a still open task with
 * false.
 */
#include "game/combat/AbilityEntity.hpp"

#include "engine/core/Log.hpp"
#include "game/battlefield/SkillConfigBase.hpp"
#include "game/combat/UnitComponents.hpp"
#include "game/combat/UnitEntity.hpp"
#include "game/core/Log.hpp"

namespace game::RZ::Combat {

std::shared_ptr<UnitEntity> AbilityEntity::mOwnerUnit() const { return GetParent<UnitEntity>(); }

void SkillAbilityEntity::Update(float dt) {
  Entity::Update(dt);
  // The last step may overshoot: 0.01 left minus a dt of 0.02 gives -0.01, so ready means 0 or
  // less, not exactly 0.
  if (mCooldownTime > 0) mCooldownTime -= dt;
}

void SkillAbilityEntity::ActivateAbility() {
  auto data = mSkillData();
  if (!data) return;
  Log::Debug("添加技能:" + data->Name);
  mCooldownTime = data->AwakeColdTime;
  auto owner = mOwnerUnit();
  if (!owner) return;
  for (auto& ref : data->ChildBuffs) {
    auto buffData = ref.Load();
    if (!buffData) continue;
    auto buff = owner->AttachBuffAbility(buffData);
    buff->mCasterUnit = owner;
    // Caster and list entry are set before activation, so code run by it already sees both.
    mChildBuffList.push_back(buff);
    buff->ActivateAbility();
  }
}

void SkillAbilityEntity::EndAbility() {
  if (auto data = mSkillData()) Log::Debug("移除技能:" + data->Name);
  // Taken out first, so anything the destruction triggers finds mChildBuffList empty.
  auto buffs = std::move(mChildBuffList);
  mChildBuffList.clear();
  for (auto& buff : buffs) Entity::Destroy(buff);
}

std::shared_ptr<Entity> SkillAbilityEntity::CreateExecution() {
  auto data = mSkillData();
  auto owner = mOwnerUnit();
  if (!data || !data->SkillTemplateConfig || !owner || !ExecutionFactory) return nullptr;
  return ExecutionFactory(*data->SkillTemplateConfig, owner,
                          std::static_pointer_cast<SkillAbilityEntity>(shared_from_this()));
}

void SkillAbilityEntity::ReleaseReferences() {
  AbilityEntity::ReleaseReferences();
  mChildBuffList.clear();
}

engine::Task<bool> ExecutionEntity::BeginExecute() {
  mIsInited = true;
  mCompletionTask = std::make_shared<engine::TaskCompletionSource<bool>>();
  auto task = mCompletionTask->task();
  StartSchedulerOnce(
      [this] {
        // An EndExecute before this callback runs clears mIsInited, and Executing is then skipped.
        if (!mIsInited) return;
        mIsEnded = false;
        Executing();
      },
      0);
  return task;
}

void ExecutionEntity::EndExecute() {
  if (!mIsInited) return;
  mIsEnded = true;
  mIsInited = false;
  Entity::Destroy(shared_from_this());
}

void ExecutionEntity::OnDestroy() {
  if (IsDisposed) {
    engine::Log::Warning("重复销毁执行器");
    return;
  }
  mIsEnded = true;
  // Moved out before answering, so a continuation that comes back here finds no source; a result
  // set earlier stands.
  if (auto source = std::move(mCompletionTask)) source->TrySetResult(false);
  mCompletionTask = nullptr;
}

void ExecutionEntity::ReleaseReferences() {
  Entity::ReleaseReferences();
  mExecutor = nullptr;
  mCompletionTask = nullptr;
}

}  // namespace game::RZ::Combat
