/*
 * Follows a hit record from its creation to the damage it does. The first tests check a bare
 * BattleHurtData and what Clone carries over. The later ones build records by hand or through an
 * attacker's GetBattleHurtData and pass them to a target's Onhurt, reading the outcome from the
 * target's Hp, the record itself and the damage lines in the transcript.
 */
#include <gtest/gtest.h>

#include "BattleHarness.hpp"
#include "BattlefieldTestBase.hpp"

namespace game::testing {
namespace {

TEST(BattleHurtData, ConstructedRecordDefaults) {
  BattleHurtData h;
  EXPECT_EQ(h.Attacker(), nullptr);
  EXPECT_EQ(h.Damage(), 0);
  EXPECT_FALSE(h.IsCrit());
  EXPECT_EQ(h.AttackType(), AttackType::NONE);
  EXPECT_TRUE(h.mPrintDamage);
  EXPECT_EQ(h.DeulBeatBackDis(), 0);
  EXPECT_EQ(h.DeulHurtTimer(), 0);
}

// Clone takes over attacker, damage, crit and attack type only. The print flag and the duel values
// stay those of the receiving record.
TEST(BattleHurtData, CloneCopiesTheHitButKeepsPrintFlagAndDuelValues) {
  auto attacker = std::make_shared<BattleUnitObjectData>();
  BattleHurtData parent;
  parent.Attacker(attacker);
  parent.Damage(37);
  parent.IsCrit(true);
  parent.AttackType(AttackType::MAGIC);
  parent.mPrintDamage = false;
  parent.DeulBeatBackDis(2);
  parent.DeulHurtTimer(0.5f);

  BattleHurtData child;
  child.Clone(parent);
  EXPECT_EQ(child.Attacker(), attacker);
  EXPECT_EQ(child.Damage(), 37);
  EXPECT_TRUE(child.IsCrit());
  EXPECT_EQ(child.AttackType(), AttackType::MAGIC);
  EXPECT_TRUE(child.mPrintDamage);
  EXPECT_EQ(child.DeulBeatBackDis(), 0);
  EXPECT_EQ(child.DeulHurtTimer(), 0);

  // The child above held defaults, so it could not tell "left alone" from "reset". This record
  // starts with its own values and shows that Clone leaves them as they are.
  BattleHurtData keeps;
  keeps.mPrintDamage = false;
  keeps.DeulHurtTimer(3);
  keeps.Clone(parent);
  EXPECT_FALSE(keeps.mPrintDamage);
  EXPECT_EQ(keeps.DeulHurtTimer(), 3);
}

class HitTest : public BattlefieldTest {
 protected:
  void SetUp() override {
    BattlefieldTest::SetUp();
    harness = std::make_unique<BattleHarness>(backend(), 7);
  }
  void TearDown() override {
    harness.reset();
    BattlefieldTest::TearDown();
  }
  std::unique_ptr<BattleHarness> harness;
};

// Onhurt writes the reduced damage back into the record, so the next target starts from what the
// previous one took: 40 * 0.5 = 20 for the first, then 20 * 0.75 = 15 for the second. Whoever
// wants full damage on each target needs a separate record for each.
TEST_F(HitTest, OneRecordHandedOnCarriesTheReducedDamage) {
  auto first = harness->AddFighter(BattleObjectCampType::ENEMY, {0, 0, 0}, 100, 10);
  auto second = harness->AddFighter(BattleObjectCampType::ENEMY, {1, 0, 0}, 100, 10);
  first->AttributeComponent().SetAbilityByType(AttributeType::CommonDamageReduce, 0.5f);
  second->AttributeComponent().SetAbilityByType(AttributeType::CommonDamageReduce, 0.25f);
  auto hit = std::make_shared<BattleHurtData>();
  hit->mDamage = 40;
  first->Onhurt(hit);
  second->Onhurt(hit);
  EXPECT_FLOAT_EQ(first->GetCurHp(), 80);
  EXPECT_FLOAT_EQ(hit->mDamage, 15);
  EXPECT_FLOAT_EQ(second->GetCurHp(), 85);
  // No attacker: the damage lands all the same; the numbers show what was taken.
  EXPECT_EQ(harness->transcript.Count("damage " + std::to_string(first->mUniqueKey) + " 20.000"), 1);
  EXPECT_EQ(harness->transcript.Count("damage " + std::to_string(second->mUniqueKey) + " 15.000"), 1);
}

TEST_F(HitTest, PrintFlagOffHidesTheNumberOnly) {
  auto target = harness->AddFighter(BattleObjectCampType::ENEMY, {0, 0, 0}, 30, 10);
  auto hit = std::make_shared<BattleHurtData>();
  hit->mDamage = 30;
  hit->mPrintDamage = false;
  target->Onhurt(hit);
  EXPECT_TRUE(target->IsDead());
  EXPECT_EQ(harness->transcript.Count("damage"), 0);
  // A dead unit ignores further hits.
  hit->mDamage = 5;
  // Printing is back on, so a missing number now means the hit was ignored and not merely hidden.
  hit->mPrintDamage = true;
  target->Onhurt(hit);
  EXPECT_EQ(harness->transcript.Count("damage"), 0);
}

// Rounding up happens twice, before and after the crit factor. 10.2 * 1.5 = 15.3 becomes 16, and
// 16 * 1.5 = 24; rounding only at the end would give 23.
TEST_F(HitTest, AUnitsHitRoundsUpAndCritsOnItsRoll) {
  auto attacker = harness->AddFighter(BattleObjectCampType::PLAYER, {0, 0, 0}, 100, 10.2f);
  auto& a = attacker->AttributeComponent();
  a.SetAbilityByType(AttributeType::CritProbability, 1);  // always
  a.SetAbilityByType(AttributeType::CritDamageAddition, 0.5f);
  ParamMap params{{"AttackType", AttackType::PHYSICS}, {"DeulBeatBackDis", 1.5f}, {"DeulHurtTimer", 0.25f}};
  auto crit = attacker->GetBattleHurtData(1.5f, &params);
  EXPECT_EQ(crit->Attacker(), attacker);
  EXPECT_TRUE(crit->IsCrit());
  EXPECT_EQ(crit->Damage(), 24);  // ceil(15.3) = 16, then ceil(16 * 1.5)
  EXPECT_EQ(crit->AttackType(), AttackType::PHYSICS);
  EXPECT_EQ(crit->DeulBeatBackDis(), 1.5f);
  EXPECT_EQ(crit->DeulHurtTimer(), 0.25f);

  a.SetAbilityByType(AttributeType::CritProbability, -1);  // never
  // Without parameters the attack type keeps its default, and with no crit the first rounding
  // gives the final 16.
  auto plain = attacker->GetBattleHurtData(1.5f, nullptr);
  EXPECT_FALSE(plain->IsCrit());
  EXPECT_EQ(plain->Damage(), 16);
  EXPECT_EQ(plain->AttackType(), AttackType::NONE);
}

}  // namespace
}  // namespace game::testing
