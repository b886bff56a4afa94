// The player record in real save files: a damaged copy that still parses never loads as the
// player, and of two good copies the later one loads.
#include <regex>

#include "ModelFixture.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Log.hpp"
#include "game/core/Constant.hpp"
#include "game/core/CoreDialogs.hpp"
#include "game/core/PlayerPrefsEx.hpp"
#include "game/model/RecordCheck.hpp"
#include "tests/engine/save/FileText.hpp"

namespace game::testing {
namespace {

namespace fs = std::filesystem;

using engine::testing::ReadFileText;
using engine::testing::Resum;
using engine::testing::WriteFileText;

// Runs the player model against real files in the temporary folder: save twice, change the files
// on disk, relaunch, then see which copy was loaded and what was moved aside. A manual clock sets
// the save times, and dialog texts are collected instead of shown.
class RecordDamageTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    engine::Clock::SetSource(clock);
    // Registers the check the store runs on the player's entry; TearDown takes it out again by
    // setting an empty one for the same key.
    InstallRecordCheck();
    SetStandardTables();
    Load();
    GameSettings::Instance()->GAME_GUIDE_OFF = true;
    PlayerPrefsEx::ResetForTests();
    CoreDialogs::SetPopDialog([this](const std::string& text, auto, auto) { notices.push_back(text); });
  }
  void TearDown() override {
    // The dialog hook captures this fixture, so it is removed before the object can go away.
    CoreDialogs::SetPopDialog({});
    PlayerPrefsEx::ResetForTests();
    engine::SaveFile::SetEntryCheck(std::string(Constant::KEY_USER_SAVE_DATA), {});
    engine::Clock::SetSource(nullptr);
    ModelTest::TearDown();
  }
  // Must match the name the default store uses under the folder given to Application in
  // ModelTest::SetUp.
  fs::path file() const { return dir / "save.json"; }
  fs::path bak() const { return dir / "save.json.bak"; }

  // Two saves a minute apart: the backup holds 777 gold, the current file 888.
  void SaveTwice() {
    UserModel* u = UserModel::Instance();
    for (int64_t gold : {777, 888}) {
      u->mProps[std::string(Constant::Gold_ID)] = gold;
      // The gold is written straight into mProps, so the changed flag is raised by hand.
      u->mDataIsChanged = true;
      u->SaveData();
      // The minute between saves gives the two copies different times, so one of them counts as
      // later.
      clock->AdvanceMs(60'000);
    }
    mantises = u->mMyMantisInfos.size();
    // A failed ASSERT in a helper leaves only the helper; the calling test would carry on.
    ASSERT_GT(mantises, 0u);
  }
  // A new process: the store and the player read again from disk.
  UserModel* Relaunch() {
    // The store is closed first, so the next access opens the files again instead of using what is
    // in memory. UserModel pointers taken before this call must not be used afterwards.
    engine::SaveFile::CloseDefault();
    UserModel::ResetForTests();
    UserModel::OnCloudRestoreFinished();
    return UserModel::Instance();
  }

  // The file's record with one edit the checksum is made to match.
  static std::string Edited(const fs::path& p, const std::string& from, const std::string& to) {
    // Replaces the first match only and returns an empty string when there is none. With the
    // checksum made to match, damage has to be noticed by reading the record itself.
    std::string text = ReadFileText(p);
    const size_t at = text.find(from);
    if (at == std::string::npos) return {};
    return Resum(text.replace(at, from.size(), to));
  }

  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  size_t mantises = 0;
  std::vector<std::string> notices;
};

}  // namespace

TEST_F(RecordDamageTest, ADamagedCurrentCopyIsSetAsideAndTheBackupLoads) {
  struct Case {
    const char* what;
    std::string from, to;
    bool olderFile;  // written without the checksum, as before it existed
  } cases[] = {
      {"a member name, no checksum", "\"mProps\"", "\"mPrzps\"", true},
      {"the mantis list's name, no checksum", "\"mMyMantisInfos\"", "\"mMyMantisInfxs\"", true},
      {"the entry key", "\"KEY_USER_SAVE_DATA_MANTIS\"", "\"KEY_USER_SAVE_DATA_MANTIX\"", false},
      {"a gold digit", "[\"Gold\",888]", "[\"Gold\",889]", false},
      {"a member name", "\"mProps\"", "\"mPrzps\"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts each case without the files of the previous one; SaveTwice then writes both copies
    // anew.
    engine::SaveFile::Default().DeleteFile();
    SaveTwice();
    std::string text = ReadFileText(file());
    // Removes the checksum field, so the first two cases can only be caught by the record's
    // content.
    if (c.olderFile) text = std::regex_replace(text, std::regex(R"("checksum":"[0-9a-f]{16}",)"), "");
    const size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, c.from.size(), c.to);
    // The checksum is not recomputed, so in the last three cases it no longer fits the text.
    WriteFileText(file(), text);

    engine::LogCapture log;
    UserModel* u = Relaunch();
    EXPECT_EQ(u->GetPropCount(std::string(Constant::Gold_ID)), 777);
    EXPECT_EQ(u->mMyMantisInfos.size(), mantises);
    EXPECT_TRUE(engine::SaveFile::Default().loadReport().fromBackup);
    ASSERT_EQ(engine::SaveFile::Default().loadReport().movedAside.size(), 1u);
    // The damaged copy is kept byte for byte. The log capture starts after the saves, so the
    // single error counted below comes from the relaunch.
    EXPECT_EQ(ReadFileText(engine::SaveFile::Default().loadReport().movedAside[0]), text);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
  }
}

TEST_F(RecordDamageTest, AnOlderCurrentCopyGivesWayToALaterBackupThatStaysTheBackup) {
  SaveTwice();
  const std::string older = ReadFileText(bak()), later = ReadFileText(file());
  // Swaps the copies: the current file now holds 777 and the backup 888.
  WriteFileText(file(), older);
  WriteFileText(bak(), later);

  UserModel* u = Relaunch();
  EXPECT_EQ(u->GetPropCount(std::string(Constant::Gold_ID)), 888);
  u->mDataIsChanged = true;
  u->SaveData();
  // An ordinary save would move the current file into the backup. Here that would put the older
  // 777 copy over the good one, so the backup has to stay unchanged.
  EXPECT_EQ(ReadFileText(bak()), later);
  EXPECT_EQ(Relaunch()->GetPropCount(std::string(Constant::Gold_ID)), 888);
}

TEST_F(RecordDamageTest, ARecordThatDoesNotDecodeCostsItsCopyAndNeverTheBackup) {
  struct Case {
    const char* what;
    std::string from, to;
  } cases[] = {
      {"gold beyond any count", "[\"Gold\",888]", "[\"Gold\",1e30]"},
      {"the record's key renamed", "\"KEY_USER_SAVE_DATA_MANTIS\"", "\"KEY_USER_SAVE_DATA_MANTIX\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::SaveFile::Default().DeleteFile();
    SaveTwice();
    const std::string text = Edited(file(), c.from, c.to), backup = ReadFileText(bak());
    ASSERT_FALSE(text.empty());
    WriteFileText(file(), text);

    UserModel* u = Relaunch();
    EXPECT_EQ(u->GetPropCount(std::string(Constant::Gold_ID)), 777);
    EXPECT_EQ(u->mMyMantisInfos.size(), mantises);
    ASSERT_EQ(engine::SaveFile::Default().loadReport().movedAside.size(), 1u);
    EXPECT_EQ(ReadFileText(engine::SaveFile::Default().loadReport().movedAside[0]), text);
    u->mDataIsChanged = true;
    u->SaveData();
    // Saving after a start from the backup must leave that backup as it was, since it is the only
    // copy known to load.
    EXPECT_EQ(ReadFileText(bak()), backup);
    EXPECT_EQ(Relaunch()->GetPropCount(std::string(Constant::Gold_ID)), 777);
    EXPECT_TRUE(notices.empty());
  }
}

TEST_F(RecordDamageTest, BothRecordsUnreadableStartAfreshKeepBothAndTellThePlayer) {
  SaveTwice();
  for (const fs::path& p : {file(), bak()}) {
    // The two files hold different amounts, so each needs its own text to search for.
    const std::string gold = p == file() ? "[\"Gold\",888]" : "[\"Gold\",777]";
    WriteFileText(p, Edited(p, gold, "[\"Gold\",1e30]"));
  }
  UserModel* u = Relaunch();
  // Neither saved amount can be read, so the player starts anew, and both files are still kept
  // aside.
  EXPECT_NE(u->GetPropCount(std::string(Constant::Gold_ID)), 777);
  EXPECT_EQ(engine::SaveFile::Default().loadReport().movedAside.size(), 2u);
  EXPECT_EQ(notices, std::vector<std::string>{PlayerPrefsEx::kStartedAfreshNotice});
}

TEST_F(RecordDamageTest, AnExistingPlayerIsToldOnceThatTheRecordCannotBeSaved) {
  SaveTwice();
  UserModel* u = Relaunch();
  for (int attempt = 0; attempt < 2; ++attempt) {
    // Saving writes to this temporary name first, and on Linux a write to /dev/full fails for lack
    // of space. create_symlink throws if the name exists, so the second round also relies on the
    // failed save having removed it.
    fs::create_symlink("/dev/full", dir / "save.json.tmp");  // a full disk
    u->mDataIsChanged = true;
    u->SaveData();
    // The flag stays raised after a failed save, so the change is still due to be written.
    EXPECT_TRUE(u->mDataIsChanged);
  }
  // Two failed saves, one notice.
  EXPECT_EQ(notices, std::vector<std::string>{PlayerPrefsEx::kCannotSaveNotice});
}

TEST_F(RecordDamageTest, ASecondCopyOfTheGameOnTheSameFolderSaysSoAndDoesNotSave) {
  SaveTwice();
  // The default store has to let go of the folder before another SaveFile can be the first one on
  // it.
  engine::SaveFile::CloseDefault();
  engine::SaveFile first(file());  // the copy that came first, and has written since
  first.SetString("KEY_LAST_LOGIN_TYPE", "guest");
  // Read after the first copy's own write, so any later difference would come from the second
  // copy.
  const std::string before = ReadFileText(file());
  UserModel* u = Relaunch();
  // The second copy can still read the record; only its saving is held back.
  EXPECT_EQ(u->GetPropCount(std::string(Constant::Gold_ID)), 888);
  u->mProps[std::string(Constant::Gold_ID)] = 999;
  u->mDataIsChanged = true;
  u->SaveData();
  EXPECT_EQ(ReadFileText(file()), before);
  EXPECT_EQ(notices, std::vector<std::string>{PlayerPrefsEx::kInUseNotice});
}

}  // namespace game::testing
