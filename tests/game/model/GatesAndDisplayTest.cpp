/*
 * Checks the gates that open features by the player's progress, and the helpers that turn numbers
 * into display text. The gate tests share one set of Unlock rows, move the player's chapter,
 * population, buildings or props between calls, and read tips back from the captured log. The bool
 * passed to a gate asks for a tip when the gate is closed. The display tests need neither tables
 * nor a player.
 */
#include "ModelFixture.hpp"
#include "engine/core/Log.hpp"
#include "game/model/GameFunction.hpp"

namespace game::testing {
namespace {

class GatesTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    Set(StaticDataInterface::Unlock,
        {{{"Key", "ByLevel"}, {"Type", "1"}, {"Parameter", "10005"}, {"Description", "LevelTip"}},
         {{"Key", "ByPop"}, {"Type", "2"}, {"Parameter", "3"}, {"Description", "PopTip"}},
         {{"Key", "ByVip"}, {"Type", "3"}, {"Parameter", "0"}, {"Description", "VipTip"}},
         {{"Key", "HerbariumUnlock"}, {"Type", "1"}, {"Parameter", "10005"}, {"Description", "HerbTip"}},
         {{"Key", "JiShiUnlock"}, {"Type", "1"}, {"Parameter", "10007"}, {"Description", "MarketTip"}},
         {{"Key", "AdsVipHalfUnlock"}, {"Type", "1"}, {"Parameter", "0"}},
         {{"Key", "AutoBreedSlot_1"}, {"Type", "1"}, {"Parameter", "10002"}},
         {{"Key", "AutoBreedSlot_3"}, {"Type", "1"}, {"Parameter", "10010"}}});
    // The new player is created after the tables are loaded. UserModel takes ownership of it, and
    // the fixture keeps a plain pointer.
    Load();
    UserModel::Instance(std::make_unique<UserModel>());
    user = UserModel::Instance();
  }
  UserModel* user = nullptr;
};

TEST_F(GatesTest, EachRowType) {
  // A chapter row opens past its parameter, not at it: 10005 is still closed and 10006 is open. A
  // population row opens at its parameter, so level 3 is enough for 3.
  user->mChapterID = 10005;
  EXPECT_FALSE(GameFunction::IsUnlockFunction("ByLevel", false));
  user->mChapterID = 10006;
  EXPECT_TRUE(GameFunction::IsUnlockFunction("ByLevel", false));
  user->mPopulationLevel = 3;
  EXPECT_TRUE(GameFunction::IsUnlockFunction("ByPop", false));
  user->mPopulationLevel = 2;
  EXPECT_FALSE(GameFunction::IsUnlockFunction("ByPop", false));
  engine::LogCapture log;
  EXPECT_FALSE(GameFunction::IsUnlockFunction("ByVip", true));
  EXPECT_TRUE(log.Contains("[tip] VipTip"));
  log.Clear();
  // An empty key means no condition and counts as open. A key without a row is closed, but has no
  // description to show as a tip.
  EXPECT_TRUE(GameFunction::IsUnlockFunction("", true));
  EXPECT_FALSE(GameFunction::IsUnlockFunction("Missing", true));
  EXPECT_FALSE(log.Contains("[tip]"));
  // The table queries ask through the player view, silently.
  EXPECT_FALSE(user->IsUnlockFunction("Missing"));
}

TEST_F(GatesTest, MarketSupportSkillAdsHalfPriceAndSlots) {
  user->mChapterID = 10006;
  engine::LogCapture log;
  // Either row opens the market: chapter 10006 is past the herbarium's 10005 though not past the
  // market's own 10007. With both closed, the market's tip alone is shown.
  EXPECT_TRUE(GameFunction::IsUnlockMarket(true));
  user->mChapterID = 10001;
  EXPECT_FALSE(GameFunction::IsUnlockMarket(true));
  EXPECT_TRUE(log.Contains("[tip] MarketTip"));
  EXPECT_FALSE(log.Contains("HerbTip"));
  log.Clear();
  EXPECT_FALSE(GameFunction::IsUnlcokSupportSkill(true));
  EXPECT_TRUE(log.Contains("稻草人1級解鎖"));
  // Building 6 at level 1 is what the tip above asks for.
  auto build = std::make_shared<MantisBuildInfo>();
  build->buildID = 6;
  build->buildLevel = 1;
  user->mMantisBuildInfos[6] = build;
  EXPECT_TRUE(GameFunction::IsUnlcokSupportSkill(true));
  EXPECT_FALSE(GameFunction::IsUnlockSnail(true));
  EXPECT_TRUE(GameFunction::IsUnlockAdsHalfPrice());
  // Holding the prop closes the half price even at count 0; the entry matters, not the number.
  user->mProps["VipAdsFree"] = 0;
  EXPECT_FALSE(GameFunction::IsUnlockAdsHalfPrice());
  user->mChapterID = 10005;
  // Chapter 10005 is past slot 1's 10002 but not slot 3's 10010, and slot 2 has no row, so one
  // slot counts.
  EXPECT_EQ(GameFunction::GetUnlockAutoBreedCount(), 1);
  EXPECT_TRUE(GameFunction::IsUnlcokCurreyNotEnoughAd(2, false));
  EXPECT_FALSE(GameFunction::IsUnlcokCurreyNotEnoughAd(4, false));
}

TEST(DisplayHelpers, ScienceNumbers) {
  // Units start at 10000 and 100000000, with one decimal that is cut, not rounded: 15678 gives
  // 1.5m. The unit follows the whole number, so 99999999 still takes m and reads 10000m. A
  // negative number is printed in full.
  const std::pair<int64_t, std::string> cases[] = {
      {9999, "9999"},       {10000, "1m"},       {15678, "1.5m"},     {20000, "2m"},
      {123456789, "1.2b"},  {99999999, "10000m"}, {100000000, "1b"}, {-123456789, "-123456789"}};
  for (const auto& [n, text] : cases) EXPECT_EQ(GameFunction::GetScienceNumber(n), text) << n;
  EXPECT_EQ(GameFunction::GetScienceNumberNormalFont(15678), "1.5万");
  EXPECT_EQ(GameFunction::GetScienceNumberNormalFont(123456789), "1.2亿");
}

TEST(DisplayHelpers, TextsColoursImagesVersions) {
  EXPECT_EQ(GameFunction::GetTimeHM(3660), "1小时1分钟");
  // Leftover seconds are dropped: 3599 is 59 minutes and 59 seconds.
  EXPECT_EQ(GameFunction::GetTimeHM(3599), "0小时59分钟");
  EXPECT_EQ(GameFunction::TxtCommonColor(false, "x"), "<color=#FF4A46>x</color>");
  EXPECT_EQ(GameFunction::TxtCommonColor(true, "x"), "<color=#7FF927>x</color>");
  const std::array<std::string, 2> paths = {"a", "b"};
  // False picks the second path of the pair, and the extension is added.
  EXPECT_EQ(GameFunction::BtnCommonImage(false, &paths), "b.png");
  EXPECT_EQ(GameFunction::BtnCommonImage(true), "Common/ImageBest/btn_tongyong_anniu.png");
  EXPECT_EQ(GameFunction::GetAttributePctString(0.5f), "+50%");
  // Fractions of a percent round up: 12.3 becomes 13.
  EXPECT_EQ(GameFunction::GetAttributePctString(0.123f), "+13%");
  // Two decimal digits per part: 1 x 10000 + 2 x 100 + 3.
  EXPECT_EQ(GameFunction::GetBundleVersionCode("1.2.3"), 10203);
}

}  // namespace
}  // namespace game::testing
