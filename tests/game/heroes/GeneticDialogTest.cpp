// The genetic modification screen over its shipped template: only the body-part kinds of the
// shared strengthen table, the entry looks (max, gated, short, affordable), level-ups with their
// effect and the total over every strengthen kind, a table that does not fit, the GM road, closing.
#include <gtest/gtest.h>

#include "engine/core/Transform.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/GameSettings.hpp"
#include "game/heroes/GeneticDialog.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/staticdata/StaticStrengthenLevel.hpp"
#include "game/staticdata/StaticUnlock.hpp"
#include "tests/game/heroes/HeroFixture.hpp"

namespace game::testing {
namespace {

using K = StrengthType;

// Lays a small strengthen table and a matching player record under the screen, so that a test can
// predict each entry's look and the total. SetTables builds the rows through Kind, SetUp writes
// the levels they are read against, and the tests then compare texts, sprites and visibility. Body
// starts at level 0 of 2, Claw at 1 of 1, Head at 0 behind a closed gate, Wings at 0 of 2, and Hp,
// which is no body part, at 2 of 3.
class GeneticDialogTest : public HeroTest {
 protected:
  // Writes one row per level from 0 to top. The top row has blank costs because no level follows
  // it, and level 0 has the value 0; the levels above it share the same atr. With top 2 this gives
  // three rows, where levels 0 and 1 each cost 100 of the first prop and 10 of the second.
  static void Kind(std::vector<Cells>& rows, int id, int top, const std::string& cost, const std::string& gate = "",
                   const std::string& atr = "0.015") {
    for (int lv = 0; lv <= top; ++lv)
      rows.push_back({{"Id", std::to_string(id)}, {"Name", "改造" + std::to_string(id)}, {"Level", std::to_string(lv)},
                      {"ATRValue", lv == 0 ? "0" : atr}, {"ConsumeProp", lv < top ? cost : ""},
                      {"ConsumeNum", lv < top ? "100;10" : ""}, {"Unlock", gate}, {"PageType", "4"},
                      {"Remarks", "生命提升"}, {"Icon", "genetic_" + std::to_string(id - 1000)}});
  }
  void SetTables() override {
    HeroTest::SetTables();
    std::vector<Cells> rows;
    // A strengthen kind shares the table; the screen skips it but counts its level.
    Kind(rows, 1, 3, "Gold;GodExp");
    Kind(rows, 1001, 2, "Gold;MantisSoul");
    Kind(rows, 1002, 1, "Gold;MantisSoul");
    Kind(rows, 1003, 2, "Gold;MantisSoul", "GeneClosed");
    // Wings asks for GodExp first, so Gold and MantisSoul alone cannot raise it.
    if (!threeKinds) Kind(rows, 1004, 2, "GodExp;MantisSoul", "", "0.2");
    Set(StaticDataInterface::StrengthenLevel, rows);
    // The row's text is shown through the translation table, as every other text.
    Set(StaticDataInterface::TranslationText, {{{"ZH", "生命提升"}, {"TW", "生命提昇"}}});
    // Head's rows name this key as their gate, and its Description is the text the locked entry
    // must show.
    Set(StaticDataInterface::Unlock,
        {{{"Key", "GeneClosed"}, {"Type", "1"}, {"Parameter", "99999"}, {"Description", "通关后开放头部改造"}}});
  }
  void SetUp() override {
    HeroTest::SetUp();
    // The setting sits in a singleton that outlives the test, so its value is kept here for
    // TearDown to put back.
    gmBefore = GameSettings::Instance()->GM_TOOL_ENBALE;
    // Emptied first, so the expected totals depend only on the levels written below: 2 for Hp plus
    // 1 for Claw.
    user->mStrengthInfos.clear();
    user->mStrengthInfos[K::Hp] = 2;
    for (K k : {K::Body, K::Claw, K::Head, K::Wings}) user->mStrengthInfos[k] = 0;
    user->mStrengthInfos[K::Claw] = 1;
  }
  void TearDown() override {
    GameSettings::Instance()->GM_TOOL_ENBALE = gmBefore;
    HeroTest::TearDown();
  }
  // Runs 0.3 seconds after opening so the panel has reached its end mark, which the closing test
  // relies on.
  GeneticModificationDialog* OpenGenetic() {
    auto* d = Open<GeneticModificationDialog>(Constant::GeneticModificationDialog);
    RunFor(0.3f);
    return d;
  }
  static GeneticModificationItem* Entry(const GeneticModificationDialog* d, size_t i) {
    return d->mGeneticModificationItemList[i].get();
  }
  // M max mark, L lock, U level-up button, - none.
  static char Look(const GeneticModificationItem* e) {
    return On(e->mMaxLevel) ? 'M' : On(e->mLockRoot) ? 'L' : On(e->mUpBtn) ? 'U' : '-';
  }
  // Enough for ten levels at 100 Gold and 10 MantisSoul each, but it brings no GodExp.
  void Afford() {
    ApiHelper::UpdateProps("Gold", 1000, ShowRewardEffectType::None);
    ApiHelper::UpdateProps("MantisSoul", 100, ShowRewardEffectType::None);
  }

  // Read while the rows are built, so it has to be set before SetTables runs; changing it later
  // has no effect on the table.
  bool threeKinds = false;
  bool gmBefore = true;
};

TEST_F(GeneticDialogTest, ShowsOnlyBodyPartKindsWithTheirLookAndTheTotalOfEveryKind) {
  GeneticModificationDialog* d = OpenGenetic();
  ASSERT_NE(d, nullptr);
  // The streamed message is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
  const K kinds[] = {K::Body, K::Claw, K::Head, K::Wings};
  std::string looks;
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(Entry(d, i)->mID, kinds[i]);
    EXPECT_EQ(SpritePath(d->mIcons[i].get()),
              "Dialog/GeneticModificationDialog/Res/genetic_" + std::to_string(i + 1) + ".png");
    looks += Look(Entry(d, i));
  }
  EXPECT_EQ(looks, "UMLU");
  EXPECT_EQ(Txt(d->mAllLevel), "3") << "the strengthen kind's two levels count too";

  const GeneticModificationItem* body = Entry(d, 0);
  EXPECT_EQ(Txt(body->mName), "改造1001");
  EXPECT_EQ(Txt(body->mLevelTxt), "lv. 0");
  EXPECT_EQ(Txt(body->mDes), "生命提昇0%");
  // Claw is at level 1, whose value 0.015 is shown as 1.5%, after the row's text in its translated
  // form.
  EXPECT_EQ(Txt(Entry(d, 1)->mDes), "生命提昇1.5%");
  EXPECT_FALSE(On(Entry(d, 1)->mCostRoot));
  EXPECT_EQ(Txt(Entry(d, 2)->mLockTxt), "通关后开放头部改造");
  EXPECT_FALSE(On(Entry(d, 2)->mCostRoot));
  // Short of the costs: red count, the second button look, and the button still there.
  EXPECT_TRUE(On(body->mCostRoot));
  EXPECT_EQ(Txt(body->mCostCount), "<color=#FF4A46>100</color>");
  EXPECT_EQ(SpritePath(body->mCostIcon.get()), "Common/ImageRes/Props/icon_gold.png");
  EXPECT_EQ(SpritePath(body->mUpBtn.get()), "Dialog/GeneticModificationDialog/Res/img_richang_qiye2.png");

  // Props bought elsewhere repaint the costs at once.
  Afford();
  EXPECT_EQ(Txt(body->mCostCount), "<color=#7FF927>100</color>");
  EXPECT_EQ(SpritePath(body->mUpBtn.get()), "Dialog/GeneticModificationDialog/Res/img_richang_qiye1.png");
}

TEST_F(GeneticDialogTest, LevelUpRaisesTheEntryAndTheTotalAndPlaysItsEffect) {
  GeneticModificationDialog* d = OpenGenetic();
  ASSERT_NE(d, nullptr);
  GeneticModificationItem* body = Entry(d, 0);
  // Refused for want of props: the action tips, nothing moves.
  body->ButtonClick();
  EXPECT_EQ(*user->mStrengthInfos.Find(K::Body), 0);
  // A refused level-up must not play the effect, so this is checked before the props arrive.
  EXPECT_FALSE(On(d->mLvUpEffects[0]));

  Afford();
  body->ButtonClick();
  EXPECT_EQ(*user->mStrengthInfos.Find(K::Body), 1);
  EXPECT_EQ(Txt(body->mLevelTxt), "lv. 1");
  EXPECT_EQ(Txt(body->mDes), "生命提昇1.5%");
  EXPECT_EQ(Txt(d->mAllLevel), "4");
  EXPECT_TRUE(On(d->mLvUpEffects[0]));
  // Effects go by entry index: raising Body, entry 0, leaves the one of Wings, entry 3, hidden.
  EXPECT_FALSE(On(d->mLvUpEffects[3]));
  RunFor(0.1f);
  // The total swells for a moment: above 1.1 after 0.1 seconds and back at 1 by 0.4.
  EXPECT_GT(d->mAllLevel->transform()->localScale().x, 1.1f);
  RunFor(0.3f);
  EXPECT_FLOAT_EQ(d->mAllLevel->transform()->localScale().x, 1.f);
  EXPECT_TRUE(On(d->mLvUpEffects[0])) << "the effect stays up after playing";

  // Levelling a strengthen kind on the other screen raises the total here too.
  ApiHelper::UpdateProps("GodExp", 100, ShowRewardEffectType::None);
  ApiHelper::UpLevelStrength(K::Hp);
  EXPECT_EQ(Txt(d->mAllLevel), "5");

  // The second level takes Body from 1 to its top, 2, where the row has no costs left to show.
  body->ButtonClick();
  EXPECT_EQ(Look(body), 'M');
  EXPECT_FALSE(On(body->mCostRoot));
}

TEST_F(GeneticDialogTest, GmLevelsEveryKindUntilItsActionRefuses) {
  GameSettings::Instance()->GM_TOOL_ENBALE = true;
  GeneticModificationDialog* d = OpenGenetic();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(On(d->mGMObj));
  Afford();
  // 50 GodExp is short of the 100 Wings needs but would pay the 10 for an Hp level, so Hp staying
  // at 2 shows that it is skipped and not merely unaffordable.
  ApiHelper::UpdateProps("GodExp", 50, ShowRewardEffectType::None);
  d->GMButtonClick("GMUpLevel");
  EXPECT_EQ(LastTip(), "GM_一键升级");
  EXPECT_EQ(*user->mStrengthInfos.Find(K::Body), 2) << "to the top";
  EXPECT_EQ(*user->mStrengthInfos.Find(K::Head), 0) << "gate closed";
  EXPECT_EQ(*user->mStrengthInfos.Find(K::Wings), 0) << "short of GodExp";
  EXPECT_EQ(*user->mStrengthInfos.Find(K::Hp), 2) << "not a body part";
  // Body's two levels at 100 each account for all the Gold spent: 1000 - 200 = 800.
  EXPECT_EQ(*user->mProps.Find("Gold"), 800);
}

TEST_F(GeneticDialogTest, ClosingSlidesThePanelOutThenCloses) {
  GeneticModificationDialog* d = OpenGenetic();
  ASSERT_NE(d, nullptr);
  EXPECT_NEAR(d->mContentBg->position().y, d->mEndTran->position().y, 1e-3);
  d->ButtonClick();
  // Still open right after the click, since the panel has to slide out first.
  EXPECT_TRUE(IsOpen(Constant::GeneticModificationDialog));
  RunFor(0.4f);
  EXPECT_FALSE(IsOpen(Constant::GeneticModificationDialog));
}

TEST_F(GeneticDialogTest, AKindTheRecordLacksIsLoggedAndLeftEmpty) {
  // Erased before opening, because the entries are filled from the record then.
  user->mStrengthInfos.Erase(K::Wings);
  GeneticModificationDialog* d = OpenGenetic();
  ASSERT_NE(d, nullptr);
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.front(), "不存在的ID：Wings");
  EXPECT_EQ(Txt(Entry(d, 3)->mName), "");
  EXPECT_EQ(Look(Entry(d, 3)), '-');
  EXPECT_EQ(Look(Entry(d, 0)), 'U');
}

class GeneticDialogMismatchTest : public GeneticDialogTest {
 protected:
  // The flag is raised before the base builds its rows, leaving three body-part kinds for the
  // screen's four entries.
  void SetTables() override {
    threeKinds = true;
    GeneticDialogTest::SetTables();
  }
};

TEST_F(GeneticDialogMismatchTest, ATableThatDoesNotFitTheEntriesFillsNone) {
  GeneticModificationDialog* d = OpenGenetic();
  ASSERT_NE(d, nullptr);
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.front(), "数量不一致");
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(Entry(d, i)->mID, K::None);
  // The total comes from the player's record, Hp 2 plus Claw 1, so it holds even when no entry is
  // filled.
  EXPECT_EQ(Txt(d->mAllLevel), "3");
  // Without entries, routes refresh only the total.
  user->mStrengthInfos[K::Hp] = 3;
  // Writing the record directly tells nobody, so the route is emitted by hand.
  MessageManager::Instance().EmitMessage(Constant::MSG_UPDATE_REFRESH_MANTISCOUNT);
  EXPECT_EQ(Txt(d->mAllLevel), "4");
}

}  // namespace
}  // namespace game::testing
