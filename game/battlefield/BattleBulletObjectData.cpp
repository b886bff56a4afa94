/*
 * Moves bullets, finds what they hit and creates the further bullets they spawn. A model's step
 * waits out the appear delay, moves the bullet, checks for damage by the configured damage type,
 * spawns interval bullets and finally checks the lifetime. Hits run through AttackEnemy, which
 * passes the hurt record to the unit and ends a bullet that has used up its hits. Create builds a
 * view, which in turn builds the model, registers it with the running mode's manager and links the
 * two. The hurt record is normally kept on the view, and the code that spawns a bullet fills it in
 * after Create.
 */
#include "game/battlefield/BattleBulletObjectData.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Transform.hpp"
#include "game/battlefield/BattleEffectObjectData.hpp"
#include "game/battlefield/BattleManager.hpp"
#include "game/battlefield/BattleMode.hpp"
#include "game/battlefield/BattleScenePool.hpp"
#include "game/battlefield/BattleUnitObjectData.hpp"
#include "game/core/MathHelper.hpp"
#include "game/core/RandomHelper.hpp"
#include "game/model/GameFunction.hpp"

namespace game {
namespace {
// Bullets join, search and report to the running mode's manager: a PK bullet in the chapter
// manager's list would never be stepped.
BattleManagerBase& BulletManager() { return BattleMode::RunningManager(); }
// May be null, so callers check it before they create or add views.
BattleScenePort* BulletScene() { return BattleMode::RunningScene(); }

// Corrects by one turn at most: -30 becomes 330 and 400 becomes 40, while 360 itself stays.
// Callers have to pass angles less than a full turn out of range.
float Wrap360(float a) {
  if (a < 0) a += 360;
  if (a > 360) a -= 360;
  return a;
}

// The damage types whose hits count against mBulletCanAttackEnemyNum. Interval and delay bullets
// are not ended by the number of units they hit.
bool UsesDamageTypeHits(BulletDamageType t) {
  return t == BulletDamageType::None || t == BulletDamageType::CollisionAndDestroy;
}

// Cut toward zero to a 32-bit whole number; damage past its range counts as the bound.
int32_t WholeDamage(float damage) { return MathHelper::TruncToWhole<int32_t>(damage); }

// A random whole number from 1 to 9999.
int Draw() { return RandomHelper::RandomRange(1, 10000); }

// Null when the bullet has no view or the view is of another type.
std::shared_ptr<BattleBulletObjectUnit> ViewOf(const BattleBulletObjectData& bullet) {
  return std::dynamic_pointer_cast<BattleBulletObjectUnit>(bullet.BattleBaseObjectUnit());
}
}  // namespace

// ---------------------------------------------------------------- model

void BattleBulletObjectData::Init() {
  BattleBaseObjectData::Init();
  mPos = {0, 0, 0};
  mBaseType = BattleBaseObjectType::BULLET;
  // Each bullet starts with a list of its own; bullets made by contagion later swap it for their
  // parent's.
  mAlreadyAttackUnit = std::make_shared<BattleUnitList>();
  mProhibitAttackUnit.clear();
}

// Without a config the lifetime is 4 seconds, and a configured 0 means 5 seconds rather than an
// instant end.
float BattleBulletObjectData::DurationTime() const {
  const float d = mCommonBulletConfig ? mCommonBulletConfig->mDurationTime : 4.f;
  return d == 0 ? 5.f : d;
}

// The view's record takes precedence, even when it is null; the model's own serves a bullet
// without a view.
std::shared_ptr<BattleHurtData> BattleBulletObjectData::HitRecord() const {
  if (auto view = ViewOf(*this)) return view->mBattleHurtData;
  return mBattleHurtData;
}

// Just sets flags, so the rest of the current step still runs on a live object.
void BattleBulletObjectData::Dead() {
  mIsActive = false;
  if (auto view = BattleBaseObjectUnit()) view->NeedDestroy(true);
}

void BattleBulletObjectData::BattleUpdate(float time) {
  BattleBaseObjectData::BattleUpdate(time);
  if (!mCommonBulletConfig) return;
  // The part of the step left after the delay is used for flight: with 0.05 s remaining and a step
  // of 0.1 s, the bullet moves for 0.05 s.
  if (mAppearDelayTimer > 0) {
    mAppearDelayTimer -= time;
    if (mAppearDelayTimer >= 0) return;
    time = -mAppearDelayTimer;
    // Has to be exactly 0, because the view shows the bullet only when the timer equals 0.
    mAppearDelayTimer = 0;
  }
  // Runs after the delay and before the first move, so immediate trigger bullets start from the
  // bullet's starting point.
  if (!mIsAlreadyFirstInit) {
    mIsAlreadyFirstInit = true;
    FirstInit();
  }
  UpdateAI(time);
  const CommonBulletConfig& cfg = *mCommonBulletConfig;
  switch (cfg.mBulletDamageType) {
    case BulletDamageType::Interval: UpdateIntervalDamage(time); break;
    case BulletDamageType::Delay: UpdateDelayDamage(time); break;
    default: UpdateCollision(time); break;
  }
  if (cfg.mTriggerBulletsType == TriggerBulletsType::Interval) {
    mCurTriggerBulletsIntervalTime += time;
    if (mCurTriggerBulletsIntervalTime >= cfg.mTriggerBulletsIntervalTime) {
      // Subtracting instead of zeroing keeps the overshoot: an interval of 0.5 reached at 0.6
      // leaves 0.1 for the next one. At most one set is created per step.
      mCurTriggerBulletsIntervalTime -= cfg.mTriggerBulletsIntervalTime;
      CreateTriggerBullets();
    }
  }
  // The appear delay does not count toward the lifetime, as steps spent waiting return before this
  // point.
  mBattleBulletTimer += time;
  if (mBattleBulletTimer >= DurationTime()) Dead();
}

void BattleBulletObjectData::FirstInit() {
  if (mCommonBulletConfig && mCommonBulletConfig->mTriggerBulletsType == TriggerBulletsType::Immediately)
    CreateTriggerBullets();
}

bool BattleBulletObjectData::MoveToPoint(engine::Vec3 point, float time) {
  const float step = mMoveSpeed * time;
  const float dis = GameFunction::getDistanceByPoint(mPos, point);
  if (step >= dis) {
    SetPosWithOutZ(point.x, point.y, 0);
    return true;
  }
  const float rad = GetAngle(mPos, point) * engine::kDeg2Rad;
  ChangePosWithOutZ(step * std::cos(rad), step * std::sin(rad), 0);
  return false;
}

void BattleBulletObjectData::Arrive() {
  if (mCommonBulletConfig->mBulletDamageType == BulletDamageType::Delay) {
    // Pushes the timer far past the configured delay so that the damage goes off on arrival. If it
    // has already gone off, mIsAlreadyDelayDamage prevents a second time, also when BattleUpdate
    // calls UpdateDelayDamage later in this step.
    mDelayDamageTimer += 10000;
    UpdateDelayDamage(0);
  }
  Dead();
}

// Picks one way of moving, in order of precedence: static, waiting to aim, following a target,
// flying to a point, circling, and last free flight. The earlier cases return, so settings for a
// later one have no effect while an earlier one applies.
void BattleBulletObjectData::UpdateAI(float time) {
  const CommonBulletConfig& cfg = *mCommonBulletConfig;
  if (mIsStatic) {
    // A time of 0 advances no angle or range but still recomputes the position, so the bullet
    // keeps up with a moving creator.
    if (cfg.mIsSurroundMode) UpdateSurround(0);
    return;
  }
  // The bullet stands still, facing 180 degrees, until its flight timer reaches mDelayAimTimer.
  if (cfg.mIsDelayAim && mBattleBulletTimer < cfg.mDelayAimTimer) {
    mMoveDir = 180;
    return;
  }
  if (cfg.mIsDestroyWithCreater) {
    auto creater = Creater();
    if (!creater || !creater->mIsActive) Dead();
  }
  // The target's body position is read again every step, so the bullet follows a moving unit. It
  // ends without a hit when the target object no longer exists.
  if (cfg.mIsAppointTargetEnemy) {
    auto target = mTargetEnemy.lock();
    if (!target) {
      Dead();
      return;
    }
    mLastTargetPos = target->BodyPos();
    mMoveDir = GetAngle(mPos, mLastTargetPos);
    if (MoveToPoint(mLastTargetPos, time)) Arrive();
    return;
  }
  if (cfg.mIsMoveToTargetPos) {
    if (MoveToPoint({cfg.mTargetPos.x, cfg.mTargetPos.y, 0}, time)) Arrive();
    return;
  }
  if (cfg.mIsSurroundMode) {
    UpdateSurround(time);
    return;
  }
  // Once the speed drops below 0, the unchanged direction yields the opposite velocity, which
  // brings the bullet back along its line.
  if (cfg.mIsBoomerangMode) {
    mMoveSpeed -= cfg.mBoomerangSpeed;
    mSelfRotationDir += cfg.mBoomerangSelfRotation * time;
    if (mSelfRotationDir > 360) mSelfRotationDir -= 360;
  }
  const float rad = mMoveDir * engine::kDeg2Rad;
  float vx = std::cos(rad) * mMoveSpeed;
  float vy = std::sin(rad) * mMoveSpeed;
  // The gained velocity is kept apart from mMoveSpeed and mMoveDir, so the path bends while the
  // direction used for facing stays. An X acceleration of 20 has added 10 to the X velocity after
  // 0.5 s.
  if (cfg.mIsHaveAcceleration) {
    mCurAccelerationX += cfg.mAccelerationX * time;
    mCurAccelerationY += cfg.mAccelerationY * time;
    vx += mCurAccelerationX;
    vy += mCurAccelerationY;
  }
  ChangePosWithOutZ(vx * time, vy * time, 0);
}

// Places the bullet on a circle around its creator, or around the origin when there is none. The
// position is set outright instead of being moved by a velocity, so the circle travels with the
// creator.
void BattleBulletObjectData::UpdateSurround(float time) {
  const CommonBulletConfig& cfg = *mCommonBulletConfig;
  mCurSurroundDir = Wrap360(mCurSurroundDir + cfg.mSurroundSpeedDir * time);
  // The bullet sits opposite its stored angle: at mCurSurroundDir 0 and a range of 100 it is 100
  // to the left of the center.
  const float a = Wrap360(mCurSurroundDir + 180);
  if (cfg.mIsSurroundSelfRotation) {
    mSelfRotationDir += cfg.mSurroundSelfRotation * time;
    if (mSelfRotationDir > 360) mSelfRotationDir -= 360;
  }
  float radius = cfg.mSurroundRange;
  if (cfg.mIsChangeRange) {
    // -9999 marks a value not yet taken from the config; the first step replaces it with the
    // starting range or speed.
    if (mCurSurroundRange == -9999) mCurSurroundRange = cfg.mSurroundRange;
    if (mCurChangeRangeSpeed == -9999) mCurChangeRangeSpeed = cfg.mChangeRangeSpeed;
    mCurSurroundRange += mCurChangeRangeSpeed * time;
    // The range swings between the two limits, and a limit of 0 is not applied. With limits 50 and
    // 100 and a speed of 20, the range grows to 100, is held there for that step, then shrinks
    // until 50 turns it outward again. Using the absolute speed makes the turn right whichever
    // sign the config has.
    if (cfg.mChangeRangeLimit.Start != 0 && mCurSurroundRange <= cfg.mChangeRangeLimit.Start) {
      mCurSurroundRange = cfg.mChangeRangeLimit.Start;
      mCurChangeRangeSpeed = std::fabs(cfg.mChangeRangeSpeed);
    }
    if (cfg.mChangeRangeLimit.End != 0 && mCurSurroundRange >= cfg.mChangeRangeLimit.End) {
      mCurSurroundRange = cfg.mChangeRangeLimit.End;
      mCurChangeRangeSpeed = -std::fabs(cfg.mChangeRangeSpeed);
    }
    radius = mCurSurroundRange;
  } else {
    mCurSurroundRange = radius;
  }
  if (cfg.mIsChangeRotationBySpeedDir) mSelfRotationDir = cfg.mChangeRangeSpeed > 0 ? a + 90 : a - 90;
  engine::Vec3 center{0, 0, 0};
  if (auto creater = Creater()) center = creater->mPos;
  float px = center.x + std::cos(a * engine::kDeg2Rad) * radius;
  float py = center.y + std::sin(a * engine::kDeg2Rad) * radius;
  // Adds a second, smaller circle around the point on the first one. Its facing replaces whatever
  // rotation was set above.
  if (cfg.mIsSelfSurround) {
    mCurSelfSurroundDir = Wrap360(mCurSelfSurroundDir + cfg.mSelfSurroundSpeedDir * time);
    const float b = Wrap360(mCurSelfSurroundDir + 180);
    mSelfRotationDir = b - 90;
    px += std::cos(b * engine::kDeg2Rad) * cfg.mSelfSurroundRange;
    py += std::sin(b * engine::kDeg2Rad) * cfg.mSelfSurroundRange;
  }
  SetPosWithOutZ(px, py, 0);
}

// Goes off once, when the delay has passed. It does not end the bullet: that is left to Arrive or
// to the lifetime.
void BattleBulletObjectData::UpdateDelayDamage(float time) {
  const CommonBulletConfig& cfg = *mCommonBulletConfig;
  mDelayDamageTimer += time;
  if (mIsAlreadyDelayDamage || mDelayDamageTimer < cfg.mDelayDamageTime) return;
  mIsAlreadyDelayDamage = true;
  // Runs before the collision check, so units this blast is about to hit are not yet in the list
  // that the contagion search leaves out.
  ContagionSelf();
  if (cfg.mTriggerBulletsType == TriggerBulletsType::Hit) CreateTriggerBullets();
  UpdateCollision(0);
  Explode();
}

// Makes at most one round of hits per step and carries the overshoot into the next interval.
// Hitting the same unit in a later round also needs mCanAttackRepeatEnemy.
void BattleBulletObjectData::UpdateIntervalDamage(float time) {
  mIntervalDamageTimer += time;
  if (mIntervalDamageTimer < mCommonBulletConfig->mIntervalDamageTime) return;
  mIntervalDamageTimer -= mCommonBulletConfig->mIntervalDamageTime;
  UpdateCollision(time);
}

void BattleBulletObjectData::UpdateCollision(float /*time*/) {
  const CommonBulletConfig& cfg = *mCommonBulletConfig;
  // A bullet with an appointed target tests that unit alone and passes through others.
  if (cfg.mIsAppointTargetEnemy) {
    if (auto target = mTargetEnemy.lock()) AttackEnemy(target);
    return;
  }
  // The attacker's camp decides who is hostile; the bullet's own camp stands in when the attacker
  // is gone. A hurt record has to be in place by the time this runs.
  auto attacker = HitRecord()->Attacker();
  const BattleObjectCampType camp = attacker ? attacker->mCampType : mCampType;
  // A copy of the hostile units: hits may add objects to the manager's list. The bullet keeps
  // the list's storage from step to step.
  BattleUnitList& units = mHostileUnits;
  BulletManager().GetHostileUnitList(camp, units);
  for (const auto& unit : units) {
    AttackEnemy(unit);
    // A bullet that has used up its hits takes no more in this step.
    if (IsNeedDestroy()) break;
  }
  // Lets go of the units, so the bullet does not keep them alive between steps.
  units.clear();
}

bool BattleBulletObjectData::IsNeedDestroy() const {
  const CommonBulletConfig& cfg = *mCommonBulletConfig;
  return UsesDamageTypeHits(cfg.mBulletDamageType) && mAlreadyAttackEnemyNum >= cfg.mBulletCanAttackEnemyNum;
}

// Compares unique keys. Bullets linked by contagion can share this list, so a unit hit by one of
// them counts as hit for the others too.
bool BattleBulletObjectData::IsAlreadyAttack(const BattleBaseObjectData& model) const {
  for (const auto& u : *mAlreadyAttackUnit)
    if (u && u->mUniqueKey == model.mUniqueKey) return true;
  return false;
}

bool BattleBulletObjectData::IsNeedAttackEnemy(const BattleBaseObjectData& model) const {
  return mCommonBulletConfig->mCanAttackRepeatEnemy || !IsAlreadyAttack(model);
}

void BattleBulletObjectData::AddAttackUnit(const std::shared_ptr<BattleUnitObjectData>& model) {
  mAlreadyAttackUnit->push_back(model);
}

// Purely visual: it places the explosion effect at the bullet's position and deals no damage.
void BattleBulletObjectData::Explode() {
  const CommonBulletConfig& cfg = *mCommonBulletConfig;
  auto prefab = cfg.mBoomRes.Load();
  BattleScenePort* scene = BulletScene();
  if (!scene) return;
  if (!prefab) {
    engine::Log::Error("bullet explosion template " + cfg.mBoomRes.path + " does not load");
    return;
  }
  auto view = scene->CreateEffectUnit(prefab, 0, cfg.mBoomScale);
  if (!view) return;
  if (auto effect = view->Model()) effect->SetPos(mPos.x, mPos.y, mPos.z);
  scene->AddBattleUnit(view);
}

void BattleBulletObjectData::AttackEnemy(const std::shared_ptr<BattleUnitObjectData>& unit) {
  if (!unit) return;
  const CommonBulletConfig& cfg = *mCommonBulletConfig;
  if (!unit->mCanBulletHurt || !IsNeedAttackEnemy(*unit) || !unit->IsEnableAttacked()) return;
  // The range itself is outside: with a collision range of 50, a unit at distance 50 is missed.
  // The negated test also turns away a distance that is not a number.
  if (!(GameFunction::getDistanceByPoint(mPos, unit->BodyPos()) < cfg.mCollisionRange)) return;
  const bool hitType = UsesDamageTypeHits(cfg.mBulletDamageType);
  // These types show an explosion for every unit hit, whereas a delay bullet shows a single one
  // from UpdateDelayDamage.
  if (hitType && !cfg.mBoomRes.empty()) Explode();
  auto record = HitRecord();
  // Credits the skill with the damage in the record, before the unit has processed the hit.
  if (mCampType == BattleObjectCampType::PLAYER)
    BulletManager().AddDpsParameter(mBelongSkill, WholeDamage(record->mDamage));
  // Written for every hit because a record can be shared between bullets; the zeros clear values
  // left by an earlier use. Both have to be set before Onhurt receives the record.
  record->mDeulBeatBackDis = cfg.mIsHaveDeulMsg ? cfg.mDeulBeatBackDis : 0;
  record->mDeulHurtTimer = cfg.mIsHaveDeulMsg ? cfg.mDeulHurtTimer : 0;
  unit->Onhurt(record);
  ++mAlreadyAttackEnemyNum;
  AddAttackUnit(unit);
  // The unit just hit is already in the list here, so the contagion search skips it. Spreading and
  // trigger bullets come before Dead.
  if (hitType && mAlreadyAttackEnemyNum >= cfg.mBulletCanAttackEnemyNum) {
    ContagionSelf();
    if (cfg.mTriggerBulletsType == TriggerBulletsType::Hit) CreateTriggerBullets();
    Dead();
  }
}

void BattleBulletObjectData::ContagionSelf() {
  const CommonBulletConfig& cfg = *mCommonBulletConfig;
  // The count is the bullet's generation. With a maximum of 2, the first bullet (0) and its
  // children (1) may spread, but the grandchildren (2) may not.
  if (!cfg.mIsContagionMode || mAlreadyContagionNum >= cfg.mCanContagionMaxNum) return;
  const int r = Draw();
  // A probability of 0.25 passes for draws from 1 to 2500. Generations below the minimum spread
  // whatever the draw.
  if (!(cfg.mContagionProbability * 10000 >= static_cast<float>(r) || mAlreadyContagionNum < cfg.mCanContagionMinNum))
    return;
  BattleManagerBase& manager = BulletManager();
  BattleUnitList found = manager.GetCanAttackBattleEnemyListInRangeWithoutTarget(mPos, cfg.mContagionRange,
                                                                               *mAlreadyAttackUnit,
                                                                               BattleObjectCampType::ENEMY);
  // A negative target number is raised to 0 before the cast, which would otherwise turn it into a
  // huge count.
  const size_t count = std::min(static_cast<size_t>(std::max(cfg.mContagionTargetNum, 0)), found.size());
  const auto skill = mSkillConfig_Common;
  if (!skill) return;
  auto self = std::static_pointer_cast<BattleBulletObjectData>(shared_from_this());
  auto ownView = ViewOf(*this);
  BattleScenePort* scene = BulletScene();
  // Each target found has its own draw, and each one that passes gets a bullet for every entry of
  // the skill: two targets and three entries make six.
  for (size_t t = 0; t < count; ++t) {
    const auto& target = found[t];
    if (!(cfg.mContagionDivisionProbability * 10000 >= static_cast<float>(Draw()))) continue;
    for (size_t i = 0; i < skill->mBullets.size(); ++i) {
      const auto& entry = skill->mBullets[i];
      if (!entry) continue;
      const float dir = skill->mIsBulletMoveDirWithCreater ? 0.f : skill->mDefaultBulletMoveDir;
      // The child uses this bullet's own config object. The skill entry supplies just the offset
      // and the aiming flags.
      auto childView = BattleBulletObjectUnit::Create(mCommonBulletConfig, skill, dir, nullptr);
      auto child = childView->BulletData();
      if (!child) continue;
      const engine::Vec2 offset{entry->mOffsetX, entry->mOffsetY};
      const engine::Vec2 start = skill->mDefaultBulletStartPos;
      // Starts relative to this bullet or at a fixed place. When neither case applies, the child
      // stays at the origin unless the aiming below moves it to the target.
      if (skill->mIsStartWithCreater)
        child->SetPos(mPos.x + start.x + offset.x, mPos.y + start.y + offset.y, mPos.z);
      else if (!skill->mIsBulletPosWithEnemy)
        child->SetPos(offset.x + start.x, offset.y + start.y, 0);
      child->mCampType = mCampType;
      child->Creater(self);
      child->mAlreadyContagionNum = mAlreadyContagionNum + 1;
      // Drops the oldest hit once two or more are stored, so [A, B] becomes [B] and A can be hit
      // again. The list is then shared, not copied, with the child.
      if (mAlreadyAttackUnit->size() >= 2) mAlreadyAttackUnit->erase(mAlreadyAttackUnit->begin());
      child->mAlreadyAttackUnit = mAlreadyAttackUnit;
      if (entry->mIsAutoAimTarget) {
        // The angle is taken before the child may be moved onto the target, where there would be
        // little or no distance left to aim along.
        child->mMoveDir = GetAngle(child->mPos, target->mPos);
        if (entry->mIsStartPosByAimTarget)
          child->SetPos(target->mPos.x + offset.x + start.x, target->mPos.y + offset.y + start.y, target->mPos.z);
      }
      // Parent and child share one record here, unlike trigger bullets, which get a copy.
      if (ownView) childView->mBattleHurtData = ownView->mBattleHurtData;
      if (!scene) continue;
      scene->AddBattleUnit(childView);
      if (!skill->mIsOtherRes) continue;
      if (auto prefab = skill->mOtherRes.Load(); !prefab) {
        engine::Log::Error("contagion effect has no template");
      } else {
        auto effectView = scene->CreateEffectUnit(prefab, 0, skill->mOtherResScale);
        if (auto effect = effectView ? effectView->Model() : nullptr) {
          effect->SetPos(child->mPos.x, child->mPos.y, child->mPos.z);
          effect->mBattleObjectHierarchyType = BattleObjectHierarchyType::BOTTOM_LAYER;
          if (auto* timed = dynamic_cast<BattleEffectObjectData*>(effect.get()))
            timed->mNeedDisappearTime = skill->mOtherResTime;
        }
        if (effectView) scene->AddBattleUnit(effectView);
      }
    }
  }
}

void BattleBulletObjectData::CreateTriggerBullets() {
  const CommonBulletConfig& cfg = *mCommonBulletConfig;
  const float p = cfg.mTriggerBulletsProbability;
  // Both 0 and 1 fire without a draw. Otherwise the draw has to be below the scaled value: 0.5
  // passes for 1 to 4999.
  if (p != 0 && p != 1 && !(p * 10000 > static_cast<float>(Draw()))) return;
  BattleScenePort* scene = BulletScene();
  auto self = std::static_pointer_cast<BattleBulletObjectData>(shared_from_this());
  auto ownView = ViewOf(*this);
  const auto entries = cfg.mBullets;
  for (const auto& entry : entries) {
    if (!entry) continue;
    // Works on a copy because InitByConfig and the damage rate below write into the config, and
    // the entry must stay unchanged for the next set.
    auto copy = std::make_shared<CommonBulletConfig>();
    copy->Clone(*entry);
    // A minimal skill for InitByConfig: the name keeps damage credited to the same skill, and the
    // scales of -1 leave the bullet's own scales in place.
    auto skill = std::make_shared<SkillConfig_Common>();
    skill->Name = mBelongSkill;
    skill->mIsBulletMoveDirWithCreater = false;
    skill->mDefaultBulletScale = -1;
    skill->mDefaultBoomScale = -1;
    auto view = BattleBulletObjectUnit::Create(copy, skill, 0, nullptr);
    auto bullet = view->BulletData();
    if (!bullet) continue;
    bullet->SetPos(mPos.x + copy->mOffsetX, mPos.y + copy->mOffsetY, mPos.z);
    bullet->mCampType = mCampType;
    bullet->Creater(self);
    // A separate record lets the damage be scaled without altering this bullet's own.
    auto record = std::make_shared<game::BattleHurtData>();
    if (ownView) record->Clone(*ownView->mBattleHurtData);
    // A rate of 0 counts as 1. The result is rounded up: 15 at a rate of 0.5 becomes 8.
    if (copy->mAdditionalDamageRate == 0) copy->mAdditionalDamageRate = 1;
    record->mDamage = std::ceil(record->mDamage * copy->mAdditionalDamageRate);
    view->mBattleHurtData = record;
    if (copy->mIsAutoAimTarget)
      if (auto target = BulletManager().GetOneNearestEnemyByPos(bullet->mPos, BattleObjectCampType::ENEMY)) {
        bullet->mMoveDir = GetAngle(bullet->mPos, target->mPos);
        if (copy->mIsStartPosByAimTarget)
          bullet->SetPos(target->mPos.x + copy->mOffsetX, target->mPos.y + copy->mOffsetY, target->mPos.z);
      }
    // Turns the new bullet toward this one and stretches it along X by a tenth of the distance, so
    // 250 apart gives a scale of 25. This replaces any aim and scale set earlier.
    if (copy->mIsChainMode) {
      bullet->mMoveDir = GetAngle(bullet->mPos, mPos);
      if (engine::GameObject* obj = view->GetObj())
        obj->transform()->SetLocalScale({GameFunction::getDistanceByPoint(bullet->mPos, mPos) / 10, 1, 1});
    }
    const auto layer = copy->mBattleObjectHierarchyType;
    // Accepts layer values 2 to 4; with others the model keeps the layer it already has.
    if (static_cast<int>(layer) >= 2 && static_cast<int>(layer) <= 4) bullet->mBattleObjectHierarchyType = layer;
    if (scene) scene->AddBattleUnit(view);
  }
}

// ---------------------------------------------------------------- view

std::shared_ptr<BattleBulletObjectUnit> BattleBulletObjectUnit::Create(
    const std::shared_ptr<CommonBulletConfig>& bulletConfig, const std::shared_ptr<SkillConfig_Common>& skillConfig,
    float mDir, const ParamMap* parameter) {
  // Returns a view even when a config is missing. Such a view has been given no model, which is
  // why callers test BulletData() first.
  auto view = std::make_shared<BattleBulletObjectUnit>();
  view->InitByConfig(bulletConfig, skillConfig, mDir, parameter);
  return view;
}

// Writes the skill's defaults and the target point into the bullet config passed in, so callers
// that share a config share these changes as well.
void BattleBulletObjectUnit::InitByConfig(const std::shared_ptr<CommonBulletConfig>& bulletConfig,
                                          const std::shared_ptr<SkillConfig_Common>& skillConfig, float mDir,
                                          const ParamMap* parameter) {
  if (!bulletConfig || !skillConfig) {
    engine::Log::Error("bullet Init without a bullet or skill config");
    return;
  }
  BattleManager* battle = BattleManager::Instance();
  uKey = battle->uniqueTestKey++;
  engine::Log::Info("bullet Init uKey === " + std::to_string(uKey));

  // The scene object. A template that cannot be loaded leaves the bullet without a picture; it
  // still flies and hits.
  BattleScenePort* scene = BulletScene();
  const auto& res = bulletConfig->mBulletRes.empty() ? skillConfig->mDefaultBulletRes : bulletConfig->mBulletRes;
  engine::GameObject* obj = nullptr;
  if (auto prefab = res.Load(); prefab && scene) {
    scene->GetObjectByKeyInPool(BattleScenePool::TemplateName(*prefab), prefab)
        .Then([this](const std::shared_ptr<ObjectPoolData>& entry) { mObjectPoolData = entry; });
    // Read straight after the request, so the bullet gets a picture only if the pool has delivered
    // the entry by now.
    if (mObjectPoolData) obj = mObjectPoolData->Object();
  } else if (!res.empty()) {
    engine::Log::Error("bullet template missing: " + res.path);
  }

  CommonBulletConfig& cfg = *bulletConfig;
  if (cfg.mBoomRes.empty()) cfg.mBoomRes = skillConfig->mDefaultBoomRes;
  // A skill scale of -1 leaves the bullet's own scale; other values replace it.
  if (skillConfig->mDefaultBulletScale != -1) cfg.mBulletScale = skillConfig->mDefaultBulletScale;
  if (skillConfig->mDefaultBoomScale != -1) cfg.mBoomScale = skillConfig->mDefaultBoomScale;
  cfg.mBoomAngleByBullet = skillConfig->mDefaultBoomAngleByBullet;

  if (obj) {
    if (scene)
      if (engine::GameObject* root = scene->BattleRootObject()) obj->transform()->SetParent(root->transform(), false);
    obj->transform()->SetLocalScale({cfg.mBulletScale, cfg.mBulletScale, cfg.mBulletScale});
  }

  auto data = std::make_shared<BattleBulletObjectData>();
  data->Init();
  // With a start direction of 30, a creator direction of 90 gives 120. Otherwise a random offset
  // from the configured range is added, or else the skill's default direction.
  if (skillConfig->mIsBulletMoveDirWithCreater) data->mMoveDir = cfg.mStartDir + mDir;
  else if (cfg.mIsRandomStartDir)
    data->mMoveDir = cfg.mStartDir + RandomHelper::RandomRange(cfg.mStartDirRange.Start, cfg.mStartDirRange.End);
  else data->mMoveDir = cfg.mStartDir + skillConfig->mDefaultBulletMoveDir;
  // A parameter of another type than Vec2 is ignored and the configured target point stays.
  if (skillConfig->mIsBulletMoveTargetPosWithCreater && parameter)
    if (auto it = parameter->find("MoveTargetPos"); it != parameter->end())
      if (const auto* p = std::any_cast<engine::Vec2>(&it->second)) cfg.mTargetPos = *p;
  if (cfg.mIsSurroundMode) {
    data->mCurSurroundDir = cfg.mSurroundStartDir;
    if (cfg.mIsSelfSurround) {
      data->mCurSelfSurroundDir = cfg.mSelfSurroundStartDir;
      engine::Log::Info("bullet self surround start dir === " + std::to_string(cfg.mSelfSurroundStartDir));
    }
  }
  data->mAppearDelayTimer = cfg.mDelayTime;
  data->mMoveSpeed = cfg.mStartSpeed;
  data->mImmuneLineAttack = cfg.mImmuneLineAttack;
  data->mBelongSkill = skillConfig->Name;
  BulletManager().AddBattleObjectData(data);
  engine::Log::Info("bullet Init data.UniqueKey === " + std::to_string(data->mUniqueKey));
  const auto layer = cfg.mBattleObjectHierarchyType;
  if (static_cast<int>(layer) >= 2 && static_cast<int>(layer) <= 4) data->mBattleObjectHierarchyType = layer;
  Init(data, obj, 0);
  if (engine::SkeletonComponent* skeleton = mSkeletonAnimation.get())
    if (const std::string name = skeleton->AnimationName(); !name.empty()) skeleton->SetAnimationName(name);
  // Set last: both the model's and the view's BattleUpdate stop early while the config is null.
  data->mCommonBulletConfig = bulletConfig;
  data->mSkillConfig_Common = skillConfig;
}

void BattleBulletObjectUnit::Init(const std::shared_ptr<BattleBaseObjectData>& data, engine::GameObject* obj,
                                  float /*needAppear*/) {
  // The requested hiding time is dropped, since a bullet's late appearance is handled by
  // mAppearDelayTimer in the model.
  BattleBaseObjectUnit::Init(data, obj, 0);
}

void BattleBulletObjectUnit::BattleUpdate(float time) {
  BattleBaseObjectUnit::BattleUpdate(time);
  auto data = BulletData();
  if (!data || !data->mCommonBulletConfig) return;
  engine::GameObject* obj = mObj.get();
  if (!obj) return;
  // Shows the object once the delay is exactly 0 and hides it as soon as the model is inactive.
  obj->SetActive(data->mIsActive && data->mAppearDelayTimer == 0);
  // A direction that is not a number leaves the last rotation in place.
  if (std::isnan(data->mMoveDir)) return;
  const CommonBulletConfig& cfg = *data->mCommonBulletConfig;
  // Modes that compute their own spin come first, then facing along the flight direction; other
  // bullets stay upright.
  if (cfg.mIsBoomerangMode || cfg.mIsSurroundSelfRotation || cfg.mIsChangeRotationBySpeedDir || cfg.mIsSelfSurround)
    SetRotation(data->mSelfRotationDir);
  else if (cfg.mIsResRotate || cfg.mIsChainMode)
    SetRotation(data->mMoveDir);
  else
    SetRotation(0);
}

}  // namespace game
