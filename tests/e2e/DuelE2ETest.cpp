// A duel played from the arena entry, headless on the shipped data: the arena dialog starts the
// first level with a chosen mantis, the duel scene loads with both fighters, the skill pick starts
// the fight, the hand controls and then auto mode fight it to its end, the result dialog opens 2
// battle seconds later and its claim returns to the main scene with the arena advanced on a win.
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "game/battle/ChapterEndDialog.hpp"
#include "game/battle/ChapterRandomTalentDialog.hpp"
#include "game/battlefield/DeulManager.hpp"
#include "game/heroes/ArenaDialog.hpp"
#include "game/model/RunningManager.hpp"
#include "game/model/GameFunction.hpp"
#include "game/modes/DuelScene.hpp"
#include "game/modes/PkScene.hpp"
#include "game/battlefield/PkManager.hpp"
#include "game/staticdata/StaticSkill.hpp"
#include "game/ui/DialogManager.hpp"
#include "tests/e2e/GameE2EFixture.hpp"

namespace game::testing {
namespace {

class DuelE2ETest : public GameE2ETest {
 protected:
  void TearDown() override {
    GameE2ETest::TearDown();
    DeulManager::ResetInstance();
    PkManager::ResetInstance();
  }
  template <class D>
  static D* Find(std::string_view path) {
    return DialogManager::Instance ? dynamic_cast<D*>(DialogManager::Instance->FindDialog(std::string(path))) : nullptr;
  }
};

TEST_F(DuelE2ETest, ArenaLevelOneFromTheEntryToTheResultAndBack) {
  engine::UseRealGlyphWidths();
  engine::LogCapture log;
  DeulManager::ResetInstance();
  ReachMainScene();
  UserModel* user = UserModel::Instance();
  ASSERT_FALSE(user->mMyMantisInfos.empty());
  user->mChapterID = 21;  // past the arena's first preface level
  const int32_t level = user->mOneByOneLevelID;
  ASSERT_EQ(level, 20001);
  user->mOneByOneOnWarMantisUID = user->mMyMantisInfos.begin()->first;

  DialogManager::CreateDialog(std::string(OneByOneDialog::Path), std::make_shared<ParamMap>(), nullptr);
  ASSERT_TRUE(StepUntil([] { return Find<OneByOneDialog>(OneByOneDialog::Path) != nullptr; }));
  backend->Step(10);
  Find<OneByOneDialog>(OneByOneDialog::Path)->ButtonClick("start");
  ASSERT_TRUE(StepUntil([] { return InScene(Constant::DeulScene) && DeulScene::Instance; }));
  EXPECT_TRUE(RunningManager::Instance->IsDeulFight);
  ASSERT_TRUE(StepUntil([] {
    DeulScene* s = DeulScene::Instance;
    return s && s->mPlayerData && s->mEnemyData && Find<ChapterRandomTalentDialog>(Constant::ChapterRandomTalentDialog);
  }));
  backend->Step(60);  // the mask opens, the pick's cards come in
  DeulScene* scene = DeulScene::Instance;
  DeulManager* m = DeulManager::Instance();
  EXPECT_EQ(m->mBattleState, BattleState::BATTLE_START);
  EXPECT_EQ(scene->mCurBattleChapterData->battleType, BattleType::OneByOne);
  Shoot("e2e_duel_pick.png");

  auto* pick = Find<ChapterRandomTalentDialog>(Constant::ChapterRandomTalentDialog);
  ASSERT_FALSE(pick->mChapterTalentItems.empty());
  ChapterTalentItem* card = pick->mChapterTalentItems[0].get();
  ASSERT_NE(card, nullptr);
  const std::string skillID = card->mSkillID;
  card->ButtonClick();
  backend->Step(2);
  EXPECT_EQ(m->mBattleState, BattleState::COMMON);
  ASSERT_NE(scene->mPlayerData->mAceSkill, nullptr);
  EXPECT_EQ(scene->mPlayerData->mAceSkill->mSkillId, StaticDataInterface::Skill.GetSkill(skillID)->Profiles);

  // A few moves by hand: walk forward, strike, cast the picked skill.
  const float startX = scene->mPlayerData->mPos.x;
  scene->ControllAnimPointDrag(50, 0);
  backend->Step(30);
  scene->ControllAnimPointUp(50, 0);
  EXPECT_GT(scene->mPlayerData->mPos.x, startX);
  ASSERT_TRUE(backend->StepUntil([&] { return scene->mPlayerData->CanDeulBaseAttack(); }, 600));
  scene->OnClick("NormalAttack");
  EXPECT_GT(scene->mPlayerData->mDeulBaseAttackTimer, 0);
  scene->OnClick("Skill");
  backend->Step(40);
  Shoot("e2e_duel_fight.png");

  // The rest on auto at double speed.
  scene->OnClick("Auto");
  EXPECT_EQ(m->mTimeScale, 2);
  EXPECT_FALSE(scene->mPlayerControllObject->activeSelf());
  ASSERT_TRUE(backend->StepUntil([m] { return m->mBattleState == BattleState::BATTLE_OVER; }, 60 * 600));
  const bool won = m->GetNotDeadBattleEnemyNum() == 0;
  EXPECT_EQ(Find<ChapterEndDialog>(Constant::ChapterEndDialog), nullptr);  // 2 battle seconds later
  ASSERT_TRUE(StepUntil([] { return Find<ChapterEndDialog>(Constant::ChapterEndDialog) != nullptr; }));
  backend->Step(60);
  auto* result = Find<ChapterEndDialog>(Constant::ChapterEndDialog);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->mIsWin, won);
  Shoot("e2e_duel_result.png");

  result->GetRewardButtonClick(1);
  ASSERT_TRUE(StepUntil([] { return InScene(Constant::MainScene) && MainSceneCurrencyBar::Instance; }));
  EXPECT_EQ(DeulScene::Instance, nullptr);
  EXPECT_FALSE(RunningManager::Instance->IsDeulFight);
  EXPECT_EQ(user->mOneByOneLevelID, won ? level + 1 : level);
  for (const auto& e : log.entries()) EXPECT_NE(e.type, engine::LogType::Exception) << e.text;
  // Auto mode carries over to the next duel of this run.
  EXPECT_TRUE(m->mIsAutoFight);
}

// No screen opens the PK: it runs when opened with a set-up, starts by itself 2 s in, and ends
// on the result dialog.
TEST_F(DuelE2ETest, PkOpenedWithAnArenaSetUpStartsByItselfAndEnds) {
  engine::UseRealGlyphWidths();
  engine::LogCapture log;
  PkManager::ResetInstance();
  ReachMainScene();
  UserModel* user = UserModel::Instance();
  auto setup = GameFunction::GenerateBattleData(20001, user->mMyMantisInfos.begin()->first, -1);
  ASSERT_NE(setup, nullptr);
  ASSERT_TRUE(PkManager::Instance()->OpenPkScene(setup));
  ASSERT_TRUE(StepUntil([] { return InScene(Constant::PkScene) && PkScene::Instance && PkScene::Instance->mPlayerData &&
                                    PkScene::Instance->mEnemyData; }));
  PkScene* scene = PkScene::Instance;
  PkManager* m = PkManager::Instance();
  EXPECT_EQ(m->mBattleState, BattleState::BATTLE_START);
  backend->Step(30);
  Shoot("e2e_pk_start.png");
  ASSERT_TRUE(backend->StepUntil([m] { return m->mBattleState == BattleState::COMMON; }, 200));
  EXPECT_FALSE(scene->mButtonFightObject->activeSelf());
  EXPECT_FLOAT_EQ(scene->mCurCameraOrthographicSize, 9);
  backend->Step(90);
  Shoot("e2e_pk_fight.png");
  ASSERT_TRUE(backend->StepUntil([m] { return m->mBattleState == BattleState::BATTLE_OVER; }, 60 * 600));
  ASSERT_TRUE(StepUntil([] { return Find<ChapterEndDialog>(Constant::ChapterEndDialog) != nullptr; }));
  backend->Step(60);
  Shoot("e2e_pk_result.png");
  for (const auto& e : log.entries()) EXPECT_NE(e.type, engine::LogType::Exception) << e.text;
}

}  // namespace
}  // namespace game::testing
