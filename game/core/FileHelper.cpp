/*
 * Lists, empties, filters and copies directory trees, hashes a file's content and looks up the
 * host's own addresses. The directory walks set subdirectories aside while listing and handle them
 * once the listing is done; deletion by extension builds on the recursive listing. No state is
 * kept between calls.
 */
#include "game/core/FileHelper.hpp"

#include <arpa/inet.h>
#include <netdb.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "game/core/ByteHelper.hpp"
#include "game/core/Log.hpp"
#include "game/core/Md5.hpp"

namespace fs = std::filesystem;

namespace game {

// Appends to files without clearing it, which lets the recursion share one list.
void FileHelper::GetAllFiles(std::vector<std::string>& files, const std::string& dir) {
  std::vector<fs::path> subdirs;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.is_directory()) subdirs.push_back(entry.path());
    else files.push_back((fs::path(dir) / entry.path().filename()).string());
  }
  for (const auto& sub : subdirs) GetAllFiles(files, sub.string());
}

void FileHelper::CleanDirectory(const std::string& dir) {
  // Paths are gathered before anything is removed, because it is unspecified whether a running
  // directory_iterator notices deletions.
  std::vector<fs::path> subdirs, plain;
  for (const auto& entry : fs::directory_iterator(dir)) (entry.is_directory() ? subdirs : plain).push_back(entry.path());
  for (const auto& d : subdirs) fs::remove_all(d);
  for (const auto& f : plain) fs::remove(f);
}

void FileHelper::DeleteFile(const std::string& dir, const std::string& ext) {
  std::vector<std::string> files;
  GetAllFiles(files, dir);
  for (const auto& f : files) {
    // The size test comes first: for a path shorter than ext the unsigned subtraction would wrap
    // and compare would throw. The match is case-sensitive.
    if (!ext.empty() && !(f.size() >= ext.size() && f.compare(f.size() - ext.size(), ext.size(), ext) == 0)) continue;
    Log::Debug("删除文件：" + f);
    fs::remove(f);
  }
}

void FileHelper::CopyDirectory(const std::string& srcDir, const std::string& tgtDir) {
  auto lower = [](std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
  };
  const std::string src = lower(fs::absolute(srcDir).lexically_normal().string());
  const std::string tgt = lower(fs::absolute(tgtDir).lexically_normal().string());
  if (tgt.compare(0, src.size(), src) == 0) throw std::runtime_error("父目录不能拷贝到子目录！");
  // Tested before the target is created, so a missing source leaves no empty directory behind.
  if (!fs::exists(srcDir)) return;
  fs::create_directories(tgtDir);
  std::vector<fs::path> subdirs;
  for (const auto& entry : fs::directory_iterator(srcDir)) {
    if (entry.is_directory()) subdirs.push_back(entry.path());
    else fs::copy_file(entry.path(), fs::path(tgtDir) / entry.path().filename(), fs::copy_options::overwrite_existing);
  }
  for (const auto& sub : subdirs) CopyDirectory(sub.string(), (fs::path(tgtDir) / sub.filename()).string());
}

std::string MD5Helper::FileMD5(const std::string& filePath) {
  std::ifstream in(filePath, std::ios::binary);
  // A stream does not throw on a failed open by default, so the filesystem_error is built by hand.
  if (!in)
    throw fs::filesystem_error("cannot open file", filePath, std::make_error_code(std::errc::no_such_file_or_directory));
  md5::Hasher hasher;
  char buf[8192];
  // The last, short read fails but still fills part of buf, hence the gcount test: 10000 bytes
  // arrive as 8192 and then 1808.
  while (in.read(buf, sizeof buf) || in.gcount() > 0)
    hasher.Update(reinterpret_cast<const uint8_t*>(buf), static_cast<size_t>(in.gcount()));
  auto digest = hasher.Finish();
  return ByteHelper::ToHex(Bytes(digest.begin(), digest.end()), "x2");
}

std::vector<std::string> NetHelper::GetAddressIPs() {
  std::vector<std::string> out;
  char host[256] = {};
  // One byte less than the buffer keeps the final zero even if the name is cut.
  if (gethostname(host, sizeof host - 1) != 0) return out;
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  // Naming one socket type avoids getting the same address once per type.
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* list = nullptr;
  if (getaddrinfo(host, nullptr, &hints, &list) != 0) return out;
  for (addrinfo* a = list; a; a = a->ai_next) {
    char text[INET6_ADDRSTRLEN] = {};
    const void* addr = a->ai_family == AF_INET ? static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(a->ai_addr)->sin_addr)
                                               : static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(a->ai_addr)->sin6_addr);
    if (inet_ntop(a->ai_family, addr, text, sizeof text)) out.emplace_back(text);
  }
  freeaddrinfo(list);
  return out;
}

}  // namespace game
