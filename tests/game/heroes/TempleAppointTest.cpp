// The temple appointment over its shipped template (slots by temple level and appointment
// order, lock texts, bonus from the fight-power steps, the hero list with its minimum length
// and recorded powers, appoint and dismiss taps with their routes) and the hero scene bar.
#include <gtest/gtest.h>

#include "engine/core/Transform.hpp"
#include "engine/ui/Text.hpp"
#include "game/battle/ChapterMantisDialog.hpp"
#include "game/heroes/TempleAppoint.hpp"
#include "game/model/ApiHelper.hpp"
#include "tests/game/heroes/HeroFixture.hpp"

namespace game::testing {
namespace {

// Opens the temple appointment dialog and the hero scene bar, presses their buttons and checks
// what they show, what the user record holds and which messages went out. The fixture is itself a
// message listener: a press emits routes, the handler turns each into a string, and tests compare
// the collected strings in order. Small helpers read a slot as text or find a list cell by hero
// ID. Heroes must be owned before the dialog opens, since the list records their order and power
// then.
class TempleAppointTest : public HeroTest, public IMessageHandler {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    // Only these routes are collected. Messages outside the list, such as the refreshes the tests
    // emit themselves, leave no entry, and the exact comparisons of the whole vector rely on that.
    for (auto r : {Constant::MSG_NOTIFY_ADD_HERO_MANTIS, Constant::MSG_NOTIFY_REMOVE_HERO_MANTIS,
                   Constant::MSG_REFRESH_SCENE_UI, Constant::MSG_NOTIGY_IN_BREEDHOLE,
                   Constant::MSG_NOTIFY_HEIGHT_HIDEIAMONDGOD})
      MessageManager::Instance().AddListener(r, this);
  }
  void TearDown() override {
    // GoogleTest destroys the fixture object after each test, so its registration as a listener
    // has to end here.
    MessageManager::Instance().RemoveListenerAll(this);
    HeroTest::TearDown();
  }
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override {
    std::string entry = route;
    // The pointer form of any_cast gives null for another type instead of throwing, so a message
    // with a different payload, or none, is recorded as its bare route.
    if (const auto* h = std::any_cast<std::shared_ptr<MyHeroMantisInfo>>(&msg); h && *h) entry += ":" + (*h)->ID;
    if (const bool* b = std::any_cast<bool>(&msg)) entry += *b ? ":true" : ":false";
    routes.push_back(entry);
  }
  MantisHeroAppointDialog* OpenAppoint() {
    auto* d = Open<MantisHeroAppointDialog>(Constant::MantisHeroAppointDialog);
    RunFor(0.3f);
    return d;
  }
  // Each slot: "H101", "empty", or its lock text.
  static std::vector<std::string> Slots(const MantisHeroAppointDialog* d) {
    std::vector<std::string> out;
    for (const auto& s : d->mMantisHeroAppointItemList) {
      // The first visible state wins; a slot showing none of the three gives "?", which matches no
      // expected list.
      if (On(s->mObjectHave)) out.push_back(Txt(s->mNameTxt) + " " + Txt(s->mAddTxt));
      else if (On(s->mObjectNotHave)) out.push_back("empty");
      else if (On(s->mObjectUnlock)) out.push_back(Txt(s->mUnlockTxt));
      else out.push_back("?");
    }
    return out;
  }
  static ChapterHeroMantisItem* CellOf(const MantisHeroAppointDialog* d, const std::string& id) {
    for (const auto& c : d->mScrollView->mGoodItemWeight)
      if (c->mCurMantisInfo && c->mCurMantisInfo->ID == id) return c.get();
    return nullptr;
  }

  std::vector<std::string> routes;
};

TEST_F(TempleAppointTest, SlotsFollowTheTempleLevelAndTheAppointmentOrder) {
  auto a = OwnHero("H101", 1);        // power 500: step 0.05
  auto b = OwnHero("H201", 1, 3);     // power 600
  OwnHero("H301", 5);                 // power 900
  // H201 alone is appointed, so it takes slot 0 although H101 was created first.
  user->mOnWarHeroMantis = {b->uid};
  MantisHeroAppointDialog* d = OpenAppoint();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Slots(d), (std::vector<std::string>{"神螳H201 +5%", "empty", "圖騰達到3階解鎖", "圖騰達到5階解鎖",
                                                "圖騰達到8階解鎖"}));
  EXPECT_EQ(SpritePath(d->mMantisHeroAppointItemList[0]->mQualityImg.get()),
            "Common/ImageRes/MantisHeroQuality/img_hero_quality_2.png");

  // Three heroes: three filled cells by recorded power, then seven empty ones.
  const MantisHeroMantisScrollView* list = d->mScrollView.get();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(const_cast<MantisHeroMantisScrollView*>(list)->GetAllDataCount(), 10);
  std::vector<std::string> order;
  for (const auto& h : list->mMantisInfos) order.push_back(h->ID);
  EXPECT_EQ(order, (std::vector<std::string>{"H301", "H201", "H101"}));
  int filled = 0, empty = 0;
  for (const auto& c : list->mGoodItemWeight) {
    // Hidden cells stay out of both counts, so 3 + 7 must match the 10 entries reported above.
    if (!On(c)) continue;
    (On(c->mHeroMsgObj) ? filled : empty) += 1;
  }
  EXPECT_EQ(filled, 3);
  EXPECT_EQ(empty, 7);
  EXPECT_TRUE(On(CellOf(d, "H201")->mShangZhenObj));
  EXPECT_FALSE(On(CellOf(d, "H101")->mShangZhenObj));

  // Appoint, then refuse at a full temple with the action's tip.
  CellOf(d, "H101")->ButtonClick();
  EXPECT_EQ(Slots(d)[1], "神螳H101 +5%");
  EXPECT_TRUE(On(CellOf(d, "H101")->mShangZhenObj));
  EXPECT_EQ(routes, std::vector<std::string>{"MSG_NOTIFY_ADD_HERO_MANTIS:H101"});
  // Two slots are open at this temple level and H201 and H101 hold both, so this tap may change
  // neither the mark nor the routes.
  CellOf(d, "H301")->ButtonClick();
  EXPECT_EQ(LastTip(), "神品螳螂已达上限");
  EXPECT_FALSE(On(CellOf(d, "H301")->mShangZhenObj));
  EXPECT_EQ(routes.size(), 1u);

  // Dismissing the first moves the second into slot 0.
  CellOf(d, "H201")->ButtonClick();
  // The record is an ordered list of uids and a slot shows the entry at its own index, so removing
  // the first entry shifts H101 from slot 1 to slot 0.
  EXPECT_EQ(user->mOnWarHeroMantis, std::vector<int64_t>{a->uid});
  EXPECT_EQ(Slots(d)[0], "神螳H101 +5%");
  EXPECT_EQ(Slots(d)[1], "empty");
  EXPECT_FALSE(On(CellOf(d, "H201")->mShangZhenObj));
  EXPECT_EQ(routes.back(), "MSG_NOTIFY_REMOVE_HERO_MANTIS:H201");

  // A stronger hero: the list keeps its recorded order and power, the slot bonus reads the new power.
  a->level = 3;
  a->star = 10;
  a->ClearCacheData();
  // Plain field writes notify nobody. The hero's cache is cleared first, then this message makes
  // the dialog read the hero again.
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_MANTIS_HERO_APPOINT);
  EXPECT_EQ(Slots(d)[0], "神螳H101 +12.5%");
  EXPECT_EQ(list->mMantisInfos.back()->ID, "H101");
  EXPECT_EQ(Txt(CellOf(d, "H101")->mPowerTxt), "500");
}

TEST_F(TempleAppointTest, PanelSlidesInAndOutAndTheUpgradeButtonAsksTheTemple) {
  // Opened directly, because OpenAppoint would already run the 0.3 seconds in which the panel
  // slides into place.
  MantisHeroAppointDialog* d = Open<MantisHeroAppointDialog>(Constant::MantisHeroAppointDialog);
  ASSERT_NE(d, nullptr);
  EXPECT_GT(d->mStartPos->position().y + 1, d->mEndPos->position().y - 2000);  // markers exist
  EXPECT_NE(d->mPanel->position().y, d->mEndPos->position().y);
  RunFor(0.3f);
  EXPECT_FLOAT_EQ(d->mPanel->position().y, d->mEndPos->position().y);

  // No totem below the cap: the upgrade starts; a second press is refused.
  for (auto& [id, totem] : user->mHeroMantisTotemInfos) totem->totemLevel = 1;
  d->ButtonClick("TempleUp");
  EXPECT_EQ(user->mHeroMantisTempleLevelStatus, TaskStatus::Pending);
  d->ButtonClick("TempleUp");
  EXPECT_EQ(LastTip(), "请等待神殿建造完成");

  d->ButtonClick("Close");
  RunFor(0.1f);
  // Closing waits for the panel to slide out: the dialog is still there after 0.1 seconds and gone
  // after 0.4, when d must no longer be used.
  EXPECT_TRUE(IsOpen(Constant::MantisHeroAppointDialog));
  RunFor(0.3f);
  EXPECT_FALSE(IsOpen(Constant::MantisHeroAppointDialog));
}

TEST_F(TempleAppointTest, SceneBarCoversFollowTheDrawScreenAndCloseLeavesTheHeroArea) {
  engine::GameObject* bar = Shipped("Scene/MainScene/HeroMantisSceneUI.json");
  ASSERT_NE(bar, nullptr);
  Step(2);
  auto* ctr = bar->GetComponent<HeroMantisSceneUICtr>();
  ASSERT_NE(ctr, nullptr);
  EXPECT_FALSE(On(ctr->mCloseHideObj));
  EXPECT_FALSE(On(ctr->mLieBiaoHideObj));
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_DOWNCARD_MARK, false);
  EXPECT_TRUE(On(ctr->mCloseHideObj));
  EXPECT_TRUE(On(ctr->mLieBiaoHideObj));
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_DOWNCARD_MARK, true);
  EXPECT_FALSE(On(ctr->mCloseHideObj));

  const int before = clicks;
  ctr->ButtonClick("Close");
  EXPECT_EQ(clicks, before + 1);
  // The order counts as well as the content: only the first route carries a bool, the other two
  // are recorded bare.
  EXPECT_EQ(routes, (std::vector<std::string>{"MSG_REFRESH_SCENE_UI:false", "MSG_NOTIGY_IN_BREEDHOLE",
                                              "MSG_NOTIFY_HEIGHT_HIDEIAMONDGOD"}));
  ctr->ButtonClick("MantisHeroAppoint");
  Step(3);
  EXPECT_TRUE(IsOpen(Constant::MantisHeroAppointDialog));
  ctr->ButtonClick("HeroMantisDialog");
  Step(3);
  EXPECT_TRUE(IsOpen(Constant::MantisHeroDialog));
}

}  // namespace
}  // namespace game::testing
