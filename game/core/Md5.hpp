// MD5 digest (RFC 1321), for the hash helpers.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace game::md5 {

class Hasher {
 public:
  Hasher();
  void Update(const uint8_t* data, size_t size);
  std::array<uint8_t, 16> Finish();

 private:
  void Block(const uint8_t* p);
  uint32_t state_[4];
  uint64_t length_ = 0;
  // MD5 consumes 64-byte blocks, so input that fills no whole block has to wait between Update
  // calls.
  uint8_t buffer_[64];
  size_t used_ = 0;
};

// For data held whole in memory; each call has its own Hasher.
inline std::array<uint8_t, 16> Digest(const uint8_t* data, size_t size) {
  Hasher h;
  h.Update(data, size);
  return h.Finish();
}

}  // namespace game::md5
