/*
 * Runs a buff cast and applies its attribute entries. StartExecution opens the BEHIND_SHAKE phase,
 * BattleUpdate hands the config's shake times to StepPhases, and ExecuteUpdate does the work of
 * the execution phase until its time is up, then switches to AFTER_SHAKE. Animation, entries, self
 * effect and speech each have a flag that keeps them from firing again. DealAttributeBuffEffect
 * takes its units from GetEffectTargets and, for an immediate change, its amount from
 * GetLevelValue.
 */
#include "game/battlefield/BattleCommonBuffExecution.hpp"

#include <cmath>

#include "engine/core/Log.hpp"
#include "game/battlefield/BattleBuffData.hpp"
#include "game/battlefield/BattleEffectObjectData.hpp"
#include "game/battlefield/BattleManager.hpp"
#include "game/battlefield/BattleMode.hpp"
#include "game/battlefield/SkillConfig_CommonBuff.hpp"
#include "game/core/RandomHelper.hpp"

namespace game {

SkillConfig_CommonBuff* BattleCommonBuffExecution::Config() const {
  // Null when no config is set or it is of another kind, so callers test the result before use.
  return dynamic_cast<SkillConfig_CommonBuff*>(mSkillConfig.get());
}

void BattleCommonBuffExecution::StartExecution() {
  BattleExecution::StartExecution();
  mBattleBaseSkillState = BattleBaseSkillState::BEHIND_SHAKE;
  mStateTimer = 0;
}

void BattleCommonBuffExecution::FinishExecution() {
  BattleExecution::FinishExecution();
  engine::Log::Info("BattleSkillExecution FinishExecution");
}

void BattleCommonBuffExecution::BattleUpdate(float time) {
  if (mIsFinish) return;
  auto* config = Config();
  if (!config) return;
  StepPhases(time, config->mBehindShakeTime, config->mAfterShakeTime, false);
}

void BattleCommonBuffExecution::ExecuteUpdate(float time) {
  auto* config = Config();
  auto creater = Creater();
  if (!config || !creater) return;
  mSkillTimer += time;
  if (config->mIsChangeAnim && !isAlreadySetAnim) {
    if (auto view = creater->BattleBaseObjectUnit()) view->SetCommonTrigger(config->mActionName);
    isAlreadySetAnim = true;
  }
  mAttributeBuffDataTimer += time;
  // Strictly greater, unlike the self effect below: with a time of 0.5 and steps of 0.25 the
  // entries fire in the third step, at 0.75. The flag is set before dealing, so later steps skip
  // the list.
  if (!mIsAlreadyAttributeBuffData && mAttributeBuffDataTimer > config->mAttributeBuffDataTime) {
    mIsAlreadyAttributeBuffData = true;
    for (const auto& entry : config->mAttributeBuffDataList)
      if (entry) DealAttributeBuffEffect(*entry, mSkillLevel);
  }
  if (config->mIsHaveSelfEffect && !mIsAlreadySelfEffect) {
    mSelfEffectTimer += time;
    if (mSelfEffectTimer >= config->mSelfEffectTime) {
      mIsAlreadySelfEffect = true;
      engine::Vec3 pos = config->mIsSetPosByCreater ? GetTargetPosOrCaster() : creater->mPos;
      // The caster's z replaces that of the chosen point, so the effect keeps the caster's depth
      // wherever it is placed.
      pos.z = creater->mPos.z;
      CreateSelfEffect(config->mSelfEffectRes, config->mSelfEffectResDown, config->mIsChangeResWithY,
                       config->mIsSameEffectDirWithCreater, config->mSelfEffectScale == 0 ? 1 : config->mSelfEffectScale,
                       config->mSelfEffectHierarchyType, pos);
    }
  }
  UpdateTalk();
  // Checked last, so that entries, effect and speech falling due in the closing step still run
  // before the phase changes.
  if (mSkillTimer >= config->mNeedTime) {
    mBattleBaseSkillState = BattleBaseSkillState::AFTER_SHAKE;
    mStateTimer = 0;
  }
}

void BattleCommonBuffExecution::UpdateTalk() {
  auto* config = Config();
  if (!config || !config->mIsTalk || mIsAlreadyTalk || config->mTalkString.empty()) return;
  if (mSkillTimer < config->mTalkDelayTime) return;
  // Set before the view is looked up: a caster without a view loses the line instead of trying
  // again next step.
  mIsAlreadyTalk = true;
  if (auto creater = Creater())
    if (auto view = creater->BattleBaseObjectUnit()) view->Talk(config->mTalkString, 0);
}

float BattleCommonBuffExecution::GetLevelValue(const AttributeBuffData& data, int level) {
  float value = data.mAttributeValue;
  // Level 1 and below return the base value. Base 10 with change 2 at level 4 runs three times:
  // Addition gives 16, Multiplication gives 80. Another formula type leaves the base as it is.
  for (int l = 1; l < level; ++l) {
    if (data.mLevelChangeFormulaType == FormulaType::Addition) value += data.mLevelChangeValue;
    else if (data.mLevelChangeFormulaType == FormulaType::Multiplication) value *= data.mLevelChangeValue;
  }
  return value;
}

std::vector<std::shared_ptr<BattleUnitObjectData>> BattleCommonBuffExecution::GetEffectTargets(
    const AttributeBuffData& data) const {
  auto creater = Creater();
  auto* caster = dynamic_cast<BattleUnitObjectData*>(creater.get());
  if (!caster) return {};
  // The running fight's manager answers every search, so a duel or PK buff stays on its own units.
  const BattleManagerBase& running = BattleMode::RunningManager();
  const BattleObjectCampType camp = caster->mCampType;
  switch (data.mEffectTargetType) {
    case EffectTargetType::Self:
      return {caster->SharedUnit()};
    case EffectTargetType::OneRandomTeammate: {
      auto mates = running.GetAppointCampUnitListWithoutTarget(camp, caster);
      // An empty list has no valid index, so this test must come before the draw.
      if (mates.empty()) return {};
      return {mates[static_cast<size_t>(RandomHelper::RandomRange(0, static_cast<int>(mates.size())))]};
    }
    case EffectTargetType::AllTeammate:
      return running.GetAppointCampUnitListWithoutTarget(camp, caster);
    case EffectTargetType::AllTeammateInRange: {
      auto* config = Config();
      engine::Vec3 centre = config && config->mIsSetPosByCreater ? GetTargetPosOrCaster()
                                                                  : engine::Vec3{caster->mPos.x, caster->mPos.y, 0};
      centre.z = 0;
      return running.GetAppointCampUnitListInRangeWithoutTarget(centre, data.mEffectTargetRange, {}, camp);
    }
    case EffectTargetType::HeaviestInjuryTeammate:
      if (auto unit = running.GetAppointCampHeaviestInjuryUnitWithoutTarget(camp, nullptr)) return {unit};
      return {};
  }
  return {};
}

void BattleCommonBuffExecution::DealAttributeBuffEffect(const AttributeBuffData& data, int level) {
  auto creater = Creater();
  auto* caster = dynamic_cast<BattleUnitObjectData*>(creater.get());
  if (!caster) return;
  for (const auto& target : GetEffectTargets(data)) {
    if (data.mIsBuff) {
      // Made inside the loop so that each target gets a buff object of its own instead of sharing
      // one.
      auto buff = std::make_shared<BattleBuffData>();
      buff->InitByAttributeBuffData(data, level);
      target->AddBuffData(buff);
    } else {
      float value = GetLevelValue(data, level);
      // Scales the value by the caster's own ability, not the target's: 0.2 with an ability of 50
      // gives 10.
      if (data.mIsSpecialAttributeValue) value *= caster->AttributeComponent().GetAbilityByType(data.mSpecialAttributeType);
      if (data.mAttributeType == AttributeType::Hp) target->RecoveryHp(value);
      else target->ChangeAttribute(data.mAttributeType, value);
    }
    if (data.mIsHaveEffectRes) {
      auto effect = CreateCastEffect(data.mEffectRes.Load(), 0, data.mEffectResScale == 0 ? 1 : data.mEffectResScale,
                                     target->mPos, BattleObjectHierarchyType::DEFAULT);
      // The cast gives null for a missing effect as well as for one of another class, so one test
      // covers both; binding to a unit needs its own test for a missing effect.
      if (auto* timed = dynamic_cast<BattleEffectObjectData*>(effect.get())) timed->AppearDelayTimer(data.mEffectResTimer);
      if (effect && data.mIsFollowUnit)
        if (auto view = target->BattleBaseObjectUnit()) effect->SetBindingObject(view->GetObj());
    }
  }
}

}  // namespace game
