// Small text pieces shared by the helpers (internal).
#pragma once
#include <array>
#include <charconv>
#include <cstdint>
#include <string>

#include "engine/core/Utf8.hpp"

namespace game::text {

// An integer with at least `width` digits, zero-padded after the sign ("d2": -5 -> "-05").
inline std::string PadDigits(int64_t v, int width = 2) {
  uint64_t mag = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  std::string digits = std::to_string(mag);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
  return v < 0 ? "-" + digits : digits;
}

// The shortest text that reads back as the same float, never in exponent form: 4.99, 5, 0.5,
// 100000 (prices, percentages and bonuses on screen).
inline std::string FloatText(float v) {
  std::array<char, 64> buf{};
  const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed);
  return std::string(buf.data(), r.ptr);
}

// UTF-8 steps, as the engine decodes and encodes them.
inline char32_t NextCodePoint(const std::string& s, size_t& i) { return engine::utf8::Next(s, i); }
inline void AppendUtf8(std::string& out, char32_t cp) { engine::utf8::Append(out, cp); }

}  // namespace game::text
