// A counter of the changes that can move a UI layout: objects and components added or
// removed, re-parented or re-ordered, activated, enabled or disabled, and rectangle values
// (bumped by the UI's rect transform). The layout pass skips a frame when it stood still.
#pragma once
#include <cstdint>

namespace engine {

struct TreeVersion {
  static uint64_t value() { return value_; }
  static void Bump() { ++value_; }

 private:
  static inline uint64_t value_ = 0;
};

}  // namespace engine
