// Whole duel and PK fights through the headless scene on fixed seeds: the delayed result dialog,
// the PK branch pinning and slide, and buff searches on the running fight's own units.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iostream>

#include "BattleHarness.hpp"
#include "BattlefieldTestBase.hpp"
#include "game/battlefield/BattleCommonBuffExecution.hpp"
#include "game/battlefield/SkillConfig_CommonBuff.hpp"
#include "game/model/UserModel.hpp"
#include "tests/game/staticdata/TableFixture.hpp"

namespace game::testing {
namespace {

using Camp = BattleObjectCampType;
using Mode = HeadlessBattleScene::Mode;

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

TEST_F(DuelPkBattleTest, ResultNamesMinusOneWithoutAnOwnedMantisElseTheFirst) {
  Reset();
  BattleHarness h(backend(), 3, {}, Mode::Pk);
  h.scene->chapter->chapterID = 4;
  h.scene->chapter->battleType = BattleType::OneByOne;
  h.scene->chapter->dungeonID = 9;
  auto& m = *PkManager::Instance();
  m.mBattleResult = 1;
  auto p = m.DeulResultParameters();
  ASSERT_EQ(p->size(), 5u);
  EXPECT_TRUE(std::any_cast<bool>(p->at("isWin")));
  EXPECT_EQ(std::any_cast<int64_t>(p->at("mantisUid")), -1);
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
