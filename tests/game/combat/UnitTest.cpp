/*
 * Checks single units of the combat runtime through their components: attributes, attack, events,
 * status counts, behaviour locks, life time and AI distances. Most tests write one value and read
 * back what the unit derives from it, while view calls and log text show the side effects. Time
 * passes only when a test calls Walk or a component's Update. The steps within a test build on
 * each other, so moving one changes what the later ones expect.
 */
#include <cfloat>
#include <climits>

#include "CombatFixture.hpp"

namespace game::RZ::Combat {
namespace {

using UnitTest = CombatTest;
using A = AttributeType;

TEST_F(UnitTest, AttributeComposition) {
  struct Case {
    int32_t base, add, pct, finalAdd, finalPct, expected;
  };
  auto unit = Unit(GroupType::SelfTeam);
  auto& attr = *unit->mAttributeComponent;
  // The first case goes (100 + 20) * 1.5 = 180, then + 10 = 190, then * 1.1 = 209. The second
  // gives 7 * 1.5 = 10.5, which is cut to 10.
  for (auto c : std::vector<Case>{{100, 20, 50, 10, 10, 209},
                                  {7, 0, 50, 0, 0, 10},
                                  {INT_MAX, INT_MAX, INT_MAX, 0, INT_MAX, INT_MAX},  // saturates, no overflow
                                  {INT_MIN, INT_MIN, 100, 0, 0, INT_MIN}}) {
    // Each case sets all five parts, so nothing is left over from the case before it.
    attr.Set(A::AttackPowerBase, c.base);
    attr.Set(A::AttackPowerAdd, c.add);
    attr.Set(A::AttackPowerPct, c.pct);
    attr.Set(A::AttackPowerFinalAdd, c.finalAdd);
    attr.Set(A::AttackPowerFinalPct, c.finalPct);
    EXPECT_EQ(attr[A::AttackPower], c.expected) << c.base;
  }
}

TEST_F(UnitTest, MaxHpDrivesHp) {
  std::vector<std::tuple<int32_t, int32_t>> events;
  context->OnHpChanged = [&](const std::shared_ptr<UnitEntity>&, int32_t hp, int32_t max) {
    events.emplace_back(hp, max);
  };
  auto unit = Unit(GroupType::SelfTeam, {}, 0, UnitData({{A::MaxHPBase, 1000}}));
  auto& attr = *unit->mAttributeComponent;
  EXPECT_EQ(attr[A::MaxHP], 1000);
  // Setting the base maximum fills the health as well, and the two changes together must raise a
  // single event.
  EXPECT_EQ(events, (std::vector<std::tuple<int32_t, int32_t>>{{1000, 1000}}));
  attr.Set(A::Hp, 600);
  // Health rises by as much as the maximum: 600 + (1500 - 1000) = 1100. When the maximum falls
  // back to 1000, health is only clamped, from 1100 to 1000.
  attr.Set(A::MaxHPPct, 50);
  EXPECT_EQ(attr[A::MaxHP], 1500);
  EXPECT_EQ(attr[A::Hp], 1100);
  attr.Set(A::MaxHPPct, 0);
  EXPECT_EQ(attr[A::Hp], 1000);
  attr.Set(A::Hp, 400);
  attr.Set(A::MaxHPPct, 50);
  // Put back to 400, below both maxima, to show that a falling maximum takes nothing from health
  // that still fits.
  attr.Set(A::Hp, 400);
  attr.Set(A::MaxHPPct, 0);
  EXPECT_EQ(attr[A::Hp], 400);
  size_t n = events.size();
  attr.Set(A::Hp, 400);  // the same value: no event
  EXPECT_EQ(events.size(), n);
  attr.AddHP(INT_MAX);  // 64-bit sum, clamped to MaxHP
  EXPECT_EQ(attr[A::Hp], 1000);
  attr.AddHP(INT_MIN);
  EXPECT_EQ(attr[A::Hp], 0);
  attr.AddHP(100);  // at 0 nothing heals
  EXPECT_EQ(attr[A::Hp], 0);
}

TEST_F(UnitTest, SetupTakesOnlyBaseCodes) {
  engine::LogCapture capture;
  // AttackPowerAdd is refused with a log entry. MaxHP is taken as given, but Hp stays at 0, unlike
  // after setting MaxHPBase.
  auto unit = Unit(GroupType::SelfTeam, {}, 0, UnitData({{A::AttackPowerAdd, 5}, {A::MaxHP, 300}}));
  auto& attr = *unit->mAttributeComponent;
  EXPECT_EQ(attr[A::AttackPowerAdd], 0);
  EXPECT_TRUE(capture.Contains("初始化属性只能设置基础值：U"));
  EXPECT_EQ(attr[A::MaxHP], 300);
  EXPECT_EQ(attr[A::Hp], 0);
}

TEST_F(UnitTest, AttackSpeedSetsIntervalAndCooldownRate) {
  auto unit = Unit(GroupType::SelfTeam);
  auto& attr = *unit->mAttributeComponent;
  // The interval is 100 / speed, capped at 5 s: speed 50 gives 2, while speed 10 would give 10 and
  // is held at 5.
  for (auto [speed, interval] : std::vector<std::pair<int, float>>{{10, 5}, {20, 5}, {50, 2}, {100, 1}, {200, 0.5f}}) {
    attr.Set(A::AttackSpeedBase, speed);
    EXPECT_FLOAT_EQ(attr.mAttackInterval, interval) << speed;
  }
  attr.Set(A::AttackSpeedBase, 50);
  unit->mAttackComponent->SetCoolTime(3);
  // Four updates of 0.5 s make 2 s, the interval at speed 50, and must use up the cooldown that
  // was set to 3.
  for (int i = 0; i < 4; ++i) unit->mAttackComponent->Update(0.5f);
  EXPECT_NEAR(unit->mAttackComponent->mAttackIntervalTime, 0, 1e-5);
}

// Logs each call as name:type. With events set it also removes itself from inside the call, which
// changes the listener list during the dispatch.
struct Recorder : IEventHandler {
  std::vector<std::string>* log;
  std::string name;
  EventComponent* events = nullptr;
  void EventHandler(const std::string& type, const std::shared_ptr<TriggerDataBase>&) override {
    log->push_back(name + ":" + type);
    if (events) events->RemoveListener(type, this);
  }
};

TEST_F(UnitTest, EventsRunLastFirstAndSurviveSelfRemoval) {
  auto unit = Unit(GroupType::SelfTeam);
  auto& events = *unit->mEventComponent;
  std::vector<std::string> log;
  Recorder a{}, b{}, c{};
  a.log = b.log = c.log = &log;
  a.name = "A", b.name = "B", c.name = "C";
  b.events = &events;  // B removes itself when called
  // The first handler is added twice but must run once and keep its first place, so it comes last.
  // B leaving in mid-dispatch must not make the loop skip it.
  for (auto* h : {&a, &b, &c, &a}) events.AddListener(EventTriggerType::PostReceiveDamage, h);
  unit->TriggerEvent(EventTriggerType::PostReceiveDamage, nullptr);
  unit->TriggerEvent("PostReceiveDamage", nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"C:PostReceiveDamage", "B:PostReceiveDamage", "A:PostReceiveDamage",
                                           "C:PostReceiveDamage", "A:PostReceiveDamage"}));
}

TEST_F(UnitTest, StatusCountsLocksAndAnimationGate) {
  auto unit = Unit(GroupType::SelfTeam);
  unit->ChangeStatusCounts(StatusType::MoveForbid, 1);
  // A combined value counts for each of its bits. MoveForbid stands at 2 here, so taking one away
  // still leaves the unit unable to move.
  unit->ChangeStatusCounts(StatusType(int(StatusType::MoveForbid) | int(StatusType::LockAnimation)), 1);
  unit->ChangeStatusCounts(StatusType::MoveForbid, -1);
  EXPECT_FALSE(unit->mIsEnableMove());
  EXPECT_TRUE(unit->mIsLockAnimation());
  // Dropped because the animation is locked. Of the later two calls only Dead passes, since a dead
  // unit plays nothing else; hence the single entry.
  unit->mUnitViewComponent->PlayAnimation(AnimationType::Idle, 1);
  unit->ChangeStatusCounts(StatusType(int(StatusType::MoveForbid) | int(StatusType::LockAnimation)), -1);
  EXPECT_TRUE(unit->mIsEnableMove());
  unit->mIsDead = true;
  unit->mUnitViewComponent->PlayAnimation(AnimationType::Idle, 1);
  unit->mUnitViewComponent->PlayAnimation(AnimationType::Dead, 1);
  EXPECT_EQ(ViewOf(unit)->calls, std::vector<std::string>{"play6"});

  auto& behavior = *unit->mBehaviorComponent;
  // Removing a lock that was never added takes the count to -1. The first add brings it back to 0,
  // not locked, and only the second locks.
  behavior.RemoveBehaviorLock();
  behavior.AddBehaviorLock(false);
  EXPECT_FALSE(behavior.IsBehaviorLocked());
  behavior.AddBehaviorLock(false);
  EXPECT_TRUE(behavior.IsBehaviorLocked());
}

TEST_F(UnitTest, LifeTimeAndDeathLeaveOnceThenDestroyAfterFourSeconds) {
  context->StartBattle();
  auto keep = Unit(GroupType::SelfTeam);
  auto timed = Unit(GroupType::SelfTeam);
  auto dying = Unit(GroupType::SelfTeam);
  timed->mLeftTime = 3;
  dying->mIsDead = true;
  // The dying unit leaves at 1 s and is destroyed at 5 s. The timed one runs out at 3 s and
  // follows at 7 s.
  Walk(1);
  EXPECT_EQ(ViewOf(dying)->calls, std::vector<std::string>{"dead"});
  Walk(1);
  Walk(1);
  EXPECT_EQ(ViewOf(timed)->calls, std::vector<std::string>{"delete"});
  // A unit that leaves is off the team list at once, though its entity lives on for four more
  // seconds.
  EXPECT_EQ(context->mSelfTeamList, UnitList{keep});
  EXPECT_EQ(ViewOf(dying)->calls.size(), 1u);
  Walk(1);
  EXPECT_FALSE(dying->IsDisposed);
  Walk(1);  // dying: 4 seconds after leaving
  EXPECT_TRUE(dying->IsDisposed);
  EXPECT_FALSE(timed->IsDisposed);
  Walk(1);
  EXPECT_FALSE(timed->IsDisposed);
  Walk(1);
  EXPECT_TRUE(timed->IsDisposed);
  EXPECT_FALSE(keep->IsDisposed);
}

TEST_F(UnitTest, AiDistances) {
  auto owner = Unit(GroupType::SelfTeam);
  // With no enemy present the distance is FLT_MAX, so any range check against it fails. The update
  // that follows must also cope with having no target.
  EXPECT_EQ(owner->mAIComponent->mEnemyDistance(), FLT_MAX);
  owner->mAIComponent->Update(0);
  auto enemy = Unit(GroupType::EnemyTeam, {3, 4, 0});
  owner->mAIComponent->mTargetUnit = enemy;
  // For an enemy at {3, 4} the target distance counts x alone, 3, while the enemy distance is the
  // straight line, 5.
  EXPECT_FLOAT_EQ(owner->mAIComponent->mTargetDistance(), 3);
  EXPECT_FLOAT_EQ(owner->mAIComponent->mEnemyDistance(), 5);
  auto a = Unit(GroupType::SelfTeam, {0, 0, 0}, 0.5f);
  auto b = Unit(GroupType::EnemyTeam, {1, 0, 0}, 0.5f);
  a->mAIComponent->mTargetUnit = b;
  // The radii are taken off: 1 - 0.5 - 0.5 = 0, so the units just touch.
  EXPECT_FLOAT_EQ(a->mAIComponent->mTargetDistance(), 0);
  b->mIsDead = true;
  // The target is dropped in Update, not at the moment it dies.
  a->mAIComponent->Update(0);
  EXPECT_EQ(a->mAIComponent->mTargetUnit, nullptr);
}

}  // namespace
}  // namespace game::RZ::Combat
