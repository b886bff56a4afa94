/*
 * Covers the settings record from its built-in defaults through reading JSON and loading the asset
 * to applying it to the engine, then the timed wipe of the GM build and the choice of A/B test
 * group. Much of this works on process-wide state: the current GameSettings record, the log, the
 * input and screen settings and the save store. The fixture therefore clears the current record
 * before each test and puts the shared state back afterwards. Tests that need particular values
 * install their own record with Replace and keep a raw pointer to change it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/backend/headless/EngineTest.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Input.hpp"
#include "engine/core/Transform.hpp"
#include "engine/save/SaveFile.hpp"
#include "game/core/BuiltinResources.hpp"
#include "game/core/CoreDialogs.hpp"
#include "game/core/DebugConsole.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/PlayerPrefsEx.hpp"
#include "game/ui/DialogManager.hpp"
#include "tests/engine/save/TempDir.hpp"

namespace {
using game::ABTestGroup;
using game::ABTestManager;
using game::GameSettings;
using game::PlayerPrefsEx;

// A field missing from the JSON keeps the value listed here, so a changed default also changes how
// an incomplete asset behaves.
TEST(GameSettingsRecord, DefaultsAreTheRecordsConstructionValues) {
  const GameSettings s;
  EXPECT_TRUE(s.LOG_ENALE);
  EXPECT_EQ(s.LOG_TYPE, engine::LogType::Log);
  EXPECT_TRUE(s.DEBUGGER_ENALE);
  EXPECT_FALSE(s.GAME_GUIDE_OFF);
  EXPECT_FALSE(s.GAME_GUIDE_SHOW_TEMPAREA);
  EXPECT_FALSE(s.SIMULATION_NOTCH);
  EXPECT_FALSE(s.SHOW_FPS);
  EXPECT_TRUE(s.SHOW_PERSONALPRIVACY);
  EXPECT_EQ(s.Language, game::LANGUAGE::Default);
  EXPECT_FALSE(s.FIVE_START_ENABLED);
  EXPECT_TRUE(s.GM_TOOL_ENBALE);
  EXPECT_EQ(s.GM_TOOL_CLEAR_TIME, -1);
  EXPECT_EQ(s.TestSaveDataKey, game::TEST_SAVE_DATA_KEY::Default);
  EXPECT_EQ(s.TestTimeOff, 0);
  EXPECT_EQ(s.AdShowType, game::AD_SHOW_TYPE::Real);
  EXPECT_TRUE(s.CustomAdId);
  EXPECT_EQ(s.AdId_Android.size(), 9u);
  EXPECT_EQ(s.AdId_IOS.size(), 9u);
  EXPECT_TRUE(s.NetEnable);
  EXPECT_EQ(s.HTTPType, game::HTTP_TYPE::TestURL);
  EXPECT_TRUE(s.QQEnable);
  EXPECT_EQ(s.DefaultABTestGroup, ABTestGroup::Default);
  EXPECT_FALSE(s.ABTestEnable);
  EXPECT_TRUE(s.LotteryEnable);
  EXPECT_EQ(s.LotteryStartTime, "2023-06-16");
  EXPECT_EQ(s.LotteryEndTime, "2023-06-22");
  EXPECT_EQ(s.mPreloadFileList.size(), 1u);
  EXPECT_EQ(s.mPreloadFolderList.size(), 1u);
  EXPECT_EQ(s.mAutoCreateSpriteAltasFolderList.size(), 3u);
  EXPECT_EQ(s.mTextureFormat, "ASTC_6x6");
  EXPECT_TRUE(s.mFolderFormatList.empty());
  EXPECT_EQ(s.ResLoadMode, 1);
  EXPECT_FALSE(s.ASSET_DATA_BASE_DISABLE);
  EXPECT_EQ(s.RES_LOAD_DELAY, 0.f);
  EXPECT_EQ(s.mWholeAddFolderList.size(), 2u);
  EXPECT_EQ(s.mSubAddFolderList.size(), 4u);
  EXPECT_EQ(s.mMoveToResourcesFolderList.size(), 5u);
  EXPECT_FALSE(s.SYNC_LOAD_RES);
  EXPECT_EQ(s.TIMEZONE_OFFSET_HOUR, 8);
  // On in the bare record but off in the shipped asset, which a later test checks.
  EXPECT_TRUE(s.NTP_CHECK_ENABLE);
  EXPECT_EQ(s.GAME_FRAME, 60);
  EXPECT_EQ(s.NTP_SERVER_URL_LIST.size(), 3u);
  EXPECT_EQ(s.NTP_SERVER_PORT, 123);
}

TEST(GameSettingsRecord, ServerChoiceAndPlatformFlag) {
  GameSettings s;
  s.HttpTestUrl = "http://test";
  s.HttpFormalUrl = "https://formal";
  EXPECT_EQ(s.HttpUrl(), "http://test");
  s.HTTPType = game::HTTP_TYPE::FormalURL;
  EXPECT_EQ(s.HttpUrl(), "https://formal");
  // A number outside the enum falls back to the test address, not to the formal one.
  s.HTTPType = static_cast<game::HTTP_TYPE>(7);
  EXPECT_EQ(s.HttpUrl(), "http://test");
  // The argument is a set of platform bits, and the answer depends on whether the running platform
  // is among them.
  EXPECT_TRUE(GameSettings::IsPlatfromEnable(game::ANDROID | game::IOS));
  EXPECT_FALSE(GameSettings::IsPlatfromEnable(game::EDITOR | game::WEBGL));
}

TEST(GameSettingsRecord, ReadingKeepsDefaultsForMissingAndBadFields) {
  engine::LogCapture log;
  // Two fields are bad: 9 is no log type and "yes" is no bool. Each logs one error and keeps its
  // default, while the good fields beside them are still read. The unknown name Extra is mentioned
  // in the log but does not count as an error.
  auto s = GameSettings::FromJson(R"({"GAME_FRAME": 30, "LOG_TYPE": 9, "SHOW_FPS": "yes", "Extra": 1,
                                      "mFolderFormatList": [{"folder": "UI", "maxSize": 512}],
                                      "NTP_SERVER_URL_LIST": ["a", "b", "c"]})");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->GAME_FRAME, 30);
  EXPECT_EQ(s->LOG_TYPE, engine::LogType::Log);
  EXPECT_FALSE(s->SHOW_FPS);
  EXPECT_TRUE(s->NTP_CHECK_ENABLE);
  ASSERT_EQ(s->mFolderFormatList.size(), 1u);
  EXPECT_EQ(s->mFolderFormatList[0].maxSize, 512);
  EXPECT_EQ(s->NTP_SERVER_URL_LIST, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(log.Count(engine::LogType::Error), 2);
  EXPECT_TRUE(log.Contains("Extra"));
  // An array instead of an object and a cut-off text both give a null result, not a record full of
  // defaults.
  EXPECT_FALSE(GameSettings::FromJson("[1]"));
  EXPECT_FALSE(GameSettings::FromJson("{"));
}

// Gives each test an empty save folder and no current record, and collects popup texts instead of
// showing them.
class GameSettingsTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Application::SetPersistentDataPath(dir.path().string());
    // Drops any record left by an earlier test, so that the next Instance call loads from the
    // asset.
    GameSettings::Replace(nullptr);
    // The hook captures this fixture, so TearDown has to remove it before the object is destroyed.
    game::CoreDialogs::SetPopDialog([this](const std::string& text, std::function<void()>, std::function<void()>) {
      popups.push_back(text);
    });
  }
  void TearDown() override {
    EngineTest::TearDown();
    game::CoreDialogs::SetPopDialog(nullptr);
    game::BuiltinResources::SetAssetRoot("");
    GameSettings::Replace(nullptr);
    game::DebugConsole::Reset();
    engine::Input::Reset();
    engine::Screen::Reset();
    engine::SaveFile::CloseDefault();
    engine::Application::Reset();
  }
  engine::testing::TempDir dir;
  std::vector<std::string> popups;
};

TEST_F(GameSettingsTest, TheShippedAssetLoadsAsTheDefaultWithTheNetworkCheckOff) {
  // The capture has to exist before the first Instance call, because only that call loads the
  // asset and writes the notice.
  engine::LogCapture log;
  GameSettings* s = GameSettings::Instance();
  ASSERT_TRUE(s);
  EXPECT_TRUE(log.Contains("使用默认配置文件"));
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
  EXPECT_FALSE(log.Contains("unknown field"));  // every name in the asset is a field
  EXPECT_FALSE(s->NTP_CHECK_ENABLE);
  EXPECT_EQ(s->NTP_SERVER_URL_LIST.size(), 3u);
  // Videos are simulated in the shipped build; the cloud cap and the request log keep their values.
  EXPECT_EQ(s->AdShowType, game::AD_SHOW_TYPE::Simulation);
  // 8 << 20 is 8,388,608 bytes, or 8 MiB.
  EXPECT_EQ(s->CLOUD_SAVE_MAX_BYTES, 8 << 20);
  EXPECT_FALSE(s->NET_DEBUG_LOG);
  // No game server ships: an address guessed on the player's machine would answer the game.
  EXPECT_EQ(s->HttpTestUrl, "");
  EXPECT_EQ(s->HttpFormalUrl, "");
  // A player build: no GM tools and no internal-test notice at start, and no permission service.
  EXPECT_FALSE(s->GM_TOOL_ENBALE);
  EXPECT_EQ(s->GM_PERMISSION_URL, "");
  EXPECT_EQ(GameSettings::Instance(), s);  // loaded once
  // The asset names every field of the record.
  std::ifstream in(game::BuiltinResources::AssetRoot() + "/GameSettingsObject.json");
  // The file is parsed again on its own to count its names. Together with the absence of "unknown
  // field" above, this catches a field added to the record but not to the asset, provided the
  // number here is kept up to date.
  const auto doc = nlohmann::json::parse(in);
  EXPECT_EQ(doc.size(), 62u);
}

TEST_F(GameSettingsTest, TheAndroidAssetComesFirstAndMissingAssetsAreRetried) {
  // The temp folder holds no asset yet, so the first load must fail.
  game::BuiltinResources::SetAssetRoot(dir.path().string());
  engine::LogCapture log;
  EXPECT_EQ(GameSettings::Instance(), nullptr);
  EXPECT_TRUE(log.Contains("游戏设置文件不存在"));
  std::ofstream(dir.path() / "GameSetingsObjectAndroid.json") << R"({"GAME_FRAME": 45})";
  log.Clear();
  // The earlier null was not remembered: once the file exists, the next call loads it without any
  // reset.
  ASSERT_TRUE(GameSettings::Instance());
  EXPECT_EQ(GameSettings::Instance()->GAME_FRAME, 45);
  EXPECT_FALSE(log.Contains("使用默认配置文件"));
}

TEST_F(GameSettingsTest, InitAppliesTheSettingsToTheEngine) {
  auto* debugInfo = engine::GameObject::Create("DebugInfo");
  auto* fps = engine::GameObject::Create("Fps", debugInfo->transform());
  // Starts inactive, so finding it active later proves that Init switched it on.
  fps->SetActive(false);
  auto s = std::make_unique<GameSettings>();
  s->GAME_FRAME = 30;
  s->LOG_TYPE = engine::LogType::Warning;
  s->SHOW_FPS = true;
  s->GM_TOOL_ENBALE = false;
  s->DefaultABTestGroup = ABTestGroup::Test_2;
  // The pointer is taken before the move. Replace then owns the record, and the pointer stays good
  // until the next Replace.
  GameSettings* settings = s.get();
  GameSettings::Replace(std::move(s));
  settings->Init();
  EXPECT_EQ(engine::Application::targetFrameRate(), 30);
  EXPECT_FALSE(engine::Input::multiTouchEnabled());
  EXPECT_TRUE(engine::Screen::neverSleep());
  EXPECT_TRUE(engine::Log::Enabled());
  EXPECT_EQ(engine::Log::Filter(), engine::LogType::Warning);
  EXPECT_TRUE(game::DebugConsole::IsStarted());
  EXPECT_TRUE(fps->activeSelf());
  EXPECT_TRUE(popups.empty());  // no GM check
  EXPECT_EQ(ABTestManager::Instance().mABTestConfig, ABTestGroup::Test_2);

  settings->SetFPSEnable(false);
  EXPECT_FALSE(fps->activeSelf());
  // Switching off ignores the level passed along, so the stored Warning survives; the level counts
  // only when switching on, as the next call shows.
  settings->SetLogEnable(false, engine::LogType::Error);
  EXPECT_FALSE(engine::Log::Enabled());
  EXPECT_EQ(settings->LOG_TYPE, engine::LogType::Warning);  // unchanged when switching off
  settings->SetLogEnable(true, engine::LogType::Error);
  EXPECT_EQ(engine::Log::Filter(), engine::LogType::Error);
  // The log settings are static, so the Error filter would otherwise carry over into later tests.
  engine::Log::ResetDefaults();
}

TEST_F(GameSettingsTest, TheGMBuildWipesTheStoreOnceItsHoursHavePassed) {
  // Read once and later compared for equality with the stored stamp, which relies on the engine
  // clock standing still while no step is made.
  const int64_t now = engine::Clock::UtcNowUnixMs();
  const int64_t hour = 3'600'000;
  struct Case {
    const char* what;
    int32_t clearHours;
    std::optional<std::string> stored;
    bool wiped;
    std::string popup;
    bool stamped;
  };
  const std::string warn = "当前版本为内部测试版本，<color=red>不可作为上线版本!!!</color>";
  const std::string timed = warn + "(24小时<color=red>定时清档</color>)";
  const std::string wipe = "当前版本为内部测试版本，<color=red>不可作为上线版本</color>!!!已达清档时间，<color=red>存档已被清除</color>)";
  // The limit of 24 h is 86,400,000 ms. A stamp 25 h old (90,000,000 ms) is past it and wipes the
  // store; 23 h (82,800,000 ms) is not. A missing, zero or unreadable stamp counts as a first
  // start, so the player's data is kept and a new stamp is set. With 0 hours there is no timed
  // wipe, and the old stamp stays untouched.
  const Case cases[] = {
      {"25 h ago", 24, std::to_string(now - 25 * hour), true, wipe, true},
      {"23 h ago", 24, std::to_string(now - 23 * hour), false, timed, true},
      {"first start", 24, std::nullopt, false, timed, true},
      {"stored 0", 24, "0", false, timed, true},
      {"not a number", 24, "abc", false, timed, true},
      {"no timed wipe", 0, std::to_string(now - 25 * hour), false, warn, false},
  };
  for (const Case& c : cases) {
    // Clears the stamp and save data of the previous case, which would otherwise decide the result
    // of this one.
    PlayerPrefsEx::DeleteAll();
    popups.clear();
    PlayerPrefsEx::SetString("KEY_USER_SAVE_DATA_MANTIS", "player");
    if (c.stored) PlayerPrefsEx::SetString(GameSettings::GMLastLoginTimeKey, *c.stored);
    GameSettings s;
    s.GM_TOOL_CLEAR_TIME = c.clearHours;
    s.CheckGM();
    // The player key stands for the whole store: it must be gone after a wipe and still be there
    // in the other cases.
    EXPECT_EQ(PlayerPrefsEx::HasKey("KEY_USER_SAVE_DATA_MANTIS"), !c.wiped) << c.what;
    EXPECT_EQ(popups, std::vector<std::string>{c.popup}) << c.what;
    // The stamp must also be present after a wipe, so it has to be written after the store is
    // cleared; otherwise the next start would look like a first one.
    if (c.stamped) EXPECT_EQ(PlayerPrefsEx::GetString(GameSettings::GMLastLoginTimeKey), std::to_string(now)) << c.what;
    else EXPECT_EQ(PlayerPrefsEx::GetString(GameSettings::GMLastLoginTimeKey), *c.stored) << c.what;
  }
}

TEST_F(GameSettingsTest, TheGMPopupReachesTheDialogManagerOnceItsHookIsInstalled) {
  // Takes the place of the recording hook from SetUp, so the text is looked for in the log and not
  // in popups.
  game::InstallCoreDialogHooks();
  engine::LogCapture log;
  GameSettings s;
  s.CheckGM();
  EXPECT_TRUE(log.Contains("不可作为上线版本"));
}

TEST(ABTest, GroupPicksTheTablesFolder) {
  ABTestManager ab;
  EXPECT_EQ(ab.GetStaticDataPath(), "CSV");
  engine::LogCapture log;
  ab.Init(ABTestGroup::Test_3);
  EXPECT_TRUE(log.Contains("【ABTestManager】初始化：Test_3"));
  EXPECT_EQ(ab.GetStaticDataPath(), "CSV_Test_3");
  // Values outside the known groups, above or below, use the default folder instead of building a
  // path from the number.
  ab.mABTestConfig = static_cast<ABTestGroup>(6);
  EXPECT_EQ(ab.GetStaticDataPath(), "CSV");
  ab.mABTestConfig = static_cast<ABTestGroup>(-1);
  EXPECT_EQ(ab.GetStaticDataPath(), "CSV");
}

// SetTestGroup consults the current settings record, so the test installs one. It uses its own
// ABTestManager to leave the shared instance alone.
TEST(ABTest, SetTestGroupNeedsTheSwitch) {
  auto s = std::make_unique<GameSettings>();
  GameSettings* settings = s.get();
  GameSettings::Replace(std::move(s));
  ABTestManager ab;
  engine::LogCapture log;
  ab.SetTestGroup(ABTestGroup::Test_1);
  EXPECT_TRUE(log.Contains("AB测试未启用"));
  EXPECT_EQ(ab.mABTestConfig, ABTestGroup::Default);
  // Changing the installed record through the kept pointer takes effect at once, without another
  // Replace.
  settings->ABTestEnable = true;
  ab.SetTestGroup(ABTestGroup::Test_1);
  EXPECT_EQ(ab.mABTestConfig, ABTestGroup::Test_1);
  EXPECT_TRUE(log.Contains("【ABTestManager】设置测试组：Test_1"));
  // There is no fixture here to clean up, so the test removes its record itself.
  GameSettings::Replace(nullptr);
}

}  // namespace
