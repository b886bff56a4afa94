/*
 * Applies buffs to a fighting unit and takes them back again. A buff is filled from a skill entry
 * or from plain values, then handed to the unit's AddBuffData, which either lists it or merges it
 * into a held buff with the same uniqueness id. The attribute changes at once through AddEffect.
 * UpdateBuffData counts the listed buffs down each step, and RemoveEffect reverses the change of
 * those that are over.
 */
#include "game/battlefield/BattleBuffData.hpp"

#include "engine/core/Log.hpp"
#include "game/battlefield/BattleUnitObjectData.hpp"

namespace game {

void BattleBuffData::InitByAttributeBuffData(const AttributeBuffData& data, int level) {
  mAttributeType = data.mAttributeType;
  float value = data.mAttributeValue;
  // Level 1 keeps the base value. A base of 10 with a change of 2 at level 3 gives 14 by addition
  // and 40 by multiplication.
  for (int l = 1; l < level; ++l) {
    if (data.mLevelChangeFormulaType == FormulaType::Addition) value += data.mLevelChangeValue;
    else if (data.mLevelChangeFormulaType == FormulaType::Multiplication) value *= data.mLevelChangeValue;
  }
  mAttributeValue = value;
  mDuration = data.mDuration;
  mBuffTimer = data.mDuration;
  if (data.mIsUniqueness) {
    mIsmIsUniqueness = true;
    mUniquenessId = data.mUniquenessId;
  }
  if (data.mIsStackable) {
    mIsStackable = true;
    mCanStackableNum = data.mCanStackableNum;
  }
  mCurStackableNum = 1;
}

void BattleBuffData::Init(game::AttributeType t, float num, float d) {
  mAttributeType = t;
  mAttributeValue = num;
  mDuration = d;
  mBuffTimer = d;
}

void BattleBuffData::AddEffect(BattleUnitObjectData& data) {
  data.ChangeAttribute(mAttributeType, mAttributeValue);
  engine::Log::Info("updateAI AddEffect AddEffect AddEffect " + std::to_string(ToCode(mAttributeType)) + "|" +
                    std::to_string(mAttributeValue));
}

void BattleBuffData::RemoveEffect(BattleUnitObjectData& data) {
  engine::Log::Info("updateAI RemoveEffect RemoveEffect RemoveEffect");
  // Three stacks of 5 were added one at a time, so 15 is taken back in one go.
  const float change = mIsStackable ? mAttributeValue * float(mCurStackableNum) : mAttributeValue;
  data.ChangeAttribute(mAttributeType, -change);
}

void BattleBuffData::battleUpdate(float time) {
  if (mIsOver || mDuration <= 0) return;
  mBuffTimer -= time;
  if (mBuffTimer <= 0) mIsOver = true;
}

// The unit's side of buffs.

std::shared_ptr<BattleBuffData> BattleUnitObjectData::GetBattleBuffDataByUniquenessId(const std::string& id) const {
  for (const auto& b : mBuffDataList)
    if (b && b->mIsmIsUniqueness && b->mUniquenessId == id) return b;
  return nullptr;
}

// A repeat of a held unique buff is not listed a second time. Below the stack limit it adds a
// stack and its change; otherwise it restarts the held timer and leaves the attribute alone.
void BattleUnitObjectData::AddBuffData(const std::shared_ptr<BattleBuffData>& bData) {
  if (!bData) return;
  if (bData->mIsmIsUniqueness)
    if (auto held = GetBattleBuffDataByUniquenessId(bData->mUniquenessId)) {
      if (held->mIsStackable && !held->IsMaxStackableNum()) {
        held->AddStackableNum(1);
        bData->AddEffect(*this);
      } else {
        held->ResetBuffTimer();
      }
      return;
    }
  mBuffDataList.push_back(bData);
  bData->AddEffect(*this);
}

void BattleUnitObjectData::UpdateBuffData(float time) {
  for (const auto& b : mBuffDataList)
    if (b) b->battleUpdate(time);
  // Walks backwards so that erasing an entry does not shift those still to be visited.
  for (size_t i = mBuffDataList.size(); i-- > 0;) {
    const auto b = mBuffDataList[i];
    if (!b || !b->mIsOver) continue;
    b->RemoveEffect(*this);
    mBuffDataList.erase(mBuffDataList.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void BattleUnitObjectData::AddBuffDataByValue(game::AttributeType t, float num, float d) {
  engine::Log::Info("AddBuffDataByValue === " + std::to_string(ToCode(t)) + "|" + std::to_string(num) + "|" +
                    std::to_string(d));
  auto buff = std::make_shared<BattleBuffData>();
  buff->Init(t, num, d);
  AddBuffData(buff);
}

void BattleUnitObjectData::RemoveBuffData(BattleBuffData& bData) { bData.RemoveEffect(*this); }

}  // namespace game
