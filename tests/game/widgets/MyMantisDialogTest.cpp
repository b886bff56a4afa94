// The owned-mantis list: opening order and selection, the sort keys and the order flip, the
// place tabs with their empty cells, the least cell count, the return to the top and the
// pop-in, release and lock through the panel, and the three choose modes with their refusals.
// Sorts are not stable, so every case uses distinct keys.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "game/widgets/SmallControls.hpp"
#include "tests/game/widgets/MantisInfoFixture.hpp"

namespace game::testing {
namespace {

using Floats = std::vector<float>;

class MyMantisDialogTest : public MantisInfoTest {
 protected:
  static std::shared_ptr<ParamMap> Params(std::initializer_list<std::pair<const std::string, std::any>> items) {
    return std::make_shared<ParamMap>(items);
  }
  static void Tap(MantisWidget* cell) { cell->ButtonClick(""); }
  static float CellScale(const MantisWidget* w) { return w->transform()->localScale().x; }
};

TEST_F(MyMantisDialogTest, OpensOnAllByPowerHighestFirstAndTheOrderButtonFlipsIt) {
  for (float power : {10.f, 40.f, 20.f, 30.f}) Own("M1", power);
  MyMantisDialog* d = OpenList();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Powers(d), (Floats{40, 30, 20, 10}));
  EXPECT_EQ(d->mCurPostionState, MyMantisDialog::PositionSortType::All);
  EXPECT_EQ(d->mCurAttrSortType, MyMantisDialog::AttrSortType::Power);
  EXPECT_EQ(d->mSelectDataIndex, 0);
  EXPECT_EQ(d->mMantisMsg->mMantisUid, d->mMantisInfos[0]->uid);
  EXPECT_TRUE(CellAt(d, 0)->mLightObj->activeSelf());
  EXPECT_EQ(d->mAllCountTxt->text, "4");
  EXPECT_EQ(Shown(d->mPositiveFlashbackImg.get()), "Dialog/MyMantis/Res/btn_liebiao_zhengxu-1.png");
  // Plain mode: the talent entry and the release button, no "Choose".
  EXPECT_TRUE(d->mTalentCanteenBtnObj->activeSelf());
  EXPECT_FALSE(d->mChooseBtnObj->activeSelf());
  EXPECT_TRUE(d->mSellButton->activeSelf());

  // Four mantises still fill nine places; places five to nine are empty.
  EXPECT_EQ(d->GetAllDataCount(), 9);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(ShowsMantis(CellAt(d, i)), i < 4) << i;

  d->ButtonClick("positiveFlashback");
  EXPECT_EQ(Shown(d->mPositiveFlashbackImg.get()), "Dialog/MyMantis/Res/btn_liebiao_zhengxu1.png");
  EXPECT_EQ(Powers(d), (Floats{10, 20, 30, 40}));
  EXPECT_EQ(d->mMantisMsg->mMantisUid, d->mMantisInfos[0]->uid);
}

TEST_F(MyMantisDialogTest, AttributeTabsChooseTheKeyAndTheSameTabTwiceDoesNothing) {
  // power, quality value, aptitude: each key orders the four differently.
  Own("M1", 10, 104, 30);
  Own("M2", 40, 106, 20);
  Own("M3", 20, 101, 10);
  Own("M4", 30, 103, 40);
  MyMantisDialog* d = OpenList();
  auto qualities = [&] {
    std::vector<int> out;
    for (auto& m : d->mMantisInfos) out.push_back(m->GetRealData()->quality);
    return out;
  };
  auto aptitudes = [&] {
    Floats out;
    for (auto& m : d->mMantisInfos) out.push_back(m->GetRealData()->finialZiZhi);
    return out;
  };
  d->widgetControllerAttr->ButtonClick("1");
  EXPECT_EQ(qualities(), (std::vector<int>{101, 103, 104, 106}));  // the lowest value first
  EXPECT_TRUE(CellAt(d, 0)->mPowerTxt->transform()->parent()->gameObject()->activeSelf());
  d->widgetControllerAttr->ButtonClick("2");
  EXPECT_EQ(aptitudes(), (Floats{40, 30, 20, 10}));
  // Sorting by aptitude, the cells show aptitude instead of power.
  EXPECT_FALSE(CellAt(d, 0)->mPowerTxt->transform()->parent()->gameObject()->activeSelf());
  EXPECT_TRUE(CellAt(d, 0)->mZhiZiTxt->transform()->parent()->gameObject()->activeSelf());
  d->ButtonClick("positiveFlashback");
  EXPECT_EQ(aptitudes(), (Floats{10, 20, 30, 40}));
  d->widgetControllerAttr->ButtonClick("1");
  EXPECT_EQ(qualities(), (std::vector<int>{106, 104, 103, 101}));

  // The current tab again: no re-sort (the scrambled list stays) and no new pop-in.
  RunFor(1);
  const auto popIn = d->mSequeue1;
  std::reverse(d->mMantisInfos.begin(), d->mMantisInfos.end());
  d->widgetControllerAttr->ButtonClick("1");
  EXPECT_EQ(qualities(), (std::vector<int>{101, 103, 104, 106}));
  EXPECT_EQ(d->mSequeue1, popIn);
  EXPECT_EQ(CellScale(CellAt(d, 0)), 1.f);
}

TEST_F(MyMantisDialogTest, PlaceTabsListTheirMantisesFirstAndLeaveTheRestEmpty) {
  Own("M1", 10, 105, 10, MantisPlace::TreeHole);
  Own("M2", 50, 105, 10, MantisPlace::Breed);
  Own("M3", 30, 105, 10, MantisPlace::TreeHole);
  Own("M4", 20, 105, 10, MantisPlace::Breed);
  Own("M1", 40, 105, 10, MantisPlace::Breed);
  MyMantisDialog* d = OpenList();
  d->ButtonClick("InTree");
  EXPECT_EQ(d->mCurPostionState, MyMantisDialog::PositionSortType::TreeHole);
  ASSERT_EQ(d->mMantisInfos.size(), 5u);
  EXPECT_EQ((Floats{Powers(d)[0], Powers(d)[1]}), (Floats{30, 10}));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ShowsMantis(CellAt(d, i)), i < 2) << i;
  EXPECT_EQ(d->mAllCountTxt->text, "5");  // the count is the All tab's
  EXPECT_EQ(d->mSelectDataIndex, 0);
  EXPECT_EQ(d->mMantisMsg->mMantisUid, d->mMantisInfos[0]->uid);
  EXPECT_EQ(d->mPostionImgs[0]->sprite, d->mLightSprite[0]);
  EXPECT_EQ(d->mPostionImgs[2]->sprite, d->mNormalSprite[2]);

  // Tapping a listed mantis selects it; an empty cell does nothing.
  Tap(CellAt(d, 1));
  EXPECT_EQ(d->mSelectDataIndex, 1);
  EXPECT_TRUE(CellAt(d, 1)->mLightObj->activeSelf());
  EXPECT_FALSE(CellAt(d, 0)->mLightObj->activeSelf());
  EXPECT_EQ(d->mMantisMsg->mMantisUid, d->mMantisInfos[1]->uid);
  Tap(CellAt(d, 3));
  EXPECT_EQ(d->mSelectDataIndex, 1);

  d->ButtonClick("InBreed");
  EXPECT_EQ((Floats{Powers(d)[0], Powers(d)[1], Powers(d)[2]}), (Floats{50, 40, 20}));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ShowsMantis(CellAt(d, i)), i < 3) << i;
  d->ButtonClick("InAll");
  EXPECT_EQ(Powers(d), (Floats{50, 40, 30, 20, 10}));
}

TEST_F(MyMantisDialogTest, AnEmptyTabSelectsNothing) {
  Own("M1", 10, 105, 10, MantisPlace::Breed);
  MyMantisDialog* d = OpenList();
  d->ButtonClick("InTree");
  EXPECT_EQ(d->mSelectDataIndex, -1);
  EXPECT_EQ(d->mMantisMsg->mMantisUid, -1);
  d->ButtonClick("Choose");
  EXPECT_EQ(LastTip(), "未选择螳螂");
  EXPECT_TRUE(IsOpen(Constant::MyMantisDialog));
}

TEST_F(MyMantisDialogTest, SortsReturnToTheTopAndCellsPopInThreeAtATime) {
  for (int i = 0; i < 30; ++i) Own(i % 2 ? "M2" : "M3", float(100 + i));
  MyMantisDialog* d = OpenList();
  RunFor(3);
  engine::RectTransform* content = d->mContentRect.get();
  ASSERT_NE(content, nullptr);
  const float rate = d->mScrollRect->decelerationRate;
  content->SetAnchoredPosition({0, 900});
  Step();
  // Scrolled down, recycled cells show later places; a tap on one selects and marks it.
  MantisWidget* later = CellAt(d, 14);
  ASSERT_EQ(later->mDataIndex, 14);
  Tap(later);
  EXPECT_EQ(d->mMantisMsg->mMantisUid, d->mMantisInfos[14]->uid);
  EXPECT_TRUE(later->mLightObj->activeSelf());
  d->ButtonClick("positiveFlashback");
  EXPECT_EQ(d->mScrollRect->decelerationRate, 0);
  // Every cell shrinks at once and grows back after the frame, three by three.
  for (auto& w : d->mMantisWidgets) EXPECT_EQ(CellScale(w.get()), 0.f);
  RunFor(0.25f);
  EXPECT_LT(std::abs(content->anchoredPosition().y), 1.f);
  EXPECT_EQ(d->mScrollRect->decelerationRate, rate);
  const size_t cells = d->mMantisWidgets.size();
  ASSERT_GT(cells, 6u);
  EXPECT_EQ(CellScale(d->mMantisWidgets[0].get()), 1.f);
  EXPECT_EQ(CellScale(d->mMantisWidgets[cells - 1].get()), 0.f);
  RunFor(float(cells) * 0.15f + float(cells / 3) * 0.15f);
  for (auto& w : d->mMantisWidgets) EXPECT_FLOAT_EQ(CellScale(w.get()), 1.f);

  // Near the top already: no return tween.
  content->SetAnchoredPosition({0, 3});
  Step();
  d->ButtonClick("positiveFlashback");
  EXPECT_EQ(d->mScrollRect->decelerationRate, rate);
}

TEST_F(MyMantisDialogTest, ReleasingSelectsTheNewFirstAndLockMarksTheCell) {
  Own("M1", 40);
  Own("M2", 30);
  Own("M3", 20);
  Own("M4", 10);
  MyMantisDialog* d = OpenList();
  // The strongest may not go: the action's refusal shows and the list stays.
  d->mMantisMsg->ButtonClick("Sell");
  ASSERT_TRUE(Confirm("ok"));
  EXPECT_EQ(LastTip(), "不能出售最高战力的螳螂");
  EXPECT_EQ(d->mMantisInfos.size(), 4u);

  Tap(CellAt(d, 2));
  const int64_t gone = d->mMantisInfos[2]->uid;
  d->mMantisMsg->ButtonClick("Sell");
  ASSERT_TRUE(Confirm("ok"));
  EXPECT_EQ(Powers(d), (Floats{40, 30, 10}));
  EXPECT_FALSE(user->mMyMantisInfos.Contains(gone));
  EXPECT_EQ(d->mSelectDataIndex, 0);
  EXPECT_EQ(d->mMantisMsg->mMantisUid, d->mMantisInfos[0]->uid);
  EXPECT_TRUE(CellAt(d, 0)->mLightObj->activeSelf());
  EXPECT_FALSE(CellAt(d, 2)->mLightObj->activeSelf());
  EXPECT_EQ(d->mAllCountTxt->text, "3");
  EXPECT_FALSE(ShowsMantis(CellAt(d, 3)));

  Tap(CellAt(d, 1));
  d->mMantisMsg->ButtonClick("Lock");
  EXPECT_TRUE(CellAt(d, 1)->mUnlockObj->activeSelf());
  EXPECT_FALSE(CellAt(d, 1)->mNoUnlockObj->activeSelf());
}

TEST_F(MyMantisDialogTest, ChooseModesHandBackTheMantisOrRefuse) {
  auto strong = Own("M1", 40);
  auto molted = Own("M2", 30);
  molted->moltTimes = 1;
  auto placed = Own("M3", 20);

  struct Case {
    const char* name;
    std::shared_ptr<ParamMap> params;
    int64_t choose;
    const char* tip;  // empty when the choice goes through
  };
  std::vector<std::pair<int, int64_t>> canteen;
  std::vector<int64_t> picked;
  auto canteenParams = [&](int slot) {
    return Params({{"TalentCanteen", true},
                   {"talentCanteenIndex", slot},
                   {"mantisUids", std::vector<int64_t>{placed->uid}},
                   {"talentCanteenChooseCallBack",
                    MyMantisDialog::TalentCanteenCallBack([&](int s, int64_t uid) { canteen.emplace_back(s, uid); })}});
  };
  const MyMantisDialog::UidCallBack pick = [&](int64_t uid) { picked.push_back(uid); };
  const Case cases[] = {
      {"canteen: already placed", canteenParams(1), placed->uid, "已经选过的螳螂"},
      {"canteen slot 0: molted", canteenParams(0), molted->uid, "该螳螂已经羽化"},
      {"canteen slot 1: molted is fine", canteenParams(1), molted->uid, ""},
      {"one-by-one", Params({{"OneByOne", std::string("OneByOne")}, {"mantisUids", strong->uid}, {"OneByOneCallBack", pick}}),
       placed->uid, ""},
      {"subsidiary", Params({{"SubsidiaryMantis", std::string("SubsidiaryMantis")}, {"SubsidiaryMantisCallBack", pick}}),
       strong->uid, ""},
  };
  for (const auto& c : cases) {
    tips.clear();
    MyMantisDialog* d = OpenList(c.params);
    ASSERT_NE(d, nullptr) << c.name;
    EXPECT_TRUE(d->mChooseBtnObj->activeSelf()) << c.name;
    const auto at = std::find_if(d->mMantisInfos.begin(), d->mMantisInfos.end(),
                                 [&](auto& m) { return m->uid == c.choose; });
    ASSERT_NE(at, d->mMantisInfos.end()) << c.name;
    Tap(CellAt(d, int(at - d->mMantisInfos.begin())));
    d->ButtonClick("Choose");
    Step(2);
    EXPECT_EQ(LastTip(), c.tip) << c.name;
    EXPECT_EQ(IsOpen(Constant::MyMantisDialog), *c.tip != 0) << c.name;
    if (IsOpen(Constant::MyMantisDialog)) {
      DialogManager::DestroyDialog(std::string(Constant::MyMantisDialog));
      Step(2);
    }
  }
  EXPECT_EQ(canteen, (std::vector<std::pair<int, int64_t>>{{1, molted->uid}}));
  EXPECT_EQ(picked, (std::vector<int64_t>{placed->uid, strong->uid}));
}

TEST_F(MyMantisDialogTest, ModesShapeTheListAndTheButtons) {
  auto chosen = Own("M1", 40);
  Own("M2", 30);
  Own("M3", 20);
  MyMantisDialog* d = OpenList(Params({{"OneByOne", std::string("OneByOne")}, {"mantisUids", chosen->uid}}));
  EXPECT_EQ(Powers(d), (Floats{30, 20}));  // the mantis already chosen is left out
  DialogManager::DestroyDialog(std::string(Constant::MyMantisDialog));
  Step(2);

  // The canteen: no release and no talent entry; an absent placed list counts as empty.
  int closed = 0;
  d = OpenList(Params({{"TalentCanteen", true}, {"talentCanteenIndex", 0}, {"callBack", std::function<void()>([&] { ++closed; })}}));
  EXPECT_FALSE(d->mSellButton->activeSelf());
  EXPECT_FALSE(d->mTalentCanteenBtnObj->activeSelf());
  EXPECT_TRUE(d->mTalentCanteenMantisUids.empty());
  EXPECT_EQ(d->mTalentCanteenIndex, 0);
  // No callback given: choosing still closes the list.
  d->ButtonClick("Choose");
  Step(2);
  EXPECT_FALSE(IsOpen(Constant::MyMantisDialog));
  EXPECT_EQ(closed, 0);

  // "close" calls the caller back; the talent entry tips while the talent tree is locked.
  d = OpenList(Params({{"callBack", std::function<void()>([&] { ++closed; })}}));
  d->ButtonClick("TalentCanteen");
  EXPECT_EQ(LastTip(), "通关后开启天赋树");
  d->ButtonClick("close");
  Step(2);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(IsOpen(Constant::MyMantisDialog));
}

}  // namespace
}  // namespace game::testing
