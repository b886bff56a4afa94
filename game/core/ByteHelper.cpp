/*
 * Formats bytes as hex or decimal text, decodes a byte range to text and writes integers lowest
 * byte first. The range overloads check the whole range before reading, whereas Write checks byte
 * by byte, so a write that runs past the end has already changed the bytes that fit when it
 * throws.
 */
#include "game/core/ByteHelper.hpp"

#include <stdexcept>

#include "game/core/TextFormat.hpp"

namespace game {
namespace {
void CheckRange(const Bytes& bytes, int offset, int count) {
  // Negative values are ruled out before the casts, and adding as size_t keeps two large ints from
  // overflowing.
  if (offset < 0 || count < 0 || static_cast<size_t>(offset) + static_cast<size_t>(count) > bytes.size())
    throw std::out_of_range("byte range outside the array");
}

std::string FormatByte(uint8_t b, std::string_view format) {
  char kind = format.empty() ? 'X' : format[0];
  int width = 0;
  for (size_t i = 1; i < format.size(); ++i)
    if (format[i] >= '0' && format[i] <= '9') width = width * 10 + (format[i] - '0');
  std::string digits;
  if (kind == 'X' || kind == 'x') {
    const char* hex = kind == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
    if (b >= 16) digits += hex[b >> 4];
    digits += hex[b & 15];
  } else if (kind == 'D' || kind == 'd') {
    digits = std::to_string(b);
  } else {
    throw std::invalid_argument("unsupported byte format");
  }
  // Width only pads and never cuts: 10 gives A under X, 0A under X2 and 000A under X4.
  if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
  return digits;
}
}  // namespace

std::string ByteHelper::ToHex(uint8_t b) { return FormatByte(b, "X2"); }

std::string ByteHelper::ToHex(const Bytes& bytes) { return ToHex(bytes, "X2"); }

std::string ByteHelper::ToHex(const Bytes& bytes, std::string_view format) {
  std::string out;
  for (uint8_t b : bytes) out += FormatByte(b, format);
  return out;
}

std::string ByteHelper::ToHex(const Bytes& bytes, int offset, int count) {
  CheckRange(bytes, offset, count);
  std::string out;
  for (int i = 0; i < count; ++i) out += FormatByte(bytes[static_cast<size_t>(offset + i)], "X2");
  return out;
}

std::string ByteHelper::Utf8ToStr(const Bytes& bytes, int index, int count) {
  CheckRange(bytes, index, count);
  const std::string raw(bytes.begin() + index, bytes.begin() + index + count);
  std::string out;
  out.reserve(raw.size());
  // The loop has no step of its own and relies on NextCodePoint to move i forward.
  for (size_t i = 0; i < raw.size();) text::AppendUtf8(out, text::NextCodePoint(raw, i));
  return out;
}

void ByteHelper::Write(Bytes& bytes, int offset, uint32_t num, int size) {
  for (int k = 0; k < size; ++k) {
    // Held in 64 bits so that an offset near the int limit cannot overflow when k is added.
    const int64_t at = int64_t{offset} + k;
    if (at < 0 || at >= static_cast<int64_t>(bytes.size())) throw std::out_of_range("index outside the byte array");
    bytes[static_cast<size_t>(at)] = static_cast<uint8_t>(num >> (8 * k));
  }
}

}  // namespace game
