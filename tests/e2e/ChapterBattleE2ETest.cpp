// A chapter battle played from the main scene, headless on the shipped data: chapter level 1
// through the start action, the battle scene loads with both camps on their grids, "Fight",
// and the fight runs to its end with the result dialog asked for.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include "engine/assets/AssetCatalogue.hpp"
#include "engine/backend/headless/Headless.hpp"
#include "engine/backend/sdl/Screenshot.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/save/SaveFile.hpp"
#include "engine/ui/Widgets.hpp"
#include "game/battle/BattleScene.hpp"
#include "game/battle/ChapterMapDialog.hpp"
#include "game/battle/ButtonFormationCtr.hpp"
#include "game/battle/ChapterMantisDialog.hpp"
#include "game/battle/ChapterEndDialog.hpp"
#include "game/battlefield/BattleManager.hpp"
#include "game/breeding/BreedManager.hpp"
#include "game/core/Constant.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/PlayerPrefsEx.hpp"
#include "game/core/SceneTransitionHooks.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/ModelSeams.hpp"
#include "game/model/UserModel.hpp"
#include "game/platform/LoginDialog.hpp"
#include "game/platform/NetManager.hpp"
#include "game/platform/RemoteDataManager.hpp"
#include "game/start/GameBoot.hpp"
#include "game/start/MainScene.hpp"
#include "game/start/StartScene.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/LoadingComponent.hpp"
#include "game/ui/PopComponent.hpp"
#include "game/ui/UiHooks.hpp"
#include "tests/e2e/GameE2EFixture.hpp"
#include "tests/engine/save/TempDir.hpp"
#include "tests/engine/net/FreePort.hpp"

namespace game::testing {
namespace {

class ChapterBattleE2ETest : public GameE2ETest {
 protected:
  static int Views(BattleObjectCampType camp) {
    int n = 0;
    for (auto& d : BattleManager::Instance()->mBattleObjectList)
      if (auto* u = dynamic_cast<BattleUnitObjectData*>(d.get());
          u && u->mCampType == camp && u->mBaseType == BattleBaseObjectType::UNIT && u->BattleBaseObjectUnit())
        ++n;
    return n;
  }

};

TEST_F(ChapterBattleE2ETest, ChapterOneLoadsFightsEndsOnTheResultAndReturnsToTheMainScene) {
  engine::UseRealGlyphWidths();
  engine::LogCapture log;
  ReachMainScene();
  UserModel* user = UserModel::Instance();
  ASSERT_EQ(user->mChapterID, 1);
  ASSERT_FALSE(user->mMyMantisInfos.empty());
  // Past the first tutorial group: the scene fills the lineup itself.
  user->mFinishedGuideGroupList.push_back(13);

  std::shared_ptr<BattleChapterData> setup;
  ApiHelper::StartBattle(1, [&](int32_t code, const std::shared_ptr<BattleChapterData>& data) {
    ASSERT_EQ(code, 0);
    setup = data;
    EXPECT_TRUE(BattleManager::OpenBattleScene(data));
  });
  ASSERT_NE(setup, nullptr);
  ASSERT_TRUE(StepUntil([] { return InScene(Constant::BattleScene) && BattleScene::Instance; }));
  ASSERT_TRUE(StepUntil([] { return BattleScene::Instance->mIsInitFinish; }));
  backend->Step(60);  // the mask opens and the camera settles
  BattleScene* scene = BattleScene::Instance;
  BattleManager* m = BattleManager::Instance();
  EXPECT_EQ(m->mBattleState, BattleState::BATTLE_START);
  // Chapter 1 is a 2 x 2 grid: four cells on, the camera at 7.7, the lineup filled to three.
  int active = 0;
  for (auto* cell : scene->FormationCells(true)) active += cell->mIsActive;
  EXPECT_EQ(active, 4);
  EXPECT_FLOAT_EQ(scene->mCurCameraOrthographicSize, 7.7f);
  EXPECT_EQ(static_cast<int>(user->mBattleMantisPostions.size()),
            std::min<int>(3, static_cast<int>(user->mMyMantisInfos.size())));
  EXPECT_GT(Views(BattleObjectCampType::PLAYER), 0);
  EXPECT_EQ(Views(BattleObjectCampType::ENEMY), static_cast<int>(setup->enemyMantisInfos.size()));
  Shoot("e2e_battle_prefight.png");

  // The lineup dialog over the pre-fight screen: a withdrawn mantis loses its unit, fielding it
  // again brings one back; closing slides the panels out and hides the formation reminder.
  scene->OnClick("Formation");
  backend->Step(30);
  auto* lineupDialog =
      dynamic_cast<ChapterMantisDialog*>(DialogManager::Instance->FindDialog(std::string(Constant::ChapterMantisDialog)));
  ASSERT_NE(lineupDialog, nullptr);
  Shoot("e2e_battle_lineup.png");
  const int fieldedViews = Views(BattleObjectCampType::PLAYER);
  const int64_t first = user->mBattleMantisPostions.front()->uid;
  lineupDialog->mNormalMantisScrollView->MantisWidgetClick(first, 0);
  backend->Step(2);
  EXPECT_EQ(Views(BattleObjectCampType::PLAYER), fieldedViews - 1);
  lineupDialog->mNormalMantisScrollView->MantisWidgetClick(first, 0);
  backend->Step(2);
  EXPECT_EQ(Views(BattleObjectCampType::PLAYER), fieldedViews);
  lineupDialog->ButtonClick("Close");
  backend->Step(30);
  EXPECT_FALSE(DialogManager::IsDialogExist(std::string(Constant::ChapterMantisDialog)));
  auto* reminder = scene->gameObject()->GetComponentInChildren<ButtonFormationCtr>(true);
  ASSERT_NE(reminder, nullptr);
  EXPECT_FALSE(reminder->mRemainObj->activeSelf());

  scene->OnClick("Fight");
  if (m->mBattleState == BattleState::BATTLE_START) Acknowledge();  // "still room" popup
  EXPECT_EQ(m->mBattleState, BattleState::COMMON);
  EXPECT_FALSE(scene->mPositionRoot->activeSelf());
  backend->Step(120);
  Shoot("e2e_battle_fight.png");

  // The fastest rate keeps the run short (the shipped attack speeds keep each base attack's own
  // cooldown of about a second).
  m->mBattleTimeRate = 3;
  ASSERT_TRUE(backend->StepUntil([m] { return m->mBattleState == BattleState::BATTLE_OVER; }, 60 * 600));
  EXPECT_TRUE(m->mIsGameOver);
  backend->Step(30);  // the result dialog's load answers
  EXPECT_TRUE(m->GetNotDeadBattlePlayerNum() == 0 || m->GetNotDeadBattleEnemyNum() == 0);

  // The result dialog claims through the level's end action and returns to the main scene.
  auto* result = dynamic_cast<ChapterEndDialog*>(DialogManager::Instance->FindDialog(std::string(Constant::ChapterEndDialog)));
  ASSERT_NE(result, nullptr);
  const bool won = m->GetNotDeadBattleEnemyNum() == 0;
  EXPECT_EQ(result->mIsWin, won);
  Shoot("e2e_battle_result.png");
  std::map<std::string, int64_t> expected;
  for (const auto& g : GameFunction::GetEndChapterReward(1))
    expected[g->ID] = user->GetPropCount(g->ID) + (won ? g->count : 0);
  result->GetRewardButtonClick(1);
  ASSERT_TRUE(StepUntil([] { return InScene(Constant::MainScene) && MainSceneCurrencyBar::Instance; }));
  EXPECT_FALSE(DialogManager::IsDialogExist(std::string(Constant::ChapterEndDialog)));
  EXPECT_EQ(user->mChapterID, won ? 2 : 1);
  for (const auto& [id, count] : expected) EXPECT_EQ(user->GetPropCount(id), count) << id;
  for (const auto& e : log.entries()) EXPECT_NE(e.type, engine::LogType::Exception) << e.text;
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Two chapter levels won in a row from the chapter map: each start from the panel loads the
// battle, the enemies fall, the claim returns to the main scene with the map reopened, and the
// map's route shows the next level as the current one.
TEST_F(ChapterBattleE2ETest, TwoLevelsWonInARowFromTheChapterMapAdvanceItsRoute) {
  engine::UseRealGlyphWidths();
  engine::LogCapture log;
  ReachMainScene();
  UserModel* user = UserModel::Instance();
  ASSERT_EQ(user->mChapterID, 1);
  user->mFinishedGuideGroupList.push_back(13);
  auto map = [] {
    return dynamic_cast<ChapterMapDialog*>(DialogManager::Instance->FindDialog(std::string(ChapterMapDialog::Path)));
  };
  DialogManager::CreateDialog(std::string(ChapterMapDialog::Path), std::make_shared<ParamMap>(), nullptr);
  ASSERT_TRUE(StepUntil([&] { return map() != nullptr; }));
  backend->Step(5);

  // The stage of the one point shown as current on the first chapter's route, by the name the
  // battle calls it ("1-2"), read back as its number on the route (0: none or several).
  auto currentPoint = [&]() -> int {
    ChapterMsgDialog* panel = map() ? map()->mChapterMsgDialog.get() : nullptr;
    RoadCtr* road = panel && !panel->mRoadCtrs.empty() ? panel->mRoadCtrs[0].get() : nullptr;
    if (!road || !road->Line()) return 0;
    int shown = 0, number = 0;
    for (auto& slot : road->Line()->mPointParents)
      for (int i = 0; slot && i < slot->childCount(); ++i)
        if (auto* p = slot->GetChild(i)->gameObject()->GetComponent<Point>(); p && p->mPointTxt->gameObject()->activeSelf()) {
          ++shown;
          const std::string& name = p->mPointTxt->text;
          number = name.rfind("1-", 0) == 0 ? std::stoi(name.substr(2)) : -1;
        }
    return shown == 1 ? number : 0;
  };

  for (int32_t level = 1; level <= 2; ++level) {
    SCOPED_TRACE(level);
    ChapterMsgDialog* panel = map()->mChapterMsgDialog.get();
    ASSERT_TRUE(panel && panel->gameObject()->activeInHierarchy());
    EXPECT_EQ(currentPoint(), level);
    if (level == 2) {
      backend->Step(90);  // the transition mask opens
      Shoot("e2e_chapter_map_after_win.png");
    }

    panel->ButtonClick("StartChapter");
    ASSERT_TRUE(StepUntil([] { return InScene(Constant::BattleScene) && BattleScene::Instance; }));
    EXPECT_EQ(map(), nullptr);
    ASSERT_TRUE(StepUntil([] { return BattleScene::Instance->mIsInitFinish; }));
    backend->Step(60);
    BattleManager* m = BattleManager::Instance();
    BattleScene::Instance->OnClick("Fight");
    if (m->mBattleState == BattleState::BATTLE_START) Acknowledge();
    ASSERT_EQ(m->mBattleState, BattleState::COMMON);
    backend->Step(10);
    // The enemies fall: the fight ends as a win.
    for (auto& d : m->mBattleObjectList)
      if (auto* u = dynamic_cast<BattleUnitObjectData*>(d.get());
          u && u->mCampType == BattleObjectCampType::ENEMY && u->mBaseType == BattleBaseObjectType::UNIT)
        u->Dead();
    ASSERT_TRUE(backend->StepUntil([m] { return m->mBattleState == BattleState::BATTLE_OVER; }, 60 * 60));
    backend->Step(30);
    auto* result = dynamic_cast<ChapterEndDialog*>(DialogManager::Instance->FindDialog(std::string(Constant::ChapterEndDialog)));
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(result->mIsWin);
    result->GetRewardButtonClick(1);
    ASSERT_TRUE(StepUntil([&] { return InScene(Constant::MainScene) && MainSceneCurrencyBar::Instance && map(); }));
    backend->Step(10);
    EXPECT_EQ(user->mChapterID, level + 1);
  }
  EXPECT_EQ(map()->mChapterMsgDialog->mCurChapterParagraphID, 0);
  EXPECT_EQ(currentPoint(), 3);
  for (const auto& e : log.entries()) EXPECT_NE(e.type, engine::LogType::Exception) << e.text;
}

}  // namespace
}  // namespace game::testing
