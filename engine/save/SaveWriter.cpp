/*
 * Appends JSON numbers, member names and whole subtrees to out_, leaving order and brackets to the
 * caller.
 */
#include <charconv>
#include <cmath>

#include "engine/save/SaveJson.hpp"

namespace engine {

void SaveWriter::Integer(int64_t v) {
  // The longest int64_t takes 20 characters with its sign, so to_chars cannot run out of room.
  char buffer[24];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
  out_.append(buffer, static_cast<size_t>(r.ptr - buffer));
}

void SaveWriter::Unsigned(uint64_t v) {
  char buffer[24];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
  out_.append(buffer, static_cast<size_t>(r.ptr - buffer));
}

void SaveWriter::Floating(double d) {
  // JSON has no literal for NaN or the infinities, so they are written as strings.
  if (std::isnan(d)) {
    out_.append("\"NaN\"", 5);
  } else if (std::isinf(d)) {
    d > 0 ? out_.append("\"Infinity\"", 10) : out_.append("\"-Infinity\"", 11);
  } else {
    // The library's own shortest form, so that the bytes are the tree's.
    char buffer[64];
    char* end = ::nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, d);
    out_.append(buffer, static_cast<size_t>(end - buffer));
  }
}

void SaveWriter::Tree(const SaveJson& j) {
  try {
    // The dump is complete before it is appended, so out_ is unchanged when it throws.
    out_ += j.dump();
  } catch (const SaveJson::type_error& e) {
    if (e.id == 316) throw Miss{};  // invalid UTF-8: the tree writes it
    throw;
  }
}

// Nothing is escaped, so the name must hold no quote, backslash or control character.
void SaveWriter::Name(std::string_view name, bool first) {
  if (!first) out_.push_back(',');
  out_.push_back('"');
  out_.append(name);
  out_.append("\":", 2);
}

}  // namespace engine
