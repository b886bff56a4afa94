// The direct-attack template: base attacks that move the caster, hit the lock-on target or every
// hostile unit in a radius, and may end in self-destruction.
#pragma once
#include "engine/assets/Template.hpp"
#include "game/battlefield/BattleTypes.hpp"
#include "game/battlefield/SkillConfigBase.hpp"

namespace game {

// Like the buff and summon templates, it sits directly under SkillConfigBase and shares no members
// with SkillConfig_Common. SkillDataObject.cpp pairs it with BattleCommonActionExecution.
class SkillConfig_NormalAttack : public engine::FieldRecord<SkillConfig_NormalAttack, SkillConfigBase> {
 public:
  // A new template starts with no attack type chosen.
  AttackType mAttackType = AttackType::NONE;
  float mDefaultDamageRate = 1;
  float mDamageCheckTime = 0;
  float mDamageRange = 1;
  engine::AssetRef<engine::Template> mDefaultHitRes;
  bool mIsHitWithBeattacker = false;
  // Empty by default, as is mOverActionName, whereas SkillConfig_Common starts with "Attack".
  std::string mActionName{};
  bool mIsTrackPlayer = false;
  bool mIsNeedActionOver = false;
  std::string mOverActionName{};
  float mNeedTime = 0;
  float mStartMoveTime = 0;
  // With the default of 0 the caster covers no distance, whatever the start time and direction
  // say.
  float mMoveSpeed = 0;
  bool mIsOnlyAttackTarget = false;
  bool mIsMoveDirWithCreater = false;
  float mMoveDir = 0;
  bool mIsTalk = false;
  float mTalkDelayTime = 0;
  std::string mTalkString{};
  bool mIsExploder = false;
  float mBehindShakeTime = 0.2f;
  float mAfterShakeTime = 0.3f;
  // The self-effect members repeat the names used in SkillConfig_Common and SkillConfig_CommonBuff
  // but are declared anew here, so a setting added to one class has to be added to the others by
  // hand.
  bool mIsHaveSelfEffect = false;
  engine::AssetRef<engine::Template> mSelfEffectRes;
  float mSelfEffectTime = 0;
  bool mIsSameEffectDirWithCreater = false;
  bool mIsChangeResWithY = false;
  engine::AssetRef<engine::Template> mSelfEffectResDown;
  bool mIsHaveAttackEffect = false;
  engine::AssetRef<engine::Template> mAttackEffectRes;
  float mAttackEffectTime = 0;
  float mAttackEffectDis = 0;
  bool mIsHaveDeulMsg = false;
  float mDeulBeatBackDis = 0;
  float mDeulHurtTimer = 0;
  // Matches the Type under which this class is registered. The two strings are independent, so a
  // new wording has to be entered in both places if they are to stay alike.
  std::string mInfoLabel = "Kestrow通用普攻配置";
  std::string InfoLabel() const override { return mInfoLabel; }
  // The base Transfer calls this after io has handled the label; storing into this class's own
  // field keeps it in step with the getter above.
  void InfoLabel(const std::string& v) override { mInfoLabel = v; }

  // A new member needs its own line here as well as its declaration; without one it keeps its
  // initial value and is not carried by the asset. The keys equal the member names, and stored
  // assets depend on them.
  template <class IO>
  void Transfer(IO& io) {
    // Sends Name and the label first; the remaining lines cover just the members declared in this
    // class.
    SkillConfigBase::Transfer(io);
    io.Field("mAttackType", mAttackType);
    io.Field("mDefaultDamageRate", mDefaultDamageRate);
    io.Field("mDamageCheckTime", mDamageCheckTime);
    io.Field("mDamageRange", mDamageRange);
    io.Field("mDefaultHitRes", mDefaultHitRes);
    io.Field("mIsHitWithBeattacker", mIsHitWithBeattacker);
    io.Field("mActionName", mActionName);
    io.Field("mIsTrackPlayer", mIsTrackPlayer);
    io.Field("mIsNeedActionOver", mIsNeedActionOver);
    io.Field("mOverActionName", mOverActionName);
    io.Field("mNeedTime", mNeedTime);
    io.Field("mStartMoveTime", mStartMoveTime);
    io.Field("mMoveSpeed", mMoveSpeed);
    io.Field("mIsOnlyAttackTarget", mIsOnlyAttackTarget);
    io.Field("mIsMoveDirWithCreater", mIsMoveDirWithCreater);
    io.Field("mMoveDir", mMoveDir);
    io.Field("mIsTalk", mIsTalk);
    io.Field("mTalkDelayTime", mTalkDelayTime);
    io.Field("mTalkString", mTalkString);
    io.Field("mIsExploder", mIsExploder);
    io.Field("mBehindShakeTime", mBehindShakeTime);
    io.Field("mAfterShakeTime", mAfterShakeTime);
    io.Field("mIsHaveSelfEffect", mIsHaveSelfEffect);
    io.Field("mSelfEffectRes", mSelfEffectRes);
    io.Field("mSelfEffectTime", mSelfEffectTime);
    io.Field("mIsSameEffectDirWithCreater", mIsSameEffectDirWithCreater);
    io.Field("mIsChangeResWithY", mIsChangeResWithY);
    io.Field("mSelfEffectResDown", mSelfEffectResDown);
    io.Field("mIsHaveAttackEffect", mIsHaveAttackEffect);
    io.Field("mAttackEffectRes", mAttackEffectRes);
    io.Field("mAttackEffectTime", mAttackEffectTime);
    io.Field("mAttackEffectDis", mAttackEffectDis);
    io.Field("mIsHaveDeulMsg", mIsHaveDeulMsg);
    io.Field("mDeulBeatBackDis", mDeulBeatBackDis);
    io.Field("mDeulHurtTimer", mDeulHurtTimer);
  }
};

}  // namespace game
