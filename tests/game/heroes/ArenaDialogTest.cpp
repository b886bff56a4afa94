// The arena entry over its shipped template: the shown level, the opponent by the formation's
// first index, the rewards, the passed look, the mantis chosen in the owned-mantis list, and the
// start through the duel manager with and without the duel scene.
#include <gtest/gtest.h>

#include "engine/core/Scene.hpp"
#include "engine/ui/Text.hpp"
#include "game/battlefield/DeulManager.hpp"
#include "game/core/SceneHelper.hpp"
#include "game/heroes/ArenaDialog.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/BattleData.hpp"
#include "game/model/GameFunction.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticEnemy.hpp"
#include "game/staticdata/StaticFormation.hpp"
#include "game/widgets/GoodsItem.hpp"
#include "game/widgets/MantisUIRoot.hpp"
#include "game/widgets/MyMantisDialog.hpp"
#include "tests/game/heroes/HeroFixture.hpp"

namespace game::testing {
namespace {

class ArenaDialogTest : public HeroTest {
 protected:
  void SetTables() override {
    HeroTest::SetTables();
    Set(StaticDataInterface::Formation, {{{"ID", "Type"}, {"FormationMsg", "1&1&1000"}},
                                         {{"ID", "Boss"}, {"FormationMsg", "1&1&1001#2&2&1"}}});
    Set(StaticDataInterface::Enemy, {{{"Id", "E1"}, {"Name", "蜂王"}, {"Icon", "boss_e1"}}});
    // LevelId and Level differ on purpose in the last row: 20002 has Level 20007 and is titled
    // 第7关, so the title must come from Level. Reward types and counts are parallel lists split by
    // semicolons: Gold goes with 500 and Leaf with 20.
    Set(StaticDataInterface::Chapter,
        {{{"LevelId", "1001"}, {"Name", "第一关"}},
         {{"LevelId", "1002"}, {"Name", "第二关"}},
         {{"LevelId", "20001"}, {"ChapterType", "2"}, {"Level", "20001"}, {"Formation", "Type"}, {"Mantis", "M2"},
          {"DisplayBattlePower", "123456"}, {"RewardPropType", "Gold;Leaf"}, {"RewardPropNum", "500;20"}},
         {{"LevelId", "20002"}, {"ChapterType", "2"}, {"Level", "20007"}, {"Formation", "Boss"}, {"Mantis", "E1"},
          {"PrefaceLevel", "1002"}, {"DisplayBattlePower", "800"}, {"RewardPropType", "Gold"},
          {"RewardPropNum", "900"}}});
  }
  void SetUp() override {
    HeroTest::SetUp();
    // The duel manager is a shared instance, so it is reset before and after each test to keep one
    // test's duel out of the next.
    DeulManager::ResetInstance();
    // Main progress starts one level short of 1002, the level that 20002 waits for.
    user->mChapterID = 1001;
    user->mOneByOneLevelID = 20001;
  }
  void TearDown() override {
    DeulManager::ResetInstance();
    HeroTest::TearDown();
  }
  OneByOneDialog* OpenArena() { return Open<OneByOneDialog>(Constant::OneByOneDialog); }
  // "mantis <name>" or "boss <name>", then the level, the power and the shown rewards' counts.
  static std::string Look(const OneByOneDialog* d) {
    // Exactly one of the two opponent views may be on. Both or neither gives "? ", so a wrong mix
    // fails the string comparison by itself.
    std::string s = On(d->mBossIcon) && !On(d->mEnemyMantisCtrl) ? "boss "
                    : On(d->mEnemyMantisCtrl) && !On(d->mBossIcon) ? "mantis "
                                                                    : "? ";
    s += Txt(d->mBossName) + " | " + Txt(d->mLevelName) + " | " + Txt(d->mBossFightPower) + " |";
    // Hidden reward cells are skipped, so a cell left on from a longer reward list would add a
    // number to the text.
    for (const auto& g : d->mGoodsItems)
      if (On(g)) s += " " + Txt(g->mPropCountTxt);
    return s;
  }
  // "send" (the send group) or "passed", with "chosen" or "none" for the player's side.
  static std::string Side(const OneByOneDialog* d) {
    std::string s = On(d->mPassLevelRoot) ? "passed" : On(d->mMyOnWarRoot) ? "send" : "?";
    // The player's part is added whenever its group is on, even after "passed". A plain "passed"
    // therefore also proves that the send group is hidden, and " ?" marks both or neither of the
    // two choices being on.
    if (On(d->mMyOnWarRoot)) s += On(d->mSelectRoot) && !On(d->mNoSelectRoot) ? " chosen " + Txt(d->mMyMantisFightPower)
                                  : On(d->mNoSelectRoot) && !On(d->mSelectRoot) ? " none" : " ?";
    return s;
  }
};

TEST_F(ArenaDialogTest, ShowsTheLevelItsOpponentAndRewards) {
  struct Case {
    int level;
    std::string look;
  };
  // Formatted by the game's own function, so the test does not depend on how large numbers are
  // shortened.
  const std::string power = GameFunction::GetScienceNumber(123456);
  for (const Case& c : {Case{20001, "mantis M2 | 第1关 | " + power + " | 500 20"}, Case{20002, "boss 蜂王 | 第7关 | 800 | 900"}}) {
    user->mOneByOneLevelID = c.level;
    OneByOneDialog* d = OpenArena();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->mSelectLevelID, c.level);
    EXPECT_EQ(Look(d), c.look) << c.level;
    EXPECT_EQ(Side(d), "send none");
    d->ButtonClick("close");
    Step(2);
    EXPECT_FALSE(IsOpen(Constant::OneByOneDialog));
  }
  // Opened again after the boss level, so the mantis view has to come back with the right type.
  user->mOneByOneLevelID = 20001;
  OneByOneDialog* d = OpenArena();
  EXPECT_EQ(d->mEnemyMantisCtrl->mMantisTypeID, "M2");
}

TEST_F(ArenaDialogTest, AfterTheLastLevelItShowsItPassedAndRefusesTheStart) {
  auto mantis = Own("M1", 860);
  // A valid mantis is set so that the refusal below can only come from the passed level, not from
  // a missing choice.
  user->mOneByOneOnWarMantisUID = mantis->uid;
  // No row has 20003. The dialog falls back to the last level, 20002, and marks it as passed.
  user->mOneByOneLevelID = 20003;
  OneByOneDialog* d = OpenArena();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->mIsPassLevel);
  EXPECT_EQ(d->mSelectLevelID, 20002);
  EXPECT_EQ(Look(d), "boss 蜂王 | 第7关 | 800 | 900");
  EXPECT_EQ(Side(d), "passed");
  d->ButtonClick("start");
  EXPECT_EQ(LastTip(), "该擂台不能攻占");
  EXPECT_TRUE(IsOpen(Constant::OneByOneDialog));
}

TEST_F(ArenaDialogTest, TheMantisIsChosenInTheOwnedListAndAGoneOneCountsAsNone) {
  auto a = Own("M1", 860);
  auto b = Own("M3", 12345.9f);
  user->mOneByOneOnWarMantisUID = 999;  // sold since
  OneByOneDialog* d = OpenArena();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Side(d), "send none");
  d->ButtonClick("start");
  EXPECT_EQ(LastTip(), "请选择出战螳螂");

  d->ButtonClick("select");
  Step(3);
  auto* list = dynamic_cast<MyMantisDialog*>(DialogManager::Instance->FindDialog(std::string(Constant::MyMantisDialog)));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(std::any_cast<std::string>(list->GetParameter("OneByOne")), "OneByOne");
  // The stale uid is handed on unchanged; the list receives 999, although the dialog itself shows
  // no choice.
  EXPECT_EQ(std::any_cast<int64_t>(list->GetParameter("mantisUids")), 999);
  // The test calls the callback itself in place of a click in the list. any_cast must name the
  // exact stored type, otherwise it throws.
  auto pick = std::any_cast<MyMantisDialog::UidCallBack>(list->GetParameter("OneByOneCallBack"));
  pick(b->uid);
  EXPECT_EQ(d->mMyMantisUID, b->uid);
  // 12345.9 appears as 12345: the fraction is cut off, not rounded up to 12346.
  EXPECT_EQ(Side(d), "send chosen " + GameFunction::GetScienceNumber(12345));
  pick(a->uid);
  EXPECT_EQ(Side(d), "send chosen 860");
}

TEST_F(ArenaDialogTest, StartWithoutTheDuelSceneClosesTheDialogsAndSaysSo) {
  auto a = Own("M1", 860);
  user->mOneByOneOnWarMantisUID = a->uid;
  OneByOneDialog* d = OpenArena();
  ASSERT_NE(d, nullptr);
  // The outcome below depends on the scene not being registered, so this is asserted first.
  ASSERT_FALSE(engine::SceneManager::HasScene(std::string(Constant::DeulScene)));
  d->ButtonClick("start");
  Step(2);
  EXPECT_FALSE(IsOpen(Constant::OneByOneDialog));
  EXPECT_EQ(LastTip(), "对战暂未开放");
  EXPECT_NE(std::find_if(errors.begin(), errors.end(),
                         [](const std::string& e) { return e.find("DeulScene") != std::string::npos; }),
            errors.end());
  // A failed start must leave neither the duel flag nor a scene switch behind, or later starts
  // would meet a half-begun duel.
  EXPECT_FALSE(running->IsDeulFight);
  EXPECT_FALSE(SceneHelper::IsSwitching());
}

TEST_F(ArenaDialogTest, StartLoadsTheDuelSceneWithTheSetUp) {
  auto a = Own("M1", 860);
  user->mOneByOneOnWarMantisUID = a->uid;
  // Set beforehand to show that starting a duel clears the other fight mode.
  running->IsPkFight = true;
  bool built = false;
  // The builder only records that it ran. It holds a reference to the local built, so the scene
  // has to be built before this test returns.
  engine::SceneManager::RegisterScene(std::string(Constant::DeulScene), [&](engine::Scene&) { built = true; });
  // The gate: level 20002 waits for main level 1002.
  user->mOneByOneLevelID = 20002;
  OneByOneDialog* d = OpenArena();
  ASSERT_NE(d, nullptr);
  d->ButtonClick("start");
  EXPECT_EQ(LastTip(), "请先通关第二关");
  EXPECT_FALSE(built);
  // The dialog stays open between the two clicks, so the gate must be checked at each click and
  // not once at opening.
  user->mChapterID = 1002;
  d->ButtonClick("start");
  EXPECT_TRUE(running->IsDeulFight);
  EXPECT_FALSE(running->IsPkFight);
  // The flags change within the click, but the scene is built in a later frame; up to 30 are
  // allowed.
  backend().StepUntil([&] { return built; }, 30);
  ASSERT_TRUE(built);
  auto params = SceneHelper::GetParameter();
  ASSERT_TRUE(params);
  auto data = std::any_cast<std::shared_ptr<BattleChapterData>>(params->at("battleData"));
  ASSERT_TRUE(data);
  // The battle receives the LevelId, 20002, and not the Level column's 20007.
  EXPECT_EQ(data->chapterID, 20002);
  EXPECT_EQ(data->battleType, BattleType::OneByOne);
  EXPECT_EQ(user->mOneByOneOnWarMantisUID, a->uid);
}

}  // namespace
}  // namespace game::testing
