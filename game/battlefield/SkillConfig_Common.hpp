// The generic cast template: wind-up, execution with animation, self effect, bullets, an extra
// resource and a talk line, then recovery. The editor sets the real values in each asset.
#pragma once
#include "game/battlefield/CommonBulletConfig.hpp"
#include "game/battlefield/SkillConfigBase.hpp"

namespace game {

// The template of the generic cast and the base of most data-only kinds.
class SkillConfig_Common : public engine::FieldRecord<SkillConfig_Common, SkillConfigBase> {
 public:
  // The initialisers here and below are what a template newly made by
  // SkillDataObject::CreateSkillConfig holds until someone edits it.
  float mDefaultDamageRate = 1;
  float mDefaultDamageRateByLevel = 0;
  // Pairs with the ByLevel amount above it, as the scale, surround speed and surround number
  // settings below do with theirs. A new template has 0 and None in all four pairs, so nothing
  // grows with the skill level until both halves are set.
  FormulaType mDefaultDamageRateFormulaType = FormulaType::None;
  bool mIsShowOtherLevelValue = false;
  float mScaleByLevel = 0;
  FormulaType mScaleFormulaType = FormulaType::None;
  float mSurroundSpeedByLevel = 0;
  FormulaType mSurroundSpeedFormulaType = FormulaType::None;
  float mSurroundNumByLevel = 0;
  FormulaType mSurroundNumFormulaType = FormulaType::None;
  float mDamageRange = 1;
  engine::AssetRef<engine::Template> mDefaultBulletRes;
  float mDefaultBulletScale = 1;
  engine::AssetRef<engine::Template> mDefaultBoomRes;
  float mDefaultBoomScale = 1;
  bool mDefaultBoomAngleByBullet = false;
  BulletDamageType mDefaultBulletDamageType = BulletDamageType::None;
  bool mIsStartWithCreater = true;
  bool mIsSetPosByCreater = false;
  bool mIsSameDirWithCreater = true;
  engine::Vec2 mDefaultBulletStartPos{};
  bool mIsBulletMoveDirWithCreater = false;
  bool mIsBulletPosWithEnemy = false;
  bool mIsBulletMoveTargetPosWithCreater = false;
  float mDefaultBulletMoveDir = 0;
  bool mIsChangeAnim = false;
  // SkillConfig_CommonBuff starts with this same action, while the summon and direct-attack
  // templates start with an empty name.
  std::string mActionName = "Attack";
  // This 0.2 and the 0.3 of mAfterShakeTime are repeated in the buff, summon, element-mastery and
  // direct-attack templates. Each class declares its own copy, so a change here does not reach
  // them.
  float mBehindShakeTime = 0.2f;
  bool mIsBehindShakeChangeAnim = false;
  std::string mBehindShakeActionName = "ShiFa";
  float mAfterShakeTime = 0.3f;
  float mNeedTime = 0;
  bool mIsOtherRes = false;
  engine::AssetRef<engine::Template> mOtherRes;
  float mOtherResTime = 0;
  float mOtherResScale = 1;
  bool mIsTalk = false;
  float mTalkDelayTime = 0;
  std::string mTalkString{};
  bool mIsHaveSelfEffect = false;
  engine::AssetRef<engine::Template> mSelfEffectRes;
  float mSelfEffectTime = 0;
  bool mIsSameEffectDirWithCreater = false;
  bool mIsChangeResWithY = false;
  engine::AssetRef<engine::Template> mSelfEffectResDown;
  // Starts empty. The entries are shared pointers, so copying a template copies the pointers, and
  // both copies then edit the same bullet records.
  std::vector<std::shared_ptr<CommonBulletConfig>> mBullets;
  // Separate from the private field of the same name in SkillConfigBase, which this class cannot
  // reach; the two overrides below make this one the label that is shown and stored.
  std::string mInfoLabel = "通用Kestrow技能配置";
  // SkillConfigBase::Transfer calls this virtually, which is how the text of this class ends up
  // under the key "InfoLabel".
  std::string InfoLabel() const override { return mInfoLabel; }
  // Has to be overridden together with the getter. With the getter alone, a loaded label would go
  // into the base's field while reads still returned this one, and the loaded text would be lost.
  void InfoLabel(const std::string& v) override { mInfoLabel = v; }

  // One field walk serves every IO type. The key strings are the asset format, so renaming a key
  // cuts existing assets off from the value they stored under the old one. mInfoLabel has no line
  // here because the base call handles it.
  template <class IO>
  void Transfer(IO& io) {
    // This Transfer hides the base's, so Name and the label reach io through this explicit call.
    SkillConfigBase::Transfer(io);
    io.Field("mDefaultDamageRate", mDefaultDamageRate);
    io.Field("mDefaultDamageRateByLevel", mDefaultDamageRateByLevel);
    io.Field("mDefaultDamageRateFormulaType", mDefaultDamageRateFormulaType);
    io.Field("mIsShowOtherLevelValue", mIsShowOtherLevelValue);
    io.Field("mScaleByLevel", mScaleByLevel);
    io.Field("mScaleFormulaType", mScaleFormulaType);
    io.Field("mSurroundSpeedByLevel", mSurroundSpeedByLevel);
    io.Field("mSurroundSpeedFormulaType", mSurroundSpeedFormulaType);
    io.Field("mSurroundNumByLevel", mSurroundNumByLevel);
    io.Field("mSurroundNumFormulaType", mSurroundNumFormulaType);
    io.Field("mDamageRange", mDamageRange);
    io.Field("mDefaultBulletRes", mDefaultBulletRes);
    io.Field("mDefaultBulletScale", mDefaultBulletScale);
    io.Field("mDefaultBoomRes", mDefaultBoomRes);
    io.Field("mDefaultBoomScale", mDefaultBoomScale);
    io.Field("mDefaultBoomAngleByBullet", mDefaultBoomAngleByBullet);
    io.Field("mDefaultBulletDamageType", mDefaultBulletDamageType);
    io.Field("mIsStartWithCreater", mIsStartWithCreater);
    io.Field("mIsSetPosByCreater", mIsSetPosByCreater);
    io.Field("mIsSameDirWithCreater", mIsSameDirWithCreater);
    io.Field("mDefaultBulletStartPos", mDefaultBulletStartPos);
    io.Field("mIsBulletMoveDirWithCreater", mIsBulletMoveDirWithCreater);
    io.Field("mIsBulletPosWithEnemy", mIsBulletPosWithEnemy);
    io.Field("mIsBulletMoveTargetPosWithCreater", mIsBulletMoveTargetPosWithCreater);
    io.Field("mDefaultBulletMoveDir", mDefaultBulletMoveDir);
    io.Field("mIsChangeAnim", mIsChangeAnim);
    io.Field("mActionName", mActionName);
    io.Field("mBehindShakeTime", mBehindShakeTime);
    io.Field("mIsBehindShakeChangeAnim", mIsBehindShakeChangeAnim);
    io.Field("mBehindShakeActionName", mBehindShakeActionName);
    io.Field("mAfterShakeTime", mAfterShakeTime);
    io.Field("mNeedTime", mNeedTime);
    io.Field("mIsOtherRes", mIsOtherRes);
    io.Field("mOtherRes", mOtherRes);
    io.Field("mOtherResTime", mOtherResTime);
    io.Field("mOtherResScale", mOtherResScale);
    io.Field("mIsTalk", mIsTalk);
    io.Field("mTalkDelayTime", mTalkDelayTime);
    io.Field("mTalkString", mTalkString);
    io.Field("mIsHaveSelfEffect", mIsHaveSelfEffect);
    io.Field("mSelfEffectRes", mSelfEffectRes);
    io.Field("mSelfEffectTime", mSelfEffectTime);
    io.Field("mIsSameEffectDirWithCreater", mIsSameEffectDirWithCreater);
    io.Field("mIsChangeResWithY", mIsChangeResWithY);
    io.Field("mSelfEffectResDown", mSelfEffectResDown);
    // Bullets are records behind pointers, not plain values, so they go through Children instead
    // of Field.
    io.Children("mBullets", mBullets);
  }
};

}  // namespace game
