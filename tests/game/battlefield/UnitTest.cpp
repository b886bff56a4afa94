/*
 * Drives single battle units by direct calls and checks what their attributes, events, skills and
 * cooldowns do in return. The fixture's factory registers a recording fighter with both
 * BattleManager and the harness scene, and the fighters write into one shared log, so the order of
 * events across units can be compared as a list of strings. Tests that use real skills run the
 * preload helper first, which steps the engine until the assets have arrived.
 */
#include <gtest/gtest.h>

#include "BattleHarness.hpp"
#include "BattlefieldTestBase.hpp"
#include "engine/assets/AssetCatalogue.hpp"
#include "game/battlefield/BattleSkillData.hpp"
#include "game/core/ResourceManager.hpp"

namespace game::testing {
namespace {

using Camp = BattleObjectCampType;
using Ev = EventTriggerBaseType;

// Records every event that reaches a unit's own reaction.
struct EventLog {
  std::vector<std::string> lines;
};

class RecordingUnit : public HarnessFighter {
 public:
  EventLog* log = nullptr;
  // The line is stored before the base class reacts, so events raised by that reaction come later
  // in the log than the one that caused them.
  void CheckTrigger(EventTriggerBaseType t, const std::shared_ptr<TriggerData>& data) override {
    std::string line = std::to_string(mUniqueKey) + ":" + std::to_string(static_cast<int>(t));
    if (auto it = data->mParameters.find("TargetEnemy"); it != data->mParameters.end())
      line += ">" + std::to_string(std::any_cast<std::shared_ptr<BattleUnitObjectData>>(it->second)->mUniqueKey);
    if (log) log->lines.push_back(line);
    HarnessFighter::CheckTrigger(t, data);
  }
};

class UnitTest : public BattlefieldTest {
 protected:
  void SetUp() override {
    BattlefieldTest::SetUp();
    RegisterSkillDataTypes();
    harness = std::make_unique<BattleHarness>(backend(), 11);
  }
  void TearDown() override {
    harness.reset();
    BattlefieldTest::TearDown();
  }
  // Builds a unit at full health. Camp and base type are set before the unit is registered, and
  // the expected event lists below depend on the order of these calls.
  std::shared_ptr<RecordingUnit> Unit(Camp camp, float hp = 100) {
    auto u = std::make_shared<RecordingUnit>();
    u->Init();
    u->mBaseType = BattleBaseObjectType::UNIT;
    u->mCampType = camp;
    u->log = &log;
    u->AttributeComponent().SetAbilityByType(AttributeType::MaxHp, hp);
    u->AttributeComponent().SetAbilityByType(AttributeType::Hp, hp);
    BattleManager::Instance()->AddBattleObjectData(u);
    harness->scene->AddUnitView(u);
    return u;
  }
  // Starts the load and steps at most ten frames until the callback has set the flag. ASSERT_TRUE
  // returns from this helper only, so the calling test goes on after a failed load.
  void Preload(const std::vector<std::string>& ids) {
    engine::AssetCatalogue::Instance().SetRoot(MANTIS_ASSET_ROOT);
    std::vector<std::string> paths;
    for (auto& id : ids) paths.push_back(SkillDataObject::AssetPath(id));
    bool done = false;
    ResourceManager::PreloadLoadResourceAsync<engine::DataAsset>(paths, [&](auto) { done = true; });
    for (int i = 0; i < 10 && !done; ++i) Step();
    ASSERT_TRUE(done);
  }
  // Must build the same text as CheckTrigger; a caller that expects a target appends > and the
  // target's key itself.
  std::string E(const std::shared_ptr<RecordingUnit>& u, Ev t) {
    return std::to_string(u->mUniqueKey) + ":" + std::to_string(static_cast<int>(t));
  }
  EventLog log;
  std::unique_ptr<BattleHarness> harness;
};

TEST_F(UnitTest, MaxHpPartChangeMovesHpWithIt) {
  auto u = Unit(Camp::PLAYER);
  u->AttributeComponent().SetAbilityByType(AttributeType::Hp, 30);
  u->ChangeAttributeByType(20102, 50);
  // 30 + 50 = 80 and 100 + 50 = 150: this code adds the amount to both, so the 70 missing points
  // stay missing.
  EXPECT_FLOAT_EQ(u->GetCurHp(), 80);
  EXPECT_FLOAT_EQ(u->GetMaxHp(), 150);
  // Other codes change as they are; 0 does nothing.
  u->ChangeAttributeByType(202, -10);
  u->ChangeAttributeByType(0, 99);
  EXPECT_FLOAT_EQ(u->GetCurHp(), 70);
  EXPECT_FLOAT_EQ(u->GetMaxHp(), 150);
}

TEST_F(UnitTest, AKillingHitRaisesItsEventsInOrderAndDeathReachesEveryCampOnce) {
  auto attacker = Unit(Camp::PLAYER);
  auto mate = Unit(Camp::ENEMY);
  auto victim = Unit(Camp::ENEMY, 10);
  auto other = Unit(Camp::PLAYER);
  auto neutral = Unit(Camp::NONE);
  auto gone = Unit(Camp::ENEMY);
  gone->mIsActive = false;  // inactive units hear nothing
  // The fraction tells the roundings apart: 2.2 to the nearest whole would be 2, while 3 is
  // expected below.
  attacker->AttributeComponent().SetAbilityByType(AttributeType::RageRecoveryKill, 2.2f);
  attacker->AttributeComponent().SetAbilityByType(AttributeType::MaxRage, 10);

  auto hit = std::make_shared<BattleHurtData>();
  hit->mAttacker = attacker;
  hit->mDamage = 10;
  victim->Onhurt(hit);
  // The hit is told to both sides, then the kill to the attacker and the death to the victim.
  // After that camp mates get SelfDead, the opposing camp EnemyDead, and CommonDead comes last;
  // within one group units follow their order of creation.
  EXPECT_EQ(log.lines, (std::vector<std::string>{
                           E(attacker, Ev::NotCrit), E(victim, Ev::OnHurt),
                           E(attacker, Ev::Kill) + ">" + std::to_string(victim->mUniqueKey), E(victim, Ev::Dead),
                           E(mate, Ev::SelfDead), E(attacker, Ev::EnemyDead), E(other, Ev::EnemyDead),
                           // The NONE list of the camp query is every active unit but the dead one.
                           E(attacker, Ev::CommonDead), E(mate, Ev::CommonDead), E(other, Ev::CommonDead),
                           E(neutral, Ev::CommonDead)}));
  EXPECT_FLOAT_EQ(attacker->GetCurRage(), 3);  // the kill rage, rounded up
  log.lines.clear();
  victim->Dead();
  victim->Onhurt(hit);
  EXPECT_TRUE(log.lines.empty());

  // A unit that is not COMMON dies silently.
  auto intruder = Unit(Camp::ENEMY);
  intruder->mBattleUnitType = BattleUnitType::NONE;
  intruder->Dead();
  EXPECT_TRUE(intruder->IsDead());
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(UnitTest, DamageModeCountsTheBossDamageInsteadOfLoweringHp) {
  auto boss = Unit(Camp::ENEMY);
  boss->mIsDamageMode = true;
  auto hit = std::make_shared<BattleHurtData>();
  // The fraction is dropped in the count: 40.7 is booked as 40.
  hit->mDamage = 40.7f;
  boss->Onhurt(hit);
  // Without a dungeon's reward stages the maximum stage is reached at once: the count takes the
  // hit and the boss goes down (the staged count is in ManagerStepTest's boss tests).
  EXPECT_EQ(BattleManager::Instance()->mBossDamage, 40);
  EXPECT_TRUE(boss->IsDead());
  boss->Onhurt(hit);
  EXPECT_EQ(BattleManager::Instance()->mBossDamage, 40);
}

TEST_F(UnitTest, MissingSkillAssetAddsNoSkillAndLeavesTheSlotNotReady) {
  std::vector<std::string> errors;
  // The sink writes into a local vector, so the previous one is put back before ASSERT_EQ, which
  // can leave the test early.
  auto previous = engine::Log::SetSink([&](engine::LogType type, const std::string& text) {
    if (type == engine::LogType::Error) errors.push_back(text);
  });
  auto u = Unit(Camp::PLAYER);
  EXPECT_EQ(u->AddBaseAttackSkillById("NoSuchSkill"), nullptr);
  EXPECT_EQ(u->AddSuperSkillById("NoSuchSkill"), nullptr);
  EXPECT_EQ(u->AddSupportSkillById("NoSuchSkill", 1), nullptr);
  EXPECT_EQ(u->AddSkillById("NoSuchSkill", 2), nullptr);
  engine::Log::SetSink(previous);
  EXPECT_TRUE(u->mBattleSkillDataList.empty());
  EXPECT_FALSE(u->CanBaseAttack());
  EXPECT_FALSE(u->CanSuperskill());
  EXPECT_FALSE(u->CanSupportSkill(1));
  EXPECT_FALSE(u->CanSupportSkill(2));
  // Four calls with two lines each; index 1 is therefore the unit's own line for the first call.
  ASSERT_EQ(errors.size(), 8u);  // the cache's line and the unit's, for each
  EXPECT_NE(errors[1].find("NoSuchSkill"), std::string::npos);
  // The ace cast on an empty slot does nothing.
  BattleManager::Instance()->mIsAutoFight = true;
  u->UpdateAI(0.1f);
  EXPECT_EQ(u->mCurAction, nullptr);
}

TEST_F(UnitTest, SetUpRecordFillsTheUnitWithoutWritingTheSharedAttributes) {
  Preload({"CommonShoot8", "CommonShoot9", "CommonShoot10", "NormalAttack4"});
  // Hp is left out of the record, yet the units end with 250: current health is filled from MaxHp.
  auto shared = std::make_shared<BattleAttributes>();
  (*shared)[AttributeType::MaxHp] = 250;
  (*shared)[AttributeType::Attack] = 33;
  (*shared)[AttributeType::AttackRange] = 9;
  std::set<std::string> attacks;
  for (int i = 0; i < 12; ++i) {
    // A fresh record per unit, because the set-up writes the chosen attack back into baseAttack
    // and a reused one would start from a name such as CommonShoot8 instead of CommonShoot.
    auto info = std::make_shared<BattleMantisInfo>();
    info->attributes = shared;
    info->baseAttack = "CommonShoot";
    auto u = Unit(Camp::PLAYER);
    // Read before the set-up brings in the record's 9; with that value the reach would be 5 * 9 =
    // 45.
    const float placeholderRange = u->AttributeComponent().GetAbilityByType(AttributeType::AttackRange);
    u->InitUnitByBattleMantisInfo(info, false);
    ASSERT_TRUE(u->mBaseAttackSkill);
    EXPECT_EQ(u->mBaseAttackSkill->mSkillId, info->baseAttack);  // the record now names the attack
    attacks.insert(info->baseAttack);
    // The reach is scaled by the placeholder range, not the record's.
    EXPECT_FLOAT_EQ(u->mBaseAttackSkill->GetSkillCheckRange(), 5 * placeholderRange);
    EXPECT_FLOAT_EQ(u->GetCurHp(), 250);
    EXPECT_FLOAT_EQ(u->AttributeComponent().GetAbilityByType(AttributeType::Attack), 33);
    EXPECT_TRUE(u->CanBaseAttack());
  }
  EXPECT_EQ(attacks, (std::set<std::string>{"CommonShoot8", "CommonShoot9", "CommonShoot10"}));
  // A write through the shared pointer, such as a filled-in Hp, would add a fourth entry.
  EXPECT_EQ(shared->size(), 3u);
  EXPECT_EQ(*shared->Find(AttributeType::MaxHp), 250);

  auto info = std::make_shared<BattleMantisInfo>();
  info->baseAttack = "NormalAttack2";
  auto u = Unit(Camp::PLAYER);
  u->InitUnitByBattleMantisInfo(info, true);
  EXPECT_EQ(info->baseAttack, "NormalAttack4");
  EXPECT_EQ(u->mBaseAttackSkill->mSkillId, "NormalAttack4");
}

TEST_F(UnitTest, BaseAttackCooldownFollowsAttackSpeed) {
  Preload({"CommonShoot8"});
  auto u = Unit(Camp::PLAYER);
  auto skill = u->AddBaseAttackSkillById("CommonShoot8");
  ASSERT_TRUE(skill);
  skill->mCooldownValue = 2;
  // Speed 50 gives the plain 2 s and 100 halves it; 0 falls back to the plain value.
  for (auto [speed, cd] : std::vector<std::pair<float, float>>{{100, 1}, {50, 2}, {0, 2}}) {
    u->AttributeComponent().SetAbilityByType(AttributeType::AttackSpeed, speed);
    skill->CoolDown();
    EXPECT_FLOAT_EQ(skill->mCooldownTime, cd) << speed;
  }
  EXPECT_FALSE(u->CanBaseAttack());
  // The last pair left 2 s on the clock: one update of 1.5 leaves 0.5, and the second takes more
  // than what is left.
  u->UpdateSkillList(1.5f);
  u->UpdateSkillList(1.5f);
  EXPECT_TRUE(u->CanBaseAttack());  // counted down to exactly 0
}

}  // namespace
}  // namespace game::testing
