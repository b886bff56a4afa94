// The fighting unit of every battle-like mode: its attributes, event hub, AI, skills and the
// actions they start, its life, the hit it deals and the hits it takes. Movement, buffs and the
// duel behaviour build on the slots declared here.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/battlefield/AttributeComponent.hpp"
#include "game/battlefield/BattleBaseObjectData.hpp"
#include "game/battlefield/BattleExecution.hpp"
#include "game/battlefield/BattleHurtData.hpp"
#include "game/battlefield/BattleSkillData.hpp"
#include "game/battlefield/BattleUnitAI.hpp"
#include "game/core/ParamMap.hpp"
#include "game/model/BattleData.hpp"

namespace game {

class BattleBuffData;
class BattlefieldEffectData;

class BattleUnitObjectData : public BattleBaseObjectData {
 public:
  BattleUnitObjectData* AsUnitData() override { return this; }
  const BattleUnitObjectData* AsUnitData() const override { return this; }
  using SkillPtr = std::shared_ptr<BattleSkillData>;

  BattleUnitState mCurBattleUnitState = BattleUnitState::IDLE;
  std::shared_ptr<game::AttributeComponent> mAttributeComponent;
  std::shared_ptr<game::EventComponent> mEventComponent;
  std::shared_ptr<BattleBaseAI> mBattleBaseAI;
  std::shared_ptr<BattleExecution> mCurAction;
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
  std::vector<SkillPtr> mBattleSkillDataList;
  std::vector<std::shared_ptr<BattleExecution>> mBattleExecutionList;
  SkillPtr mBaseAttackSkill;
  SkillPtr mAceSkill;
  SkillPtr mSpecialSkill;
  bool mIsBoss = false;
  bool mIsDamageMode = false;
  bool mIsPlayer = false;
  bool mIsComing = false;
  bool mIsWaitComing = false;
  float mComingTimer = 0;
  int mComingState = 0;
  bool mIsGuide = false;
  int mAlreadyHaveTurretNum = 0;
  int mAlreadyHaveSpiritNum = 0;
  float mStaticTime = 0;
  engine::Vec3 mCurTargetMovePos{0, 0, 0};
  bool mIsMoveToTargetPos = false;
  std::weak_ptr<BattleUnitObjectData> mCurLockOnTarget;
  bool mIsFinishRoadMove = true;
  engine::Vec3 mCurRoadMoveTarget{0, 0, 0};
  // The set-up record the unit was filled from; its base attack id is rewritten in place.
  std::shared_ptr<BattleMantisInfo> mBattleMantisInfo;
  std::vector<std::shared_ptr<BattleBuffData>> mBuffDataList;
  int mCurSkillNamePaintId = 0;
  BattleUnitType mBattleUnitType = BattleUnitType::COMMON;
  bool mIsDeulMove = false;
  int mDeulMoveDir = 0;
  int mCurDeulBaseAttack = 1;
  SkillPtr mDeulBaseAttackSkill1;
  SkillPtr mDeulBaseAttackSkill2;
  float mDeulBaseAttackTimer = 1.5f;
  float mDeulBaseAttackCd = 3;
  bool mIsDeulOnhurt = false;
  float mDeulOnhurtTimer = 0;
  float mDeulOnhurtNeedTimer = 0;
  bool mIsDeulMoveFinish = false;
  float mDeulOnhurtMoveSpeed = 2;
  engine::Vec3 mDeulOnhurtTarPos{0, 0, 0};
  SkillPtr mSupportSkill1;
  SkillPtr mSupportSkill2;
  bool mIsWantMove = false;
  float mIsWantMoveTimer = 0;
  std::string mCurWantAction;

  // Base slots this class overrides.
  void Init() override;
  void BattleUpdate(float time) override;
  float GetMoveSpeed() override;

  // The unit's own slots, in order.
  virtual std::string GetModID() { return {}; }
  virtual void UpdateSkillList(float time);
  virtual void UpdateExecutionList(float time);
  virtual void UpdateAI(float time);
  // One straight step towards a point; no arrival test (the caller stops when in range).
  virtual void UpdateMoveToTarget(float time, engine::Vec3 targetPoint);
  // One step along the grid road to targetUnit, or to the lock-on target when it is null.
  virtual void UpdateMoveToLockOnTargetByRoad(float time, const std::shared_ptr<BattleUnitObjectData>& targetUnit);
  virtual void UpdateMoveToPlayer(float /*time*/) {}
  // One step along angle; -1 means along the current facing.
  virtual void UpdateMoveForward(float time, float angle);
  // One duel step along x: forward towards the opponent, back away from it.
  virtual void UpdateDeulMoveForward(float time);
  virtual void UpdateDeulMoveRetreat(float time);
  virtual void Onhurt(const std::shared_ptr<BattleHurtData>& hData);
  virtual void Dead();
  virtual void Attack() {}
  virtual bool IsEnableAttacked();
  virtual std::shared_ptr<BattleHurtData> GetBattleHurtData(float damageRate, const ParamMap* parameters);
  virtual void CheckTrigger(EventTriggerBaseType t, const std::shared_ptr<TriggerData>& data);

  // Placeholder statistics, overwritten for units built from a set-up record.
  void InitAttribute();
  // Looks, skills, attributes, talents and the formation cell from the set-up record. The
  // record's attribute map is copied into the unit's own attributes and never written.
  void InitUnitByBattleMantisInfo(const std::shared_ptr<BattleMantisInfo>& info, bool isSunmmon);
  // Back onto the world position of the unit's formation cell, when the scene has one.
  void ResetFormationWorldPos();
  void DealAllBattlefielsEffect();

  // The road to the lock-on target.
  void UpdateMoveToLockOnTargetByRoad(float time) { UpdateMoveToLockOnTargetByRoad(time, nullptr); }
  // Wandering to random points in [-9, 9] on both axes.
  void UpdateRandomMove(float time);
  // The grid cell under the unit, and the cell of the road target ((-1, -1) once reached).
  engine::Vec2 GetCurMapNodePos() const;
  engine::Vec2 GetTarMapNodePos() const;
  void DealBattlefielsEffect(const BattlefieldEffectData& /*data*/) {}

  // Skills. A skill whose asset is missing is not added: the add operations answer null.
  SkillPtr AddSkillById(const std::string& id, int level);
  SkillPtr AddUniqueSkillById(const std::string& id);
  bool IsHaveSkillById(const std::string& id) const;
  SkillPtr GetSkillDataById(const std::string& sId) const;
  void RemoveSkillById(const std::string& id, int level);
  void PresetSpecialSkill();
  SkillPtr AddSuperSkillById(const std::string& id);
  SkillPtr AddBaseAttackSkillById(const std::string& id);
  SkillPtr AddSupportSkillById(const std::string& id, int pos);
  SkillPtr AddDeulBaseAttackSkillById(const std::string& id, int pos);
  SkillPtr GetSupportSkillByPos(int pos) const { return pos == 1 ? mSupportSkill1 : mSupportSkill2; }
  // An empty slot is never ready.
  bool CanSupportSkill(int pos) const;
  bool CanBaseAttack() const;
  bool CanSuperskill() const;

  // Casts.
  void StartNewAction(const std::shared_ptr<BattleExecution>& e);
  void AddBattleExecution(const std::shared_ptr<BattleExecution>& e);
  // The slot's skill aimed by p's "MoveDir" and "TargetPos"; without both nothing is cast.
  void StartSupportSkill(int pos, const ParamMap& p);
  // Raises Attack, cools the base attack down and makes its cast the current action.
  void StartBaseAttack(const ParamMap& parameters);
  // The ace skill when it is ready, aimed at the lock-on target.
  void StartSuperSkill();
  // Ready always-skills fire at the lock-on target; without one they wait.
  void UpdateAlwaysSkill(float time);
  // The floating tag naming a fired skill, on the next of the view's labels.
  void ShowTriggerSkill(const std::string& name, int level);
  // The tag on one label: the skill's translated name and its level's badge rise and fade.
  static void ShowTriggerTag(engine::GameObject& label, const std::string& name, int level);
  // Counts every timed buff down, then takes back and drops the expired ones, last first. Runs
  // for dead units too.
  void UpdateBuffData(float time);
  // A plain timed buff of value num lasting d seconds.
  void AddBuffDataByValue(game::AttributeType t, float num, float d);
  // Takes the buff's change back; the buff stays in the list.
  void RemoveBuffData(BattleBuffData& bData);
  // Appends and applies a buff; a held unique buff of the same key takes one more stack while
  // it may, else only restarts its timer.
  void AddBuffData(const std::shared_ptr<BattleBuffData>& bData);
  // The first unique buff with that key, or null.
  std::shared_ptr<BattleBuffData> GetBattleBuffDataByUniquenessId(const std::string& id) const;
  // The duel: the automatic choice and walking of UpdateAI, the two alternating base attacks,
  // the ace cast and the hit reaction (stun plus a knock-back slide kept inside the markers).
  void UpdateDeulBehaviour(float time);
  void StartDeulBaseAttack(const ParamMap& parameters);
  void StartDeulSuperSkill();
  bool CanDeulBaseAttack() const;
  bool CanDeulMove() const;
  SkillPtr GetCurDeulBaseAttackSkill() const { return mCurDeulBaseAttack == 1 ? mDeulBaseAttackSkill1 : mDeulBaseAttackSkill2; }
  void ChangeDeulBaseAttack() { mCurDeulBaseAttack = mCurDeulBaseAttack == 1 ? 2 : 1; }
  void StartDeulOnhurt(float beatBackDis, float hurtTimer);
  void UpdateDeulOnhurt(float time);
  void StopDeulWalk();

  bool IsHaveLockOnTarget() const;
  bool IsTargetInBaseAttackRange() const;
  bool IsHaveExecuteAction() const { return mCurAction && !mCurAction->IsFinish(); }

  // Final values rounded up to whole numbers.
  float GetCurHp() const;
  float GetMaxHp() const;
  float GetCurMp() const;
  float GetMaxMp() const;
  float GetCurRage() const;
  float GetMaxRage() const;
  // Adds to the base, never past the maximum.
  void RecoveryHp(float num);
  // Every change of a unit's attributes in a fight comes through these two, so that hit points
  // have one owner: a living unit whose Hp is left at 0 or below (a timed buff ending, a negative
  // heal, a lowered MaxHp) dies.
  void ChangeAttribute(int32_t code, float delta);
  void SetAttribute(int32_t code, float value);
  void ChangeAttribute(AttributeType code, float delta) { ChangeAttribute(ToCode(code), delta); }
  void SetAttribute(AttributeType code, float value) { SetAttribute(ToCode(code), value); }
  // The death path of a living unit at 0 Hp or below: Kill on the attacker when there is one,
  // then Dead.
  void SettleHp(const std::shared_ptr<BattleUnitObjectData>& attacker);
  void RecoveryRage(float num);
  void RecoveryRageByKill();
  void RecoveryRageByOnhurt();
  void RecoveryRageByLineAttack() { RecoveryRage(0); }
  float GetRageRecoveryTime() const;
  void UpdateRageRecovery(float time);
  bool isFullRage() const { return GetCurRage() == GetMaxRage(); }
  float GetRagePercent() const { return GetCurRage() / GetMaxRage(); }
  void UseAllRage();
  // A MaxHp part code (20100..20199) moves Hp by the change of the final MaxHp.
  void ChangeAttributeByType(int32_t type, float num);
  float GetRandomValue(float value, float range) const;
  MantisCareerType GetMantisCareerType() const;

  game::AttributeComponent& AttributeComponent() { return *mAttributeComponent; }
  game::EventComponent& EventComponent() { return *mEventComponent; }
  bool IsDead() const { return mIsDead; }
  BattleUnitState CurBattleUnitState() const { return mCurBattleUnitState; }
  void SetCurBattleUnitState(BattleUnitState s) { mCurBattleUnitState = s; }
  std::shared_ptr<BattleUnitObjectData> CurLockOnTarget() const { return mCurLockOnTarget.lock(); }
  void CurLockOnTarget(const std::shared_ptr<BattleUnitObjectData>& t) { mCurLockOnTarget = t; }

  std::shared_ptr<BattleUnitObjectData> SharedUnit() {
    return std::static_pointer_cast<BattleUnitObjectData>(shared_from_this());
  }

 private:
  float Final(AttributeType code) const;
  SkillPtr NewSkill(const std::string& id);
  void RaiseOn(BattleUnitObjectData& unit, EventTriggerBaseType t);
};

// A hero mantis in battle: no tutorial freeze, duel behaviour, attack timer or automatic ace.
class BattleHeroObjectData : public BattleUnitObjectData {
 public:
  std::string GetModID() override { return {}; }
  void UpdateAI(float time) override;
};

class BattlePlayerObjectData : public BattleUnitObjectData {};

class BattlePlayerSaveData {};

class BattleTalentData {
 public:
  std::string mTalentId, mTalentName, mTalentDescribe, mTalentIcon;
  int mTalentType = 1;
  int mCurTalentLevel = 1;
  int mMaxTalentLevel = 1;
  int mTalentExclusiveWeapon = 0;
  int mTalentQuality = 0;
  int mTalentWeight = 0;
  int mTalentClass = 1;

  void Init(const std::string& id) { mTalentId = id; }
  void ObtainEffect() {}
  void LevelUpEffect() {}
  bool IsMaxLevel() const { return mCurTalentLevel == mMaxTalentLevel; }
};

}  // namespace game
