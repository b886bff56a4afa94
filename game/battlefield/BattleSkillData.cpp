#include "game/battlefield/BattleSkillData.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "game/battlefield/BattleManager.hpp"
#include "game/battlefield/BattleSkillExecution.hpp"
#include "game/battlefield/BattleUnitObjectData.hpp"
#include "game/core/AudioManager.hpp"

namespace game {

bool BattleSkillData::Init(const std::string& id, const std::shared_ptr<BattleUnitObjectData>& owner) {
  mSkillId = id;
  mLevel = 1;
  mOwner = owner;
  // The cache logs the missing path; the unit must know the skill is not there.
  mSkillData = SkillDataObject::LoadFromCache(id);
  if (!mSkillData) {
    engine::Log::Error("Skill asset missing, skill not added: " + id);
    return false;
  }
  const SkillDataObject& s = *mSkillData;
  mCooldownTime = s.AwakeColdTime;
  mCooldownValue = s.ColdTime;
  mTriggerType = s.TriggerType;
  mTriggerProbability = s.TriggerProbability;
  mNeedMoveDis = s.mTriggerNeedMoveDis;
  mNeedRage = s.mNeedRage;
  mNeedItemId = s.mNeedItemId;
  mSkillUsePriority = s.mSkillUsePriority;
  mIsUnique = s.mIsSkillUnique;
  mCheckRange = s.SkillCheckRange;
  mIsNeedCount = s.mIsNeedTriggerCount;
  mCountValue = s.mTriggerCountValue;
  auto* manager = BattleManager::Instance();
  mUniqueKey = manager->uniqueSkillKey++;
  return true;
}

std::shared_ptr<BattleSkillExecution> BattleSkillData::CreateExecution() {
  if (!mSkillData || !mSkillData->SkillTemplateConfig) return nullptr;
  const SkillAttribute* kind = SkillAttribute::Of(*mSkillData->SkillTemplateConfig);
  if (!kind || !kind->CreateExecution) return nullptr;
  auto execution = kind->CreateExecution();
  mSkillData->SkillTemplateConfig->Name = mSkillId;
  execution->InitByConfig(mSkillData->SkillTemplateConfig, mLevel);
  execution->BattleSkillData(shared_from_this());
  return execution;
}

void BattleSkillData::CoolDown() {
  if (mSkillData && !mSkillData->mSkillAudioClip.empty() && AudioManager::Instance)
    AudioManager::Instance->PlaySound(mSkillData->mSkillAudioClip, true, 1);
  mCooldownTime = GetCurCooldownValue();
}

float BattleSkillData::GetCurCooldownValue() const {
  if (!mIsBaseAttack) return mCooldownValue;
  auto owner = mOwner.lock();
  if (!owner || !owner->mAttributeComponent) return mCooldownValue;
  const float speed = owner->mAttributeComponent->GetAbilityByType(AttributeType::AttackSpeed);
  return speed != 0 ? mCooldownValue / (speed / 50) : mCooldownValue;
}

float BattleSkillData::GetCoolDownPercent() const {
  return std::clamp(1 - mCooldownTime / GetCurCooldownValue(), 0.f, 1.f);
}

void EventComponent::TriggerEvent(EventTriggerBaseType t, const std::shared_ptr<TriggerData>& data) {
  CheckTriggerSkillList(t, data);
  if (auto owner = mOwner.lock()) owner->CheckTrigger(t, data);
}

void EventComponent::CheckTriggerSkillList(EventTriggerBaseType /*t*/, const std::shared_ptr<TriggerData>& /*data*/) {}

}  // namespace game
