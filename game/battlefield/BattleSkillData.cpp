/*
 * Holds a unit's running state of one skill and fires skills when events reach the unit. An event
 * passes from TriggerEvent through CheckTriggerSkillList, which tests readiness, type and count,
 * to TriggerSkill, which rolls the chance, builds the execution, gives it to the owner and
 * restarts the cooldown. A skill is ready only when mCooldownTime is exactly 0, so whatever counts
 * it down has to stop at 0. Init must have succeeded first, since the asset behind mSkillData
 * drives the rest.
 */
#include "game/battlefield/BattleSkillData.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.hpp"
#include "game/battlefield/BattleManager.hpp"
#include "game/battlefield/BattleSkillExecution.hpp"
#include "game/battlefield/BattleUnitObjectData.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/RandomHelper.hpp"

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
  // The first wait is AwakeColdTime, later ones ColdTime: with 3 and 8 the skill is first ready
  // after 3, then 8 after each use.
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
  // Drawn only once the asset is found, so a failed Init uses up no key.
  mUniqueKey = manager->uniqueSkillKey++;
  return true;
}

// Gives null when the asset, its template config, the registered kind or that kind's factory is
// absent; callers must test for it.
std::shared_ptr<BattleSkillExecution> BattleSkillData::CreateExecution() {
  if (!mSkillData || !mSkillData->SkillTemplateConfig) return nullptr;
  const SkillAttribute* kind = SkillAttribute::Of(*mSkillData->SkillTemplateConfig);
  if (!kind || !kind->CreateExecution) return nullptr;
  auto execution = kind->CreateExecution();
  mSkillData->SkillTemplateConfig->Name = mSkillId;
  execution->InitByConfig(mSkillData->SkillTemplateConfig, mLevel);
  // shared_from_this requires that this skill is already owned by a shared_ptr.
  execution->BattleSkillData(shared_from_this());
  return execution;
}

void BattleSkillData::CoolDown() {
  if (mSkillData && !mSkillData->mSkillAudioClip.empty() && AudioManager::Instance)
    AudioManager::Instance->PlaySound(mSkillData->mSkillAudioClip, true, 1);
  // Restarts the wait whether or not a sound could be played.
  mCooldownTime = GetCurCooldownValue();
}

float BattleSkillData::GetCurCooldownValue() const {
  if (!mIsBaseAttack) return mCooldownValue;
  auto owner = mOwner.lock();
  if (!owner || !owner->mAttributeComponent) return mCooldownValue;
  const float speed = owner->mAttributeComponent->GetAbilityByType(AttributeType::AttackSpeed);
  // Attack speed 50 is the neutral value: a base attack with cooldown 2 waits 1 at speed 100 and 4
  // at speed 25. Speed 0 falls back to the plain cooldown instead of dividing by it.
  return speed != 0 ? mCooldownValue / (speed / 50) : mCooldownValue;
}

float BattleSkillData::GetCoolDownPercent() const {
  // With cooldown 8 and 2 left this gives 0.75. The clamp matters when the first wait exceeds the
  // cooldown: 12 left of 8 would give -0.5 and shows as 0.
  return std::clamp(1 - mCooldownTime / GetCurCooldownValue(), 0.f, 1.f);
}

void EventComponent::TriggerEvent(EventTriggerBaseType t, const std::shared_ptr<TriggerData>& data) {
  CheckTriggerSkillList(t, data);
  if (auto owner = mOwner.lock()) owner->CheckTrigger(t, data);
}

void EventComponent::CheckTriggerSkillList(EventTriggerBaseType t, const std::shared_ptr<TriggerData>& data) {
  auto owner = mOwner.lock();
  if (!owner) return;
  // A copy: a fired skill may add skills to the list it walks.
  const auto skills = owner->mBattleSkillDataList;
  for (const auto& skill : skills) {
    // Events that arrive during the cooldown are dropped here and do not advance the count either.
    if (!skill || skill->mCooldownTime != 0 || skill->mTriggerType != t) continue;
    if (skill->mIsNeedCount) {
      skill->mCountValue -= 1;
      if (skill->mCountValue > 0) continue;
      const float asset = skill->mSkillData ? skill->mSkillData->mTriggerCountValue : 0;
      // An overshoot is carried into the next round: a count of 2.5 runs 1.5, 0.5, -0.5, fires,
      // and restarts at 2.5 - 0.5 = 2.
      skill->mCountValue = asset - std::abs(skill->mCountValue);
    }
    TriggerSkill(skill, data);
  }
}

bool EventComponent::RollChance(int32_t probability) {
  // Both 0 and 10000 mean certain, so a skill with no probability set fires each time. Other
  // values are parts of 10000, 2500 being about a quarter.
  if (probability == 0 || probability == 10000) return true;
  return RandomHelper::RandomRange(1, 10000) < probability;
}

void EventComponent::TriggerSkill(const std::shared_ptr<BattleSkillData>& sData, const std::shared_ptr<TriggerData>& data) {
  auto owner = mOwner.lock();
  if (!owner || !sData || !sData->mSkillData) return;
  // A failed roll leaves before CoolDown, so the skill stays ready for the next event, though a
  // counted skill has already begun a new count.
  if (!RollChance(sData->mTriggerProbability)) return;
  const std::string& name = sData->mSkillData->Name;
  engine::Log::Info("触发技能：" + name + "|Lv:" + std::to_string(sData->mLevel));
  owner->ShowTriggerSkill(name, sData->mLevel);
  auto trigger = data ? data : std::make_shared<TriggerData>();
  if (auto target = owner->CurLockOnTarget(); target && owner->IsHaveLockOnTarget()) {
    auto& p = trigger->mParameters;
    // Values the event brought are kept, only absent ones are filled in. They go into the caller's
    // own TriggerData, so further skills fired by the same event see them too.
    if (!p.count("MoveDir")) p["MoveDir"] = BattleBaseObjectData::GetAngle(owner->mPos, target->mPos);
    if (!p.count("TargetEnemy")) p["TargetEnemy"] = target;
  }
  if (auto e = sData->CreateExecution()) {
    e->SetParameter(trigger->mParameters);
    e->Creater(owner);
    owner->AddBattleExecution(e);
  }
  // Reached even when no execution could be built, so such a skill also waits out its cooldown.
  sData->CoolDown();
}

}  // namespace game
