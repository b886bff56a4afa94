// The player record in real save files: a damaged copy that still parses never loads as the
// player, and of two good copies the later one loads.
#include <regex>

#include "ModelFixture.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Log.hpp"
#include "game/core/Constant.hpp"
#include "game/model/RecordCheck.hpp"
#include "tests/engine/save/FileText.hpp"

namespace game::testing {
namespace {

namespace fs = std::filesystem;

using engine::testing::ReadFileText;
using engine::testing::WriteFileText;

class RecordDamageTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    engine::Clock::SetSource(clock);
    InstallRecordCheck();
    SetStandardTables();
    Load();
    GameSettings::Instance()->GAME_GUIDE_OFF = true;
  }
  void TearDown() override {
    engine::SaveFile::SetEntryCheck(std::string(Constant::KEY_USER_SAVE_DATA), {});
    engine::Clock::SetSource(nullptr);
    ModelTest::TearDown();
  }
  fs::path file() const { return dir / "save.json"; }
  fs::path bak() const { return dir / "save.json.bak"; }

  // Two saves a minute apart: the backup holds 777 gold, the current file 888.
  void SaveTwice() {
    UserModel* u = UserModel::Instance();
    for (int64_t gold : {777, 888}) {
      u->mProps[std::string(Constant::Gold_ID)] = gold;
      u->mDataIsChanged = true;
      u->SaveData();
      clock->AdvanceMs(60'000);
    }
    mantises = u->mMyMantisInfos.size();
    ASSERT_GT(mantises, 0u);
  }
  // A new process: the store and the player read again from disk.
  UserModel* Relaunch() {
    engine::SaveFile::CloseDefault();
    UserModel::ResetForTests();
    UserModel::OnCloudRestoreFinished();
    return UserModel::Instance();
  }

  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
  size_t mantises = 0;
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
    engine::SaveFile::Default().DeleteFile();
    SaveTwice();
    std::string text = ReadFileText(file());
    if (c.olderFile) text = std::regex_replace(text, std::regex(R"("checksum":"[0-9a-f]{16}",)"), "");
    const size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, c.from.size(), c.to);
    WriteFileText(file(), text);

    engine::LogCapture log;
    UserModel* u = Relaunch();
    EXPECT_EQ(u->GetPropCount(std::string(Constant::Gold_ID)), 777);
    EXPECT_EQ(u->mMyMantisInfos.size(), mantises);
    EXPECT_TRUE(engine::SaveFile::Default().loadReport().fromBackup);
    ASSERT_EQ(engine::SaveFile::Default().loadReport().movedAside.size(), 1u);
    EXPECT_EQ(ReadFileText(engine::SaveFile::Default().loadReport().movedAside[0]), text);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
  }
}

TEST_F(RecordDamageTest, AnOlderCurrentCopyGivesWayToALaterBackupThatStaysTheBackup) {
  SaveTwice();
  const std::string older = ReadFileText(bak()), later = ReadFileText(file());
  WriteFileText(file(), older);
  WriteFileText(bak(), later);

  UserModel* u = Relaunch();
  EXPECT_EQ(u->GetPropCount(std::string(Constant::Gold_ID)), 888);
  u->mDataIsChanged = true;
  u->SaveData();
  EXPECT_EQ(ReadFileText(bak()), later);
  EXPECT_EQ(Relaunch()->GetPropCount(std::string(Constant::Gold_ID)), 888);
}

}  // namespace game::testing
