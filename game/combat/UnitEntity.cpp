/*
 * Builds a combat unit from its data asset and runs it until it leaves the battle. Awake adds the
 * components before it attaches and activates the asset's skills and buffs, so those abilities
 * find the components in place. Update then watches the death flag and the life time; both endings
 * go through Leave, which halts the unit, takes it out of the battle context and schedules its
 * destruction. Position, rotation and event calls are forwarded to components and do nothing, or
 * give zero, while the component is null.
 */
#include "game/combat/UnitEntity.hpp"

#include <algorithm>

#include "game/combat/AbilityEntity.hpp"
#include "game/combat/BattleContext.hpp"
#include "game/combat/UnitComponents.hpp"

namespace game::RZ::Combat {

void UnitEntity::Awake(const std::any& initData) {
  for (auto status : kAllStatusTypes) mBuffStatusCounts.try_emplace(status, 0);
  mUnitDataObject = InitDataAs<UnitDataObject>(initData);
  mAttributeComponent = AddComponent<AttributeComponent>();
  mEventComponent = AddComponent<EventComponent>();
  mAttackComponent = AddComponent<AttackComponent>();
  mMotionComponent = AddComponent<MotionComponent>();
  auto* context = BattleContext::Instance;
  ComponentType ai = context ? context->mAIComponentType : ComponentType::Of<DefaultAIComponent>();
  ComponentType behavior = context ? context->mBehaviorComponentType : ComponentType::Of<BehaviorComponent>();
  // The cast gives null if the context's type is not an AIComponent; the behaviour cast below
  // works the same way, so both pointers need a test before use.
  mAIComponent = std::dynamic_pointer_cast<AIComponent>(AddComponent(ai));
  mBehaviorComponent = std::dynamic_pointer_cast<BehaviorComponent>(AddComponent(behavior));
  if (context)
    for (auto& extra : context->mExpandComponentList) AddComponent(extra);
  // Without a data asset the unit still has its components, but no skills or buffs.
  if (!mUnitDataObject) return;
  // The normal attack goes through AttachSkillAbility too, so it is also an entry of mSkillList
  // and GetSkillAbility can find it.
  if (auto attack = mUnitDataObject->DefaultNormalAttack.Load()) {
    mNormalAttackSKill = AttachSkillAbility(attack);
    mNormalAttackSKill->ActivateAbility();
  }
  for (auto& ref : mUnitDataObject->SkillList)
    if (auto data = ref.Load()) AttachSkillAbility(data)->ActivateAbility();
  for (auto& ref : mUnitDataObject->BuffList)
    if (auto data = ref.Load()) AttachBuffAbility(data)->ActivateAbility();
}

// The base update runs even for a unit that is already leaving; the flag only stops a second
// departure. Death is tested before the life time, so a unit that dies on its last tick leaves as
// dead.
void UnitEntity::Update(float dt) {
  Entity::Update(dt);
  if (mIsDestorying) return;
  if (mIsDead) {
    OnDead();
    return;
  }
  // A life time of zero or below at the start means no limit. With 0.05 left and a dt of 0.1 the
  // value drops to -0.05 and the unit is deleted in this same call.
  if (mLeftTime > 0) {
    mLeftTime -= dt;
    if (mLeftTime <= 0) OnDelete();
  }
}

void UnitEntity::OnDead() { Leave(true); }
void UnitEntity::OnDelete() { Leave(false); }

void UnitEntity::Leave(bool dead) {
  // Set first, so that later updates return early instead of leaving again during the delay below.
  mIsDestorying = true;
  if (mMotionComponent) mMotionComponent->StopMove();
  if (mBehaviorComponent) mBehaviorComponent->StopBehavior();
  if (mUnitViewComponent) {
    if (dead) mUnitViewComponent->OnDead();
    else mUnitViewComponent->OnDelete();
  }
  if (auto* context = BattleContext::Instance) context->RemoveUnitEntity(self());
  // Destruction is delayed, so the entity and its component pointers outlast its removal from the
  // context.
  StartSchedulerOnce([this] { Entity::Destroy(shared_from_this()); }, 4);
}

int32_t UnitEntity::StatusCount(StatusType status) const {
  auto it = mBuffStatusCounts.find(status);
  return it == mBuffStatusCounts.end() ? 0 : it->second;
}

// Counts let sources overlap: two buffs that forbid moving give 2, and ending one leaves 1, so the
// unit still cannot move. Each raise needs a matching lowering with the same mask.
void UnitEntity::ChangeStatusCounts(StatusType mask, int32_t delta) {
  for (auto status : kAllStatusTypes)
    if ((static_cast<int32_t>(status) & static_cast<int32_t>(mask)) != 0) mBuffStatusCounts[status] += delta;
}

engine::Vec3 UnitEntity::mPosition() const {
  return mUnitViewComponent ? mUnitViewComponent->GetPosition() : engine::Vec3{};
}
void UnitEntity::mPosition(engine::Vec3 position) {
  if (mUnitViewComponent) mUnitViewComponent->SetPosition(position);
}
float UnitEntity::mRotation() const { return mUnitViewComponent ? mUnitViewComponent->GetRotation() : 0.f; }
void UnitEntity::mRotation(float rotation) {
  if (mUnitViewComponent) mUnitViewComponent->SetRotation(rotation);
}

std::shared_ptr<SkillAbilityEntity> UnitEntity::AttachSkillAbility(const std::shared_ptr<SkillDataObject>& skillData) {
  auto skill = AttachAbility<SkillAbilityEntity>(skillData);
  mSkillList.push_back(skill);
  return skill;
}

// Matches by pointer identity and only drops the list entry; a skill that is not listed is
// ignored.
void UnitEntity::UnAttachSkillAbility(const std::shared_ptr<SkillAbilityEntity>& skill) {
  auto it = std::find(mSkillList.begin(), mSkillList.end(), skill);
  if (it != mSkillList.end()) mSkillList.erase(it);
}

// Attaching does not check for duplicates, so with equal ids the earliest attached skill is
// returned. Skills without data are skipped.
std::shared_ptr<SkillAbilityEntity> UnitEntity::GetSkillAbility(const std::string& skillId) const {
  for (auto& s : mSkillList)
    if (auto data = s->mSkillData(); data && data->Id == skillId) return s;
  return nullptr;
}

std::shared_ptr<BuffAbilityEntity> UnitEntity::AttachBuffAbility(const std::shared_ptr<BuffDataObject>& configObject) {
  auto buff = AttachAbility<BuffAbilityEntity>(configObject);
  mBuffList.push_back(buff);
  return buff;
}

// Takes a raw pointer, so a buff can be removed without holding a shared reference. Erasing shifts
// the later entries and invalidates iterators into mBuffList.
void UnitEntity::UnAttackBuffAbility(const BuffAbilityEntity* buff) {
  auto it = std::find_if(mBuffList.begin(), mBuffList.end(), [buff](auto& b) { return b.get() == buff; });
  if (it != mBuffList.end()) mBuffList.erase(it);
}

std::shared_ptr<BuffAbilityEntity> UnitEntity::GetBuffAbility(const std::string& buffId) const {
  for (auto& b : mBuffList)
    if (auto data = b->mBuffData(); data && data->Id == buffId) return b;
  return nullptr;
}

void UnitEntity::TriggerEvent(const std::string& eventType, const std::shared_ptr<TriggerDataBase>& triggerData) {
  if (mEventComponent) mEventComponent->TriggerEvent(eventType, triggerData);
}

void UnitEntity::TriggerEvent(EventTriggerType eventTriggerType, const std::shared_ptr<TriggerDataBase>& triggerData) {
  TriggerEvent(EventTriggerTypeName(eventTriggerType), triggerData);
}

// Drops the shared pointers to other entities and components, which could otherwise keep each
// other alive in a cycle. Afterwards events are ignored and the position reads as zero.
void UnitEntity::ReleaseReferences() {
  Entity::ReleaseReferences();
  mParentUnit = nullptr;
  mAttributeComponent = nullptr;
  mEventComponent = nullptr;
  mAttackComponent = nullptr;
  mMotionComponent = nullptr;
  mUnitViewComponent = nullptr;
  mAIComponent = nullptr;
  mBehaviorComponent = nullptr;
  mNormalAttackSKill = nullptr;
  mSkillList.clear();
  mBuffList.clear();
}

}  // namespace game::RZ::Combat
