// The chapter map over its shipped template: the opening on the current chapter's panel, the map
// points' three states, the chapter-passed animation, paging the road pages by dragging, starting
// and refusing a battle, template indices the data gets wrong, and the land list.
#include <gtest/gtest.h>

#include <any>
#include <functional>

#include "engine/core/Scene.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/Constant.hpp"
#include "game/staticdata/StaticUnlock.hpp"
#include "tests/game/battle/CampaignFixture.hpp"

namespace game::testing {
namespace {

class ChapterMapDialogTest : public CampaignTest {
 protected:
  ChapterMapDialog* OpenMap(std::shared_ptr<ParamMap> p = nullptr) {
    return Open<ChapterMapDialog>(ChapterMapDialog::Path, std::move(p));
  }
  static MapItem* Item(ChapterMapDialog* d, int chapter) {
    for (auto& ref : d->mChapterPointTrans)
      if (auto* go = ref.get(); go && go->activeSelf())
        if (auto* item = go->GetComponent<MapItem>(); item && item->mChapterParagraphID == chapter) return item;
    return nullptr;
  }
  static std::vector<Point*> Points(RoadCtr* road) {
    std::vector<Point*> out;
    LineCtr* line = road ? road->Line() : nullptr;
    if (!line) return out;
    for (auto& slot : line->mPointParents)
      if (slot)
        for (int i = 0; i < slot->childCount(); ++i)
          if (auto* p = slot->GetChild(i)->gameObject()->GetComponent<Point>()) out.push_back(p);
    return out;
  }
  static float ContentX(ChapterMapDialog* d) { return d->mCurContentRect->anchoredPosition().x; }
  static float SeatX(ChapterMapDialog* d, int seat) {
    return static_cast<engine::RectTransform*>(d->mMapPointRoot->GetChild(seat))->anchoredPosition().x;
  }
  static bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
  void Drag(ChapterMsgDialog* panel, float dx) {
    engine::PointerEventData e;
    panel->OnBeginDrag(e);
    e.delta = {dx, 0};
    panel->OnDrag(e);
    panel->OnEndDrag(e);
    RunFor(0.3f);
  }
};

TEST_F(ChapterMapDialogTest, OpensOnTheCurrentChaptersRouteAndOnlyTheFirstCloseScrollsTheMap) {
  user->mChapterID = 2;
  ChapterMapDialog* map = OpenMap();
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(Active(map->mMainChapterAllObj));
  EXPECT_FALSE(Active(map->mLandChapterObj));
  ChapterMsgDialog* panel = map->mChapterMsgDialog.get();
  ASSERT_TRUE(panel && panel->gameObject()->activeSelf());
  EXPECT_EQ(panel->mCurChapterParagraphID, 0);
  EXPECT_EQ(panel->mTitleTxt->text, "青草地");
  // The hint is the current level's.
  EXPECT_EQ(panel->mUnlockTxt->text, "解锁新品质：良好");
  EXPECT_TRUE(panel->mUnlockTxt->transform()->parent()->gameObject()->activeSelf());
  EXPECT_EQ(SpritePath(panel->mPeiTuImg.get()), "Dialog/ChapterMsgDialog/Res/img_guanqia_peitu1.png");
  ASSERT_EQ(panel->mRoadCtrs.size(), 4u);

  // Chapter 1 draws line 0 with its three levels; the other pages' points are not made yet.
  RoadCtr* road = panel->mRoadCtrs[0].get();
  ASSERT_EQ(road->mLineIndex, 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(road->mLineCtrs[i]->gameObject()->activeSelf(), i == 0) << i;
  const auto points = Points(road);
  ASSERT_EQ(points.size(), 3u);
  EXPECT_TRUE(Points(panel->mRoadCtrs[1].get()).empty());
  // Passed, current (number shown, blinking, reward mark) and the boss level.
  EXPECT_FALSE(points[0]->mPointTxt->gameObject()->activeSelf());
  EXPECT_EQ(SpritePath(points[0]->mPointIconImg.get()), Point::PassedIcon);
  EXPECT_TRUE(points[1]->mPointTxt->gameObject()->activeSelf());
  EXPECT_EQ(points[1]->mPointTxt->text, "1-2");  // as the battle names the stage, not its record id
  EXPECT_NE(points[1]->mBlink, nullptr);
  EXPECT_EQ(SpritePath(points[1]->mRewardImg.get()), "Common/ImageRes/Props/icon_leaf.png");
  EXPECT_FALSE(points[2]->mPointIconImg->gameObject()->activeSelf());
  EXPECT_TRUE(points[2]->mBossIconImg->gameObject()->activeSelf());
  EXPECT_EQ(SpritePath(points[2]->mBossIconImg.get()), "Dialog/ChapterMsgDialog/Res/boss_1.png");
  EXPECT_FALSE(points[2]->mRewardImg->transform()->parent()->gameObject()->activeSelf());

  // The map page is laid out when the panel closes; the first close centres the current seat.
  EXPECT_TRUE(map->mChapterPointTrans.empty());
  panel->ButtonClick("Close");
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(ContentX(map), -SeatX(map, 0));
  ASSERT_NE(Item(map, 1), nullptr);
  ASSERT_NE(Item(map, 2), nullptr);
  map->mCurContentRect->SetAnchoredPosition({123, 0});
  Item(map, 1)->ButtonClick("OpenChapterMsgDialog");
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  panel->ButtonClick("Close");
  EXPECT_FLOAT_EQ(ContentX(map), 123);
  // Reopening the panel keeps it on its page and makes no second set of points.
  EXPECT_EQ(map->mChapterPointTrans.size(), 2u);

  // The big map is a new map dialog in place of this one.
  engine::Ref<ChapterMapDialog> old(map);
  Item(map, 1)->ButtonClick("OpenChapterMsgDialog");
  panel->ButtonClick("OpenBigMap");
  Step(3);
  auto* fresh = dynamic_cast<ChapterMapDialog*>(DialogManager::Instance->FindDialog(std::string(ChapterMapDialog::Path)));
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(old.get(), nullptr);
  EXPECT_TRUE(fresh->mIsFirstClose);
}

TEST_F(ChapterMapDialogTest, MapPointsArePassedCurrentOrLockedAndOnlyTheCurrentOneOpensThePanel) {
  struct Case {
    int32_t level, chapter;
    std::string icon, tip;  // an empty tip: the tap opens the panel
  };
  const std::string res = "Dialog/ChapterMapDialog/Res/";
  const Case cases[] = {
      {4, 1, res + "map_zhangjie_1_2.png", "不能重复挑战之前的关卡"},
      {4, 2, res + "map_zhangjie_2_2.png", ""},
      {1, 2, res + "map_zhangjie_2_1.png", "请先完成前置关卡"},
      // The fixed-look icon stays open while locked.
      {6, 4, res + "map_zhangjie_4_2.png", "请先完成前置关卡"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.chapter));
    DialogManager::DestroyAllDialog();
    Step(2);
    tips.clear();
    user->mChapterID = c.level;
    ChapterMapDialog* map = OpenMap();
    ASSERT_NE(map, nullptr);
    map->mChapterMsgDialog->ButtonClick("Close");
    Step(2);
    MapItem* item = Item(map, c.chapter);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(SpritePath(item->mMapIcon.get()), c.icon);
    item->ButtonClick("OpenChapterMsgDialog");
    EXPECT_EQ(LastTip(), c.tip);
    EXPECT_EQ(map->mChapterMsgDialog->gameObject()->activeSelf(), c.tip.empty());
  }
}

TEST_F(ChapterMapDialogTest, PassingAChapterShowsTheBannerAndMovesTheMarkerToTheNewChapter) {
  user->mChapterID = 4;  // chapter 2 just opened, on the seat after chapter 1's
  ChapterMapDialog* map = OpenMap(Flag("PassLevel"));
  ASSERT_NE(map, nullptr);
  EXPECT_FALSE(map->mChapterMsgDialog->gameObject()->activeSelf());
  EXPECT_FALSE(Active(map->mLandChapterObj));
  MapItem* now = Item(map, 2);
  MapItem* before = Item(map, 1);
  ASSERT_TRUE(now && before);
  EXPECT_TRUE(Active(map->mGuoGuanZhanJiangObj));
  EXPECT_EQ(SpritePath(now->mMapIcon.get()), "Dialog/ChapterMapDialog/Res/map_zhangjie_2_1.png");
  EXPECT_FLOAT_EQ(ContentX(map), -SeatX(map, 0));
  EXPECT_TRUE(Active(map->mRoleObj));
  RunFor(2.55f);
  EXPECT_FALSE(Active(map->mGuoGuanZhanJiangObj));
  EXPECT_TRUE(Active(map->mRoleObj));
  // From 2.7 s the marker is gone until the move ends at 2.75 s; the new point stays dim meanwhile.
  for (int i = 0; i < 30 && Active(map->mRoleObj); ++i) Step(1);
  EXPECT_FALSE(Active(map->mRoleObj));
  EXPECT_EQ(SpritePath(now->mMapIcon.get()), "Dialog/ChapterMapDialog/Res/map_zhangjie_2_1.png");
  RunFor(0.1f);
  EXPECT_TRUE(Active(map->mRoleObj));
  EXPECT_EQ(SpritePath(now->mMapIcon.get()), "Dialog/ChapterMapDialog/Res/map_zhangjie_2_2.png");
  EXPECT_FLOAT_EQ(ContentX(map), -SeatX(map, 1));
  EXPECT_NE(now->mSequeue, nullptr);
}

TEST_F(ChapterMapDialogTest, PassingIntoTheFirstChapterOfAPageNeitherShowsTheBannerNorMoves) {
  user->mChapterID = 6;  // chapter 3, seat 0 of page 2
  ChapterMapDialog* map = OpenMap(Flag("PassLevel"));
  ASSERT_NE(map, nullptr);
  MapItem* now = Item(map, 3);
  ASSERT_NE(now, nullptr);
  const float x = ContentX(map);
  RunFor(3);
  EXPECT_FALSE(Active(map->mGuoGuanZhanJiangObj));
  EXPECT_TRUE(Active(map->mRoleObj));
  EXPECT_NE(now->mSequeue, nullptr);
  EXPECT_FLOAT_EQ(ContentX(map), x);
  EXPECT_EQ(SpritePath(now->mMapIcon.get()), "Dialog/ChapterMapDialog/Res/map_zhangjie_3_2.png");
}

TEST_F(ChapterMapDialogTest, DraggingPagesTheRoadsOnePageAtATimeWithinTheFirstAndLastPage) {
  ChapterMapDialog* map = OpenMap();
  ASSERT_NE(map, nullptr);
  ChapterMsgDialog* panel = map->mChapterMsgDialog.get();
  const float w = panel->mPageWidth;
  ASSERT_GT(w, 0);
  struct Step {
    float dx;
    int page;
    std::string title;
  };
  const Step steps[] = {
      {-30, 0, "青草地"},  // too short: snaps back
      {300, 0, "青草地"},  // the first page cannot be left to the right
      {-300, 1, "竹林"},  {-300, 2, "落叶林"}, {-300, 3, "花海"},
      {-300, 3, "花海"},   // nor the last to the left
      {300, 2, "落叶林"},
  };
  for (const Step& s : steps) {
    Drag(panel, s.dx);
    EXPECT_EQ(panel->mCurChapterParagraphID, s.page) << s.dx;
    EXPECT_FLOAT_EQ(panel->mScrollRoot->localPosition().x, -w * static_cast<float>(s.page)) << s.dx;
    EXPECT_EQ(panel->mTitleTxt->text, s.title) << s.dx;
  }
  // A finger's drag over the route reaches the panel through the event system.
  backend().Drag({800, 600}, {400, 600}, 10);
  RunFor(0.3f);
  EXPECT_EQ(panel->mCurChapterParagraphID, 3);
  EXPECT_FLOAT_EQ(panel->mScrollRoot->localPosition().x, -w * 3);
  // Each page's points were made at the drag that followed a change onto its neighbour.
  for (int page = 0; page < 4; ++page) EXPECT_FALSE(Points(panel->mRoadCtrs[page].get()).empty()) << page;
}

TEST_F(ChapterMapDialogTest, StartChapterClosesTheMapAndLoadsTheBattleOrLeavesItOpenOnARefusal) {
  engine::SceneManager::DontDestroyOnLoad(canvas);
  engine::SceneManager::RegisterScene(std::string(Constant::BattleScene), [](engine::Scene&) {});
  // After the last level the current chapter is the last one; its start is refused.
  user->mChapterID = 8;
  ChapterMapDialog* map = OpenMap();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->mChapterMsgDialog->mCurChapterParagraphID, 3);
  map->mChapterMsgDialog->ButtonClick("StartChapter");
  EXPECT_EQ(LastTip(), "已经通关");
  Step(2);
  EXPECT_TRUE(DialogManager::IsDialogExist(std::string(ChapterMapDialog::Path)));
  DialogManager::DestroyAllDialog();
  Step(2);

  user->mChapterID = 1;
  int closed = 0;
  map = OpenMap(Flag("callBack", std::function<void()>([&closed] { ++closed; })));
  ASSERT_NE(map, nullptr);
  map->mChapterMsgDialog->ButtonClick("StartChapter");
  Step(30);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(DialogManager::IsDialogExist(std::string(ChapterMapDialog::Path)));
  auto* scene = engine::SceneManager::GetActiveScene();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->name(), Constant::BattleScene);
}

TEST_F(ChapterMapDialogTest, IndicesTheTemplateLacksAreLoggedAndLeftOff) {
  Set(StaticDataInterface::ChapterParagraph,
      {{{"Chapter", "1"}, {"Name", "青草地"}, {"Page", "1"}, {"Line", "7"}, {"SeatPoint", "0"}, {"MapIcon", "1"}},
       {{"Chapter", "2"}, {"Name", "竹林"}, {"Page", "1"}, {"Line", "0"}, {"SeatPoint", "9"}, {"MapIcon", "2"}}});
  Set(StaticDataInterface::Chapter, {{{"LevelId", "1"}, {"Chapter", "1"}, {"LevelPosition", "1"}},
                                     {{"LevelId", "2"}, {"Chapter", "2"}, {"LevelPosition", "1"}},
                                     {{"LevelId", "3"}, {"Chapter", "2"}, {"LevelPosition", "40"}}});
  Load();
  user->mChapterID = 2;
  ChapterMapDialog* map = OpenMap();
  ASSERT_NE(map, nullptr);
  ChapterMsgDialog* panel = map->mChapterMsgDialog.get();
  EXPECT_EQ(panel->mRoadCtrs[0]->Line(), nullptr);
  EXPECT_TRUE(HasError("章节1的路线7不存在"));
  Drag(panel, -300);
  Drag(panel, 0);  // the drag after the page change makes the neighbours' points
  EXPECT_EQ(Points(panel->mRoadCtrs[1].get()).size(), 1u);
  EXPECT_TRUE(HasError("关卡3的路线位置40不在路线上"));
  panel->ButtonClick("Close");
  EXPECT_TRUE(HasError("章节2的座位点9不存在"));
  // The current chapter has no seat: the map takes the last one.
  EXPECT_EQ(map->newTran.get(), map->mMapPointRoot->GetChild(map->mMapPointRoot->childCount() - 1));
}

// ---- the land list ----

class LandListTest : public ChapterMapDialogTest {
 protected:
  OccupyDialog* OpenLands() {
    ChapterMapDialog* map = OpenMap(Flag("IsLand"));
    Step(3);  // the list scrolls at the next fixed step
    return map ? map->mOccupyDialog.get() : nullptr;
  }
  static OccupyItem* Shown(OccupyDialog* d, int32_t land) {
    for (auto& row : d->mOccupyMultItems)
      if (OccupyMultItem* r = row.get(); r && r->gameObject()->activeSelf())
        for (auto* slot : {r->mUpOccupyItem.get(), r->mDownOccupyItem.get()})
          if (slot && slot->gameObject()->activeSelf() && slot->mChapterLevelID == land) return slot;
    return nullptr;
  }
  static bool FrameShown(const engine::Ref<engine::Text>& t) { return t->transform()->parent()->gameObject()->activeSelf(); }
};

TEST_F(LandListTest, ShowsLandsLastFirstZigZaggingWithTheirStatesAndOccupiesThroughTheGmButton) {
  user->mChapterID = 2;
  OccupyDialog* lands = OpenLands();
  ASSERT_NE(lands, nullptr);
  ChapterMapDialog* map = dynamic_cast<ChapterMapDialog*>(DialogManager::Instance->FindDialog(std::string(ChapterMapDialog::Path)));
  EXPECT_TRUE(Active(map->mLandChapterObj));
  EXPECT_FALSE(Active(map->mMainChapterAllObj));
  EXPECT_EQ(SpritePath(map->mToLandImg.get()), map->mToLandSprites[1]);
  EXPECT_EQ(SpritePath(map->mZhuXianImg.get()), map->mZhuXianSprites[0]);
  EXPECT_FALSE(Active(map->mOccupyLandLockFlag));
  ASSERT_EQ(lands->mStatic_Chapter_Ts.size(), 2u);
  EXPECT_EQ(lands->mStatic_Chapter_Ts[0]->LevelId, 10002);
  EXPECT_FLOAT_EQ(lands->PositionOffset(), (lands->GetItemSize().y + 10) * 2 + 100);

  // Data index 0 in the up slot, 1 in the down slot.
  OccupyItem* last = Shown(lands, 10002);
  OccupyItem* next = Shown(lands, 10001);
  ASSERT_TRUE(last && next);
  OccupyMultItem* firstRow = lands->mOccupyMultItems[0].get();
  EXPECT_EQ(last, firstRow->mUpOccupyItem.get());
  EXPECT_EQ(next->transform()->parent(), lands->mOccupyMultItems[1]->transform());
  EXPECT_EQ(next, lands->mOccupyMultItems[1]->mDownOccupyItem.get());
  // Later and locked by its main-line level; next and open with its own bonuses.
  EXPECT_TRUE(Active(last->mLockObj));
  EXPECT_FALSE(Active(last->mLightObj));
  EXPECT_EQ(last->mUnLockTxt->text, "通过1-5解锁");
  EXPECT_TRUE(Active(next->mLightObj));
  EXPECT_TRUE(Active(next->mUnlockObj));
  EXPECT_FALSE(Active(next->mGetSignObj));
  EXPECT_EQ(next->mGoldEffectTxt->text, "+5%");
  EXPECT_EQ(next->mLeafTxt->text, "+10%");
  EXPECT_TRUE(FrameShown(next->mGoldEffectTxt));
  EXPECT_FALSE(FrameShown(next->mExpText));
  EXPECT_EQ(SpritePath(next->mChapterIcon.get()), "Dialog/ChapterMapDialog/Res/map_zhangjie_2_2.png");
  EXPECT_EQ(lands->mGoldEffectTxt->text, "+0%");

  lands->GM_ZHANLING();
  Step(2);
  EXPECT_EQ(LastTip(), "GM_占领成功10001");
  EXPECT_EQ(user->mUnlcokLandID, 10002);
  EXPECT_EQ(lands->mChooseLandID, 10002);
  next = Shown(lands, 10001);
  last = Shown(lands, 10002);
  ASSERT_TRUE(next && last);
  EXPECT_TRUE(Active(next->mGetSignObj));
  EXPECT_FALSE(Active(next->mLightObj));
  EXPECT_TRUE(Active(last->mLightObj));  // next, and locked while level 5 is not reached
  EXPECT_TRUE(Active(last->mLockObj));
  EXPECT_EQ(lands->mGoldEffectTxt->text, "+0%");  // the header keeps its values

  lands->ButtonClick("entryGame");
  EXPECT_EQ(LastTip(), "请先通关1-5");
  EXPECT_TRUE(DialogManager::IsDialogExist(std::string(ChapterMapDialog::Path)));
}

TEST_F(LandListTest, WithEveryLandOccupiedTheHeaderSumsThemAndTheChallengeIsRefused) {
  user->mChapterID = 6;
  user->mUnlcokLandID = 10003;
  OccupyDialog* lands = OpenLands();
  ASSERT_NE(lands, nullptr);
  EXPECT_EQ(SpritePath(lands->mStartChallengeBgImg.get()), lands->mBgBtnSprites[0]);
  EXPECT_EQ(lands->mGoldEffectTxt->text, "+5%");
  EXPECT_EQ(lands->mDiamondEffectTxt->text, "+10%");
  EXPECT_EQ(lands->mDiamondGodEffectTxt->text, "+20%");
  for (int32_t land : {10001, 10002}) {
    OccupyItem* item = Shown(lands, land);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(Active(item->mGetSignObj));
    EXPECT_FALSE(Active(item->mLightObj));
  }
  lands->ButtonClick("entryGame");
  EXPECT_EQ(LastTip(), "已占领所有领地");
}

TEST_F(LandListTest, ALockedLandFeatureKeepsTheMainLineView) {
  Set(StaticDataInterface::Unlock, {{{"Key", "OccupyUnlock"}, {"Type", "1"}, {"Parameter", "50"}, {"Description", "通关50关解锁"}}});
  Load();
  ChapterMapDialog* map = OpenMap(Flag("IsLand"));
  ASSERT_NE(map, nullptr);
  EXPECT_FALSE(tips.empty());
  EXPECT_TRUE(Active(map->mMainChapterAllObj));
  EXPECT_FALSE(Active(map->mLandChapterObj));
  tips.clear();
  map->MainChapterOrLandClick(1);
  EXPECT_FALSE(tips.empty());
  EXPECT_FALSE(Active(map->mLandChapterObj));
  map->MainChapterOrLandClick(0);
  EXPECT_TRUE(map->mChapterMsgDialog->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game::testing
