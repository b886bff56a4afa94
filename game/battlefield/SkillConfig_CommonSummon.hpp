// The summon template: brings enemy-table units onto the battlefield on the caster's side.
#pragma once
#include <string>

#include "game/battlefield/SkillConfigBase.hpp"

namespace game {

// One summon; mEnemyId is a row key of the enemy table.
class CommonSummonConfig : public engine::FieldRecord<CommonSummonConfig> {
 public:
  float mDelayTime = 0;
  float mScale = 1;
  // A new entry already names a row of the enemy table, so it has to be changed for any other
  // unit.
  std::string mEnemyId = "gou1";
  bool mIsAroundOwner = true;
  bool mIsAttributeWithCreater = false;
  float mAttributeRatio = 0;
  bool mIsFixX = true;
  float mOffsetX = 0;
  // Starts as 0 to 0, whose Diff is 0, so a random offset within it is 0. A range of -2 to 3 would
  // have a Diff of 5, with both ends included.
  Range mOffsetXRange{};
  bool mIsFixY = true;
  float mOffsetY = 0;
  Range mOffsetYRange{};

  // No base call is needed here: the record has no parent with fields of its own.
  template <class IO>
  void Transfer(IO& io) {
    io.Field("mDelayTime", mDelayTime);
    io.Field("mScale", mScale);
    io.Field("mEnemyId", mEnemyId);
    io.Field("mIsAroundOwner", mIsAroundOwner);
    io.Field("mIsAttributeWithCreater", mIsAttributeWithCreater);
    io.Field("mAttributeRatio", mAttributeRatio);
    io.Field("mIsFixX", mIsFixX);
    io.Field("mOffsetX", mOffsetX);
    // Stored as an object with Start and End through the Range codec in SkillConfigBase.hpp. A
    // missing bound keeps its current value, so reading only Start = -1 into 0 to 0 gives -1 to 0;
    // a bound that is not a number rejects the whole range and leaves it unchanged.
    io.Field("mOffsetXRange", mOffsetXRange);
    io.Field("mIsFixY", mIsFixY);
    io.Field("mOffsetY", mOffsetY);
    io.Field("mOffsetYRange", mOffsetYRange);
  }
};

// Holds the timing and talk settings of the cast as a whole, while each CommonSummonConfig in
// mSummons has its own delay, scale and offsets.
class SkillConfig_CommonSummon : public engine::FieldRecord<SkillConfig_CommonSummon, SkillConfigBase> {
 public:
  float mSummonDelayTime = 0;
  std::string mActionName{};
  float mNeedTime = 0;
  float mTalkDelayTime = 0;
  std::string mTalkString{};
  float mBehindShakeTime = 0.2f;
  float mAfterShakeTime = 0.3f;
  bool mIsSetPosByCreater = false;
  bool mIsRandomSummonMode = false;
  float mRandomSummonRange = 0;
  int32_t mRandomSummonNum = 10;
  // Starts empty; the entries are shared pointers, so a copied template refers to the same summon
  // records.
  std::vector<std::shared_ptr<CommonSummonConfig>> mSummons;
  std::string mInfoLabel = "Kestrow通用召唤配置";
  std::string InfoLabel() const override { return mInfoLabel; }
  void InfoLabel(const std::string& v) override { mInfoLabel = v; }

  template <class IO>
  void Transfer(IO& io) {
    // Name and the label travel through the base, so neither is listed below.
    SkillConfigBase::Transfer(io);
    io.Field("mSummonDelayTime", mSummonDelayTime);
    io.Field("mActionName", mActionName);
    io.Field("mNeedTime", mNeedTime);
    io.Field("mTalkDelayTime", mTalkDelayTime);
    io.Field("mTalkString", mTalkString);
    io.Field("mBehindShakeTime", mBehindShakeTime);
    io.Field("mAfterShakeTime", mAfterShakeTime);
    io.Field("mIsSetPosByCreater", mIsSetPosByCreater);
    io.Field("mIsRandomSummonMode", mIsRandomSummonMode);
    io.Field("mRandomSummonRange", mRandomSummonRange);
    io.Field("mRandomSummonNum", mRandomSummonNum);
    io.Children("mSummons", mSummons);
  }
};

}  // namespace game
