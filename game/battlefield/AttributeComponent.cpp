#include "game/battlefield/AttributeComponent.hpp"

#include <algorithm>

namespace game {
namespace {

constexpr int32_t kPartCodeStart = 10000;

// The part of one entry a part digit names; null for digits outside 1..5.
template <class D>
auto PartOf(D& d, int32_t digit) -> decltype(&d.mBaseValue) {
  switch (digit) {
    case 1: return &d.mBaseValue;
    case 2: return &d.mFixedValue;
    case 3: return &d.mPercentValue;
    case 4: return &d.mFinalFixedValue;
    case 5: return &d.mFinalPercentValue;
    default: return nullptr;
  }
}

// Applies f to the addressed value of every entry matching code (whole-attribute codes address
// the base part). Entries are unique per base code, but the walk does not rely on it.
template <class F>
void ForAddressed(std::vector<AttributeData>& list, int32_t code, F f) {
  const bool isPart = code >= kPartCodeStart;
  const int32_t type = isPart ? code / 100 : code;
  const int32_t digit = isPart ? code % 10 : 1;
  for (auto& d : list)
    if (d.mType == type)
      if (float* p = PartOf(d, digit)) f(*p);
}

template <class F>
int32_t ForBase(std::vector<AttributeData>& list, int32_t code, F f) {
  for (auto& d : list)
    if (d.mType == code) f(d);
  return 0;
}

}  // namespace

const std::vector<int32_t>& AttributeComponent::BaseCodes() {
  static const std::vector<int32_t> codes = [] {
    std::vector<int32_t> out(attribute_slots::kCodes.begin(), attribute_slots::kCodes.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
  }();
  return codes;
}

void AttributeComponent::Init() {
  std::vector<AttributeData> fresh;
  fresh.reserve(BaseCodes().size());
  for (int32_t code : BaseCodes()) fresh.emplace_back(code);
  mAttributeList = std::move(fresh);
}

namespace {
// The entry of a type in a list built by Init (one entry per base code, in code order), found
// through the slot table instead of a walk; null when the list is not such a list or lacks the type.
const AttributeData* InitListEntry(const std::vector<AttributeData>& list, int32_t type) {
  if (list.size() != attribute_slots::kCount || type < 0 ||
      static_cast<size_t>(type) >= attribute_slots::kSlotOf.size())
    return nullptr;
  const int16_t i = attribute_slots::kSlotOf[static_cast<size_t>(type)];
  if (i < 0) return nullptr;
  const AttributeData& d = list[static_cast<size_t>(i)];
  return d.mType == type ? &d : nullptr;
}
}  // namespace

float AttributeComponent::GetAbilityByTypeWalked(int32_t code) const {
  if (code < kPartCodeStart) {
    for (auto it = mAttributeList.rbegin(); it != mAttributeList.rend(); ++it)
      if (it->mType == code) return it->Get();
    return 0;
  }
  const int32_t type = code / 100, digit = code % 10;
  const AttributeData* d = InitListEntry(mAttributeList, type);
  for (auto it = mAttributeList.rbegin(); !d && it != mAttributeList.rend(); ++it)
    if (it->mType == type) d = &*it;
  if (!d) return 0;
  const float* p = PartOf(*d, digit);
  return p ? *p : 0;
}

void AttributeComponent::SetAbilityByType(int32_t code, float value) {
  ForAddressed(mAttributeList, code, [value](float& v) { v = value; });
}

void AttributeComponent::ChangeAbilityByType(int32_t code, float delta) {
  ForAddressed(mAttributeList, code, [delta](float& v) { v += delta; });
}

int32_t AttributeComponent::SetBaseAbilityByType(int32_t code, float value) {
  return ForBase(mAttributeList, code, [value](AttributeData& d) { d.mBaseValue = value; });
}
int32_t AttributeComponent::SetFixedAbilityByType(int32_t code, float value) {
  return ForBase(mAttributeList, code, [value](AttributeData& d) { d.mFixedValue = value; });
}
int32_t AttributeComponent::SetPercentAbilityByType(int32_t code, float value) {
  return ForBase(mAttributeList, code, [value](AttributeData& d) { d.mPercentValue = value; });
}
int32_t AttributeComponent::ChangeBaseAbilityByType(int32_t code, float delta) {
  return ForBase(mAttributeList, code, [delta](AttributeData& d) { d.mBaseValue += delta; });
}
int32_t AttributeComponent::ChangeFixedAbilityByType(int32_t code, float delta) {
  return ForBase(mAttributeList, code, [delta](AttributeData& d) { d.mFixedValue += delta; });
}
int32_t AttributeComponent::ChangePercentAbilityByType(int32_t code, float delta) {
  return ForBase(mAttributeList, code, [delta](AttributeData& d) { d.mPercentValue += delta; });
}

}  // namespace game
