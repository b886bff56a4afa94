// The shop over its shipped template: the price texts, the slide-in, the diamond packs' first-buy
// bonus, the free gift and the super-value limits across a day reset, the chapter pack's offer and
// lock, and the error for more packs than cells.
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/platform/DataConstant.hpp"
#include "game/widgets/GoodsItem.hpp"
#include "tests/game/mainscreen/ShopFixture.hpp"

namespace game::testing {
namespace {

// Trailing zeros and a bare decimal point are dropped: 500 gives "$5" and 90 gives "$0.9". A
// single cent must keep its leading zero and read "$0.01", not "$0.1".
TEST(ShopPriceText, CentsInTheShortestDecimal) {
  const struct {
    int cents;
    const char* shown;
  } cases[] = {{499, "$4.99"}, {500, "$5"}, {1999, "$19.99"}, {100, "$1"},        {0, "$0"},
               {1, "$0.01"},   {90, "$0.9"}, {64800, "$648"},  {10000000, "$100000"}};
  for (const auto& c : cases) EXPECT_EQ(ShopPriceText(c.cents), c.shown) << c.cents;
  EXPECT_EQ(ShopFavorableText(150.f), "150%");
  EXPECT_EQ(ShopFavorableText(12.5f), "12.5%");
}

// Finds the groups and cells of an opened shop by component type, so the tests do not depend on
// object paths in the template.
class ShopDialogTest : public ShopTest {
 protected:
  ShopDialog* OpenShop() { return Open<ShopDialog>(Constant::ShopDialog); }
  // The returned pointers do not own the cells. They serve only while the dialog that holds them
  // is alive.
  template <class C>
  static std::vector<C*> Raw(const std::vector<engine::Ref<C>>& refs) {
    std::vector<C*> out;
    for (const auto& r : refs) out.push_back(r.get());
    return out;
  }
  DiamondGiftGroup* Diamonds(ShopDialog* d) { return d->gameObject()->GetComponentInChildren<DiamondGiftGroup>(); }
  SuperValueGiftGroup* SuperValue(ShopDialog* d) {
    return d->gameObject()->GetComponentInChildren<SuperValueGiftGroup>();
  }
  // Passes true to the search, because the chapter cell can be inactive, as it is once its last
  // pack is bought.
  ChapterGiftItem* Chapter(ShopDialog* d) { return d->gameObject()->GetComponentInChildren<ChapterGiftItem>(true); }
};

TEST_F(ShopDialogTest, SlidesInAndCloses) {
  ShopDialog* d = OpenShop();
  ASSERT_NE(d, nullptr);
  // The panel must have come to rest at exactly 0 within this time.
  RunFor(0.4f);
  EXPECT_EQ(d->mBg->anchoredPosition().y, 0.f);
  const int before = clicks;
  d->ButtonClick("Probability");
  EXPECT_TRUE(IsOpen(Constant::ShopDialog));
  d->ButtonClick("Close");
  Step(2);
  EXPECT_FALSE(IsOpen(Constant::ShopDialog));
  // Two clicks were counted, one for each button, so the Probability tap sounds although the shop
  // stays open.
  EXPECT_EQ(clicks, before + 2);
}

TEST_F(ShopDialogTest, DiamondPacksShowTheFirstBuyBonusUntilBought) {
  ShopDialog* d = OpenShop();
  ASSERT_NE(d, nullptr);
  auto cells = Raw(Diamonds(d)->mSuperValueGiftItemList);
  ASSERT_GE(cells.size(), 2u);
  EXPECT_TRUE(On(cells[0]->gameObject()));
  EXPECT_TRUE(On(cells[1]->gameObject()));
  // The fixture offers two diamond packs; template cells beyond them must be hidden.
  for (size_t i = 2; i < cells.size(); ++i) EXPECT_FALSE(On(cells[i]->gameObject())) << i;
  DiamondGiftItem* first = cells[0];
  EXPECT_EQ(Txt(first->mTextName), "60");
  EXPECT_EQ(Txt(first->mTextBuy), "$6");
  EXPECT_EQ(Txt(first->mTextRatio), "首充送60");
  EXPECT_EQ(ShownCells(first->mGoodsItemList), 1);

  first->ButtonClick("Buy");
  // The fake store records each sale as the pack id, "@" and the place of purchase, so this also
  // checks where the shop says it was bought.
  EXPECT_EQ(store->sold, std::vector<std::string>{"DiamondPack1@" + DataConstant::PurchasePosition_Shop});
  EXPECT_EQ(user->GetPropCount("Diamond"), 120);  // 60 and the first-buy 60
  EXPECT_EQ(Txt(first->mTextRatio), "");
  // The bonus is tracked for each pack: buying the first leaves the second with its own offer of
  // 120.
  EXPECT_EQ(Txt(cells[1]->mTextRatio), "首充送120");
}

TEST_F(ShopDialogTest, FreeGiftAndLimitsComeBackAfterTheDailyReset) {
  ShopDialog* d = OpenShop();
  ASSERT_NE(d, nullptr);
  auto cells = Raw(SuperValue(d)->mSuperValueGiftItemList);
  ASSERT_GE(cells.size(), 2u);
  SuperValueGiftItem* free = cells[0];
  SuperValueGiftItem* pack = cells[1];
  EXPECT_EQ(free->mGiftId, "FreeGift");
  EXPECT_EQ(pack->mGiftId, "SuperPack1");
  for (size_t i = 2; i < cells.size(); ++i) EXPECT_FALSE(On(cells[i]->gameObject())) << i;
  EXPECT_TRUE(On(free->mObjectBuy));
  EXPECT_FALSE(On(free->mObjectAlreadyBuy));
  EXPECT_EQ(Txt(pack->mTextLimit), "3/3");
  EXPECT_FALSE(On(pack->mTextOriginalPrice));  // no list price to undercut
  EXPECT_EQ(Txt(pack->mTextBuy), "$1");
  EXPECT_EQ(Txt(pack->mTextRatio), "150%");
  // Type 99 is neither shown nor counted: two cells, centred on 115 spacing.
  EXPECT_EQ(ShownCells(pack->mGoodsItemList), 2);
  // Two cells around the centre: half of the 115 spacing to either side gives -57.5 and 57.5.
  EXPECT_FLOAT_EQ(pack->mGoodsItemList[0]->transform()->localPosition().x, -57.5f);
  EXPECT_FLOAT_EQ(pack->mGoodsItemList[1]->transform()->localPosition().x, 57.5f);

  free->ButtonClick("Buy");
  EXPECT_FALSE(On(free->mObjectBuy));
  EXPECT_TRUE(On(free->mObjectAlreadyBuy));
  // Three purchases use up the limit of 3, taking the text from "3/3" to "0/3".
  pack->ButtonClick("Buy");
  pack->ButtonClick("Buy");
  pack->ButtonClick("Buy");
  EXPECT_EQ(Txt(pack->mTextLimit), "0/3");
  // Tips are cleared so that the sold-out text can only come from the fourth tap.
  tips.clear();
  pack->ButtonClick("Buy");
  EXPECT_EQ(LastTip(), "该商品已售罄");
  EXPECT_EQ(Txt(pack->mTextLimit), "0/3");

  NextDay();
  // The day change resets the limits in the model; the cells show it once they are refreshed.
  free->Refresh();
  pack->Refresh();
  EXPECT_TRUE(On(free->mObjectBuy));
  EXPECT_EQ(Txt(pack->mTextLimit), "3/3");
}

TEST_F(ShopDialogTest, ChapterPackOffersTheOpenOneThenShowsTheNextLock) {
  user->mChapterID = 1002;  // Lv1001 open, Lv1002 and Lv1003 closed
  ShopDialog* d = OpenShop();
  ASSERT_NE(d, nullptr);
  ChapterGiftItem* cell = Chapter(d);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->mGiftId, "ChapterPack1");
  EXPECT_TRUE(On(cell->mObjectBuy));
  EXPECT_FALSE(On(cell->mObjectCanNotBuy));
  EXPECT_EQ(Txt(cell->mTextBuy), "$6");
  EXPECT_EQ(Txt(cell->mTextOriginalPrice), "原价:$18");
  // Chapter cells line up from the left.
  EXPECT_FLOAT_EQ(cell->mGoodsItemList[1]->transform()->localPosition().x, 120.f);

  cell->ButtonClick("Buy");
  // The purchase moves the same cell on to the next pack. That one waits for Lv1002, so the cell
  // shows the lock text for the second chapter in place of the buy button.
  EXPECT_EQ(cell->mGiftId, "ChapterPack2");
  EXPECT_FALSE(On(cell->mObjectBuy));
  EXPECT_TRUE(On(cell->mObjectCanNotBuy));
  EXPECT_EQ(Txt(cell->mTextLock), "通过第二章解锁");

  // Chapter 1004 opens the two remaining packs. They are bought through ApiHelper and not through
  // the cell, so the cell has to be given the current pack id again, and with nothing left to
  // offer it hides.
  user->mChapterID = 1004;
  ApiHelper::PurchaseShopGoods("ChapterPack2", DataConstant::PurchasePosition_Shop);
  ApiHelper::PurchaseShopGoods("ChapterPack3", DataConstant::PurchasePosition_Shop);
  cell->Init(GameFunction::GetCurChapterGiftId());
  EXPECT_FALSE(cell->gameObject()->activeSelf());
}

TEST_F(ShopDialogTest, RefusedPurchaseChangesNoCell) {
  // The store refuses payment. The first-buy label must stay, because the bonus is still unused,
  // and no goods or reward dialog may appear.
  store->paid = false;
  ShopDialog* d = OpenShop();
  ASSERT_NE(d, nullptr);
  DiamondGiftItem* first = Diamonds(d)->mSuperValueGiftItemList[0].get();
  first->ButtonClick("Buy");
  EXPECT_EQ(Txt(first->mTextRatio), "首充送60");
  EXPECT_EQ(user->GetPropCount("Diamond"), 0);
  EXPECT_FALSE(IsOpen(Constant::ShowRewardPropsDialog));
}

// Packs paid in goods name them; a pack at its worth has no value badge.
class PricedShopTest : public ShopDialogTest {
 protected:
  std::vector<Cells> Offers() override {
    // Starts from the base offers, so SuperPack1 stays in the list as the money-priced pack to
    // compare with.
    std::vector<Cells> rows = ShopDialogTest::Offers();
    Cells diamonds = Offer("SuperPack2", 3, 80, 0, "1", "SkipTime", "3");
    // Type 2 is shown in diamonds and type 3 in gold. Their prices are whole amounts, so 80 reads
    // as 80, while a money price of 100 is in cents and reads "$1".
    diamonds["CurrencyType"] = "2";
    // A Favorable of 0 is what hides the value badge; SuperPack1 keeps its own.
    diamonds["Favorable"] = "0";
    Cells gold = Offer("SuperPack3", 3, 5000, 0, "1", "SkipTime", "3");
    gold["CurrencyType"] = "3";
    gold["Favorable"] = "0";
    rows.push_back(diamonds);
    rows.push_back(gold);
    return rows;
  }
};

TEST_F(PricedShopTest, PricesNameTheirCurrencyAndEmptyMarksStayHidden) {
  ShopDialog* d = OpenShop();
  ASSERT_NE(d, nullptr);
  struct Case {
    const char* id;
    const char* buy;
    bool badge;
  };
  const Case cases[] = {{"SuperPack1", "$1", true}, {"SuperPack2", "80钻石", false}, {"SuperPack3", "5000金币", false}};
  auto cells = Raw(SuperValue(d)->mSuperValueGiftItemList);
  for (const Case& c : cases) {
    // Looked up by gift id, so the test does not rely on the order in which the group fills its
    // cells.
    auto at = std::find_if(cells.begin(), cells.end(), [&](auto* cell) { return cell->mGiftId == c.id; });
    ASSERT_NE(at, cells.end()) << c.id;
    EXPECT_EQ(Txt((*at)->mTextBuy), c.buy);
    EXPECT_FALSE(On((*at)->mTextOriginalPrice)) << c.id;
    // The badge is the parent of the ratio text, so the whole badge is checked and not only its
    // words.
    EXPECT_EQ(On((*at)->mTextRatio->transform()->parent()->gameObject()), c.badge) << c.id;
  }
  // A chapter pack sold for money below its list price keeps both.
  ChapterGiftItem* chapter = Chapter(d);
  ASSERT_NE(chapter, nullptr);
  // Checked only when the cell is on offer, since a hidden chapter cell has no price to show.
  if (On(chapter->gameObject())) {
    EXPECT_TRUE(On(chapter->mTextOriginalPrice));
    EXPECT_TRUE(On(chapter->mTextRatio->transform()->parent()->gameObject()));
  }
}

class CrowdedShopTest : public ShopDialogTest {
 protected:
  std::vector<Cells> Offers() override {
    // Does not call the base, so the shop holds nothing but these nine diamond packs.
    std::vector<Cells> rows;
    for (int i = 1; i <= 9; ++i)
      rows.push_back(Offer("DiamondPack" + std::to_string(i), 5, 100 * i, 100 * i, "1", "Diamond", "10"));
    return rows;
  }
};

TEST_F(CrowdedShopTest, PacksBeyondTheCellsAreSkippedWithOneError) {
  ShopDialog* d = OpenShop();
  ASSERT_NE(d, nullptr);
  auto cells = Raw(Diamonds(d)->mSuperValueGiftItemList);
  // The test needs fewer cells than packs; if the template ever grows to nine, this stops it
  // before the checks below lose their meaning.
  ASSERT_LT(cells.size(), 9u);
  for (auto* c : cells) EXPECT_TRUE(On(c->gameObject()));
  // Packs fill the cells in order, so the last cell holds the pack whose number equals the cell
  // count, and the later packs are the ones left out.
  EXPECT_EQ(cells.back()->mGiftId, "DiamondPack" + std::to_string(cells.size()));
  int diamondErrors = 0;
  // Counts only errors that name this group. There must be exactly one, however many packs did not
  // fit.
  for (const auto& e : errors) diamondErrors += e.find("DiamondGiftGroup") != std::string::npos ? 1 : 0;
  EXPECT_EQ(diamondErrors, 1);
}

}  // namespace
}  // namespace game::testing
