// Which of the two copies loads, and what is never lost on the way: the write count over the
// clock, copies the caller cannot use, files of a newer format, a taken temporary name and a
// file another process holds.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "FileText.hpp"
#include "TempDir.hpp"
#include "engine/save/SaveFile.hpp"

using namespace engine;
using engine::testing::ReadFileText;
using engine::testing::Resum;
using engine::testing::TempDir;
using engine::testing::WriteFileText;
namespace fs = std::filesystem;

namespace {

// A record whose "at" member is its save time, checked like the player record.
class SaveCopiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SaveFile::EntryCheck check;
    check.problem = [](const SaveJson& v) { return v.is_object() ? std::string() : "not a record"; };
    check.savedAt = [](const SaveJson& v) { return v.value("at", int64_t{0}); };
    check.stays = true;
    SaveFile::SetEntryCheck("rec", std::move(check));
  }
  void TearDown() override { SaveFile::SetEntryCheck("rec", {}); }

  fs::path file() const { return dir_ / "save.json"; }
  static SaveJson Rec(int64_t at, int64_t gold) { return SaveJson{{"at", at}, {"gold", gold}}; }
  static int64_t Gold(const SaveFile& s) { return s.GetObject<SaveJson>("rec").value().at("gold").get<int64_t>(); }

  TempDir dir_;
};

}  // namespace

TEST_F(SaveCopiesTest, TheLaterWriteLoadsWhateverTheClockSaid) {
  {
    SaveFile s(file());  // a run on a clock two minutes fast
    s.SetObject("rec", Rec(1'000'120'000, 37));
  }
  {
    SaveFile s(file());  // a short run on the true clock: one write, at quit
    s.SetObject("rec", Rec(1'000'030'000, 38));
  }
  SaveFile s(file());
  EXPECT_EQ(Gold(s), 38);
  EXPECT_FALSE(s.loadReport().fromBackup);

  s.SetObject("rec", Rec(1, 39));
  EXPECT_NE(ReadFileText(file()).find("\"writes\":3,"), std::string::npos);
}

TEST_F(SaveCopiesTest, FilesWithoutAWriteCountAreOrderedByTheirSaveTimes) {
  {
    SaveFile s(file());
    s.SetObject("rec", Rec(200, 1));
    s.SetObject("rec", Rec(100, 2));
  }
  // As an older build wrote them: no count in either copy.
  for (const fs::path& p : {file(), dir_ / "save.json.bak"}) {
    std::string text = ReadFileText(p);
    const size_t at = text.find("\"writes\":");
    text.erase(at, text.find(',', at) - at + 1);
    WriteFileText(p, Resum(text));
  }
  SaveFile s(file());
  EXPECT_EQ(Gold(s), 1);
  EXPECT_TRUE(s.loadReport().fromBackup);
}

TEST_F(SaveCopiesTest, ACopyThatLostACheckedKeyIsDamagedAndTheBackupIsKept) {
  {
    SaveFile s(file());
    s.SetObject("rec", Rec(1, 500));
    // The record's key renamed, checksum and all.
    s.SetObject("recX", Rec(1, 500));
    s.DeleteKey("rec");
  }
  SaveFile s(file());
  EXPECT_EQ(Gold(s), 500);
  EXPECT_TRUE(s.loadReport().fromBackup);
  ASSERT_EQ(s.loadReport().movedAside.size(), 1u);
  s.SetString("k", "v");
  s.SetString("k", "w");
  EXPECT_EQ(SaveFile(dir_ / "save.json.bak").GetObject<SaveJson>("rec"), Rec(1, 500));
}

TEST_F(SaveCopiesTest, ACopyTheCallerCannotUseIsSetAsideAndTheBackupIsNotReplaced) {
  {
    SaveFile s(file());
    s.SetObject("rec", Rec(1, 500));
    s.SetObject("rec", Rec(2, -1));  // passes the check; the caller refuses it
  }
  const std::string backup = ReadFileText(dir_ / "save.json.bak");
  {
    SaveFile s(file());
    EXPECT_EQ(Gold(s), -1);
    EXPECT_TRUE(s.SetAsideLoaded("gold out of range"));
    EXPECT_EQ(Gold(s), 500);
    EXPECT_TRUE(s.loadReport().fromBackup);
    ASSERT_EQ(s.loadReport().movedAside.size(), 1u);
    EXPECT_EQ(SaveFile(s.loadReport().movedAside[0]).GetObject<SaveJson>("rec"), Rec(2, -1));
    s.SetString("k", "v");  // the first write leaves the good backup alone
    EXPECT_EQ(ReadFileText(s.backupPath()), backup);
  }

  // Neither copy usable: an empty store, both kept aside.
  {
    SaveFile s(file());
    s.SetObject("rec", Rec(3, -1));
  }
  SaveFile s(file());
  EXPECT_TRUE(s.SetAsideLoaded("bad"));
  EXPECT_TRUE(s.SetAsideLoaded("bad"));
  EXPECT_FALSE(s.HasKey("rec"));
  EXPECT_FALSE(s.loadReport().fromBackup);
  EXPECT_EQ(s.loadReport().movedAside.size(), 2u);
  EXPECT_FALSE(s.SetAsideLoaded("bad"));
  EXPECT_FALSE(fs::exists(file()));
  EXPECT_FALSE(fs::exists(s.backupPath()));
}

TEST_F(SaveCopiesTest, AFileOfANewerFormatIsKeptUntouchedBeforeItIsOverwritten) {
  {
    SaveFile s(file());
    s.SetObject("rec", Rec(1, 7));
  }
  std::string text = ReadFileText(file());
  text.replace(text.find("{\"format\":1,"), 12, "{\"format\":2,");
  text.insert(text.find("\"entries\":"), "\"future\":{\"x\":[1,2]},");
  text = Resum(text);
  WriteFileText(file(), text);
  for (int run = 0; run < 3; ++run) {
    SaveFile s(file());
    EXPECT_EQ(Gold(s), 7);
    s.SetString("k", std::to_string(run));
    s.SetString("k", std::to_string(run) + "!");
  }
  EXPECT_EQ(ReadFileText(dir_ / "save.json.format2"), text);
  EXPECT_FALSE(fs::exists(dir_ / "save.json.format2-1"));  // once, however often it is seen
}

TEST_F(SaveCopiesTest, AFolderUnderTheTemporaryNameIsMovedAsideAndWritesGoOn) {
  SaveFile s(file());
  s.SetString("k", "one");
  fs::create_directories(dir_ / "save.json.tmp" / "inside");
  WriteFileText(dir_ / "save.json.tmp" / "inside" / "note", "kept");
  s.SetString("k", "two");
  s.SetString("k", "three");
  EXPECT_EQ(SaveFile(file()).GetString("k"), "three");
  int aside = 0;
  for (const auto& e : fs::directory_iterator(dir_.path()))
    if (e.path().filename().string().rfind("save.json.tmp.corrupt-", 0) == 0) {
      ++aside;
      EXPECT_EQ(ReadFileText(e.path() / "inside" / "note"), "kept");
    }
  EXPECT_EQ(aside, 1);
}

TEST_F(SaveCopiesTest, ASecondStoreOnAHeldFileReadsButNeverWrites) {
  SaveFile first(file());
  first.SetString("k", "first");
  {
    SaveFile second(file());
    EXPECT_TRUE(second.inUseElsewhere());
    EXPECT_EQ(second.GetString("k"), "first");
    EXPECT_THROW(second.SetString("k", "second"), SaveError);
    EXPECT_THROW(second.DeleteFile(), SaveError);
    EXPECT_EQ(second.GetString("k"), "first");
    first.SetString("k", "first again");
  }
  EXPECT_FALSE(first.inUseElsewhere());
  EXPECT_EQ(ReadFileText(file()).find("second"), std::string::npos);
  first.SetString("k", "still writes");
  EXPECT_NE(ReadFileText(file()).find("still writes"), std::string::npos);
}

TEST_F(SaveCopiesTest, AStoreWhoseFileAnotherWroteSinceItLoadedNeverWrites) {
  { SaveFile(file()).SetString("k", "one"); }
  SaveFile reader(file());  // opened alongside, has not written
  {
    SaveFile writer(file());
    EXPECT_FALSE(writer.inUseElsewhere());
    writer.SetString("k", "two");
  }
  EXPECT_THROW(reader.SetString("k", "stale"), SaveError);
  EXPECT_TRUE(reader.inUseElsewhere());
  EXPECT_EQ(SaveFile(file()).GetString("k"), "two");
}

TEST_F(SaveCopiesTest, TheLockIsFreedWithTheStore) {
  { SaveFile first(file()); }
  SaveFile again(file());
  EXPECT_FALSE(again.inUseElsewhere());
  EXPECT_NO_THROW(again.SetString("k", "v"));
}
