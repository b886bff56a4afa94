#include "game/battlefield/BattleSkillExecution.hpp"

#include "engine/assets/Template.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/battlefield/BattleCommonActionExecution.hpp"
#include "game/battlefield/BattleMode.hpp"
#include "game/battlefield/BattlePorts.hpp"
#include "game/battlefield/BattleUnitObjectData.hpp"
#include "game/battlefield/SkillConfig_Common.hpp"

namespace game {

void BattleSkillExecution::StartExecution() {
  BattleExecution::StartExecution();
  mBattleBaseSkillState = BattleBaseSkillState::BEHIND_SHAKE;
  mStateTimer = 0;
}

void BattleSkillExecution::BattleUpdate(float time) {
  if (mIsFinish) return;
  auto* config = dynamic_cast<SkillConfig_Common*>(mSkillConfig.get());
  if (!config) return;
  auto creater = Creater();
  auto view = creater ? creater->BattleBaseObjectUnit() : nullptr;
  switch (mBattleBaseSkillState) {
    case BattleBaseSkillState::BEHIND_SHAKE:
      if (config->mIsBehindShakeChangeAnim && !isAlreadyBehindShakeSetAnim) {
        if (view) view->SetCommonTrigger(config->mBehindShakeActionName);
        isAlreadyBehindShakeSetAnim = true;
      }
      if (config->mBehindShakeTime == 0) {
        mBattleBaseSkillState = BattleBaseSkillState::EXECUTE;
        break;
      }
      if (!isAlreadyAttackWarningAnim) {
        if (view) view->StartAttackWarningAnim(config->mBehindShakeTime);
        isAlreadyAttackWarningAnim = true;
      }
      mStateTimer += time;
      if (mStateTimer >= config->mBehindShakeTime) {
        mBattleBaseSkillState = BattleBaseSkillState::EXECUTE;
        mStateTimer = 0;
      }
      break;
    case BattleBaseSkillState::EXECUTE:
      ExecuteUpdate(time);
      break;
    case BattleBaseSkillState::AFTER_SHAKE:
      if (config->mAfterShakeTime == 0) {
        FinishExecution();
        break;
      }
      mStateTimer += time;
      if (mStateTimer >= config->mAfterShakeTime) FinishExecution();
      break;
  }
}

void BattleSkillExecution::ExecuteUpdate(float time) {
  auto* config = dynamic_cast<SkillConfig_Common*>(mSkillConfig.get());
  if (!config) return;
  auto creater = Creater();
  auto view = creater ? creater->BattleBaseObjectUnit() : nullptr;
  mSkillTimer += time;
  if (config->mIsChangeAnim && !isAlreadySetAnim) {
    if (view) view->SetCommonTrigger(config->mActionName);
    isAlreadySetAnim = true;
  }
  if (config->mIsHaveSelfEffect && !mIsAlreadySelfEffect) {
    mSelfEffectTimer += time;
    if (mSelfEffectTimer >= config->mSelfEffectTime) {
      mIsAlreadySelfEffect = true;
      CreateSelfEffect();
    }
  }
  // Bullets are fired by the bullet subsystem; the flag keeps this to the first frame.
  isAlreadyCreateBullet = true;
  UpdateTalk();
  if (mSkillTimer >= config->mNeedTime) {
    mBattleBaseSkillState = BattleBaseSkillState::AFTER_SHAKE;
    mStateTimer = 0;
  }
}

void BattleSkillExecution::UpdateTalk() {
  auto* config = dynamic_cast<SkillConfig_Common*>(mSkillConfig.get());
  if (!config || !config->mIsTalk || mIsAlreadyTalk || config->mTalkString.empty()) return;
  if (mSkillTimer < config->mTalkDelayTime) return;
  mIsAlreadyTalk = true;
  if (auto creater = Creater())
    if (auto view = creater->BattleBaseObjectUnit()) view->Talk(config->mTalkString, 0);
}

void BattleSkillExecution::CreateSelfEffect() {
  auto* config = dynamic_cast<SkillConfig_Common*>(mSkillConfig.get());
  auto creater = Creater();
  if (!config || !creater) return;
  const engine::AssetRef<engine::Template>* res = &config->mSelfEffectRes;
  if (config->mIsChangeResWithY)
    if (auto* unit = dynamic_cast<BattleUnitObjectData*>(creater.get()))
      if (auto target = unit->CurLockOnTarget(); target && target->mPos.y < unit->mPos.y)
        res = &config->mSelfEffectResDown;
  auto prefab = res->Load();
  // The running fight's scene: a duel or PK fight has no chapter scene to show it in.
  BattleScenePort* scene = BattleMode::RunningScene();
  if (!prefab || !scene) return;
  auto view = scene->CreateEffectUnit(prefab, 0, 1);
  if (engine::GameObject* obj = view ? view->GetObj() : nullptr) obj->transform()->SetPosition(creater->mPos);
}

float BattleSkillExecution::GetDamageRate() {
  auto* common = dynamic_cast<SkillConfig_Common*>(mSkillConfig.get());
  return common ? common->mDefaultDamageRate : 1.f;
}

void BattleSkillExecution::InitByConfig(std::shared_ptr<SkillConfigBase> config, int level) {
  mSkillConfig = std::move(config);
  mSkillLevel = level;
  Init();
}

void BattleCommonActionExecution::StartExecution() {
  BattleExecution::StartExecution();
  mSkillTimer = 0;
  mBattleBaseSkillState = BattleBaseSkillState::BEHIND_SHAKE;
  mStateTimer = 0;
}

bool BattleCommonActionExecution::IsAlreadyAttack(const std::shared_ptr<BattleBaseObjectData>& unit) const {
  if (!unit) return false;
  for (auto& w : mAlreadyAttackUnit)
    if (auto u = w.lock(); u && u->UniqueKey() == unit->UniqueKey()) return true;
  return false;
}

}  // namespace game
