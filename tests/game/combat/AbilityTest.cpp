/*
 * Checks how a unit's skills own their buffs and how an execution reports its result. A skill
 * creates its child buffs in the unit's shared list and takes them away when destroyed. An
 * execution starts on a later step, and its task completes when it succeeds, is ended or loses its
 * unit.
 */
#include "CombatFixture.hpp"

namespace game::RZ::Combat {
namespace {

using AbilityTest = CombatTest;

class Probe : public ExecutionEntity {
 public:
  int runs = 0;
  bool succeed = false;
  void Executing() override {
    ++runs;
    if (succeed) mCompletionTask->TrySetResult(true);
  }
};

TEST_F(AbilityTest, SkillCooldownAndChildBuffs) {
  auto buffA = std::make_shared<BuffDataObject>();
  buffA->Id = "BA";
  auto buffB = std::make_shared<BuffDataObject>();
  buffB->Id = "BB";
  auto skill = std::make_shared<SkillDataObject>();
  skill->Id = "S";
  skill->AwakeColdTime = 5;
  // The empty entry in the middle must be skipped, giving two buffs and not three.
  skill->ChildBuffs = {{Write("BuffA", *buffA)}, {}, {Write("BuffB", *buffB)}};
  auto data = UnitData();
  data->DefaultNormalAttack = {Write("Skill_S", *skill)};
  data->SkillList = {data->DefaultNormalAttack};
  auto unit = Unit(GroupType::SelfTeam, {}, 0, data);
  ASSERT_EQ(unit->mSkillList.size(), 2u);
  EXPECT_EQ(unit->GetSkillAbility("S"), unit->mNormalAttackSKill);
  auto s = unit->mNormalAttackSKill;
  ASSERT_EQ(s->mChildBuffList.size(), 2u);
  EXPECT_EQ(s->mChildBuffList[0]->mBuffData()->Id, "BA");
  EXPECT_EQ(s->mChildBuffList[1]->mBuffData()->Id, "BB");
  EXPECT_EQ(s->mChildBuffList[0]->mCasterUnit, unit);
  // The same skill is both the normal attack and a listed skill, so each copy adds two buffs.
  EXPECT_EQ(unit->mBuffList.size(), 4u);
  for (int i = 0; i < 5; ++i) Walk(1);
  EXPECT_LE(s->mCooldownTime, 0);
  // The copied list keeps the buffs alive for the check after their skill is destroyed.
  auto first = s->mChildBuffList;
  Entity::Destroy(s);
  for (auto& b : first) EXPECT_TRUE(b->IsDisposed);
  EXPECT_EQ(unit->mBuffList.size(), 2u);
  // Lookup now finds the second skill's BA.
  EXPECT_EQ(unit->GetBuffAbility("BA"), unit->mBuffList[0]);
}

TEST_F(AbilityTest, ExecutionResults) {
  auto unit = Unit(GroupType::SelfTeam);
  auto result = [](const engine::Task<bool>& t) { return t.IsCompleted() ? int(t.Result()) : -1; };

  auto ended = unit->CreateChild<Probe>();
  auto t1 = ended->BeginExecute();
  // Ended before its first step, it never runs and reports false.
  ended->EndExecute();
  ended->EndExecute();  // a second end does nothing
  Walk(0);
  EXPECT_EQ(ended->runs, 0);
  EXPECT_EQ(result(t1), 0);

  auto ok = unit->CreateChild<Probe>();
  ok->succeed = true;
  auto t2 = ok->BeginExecute();
  Walk(0);
  EXPECT_EQ(ok->runs, 1);
  EXPECT_FALSE(ok->mIsEnded);
  ok->EndExecute();
  EXPECT_EQ(result(t2), 1);

  auto running = unit->CreateChild<Probe>();
  auto t3 = running->BeginExecute();
  Walk(0);
  EXPECT_EQ(result(t3), -1);
  // Destroying the parent ends the child, so a waiting caller gets false instead of hanging.
  Entity::Destroy(unit);
  EXPECT_EQ(result(t3), 0);
  EXPECT_TRUE(running->mIsEnded);
}

}  // namespace
}  // namespace game::RZ::Combat
