// One authored bullet of a skill template: how it starts, flies, hits, spreads and spawns
// sub-bullets. Read from the skill data asset; the bullet model copies what it needs.
#pragma once
#include <memory>
#include <vector>

#include "engine/assets/Template.hpp"
#include "engine/core/Math.hpp"
#include "game/battlefield/BattleTypes.hpp"
#include "game/battlefield/SkillConfigBase.hpp"

namespace game {

// Types 0 and 1 behave alike: hit tests every step, ending after the number of hits.
enum class BulletDamageType : int32_t { None = 0, CollisionAndDestroy = 1, Delay = 2, Interval = 3 };

// When sub-bullets are spawned; Delay never fires.
enum class TriggerBulletsType : int32_t { None = 0, Immediately = 1, Delay = 2, Interval = 3, Hit = 4 };

// The record only stores and passes on values; no rule between its fields is enforced here. The
// initialisers describe a bullet nobody has authored, so changing one also changes records built
// in code that leave that field alone. Clone assigns the whole record, so a new member is copied
// without further work.
class CommonBulletConfig : public engine::FieldRecord<CommonBulletConfig> {
 public:
  // Starts at 1, as do mScale, mBulletScale and mBoomScale below: 1 leaves a product unchanged,
  // while a zero default would wipe out whatever it multiplies.
  float mAdditionalDamageRate = 1;
  float mDelayTime = 0;
  // The flag, the range and the fixed direction are stored independently. Switching the flag
  // clears neither value, so both stay in the record whichever is chosen.
  bool mIsRandomStartDir = false;
  Range mStartDirRange{};
  float mStartDir = 0;
  bool mIsAutoAimTarget = false;
  bool mIsStartPosByAimTarget = false;
  float mStartSpeed = 15;
  bool mIsHaveAcceleration = false;
  float mAccelerationX = 0;
  float mAccelerationY = 0;
  float mDurationTime = 4;
  float mDelayDamageTime = 0;
  float mIntervalDamageTime = 0;
  bool mIsTarget = false;
  float mMoveLen = 0;
  float mScale = 1;
  engine::AssetRef<engine::Template> mBulletRes;
  float mBulletScale = 1;
  engine::AssetRef<engine::Template> mBoomRes;
  float mBoomScale = 1;
  bool mBoomAngleByBullet = false;
  // None does not switch hits off, since it is handled like CollisionAndDestroy. With
  // mBulletCanAttackEnemyNum at its default, a bullet left at None ends after 1 hit.
  BulletDamageType mBulletDamageType = BulletDamageType::None;
  // A whole number that starts at 10000, while mContagionProbability is a float that starts at 1
  // and mTriggerBulletsProbability a float that starts at 0. Do not copy a value from one to the
  // other as it stands.
  int32_t mBulletTriggerProbability = 10000;
  int32_t mBulletCanAttackEnemyNum = 1;
  bool mCanAttackRepeatEnemy = false;
  float mCollisionRange = 0.4f;
  bool mIsAppointTargetEnemy = false;
  bool mIsMoveToTargetPos = false;
  engine::Vec2 mTargetPos{};
  bool mIsResRotate = true;
  bool mImmuneLineAttack = false;
  bool mIsDelayAim = false;
  float mDelayAimTimer = 0;
  // The reverse polarity of mIsRandomStartDir: this flag starts true beside a fixed offset of 0,
  // that one starts false beside a fixed direction of 0. mIsFixY follows the same pattern.
  bool mIsFixX = true;
  float mOffsetX = 0;
  Range mOffsetXRange{};
  bool mIsFixY = true;
  float mOffsetY = 0;
  Range mOffsetYRange{};
  // This mode, self-surround, boomerang, contagion and chain each have their own switch. The
  // record does not make them exclude one another, so setting one leaves the others as they were.
  bool mIsSurroundMode = false;
  float mSurroundStartDir = 0;
  float mSurroundSpeedDir = 0;
  float mSurroundRange = 0;
  bool mIsChangeRange = false;
  Range mChangeRangeLimit{};
  float mChangeRangeSpeed = 0;
  bool mIsSurroundSelfRotation = false;
  float mSurroundSelfRotation = 0;
  bool mIsChangeRotationBySpeedDir = false;
  bool mIsSelfSurround = false;
  float mSelfSurroundSpeedDir = 0;
  float mSelfSurroundRange = 0;
  int32_t mSelfSurroundNum = 2;
  float mSelfSurroundStartDir = 0;
  bool mIsUseYinYang = false;
  engine::AssetRef<engine::Template> mBulletYinRes;
  engine::AssetRef<engine::Template> mBulletYangRes;
  bool mIsBoomerangMode = false;
  float mBoomerangSpeed = 0;
  float mBoomerangSelfRotation = 0;
  bool mIsContagionMode = false;
  // The lower bound, mCanContagionMinNum, is declared further down; the defaults give 3 here and 1
  // there. The record does not compare the two, so whoever changes one has to keep the other in
  // step.
  int32_t mCanContagionMaxNum = 3;
  int32_t mContagionTargetNum = 1;
  float mContagionProbability = 1;
  float mContagionRange = 1;
  int32_t mCanContagionMinNum = 1;
  float mContagionDivisionProbability = 1;
  bool mIsChainMode = false;
  bool mIsDestroyWithCreater = false;
  bool mIsUseTriggerBullets = false;
  BattleObjectHierarchyType mBattleObjectHierarchyType = BattleObjectHierarchyType::DEFAULT;
  bool mIsSpecialRes = false;
  engine::AssetRef<engine::Template> mSpecialBulletRes;
  engine::AssetRef<engine::Template> mSpecialBoomRes;
  // Three defaults hold sub-bullets back: mIsUseTriggerBullets is false, this type is None and
  // mTriggerBulletsProbability is 0. Filling mBullets changes none of them, so an author has to
  // set them as well.
  TriggerBulletsType mTriggerBulletsType = TriggerBulletsType::None;
  float mTriggerBulletsIntervalTime = 0;
  float mTriggerBulletsProbability = 0;
  // Entries are of the record's own type, so a sub-bullet can carry sub-bullets of its own to any
  // depth. An entry lives as long as some owner still points to it; a record that reached itself
  // through this list would never be freed.
  std::vector<std::shared_ptr<CommonBulletConfig>> mBullets;
  bool mIsHaveDeulMsg = false;
  float mDeulBeatBackDis = 0;
  float mDeulHurtTimer = 0;

  // Copies every field; the sub-bullet list is shared, not copied.
  void Clone(const CommonBulletConfig& source) { *this = source; }

  // The same list of names serves whatever IO is passed in. The quoted names are the keys of the
  // authored data: renaming a member does no harm while its key stays, but changing a key cuts off
  // values stored under the old one. A member without an entry here keeps its initialiser after
  // loading.
  template <class IO>
  void Transfer(IO& io) {
    io.Field("mAdditionalDamageRate", mAdditionalDamageRate);
    io.Field("mDelayTime", mDelayTime);
    io.Field("mIsRandomStartDir", mIsRandomStartDir);
    io.Field("mStartDirRange", mStartDirRange);
    io.Field("mStartDir", mStartDir);
    io.Field("mIsAutoAimTarget", mIsAutoAimTarget);
    io.Field("mIsStartPosByAimTarget", mIsStartPosByAimTarget);
    io.Field("mStartSpeed", mStartSpeed);
    io.Field("mIsHaveAcceleration", mIsHaveAcceleration);
    io.Field("mAccelerationX", mAccelerationX);
    io.Field("mAccelerationY", mAccelerationY);
    io.Field("mDurationTime", mDurationTime);
    io.Field("mDelayDamageTime", mDelayDamageTime);
    io.Field("mIntervalDamageTime", mIntervalDamageTime);
    io.Field("mIsTarget", mIsTarget);
    io.Field("mMoveLen", mMoveLen);
    io.Field("mScale", mScale);
    io.Field("mBulletRes", mBulletRes);
    io.Field("mBulletScale", mBulletScale);
    io.Field("mBoomRes", mBoomRes);
    io.Field("mBoomScale", mBoomScale);
    io.Field("mBoomAngleByBullet", mBoomAngleByBullet);
    io.Field("mBulletDamageType", mBulletDamageType);
    io.Field("mBulletTriggerProbability", mBulletTriggerProbability);
    io.Field("mBulletCanAttackEnemyNum", mBulletCanAttackEnemyNum);
    io.Field("mCanAttackRepeatEnemy", mCanAttackRepeatEnemy);
    io.Field("mCollisionRange", mCollisionRange);
    io.Field("mIsAppointTargetEnemy", mIsAppointTargetEnemy);
    io.Field("mIsMoveToTargetPos", mIsMoveToTargetPos);
    io.Field("mTargetPos", mTargetPos);
    io.Field("mIsResRotate", mIsResRotate);
    io.Field("mImmuneLineAttack", mImmuneLineAttack);
    io.Field("mIsDelayAim", mIsDelayAim);
    io.Field("mDelayAimTimer", mDelayAimTimer);
    io.Field("mIsFixX", mIsFixX);
    io.Field("mOffsetX", mOffsetX);
    io.Field("mOffsetXRange", mOffsetXRange);
    io.Field("mIsFixY", mIsFixY);
    io.Field("mOffsetY", mOffsetY);
    io.Field("mOffsetYRange", mOffsetYRange);
    io.Field("mIsSurroundMode", mIsSurroundMode);
    io.Field("mSurroundStartDir", mSurroundStartDir);
    io.Field("mSurroundSpeedDir", mSurroundSpeedDir);
    io.Field("mSurroundRange", mSurroundRange);
    io.Field("mIsChangeRange", mIsChangeRange);
    io.Field("mChangeRangeLimit", mChangeRangeLimit);
    io.Field("mChangeRangeSpeed", mChangeRangeSpeed);
    io.Field("mIsSurroundSelfRotation", mIsSurroundSelfRotation);
    io.Field("mSurroundSelfRotation", mSurroundSelfRotation);
    io.Field("mIsChangeRotationBySpeedDir", mIsChangeRotationBySpeedDir);
    io.Field("mIsSelfSurround", mIsSelfSurround);
    io.Field("mSelfSurroundSpeedDir", mSelfSurroundSpeedDir);
    io.Field("mSelfSurroundRange", mSelfSurroundRange);
    io.Field("mSelfSurroundNum", mSelfSurroundNum);
    io.Field("mSelfSurroundStartDir", mSelfSurroundStartDir);
    io.Field("mIsUseYinYang", mIsUseYinYang);
    io.Field("mBulletYinRes", mBulletYinRes);
    io.Field("mBulletYangRes", mBulletYangRes);
    io.Field("mIsBoomerangMode", mIsBoomerangMode);
    io.Field("mBoomerangSpeed", mBoomerangSpeed);
    io.Field("mBoomerangSelfRotation", mBoomerangSelfRotation);
    io.Field("mIsContagionMode", mIsContagionMode);
    io.Field("mCanContagionMaxNum", mCanContagionMaxNum);
    io.Field("mContagionTargetNum", mContagionTargetNum);
    io.Field("mContagionProbability", mContagionProbability);
    io.Field("mContagionRange", mContagionRange);
    io.Field("mCanContagionMinNum", mCanContagionMinNum);
    io.Field("mContagionDivisionProbability", mContagionDivisionProbability);
    io.Field("mIsChainMode", mIsChainMode);
    io.Field("mIsDestroyWithCreater", mIsDestroyWithCreater);
    io.Field("mIsUseTriggerBullets", mIsUseTriggerBullets);
    io.Field("mBattleObjectHierarchyType", mBattleObjectHierarchyType);
    io.Field("mIsSpecialRes", mIsSpecialRes);
    io.Field("mSpecialBulletRes", mSpecialBulletRes);
    io.Field("mSpecialBoomRes", mSpecialBoomRes);
    io.Field("mTriggerBulletsType", mTriggerBulletsType);
    io.Field("mTriggerBulletsIntervalTime", mTriggerBulletsIntervalTime);
    io.Field("mTriggerBulletsProbability", mTriggerBulletsProbability);
    // Children rather than Field, because the list holds pointers to records that have a Transfer
    // of their own, not plain values.
    io.Children("mBullets", mBullets);
    io.Field("mIsHaveDeulMsg", mIsHaveDeulMsg);
    io.Field("mDeulBeatBackDis", mDeulBeatBackDis);
    io.Field("mDeulHurtTimer", mDeulHurtTimer);
  }
};

}  // namespace game
