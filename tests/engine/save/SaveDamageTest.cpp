// A damaged save that still parses is never taken for a good one, never replaces the backup,
// and of two good copies the later one loads.
#include <gtest/gtest.h>


#include "FileText.hpp"
#include "TempDir.hpp"
#include "engine/core/Log.hpp"
#include "engine/save/SaveFile.hpp"

using namespace engine;
using engine::testing::TempDir;
namespace fs = std::filesystem;

namespace {

using engine::testing::ReadFileText;
using engine::testing::WriteFileText;

// A file as a build before the checksum wrote it.
std::string OlderFile(const std::string& entries) { return R"({"format":1,"entries":{)" + entries + "}}\n"; }
std::string RecordEntry(int at, bool withGold = true) {
  return R"("rec":{"t":"object","v":{"at":)" + std::to_string(at) + (withGold ? R"(,"gold":12345)" : "") + "}}";
}

class SaveDamageTest : public ::testing::Test {
 protected:
  void TearDown() override { SaveFile::SetEntryCheck("rec", {}); }
  fs::path file() const { return dir_ / "save.json"; }
  fs::path bak() const { return dir_ / "save.json.bak"; }
  // The record check a game installs: "gold" is always written, "at" is the save time.
  static void InstallCheck() {
    SaveFile::SetEntryCheck(
        "rec", {[](const SaveJson& v) { return v.contains("gold") ? std::string() : std::string("no gold"); },
                [](const SaveJson& v) { return v.value("at", int64_t{0}); }});
  }
  TempDir dir_;
};

}  // namespace

TEST_F(SaveDamageTest, OneChangedByteIsCaughtByTheChecksumAndTheBackupLoads) {
  struct Case {
    const char* what;
    std::string from, to;
  } cases[] = {
      {"a digit of a value", "12345", "12346"},
      {"an entry key", "\"rec\"", "\"rex\""},
      {"a member name inside a value", "\"gold\"", "\"gxld\""},
      {"a digit of the checksum", "\"checksum\":\"", "\"checksum\":\"!"},
      {"the checksum's name", "\"checksum\"", "\"chxcksum\""},
      {"the format's name", "\"format\"", "\"formal\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      SaveFile s(file());
      s.DeleteFile();
      s.SetString("k", "old");
      s.SetObject("rec", SaveJson::parse(R"({"at":1,"gold":12345})"));
    }
    std::string text = ReadFileText(file());
    const size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos);
    if (c.to.back() == '!') text[at + c.from.size()] ^= 1;  // one hex digit, one bit off
    else text.replace(at, c.from.size(), c.to);
    ASSERT_EQ(text.size(), ReadFileText(file()).size());
    WriteFileText(file(), text);
    const std::string backupBefore = ReadFileText(bak());

    LogCapture log;
    SaveFile s(file());
    EXPECT_TRUE(s.loadReport().fromBackup);
    EXPECT_FALSE(s.HasKey("rec"));  // the backup was written before the record was
    EXPECT_EQ(s.GetString("k"), "old");
    ASSERT_EQ(s.loadReport().movedAside.size(), 1u);
    EXPECT_EQ(ReadFileText(s.loadReport().movedAside[0]), text);
    EXPECT_EQ(log.Count(LogType::Error), 1);
    // Two more writes: the good backup is never replaced by the damaged copy.
    s.SetString("k", "newer");
    EXPECT_EQ(ReadFileText(bak()), backupBefore);
    s.SetString("k", "newest");
    EXPECT_EQ(SaveFile(bak()).GetString("k"), "newer");
    EXPECT_EQ(SaveFile(file()).GetString("k"), "newest");
  }
}

TEST_F(SaveDamageTest, AFileWithoutChecksumReadsAsBeforeAndIsWrittenWithOne) {
  WriteFileText(file(), OlderFile(R"("k":{"t":"string","v":"x"})"));
  {
    SaveFile s(file());
    EXPECT_EQ(s.GetString("k"), "x");
    EXPECT_FALSE(s.loadReport().fromBackup);
    EXPECT_TRUE(s.loadReport().movedAside.empty());
    s.SetString("k", "y");
  }
  EXPECT_NE(ReadFileText(file()).find("\"checksum\":\""), std::string::npos);
  EXPECT_EQ(SaveFile(bak()).GetString("k"), "x");
  EXPECT_EQ(SaveFile(file()).GetString("k"), "y");
}

TEST_F(SaveDamageTest, AValueFailingItsCheckMakesTheFileDamaged) {
  InstallCheck();
  WriteFileText(bak(), OlderFile(RecordEntry(1)));
  WriteFileText(file(), OlderFile(RecordEntry(2, false)));
  LogCapture log;
  SaveFile s(file());
  EXPECT_TRUE(s.loadReport().fromBackup);
  EXPECT_EQ(s.GetObject<SaveJson>("rec")->at("at"), 1);
  EXPECT_EQ(s.loadReport().movedAside.size(), 1u);
  EXPECT_TRUE(log.Contains("no gold"));
}

TEST_F(SaveDamageTest, OfTwoGoodCopiesTheLaterSavedLoads) {
  InstallCheck();
  struct Case {
    int mainAt, bakAt;
    bool fromBackup;
  } cases[] = {{1, 2, true}, {2, 1, false}, {2, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mainAt) + " / " + std::to_string(c.bakAt));
    WriteFileText(file(), OlderFile(RecordEntry(c.mainAt) + R"(,"k":{"t":"string","v":"main"})"));
    WriteFileText(bak(), OlderFile(RecordEntry(c.bakAt) + R"(,"k":{"t":"string","v":"bak"})"));
    SaveFile s(file());
    EXPECT_EQ(s.loadReport().fromBackup, c.fromBackup);
    EXPECT_EQ(s.GetString("k"), c.fromBackup ? "bak" : "main");
    EXPECT_TRUE(s.loadReport().movedAside.empty());
    s.SetString("k", "next");
    // The older current file never becomes the backup of the later one.
    EXPECT_EQ(SaveFile(bak()).GetString("k"), c.fromBackup ? "bak" : "main");
    s.SetString("k", "after");
    EXPECT_EQ(SaveFile(bak()).GetString("k"), "next");
  }
}
