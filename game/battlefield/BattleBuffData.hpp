// A timed, stackable change of one attribute of a fighting unit, built from a buff skill's entry.
// Lasting buffs (duration 0 or below) stay for the whole battle.
#pragma once
#include <string>

#include "game/battlefield/AttributeBuffData.hpp"
#include "game/model/AttributeType.hpp"

namespace game {

class BattleUnitObjectData;

class BattleBuffData {
 public:
  game::AttributeType mAttributeType = game::AttributeType::Attack;
  float mAttributeValue = 0;
  float mDuration = 0;
  float mBuffTimer = 0;
  bool mIsOver = false;
  bool mIsmIsUniqueness = false;
  std::string mUniquenessId;
  bool mIsStackable = false;
  int mCanStackableNum = 1;
  int mCurStackableNum = 1;

  game::AttributeType AttributeType() const { return mAttributeType; }
  float AttributeValue() const { return mAttributeValue; }
  float Duration() const { return mDuration; }
  float BuffTimer() const { return mBuffTimer; }
  bool IsOver() const { return mIsOver; }
  void IsOver(bool v) { mIsOver = v; }

  // The value grows with the level by the entry's formula, once per level above 1.
  void InitByAttributeBuffData(const AttributeBuffData& data, int level);
  void Init(game::AttributeType t, float num, float d);
  void AddEffect(BattleUnitObjectData& data);
  // Takes back one change, or every stack's for a stackable buff.
  void RemoveEffect(BattleUnitObjectData& data);
  // Counts a timed buff down; at 0 or below it is over.
  void battleUpdate(float time);
  // Equality only: a highest count of 0 never stops stacking.
  bool IsMaxStackableNum() const { return mCanStackableNum == mCurStackableNum; }
  void ResetBuffTimer() { mBuffTimer = mDuration; }
  void AddStackableNum(int num) { mCurStackableNum += num; }
};

}  // namespace game
