// The attribute-buff template: changes attributes, heals or adds buffs on the caster or its teammates.
#pragma once
#include "game/battlefield/AttributeBuffData.hpp"
#include "game/battlefield/SkillConfigBase.hpp"

namespace game {

// Derives straight from SkillConfigBase, so the fields it has in common with SkillConfig_Common by
// name are separate members, and code written for that class does not accept this one.
// SkillDataObject.cpp pairs it with BattleCommonBuffExecution.
class SkillConfig_CommonBuff : public engine::FieldRecord<SkillConfig_CommonBuff, SkillConfigBase> {
 public:
  float mNeedTime = 0;
  bool mIsTalk = false;
  bool mIsSetPosByCreater = false;
  bool mIsHaveSelfEffect = false;
  engine::AssetRef<engine::Template> mSelfEffectRes;
  float mSelfEffectTime = 0;
  float mSelfEffectScale = 0;
  BattleObjectHierarchyType mSelfEffectHierarchyType = BattleObjectHierarchyType::DEFAULT;
  bool mIsSameEffectDirWithCreater = false;
  bool mIsChangeResWithY = false;
  engine::AssetRef<engine::Template> mSelfEffectResDown;
  float mAttributeBuffDataTime = 0;
  // Starts empty, so a new template carries no attribute change until entries are added.
  std::vector<std::shared_ptr<AttributeBuffData>> mAttributeBuffDataList;
  float mTalkDelayTime = 0;
  std::string mTalkString{};
  float mBehindShakeTime = 0.2f;
  float mAfterShakeTime = 0.3f;
  bool mIsChangeAnim = false;
  std::string mActionName = "Attack";
  // The same text as the Type given at registration in SkillDataObject.cpp, but stored apart from
  // it: this one is saved per asset and can be edited, while the editor's list reads the
  // registered one.
  std::string mInfoLabel = "通用属性技能配置";
  std::string InfoLabel() const override { return mInfoLabel; }
  // Receives the label back from SkillConfigBase::Transfer after io has had the chance to replace
  // it.
  void InfoLabel(const std::string& v) override { mInfoLabel = v; }

  template <class IO>
  void Transfer(IO& io) {
    // Passes on Name and the label, which the lines below leave out.
    SkillConfigBase::Transfer(io);
    io.Field("mNeedTime", mNeedTime);
    io.Field("mIsTalk", mIsTalk);
    io.Field("mIsSetPosByCreater", mIsSetPosByCreater);
    io.Field("mIsHaveSelfEffect", mIsHaveSelfEffect);
    io.Field("mSelfEffectRes", mSelfEffectRes);
    io.Field("mSelfEffectTime", mSelfEffectTime);
    io.Field("mSelfEffectScale", mSelfEffectScale);
    io.Field("mSelfEffectHierarchyType", mSelfEffectHierarchyType);
    io.Field("mIsSameEffectDirWithCreater", mIsSameEffectDirWithCreater);
    io.Field("mIsChangeResWithY", mIsChangeResWithY);
    io.Field("mSelfEffectResDown", mSelfEffectResDown);
    io.Field("mAttributeBuffDataTime", mAttributeBuffDataTime);
    io.Children("mAttributeBuffDataList", mAttributeBuffDataList);
    io.Field("mTalkDelayTime", mTalkDelayTime);
    io.Field("mTalkString", mTalkString);
    io.Field("mBehindShakeTime", mBehindShakeTime);
    io.Field("mAfterShakeTime", mAfterShakeTime);
    io.Field("mIsChangeAnim", mIsChangeAnim);
    io.Field("mActionName", mActionName);
  }
};

}  // namespace game
