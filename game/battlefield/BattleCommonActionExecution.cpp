/*
 * Runs a direct attack as a step-by-step cast: BattleUpdate hands the phase times to StepPhases,
 * and ExecuteUpdate does the work of the execute phase. Each execute step advances mSkillTimer,
 * then handles animation, effects, movement, damage and talk in that order, with the config's
 * start times deciding which of them are due. Damage is tested after movement, so distances use
 * the position reached in the same step. One-shot flags and the list of units already hit keep
 * repeated steps from repeating an effect or a hit. EndExecutePhase hands over to the after phase.
 */
#include "game/battlefield/BattleCommonActionExecution.hpp"

#include <cmath>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/Math.hpp"
#include "game/battlefield/BattleManagerBase.hpp"
#include "game/battlefield/BattleMode.hpp"
#include "game/battlefield/BattleUnitObjectData.hpp"
#include "game/battlefield/SkillConfig_NormalAttack.hpp"
#include "game/core/RandomHelper.hpp"
#include "game/model/GameFunction.hpp"

namespace game {

namespace {

const char* CampName(BattleObjectCampType camp) {
  switch (camp) {
    case BattleObjectCampType::PLAYER: return "PLAYER";
    case BattleObjectCampType::ENEMY: return "ENEMY";
    case BattleObjectCampType::NONE: return "NONE";
  }
  return "0";
}

}  // namespace

// Null when there is no config or it is of another type, so entry points test the result before
// using it. The pointer is borrowed from mSkillConfig and must not be kept beyond it.
SkillConfig_NormalAttack* BattleCommonActionExecution::Config() const {
  return dynamic_cast<SkillConfig_NormalAttack*>(mSkillConfig.get());
}

void BattleCommonActionExecution::StartExecution() {
  BattleExecution::StartExecution();
  mSkillTimer = 0;
  mBattleBaseSkillState = BattleBaseSkillState::BEHIND_SHAKE;
  mStateTimer = 0;
}

// Compares unique keys rather than pointers. Entries whose unit has since been destroyed fail to
// lock and are skipped.
bool BattleCommonActionExecution::IsAlreadyAttack(const std::shared_ptr<BattleBaseObjectData>& unit) const {
  if (!unit) return false;
  for (auto& w : mAlreadyAttackUnit)
    if (auto u = w.lock(); u && u->UniqueKey() == unit->UniqueKey()) return true;
  return false;
}

void BattleCommonActionExecution::BattleUpdate(float time) {
  if (mIsFinish) return;
  auto* config = Config();
  if (!config) return;
  StepPhases(time, config->mBehindShakeTime, config->mAfterShakeTime, true);
}

void BattleCommonActionExecution::ExecuteUpdate(float time) {
  auto* config = Config();
  auto creater = Creater();
  if (!config || !creater) return;
  mSkillTimer += time;
  if (!isAlreadySetAnim) {
    // Sent even when empty: the template names the animation of the attack.
    if (auto view = creater->BattleBaseObjectUnit()) view->SetCommonTrigger(config->mActionName);
    isAlreadySetAnim = true;
  }
  if (config->mIsHaveSelfEffect && !mIsAlreadySelfEffect) {
    mSelfEffectTimer += time;
    if (mSelfEffectTimer >= config->mSelfEffectTime) {
      mIsAlreadySelfEffect = true;
      CreateSelfEffect(config->mSelfEffectRes, config->mSelfEffectResDown, config->mIsChangeResWithY,
                       config->mIsSameEffectDirWithCreater, 1, BattleObjectHierarchyType::DEFAULT, creater->mPos);
    }
  }
  UpdateAttackEffect(*config, time);
  if (mSkillTimer >= config->mStartMoveTime) UpdateMove(*config, time);
  bool hitThisFrame = false;
  if (mSkillTimer >= config->mDamageCheckTime) hitThisFrame = UpdateDamage(*config);
  UpdateTalk();
  // Only a new hit in area mode ends a tracking attack early; target mode returns false even when
  // it hits, so it runs until mNeedTime.
  if (hitThisFrame && config->mIsTrackPlayer) EndExecutePhase(*config);
  // Tested last, so the step that crosses the limit still moves and deals damage. With mNeedTime
  // 0.5 and steps of 0.2, the third step (0.6) does its full work and then ends the phase.
  if (mSkillTimer >= config->mNeedTime) EndExecutePhase(*config);
}

void BattleCommonActionExecution::EndExecutePhase(SkillConfig_NormalAttack& config) {
  if (config.mIsNeedActionOver)
    if (auto creater = Creater())
      if (auto view = creater->BattleBaseObjectUnit()) view->SetCommonTrigger(config.mOverActionName);
  mBattleBaseSkillState = BattleBaseSkillState::AFTER_SHAKE;
  // Restarts the state timer so the after phase is measured from zero.
  mStateTimer = 0;
}

void BattleCommonActionExecution::UpdateAttackEffect(SkillConfig_NormalAttack& config, float time) {
  if (!config.mIsHaveAttackEffect || mIsAlreadyAttackEffect) return;
  mAttackeEffectTimer += time;
  if (mAttackeEffectTimer < config.mAttackEffectTime) return;
  mIsAlreadyAttackEffect = true;
  auto creater = Creater();
  auto* unit = dynamic_cast<BattleUnitObjectData*>(creater.get());
  auto target = unit ? unit->CurLockOnTarget() : nullptr;
  // Without a lock-on target the angle is 0, which puts the effect on the caster's +x side. With a
  // target at 90 degrees and a distance of 2, the offset is (0, 2).
  const float angle = target ? BattleBaseObjectData::GetAngle(creater->mPos, target->mPos) : 0.f;
  const engine::Vec3 pos{creater->mPos.x + std::cos(angle * engine::kDeg2Rad) * config.mAttackEffectDis,
                         creater->mPos.y + std::sin(angle * engine::kDeg2Rad) * config.mAttackEffectDis,
                         creater->mPos.z};
  CreateCastEffect(config.mAttackEffectRes.Load(), angle, 1, pos, BattleObjectHierarchyType::DEFAULT);
}

// The direction is chosen by rising priority: mMoveDir, then the "MoveDir" parameter, then
// tracking. Tracking heads for the world origin, not for a unit's position.
void BattleCommonActionExecution::UpdateMove(SkillConfig_NormalAttack& config, float time) {
  auto creater = Creater();
  float angle = config.mMoveDir;
  if (config.mIsMoveDirWithCreater)
    if (const std::any* p = GetParameter("MoveDir"))
      if (const auto* dir = std::any_cast<float>(p)) {
        angle = *dir;
        engine::Log::Info("MoveDir = " + std::to_string(angle));
      }
  if (config.mIsTrackPlayer) angle = BattleBaseObjectData::GetAngle(creater->BodyPos(), engine::Vec3{0, 0, 0});
  creater->ChangeDirectionByAngle(angle);
  const float step = config.mMoveSpeed * time;
  creater->ChangePosWithOutZ(std::cos(angle * engine::kDeg2Rad) * step, std::sin(angle * engine::kDeg2Rad) * step, 0);
}

// Runs on every step from mDamageCheckTime on, so units that come into range later are still hit,
// once each.
bool BattleCommonActionExecution::UpdateDamage(SkillConfig_NormalAttack& config) {
  auto creater = Creater();
  auto* attacker = dynamic_cast<BattleUnitObjectData*>(creater.get());
  engine::Log::Info(std::string("Creater.CampType === ") + CampName(creater->mCampType));
  if (!attacker) return false;
  // A local list, so a hit that changes the manager's own list cannot disturb the loop below.
  const BattleUnitList hostile = BattleMode::RunningManager().GetHostileUnitList(creater->mCampType);
  // Target mode makes no distance check: the lock-on target is hit wherever it stands.
  if (config.mIsOnlyAttackTarget) {
    auto target = attacker->CurLockOnTarget();
    if (!target || !target->IsEnableAttacked() || IsAlreadyAttack(target)) return false;
    ParamMap parameters{{"AttackType", config.mAttackType}};
    target->Onhurt(attacker->GetBattleHurtData(config.mDefaultDamageRate, &parameters));
    AddAttackUnit(target);
    ShowHitEffect(config, *target);
    return false;
  }
  bool hit = false;
  for (const auto& unit : hostile) {
    if (!unit || IsAlreadyAttack(unit) || !unit->IsEnableAttacked()) continue;
    // A unit exactly at mDamageRange is still hit.
    if (GameFunction::getDistanceByPoint(creater->BodyPos(), unit->BodyPos()) > config.mDamageRange) continue;
    ParamMap parameters{{"AttackType", config.mAttackType}};
    if (config.mIsHaveDeulMsg) {
      parameters["DeulBeatBackDis"] = config.mDeulBeatBackDis;
      parameters["DeulHurtTimer"] = config.mDeulHurtTimer;
    }
    unit->Onhurt(attacker->GetBattleHurtData(config.mDefaultDamageRate, &parameters));
    AddAttackUnit(unit);
    hit = true;
  }
  return hit;
}

void BattleCommonActionExecution::ShowHitEffect(SkillConfig_NormalAttack& config, const BattleUnitObjectData& target) {
  auto prefab = config.mDefaultHitRes.Load();
  if (!prefab) return;
  float angle = 0;
  // Turned towards the target only in the chapter-type battle.
  if (config.mIsHitWithBeattacker && !BattleMode::IsDeulFight() && !BattleMode::IsPkFight()) {
    auto creater = Creater();
    angle = BattleBaseObjectData::GetAngle(creater->mPos, target.mPos) + RandomHelper::RandomRange(-10.f, 10.f);
    // The random spread can push a small angle below zero; 3 with a spread of -8 gives -5, which
    // becomes 355.
    if (angle < 0) angle += 360;
  }
  CreateCastEffect(prefab, angle, 1, target.mPos, BattleObjectHierarchyType::DEFAULT);
}

void BattleCommonActionExecution::UpdateTalk() {
  auto* config = Config();
  if (!config || !config->mIsTalk || mIsAlreadyTalk || config->mTalkString.empty()) return;
  // mSkillTimer grows only in ExecuteUpdate, so the delay counts from the start of the execute
  // phase.
  if (mSkillTimer < config->mTalkDelayTime) return;
  mIsAlreadyTalk = true;
  if (auto creater = Creater())
    if (auto view = creater->BattleBaseObjectUnit()) view->Talk(config->mTalkString, 0);
}

void BattleCommonActionExecution::FinishExecution() {
  auto* config = Config();
  if (config && config->mIsExploder)
    if (auto creater = Creater()) {
      CreateCastEffect(config->mDefaultHitRes.Load(), 0, 1, creater->mPos, BattleObjectHierarchyType::DEFAULT);
      // Only a battle unit dies here; another kind of creator just shows the effect.
      if (auto* unit = dynamic_cast<BattleUnitObjectData*>(creater.get())) unit->Dead();
    }
  BattleExecution::FinishExecution();
  engine::Log::Info("BattleSkillExecution FinishExecution");
}

}  // namespace game
