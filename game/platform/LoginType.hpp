// The login kinds; their names are stored and sent as written.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

enum class LoginType : int32_t { did = 0, facebook = 1, apple = 2, google = 3 };

inline std::string LoginTypeName(LoginType type) {
  switch (type) {
    case LoginType::did: return "did";
    case LoginType::facebook: return "facebook";
    case LoginType::apple: return "apple";
    case LoginType::google: return "google";
  }
  return std::to_string(static_cast<int32_t>(type));
}

inline std::optional<LoginType> ParseLoginType(std::string_view name) {
  for (LoginType t : {LoginType::did, LoginType::facebook, LoginType::apple, LoginType::google})
    if (LoginTypeName(t) == name) return t;
  return std::nullopt;
}

}  // namespace game
