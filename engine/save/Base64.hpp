// Standard Base64 (RFC 4648 alphabet, '=' padding, no line breaks).
#pragma once
#include <string>
#include <string_view>

namespace engine {

std::string Base64Encode(std::string_view bytes);
// Strict: the length must be a multiple of 4 and every character from the alphabet (padding
// only at the end). Throws SaveError otherwise.
std::string Base64Decode(std::string_view text);

}  // namespace engine
