/*
 * Computes the checksum with zlib and exposes zlib's own lookup table.
 */
#include "game/core/Crc32.hpp"

#include <zlib.h>

#include <climits>

namespace game {

uint32_t Crc32::GetCrc32(std::string_view msg) {
  uLong crc = crc32(0L, Z_NULL, 0);
  const auto* p = reinterpret_cast<const Bytef*>(msg.data());
  size_t left = msg.size();
  while (left > 0) {
    // zlib takes a uInt length, so a longer text is fed in pieces, each continuing from the crc so
    // far.
    const uInt chunk = left > UINT_MAX ? UINT_MAX : static_cast<uInt>(left);
    crc = crc32(crc, p, chunk);
    p += chunk;
    left -= chunk;
  }
  return static_cast<uint32_t>(crc);
}

const uint32_t* Crc32::crcTable() {
  static_assert(sizeof(z_crc_t) == sizeof(uint32_t));
  return reinterpret_cast<const uint32_t*>(get_crc_table());
}

}  // namespace game
