// A file's bytes as text, and text written as a file's bytes: for tests that damage saves.
#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace engine::testing {

inline std::string ReadFileText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFileText(const std::filesystem::path& p, const std::string& s) {
  std::ofstream(p, std::ios::binary) << s;
}

// A save file's checksum made right again after an edit: the damage no checksum can see.
inline std::string Resum(std::string text) {
  const std::string member = "\"checksum\":\"";
  const size_t digits = text.find(member) + member.size();
  auto fnv = [](std::string_view bytes, uint64_t h) {
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
  };
  const std::string_view all(text);
  uint64_t h = fnv(all.substr(digits + 16), fnv(all.substr(0, digits), 14695981039346656037ull));
  for (size_t i = 16; i-- > 0; h >>= 4) text[digits + i] = "0123456789abcdef"[h & 15];
  return text;
}

}  // namespace engine::testing
