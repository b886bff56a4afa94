// The lineup dialog drawn to PNG over a field-coloured backdrop: the normal tab with fielded,
// same-name and barred cells, and the hero tab.
#include <gtest/gtest.h>

#include "engine/ui/Graphic.hpp"
#include "game/battle/ChapterMantisDialog.hpp"
#include "game/core/SceneHelper.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticMantisHero.hpp"
#include "game/staticdata/StaticRestrictions.hpp"
#include "game/staticdata/StaticUnlock.hpp"
#include "game/widgets/SmallControls.hpp"
#include "tests/game/ui/ScreenshotShots.hpp"
#include "tests/game/widgets/MantisInfoFixture.hpp"

namespace game::testing {
namespace {

// Supplies the tables, the scene parameter and the backdrop that both pictures need; each test
// then fields its own lineup, opens the dialog and shoots it.
class ChapterMantisScreenshotTest : public MantisInfoTest {
 protected:
  void SetTables() override {
    MantisInfoTest::SetTables();
    // SetUp opens the dialog on level 2001, the row that names the NoRanged restriction defined
    // below.
    Set(StaticDataInterface::Chapter,
        {{{"LevelId", "1001"}, {"BattleGrids", "4;2"}, {"BattleMantisNum", "6"}, {"HeroMantisNum", "2"}},
         {{"LevelId", "2001"}, {"Restrictions", "NoRanged"}}});
    Set(StaticDataInterface::Restrictions, {{{"Key", "NoRanged"}, {"DisableCareerTendency", "103"}}});
    Set(StaticDataInterface::MantisHero,
        {{{"Id", "Hero1"}, {"Name", "Hero"}, {"Icon", "h101"}, {"Quality", "3"}, {"CareerTendency", "2"}}});
    // With Parameter 0 the hero feature waits for no progress, so the hero tab can be shown for a
    // fresh user.
    Set(StaticDataInterface::Unlock, {{{"Key", "HeroMantisUnlock"}, {"Type", "1"}, {"Parameter", "0"}}});
  }
  void SetUp() override {
    MantisInfoTest::SetUp();
    RegisterChapterMantisTypes();
    engine::UseRealGlyphWidths();
    auto* bg = engine::GameObject::CreateWith<engine::RectTransform>("Backdrop", canvas->transform());
    // Siblings draw in order, so the backdrop has to come first or it would cover the dialog.
    bg->transform()->SetSiblingIndex(0);
    static_cast<engine::RectTransform*>(bg->transform())->SetSizeDelta({1080, 1920});
    bg->AddComponent<engine::Image>()->color = {0.30f, 0.42f, 0.28f, 1};
    auto data = std::make_shared<BattleChapterData>();
    data->chapterID = 2001;
    auto p = std::make_shared<ParamMap>();
    (*p)["battleData"] = data;
    // Open passes no parameters of its own; the chapter is handed over through this shared scene
    // parameter, so it must be set before the dialog is created.
    SceneHelper::SetParameter(p);
  }
  void TearDown() override {
    // The parameter is static and outlives the fixture, so it is cleared to keep this battle out
    // of the next test.
    SceneHelper::SetParameter(nullptr);
    MantisInfoTest::TearDown();
  }
  // Fields one mantis at grid position (px, py). Both tests call it before Open, so the first
  // layout already includes the lineup.
  static void Place(int64_t uid, int px, int py) {
    MantisWarPositionInfo e;
    e.uid = uid;
    e.px = px;
    e.py = py;
    ApiHelper::AddBattleMantisPosition(e);
  }
  ChapterMantisDialog* Open() {
    DialogManager::CreateDialog(std::string(Constant::ChapterMantisDialog), nullptr, nullptr);
    RunFor(0.5f);
    // Gives null when no dialog of this type is found, hence the callers' assertions.
    return dynamic_cast<ChapterMantisDialog*>(
        DialogManager::Instance->FindDialog(std::string(Constant::ChapterMantisDialog)));
  }
};

TEST_F(ChapterMantisScreenshotTest, NormalTab) {
  auto a = Own("M1", 12000, 107), b = Own("M2", 8800, 105), c = Own("M3", 5400, 103), d = Own("M4", 2100, 101);
  c->GetRealData()->career = 3;  // barred in this battle
  Place(a->uid, 2, 0);
  Place(b->uid, 3, 0);
  ASSERT_NE(Open(), nullptr);
  ShootPng("lineup_normal_tab.png");
}

TEST_F(ChapterMantisScreenshotTest, HeroTab) {
  const int64_t h1 = user->AddHeroMantis("Hero1");
  // A second copy of the same hero, left unfielded, gives the tab a same-name cell beside the
  // fielded one.
  user->AddHeroMantis("Hero1");
  Place(h1, 2, 0);
  ChapterMantisDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  dialog->widgetController->ButtonClick("1");
  RunFor(0.3f);
  ShootPng("lineup_hero_tab.png");
}

}  // namespace
}  // namespace game::testing
