/*
 * Runs one skill cast frame by frame and spawns what it shows and fires. InitByConfig supplies the
 * template and level, StartExecution arms the wind-up, and BattleUpdate hands each frame to
 * StepPhases, which calls ExecuteUpdate until the template's time is used up and then runs the
 * recovery to FinishExecution. Animations, bullets, self effect and talk are guarded by one-shot
 * flags that nothing here resets, so an execution object serves a single cast. Bullets and effects
 * go into the running fight's scene.
 */
#include "game/battlefield/BattleSkillExecution.hpp"

#include "engine/assets/Template.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "game/battlefield/BattleBulletObjectData.hpp"
#include "game/battlefield/BattleEffectObjectData.hpp"
#include "game/battlefield/BattleManagerBase.hpp"
#include "game/battlefield/BattleMode.hpp"
#include "game/battlefield/BattlePorts.hpp"
#include "game/battlefield/BattleUnitObjectData.hpp"
#include "game/battlefield/SkillConfig_Common.hpp"
#include "game/core/RandomHelper.hpp"

namespace game {

// Only the phase and its timer are rewound. mSkillTimer and the one-shot flags keep their values,
// so starting a used object again would not fire its bullets a second time.
void BattleSkillExecution::StartExecution() {
  BattleExecution::StartExecution();
  mBattleBaseSkillState = BattleBaseSkillState::BEHIND_SHAKE;
  mStateTimer = 0;
}

// A template that is not a SkillConfig_Common leaves the phase untouched, so a cast kind with
// another template needs its own override that calls StepPhases.
void BattleSkillExecution::BattleUpdate(float time) {
  if (mIsFinish) return;
  auto* config = dynamic_cast<SkillConfig_Common*>(mSkillConfig.get());
  if (!config) return;
  if (mBattleBaseSkillState == BattleBaseSkillState::BEHIND_SHAKE && config->mIsBehindShakeChangeAnim &&
      !isAlreadyBehindShakeSetAnim) {
    auto creater = Creater();
    if (auto view = creater ? creater->BattleBaseObjectUnit() : nullptr)
      view->SetCommonTrigger(config->mBehindShakeActionName);
    // Set even when the caster has no view, so the trigger is not retried on a later wind-up
    // frame.
    isAlreadyBehindShakeSetAnim = true;
  }
  StepPhases(time, config->mBehindShakeTime, config->mAfterShakeTime, true);
}

// With behindShake 0.5 and frames of 0.2 the timer reads 0.2, 0.4, 0.6: the third frame switches
// to EXECUTE, and ExecuteUpdate first runs on the fourth.
void BattleSkillExecution::StepPhases(float time, float behindShake, float afterShake, bool warn, bool recovers) {
  switch (mBattleBaseSkillState) {
    case BattleBaseSkillState::BEHIND_SHAKE:
      // Exactly 0 means no wind-up: the warning is skipped too, and the timer is not touched.
      if (behindShake == 0) {
        mBattleBaseSkillState = BattleBaseSkillState::EXECUTE;
        break;
      }
      if (warn && !isAlreadyAttackWarningAnim) {
        auto creater = Creater();
        if (auto view = creater ? creater->BattleBaseObjectUnit() : nullptr) view->StartAttackWarningAnim(behindShake);
        isAlreadyAttackWarningAnim = true;
      }
      mStateTimer += time;
      if (mStateTimer >= behindShake) {
        mBattleBaseSkillState = BattleBaseSkillState::EXECUTE;
        mStateTimer = 0;
      }
      break;
    case BattleBaseSkillState::EXECUTE:
      // StepPhases never leaves EXECUTE by itself. An override of ExecuteUpdate has to set
      // AFTER_SHAKE and clear mStateTimer, or the cast stays in this phase.
      ExecuteUpdate(time);
      break;
    case BattleBaseSkillState::AFTER_SHAKE:
      // Without recovery the cast rests in this state, and whoever passed recovers as false has to
      // finish it.
      if (!recovers) break;
      if (afterShake == 0) {
        FinishExecution();
        break;
      }
      mStateTimer += time;
      if (mStateTimer >= afterShake) FinishExecution();
      break;
  }
}

void BattleSkillExecution::ExecuteUpdate(float time) {
  auto* config = dynamic_cast<SkillConfig_Common*>(mSkillConfig.get());
  if (!config) return;
  auto creater = Creater();
  auto view = creater ? creater->BattleBaseObjectUnit() : nullptr;
  // The frame's time is added before the checks below, so even with mNeedTime 0 one full execution
  // frame runs and the bullets are fired.
  mSkillTimer += time;
  if (config->mIsChangeAnim && !isAlreadySetAnim) {
    if (view) view->SetCommonTrigger(config->mActionName);
    isAlreadySetAnim = true;
  }
  // This timer runs only during the execution phase, so a delay not reached by the last execution
  // frame means the effect is never shown.
  if (config->mIsHaveSelfEffect && !mIsAlreadySelfEffect) {
    mSelfEffectTimer += time;
    if (mSelfEffectTimer >= config->mSelfEffectTime) {
      mIsAlreadySelfEffect = true;
      CreateSelfEffect();
    }
  }
  if (!isAlreadyCreateBullet) {
    // Set before the call, so bullets that could not be created are not tried again on the next
    // frame.
    isAlreadyCreateBullet = true;
    CreateBullets();
  }
  UpdateTalk();
  // Tested last, so the closing frame still gets its effect, bullets and talk. With mNeedTime 0.25
  // and frames of 0.1 that is the third frame.
  if (mSkillTimer >= config->mNeedTime) {
    mBattleBaseSkillState = BattleBaseSkillState::AFTER_SHAKE;
    mStateTimer = 0;
  }
}

void BattleSkillExecution::UpdateTalk() {
  auto* config = dynamic_cast<SkillConfig_Common*>(mSkillConfig.get());
  if (!config || !config->mIsTalk || mIsAlreadyTalk || config->mTalkString.empty()) return;
  if (mSkillTimer < config->mTalkDelayTime) return;
  // Marked as spoken before the view is looked up: a caster without a view loses the line instead
  // of saying it late.
  mIsAlreadyTalk = true;
  if (auto creater = Creater())
    if (auto view = creater->BattleBaseObjectUnit()) view->Talk(config->mTalkString, 0);
}

void BattleSkillExecution::CreateSelfEffect() {
  auto* config = dynamic_cast<SkillConfig_Common*>(mSkillConfig.get());
  auto creater = Creater();
  if (!config || !creater) return;
  // The position is the caster's at the moment the delay ends, not where the cast began.
  CreateSelfEffect(config->mSelfEffectRes, config->mSelfEffectResDown, config->mIsChangeResWithY,
                   config->mIsSameEffectDirWithCreater, 1, BattleObjectHierarchyType::DEFAULT, creater->mPos);
}

void BattleSkillExecution::CreateSelfEffect(const engine::AssetRef<engine::Template>& res,
                                            const engine::AssetRef<engine::Template>& down, bool changeWithY,
                                            bool sameDir, float scale, BattleObjectHierarchyType layer,
                                            const engine::Vec3& pos) {
  auto creater = Creater();
  if (!creater) return;
  // Points at one of the two references so that only the chosen template is loaded. The lower
  // variant needs a unit as caster with a lock-on target strictly below it; equal heights keep
  // res.
  const engine::AssetRef<engine::Template>* chosen = &res;
  if (changeWithY)
    if (auto* unit = dynamic_cast<BattleUnitObjectData*>(creater.get()))
      if (auto target = unit->CurLockOnTarget(); target && target->mPos.y < unit->mPos.y) chosen = &down;
  auto effect = CreateCastEffect(chosen->Load(), 0, scale, pos, layer);
  // Facings other than LEFT become RIGHT. While the template is still loading there is no model,
  // and the direction is not set.
  if (effect && sameDir)
    effect->CurDirection(creater->CurDirection() == BattleObjectDirectionType::LEFT ? BattleObjectDirectionType::LEFT
                                                                                      : BattleObjectDirectionType::RIGHT);
}

std::shared_ptr<BattleBaseObjectData> BattleSkillExecution::CreateCastEffect(
    const std::shared_ptr<engine::Template>& prefab, float angle, float scale, const engine::Vec3& pos,
    BattleObjectHierarchyType layer) {
  // The running fight's scene: a duel or PK fight has no chapter scene to show it in.
  BattleScenePort* scene = BattleMode::RunningScene();
  if (!scene) return nullptr;
  // Authored data may name no template or one that does not load: there is nothing to place.
  if (!prefab) {
    engine::Log::Error("skill effect has no template");
    return nullptr;
  }
  auto view = scene->CreateEffectUnit(prefab, angle, scale);
  if (!view) return nullptr;
  auto model = view->Model();
  // Without a model the scene object is placed directly, and the layer is not applied. The view
  // joins the scene in both cases, so a null result does not mean that nothing was added.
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
  auto effect = CreateCastEffect(config->mOtherRes.Load(), 0, config->mOtherResScale, bulletPos,
                                 BattleObjectHierarchyType::BOTTOM_LAYER);
  // The cast gives null for a missing model or another kind of model, and then no lifetime is set.
  if (auto* timed = dynamic_cast<BattleEffectObjectData*>(effect.get())) timed->mNeedDisappearTime = config->mOtherResTime;
}

void BattleSkillExecution::CreateBullets() {
  auto config = std::dynamic_pointer_cast<SkillConfig_Common>(mSkillConfig);
  auto creater = std::dynamic_pointer_cast<BattleUnitObjectData>(Creater());
  BattleScenePort* scene = BattleMode::RunningScene();
  if (!config || !creater) return;
  const std::any* moveDirParam = GetParameter("MoveDir");
  // The pointer form of any_cast gives null on a type mismatch, so MoveDir must be stored as
  // exactly a float; a double or an int falls back to the template's default direction.
  // TargetEnemy likewise has to be a shared pointer to BattleUnitObjectData.
  const float* moveDir = moveDirParam ? std::any_cast<float>(moveDirParam) : nullptr;
  const std::any* enemyParam = GetParameter("TargetEnemy");
  std::shared_ptr<BattleUnitObjectData> targetEnemy;
  if (enemyParam)
    if (const auto* e = std::any_cast<std::shared_ptr<BattleUnitObjectData>>(enemyParam)) targetEnemy = *e;
  const engine::Vec2 start = config->mDefaultBulletStartPos;
  for (const auto& bulletConfig : config->mBullets) {
    if (!bulletConfig) continue;
    const float dir = config->mIsBulletMoveDirWithCreater && moveDir ? *moveDir : config->mDefaultBulletMoveDir;
    auto view = BattleBulletObjectUnit::Create(bulletConfig, config, dir, nullptr);
    auto bullet = view ? view->BulletData() : nullptr;
    if (!bullet) continue;
    const CommonBulletConfig& cfg = *bulletConfig;
    // Each axis is either fixed or drawn at random per bullet. The result is kept because
    // placement on an aimed target below uses the same offset again.
    const engine::Vec2 offset{cfg.mIsFixX ? cfg.mOffsetX : RandomHelper::RandomRange(cfg.mOffsetXRange.Start, cfg.mOffsetXRange.End),
                              cfg.mIsFixY ? cfg.mOffsetY : RandomHelper::RandomRange(cfg.mOffsetYRange.Start, cfg.mOffsetYRange.End)};
    // The first matching flag wins: caster, target point, enemy, then the bare start position. A
    // caster at (2, 1) with start (0.5, 1) and offset (0.25, 0) gives (2.75, 2). When the enemy is
    // asked for but was not passed, base stays empty and the bullet keeps the position it was
    // created with.
    std::optional<engine::Vec2> base;
    if (config->mIsStartWithCreater) base = engine::Vec2{creater->mPos.x + start.x, creater->mPos.y + start.y};
    else if (config->mIsSetPosByCreater) {
      const engine::Vec3 target = GetTargetPosOrCaster();
      base = engine::Vec2{target.x + start.x, target.y + start.y};
    } else if (config->mIsBulletPosWithEnemy) {
      if (targetEnemy) base = engine::Vec2{targetEnemy->mPos.x + start.x, targetEnemy->mPos.y + start.y};
    } else {
      base = start;
    }
    if (base) bullet->SetPosWithOutZ(base->x + offset.x, base->y + offset.y, bullet->mPos.z);
    bullet->CampType(creater->CampType());
    bullet->Creater(creater);
    if (config->mIsSameDirWithCreater)
      bullet->CurDirection(creater->CurDirection() == BattleObjectDirectionType::LEFT ? BattleObjectDirectionType::LEFT
                                                                                        : BattleObjectDirectionType::RIGHT);
    BattleManagerBase& manager = BattleMode::RunningManager();
    const BattleObjectCampType enemyCamp =
        creater->CampType() == BattleObjectCampType::ENEMY ? BattleObjectCampType::PLAYER : BattleObjectCampType::ENEMY;
    if (cfg.mIsAppointTargetEnemy) bullet->mTargetEnemy = manager.GetOneNearestEnemyByPos(creater->mPos, enemyCamp);
    if (cfg.mIsAutoAimTarget)
      if (auto aim = manager.GetOneNearestEnemyByPos(bullet->mPos, BattleObjectCampType::ENEMY)) {
        // The angle is taken before the bullet may be moved onto the target. Afterwards, with no
        // start or offset, both points would coincide and give no direction.
        bullet->mMoveDir = BattleBaseObjectData::GetAngle(bullet->mPos, aim->mPos);
        if (cfg.mIsStartPosByAimTarget)
          bullet->SetPosWithOutZ(aim->mPos.x + start.x + offset.x, aim->mPos.y + start.y + offset.y, bullet->mPos.z);
      }
    // GetDamageRate is virtual, so a derived cast can change the damage without replacing this
    // method.
    view->BattleHurtData(creater->GetBattleHurtData(GetDamageRate(), nullptr));
    // The running fight's scene: a PK fight has no chapter scene either.
    if (scene) scene->AddBattleUnit(view);
    // Called after the last move of the bullet, so the extra resource appears at its final
    // starting point.
    CreateOtherRes(bullet->mPos);
  }
}

// Accepts a Vec2 or a Vec3. A value of another type counts as not given, and without a caster the
// origin is returned.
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
  // Init is virtual and runs last, so an override finds the template and level already set.
  Init();
}

}  // namespace game
