// Buffs: status counts, attribute shifts and their undo, lifetimes, interval and named events,
// child buffs and the expansion cooldown.
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "game/combat/CombatRegistry.hpp"
#include "game/combat/Executions.hpp"
#include "tests/game/combat/CombatFixture.hpp"

namespace game::RZ::Combat {
namespace {

class BuffTest : public CombatTest {
 protected:
  void SetUp() override {
    // Unit() hangs its object under contextObject and registers with context; the base set-up
    // creates both, so it has to run first.
    CombatTest::SetUp();
    RegisterCombatTypes();
    unit = Unit(GroupType::SelfTeam);
    caster = Unit(GroupType::SelfTeam);
  }
  std::shared_ptr<BuffAbilityEntity> Attach(const std::shared_ptr<BuffDataObject>& data,
                                            std::shared_ptr<UnitEntity> by = nullptr) {
    auto buff = unit->AttachBuffAbility(data);
    // The caster is set between attaching and activating, so that whatever activation starts, such
    // as Now events and child buffs, already finds it. Without a second argument it is null.
    buff->mCasterUnit = by;
    buff->ActivateAbility();
    return buff;
  }
  static std::shared_ptr<AttributeModify> Modify(AttributeType t, OperatorType op, int32_t v) {
    auto m = std::make_shared<AttributeModify>();
    m->NumericType = t;
    m->OperatorType = op;
    m->Value = v;
    return m;
  }
  // An event of two tags, so that each run is one event execution that ends at once.
  static std::shared_ptr<EventData> Event(EventExecType type) {
    auto e = std::make_shared<EventData>(ActionExcutionReason::Buff);
    e->EventExecType = type;
    e->ActionList = {std::make_shared<ActionTag>(ActionExcutionReason::Buff),
                     std::make_shared<ActionTag>(ActionExcutionReason::Buff)};
    return e;
  }
  // Counts all event executions made so far, not just those still running: ended ones stay in the
  // master's list for their exact type.
  size_t Runs() { return MasterEntity::Instance->Entities[typeid(EventExecution)].size(); }

  std::shared_ptr<UnitEntity> unit, caster;
};

TEST_F(BuffTest, StatusCountsStackAndUnstack) {
  auto data = std::make_shared<BuffDataObject>();
  // StatusType works as a set of flags. Or-ing two of them makes one buff raise both counts, so
  // two buffs give 2 and 2.
  data->StatusType = static_cast<StatusType>(int(StatusType::MoveForbid) | int(StatusType::Stun));
  auto first = Attach(data);
  auto second = Attach(data);
  EXPECT_EQ(unit->StatusCount(StatusType::MoveForbid), 2);
  EXPECT_EQ(unit->StatusCount(StatusType::Stun), 2);
  EXPECT_EQ(unit->StatusCount(StatusType::SkillForbid), 0);
  // Each buff takes back just its own share: the counts go from 2 to 1, and the second buff still
  // holds the unit in place.
  Entity::Destroy(first);
  Entity::Destroy(first);  // a second destroy changes nothing
  EXPECT_EQ(unit->StatusCount(StatusType::MoveForbid), 1);
  EXPECT_EQ(unit->StatusCount(StatusType::Stun), 1);
  EXPECT_FALSE(unit->mIsEnableMove());
  EXPECT_EQ(unit->mBuffList.size(), 1u);
}

TEST_F(BuffTest, BuffDestroyedBeforeActivationTakesNothingAway) {
  auto data = std::make_shared<BuffDataObject>();
  data->StatusType = StatusType::MoveForbid;
  data->AttributeModifyList = {Modify(AttributeType::AttackPower, OperatorType::Increase, 50)};
  unit->mAttributeComponent->Set(AttributeType::AttackPower, 100);
  // The buff is never activated, so no count was raised and no shift applied. An undo that ignored
  // this would leave a count of -1 and an attack of 50.
  Entity::Destroy(unit->AttachBuffAbility(data));
  EXPECT_EQ(unit->StatusCount(StatusType::MoveForbid), 0);
  EXPECT_EQ((*unit->mAttributeComponent)[AttributeType::AttackPower], 100);
}

TEST_F(BuffTest, LifetimeEndsTheBuffAndUndoesItsShifts) {
  auto data = std::make_shared<BuffDataObject>();
  data->DefaultContinueTime = 3;
  // 100 + 50 = 150 and 20 - 5 = 15 take effect, while Multiply is refused with a log line and
  // leaves the 7 alone.
  data->AttributeModifyList = {Modify(AttributeType::AttackPower, OperatorType::Increase, 50),
                               Modify(AttributeType::Defense, OperatorType::Reduce, 5),
                               Modify(AttributeType::MoveSpeed, OperatorType::Multiply, 2)};
  unit->mAttributeComponent->Set(AttributeType::AttackPower, 100);
  unit->mAttributeComponent->Set(AttributeType::Defense, 20);
  unit->mAttributeComponent->Set(AttributeType::MoveSpeed, 7);
  engine::LogCapture log;
  auto buff = Attach(data);
  EXPECT_EQ((*unit->mAttributeComponent)[AttributeType::AttackPower], 150);
  EXPECT_EQ((*unit->mAttributeComponent)[AttributeType::Defense], 15);
  EXPECT_EQ((*unit->mAttributeComponent)[AttributeType::MoveSpeed], 7);
  EXPECT_TRUE(log.Contains("属性修改只支持加减: buff="));
  Walk(2);
  EXPECT_FALSE(buff->IsDisposed);
  Walk(1);  // exactly 0 left
  EXPECT_TRUE(buff->IsDisposed);
  EXPECT_EQ((*unit->mAttributeComponent)[AttributeType::AttackPower], 100);
  EXPECT_EQ((*unit->mAttributeComponent)[AttributeType::Defense], 20);

  // A duration of 0 means no time limit: ten walks of 10 seconds make 100 seconds, and the buff is
  // still there.
  data->DefaultContinueTime = 0;
  auto forever = Attach(data);
  for (int i = 0; i < 10; ++i) Walk(10);
  EXPECT_FALSE(forever->IsDisposed);
}

TEST_F(BuffTest, IncreaseNearTheIntegerLimitSaturates) {
  auto data = std::make_shared<BuffDataObject>();
  // The sum would be 4000000000, past the 32-bit maximum of 2147483647. The attribute has to stop
  // there and not wrap round to a negative number.
  data->AttributeModifyList = {Modify(AttributeType::AttackPower, OperatorType::Increase, 2000000000)};
  unit->mAttributeComponent->Set(AttributeType::AttackPower, 2000000000);
  Attach(data);
  EXPECT_EQ((*unit->mAttributeComponent)[AttributeType::AttackPower], 2147483647);
}

TEST_F(BuffTest, IntervalEventRunsEveryIntervalUntilTheBuffEnds) {
  auto data = std::make_shared<BuffDataObject>();
  auto event = Event(EventExecType::Interval);
  event->ExecInterval = 1;
  // The HpP and DelayTime events must add nothing. If the passing of time started either of them
  // here, the counts below would be too high.
  data->EventDataList = {event, Event(EventExecType::HpP), Event(EventExecType::DelayTime)};
  auto buff = Attach(data);
  Walk(0.9f);
  EXPECT_EQ(Runs(), 0u);
  Walk(0.1f);
  EXPECT_EQ(Runs(), 1u);
  Walk(1);
  Walk(1);
  EXPECT_EQ(Runs(), 3u);
  Entity::Destroy(buff);
  Walk(1);
  Walk(1);
  EXPECT_EQ(Runs(), 3u);
}

TEST_F(BuffTest, NowAndNamedEventsRunWithTheBuffContext) {
  auto data = std::make_shared<BuffDataObject>();
  auto named = Event(EventExecType::Event);
  named->EventTriggerType = int(EventTriggerType::PostReceiveDamage);
  data->EventDataList = {Event(EventExecType::Now), named};
  auto buff = Attach(data, caster);
  ASSERT_EQ(Runs(), 1u);
  auto run = std::static_pointer_cast<EventExecution>(MasterEntity::Instance->Entities[typeid(EventExecution)][0]);
  EXPECT_EQ(run->GetParent<BuffAbilityEntity>(), buff);
  EXPECT_EQ(run->mExecData()->mBuffBindUnit, unit);
  EXPECT_EQ(run->mExecData()->mBuffTriggerUnit, caster);
  // The trigger arrives as text and is matched against the event's EventTriggerType. Another name
  // starts nothing, so the count stays at 1.
  buff->EventHandler("PostCauseDamage", nullptr);
  EXPECT_EQ(Runs(), 1u);
  buff->EventHandler("PostReceiveDamage", nullptr);
  EXPECT_EQ(Runs(), 2u);
}

TEST_F(BuffTest, ChildBuffsTakeTheCasterAndEndWithTheParent) {
  auto child = std::make_shared<BuffDataObject>();
  child->Id = "child";
  child->StatusType = StatusType::SkillForbid;
  auto data = std::make_shared<BuffDataObject>();
  // Children are given by asset path, so the child is first written to the scratch root. The
  // second entry names no asset and is passed over: two entries, one child.
  data->ChildBuffList = {{Write("Child", *child)}, {}};
  auto buff = Attach(data, caster);
  ASSERT_EQ(buff->mChildBuffs.size(), 1u);
  EXPECT_EQ(buff->mChildBuffs[0]->mCasterUnit, caster);
  EXPECT_EQ(unit->StatusCount(StatusType::SkillForbid), 1);
  auto first = buff->mChildBuffs[0];
  Entity::Destroy(buff);
  EXPECT_TRUE(first->IsDisposed);
  EXPECT_EQ(unit->StatusCount(StatusType::SkillForbid), 0);
  EXPECT_TRUE(unit->mBuffList.empty());
}

// EventHandler in the base class applies the cooldown and only then calls ExecEventHandler, so
// this override counts accepted triggers, not attempts.
class CountingExpand : public BuffExpandAbilityEntity {
 public:
  int reactions = 0;
  void ExecEventHandler(const std::string&, const std::shared_ptr<TriggerDataBase>&) override { ++reactions; }
};

TEST_F(BuffTest, ExpansionReactsThenWaitsItsTriggerInterval) {
  auto config = std::make_shared<BuffExpandAbilityConfigBase>();
  config->mTriggerIntervalTime = 2;
  auto data = std::make_shared<BuffDataObject>();
  data->BuffExpandAbilityList = {config};
  auto buff = Attach(data);
  ASSERT_EQ(buff->mBuffExpandAbilityList.size(), 1u);
  auto created = buff->mBuffExpandAbilityList[0];
  EXPECT_EQ(created->mBuffAbility, buff);

  auto expand = unit->CreateChild<CountingExpand>(config);
  expand->mBuffAbility = buff;
  expand->EventHandler("x", nullptr);
  expand->EventHandler("x", nullptr);
  EXPECT_EQ(expand->reactions, 1);
  // With an interval of 2, the trigger at 1.5 seconds is dropped and does not restart the wait:
  // 0.5 seconds later the next one is accepted.
  Walk(1.5f);
  expand->EventHandler("x", nullptr);
  EXPECT_EQ(expand->reactions, 1);
  Walk(0.5f);
  expand->EventHandler("x", nullptr);
  EXPECT_EQ(expand->reactions, 2);
  Entity::Destroy(buff);
  EXPECT_TRUE(created->IsDisposed);
}

}  // namespace
}  // namespace game::RZ::Combat
