// CRC-32/ISO-HDLC of a text's UTF-8 bytes: the 32-bit key of the asset cache and the sound registry.
#pragma once
#include <cstdint>
#include <string_view>

namespace game {

class Crc32 {
 public:
  static uint32_t GetCrc32(std::string_view msg);
  // The reflected 0xEDB88320 table (256 entries).
  static const uint32_t* crcTable();
};

}  // namespace game
