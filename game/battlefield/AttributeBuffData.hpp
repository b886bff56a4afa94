// One authored entry of a buff skill: whom it affects, which attribute changes by how much at
// each level, and whether the change is a timed buff or immediate and permanent.
#pragma once
#include <string>

#include "engine/assets/Template.hpp"
#include "game/battlefield/BattleTypes.hpp"
#include "game/battlefield/SkillConfigBase.hpp"
#include "game/model/AttributeType.hpp"

namespace game {

// Numbering starts at 1, so a stored 0 matches none of these targets; the record below therefore
// starts at Self instead of a zero value.
enum class EffectTargetType : int32_t {
  Self = 1, OneRandomTeammate = 2, AllTeammate = 3, AllTeammateInRange = 4, HeaviestInjuryTeammate = 5
};

// Plain data with no checks of its own, so nothing here stops flags and values that do not fit
// together. Left at its defaults, an entry targets Self, changes Attack by 0, has no level formula
// and is not a buff.
class AttributeBuffData : public engine::FieldRecord<AttributeBuffData> {
 public:
  EffectTargetType mEffectTargetType = EffectTargetType::Self;
  float mEffectTargetRange = 0;
  AttributeType mAttributeType = AttributeType::Attack;
  bool mIsSpecialAttributeValue = false;
  AttributeType mSpecialAttributeType = AttributeType::Attack;
  float mAttributeValue = 0;
  FormulaType mLevelChangeFormulaType = FormulaType::None;
  float mLevelChangeValue = 0;
  bool mIsBuff = false;
  bool mIsUniqueness = false;
  std::string mUniquenessId{};
  // The default is below zero, which no real length of time can be, so an unset duration stays
  // distinct from 0.
  float mDuration = -1;
  bool mIsStackable = false;
  int32_t mCanStackableNum = 1;
  bool mIsBeneficial = false;
  bool mIsHaveEffectRes = false;
  engine::AssetRef<engine::Template> mEffectRes;
  float mEffectResTimer = 0;
  float mEffectResScale = 0;
  bool mIsFixX = false;
  // The single offset and the range are both stored whatever mIsFixX holds; setting one does not
  // clear the other. The y fields below follow the same pattern.
  float mOffsetX = 0;
  Range mOffsetXRange{};
  bool mIsFixY = false;
  float mOffsetY = 0;
  Range mOffsetYRange{};
  BattleObjectHierarchyType mBattleObjectHierarchyType = BattleObjectHierarchyType::DEFAULT;
  bool mIsFollowUnit = false;

  // Passes each field to io under its member name, so one list serves any io type that offers
  // Field(name, value). A member added above but not here is never handed to io, and changing a
  // key string changes the name under which the value is looked up or stored.
  template <class IO>
  void Transfer(IO& io) {
    io.Field("mEffectTargetType", mEffectTargetType);
    io.Field("mEffectTargetRange", mEffectTargetRange);
    io.Field("mAttributeType", mAttributeType);
    io.Field("mIsSpecialAttributeValue", mIsSpecialAttributeValue);
    io.Field("mSpecialAttributeType", mSpecialAttributeType);
    io.Field("mAttributeValue", mAttributeValue);
    io.Field("mLevelChangeFormulaType", mLevelChangeFormulaType);
    io.Field("mLevelChangeValue", mLevelChangeValue);
    io.Field("mIsBuff", mIsBuff);
    io.Field("mIsUniqueness", mIsUniqueness);
    io.Field("mUniquenessId", mUniquenessId);
    io.Field("mDuration", mDuration);
    io.Field("mIsStackable", mIsStackable);
    io.Field("mCanStackableNum", mCanStackableNum);
    io.Field("mIsBeneficial", mIsBeneficial);
    io.Field("mIsHaveEffectRes", mIsHaveEffectRes);
    io.Field("mEffectRes", mEffectRes);
    io.Field("mEffectResTimer", mEffectResTimer);
    io.Field("mEffectResScale", mEffectResScale);
    io.Field("mIsFixX", mIsFixX);
    io.Field("mOffsetX", mOffsetX);
    io.Field("mOffsetXRange", mOffsetXRange);
    io.Field("mIsFixY", mIsFixY);
    io.Field("mOffsetY", mOffsetY);
    io.Field("mOffsetYRange", mOffsetYRange);
    io.Field("mBattleObjectHierarchyType", mBattleObjectHierarchyType);
    io.Field("mIsFollowUnit", mIsFollowUnit);
  }
};

}  // namespace game
