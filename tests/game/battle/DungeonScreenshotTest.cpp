// The duel skill pick, the dungeon dialogs and the idle reward drawn to PNG over the shipped
// templates and art.
#include <gtest/gtest.h>

#include "engine/backend/sdl/Screenshot.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/battle/BossDungeonDialog.hpp"
#include "game/battle/ChapterRandomTalentDialog.hpp"
#include "game/battle/DayDungeonDialog.hpp"
#include "game/battle/HangUpDialog.hpp"
#include "tests/game/battle/CampaignDialogFixture.hpp"
#include "tests/game/ui/ScreenshotShots.hpp"

namespace game::testing {
namespace {

// CampaignDialogTest supplies the canvas, the user and running data and Open. Each test fills in
// the state its dialog will show, opens the dialog, then writes one PNG, so state set after Open
// could be left out of the picture.
class DungeonScreenshotTest : public CampaignDialogTest {
 protected:
  void SetUp() override {
    CampaignDialogTest::SetUp();
    engine::UseRealGlyphWidths();
    auto* bg = engine::GameObject::CreateWith<engine::RectTransform>("Backdrop", canvas->transform());
    // Later siblings draw over earlier ones, so index 0 keeps the backdrop behind whatever a
    // dialog adds to the canvas.
    bg->transform()->SetSiblingIndex(0);
    static_cast<engine::RectTransform*>(bg->transform())->SetSizeDelta({1080, 1920});
    bg->AddComponent<engine::Image>()->color = {0.30f, 0.42f, 0.28f, 1};
  }
  // The callback is a real but empty function, so a dialog that calls it does nothing instead of
  // throwing on an empty std::function.
  std::shared_ptr<ParamMap> KindParams(int32_t type) {
    auto p = std::make_shared<ParamMap>();
    (*p)["DungeonType"] = type;
    (*p)["CallBack"] = std::function<void()>([] {});
    return p;
  }
};

TEST_F(DungeonScreenshotTest, SkillPick) {
  Open<ChapterRandomTalentDialog>(nullptr, 5);
  ShootPng("campaign_skill_pick.png");
}

TEST_F(DungeonScreenshotTest, BossLadder) {
  user->mBoosDungeonID = 2001;
  user->mBoosFightTimes = 1;
  Open<BossDungeonDialog>(nullptr, 5);
  ShootPng("campaign_boss_ladder.png");
}

TEST_F(DungeonScreenshotTest, BossResult) {
  ApiHelper::StartBossDungeon(2000, {});  // the fight this result ends
  auto p = std::make_shared<ParamMap>();
  (*p)["dungonsID"] = int32_t{2000};
  (*p)["isWin"] = false;
  (*p)["rewardStage"] = int32_t{3};
  Open<DungeonsOverDialog>(p, 5);
  ShootPng("campaign_boss_result.png");
}

TEST_F(DungeonScreenshotTest, DailyList) {
  Open<DayDungeonDialog>(nullptr, 1);
  // The list runs for 1.5 seconds before the shot, so the picture shows a later state than the
  // moment of opening.
  RunFor(1.5f);
  ShootPng("campaign_daily_list.png");
}

TEST_F(DungeonScreenshotTest, DailyLevel) {
  // Set before Open, so the dialog already finds difficulty 2 when Left is clicked.
  Daily(201).difficult = 2;
  auto* d = Open<DayDungeonLevelDialog>(KindParams(201), 3);
  // The click is made by button name, without a pointer event, and three steps pass so that its
  // effect is in the shot.
  d->ButtonClick("Left");
  Step(3);
  ShootPng("campaign_daily_level.png");
}

TEST_F(DungeonScreenshotTest, DailyPay) {
  Open<DungeonPayDialog>(KindParams(201), 5);
  ShootPng("campaign_daily_pay.png");
}

TEST_F(DungeonScreenshotTest, IdleReward) {
  running->mFinialAttributes[AttributeType::MantisCreateGold] = 10.f;
  user->mOnHookCumulativeTime = 5025;
  Open<HangUpDialog>(nullptr, 5);
  ShootPng("campaign_idle_reward.png");
}

}  // namespace
}  // namespace game::testing
