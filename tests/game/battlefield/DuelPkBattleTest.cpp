// Whole duel and PK fights through the headless scene on fixed seeds: the delayed result dialog,
// the PK branch pinning and slide, and buff searches on the running fight's own units.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <set>

#include "BattleHarness.hpp"
#include "BattlefieldTestBase.hpp"
#include "game/battlefield/BattleCommonBuffExecution.hpp"
#include "game/battlefield/BattleSkillData.hpp"
#include "game/battlefield/BattleSkillExecution.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/RandomHelper.hpp"
#include "game/battlefield/SkillConfig_CommonBuff.hpp"
#include "game/model/UserModel.hpp"
#include "tests/game/staticdata/TableFixture.hpp"

namespace game::testing {
namespace {

using Camp = BattleObjectCampType;
using Mode = HeadlessBattleScene::Mode;

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class DuelPkBattleTest : public StaticDataTest {
 protected:
  void SetUp() override {
    StaticDataTest::SetUp();
    Load();
    Reset();
  }
  void TearDown() override {
    Reset();
    StaticDataTest::TearDown();
  }
  static void Reset() {
    BattleManager::ResetInstance();
    DeulManager::ResetInstance();
    PkManager::ResetInstance();
  }

  struct Outcome {
    std::string transcript;
    int32_t result = -1;
    int64_t endFrame = -1;     // the first frame the fight is over
    int64_t dialogFrame = -1;  // the frame its result dialog opened
    int dialogs = 0;
    std::shared_ptr<HarnessFighter> player, enemy;
  };

  // One against one: the stronger fighter wins; the fight runs on 3 s past the dialog.
  Outcome Fight(Mode mode, uint32_t seed, bool playerStronger, float frameSeconds = 1.f / 64) {
    Reset();
    backend().SetFrameSeconds(frameSeconds);
    Outcome out;
    BattleHarness h(backend(), seed, {std::string(Constant::MSG_NOTIFY_CLOSE_BATTLEMANTISMSG)}, mode);
    if (mode == Mode::Pk) {
      h.scene->playerPos = engine::GameObject::Create("LeftBranch");
      h.scene->playerPos->transform()->SetPosition({-3, 1, 0});
      h.scene->enemyPos = engine::GameObject::Create("RightBranch");
      h.scene->enemyPos->transform()->SetPosition({3, 1, 0});
    }
    const float strong = 30, weak = 3;
    out.player = h.AddFighter(Camp::PLAYER, {-4, 0, 0}, 60, playerStronger ? strong : weak);
    out.enemy = h.AddFighter(Camp::ENEMY, {4, 0, 0}, 60, playerStronger ? weak : strong);
    // They hit across the gap (PK fighters never leave their branches).
    for (auto& u : {out.player, out.enemy}) u->AttributeComponent().SetAbilityByType(AttributeType::AttackRange, 10);
    h.scene->playerData = out.player;
    h.scene->enemyData = out.enemy;
    h.StartFight();
    const std::string dialog = "dialog " + std::string(Constant::ChapterEndDialog);
    int64_t stopAt = -1;
    for (int i = 0; i < 60 * 120 && (stopAt < 0 || h.frames() < stopAt); ++i) {
      h.StepFrame();
      if (out.endFrame < 0 && h.Manager().mBattleState == BattleState::BATTLE_OVER) out.endFrame = h.frames();
      if (out.dialogFrame < 0 && h.transcript.Count(dialog) > 0) {
        out.dialogFrame = h.frames();
        stopAt = h.frames() + static_cast<int64_t>(3 / frameSeconds);
      }
    }
    out.dialogs = h.transcript.Count(dialog);
    out.result = h.Manager().mBattleResult;
    out.transcript = h.transcript.Text();
    if (std::getenv("MANTIS_PRINT_TRANSCRIPT")) std::cout << out.transcript;
    return out;
  }
};

// A unit of the game's own kind with the running fight's manager: hp and attack 10.
std::shared_ptr<BattleUnitObjectData> OneOnOneFighter(BattleHarness& h, Camp camp, float hp) {
  auto u = std::make_shared<BattleUnitObjectData>();
  u->Init();
  u->mBaseType = BattleBaseObjectType::UNIT;
  u->mCampType = camp;
  auto& a = u->AttributeComponent();
  a.SetAbilityByType(AttributeType::MaxHp, hp);
  a.SetAbilityByType(AttributeType::Hp, hp);
  a.SetAbilityByType(AttributeType::Attack, 10);
  h.Manager().AddBattleObjectData(u);
  h.scene->AddUnitView(u);
  return u;
}

// Both fighters on automatic choice with the shipped duel skills: two base attacks and a
// thrown-blade ace. Each new action is written to the transcript as "action <key> <skill>".
struct ShippedDuel {
  std::string transcript;
  int32_t result = -1;
  std::vector<std::string> actions[2];  // player, opponent
};
ShippedDuel RunShippedDuel(engine::HeadlessBackend& backend, uint32_t seed) {
  ShippedDuel out;
  BattleManager::ResetInstance();  // bullets take their keys from it
  DeulManager::ResetInstance();
  backend.SetFrameSeconds(1.f / 64);
  EXPECT_TRUE(PreloadShippedSkills(backend, {"DeulNormalAttack1", "DeulNormalAttack2", "DeulSkill1"}));
  engine::Ref<engine::GameObject> audio = engine::GameObject::Create("AudioManager");
  audio->AddComponent<AudioManager>();
  // The ace's clip loaded once beforehand, so the first cast plays it in its own frame.
  AudioManager::Instance->PlaySound("Sound/bosszhan.mp3", true, 0);
  backend.Step(2);
  {
    BattleHarness h(backend, seed, {}, Mode::Deul);
    h.scene->playerBoundary = engine::GameObject::Create("PlayerBoundary", h.scene->transform());
    h.scene->playerBoundary->transform()->SetPosition({-6, 0, 0});
    h.scene->enemyBoundary = engine::GameObject::Create("EnemyBoundary", h.scene->transform());
    h.scene->enemyBoundary->transform()->SetPosition({6, 0, 0});
    auto& m = *DeulManager::Instance();
    m.mIsAutoFight = true;
    std::shared_ptr<BattleUnitObjectData> fighters[2];
    for (int i = 0; i < 2; ++i) {
      auto u = OneOnOneFighter(h, i == 0 ? Camp::PLAYER : Camp::ENEMY, i == 0 ? 120.f : 100.f);
      u->SetPos(i == 0 ? -1.f : 1.f, 0, 0);
      u->AddDeulBaseAttackSkillById("DeulNormalAttack1", 1);
      u->AddDeulBaseAttackSkillById("DeulNormalAttack2", 2);
      u->AddSuperSkillById("DeulSkill1");
      fighters[i] = u;
    }
    h.scene->playerData = fighters[0];
    h.scene->enemyData = fighters[1];
    h.StartFight();
    std::shared_ptr<BattleExecution> seen[2];
    const std::string dialog = "dialog " + std::string(Constant::ChapterEndDialog);
    for (int i = 0; i < 64 * 180 && h.transcript.Count(dialog) == 0; ++i) {
      h.StepFrame();
      for (int k = 0; k < 2; ++k) {
        auto& now = fighters[k]->mCurAction;
        if (!now || now == seen[k]) continue;
        seen[k] = now;
        auto* cast = dynamic_cast<BattleSkillExecution*>(now.get());
        const std::string id = cast && cast->BattleSkillData() ? cast->BattleSkillData()->mSkillId : "?";
        out.actions[k].push_back(id);
        h.transcript.Add("action " + std::to_string(fighters[k]->mUniqueKey) + " " + id);
      }
    }
    h.transcript.FlushSounds();
    out.result = m.mBattleResult;
    out.transcript = h.transcript.Text();
  }
  engine::DestroyImmediate(audio.get());
  if (std::getenv("MANTIS_PRINT_TRANSCRIPT")) std::cout << out.transcript;
  return out;
}

TEST_F(DuelPkBattleTest, ShippedDuelSkillsAlternateBaseAttacksCastTheAceAndRepeat) {
  const ShippedDuel d = RunShippedDuel(backend(), 17);
  ASSERT_NE(d.result, -1) << "the duel ends";
  EXPECT_EQ(Count(d.transcript, "dialog " + std::string(Constant::ChapterEndDialog)), 1);
  int aces = 0;
  for (const auto& actions : d.actions) {
    // The base attacks take turns, whatever comes between them.
    std::vector<std::string> base;
    for (const auto& id : actions) {
      if (id == "DeulSkill1") ++aces;
      else base.push_back(id);
    }
    ASSERT_GE(base.size(), 2u);
    for (size_t i = 0; i < base.size(); ++i)
      EXPECT_EQ(base[i], i % 2 ? "DeulNormalAttack2" : "DeulNormalAttack1") << i;
  }
  EXPECT_GT(aces, 0);
  EXPECT_EQ(Count(d.transcript, "sound Sound/bosszhan.mp3"), aces);
  EXPECT_GT(Count(d.transcript, "damage "), 0);
  EXPECT_GT(Count(d.transcript, "trigger Onhurt"), 0);
  EXPECT_TRUE(RunShippedDuel(backend(), 17).transcript == d.transcript);
}

TEST_F(DuelPkBattleTest, DuelResultWaitsTwoBattleSecondsOnceWonOrLostAndRepeats) {
  for (bool won : {true, false}) {
    SCOPED_TRACE(won);
    const Outcome o = Fight(Mode::Deul, 7, won);
    EXPECT_EQ(o.result, won ? 1 : 0);
    ASSERT_GT(o.endFrame, 0);
    // 2 s at 64 frames a second: the dialog opens on the 128th step after the end.
    EXPECT_EQ(o.dialogFrame - o.endFrame, 128);
    EXPECT_EQ(o.dialogs, 1);
    EXPECT_LT(DeulManager::Instance()->mBattleOverTimer, -99000);
    EXPECT_EQ(o.transcript.find("route MSG_NOTIFY_CLOSE_BATTLEMANTISMSG") != std::string::npos, true);
  }
  const Outcome a = Fight(Mode::Deul, 7, true), b = Fight(Mode::Deul, 7, true);
  EXPECT_EQ(a.transcript, b.transcript);
}

TEST_F(DuelPkBattleTest, DelayIsInBattleSecondsSoTheAutoSpeedHalvesIt) {
  Reset();
  backend().SetFrameSeconds(1.f / 64);
  BattleHarness h(backend(), 3, {}, Mode::Deul);
  auto& m = *DeulManager::Instance();
  m.mTimeScale = 2;
  h.StartFight();  // no fighters: over at once
  h.StepFrame();
  ASSERT_EQ(m.mBattleState, BattleState::BATTLE_OVER);
  for (int i = 0; i < 63; ++i) h.StepFrame();
  EXPECT_EQ(h.transcript.Count("dialog "), 0);
  h.StepFrame();
  EXPECT_EQ(h.transcript.Count("dialog " + std::string(Constant::ChapterEndDialog)), 1);
}

TEST_F(DuelPkBattleTest, ResultNamesZeroWithoutAnOwnedMantisElseTheFirst) {
  Reset();
  BattleHarness h(backend(), 3, {}, Mode::Pk);
  h.scene->chapter->chapterID = 4;
  h.scene->chapter->battleType = BattleType::OneByOne;
  h.scene->chapter->dungeonID = 9;
  auto p = BattleManagerBase::ChapterEndParameters(true, h.scene->chapter.get());
  ASSERT_EQ(p->size(), 5u);
  EXPECT_TRUE(std::any_cast<bool>(p->at("isWin")));
  EXPECT_EQ(std::any_cast<int64_t>(p->at("mantisUid")), 0);
  EXPECT_EQ(std::any_cast<int32_t>(p->at("chapterID")), 4);
  EXPECT_EQ(std::any_cast<BattleType>(p->at("battleType")), BattleType::OneByOne);
  EXPECT_EQ(std::any_cast<int32_t>(p->at("dungeonID")), 9);
}

TEST_F(DuelPkBattleTest, PkPinsFightersThenTheFallenSlideAndTheLivingStay) {
  PkManager::Instance()->mIsAutoFight = true;  // left on by an earlier fight
  const Outcome o = Fight(Mode::Pk, 5, true);
  EXPECT_FALSE(PkManager::Instance()->mIsAutoFight);
  EXPECT_EQ(o.result, 1);
  EXPECT_EQ(o.dialogFrame - o.endFrame, 128);
  EXPECT_EQ(o.dialogs, 1);
  // The winner walked nowhere: pinned on its branch through the fight, and left there.
  EXPECT_FLOAT_EQ(o.player->mPos.x, -3);
  EXPECT_FLOAT_EQ(o.player->mPos.y, 1);
  // The loser slid at 20 a battle second from the end on, also after the dialog: 5 s in all.
  EXPECT_FLOAT_EQ(o.enemy->mPos.x, 3);
  EXPECT_FLOAT_EQ(o.enemy->mPos.y, 1 - 20 * 5.f);
  const Outcome again = Fight(Mode::Pk, 5, true);
  EXPECT_EQ(again.transcript, o.transcript);
}

TEST_F(DuelPkBattleTest, PkUndoesEachFramesWalkAtTheStartOfTheNext) {
  Reset();
  backend().SetFrameSeconds(1.f / 64);
  BattleHarness h(backend(), 2, {}, Mode::Pk);
  h.scene->playerPos = engine::GameObject::Create("LeftBranch");
  h.scene->playerPos->transform()->SetPosition({-3, 1, 0});
  h.scene->enemyPos = engine::GameObject::Create("RightBranch");
  h.scene->enemyPos->transform()->SetPosition({3, 1, 0});
  // Out of reach of each other, so both walk at 2 a second every frame.
  auto player = h.AddFighter(Camp::PLAYER, {-4, 0, 0}, 60, 1);
  auto enemy = h.AddFighter(Camp::ENEMY, {4, 0, 0}, 60, 1);
  for (auto& u : {player, enemy}) {
    u->AttributeComponent().SetAbilityByType(AttributeType::AttackRange, 0.5f);
    u->AttributeComponent().SetAbilityByType(AttributeType::MoveSpeed, 2);
  }
  h.scene->playerData = player;
  h.scene->enemyData = enemy;
  h.StartFight();
  const float step = 2.f / 64;
  for (int i = 0; i < 128; ++i) {
    h.StepFrame();
    // Each frame starts back on the branch and ends one walking step from it, never more.
    ASSERT_NEAR(player->mPos.x, -3 + step, 1e-5f) << "frame " << i;
    ASSERT_NEAR(enemy->mPos.x, 3 - step, 1e-5f) << "frame " << i;
    ASSERT_NEAR(player->mPos.y, 1, 1e-5f);
  }
  EXPECT_EQ(PkManager::Instance()->mBattleState, BattleState::COMMON);
}

// A PK fighter with the shipped throwing attack: its bullets join the PK manager's list, which
// is the one stepped, so they fly and hit; none lands in the chapter manager's list.
TEST_F(DuelPkBattleTest, PkBulletsFlyAndHitInThePkFight) {
  Reset();
  backend().SetFrameSeconds(1.f / 64);
  ASSERT_TRUE(PreloadShippedSkills(backend(), {"CommonShoot8"}));
  BattleHarness h(backend(), 8, {}, Mode::Pk);
  h.scene->playerPos = engine::GameObject::Create("LeftBranch");
  h.scene->playerPos->transform()->SetPosition({-3, 1, 0});
  h.scene->enemyPos = engine::GameObject::Create("RightBranch");
  h.scene->enemyPos->transform()->SetPosition({3, 1, 0});
  auto& m = *PkManager::Instance();
  std::shared_ptr<BattleUnitObjectData> fighters[2];
  for (int i = 0; i < 2; ++i) fighters[i] = OneOnOneFighter(h, i == 0 ? Camp::PLAYER : Camp::ENEMY, 1000);
  fighters[0]->AddBaseAttackSkillById("CommonShoot8");
  h.scene->playerData = fighters[0];
  h.scene->enemyData = fighters[1];
  h.StartFight();
  std::shared_ptr<BattleBaseObjectData> bullet;
  engine::Vec3 firstSeen{};
  bool moved = false;
  for (int i = 0; i < 64 * 3; ++i) {
    h.StepFrame();
    for (auto& d : BattleManager::Instance()->mBattleObjectList) EXPECT_NE(d->mBaseType, BattleBaseObjectType::BULLET);
    if (!bullet)
      for (auto& d : m.mBattleObjectList)
        if (d->mBaseType == BattleBaseObjectType::BULLET) {
          bullet = d;
          firstSeen = d->mPos;
        }
    if (bullet && bullet->mPos.x != firstSeen.x) moved = true;
  }
  ASSERT_NE(bullet, nullptr) << "the attack fired";
  EXPECT_TRUE(moved);
  EXPECT_LT(fighters[1]->GetCurHp(), 1000);
  EXPECT_GT(h.transcript.Count("damage " + std::to_string(fighters[1]->mUniqueKey)), 0);
}

TEST_F(DuelPkBattleTest, BuffSearchesInADuelOrPkStayOnThatFightsUnits) {
  for (Mode mode : {Mode::Deul, Mode::Pk}) {
    SCOPED_TRACE(static_cast<int>(mode));
    Reset();
    BattleHarness h(backend(), 1, {}, mode);
    // A hurt player unit in the chapter manager's list must not be found.
    auto stray = std::make_shared<BattleUnitObjectData>();
    stray->Init();
    stray->mBaseType = BattleBaseObjectType::UNIT;
    stray->mCampType = Camp::PLAYER;
    BattleManager::Instance()->AddBattleObjectData(stray);
    stray->AttributeComponent().SetAbilityByType(AttributeType::MaxHp, 100);
    stray->AttributeComponent().SetAbilityByType(AttributeType::Hp, 1);

    auto caster = h.AddFighter(Camp::PLAYER, {0, 0, 0}, 100, 1);
    auto mate = h.AddFighter(Camp::PLAYER, {1, 0, 0}, 100, 1);
    mate->AttributeComponent().SetAbilityByType(AttributeType::Hp, 50);
    for (EffectTargetType kind : {EffectTargetType::AllTeammateInRange, EffectTargetType::HeaviestInjuryTeammate}) {
      auto config = std::make_shared<SkillConfig_CommonBuff>();
      config->mBehindShakeTime = 0;
      auto entry = std::make_shared<AttributeBuffData>();
      entry->mEffectTargetType = kind;
      entry->mEffectTargetRange = 5;
      config->mAttributeBuffDataList = {entry};
      auto e = std::make_shared<BattleCommonBuffExecution>();
      e->InitByConfig(config, 1);
      e->Creater(caster);
      e->SetParameter(ParamMap{});
      const auto targets = e->GetEffectTargets(*entry);
      ASSERT_FALSE(targets.empty());
      for (const auto& t : targets) EXPECT_NE(t, stray);
      if (kind == EffectTargetType::HeaviestInjuryTeammate) {
        EXPECT_EQ(targets.front(), mate);
      }
    }
  }
}

// A duel scene with its two markers at x = -6 and 6 and both fighters, stepped by hand.
class DuelWalkTest : public BattlefieldTest {
 protected:
  void SetUp() override {
    BattlefieldTest::SetUp();
    running = engine::GameObject::Create("RunningManager")->AddComponent<RunningManager>();
    running->IsDeulFight = true;
    scene = engine::GameObject::Create("DeulScene")->AddComponent<HeadlessBattleScene>();
    scene->mode = Mode::Deul;
    scene->playerBoundary = engine::GameObject::Create("PlayerBoundary");
    scene->playerBoundary->transform()->SetPosition({-6, 0, 0});
    scene->enemyBoundary = engine::GameObject::Create("EnemyBoundary");
    scene->enemyBoundary->transform()->SetPosition({6, 0, 0});
    DeulManager::Instance()->mScene = scene;
    DeulManager::Instance()->Init();
    player = scene->playerData = Fighter(Camp::PLAYER, -3);
    enemy = scene->enemyData = Fighter(Camp::ENEMY, 3);
  }
  static std::shared_ptr<BattleUnitObjectData> Fighter(Camp camp, float x) {
    auto u = std::make_shared<BattleUnitObjectData>();
    u->Init();
    u->mBaseType = BattleBaseObjectType::UNIT;
    u->mCampType = camp;
    u->SetPos(x, 0, 0);
    DeulManager::Instance()->AddBattleObjectData(u);
    return u;
  }
  RunningManager* running = nullptr;
  HeadlessBattleScene* scene = nullptr;
  std::shared_ptr<BattleUnitObjectData> player, enemy;
};

TEST_F(DuelWalkTest, OpponentChoosesAWalkAndIgnoresItsChoicesUntilTheWalkEnds) {
  engine::Random::InitState(9);
  // No ace skill and the attack wait running: only a walk can be chosen.
  enemy->UpdateAI(0.125f);
  EXPECT_TRUE(enemy->mCurWantAction == "Forward" || enemy->mCurWantAction == "Back") << enemy->mCurWantAction;
  ASSERT_TRUE(enemy->mIsWantMove);
  const float walk = enemy->mIsWantMoveTimer;
  EXPECT_GE(walk, 1);
  EXPECT_LE(walk, 2);
  EXPECT_FLOAT_EQ(enemy->mDeulBaseAttackTimer, 1.375f);
  const float dir = enemy->mDeulMoveDir == 0 ? -1.f : 1.f;  // the opponent's forward is -x
  int steps = 0;
  while (enemy->mIsWantMove && steps < 100) {
    enemy->UpdateAI(0.125f);
    ++steps;
  }
  // Walking 1 unit a second, for as many steps as the timer lasted; the step that ends it stands.
  EXPECT_EQ(steps, static_cast<int>(std::ceil(walk / 0.125f)));
  EXPECT_NEAR(enemy->mPos.x, 3 + dir * 0.125f * (steps - 1), 1e-4f);

  // The player's fighter chooses nothing outside automatic fight, and does in it.
  player->UpdateAI(0.125f);
  EXPECT_EQ(player->mCurWantAction, "");
  DeulManager::Instance()->mIsAutoFight = true;
  player->UpdateAI(0.125f);
  EXPECT_NE(player->mCurWantAction, "");
  // The tutorial freezes the opponent's choice and walk.
  DeulManager::Instance()->mIsGuideStart = true;
  enemy->mIsWantMove = false;
  enemy->mCurWantAction.clear();
  enemy->mIsDeulMove = true;
  enemy->UpdateAI(0.125f);
  EXPECT_EQ(enemy->mCurWantAction, "");
  EXPECT_FALSE(enemy->mIsDeulMove);
}

TEST_F(DuelWalkTest, WithTheAceCoolingAndTheAttackWaitRunningForwardComesOn51Of101Draws) {
  ASSERT_TRUE(PreloadShippedSkills(backend(), {"DeulNormalAttack1", "DeulNormalAttack2", "DeulSkill1"}));
  enemy->AddDeulBaseAttackSkillById("DeulNormalAttack1", 1);
  enemy->AddDeulBaseAttackSkillById("DeulNormalAttack2", 2);
  ASSERT_TRUE(enemy->AddSuperSkillById("DeulSkill1"));
  // Each draw of the weighted pick, seen through the choice it makes: the same seed gives the
  // draw first, then the opponent's step.
  std::set<int64_t> forward, back;
  for (uint32_t seed = 1; forward.size() + back.size() < 101 && seed < 20000; ++seed) {
    enemy->mAceSkill->mCooldownTime = 5;
    enemy->mDeulBaseAttackTimer = 1;
    enemy->mIsWantMove = false;
    enemy->mCurWantAction.clear();
    engine::Random::InitState(seed);
    const int64_t draw = RandomHelper::DrawUpToSum({50, 50});
    engine::Random::InitState(seed);
    enemy->UpdateAI(0.125f);
    ASSERT_TRUE(enemy->mCurWantAction == "Forward" || enemy->mCurWantAction == "Back") << enemy->mCurWantAction;
    (enemy->mCurWantAction == "Forward" ? forward : back).insert(draw);
  }
  EXPECT_EQ(forward.size(), 51u);
  EXPECT_EQ(back.size(), 50u);
  EXPECT_EQ(*forward.rbegin(), 50) << "draws 0 to 50 walk forward";
  EXPECT_EQ(*back.begin(), 51) << "draws 51 to 100 walk back";
}

TEST_F(DuelWalkTest, HitsStunAndSlideInsideTheMarkersAndASecondHitRestarts) {
  player->SetPos(-5, 0, 0);
  player->StartDeulOnhurt(2, 0.5f);
  EXPECT_TRUE(player->mIsDeulOnhurt);
  EXPECT_FLOAT_EQ(player->mDeulOnhurtNeedTimer, 1.5f);
  EXPECT_FLOAT_EQ(player->mDeulOnhurtTarPos.x, -6);  // -5 - 2.5, held at the player's marker
  player->UpdateDeulOnhurt(0.25f);
  EXPECT_FLOAT_EQ(player->mPos.x, -5.5f);  // 2 units a second
  player->UpdateDeulOnhurt(0.5f);
  EXPECT_FLOAT_EQ(player->mPos.x, -6);
  EXPECT_TRUE(player->mIsDeulMoveFinish);
  EXPECT_FALSE(player->CanDeulBaseAttack());  // stunned

  enemy->StartDeulOnhurt(0.5f, 0);
  EXPECT_FLOAT_EQ(enemy->mDeulOnhurtTarPos.x, 4);  // away from the player: +x
  enemy->UpdateDeulOnhurt(0.25f);
  enemy->StartDeulOnhurt(0.5f, 0);  // again, mid-slide: from where it stands
  EXPECT_FLOAT_EQ(enemy->mDeulOnhurtTimer, 0);
  EXPECT_FLOAT_EQ(enemy->mDeulOnhurtTarPos.x, 4.5f);
  enemy->UpdateDeulOnhurt(1);  // stun over (1 s), slide done
  EXPECT_FALSE(enemy->mIsDeulOnhurt);
  EXPECT_FLOAT_EQ(enemy->mPos.x, 4.5f);
}

TEST_F(DuelWalkTest, BaseAttacksAlternateAndRestartTheWait) {
  player->mDeulBaseAttackTimer = 0;
  EXPECT_TRUE(player->CanDeulBaseAttack());
  player->StartDeulBaseAttack(ParamMap{{"MoveDir", 0.f}});
  EXPECT_EQ(player->mCurDeulBaseAttack, 2);
  EXPECT_FLOAT_EQ(player->mDeulBaseAttackTimer, 3);
  EXPECT_FALSE(player->CanDeulBaseAttack());
  player->StartDeulBaseAttack(ParamMap{});
  EXPECT_EQ(player->mCurDeulBaseAttack, 1);
  player->mDeulBaseAttackTimer = 0.1f;
  player->UpdateAI(0.125f);
  EXPECT_EQ(player->mDeulBaseAttackTimer, 0);  // counted down to 0, not below
  player->mCurDeulBaseAttack = 7;
  player->ChangeDeulBaseAttack();
  EXPECT_EQ(player->mCurDeulBaseAttack, 1);
}

}  // namespace
}  // namespace game::testing
