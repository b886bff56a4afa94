#include "game/battlefield/BattleSkillExecution.hpp"

#include "engine/assets/Template.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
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
  CreateSelfEffect(config->mSelfEffectRes, config->mSelfEffectResDown, config->mIsChangeResWithY,
                   config->mIsSameEffectDirWithCreater, 1, BattleObjectHierarchyType::DEFAULT, creater->mPos);
}

void BattleSkillExecution::CreateSelfEffect(const engine::AssetRef<engine::Template>& res,
                                            const engine::AssetRef<engine::Template>& down, bool changeWithY,
                                            bool sameDir, float scale, BattleObjectHierarchyType layer,
                                            const engine::Vec3& pos) {
  auto creater = Creater();
  if (!creater) return;
  const engine::AssetRef<engine::Template>* chosen = &res;
  if (changeWithY)
    if (auto* unit = dynamic_cast<BattleUnitObjectData*>(creater.get()))
      if (auto target = unit->CurLockOnTarget(); target && target->mPos.y < unit->mPos.y) chosen = &down;
  auto effect = CreateCastEffect(chosen->Load(), 0, scale, pos, layer);
  if (effect && sameDir)
    effect->CurDirection(creater->CurDirection() == BattleObjectDirectionType::LEFT ? BattleObjectDirectionType::LEFT
                                                                                      : BattleObjectDirectionType::RIGHT);
}

std::shared_ptr<BattleBaseObjectData> BattleSkillExecution::CreateCastEffect(
    const std::shared_ptr<engine::Template>& prefab, float angle, float scale, const engine::Vec3& pos,
    BattleObjectHierarchyType layer) {
  // The running fight's scene: a duel or PK fight has no chapter scene to show it in.
  BattleScenePort* scene = BattleMode::RunningScene();
  if (!prefab || !scene) return nullptr;
  auto view = scene->CreateEffectUnit(prefab, angle, scale);
  if (!view) return nullptr;
  auto model = view->Model();
  if (model) {
    model->SetPos(pos.x, pos.y, pos.z);
    model->BattleObjectHierarchyType(layer);
  } else if (engine::GameObject* obj = view->GetObj()) {
    obj->transform()->SetPosition(pos);
  }
  scene->AddBattleUnit(view);
  return model;
}

void BattleSkillExecution::CreateOtherRes(const engine::Vec3& bulletPos) {
  auto* config = dynamic_cast<SkillConfig_Common*>(mSkillConfig.get());
  if (!config || !config->mIsOtherRes) return;
  // The effect's own life (mOtherResTime) is kept by the effect model.
  CreateCastEffect(config->mOtherRes.Load(), 0, config->mOtherResScale, bulletPos,
                   BattleObjectHierarchyType::BOTTOM_LAYER);
}

engine::Vec3 BattleSkillExecution::GetTargetPosOrCaster() const {
  if (const std::any* p = GetParameter("TargetPos")) {
    if (const auto* v2 = std::any_cast<engine::Vec2>(p)) return {v2->x, v2->y, 0};
    if (const auto* v3 = std::any_cast<engine::Vec3>(p)) return {v3->x, v3->y, 0};
  }
  auto creater = Creater();
  return creater ? engine::Vec3{creater->mPos.x, creater->mPos.y, 0} : engine::Vec3{0, 0, 0};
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

}  // namespace game
