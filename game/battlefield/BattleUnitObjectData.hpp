// The fighting unit of every battle-like mode: its attributes, life, the hit it deals and the
// hits it takes. Skills, triggers, buffs, AI and movement build on the slots declared here.
#pragma once
#include <memory>
#include <string>

#include "game/battlefield/AttributeComponent.hpp"
#include "game/battlefield/BattleBaseObjectData.hpp"
#include "game/battlefield/BattleHurtData.hpp"
#include "game/core/ParamMap.hpp"
#include "game/model/BattleData.hpp"

namespace game {

class BattleUnitObjectData : public BattleBaseObjectData {
 public:
  BattleUnitState mCurBattleUnitState = BattleUnitState::IDLE;
  std::shared_ptr<game::AttributeComponent> mAttributeComponent;
  bool mIsDead = false;
  bool mIsHitFly = false;
  bool mCanBulletHurt = true;
  std::string mUnitId;
  std::string mUnitMod;
  std::string mUnitName;
  std::string mUnitTitle;
  float mChapterValueScale = 1;
  float mChapterHpValueScale = 1;
  float mChapterAttackValueScale = 1;
  float mChapterSpeedValueScale = 1;
  int mEnemyType = 1;
  bool mIsBoss = false;
  bool mIsDamageMode = false;
  bool mIsPlayer = false;
  bool mIsComing = false;
  bool mIsWaitComing = false;
  bool mIsGuide = false;
  std::weak_ptr<BattleUnitObjectData> mCurLockOnTarget;
  // The set-up record the unit was filled from.
  std::shared_ptr<const BattleMantisInfo> mBattleMantisInfo;
  BattleUnitType mBattleUnitType = BattleUnitType::COMMON;

  // Base slots this class overrides.
  void Init() override;
  void BattleUpdate(float time) override;
  float GetMoveSpeed() override;

  // The unit's own slots, in order.
  virtual std::string GetModID() { return {}; }
  virtual void UpdateSkillList(float /*time*/) {}
  virtual void UpdateExecutionList(float /*time*/) {}
  virtual void UpdateAI(float /*time*/) {}
  virtual void UpdateMoveToTarget(float /*time*/) {}
  virtual void UpdateMoveToLockOnTargetByRoad(float /*time*/) {}
  virtual void UpdateMoveToPlayer(float /*time*/) {}
  virtual void UpdateMoveForward(float /*time*/) {}
  virtual void UpdateDeulMoveForward(float /*time*/) {}
  virtual void UpdateDeulMoveRetreat(float /*time*/) {}
  virtual void Onhurt(const std::shared_ptr<BattleHurtData>& hData);
  virtual void Dead();
  virtual void Attack() {}
  virtual bool IsEnableAttacked();
  virtual std::shared_ptr<BattleHurtData> GetBattleHurtData(float damageRate, const ParamMap* parameters);
  virtual void CheckTrigger(int32_t /*triggerType*/) {}

  // Placeholder statistics, overwritten for units built from a set-up record.
  void InitAttribute();

  game::AttributeComponent& AttributeComponent() { return *mAttributeComponent; }
  bool IsDead() const { return mIsDead; }
  BattleUnitState CurBattleUnitState() const { return mCurBattleUnitState; }
  void SetCurBattleUnitState(BattleUnitState s) { mCurBattleUnitState = s; }
  std::shared_ptr<BattleUnitObjectData> CurLockOnTarget() const { return mCurLockOnTarget.lock(); }
  void CurLockOnTarget(const std::shared_ptr<BattleUnitObjectData>& t) { mCurLockOnTarget = t; }

  // Final values rounded up to whole numbers.
  float GetCurHp() const;
  float GetMaxHp() const;
  // Adds to the base of Hp, never past the maximum.
  void RecoveryHp(float num);

  std::shared_ptr<BattleUnitObjectData> SharedUnit() {
    return std::static_pointer_cast<BattleUnitObjectData>(shared_from_this());
  }
};

}  // namespace game
