// Casts, action lists and behaviours: list order, tags and gotos (backwards, forwards, missing,
// and a loop with nothing that waits), delays in combat time, waited and unwaited actions,
// one-action events, and the execution context's lookups.
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "game/combat/CombatRegistry.hpp"
#include "game/combat/Executions.hpp"
#include "tests/game/combat/CombatFixture.hpp"

namespace game::RZ::Combat {
namespace {

std::shared_ptr<ActionTag> Tag(const std::string& name) {
  auto a = std::make_shared<ActionTag>(ActionExcutionReason::SkillRelease);
  a->Tag = name;
  return a;
}
std::shared_ptr<ActionGotoTag> Goto(const std::string& name) {
  auto a = std::make_shared<ActionGotoTag>(ActionExcutionReason::SkillRelease);
  a->Tag = name;
  return a;
}
// With waitEnd false the list starts this action and goes straight on to the next without waiting
// for its end.
std::shared_ptr<Action_WaitTime> Wait(float seconds, bool waitEnd = true) {
  auto a = std::make_shared<Action_WaitTime>();
  a->mWaitTime = seconds;
  a->mWaitEnd = waitEnd;
  return a;
}
std::shared_ptr<ActionDelayTime> Delay(float seconds) {
  auto a = std::make_shared<ActionDelayTime>(ActionExcutionReason::SkillRelease);
  a->DelayTime = seconds;
  return a;
}
std::shared_ptr<EventData> Event(std::vector<std::shared_ptr<ActionBase>> actions) {
  auto e = std::make_shared<EventData>(ActionExcutionReason::SkillRelease);
  e->ActionList = std::move(actions);
  return e;
}

class ExecutionTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    RegisterCombatTypes();
    unit = Unit(GroupType::SelfTeam);
  }

  std::shared_ptr<EventExecution> Run(const std::shared_ptr<EventData>& event) {
    auto incoming = std::make_shared<ExecutionIncomingData>(ExecutionIncomingData{event, std::make_shared<ExecData>()});
    auto run = unit->CreateChild<EventExecution>(incoming);
    // Empty means the event has not ended; otherwise it holds the answer. Each run gets a new
    // cell, shared with its callback, so an earlier run that ends late cannot overwrite the result
    // of a later one.
    result = std::make_shared<std::optional<bool>>();
    auto task = run->BeginExecute();
    task.Then([r = result](const bool& v) { *r = v; });
    return run;
  }
  // The wait-time executions created so far, in creation order.
  std::vector<std::shared_ptr<ActionExecution_WaitTime>> Waits() {
    std::vector<std::shared_ptr<ActionExecution_WaitTime>> out;
    for (auto& e : MasterEntity::Instance->Entities[typeid(ActionExecution_WaitTime)])
      out.push_back(std::static_pointer_cast<ActionExecution_WaitTime>(e));
    return out;
  }
  // Ended executions stay in the master's list, so the running ones have to be picked out by
  // IsDisposed.
  size_t Running() {
    size_t n = 0;
    for (auto& w : Waits()) n += !w->IsDisposed;
    return n;
  }

  std::shared_ptr<UnitEntity> unit;
  std::shared_ptr<std::optional<bool>> result;
};

TEST_F(ExecutionTest, BackwardGotoRepeatsTheWaitingActionUntilTheEventIsDestroyed) {
  auto run = Run(Event({Tag("A"), Wait(1), Goto("A")}));
  Walk(0);  // the list starts
  Walk(0);  // the wait starts
  EXPECT_EQ(Waits().size(), 1u);
  // Twelve half-second walks make 6 seconds for a 1-second wait. The check asks for at least 4
  // waits and not an exact number, as starting an action can take up a walk of its own.
  for (int i = 0; i < 12; ++i) Walk(0.5f);
  EXPECT_GE(Waits().size(), 4u) << "a new wait after every goto";
  EXPECT_EQ(Running(), 1u);
  // The event is a child of the unit, so it goes too and takes along the wait it is held up by.
  // Its task still completes, with false, so that a caller is not left hanging.
  Entity::Destroy(unit);  // the owner's end ends the action it waits for
  EXPECT_TRUE(run->IsDisposed);
  EXPECT_EQ(Running(), 0u);
  ASSERT_TRUE(result->has_value());
  EXPECT_FALSE(**result);
}

TEST_F(ExecutionTest, ForwardGotoSkipsToTheActionAfterTheTag) {
  // The goto at index 0 jumps to the tag at index 2, so the 5-second wait is never created and the
  // first one in the list is the 1-second wait.
  Run(Event({Goto("B"), Wait(5), Tag("B"), Wait(1)}));
  Walk(0);
  Walk(0);
  ASSERT_EQ(Waits().size(), 1u);
  EXPECT_EQ(Waits()[0]->mActionData()->mWaitTime, 1) << "the wait before the tag is skipped";
  Walk(1);
  ASSERT_TRUE(result->has_value()) << "the list ends after the last action";
}

TEST_F(ExecutionTest, GotoToAMissingTagWarnsOnceAndGoesOn) {
  engine::LogCapture log;
  Run(Event({Goto("nowhere"), Wait(1)}));
  Walk(0);
  int warnings = 0;
  // Entries are counted by their full text, since finding the message once would not show that it
  // was logged only once.
  for (auto& e : log.entries()) warnings += e.text == "跳转标签失败:nowhere";
  EXPECT_EQ(warnings, 1);
  Walk(0);
  EXPECT_EQ(Waits().size(), 1u);
}

TEST_F(ExecutionTest, TagAndGotoLoopWithoutAWaitIsEndedWithAnErrorNamingTheEvent) {
  auto skillData = std::make_shared<SkillDataObject>();
  skillData->Name = "Spin";
  auto skill = unit->AttachSkillAbility(skillData);
  // Run() passes an empty ExecData. Here the skill has to be in it, because the error takes the
  // name of the event's source from there.
  auto exec = std::make_shared<ExecData>();
  exec->mSkillAbilityEntity = skill;
  auto incoming = std::make_shared<ExecutionIncomingData>(
      ExecutionIncomingData{Event({Tag("A"), Tag("B"), Goto("A")}), exec});
  auto run = unit->CreateChild<EventExecution>(incoming);
  auto done = std::make_shared<std::optional<bool>>();
  auto task = run->BeginExecute();
  task.Then([done](const bool& v) { *done = v; });
  // The capture must be open before the walk, as the endless loop is both run and cut off within
  // that single update.
  engine::LogCapture log;
  Walk(0);
  EXPECT_TRUE(run->IsDisposed);
  ASSERT_TRUE(done->has_value());
  EXPECT_FALSE(**done);
  bool named = false;
  for (auto& e : log.entries()) named |= e.type == engine::LogType::Error && e.text.find("skill Spin") != std::string::npos;
  EXPECT_TRUE(named);
}

TEST_F(ExecutionTest, LongStraightListWithoutWaitsIsNotCutShortByTheLoopGuard) {
  // Two stretches of 900 tags, each followed by a wait. A guard that kept counting across the wait
  // would see 1800 steps in a list that never loops.
  std::vector<std::shared_ptr<ActionBase>> actions;
  for (int i = 0; i < 900; ++i) actions.push_back(Tag("t" + std::to_string(i)));
  actions.push_back(Wait(1));
  for (int i = 0; i < 900; ++i) actions.push_back(Tag("u" + std::to_string(i)));
  actions.push_back(Wait(1));
  Run(Event(actions));
  for (int i = 0; i < 8; ++i) Walk(0.5f);
  EXPECT_EQ(Waits().size(), 2u) << "the count starts again after each wait";
  EXPECT_TRUE(result->has_value());
}

TEST_F(ExecutionTest, RandomDelayUsesItsRangeInCombatTime) {
  auto delay = Delay(100);
  // The random flag makes the range replace DelayTime. Equal limits of 1 make the draw
  // predictable, and if the 100 were used no wait would appear in this test.
  delay->IsRandomTime = true;
  delay->DelayTimeMin = delay->DelayTimeMax = 1;
  Run(Event({delay, Wait(1)}));
  Walk(0);
  Walk(0.5f);
  EXPECT_TRUE(Waits().empty());
  Walk(0.5f);
  // The delay is over after 0.5 + 0.5 seconds; this empty walk lets the list move on to the wait.
  Walk(0);
  EXPECT_EQ(Waits().size(), 1u);
}

TEST_F(ExecutionTest, UnwaitedActionStartsWithTheNextAndOutlivesTheEvent) {
  auto run = Run(Event({Wait(2, false), Wait(10)}));
  Walk(0);
  ASSERT_EQ(Waits().size(), 2u) << "both start in the same update";
  EXPECT_EQ(Waits()[0]->mActionData()->mWaitTime, 2);
  // The event owns only the action it is waiting for, so the 10-second wait ends with it while the
  // unwaited one goes on.
  Entity::Destroy(run);
  EXPECT_FALSE(Waits()[0]->IsDisposed);
  EXPECT_TRUE(Waits()[1]->IsDisposed);
  // An empty walk gives the wait a chance to begin, so that the next 2 seconds count in full
  // towards it.
  Walk(0);
  Walk(2);
  EXPECT_TRUE(Waits()[0]->IsDisposed) << "it ran its own two seconds";
}

class CastTest : public ExecutionTest {
 protected:
  std::shared_ptr<SkillAbilityEntity> Skill(std::vector<std::shared_ptr<ActionBase>> actions) {
    auto config = std::make_shared<SkillConfig_ActionList>();
    config->mEventData = Event(std::move(actions));
    auto data = std::make_shared<SkillDataObject>();
    data->Name = "Cast";
    // A recognisable value, so that the test can tell that the skill's cooldown was started from
    // this data.
    data->ColdTime = 7;
    data->SkillTemplateConfig = config;
    return unit->AttachSkillAbility(data);
  }
  // Puts the cast's answer in the same result cell that Run() uses: empty until the cast has
  // ended, then true or false.
  std::shared_ptr<SkillExecution> Cast(const std::shared_ptr<SkillAbilityEntity>& skill) {
    auto cast = std::dynamic_pointer_cast<SkillExecution>(skill->CreateExecution());
    EXPECT_TRUE(cast);
    auto task = cast->BeginExecute();
    result = std::make_shared<std::optional<bool>>();
    task.Then([r = result](const bool& v) { *r = v; });
    return cast;
  }
};

TEST_F(CastTest, ActionListSkillRunsThroughItsEventAndStartsTheCooldown) {
  auto skill = Skill({Delay(1), Wait(1)});
  auto cast = Cast(skill);
  // The skill creates the execution, but the unit is its parent. This is what makes a cast end
  // when its caster is destroyed.
  EXPECT_EQ(cast->GetParent<UnitEntity>(), unit);
  EXPECT_EQ(cast->mExecutor, unit);
  Walk(0);
  EXPECT_EQ(skill->mCooldownTime, 7) << "the cooldown starts with the cast";
  Walk(0);
  Walk(1);  // the delay
  Walk(0);
  EXPECT_FALSE(result->has_value());
  Walk(1);  // the wait
  EXPECT_TRUE(cast->IsDisposed);
  ASSERT_TRUE(result->has_value());
  EXPECT_FALSE(**result) << "only FinishedAction answers true";
}

TEST_F(CastTest, OneActionEventRunsThatActionAloneSoALoneDelayDoesNotWait) {
  // A delay is carried out by the action list, not by the action itself. A list of one is run
  // without an event, so the 5 seconds are never waited and two empty walks are enough.
  auto cast = Cast(Skill({Delay(5)}));
  Walk(0);  // the cast starts its action
  Walk(0);  // the action runs once and ends
  EXPECT_TRUE(cast->IsDisposed);
  // The wait-time action keeps its own time, so it holds up the cast even when it runs alone.
  auto waited = Cast(Skill({Wait(1)}));
  Walk(0);
  Walk(0);
  EXPECT_FALSE(waited->IsDisposed) << "a lone wait-time action waits";
  Walk(1);
  EXPECT_TRUE(waited->IsDisposed);
}

TEST_F(CastTest, EmptyEventWarnsAndEndsTheCast) {
  engine::LogCapture log;
  auto cast = Cast(Skill({}));
  Walk(0);
  EXPECT_TRUE(cast->IsDisposed);
  EXPECT_TRUE(log.Contains("执行行为：未设置动作"));
}

TEST_F(CastTest, FinishedActionAnswersTrueAndAfterCastEndsOnce) {
  auto cast = Cast(Skill({Wait(10)}));
  Walk(0);
  // Answers the caller while the 10-second wait is still unfinished. The cast itself is only
  // disposed of by the call for the after-cast below.
  cast->FinishedAction();
  ASSERT_TRUE(result->has_value());
  EXPECT_TRUE(**result);
  engine::LogCapture log;
  auto first = cast->EndExecuteWithSkillAfter();
  // The second call finds the cast already ended and must not destroy it again, which would be
  // logged as a repeated destroy.
  auto second = cast->EndExecuteWithSkillAfter();
  EXPECT_TRUE(cast->IsDisposed);
  EXPECT_FALSE(log.Contains("重复销毁执行器"));
}

TEST_F(CastTest, DestroyingTheCasterEndsTheCastAndItsEvent) {
  // Two actions, because a single one would skip the event. The chain under test is unit, cast,
  // event, wait, and it takes three walks to start; the second wait does not exist yet, so one is
  // running.
  auto cast = Cast(Skill({Wait(5), Wait(5)}));
  Walk(0);
  Walk(0);
  Walk(0);
  ASSERT_EQ(Running(), 1u);
  Entity::Destroy(unit);
  EXPECT_TRUE(cast->IsDisposed);
  EXPECT_EQ(Running(), 0u);
}

TEST_F(ExecutionTest, BehaviourRunsItsSingleActionOrItsEvent) {
  auto behaviour = std::make_shared<BehaviorNormal>();
  behaviour->mEventData->ActionList = {Wait(1)};
  auto exec = std::make_shared<ExecData>();
  exec->mBehaviorExcutorUnit = unit;
  auto run = ExecutionRegistry::CreateBehaviorExecution(behaviour, exec);
  ASSERT_TRUE(std::dynamic_pointer_cast<BehaviorNormalExecution>(run));
  auto ignored = run->BeginExecute();
  Walk(0);
  EXPECT_EQ(Waits().size(), 1u);
  // A single action is started directly by the behaviour, without an event execution around it.
  EXPECT_TRUE(MasterEntity::Instance->Entities[typeid(EventExecution)].empty());
  Walk(0);
  Walk(1);
  EXPECT_TRUE(run->IsDisposed);

  // Its event keeps the default, empty action list: the behaviour gives the same warning as an
  // empty skill and ends in its first walk.
  auto empty = std::make_shared<BehaviorNormal>();
  engine::LogCapture log;
  auto none = ExecutionRegistry::CreateBehaviorExecution(empty, exec);
  auto ignored2 = none->BeginExecute();
  Walk(0);
  EXPECT_TRUE(none->IsDisposed);
  EXPECT_TRUE(log.Contains("执行行为：未设置动作"));
}

// Executing does nothing, so the motion never ends by itself and only a new move or a destroy can
// stop it. The counter shows whether fixed steps still reach it.
class CountingMotion : public ActionMotionExecutionEntity {
 public:
  int steps = 0;
  void Executing() override {}  // moves until ended
  void FixedUpdate(float) override { ++steps; }
};

TEST_F(ExecutionTest, MotionActionIsTheUnitsMoveAndStepsInTheFixedStepUntilItEnds) {
  auto first = Entity::Create<CountingMotion>();
  // Has to be set before BeginExecute, which makes the motion the current move of its executor at
  // once, without a walk.
  first->mExecutor = unit;
  auto ignored = first->BeginExecute();
  EXPECT_EQ(unit->mMotionComponent->mCurMoveExecution, first);
  context->StartBattle();
  Step(10);
  EXPECT_GT(first->steps, 0);
  auto second = Entity::Create<CountingMotion>();
  second->mExecutor = unit;
  auto ignored2 = second->BeginExecute();
  EXPECT_TRUE(first->IsDisposed) << "a new move stops the running one";
  EXPECT_EQ(unit->mMotionComponent->mCurMoveExecution, second);
  int steps = first->steps;
  // Destroying the current move clears the unit's slot. The first motion was already unsubscribed
  // when it was replaced, so further steps leave both counts as they are.
  Entity::Destroy(second);
  EXPECT_EQ(unit->mMotionComponent->mCurMoveExecution, nullptr);
  Step(10);
  EXPECT_EQ(first->steps, steps);
  EXPECT_EQ(second->steps, 0) << "unsubscribed before its first fixed step";
}

TEST_F(ExecutionTest, ContextLookups) {
  auto buffData = std::make_shared<BuffDataObject>();
  auto p = std::make_shared<SkillParameter>();
  p->Value = 0.1f;
  p->Grow = 0.05f;
  buffData->ParameterList = {p};
  auto buff = unit->AttachBuffAbility(buffData);
  buff->mLevel = 3;
  unit->mAttributeComponent->Set(AttributeType::MaxHP, 1000);
  ExecData exec;
  exec.mBuffAbilityEntity = buff;
  NumberValue n;
  n.NumberValueType = NumberValueType::BuiltInFormula;
  n.BuiltInFormulaType = BuiltInFormulaType::B1XMaxHp;
  // At level 3 the parameter has grown twice: 0.1 + 2 * 0.05 = 0.2, and 0.2 * 1000 MaxHP = 200.
  // The tolerance absorbs float rounding.
  EXPECT_NEAR(exec.GetNumber(n, unit, nullptr), 200, 1e-3);
  n.BuiltInFormulaType = BuiltInFormulaType::S1XAttack;
  // The context holds a buff but no skill, and the formula answers 0 instead of failing.
  EXPECT_EQ(exec.GetNumber(n, unit, nullptr), 0);

  UnitFinder finder(ActionExcutionReason::None);
  exec.mSkillReleaseUnit = unit;
  // The finder's reason chooses which unit of the context is meant. With None there is no answer,
  // even though a release unit is set.
  EXPECT_EQ(exec.GetUnit(&finder), nullptr);
  finder.mReason = ActionExcutionReason::SkillRelease;
  EXPECT_EQ(exec.GetUnit(&finder), unit);

  ViewOf(unit)->SetPosition({2, 3, 0});
  unit->mRotation(30);
  // The same point as the unit's position, so there is no line from unit to input to take an angle
  // from. The unit's facing is used instead, and the offset is added: 30 + 15 = 45.
  exec.mInputPoint = {2, 3, 0};
  DirectionFinder direction(ActionExcutionReason::SkillRelease);
  direction.mAngelOffset = 15;
  EXPECT_NEAR(exec.GetDirection(unit, direction), unit->mRotation() + 15, 1e-3) << "input on the executor: its facing";
}

}  // namespace
}  // namespace game::RZ::Combat
