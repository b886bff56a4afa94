#include <gtest/gtest.h>

#include "BattleHarness.hpp"
#include "BattlefieldTestBase.hpp"
#include "game/battlefield/BattleSkillData.hpp"
#include "game/battlefield/BattleSkillExecution.hpp"
#include "game/battlefield/SkillConfig_Common.hpp"

namespace game::testing {
namespace {

using Camp = BattleObjectCampType;
using Ev = EventTriggerBaseType;

class SkillCastTest : public BattlefieldTest {
 protected:
  void SetUp() override {
    BattlefieldTest::SetUp();
    RegisterSkillDataTypes();
    harness = std::make_unique<BattleHarness>(backend(), 5);
  }
  void TearDown() override {
    harness.reset();
    BattlefieldTest::TearDown();
  }
  // A skill built in code on a generic cast template, appended to the unit's list.
  std::shared_ptr<BattleSkillData> Skill(const std::shared_ptr<BattleUnitObjectData>& owner, const std::string& id,
                                         Ev trigger, int32_t chance = 0, float cooldown = 1) {
    auto asset = std::make_shared<SkillDataObject>();
    asset->Name = id;
    auto config = std::make_shared<SkillConfig_Common>();
    asset->SkillTemplateConfig = config;
    auto s = std::make_shared<BattleSkillData>();
    s->mSkillId = id;
    s->mSkillData = asset;
    s->mOwner = owner;
    s->mTriggerType = trigger;
    s->mTriggerProbability = chance;
    s->mCooldownValue = cooldown;
    owner->mBattleSkillDataList.push_back(s);
    return s;
  }
  std::unique_ptr<BattleHarness> harness;
};

TEST_F(SkillCastTest, ChanceRuleFiresAlwaysNeverOrOnDrawsBelowTheValue) {
  struct Case {
    int32_t chance;
    int low, high;  // fires out of 2000 draws
  };
  for (auto c : std::vector<Case>{{0, 2000, 2000}, {10000, 2000, 2000}, {1, 0, 0}, {5000, 900, 1100}}) {
    int fired = 0;
    for (int i = 0; i < 2000; ++i) fired += EventComponent::RollChance(c.chance);
    EXPECT_GE(fired, c.low) << c.chance;
    EXPECT_LE(fired, c.high) << c.chance;
  }
}

TEST_F(SkillCastTest, EventFiresReadySkillsInListOrderWithOneSharedParameterMap) {
  auto u = harness->AddFighter(Camp::PLAYER, {0, 0, 0}, 100, 10);
  auto foe = harness->AddFighter(Camp::ENEMY, {3, 0, 0}, 100, 10);
  u->CurLockOnTarget(foe);
  auto a = Skill(u, "A", Ev::OnHurt);
  auto other = Skill(u, "Other", Ev::Kill);
  auto cooling = Skill(u, "Cooling", Ev::OnHurt);
  cooling->mCooldownTime = 0.5f;
  auto never = Skill(u, "Never", Ev::OnHurt, 1);
  auto b = Skill(u, "B", Ev::OnHurt, 10000, 2);
  auto counted = Skill(u, "Counted", Ev::OnHurt);
  counted->mIsNeedCount = true;
  counted->mCountValue = 2;
  counted->mSkillData->mTriggerCountValue = 2;

  std::vector<std::string> fired;
  auto previous = engine::Log::SetSink([&](engine::LogType, const std::string& text) { fired.push_back(text); });
  auto data = std::make_shared<TriggerData>();
  data->mParameters["ItemId"] = std::string("x");
  u->EventComponent().TriggerEvent(Ev::OnHurt, data);
  engine::Log::SetSink(previous);

  std::vector<std::string> firedSkills;
  for (auto& l : fired)
    if (l.rfind("触发技能：", 0) == 0) firedSkills.push_back(l);
  EXPECT_EQ(firedSkills, (std::vector<std::string>{"触发技能：A|Lv:1", "触发技能：B|Lv:1"}));
  ASSERT_EQ(u->mBattleExecutionList.size(), 2u);
  for (auto& e : u->mBattleExecutionList) {
    ASSERT_TRUE(e->GetParameter("TargetEnemy"));
    EXPECT_EQ(std::any_cast<std::shared_ptr<BattleUnitObjectData>>(*e->GetParameter("TargetEnemy")), foe);
    EXPECT_FLOAT_EQ(std::any_cast<float>(*e->GetParameter("MoveDir")), 360);  // along +x
    EXPECT_TRUE(e->GetParameter("ItemId"));
    EXPECT_EQ(e->Creater(), u);
  }
  // The event's own map carries what the first skill added.
  EXPECT_TRUE(data->mParameters.count("TargetEnemy"));
  EXPECT_FLOAT_EQ(a->mCooldownTime, 1);
  EXPECT_FLOAT_EQ(b->mCooldownTime, 2);
  EXPECT_FLOAT_EQ(other->mCooldownTime, 0);
  EXPECT_FLOAT_EQ(never->mCooldownTime, 0);  // the roll failed: no cooldown
  EXPECT_EQ(u->mCurAction, nullptr);          // fired skills run in the background

  // The counted skill fires on every second event that finds it ready.
  u->EventComponent().TriggerEvent(Ev::OnHurt, std::make_shared<TriggerData>());
  EXPECT_FLOAT_EQ(counted->mCooldownTime, 1);
  EXPECT_FLOAT_EQ(counted->mCountValue, 2);
}

TEST_F(SkillCastTest, AlwaysSkillWaitsForALockOnTargetThenFiresWithoutARoll) {
  auto u = harness->AddFighter(Camp::PLAYER, {0, 0, 0}, 100, 10);
  auto foe = harness->AddFighter(Camp::ENEMY, {0, 2, 0}, 100, 10);
  auto always = Skill(u, "Aura", Ev::Always, 1);
  u->UpdateAlwaysSkill(0.1f);
  EXPECT_TRUE(u->mBattleExecutionList.empty());
  EXPECT_FLOAT_EQ(always->mCooldownTime, 0);
  u->CurLockOnTarget(foe);
  u->UpdateAlwaysSkill(0.1f);
  ASSERT_EQ(u->mBattleExecutionList.size(), 1u);
  EXPECT_FLOAT_EQ(std::any_cast<float>(*u->mBattleExecutionList[0]->GetParameter("MoveDir")), 90);
  EXPECT_FLOAT_EQ(always->mCooldownTime, 1);
}

// A cast of the generic template on a fixed frame time: the phase after each update.
struct PhaseCase {
  float behind, need, after, frame;
  std::vector<BattleBaseSkillState> phases;  // after updates 1..n; finished after the last
};

TEST_F(SkillCastTest, CastPhasesRunOnBattleTimeAndDropTheLeftoverAtEachChange) {
  using S = BattleBaseSkillState;
  const std::vector<PhaseCase> cases = {
      // Wind-up 0: EXECUTE after the first update, its first frame in the second.
      {0, 0, 0, 0.1f, {S::EXECUTE, S::AFTER_SHAKE, S::AFTER_SHAKE}},
      // 0.15 + 0.15 ends the wind-up; the 0.1 over is not carried into the execution.
      {0.2f, 0.2f, 0.5f, 0.15f, {S::BEHIND_SHAKE, S::EXECUTE, S::EXECUTE, S::AFTER_SHAKE, S::AFTER_SHAKE,
                                 S::AFTER_SHAKE, S::AFTER_SHAKE, S::AFTER_SHAKE}},
      {0, 0, 0.5f, 0.25f, {S::EXECUTE, S::AFTER_SHAKE, S::AFTER_SHAKE, S::AFTER_SHAKE}},
  };
  auto u = harness->AddFighter(Camp::PLAYER, {0, 0, 0}, 100, 10);
  for (size_t c = 0; c < cases.size(); ++c) {
    auto config = std::make_shared<SkillConfig_Common>();
    config->mBehindShakeTime = cases[c].behind;
    config->mNeedTime = cases[c].need;
    config->mAfterShakeTime = cases[c].after;
    BattleSkillExecution cast;
    cast.InitByConfig(config, 1);
    cast.Creater(u);
    for (size_t i = 0; i < cases[c].phases.size(); ++i) {
      EXPECT_FALSE(cast.IsFinish()) << c << " " << i;
      cast.BattleUpdate(cases[c].frame);
      EXPECT_EQ(cast.mBattleBaseSkillState, cases[c].phases[i]) << c << " update " << i + 1;
    }
    EXPECT_TRUE(cast.IsFinish()) << c;
    cast.BattleUpdate(1);  // a finished cast ignores further updates
    EXPECT_EQ(cast.mBattleBaseSkillState, S::AFTER_SHAKE);
  }
}

TEST_F(SkillCastTest, CastSendsItsAnimationsAndTalkOnceAndANewActionFinishesTheOld) {
  auto u = harness->AddFighter(Camp::PLAYER, {0, 0, 0}, 100, 10);
  auto config = std::make_shared<SkillConfig_Common>();
  config->mIsBehindShakeChangeAnim = true;
  config->mIsChangeAnim = true;
  config->mIsTalk = true;
  config->mTalkString = "Ha";
  config->mTalkDelayTime = 0.2f;
  config->mBehindShakeTime = 0.1f;
  config->mNeedTime = 1;
  auto cast = std::make_shared<BattleSkillExecution>();
  cast->InitByConfig(config, 1);
  cast->Creater(u);
  int finished = 0;
  cast->FinishExecutionCallback([&] { ++finished; });
  u->StartNewAction(cast);
  for (int i = 0; i < 5; ++i) cast->BattleUpdate(0.1f);
  const std::string key = std::to_string(u->mUniqueKey);
  EXPECT_EQ(harness->transcript.Count("view " + key + " trigger ShiFa"), 1);
  EXPECT_EQ(harness->transcript.Count("view " + key + " trigger Attack"), 1);
  EXPECT_EQ(harness->transcript.Count("view " + key + " talk Ha"), 1);
  EXPECT_EQ(cast->mBattleBaseSkillState, BattleBaseSkillState::EXECUTE);

  auto next = std::make_shared<BattleSkillExecution>();
  u->StartNewAction(next);
  EXPECT_TRUE(cast->IsFinish());
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(u->mCurAction, next);
  EXPECT_EQ(next->mBattleBaseSkillState, BattleBaseSkillState::BEHIND_SHAKE);
  u->StartNewAction(std::make_shared<BattleSkillExecution>());
  EXPECT_EQ(finished, 1);  // a finished action is not finished again
}

TEST_F(SkillCastTest, SupportCastNeedsBothAimParametersAndOtherwiseKeepsItsCooldown) {
  auto u = harness->AddFighter(Camp::PLAYER, {0, 0, 0}, 100, 10);
  auto skill = Skill(u, "Support", Ev::None, 0, 4);
  u->mSupportSkill1 = skill;
  const engine::Vec2 point{1, 2};
  for (const ParamMap& missing : {ParamMap{}, ParamMap{{"MoveDir", 10.f}}, ParamMap{{"TargetPos", point}}}) {
    u->StartSupportSkill(1, missing);
    EXPECT_TRUE(u->CanSupportSkill(1));
    EXPECT_EQ(u->mCurAction, nullptr);
  }
  EXPECT_EQ(harness->transcript.Count("effect BaoQi"), 0);

  u->StartSupportSkill(1, ParamMap{{"MoveDir", 10.f}, {"TargetPos", point}, {"Other", 1}});
  EXPECT_FLOAT_EQ(skill->mCooldownTime, 4);
  ASSERT_NE(u->mCurAction, nullptr);
  EXPECT_TRUE(u->mCurAction->GetParameter("TargetPos"));
  EXPECT_FALSE(u->mCurAction->GetParameter("Other"));
  EXPECT_EQ(harness->transcript.Count("effect BaoQi"), 1);

  // Cooling down: a tip outside automatic fight, nothing cast.
  auto first = u->mCurAction;
  u->StartSupportSkill(1, ParamMap{{"MoveDir", 10.f}, {"TargetPos", point}});
  EXPECT_EQ(u->mCurAction, first);
  EXPECT_EQ(harness->transcript.Count("log [tip]"), 1);
}

TEST_F(SkillCastTest, AiLocksTheNearestColumnThenLowestRowAndKeepsItWhileAttackable) {
  auto unit = [&](Camp camp, int px, int py) {
    auto u = std::make_shared<BattleUnitObjectData>();
    u->Init();
    u->mBaseType = BattleBaseObjectType::UNIT;
    u->mCampType = camp;
    u->mBattleMantisInfo = std::make_shared<BattleMantisInfo>();
    u->mBattleMantisInfo->px = px;
    u->mBattleMantisInfo->py = py;
    u->AttributeComponent().SetAbilityByType(AttributeType::MaxHp, 10);
    u->AttributeComponent().SetAbilityByType(AttributeType::Hp, 10);
    BattleManager::Instance()->AddBattleObjectData(u);
    harness->scene->AddUnitView(u);
    return u;
  };
  auto me = unit(Camp::PLAYER, 1, 0);
  auto row2 = unit(Camp::ENEMY, 1, 2);     // score 2
  auto nextCol = unit(Camp::ENEMY, 2, 0);  // score 100
  auto row0 = unit(Camp::ENEMY, 1, 0);     // score 0
  auto tie = unit(Camp::ENEMY, 1, 0);      // score 0, later in the list
  unit(Camp::PLAYER, 1, 0);                // own camp: never a candidate
  auto& ai = *me->mBattleBaseAI;
  ai.BattleUpdate(0.1f);
  EXPECT_EQ(me->CurLockOnTarget(), row0);

  // Sticky: a better-scored newcomer does not take the lock from an attackable target.
  row0->mBattleMantisInfo->py = 5;
  ai.BattleUpdate(0.1f);
  EXPECT_EQ(me->CurLockOnTarget(), row0);

  // Hidden or dead targets are replaced at the next step.
  row0->mIsHide = true;
  ai.BattleUpdate(0.1f);
  EXPECT_EQ(me->CurLockOnTarget(), tie);
  tie->mIsDead = true;
  ai.BattleUpdate(0.1f);
  EXPECT_EQ(me->CurLockOnTarget(), row2);
  row2->mIsDead = true;
  ai.BattleUpdate(0.1f);
  EXPECT_EQ(me->CurLockOnTarget(), nextCol);

  // Once the battle is over nothing changes.
  nextCol->mIsDead = true;
  BattleManager::Instance()->mIsGameOver = true;
  ai.BattleUpdate(0.1f);
  EXPECT_EQ(me->CurLockOnTarget(), nextCol);
}

}  // namespace
}  // namespace game::testing
