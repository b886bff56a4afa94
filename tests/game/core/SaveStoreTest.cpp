/*
 * Checks that saved values survive a write, a close and a reopen, and that the game asks for a
 * save at the right moments. The first fixture points the persistent data path at a temporary
 * directory, so closing the default save file makes the next access read it from disk again. The
 * second runs fixed-length frames against the save timer, the focus change and the quit event.
 * Both work on global engine state, which is why the order of set-up and tear-down matters.
 */
#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/backend/headless/EngineTest.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/save/SaveFile.hpp"
#include "game/core/CommonEvent.hpp"
#include "game/core/Constant.hpp"
#include "game/core/MessageManager.hpp"
#include "game/core/PlayerPrefsEx.hpp"
#include "game/core/SaveDataManager.hpp"
#include "tests/engine/save/TempDir.hpp"

namespace savestore_test {
struct Nest {
  int64_t uid = 0;
  float speed = 0;
  std::optional<std::string> des;
  engine::OrderedMap<int32_t, std::string> slots;
};
MANTIS_SAVE_FIELDS(Nest, uid, speed, des, slots)
}  // namespace savestore_test

namespace {
using game::PlayerPrefsEx;
namespace fs = std::filesystem;

// Keeps the engine time of each message rather than a bare count, so the list's size tells how
// many saves came and its entries tell when.
struct RouteCounter : game::IMessageHandler {
  std::vector<double> at;
  void MessageCallbackHandler(const std::string&, const std::any&) override { at.push_back(engine::Time::time()); }
};

class SaveStoreTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Application::SetPersistentDataPath(dir.path().string());
  }
  // The default file is closed while its directory still exists, since dir is a member and
  // outlives TearDown.
  void TearDown() override {
    EngineTest::TearDown();
    engine::SaveFile::CloseDefault();
    engine::Application::Reset();
  }
  fs::path SaveFilePath() const { return dir.path() / engine::SaveFile::kDefaultFileName; }
  engine::testing::TempDir dir;
};

TEST_F(SaveStoreTest, ValuesOfEveryKindReadBackEqualAndAbsentKeysGiveTheDefault) {
  EXPECT_EQ(PlayerPrefsEx::GetString("x", "d"), "d");
  EXPECT_EQ(PlayerPrefsEx::GetInt("n", 7), 7);
  EXPECT_EQ(PlayerPrefsEx::GetFloat("f", 1.5f), 1.5f);
  EXPECT_FALSE(PlayerPrefsEx::GetObject<savestore_test::Nest>(game::Constant::KEY_USER_SAVE_DATA));
  EXPECT_FALSE(PlayerPrefsEx::HasKey("x"));

  PlayerPrefsEx::SetString("x", "v");
  PlayerPrefsEx::SetString(game::Constant::KEY_BING_ACCOUNT_TYPES, "[\"facebook\"]");
  PlayerPrefsEx::SetInt(game::Constant::KEY_GM_OFFLINE_TIME, -3600);
  PlayerPrefsEx::SetFloat("f", 7.7000003f);
  savestore_test::Nest nest{-7617836570673676288, 0.1f, std::nullopt, {}};
  // Inserted as 3 and then 1, so a map sorted by key would put 1 first and fail the order check
  // below.
  nest.slots[3] = "c";
  nest.slots[1] = "a";
  PlayerPrefsEx::SetObject(game::Constant::KEY_USER_SAVE_DATA, nest);
  PlayerPrefsEx::SetObject(game::Constant::KEY_USED_GIFT_CODE_LIST, std::vector<std::string>{"A1", "螳螂"});
  PlayerPrefsEx::SetObject("REFLASH_DATA_KEY", std::map<std::string, std::string>{{"k", "1"}});

  // Round 0 reads through the store that did the writing and round 1 through one opened after the
  // close, so a value held only in memory fails the second time.
  for (int reopen = 0; reopen < 2; ++reopen) {
    EXPECT_EQ(PlayerPrefsEx::GetString("x", "d"), "v");
    EXPECT_EQ(PlayerPrefsEx::GetObject<std::string>(game::Constant::KEY_BING_ACCOUNT_TYPES), "[\"facebook\"]");
    EXPECT_EQ(PlayerPrefsEx::GetInt(game::Constant::KEY_GM_OFFLINE_TIME, 0), -3600);
    // Comparing bits demands the very same float back, with no rounding on the way.
    EXPECT_EQ(std::bit_cast<uint32_t>(PlayerPrefsEx::GetFloat("f", 0)), std::bit_cast<uint32_t>(7.7000003f));
    auto back = PlayerPrefsEx::GetObject<savestore_test::Nest>(game::Constant::KEY_USER_SAVE_DATA);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->uid, nest.uid);
    EXPECT_EQ(back->speed, 0.1f);
    EXPECT_FALSE(back->des.has_value());
    EXPECT_EQ(back->slots.begin()->first, 3);  // insertion order kept
    EXPECT_EQ((PlayerPrefsEx::GetObject<std::vector<std::string>>(game::Constant::KEY_USED_GIFT_CODE_LIST)),
              (std::vector<std::string>{"A1", "螳螂"}));
    EXPECT_EQ((PlayerPrefsEx::GetObject<std::map<std::string, std::string>>("REFLASH_DATA_KEY"))->at("k"), "1");
    engine::SaveFile::CloseDefault();  // the second round reads the file from disk
  }
  PlayerPrefsEx::DeleteKey("x");
  EXPECT_FALSE(PlayerPrefsEx::HasKey("x"));
  EXPECT_EQ(PlayerPrefsEx::GetString("x", "d"), "d");
  // A record that does not decode is the library's error, passed on.
  EXPECT_THROW(PlayerPrefsEx::GetObject<savestore_test::Nest>(game::Constant::KEY_USED_GIFT_CODE_LIST),
               engine::SaveError);
}

TEST_F(SaveStoreTest, DeleteAllRemovesEveryKeyAndTheFileAndClearsThePreferenceStore) {
  // The second round writes no save file, so DeleteAll must clear the preference store even with
  // no file to remove.
  for (bool withFile : {true, false}) {
    engine::SaveFile::Preferences().SetInt("screen", 1);
    if (withFile) {
      PlayerPrefsEx::SetString("a", "1");
      PlayerPrefsEx::SetInt("b", 2);
      ASSERT_TRUE(fs::exists(SaveFilePath()));
    }
    PlayerPrefsEx::DeleteAll();
    EXPECT_FALSE(PlayerPrefsEx::HasKey("a"));
    EXPECT_FALSE(PlayerPrefsEx::HasKey("b"));
    EXPECT_FALSE(fs::exists(SaveFilePath())) << withFile;
    EXPECT_FALSE(engine::SaveFile::Preferences().HasKey("screen")) << withFile;
    engine::SaveFile::CloseDefault();
    EXPECT_FALSE(engine::SaveFile::Preferences().HasKey("screen")) << withFile;
    EXPECT_FALSE(PlayerPrefsEx::HasKey("a"));
  }
}

class SaveTriggerTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Frames of 0.5 s make 120 steps exactly 60 s, with no binary rounding in the sum. The maximum
    // delta of 1 s is above the frame length, so no frame is cut short.
    backend().SetFrameSeconds(0.5f);
    engine::Time::SetMaximumDeltaTime(1.f);
    game::MessageManager::Instance().AddListener(game::Constant::MSG_SAVE_DATA, &saves);
    auto* boot = engine::GameObject::Create("Boot");
    boot->AddComponent<game::CommonEvent>();
    boot->AddComponent<game::SaveDataManager>();
  }
  RouteCounter saves;
};

TEST_F(SaveTriggerTest, SavesEvery60sOfScaledTime) {
  Step(120);  // 60 s
  ASSERT_EQ(saves.at.size(), 1u);
  EXPECT_NEAR(saves.at[0], 60.0, 1e-6);  // the first frame of the component counts
  Step(120);
  EXPECT_EQ(saves.at.size(), 2u);
  engine::Time::SetTimeScale(0);
  // At normal speed 400 frames are 200 s, enough for three more saves if the timer ignored the
  // time scale.
  Step(400);
  EXPECT_EQ(saves.at.size(), 2u);
}

TEST_F(SaveTriggerTest, LosingFocusSavesAtOnceWithoutRestartingTheTimer) {
  Step(60);  // 30 s
  engine::Application::NotifyFocus(false);
  ASSERT_EQ(saves.at.size(), 1u);
  engine::Application::NotifyFocus(true);
  EXPECT_EQ(saves.at.size(), 1u);
  game::MessageManager::Instance().EmitMessage(game::CommonEventType::COMMON_EVENT_TYPE_GAME_QUIT);
  EXPECT_EQ(saves.at.size(), 2u);
  // The frames now total 121, or 60.5 s, and the timer save falls on frame 120. Had the save at 30
  // s restarted the timer, the next would be due at 90 s and the list would still hold two.
  Step(61);
  ASSERT_EQ(saves.at.size(), 3u);
  EXPECT_NEAR(saves.at[2], 60.0, 1e-6);
}

}  // namespace
