/*
 * Checks what BattleManager does in one BattleUpdate and over a whole battle: which objects and
 * executions it steps and in what order, what Init clears or keeps, and how the end of a fight and
 * the boss damage stages are worked out. Small probe classes count or log their steps, so the
 * tests can read the order directly. Most tests act on the shared manager instance, so its state
 * carries over between calls within a test. The duel and PK managers are checked for stepping
 * their executions too.
 */
#include <gtest/gtest.h>

#include <any>
#include <climits>

#include "BattleHarness.hpp"
#include "BattlefieldTestBase.hpp"
#include "engine/core/Scene.hpp"
#include "game/battlefield/BattleExecution.hpp"
#include "game/core/SceneHelper.hpp"
#include "game/model/RunningManager.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticDungeon.hpp"
#include "tests/game/staticdata/TableFixture.hpp"

namespace game::testing {
namespace {

using C = BattleObjectCampType;

// A unit that never decides anything by itself, so whatever changes on it comes from the manager's
// step or from the test.
class Still : public BattleUnitObjectData {
 public:
  void UpdateAI(float) override {}
};

// Records the order objects are stepped in; the first step of a spawner registers a new object.
struct StepLog {
  std::vector<std::string> order;
};
// The log is held by reference and handed on to the child, so a spawner and its child write to one
// list.
class Probe : public BattleBaseObjectData {
 public:
  Probe(StepLog& log, std::string name, bool spawns) : log_(log), name_(std::move(name)), spawns_(spawns) {}
  void BattleUpdate(float) override {
    log_.order.push_back(name_);
    if (!spawns_) return;
    // Cleared before the child is made, so later steps only log and the list does not keep
    // growing.
    spawns_ = false;
    auto child = std::make_shared<Probe>(log_, name_ + ".child", false);
    child->Init();
    child->mBaseType = BattleBaseObjectType::BULLET;
    // The large y makes the depth worked out from it easy to tell apart: 2000 / 1000 - 20 = -18.
    child->mPos = {0, 2000, 0};
    // Adds to the manager's objects while the manager is still going through them, which is the
    // case OneStepInOrder checks.
    BattleManager::Instance()->AddBattleObjectData(child);
    spawned = child;
  }
  std::shared_ptr<Probe> spawned;

 private:
  StepLog& log_;
  std::string name_;
  bool spawns_;
};

// Overrides only the step, so it can serve as a battlefield execution, a unit's background
// execution or a cast while the rest of BattleExecution works as usual.
class CountingExecution : public BattleExecution {
 public:
  int steps = 0;
  void BattleUpdate(float) override { ++steps; }
};

class ManagerStepTest : public BattlefieldTest {
 protected:
  // Type and camp are set before the unit is registered. The z given here is 0; the manager's step
  // derives the depth from y.
  std::shared_ptr<Still> Unit(C camp, engine::Vec3 pos) {
    auto u = std::make_shared<Still>();
    u->Init();
    u->mBaseType = BattleBaseObjectType::UNIT;
    u->mCampType = camp;
    u->SetPos(pos.x, pos.y, 0);
    BattleManager::Instance()->AddBattleObjectData(u);
    return u;
  }
};

// Two phases are covered: a manager that has not been initialised leaves its start state at 1, and
// one in its intro advances that state but still steps neither objects nor executions.
TEST_F(ManagerStepTest, BeforeInitAndDuringTheIntroOnlyTheIntroMoves) {
  auto* m = BattleManager::Instance();
  auto exec = std::make_shared<CountingExecution>();
  m->mBattlefieldExecutionList.push_back(exec);
  m->BattleUpdate(1);
  EXPECT_EQ(m->mBattleStartState, 1);
  EXPECT_EQ(exec->steps, 0);

  BattleHarness h(backend(), 1);
  StepLog log;
  auto probe = std::make_shared<Probe>(log, "a", false);
  probe->Init();
  m->AddBattleObjectData(probe);
  m->AddBattlefieldExecution(exec);
  // Three updates bring the start state to 4, and the log and the counter are still empty
  // afterwards.
  for (int i = 0; i < 3; ++i) m->BattleUpdate(0.1f);
  EXPECT_EQ(m->mBattleStartState, 4);
  EXPECT_TRUE(log.order.empty());
  EXPECT_EQ(exec->steps, 0);
}

// One update is enough to see everything here: executions stepped, objects stepped in list order,
// inactive ones dropped, depths set and the grid marked.
TEST_F(ManagerStepTest, OneStepInOrder) {
  BattleHarness h(backend(), 1);
  auto* m = BattleManager::Instance();
  h.StartFight();
  auto player = Unit(C::PLAYER, {-3, -4, 0});
  auto enemy = Unit(C::ENEMY, {3, 4, 0});
  auto leaving = Unit(C::PLAYER, {0, 0, 0});
  StepLog log;
  auto spawner = std::make_shared<Probe>(log, "spawner", true);
  spawner->Init();
  spawner->mBaseType = BattleBaseObjectType::EFFECT;
  m->AddBattleObjectData(spawner);
  auto tail = std::make_shared<Probe>(log, "tail", false);
  tail->Init();
  m->AddBattleObjectData(tail);
  auto exec = std::make_shared<CountingExecution>();
  m->AddBattlefieldExecution(exec);
  // An unfinished road move gives the player a second cell to ban, its target. The road runs along
  // x only, so y stays -4 for the depth check below.
  player->mIsFinishRoadMove = false;
  player->mCurRoadMoveTarget = {-2, -4, 0};
  // Switched off before the step, so this same step must both drop the unit from the list and
  // leave its cell free.
  leaving->mIsActive = false;

  m->BattleUpdate(0.1f);
  EXPECT_EQ(exec->steps, 1);
  // Registered during the pass: stepped in the same pass, after everything before it.
  EXPECT_EQ(log.order, (std::vector<std::string>{"spawner", "tail", "spawner.child"}));
  ASSERT_TRUE(spawner->spawned);
  // Depth is y / 1000 plus an offset for the object's type: -20 for a bullet, -5 for a unit. The
  // effect stands at y 0 and so shows its bare offset, -22. The child has its depth already,
  // although it joined in the middle of the pass.
  EXPECT_FLOAT_EQ(spawner->spawned->mPos.z, 2000.f / 1000 - 20);
  EXPECT_FLOAT_EQ(spawner->mPos.z, -22);
  EXPECT_FLOAT_EQ(player->mPos.z, -4.f / 1000 - 5);
  for (auto& d : m->mBattleObjectList) EXPECT_NE(d, leaving);
  // Grid: the active units' cells and road targets are banned; the leaver's cell is free.
  auto sign = [&](engine::Vec2 n) {
    return m->mMapMsg.mMapNodeList[static_cast<int>(n.x)][static_cast<int>(n.y)]._mapsign;
  };
  EXPECT_EQ(sign(player->GetCurMapNodePos()), MapSign::BAN);
  EXPECT_EQ(sign(player->GetTarMapNodePos()), MapSign::BAN);
  EXPECT_EQ(sign(enemy->GetCurMapNodePos()), MapSign::BAN);
  EXPECT_EQ(sign(leaving->GetCurMapNodePos()), MapSign::FREE);
  // Each side still has a living unit, so the step does not end the fight.
  EXPECT_EQ(m->mBattleState, BattleState::COMMON);

  // Init drops the battlefield lists and frees the grid.
  m->Init();
  EXPECT_TRUE(m->mBattlefieldExecutionList.empty());
  EXPECT_EQ(sign({34, 32}), MapSign::FREE);
}

// Init starts a battle without forgetting what was chosen outside it. Speed, auto fight, guide
// flags, the boss and the last result survive; time scale, boss damage and timer, statistics, key
// counters and the game-over flag go back to their starting values.
TEST_F(ManagerStepTest, InitResetsTheBattleAndKeepsThePlayersChoices) {
  auto* m = BattleManager::Instance();
  // The manager refers to the boss weakly, so this local reference keeps it alive for the lock()
  // further down.
  auto boss = Unit(C::ENEMY, {0, 0, 0});
  m->mBattleTimeRate = 2;
  m->mIsAutoFight = true;
  m->mIsGuideBattleMove = m->mIsGuideNeedSupportSkill = true;
  m->mBossData = boss;
  m->mIsHaveBoss = true;
  // Init leaves the result alone, so code that reads it after Init sees the previous battle's
  // value until a new one is set.
  m->mBattleResult = 0;
  m->mTimeScale = 0;
  m->mBossDamage = 500;
  m->mBossTimer = 3;
  m->mIsGameOver = true;
  m->mDpsParameters["Shot"] = 9;
  m->uniqueSkillKey = 40;
  m->Init();
  EXPECT_EQ(m->mBattleTimeRate, 2);
  EXPECT_TRUE(m->mIsAutoFight);
  EXPECT_TRUE(m->mIsGuideBattleMove && m->mIsGuideNeedSupportSkill);
  EXPECT_TRUE(m->mIsHaveBoss);
  EXPECT_EQ(m->mBossData.lock(), boss);
  EXPECT_EQ(m->mBattleResult, 0);
  EXPECT_EQ(m->mTimeScale, 1);
  EXPECT_EQ(m->mBossDamage, 0);
  EXPECT_EQ(m->mBossTimer, 120);
  EXPECT_FALSE(m->mIsGameOver);
  EXPECT_TRUE(m->mDpsParameters.empty());
  EXPECT_EQ(m->uniqueSkillKey, 1);
  EXPECT_EQ(m->uniqueObjectKey, 1);
  EXPECT_EQ(m->mBattleState, BattleState::BATTLE_START);
  EXPECT_TRUE(m->mIsInitFinish);
}

// Two units mid-cast at each other hold each other through their casts' targets; a new battle
// (and the manager's end) must still let both go.
TEST_F(ManagerStepTest, UnitsCastingAtEachOtherAreReleasedByTheNextBattle) {
  // Weak pointers watch the units without keeping them alive.
  std::weak_ptr<BattleUnitObjectData> a, b;
  // Round 0 releases the units through a new Init, round 1 through the end of the manager.
  for (int round = 0; round < 2; ++round) {
    BattleManager::Instance()->Init();
    auto x = Unit(C::PLAYER, {0, 0, 0}), y = Unit(C::ENEMY, {1, 0, 0});
    for (auto [self, target] : {std::pair{x, y}, std::pair{y, x}}) {
      auto cast = std::make_shared<CountingExecution>();
      cast->Creater(self);
      // The conversion from Still to the base pointer matters: std::any gives a value back only as
      // exactly the type that was stored.
      cast->SetParameter(ParamMap{{"TargetEnemy", std::shared_ptr<BattleUnitObjectData>(target)}});
      self->StartNewAction(cast);
    }
    a = x;
    b = y;
    if (round == 0) {
      // With the local references gone, only the manager and the two casts can still hold the
      // units. The casts form a ring, from x through its cast to y and back, which reference
      // counting alone would never free.
      x.reset();
      y.reset();
      BattleManager::Instance()->Init();
    } else {
      x.reset();
      y.reset();
      BattleManager::ResetInstance();
    }
    EXPECT_TRUE(a.expired()) << round;
    EXPECT_TRUE(b.expired()) << round;
  }
}

// The pass steps each execution and then drops the finished ones. The one still running must stay
// in the list when its neighbour goes.
TEST_F(ManagerStepTest, FinishedBackgroundExecutionsLeaveTheUnitsList) {
  auto u = Unit(C::PLAYER, {0, 0, 0});
  auto running = std::make_shared<CountingExecution>();
  auto done = std::make_shared<CountingExecution>();
  u->AddBattleExecution(running);
  u->AddBattleExecution(done);
  done->FinishExecution();
  u->UpdateExecutionList(0.1f);
  ASSERT_EQ(u->mBattleExecutionList.size(), 1u);
  EXPECT_EQ(u->mBattleExecutionList[0], running);
  EXPECT_EQ(done->steps, 1);  // stepped once more in the pass that drops it
}

TEST_F(ManagerStepTest, TheEndOpensOneResultDialogAndTheStepGoesOn) {
  BattleHarness h(backend(), 1);
  auto* m = BattleManager::Instance();
  auto exec = std::make_shared<CountingExecution>();
  m->AddBattlefieldExecution(exec);
  h.StartFight();
  // Neither side has a living unit: a win.
  for (int i = 0; i < 4; ++i) h.StepFrame();
  EXPECT_EQ(m->mBattleState, BattleState::BATTLE_OVER);
  EXPECT_EQ(m->mBattleResult, 1);
  EXPECT_TRUE(m->mIsGameOver);
  // The end condition holds on all four frames, yet the dialog and the close message appear once.
  // An end handled anew on each frame would open a stack of dialogs.
  EXPECT_EQ(h.transcript.Count("dialog " + std::string(Constant::ChapterEndDialog)), 1);
  EXPECT_EQ(h.transcript.Count("route MSG_NOTIFY_CLOSE_BATTLEMANTISMSG"), 1);
  EXPECT_EQ(exec->steps, 4);  // also after the end
}

// The battle type picks both the dialog and its set of parameters. The sizes are checked as well,
// so a key added or dropped shows up here.
TEST_F(ManagerStepTest, ResultDialogByBattleType) {
  BattleHarness h(backend(), 1);
  auto* m = BattleManager::Instance();
  m->mBattleResult = 0;
  h.scene->chapter->battleType = BattleType::ClimbingTower;
  h.scene->chapter->chapterID = 12;
  h.scene->chapter->dungeonID = 7;
  auto [path, p] = m->ResultDialog();
  EXPECT_EQ(path, Constant::ChapterEndDialog);
  ASSERT_EQ(p->size(), 5u);
  EXPECT_FALSE(std::any_cast<bool>(p->at("isWin")));
  EXPECT_EQ(std::any_cast<int64_t>(p->at("mantisUid")), 0);  // nobody owned
  // The casts pin down the stored types. std::any_cast throws if an int32_t is read as int64_t, so
  // changing a type in ResultDialog also breaks its readers.
  EXPECT_EQ(std::any_cast<int32_t>(p->at("chapterID")), 12);
  EXPECT_EQ(std::any_cast<BattleType>(p->at("battleType")), BattleType::ClimbingTower);
  EXPECT_EQ(std::any_cast<int32_t>(p->at("dungeonID")), 7);

  m->mBattleResult = 1;
  h.scene->chapter->battleType = BattleType::BossDungeon;
  auto [bossPath, b] = m->ResultDialog();
  EXPECT_EQ(bossPath, Constant::DungeonsOverDialog);
  ASSERT_EQ(b->size(), 3u);
  // The key is spelled dungonsID in the parameters, and a reader has to use exactly this spelling.
  EXPECT_EQ(std::any_cast<int32_t>(b->at("dungonsID")), 7);
  EXPECT_EQ(std::any_cast<int32_t>(b->at("rewardStage")), 0);
  EXPECT_TRUE(std::any_cast<bool>(b->at("isWin")));
}

TEST_F(ManagerStepTest, BattlefieldEffects) {
  BattleHarness h(backend(), 1);
  auto* m = BattleManager::Instance();
  // An id also yields an entry, which keeps that id. Entries stay in the order they were added, so
  // this one is at index 0.
  m->AddBattlefieldEffectById("none");
  auto unitEffect = std::make_shared<BattlefieldEffectData>();
  unitEffect->mBattlefieldEffectType = BattlefieldEffectType::UnitEffect;
  m->AddBattlefieldEffect(unitEffect);
  EXPECT_EQ(m->mBattlefieldEffectDataList.size(), 2u);
  EXPECT_TRUE(m->mBattlefieldExecutionList.empty());  // only stored
  EXPECT_EQ(m->mBattlefieldEffectDataList[0]->mBattlefieldEffectId, "none");
  m->Init();
  EXPECT_TRUE(m->mBattlefieldEffectDataList.empty());
}

// Amounts add up under their name, so the two Shot entries give 5 + 7 = 12.
TEST_F(ManagerStepTest, DamageStatisticsByName) {
  auto* m = BattleManager::Instance();
  m->AddDpsParameter("", 5);
  m->AddDpsParameter("Shot", 5);
  m->AddDpsParameter("Shot", 7);
  m->AddDpsParameter("Big", INT32_MAX);
  m->AddDpsParameter("Big", 1);
  EXPECT_EQ(m->mDpsParameters.size(), 2u);  // an empty name is never counted
  EXPECT_EQ(*m->mDpsParameters.Find("Shot"), 12);
  EXPECT_EQ(*m->mDpsParameters.Find("Big"), INT32_MAX);  // stops at the bound, does not wrap
}

TEST_F(ManagerStepTest, DuelAndPkStepTheirBattlefieldExecutions) {
  for (BattleManagerBase* m : std::vector<BattleManagerBase*>{DeulManager::Instance(), PkManager::Instance()}) {
    auto exec = std::make_shared<CountingExecution>();
    // Set by hand because no scene starts these managers here: the step needs a finished Init and
    // a running fight.
    m->mIsInitFinish = true;
    m->mBattleState = BattleState::COMMON;
    m->AddBattlefieldExecution(exec);
    // BattleUpdate is called through the concrete manager type, so the casts pick out which
    // manager this round is for.
    if (auto* d = dynamic_cast<DeulManager*>(m)) d->BattleUpdate(0.1f);
    if (auto* p = dynamic_cast<PkManager*>(m)) p->BattleUpdate(0.1f);
    EXPECT_EQ(exec->steps, 1);
  }
}

TEST_F(ManagerStepTest, OpenBattleSceneClearsTheModeFlagsAndLoadsTheBattleWithItsData) {
  auto* running = engine::GameObject::Create("RunningManager")->AddComponent<RunningManager>();
  running->IsDeulFight = running->IsPkFight = true;
  HeadlessBattleScene* standIn = nullptr;
  // The builder runs only when the scene is loaded, which happens while the backend is stepped
  // below. Until then standIn stays null, and that is what the wait looks at.
  engine::SceneManager::RegisterScene(std::string(Constant::BattleScene), [&](engine::Scene&) {
    standIn = engine::GameObject::Create("BattleScene")->AddComponent<HeadlessBattleScene>();
  });
  auto data = std::make_shared<BattleChapterData>();
  data->chapterID = 3;
  ASSERT_TRUE(BattleManager::OpenBattleScene(data));
  EXPECT_FALSE(running->IsDeulFight);
  EXPECT_FALSE(running->IsPkFight);
  backend().StepUntil([&] { return standIn != nullptr; }, 20);
  ASSERT_NE(standIn, nullptr);
  auto params = SceneHelper::GetParameter();
  ASSERT_TRUE(params);
  // Comparing shared pointers compares addresses, so the scene must receive the very same data
  // object and not a copy.
  EXPECT_EQ(std::any_cast<std::shared_ptr<BattleChapterData>>(params->at("battleData")), data);

  const auto list = BattleManager::BattlePreloadList();
  ASSERT_GE(list.size(), 20u);
  EXPECT_EQ(list.front(), "Common/Data/Skill/Skill_NormalAttack.json");
  // Index 18 holds number 23: the skill numbers have gaps, so an index cannot be turned into a
  // file name.
  EXPECT_EQ(list[18], "Common/Data/Skill/Skill_NormalAttack23.json");
  EXPECT_EQ(list[19], "Common/Battle/Prefab/MantisMonkey.json");  // the unit template, by its file
}

// Boss stages come from the Dungeon table.
class BossStageTest : public StaticDataTest {
 protected:
  // The table is loaded before the harness exists, and the manager is reset here because this
  // fixture does not build on BattlefieldTest.
  void SetUp() override {
    StaticDataTest::SetUp();
    BattleManager::ResetInstance();
    // Row 2000 has three stages; row 2001 exists but has no RewardStage, which is the empty case
    // tested at the end.
    Set(StaticDataInterface::Dungeon, {{{"ID", "2000"}, {"RewardStage", "100;200;300"}}, {{"ID", "2001"}}});
    Load();
    harness = std::make_unique<BattleHarness>(backend(), 3);
    harness->scene->chapter->battleType = BattleType::BossDungeon;
    harness->scene->chapter->dungeonID = 2000;
  }
  void TearDown() override {
    harness.reset();
    BattleManager::ResetInstance();
    StaticDataTest::TearDown();
  }
  std::unique_ptr<BattleHarness> harness;
};

// Each stage value is the damage needed for that stage alone, not a running total, so the stages
// end at 100, 300 and 600. At 150 damage the first 100 are used up, which leaves 50 of 200 in
// stage 1. From 600 on, the stage is 3, one past the last index, and the display stays full at 300
// of 300.
TEST_F(BossStageTest, WorkedExample) {
  auto* m = BattleManager::Instance();
  EXPECT_TRUE(m->IsDamageMode());
  struct Row {
    int64_t damage;
    int32_t stage;
    int64_t cur, max;
    bool maxState;
  };
  for (const Row& r : std::vector<Row>{{0, 0, 0, 100, false},
                                       {150, 1, 50, 200, false},
                                       {300, 2, 0, 300, false},
                                       {599, 2, 299, 300, false},
                                       {600, 3, 300, 300, true},
                                       {900, 3, 300, 300, true}}) {
    m->mBossDamage = r.damage;
    EXPECT_EQ(m->GetCurDamageState(), r.stage) << r.damage;
    EXPECT_EQ(m->GetCurDamageNum(), r.cur) << r.damage;
    EXPECT_EQ(m->GetMaxDamageNum(), r.max) << r.damage;
    EXPECT_EQ(m->IsMaxDamageState(), r.maxState) << r.damage;
  }
}

TEST_F(BossStageTest, BossHitsCountDamageAndTheLastStageEndsTheBoss) {
  auto boss = std::make_shared<Still>();
  boss->Init();
  boss->mBaseType = BattleBaseObjectType::UNIT;
  boss->mCampType = C::ENEMY;
  boss->mIsDamageMode = true;
  BattleManager::Instance()->AddBattleObjectData(boss);
  auto hit = [&](float damage) {
    auto h = std::make_shared<BattleHurtData>();
    h->mDamage = damage;
    boss->Onhurt(h);
  };
  // Each hit is cut to a whole number before it is added, so two hits of 0.9 count 0. Adding first
  // and cutting afterwards would give 1.
  hit(0.9f);
  hit(0.9f);
  EXPECT_EQ(BattleManager::Instance()->mBossDamage, 0);  // each cut to a whole number
  // One short of the 600 that complete all stages, so the boss is still alive.
  hit(599);
  EXPECT_FALSE(boss->mIsDead);
  EXPECT_EQ(boss->GetCurHp(), boss->GetMaxHp());  // counted, not taken off
  // Reaches exactly 600. The boss dies from the completed stages, although its Hp was still full.
  hit(1);
  EXPECT_TRUE(boss->mIsDead);
}

// With no stages, stage 0 is already past the last one, so the maximum is reached at any damage
// and both numbers are 0 instead of being read from an empty list.
TEST_F(BossStageTest, ADungeonWithoutStagesHasNoneAndSaysSoOnce) {
  harness->scene->chapter->dungeonID = 2001;
  auto* m = BattleManager::Instance();
  m->mBossDamage = 50;
  EXPECT_EQ(m->GetCurDamageState(), 0);
  EXPECT_TRUE(m->IsMaxDamageState());
  EXPECT_EQ(m->GetMaxDamageNum(), 0);
  EXPECT_EQ(m->GetCurDamageNum(), 0);
  harness->scene->chapter->dungeonID = 9999;  // no row at all
  EXPECT_TRUE(m->IsMaxDamageState());
  // Several queries for two different dungeons have gone by, yet the transcript holds one line, so
  // code that asks on every frame does not flood the log.
  EXPECT_EQ(harness->transcript.Count("log Dungeon"), 1);

  // The boss's first hit then ends it.
  auto boss = std::make_shared<Still>();
  boss->Init();
  boss->mBaseType = BattleBaseObjectType::UNIT;
  boss->mCampType = C::ENEMY;
  boss->mIsDamageMode = true;
  m->AddBattleObjectData(boss);
  auto h = std::make_shared<BattleHurtData>();
  h->mDamage = 5;
  boss->Onhurt(h);
  EXPECT_TRUE(boss->mIsDead);
}

}  // namespace
}  // namespace game::testing
