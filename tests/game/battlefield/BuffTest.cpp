/*
 * Drives attribute buffs on one unit and reads their effect back through its Attack, which starts
 * at 100. The tests add buffs, step UpdateBuffData by chosen amounts of time and compare the sum,
 * so an expected value is 100 plus what the buffs in force have added. Only the level formula test
 * leaves the unit out and looks at the buff data directly.
 */
#include <gtest/gtest.h>

#include "BattlefieldTestBase.hpp"
#include "game/battlefield/BattleBuffData.hpp"
#include "game/battlefield/BattleUnitObjectData.hpp"

namespace game::testing {
namespace {

class BuffTest : public BattlefieldTest {
 protected:
  void SetUp() override {
    BattlefieldTest::SetUp();
    unit.Init();
    unit.AttributeComponent().SetAbilityByType(AttributeType::Attack, 100);
  }
  float Attack() { return unit.AttributeComponent().GetAbilityByType(AttributeType::Attack); }
  // Unique buffs from here share the id "rage", so a second one meets the first instead of
  // standing beside it. The defaults give a plain buff; a cap without stackable gives a unique
  // buff that only refreshes.
  static std::shared_ptr<BattleBuffData> Buff(float value, float duration, int cap = 0, bool stackable = false,
                                              int level = 1) {
    AttributeBuffData d;
    d.mAttributeValue = value;
    d.mDuration = duration;
    d.mIsUniqueness = cap != 0 || stackable;
    d.mUniquenessId = "rage";
    d.mIsStackable = stackable;
    d.mCanStackableNum = cap;
    auto b = std::make_shared<BattleBuffData>();
    b->InitByAttributeBuffData(d, level);
    return b;
  }
  // Must stay above unit: members are initialised in declaration order, and the reference binds to
  // what this pointer holds.
  std::shared_ptr<BattleUnitObjectData> unitPtr = std::make_shared<BattleUnitObjectData>();
  BattleUnitObjectData& unit = *unitPtr;
};

TEST_F(BuffTest, LevelFormulasGrowOncePerLevelAboveOne) {
  struct Case {
    FormulaType formula;
    float step;
    int level;
    float value;
  };
  // At level 3 the step acts twice: 10 + 5 + 5 = 20 and 10 x 2 x 2 = 40. Level 1 leaves the base
  // value, and None ignores the step at level 4.
  for (const Case& c : {Case{FormulaType::Addition, 5, 3, 20}, Case{FormulaType::Multiplication, 2, 3, 40},
                        Case{FormulaType::Addition, 5, 1, 10}, Case{FormulaType::Multiplication, 2, 1, 10},
                        Case{FormulaType::None, 2, 4, 10}}) {
    AttributeBuffData d;
    d.mAttributeValue = 10;
    d.mLevelChangeFormulaType = c.formula;
    d.mLevelChangeValue = c.step;
    d.mDuration = 4;
    BattleBuffData b;
    b.InitByAttributeBuffData(d, c.level);
    EXPECT_FLOAT_EQ(b.mAttributeValue, c.value) << int(c.formula) << " level " << c.level;
    EXPECT_FLOAT_EQ(b.mBuffTimer, 4);
    EXPECT_EQ(b.mCurStackableNum, 1);
  }
}

TEST_F(BuffTest, UniqueStackableBuffStacksToItsCapAndExpiresWithTheFirstTimer) {
  unit.AddBuffData(Buff(10, 2, 3, true));
  EXPECT_FLOAT_EQ(Attack(), 110);
  unit.UpdateBuffData(1.5f);
  unit.AddBuffData(Buff(10, 2, 3, true));  // a stack; the held timer runs on
  unit.AddBuffData(Buff(10, 2, 3, true));
  EXPECT_FLOAT_EQ(Attack(), 130);
  unit.AddBuffData(Buff(10, 2, 3, true));  // at the cap: only restarts the timer
  EXPECT_FLOAT_EQ(Attack(), 130);
  ASSERT_EQ(unit.mBuffDataList.size(), 1u);
  EXPECT_FLOAT_EQ(unit.mBuffDataList[0]->mBuffTimer, 2);
  // The restarted timer goes from 2 to 0.5 here, so the stacks outlive the moment the first timer
  // would have ended.
  unit.UpdateBuffData(1.5f);
  EXPECT_FLOAT_EQ(Attack(), 130);
  unit.UpdateBuffData(0.5f);  // all three stacks go at once
  EXPECT_FLOAT_EQ(Attack(), 100);
  EXPECT_TRUE(unit.mBuffDataList.empty());

  // Below the cap a later copy does not restart the timer.
  unit.AddBuffData(Buff(10, 2, 3, true));
  unit.UpdateBuffData(1.5f);
  // The held timer is at 0.5 when this copy joins, so the next half second takes both stacks.
  unit.AddBuffData(Buff(10, 2, 3, true));
  unit.UpdateBuffData(0.5f);
  EXPECT_FLOAT_EQ(Attack(), 100);
}

TEST_F(BuffTest, LaterCopyAppliesItsOwnValueButExpiryTakesTheHeldValueTimesStacks) {
  // The held buff keeps the value 10 and only its count rises to 2. Expiry takes 20 of the 35
  // added, so 15 remains on the unit.
  unit.AddBuffData(Buff(10, 1, 3, true));
  unit.AddBuffData(Buff(25, 1, 3, true));
  EXPECT_FLOAT_EQ(Attack(), 135);
  unit.UpdateBuffData(1);
  EXPECT_FLOAT_EQ(Attack(), 115);  // 10 x 2 taken back: the data's rule, kept as authored
}

TEST_F(BuffTest, LastingBuffsStayAndExpiredOnesGoInOneStep) {
  unit.AddBuffData(Buff(1, -1));
  unit.AddBuffData(Buff(2, 0.5f));
  unit.AddBuffDataByValue(AttributeType::Attack, 4, 0.5f);
  EXPECT_FLOAT_EQ(Attack(), 107);
  unit.UpdateBuffData(1000);
  EXPECT_FLOAT_EQ(Attack(), 101);
  ASSERT_EQ(unit.mBuffDataList.size(), 1u);
  EXPECT_FLOAT_EQ(unit.mBuffDataList[0]->mAttributeValue, 1);

  // A non-stacking unique buff refreshes; dead units still count their buffs down.
  unit.AddBuffData(Buff(5, 1, 1));
  unit.UpdateBuffData(0.8f);
  // Restarts the timer with 0.2 left and adds nothing, so Attack is 101 + 5. The two later steps,
  // 0.8 and 0.2, use up the new second.
  unit.AddBuffData(Buff(5, 1, 1));
  EXPECT_FLOAT_EQ(Attack(), 106);
  unit.mIsDead = true;
  unit.UpdateBuffData(0.8f);
  EXPECT_FLOAT_EQ(Attack(), 106);
  unit.UpdateBuffData(0.2f);
  EXPECT_FLOAT_EQ(Attack(), 101);
}

TEST_F(BuffTest, CapOfZeroStacksWithoutLimit) {
  for (int i = 0; i < 5; ++i) unit.AddBuffData(Buff(10, 3, 0, true));
  EXPECT_FLOAT_EQ(Attack(), 150);
  EXPECT_EQ(unit.mBuffDataList[0]->mCurStackableNum, 5);
  unit.UpdateBuffData(3);
  EXPECT_FLOAT_EQ(Attack(), 100);
}

}  // namespace
}  // namespace game::testing
