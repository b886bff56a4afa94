// Hex texts of bytes, byte-to-text decoding and little-endian writes.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/Base64.hpp"

namespace game {

class ByteHelper {
 public:
  static std::string ToHex(uint8_t b);
  static std::string ToHex(const Bytes& bytes);
  // Numeric format per byte: "X2"/"x2" (hex, upper/lower, width), "D"/"d" (decimal), width optional.
  static std::string ToHex(const Bytes& bytes, std::string_view format);
  static std::string ToHex(const Bytes& bytes, int offset, int count);
  // The platform's default text encoding is UTF-8; malformed bytes become U+FFFD.
  static std::string ToStr(const Bytes& bytes) { return Utf8ToStr(bytes); }
  static std::string ToStr(const Bytes& bytes, int index, int count) { return Utf8ToStr(bytes, index, count); }
  static std::string Utf8ToStr(const Bytes& bytes) { return Utf8ToStr(bytes, 0, static_cast<int>(bytes.size())); }
  static std::string Utf8ToStr(const Bytes& bytes, int index, int count);
  // Little-endian from offset; each byte's index is checked: std::out_of_range after the bytes that fit.
  static void WriteTo(Bytes& bytes, int offset, uint32_t num) { Write(bytes, offset, num, 4); }
  static void WriteTo(Bytes& bytes, int offset, int32_t num) { Write(bytes, offset, static_cast<uint32_t>(num), 4); }
  static void WriteTo(Bytes& bytes, int offset, int16_t num) { Write(bytes, offset, static_cast<uint16_t>(num), 2); }
  static void WriteTo(Bytes& bytes, int offset, uint16_t num) { Write(bytes, offset, num, 2); }
  static void WriteTo(Bytes& bytes, int offset, uint8_t num) { Write(bytes, offset, num, 1); }

 private:
  static void Write(Bytes& bytes, int offset, uint32_t num, int size);
};

}  // namespace game
