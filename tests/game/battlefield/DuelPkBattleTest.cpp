// Whole duel and PK fights through the headless scene on fixed seeds: the delayed result dialog,
// the PK branch pinning and slide, and buff searches on the running fight's own units.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "BattleHarness.hpp"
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

}  // namespace
}  // namespace game::testing
