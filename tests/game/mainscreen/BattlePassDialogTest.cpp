// The battle pass over the shipped template: cell states by cocoon count, claim record and pass,
// the states after a purchase without reopening, claim all, spare cells hidden, a missing frame
// flag read as plain, and the opening scroll position.
#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.hpp"
#include "game/core/Constant.hpp"
#include "game/staticdata/StaticPayShop.hpp"
#include "game/widgets/GoodsItem.hpp"
#include "tests/game/mainscreen/SignInFixture.hpp"

namespace game::testing {
namespace {

using State = BattlePassGoodsItem::State;

// Opens the battle pass over a small four-tier table and checks its cells, buttons and rewards. A
// cell's state follows from three things: the cocoon count against the tier's Chapter, the claim
// record of that tier, and whether the pass was bought. Tests set the count and the records before
// opening, then press buttons and read the states again on the same dialog. The scroll position is
// a static calculation and is tested without a dialog.
class BattlePassDialogTest : public ActivityTest {
 protected:
  void SetTables() override {
    ActivityTest::SetTables();
    // Builds one table row whose cells are semicolon-separated lists read side by side. The paid
    // counts follow from the IDs: one ID gets "5", two get "5;6".
    auto tier = [](int key, const std::string& freeIds, const std::string& freeCounts, const std::string& vipIds,
                   const std::string& sparkle) {
      const auto types = [](const std::string& ids) {
        // One type is written per ID: "Gold;Exp" contains one semicolon, so the result is "1;1".
        std::string t = "1";
        for (char ch : ids)
          if (ch == ';') t += ";1";
        return t;
      };
      return Cells{{"Chapter", std::to_string(key)}, {"FreeRewardTypes", types(freeIds)}, {"FreeRewardIDs", freeIds},
                   {"FreeRewardsCount", freeCounts}, {"VipRewardTypes", types(vipIds)}, {"VipRewardIDs", vipIds},
                   {"VipRewardsCount", vipIds.find(';') == std::string::npos ? "5" : "5;6"},
                   {"VipRewardSparkle", sparkle}};
    };
    // The keys have gaps, so rows must be found by Chapter and not by position. Tier 5 has two
    // paid goods but a single sparkle flag.
    Set(StaticDataInterface::BattlePass, {tier(1, "Gold;Exp", "100;10", "Diamond;GodExp", "0;1"),
                                          tier(3, "Gold", "200", "Diamond", "0"),
                                          // more paid goods than frame flags
                                          tier(5, "Gold", "300", "Diamond;Diamond_God", "1"),
                                          tier(8, "Gold", "400", "Diamond", "0")});
    // The price is in hundredths: 499 appears on the buy button as $4.99.
    Set(StaticDataInterface::PayShop,
        {{{"ID", "BattlePass"}, {"Name", "战令特权"}, {"CurrencyType", "2"}, {"SellPrice", "499"}, {"Favorable", "300"},
          {"RewardTypes", "1"}, {"RewardIds", "Diamond_God"}, {"RewardCounts", "1"}}});
  }
  BattlePassDialog* OpenAt(int cocoons) {
    user->mDrawCardListHeroMantisIndex = cocoons;
    return Open<BattlePassDialog>(Constant::BattlePassDialog);
  }
  static BattlePassItem* Row(BattlePassDialog* d, int key) {
    // Inactive rows are passed over because they may still hold a key; null means that no visible
    // row shows this tier.
    for (auto& ref : d->mBattlePassItems)
      if (ref && ref->gameObject()->activeSelf() && ref->mChapterID == key) return ref.get();
    return nullptr;
  }
  static std::vector<State> States(const std::vector<engine::Ref<BattlePassGoodsItem>>& cells) {
    std::vector<State> out;
    // Only visible cells are listed, so comparing the vectors also checks how many cells a row
    // shows.
    for (auto& c : cells)
      if (c->gameObject()->activeSelf()) out.push_back(c->MState());
    return out;
  }
  void Claimed(int key, bool free, bool pay) {
    auto info = std::make_shared<BattlePassRewardInfo>();
    // A record has one flag for the free side and one for the paid side, so a single flag covers
    // all the goods on that side of the tier.
    info->chapterID = key;
    info->freeReward = free;
    info->payReward = pay;
    user->mBattlePassRewardInfos[key] = info;
  }
};

TEST_F(BattlePassDialogTest, CellStatesBeforeAndAfterThePurchase) {
  user->mProps["Diamond"] = 1000;
  // Together with a count of 3 this puts all three free states on screen: tier 1 claimed, tier 3
  // ready because reaching its key exactly is enough, tier 5 still locked.
  Claimed(1, true, false);
  BattlePassDialog* d = OpenAt(3);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->mBuyText->text, "$4.99");
  EXPECT_TRUE(Active(d->mBuyButton));
  EXPECT_EQ(d->mCurTimesTxt->text, "已开启3次神秘虫茧");
  struct Case {
    int key;
    std::vector<State> free, vip;
  };
  // Being locked outranks the missing pass: the paid cells of tier 5 read NotUnlocked, not
  // NotPurchased.
  const Case before[] = {
      {1, {State::Claimed, State::Claimed}, {State::NotPurchased, State::NotPurchased}},
      {3, {State::AvailableForCollection}, {State::NotPurchased}},
      {5, {State::NotUnlocked}, {State::NotUnlocked, State::NotUnlocked}},
  };
  for (const auto& c : before) {
    BattlePassItem* row = Row(d, c.key);
    ASSERT_TRUE(row) << c.key;
    EXPECT_EQ(States(row->mFreeGoodsItems), c.free) << c.key;
    EXPECT_EQ(States(row->mVipGoodsItems), c.vip) << c.key;
  }
  // A paid cell before the purchase: the tip, then the goods' detail.
  Row(d, 3)->mVipGoodsItems[0]->ButtonClick();
  Step(2);
  EXPECT_EQ(LastTip(), "请购买至尊战令");
  EXPECT_TRUE(IsOpen(Constant::PropMsgDialog));
  d->ButtonClick("buyVip");
  Step(3);
  EXPECT_FALSE(Active(d->mBuyButton));
  // Buying changes only the paid cells of reached tiers; free cells and tier 5 keep their states.
  const Case after[] = {
      {1, {State::Claimed, State::Claimed}, {State::AvailableForCollection, State::AvailableForCollection}},
      {3, {State::AvailableForCollection}, {State::AvailableForCollection}},
      {5, {State::NotUnlocked}, {State::NotUnlocked, State::NotUnlocked}},
  };
  for (const auto& c : after) {
    EXPECT_EQ(States(Row(d, c.key)->mFreeGoodsItems), c.free) << c.key;
    EXPECT_EQ(States(Row(d, c.key)->mVipGoodsItems), c.vip) << c.key;
  }
  // One claim: the cell is claimed and the record holds it.
  const int64_t diamonds = user->GetPropCount("Diamond");
  Row(d, 3)->mVipGoodsItems[0]->ButtonClick();
  Step(2);
  EXPECT_EQ(Row(d, 3)->mVipGoodsItems[0]->MState(), State::Claimed);
  // The 5 is the paid count the table gives a tier with a single paid ID.
  EXPECT_EQ(user->GetPropCount("Diamond"), diamonds + 5);
  EXPECT_TRUE(user->mBattlePassRewardInfos[3]->payReward);
}

TEST_F(BattlePassDialogTest, ClaimAllThenNothingLeft) {
  BattlePassDialog* d = OpenAt(3);
  ASSERT_TRUE(d);
  const int64_t gold = user->GetPropCount("Gold");
  d->ButtonClick("rewardAll");
  Step(2);
  // Tiers 1 and 3 are reached, so 100 + 200 gold is paid; the 300 of tier 5 stays out.
  EXPECT_EQ(user->GetPropCount("Gold"), gold + 300);
  EXPECT_TRUE(IsOpen(Constant::ShowRewardPropsDialog));
  EXPECT_EQ(States(Row(d, 1)->mFreeGoodsItems), (std::vector<State>{State::Claimed, State::Claimed}));
  EXPECT_EQ(States(Row(d, 3)->mFreeGoodsItems), std::vector<State>{State::Claimed});
  // Claim all passes over paid cells while the pass is not bought.
  EXPECT_EQ(States(Row(d, 3)->mVipGoodsItems), std::vector<State>{State::NotPurchased});
  // The reward window of the first claim has to go, otherwise the later check could not tell
  // whether the second press opened one.
  DialogManager::DestroyDialog(std::string(Constant::ShowRewardPropsDialog));
  Step(2);
  d->ButtonClick("rewardAll");
  Step(2);
  EXPECT_EQ(LastTip(), "奖励已全部领取");
  EXPECT_FALSE(IsOpen(Constant::ShowRewardPropsDialog));
  EXPECT_EQ(user->GetPropCount("Gold"), gold + 300);
}

TEST_F(BattlePassDialogTest, SpareCellsHiddenAndAMissingFrameFlagReadsPlain) {
  // A count of 8 reaches the last tier, so no row is locked here.
  BattlePassDialog* d = OpenAt(8);
  ASSERT_TRUE(d);
  BattlePassItem* three = Row(d, 3);
  ASSERT_TRUE(three);
  ASSERT_EQ(three->mFreeGoodsItems.size(), 2u);
  EXPECT_TRUE(Active(three->mFreeGoodsItems[0]));
  EXPECT_FALSE(Active(three->mFreeGoodsItems[1]));
  EXPECT_EQ(three->mUnClockText->text, "开启3次神秘虫茧");
  BattlePassItem* five = Row(d, 5);
  ASSERT_TRUE(five);
  // The only flag of tier 5, "1", belongs to its first paid cell. The second has none and must
  // show without the frame instead of reading past the list.
  EXPECT_TRUE(Active(five->mVipGoodsItems[0]->mDaoJuKuang));
  EXPECT_TRUE(Active(five->mVipGoodsItems[1]));
  EXPECT_FALSE(Active(five->mVipGoodsItems[1]->mDaoJuKuang));
  // Track lines: the first row has no up line, the last no down line; reached rows are lit.
  BattlePassItem* first = Row(d, 1);
  EXPECT_FALSE(Active(first->mUpLineImage));
  EXPECT_TRUE(Active(first->mDownLineImage));
  EXPECT_EQ(SpritePath(first->mDownLineImage.get()), "Dialog/BattlePassDialog/Image/img_zl_jindutiao2.png");
  EXPECT_TRUE(Active(first->mMiddleLineImage));
  // Row gives null when no visible row shows the last tier, so this check runs only if one does.
  if (BattlePassItem* last = Row(d, 8)) {
    EXPECT_FALSE(Active(last->mDownLineImage));
  }
}

TEST(BattlePassScrollTest, OpeningPositionIsClampedAndGuarded) {
  struct Case {
    int d, n;
    float view, row;
    float expected;
  };
  // The results run from 1 at the top to 0 at the end. In the second case the divisor matches (20
  // * 200 + 500 - 1000) / 200 = 17.5. With 3 in place of 20 it is 0.5, so 1 - 2 / 0.5 = -3 is
  // clamped to 0; with 2 it is -0.5 and the list stays at the top. A row height of zero must also
  // give 1 rather than a division by zero.
  const Case cases[] = {
      {0, 20, 1000, 200, 1},     // the first tier: top
      {5, 20, 1000, 200, 1 - 5.f / 17.5f},
      {20, 20, 1000, 200, 0},    // past the last tier: clamped at the end
      {1, 2, 1000, 200, 1},      // everything fits: the divisor is not positive
      {2, 3, 1000, 200, 0},      // half a step of scroll: clamped
      {1, 5, 1000, 0, 1},        // no row height
  };
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(BattlePassDialog::ScrollPosition(c.d, c.n, c.view, c.row, 500), c.expected) << c.d << "/" << c.n;
}

}  // namespace
}  // namespace game::testing
