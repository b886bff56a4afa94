// The strengthen screen over its shipped template: page order by the level-1 Sort, tab looks,
// locks and red dots, page switches reusing items, value texts, the level-up road with its
// refusals and effects, the advertisement gate of two kinds, and closing.
#include <gtest/gtest.h>

#include "engine/core/Transform.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/GameSettings.hpp"
#include "game/heroes/StrengthenDialog.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/ModelSeams.hpp"
#include "game/platform/DataConstant.hpp"
#include "game/staticdata/StaticStrengthenLevel.hpp"
#include "game/staticdata/StaticUnlock.hpp"
#include "tests/game/heroes/HeroFixture.hpp"
#include "tests/game/model/ScriptedVideos.hpp"

namespace game::testing {
namespace {

using K = StrengthType;

// Runs the strengthen dialog against ten kinds spread over four pages, with every kind at level 0
// and every page flag set at the start. Tests open it through OpenStrengthen, act by button clicks
// or messages, and read both the player record and the widgets, mostly through the short forms
// that Shown, Item and Tabs return. The fixture also listens to the refresh message itself, so
// refreshed lists the kinds announced, in order. Videos and the advertisement setting are shared
// by the whole process and are put back in TearDown.
class StrengthenDialogTest : public HeroTest, public IMessageHandler {
 protected:
  // One kind: levels 0..top, each but the last costing cost; sort on the level-1 row.
  static void Kind(std::vector<Cells>& rows, K kind, int page, int sort, int top, const std::string& cost = "Gold",
                   const std::string& atr = "1", const std::string& condition = "1", const std::string& add = "",
                   const std::string& gateAtOne = "") {
    // With top 2 this makes rows 0, 1 and 2: rows 0 and 1 cost 100 of the given prop, row 2 has
    // empty cost cells and so marks the maximum. A gate lands on row 1 alone, which leaves the
    // step from 0 to 1 open and blocks the step from 1 to 2.
    const std::string id = std::to_string(static_cast<int>(kind));
    for (int lv = 0; lv <= top; ++lv)
      rows.push_back({{"Id", id}, {"Name", "强化" + id}, {"Sort", std::to_string(sort)}, {"Level", std::to_string(lv)},
                      {"ATRValue", atr}, {"Condition", condition}, {"AddString", add},
                      {"ConsumeProp", lv < top ? cost : ""}, {"ConsumeNum", lv < top ? "100" : ""},
                      {"Unlock", lv == 1 ? gateAtOne : ""}, {"PageType", std::to_string(page)},
                      {"Remarks", "效果" + id}});
  }
  void SetTables() override {
    HeroTest::SetTables();
    std::vector<Cells> rows;
    // The one kind with a gate. Its value 0.129 with condition 100 and "%" is what the value text
    // test expects as 12%.
    Kind(rows, K::Hp, 2, 1, 2, "Gold", "0.129", "100", "%", "GateClosed");
    Kind(rows, K::Attack, 2, 2, 2, "Gold", "25000");
    // The only kind not paid in Gold, so a player rich in Gold is still refused here.
    Kind(rows, K::Sell, 1, 3, 2, "GodExp");
    // This kind and the next share page 1 and sort 1, which gives the order test a tie to settle.
    Kind(rows, K::BreedSlot, 1, 1, 2);
    Kind(rows, K::TreeHoleSlot, 1, 1, 2);
    Kind(rows, K::FoodLimit, 1, 9, 0);  // no level-1 row: sorts as 0, and stands at its top
    Kind(rows, K::GoldDrops, 1, 4, 2);
    Kind(rows, K::MoltCount, 1, 5, 2);
    Kind(rows, K::Snail, 3, 1, 2);
    Kind(rows, K::OfflineTime, 4, 1, 2);
    Set(StaticDataInterface::StrengthenLevel, rows);
    std::vector<Cells> gates;
    // Pages 1 to 3 get parameter 0 and count as open; page 4 gets 99999 and stays locked. The
    // description is the text a click on the locked tab must show as a tip.
    for (int p = 1; p <= 4; ++p)
      gates.push_back({{"Key", "StrengthenLevelTab_" + std::to_string(p)}, {"Type", "1"},
                       {"Parameter", p == 4 ? "99999" : "0"}, {"Description", "第" + std::to_string(p) + "页未解锁"}});
    gates.push_back({{"Key", "GateClosed"}, {"Type", "1"}, {"Parameter", "99999"}, {"Description", "通关后可继续强化"}});
    Set(StaticDataInterface::Unlock, gates);
  }
  void SetUp() override {
    HeroTest::SetUp();
    videos = std::make_shared<ScriptedVideos>();
    // Installed before any dialog opens, so each request for a video reaches the script and its
    // position is recorded.
    RewardedVideoSeam::Install(videos);
    // Only the kinds written below remain in the record, each with an explicit 0. Level and the
    // tests dereference Find without a check, so a kind used by a test must be listed here.
    user->mStrengthInfos.clear();
    for (K k : {K::Hp, K::Attack, K::Sell, K::OfflineTime, K::BreedSlot, K::TreeHoleSlot, K::Snail, K::FoodLimit,
                K::GoldDrops, K::MoltCount})
      user->mStrengthInfos[k] = 0;
    // A set flag means the page has not been visited yet and earns its tab a red dot even when
    // nothing can be bought.
    for (int p = 1; p <= 4; ++p) user->mStrengthPageGroups[static_cast<StrengthPageGroupType>(p)] = true;
    MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_REFRESH_UPENVIRONMENTUP, this);
  }
  void TearDown() override {
    // The message manager holds a pointer to this fixture, so it has to be removed before the
    // fixture is destroyed, or a later message would reach a dead object.
    MessageManager::Instance().RemoveListenerAll(this);
    RewardedVideoSeam::Reset();
    // One test switches advertisements off; without this line the setting would carry over into
    // the tests that run after it.
    GameSettings::Instance()->AdShowType = AD_SHOW_TYPE::Real;
    HeroTest::TearDown();
  }
  void MessageCallbackHandler(const std::string&, const std::any& msg) override {
    // The pointer form of any_cast gives null for a payload of another type, so such a message is
    // skipped instead of throwing. K::None sent by a test is recorded like any other kind.
    if (const K* k = std::any_cast<K>(&msg)) refreshed.push_back(*k);
  }
  // Besides opening, this turns unexpected logged errors into test failures. The check covers what
  // was logged up to the end of Open; errors raised during the 0.3 seconds that follow are not
  // looked at. Callers still have to test the result for null.
  EnvironmentalUPDialog* OpenStrengthen(std::shared_ptr<ParamMap> p = nullptr) {
    auto* d = Open<EnvironmentalUPDialog>(Constant::EnvironmentalUPDialog, std::move(p));
    // No analytics backend runs here; anything else logged as an error is a fault.
    for (const auto& e : errors)
      if (e != "数据接口未初始化") ADD_FAILURE() << e;
    RunFor(0.3f);
    return d;
  }
  // Lists the kinds of the active items in list order. Hidden items left over from a longer page
  // are passed over, so the result can be compared directly with the expected page.
  static std::vector<K> Shown(const EnvironmentalUPDialog* d) {
    std::vector<K> out;
    for (const auto& i : d->mEnvironmentalUpItems)
      if (On(i)) out.push_back(i->Type);
    return out;
  }
  // Finds a kind only while its page is showing, and gives null otherwise. Because items are
  // reused between pages, a pointer taken before a page switch may afterwards show another kind.
  static EnvironmentalUPItem* Item(const EnvironmentalUPDialog* d, K kind) {
    for (const auto& i : d->mEnvironmentalUpItems)
      if (On(i) && i->Type == kind) return i.get();
    return nullptr;
  }
  // One letter per tab: L locked, R red dot, - neither.
  static std::string Tabs(const EnvironmentalUPDialog* d) {
    std::string out;
    // The lock is asked first, so a tab that is locked and also has an active dot reads L.
    for (size_t i = 0; i < 4; ++i) out += On(d->mUnlockObjs[i]) ? 'L' : On(d->mRedObjs[i]) ? 'R' : '-';
    return out;
  }
  // The kind must be in the record, since the result of Find is dereferenced at once.
  int32_t Level(K k) { return *user->mStrengthInfos.Find(k); }
  int ActiveEffects(const EnvironmentalUPDialog* d) {
    int n = 0;
    for (const auto& e : d->mUpLvEffectPool) n += On(e) ? 1 : 0;
    return n;
  }

  std::shared_ptr<ScriptedVideos> videos;
  std::vector<K> refreshed;
};

TEST_F(StrengthenDialogTest, OpensOnItsPageInSortOrderAndClearsOnlyTheFirstPagesFlag) {
  auto p = std::make_shared<ParamMap>();
  (*p)["page"] = 2;
  EnvironmentalUPDialog* d = OpenStrengthen(p);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->mChoosePage, 2);
  EXPECT_EQ(Shown(d), (std::vector<K>{K::Hp, K::Attack}));
  EXPECT_EQ(SpritePath(d->mButtonImageList[1].get()), "Common/ImageBest/btn_tongyong_anniu2.png");
  EXPECT_EQ(SpritePath(d->mButtonTextImageList[1].get()), "Dialog/EnvironmentalUP/Image/txt_shengji_zhandouzi.png");
  EXPECT_EQ(SpritePath(d->mButtonImageList[0].get()), "Common/ImageBest/btn_tongyong_anniu3.png");
  // The screen opened on page 2, yet it is the flag of page 1 that clears; page 2 keeps its flag
  // and its dot until its tab is clicked.
  EXPECT_FALSE(*user->mStrengthPageGroups.Find(StrengthPageGroupType::Breed));
  EXPECT_TRUE(*user->mStrengthPageGroups.Find(StrengthPageGroupType::Battle));
  // Nothing affordable: only the unvisited open pages are red; the fourth is locked.
  EXPECT_EQ(Tabs(d), "-RRL");

  // The page already shown: its flag clears, the items stay as they are.
  const size_t made = d->mEnvironmentalUpItems.size();
  d->ButtonClick("fight");
  EXPECT_EQ(Tabs(d), "--RL");
  EXPECT_EQ(d->mEnvironmentalUpItems.size(), made);

  // Gold makes the next levels affordable. Hp's next row is gated, so Attack carries page 2.
  ApiHelper::UpdateProps("Gold", 1000, ShowRewardEffectType::None);
  // The message makes the dialog work out its tabs again. K::None names no kind, so no single
  // level-up is announced.
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_UPENVIRONMENTUP, K::None);
  EXPECT_EQ(Tabs(d), "RRRL");
  // The dot looks at the row after the current level. At level 0 that is row 1, which costs 100
  // Gold; at level 1 it is row 2, whose cost is empty. Hp cannot help, as its row 1 carries the
  // gate, and the dot of page 2 goes out.
  user->mStrengthInfos[K::Attack] = 1;
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_UPENVIRONMENTUP, K::None);
  EXPECT_EQ(Tabs(d), "R-RL") << "the row past the next is free, so nothing is left to buy";
}

TEST_F(StrengthenDialogTest, PageSwitchesReuseItemsAndLockedOrUnknownTabsChangeNothing) {
  EnvironmentalUPDialog* d = OpenStrengthen();
  ASSERT_NE(d, nullptr);
  // Equal sorts keep the record's order; the kind without a level-1 row comes first.
  const std::vector<K> breed{K::FoodLimit, K::BreedSlot, K::TreeHoleSlot, K::Sell, K::GoldDrops, K::MoltCount};
  // The level-1 sorts are 0 for the missing row, then 1, 1, 3, 4 and 5. The 9 on FoodLimit's
  // level-0 row plays no part; if it did, FoodLimit would come last.
  EXPECT_EQ(Shown(d), breed);
  d->ButtonClick("fight");
  EXPECT_EQ(Shown(d), (std::vector<K>{K::Hp, K::Attack}));
  // The first page made six items. Page 2 needs two of them and hides the other four, so the count
  // does not fall, and going back makes no new ones.
  EXPECT_EQ(d->mEnvironmentalUpItems.size(), 6u);
  EXPECT_EQ(SpritePath(d->mButtonImageList[0].get()), "Common/ImageBest/btn_tongyong_anniu3.png");
  EXPECT_EQ(SpritePath(d->mButtonTextImageList[0].get()), "Dialog/EnvironmentalUP/Image/txt_shengji_shouyizi2.png");
  d->ButtonClick("payBack");
  EXPECT_EQ(Shown(d), breed);
  EXPECT_EQ(d->mEnvironmentalUpItems.size(), 6u);

  // Page 4 is gated: the click gives the gate's description as a tip, while the chosen page and
  // the page's unvisited flag stay as they were.
  d->ButtonClick("other");
  EXPECT_EQ(LastTip(), "第4页未解锁");
  EXPECT_EQ(d->mChoosePage, 1);
  EXPECT_TRUE(*user->mStrengthPageGroups.Find(StrengthPageGroupType::Other));
  d->ButtonClick("nothing");
  EXPECT_EQ(Shown(d), breed);
}

TEST_F(StrengthenDialogTest, ItemsShowLevelValueIconAndTheTopMark) {
  // Level 2 is the last row of Attack, so its item must carry the top mark.
  user->mStrengthInfos[K::Attack] = 2;
  EnvironmentalUPDialog* d = OpenStrengthen();
  ASSERT_NE(d, nullptr);
  // FoodLimit has only level 0, so it is at its maximum from the start and shows the mark in place
  // of the button.
  EnvironmentalUPItem* top = Item(d, K::FoodLimit);
  ASSERT_NE(top, nullptr);
  EXPECT_TRUE(On(top->UpLevelMax));
  EXPECT_FALSE(On(top->UPButtonObj));
  EXPECT_TRUE(On(Item(d, K::Sell)->UPButtonObj));
  EXPECT_FALSE(On(Item(d, K::Sell)->UPConsumeObj));
  d->ButtonClick("fight");
  const EnvironmentalUPItem* hp = Item(d, K::Hp);
  EXPECT_EQ(Txt(hp->UPDes), "强化1");
  EXPECT_EQ(Txt(hp->AdditionAttributeDes), "效果1");
  EXPECT_EQ(Txt(hp->UPLevel), "lv.0");
  EXPECT_EQ(SpritePath(hp->UPAttributeImage.get()), "Dialog/EnvironmentalUP/Res/img_shuxing_1.png");
  EXPECT_EQ(Txt(Item(d, K::Attack)->UPLevel), "lv.2");
  EXPECT_TRUE(On(Item(d, K::Attack)->UpLevelMax));

  // The value is multiplied by the condition, cut to a whole number and joined to the suffix:
  // 0.129 x 100 is 12.9 and shows 12%, 0.999 x 100 shows 99% and not 100%. From these cases 25000
  // is shortened to 2.5万 while 1800 is written out in full.
  struct Case { float atr; int condition; const char* add; const char* shown; };
  for (const Case& c : {Case{0.129f, 100, "%", "12%"}, Case{25000, 1, "", "2.5万"}, Case{1800, 1, "秒", "1800秒"},
                        Case{0.999f, 100, "%", "99%"}, Case{7, 1, "", "7"}})
    EXPECT_EQ(strengthen::ValueText(c.atr, c.condition, c.add), c.shown) << c.atr << " x " << c.condition;
  EXPECT_EQ(Txt(hp->AdditionAttribute), "12%");
  EXPECT_EQ(Txt(Item(d, K::Attack)->AdditionAttribute), "2.5万");
}

TEST_F(StrengthenDialogTest, LevelUpPaysRefreshesAndPlaysAnEffectEachOrShowsTheRefusal) {
  ApiHelper::UpdateProps("Gold", 1000, ShowRewardEffectType::None);
  auto p = std::make_shared<ParamMap>();
  (*p)["page"] = 2;
  EnvironmentalUPDialog* d = OpenStrengthen(p);
  ASSERT_NE(d, nullptr);
  EnvironmentalUPItem* attack = Item(d, K::Attack);
  attack->ButtonClick();
  EXPECT_EQ(Level(K::Attack), 1);
  EXPECT_EQ(user->GetPropCount("Gold"), 900);
  EXPECT_EQ(LastTip(), "升级成功");
  EXPECT_EQ(Txt(attack->UPLevel), "lv.1");
  // No time passes between the two clicks, so the first effect is still playing and the second
  // level-up needs an effect of its own.
  attack->ButtonClick();
  EXPECT_EQ(Level(K::Attack), 2);
  EXPECT_EQ(refreshed, (std::vector<K>{K::Attack, K::Attack}));
  EXPECT_EQ(ActiveEffects(d), 2) << "two quick level-ups play two effects";
  EXPECT_TRUE(On(attack->UpLevelMax));
  RunFor(1.f);
  EXPECT_EQ(ActiveEffects(d), 0);
  // Attack is now at its top row. The click is answered by a tip alone: no level, no payment, no
  // further effect.
  attack->ButtonClick();
  EXPECT_EQ(Level(K::Attack), 2);
  EXPECT_EQ(LastTip(), "已达最大等级");
  ASSERT_EQ(d->mUpLvEffectPool.size(), 2u) << "idle effects are reused";

  EnvironmentalUPItem* hp = Item(d, K::Hp);
  // The step is judged by the gate on the current row. Row 0 has none, so this click succeeds and
  // plays one of the two idle effects; the pool stays at two.
  hp->ButtonClick();
  EXPECT_EQ(Level(K::Hp), 1);
  hp->ButtonClick();  // leaving level 1 is gated
  EXPECT_EQ(Level(K::Hp), 1);
  EXPECT_EQ(LastTip(), "通关后可继续强化");
  // Three level-ups at 100 each were paid out of 1000, two for Attack and one for Hp. The two
  // refused clicks cost nothing.
  EXPECT_EQ(user->GetPropCount("Gold"), 700);
  EXPECT_EQ(d->mUpLvEffectPool.size(), 2u);

  d->ButtonClick("payBack");
  // The count before the refusal, so the last check can show that a failed level-up sends no
  // refresh message.
  const size_t routes = refreshed.size();
  Item(d, K::Sell)->ButtonClick();  // costs GodExp, which the player lacks
  EXPECT_EQ(Level(K::Sell), 0);
  EXPECT_EQ(LastTip(), "神品经验不足");
  EXPECT_EQ(refreshed.size(), routes);
}

TEST_F(StrengthenDialogTest, TwoKindsWaitForAFinishedVideoWhileAdvertisementsRun) {
  ApiHelper::UpdateProps("Gold", 1000, ShowRewardEffectType::None);
  EnvironmentalUPDialog* d = OpenStrengthen();
  ASSERT_NE(d, nullptr);
  // The video is requested but reported as not finished, so the level must stay at 0 and the
  // player sees no tip.
  videos->finished = false;
  // Emptied so that the check below sees only tips from the coming click.
  tips.clear();
  Item(d, K::BreedSlot)->ButtonClick();
  EXPECT_EQ(Level(K::BreedSlot), 0);
  EXPECT_TRUE(tips.empty());
  videos->finished = true;
  Item(d, K::BreedSlot)->ButtonClick();
  Item(d, K::MoltCount)->ButtonClick();
  EXPECT_EQ(Level(K::BreedSlot), 1);
  EXPECT_EQ(Level(K::MoltCount), 1);
  // The request that did not finish is recorded too, which is why BreedSlot appears twice before
  // MoltCount.
  EXPECT_EQ(videos->positions,
            (std::vector<std::string>{DataConstant::AdPosition_Strength_UpLv_BreedSlot,
                                      DataConstant::AdPosition_Strength_UpLv_BreedSlot,
                                      DataConstant::AdPosition_Strength_UpLv_MoltCount}));
  // Other kinds never ask; with advertisements off neither do these two.
  Item(d, K::GoldDrops)->ButtonClick();
  // From here BreedSlot levels up without a request: it reaches level 2 and the list of positions
  // stays at three.
  GameSettings::Instance()->AdShowType = AD_SHOW_TYPE::Close;
  Item(d, K::BreedSlot)->ButtonClick();
  EXPECT_EQ(Level(K::GoldDrops), 1);
  EXPECT_EQ(Level(K::BreedSlot), 2);
  EXPECT_EQ(videos->positions.size(), 3u);
}

TEST_F(StrengthenDialogTest, CloseCallsBackAndSlidesOut) {
  int calls = 0;
  auto p = std::make_shared<ParamMap>();
  (*p)["callBack"] = std::function<void()>([&calls] { ++calls; });
  EnvironmentalUPDialog* d = OpenStrengthen(p);
  ASSERT_NE(d, nullptr);
  // A copy of the resting position; the transform itself moves once closing starts.
  const engine::Vec3 rest = d->mBgTran->position();
  d->CloseButtonClick();
  // The callback runs within the click, once, while the dialog is still open and about to slide.
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(IsOpen(Constant::EnvironmentalUPDialog));
  // Taken in the middle of the slide: after 0.1 seconds the panel is below its resting place, and
  // by 0.4 seconds in all the dialog is gone.
  RunFor(0.1f);
  EXPECT_LT(d->mBgTran->position().y, rest.y);
  RunFor(0.3f);
  EXPECT_FALSE(IsOpen(Constant::EnvironmentalUPDialog));
}

}  // namespace
}  // namespace game::testing
