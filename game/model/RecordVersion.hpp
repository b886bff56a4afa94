// Versions of the saved player record. The version travels in the record's envelope, beside the
// record's own members, in the local save and in the cloud copy alike.
//
// Append-only: a new version goes at the end with the reason for the bump, and, when a record
// of the previous version needs more than new members with their defaults, an upgrade step.
#pragma once
#include <cstdint>

namespace game {

enum class UserRecordVersion : int32_t {
  // The first envelope: the record of 110 members plus mDataIsChanged.
  Initial = 1,
  // Add new versions above this line.
  Next,
};

inline constexpr int32_t kUserRecordVersion = static_cast<int32_t>(UserRecordVersion::Next) - 1;

}  // namespace game
