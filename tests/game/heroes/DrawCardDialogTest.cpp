// The divine-cocoon draw over its shipped template: prices, looks and the pity counter; one,
// ten and advertisement draws with the cocoon animation and the rewards 3 s later; refusals;
// the display quality; the routes at opening and closing.
#include <gtest/gtest.h>

#include <optional>

#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/platform/DataConstant.hpp"
#include "game/model/ModelSeams.hpp"
#include "tests/game/heroes/HeroFixture.hpp"
#include "tests/game/model/ScriptedVideos.hpp"

namespace game::testing {
namespace {

// The fixture is itself the message listener: it notes the flag of each mark message, so tests can
// check what opening and closing the dialog sends.
class DrawCardDialogTest : public HeroTest, public IMessageHandler {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    videos = std::make_shared<ScriptedVideos>();
    RewardedVideoSeam::Install(videos);
    MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_REFRESH_DOWNCARD_MARK, this);
  }
  void TearDown() override {
    // The listener is removed first, so messages sent while the rest is taken down no longer reach
    // the fixture, and none can reach it after it is destroyed.
    MessageManager::Instance().RemoveListenerAll(this);
    RewardedVideoSeam::Reset();
    HeroTest::TearDown();
  }
  void MessageCallbackHandler(const std::string&, const std::any& msg) override {
    // The pointer form of any_cast gives null for another type, so a payload that is not a bool is
    // skipped instead of throwing.
    if (const bool* b = std::any_cast<bool>(&msg)) marks.push_back(*b);
  }
  DrawCardDialog* OpenDraw(std::shared_ptr<ParamMap> p = nullptr) {
    // A missing parameter map is replaced by an empty one, so the dialog is opened with a map in
    // either case.
    return Open<DrawCardDialog>(Constant::DrawCardDialog, p ? p : std::make_shared<ParamMap>());
  }
  void Diamonds(int64_t n) {
    // Clears every prop, not just the diamonds, so n is the exact amount held afterwards and not
    // an addition.
    user->mProps.clear();
    if (n) ApiHelper::UpdateProps("Diamond_God", n, ShowRewardEffectType::None);
  }
  int64_t Held(const std::string& id) const { return user->GetPropCount(id); }
  bool RewardsOpen() { return IsOpen(Constant::ShowRewardPropsDialog); }
  // Finds which sprite of the list the image shows by comparing pointers, so the tests can speak
  // of look 0 or 1. 99 means none of them.
  static size_t LookOf(const engine::Ref<engine::Image>& img, const std::vector<std::shared_ptr<engine::Sprite>>& s) {
    for (size_t i = 0; i < s.size(); ++i)
      if (img->sprite == s[i]) return i;
    return 99;
  }

  std::shared_ptr<ScriptedVideos> videos;
  std::vector<bool> marks;
};

TEST_F(DrawCardDialogTest, PityCounterReadsTheSecondFloorLessTheCountButAtLeastOne) {
  struct Case {
    std::optional<int64_t> counted;
    const char* shown;
  };
  // The shown number is 30 less the count stored under key 2, but at least 1: 29 gives 1, 35 would
  // give -5 and also shows 1, and 4 gives 26. nullopt leaves the key out altogether, which counts
  // as 0.
  for (const Case& c : {Case{29, "1"}, Case{35, "1"}, Case{std::nullopt, "30"}, Case{4, "26"}}) {
    user->mDrawCardHeroMantisTimes.clear();
    if (c.counted) user->mDrawCardHeroMantisTimes[2] = *c.counted;
    DrawCardDialog* d = OpenDraw();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Txt(d->mRemainRewardTxt), c.shown);
    DialogManager::DestroyDialog(d);
    Step(2);
  }
}

TEST_F(DrawCardDialogTest, PricesAndButtonLooksFollowWhatIsHeld) {
  // Exactly one price: the single draw shows as affordable at 20 of 20, while ten draws need 200
  // and take the other look.
  Diamonds(20);
  user->mDrawCardHeroMantisAdsTimes = 2;
  DrawCardDialog* d = OpenDraw();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(marks, std::vector<bool>{false});
  EXPECT_EQ(Txt(d->mConsumeTxt), "20");
  EXPECT_EQ(Txt(d->mTexConsumeTxt), "200");
  EXPECT_EQ(d->mTenDrawCardCost, 200);
  EXPECT_EQ(d->mTenDrawCardCostProp, "Diamond_God");
  EXPECT_EQ(LookOf(d->mBgBtnImg, d->mBgBtnSprites), 0u);
  EXPECT_TRUE(Enough(d->mConsumeTxt));
  EXPECT_EQ(LookOf(d->mBgTenBtnImg, d->mBgBtnSprites), 1u);
  EXPECT_FALSE(Enough(d->mTexConsumeTxt));
  EXPECT_EQ(Txt(d->mAdCountTxt), "2/3");
  EXPECT_EQ(LookOf(d->mAdBtnImg, d->mBgBtnSprites), 0u);
  EXPECT_EQ(LookOf(d->mAdIconImg, d->mAdIconSprites), 0u);

  // The currency bought elsewhere: the route refreshes the looks.
  ApiHelper::UpdateProps("Diamond_God", 180, ShowRewardEffectType::None);
  user->mDrawCardHeroMantisAdsTimes = 0;
  // 20 + 180 is exactly the price of ten. The allowance was changed directly in the user data, so
  // the message is what brings the new count and looks onto the screen.
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_DIAMONDGOD_DRAWCARD);
  EXPECT_EQ(LookOf(d->mBgTenBtnImg, d->mBgBtnSprites), 0u);
  EXPECT_EQ(Txt(d->mAdCountTxt), "0/3");
  EXPECT_EQ(LookOf(d->mAdBtnImg, d->mBgBtnSprites), 1u);
  EXPECT_EQ(LookOf(d->mAdIconImg, d->mAdIconSprites), 1u);

  d->ButtonClick("AdOpenDivineCocoon");
  EXPECT_EQ(LastTip(), "请等待次数恢复");
  // With no allowance left the refusal comes before any video is asked for.
  EXPECT_TRUE(videos->positions.empty());

  d->ButtonClick("Close");
  Step(2);
  EXPECT_FALSE(IsOpen(Constant::DrawCardDialog));
  EXPECT_EQ(marks, (std::vector<bool>{false, true}));
}

TEST_F(DrawCardDialogTest, OneDrawAnimatesThenShowsTheRewardsAndHandsTheHeroToTheCallBack) {
  Diamonds(40);
  std::vector<int64_t> handed;
  auto p = std::make_shared<ParamMap>();
  (*p)["callBack"] = std::function<void(int64_t)>([&handed](int64_t uid) { handed.push_back(uid); });
  DrawCardDialog* d = OpenDraw(p);
  ASSERT_NE(d, nullptr);
  // Fixes the next draw's result, so the quality and the reward do not depend on chance.
  running->GMNextDrawCardHeroMantisID = "H301";
  d->ButtonClick("OpenDivineCocoon");
  // The price is taken at the click, not when the rewards appear.
  EXPECT_EQ(Held("Diamond_God"), 20);
  EXPECT_TRUE(d->mIsOpenEgg);
  EXPECT_EQ(cocoon, std::vector<int>{4});  // quality 3 hero: 3 + 1
  // Every button waits for the cocoon, the close button too.
  for (const char* b : {"OpenDivineCocoon", "TenOpenDivineCocoon", "AdOpenDivineCocoon", "Close"}) {
    // Emptied before each click, so the tip found afterwards belongs to this button and not to the
    // one before.
    tips.clear();
    d->ButtonClick(b);
    EXPECT_EQ(LastTip(), "开启神茧中") << b;
  }
  EXPECT_EQ(Held("Diamond_God"), 20);
  // 2.8 s and then 0.4 s more enclose the 3 s wait: the cocoon is still opening at 2.8 and the
  // rewards are up at 3.2.
  RunFor(2.8f);
  EXPECT_TRUE(d->mIsOpenEgg);
  EXPECT_FALSE(RewardsOpen());
  RunFor(0.4f);
  EXPECT_FALSE(d->mIsOpenEgg);
  EXPECT_TRUE(RewardsOpen());
  EXPECT_EQ(cocoon, (std::vector<int>{4, -1}));
  ASSERT_EQ(user->mMyHeroMantisInfos.size(), 1u);
  // Compared as a whole list, so the callback must have run exactly once, with the uid under which
  // the new hero is stored.
  EXPECT_EQ(handed, std::vector<int64_t>{user->mMyHeroMantisInfos.begin()->first});
  EXPECT_EQ(Txt(d->mConsumeTxt), "20");
  EXPECT_TRUE(IsOpen(Constant::DrawCardDialog));  // stays open under the rewards
}

TEST_F(DrawCardDialogTest, RefusedDrawsNeitherPayNorAnimate) {
  // One short of the price of 20.
  Diamonds(19);
  DrawCardDialog* d = OpenDraw();
  ASSERT_NE(d, nullptr);
  d->ButtonClick("OpenDivineCocoon");
  EXPECT_FALSE(d->mIsOpenEgg);
  EXPECT_TRUE(cocoon.empty());
  // Ten draws: the whole price is checked first, so not even one draw is made.
  Diamonds(199);
  // 199 would pay for nine single draws, so an unchanged 199 shows that the price was not taken
  // draw by draw. The empty counter shows that no draw was counted either.
  d->ButtonClick("TenOpenDivineCocoon");
  EXPECT_FALSE(d->mIsOpenEgg);
  EXPECT_EQ(Held("Diamond_God"), 199);
  EXPECT_TRUE(user->mDrawCardHeroMantisTimes.empty());
  // A video that did not finish draws nothing.
  user->mDrawCardHeroMantisAdsTimes = 1;
  videos->finished = false;
  d->ButtonClick("AdOpenDivineCocoon");
  // The video was asked for, yet the allowance stays at 1: it is spent only when the video
  // finishes.
  EXPECT_EQ(videos->positions.size(), 1u);
  EXPECT_EQ(user->mDrawCardHeroMantisAdsTimes, 1);
  EXPECT_FALSE(d->mIsOpenEgg);
}

TEST_F(DrawCardDialogTest, TenDrawsPayTenPricesAndAnimateOnceWithEveryResult) {
  Diamonds(200);
  DrawCardDialog* d = OpenDraw();
  ASSERT_NE(d, nullptr);
  running->GMNextDrawCardHeroMantisID = "H101";
  d->ButtonClick("TenOpenDivineCocoon");
  EXPECT_EQ(Held("Diamond_God"), 0);
  EXPECT_EQ(cocoon, std::vector<int>{2});  // the hero (quality 1) came first, nine props after it
  RunFor(3.1f);
  EXPECT_TRUE(RewardsOpen());
  // The fixed hero takes the first of the ten draws only; the other nine bring 200 each, 1800 in
  // all.
  EXPECT_EQ(Held("GodExp"), 9 * 200);
  EXPECT_EQ(user->mMyHeroMantisInfos.size(), 1u);
}

TEST_F(DrawCardDialogTest, AdvertisementDrawSpendsOneAllowance) {
  user->mDrawCardHeroMantisAdsTimes = 2;
  DrawCardDialog* d = OpenDraw();
  ASSERT_NE(d, nullptr);
  d->ButtonClick("AdOpenDivineCocoon");
  EXPECT_EQ(videos->positions, std::vector<std::string>{DataConstant::AdPosition_OpenDivineCocoon});
  // The allowance drops as soon as the video finishes, before the cocoon has opened.
  EXPECT_EQ(user->mDrawCardHeroMantisAdsTimes, 1);
  EXPECT_TRUE(d->mIsOpenEgg);
  RunFor(3.1f);
  EXPECT_EQ(Txt(d->mAdCountTxt), "1/3");
}

TEST_F(DrawCardDialogTest, DisplayQualityTakesTheLastHeroAndTheBestMantis) {
  const auto hero = [](const std::string& id) {
    auto g = Goods(GoodsType::HeroMantis, id, 1);
    // A hero entry carries its base info as well as its id; the shard case below has only the id
    // in its name.
    g->heroMantisInfo = GameFunction::CreateHeroMantaisBaseInfo(id);
    return g;
  };
  using L = DrawCardDialog::GoodsList;
  struct Case {
    L list;
    int quality;
  };
  // The list is read in order, starting from 1. A hero or a shard sets the value to its quality +
  // 1 whatever stood before, so H301 then H101 goes from 4 to 2. A mantis can only raise it: M1
  // after H201 gives 107, but M1 before H101 ends at 2, because the hero overwrites it.
  const Case cases[] = {
      {{}, 1},
      {{hero("H301"), hero("H101")}, 2},                              // the later hero wins: 1 + 1
      {{Goods(GoodsType::Props, "HeroSui_H301", 10)}, 4},             // a shard names its hero
      {{Goods(GoodsType::Props, "GodExp", 200)}, 1},                  // other props change nothing
      {{hero("H201"), Goods(GoodsType::Mantis, "M1", 1)}, 107},       // a mantis only raises it
      {{Goods(GoodsType::Mantis, "M1", 1), hero("H101")}, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(DrawCardDialog::GetMaxQuality(c.list), c.quality);
}

TEST_F(DrawCardDialogTest, TutorialStepAndDeveloperButtonGrantOneDrawPrice) {
  DrawCardDialog* d = OpenDraw();
  ASSERT_NE(d, nullptr);
  d->StartGuideEvent("addGodDiamond");
  EXPECT_EQ(Held("Diamond_God"), 20);
  // Another step name must grant nothing, so the amount stays at 20.
  d->StartGuideEvent("other");
  EXPECT_EQ(Held("Diamond_God"), 20);
  d->GMButtonClick("addDiamondGod");
  EXPECT_EQ(Held("Diamond_God"), 40);
  EXPECT_EQ(LastTip(), "GM获得道具");
  d->ButtonClick("MsgBtn");
  Step(3);
  auto* rules = DialogManager::Instance->FindDialog(std::string(Constant::DrawCardMsgDialog));
  ASSERT_NE(rules, nullptr);
  // The cast is unchecked and rests on the dialog having been looked up by its own name; the null
  // check above has to come first.
  static_cast<DrawCardMsgDialog*>(rules)->ButtonClick();
  Step(2);
  EXPECT_FALSE(IsOpen(Constant::DrawCardMsgDialog));
}

}  // namespace
}  // namespace game::testing
