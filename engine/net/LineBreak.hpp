// A line break inside a header or an address would end the protocol's line early and let the
// rest be read as a line of its own; both clients refuse such text.
#pragma once
#include <string>

namespace engine::net {

inline bool HasLineBreak(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }

}  // namespace engine::net
