// The new-mantis result, quick sell and the sell tip; the auto-breed warehouse; the breed helper
// widget and dialog.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonComponent.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/Utils.hpp"
#include "game/model/GameFunction.hpp"
#include "game/platform/DataConstant.hpp"
#include "tests/game/breeding/BreedDialogFixture.hpp"

namespace game::testing {
namespace {

// Adds one opener to the shared breeding dialog fixture. The model (user), the recorders (guide,
// videos, tips, clicks) and the frame helpers Step and RunFor used below are inherited from it.
class BreedResultDialogsTest : public BreedDialogTest {
 protected:
  // Wraps the mantis in a goods record and hands it over in a parameter map. The callback entry is
  // left out when the function is empty, so a dialog opened without one finds no such key.
  ShowRewardMantisDialog* OpenResult(const std::shared_ptr<MantisBaseInfo>& mantis, bool isBreed, float average,
                                     std::function<void()> callBack = nullptr) {
    auto goods = Goods(GoodsType::Mantis, mantis->ID, 1);
    // The goods record holds the caller's own shared object, so what a test sets on the mantis
    // before opening is what the dialog reads, and a release can be checked afterwards by its uid.
    goods->mantisInfo = mantis;
    auto p = std::make_shared<ParamMap>();
    (*p)["mantisInfo"] = goods;
    (*p)["isBreed"] = isBreed;
    (*p)["aveagerZhizi"] = average;
    if (callBack) (*p)["callBack"] = callBack;
    return Open<ShowRewardMantisDialog>(Constant::ShowRewardMantisDialog, p);
  }
};

TEST_F(BreedResultDialogsTest, ResultShowsAptitudeChangeStarAndKindMark) {
  struct Case {
    bool isBreed;
    float extra;  // the child's extra aptitude against a parents' mean of 5
    // The star mark appears for negative values, and its text is the negated number: -2 reads 2.
    // For 1 the text is -1, but its parent object is hidden.
    int32_t star, special;
    bool arrow;
    std::string change, arrowSprite;
    uint32_t colour;
    bool starShown;
    std::string starText, pedestal;
    bool mark;
  };
  const std::string res = "Dialog/Common/Res/", pedestal = "Common/ImageRes/MantisQuality/img_dizuo_dizuo";
  const Case cases[] = {
      // floor(-0.4) is -1: one down.
      {true, 4.6f, 0, 3, true, "1", res + "img_fanyu_jiantou1.png", 0xF94E4A, false, "0", pedestal + "0.png", false},
      {true, 5.6f, -2, 10, true, "0", res + "img_fanyu_jiantou.png", 0x73E596, true, "2", pedestal + "10.png", true},
      {true, 5.f, 1, 0, true, "0", res + "img_fanyu_jiantou.png", 0x73E596, false, "-1", pedestal + "0.png", false},
      // A reward display never shows the change or the release, whatever the mean.
      {false, 1.f, -1, 1, false, "", "", 0, true, "1", pedestal + "1.png", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.extra << " special " << c.special);
    auto m = Own("M1", 120);
    m->extraZiZhi = c.extra;
    m->starQuality = c.star;
    m->mantisProperty->specialUnits = c.special;
    auto* d = OpenResult(m, c.isBreed, 5.f);
    // A fatal check, because the lines below dereference the dialog. It ends the whole test, not
    // just this case.
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Shown(d->mAddZiZhiTitleICon), c.arrow);
    EXPECT_EQ(Shown(d->mSellObj), c.isBreed);
    EXPECT_EQ(Shown(d->mTipObj), c.isBreed);
    EXPECT_EQ(Shown(d->mNormalTipObj), !c.isBreed);
    // The reward row carries blank change data, so these fields are compared just for rows that
    // show the arrow.
    if (c.arrow) {
      EXPECT_EQ(Words(d->mAddZhizhiTxt), c.change);
      EXPECT_EQ(d->mAddZhizhiTxt->color, Hex(c.colour));
      EXPECT_EQ(SpritePath(d->mAddZiZhiTitleICon.get()), c.arrowSprite);
    }
    // The mark is switched through the parent of the number, so the parent's own active flag is
    // what has to be read.
    EXPECT_EQ(d->mStarQuality->transform()->parent()->gameObject()->activeSelf(), c.starShown);
    EXPECT_EQ(Words(d->mStarQuality), c.starText);
    // The arrow sprite above is read straight after opening; the pedestal and the kind mark are
    // read two frames later.
    Step(2);
    // Special value 3 stands on pedestal 0 and carries no mark, while 1 and 10 have a pedestal of
    // their own and the mark.
    EXPECT_EQ(SpritePath(d->mAreaSlotImg.get()), c.pedestal);
    EXPECT_EQ(Shown(d->mShenOrYiImg), c.mark);
    EXPECT_EQ(Words(d->mPowerTxt), "120");
    EXPECT_EQ(Words(d->mHpTxt), "360");
    // Each case needs a newly opened dialog, so this one is destroyed and a frame is run before
    // the next row.
    DialogManager::DestroyDialog(d);
    Step(1);
  }
}

TEST_F(BreedResultDialogsTest, CloseCallsBackReleaseSellsWithoutCallingBackAndRefusalsKeepTheDialog) {
  guide->triggered.clear();
  // Counts the closing callback across both dialogs: the plain close raises it to 1 and the
  // release has to leave it there.
  int called = 0;
  auto first = Own("M1", 500);
  auto* d = OpenResult(first, true, 0, [&] { ++called; });
  ASSERT_NE(d, nullptr);
  // Two owned: the release is refused with the model's reason.
  d->SellBtnClick();
  EXPECT_EQ(LastTip(), "持有螳螂不能少于2只");
  EXPECT_TRUE(IsOpen(Constant::ShowRewardMantisDialog));
  d->ButtonClick();
  Step(1);
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(IsOpen(Constant::ShowRewardMantisDialog));

  // The refused mantis is still owned, so with these two and the weak one the release leaves at
  // least three, above the minimum of two.
  Own("M2", 400);
  Own("M3", 300);
  auto weak = Own("M1", 10);
  d = OpenResult(weak, true, 0, [&] { ++called; });
  ASSERT_NE(d, nullptr);
  // A successful release reports it, removes the mantis from the model and closes the dialog by
  // itself, without going through the callback.
  d->SellBtnClick();
  Step(1);
  EXPECT_EQ(LastTip(), "成功放生");
  EXPECT_EQ(user->mMyMantisInfos.Find(weak->uid), nullptr);
  EXPECT_FALSE(IsOpen(Constant::ShowRewardMantisDialog));
  EXPECT_EQ(called, 1);
}

TEST_F(BreedResultDialogsTest, StableBreedingFlagTellsTheTutorial) {
  for (bool stable : {true, false}) {
    // The comparison below is on the whole list, so the command from the previous pass would make
    // it fail.
    guide->triggered.clear();
    auto goods = Goods(GoodsType::Mantis, "M1", 1);
    goods->mantisInfo = Own("M1", 10);
    auto p = std::make_shared<ParamMap>();
    (*p)["mantisInfo"] = goods;
    (*p)["isBreed"] = true;
    (*p)["isWenDingBreed"] = stable;
    auto* d = Open<ShowRewardMantisDialog>(Constant::ShowRewardMantisDialog, p);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(guide->triggered,
              std::vector<GuideCommand>{stable ? GuideCommand::WenDingBreed : GuideCommand::BuWenDingBreed});
    DialogManager::DestroyDialog(d);
    Step(1);
  }
}

// Three different kinds leave nothing to release, so the click answers with a tip and the dialog
// stays. A second M1 of 5 beside the one of 100 is then surplus, and the same click releases it
// and closes.
TEST_F(BreedResultDialogsTest, QuickSellWithNothingToReleaseStaysElseShowsTheGoodsAndCloses) {
  Own("M1", 100);
  Own("M2", 90);
  Own("M3", 80);
  auto* d = Open<QuickSellDialog>(Constant::QuickSellDialog);
  ASSERT_NE(d, nullptr);
  d->SellClick();
  EXPECT_EQ(LastTip(), "没有可放生的螳螂");
  EXPECT_TRUE(IsOpen(Constant::QuickSellDialog));
  auto surplus = Own("M1", 5);
  d->SellClick();
  Step(3);
  EXPECT_EQ(user->mMyMantisInfos.Find(surplus->uid), nullptr);
  EXPECT_FALSE(IsOpen(Constant::QuickSellDialog));
}

TEST_F(BreedResultDialogsTest, SellTipSendsToReleasingOrToTheUpgradeAndClosesEverything) {
  // Set up before the first click so that it hears the notification sent by it.
  RouteRecorder route(Constant::MSG_NOTIFY_SHOW_SELL_GUIDE_TIP);
  // Opened underneath so the test can show that the release route closes this dialog along with
  // the tip.
  Open<QuickSellDialog>(Constant::QuickSellDialog);
  auto* d = Open<SellMantisTipDialog>(Constant::SellMantisTipDialog);
  ASSERT_NE(d, nullptr);
  d->ButtonClick("cancle");
  Step(2);
  EXPECT_EQ(route.heard.size(), 1u);
  EXPECT_EQ(guide->triggered, std::vector<GuideCommand>{GuideCommand::SellMantis});
  EXPECT_FALSE(IsOpen(Constant::QuickSellDialog));
  EXPECT_FALSE(IsOpen(Constant::SellMantisTipDialog));

  d = Open<SellMantisTipDialog>(Constant::SellMantisTipDialog);
  ASSERT_NE(d, nullptr);
  // Plain closing sends no notification: the recorder still holds just the one from the first
  // button.
  d->ButtonClick("close");
  Step(1);
  EXPECT_FALSE(IsOpen(Constant::SellMantisTipDialog));
  EXPECT_EQ(route.heard.size(), 1u);
}

// ---- warehouse ----

TEST_F(BreedResultDialogsTest, WarehouseSlotsLocksAndTheTwoFullComparisons) {
  // The middle egg gets 105 and its neighbours 107, so the picture check on slot 1 would notice an
  // egg drawn in the wrong slot.
  for (int i = 0; i < 3; ++i) user->mWareHouseEggInfos.push_back(Egg(0, 0, 100, "M1", i == 1 ? 105 : 107));
  // The locked range and both full comparisons below are worked out from three unlocked slots, so
  // the test stops here if the tables say otherwise.
  ASSERT_EQ(GameFunction::GetUnlockAutoBreedCount(), 3);
  auto* d = Open<AutoBreedEggDialog>(Constant::AutoBreedEggDialog);
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->mAutoEggItems.size(), 8u);
  // Against the eight slot views: 3 < 8.
  EXPECT_FALSE(Shown(d->mMaxRemainObj));
  EXPECT_TRUE(Shown(d->mOpenAutoEggObj));
  EXPECT_FALSE(Shown(d->mCloseAutoEggObj));
  Step(2);
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    AutoEggItem* item = d->mAutoEggItems[i].get();
    // Views 0 to 2 hold eggs, 3 to 6 are locked and 7 is open but empty, which is why the egg
    // picture is tested separately from the open look.
    const bool locked = i >= 3 && i < 7;  // slot 8 has no row: open in the dialog
    EXPECT_EQ(Shown(item->mNoHaveObj), locked);
    EXPECT_EQ(Shown(item->mHaveObj), !locked);
    EXPECT_EQ(Shown(item->mEggImg), i < 3);
    if (locked) {
      EXPECT_EQ(Words(item->mUnlockTxt), "第二章");
    }
  }
  EXPECT_EQ(SpritePath(d->mAutoEggItems[1]->mEggImg.get()), "Common/ImageRes/MantisEggs/img_fanyu_chongjian105.png");

  // An empty open slot only clicks.
  const int before = clicks;
  d->mAutoEggItems[7]->ButtonClick();
  Step(2);
  EXPECT_EQ(clicks, before + 1);
  EXPECT_FALSE(IsOpen(Constant::CocoonBreakDialog));

  // Hatching the slot 0 egg through its dialog: the rest move up, and the refresh compares
  // against the three unlocked slots (3 - 1 = 2 < 3, not full).
  user->mProps["Gold"] = 1000;
  // Kept before hatching, because the list shifts down and this egg is then expected in slot 0.
  auto second = user->mWareHouseEggInfos[1];
  d->mAutoEggItems[0]->ButtonClick();
  Step(3);
  auto* hatch = Find<CocoonBreakDialog>(Constant::CocoonBreakDialog);
  ASSERT_NE(hatch, nullptr);
  EXPECT_EQ(hatch->mEggSourceType, EggSourceType::Warehouse);
  hatch->ButtonClick("BroodClick");
  // No frame is run after the click, so the hatch must repaint the items before it returns.
  EXPECT_EQ(d->mAutoEggItems[0]->mMantisEggInfo, second);
  EXPECT_EQ(d->mAutoEggItems[2]->mMantisEggInfo, nullptr);
  EXPECT_FALSE(Shown(d->mAutoEggItems[2]->mEggImg));
  EXPECT_FALSE(Shown(d->mMaxRemainObj));
  // A third egg again: the refresh now finds 3 >= 3 unlocked.
  user->mWareHouseEggInfos.push_back(Egg(0, 0));
  // The egg was pushed straight into the model, which repaints nothing, so the refresh is called
  // by hand.
  d->RefreshAllEggItems(0);
  EXPECT_TRUE(Shown(d->mMaxRemainObj));
  // Locked slots are repainted with the open look too.
  EXPECT_TRUE(Shown(d->mAutoEggItems[4]->mHaveObj));
}

TEST_F(BreedResultDialogsTest, WarehouseSwitchesAutoBreedingAndCallsBack) {
  int called = 0;
  auto p = std::make_shared<ParamMap>();
  (*p)["callBack"] = std::function<void()>([&] { ++called; });
  auto* d = Open<AutoBreedEggDialog>(Constant::AutoBreedEggDialog, p);
  ASSERT_NE(d, nullptr);
  d->ButtonClick("OpenAuto");
  EXPECT_TRUE(user->mIsOpenAutoBreed);
  EXPECT_FALSE(Shown(d->mOpenAutoEggObj));
  EXPECT_TRUE(Shown(d->mCloseAutoEggObj));
  d->ButtonClick("CloseAuto");
  EXPECT_FALSE(user->mIsOpenAutoBreed);
  EXPECT_TRUE(Shown(d->mOpenAutoEggObj));
  // One call for each switch, on and off. It is read before Close, so closing does not enter into
  // this count.
  EXPECT_EQ(called, 2);
  d->ButtonClick("Close");
  // Closing is given half a second before the dialog is looked for again.
  RunFor(0.5f);
  EXPECT_FALSE(IsOpen(Constant::AutoBreedEggDialog));
}

// ---- breed helper ----

TEST_F(BreedResultDialogsTest, HelperCeilingIsCheckedBeforeAnyAdvertisement) {
  // Times are in seconds with a ceiling of 3600. 2400 + 1200 just fits and is granted, while 3000
  // + 1200 = 4200 is refused as a whole instead of being cut down to the ceiling.
  struct Case {
    int64_t time;
    int32_t uses;
    std::string add;    // the next addition as shown
    bool video;
    int64_t after;
  };
  const Case cases[] = {
      {3000, 1, "+20分钟", false, 3000},  // 3000 + 1200 > 3600
      {2400, 1, "+20分钟", true, 3600},   // exactly at the ceiling
      {0, 5, "+20分钟", true, 1200},      // the last entry repeats
      {0, 0, "+10分钟", true, 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    user->mBreedHelperTime = c.time;
    user->mBreedHelperUseTimes = c.uses;
    // Positions and tips are counted per row, so the entries of the previous one are dropped.
    videos->positions.clear();
    tips.clear();
    auto* d = Open<CrazyMutationDialog>(Constant::CrazyMutationDialog);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Words(d->mAddDownTimeTxt), c.add);
    d->ButtonClick("Ads");
    // A refusal must come before the video is requested; otherwise the player would watch it for
    // nothing.
    EXPECT_EQ(videos->positions.size(), c.video ? 1u : 0u);
    if (c.video) {
      EXPECT_EQ(videos->positions[0], DataConstant::AdPosition_Breed_AdsCrazyMutation);
    } else {
      EXPECT_EQ(LastTip(), "已达最大累计时间");
    }
    // Read without a frame in between, so the test's video player reports back during the click
    // and the time is credited there.
    EXPECT_EQ(user->mBreedHelperTime, c.after);
    EXPECT_EQ(Words(d->mDownTimeTxt), Utils::GetTimeHMS(c.after));
    DialogManager::DestroyDialog(d);
    Step(1);
  }
}

TEST_F(BreedResultDialogsTest, HelperWidgetFollowsAdsUnlockTimeAndPerk) {
  auto* go = engine::GameObject::CreateWith<engine::RectTransform>("CrazyMutation", canvas->transform());
  auto* w = go->AddComponent<CrazyMutation>();
  // The widget sits on the root and shows or hides this child. While the feature is locked the
  // root stays active and just the content is off.
  auto* content = engine::GameObject::CreateWith<engine::RectTransform>("Content", go->transform());
  w->mContentObj = content;
  w->mDownTimeTxt = engine::GameObject::CreateWith<engine::RectTransform>("Time", content->transform());
  w->mFireSkeltonG = engine::GameObject::CreateWith<engine::RectTransform>("Fire", content->transform())
                         ->AddComponent<engine::SkeletonGraphic>();
  user->mChapterID = 1000;  // not past the unlock chapter
  Step(2);
  EXPECT_TRUE(go->activeSelf());
  EXPECT_FALSE(content->activeSelf());
  user->mChapterID = 1001;
  user->mBreedHelperTime = 10;
  user->mProps["VipBreed"] = 1;
  // The widget is already running when the model changes, so it gets a little over a second to
  // notice.
  RunFor(1.1f);
  EXPECT_TRUE(content->activeSelf());
  EXPECT_TRUE(w->mDownTimeTxt->activeSelf());
  EXPECT_TRUE(w->mFireSkeltonG->gameObject()->activeSelf());
  w->ButtonClick();
  EXPECT_EQ(LastTip(), "繁育助手已激活");

  // With advertisements switched off the widget stays hidden, perk or not.
  GameSettings::Instance()->AdShowType = AD_SHOW_TYPE::Close;
  // Made after the setting has changed, so it meets the setting from its first frame. Here the
  // root itself is hidden, not just its content.
  auto* off = engine::GameObject::CreateWith<engine::RectTransform>("CrazyMutation2", canvas->transform());
  off->AddComponent<CrazyMutation>();
  Step(2);
  EXPECT_FALSE(off->activeSelf());
}

}  // namespace
}  // namespace game::testing
