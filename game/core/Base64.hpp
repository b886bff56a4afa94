// Bytes, the format error of the text helpers, and Base64 over the save library's codec (the
// one the cloud copy uses), so the two can never disagree.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/save/Base64.hpp"
#include "engine/save/SaveError.hpp"

namespace game {

using Bytes = std::vector<uint8_t>;

// Text that is not valid Base64, or a number text that cannot be converted.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace base64 {
inline std::string Encode(const uint8_t* data, size_t size) {
  return engine::Base64Encode(std::string_view(reinterpret_cast<const char*>(data), size));
}
inline std::string Encode(const Bytes& bytes) { return Encode(bytes.data(), bytes.size()); }
inline std::string Encode(std::string_view bytes) { return engine::Base64Encode(bytes); }
// Strict standard Base64: a wrong length, a character outside the alphabet or misplaced
// padding throws FormatError.
inline std::string DecodeText(std::string_view text) {
  try {
    return engine::Base64Decode(text);
  } catch (const engine::SaveError& e) {
    throw FormatError(e.what());
  }
}
inline Bytes Decode(std::string_view text) {
  const std::string raw = DecodeText(text);
  return Bytes(raw.begin(), raw.end());
}
}  // namespace base64

}  // namespace game
