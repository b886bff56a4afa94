/*
 * Checks the checksum, hex, byte-writing, file-tree, expression and reflection helpers against
 * fixed values and small inputs. The file tests share a fixture that builds a tree of four files
 * in the temp folder before each test and deletes it afterwards, so they can destroy it freely.
 * The other tests need no set-up, apart from the reflection test, which first registers the
 * members of a small struct and then reads and writes them by name. Error paths are checked as
 * closely as results: what is thrown, what is logged and what state is left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "game/core/ByteHelper.hpp"
#include "game/core/Crc32.hpp"
#include "game/core/FileHelper.hpp"

namespace fs = std::filesystem;

namespace {
using game::ByteHelper;
using game::Bytes;

// CBF43926 is the published check value of the common CRC-32 for "123456789". The two table
// entries pin the same reflected polynomial, so a table built the other way round fails here
// directly.
TEST(Crc32, StandardCheckValuesOverUtf8) {
  EXPECT_EQ(game::Crc32::GetCrc32(""), 0u);
  EXPECT_EQ(game::Crc32::GetCrc32("123456789"), 0xCBF43926u);
  EXPECT_EQ(game::Crc32::GetCrc32("\xC3\xA9"), game::Crc32::GetCrc32("é"));
  EXPECT_EQ(game::Crc32::GetCrc32("é"), 0x0E048D3Eu);  // the two bytes C3 A9
  EXPECT_EQ(game::Crc32::crcTable()[1], 0x77073096u);
  EXPECT_EQ(game::Crc32::crcTable()[255], 0x2D02EF8Du);
}

TEST(ByteHelper, HexTexts) {
  const Bytes b = {0x0A, 0xFF};
  EXPECT_EQ(ByteHelper::ToHex(b), "0AFF");
  EXPECT_EQ(ByteHelper::ToHex(b, "x2"), "0aff");
  // Without a width each byte is printed unpadded: 0x0A gives "A" and 0xFF gives "FF", hence three
  // digits instead of four.
  EXPECT_EQ(ByteHelper::ToHex(b, "X"), "AFF");
  EXPECT_EQ(ByteHelper::ToHex(uint8_t{7}), "07");
  // The two numbers are a start index and a count, not an end: from index 1, two bytes give 02 and
  // 03.
  EXPECT_EQ(ByteHelper::ToHex(Bytes{1, 2, 3, 4}, 1, 2), "0203");
  EXPECT_THROW(ByteHelper::ToHex(Bytes{1}, 0, 2), std::out_of_range);
  EXPECT_EQ(ByteHelper::Utf8ToStr(Bytes{'a', 0xE8, 0x9E, 0xB3}), "a螳");
  // 0xFF can never occur in UTF-8, so it becomes the replacement character U+FFFD, which is the
  // bytes EF BF BD.
  EXPECT_EQ(ByteHelper::ToStr(Bytes{'a', 0xFF}), "a\xEF\xBF\xBD");
}

TEST(ByteHelper, LittleEndianWritesCheckEveryIndex) {
  Bytes six(6, 0);
  ByteHelper::WriteTo(six, 2, uint32_t{0x12345678});
  EXPECT_EQ(six, (Bytes{0, 0, 0x78, 0x56, 0x34, 0x12}));
  // -2 is FFFE in 16 bits, so the low byte FE goes to index 0 and FF to index 1.
  ByteHelper::WriteTo(six, 0, int16_t{-2});
  EXPECT_EQ(six[0], 0xFE);
  EXPECT_EQ(six[1], 0xFF);
  Bytes three(3, 0);
  // Four bytes from index 1 need indexes 1 to 4, but the last one is 2. DD and CC are stored, then
  // the write to index 3 throws, so a caller that catches the exception holds a half-written
  // buffer.
  EXPECT_THROW(ByteHelper::WriteTo(three, 1, uint32_t{0xAABBCCDD}), std::out_of_range);
  EXPECT_EQ(three, (Bytes{0, 0xDD, 0xCC}));  // the bytes that fit were written
}

// The tree has files at three depths and two extensions, enough to tell recursion, filtering and
// order apart.
class FileHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name in the folder name keeps two tests of one run from sharing a tree.
    root = fs::temp_directory_path() / ("mantis_filehelper_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                        "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Removes what an earlier run may have left if it ended before TearDown.
    fs::remove_all(root);
    Write(root / "a" / "x.apk", "apk");
    Write(root / "a" / "y.txt", "abc");
    Write(root / "a" / "sub" / "z.apk", "z");
    Write(root / "a" / "sub" / "deep" / "w.txt", "w");
  }
  void TearDown() override { fs::remove_all(root); }
  static void Write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    // The unnamed stream is closed at the end of the statement, so the text is on disk before any
    // helper reads it.
    std::ofstream(p, std::ios::binary) << text;
  }
  std::string A() const { return (root / "a").string(); }
  fs::path root;
};

TEST_F(FileHelperTest, ListsFilesBeforeSubdirectoriesDepthFirst) {
  std::vector<std::string> files;
  game::FileHelper::GetAllFiles(files, A());
  ASSERT_EQ(files.size(), 4u);
  // The order in which a directory lists its entries is unspecified, so the two top-level files
  // are sorted before comparing. Their place ahead of the subdirectories is fixed, which is why
  // indexes 2 and 3 are compared as they are.
  std::vector<std::string> top(files.begin(), files.begin() + 2);
  std::sort(top.begin(), top.end());
  EXPECT_EQ(top, (std::vector<std::string>{(root / "a" / "x.apk").string(), (root / "a" / "y.txt").string()}));
  EXPECT_EQ(files[2], (root / "a" / "sub" / "z.apk").string());
  EXPECT_EQ(files[3], (root / "a" / "sub" / "deep" / "w.txt").string());
}

TEST_F(FileHelperTest, DeleteFileByExtensionOrAllKeepsDirectories) {
  engine::LogCapture log;
  game::FileHelper::DeleteFile(A(), ".apk");
  EXPECT_FALSE(fs::exists(root / "a" / "x.apk"));
  EXPECT_FALSE(fs::exists(root / "a" / "sub" / "z.apk"));
  EXPECT_TRUE(fs::exists(root / "a" / "y.txt"));
  EXPECT_TRUE(log.Contains("删除文件："));
  // The second call removes the remaining text files at every depth, yet the deepest directory
  // must still exist.
  game::FileHelper::DeleteFile(A(), "");
  std::vector<std::string> left;
  game::FileHelper::GetAllFiles(left, A());
  EXPECT_TRUE(left.empty());
  EXPECT_TRUE(fs::is_directory(root / "a" / "sub" / "deep"));
}

TEST_F(FileHelperTest, CopyDirectoryRecursesOverwritesAndRefusesParentIntoChild) {
  // An existing y.txt with other content shows that the copy overwrites instead of skipping.
  Write(root / "b" / "y.txt", "old");
  game::FileHelper::CopyDirectory(A(), (root / "b").string());
  std::ifstream in(root / "b" / "y.txt");
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text, "abc");
  EXPECT_TRUE(fs::exists(root / "b" / "sub" / "deep" / "w.txt"));

  // The message itself is compared, which EXPECT_THROW alone can't do.
  try {
    game::FileHelper::CopyDirectory(A(), (root / "a" / "inner").string());
    FAIL() << "copy into its own child was allowed";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "父目录不能拷贝到子目录！");
  }
  // The refusal has to come before the target directory is created.
  EXPECT_FALSE(fs::exists(root / "a" / "inner"));
  // A missing source is ignored without an exception, and no empty target is made for it.
  EXPECT_NO_THROW(game::FileHelper::CopyDirectory((root / "missing").string(), (root / "c").string()));
  EXPECT_FALSE(fs::exists(root / "c"));
}

TEST_F(FileHelperTest, CleanDirectoryAndFileMd5) {
  // This is the well-known MD5 test value for "abc", the content of y.txt.
  EXPECT_EQ(game::MD5Helper::FileMD5((root / "a" / "y.txt").string()), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_THROW(game::MD5Helper::FileMD5((root / "nope").string()), fs::filesystem_error);
  game::FileHelper::CleanDirectory(A());
  EXPECT_TRUE(fs::is_directory(root / "a"));
  EXPECT_TRUE(fs::is_empty(root / "a"));
}

// A machine may report no address at all. The loop then runs zero times, and the test still proves
// that the call does not throw.
TEST(NetHelper, ListsOwnAddressesWithoutFailing) {
  for (const auto& ip : game::NetHelper::GetAddressIPs()) EXPECT_FALSE(ip.empty());
}

}  // namespace

#include "game/core/ExpressionHelper.hpp"
#include "game/core/Utils.hpp"

namespace {

TEST(ExpressionHelper, EvaluatesArithmeticAndReportsBadText) {
  struct Case {
    const char* text;
    double value;
  };
  // % and / have equal rank and group from the left: 7 % 4 is 3, and 3 / 2 is 1.5 because division
  // works on real numbers. "-2 - -3" tells the unary minus from the binary one.
  for (auto c : {Case{"1 + 2 * 3", 7}, Case{"(1 + 2) * 3", 9}, Case{"-2 - -3", 1}, Case{"7 % 4 / 2", 1.5},
                 Case{"max(2, sqrt(16)) + abs(-1)", 5}, Case{"pow(2, 10)", 1024}}) {
    auto e = game::ExpressionHelper::TryEvaluate(c.text);
    ASSERT_TRUE(e) << c.text;
    EXPECT_DOUBLE_EQ(e->Evaluate(), c.value) << c.text;
  }
  for (const char* bad : {"1 +", "(1", "foo(1)", "2 $ 3", ""}) {
    engine::LogCapture log;
    EXPECT_EQ(game::ExpressionHelper::TryEvaluate(bad), nullptr) << bad;
    // A failed parse logs two errors, and the first is the bad text itself, so the log shows which
    // expression failed.
    ASSERT_EQ(log.Count(engine::LogType::Error), 2) << bad;
    EXPECT_EQ(log.entries()[0].text, bad);
  }
}

// hidden is deliberately never registered below, so it stands for a member that reflection can't
// see.
struct Bag {
  int count = 3;
  std::string label = "x";
  int hidden = 0;
};


TEST(Reflection, MembersByNameWithTheExactTypeAndMethodsByDescription) {
  // Registration must come before the first lookup. The second call adds to the same list, since
  // "count" is still found afterwards.
  game::Members::Of<Bag>().Field("count", &Bag::count).Field("label", &Bag::label);
  game::Members::Of<Bag>().Property<Bag, int>("twice", [](const Bag& b) { return b.count * 2; },
                                              [](Bag& b, int v) { b.count = v / 2; });
  Bag bag;
  EXPECT_EQ(game::Utils::GetProperty<int>(bag, "count", -1), 3);
  // The type must match exactly. An int is not widened to int64_t; the caller gets its fallback of
  // -1.
  EXPECT_EQ(game::Utils::GetProperty<int64_t>(bag, "count", -1), -1);  // declared type differs
  EXPECT_EQ(game::Utils::GetProperty<int>(bag, "hidden", -1), -1);     // not listed
  EXPECT_EQ(game::Utils::GetProperty<int>(bag, "twice", -1), 6);
  EXPECT_TRUE(game::Utils::SetProperty<std::string>(bag, "label", "y"));
  EXPECT_FALSE(game::Utils::SetProperty<int>(bag, "label", 5));
  // The setter halves the value, so writing 10 to "twice" leaves count at 5.
  EXPECT_TRUE(game::Utils::SetProperty<int>(bag, "twice", 10));
  EXPECT_EQ(bag.label, "y");
  EXPECT_EQ(bag.count, 5);

  // With the flag true there is no target: Run puts its second argument in front of the list, so
  // the method sees 1, 2 and 3 and returns 6.
  game::MethodInfo sum{true, [](std::any target, const std::vector<std::any>& args) {
                         EXPECT_FALSE(target.has_value());
                         int total = 0;
                         for (auto& a : args) total += std::any_cast<int>(a);
                         return std::any(total);
                       }};
  EXPECT_EQ(std::any_cast<int>(game::MethodInfoHelper::Run(sum, 1, {2, 3})), 6);
  // With the flag false the second argument becomes the target. It must be exactly a Bag*, or the
  // any_cast throws; count goes from 5 to 9.
  game::MethodInfo grow{false, [](std::any target, const std::vector<std::any>& args) {
                          std::any_cast<Bag*>(target)->count += std::any_cast<int>(args.at(0));
                          return std::any{};
                        }};
  game::MethodInfoHelper::Run(grow, &bag, {4});
  EXPECT_EQ(bag.count, 9);
}

}  // namespace
