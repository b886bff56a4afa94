// The battle result dialog over the shipped template: what it shows for a win and a defeat, and
// for every battle type, plain and video claims, the end action's pay and where it sends the
// player (the dialogs opened with their parameters, the main scene); refusals and shortcuts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Registry.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Text.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/battle/DungeonDialogTypes.hpp"
#include "game/battle/ChapterEndDialog.hpp"
#include "game/battle/ChapterMapDialog.hpp"
#include "game/battle/ClimbingTowerDialog.hpp"
#include "game/battlefield/BattleManager.hpp"
#include "game/core/SceneHelper.hpp"
#include "game/model/GameFunction.hpp"
#include "game/platform/DataConstant.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticDungeon.hpp"
#include "game/staticdata/StaticDungeonType.hpp"
#include "game/staticdata/StaticUnlock.hpp"
#include "game/widgets/GoodsItem.hpp"
#include "game/widgets/HeroWidgets.hpp"
#include "game/widgets/MantisUIRoot.hpp"
#include "tests/engine/save/TempDir.hpp"
#include "tests/game/model/ScriptedVideos.hpp"
#include "tests/game/widgets/WidgetFixture.hpp"

namespace game::testing {
namespace {

namespace fs = std::filesystem;

class ShellDialog : public BaseDialog {};

// The dialogs the result sends the player back to, as plain shells so their parameters can be read.
const std::string_view kReturnDialogs[] = {Constant::ChapterMapDialog,   Constant::MarketDialog,
                                           Constant::OneByOneDialog,     Constant::ClimbingTowerDialog,
                                           Constant::BossDungeonDialog,  Constant::DayDungeonDialog};

// A dialog's controller type is named after its template file.
std::string Controller(std::string_view path) {
  const std::string file = fs::path(std::string(path)).stem().string();
  return file;
}

class ChapterEndDialogTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    RegisterChapterEndDialogTypes();
    // The dialog layer outlives scene switches, as in the game.
    engine::SceneManager::DontDestroyOnLoad(canvas);
    engine::SceneManager::RegisterScene(std::string(Constant::MainScene), [](engine::Scene&) {});
    // The map, tower and dungeon dialogs live in this library: their own types hold their names
    // (the first registration of a name wins for the whole program, so a shell taking one would
    // break the suites that open the real dialog); the others get shells.
    RegisterChapterMapDialogTypes();
    RegisterClimbingTowerDialogTypes();
    RegisterDungeonDialogTypes();
    for (std::string_view path : kReturnDialogs) engine::ComponentRegistry::Register<ShellDialog>(Controller(path), "BaseDialog");
    BattleManager::ResetInstance();
    // An asset root with the shipped result template and a shell for each dialog it opens.
    const fs::path root = assets.path();
    const std::string own(Constant::ChapterEndDialog);
    fs::create_directories((root / own).parent_path());
    fs::copy_file(fs::path(MANTIS_ASSET_ROOT) / own, root / own);
    fs::create_directory_symlink(fs::path(MANTIS_ASSET_ROOT) / "Common", root / "Common");
    for (std::string_view path : kReturnDialogs) {
      fs::create_directories((root / std::string(path)).parent_path());
      std::ofstream(root / std::string(path)) << R"({"name":"Shell","transform":{"$type":"RectTransform"},"components":[{"$type":")"
                                              << Controller(path) << R"("}]})";
    }
    engine::AssetCatalogue::Instance().SetRoot(root.string());
    videos = std::make_shared<ScriptedVideos>();
    RewardedVideoSeam::Install(videos);
    running = AddRunningManager();
    Fresh();
  }
  void TearDown() override {
    BattleManager::ResetInstance();
    WidgetTest::TearDown();
  }

  void SetTables() override {
    WidgetTest::SetTables();
    Set(StaticDataInterface::Props,
        {{{"Id", "Gold"}, {"Name", "金币"}, {"Type", "1"}},
         {{"Id", "Exp"}, {"Name", "经验"}, {"Type", "3"}},
         {{"Id", "Statue1"}, {"Name", "雕像碎片"}, {"Type", "300"}},
         {{"Id", "Statue2"}, {"Name", "雕像碎片"}, {"Type", "300"}}});
    Set(StaticDataInterface::Chapter,
        {{{"LevelId", "1001"}, {"Chapter", "1"}, {"RewardPropType", "Gold"}, {"RewardPropNum", "100"}},
         {{"LevelId", "1002"}, {"Chapter", "1"}, {"RewardPropType", "Gold;Exp;Gold;Exp;Gold"},
          {"RewardPropNum", "1;2;3;4;5"}},
         {{"LevelId", "1003"}, {"Chapter", "1"}, {"RewardPropType", "Gold;Statue1;Statue2"}, {"RewardPropNum", "7;1;1"}},
         {{"LevelId", "1004"}, {"Chapter", "2"}, {"RewardPropType", "Gold"}, {"RewardPropNum", "1"},
          {"UnlockQuality", "106"}},
         {{"LevelId", "1005"}, {"Chapter", "2"}, {"RewardPropType", "Gold"}, {"RewardPropNum", "1"}},
         {{"LevelId", "5001"}, {"ChapterType", "3"}, {"RewardPropType", "Gold;Exp"}, {"RewardPropNum", "30;4"}},
         {{"LevelId", "6001"}, {"ChapterType", "4"}},
         {{"LevelId", "7001"}, {"ChapterType", "5"}, {"RewardPropType", "Gold"}, {"RewardPropNum", "5"}},
         {{"LevelId", "10001"}, {"ChapterType", "1"}, {"PrefaceLevel", "1001"}, {"RewardPropType", "Gold"},
          {"RewardPropNum", "10"}},
         {{"LevelId", "20001"}, {"ChapterType", "2"}, {"PrefaceLevel", "1001"}, {"RewardPropType", "Exp"},
          {"RewardPropNum", "3"}}});
    Set(StaticDataInterface::Dungeon,
        {{{"ID", "500"}, {"Type", "100"}, {"Difficult", "1"}, {"LevelID", "5001"}},
         {{"ID", "2000"}, {"Type", "20"}, {"LevelID", "6001"}, {"RewardStage", "10;20;30"}, {"RewardTypes", "1;1;1"},
          {"RewardIDs", "Gold;Gold;Exp"}, {"RewardCounts", "1;2;3"}},
         {{"ID", "7001"}, {"Type", "10"}, {"Difficult", "1"}, {"LevelID", "7001"}}});
    Set(StaticDataInterface::DungeonType, {{{"Type", "2"}, {"EntryTimes", "3"}, {"Dumgeons", "10"}},
                                           {{"Type", "5"}, {"EntryTimes", "3"}, {"Dumgeons", "20"}}});
    Set(StaticDataInterface::Unlock, {{{"Key", "LevelThriceReward"}, {"Type", "1"}, {"Parameter", "1001"}},
                                      {{"Key", "LevelUpUnlock"}, {"Type", "1"}, {"Parameter", "1001"}}});
  }

  void Fresh() {
    UserModel::Instance(std::make_unique<UserModel>());
    user = UserModel::Instance();
    user->mChapterID = 1001;
    user->mUnlcokLandID = 10001;
    user->mOneByOneLevelID = 20001;
    user->mBoosDungeonID = 2000;
    user->InitDayDeongue();
    user->InitTowerData();
    user->mTowerID = 500;
    user->mIsLoadFinish = true;
    auto base = std::make_shared<MantisBaseInfo>();
    base->ID = "M1";
    uid = user->AddMyMantis(base, MantisPlace::Breed);
    running->mDelayDialog.clear();
    running->mNewUnlockQualityType = QualityType::None;
  }

  static std::shared_ptr<ParamMap> Result(bool isWin, int64_t mantisUid, int32_t chapterID, BattleType type,
                                          int32_t dungeonID) {
    auto p = std::make_shared<ParamMap>();
    (*p)["isWin"] = isWin;
    (*p)["mantisUid"] = mantisUid;
    (*p)["chapterID"] = chapterID;
    (*p)["battleType"] = type;
    (*p)["dungeonID"] = dungeonID;
    return p;
  }
  ChapterEndDialog* Open(std::shared_ptr<ParamMap> parameters) {
    // The fight the result ends, started as the battle scene starts it.
    const auto value = [&](const char* key) { return parameters->count(key) ? &parameters->at(key) : nullptr; };
    const auto* t = value("battleType");
    const auto* id = value("dungeonID");
    const BattleType type = t ? std::any_cast<BattleType>(*t) : BattleType::Level;
    const int32_t dungeon = id ? std::any_cast<int32_t>(*id) : -1;
    if (type == BattleType::Level) ApiHelper::StartBattle(user->mChapterID, {});
    if (type == BattleType::BossDungeon) ApiHelper::StartBossDungeon(dungeon, {});
    if (type == BattleType::DayDungeonLevel) ApiHelper::StartDayDungeon(dungeon, {});
    DialogManager::CreateDialog(std::string(Constant::ChapterEndDialog), std::move(parameters), nullptr);
    Step(3);
    return dynamic_cast<ChapterEndDialog*>(DialogManager::Instance->FindDialog(std::string(Constant::ChapterEndDialog)));
  }
  // Open dialogs by path, in creation order.
  static std::vector<std::string> OpenDialogs() {
    std::vector<std::string> out;
    for (const auto& [path, dialog] : DialogManager::Instance->createdDialogs)
      if (dialog) out.push_back(path);
    return out;
  }
  static const std::any* Param(std::string_view path, const std::string& key) {
    BaseDialog* d = DialogManager::Instance->FindDialog(std::string(path));
    if (!d || !d->parameters) return nullptr;
    auto it = d->parameters->find(key);
    return it == d->parameters->end() ? nullptr : &it->second;
  }
  int64_t Pay() const { return user->GetPropCount("Gold") + 1000 * user->GetPropCount("Exp"); }
  size_t ShownRewards(ChapterEndDialog* d) {
    size_t n = 0;
    for (auto& slot : d->mRewardItems) n += slot && slot->gameObject()->activeSelf();
    return n;
  }

  engine::testing::TempDir assets;
  std::shared_ptr<ScriptedVideos> videos;
  RunningManager* running = nullptr;
  int64_t uid = 0;
};

TEST_F(ChapterEndDialogTest, EveryBattleTypeClaimsThroughItsEndActionAndReturnsWhereItCameFrom) {
  struct Case {
    BattleType type;
    int32_t chapterID, dungeonID;
    bool isWin;
    int32_t index;      // 1 plain, 2 a video claim
    int64_t pay;        // Gold + 1000 x Exp granted
    std::vector<std::string> dialogs;  // opened afterwards, in order
    const char* key;    // the flag the return dialog receives (null: an empty map)
    bool value;
    std::string adPosition;
  };
  using C = Constant;
  const std::string chapterAd = DataConstant::AdPosition_MultGet_ChapterReward;
  const std::string map(C::ChapterMapDialog), market(C::MarketDialog), oneByOne(C::OneByOneDialog),
      tower(C::ClimbingTowerDialog), boss(C::BossDungeonDialog), day(C::DayDungeonDialog);
  const Case cases[] = {
      {BattleType::Level, 1001, -1, true, 1, 100, {map}, nullptr, false, ""},
      {BattleType::Level, 1001, -1, true, 2, 200, {map}, nullptr, false, chapterAd},
      {BattleType::Level, 1001, -1, false, 1, 0, {map}, nullptr, false, ""},
      {BattleType::Occupy, 10001, -1, true, 1, 10, {map}, "IsLand", true, ""},
      {BattleType::Occupy, 10001, -1, true, 3, 30, {map}, "IsLand", true, DataConstant::AdPosition_Occupy_MultGet},
      {BattleType::Occupy, 10001, -1, false, 1, 0, {map}, "IsLand", true, ""},
      {BattleType::OneByOne, 20001, -1, true, 1, 3000, {market, oneByOne}, nullptr, false, ""},
      {BattleType::OneByOne, 20001, -1, true, 2, 6000, {market, oneByOne}, nullptr, false,
       DataConstant::AdPosition_OneByOne_MultGet},
      {BattleType::OneByOne, 20001, -1, false, 1, 0, {market, oneByOne}, nullptr, false, ""},
      {BattleType::ClimbingTower, 5001, 500, true, 1, 4030, {tower}, "PlayAnim", true, ""},
      {BattleType::ClimbingTower, 5001, 500, true, 2, 8060, {tower}, "PlayAnim", true, chapterAd},
      {BattleType::ClimbingTower, 5001, 500, false, 1, 0, {tower}, "PlayAnim", false, ""},
      // The boss pays the damage stages the running battle reached (none without one), never a multiple.
      {BattleType::BossDungeon, 6001, 2000, false, 1, 0, {boss}, "PlayAnim", false, ""},
      {BattleType::BossDungeon, 6001, 2000, false, 3, 0, {boss}, "PlayAnim", false, chapterAd},
      {BattleType::DayDungeonLevel, 7001, 7001, true, 1, 5, {day}, "PlayAnim", true, ""},
      {BattleType::DayDungeonLevel, 7001, 7001, true, 2, 10, {day}, "PlayAnim", true, chapterAd},
      {BattleType::DayDungeonLevel, 7001, 7001, false, 1, 0, {day}, "PlayAnim", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << int(c.type) << (c.isWin ? " win" : " defeat") << " index "
                                    << c.index);
    Fresh();
    videos->positions.clear();
    ChapterEndDialog* d = Open(Result(c.isWin, uid, c.chapterID, c.type, c.dungeonID));
    ASSERT_NE(d, nullptr);
    const int64_t before = Pay();
    engine::LogCapture log;
    d->GetRewardButtonClick(c.index);
    EXPECT_EQ(Pay() - before, c.pay);
    EXPECT_EQ(videos->positions, c.adPosition.empty() ? std::vector<std::string>{}
                                                      : std::vector<std::string>{c.adPosition});
    Step(6);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), Constant::MainScene);
    EXPECT_EQ(OpenDialogs(), c.dialogs);
    const std::any* flag = Param(c.dialogs.back(), c.key ? c.key : "");
    if (c.key) {
      ASSERT_NE(flag, nullptr);
      EXPECT_EQ(std::any_cast<bool>(*flag), c.value);
    } else {
      EXPECT_EQ(flag, nullptr);
    }
    DialogManager::DestroyAllDialog();
    Step(2);
  }
}

TEST_F(ChapterEndDialogTest, AWinShowsTheFigureTheRewardsAndTheVideoButtons) {
  user->mChapterID = 1002;  // the video gate opens after level 1001
  ChapterEndDialog* d = Open(Result(true, uid, 1002, BattleType::Level, -1));
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->mWinObj->activeSelf());
  EXPECT_FALSE(d->mLoseObj->activeSelf());
  EXPECT_TRUE(d->mMantisUiRoot->gameObject()->activeSelf());
  EXPECT_FALSE(d->mMantisHeroUIRoot->gameObject()->activeSelf());
  EXPECT_EQ(d->mNameTxt->text, "Green");
  EXPECT_TRUE(d->mAdsObj->activeSelf());
  // Five goods, four slots: the fifth is not shown but is still granted.
  EXPECT_EQ(ShownRewards(d), d->mRewardItems.size());
  ASSERT_EQ(d->mRewardItems.size(), 4u);
  EXPECT_EQ(d->mRewardItems[1]->mCurGoodInfo->ID, "Exp");
  d->GetRewardButtonClick(1);
  EXPECT_EQ(user->GetPropCount("Gold"), 9);
  EXPECT_EQ(user->GetPropCount("Exp"), 6);
}

TEST_F(ChapterEndDialogTest, ADefeatShowsTheStrengthenShortcutAndNoRewards) {
  user->mChapterID = 1002;
  ChapterEndDialog* d = Open(Result(false, uid, 1002, BattleType::Level, -1));
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->mWinObj->activeSelf());
  EXPECT_TRUE(d->mLoseObj->activeSelf());
  EXPECT_TRUE(d->mToEnvironmentalObj->activeSelf());
  EXPECT_EQ(ShownRewards(d), 0u);

  // A uid owned as neither kind: the empty hero portrait and the template's name.
  DialogManager::DestroyAllDialog();
  Step(2);
  user->mChapterID = 1001;
  d = Open(Result(false, 999, 1001, BattleType::Level, -1));
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->mMantisUiRoot->gameObject()->activeSelf());
  EXPECT_TRUE(d->mMantisHeroUIRoot->gameObject()->activeSelf());
  EXPECT_EQ(d->mNameTxt->text, "");
  EXPECT_FALSE(d->mToEnvironmentalObj->activeSelf()) << "the strengthen gate is still closed";
}

TEST_F(ChapterEndDialogTest, AChapterWinPassesTheLevelQueuesTheFirstStatueOrTheNewQuality) {
  struct Case {
    int32_t level;
    const char* statue;   // queued statue piece, or null
    bool handbook;        // the collection book queued at the new quality
    bool passLevel;
  } cases[] = {
      {1001, nullptr, false, false},   // next level in the same chapter
      {1003, "Statue1", false, true},  // last of chapter 1 with two pieces: only the first
      {1005, nullptr, false, false},   // no row after it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Fresh();
    user->mChapterID = c.level;
    ChapterEndDialog* d = Open(Result(true, uid, c.level, BattleType::Level, -1));
    ASSERT_NE(d, nullptr);
    d->GetRewardButtonClick(1);
    Step(6);
    const std::any* pass = Param(Constant::ChapterMapDialog, "PassLevel");
    EXPECT_EQ(pass != nullptr && std::any_cast<bool>(*pass), c.passLevel);
    std::vector<std::string> queued;
    for (const auto& [priority, list] : running->mDelayDialog)
      for (const auto& e : list) queued.push_back(e->dialogRes);
    if (c.statue) {
      ASSERT_EQ(queued, std::vector<std::string>{std::string(Constant::ObtainStatueDialog)});
      const auto& e = running->mDelayDialog.begin()->second.front();
      EXPECT_EQ(std::any_cast<std::string>(e->parameters->at("propID")), c.statue);
    } else {
      EXPECT_EQ(queued.empty(), !c.handbook);
    }
    DialogManager::DestroyAllDialog();
    Step(2);
  }

  // The win that moves the player into a chapter unlocking a quality, without a statue piece.
  Fresh();
  Set(StaticDataInterface::Chapter,
      {{{"LevelId", "1003"}, {"Chapter", "1"}, {"RewardPropType", "Gold"}, {"RewardPropNum", "7"},
        {"UnlockQuality", "107"}},
       {{"LevelId", "1004"}, {"Chapter", "2"}, {"RewardPropType", "Gold"}, {"RewardPropNum", "1"},
        {"UnlockQuality", "106"}}});
  Load();
  user->mChapterID = 1003;
  ChapterEndDialog* d = Open(Result(true, uid, 1003, BattleType::Level, -1));
  ASSERT_NE(d, nullptr);
  d->GetRewardButtonClick(1);
  ASSERT_EQ(running->mDelayDialog.size(), 1u);
  const auto& e = running->mDelayDialog.begin()->second.front();
  EXPECT_EQ(e->dialogRes, Constant::MantisHandbookDialog);
  EXPECT_TRUE(std::any_cast<bool>(e->parameters->at("isSpecail")));
  EXPECT_EQ(running->mNewUnlockQualityType, static_cast<QualityType>(106));
}

TEST_F(ChapterEndDialogTest, RefusalsFailedVideosAndShortcutsLeaveTheResultAsItWas) {
  // A refused end action (another tower floor) keeps the dialog; a cancelled video claims nothing.
  user->mTowerID = 501;
  ChapterEndDialog* d = Open(Result(true, uid, 5001, BattleType::ClimbingTower, 500));
  ASSERT_NE(d, nullptr);
  engine::LogCapture log;
  d->GetRewardButtonClick(1);
  EXPECT_TRUE(log.Contains("不能重复或越级挑战"));
  videos->finished = false;
  user->mTowerID = 500;
  d->GetRewardButtonClick(2);
  Step(3);
  EXPECT_EQ(Pay(), 0);
  EXPECT_EQ(OpenDialogs(), std::vector<std::string>{std::string(Constant::ChapterEndDialog)});

  // "EnvironmentalUp" queues the strengthen dialog and leaves; neither shortcut calls an end action.
  d->ButtonClick("EnvironmentalUp");
  Step(3);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), Constant::MainScene);
  EXPECT_TRUE(OpenDialogs().empty());
  ASSERT_EQ(running->mDelayDialog.size(), 1u);
  const auto& e = running->mDelayDialog.begin()->second.front();
  EXPECT_EQ(e->dialogRes, Constant::EnvironmentalUPDialog);
  EXPECT_EQ(std::any_cast<int>(e->parameters->at("page")), 1);
  EXPECT_EQ(user->mTowerID, 500);

  // The developer skip of the duel and PK scenes gives three keys: no end action, only the shortcuts.
  auto skip = std::make_shared<ParamMap>();
  (*skip)["isWin"] = true;
  (*skip)["mantisUid"] = uid;
  (*skip)["chapterID"] = 1001;
  d = Open(skip);
  ASSERT_NE(d, nullptr);
  d->GetRewardButtonClick(1);
  Step(3);
  EXPECT_EQ(user->mChapterID, 1001);
  EXPECT_EQ(OpenDialogs(), std::vector<std::string>{std::string(Constant::ChapterEndDialog)});
  d->ButtonClick("CocoonBreak");
  Step(3);
  EXPECT_TRUE(OpenDialogs().empty());
  EXPECT_EQ(Pay(), 0);
}

}  // namespace
}  // namespace game::testing
