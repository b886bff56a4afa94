// The VIP page, push popup and main-screen tip over their shipped templates: a card's buy, daily
// reward and taken states across the daily reset, which cards the page shows as perks are owned
// and the half-price remover opens, the popup's prices, icons and nested rows, and the tips' swap.
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/mainscreen/VipDialogs.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/platform/DataConstant.hpp"
#include "game/staticdata/StaticUnlock.hpp"
#include "tests/game/mainscreen/ShopFixture.hpp"

namespace game::testing {
namespace {

// The tables give each card type an offer row, plus rows for a daily reward, a nested reward and a
// reward that contains itself. Tests that buy through Buy instead of a card's button emit the
// refresh message afterwards to bring the open page up to date.
class VipTest : public ShopTest {
 protected:
  std::vector<Cells> Offers() override {
    auto vip = [](const std::string& id, const std::string& perks, const std::string& day, int dis) {
      // The parallel lists must be as long as the perk list, so the entries are counted from the
      // separators: "VipAdsFree;VipBreed" has one ';', hence n = 2, types "1;1" and hide "0;0".
      const size_t n = std::count(perks.begin(), perks.end(), ';') + 1;
      std::string types, counts, hide;
      for (size_t i = 0; i < n; ++i) {
        types += (i ? ";" : "") + std::string("1");
        counts += (i ? ";" : "") + std::string("1");
        hide += (i ? ";" : "") + std::string("0");
      }
      Cells c = Offer(id, 1, 3000, 6000, types, perks, counts);
      c["IsHide"] = hide;
      c["DayRewardGiftID"] = day;
      // Zero means no discount, and the discount price is then hidden. 1500 is shown as "$15", in
      // the same hundredths as the 3000 that becomes "$30".
      c["DisPrice"] = std::to_string(dis);
      // Two lines separated by ';' fill the first two description places of a card and leave the
      // third hidden.
      c["Describe"] = "免除广告;每日钻石";
      c["ShorthandDescribe"] = id + "简述";
      return c;
    };
    Cells day = Offer("VipDay1", 0, 0, 0, "1;1", "Diamond;SkipTime", "100;10");
    day["IsHide"] = "0";  // shorter than the rewards: the rest count as shown
    // Reward type 4 names another offer row instead of a prop. The popup expands VipGroup1 into
    // VipAdsFree plus the two goods of Extra, which makes three cells.
    Cells nested = vip("VipGroup1", "VipAdsFree;VipBreed", "", 0);
    nested["RewardTypes"] = "1;4";
    nested["RewardIds"] = "VipAdsFree;Extra";
    nested["IsHide"] = "0;0";
    // Both goods are marked hidden and there are three description lines, so this row checks that
    // nested goods appear regardless of IsHide and that lines beyond the two places are dropped.
    Cells extra = Offer("Extra", 0, 0, 0, "1;1", "Gold;Diamond", "5;6");
    extra["IsHide"] = "1;1";
    extra["Describe"] = "额外一;额外二;额外三";
    // The first reward of this row is the row itself, so expanding it without a guard would never
    // end.
    Cells loop = Offer("Loop", 0, 0, 0, "4;1", "Loop;Gold", "1;7");
    // AdsVip1 and AdsVip4 grant the same perk, VipAdsFree. Owning the perk therefore does not tell
    // which of the two was bought, and the tests on the plain and half-price cards depend on that
    // difference.
    return {vip("AdsVip1", "VipAdsFree", "VipDay1", 0), vip("AdsVip2", "VipBreed", "", 1500), nested,
            vip("AdsVip3", "VipResourceUp", "", 0), vip("VipGroup2", "VipAdsFree;VipBreed;VipResourceUp", "", 0),
            vip("AdsVip4", "VipAdsFree", "VipDay1", 1500), day, extra, loop};
  }
  void SetTables() override {
    ShopTest::SetTables();
    Set(StaticDataInterface::Props,
        {{{"Id", "Gold"}, {"Name", "金币"}, {"Type", "1"}, {"Quality", "1"}, {"Icon", "icon_gold"}},
         {{"Id", "Diamond"}, {"Name", "钻石"}, {"Type", "7"}, {"Quality", "4"}, {"Icon", "icon_diamond"}},
         {{"Id", "SkipTime"}, {"Name", "加速沙漏"}, {"Type", "6"}, {"Quality", "3"}, {"Icon", "icon_skiptime"}},
         {{"Id", "VipAdsFree"}, {"Name", "免广告"}, {"Type", "0"}, {"Quality", "4"}},
         {{"Id", "VipBreed"}, {"Name", "繁育"}, {"Type", "0"}, {"Quality", "4"}, {"Parameter", "60"}},
         {{"Id", "VipResourceUp"}, {"Name", "资源"}, {"Type", "0"}, {"Quality", "4"}}});
    // The half-price key opens by chapter. With 99999 it stays closed until a test raises
    // mChapterID to 100000, and with 0 it is open from the start.
    Set(StaticDataInterface::Unlock, {{{"Key", "AdsVipHalfUnlock"}, {"Type", "1"}, {"Parameter", halfChapter}},
                                      {{"Key", "PayScroll"}, {"Type", "1"}, {"Parameter", "0"}}});
  }
  NewPrivacyDialog* OpenPage() { return Open<NewPrivacyDialog>(Constant::NewPrivacyDialog); }
  // An empty any leaves VIPType out of the parameters altogether. The tests pass a VipType,
  // including values cast from plain integers.
  NewVipPushDialog* OpenPush(std::any type) {
    auto p = std::make_shared<ParamMap>();
    if (type.has_value()) (*p)["VIPType"] = type;
    return Open<NewVipPushDialog>(Constant::NewVipPushDialog, p);
  }
  NewVipPrefab* Card(NewPrivacyDialog* d, VipType type) {
    for (auto* c : d->gameObject()->GetComponentsInChildren<NewVipPrefab>(true))
      if (c->mVIPType == type) return c;
    return nullptr;
  }
  // False means either that the card is hidden or that the page has no such card, so a negative
  // check alone does not prove that the card exists.
  bool CardShown(NewPrivacyDialog* d, VipType type) {
    NewVipPrefab* c = Card(d, type);
    return c && c->gameObject()->activeSelf();
  }
  void Buy(const std::string& id) { ApiHelper::PurchaseShopGoods(id, DataConstant::PurchasePosition_Vip); }
  // The received flag is overwritten by each shown cell, so it ends with the state of the last
  // one, and it is left untouched when no cell is shown. Callers start it with the opposite of the
  // value they expect.
  static int ShownVipCells(const NewVipPrefab* c, bool* received = nullptr) {
    int n = 0;
    for (const auto& cell : c->mGoodsItemCtrl)
      if (cell && cell->gameObject()->activeSelf()) {
        ++n;
        if (received) *received = cell->mReceived && cell->mReceived->activeSelf();
      }
    return n;
  }

  // This is a plain member rather than a constant so that a derived fixture can change it before
  // the tables are built.
  const char* halfChapter = "99999";
};

TEST_F(VipTest, CardGoesFromOfferToDailyRewardAndBackAfterTheReset) {
  NewPrivacyDialog* d = OpenPage();
  ASSERT_NE(d, nullptr);
  NewVipPrefab* card = Card(d, VipType::RemoveAD);
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(On(card->mBuyRoot));
  EXPECT_FALSE(On(card->mActiveRoot));
  EXPECT_FALSE(On(card->mReceiveRoot));
  EXPECT_TRUE(On(card->mRewardTittle));
  EXPECT_FALSE(On(card->mDayRewardTittle));
  EXPECT_EQ(ShownVipCells(card), 1);  // the perk itself
  EXPECT_EQ(Txt(card->mRealPrice), "$30");
  EXPECT_EQ(Txt(card->mFakePrice), "原价:$60");
  EXPECT_EQ(Txt(card->mDes[0]), "免除广告");
  EXPECT_TRUE(card->mDes[1]->transform()->parent()->gameObject()->activeSelf());
  EXPECT_FALSE(card->mDes[2]->transform()->parent()->gameObject()->activeSelf());
  EXPECT_FALSE(card->mDisPrice->transform()->parent()->gameObject()->activeSelf());

  card->ButtonClick("buy");
  EXPECT_EQ(store->sold, std::vector<std::string>{"AdsVip1@" + DataConstant::PurchasePosition_Vip});
  EXPECT_TRUE(user->mProps.Contains("VipAdsFree"));
  EXPECT_FALSE(On(card->mBuyRoot));
  EXPECT_TRUE(On(card->mReceiveRoot));
  EXPECT_TRUE(On(card->mDayRewardTittle));
  EXPECT_FALSE(On(card->mRewardTittle));
  bool received = true;
  EXPECT_EQ(ShownVipCells(card, &received), 2);  // the day reward, not the perk
  EXPECT_FALSE(received);

  card->ButtonClick("receive");
  // AdsVip1 grants only the perk, so the 100 Diamond come entirely from VipDay1, the row named by
  // its DayRewardGiftID.
  EXPECT_EQ(user->GetPropCount("Diamond"), 100);
  EXPECT_TRUE(On(card->mActiveRoot));
  EXPECT_FALSE(On(card->mReceiveRoot));
  EXPECT_EQ(ShownVipCells(card, &received), 2);
  EXPECT_TRUE(received);
  tips.clear();
  // The receive button is hidden by now, but the handler is called directly. The refusal must
  // leave the total at 100.
  card->ButtonClick("receive");
  EXPECT_EQ(LastTip(), "今日已领取");
  EXPECT_EQ(user->GetPropCount("Diamond"), 100);

  NextDay();
  // The day change alone is not relied on to redraw the card; Init reads the state again and puts
  // the reward back on offer.
  card->Init();
  EXPECT_TRUE(On(card->mReceiveRoot));
  EXPECT_FALSE(On(card->mActiveRoot));
}

TEST_F(VipTest, ReceiveBeforeBuyingIsRefusedWithItsTip) {
  NewPrivacyDialog* d = OpenPage();
  ASSERT_NE(d, nullptr);
  // Nothing is owned yet, so the refusal names the offer to buy and grants nothing.
  Card(d, VipType::RemoveAD)->ButtonClick("receive");
  EXPECT_EQ(LastTip(), "购买AdsVip1领取");
  EXPECT_EQ(user->GetPropCount("Diamond"), 0);
}

TEST_F(VipTest, OwnedPerksHideThePlainRemoverAndTheBundles) {
  NewPrivacyDialog* d = OpenPage();
  ASSERT_NE(d, nullptr);
  for (VipType t : {VipType::RemoveAD, VipType::Breed, VipType::RemoveAD_Breed, VipType::ResourceCard,
                    VipType::RemoveAD_Breed_ResourceCard})
    EXPECT_TRUE(CardShown(d, t)) << static_cast<int>(t);
  EXPECT_FALSE(CardShown(d, VipType::RemoveADHalfPrice));

  // VipGroup1 lists VipAdsFree and Extra in this fixture, so its card hides on the owned VipBreed
  // without that perk being in its reward row. The plain remover stays because VipAdsFree is still
  // missing.
  Buy("AdsVip2");  // a part of both bundles
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_NEW_VIP_PREFAB);
  EXPECT_FALSE(CardShown(d, VipType::RemoveAD_Breed));
  EXPECT_FALSE(CardShown(d, VipType::RemoveAD_Breed_ResourceCard));
  EXPECT_TRUE(CardShown(d, VipType::RemoveAD));

  // The chapter key is still closed, so the half-price card now shows because its own offer was
  // bought. The plain card gives way, although VipAdsFree would come from either of them.
  Buy("AdsVip4");
  Card(d, VipType::RemoveADHalfPrice)->ButtonClick("buy");  // sold out: a refusal changes no card
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_NEW_VIP_PREFAB);
  EXPECT_FALSE(CardShown(d, VipType::RemoveAD));
  EXPECT_TRUE(CardShown(d, VipType::RemoveADHalfPrice));
  EXPECT_TRUE(CardShown(d, VipType::Breed));
  EXPECT_TRUE(CardShown(d, VipType::ResourceCard));
}

class HalfPriceVipTest : public VipTest {
 protected:
  void SetUp() override {
    // This has to come before the base SetUp: the unlock row takes the value of halfChapter when
    // the tables are filled, and a later change would not reach it.
    halfChapter = "0";
    VipTest::SetUp();
  }
};

TEST_F(HalfPriceVipTest, HalfPriceCardReplacesThePlainOneUnlessItIsOwned) {
  NewPrivacyDialog* d = OpenPage();
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(CardShown(d, VipType::RemoveAD));
  EXPECT_TRUE(CardShown(d, VipType::RemoveADHalfPrice));
  Buy("AdsVip1");  // the plain remover owned: the perk closes the half-price offer
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_NEW_VIP_PREFAB);
  EXPECT_TRUE(CardShown(d, VipType::RemoveAD));
  EXPECT_FALSE(CardShown(d, VipType::RemoveADHalfPrice));
}

TEST_F(VipTest, PushPopupPricesIconAndNestedRows) {
  // A discount shows the discount price and the half-price badge.
  NewVipPushDialog* d = OpenPush(VipType::Breed);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->mVipID, "AdsVip2");
  EXPECT_TRUE(On(d->mVipIconRoots[1]));
  EXPECT_FALSE(On(d->mVipIconRoots[0]));
  EXPECT_TRUE(On(d->mHalfPrice));
  EXPECT_EQ(Txt(d->mDisPrice), "$15");
  EXPECT_TRUE(d->mDisPrice->transform()->parent()->gameObject()->activeSelf());
  EXPECT_EQ(d->mDesBG[0]->sprite, d->mDesBGSprites[1]);  // the breeding card's colour
  DialogManager::DestroyDialog(d);
  Step(2);

  // No discount: both hidden; a nested row adds its lines and its goods, hidden or not.
  d = OpenPush(VipType::RemoveAD_Breed);
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(On(d->mHalfPrice));
  EXPECT_FALSE(d->mDisPrice->transform()->parent()->gameObject()->activeSelf());
  EXPECT_EQ(Txt(d->mFavorable), "150%");
  EXPECT_EQ(Txt(d->mExtraDes[0]), "额外一");
  EXPECT_EQ(Txt(d->mExtraDes[1]), "额外二");  // the third line has no place
  EXPECT_EQ(d->mScrollRoot->childCount(), 3);  // the perk, and the nested Gold and Diamond
  EXPECT_TRUE(On(d->mRewardRoot));

  d->ButtonClick("buy");
  // The popup closes itself after the purchase, and the steps let that finish before IsOpen is
  // asked.
  Step(2);
  EXPECT_FALSE(IsOpen(Constant::NewVipPushDialog));
  EXPECT_TRUE(user->mPurchaseGoodsInfos.Contains("VipGroup1"));
}

// A description holds several lines, each a row of the translation table.
TEST_F(VipTest, DescriptionLinesAreTranslatedEachOnItsOwn) {
  auto& table = StaticDataInterface::TranslationText;
  for (const auto& [zh, tw] : {std::pair<std::string, std::string>{"免除广告", "免除廣告"}, {"每日钻石", "每日鑽石"},
                               {"额外一", "額外一"}}) {
    Static_TranslationText_t row;
    // The pairs live only as long as the loop, so the table's own keeper takes the texts and the
    // row uses what it returns. The Chinese source text is the key under which a line is looked
    // up.
    row.ZH = table.Keep().Keep(zh);
    row.TW = table.Keep().Keep(tw);
    table.mDatas.Add(row.ZH, row);
  }
  // The capture must begin before the page opens, since the lookups happen while the cards are
  // filled.
  engine::LogCapture log;
  NewPrivacyDialog* page = OpenPage();
  ASSERT_NE(page, nullptr);
  NewVipPrefab* card = Card(page, VipType::RemoveAD);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(Txt(card->mDes[0]), "免除廣告");
  EXPECT_EQ(Txt(card->mDes[1]), "每日鑽石");
  DialogManager::DestroyDialog(page);
  Step(2);
  NewVipPushDialog* push = OpenPush(VipType::RemoveAD_Breed);
  ASSERT_NE(push, nullptr);
  EXPECT_EQ(Txt(push->mExtraDes[0]), "額外一");
  EXPECT_FALSE(log.Contains("免除广告;每日钻石")) << "the whole description is not looked up";
  // The table is static and outlives this test, so its rows are dropped to keep later tests on
  // untranslated text.
  table.DeInit();
}

TEST_F(VipTest, PushPopupWithABadTypeOrALoopingRowDoesNotFail) {
  // None of these values is a card type. The popup must still open, with no icon lit, instead of
  // indexing its lists with them.
  for (int bad : {0, 7, -1}) {
    NewVipPushDialog* d = OpenPush(static_cast<VipType>(bad));
    ASSERT_NE(d, nullptr) << bad;
    for (const auto& icon : d->mVipIconRoots) EXPECT_FALSE(On(icon));
    DialogManager::DestroyDialog(d);
    Step(2);
  }
  NewVipPushDialog* d = OpenPush(VipType::RemoveAD);
  ASSERT_NE(d, nullptr);
  // Clearing first ties the error to ShowReward. The call has to return and report the loop, not
  // merely survive it.
  errors.clear();
  d->ShowReward("Loop");
  EXPECT_FALSE(errors.empty());
}

class PushTipTest : public VipTest {
 protected:
  // The widget is assembled by hand, so its type and nodes are filled in right after AddComponent.
  // The tests step only afterwards, and read its state after that.
  PushTipWidget* Tip(VipType type) {
    auto* root = Node("Tip", nullptr);
    auto* tip = root->AddComponent<PushTipWidget>();
    tip->mVipType = type;
    tip->mDes = Label("Des", root->transform(), {});
    tip->mBuyRoot = Node("Buy", root->transform());
    tip->mActiveRoot = Node("Active", root->transform());
    for (int i = 0; i < 6; ++i) tip->mRoots.emplace_back(Node("Icon", root->transform()));
    return tip;
  }
};

TEST_F(PushTipTest, TipsShowTheirCardAndSwapOnTheHalfPriceKey) {
  PushTipWidget* plain = Tip(VipType::RemoveAD);
  PushTipWidget* half = Tip(VipType::RemoveADHalfPrice);
  Step(2);
  EXPECT_TRUE(plain->gameObject()->activeSelf());
  EXPECT_FALSE(half->gameObject()->activeSelf());
  EXPECT_EQ(Txt(plain->mDes), "AdsVip1简述");
  EXPECT_TRUE(On(plain->mRoots[0]));
  EXPECT_FALSE(On(plain->mRoots[5]));
  EXPECT_TRUE(On(plain->mBuyRoot));
  // No message is emitted and no step is run between the purchase and the checks, so the tip must
  // switch to its active state during the purchase.
  Buy("AdsVip1");
  EXPECT_FALSE(On(plain->mBuyRoot));
  EXPECT_TRUE(On(plain->mActiveRoot));

  plain->ButtonClick();
  Step(3);
  auto* popup = dynamic_cast<NewVipPushDialog*>(DialogManager::Instance->FindDialog(std::string(Constant::NewVipPushDialog)));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->mVipID, "AdsVip1");

  user->mChapterID = 100000;  // the half-price key opens
  // New tips are made after the chapter changes. AdsVip1 is owned here and yet the half-price tip
  // shows, so the tips follow the key alone, whereas on the page owning AdsVip1 brings the plain
  // card back.
  PushTipWidget* plain2 = Tip(VipType::RemoveAD);
  PushTipWidget* half2 = Tip(VipType::RemoveADHalfPrice);
  Step(2);
  EXPECT_FALSE(plain2->gameObject()->activeSelf());
  EXPECT_TRUE(half2->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game::testing
