// The market hub, the windfall box with its dialog and the small notices over their shipped
// templates: gates and their tips, the unlock notice in place of the duel, the box's countdown
// and state, the alternating reward, the count to the next listed collection, and the notices.
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/mainscreen/MarketDialog.hpp"
#include "game/mainscreen/NoticeDialogs.hpp"
#include "game/mainscreen/WindfallBox.hpp"
#include "game/staticdata/StaticAdsCountReward.hpp"
#include "game/staticdata/StaticConfig.hpp"
#include "game/staticdata/StaticUnlock.hpp"
#include "tests/game/mainscreen/ShopFixture.hpp"

namespace game::testing {
namespace {

class HubTest : public ShopTest {
 protected:
  void SetTables() override {
    ShopTest::SetTables();
    Set(StaticDataInterface::Unlock,
        {{{"Key", "TowerDungeon"}, {"Type", "1"}, {"Parameter", "1001"}, {"Description", "通关1001开启爬塔"}},
         {{"Key", "DuelUnlock"}, {"Type", "1"}, {"Parameter", "1005"}, {"Description", "通关1005开启单挑"}},
         {{"Key", "HeroMantisUnlock"}, {"Type", "1"}, {"Parameter", "1003"}, {"Description", "通关1003开启神螳"}},
         {{"Key", "JiShiUnlock"}, {"Type", "1"}, {"Parameter", "1009"}, {"Description", "通关1009开启集市"}}});
    Set(StaticDataInterface::Configs, {{{"Key", "ADRewardGold"}, {"Value", "10"}},
                                       {{"Key", "ADRewardDiamond"}, {"Value", "30"}},
                                       {{"Key", "ADRewardTime"}, {"Value", "600"}}});
    Set(StaticDataInterface::AdsCountReward, {{{"Count", "5"}}, {{"Count", "10"}}});
  }
};

TEST_F(HubTest, MarketGatesTipOrOpen) {
  auto* d = Open<MarketDialog>(Constant::MarketDialog);
  ASSERT_NE(d, nullptr);
  // A locked activity tips its condition and opens nothing.
  d->ButtonClick("TowerDungeon");
  EXPECT_EQ(LastTip(), "通关1001开启爬塔");
  Step(3);
  EXPECT_FALSE(IsOpen(Constant::ClimbingTowerDialog));
  // The duel while locked: the unlock notice, with the duel's condition, and no tip.
  tips.clear();
  d->ButtonClick("oneByOne");
  Step(3);
  auto* notice = dynamic_cast<UnlockOneByOneDialog*>(
      DialogManager::Instance->FindDialog(std::string(Constant::UnlockOneByOneDialog)));
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(tips.empty());
  EXPECT_EQ(Txt(notice->mUnlockTxt), "通关1005开启单挑");
  EXPECT_TRUE(IsOpen(Constant::MarketDialog));  // the hub stays under it
  // The talent screen has no gate here: it goes straight to the dialog layer.
  tips.clear();
  d->ButtonClick("Talent");
  EXPECT_TRUE(tips.empty());
  const int before = clicks;
  d->ButtonClick("nothing");
  EXPECT_EQ(clicks, before + 1);
  user->mChapterID = 1002;
  d->ButtonClick("TowerDungeon");
  EXPECT_TRUE(tips.empty());  // open: no condition tip, the screen is asked for
  d->ButtonClick("close");
  Step(2);
  EXPECT_FALSE(IsOpen(Constant::MarketDialog));
}

TEST_F(HubTest, NoticesShowTheirConditionAndCloseWithTheClickSound) {
  auto* hero = Open<UnlockHeroMantisTipDialog>(Constant::UnlockHeroMantisTipDialog);
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(Txt(hero->mUnLockTxt), "通关1003开启神螳");
  const int before = clicks;
  hero->ButtonClick();
  Step(2);
  EXPECT_EQ(clicks, before + 1);
  EXPECT_FALSE(IsOpen(Constant::UnlockHeroMantisTipDialog));
  auto* age = Open<SuitableAgeDialog>(Constant::SuitableAgeDialog);
  ASSERT_NE(age, nullptr);
  age->ButtonClick();
  Step(2);
  EXPECT_FALSE(IsOpen(Constant::SuitableAgeDialog));
}

TEST_F(HubTest, TestPanelsLogEveryPressAndTheSceneTestTips) {
  auto* scene = engine::GameObject::Create("TestScene")->AddComponent<TestSceneDialog>();
  scene->ButtonClick("openDialog");
  EXPECT_EQ(LastTip(), "添加2个延迟UI，在主UI会被打开");
  auto* panel = engine::GameObject::Create("Test")->AddComponent<TestDialog>();
  engine::LogCapture log;
  panel->ButtonClick("Purchase");
  panel->ButtonClick("whatever");
  EXPECT_TRUE(log.Contains("Test:Purchase"));
  EXPECT_TRUE(log.Contains("Test:whatever"));
}

class WindfallTest : public HubTest {
 protected:
  WindfallOfFortune* Box() {
    auto* root = Node("Windfall", nullptr);
    auto* box = root->AddComponent<WindfallOfFortune>();
    box->mContentObj = Node("Content", root->transform());
    box->mDownTimeTxt = Label("Time", root->transform(), {});
    return box;
  }
  WindfallOfFortuneDialog* OpenOffer() { return Open<WindfallOfFortuneDialog>(Constant::WindfallOfFortuneDialog); }
};

TEST_F(WindfallTest, BoxShowsItsStateAndCountdown) {
  user->mAdsBoxStatus = AdsBoxStatus::Appear;
  user->mAdsBoxDownTime = 3725;
  WindfallOfFortune* box = Box();
  Step(2);
  EXPECT_TRUE(box->mContentObj->activeSelf());
  EXPECT_EQ(Txt(box->mDownTimeTxt), "01:02:05");
  user->mAdsBoxStatus = AdsBoxStatus::Hide;
  RunFor(1.2f);
  EXPECT_FALSE(box->mContentObj->activeSelf());
  RunFor(3.f);
  EXPECT_FALSE(box->mContentObj->activeSelf());
  box->ButtonClick();
  Step(3);
  EXPECT_TRUE(IsOpen(Constant::WindfallOfFortuneDialog));
}

TEST_F(WindfallTest, CollectionsAlternateGoldAndDiamondsAndCountToTheNextListedOne) {
  user->mProps["VipAdsFree"] = 1;  // the perk skips the video
  const char* gold = "Dialog/WindfallOfFortune/Image/img_tjhc_peitu.png";
  const char* diamond = "Dialog/WindfallOfFortune/Image/img_tjhc_peitu 1.png";
  struct Step3 {
    const char* picture;
    const char* left;
  } expected[] = {{gold, "5"}, {diamond, "4"}, {gold, "3"}};
  for (const auto& e : expected) {
    WindfallOfFortuneDialog* d = OpenOffer();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Shown(d->mGoodsImage.get()), e.picture);
    EXPECT_EQ(Txt(d->mAdNum), e.left);
    EXPECT_EQ(d->content->childCount(), 1);
    d->GetGoodsButtonClick();
    Step(3);
    EXPECT_FALSE(IsOpen(Constant::WindfallOfFortuneDialog));
    EXPECT_TRUE(IsOpen(Constant::ShowRewardPropsDialog));
    DialogManager::DestroyDialog(std::string(Constant::ShowRewardPropsDialog));
    Step(2);
  }
  EXPECT_EQ(user->mAdsBoxNumber, 3);
  EXPECT_EQ(user->mAdsBoxStatus, AdsBoxStatus::Hide);
  EXPECT_EQ(user->mAdsBoxDownTime, 600);
  EXPECT_GT(user->GetPropCount("Gold"), 0);
  EXPECT_GT(user->GetPropCount("Diamond"), 0);
  // Past the last listed count the table answers -1.
  user->mAdsBoxReceiveTimes = 12;
  WindfallOfFortuneDialog* d = OpenOffer();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Txt(d->mAdNum), "-13");
  d->CloseButtonClick();
  Step(2);
  EXPECT_FALSE(IsOpen(Constant::WindfallOfFortuneDialog));
}

}  // namespace
}  // namespace game::testing
