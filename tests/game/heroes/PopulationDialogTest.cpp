// The population screens over their shipped templates: flags, functions and task conditions of a
// rank, chapter-task progress, the promote road with its refusals and effect, the max rank, the
// reward reveal timers and the scene change asked when the result screen closes.
#include <gtest/gtest.h>

#include "engine/core/Transform.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/GameSettings.hpp"
#include "game/heroes/PopulationDialog.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticPopulationLevel.hpp"
#include "tests/game/heroes/HeroFixture.hpp"

namespace game::testing {
namespace {

// The fixture is its own message listener and is registered by plain pointer, so it must be
// removed from the manager before the test object goes away.
class PopulationDialogTest : public HeroTest, public IMessageHandler {
 protected:
  void SetTables() override {
    HeroTest::SetTables();
    // Rank 1 has a chapter task and a breeding task and four rewards; rank 2 changes the scene on
    // arrival; rank 3 is the top.
    Set(StaticDataInterface::PopulationLevel,
        {{{"Level", "1"}, {"Name", "小小族群"}, {"Icon", "population_1"}, {"Tasks", "P1;P2"},
          {"RewardTypes", "1;1;1;1"}, {"RewardIDs", "Gold;GodExp;Leaf;SkipTime"}, {"RewardCounts", "100;20;30;1"},
          {"IsNeedChangeScene", "0"}, {"UnlockProps", "GodExp;Leaf"}},
         {{"Level", "2"}, {"Name", "新生族群"}, {"Icon", "population_2"}, {"Tasks", "P3;P4"}, {"RewardTypes", "1"},
          {"RewardIDs", "Gold"}, {"RewardCounts", "500"}, {"IsNeedChangeScene", "1"}, {"UnlockProps", "SkipTime"}},
         {{"Level", "3"}, {"Name", "成长族群"}, {"Icon", "population_3"}, {"IsNeedChangeScene", "0"}}});
    // P1 is measured against the chapter in FinishCondition, so its bar runs to 10 although
    // CompleteNumber is 1. P2 and P3 count repetitions up to CompleteNumber.
    Set(StaticDataInterface::Task,
        {{{"ID", "P1"}, {"TaskType", "1"}, {"FinishCondition", "10"}, {"CompleteNumber", "1"}, {"Des", "通关第10关"}},
         {{"ID", "P2"}, {"TaskType", "2"}, {"CompleteNumber", "5"}, {"Des", "繁殖5次"}},
         {{"ID", "P3"}, {"TaskType", "2"}, {"CompleteNumber", "3"}, {"Des", "繁殖3次"}},
         // A task asking for nothing: its bar reads full, not a division by zero.
         {{"ID", "P4"}, {"TaskType", "3"}, {"CompleteNumber", "0"}, {"Des", "出售"}}});
    // These are the chapters the tests stand in or aim for: 7 lies before the target of P1, 10 is
    // the target and 12 lies beyond it.
    Set(StaticDataInterface::Chapter, {{{"LevelId", "7"}, {"ChapterType", "0"}},
                                       {{"LevelId", "10"}, {"ChapterType", "0"}},
                                       {{"LevelId", "12"}, {"ChapterType", "0"}}});
  }
  void SetUp() override {
    HeroTest::SetUp();
    // The GM switch lives in a shared settings object and one test flips it, so its value is kept
    // here and put back in TearDown.
    gmBefore = GameSettings::Instance()->GM_TOOL_ENBALE;
    user->mChapterID = 7;
    user->mPopulationLevel = 1;
    // Builds the task entries for the current rank, so the rank has to be set beforehand. A test
    // that changes the rank and needs its tasks has to call this again.
    user->InitmPopulationLevelTask();
    MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_POPULATION_UP_LEVEL, this);
  }
  void TearDown() override {
    MessageManager::Instance().RemoveListenerAll(this);
    GameSettings::Instance()->GM_TOOL_ENBALE = gmBefore;
    HeroTest::TearDown();
  }
  // Only the route is kept and the payload is ignored; the number of entries tells how many
  // messages arrived.
  void MessageCallbackHandler(const std::string& route, const std::any&) override { heard.push_back(route); }

  PopulationDialog* OpenPopulation() { return Open<PopulationDialog>(Constant::PopulationDialog); }
  int64_t Gold() {
    // A prop the player has never had is not in the map, and that counts as 0.
    const int64_t* n = user->mProps.Find("Gold");
    return n ? *n : 0;
  }
  // Gives the live entry, so writing to it changes what the dialog reads next. The id must be in
  // the record, since the lookup is used without a check.
  TaskInfo& Entry(const std::string& id) { return **user->mPopulationLevelTaskInfos.Find(id); }
  void CompleteAll() {
    // Only the status changes and the counted times stay as they are. Promotion goes by the
    // status, so this is enough to allow it.
    for (auto& [id, task] : user->mPopulationLevelTaskInfos) task->taskStatus = TaskStatus::Completed;
  }
  // One letter per condition item: T task, L locked.
  static std::string Conditions(const PopulationDialog* d) {
    std::string out;
    // The lock is tested first, so a locked item reads L whatever else it shows. A dash means
    // neither part is on, which keeps the string as long as the list.
    for (const auto& c : d->mConditionItems) out += On(c->mLock) ? 'L' : On(c->mDesRoot) ? 'T' : '-';
    return out;
  }
  static std::vector<std::string> Functions(const PopulationDialog* d) {
    std::vector<std::string> out;
    // Slots that are switched off are skipped, because the template can hold more of them than the
    // rank unlocks.
    for (const auto& f : d->mFunctionItems)
      if (On(f)) out.push_back(Txt(f->mName));
    return out;
  }
  // Null while the result screen is not open, so tests use it both to show that it has not
  // appeared yet and to reach it afterwards.
  PopulationUpDialog* Result() {
    return dynamic_cast<PopulationUpDialog*>(DialogManager::Instance->FindDialog(std::string(Constant::PopulationUpDialog)));
  }
  // Counts the items made so far, since each is added at its own reveal; without a dialog the
  // answer is 0.
  static size_t Revealed(const PopulationUpDialog* d) { return d ? d->mItems.size() : 0; }

  std::vector<std::string> heard;
  bool gmBefore = true;
};

TEST_F(PopulationDialogTest, ShowsRankFlagsFunctionsConditionsAndThePromoteState) {
  PopulationDialog* d = OpenPopulation();
  ASSERT_NE(d, nullptr);
  // The message after the check is evaluated only when the check fails, so front() is not called
  // on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_TRUE(On(d->mCurFlag));
  EXPECT_TRUE(On(d->mMiddle));
  EXPECT_EQ(Txt(d->mCurFlag->mLevel), "1");
  EXPECT_EQ(Txt(d->mCurFlag->mName), "小小族群");
  EXPECT_EQ(SpritePath(d->mCurFlag->mIcon.get()), "Common/ImageRes/Props/population_1.png");
  EXPECT_EQ(Txt(d->mNextFlag->mLevel), "2");
  EXPECT_EQ(Functions(d), (std::vector<std::string>{"神品经验", "叶子"}));
  EXPECT_EQ(SpritePath(d->mFunctionItems[1]->mQuality.get()), "Common/ImageRes/GoodQuality/img_tongyong_daojudi1.png");
  EXPECT_FALSE(On(d->mMaxLevelFunctionRoot));
  // Two tasks in a template of four conditions.
  EXPECT_EQ(Conditions(d), "TTLL");
  EXPECT_EQ(Txt(d->mConditionItems[1]->mName), StaticDataInterface::Task.GetDiscription("P2"));
  EXPECT_EQ(Txt(d->mConditionItems[1]->mValue), "<color=#FF3D41>0</color><color=#F6DEB0>/5</color>");
  // The total is the two tasks of the rank, not the four condition slots, and only completed
  // entries add to the first number.
  EXPECT_EQ(Txt(d->mDesTxt), "达成以上条件即可晋升种群（<color=#FF4A46>0</color>/2）");
  EXPECT_EQ(SpritePath(d->mUpBtn.get()), "Common/ImageBest/btn_tongyong_anniu5.png");
  EXPECT_FALSE(On(d->mMaxLevelDesRoot));
}

TEST_F(PopulationDialogTest, ChapterTaskProgressIsCappedAtItsTargetAndColouredByTheEntry) {
  struct Case { int chapter; TaskStatus status; const char* value; float fill; const char* bar; };
  // Progress is the chapter before the current one: chapter 7 gives 6 of 10 and a fill of 0.6, and
  // chapter 12 gives 11, which is cut to 10. The last two cases have equal numbers and differ only
  // in status, so colour and bar must come from the entry and not from the count.
  const Case cases[] = {
      {7, TaskStatus::Pending, "<color=#FF3D41>6</color><color=#F6DEB0>/10</color>", 0.6f, "img_zq_tubiaotiao"},
      {12, TaskStatus::Pending, "<color=#FF3D41>10</color><color=#F6DEB0>/10</color>", 1.f, "img_zq_tubiaotiao"},
      {12, TaskStatus::Completed, "<color=#7FF927>10</color><color=#F6DEB0>/10</color>", 1.f, "img_zq_tubiaotiao3"},
  };
  PopulationDialog* d = OpenPopulation();
  ASSERT_NE(d, nullptr);
  for (const Case& c : cases) {
    user->mChapterID = c.chapter;
    Entry("P1").taskStatus = c.status;
    PopulationConditionItem* item = d->mConditionItems[0].get();
    // The item does not watch the record; it has to be drawn again before the new chapter and
    // status show.
    item->InitUnLock();
    EXPECT_EQ(Txt(item->mValue), c.value) << c.chapter;
    EXPECT_NEAR(item->mSlider->fillAmount(), c.fill, 1e-5) << c.chapter;
    EXPECT_EQ(SpritePath(item->mSlider.get()), "Dialog/PopulationDialog/Res/Condition/" + std::string(c.bar) + ".png");
  }
  // An entry missing from the record: the item keeps only its name.
  user->mPopulationLevelTaskInfos.Erase("P2");
  d->ReInit();
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.back(), "种群不存在的任务ID：P2");
}

TEST_F(PopulationDialogTest, PromoteRefusesUnfinishedTasksThenPlaysTheEffectAndOpensTheResult) {
  PopulationDialog* d = OpenPopulation();
  ASSERT_NE(d, nullptr);
  // The rank and the effect are checked along with the tip, so a refusal must leave both
  // untouched.
  d->ButtonClick("Up");
  EXPECT_EQ(LastTip(), "请先完成任务");
  EXPECT_EQ(user->mPopulationLevel, 1);
  EXPECT_FALSE(On(d->mUpEffect));

  CompleteAll();
  // Completing the entries in the record does not redraw the dialog; this call refreshes the
  // button and the summary line.
  d->InitUpBtn();
  EXPECT_EQ(SpritePath(d->mUpBtn.get()), "Common/ImageBest/btn_tongyong_anniu.png");
  EXPECT_EQ(Txt(d->mDesTxt), "达成以上条件即可晋升种群（<color=#7FF927>2</color>/2）");
  const int64_t gold = Gold();
  d->ButtonClick("Up");
  EXPECT_EQ(user->mPopulationLevel, 2);
  // The 100 gold come from rank 1, the rank being left; rank 2 would have given 500. Rank and
  // reward are settled within the click, while the effect and the result screen follow later.
  EXPECT_EQ(Gold(), gold + 100);
  EXPECT_TRUE(On(d->mUpEffect));
  // While the effect plays the button does nothing, not even the refusal tip.
  const size_t tipsBefore = tips.size();
  d->ButtonClick("Up");
  EXPECT_EQ(tips.size(), tipsBefore);
  EXPECT_EQ(Result(), nullptr);

  // One second covers the whole effect. Only after it does the result screen open, above a
  // population dialog that stays open and has been redrawn for rank 2.
  RunFor(1.f);
  EXPECT_FALSE(On(d->mUpEffect));
  ASSERT_NE(Result(), nullptr);
  EXPECT_TRUE(IsOpen(Constant::PopulationDialog));
  EXPECT_EQ(Txt(d->mCurFlag->mLevel), "2");
  EXPECT_EQ(Conditions(d), "TTLL");
  EXPECT_FLOAT_EQ(d->mConditionItems[1]->mSlider->fillAmount(), 1.f);
  EXPECT_EQ(Functions(d), (std::vector<std::string>{"加速沙漏"}));
  EXPECT_EQ(Txt(Result()->mPopulationFlagItem->mLevel), "2");
}

TEST_F(PopulationDialogTest, RewardsRevealOnePerStepAfterTheStartDelay) {
  // The rank is set directly and stands for the moment just after a promotion. The four rewards
  // listed are those of rank 1, since the row of rank 2 has only one.
  user->mPopulationLevel = 2;
  PopulationUpDialog* r = Open<PopulationUpDialog>(Constant::PopulationUpDialog);
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(r->m_PropIdList.size(), 4u);
  EXPECT_FLOAT_EQ(r->mDelayTime, 0.3f);
  // The template starts revealing at 0.5 s; then one every 0.3 s.
  const float start = r->mStartTime;
  RunFor(start - 0.1f);
  EXPECT_EQ(Revealed(r), 0u);
  // The first step goes from 0.1 s before the start to 0.05 s after it, and each later check stays
  // 0.05 s past a reveal. With a start of 0.5 s the checks fall at 0.55, 0.85, 1.15 and 1.45 s,
  // for reveals at 0.5, 0.8, 1.1 and 1.4 s.
  for (size_t n = 1; n <= 4; ++n) {
    RunFor(n == 1 ? 0.15f : 0.3f);
    EXPECT_EQ(Revealed(r), n) << "after reveal " << n;
  }
  const PopulationUpItem* first = r->mItems[0].get();
  EXPECT_EQ(Txt(first->mName), "金币");
  EXPECT_EQ(SpritePath(first->mIcon.get()), "Common/ImageRes/Props/icon_gold.png");
  // Waits until the items have finished scaling; both the item and its quality frame must come to
  // rest at full size.
  RunFor(1.f);
  EXPECT_FLOAT_EQ(first->transform()->localScale().x, 1.f);
  EXPECT_FLOAT_EQ(first->mQuality->transform()->localScale().y, 1.f);
}

TEST_F(PopulationDialogTest, ClosingTheResultChangesTheSceneOnlyWhenTheNewRankAsks) {
  struct Case { int level; bool change; };
  // The two ranks differ in IsNeedChangeScene, which is 1 for rank 2 and 0 for rank 3, and the
  // flag is read from the rank just reached.
  for (const Case& c : {Case{2, true}, Case{3, false}}) {
    heard.clear();
    user->mPopulationLevel = c.level;
    // The population dialog is opened underneath because its fate is part of the result: it closes
    // along with the result screen when the scene changes and stays open otherwise.
    ASSERT_NE(OpenPopulation(), nullptr);
    PopulationUpDialog* r = Open<PopulationUpDialog>(Constant::PopulationUpDialog);
    ASSERT_NE(r, nullptr);
    RunFor(0.1f);
    r->ButtonClick("Close");
    Step(3);
    EXPECT_FALSE(IsOpen(Constant::PopulationUpDialog));
    EXPECT_EQ(IsOpen(Constant::PopulationDialog), !c.change) << c.level;
    EXPECT_EQ(heard.size(), c.change ? 1u : 0u) << c.level;
    // In the case without a scene change a dialog is still open, so everything is cleared before
    // the next round.
    DialogManager::DestroyAllDialog();
    Step(3);
  }
}

TEST_F(PopulationDialogTest, TopRankHidesThePromoteAreaAndEveryConditionDescription) {
  user->mPopulationLevel = 3;
  // Rank 3 has no tasks, so the entries made for rank 1 in SetUp have to be rebuilt.
  user->InitmPopulationLevelTask();
  PopulationDialog* d = OpenPopulation();
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(On(d->mCurFlag));
  EXPECT_FALSE(On(d->mMiddle));
  // With no rank above it, the next flag shows the top rank itself while the current flag is
  // hidden.
  EXPECT_EQ(Txt(d->mNextFlag->mLevel), "3");
  EXPECT_TRUE(On(d->mMaxLevelFunctionRoot));
  EXPECT_TRUE(Functions(d).empty());
  EXPECT_FALSE(On(d->mUpBtn));
  EXPECT_FALSE(On(d->mDesRoot));
  EXPECT_TRUE(On(d->mMaxLevelDesRoot));
  for (const auto& c : d->mConditionItems) EXPECT_FALSE(On(c->mDesRoot));
  // Called directly because the button is hidden at the top rank; the call has to refuse by
  // itself.
  ApiHelper::PopulationUpLevel();
  EXPECT_EQ(LastTip(), "种群等级已达上限");
}

TEST_F(PopulationDialogTest, ConditionButtonsJumpOrCountAndLockedItemsIgnoreThem) {
  PopulationDialog* d = OpenPopulation();
  ASSERT_NE(d, nullptr);
  // ReInit draws the same item objects again, so this pointer stays usable across the calls below,
  // until the dialog closes.
  PopulationConditionItem* breed = d->mConditionItems[1].get();
  GameSettings::Instance()->GM_TOOL_ENBALE = false;
  // GM counting is off without the GM tools, and a locked item ignores every button.
  breed->ButtonClick("GM");
  EXPECT_EQ(Entry("P2").times, 0);
  d->ReInit();
  EXPECT_FALSE(On(breed->mGMObj));
  GameSettings::Instance()->GM_TOOL_ENBALE = true;
  d->ReInit();
  EXPECT_TRUE(On(breed->mGMObj));
  EXPECT_FALSE(On(d->mConditionItems[3]->mGMObj));
  const size_t tipsBefore = tips.size();
  d->mConditionItems[3]->ButtonClick("GM");
  EXPECT_EQ(tips.size(), tipsBefore);
  // One click adds a single repetition and redraws the item at once, so the text reads 1 of 5
  // without another ReInit.
  breed->ButtonClick("GM");
  EXPECT_EQ(LastTip(), "完成一次任务，仅GM版本有");
  EXPECT_EQ(Entry("P2").times, 1);
  EXPECT_EQ(Txt(breed->mValue), "<color=#FF3D41>1</color><color=#F6DEB0>/5</color>");

  // This button leaves the population dialog, so it comes last; the dialog and item pointers are
  // not used after it.
  breed->ButtonClick("ToFinish");
  Step(3);
  EXPECT_FALSE(IsOpen(Constant::PopulationDialog));
}

}  // namespace
}  // namespace game::testing
