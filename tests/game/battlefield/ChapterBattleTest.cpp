// Whole chapter battles through the headless scene on fixed seeds: the manager's step, the
// units' casts, bullets, buffs, summons and effects together, read back from the transcript.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iostream>

#include "BattleHarness.hpp"
#include "game/battlefield/BattleBulletObjectData.hpp"
#include "game/battlefield/BattleCommonBuffExecution.hpp"
#include "game/battlefield/BattleCommonSummonExecution.hpp"
#include "game/battlefield/BattleSkillData.hpp"
#include "game/battlefield/BattleSkillExecution.hpp"
#include "game/battlefield/SkillConfig_Common.hpp"
#include "game/battlefield/SkillConfig_CommonBuff.hpp"
#include "game/battlefield/SkillConfig_CommonSummon.hpp"
#include "game/battlefield/SkillDataObject.hpp"
#include "game/staticdata/StaticDungeon.hpp"
#include "game/staticdata/StaticEnemy.hpp"
#include "tests/game/staticdata/TableFixture.hpp"

namespace game::testing {
namespace {

using Camp = BattleObjectCampType;

// A melee fighter that also casts at set battle times; a running cast takes the unit's turn.
class ScriptedFighter : public HarnessFighter {
 public:
  struct Cue {
    float at;
    // Called only when the cue starts, so each cast gets a new execution object.
    std::function<std::shared_ptr<BattleExecution>()> make;
  };
  // Must be in rising order of time: only the entry at next is looked at, so an early cue placed
  // behind a late one would wait for it.
  std::vector<Cue> cues;
  float clock = 0;
  size_t next = 0;

  void UpdateAI(float time) override {
    // The clock stands still while the unit is dead, static or hidden, so cue times count only the
    // time in which it can act.
    if (mIsDead || mIsStatic || mIsHide) return;
    clock += time;
    // The clock has already moved on, so a cue that falls due during a cast is not lost; it starts
    // on the first turn after the cast has finished.
    if (mCurAction && !mCurAction->IsFinish()) {
      mCurAction->BattleUpdate(time);
      return;
    }
    if (next < cues.size() && clock >= cues[next].at) {
      // At most one cue starts per step. The creator and parameters are set before the execution
      // becomes the unit's action, and its first update comes with the next step.
      auto e = cues[next++].make();
      e->Creater(shared_from_this());
      e->SetParameter(ParamMap{});
      StartNewAction(e);
      return;
    }
    // Ordinary melee fills the turns in which no cast is running or due.
    HarnessFighter::UpdateAI(time);
  }
};

class ChapterBattleTest : public StaticDataTest {
 protected:
  void SetUp() override {
    StaticDataTest::SetUp();
    // Adds to the static data setup what the scripted casts need; BossBattleTest, whose units only
    // fight hand to hand, does without it.
    RegisterSkillDataTypes();
    // The one enemy row. The summon cast in Mixed creates this unit, as its log line with gou1
    // shows.
    Set(StaticDataInterface::Enemy, {{{"Id", "gou1"}, {"Name", "Hound"}, {"HP", "10"}, {"ATK", "1"}}});
    Load();
    Reset();
  }
  void TearDown() override {
    Reset();
    StaticDataTest::TearDown();
  }
  // The base class here is StaticDataTest, so the managers are reset by hand. Each battle helper
  // also calls this first, because one test runs several battles and compares them.
  static void Reset() {
    BattleManager::ResetInstance();
    DeulManager::ResetInstance();
    PkManager::ResetInstance();
  }

  static std::shared_ptr<ScriptedFighter> Add(BattleHarness& h, Camp camp, engine::Vec3 pos, float hp, float attack) {
    auto unit = std::make_shared<ScriptedFighter>();
    unit->mUnitId = camp == Camp::PLAYER ? "player" : "enemy";
    unit->Init();
    unit->mBaseType = BattleBaseObjectType::UNIT;
    unit->mCampType = camp;
    unit->SetPos(pos.x, pos.y, 0);
    auto& a = unit->AttributeComponent();
    a.SetAbilityByType(AttributeType::MaxHp, hp);
    a.SetAbilityByType(AttributeType::Hp, hp);
    a.SetAbilityByType(AttributeType::Attack, attack);
    // The manager holds the unit's data and the scene gets a view for the same object, so both
    // must be told of it.
    BattleManager::Instance()->AddBattleObjectData(unit);
    h.scene->AddUnitView(unit);
    return unit;
  }
  template <class Exec>
  static std::function<std::shared_ptr<BattleExecution>()> Casting(std::shared_ptr<SkillConfigBase> config) {
    // The lambda holds its own reference to the config, so the config outlives the function that
    // built it. Repeated casts share the config but not the execution.
    return [config] {
      auto e = std::make_shared<Exec>();
      e->InitByConfig(config, 1);
      return e;
    };
  }

  // Copied out before the harness goes out of scope, so battles can be compared after they are
  // gone. A result of -1 means that none has been read yet.
  struct Outcome {
    std::string transcript;
    int32_t result = -1;
    int64_t frames = 0;
  };

  // Two against two melee; the stronger side wins.
  Outcome Melee(uint32_t seed, bool playersStronger) {
    Reset();
    Outcome out;
    BattleHarness h(backend(), seed);
    // A unit has 80 health, so plain hits of 40 bring it down in two and hits of 4 in twenty. That
    // gap decides the winner whatever the seed draws.
    const float strong = 40, weak = 4;
    Add(h, Camp::PLAYER, {-1, -4, 0}, 80, playersStronger ? strong : weak);
    Add(h, Camp::PLAYER, {1, -4, 0}, 80, playersStronger ? strong : weak);
    Add(h, Camp::ENEMY, {-1, 4, 0}, 80, playersStronger ? weak : strong);
    Add(h, Camp::ENEMY, {1, 4, 0}, 80, playersStronger ? weak : strong);
    h.StartFight();
    EXPECT_TRUE(h.RunToEnd());
    out.transcript = h.transcript.Text();
    out.result = BattleManager::Instance()->mBattleResult;
    out.frames = h.frames();
    return out;
  }

  // Everything at once: a gunner firing three kinds of bullet, a buffer stacking its buff, a
  // summoner, and a support cast healing around a point.
  Outcome Mixed(uint32_t seed) {
    Reset();
    Outcome out;
    BattleHarness h(backend(), seed);
    auto gunner = Add(h, Camp::PLAYER, {-2, -6, 0}, 400, 6);
    auto buffer = Add(h, Camp::PLAYER, {2, -6, 0}, 400, 6);
    Add(h, Camp::ENEMY, {-1, 6, 0}, 150, 5);
    Add(h, Camp::ENEMY, {1, 6, 0}, 150, 5);

    auto shot = std::make_shared<SkillConfig_Common>();
    shot->Name = "Volley";
    shot->mBehindShakeTime = 0;
    shot->mNeedTime = 0.2f;
    shot->mDefaultDamageRate = 1;
    // Sets the common values first and applies the edit last, so an edit can override them, as the
    // slower second bullet does.
    auto bullet = [](std::function<void(CommonBulletConfig&)> edit) {
      auto c = std::make_shared<CommonBulletConfig>();
      c->mIsAutoAimTarget = true;
      c->mStartSpeed = 12;
      c->mCollisionRange = 1;
      c->mBulletDamageType = BulletDamageType::CollisionAndDestroy;
      edit(*c);
      return c;
    };
    shot->mBullets = {bullet([](auto&) {}),
                      bullet([](auto& c) {
                        c.mStartSpeed = 2;
                        c.mIsHaveAcceleration = true;
                        c.mAccelerationY = 10;
                      }),
                      bullet([](auto& c) {
                        // Turns off the aiming set by the helper, since this bullet circles
                        // instead of flying at an enemy.
                        c.mIsAutoAimTarget = false;
                        c.mIsSurroundMode = true;
                        c.mSurroundRange = 1.2f;
                        c.mSurroundSpeedDir = 360;
                        c.mDurationTime = 3;
                      })};
    // Three casts of the same config with three bullets each account for the nine bullet Init
    // lines counted in the transcript.
    for (float t : {0.1f, 1.0f, 2.0f}) gunner->cues.push_back({t, Casting<BattleSkillExecution>(shot)});

    auto rage = std::make_shared<SkillConfig_CommonBuff>();
    rage->Name = "Rage";
    rage->mBehindShakeTime = 0;
    rage->mAfterShakeTime = 0;
    auto entry = std::make_shared<AttributeBuffData>();
    entry->mAttributeValue = 5;
    entry->mIsBuff = true;
    entry->mIsUniqueness = true;
    entry->mUniquenessId = "rage";
    entry->mIsStackable = true;
    // Attack goes from 6 to 11 and 16 with the casts at 0.1 and 0.5. The third, at 0.9, finds the
    // cap reached and only restarts the timer.
    entry->mCanStackableNum = 2;
    // Counted from the third cast, this ends both stacks at about 2.4 s. Frames 60 and 150, where
    // Attack is sampled below, lie on either side of that.
    entry->mDuration = 1.5f;
    rage->mAttributeBuffDataList = {entry};
    auto summon = std::make_shared<SkillConfig_CommonSummon>();
    summon->Name = "Call";
    summon->mBehindShakeTime = 0;
    summon->mNeedTime = 0.1f;
    auto hound = std::make_shared<CommonSummonConfig>();
    hound->mOffsetY = -2;
    summon->mSummons = {hound};
    buffer->cues = {{0.1f, Casting<BattleCommonBuffExecution>(rage)},
                    {0.5f, Casting<BattleCommonBuffExecution>(rage)},
                    {0.9f, Casting<BattleCommonBuffExecution>(rage)},
                    {1.2f, Casting<BattleCommonSummonExecution>(summon)}};

    // The support skill: heals the player's units around the aimed point.
    auto heal = std::make_shared<SkillConfig_CommonBuff>();
    heal->mBehindShakeTime = 0;
    heal->mAfterShakeTime = 0;
    heal->mIsSetPosByCreater = true;
    auto mend = std::make_shared<AttributeBuffData>();
    mend->mEffectTargetType = EffectTargetType::AllTeammateInRange;
    mend->mEffectTargetRange = 10;
    // Healing is an attribute change like the buff above, applied to Hp instead of Attack and to
    // teammates within range instead of the caster.
    mend->mAttributeType = AttributeType::Hp;
    mend->mAttributeValue = 30;
    heal->mAttributeBuffDataList = {mend};
    // The config is wrapped twice: the asset holds the template, and the skill data holds the
    // asset with its owner and cooldown. Slot 1 of the gunner then keeps it for StartSupportSkill.
    auto asset = std::make_shared<SkillDataObject>();
    asset->Name = "Mend";
    asset->SkillTemplateConfig = heal;
    auto support = std::make_shared<BattleSkillData>();
    support->mSkillId = "Mend";
    support->mSkillData = asset;
    support->mOwner = gunner;
    support->mCooldownValue = 100;
    gunner->mSupportSkill1 = support;

    h.StartFight();
    float attackAtTwoStacks = 0, attackAfter = 0;
    bool ended = false;
    // Gives up after 7200 frames so that a battle that never ends fails the test instead of
    // hanging it.
    for (int i = 0; i < 60 * 120 && !ended; ++i) {
      h.StepFrame();
      if (i == 60) attackAtTwoStacks = buffer->AttributeComponent().GetAbilityByType(AttributeType::Attack);
      if (i == 150) attackAfter = buffer->AttributeComponent().GetAbilityByType(AttributeType::Attack);
      // The target lies midway between the two players' starting places.
      if (i == 170) gunner->StartSupportSkill(1, ParamMap{{"MoveDir", 90.f}, {"TargetPos", engine::Vec2{0, -6}}});
      auto* m = BattleManager::Instance();
      // The result alone is not enough: bullets and other leftovers still run after the battle is
      // decided, so stepping goes on until the list has shrunk to the survivors.
      ended = m->mBattleState == BattleState::BATTLE_OVER && m->mBattleObjectList.size() <= h.survivors();
    }
    EXPECT_TRUE(ended);
    EXPECT_FLOAT_EQ(attackAtTwoStacks, 16);  // two stacks of 5; the third cast only refreshed
    EXPECT_FLOAT_EQ(attackAfter, 6);         // all stacks taken back at once
    out.transcript = h.transcript.Text();
    out.result = BattleManager::Instance()->mBattleResult;
    out.frames = h.frames();
    if (std::getenv("MANTIS_PRINT_TRANSCRIPT")) std::cout << out.transcript;
    return out;
  }
};

// The search resumes one character after each match, so overlapping matches count too. It also
// matches beginnings: "boss stage 1" would be found in "boss stage 10".
int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST_F(ChapterBattleTest, MeleeTwoAgainstTwoWonAndLostAndRepeatable) {
  // Both battles use the same seed and places; only the attack values change sides.
  const Outcome won = Melee(11, true);
  const Outcome lost = Melee(11, false);
  EXPECT_EQ(won.result, 1);
  EXPECT_EQ(lost.result, 0);
  for (const Outcome* o : {&won, &lost}) {
    // Exactly two deaths means that the losing side fell and the winners lost nobody, whichever
    // side won.
    EXPECT_EQ(Count(o->transcript, "trigger Dead"), 2);
    EXPECT_EQ(Count(o->transcript, "route MSG_NOTIFY_CLOSE_BATTLEMANTISMSG"), 1);
    EXPECT_GT(Count(o->transcript, "damage "), 2);
  }
  // A third battle in the same process must match the first in every line and in its frame count.
  // State left over from the battles between, or a draw not governed by the seed, would show here.
  const Outcome again = Melee(11, true);
  EXPECT_EQ(again.transcript, won.transcript);
  EXPECT_EQ(again.frames, won.frames);
}

TEST_F(ChapterBattleTest, BulletsBuffsSummonsAndASupportCastInOneBattle) {
  const Outcome first = Mixed(21);
  EXPECT_EQ(first.result, 1);
  const std::string& t = first.transcript;
  // The buff: two stacks applied, the third cast refreshes, one removal of both.
  EXPECT_EQ(Count(t, "log updateAI AddEffect AddEffect AddEffect 101|5.000000"), 2);
  EXPECT_EQ(Count(t, "log updateAI RemoveEffect RemoveEffect RemoveEffect"), 1);
  EXPECT_EQ(Count(t, "log CreateEnemyDataByConfig data.UnitId = gou1"), 1);
  EXPECT_EQ(Count(t, "effect BaoQi"), 1);  // the support cast
  // Three volleys of three bullets; bullet hits show damage without the melee hit effect.
  EXPECT_EQ(Count(t, "log bullet Init uKey"), 9);
  EXPECT_GT(Count(t, "damage "), Count(t, "effect Hit"));
  const Outcome again = Mixed(21);
  EXPECT_EQ(again.transcript, first.transcript);
}

// A boss dungeon whose boss counts damage in three stages of 100, 200 and 300.
class BossBattleTest : public ChapterBattleTest {
 protected:
  void SetUp() override {
    // Goes past ChapterBattleTest::SetUp to its base, so only the dungeon table is filled. The
    // TearDown is still the inherited one.
    StaticDataTest::SetUp();
    Set(StaticDataInterface::Dungeon, {{{"ID", "2000"}, {"RewardStage", "100;200;300"}}});
    Load();
    Reset();
  }
  Outcome Boss(uint32_t seed, float playerAttack) {
    Reset();
    // A 64th of a second is exact in binary, so 64 frames add up to one second without rounding
    // and the frame limits below can be tight.
    backend().SetFrameSeconds(1.f / 64);
    Outcome out;
    BattleHarness h(backend(), seed);
    h.scene->chapter->battleType = BattleType::BossDungeon;
    // Must match the ID of the row set in SetUp, which holds the three reward stages.
    h.scene->chapter->dungeonID = 2000;
    // With a million health the players cannot realistically fall to a boss with an attack of 1,
    // so only the stages or the timer decide the battle.
    Add(h, Camp::PLAYER, {-1, -3, 0}, 1e6f, playerAttack);
    Add(h, Camp::PLAYER, {1, -3, 0}, 1e6f, playerAttack);
    auto boss = Add(h, Camp::ENEMY, {0, 3, 0}, 100, 1);
    // The last stage needs 300 damage but the boss has 100 health, so it has to count damage
    // rather than die from it.
    boss->mIsDamageMode = true;
    auto* m = BattleManager::Instance();
    m->mBossData = boss;
    m->mIsHaveBoss = true;
    h.StartFight();
    // Allows 130 s of frames, ten more than the boss timer, so a battle lost on time still ends
    // within the limit.
    EXPECT_TRUE(h.RunToEnd(64 * 130));
    out.transcript = h.transcript.Text();
    out.result = m->mBattleResult;
    out.frames = h.frames();
    return out;
  }
};

TEST_F(BossBattleTest, StrongPlayersReachTheLastStageAndWin) {
  const Outcome o = Boss(31, 40);
  EXPECT_EQ(o.result, 1);
  const std::string& t = o.transcript;
  for (const char* stage : {"boss stage 1", "boss stage 2", "boss stage 3"}) EXPECT_EQ(Count(t, stage), 1) << stage;
  EXPECT_EQ(Count(t, "dialog " + std::string(Constant::DungeonsOverDialog)), 1);
  // The manager still holds the finished battle, because Boss resets it only on entry. The timer
  // must therefore be read before the second run below.
  EXPECT_LT(BattleManager::Instance()->mBossTimer, 120);
  EXPECT_GT(BattleManager::Instance()->mBossTimer, 0);
  EXPECT_EQ(Boss(31, 40).transcript, t);
}

TEST_F(BossBattleTest, WeakPlayersRunOutOfTheHundredAndTwentySeconds) {
  // Two players with an attack of 1 would need about 300 plain hits for the last stage, more than
  // they land in the time.
  const Outcome o = Boss(32, 1);
  EXPECT_EQ(o.result, 0);
  const std::string& t = o.transcript;
  EXPECT_EQ(Count(t, "dialog " + std::string(Constant::ChapterEndDialog)), 1);
  EXPECT_EQ(Count(t, "dialog " + std::string(Constant::DungeonsOverDialog)), 0);
  EXPECT_EQ(Count(t, "route MSG_NOTIFY_CLOSE_BATTLEMANTISMSG"), 1);
  // The timer stops at exactly 0 and does not run below it, so an exact comparison works.
  EXPECT_EQ(BattleManager::Instance()->mBossTimer, 0);
  EXPECT_EQ(Count(t, "boss stage 3"), 0);
  // 120 battle seconds at 64 frames a second; then the last hit effects run out.
  EXPECT_GE(o.frames, 120 * 64);
  EXPECT_LT(o.frames, 121 * 64);
}

}  // namespace
}  // namespace game::testing
