/*
 * Checks how an attribute store turns numeric codes into values. A plain code such as 201 reads
 * the final value, while code * 100 + n, such as 20103, addresses one part of it. Writes through
 * either form land in the same entry, so the tests change parts and then read the combined result
 * back.
 */
#include <gtest/gtest.h>

#include "game/battlefield/AttributeComponent.hpp"

namespace game::testing {
namespace {

AttributeComponent Fresh() {
  AttributeComponent a;
  a.Init();
  return a;
}

TEST(AttributeComponent, FreshStoreReadsZeroForEveryBaseCodeAndNeutralFactors) {
  auto a = Fresh();
  EXPECT_EQ(a.mAttributeList.size(), AttributeComponent::BaseCodes().size());
  for (int32_t code : AttributeComponent::BaseCodes()) {
    EXPECT_EQ(a.GetAbilityByType(code), 0.f) << code;
    EXPECT_EQ(a.GetAbilityByType(code * 100 + 3), 1.f) << code;
    EXPECT_EQ(a.GetAbilityByType(code * 100 + 5), 1.f) << code;
  }
}

// The value is ((base + part 02) * part 03 + part 04) * part 05. A write to the plain code sets
// the base, and the factor starts at 1, so adding 0.5 gives 1.5 and 100 becomes 150.
TEST(AttributeComponent, PartsCombineIntoTheFinalValue) {
  auto a = Fresh();
  a.SetAbilityByType(201, 100);
  a.ChangeAbilityByType(20103, 0.5f);
  EXPECT_FLOAT_EQ(a.GetAbilityByType(201), 150);
  EXPECT_FLOAT_EQ(a.GetAbilityByType(20103), 1.5f);
  a.ChangeAbilityByType(20104, 20);
  EXPECT_FLOAT_EQ(a.GetAbilityByType(201), 170);
  a.ChangeAbilityByType(20102, 10);
  a.SetAbilityByType(20105, 2);
  EXPECT_FLOAT_EQ(a.GetAbilityByType(201), ((100 + 10) * 1.5f + 20) * 2);
  // Single precision, as the battle quotes its results.
  a.SetAbilityByType(101, 7);
  a.ChangeAbilityByType(10103, 0.1f);
  EXPECT_EQ(a.GetAbilityByType(101), 7.f * 1.1f);
}

TEST(AttributeComponent, CodesOutsideTheStoreChangeNothing) {
  auto a = Fresh();
  a.SetAbilityByType(201, 100);
  // A copy, so the writes below can't change what they are compared with.
  const auto before = a.mAttributeList;
  struct Case {
    int32_t code;
  };
  // 20100, 20106 and 20109 have a known base code but a part outside 01 to 05; 5 and 500 lead to a
  // base code the store lacks.
  for (Case c : {Case{20100}, Case{20106}, Case{20109}, Case{5}, Case{500}}) {
    a.SetAbilityByType(c.code, 5);
    a.ChangeAbilityByType(c.code, 5);
    EXPECT_EQ(a.GetAbilityByType(c.code), 0.f) << c.code;
  }
  // The part-wise setters take base codes only.
  a.SetBaseAbilityByType(20101, 9);
  a.ChangePercentAbilityByType(20103, 9);
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(a.mAttributeList[i].mBaseValue, before[i].mBaseValue) << before[i].mType;
    EXPECT_EQ(a.mAttributeList[i].mPercentValue, before[i].mPercentValue) << before[i].mType;
  }
}

TEST(AttributeComponent, PartSettersAddressTheirPartAndNothingIsClamped) {
  auto a = Fresh();
  EXPECT_EQ(a.SetBaseAbilityByType(101, 10), 0);
  a.SetFixedAbilityByType(101, 5);
  a.SetPercentAbilityByType(101, 2);
  // (10 + 5) * 2: the fixed part joins the base before the factor applies. Later -10 * 2 gives
  // -20, and a factor of 2 - 3 = -1 turns -10 into 10.
  EXPECT_FLOAT_EQ(a.GetAbilityByType(101), 30);
  a.ChangeBaseAbilityByType(101, -20);
  a.ChangeFixedAbilityByType(101, -5);
  EXPECT_FLOAT_EQ(a.GetAbilityByType(101), -20);
  a.ChangePercentAbilityByType(101, -3);
  EXPECT_FLOAT_EQ(a.GetAbilityByType(10103), -1);
  EXPECT_FLOAT_EQ(a.GetAbilityByType(101), 10);
}

// Both names lead to one entry, so a write to either shows in the other.
TEST(AttributeComponent, HungerAndAttackRangeAreOneValue) {
  auto a = Fresh();
  a.SetAbilityByType(AttributeType::CurHunger, 42);
  EXPECT_EQ(a.GetAbilityByType(AttributeType::AttackRange), 42);
  a.ChangeAbilityByType(AttributeType::AttackRangeAdd, 1);
  EXPECT_EQ(a.GetAbilityByType(AttributeType::CurHunger), 43);
}

TEST(AttributeComponent, InitReplacesEveryEntry) {
  auto a = Fresh();
  a.SetAbilityByType(9001, 3);
  a.SetAbilityByType(900103, 4);
  a.Init();
  EXPECT_EQ(a.GetAbilityByType(9001), 0);
  EXPECT_EQ(a.GetAbilityByType(900103), 1);
}


TEST(AttributeComponent, AListBeyondTheFreshOneIsReadByItsLastEntryOfAType) {
  auto a = Fresh();
  a.SetAbilityByType(101, 5);
  EXPECT_EQ(a.GetAbilityByType(101), 5);
  AttributeData extra(101);
  extra.mBaseValue = 7;
  a.mAttributeList.push_back(extra);  // the later entry answers, plain or by part
  EXPECT_EQ(a.GetAbilityByType(101), 7);
  EXPECT_EQ(a.GetAbilityByType(10101), 7);
  // With no entry left even a factor reads 0, not the neutral 1.
  a.mAttributeList.clear();
  EXPECT_EQ(a.GetAbilityByType(101), 0);
  EXPECT_EQ(a.GetAbilityByType(10103), 0);
}

}  // namespace
}  // namespace game::testing
