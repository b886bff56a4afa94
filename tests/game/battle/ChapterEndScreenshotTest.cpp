// The battle result dialog drawn to PNG: a won level with its rewards and video buttons, and a
// lost one with the strengthen shortcut.
#include <gtest/gtest.h>

#include "engine/ui/Graphic.hpp"
#include "game/battle/ChapterEndDialog.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticUnlock.hpp"
#include "tests/game/ui/ScreenshotShots.hpp"
#include "tests/game/widgets/FigureFixture.hpp"

namespace game::testing {
namespace {

// Both tests share one SetUp and differ just in the isWin flag given to Open, so the two pictures
// show the same chapter, mantis and backdrop.
class ChapterEndScreenshotTest : public FigureTest {
 protected:
  void SetUp() override {
    FigureTest::SetUp();
    RegisterChapterEndDialogTypes();
    engine::UseRealGlyphWidths();
    auto* bg = engine::GameObject::CreateWith<engine::RectTransform>("Backdrop", canvas->transform());
    // Index 0 makes the backdrop the first child of the canvas, so it is drawn behind the dialog
    // created later.
    bg->transform()->SetSiblingIndex(0);
    static_cast<engine::RectTransform*>(bg->transform())->SetSizeDelta({1080, 1920});
    bg->AddComponent<engine::Image>()->color = {0.30f, 0.42f, 0.28f, 1};
    // The two reward strings run in parallel: Gold goes with 1200, Exp with 80 and Leaf with 40.
    Set(StaticDataInterface::Chapter,
        {{{"LevelId", "1001"}, {"Chapter", "1"}, {"RewardPropType", "Gold;Exp;Leaf"}, {"RewardPropNum", "1200;80;40"}},
         {{"LevelId", "1002"}, {"Chapter", "1"}}});
    Set(StaticDataInterface::Unlock, {{{"Key", "LevelThriceReward"}, {"Type", "1"}, {"Parameter", "0"}},
                                      {{"Key", "LevelUpUnlock"}, {"Type", "1"}, {"Parameter", "0"}}});
    Load();
    auto base = std::make_shared<MantisBaseInfo>();
    base->ID = "M1";
    uid = user->AddMyMantis(base, MantisPlace::Breed);
  }
  // Opens the dialog for the mantis that SetUp added, so SetUp must have filled uid first. The
  // frames stepped at the end let the dialog build itself before the caller shoots.
  void Open(bool isWin) {
    auto p = std::make_shared<ParamMap>();
    (*p)["isWin"] = isWin;
    (*p)["mantisUid"] = uid;
    (*p)["chapterID"] = 1001;
    (*p)["battleType"] = BattleType::Level;
    (*p)["dungeonID"] = -1;
    DialogManager::CreateDialog(std::string(Constant::ChapterEndDialog), p, nullptr);
    Step(5);
  }
  int64_t uid = 0;
};

TEST_F(ChapterEndScreenshotTest, WonLevel) {
  Open(true);
  ShootPng("battle_result_win.png");
}

TEST_F(ChapterEndScreenshotTest, LostLevel) {
  Open(false);
  ShootPng("battle_result_defeat.png");
}

}  // namespace
}  // namespace game::testing
