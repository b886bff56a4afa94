// Scripted waves: reading a wave, the step timing, what a spawn makes, bad enemy positions, the
// manager's wave process, and a whole battle fed by waves through the headless scene.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "BattleHarness.hpp"
#include "game/battlefield/BattleWaveData.hpp"
#include "game/staticdata/StaticEnemy.hpp"
#include "tests/game/staticdata/TableFixture.hpp"

namespace game::testing {
namespace {

using nlohmann::json;
using Camp = BattleObjectCampType;

// Gives the tests a small enemy table and builds waves from JSON written in the test. Spawned
// units are found through BattleManager's object list, which is why the singletons are reset
// before and after a test and between cases that count units.
class WaveTest : public StaticDataTest {
 protected:
  void SetUp() override {
    StaticDataTest::SetUp();
    Set(StaticDataInterface::Enemy,
        {{{"Id", "gou1"}, {"Mod", "Gou"}, {"HP", "30"}, {"ATK", "2"}, {"MSPD", "3"}, {"ASPD", "1"}},
         {{"Id", "gou2"}, {"Mod", "Gou"}, {"HP", "40"}, {"ATK", "3"}, {"MSPD", "3"}, {"ASPD", "1"}},
         {{"Id", "boss"}, {"Mod", "Boss"}, {"HP", "400"}, {"ATK", "5"}, {"MSPD", "2"}, {"ASPD", "1"}}});
    Load();
    Reset();
  }
  void TearDown() override {
    Reset();
    StaticDataTest::TearDown();
  }
  // Drops units and wave state left by earlier runs; without it Spawned() would count them again.
  static void Reset() {
    BattleManager::ResetInstance();
    DeulManager::ResetInstance();
    PkManager::ResetInstance();
  }
  // The enemy string is set before the script is read. An EnemyId is a position in this string
  // counted from 1, so with the default string 3 means boss.
  static std::shared_ptr<BattleWaveData> Wave(const json& jo, const std::string& enemies = "gou1;gou2;boss",
                                              int32_t id = 1) {
    auto wave = std::make_shared<BattleWaveData>();
    wave->SetEnemyString(enemies);
    wave->Init(id, jo);
    return wave;
  }
  // enemyId is raw JSON so that tests can pass numbers as well as text. The weight decides nothing
  // here, since the list has one candidate.
  static json Appoint(json enemyId, float at = 0, float x = 1, float y = 2) {
    return {{"ExecuteType", "AppointEnemy"},
            {"ExecuteStartTime", at},
            {"EnemyList", {{{"EnemyId", enemyId}, {"Weight", 1}}}},
            {"EnemyCreatePosX", x},
            {"EnemyCreatePosY", y}};
  }
  // The units the spawns registered with the battle manager, in order.
  static std::vector<std::shared_ptr<BattleUnitObjectData>> Spawned() {
    std::vector<std::shared_ptr<BattleUnitObjectData>> out;
    for (auto& d : BattleManager::Instance()->mBattleObjectList)
      if (auto u = std::dynamic_pointer_cast<BattleUnitObjectData>(d)) out.push_back(u);
    return out;
  }
};

TEST_F(WaveTest, ReadsTheScriptAndCountsItsEnemies) {
  auto wave = Wave({{"MaxDurationTime", 0},
                    {"WaveTypeId", "Boss"},
                    {"ExecuteList",
                     {{{"ExecuteType", "RandomEnemy"},
                       {"ExecuteStartTime", 5},
                       {"EnemyCreateSpeed", 30},
                       {"ExecuteDurationTime", 10},
                       {"EnemyCreatePosType", "Appoint"},
                       {"EnemyList", {{{"EnemyId", "1"}, {"Weight", 2.9}}, {{"EnemyId", 2}, {"Weight", 1}}}}},
                      Appoint("3"),
                      {{"ExecuteType", "Patrol"}, {"ExecuteStartTime", 0}}}}},
                   "a;;b", 7);
  EXPECT_EQ(wave->WaveId(), 7);
  EXPECT_EQ(wave->WaveType(), "Boss");
  // The empty middle part is kept, so b stays at position 3.
  EXPECT_EQ(*wave->mBattleEnemyList, (std::vector<std::string>{"a", "", "b"}));
  ASSERT_EQ(wave->mBattleWaveExecuteDataList.size(), 3u);
  const auto& random = *wave->mBattleWaveExecuteDataList[0];
  // The speed is a rate per minute: 60 / 30 = 2 s.
  EXPECT_FLOAT_EQ(random.mCreateEnemyInterval, 2);
  EXPECT_EQ(random.mEnemyIdList, (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(random.mEnemyIdWeightList, (std::vector<int32_t>{2, 1}));  // fractions cut off
  EXPECT_EQ(random.mBattleEnemyList, wave->mBattleEnemyList) << "one list shared by wave and steps";
  // Five intervals of 2 s fit into 10 s, and the count is one more.
  EXPECT_EQ(random.GetAllEnemyNum(), 6);
  EXPECT_EQ(wave->mBattleWaveExecuteDataList[1]->GetAllEnemyNum(), 1);
  EXPECT_EQ(wave->mBattleWaveExecuteDataList[2]->GetAllEnemyNum(), 0);
  EXPECT_EQ(wave->GetAllEnemyNum(), 7);

  // Nothing runs before the wave starts; a limit of 0 is never reached.
  wave->BattleUpdate(100);
  EXPECT_FLOAT_EQ(wave->WaveTimer(), 0);
  wave->WaveStart();
  for (int i = 0; i < 1000; ++i) wave->BattleUpdate(1);
  EXPECT_FALSE(wave->IsReachMaxDurationTime());
  // The unknown kind never finishes, so neither does the wave.
  EXPECT_TRUE(wave->mBattleWaveExecuteDataList[2]->IsStart());
  EXPECT_FALSE(wave->mBattleWaveExecuteDataList[2]->IsFinish());
  EXPECT_FALSE(wave->IsAllExecuteFinish());

  // A script's extreme numbers give the largest count, not a wrapped one.
  auto endless = Wave({{"ExecuteList",
                        {{{"ExecuteType", "RandomEnemy"}, {"EnemyCreateSpeed", 60}, {"ExecuteDurationTime", 1e30}}}}});
  // 1e30 s at one enemy a second is far beyond int32_t, so the count stops at its largest value.
  EXPECT_EQ(endless->GetAllEnemyNum(), 2147483647);

  auto empty = Wave({{"MaxDurationTime", 3}, {"ExecuteList", json::array()}});
  EXPECT_TRUE(empty->IsAllExecuteFinish());
  empty->WaveStart();
  empty->BattleUpdate(2.5f);
  EXPECT_FALSE(empty->IsReachMaxDurationTime());
  // 2.5 + 0.5 = 3: touching the limit counts as reaching it.
  empty->BattleUpdate(0.5f);
  EXPECT_TRUE(empty->IsReachMaxDurationTime());
}

TEST_F(WaveTest, RandomStepSpawnsOnItsFirstStepThenEveryIntervalAsEnemiesOfTheirRow) {
  engine::Random::InitState(4);
  auto wave = Wave({{"ExecuteList",
                     {{{"ExecuteType", "RandomEnemy"},
                       {"ExecuteStartTime", 5},
                       {"EnemyCreateSpeed", 30},
                       {"ExecuteDurationTime", 10},
                       {"EnemyCreatePosStandard", "Player"},
                       {"EnemyCreatePosType", "Random"},
                       {"EnemyCreatePosRange", 3},
                       {"EnemyList", {{{"EnemyId", "1"}, {"Weight", 1}}}}}}}});
  auto& step = *wave->mBattleWaveExecuteDataList[0];
  wave->WaveStart();
  // Holds wave times. The step's own clock runs 4.5 s behind the wave's: wave second 5 is its 0.5,
  // and 6.5 is its 2.
  std::vector<float> spawnedAt;
  for (int i = 0; i < 40; ++i) {
    // The spawn moment is found by comparing the number of units around the update, and a step of
    // 0.5 s keeps the float times exact for the EXPECT_EQ below.
    const size_t before = Spawned().size();
    wave->BattleUpdate(0.5f);
    if (Spawned().size() > before) spawnedAt.push_back(wave->WaveTimer());
    // After update i the timer reads (i + 1) * 0.5: 4.5 at i = 8 and 5 at i = 9, where the start
    // time of 5 is reached.
    if (i == 8 || i == 9) {
      EXPECT_EQ(step.IsStart(), i == 9) << "the wave timer is " << wave->WaveTimer();
    }
  }
  // On its first step (wave second 5, its own 0.5), then every 2 s of its own clock less the
  // first step's overshoot: its seconds 2, 4, 6 and 8; at 10 its duration is over.
  EXPECT_EQ(spawnedAt, (std::vector<float>{5, 6.5f, 8.5f, 10.5f, 12.5f}));
  EXPECT_TRUE(step.IsFinish());
  for (const auto& u : Spawned()) {
    EXPECT_EQ(u->mUnitId, "gou1") << "EnemyId 1 is the first id of the enemy string";
    EXPECT_EQ(u->mCampType, Camp::ENEMY);
    EXPECT_EQ(u->mUnitMod, "Gou");
    // The test creates no player unit, and the points lie within 3 of the origin on both axes.
    EXPECT_LE(std::abs(u->mPos.x), 3);
    EXPECT_LE(std::abs(u->mPos.y), 3);
    EXPECT_EQ(u->mPos.z, 0);
    ASSERT_TRUE(u->mBattleMantisInfo && u->mBattleMantisInfo->attributes);
    auto& info = *u->mBattleMantisInfo;
    // The spawn point goes to the unit's mPos; the record's own position stays 0.
    EXPECT_EQ(info.px, 0);
    EXPECT_EQ(info.py, 0);
    // The table rows name no attack, so this is the value a spawn falls back to.
    EXPECT_EQ(info.baseAttack, "NormalAttack");
    EXPECT_FLOAT_EQ(info.attributes->at(AttributeType::MaxHp), 30);
    EXPECT_FLOAT_EQ(info.attributes->at(AttributeType::Attack), 2);
    EXPECT_FLOAT_EQ(info.attributes->at(AttributeType::MoveSpeed), 3);
    EXPECT_FLOAT_EQ(info.attributes->at(AttributeType::AttackSpeed), 1);
  }
}

TEST_F(WaveTest, AppointStepSpawnsOnceAtItsPointAndBadPositionsSkipWithAnError) {
  struct Case {
    json enemyId;
    const char* spawned;  // nullptr: skipped
  };
  // The enemy string has three parts, so 1 to 3 are valid. A JSON number passes when it is whole,
  // like 3.0, while text must be digits alone: "1.0" and a leading space are refused.
  const Case cases[] = {{"1", "gou1"}, {2, "gou2"}, {3.0, "boss"}, {"3", "boss"}, {0, nullptr},
                        {"4", nullptr}, {-1, nullptr}, {1.5, nullptr},  {"1.0", nullptr}, {"x", nullptr},
                        {"", nullptr},  {" 1", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.enemyId.dump());
    Reset();
    std::vector<std::string> errors;
    auto sink = engine::Log::SetSink([&](engine::LogType type, const std::string& text) {
      if (type == engine::LogType::Error) errors.push_back(text);
    });
    auto wave = Wave({{"ExecuteList", {Appoint(c.enemyId, 0, 1.5f, -2)}}});
    wave->WaveStart();
    // Three updates, though one is enough to spawn: the step must not repeat itself or log its
    // error again.
    for (int i = 0; i < 3; ++i) wave->BattleUpdate(0.25f);
    engine::Log::SetSink(sink);
    // A skipped spawn also finishes its step; a bad id would otherwise keep the wave from
    // finishing.
    EXPECT_TRUE(wave->IsAllExecuteFinish());
    const auto units = Spawned();
    if (c.spawned) {
      ASSERT_EQ(units.size(), 1u);
      EXPECT_EQ(units[0]->mUnitId, c.spawned);
      EXPECT_EQ(units[0]->mPos, (engine::Vec3{1.5f, -2, 0}));
      EXPECT_TRUE(errors.empty());
    } else {
      EXPECT_TRUE(units.empty());
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_NE(errors[0].find("Wave spawn skipped"), std::string::npos) << errors[0];
    }
  }
  // An empty part of the enemy string names no enemy.
  Reset();
  auto gap = Wave({{"ExecuteList", {Appoint(2)}}}, "gou1;;boss");
  gap->WaveStart();
  gap->BattleUpdate(0.1f);
  EXPECT_TRUE(Spawned().empty());
}

TEST_F(WaveTest, ProcessWaitsBetweenWavesAndHoldsOnABossWave) {
  auto* m = BattleManager::Instance();
  m->Init();
  // The first wave ends by its limit of 2 s; the second names no limit and is marked Boss.
  m->mBattleWaveDataList = {Wave({{"MaxDurationTime", 2}, {"ExecuteList", {Appoint(1)}}}, "gou1;gou2;boss", 1),
                            Wave({{"WaveTypeId", "Boss"}, {"ExecuteList", {Appoint(3)}}}, "gou1;gou2;boss", 2)};
  m->mCurWave = 0;
  m->mMaxWave = 2;
  auto stepFor = [&](float seconds) {
    // Four updates a second; adding 0.5 before the cast rounds, so 1.75 gives 7 updates.
    for (int i = 0; i < static_cast<int>(seconds * 4 + 0.5f); ++i) m->BattleProcessUpdate(0.25f);
  };
  stepFor(1.5f);  // the wait before the first wave
  EXPECT_EQ(m->mCurWave, 0);
  // Starting the wave takes one update and its first spawn the next, so the unit is there only
  // after the following call.
  stepFor(0.25f);
  EXPECT_EQ(m->mCurWave, 1);
  EXPECT_TRUE(m->GetCurWaveData()->IsStart());
  stepFor(0.25f);
  ASSERT_EQ(Spawned().size(), 1u);
  // Its time runs out with its enemy alive: 1.5 s later the boss wave starts and spawns.
  stepFor(1.75f);
  // 0.25 + 1.75 = 2 s of wave time: the limit is reached here, but the next wave has to wait
  // first.
  EXPECT_EQ(m->mCurWave, 1);
  stepFor(1.75f);
  EXPECT_EQ(m->mCurWave, 2);
  EXPECT_TRUE(m->IsLastWave());
  stepFor(0.25f);
  ASSERT_EQ(Spawned().size(), 2u);
  EXPECT_EQ(Spawned()[1]->mUnitId, "boss");
  // A boss wave never asks for the next one, even with every enemy gone.
  m->KillAllEnemy();
  EXPECT_FALSE(m->IsNeedStartNextWave());
  m->mBattleState = BattleState::LINE_ATTACK;
  const float timer = m->mWaveTimer;
  stepFor(1);
  EXPECT_EQ(m->mWaveTimer, timer);
  // The boss spawn also runs on a random step's candidates.
  auto boss = Wave({{"ExecuteList",
                     {{{"ExecuteType", "RandomEnemy"},
                       {"EnemyCreateSpeed", 60},
                       {"EnemyList", {{{"EnemyId", 2}, {"Weight", 1}}}}}}}});
  // Called without WaveStart: it spawns directly from the candidates and does not mark the step as
  // finished.
  boss->CreateBoss();
  EXPECT_EQ(Spawned().back()->mUnitId, "gou2");
  EXPECT_FALSE(boss->mBattleWaveExecuteDataList[0]->IsFinish());
}

// Two melee fighters against two waves of enemies that fight with the shipped base attack.
class WaveBattleTest : public WaveTest {
 protected:
  struct Outcome {
    std::string transcript;
    int32_t result = -1;
    int64_t fightFrame = -1;
  };
  // Plays one whole battle. It resets the managers first and fixes frame time and seed, so two
  // calls in one test start from the same state.
  Outcome Battle(uint32_t seed) {
    Reset();
    // 1/64 s is exact in binary, so sums of it need no rounding and frame counts can be checked
    // exactly.
    backend().SetFrameSeconds(1.f / 64);
    EXPECT_TRUE(PreloadShippedSkills(backend(), {"NormalAttack"}));
    Outcome out;
    BattleHarness h(backend(), seed);
    h.scene->fillCreatedEnemies = true;
    // Lets the scene drive the waves, as nothing in this fixture updates them.
    h.scene->runWaveProcess = true;
    for (float x : {-1.f, 1.f}) {
      auto p = h.AddFighter(Camp::PLAYER, {x, -4, 0}, 1e4f, 20);
      p->AttributeComponent().SetAbilityByType(AttributeType::AttackRange, 2);
    }
    auto* m = BattleManager::Instance();
    m->mBattleWaveDataList = {
        Wave({{"MaxDurationTime", 6},
              {"ExecuteList",
               {Appoint("3", 0, 0, 5),
                {{"ExecuteType", "RandomEnemy"},
                 {"ExecuteStartTime", 1},
                 {"EnemyCreateSpeed", 60},
                 {"ExecuteDurationTime", 3},
                 {"EnemyCreatePosStandard", "World"},
                 {"EnemyCreatePosType", "Random"},
                 {"EnemyCreatePosRange", 2},
                 {"EnemyList", {{{"EnemyId", 1}, {"Weight", 1}}, {{"EnemyId", "2"}, {"Weight", 1}}}}},
                Appoint("4", 2)}}},
             "gou1;gou2;boss", 1),
        Wave({{"WaveTypeId", "Boss"}, {"ExecuteList", {Appoint(2, 0.5f, 3, 5)}}}, "gou1;gou2;boss", 2)};
    m->mCurWave = 0;
    m->mMaxWave = 2;
    // The formation phase lasts until the first wave's first enemy stands on the field.
    while (m->GetBattleEnemyNum() == 0 && h.frames() < 64 * 5) h.StepFrame();
    // The loop above gives up after 64 * 5 = 320 frames, which is 5 s; the value would then be 320
    // instead of the frame of the first enemy.
    out.fightFrame = h.frames();
    h.StartFight();
    EXPECT_TRUE(h.RunToEnd(64 * 60));
    out.transcript = h.transcript.Text();
    out.result = m->mBattleResult;
    // Set this variable to see the transcript of a run; its value does not matter.
    if (std::getenv("MANTIS_PRINT_TRANSCRIPT")) std::cout << out.transcript;
    return out;
  }
};

// The search goes on one character after the last hit, so overlapping matches count too. A longer
// text narrows a shorter one: the UnitId line is counted five times in all and once with boss.
int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST_F(WaveBattleTest, TwoWavesAreFoughtToTheEndTheSameWayOnTheSameSeed) {
  // The expected fight frame follows from the frame length: 1.5 s are 96 frames, one more starts
  // the wave and the next spawns the enemy, so 96 + 1 + 1 = 98.
  const Outcome o = Battle(41);
  // 1.5 s of waiting, then the first wave's appoint step on its first step.
  EXPECT_EQ(o.fightFrame, 98);
  EXPECT_EQ(o.result, 1);
  const std::string& t = o.transcript;
  // The boss, three from the random step (at its seconds 0, 1 and 2), none for the bad
  // position, and the boss wave's one.
  EXPECT_EQ(Count(t, "log CreateEnemyDataByConfig data.UnitId = "), 5);
  EXPECT_EQ(Count(t, "log CreateEnemyDataByConfig data.UnitId = boss"), 1);
  EXPECT_EQ(Count(t, "log UpdateExecuteRandomEnemy enemyId111 === "), 3);
  EXPECT_EQ(Count(t, "log Wave spawn skipped: EnemyId \"4\""), 1);
  EXPECT_EQ(Count(t, "log UpdateExecuteAppointEnemy mEnemyCreatePosX === 3.000000"), 1);
  EXPECT_EQ(Count(t, "trigger Dead"), 5);
  EXPECT_EQ(Count(t, "route MSG_NOTIFY_CLOSE_BATTLEMANTISMSG"), 1);
  // The second run must match to the letter, so state left in a singleton or a random choice
  // outside the seed would show up here.
  EXPECT_EQ(Battle(41).transcript, t);
}

}  // namespace
}  // namespace game::testing
