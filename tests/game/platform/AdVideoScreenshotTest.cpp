// The simulated video dialog drawn to PNG, counting down and after the reward.
#include <set>

#include "engine/backend/sdl/Screenshot.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/platform/AdVideoDialog.hpp"
#include "tests/game/platform/AdFixture.hpp"
#include "tests/game/ui/ScreenshotShots.hpp"

namespace game::testing {
namespace {

class AdVideoScreenshotTest : public AdTest {
 protected:
  // Lets the test body name the output file alone, with the shared PNG helper doing the drawing.
  static void Shoot(const std::string& file) { game::testing::ShootPng(file); }
};

TEST_F(AdVideoScreenshotTest, CountdownAndRewarded) {
  engine::UseRealGlyphWidths();
  engine::GameObject* go = Shipped(std::string(AdVideoDialog::Path));
  ASSERT_NE(go, nullptr);
  auto* dialog = go->GetComponent<AdVideoDialog>();
  ASSERT_NE(dialog, nullptr);
  // Two frames run before the first check, which still expects the full three seconds on the
  // label.
  Step(2);
  EXPECT_EQ(dialog->mTimeText->text, "3秒后获得奖励");
  RunFor(1.05f);
  EXPECT_EQ(dialog->mTimeText->text, "2秒后获得奖励");
  // The 1.05 s run would put a smoothly growing bar near 315, so a width of 300 within 0.5 shows
  // that it moves with the whole seconds of the label.
  EXPECT_NEAR(dialog->mProgressBar->sizeDelta().x, 300.f, 0.5f);  // a third of the track
  Shoot("ad_video_countdown.png");
  // Brings the total to about 3.15 s, just past the three-second countdown.
  RunFor(2.1f);
  EXPECT_TRUE(dialog->mIsRewarded);
  EXPECT_NEAR(dialog->mProgressBar->sizeDelta().x, 900.f, 0.5f);
  EXPECT_EQ(dialog->mCloseText->text, "关闭");
  Shoot("ad_video_rewarded.png");
}

}  // namespace
}  // namespace game::testing
