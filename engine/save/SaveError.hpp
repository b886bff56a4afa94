// One error type for the save library: unreadable files, failed writes, bad Base64, bad gzip,
// oversized blobs and records that do not decode.
#pragma once
#include <stdexcept>
#include <string>

namespace engine {

class SaveError : public std::runtime_error {
 public:
  explicit SaveError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace engine
