// The offer screens drawn to PNG over a meadow-coloured backdrop, with the shipped pay-shop table.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/ui/Graphic.hpp"
#include "game/mainscreen/MarketDialog.hpp"
#include "game/mainscreen/SettingsDialog.hpp"
#include "game/mainscreen/ThreeDayPack.hpp"
#include "game/mainscreen/VipDialogs.hpp"
#include "game/mainscreen/WindfallBox.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/platform/DataConstant.hpp"
#include "tests/game/mainscreen/ShopFixture.hpp"
#include "tests/game/ui/ScreenshotShots.hpp"

namespace game::testing {
namespace {

// Each test brings the user into a state first and opens the dialog afterwards, so the picture
// shows that state from the first frame.
class ShopScreenshotTest : public ShopTest {
 protected:
  // The shipped tables the offers read, so the screens show the game's own packs and icons.
  void SetTables() override {
    // The fixture's tables stay in place for every name not listed below; the listed ones are
    // replaced whole by the text of the shipped file.
    ShopTest::SetTables();
    for (const char* name : {"PayShop", "Prop", "Unlock", "Chapter", "ThreeDayGift", "Config", "TranslationText",
                             "AdsCountReward", "MantisType", "MantisBodyParts", "Quality"}) {
      std::ifstream f(std::string(MANTIS_ASSET_ROOT) + "/CSV/" + name + ".txt");
      std::stringstream text;
      text << f.rdbuf();
      texts[std::string("CSV/") + name] = text.str();
    }
  }
  void SetUp() override {
    ShopTest::SetUp();
    // Text is laid out with real glyph widths here, so line breaks and fitted labels in the
    // pictures follow the font.
    engine::UseRealGlyphWidths();
    auto* bg = engine::GameObject::CreateWith<engine::RectTransform>("Backdrop", canvas->transform());
    // First among the canvas children, the backdrop is drawn before the dialogs and stays behind
    // them.
    bg->transform()->SetSiblingIndex(0);
    static_cast<engine::RectTransform*>(bg->transform())->SetSizeDelta({1080, 1920});
    bg->AddComponent<engine::Image>()->color = {0.30f, 0.42f, 0.28f, 1};
  }
};

// The free gift is taken before the shop opens, so its cell is drawn after a purchase, with the
// user at chapter 1002.
TEST_F(ShopScreenshotTest, Shop) {
  user->mChapterID = 1002;
  ApiHelper::PurchaseShopGoods("FreeGift", DataConstant::PurchasePosition_Shop);
  ASSERT_NE(Open<ShopDialog>(Constant::ShopDialog), nullptr);
  RunFor(0.5f);
  ShootPng("shop.png");
}

// Buying AdsVip2 goes through the recording store, which reports success at once, so the page
// opens with that card already bought.
TEST_F(ShopScreenshotTest, VipPage) {
  ApiHelper::PurchaseShopGoods("AdsVip2", DataConstant::PurchasePosition_Vip);
  ASSERT_NE(Open<NewPrivacyDialog>(Constant::NewPrivacyDialog), nullptr);
  RunFor(0.5f);
  ShootPng("vip_page.png");
}

// The dialog learns which card to advertise from the VIPType entry of its parameter map.
TEST_F(ShopScreenshotTest, VipPush) {
  auto p = std::make_shared<ParamMap>();
  (*p)["VIPType"] = VipType::RemoveAD_Breed;
  ASSERT_NE(Open<NewVipPushDialog>(Constant::NewVipPushDialog, p), nullptr);
  RunFor(0.5f);
  ShootPng("vip_push.png");
}

// The order builds the state: buy the pack, sign in for its first day, then move the clock on, so
// the dialog opens on the second day with one day claimed.
TEST_F(ShopScreenshotTest, ThreeDayPack) {
  ApiHelper::PurchaseShopGoods("ThreeDayGift1", DataConstant::PurchasePosition_ThreeDayGift);
  ApiHelper::ThreeDayGiftSignIn("ThreeDayGift1");
  NextDay();
  ASSERT_NE(Open<ThreeDayDialog>(Constant::ThreeDayDialog), nullptr);
  RunFor(0.5f);
  ShootPng("three_day.png");
}

// Both the chapter and the two sample mantis IDs are set before opening, so the dialog is built
// from them.
TEST_F(ShopScreenshotTest, Settings) {
  user->mChapterID = 1004;
  user->mSampleMantisTypeIDs = {"Mantis1", "MT10702"};
  ASSERT_NE(Open<SettingDialog>(Constant::SettingDialog), nullptr);
  RunFor(0.3f);
  ShootPng("settings.png");
}

TEST_F(ShopScreenshotTest, MarketAndWindfall) {
  ASSERT_NE(Open<MarketDialog>(Constant::MarketDialog), nullptr);
  RunFor(0.3f);
  ShootPng("market.png");
  // The market is destroyed and two steps run before the next dialog opens, so that it does not
  // show up in the second picture.
  DialogManager::DestroyDialog(std::string(Constant::MarketDialog));
  Step(2);
  ASSERT_NE(Open<WindfallOfFortuneDialog>(Constant::WindfallOfFortuneDialog), nullptr);
  RunFor(0.3f);
  ShootPng("windfall.png");
}

}  // namespace
}  // namespace game::testing
