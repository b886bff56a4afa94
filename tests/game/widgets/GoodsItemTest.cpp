// The goods icon's four looks, its counts, its tap and the mantis figure it asks for; the prop
// information dialog.
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/model/GameFunction.hpp"
#include "game/widgets/GoodsItem.hpp"
#include "game/widgets/MantisUIRoot.hpp"
#include "game/widgets/RewardDialogs.hpp"
#include "tests/game/widgets/WidgetFixture.hpp"

namespace game::testing {
namespace {

// Takes the goods icon out of the shipped reward dialog, runs it through its Init methods, and
// reads back the look, the label, the sprites and the stored entry. Within a test the calls act on
// the same icon, so state left by an earlier call is often the point of a later check. Sprite
// paths are read after a frame step, while active flags, texts and stored entries are mostly read
// at once. The last case leaves the icon aside and opens the information dialog through
// DialogManager.
class GoodsItemTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    // The icon as the reward list carries it, taken out on its own.
    engine::GameObject* dialog = Shipped(std::string(Constant::ShowRewardPropsDialog));
    engine::GameObject* tpl = dialog->transform()->Find("Panel/GoodsItem")->gameObject();
    // Switched on before the Step below, so the icon takes part in that frame.
    tpl->SetActive(true);
    item = tpl->GetComponent<GoodsItem>();
    Step();
  }
  // Which look is showing: 0 prop, 1 part, 2 mantis, 3 hero, -1 none or several.
  int ActiveLook() const {
    const engine::GameObject* roots[] = {item->mPropRootObj.get(), item->mMantisPartRootObj.get(), item->mMantisRootObj.get(),
                                         item->mHeroMantisRootObj.get()};
    // Holds -1 for none, the index for one, and -2 once a second root is on. With roots 0 and 2
    // active it goes 0, then -2, and the result is -1.
    int found = -1;
    for (int i = 0; i < 4; ++i)
      if (roots[i]->activeSelf()) found = found == -1 ? i : -2;
    return found < 0 ? -1 : found;
  }
  std::string CountText() const { return item->mPropCountTxt->text; }

  GoodsItem* item = nullptr;
};

TEST_F(GoodsItemTest, EachKindShowsItsOwnLookAndKeepsOnlyTheEntrysIdentity) {
  auto hero = std::make_shared<HeroMantisBaseInfo>();
  hero->ID = "Hero1";
  auto mantis = Goods(GoodsType::Mantis, "M1", 1);
  // An empty record is enough: it is there only to show that the icon drops it.
  mantis->mantisInfo = std::make_shared<MantisBaseInfo>();
  auto heroGoods = Goods(GoodsType::HeroMantis, "Hero1", 1);
  heroGoods->heroMantisInfo = hero;
  struct Case {
    std::shared_ptr<GoodsInfo> entry;
    int look;
    std::string frame;
  } cases[] = {
      {Goods(GoodsType::Props, "Gold", 120), 0, "img_tongyong_daojudi1.png"},
      {Goods(GoodsType::MantisPart, "H1", 1), 1, "img_tongyong_daojudi105.png"},
      {mantis, 2, "img_tongyong_daojudi107.png"},
      {heroGoods, 3, "img_tongyong_daojudi102.png"},  // 105 minus the hero's quality 3
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry->ID);
    // The same icon passes through all four looks, so each Init must also switch off the root of
    // the look before it.
    item->Init(c.entry, true);
    Step();
    EXPECT_EQ(ActiveLook(), c.look);
    EXPECT_EQ(item->mCurrentGoodType, c.entry->type);
    EXPECT_EQ(SpritePath(item->mBgIconImg.get()), "Common/ImageRes/GoodQuality/" + c.frame);
    ASSERT_TRUE(item->mCurGoodInfo);
    // The icon keeps an entry of its own with the id but a count of 0, so the caller's entry is
    // not the one a tap works on.
    EXPECT_NE(item->mCurGoodInfo, c.entry);
    EXPECT_EQ(item->mCurGoodInfo->ID, c.entry->ID);
    EXPECT_EQ(item->mCurGoodInfo->count, 0);
    EXPECT_EQ(item->mCurGoodInfo->mantisInfo, nullptr);  // a tap shows the type, not the carried mantis
    // The hero record is passed on as the same object, not rebuilt from its id.
    EXPECT_EQ(item->mCurGoodInfo->heroMantisInfo, c.look == 3 ? hero : nullptr);
  }
  // Three other looks came after the gold one; none of them wrote to the prop's count label.
  EXPECT_EQ(CountText(), "120");
  EXPECT_EQ(SpritePath(item->mHeroMantisIcon.get()), "Common/ImageRes/MantisHero/shenpin_pic_h101.png");

  // A gift or an empty entry is only stored.
  for (GoodsType other : {GoodsType::Gift, GoodsType::None}) {
    auto entry = Goods(other, "Gold", 3);
    item->Init(entry, true);
    // Look and type stay those of the hero shown last, while the stored entry becomes the caller's
    // own object.
    EXPECT_EQ(ActiveLook(), 3);
    EXPECT_EQ(item->mCurrentGoodType, GoodsType::HeroMantis);
    EXPECT_EQ(item->mCurGoodInfo, entry);
  }
}

TEST_F(GoodsItemTest, CountsUseShortNotationAndTimePropsShowWhatTheyStandFor) {
  item->InitProp("Gold", 9999, true);
  // 9999 is still written out in full; 10000 is the first value here in short notation.
  EXPECT_EQ(CountText(), "9999");
  item->InitProp("Gold", 10000, true);
  EXPECT_EQ(CountText(), GameFunction::GetScienceNumber(10000));
  EXPECT_NE(CountText().find('m'), std::string::npos);
  // Two bags of an hour's gold: the chapter yields 7500 an hour.
  item->InitProp("GoldBag", 2, true);
  // 2 bags * 7500 = 15000; the label shows the gold, not the number of bags.
  EXPECT_EQ(CountText(), GameFunction::GetScienceNumber(15000));
  // A search with rfind from position 0 matches only at the start, so the text must begin with
  // "1.5".
  EXPECT_EQ(CountText().rfind("1.5", 0), 0u);

  // Without a count the label is hidden, and the counted look does not bring it back.
  item->InitPropHideCount("Gold", true);
  EXPECT_FALSE(item->mPropCountTxt->gameObject()->activeSelf());
  item->InitProp("Leaf", 7, true);
  // The text is still written although the label is off, so showing the count again takes more
  // than InitProp.
  EXPECT_EQ(CountText(), "7");
  EXPECT_FALSE(item->mPropCountTxt->gameObject()->activeSelf());
}

TEST_F(GoodsItemTest, AHeroShardShowsThePortraitWithItsMark) {
  item->InitProp("HeroShard", 3, true);
  Step();
  // The portrait replaces the plain icon instead of lying over it.
  EXPECT_FALSE(item->mPropIconImg->gameObject()->activeSelf());
  EXPECT_TRUE(item->mPropSignObj->activeSelf());
  EXPECT_TRUE(item->mMantisHeroPropImg->gameObject()->activeSelf());
  EXPECT_EQ(SpritePath(item->mMantisHeroPropImg.get()), "Common/ImageRes/MantisHero/shenpin_pic_herosui_h101.png");
  // Going back to an ordinary prop must undo the shard's look, or a reused icon would keep the
  // shard's mark.
  item->InitProp("Gold", 3, true);
  EXPECT_TRUE(item->mPropIconImg->gameObject()->activeSelf());
  EXPECT_FALSE(item->mPropSignObj->activeSelf());
}

TEST_F(GoodsItemTest, AMissingRowLogsAndKeepsWhatTheLookShowed) {
  auto gold = Goods(GoodsType::Props, "Gold", 50);
  item->Init(gold, true);
  // Opened after the valid entry, so the messages found below come from the failing calls.
  engine::LogCapture log;
  auto unknown = Goods(GoodsType::Props, "Nope", 9);
  item->Init(unknown, true);
  EXPECT_TRUE(log.Contains("prop表中不存在Nope"));
  // The label keeps 50 rather than taking the 9 of the unknown prop: a missing row ends the work
  // before the count is written.
  EXPECT_EQ(CountText(), "50");
  EXPECT_EQ(item->mCurGoodInfo, unknown);  // as Init stored it
  item->InitMantisPart("NoPart", true);
  EXPECT_TRUE(log.Contains("MantisBodyParts表中不存在NoPart"));
  // The look still changes to the part root although the row is missing.
  EXPECT_EQ(ActiveLook(), 1);
  auto ghost = std::make_shared<HeroMantisBaseInfo>();
  ghost->ID = "Ghost";
  item->InitHeroMantis(ghost, true);
  EXPECT_TRUE(log.Contains("不存在的Ghost"));
}

TEST_F(GoodsItemTest, TheMantisLookShowsTheFigureInRecordMode) {
  MantisUIRoot* figure = item->mMantisSpineRoot.get();
  ASSERT_NE(figure, nullptr);
  // Switched off first, to prove that InitMantis itself brings the figure back.
  figure->gameObject()->SetActive(false);
  item->InitMantis("M1", true);
  EXPECT_TRUE(figure->gameObject()->activeSelf());
  EXPECT_EQ(figure->mMantisUid, MantisUIRoot::kRecordModeUid);
  EXPECT_EQ(figure->mMantisTypeID, "M1");
  // The figure is drawn from the type alone, with no record behind it.
  EXPECT_EQ(figure->mMantisBaseInfo, nullptr);
  Step();
  EXPECT_EQ(SpritePath(item->mMantisCarrerImg.get()), "Common/ImageRes/MantisCareer/img_liebiao_zhanshi1.png");
}

TEST_F(GoodsItemTest, OnlyAClickableIconAnswersATap) {
  item->InitProp("Gold", 1, false);
  EXPECT_FALSE(item->mClickBtnObj->activeSelf());
  // The handler is called directly, so the refusal must come from the icon's own state and not
  // just from the hidden button object.
  item->ButtonClick();
  EXPECT_EQ(clicks, 0);
  item->InitProp("Gold", 1, true);
  EXPECT_TRUE(item->mClickBtnObj->activeSelf());
  item->ButtonClick();
  EXPECT_EQ(clicks, 1);
  // Clearing the icon also withdraws the clickable state set just before: the tap below leaves the
  // count at 1.
  item->SetDefaultNullData();
  EXPECT_EQ(ActiveLook(), -1);
  EXPECT_FALSE(item->mClickBtnObj->activeSelf());
  item->ButtonClick();
  EXPECT_EQ(clicks, 1);
}

TEST_F(GoodsItemTest, TheInformationDialogShowsThePropAndCloses) {
  // The title is looked up by its source text and must come out as the second column; no row is
  // added here for the description, which is expected as it stands.
  Translate("金币", "金幣");
  auto params = std::make_shared<ParamMap>();
  (*params)["goodsInfo"] = Goods(GoodsType::Props, "Gold", 1);
  DialogManager::CreateDialog(std::string(GoodsItemInfoDialog::Path), params, {});
  Step(3);
  // The cast gives null both for a missing dialog and for one of another type, and the assertion
  // below stops the test on either.
  auto* dialog = dynamic_cast<GoodsItemInfoDialog*>(DialogManager::Instance->FindDialog(std::string(GoodsItemInfoDialog::Path)));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->mPropTittle->text, "金幣");
  EXPECT_EQ(dialog->mPropDes->text, "用于开蛋");
  EXPECT_EQ(SpritePath(dialog->mPropIcon.get()), "Common/ImageRes/Props/icon_gold.png");
  dialog->ButtonClick();
  Step();
  EXPECT_FALSE(DialogManager::IsDialogExist(std::string(GoodsItemInfoDialog::Path)));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace game::testing
