/*
 * Exercises the worn support skills, the two upgrade ladders and the talent pool through the
 * static calls of ApiHelper and GameFunction. The fixture fills small static tables, loads them
 * and installs a fresh UserModel. The tests then write state straight into that model, call an
 * action, and check the result code, the captured log text and the model fields. A code of 0 means
 * the action went through and 10 that it was refused.
 */
#include <gtest/gtest.h>

#include "ModelFixture.hpp"
#include "engine/core/Log.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"

namespace game::testing {
namespace {

class SupportSkillsTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    SetStandardTables();
    Set(StaticDataInterface::Configs, {{{"Key", "ScarecrowHP"}, {"Value", "100"}},
                                       {{"Key", "ScarecrowBattleRatio"}, {"Value", "0.1"}},
                                       {{"Key", "FreeSkipTime"}, {"Value", "30"}}});
    Set(StaticDataInterface::MantisType, {{{"Id", "M1"}, {"Quality", "107"}, {"UniqueTalent", "T1;T2"}},
                                          {{"Id", "M2"}, {"Quality", "105"}, {"UniqueTalent", "T2;T3"}},
                                          {{"Id", "M3"}, {"Quality", "105"}}});
    Set(StaticDataInterface::Props, {{{"Id", "Leaf"}, {"Name", "树叶"}, {"Type", "2"}},
                                     {{"Id", "SkipTime"}, {"Name", "加速"}, {"Type", "6"}}});
    Set(StaticDataInterface::Build, {{{"BuildTypeId", "6"}, {"Level", "1"}, {"AttributeValues", "0.5"}}});
    // A row describes the step out of its level. Leaving level 0 costs 10 leaves, takes 100
    // seconds and needs chapter level 25 won; leaving level 1 costs 10 leaves and no time; level 2
    // has no costs because it is the top.
    Set(StaticDataInterface::TalentLevel,
        {{{"Level", "0"}, {"ConsumeProp", "Leaf"}, {"ConsumeNum", "10"}, {"DownTime", "100"}, {"ChapterUnlock", "25"}},
         {{"Level", "1"}, {"ConsumeProp", "Leaf"}, {"ConsumeNum", "10"}, {"DownTime", "0"}},
         {{"Level", "2"}}});
    Set(StaticDataInterface::SupportLevel, {{{"Level", "0"}, {"ConsumeProp", "Leaf"}, {"ConsumeNum", "5"}},
                                            {{"Level", "1"}}});
    Load();
    UserModel::Instance(std::make_unique<UserModel>());
    user = UserModel::Instance();
    user->mIsLoadFinish = true;
  }

  UserModel* user = nullptr;
  std::vector<int32_t> codes;
  // Appends to codes, so a test can check the whole sequence of answers at once. The list grows
  // until the test clears it.
  std::function<void(int32_t)> code = [this](int32_t c) { codes.push_back(c); };
};

TEST_F(SupportSkillsTest, WearAndTakeOffRules) {
  engine::LogCapture log;
  ApiHelper::WearSupportSkill("S1", code);
  ApiHelper::WearSupportSkill("S1", code);
  EXPECT_TRUE(log.Contains("该技能已经佩戴"));
  ApiHelper::WearSupportSkill("S2", code);
  ApiHelper::WearSupportSkill("S3", code);  // the action sets no limit
  ApiHelper::UnsnatchSupportSkill("S9", code);
  EXPECT_TRUE(log.Contains("该技能没有佩戴"));
  ApiHelper::UnsnatchSupportSkill("S1", code);
  // In call order: S1 worn, S1 refused as a duplicate, S2 and S3 worn, S9 refused because it was
  // not worn, S1 taken off.
  EXPECT_EQ(codes, (std::vector<int32_t>{0, 10, 0, 0, 10, 0}));
  EXPECT_EQ(user->mWearSupportSkillIDs, (std::vector<std::string>{"S2", "S3"}));
}

TEST_F(SupportSkillsTest, ScarecrowPowerGrowsWithWornSkillsAndTheSupportBuilding) {
  engine::LogCapture log;
  EXPECT_EQ(GameFunction::GetSupportSkillFightPower(), 0.f);  // no support building
  EXPECT_TRUE(log.Contains("不存在的ID：6"));
  auto build = std::make_shared<MantisBuildInfo>();
  build->buildID = 6;
  build->buildLevel = 1;
  // The model shares this object with the test, so the later change of build->buildLevel is seen
  // by the next power calculation.
  user->mMantisBuildInfos[6] = build;
  EXPECT_EQ(GameFunction::GetSupportSkillFightPower(), 0.f);
  user->mWearSupportSkillIDs = {"S1"};
  const float one = GameFunction::GetSupportSkillFightPower();
  // The value agrees with the tables: 100 * 0.1 * (1 + 0.5) = 15 for one worn skill.
  EXPECT_FLOAT_EQ(one, 15.f);
  user->mWearSupportSkillIDs = {"S1", "S2"};
  EXPECT_FLOAT_EQ(GameFunction::GetSupportSkillFightPower(), 2.f * one);
  build->buildLevel = 2;  // no row for that level
  EXPECT_EQ(GameFunction::GetSupportSkillFightPower(), 0.f);
}

// Walks the status through None, Pending, Completed and back to None. The level rises when the
// finished upgrade is confirmed, not when the countdown ends.
TEST_F(SupportSkillsTest, TalentSystemTimedUpgradeWithSkipAndConfirm) {
  engine::LogCapture log;
  user->mChapterID = 25;  // level 25 not yet won
  ApiHelper::UplevelTalentSystem(code);
  EXPECT_TRUE(log.Contains("通过第25关可升级"));
  user->mChapterID = 26;
  ApiHelper::UplevelTalentSystem(code);  // no leaf
  EXPECT_EQ(user->mTalentSystimeStatus, TaskStatus::None);
  user->mProps["Leaf"] = 30;
  ApiHelper::UplevelTalentSystem(code);
  EXPECT_EQ(user->mTalentSystimeStatus, TaskStatus::Pending);
  EXPECT_EQ(user->mTalentSystemDownTime, 100);
  EXPECT_EQ(user->mTalentSystemTotalTime, 100);
  EXPECT_EQ(user->GetPropCount("Leaf"), 20);
  // While the countdown runs, both a second start and an early confirmation are refused.
  ApiHelper::UplevelTalentSystem(code);
  ApiHelper::EndUplevelTalentSystem(code);
  EXPECT_TRUE(log.Contains("请等待时间结束"));
  EXPECT_EQ(codes, (std::vector<int32_t>{10, 10, 0, 10, 10}));
  codes.clear();

  // 100 s is one minute and 40 s: two skip items, since 40 exceeds the free 30.
  user->mProps["SkipTime"] = 1;
  // One item does not cover the two needed, so the upgrade stays pending.
  ApiHelper::SkipUpLevelTalentSystem(code);
  EXPECT_EQ(user->mTalentSystimeStatus, TaskStatus::Pending);
  user->mProps["SkipTime"] = 2;
  ApiHelper::SkipUpLevelTalentSystem(code);
  EXPECT_EQ(user->mTalentSystimeStatus, TaskStatus::Completed);
  EXPECT_EQ(user->mTalentSystemDownTime, 0);
  EXPECT_EQ(user->GetPropCount("SkipTime"), 0);
  ApiHelper::SkipUpLevelTalentSystem(code);
  EXPECT_TRUE(log.Contains("不在升级期间"));
  // A finished but unconfirmed upgrade blocks the next start, and the refusal costs no leaves.
  ApiHelper::UplevelTalentSystem(code);  // waits for confirmation
  EXPECT_EQ(user->GetPropCount("Leaf"), 20);
  ApiHelper::EndUplevelTalentSystem(code);
  EXPECT_EQ(user->mTalentSystemLevel, 1);
  EXPECT_EQ(user->mTalentSystimeStatus, TaskStatus::None);

  // A step without a duration rises at once; the last row is the top.
  ApiHelper::UplevelTalentSystem(code);
  EXPECT_EQ(user->mTalentSystemLevel, 2);
  EXPECT_EQ(user->mTalentSystimeStatus, TaskStatus::None);
  ApiHelper::UplevelTalentSystem(code);
  EXPECT_TRUE(log.Contains("已经到达最高级"));
  // One skip item is too few, two suffice, a skip after completion and a start before confirmation
  // are refused, the confirmation and the instant step succeed, and the top level refuses.
  EXPECT_EQ(codes, (std::vector<int32_t>{10, 0, 10, 10, 0, 0, 10}));
  EXPECT_EQ(user->GetPropCount("Leaf"), 10);

  // Set by hand to reach a pending upgrade whose time has already run out, which has its own
  // refusal message.
  user->mTalentSystimeStatus = TaskStatus::Pending;
  user->mTalentSystemDownTime = 0;
  ApiHelper::SkipUpLevelTalentSystem(code);
  EXPECT_TRUE(log.Contains("倒计时已结束"));
}

// This ladder rises at once, without a confirmation. Chapter 1 is enough because its row sets no
// ChapterUnlock. The second call is refused: level 1 is the last row, and the 5 leaves are spent.
TEST_F(SupportSkillsTest, SupportSkillLevelHasItsOwnLadder) {
  user->mChapterID = 1;
  user->mProps["Leaf"] = 5;
  ApiHelper::UplevelSupportSkillSystem(code);
  ApiHelper::UplevelSupportSkillSystem(code);
  EXPECT_EQ(codes, (std::vector<int32_t>{0, 10}));
  EXPECT_EQ(user->mSupportSkillLevel, 1);
  EXPECT_EQ(user->GetPropCount("Leaf"), 0);
}

TEST_F(SupportSkillsTest, TalentPoolIsTheUniqueTalentsOfCollectedTypes) {
  EXPECT_TRUE(GameFunction::GetUnlockTalentIDs().empty());
  // Talents come out in the order of collection, without repeats. M2 gives T2 and T3, the unknown
  // type and M3 give nothing, and M1 adds T1 while its T2 is already there.
  user->mSampleMantisTypeIDs = {"M2", "Unknown", "M3", "M1"};
  EXPECT_EQ(GameFunction::GetUnlockTalentIDs(), (std::vector<std::string>{"T2", "T3", "T1"}));
}

}  // namespace
}  // namespace game::testing
