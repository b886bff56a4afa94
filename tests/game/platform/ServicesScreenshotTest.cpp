// The gift-code dialog, the rating prompt and the feedback form drawn to PNG, each after a tap
// and with the tip that tap raised.
#include "engine/backend/sdl/Screenshot.hpp"
#include "game/platform/AppraiseDialogs.hpp"
#include "game/platform/GiftBagExchangeDialog.hpp"
#include "tests/game/platform/ServicesFixture.hpp"
#include "tests/game/ui/ScreenshotShots.hpp"

namespace game::testing {
namespace {

class ServicesScreenshotTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    engine::UseRealGlyphWidths();
    Shipped(std::string(UiRoot::TipLayer));
  }
};

TEST_F(ServicesScreenshotTest, GiftCodePromptAndForm) {
  auto* gift = Open<GiftBagExchangeDialog>(Constant::ExchangeRewardDialog);
  ASSERT_NE(gift, nullptr);
  gift->ButtonClick("exchange");  // empty field: its tip
  Step(10);
  ShootPng("gift_code_empty.png");
  DialogManager::DestroyAllDialog();
  Step(60);

  Open<FiveStarAppraiseDialog>(Constant::FiveStarAppraiseDialog);
  Step(2);
  ShootPng("five_star_prompt.png");
  DialogManager::DestroyAllDialog();
  Step(2);

  GameSettings::Instance()->QQEnable = true;
  GameSettings::Instance()->QQNum = "987654321";
  GameSettings::Instance()->NetEnable = false;
  auto* form = Open<AppraiseDialog>(Constant::AppraiseDialog);
  ASSERT_NE(form, nullptr);
  form->mInput->SetText("战斗节奏很好，希望多一些螳螂种类。");
  form->ButtonClick("commit");  // refused: its tip, the text kept
  Step(10);
  ShootPng("feedback_failed.png");
}

}  // namespace
}  // namespace game::testing
