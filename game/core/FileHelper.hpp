// File and directory helpers, the file MD5 and the host's own addresses. File-system errors
// reach the caller as std::filesystem::filesystem_error.
#pragma once
#include <string>
#include <vector>

namespace game {

class FileHelper {
 public:
  // Files directly in dir first (as the file system lists them), then each subdirectory, depth first.
  static void GetAllFiles(std::vector<std::string>& files, const std::string& dir);
  // Empties dir; dir itself stays.
  static void CleanDirectory(const std::string& dir);
  // Every file below dir whose path ends with ext (all files for an empty ext); directories stay.
  static void DeleteFile(const std::string& dir, const std::string& ext);
  // Throws std::runtime_error "父目录不能拷贝到子目录！" when the target lies inside the source.
  static void CopyDirectory(const std::string& srcDir, const std::string& tgtDir);
};

class MD5Helper {
 public:
  // 32 lower-case hex digits of the file's content.
  static std::string FileMD5(const std::string& filePath);
};

class NetHelper {
 public:
  // The resolver's addresses for this device's own host name.
  static std::vector<std::string> GetAddressIPs();
};

}  // namespace game
