/*
 * Checks when the daily store is emptied, what it keeps and when it saves. ReflashDataManager
 * holds a map of texts, writes it to the saved preferences when a value is set, and compares the
 * current time with the latest time seen; a later UTC+8 date clears both copies and sends a
 * message, which the fixture counts. The real components run on a fake clock and a temporary save
 * folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/backend/headless/EngineTest.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/save/SaveFile.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/MessageManager.hpp"
#include "game/core/PlayerPrefsEx.hpp"
#include "game/core/ReflashDataManager.hpp"
#include "game/core/Utils.hpp"
#include "game/core/WorldTimeManager.hpp"
#include "tests/engine/save/TempDir.hpp"

namespace {
using game::PlayerPrefsEx;
using game::ReflashDataManager;
using Map = std::map<std::string, std::string>;

struct RouteCounter : game::IMessageHandler {
  int count = 0;
  void MessageCallbackHandler(const std::string&, const std::any&) override { ++count; }
};

// Civil time read with offset 0, in milliseconds; 16:00 UTC is midnight in UTC+8.
int64_t UtcMs(int y, int mo, int d, int h, int mi, int s) {
  return game::Utils::DateTimeToTimestamp(game::DateTime::FromCivil(y, mo, d, h, mi, s), 0);
}

class ReflashDataTest : public engine::EngineTest {
 protected:
  // The save path and the settings are put in place before the components are added, as these may
  // read them on start; the Step starts them.
  void SetUp() override {
    EngineTest::SetUp();
    engine::Application::SetPersistentDataPath(dir.path().string());
    auto s = std::make_unique<game::GameSettings>();
    s->NTP_CHECK_ENABLE = false;  // the device clock counts as safe
    s->GM_TOOL_ENBALE = false;
    settings = s.get();
    game::GameSettings::Replace(std::move(s));
    auto* boot = engine::GameObject::Create("Boot");
    clock_ = boot->AddComponent<game::WorldTimeManager>();
    store = boot->AddComponent<ReflashDataManager>();
    Step();
    game::MessageManager::Instance().AddListener(game::CommonEventType::COMMON_EVENT_REFLASH_DATA, &resets);
  }
  // The engine goes first, while its settings still exist. IsDeleteSaveData is static and would
  // carry over to the next test, and the save file is closed before dir, a member, goes away.
  void TearDown() override {
    EngineTest::TearDown();
    ReflashDataManager::IsDeleteSaveData = nullptr;
    game::GameSettings::Replace(nullptr);
    engine::SaveFile::CloseDefault();
    engine::Application::Reset();
  }
  engine::testing::TempDir dir;
  // Borrowed: GameSettings owns the object after Replace, and the pointer is stale once TearDown
  // replaces it.
  game::GameSettings* settings = nullptr;
  game::WorldTimeManager* clock_ = nullptr;
  ReflashDataManager* store = nullptr;
  RouteCounter resets;
};

TEST_F(ReflashDataTest, ANewUtcPlus8DateEmptiesTheStoreOnce) {
  EXPECT_EQ(ReflashDataManager::Instance, store);
  struct Case {
    const char* what;
    int64_t first, second;
    bool reset;
  };
  // The second case crosses midnight UTC but runs from 00:00:00 to 23:59:59 on 2 March in UTC+8,
  // so nothing is cleared.
  const Case cases[] = {
      {"15:59:59 to 16:00:00 UTC", UtcMs(2026, 3, 1, 15, 59, 59), UtcMs(2026, 3, 1, 16, 0, 0), true},
      {"same UTC+8 date", UtcMs(2026, 3, 1, 16, 0, 0), UtcMs(2026, 3, 2, 15, 59, 59), false},
      {"clock back a day", UtcMs(2026, 3, 2, 17, 0, 0), UtcMs(2026, 3, 1, 17, 0, 0), false},
  };
  for (const Case& c : cases) {
    // The cases share one fixture, so saved and counted traces of the last one go first; datas is
    // cleared at the end of the loop because DeleteAll leaves the map in memory.
    PlayerPrefsEx::DeleteAll();
    resets.count = 0;
    clock().SetUnixMs(c.first);
    store->CkeckReflash();  // the first check never resets
    EXPECT_EQ(PlayerPrefsEx::GetString(ReflashDataManager::LASH_LOGIN_TIME_KYE), std::to_string(c.first));
    store->SetInt("count", 3);
    ASSERT_TRUE(PlayerPrefsEx::HasKey(ReflashDataManager::REFLASH_DATA_KEY));
    clock().SetUnixMs(c.second);
    store->CkeckReflash();
    EXPECT_EQ(resets.count, c.reset ? 1 : 0) << c.what;
    EXPECT_EQ(store->datas.empty(), c.reset) << c.what;
    EXPECT_EQ(PlayerPrefsEx::HasKey(ReflashDataManager::REFLASH_DATA_KEY), !c.reset) << c.what;
    // The latest time seen is kept.
    EXPECT_EQ(PlayerPrefsEx::GetString(ReflashDataManager::LASH_LOGIN_TIME_KYE),
              std::to_string(std::max(c.first, c.second)));
    store->datas.clear();
  }
}

TEST_F(ReflashDataTest, AClockSetBackStartsNoDayUntilItPassesTheLatestTimeSeen) {
  PlayerPrefsEx::DeleteAll();
  resets.count = 0;
  clock().SetUnixMs(UtcMs(2026, 3, 2, 17, 0, 0));
  store->CkeckReflash();
  store->SetInt("count", 3);
  // Had the earlier time replaced the stored one, the return to 2 March 18:00 UTC would look like
  // a new day and wipe the count.
  for (int64_t at : {UtcMs(2026, 3, 1, 17, 0, 0), UtcMs(2026, 3, 2, 18, 0, 0)}) {  // a day back, then today
    clock().SetUnixMs(at);
    store->CkeckReflash();
  }
  EXPECT_EQ(resets.count, 0);
  EXPECT_EQ(store->GetInt("count"), 3);
  clock().SetUnixMs(UtcMs(2026, 3, 3, 16, 0, 0));  // the next day
  store->CkeckReflash();
  EXPECT_EQ(resets.count, 1);
}

TEST_F(ReflashDataTest, ValuesAreTextsAndEverySetIsSaved) {
  store->SetBool("flag", true);
  store->SetInt("n", -12);
  store->SetString("s", "螳螂");
  EXPECT_TRUE(store->GetBool("flag"));
  EXPECT_EQ(store->GetInt("n"), -12);
  EXPECT_EQ(store->GetString("s"), "螳螂");
  EXPECT_EQ(store->GetInt("absent"), 0);
  EXPECT_FALSE(store->GetBool("absent"));
  EXPECT_FALSE(store->GetString("absent"));
  // An absent key gives 0, but text that is no number throws.
  EXPECT_THROW(store->GetInt("s"), game::FormatError);
  EXPECT_EQ((PlayerPrefsEx::GetObject<Map>(ReflashDataManager::REFLASH_DATA_KEY)),
            (Map{{"flag", "1"}, {"n", "-12"}, {"s", "螳螂"}}));
  // While the save is being wiped the map changes in memory only.
  ReflashDataManager::IsDeleteSaveData = [] { return true; };
  store->SetBool("flag", false);
  EXPECT_FALSE(store->GetBool("flag"));
  EXPECT_EQ(PlayerPrefsEx::GetObject<Map>(ReflashDataManager::REFLASH_DATA_KEY)->at("flag"), "1");
}

TEST_F(ReflashDataTest, InitLoadsTheSavedMapAndChecksEveryMinuteWhileTheClockIsSafe) {
  PlayerPrefsEx::SetObject(ReflashDataManager::REFLASH_DATA_KEY, Map{{"k", "v"}});
  const int64_t day1 = UtcMs(2026, 3, 1, 15, 59, 30);
  // One second earlier on the same date, so Init loads the map without clearing it.
  PlayerPrefsEx::SetString(ReflashDataManager::LASH_LOGIN_TIME_KYE, std::to_string(day1 - 1000));
  clock().SetUnixMs(day1);
  store->Init();
  EXPECT_EQ(store->GetString("k"), "v");
  EXPECT_EQ(resets.count, 0);
  // An untrusted clock defers the check.
  settings->NTP_CHECK_ENABLE = true;
  // With NTP checking on, this flag set to true is what holds the check back; setting it to false
  // below lets it through.
  clock_->mIsNTPEnable = true;
  clock().SetUnixMs(UtcMs(2026, 3, 1, 16, 0, 30));
  // One-second frames, with the cap set to match, make Step(60) a full minute and so one check
  // period.
  backend().SetFrameSeconds(1.f);
  engine::Time::SetMaximumDeltaTime(1.f);
  Step(60);
  EXPECT_EQ(resets.count, 0);
  clock_->mIsNTPEnable = false;
  Step(60);
  EXPECT_EQ(resets.count, 1);
  EXPECT_FALSE(store->GetString("k"));
}

}  // namespace
