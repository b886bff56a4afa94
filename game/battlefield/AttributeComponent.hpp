// The five-part attribute store of a fighting unit or creature. Final value =
// ((base + flat) * factor + final flat) * final factor; the factors start at 1.
// Codes below 10000 address an attribute as a whole (writes go to its base part); a code of
// 10000 or more addresses one part: attribute code / 100, part code % 10 (1..5).
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "game/model/AttributeType.hpp"

namespace game {

class AttributeData {
 public:
  explicit AttributeData(int32_t type = 0) : mType(type) {}

  int32_t mType = 0;
  float mBaseValue = 0;
  float mFixedValue = 0;
  float mPercentValue = 1;
  float mFinalFixedValue = 0;
  float mFinalPercentValue = 1;

  int32_t Type() const { return mType; }
  void Init(int32_t type) {
    mType = type;
    mBaseValue = 0;
    mFixedValue = 0;
    mPercentValue = 1;
    mFinalFixedValue = 0;
    mFinalPercentValue = 1;
  }
  float Get() const { return ((mBaseValue + mFixedValue) * mPercentValue + mFinalFixedValue) * mFinalPercentValue; }

  float GetBaseValue() const { return mBaseValue; }
  void SetBaseValue(float v) { mBaseValue = v; }
  void ChangeBaseValue(float d) { mBaseValue += d; }
  float GetFixedValue() const { return mFixedValue; }
  void SetFixedValue(float v) { mFixedValue = v; }
  void ChangeFixedValue(float d) { mFixedValue += d; }
  float GetPercentValue() const { return mPercentValue; }
  void SetPercentValue(float v) { mPercentValue = v; }
  void ChangePercentValue(float d) { mPercentValue += d; }
  float GetFinalFixedValue() const { return mFinalFixedValue; }
  void SetFinalFixedValue(float v) { mFinalFixedValue = v; }
  void ChangeFinalFixedValue(float d) { mFinalFixedValue += d; }
  float GetFinalPercentValue() const { return mFinalPercentValue; }
  void SetFinalPercentValue(float v) { mFinalPercentValue = v; }
  void ChangeFinalPercentValue(float d) { mFinalPercentValue += d; }
};

namespace attribute_slots {

// Every distinct base code, in code order: the entries of a list built by Init.
constexpr auto kCodes = [] {
  constexpr int32_t kAll[] = {
#define MANTIS_BASE_CODE(name, code) code,
      MANTIS_BASE_ATTRIBUTES(MANTIS_BASE_CODE)
#undef MANTIS_BASE_CODE
      ToCode(AttributeType::MantisSellExpPercent), ToCode(AttributeType::MantisFallGoldPercent),
      ToCode(AttributeType::AttackRange)};
  std::array<int32_t, std::size(kAll)> sorted{};
  std::copy(std::begin(kAll), std::end(kAll), sorted.begin());
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}();
constexpr size_t kCount = [] {
  size_t n = 0;
  for (size_t i = 0; i < kCodes.size(); ++i) n += i == 0 || kCodes[i] != kCodes[i - 1];
  return n;
}();

// The entry of each base code in such a list, -1 for codes without one.
constexpr auto kSlotOf = [] {
  std::array<int16_t, static_cast<size_t>(kCodes.back() + 1)> slots{};
  slots.fill(-1);
  int16_t next = 0;
  for (size_t i = 0; i < kCodes.size(); ++i)
    if (i == 0 || kCodes[i] != kCodes[i - 1]) slots[static_cast<size_t>(kCodes[i])] = next++;
  return slots;
}();

}  // namespace attribute_slots

class AttributeComponent {
 public:
  // Empty until Init.
  std::vector<AttributeData> mAttributeList;

  // One fresh entry per distinct base code (207 is shared by CurHunger and AttackRange).
  void Init();

  // The hottest read of a battle: every target search asks several values of every unit. A list
  // built by Init is read at its code's entry; any other list is walked (the last entry of a
  // type answers).
  float GetAbilityByType(int32_t code) const {
    if (static_cast<uint32_t>(code) < attribute_slots::kSlotOf.size() &&
        mAttributeList.size() == attribute_slots::kCount) {
      const int16_t slot = attribute_slots::kSlotOf[static_cast<size_t>(code)];
      if (slot >= 0) {
        const AttributeData& d = mAttributeList[static_cast<size_t>(slot)];
        if (d.mType == code) return d.Get();
      }
    }
    return GetAbilityByTypeWalked(code);
  }
  void SetAbilityByType(int32_t code, float value);
  void ChangeAbilityByType(int32_t code, float delta);
  int32_t SetBaseAbilityByType(int32_t code, float value);
  int32_t SetFixedAbilityByType(int32_t code, float value);
  int32_t SetPercentAbilityByType(int32_t code, float value);
  int32_t ChangeBaseAbilityByType(int32_t code, float delta);
  int32_t ChangeFixedAbilityByType(int32_t code, float delta);
  int32_t ChangePercentAbilityByType(int32_t code, float delta);

  float GetAbilityByType(AttributeType code) const { return GetAbilityByType(ToCode(code)); }
  void SetAbilityByType(AttributeType code, float value) { SetAbilityByType(ToCode(code), value); }
  void ChangeAbilityByType(AttributeType code, float delta) { ChangeAbilityByType(ToCode(code), delta); }

  // Every distinct base code of AttributeType, in code order.
  static const std::vector<int32_t>& BaseCodes();

 private:
  float GetAbilityByTypeWalked(int32_t code) const;
};

}  // namespace game
