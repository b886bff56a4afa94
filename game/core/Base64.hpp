// Standard Base64 (padded, no line breaks) for the save-format texts. Kept here until the save
// layer offers one of its own.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace game {

using Bytes = std::vector<uint8_t>;

// Text that is not valid Base64, or a number text that cannot be converted.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace base64 {
std::string Encode(const uint8_t* data, size_t size);
inline std::string Encode(const Bytes& bytes) { return Encode(bytes.data(), bytes.size()); }
// Spaces, tabs and line breaks are skipped; anything else outside the alphabet, a wrong
// length or misplaced padding throws FormatError.
Bytes Decode(std::string_view text);
}  // namespace base64

}  // namespace game
