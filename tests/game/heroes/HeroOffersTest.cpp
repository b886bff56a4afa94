// The hero offers over their shipped templates: prices and rewards, the countdown that closes
// the pack dialog, the store's order and per-item removal, the star pack, the temple energy
// perk and its daily reward, and the store button.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Transform.hpp"
#include "game/heroes/HeroOffers.hpp"
#include "game/core/Utils.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/model/PurchaseProvider.hpp"
#include "game/platform/DataConstant.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticPayShop.hpp"
#include "game/widgets/GoodsItem.hpp"
#include "game/widgets/HeroWidgets.hpp"
#include "tests/game/heroes/HeroFixture.hpp"

namespace game::testing {
namespace {

// Purchase runs the callback before it returns, so a dialog gets its answer inside the click and
// no test has to wait for a payment. The attempt is recorded before the answer is given, which
// means bought holds refused purchases as well as paid ones.
class Store : public IPurchaseProvider {
 public:
  void Purchase(const std::string& id, const std::string& position, std::function<void(bool)> done) override {
    bought.push_back(id + "@" + position);
    if (done) done(paid);
  }
  std::vector<std::string> bought;
  // Read at the moment of each purchase, so a test can refuse one click and accept the next on the
  // same store.
  bool paid = true;
};

class HeroOffersTest : public HeroTest {
 protected:
  void SetTables() override {
    HeroTest::SetTables();
    // RewardTypes, RewardIds and RewardCounts are parallel lists split at the semicolon and have
    // to stay equally long. For H101 they read as type 4, H101, one piece; type 1, GodExp, 500;
    // type 1, Gold, 2000. Prices are whole cents, so 499 is shown as $4.99.
    const auto offer = [](const std::string& id, int type, const std::string& hero, int price, int fake) {
      return Cells{{"ID", id}, {"GiftType", std::to_string(type)}, {"CurrencyType", "1"},
                   {"SellPrice", std::to_string(price)}, {"FakePrice", std::to_string(fake)}, {"Favorable", "80"},
                   {"RewardTypes", "4;1;1"}, {"RewardIds", hero + ";GodExp;Gold"}, {"RewardCounts", "1;500;2000"}};
    };
    // The rows give the store something to sort and something to leave out: two of type 1002, one
    // of type 1003, and OtherPack of type 1001, which is pushed in the store test but expected in
    // no list. The energy row's Describe has two parts for a dialog with three tip lines.
    Set(StaticDataInterface::PayShop,
        {offer("DivineGiftPack1", 1002, "H101", 499, 1000), offer("DivineGiftPack2", 1002, "H201", 500, 1999),
         offer("HeroUpStarPack1", 1003, "H101", 1999, 4999), offer("OtherPack", 1001, "H101", 99, 199),
         {{"ID", "HeroMantisTempleEnergy"}, {"GiftType", "1004"}, {"CurrencyType", "1"}, {"SellPrice", "999"},
          {"FakePrice", "2999"}, {"RewardTypes", "1"}, {"RewardIds", "HeroMantisTempleEnergy"}, {"RewardCounts", "1"},
          {"Describe", "每日领取神品经验;图腾产出提升"}}});
    // The daily reward is written as prop and count in one value; GodExp;300 is the 300 that the
    // temple test finds on the player after receiving.
    Set(StaticDataInterface::Configs,
        {{{"Key", "HeroMantisTempleDayReward"}, {"Value", "GodExp;300"}}, {{"Key", "ADHeroLookPower"}, {"Value", "1"}}});
  }
  void SetUp() override {
    HeroTest::SetUp();
    // Each test gets its own store, so bought starts empty and paid starts true. The fixture keeps
    // a pointer to it in order to read the attempts and switch the answer.
    store = std::make_shared<Store>();
    PurchaseProvider::Set(store);
  }
  void TearDown() override {
    // The provider is set through a static call and would outlast the fixture, so it is taken out
    // before the base class tears the rest down.
    PurchaseProvider::Set(nullptr);
    HeroTest::TearDown();
  }
  // Entries are keyed by the offer id, so pushing an id again replaces its entry. The tests later
  // change or erase these same entries to play an offer that runs down or ends.
  void Push(const std::string& id, int64_t seconds) {
    auto info = std::make_shared<GiftPushInfo>();
    info->giftID = id;
    info->limitTime = seconds;
    user->mGiftPushInfos[id] = info;
  }
  template <class D>
  D* OpenOffer(std::string_view path, const std::string& id) {
    // The id travels as a std::string, the type the offer dialogs accept; the buying test puts a
    // number here to get the type error. The returned pointer is for use only while the dialog is
    // open.
    auto p = std::make_shared<ParamMap>();
    (*p)["PayShopID"] = id;
    return Open<D>(path, p);
  }
  // Counts the items that are switched on rather than the size of the list, because a template
  // slot can exist without being shown.
  static int ShownGoods(const HeroOfferView& v) {
    int n = 0;
    for (const auto& g : v.mGoodsItems) n += On(g) ? 1 : 0;
    return n;
  }

  std::shared_ptr<Store> store;
};

TEST_F(HeroOffersTest, PricesUseTheShortestDecimal) {
  struct Case {
    int cents;
    const char* price;
    const char* list;
  };
  // Whole amounts lose their decimals: 500 cents give $5 and 1000 give $10, while 499 and 1999
  // keep both digits. Zero is printed as a price too, not as an empty text.
  for (const Case& c : {Case{499, "$4.99", "原价:$4.99"}, Case{500, "$5", "原价:$5"}, Case{1000, "$10", "原价:$10"},
                        Case{1999, "$19.99", "原价:$19.99"}, Case{0, "$0", "原价:$0"}}) {
    EXPECT_EQ(OfferPrice(c.cents), c.price);
    EXPECT_EQ(OfferListPrice(c.cents), c.list);
  }
}

TEST_F(HeroOffersTest, HeroPackShowsTheOfferAndClosesWhenItIsNoLongerPushed) {
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds, so no part of the formatted countdown is
  // zero.
  Push("DivineGiftPack1", 3725);
  auto* d = OpenOffer<DivineGiftPackDialog>(Constant::DivineGiftPackDialog, "DivineGiftPack1");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Txt(d->mPriceTxt), "$4.99");
  EXPECT_EQ(Txt(d->mFakePriceTxt), "原价:$10");
  EXPECT_EQ(Txt(d->mDiscountTxt), "80%");
  EXPECT_EQ(Txt(d->mNameTxt), "神螳H101");
  EXPECT_EQ(Txt(d->mTimeTxt), Utils::GetTimeDHMS(3725));
  EXPECT_EQ(Txt(d->mSkillDesTxt), "攻击提高");  // the hero's super skill T1
  // Three rewards, two slots in the template: one more is made.
  EXPECT_EQ(d->mGoodsItems.size(), 3u);
  EXPECT_EQ(ShownGoods(*d), 3);

  // Changing the pushed entry is enough to change the text: the dialog reads the remaining time
  // from the record again about once a second. The wait of 1.1 s is just long enough for one such
  // refresh.
  user->mGiftPushInfos["DivineGiftPack1"]->limitTime = 10;
  RunFor(1.1f);
  EXPECT_EQ(Txt(d->mTimeTxt), Utils::GetTimeDHMS(10));
  user->mGiftPushInfos.Erase("DivineGiftPack1");
  RunFor(1.1f);
  EXPECT_FALSE(IsOpen(Constant::DivineGiftPackDialog));
  EXPECT_TRUE(tips.empty()) << "an offer that runs out while shown just closes";

  // Opened (from the main screen's button) while the pack is not on offer: it says so and closes.
  OpenOffer<DivineGiftPackDialog>(Constant::DivineGiftPackDialog, "DivineGiftPack1");
  Step(2);
  EXPECT_FALSE(IsOpen(Constant::DivineGiftPackDialog));
  EXPECT_EQ(tips, std::vector<std::string>{"敬请期待"});
}

TEST_F(HeroOffersTest, BuyingTheHeroPackPaysThroughTheStoreAndShowsTheRewards) {
  Push("DivineGiftPack1", 100);
  auto* d = OpenOffer<DivineGiftPackDialog>(Constant::DivineGiftPackDialog, "DivineGiftPack1");
  ASSERT_NE(d, nullptr);
  // The refused attempt comes first and the same dialog is used for the second, so a failed
  // payment must leave it open and able to buy again.
  store->paid = false;
  d->ButtonClick("Buy");
  Step(2);
  EXPECT_TRUE(IsOpen(Constant::DivineGiftPackDialog));  // not paid: nothing changes
  EXPECT_TRUE(user->mMyHeroMantisInfos.empty());
  store->paid = true;
  d->ButtonClick("Buy");
  Step(3);
  ASSERT_FALSE(store->bought.empty());
  // The last entry is the one to check, since the refused attempt went through the same store
  // before it. The position after the @ tells a purchase in this dialog from one made in the store
  // dialog.
  EXPECT_EQ(store->bought.back(), "DivineGiftPack1@" + DataConstant::PurchasePosition_DivineGiftPack);
  EXPECT_FALSE(IsOpen(Constant::DivineGiftPackDialog));
  EXPECT_TRUE(IsOpen(Constant::ShowRewardPropsDialog));
  // Of the three rewards only the one of type 4 becomes a hero record; GodExp and Gold are plain
  // props.
  EXPECT_EQ(user->mMyHeroMantisInfos.size(), 1u);

  // A parameter that is not text: an error and the dialog closes.
  auto p = std::make_shared<ParamMap>();
  (*p)["PayShopID"] = 7;
  DialogManager::CreateDialog(std::string(Constant::DivineGiftPackDialog), p, nullptr);
  Step(3);
  EXPECT_FALSE(IsOpen(Constant::DivineGiftPackDialog));
  EXPECT_NE(std::find(errors.begin(), errors.end(), "参数类型错误"), errors.end());
}

TEST_F(HeroOffersTest, StoreListsHeroPacksFirstAndABoughtItemLeavesAlone) {
  // The star pack is pushed first on purpose of the two orders: the button takes the first hero or
  // star pack pushed and shows 50, whereas the dialog lists the 1002 packs ahead of the 1003 one.
  // A button that followed the dialog's order would show 60.
  Push("HeroUpStarPack1", 50);
  Push("OtherPack", 50);
  Push("DivineGiftPack1", 60);
  Push("DivineGiftPack2", 70);
  // The store button counts down the first hero or star pack in push order.
  engine::GameObject* button = Shipped("Scene/MainScene/DivineGiftPackButton.json");
  Step(2);
  auto* widget = button->GetComponent<DivineGiftPackButtonWidget>();
  ASSERT_NE(widget, nullptr);
  EXPECT_TRUE(On(widget->mRoot));
  EXPECT_EQ(Txt(widget->mTimeTxt), Utils::GetTimeDHMS(50));
  widget->ButtonClick("DivineGiftPackStore");
  Step(3);
  // The widget opened this dialog, not the test, so it is looked up by name. The cast gives null
  // when nothing is found or the dialog is of another class, and the assert below stops there.
  auto* d = dynamic_cast<DivineGiftPackStoreDialog*>(
      DialogManager::Instance->FindDialog(std::string(Constant::DivineGiftPackStoreDialog)));
  ASSERT_NE(d, nullptr);
  std::vector<std::string> ids;
  for (const auto& i : d->mItems) ids.push_back(i->mPayShopID);
  // The extra parentheses keep the commas inside the braces from being read as further macro
  // arguments.
  EXPECT_EQ(ids, (std::vector<std::string>{"DivineGiftPack1", "DivineGiftPack2", "HeroUpStarPack1"}));
  EXPECT_TRUE(On(d->mItems[0]->mDivineRoot));
  EXPECT_FALSE(On(d->mItems[0]->mUpStarRoot));
  EXPECT_TRUE(On(d->mItems[2]->mUpStarRoot));
  EXPECT_EQ(Txt(d->mItems[1]->mPriceTxt), "$5");

  d->mItems[0]->ButtonClick("Buy");
  Step(3);
  // A bought item leaves an empty slot and the list does not close up, so indexes 1 and 2 still
  // mean the same offers afterwards. Code that walks mItems after a purchase has to test each
  // entry before using it.
  EXPECT_FALSE(d->mItems[0]);
  EXPECT_TRUE(d->mItems[1]);
  EXPECT_TRUE(d->mItems[2]);
  ASSERT_FALSE(store->bought.empty());
  EXPECT_EQ(store->bought.back(), "DivineGiftPack1@" + DataConstant::PurchasePosition_DivineGiftStorePack);

  // An offer that ends takes its item away within a second; the others keep counting.
  user->mGiftPushInfos.Erase("DivineGiftPack2");
  // The new time differs from the 50 pushed at the start, so the text can only match if the
  // surviving item has refreshed after its neighbour went away.
  user->mGiftPushInfos["HeroUpStarPack1"]->limitTime = 40;
  RunFor(1.2f);
  EXPECT_FALSE(d->mItems[1]);
  ASSERT_TRUE(d->mItems[2]);
  EXPECT_EQ(Txt(d->mItems[2]->mTimeTxt), Utils::GetTimeDHMS(40));

  // Without a hero or star pack pushed the button hides.
  user->mGiftPushInfos.clear();
  RunFor(1.1f);
  // Only the root under the widget is hidden. The widget itself stays alive and can show the
  // button again when a pack is pushed.
  EXPECT_FALSE(On(widget->mRoot));
}

TEST_F(HeroOffersTest, StarPackShowsTheTopStarHeroAndRevealsItsEffectsInTurn) {
  Push("HeroUpStarPack1", 90);
  auto* d = OpenOffer<HeroUpStarGiftPackDialog>(Constant::HeroUpStarGiftPackDialog, "HeroUpStarPack1");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->mSkillItem1->mSkillID, "T1");
  EXPECT_EQ(d->mSkillItem2->mSkillID, "T4");
  EXPECT_TRUE(On(d->mSkillItem2));
  EXPECT_EQ(ShownGoods(*d), 3);
  EXPECT_EQ(Txt(d->mPriceTxt), "$19.99");
  // Reads the effect objects anew on each call, so one lambda can be compared after every wait.
  const auto shown = [d] {
    std::vector<bool> out;
    for (const auto& e : d->mEffectObjs) out.push_back(On(e));
    return out;
  };
  // The waits add up to 0.2, 0.6 and 1.6 seconds. The effects do not appear in list order: the
  // second is on by the first check, the first joins by the second check, and the third comes
  // last.
  RunFor(0.2f);
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
  RunFor(0.4f);
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, false}));
  RunFor(1.0f);
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));
  // The offer ends: the dialog stays, its countdown stops.
  user->mGiftPushInfos.clear();
  RunFor(1.1f);
  EXPECT_TRUE(IsOpen(Constant::HeroUpStarGiftPackDialog));
  // Compared with a count taken just before the click, because opening the dialog and earlier
  // steps may have changed the total.
  const int before = clicks;
  d->ButtonClick("Close");
  EXPECT_EQ(clicks, before + 1);
}

TEST_F(HeroOffersTest, TempleEnergyBuysThePerkAndThenGivesTheDailyReward) {
  auto* d = Open<HeroMantisTempleEnergyDialog>(Constant::HeroMantisTempleEnergyDialog);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Txt(d->mTip[0]), "每日领取神品经验");
  EXPECT_EQ(Txt(d->mTip[1]), "图腾产出提升");
  // The text has no third part to show, and it is the line's parent object that gets hidden, so
  // the check goes to the parent and not to the text.
  EXPECT_FALSE(On(d->mTip[2]->transform()->parent()->gameObject()));
  EXPECT_TRUE(On(d->mBuyBtn));
  EXPECT_FALSE(On(d->mReceiveBtn));
  EXPECT_EQ(Txt(d->mPriceTxt), "$9.99");
  EXPECT_EQ(Txt(d->mFakePriceTxt), "原价:$29.99");
  // ButtonClick calls the handler by name, even though the receive button is hidden at this point.
  // The handler therefore has to refuse on its own when the perk is not owned.
  d->ButtonClick("receive");
  EXPECT_EQ(LastTip(), "购买神殿注能可解锁每日奖励");
  d->ButtonClick("buy");
  Step(3);
  EXPECT_EQ(LastTip(), "神殿注能购买成功");
  EXPECT_TRUE(GameFunction::IsBuyTempleEnergy());
  EXPECT_FALSE(IsOpen(Constant::HeroMantisTempleEnergyDialog));

  // Buying closed the first dialog, so the pointer is replaced by a newly opened one, which now
  // picks its buttons from the owned perk.
  d = Open<HeroMantisTempleEnergyDialog>(Constant::HeroMantisTempleEnergyDialog);
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(On(d->mBuyBtn));
  EXPECT_TRUE(On(d->mReceiveBtn));
  EXPECT_EQ(Txt(d->mReceiveTxt), "领 取");
  d->ButtonClick("receive");
  Step(3);
  EXPECT_EQ(user->GetPropCount("GodExp"), 300);
  EXPECT_TRUE(IsOpen(Constant::ShowRewardPropsDialog));
  EXPECT_EQ(Txt(d->mReceiveTxt), "已领取");
  // The second request on the same day only gives a tip; the count stays at 300 and does not
  // become 600.
  d->ButtonClick("receive");
  EXPECT_EQ(LastTip(), "今日已领取");
  EXPECT_EQ(user->GetPropCount("GodExp"), 300);
}

}  // namespace
}  // namespace game::testing
