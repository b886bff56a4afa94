// The save file: values by key through a reopen, key listing and deletion, recovery.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>

#include "Records.hpp"
#include "TempDir.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/save/SaveFile.hpp"

using namespace engine;
using engine::testing::TempDir;
namespace fs = std::filesystem;

namespace {

// Checks SaveFile against real files in a temporary folder that each test gets for itself. Most
// tests set values through one SaveFile, then open another on the same path, so the second sees
// what reached the disk rather than the first one's memory. ReadText and WriteText go around the
// store to plant damaged bytes and to compare them afterwards. Three names in the folder matter:
// the current file, its backup and the temporary file used while writing.
std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// next line opens it. Existing content is replaced.
void WriteText(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }

// GoogleTest builds a new fixture for each test, so dir_ starts empty and file() names a path
// where nothing exists until a test writes it.
class SaveFileTest : public ::testing::Test {
 protected:
  fs::path file() const { return dir_ / "save.json"; }
  TempDir dir_;
};

}  // namespace

TEST_F(SaveFileTest, EveryKindReadsBackEqualAfterReopen) {
  savetest::Player player;
  player.mainTaskId = "";
  // Beyond 32 bits, so a narrowed integer anywhere on the way would show.
  player.props["Gold"] = -9'000'000'000LL;
  player.mantises[-3] = savetest::Mantis{-3, 1, 0.3f, savetest::Place::Hole, std::nullopt, {4}};
  {
    SaveFile s(file());
    s.SetString("KEY_LAST_LOGIN_TYPE", "did");
    s.SetString("empty", "");
    s.SetInt("KEY_GM_OFFLINE_TIME", std::numeric_limits<int32_t>::min());
    s.SetFloat("f", 0.1f);
    s.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    s.SetFloat("inf", -std::numeric_limits<float>::infinity());
    s.SetObject("KEY_USED_GIFT_CODE_LIST", std::vector<std::string>{"A1", "B2"});
    s.SetObject("REFLASH_DATA_KEY", std::map<std::string, std::string>{{"k", "v"}});
    s.SetObject("KEY_USER_SAVE_DATA_MANTIS", player);
  }
  SaveFile s(file());
  EXPECT_EQ(s.GetString("KEY_LAST_LOGIN_TYPE", "x"), "did");
  EXPECT_EQ(s.GetString("empty", "x"), "");
  EXPECT_EQ(s.GetInt("KEY_GM_OFFLINE_TIME", 1), std::numeric_limits<int32_t>::min());
  // Compares the bits, so even a last-digit rounding of 0.1f in the stored text fails.
  EXPECT_EQ(std::bit_cast<uint32_t>(s.GetFloat("f")), std::bit_cast<uint32_t>(0.1f));
  EXPECT_TRUE(std::isnan(s.GetFloat("nan")));
  EXPECT_EQ(s.GetFloat("inf"), -std::numeric_limits<float>::infinity());
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments;
  // the TextMap alias below avoids the same problem with its template comma.
  EXPECT_EQ(s.GetObject<std::vector<std::string>>("KEY_USED_GIFT_CODE_LIST"), (std::vector<std::string>{"A1", "B2"}));
  using TextMap = std::map<std::string, std::string>;
  EXPECT_EQ(s.GetObject<TextMap>("REFLASH_DATA_KEY")->at("k"), "v");
  EXPECT_EQ(s.GetObject<savetest::Player>("KEY_USER_SAVE_DATA_MANTIS"), player);
  EXPECT_FALSE(s.loadReport().fromBackup);
}

TEST_F(SaveFileTest, TextReadsAsTextObjectAndOtherKindsFallBack) {
  SaveFile s(file());
  // The text looks like a JSON array but must come back as the same characters, not parsed.
  s.SetString("KEY_BING_ACCOUNT_TYPES", "[\"did\"]");
  EXPECT_EQ(s.GetObject<std::string>("KEY_BING_ACCOUNT_TYPES"), "[\"did\"]");
  s.SetObject("asObject", std::string("t"));
  EXPECT_EQ(s.GetString("asObject"), "t");

  EXPECT_EQ(s.GetString("missing", "d"), "d");
  EXPECT_EQ(s.GetInt("missing", 7), 7);
  EXPECT_FALSE(s.GetObject<savetest::Player>("missing").has_value());

  s.SetInt("n", 5);
  // Capture starts after the missing-key reads, so the count of 3 covers just the three reads of a
  // wrong kind below.
  LogCapture log;
  EXPECT_EQ(s.GetString("n", "d"), "d");
  // The stored integer 5 is not converted to 5.0f; the default comes back.
  EXPECT_EQ(s.GetFloat("n", 2.f), 2.f);
  EXPECT_EQ(s.GetInt("KEY_BING_ACCOUNT_TYPES", -1), -1);
  EXPECT_EQ(log.Count(LogType::Warning), 3);
  // A stored value that does not decode as the asked type is an error, not an empty record.
  EXPECT_THROW(s.GetObject<savetest::Player>("n"), SaveError);
}

TEST_F(SaveFileTest, KeysDeleteKeyAndDeleteFile) {
  SaveFile s(file());
  EXPECT_FALSE(s.FileExists());
  s.SetInt("b", 1);
  s.SetString("a", "x");
  s.SetInt("c", 2);
  // Set in the order b, a, c, yet listed sorted.
  EXPECT_EQ(s.Keys(), (std::vector<std::string>{"a", "b", "c"}));
  s.DeleteKey("b");
  s.DeleteKey("never there");
  EXPECT_FALSE(s.HasKey("b"));
  EXPECT_EQ(SaveFile(file()).Keys(), (std::vector<std::string>{"a", "c"}));

  // The player's delete-everything: each key, then the file.
  for (const auto& k : s.Keys()) s.DeleteKey(k);
  // The backup has to go too: a store that finds no current file loads the backup, which would
  // bring deleted keys back.
  s.DeleteFile();
  EXPECT_FALSE(fs::exists(file()));
  EXPECT_FALSE(fs::exists(s.backupPath()));
  EXPECT_TRUE(s.Keys().empty());
  EXPECT_TRUE(SaveFile(file()).Keys().empty());
  s.SetInt("after", 3);  // the store keeps working
  EXPECT_EQ(SaveFile(file()).GetInt("after"), 3);
}

TEST_F(SaveFileTest, EachSetKeepsThePreviousFileAsBackup) {
  SaveFile s(file());
  s.SetInt("n", 1);
  s.SetInt("n", 2);
  // The backup is a complete save file, so it can be opened as a store itself. After setting 1 and
  // then 2 it holds 1.
  EXPECT_EQ(SaveFile(s.backupPath()).GetInt("n"), 1);
  EXPECT_EQ(SaveFile(file()).GetInt("n"), 2);
  EXPECT_FALSE(fs::exists(dir_ / "save.json.tmp"));
}

TEST_F(SaveFileTest, CorruptFileIsMovedAsideAndTheBackupLoads) {
  {
    SaveFile s(file());
    // Two sets are needed: the second turns the "old" file into the backup that every round below
    // recovers from.
    s.SetString("k", "old");
    s.SetString("k", "new");
  }
  const std::string garbage = "{\"format\":1,\"entries\":{\"k\":{\"t\":\"str";  // torn write
  // Four kinds of damage: cut-off JSON, an empty file, three zero bytes (the explicit length keeps
  // them from ending the string), and valid JSON whose entry claims an int but holds text.
  for (const std::string& bad : {garbage, std::string(), std::string("\0\0\0", 3),
                                 std::string(R"({"format":1,"entries":{"k":{"t":"int","v":"x"}}})")}) {
    SCOPED_TRACE(bad);
    WriteText(file(), bad);
    LogCapture log;
    SaveFile s(file());
    EXPECT_EQ(s.GetString("k"), "old");
    EXPECT_TRUE(s.loadReport().fromBackup);
    ASSERT_EQ(s.loadReport().movedAside.size(), 1u);
    EXPECT_EQ(ReadText(s.loadReport().movedAside[0]), bad);  // kept as it was
    EXPECT_EQ(log.Count(LogType::Error), 1);
    // Loading from the backup does not itself recreate the current file; that waits for the next
    // set.
    EXPECT_FALSE(fs::exists(file()));
    // The next set writes a fresh current file and leaves the good backup alone.
    s.SetString("k", "newer");
    EXPECT_EQ(SaveFile(file()).GetString("k"), "newer");
    EXPECT_EQ(SaveFile(s.backupPath()).GetString("k"), "old");
  }
  // Nothing moved aside was ever overwritten.
  int aside = 0;
  for (const auto& e : fs::directory_iterator(dir_.path()))
    if (e.path().filename().string().find(".corrupt-") != std::string::npos) ++aside;
  // One file per round, so each needs its own name even though all come from the same path.
  EXPECT_EQ(aside, 4);
}

TEST_F(SaveFileTest, BothCopiesCorruptStartsEmptyAndKeepsBoth) {
  WriteText(file(), "not json");
  WriteText(dir_ / "save.json.bak", "{");
  LogCapture log;
  SaveFile s(file());
  EXPECT_TRUE(s.Keys().empty());
  EXPECT_EQ(s.loadReport().movedAside.size(), 2u);
  EXPECT_EQ(log.Count(LogType::Error), 2);
}

TEST_F(SaveFileTest, MissingCurrentFileFallsBackToBackup) {
  {
    SaveFile s(file());
    s.SetInt("n", 1);
    s.SetInt("n", 2);
  }
  fs::remove(file());
  WriteText(dir_ / "save.json.tmp", "{\"half");  // an interrupted write
  SaveFile s(file());
  EXPECT_EQ(s.GetInt("n"), 1);
  EXPECT_TRUE(s.loadReport().fromBackup);
  // An absent file is not a corrupt one, so there is nothing to move aside.
  EXPECT_TRUE(s.loadReport().movedAside.empty());
  EXPECT_FALSE(fs::exists(dir_ / "save.json.tmp"));
}

TEST_F(SaveFileTest, FailedWriteThrowsAndChangesNothing) {
  SaveFile s(file());
  s.SetString("k", "kept");
  // A full disk under the temporary name; the failed write removes it.
  const auto full = [&] { fs::create_symlink("/dev/full", dir_ / "save.json.tmp"); };
  // Each failed write removes the link, so it is planted again before the next attempt.
  // create_symlink throws if the name still exists, which also proves the removal.
  full();
  EXPECT_THROW(s.SetString("k", "lost"), SaveError);
  full();
  EXPECT_THROW(s.SetInt("new", 1), SaveError);
  full();
  EXPECT_THROW(s.DeleteKey("k"), SaveError);
  // Memory must match the disk after a failure: neither the new value, the new key nor the
  // deletion may stick.
  EXPECT_EQ(s.GetString("k"), "kept");
  EXPECT_FALSE(s.HasKey("new"));
  EXPECT_EQ(SaveFile(file()).GetString("k"), "kept");
}

TEST_F(SaveFileTest, SettingTheStoredValueWritesNothingAndAFailedWriteLeavesNoPartialFile) {
  SaveFile s(file());
  s.SetString("k", "kept");
  s.SetInt("n", 3);
  fs::create_symlink("/dev/full", dir_ / "save.json.tmp");  // any write would fail now
  EXPECT_NO_THROW(s.SetString("k", "kept"));
  EXPECT_NO_THROW(s.SetInt("n", 3));
  // The link is still in place after the two unchanged sets, so this first real change is what
  // runs into it.
  EXPECT_THROW(s.SetInt("n", 4), SaveError);

  // A full disk: the temporary file takes the first bytes, then the write fails.
  fs::create_symlink("/dev/full", dir_ / "save.json.tmp");
  EXPECT_THROW(s.SetString("k", "lost"), SaveError);
  // symlink_status looks at the link itself rather than following it to /dev/full.
  EXPECT_FALSE(fs::exists(fs::symlink_status(dir_ / "save.json.tmp")));
  EXPECT_EQ(SaveFile(file()).GetString("k"), "kept");
}

TEST_F(SaveFileTest, DefaultFileFollowsTheDataFolder) {
  Application::SetPersistentDataPath((dir_ / "one").string());
  // The folder "one" has not been created yet, so the first set has to create it.
  SaveFile::Default().SetInt("n", 1);
  EXPECT_TRUE(fs::exists(dir_ / "one" / SaveFile::kDefaultFileName));
  Application::SetPersistentDataPath((dir_ / "two").string());
  // Default() is asked again after the path changes and must give the new folder's store, not the
  // one already open.
  EXPECT_FALSE(SaveFile::Default().HasKey("n"));
  Application::SetPersistentDataPath((dir_ / "one").string());
  EXPECT_EQ(SaveFile::Default().GetInt("n"), 1);
  // The default store and the data path outlive this test, while its folder is removed, so both
  // are reset for the tests that follow.
  SaveFile::CloseDefault();
  Application::Reset();
}
