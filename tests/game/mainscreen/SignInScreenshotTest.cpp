// The activity dialogs drawn to PNG: the sign-in's first week with today's cell framed and its
// second week part claimed.
#include <gtest/gtest.h>

#include "engine/ui/Graphic.hpp"
#include "game/core/Constant.hpp"
#include "tests/game/mainscreen/SignInFixture.hpp"
#include "tests/game/ui/ScreenshotShots.hpp"

namespace game::testing {
namespace {

class ActivityScreenshotTest : public ActivityTest {
 protected:
  void SetUp() override {
    ActivityTest::SetUp();
    engine::UseRealGlyphWidths();
    auto* bg = engine::GameObject::CreateWith<engine::RectTransform>("Backdrop", canvas->transform());
    bg->transform()->SetSiblingIndex(0);
    static_cast<engine::RectTransform*>(bg->transform())->SetSizeDelta({1080, 1920});
    bg->AddComponent<engine::Image>()->color = {0.30f, 0.42f, 0.28f, 1};
  }
  void SetTables() override {
    ActivityTest::SetTables();
    // The shipped sign-in rows over the fixture's props.
    std::vector<Cells> rows;
    const char* ids[] = {"Gold", "SkipTime", "Diamond", "GoldBag", "Exp", "Diamond_God", "DiamondBag"};
    for (int day = 1; day <= 14; ++day)
      rows.push_back({{"DayIndex", std::to_string(day)}, {"GoodsType", "1"}, {"GoodsID", ids[(day - 1) % 7]},
                      {"GoodsCount", std::to_string(day * 10)}});
    rows[6] = {{"DayIndex", "7"}, {"GoodsType", "3"}, {"GoodsID", "M2"}, {"GoodsCount", "1"}};
    Set(StaticDataInterface::SignIn, rows);
  }
};

TEST_F(ActivityScreenshotTest, SignInFirstWeek) {
  user->mSignInDayIndex = 3;
  user->mIsSignIn = false;
  ASSERT_TRUE(Open<SignInDialog>(Constant::SignInDialog, 5));
  ShootPng("activity_signin_week1.png");
}

TEST_F(ActivityScreenshotTest, SignInSecondWeekClaimedToday) {
  user->mSignInDayIndex = 12;
  user->mIsSignIn = true;
  ASSERT_TRUE(Open<SignInDialog>(Constant::SignInDialog, 5));
  ShootPng("activity_signin_week2.png");
}

}  // namespace
}  // namespace game::testing
