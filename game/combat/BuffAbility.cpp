/*
 * Runs a buff on its owner unit: activation raises a status count, changes attributes, attaches
 * child buffs, creates expand abilities and starts events. Ending it reverses the status and
 * attribute changes and destroys the children and expand abilities, with applied_ pairing the two
 * so that nothing is undone that was not applied. Events reach ExecEvent at once on activation,
 * from a scheduler, or by name through EventHandler, and each run becomes an EventExecution.
 * Expand abilities start executions as well, but sit under the unit and limit how often they
 * respond.
 */
#include <string>

#include "game/combat/AbilityEntity.hpp"
#include "game/combat/Executions.hpp"
#include "game/combat/UnitComponents.hpp"
#include "game/combat/UnitEntity.hpp"
#include "game/core/Log.hpp"

namespace game::RZ::Combat {

void BuffAbilityEntity::Awake(const std::any& initData) {
  AbilityEntity::Awake(initData);
  if (auto data = mBuffData()) mLifeTime = data->DefaultContinueTime;
}

void BuffAbilityEntity::Update(float dt) {
  Entity::Update(dt);
  // A lifetime of zero or less at this point means the buff has no time limit, so it is left
  // alone. IsDisposed is tested after the base update because that call may already have ended the
  // buff.
  if (IsDisposed || mLifeTime <= 0) return;
  mLifeTime -= dt;
  // With 0.5 s left and steps of 0.3 s, the first step leaves 0.2 and the second reaches -0.1 and
  // destroys the buff.
  if (mLifeTime <= 0) Entity::Destroy(shared_from_this());
}

// Applies the attribute list with sign 1 and takes it back with sign -1. A Reduce of 30 turns 100
// into 70 on activation, and the same entry turns 70 back into 100 at the end.
void BuffAbilityEntity::ModifyAttributes(int32_t sign) {
  auto data = mBuffData();
  auto owner = mOwnerUnit();
  if (!data || !owner || !owner->mAttributeComponent) return;
  auto& attributes = *owner->mAttributeComponent;
  for (auto& modify : data->AttributeModifyList) {
    if (!modify) continue;
    int64_t delta;
    if (modify->OperatorType == OperatorType::Increase) delta = modify->Value;
    else if (modify->OperatorType == OperatorType::Reduce) delta = -static_cast<int64_t>(modify->Value);
    else {
      Log::Warning("属性修改只支持加减: buff=" + data->Name);
      continue;
    }
    // The sum is formed in 64 bits, so it can pass the int range before SaturateToInt brings it
    // back.
    int64_t now = attributes[modify->NumericType];
    attributes.Set(modify->NumericType, AttributeComponent::SaturateToInt(now + sign * delta));
  }
}

void BuffAbilityEntity::ActivateAbility() {
  auto data = mBuffData();
  auto owner = mOwnerUnit();
  if (!data || !owner || applied_) return;
  // Set before any effect runs, so a nested call returns at the check above. A call without data
  // or owner leaves it false and can be repeated later.
  applied_ = true;
  Log::Debug("添加buff:" + data->Name);
  if (data->StatusType != StatusType::None) owner->ChangeStatusCounts(data->StatusType, 1);
  ModifyAttributes(1);
  for (auto& ref : data->ChildBuffList) {
    auto childData = ref.Load();
    if (!childData) continue;
    auto child = owner->AttachBuffAbility(childData);
    // The caster must be in place before the child activates, since the child's immediate events
    // read it.
    child->mCasterUnit = mCasterUnit;
    mChildBuffs.push_back(child);
    child->ActivateAbility();
  }
  auto self = std::static_pointer_cast<BuffAbilityEntity>(shared_from_this());
  for (auto& config : data->BuffExpandAbilityList) {
    if (!config) continue;
    auto expand = BuffExpandAbilityEntity::CreateExecution(config, owner, self);
    expand->ActivateAbility();
    mBuffExpandAbilityList.push_back(expand);
  }
  for (auto& event : data->EventDataList) {
    if (!event) continue;
    if (event->EventExecType == EventExecType::Now) {
      ExecEvent(event);
    } else if (event->EventExecType == EventExecType::Interval) {
      // The scheduled closure holds the buff weakly, so a pending timer does not keep it alive,
      // and a tick after its end does nothing.
      std::weak_ptr<Entity> weak = self;
      StartScheduler(
          [weak, event] {
            auto buff = std::static_pointer_cast<BuffAbilityEntity>(weak.lock());
            if (buff && !buff->IsDisposed) buff->ExecEvent(event);
          },
          event->ExecInterval, -1);
    }
  }
}

void BuffAbilityEntity::EndAbility() {
  if (IsDisposed || !applied_) return;
  // Cleared first, so a nested call during the teardown below cannot take the effects back twice.
  applied_ = false;
  auto data = mBuffData();
  auto owner = mOwnerUnit();
  // The list is moved to a local so that code run by Destroy cannot change the vector being
  // walked.
  auto children = std::move(mChildBuffs);
  mChildBuffs.clear();
  for (auto& child : children) Entity::Destroy(child);
  if (owner && data && data->StatusType != StatusType::None) owner->ChangeStatusCounts(data->StatusType, -1);
  ModifyAttributes(-1);
  auto expands = std::move(mBuffExpandAbilityList);
  mBuffExpandAbilityList.clear();
  for (auto& expand : expands) Entity::Destroy(expand);
  if (owner) {
    if (owner->mEventComponent) owner->mEventComponent->RemoveAllListener(this);
    owner->UnAttackBuffAbility(this);
  }
  if (data) Log::Debug("移除buff:" + data->Name);
}

void BuffAbilityEntity::EventHandler(const std::string& eventType, const std::shared_ptr<TriggerDataBase>& /*data*/) {
  auto data = mBuffData();
  if (!data) return;
  // Works on a copy of the list and checks IsDisposed before each entry, because an event may end
  // this buff.
  auto events = data->EventDataList;
  for (auto& event : events) {
    if (IsDisposed) return;
    if (event && event->EventExecType == EventExecType::Event &&
        EventTriggerTypeName(static_cast<EventTriggerType>(event->EventTriggerType)) == eventType)
      ExecEvent(event);
  }
}

// The execution is a child of the buff. Its executor is set after creation, so it has to be
// assigned before BeginExecute.
void BuffAbilityEntity::ExecEvent(const std::shared_ptr<EventData>& eventData) {
  auto exec = std::make_shared<ExecData>();
  exec->mBuffAbilityEntity = std::static_pointer_cast<BuffAbilityEntity>(shared_from_this());
  exec->mBuffBindUnit = mOwnerUnit();
  exec->mBuffTriggerUnit = mCasterUnit;
  auto incoming = std::make_shared<ExecutionIncomingData>(ExecutionIncomingData{eventData, exec});
  auto execution = CreateChild<EventExecution>(incoming);
  execution->mExecutor = exec->mBuffBindUnit;
  auto ignored = execution->BeginExecute();
}

void BuffAbilityEntity::ReleaseReferences() {
  AbilityEntity::ReleaseReferences();
  mCasterUnit = nullptr;
  mChildBuffs.clear();
  mBuffExpandAbilityList.clear();
}

std::shared_ptr<BuffExpandAbilityEntity> BuffExpandAbilityEntity::CreateExecution(
    const std::shared_ptr<BuffExpandAbilityConfigBase>& config, const std::shared_ptr<UnitEntity>& excutor,
    const std::shared_ptr<BuffAbilityEntity>& buffAbility) {
  // The parent is the unit, not the buff, which is why the buff keeps its own list and destroys
  // these entities in EndAbility.
  auto expand = Entity::CreateWithParent<BuffExpandAbilityEntity>(excutor, config);
  expand->mBuffAbility = buffAbility;
  return expand;
}

void BuffExpandAbilityEntity::ActivateAbility() {
  if (mBuffAbility) mLevel = mBuffAbility->mLevel;
}

void BuffExpandAbilityEntity::Update(float dt) {
  Entity::Update(dt);
  if (mTriggerIntervalTime > 0) mTriggerIntervalTime -= dt;
}

// Drops events while the interval is still counting down. With an interval of 2 s, an event at 0 s
// is handled, one at 1.5 s is ignored and one at 2.5 s is handled again.
void BuffExpandAbilityEntity::EventHandler(const std::string& eventType,
                                           const std::shared_ptr<TriggerDataBase>& triggerData) {
  if (mTriggerIntervalTime > 0) return;
  ExecEventHandler(eventType, triggerData);
  auto config = mConfig();
  mTriggerIntervalTime = config ? config->mTriggerIntervalTime : 0;
}

void BuffExpandAbilityEntity::ExecEvent(const std::shared_ptr<EventData>& eventData) {
  auto owner = mOwnerUnit();
  if (!owner || !mBuffAbility) return;
  auto exec = std::make_shared<ExecData>();
  exec->mBuffAbilityEntity = mBuffAbility;
  exec->mBuffBindUnit = owner;
  exec->mBuffTriggerUnit = mBuffAbility->mCasterUnit;
  auto incoming = std::make_shared<ExecutionIncomingData>(ExecutionIncomingData{eventData, exec});
  // Under the unit, so the run outlives the buff.
  auto execution = owner->CreateChild<EventExecution>(incoming);
  execution->mExecutor = owner;
  auto ignored = execution->BeginExecute();
}

void BuffExpandAbilityEntity::ReleaseReferences() {
  AbilityEntity::ReleaseReferences();
  // The buff lists this ability and this ability points back at the buff, so both sides let go on
  // release.
  mBuffAbility = nullptr;
}

}  // namespace game::RZ::Combat
