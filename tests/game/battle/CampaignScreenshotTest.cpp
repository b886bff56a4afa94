// The campaign dialogs drawn to PNG: the chapter map with its panel open on the current chapter's
// route, the map page after the panel closes, the land list, the tower and its reward table.
#include <gtest/gtest.h>

#include "engine/ui/Graphic.hpp"
#include "tests/game/battle/CampaignFixture.hpp"
#include "tests/game/ui/ScreenshotShots.hpp"

namespace game::testing {
namespace {

class CampaignScreenshotTest : public CampaignTest {
 protected:
  void SetUp() override {
    CampaignTest::SetUp();
    engine::UseRealGlyphWidths();
    auto* bg = engine::GameObject::CreateWith<engine::RectTransform>("Backdrop", canvas->transform());
    bg->transform()->SetSiblingIndex(0);
    static_cast<engine::RectTransform*>(bg->transform())->SetSizeDelta({1080, 1920});
    bg->AddComponent<engine::Image>()->color = {0.30f, 0.42f, 0.28f, 1};
  }
};

TEST_F(CampaignScreenshotTest, ChapterMapPanelAndPage) {
  user->mChapterID = 2;
  ChapterMapDialog* map = Open<ChapterMapDialog>(ChapterMapDialog::Path);
  ASSERT_NE(map, nullptr);
  RunFor(0.5f);
  ShootPng("chapter_map_panel.png");
  map->mChapterMsgDialog->ButtonClick("Close");
  RunFor(0.5f);
  ShootPng("chapter_map_page.png");
}

TEST_F(CampaignScreenshotTest, LandList) {
  user->mChapterID = 2;
  user->mUnlcokLandID = 10001;
  ASSERT_NE(Open<ChapterMapDialog>(ChapterMapDialog::Path, Flag("IsLand")), nullptr);
  RunFor(0.5f);
  ShootPng("chapter_map_lands.png");
}

TEST_F(CampaignScreenshotTest, ClimbingTowerAndItsRewardTable) {
  user->mTowerID = 502;
  ClimbingTowerDialog* tower = Open<ClimbingTowerDialog>(ClimbingTowerDialog::Path);
  ASSERT_NE(tower, nullptr);
  RunFor(1);
  ShootPng("climbing_tower.png");
  tower->ButtonClick("Receive");
  RunFor(0.5f);
  ShootPng("climbing_tower_rewards.png");
}

}  // namespace
}  // namespace game::testing
