// The three-day pack dialog over its shipped template: which page a push opens, buying, one
// collection per day across the daily reset, the finished pack, and the refusals.
#include <gtest/gtest.h>

#include "game/mainscreen/ThreeDayPack.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/platform/DataConstant.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticMantisHero.hpp"
#include "game/staticdata/StaticThreeDayGift.hpp"
#include "tests/game/mainscreen/ShopFixture.hpp"

namespace game::testing {
namespace {

// Both packs are sold through the inherited shop fixture, and each has a reward row for days 1 to
// 3. A test therefore walks a pack by pairing NextDay with Refresh on the open panel.
class ThreeDayTest : public ShopTest {
 protected:
  // Prices are in hundredths: 1800 is shown as "$18" and the original 12000 as "原价:$120". The
  // purchase itself grants the Diamond here, apart from the daily rewards, which is why a total
  // after day one is 100 + 10.
  std::vector<Cells> Offers() override {
    return {Offer("ThreeDayGift1", 2, 1800, 6000, "1", "Diamond", "100"),
            Offer("ThreeDayGift2", 2, 3600, 12000, "1", "Diamond", "200")};
  }
  void SetTables() override {
    ShopTest::SetTables();
    Set(StaticDataInterface::Configs,
        {{{"Key", "ThreeDayGiftId1"}, {"Value", "ThreeDayGift1"}}, {{"Key", "ThreeDayGiftId2"}, {"Value", "ThreeDayGift2"}}});
    // Day d gives 10 * d Diamond and 5 Gold, so day 3 reads "30;5". The amounts differ by day, so
    // collecting the wrong day would show in the Diamond total.
    std::vector<Cells> days;
    for (const char* pack : {"ThreeDayGift1", "ThreeDayGift2"})
      for (int d = 1; d <= 3; ++d)
        days.push_back({{"GiftID", pack}, {"DayIndex", std::to_string(d)}, {"GoodsType", "1;1"},
                        {"GoodsID", "Diamond;Gold"}, {"GoodsCount", std::to_string(10 * d) + ";5"}});
    Set(StaticDataInterface::ThreeDayGift, days);
    // The Icon values are the endings of the portrait paths checked below: the first page expects
    // h305 and the second h105.
    Set(StaticDataInterface::MantisHero, {{{"Id", "MantisHero9"}, {"Name", "圣辉"}, {"Icon", "h305"}},
                                          {{"Id", "MantisHero1"}, {"Name", "初阳"}, {"Icon", "h105"}}});
  }
  ThreeDayDialog* OpenPacks(std::shared_ptr<ParamMap> p = nullptr) {
    return Open<ThreeDayDialog>(Constant::ThreeDayDialog, std::move(p));
  }
  // A cell showing both marks counts as collected, because that mark is tested first. The string
  // has one letter per cell, so comparing with "---" also checks that there are exactly three.
  static std::string Marks(const ThreeDayStateItem* panel) {
    // One letter per day: g collected, c collectable, - neither.
    std::string out;
    for (const auto& cell : panel->mThreeDayRewardItemList)
      out += cell->mObjectRewardAlreadyGet->activeSelf() ? 'g' : cell->mObjectRewardCanGet->activeSelf() ? 'c' : '-';
    return out;
  }
  // Both buttons showing would give "buyget", so an exact comparison with "buy" or "get" also
  // proves that the other one is hidden.
  static std::string Buttons(const ThreeDayStateItem* panel) {
    return std::string(panel->mObjectBuy->activeSelf() ? "buy" : "") + (panel->mObjectGet->activeSelf() ? "get" : "");
  }
};

TEST_F(ThreeDayTest, PushOpensThePushedPacksPage) {
  struct Case {
    bool pushed;
    std::string gift;
    int page;
  };
  // The first case passes an empty map rather than null: without a push the dialog falls back to
  // page 1 and records no push.
  for (const Case& c : {Case{false, "", 1}, Case{true, "ThreeDayGift1", 1}, Case{true, "ThreeDayGift2", 2}}) {
    auto p = std::make_shared<ParamMap>();
    if (c.pushed) {
      (*p)["isNotifyPushGift"] = true;
      (*p)["giftID"] = c.gift;
    }
    ThreeDayDialog* d = OpenPacks(p);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->mCurSelectPage, c.page) << c.gift;
    // Pages count from 1 and the lists from 0. With two pages, 1 - shown is the other one: page 2
    // gives index 1, and the other is 0.
    const size_t shown = static_cast<size_t>(c.page - 1);
    EXPECT_TRUE(d->mThreeDayStateItemList[shown]->gameObject()->activeSelf()) << c.gift;
    EXPECT_FALSE(d->mThreeDayStateItemList[1 - shown]->gameObject()->activeSelf()) << c.gift;
    EXPECT_TRUE(d->mThreeDayPageItemList[shown]->mIsSelect) << c.gift;
    EXPECT_FALSE(d->mThreeDayPageItemList[1 - shown]->mIsSelect) << c.gift;
    EXPECT_EQ(user->mGiftPushInfos.Contains(c.gift), c.pushed) << c.gift;
    DialogManager::DestroyDialog(d);
    Step(2);
  }
}

TEST_F(ThreeDayTest, TabsSelectTheirPageAndShowPrices) {
  ThreeDayDialog* d = OpenPacks();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Txt(d->mThreeDayPageItemList[0]->mTextTitle), "$18");
  EXPECT_EQ(Txt(d->mThreeDayPageItemList[1]->mTextTitle), "$36");
  d->mThreeDayPageItemList[1]->ButtonClick("Select");
  EXPECT_EQ(d->mCurSelectPage, 2);
  EXPECT_TRUE(d->mThreeDayStateItemList[1]->gameObject()->activeSelf());
  ThreeDayStateItem* panel = d->mThreeDayStateItemList[1].get();
  EXPECT_EQ(Txt(panel->mTextOriginalPrice), "原价:$120");
  EXPECT_EQ(Txt(panel->mTextBuy), "$36");
  EXPECT_EQ(ShownCells(panel->mThreeDayRewardItemList[2]->mGoodsItemList), 2);
  // Each pack shows its showcase hero's portrait.
  for (size_t i = 0; i < 2; ++i) {
    const engine::Image* hero = d->mThreeDayStateItemList[i]->mImageHero.get();
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(hero->activeSprite(), nullptr);
    EXPECT_EQ(hero->activeSprite()->path, std::string("Common/ImageRes/MantisHero/shenpin_pic_") + (i ? "h105" : "h305") + ".png");
  }
}

TEST_F(ThreeDayTest, OneCollectionPerDayForThreeDaysThenFinished) {
  ThreeDayDialog* d = OpenPacks();
  ASSERT_NE(d, nullptr);
  ThreeDayStateItem* panel = d->mThreeDayStateItemList[0].get();
  EXPECT_EQ(Buttons(panel), "buy");
  EXPECT_EQ(Marks(panel), "---");
  // The click reaches the handler even though the get button is hidden, so the refusal comes from
  // the logic and not from the button's visibility.
  panel->ButtonClick("Get");
  EXPECT_EQ(LastTip(), "激活三日豪礼可以领取奖励");

  panel->ButtonClick("Buy");
  EXPECT_EQ(store->sold, std::vector<std::string>{"ThreeDayGift1@" + DataConstant::PurchasePosition_ThreeDayGift});
  EXPECT_FALSE(IsOpen(Constant::ShowRewardPropsDialog));  // the purchase itself shows no rewards
  EXPECT_EQ(Buttons(panel), "get");
  EXPECT_EQ(Marks(panel), "c--");

  panel->ButtonClick("Get");
  EXPECT_EQ(Buttons(panel), "");
  EXPECT_EQ(Marks(panel), "g--");
  EXPECT_EQ(user->GetPropCount("Diamond"), 100 + 10);
  tips.clear();
  // The second collection of the day goes straight to the API. Clearing the tips first ensures
  // that the text checked comes from this call.
  ApiHelper::ThreeDayGiftSignIn("ThreeDayGift1");
  EXPECT_EQ(LastTip(), "今日已领取");

  NextDay();
  panel->Refresh();
  EXPECT_EQ(Marks(panel), "gc-");
  panel->ButtonClick("Get");
  NextDay();
  panel->Refresh();
  panel->ButtonClick("Get");
  EXPECT_EQ(Marks(panel), "ggg");
  EXPECT_EQ(Buttons(panel), "");
  // Later days: finished, and the buy button stays away although the purchase count resets.
  for (int i = 0; i < 2; ++i) {
    NextDay();
    // The reset of the purchase count is imitated by hand. Zero purchases would otherwise look
    // like a pack not yet bought, so the finished state has to rest on the collected days.
    user->mPurchaseGoodsInfos.at("ThreeDayGift1")->buyTimes = 0;
    panel->Refresh();
    EXPECT_EQ(Marks(panel), "ggg");
    EXPECT_EQ(Buttons(panel), "");
  }
  tips.clear();
  panel->ButtonClick("Get");
  EXPECT_EQ(LastTip(), "三日豪礼已结束");
}

}  // namespace
}  // namespace game::testing
