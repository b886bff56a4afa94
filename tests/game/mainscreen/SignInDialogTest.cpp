// The daily sign-in over the shipped template: which week the cells show, the ticks and today's
// frame for every stage of the cycle, the large reward, today's claim and the detail taps.
#include <gtest/gtest.h>

#include "game/core/Constant.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "tests/game/mainscreen/SignInFixture.hpp"

namespace game::testing {
namespace {

class SignInDialogTest : public ActivityTest {
 protected:
  void SetTables() override {
    ActivityTest::SetTables();
    // Gold worth 100 x the day, a gold bag on day 3, a mantis on day 7 and a diamond bag on day 14.
    std::vector<Cells> rows;
    for (int day = 1; day <= 14; ++day) {
      Cells r{{"DayIndex", std::to_string(day)}, {"GoodsType", "1"}, {"GoodsID", "Gold"},
              {"GoodsCount", std::to_string(day * 100)}};
      if (day == 3) r = {{"DayIndex", "3"}, {"GoodsType", "1"}, {"GoodsID", "GoldBag"}, {"GoodsCount", "2"}};
      if (day == 7) r = {{"DayIndex", "7"}, {"GoodsType", "3"}, {"GoodsID", "M2"}, {"GoodsCount", "1"}};
      if (day == 14) r = {{"DayIndex", "14"}, {"GoodsType", "1"}, {"GoodsID", "DiamondBag"}, {"GoodsCount", "1"}};
      rows.push_back(r);
    }
    Set(StaticDataInterface::SignIn, rows);
  }
  SignInDialog* OpenAt(int dayIndex, bool signedToday) {
    user->mSignInDayIndex = dayIndex;
    user->mIsSignIn = signedToday;
    return Open<SignInDialog>(Constant::SignInDialog);
  }
  static std::vector<int> Days(SignInDialog* d) {
    std::vector<int> out;
    for (auto& item : d->_SignInItems) out.push_back(item->_ItemIndex);
    return out;
  }
  static std::vector<int> Ticked(SignInDialog* d) {
    std::vector<int> out;
    for (auto& item : d->_SignInItems)
      if (Active(item->_ItemChoose)) out.push_back(item->_ItemIndex);
    return out;
  }
  static int Framed(SignInDialog* d) {
    int day = 0;
    for (auto& item : d->_SignInItems)
      if (Active(item->_LightFrame)) {
        EXPECT_EQ(day, 0) << "two cells framed";
        day = item->_ItemIndex;
      }
    return day;
  }
  SignInItem* Cell(SignInDialog* d, int day) {
    for (auto& item : d->_SignInItems)
      if (item->_ItemIndex == day) return item.get();
    return nullptr;
  }
};

TEST(SignInDaysTest, ShownDayRepeatsTheSecondWeek) {
  const std::pair<int, int> cases[] = {{1, 1}, {7, 7}, {8, 8}, {14, 14}, {15, 8}, {21, 14},
                                       {22, 8}, {23, 9}, {28, 14}, {29, 8}, {35, 14}};
  for (const auto& [c, shown] : cases) EXPECT_EQ(SignInDays::ShownDay(c), shown) << "c = " << c;
}

TEST_F(SignInDialogTest, CellsTicksAndFrameThroughTheCycle) {
  struct Case {
    int dayIndex;
    bool signedToday;
    int firstCell;
    std::vector<int> ticked;
    int framed;
  };
  const Case cases[] = {
      {1, false, 1, {}, 1},                                // new player
      {4, true, 1, {1, 2, 3}, 0},                          // day 3 claimed today
      {8, true, 1, {1, 2, 3, 4, 5, 6, 7}, 0},              // day 7 claimed today: still the first week
      {8, false, 8, {}, 8},                                // the next day: the second week
      {12, false, 8, {8, 9, 10, 11}, 12},
      {16, true, 8, {8}, 0},                               // running day 15 shows as 8
      {22, false, 8, {}, 8},                               // the second week again
      {29, true, 8, {8, 9, 10, 11, 12, 13, 14}, 0},        // running day 28 claimed today
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("day index " + std::to_string(c.dayIndex) + (c.signedToday ? " claimed" : " open"));
    SignInDialog* d = OpenAt(c.dayIndex, c.signedToday);
    ASSERT_TRUE(d);
    std::vector<int> days;
    for (int i = 0; i < 7; ++i) days.push_back(c.firstCell + i);
    EXPECT_EQ(Days(d), days);
    EXPECT_EQ(Ticked(d), c.ticked);
    EXPECT_EQ(Framed(d), c.framed);
    // Claimed cells are greyed.
    for (auto& item : d->_SignInItems)
      EXPECT_EQ(item->_ItemBG->color.r, Active(item->_ItemChoose) ? 0.5f : 1.f) << item->_ItemIndex;
    EXPECT_EQ(d->mRewardRow, StaticDataInterface::SignIn.GetSignInData(c.firstCell + 6));
    CloseAll();
    Step(2);
  }
}

TEST_F(SignInDialogTest, LargeRewardShowsTheMantisOrTheProp) {
  SignInDialog* d = OpenAt(2, false);
  ASSERT_TRUE(d);
  Step(3);
  EXPECT_FALSE(Active(d->_RewardIcon));
  EXPECT_TRUE(Active(d->_SignInMantiName));
  EXPECT_EQ(d->_SignInMantiName->text, "M2");
  EXPECT_EQ(SpritePath(d->_MantiQulity.get()), "Common/ImageRes/MantisQuality/txt_tongyong_pinzhi105.png");
  EXPECT_TRUE(Active(d->_MantiKind));
  EXPECT_EQ(SpritePath(d->_MantiKind.get()), "Common/ImageRes/MantisQuality/img_liebiao_1.png");
  EXPECT_TRUE(Active(d->_MantisTip));
  EXPECT_FALSE(Active(d->_PropTip));
  // The mantis cell shows its figure, not a prop icon.
  EXPECT_FALSE(Active(Cell(d, 7)->_ItemIcon));
  CloseAll();
  Step(2);

  d = OpenAt(9, false);
  ASSERT_TRUE(d);
  Step(3);
  EXPECT_TRUE(Active(d->_RewardIcon));
  EXPECT_EQ(SpritePath(d->_RewardIcon.get()), "Dialog/SignIn/Res/img_qiandao_102.png");
  EXPECT_FALSE(Active(d->_SignInMantiName));
  EXPECT_TRUE(Active(d->_PropTip));
  EXPECT_FALSE(Active(d->_MantisTip));
}

TEST_F(SignInDialogTest, CellsShowTheirAmountIconAndDayLabel) {
  SignInDialog* d = OpenAt(1, false);
  ASSERT_TRUE(d);
  Step(3);
  SignInItem* first = Cell(d, 1);
  EXPECT_EQ(first->_ItemCount->text, GameFunction::GetScienceNumber(100));
  EXPECT_EQ(SpritePath(first->_ItemIcon.get()), "Common/ImageRes/Props/icon_gold.png");
  EXPECT_EQ(SpritePath(first->_ItemIndexIcon.get()), "Dialog/SignIn/Res/txt_qiandao_tian1.png");
  EXPECT_EQ(SpritePath(Cell(d, 7)->_ItemIndexIcon.get()), "Dialog/SignIn/Res/txt_qiandao_tian0.png");
  // A gold bag shows the gold it pays at the current chapter, times the bags.
  int64_t perBag = 0;
  const auto bag = GameFunction::GetGoldNotEnoughReward(60, false);
  ASSERT_TRUE(bag);
  for (const auto& g : *bag)
    if (g->ID == "Gold") perBag += g->count;
  ASSERT_GT(perBag, 0);
  EXPECT_EQ(Cell(d, 3)->_ItemCount->text, GameFunction::GetScienceNumber(perBag * 2));
}

TEST_F(SignInDialogTest, TodaysCellClaimsOnceThenOpensTheDetail) {
  SignInDialog* d = OpenAt(22, false);
  ASSERT_TRUE(d);
  const int64_t gold = user->GetPropCount("Gold");
  const int clicksBefore = clicks;
  Cell(d, 8)->ButtonClick();
  Step(3);
  EXPECT_EQ(clicks, clicksBefore + 1);
  // Running day 22 pays row 8.
  EXPECT_EQ(user->GetPropCount("Gold"), gold + 800);
  EXPECT_TRUE(user->mIsSignIn);
  EXPECT_EQ(user->mSignInDayIndex, 23);
  EXPECT_TRUE(IsOpen(Constant::ShowRewardPropsDialog));
  EXPECT_EQ(Ticked(d), std::vector<int>{8});
  EXPECT_EQ(Framed(d), 0);
  // Today's cell after the claim, a past and a future cell: the goods detail, no second claim.
  for (int day : {8, 9}) {
    DialogManager::DestroyDialog(std::string(Constant::PropMsgDialog));
    Step(2);
    Cell(d, day)->ButtonClick();
    Step(3);
    EXPECT_TRUE(IsOpen(Constant::PropMsgDialog)) << day;
  }
  EXPECT_EQ(user->mSignInDayIndex, 23);
  EXPECT_EQ(user->GetPropCount("Gold"), gold + 800);
}

TEST_F(SignInDialogTest, MidnightWithTheDialogOpenMovesTodayToTheNextCell) {
  SignInDialog* d = OpenAt(2, true);  // day 1 claimed today
  ASSERT_TRUE(d);
  Step(2);
  EXPECT_EQ(Framed(d), 0);
  // The day reset at midnight, the dialog still open.
  user->mDayDatas.clear();
  user->ClearDayData();
  ASSERT_FALSE(user->mIsSignIn);
  Step(2);
  EXPECT_EQ(Framed(d), 2);
  EXPECT_EQ(Ticked(d), std::vector<int>{1});
  // Yesterday's ticked cell shows its goods; today's cell claims.
  Cell(d, 1)->ButtonClick();
  Step(3);
  EXPECT_TRUE(IsOpen(Constant::PropMsgDialog));
  EXPECT_EQ(user->mSignInDayIndex, 2);
  DialogManager::DestroyDialog(std::string(Constant::PropMsgDialog));
  Step(2);
  Cell(d, 2)->ButtonClick();
  Step(3);
  EXPECT_EQ(user->mSignInDayIndex, 3);
  EXPECT_TRUE(user->mIsSignIn);
  EXPECT_EQ(Ticked(d), (std::vector<int>{1, 2}));
}

TEST_F(SignInDialogTest, CloseButtonClosesTheDialog) {
  SignInDialog* d = OpenAt(1, false);
  ASSERT_TRUE(d);
  d->ButtonClick();
  Step(2);
  EXPECT_FALSE(IsOpen(Constant::SignInDialog));
}

}  // namespace
}  // namespace game::testing
