// The main task dialog, the achievements dialog and the HUD strip with its hint, drawn to PNG.
#include <gtest/gtest.h>

#include "engine/ui/Graphic.hpp"
#include "tests/game/mainscreen/MainTaskFixture.hpp"
#include "tests/game/ui/ScreenshotShots.hpp"

namespace game::testing {
namespace {

// Puts an opaque 1080x1920 backdrop behind the shipped templates, so the shots show them over a
// plain colour with real glyph widths.
class MainTaskScreenshotTest : public MainTaskTest {
 protected:
  void SetUp() override {
    MainTaskTest::SetUp();
    engine::UseRealGlyphWidths();
    auto* bg = engine::GameObject::CreateWith<engine::RectTransform>("Backdrop", canvas->transform());
    // Index 0 makes the backdrop the canvas's first child, so siblings added later draw over it.
    bg->transform()->SetSiblingIndex(0);
    // The cast holds because the object was created with a RectTransform as its transform.
    static_cast<engine::RectTransform*>(bg->transform())->SetSizeDelta({1080, 1920});
    bg->AddComponent<engine::Image>()->color = {0.30f, 0.42f, 0.28f, 1};
  }
};

TEST_F(MainTaskScreenshotTest, StripWithItsHint) {
  MainTask("T1", 3, TaskStatus::Pending);
  Shipped(std::string(kMainQuestStripPath));
  // Long enough for the idle hint to appear: 3.5 seconds without a press.
  RunFor(3.5f);
  ShootPng("maintask_strip.png");
}

TEST_F(MainTaskScreenshotTest, TaskDialogReadyToReceive) {
  MainTask("T1", 10, TaskStatus::Completed);
  ASSERT_NE(OpenDialog<MainQuestDialog>(Constant::MainQuestDialog), nullptr);
  Step(5);
  ShootPng("maintask_dialog.png");
}

TEST_F(MainTaskScreenshotTest, AchievementDialog) {
  // Fills the map first; the lines below dereference its entries.
  AllAchievementsPending();
  user->mAchievementInfos["A1"]->taskStatus = TaskStatus::Received;
  user->mAchievementInfos["A2"]->times = 4;
  user->mAchievementInfos["B1"]->taskStatus = TaskStatus::Completed;
  user->mAchievementInfos["B1"]->times = 3;
  // C1 is its chain's single row, so this chain is finished, while A moves on to A2 at 4/10 and B1
  // waits to be received at 3/3.
  user->mAchievementInfos["C1"]->taskStatus = TaskStatus::Received;
  ASSERT_NE(OpenDialog<AchievementDialog>(Constant::AchievementDialog), nullptr);
  Step(5);
  ShootPng("achievement_dialog.png");
}

}  // namespace
}  // namespace game::testing
