// The population screens and the genetic modification screen drawn to PNG over the shipped
// tables: a rank with one task done, the promotion result after its reveals, the body-part entries.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/ui/Graphic.hpp"
#include "game/heroes/GeneticDialog.hpp"
#include "game/heroes/PopulationDialog.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/staticdata/StaticProp.hpp"
#include "tests/game/heroes/HeroFixture.hpp"
#include "tests/game/ui/ScreenshotShots.hpp"

namespace game::testing {
namespace {

// Draws the rank, promotion and gene screens with real table values and writes each to a PNG.
// SetTables first takes the small tables of HeroTest, then replaces six of them with files from
// the asset tree; SetUp adds real glyph widths and a coloured backdrop. Each test fills the player
// record, opens its dialog, runs the clock so animations settle, and shoots. The record has to be
// complete before Open.
class PopulationScreenshotTest : public HeroTest {
 protected:
  void SetTables() override {
    HeroTest::SetTables();
    // Entries are keyed by path without the extension, as "CSV/Task" for Task.txt. A file that
    // cannot be opened leaves an empty text here and raises nothing, so MANTIS_ASSET_ROOT must
    // point at the asset tree.
    for (const std::string table : {"StrengthenLevel", "Unlock", StaticDataInterface::Props.Name(), "PopulationLevel",
                                    "Task", "Chapter"}) {
      std::ifstream in(std::string(MANTIS_ASSET_ROOT) + "/CSV/" + table + ".txt", std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      texts["CSV/" + table] = text.str();
    }
  }
  void SetUp() override {
    HeroTest::SetUp();
    engine::UseRealGlyphWidths();
    auto* bg = engine::GameObject::CreateWith<engine::RectTransform>("Backdrop", canvas->transform());
    // As first sibling the backdrop stays behind the dialogs opened later on the same canvas.
    bg->transform()->SetSiblingIndex(0);
    static_cast<engine::RectTransform*>(bg->transform())->SetSizeDelta({1080, 1920});
    bg->AddComponent<engine::Image>()->color = {0.30f, 0.42f, 0.28f, 1};
  }
};

TEST_F(PopulationScreenshotTest, PopulationScreen) {
  user->mChapterID = 13;
  user->mPopulationLevel = 2;
  user->InitmPopulationLevelTask();
  for (auto& [id, task] : user->mPopulationLevelTaskInfos) {
    task->times = 2;
    // Exactly one task, the one with the first key, is completed; the rest stay pending at the
    // same count of 2.
    task->taskStatus = id == user->mPopulationLevelTaskInfos.begin()->first ? TaskStatus::Completed : TaskStatus::Pending;
  }
  ASSERT_NE(Open<PopulationDialog>(Constant::PopulationDialog), nullptr);
  RunFor(0.3f);
  ShootPng("population.png");
}

TEST_F(PopulationScreenshotTest, PromotionResult) {
  user->mPopulationLevel = 4;
  ASSERT_NE(Open<PopulationUpDialog>(Constant::PopulationUpDialog), nullptr);
  RunFor(2.f);
  ShootPng("population_up.png");
}

TEST_F(PopulationScreenshotTest, GeneticScreen) {
  user->mChapterID = 40;
  user->mPopulationLevel = 3;
  user->mStrengthInfos.clear();
  for (int k = 1; k <= 17; ++k) user->mStrengthInfos[static_cast<StrengthType>(k)] = 2;
  // The level follows from the key: 1001 gets 1, 1004 gets 4, so the four entries differ in the
  // picture.
  for (int k = 1001; k <= 1004; ++k) user->mStrengthInfos[static_cast<StrengthType>(k)] = k - 1000;
  // Set after the loops, so 20 stands even if a loop already wrote this kind.
  user->mStrengthInfos[StrengthType::Wings] = 20;
  ApiHelper::UpdateProps("Gold", 5000, ShowRewardEffectType::None);
  ApiHelper::UpdateProps("MantisSoul", 12, ShowRewardEffectType::None);
  auto* d = Open<GeneticModificationDialog>(Constant::GeneticModificationDialog);
  ASSERT_NE(d, nullptr);
  RunFor(0.4f);
  ShootPng("genetic.png");
}

}  // namespace
}  // namespace game::testing
