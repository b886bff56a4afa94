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
  EXPECT_EQ(ByteHelper::ToHex(b, "X"), "AFF");
  EXPECT_EQ(ByteHelper::ToHex(uint8_t{7}), "07");
  EXPECT_EQ(ByteHelper::ToHex(Bytes{1, 2, 3, 4}, 1, 2), "0203");
  EXPECT_THROW(ByteHelper::ToHex(Bytes{1}, 0, 2), std::out_of_range);
  EXPECT_EQ(ByteHelper::Utf8ToStr(Bytes{'a', 0xE8, 0x9E, 0xB3}), "a螳");
  EXPECT_EQ(ByteHelper::ToStr(Bytes{'a', 0xFF}), "a\xEF\xBF\xBD");
}

TEST(ByteHelper, LittleEndianWritesCheckEveryIndex) {
  Bytes six(6, 0);
  ByteHelper::WriteTo(six, 2, uint32_t{0x12345678});
  EXPECT_EQ(six, (Bytes{0, 0, 0x78, 0x56, 0x34, 0x12}));
  ByteHelper::WriteTo(six, 0, int16_t{-2});
  EXPECT_EQ(six[0], 0xFE);
  EXPECT_EQ(six[1], 0xFF);
  Bytes three(3, 0);
  EXPECT_THROW(ByteHelper::WriteTo(three, 1, uint32_t{0xAABBCCDD}), std::out_of_range);
  EXPECT_EQ(three, (Bytes{0, 0xDD, 0xCC}));  // the bytes that fit were written
}

class FileHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("mantis_filehelper_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                        "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    Write(root / "a" / "x.apk", "apk");
    Write(root / "a" / "y.txt", "abc");
    Write(root / "a" / "sub" / "z.apk", "z");
    Write(root / "a" / "sub" / "deep" / "w.txt", "w");
  }
  void TearDown() override { fs::remove_all(root); }
  static void Write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  std::string A() const { return (root / "a").string(); }
  fs::path root;
};

TEST_F(FileHelperTest, ListsFilesBeforeSubdirectoriesDepthFirst) {
  std::vector<std::string> files;
  game::FileHelper::GetAllFiles(files, A());
  ASSERT_EQ(files.size(), 4u);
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
  game::FileHelper::DeleteFile(A(), "");
  std::vector<std::string> left;
  game::FileHelper::GetAllFiles(left, A());
  EXPECT_TRUE(left.empty());
  EXPECT_TRUE(fs::is_directory(root / "a" / "sub" / "deep"));
}

TEST_F(FileHelperTest, CopyDirectoryRecursesOverwritesAndRefusesParentIntoChild) {
  Write(root / "b" / "y.txt", "old");
  game::FileHelper::CopyDirectory(A(), (root / "b").string());
  std::ifstream in(root / "b" / "y.txt");
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text, "abc");
  EXPECT_TRUE(fs::exists(root / "b" / "sub" / "deep" / "w.txt"));

  try {
    game::FileHelper::CopyDirectory(A(), (root / "a" / "inner").string());
    FAIL() << "copy into its own child was allowed";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "父目录不能拷贝到子目录！");
  }
  EXPECT_FALSE(fs::exists(root / "a" / "inner"));
  EXPECT_NO_THROW(game::FileHelper::CopyDirectory((root / "missing").string(), (root / "c").string()));
  EXPECT_FALSE(fs::exists(root / "c"));
}

TEST_F(FileHelperTest, CleanDirectoryAndFileMd5) {
  EXPECT_EQ(game::MD5Helper::FileMD5((root / "a" / "y.txt").string()), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_THROW(game::MD5Helper::FileMD5((root / "nope").string()), fs::filesystem_error);
  game::FileHelper::CleanDirectory(A());
  EXPECT_TRUE(fs::is_directory(root / "a"));
  EXPECT_TRUE(fs::is_empty(root / "a"));
}

TEST(NetHelper, ListsOwnAddressesWithoutFailing) {
  for (const auto& ip : game::NetHelper::GetAddressIPs()) EXPECT_FALSE(ip.empty());
}

}  // namespace
