// The projectiles, orbiting blades, bombs and area hits of skills: a model stepped by the running
// mode's manager (the duel's in a duel, else the chapter battle's) and a view on a pooled scene
// object. A bullet moves by one motion mode, hands its view's one hit record to every unit it
// hits, and may explode, spread to further targets (contagion) or spawn sub-bullets.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "game/battlefield/BattleBaseObjectData.hpp"
#include "game/battlefield/BattleBaseObjectUnit.hpp"
#include "game/battlefield/BattleHurtData.hpp"
#include "game/battlefield/BattleQueries.hpp"
#include "game/battlefield/CommonBulletConfig.hpp"
#include "game/battlefield/SkillConfig_Common.hpp"
#include "game/core/ParamMap.hpp"

namespace game {

class BattleBulletObjectUnit;

class BattleBulletObjectData : public BattleBaseObjectData {
 public:
  std::weak_ptr<BattleBaseObjectData> mCreater;
  float mAppearDelayTimer = 0;
  float mAttackRange = 0;
  float mMoveSpeed = 0;
  float mMoveDir = 0;
  int32_t mDamageMode = 0;
  std::shared_ptr<CommonBulletConfig> mCommonBulletConfig;
  std::shared_ptr<SkillConfig_Common> mSkillConfig_Common;
  // Not read: hits use the view's record.
  std::shared_ptr<BattleHurtData> mBattleHurtData = std::make_shared<BattleHurtData>();
  float mDelayDamageTimer = 0;
  float mIntervalDamageTimer = 0;
  bool mIsAlreadyDelayDamage = false;
  // Shared down a contagion chain.
  std::shared_ptr<BattleUnitList> mAlreadyAttackUnit = std::make_shared<BattleUnitList>();
  // Scratch list of the collision step.
  BattleUnitList mHostileUnits;
  BattleUnitList mProhibitAttackUnit;
  int32_t mAlreadyAttackEnemyNum = 0;
  float mBattleBulletTimer = 0;
  bool mImmuneLineAttack = false;
  float mAimTargetDir = 0;
  bool mIsAlreadyFinishAim = false;
  float mCurAccelerationX = 0;
  float mCurAccelerationY = 0;
  float mCurSurroundDir = 0;
  float mCurSurroundRange = -9999;
  float mCurChangeRangeSpeed = -9999;
  float mSelfRotationDir = 0;
  float mCurSelfSurroundDir = 0;
  int32_t mAlreadyContagionNum = 0;
  bool mIsAlreadyFirstInit = false;
  std::weak_ptr<BattleUnitObjectData> mTargetEnemy;
  engine::Vec3 mLastTargetPos{0, 0, 0};
  float mCurTriggerBulletsIntervalTime = 0;
  // Keys the damage statistics.
  std::string mBelongSkill;

  void Init() override;
  void BattleUpdate(float time) override;
  virtual void UpdateAI(float time);
  virtual void Onhurt() { Dead(); }
  // Ends the bullet: inactive, its view flagged for destruction.
  virtual void Dead();
  virtual void Attack() {}
  virtual bool IsEnableAttacked() { return true; }

  void FirstInit();
  void UpdateSurround(float time);
  void UpdateDelayDamage(float time);
  void UpdateIntervalDamage(float time);
  void UpdateCollision(float time);
  void AttackEnemy(const std::shared_ptr<BattleUnitObjectData>& unit);
  bool IsNeedAttackEnemy(const BattleBaseObjectData& model) const;
  bool IsAlreadyAttack(const BattleBaseObjectData& model) const;
  void AddAttackUnit(const std::shared_ptr<BattleUnitObjectData>& model);
  void ContagionSelf();
  void CreateTriggerBullets();
  bool CanLineAttack() const { return mAppearDelayTimer <= 0 && !mImmuneLineAttack; }
  bool IsNeedDestroy() const;
  void ResetIntervalDamageTimer(float leftTime) { mIntervalDamageTimer = leftTime; }

  std::shared_ptr<BattleBaseObjectData> Creater() const { return mCreater.lock(); }
  void Creater(const std::shared_ptr<BattleBaseObjectData>& c) { mCreater = c; }
  float AppearDelayTimer() const { return mAppearDelayTimer; }
  void AppearDelayTimer(float v) { mAppearDelayTimer = v; }
  float AttackRange() const { return mAttackRange; }
  void AttackRange(float v) { mAttackRange = v; }
  float MoveSpeed() const { return mMoveSpeed; }
  void MoveSpeed(float v) { mMoveSpeed = v; }
  float MoveDir() const { return mMoveDir; }
  void MoveDir(float v) { mMoveDir = v; }
  float SelfRotationDir() const { return mSelfRotationDir; }
  void SelfRotationDir(float v) { mSelfRotationDir = v; }

  // The lifetime: mDurationTime, 5 when that is 0.
  float DurationTime() const;

 private:
  // The hit record of this bullet's view (a fresh one when the view is gone).
  std::shared_ptr<BattleHurtData> HitRecord() const;
  // Moves towards point; true (and placed on it) when this step reaches it.
  bool MoveToPoint(engine::Vec3 point, float time);
  void Arrive();
  void Explode();
};

class BattleBulletObjectUnit : public BattleBaseObjectUnit {
 public:
  std::shared_ptr<game::BattleHurtData> mBattleHurtData = std::make_shared<game::BattleHurtData>();
  // Debug serial, drawn from the chapter manager's uniqueTestKey in every mode.
  int32_t uKey = 0;
  std::shared_ptr<ObjectPoolData> mObjectPoolData;

  // A new view whose bullet is built, registered and linked when this returns (see InitByConfig).
  static std::shared_ptr<BattleBulletObjectUnit> Create(const std::shared_ptr<CommonBulletConfig>& bulletConfig,
                                                        const std::shared_ptr<SkillConfig_Common>& skillConfig,
                                                        float mDir, const ParamMap* parameter);
  // Builds the bullet: scene object from the running scene's pool, config completed from the
  // skill (written into bulletConfig), model made and registered, view linked. The caller sets
  // camp, creator, position, target and the hit record, then adds the view to the scene.
  void InitByConfig(const std::shared_ptr<CommonBulletConfig>& bulletConfig,
                    const std::shared_ptr<SkillConfig_Common>& skillConfig, float mDir, const ParamMap* parameter);

  void Init(const std::shared_ptr<BattleBaseObjectData>& data, engine::GameObject* obj, float needAppear) override;
  void BattleUpdate(float time) override;
  virtual void OnCollider() {}

  std::shared_ptr<game::BattleHurtData> BattleHurtData() const { return mBattleHurtData; }
  void BattleHurtData(const std::shared_ptr<game::BattleHurtData>& d) { mBattleHurtData = d; }
  std::shared_ptr<BattleBulletObjectData> BulletData() const {
    return std::dynamic_pointer_cast<BattleBulletObjectData>(Model());
  }
};

}  // namespace game
