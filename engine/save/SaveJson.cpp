#include "engine/save/SaveJson.hpp"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.hpp"

namespace engine {
namespace {

// A direct parser for the save texts: the same grammar, values and number kinds as the JSON
// library's own parser (strict RFC 8259, UTF-8 checked, a leading byte-order mark skipped, a
// repeated key overwriting the first in its place), without its per-character token buffer.
class Parser {
 public:
  Parser(std::string_view text, int maxDepth)
      : p_(text.data()), end_(text.data() + text.size()), begin_(p_), maxDepth_(maxDepth) {}

  SaveJson Document() {
    if (end_ - p_ >= 3 && std::memcmp(p_, "\xEF\xBB\xBF", 3) == 0) p_ += 3;
    SkipSpace();
    SaveJson root;
    Value(root);
    SkipSpace();
    if (p_ != end_) Fail("unexpected text after the value");
    return root;
  }

 private:
  [[noreturn]] void Fail(const char* what) const {
    throw SaveError("not valid JSON: syntax error at byte " + std::to_string(p_ - begin_) + ": " + what);
  }

  void SkipSpace() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }

  void Literal(const char* word, size_t n) {
    if (static_cast<size_t>(end_ - p_) < n || std::memcmp(p_, word, n) != 0) Fail("invalid literal");
    p_ += n;
  }

  // Dumping is recursive, so deeper documents are refused.
  void Nest() {
    if (++depth_ > maxDepth_) throw SaveError("JSON nested deeper than " + std::to_string(maxDepth_) + " levels");
  }

  static bool SameKey(const std::string& a, const std::string& b) {
    return a.size() == b.size() && (a.empty() || (a.back() == b.back() && std::memcmp(a.data(), b.data(), a.size()) == 0));
  }

  void Value(SaveJson& out) {
    if (p_ == end_) Fail("unexpected end of input");
    switch (*p_) {
      case '{': Object(out); return;
      case '[': Array(out); return;
      case '"': {
        out = SaveJson(SaveJson::value_t::string);
        String(out.get_ref<std::string&>());
        return;
      }
      case 't': Literal("true", 4); out = true; return;
      case 'f': Literal("false", 5); out = false; return;
      case 'n': Literal("null", 4); out = nullptr; return;
      default: Number(out); return;
    }
  }

  void Object(SaveJson& out) {
    ++p_;
    Nest();
    out = SaveJson(SaveJson::value_t::object);
    auto& members = static_cast<SaveJson::object_t::Container&>(out.get_ref<SaveJson::object_t&>());
    SkipSpace();
    if (p_ != end_ && *p_ == '}') {
      ++p_;
      --depth_;
      return;
    }
    // Members gather on a shared stack first, so the object's own storage (whose keys are copied,
    // not moved, when it grows) is sized once.
    const size_t base = keys_.size();
    for (;;) {
      if (p_ == end_ || *p_ != '"') Fail("expected a member name");
      std::string key;
      String(key);
      SkipSpace();
      if (p_ == end_ || *p_ != ':') Fail("expected ':'");
      ++p_;
      SkipSpace();
      SaveJson value;
      Value(value);
      size_t same = base;
      while (same < keys_.size() && !SameKey(keys_[same], key)) ++same;
      if (same < keys_.size()) {
        values_[same] = std::move(value);
      } else {
        keys_.push_back(std::move(key));
        values_.push_back(std::move(value));
      }
      SkipSpace();
      if (p_ != end_ && *p_ == ',') {
        ++p_;
        SkipSpace();
        continue;
      }
      if (p_ != end_ && *p_ == '}') {
        ++p_;
        break;
      }
      Fail("expected ',' or '}'");
    }
    members.reserve(keys_.size() - base);
    for (size_t i = base; i < keys_.size(); ++i) members.emplace_back(std::move(keys_[i]), std::move(values_[i]));
    keys_.resize(base);
    values_.resize(base);
    --depth_;
  }

  void Array(SaveJson& out) {
    ++p_;
    Nest();
    out = SaveJson(SaveJson::value_t::array);
    auto& items = out.get_ref<SaveJson::array_t&>();
    SkipSpace();
    if (p_ != end_ && *p_ == ']') {
      ++p_;
      --depth_;
      return;
    }
    const size_t base = items_.size();
    for (;;) {
      items_.emplace_back();
      Value(items_.back());
      SkipSpace();
      if (p_ != end_ && *p_ == ',') {
        ++p_;
        SkipSpace();
        continue;
      }
      if (p_ != end_ && *p_ == ']') {
        ++p_;
        break;
      }
      Fail("expected ',' or ']'");
    }
    items.reserve(items_.size() - base);
    for (size_t i = base; i < items_.size(); ++i) items.push_back(std::move(items_[i]));
    items_.resize(base);
    --depth_;
  }

  static bool Continuation(unsigned char c, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
    return c >= lo && c <= hi;
  }

  int Hex4() {
    if (end_ - p_ < 4) Fail("incomplete \\u escape");
    int v = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = *p_++;
      v <<= 4;
      if (c >= '0' && c <= '9') v |= c - '0';
      else if (c >= 'a' && c <= 'f') v |= c - 'a' + 10;
      else if (c >= 'A' && c <= 'F') v |= c - 'A' + 10;
      else Fail("invalid \\u escape");
    }
    return v;
  }

  static void PutCodepoint(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }

  // At the opening quote; appends the decoded text.
  void String(std::string& out) {
    ++p_;
    for (;;) {
      const char* run = p_;
      while (p_ != end_) {
        const auto c = static_cast<unsigned char>(*p_);
        if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80) break;
        ++p_;
      }
      out.append(run, static_cast<size_t>(p_ - run));
      if (p_ == end_) Fail("unterminated string");
      const auto c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        ++p_;
        return;
      }
      if (c < 0x20) Fail("control character in a string");
      if (c == '\\') {
        Escape(out);
        continue;
      }
      Utf8(out);
    }
  }

  void Escape(std::string& out) {
    ++p_;
    if (p_ == end_) Fail("unterminated string");
    switch (*p_++) {
      case '"': out.push_back('"'); return;
      case '\\': out.push_back('\\'); return;
      case '/': out.push_back('/'); return;
      case 'b': out.push_back('\b'); return;
      case 'f': out.push_back('\f'); return;
      case 'n': out.push_back('\n'); return;
      case 'r': out.push_back('\r'); return;
      case 't': out.push_back('\t'); return;
      case 'u': {
        uint32_t cp = static_cast<uint32_t>(Hex4());
        if (cp >= 0xD800 && cp <= 0xDBFF) {
          if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') Fail("a high surrogate without its low one");
          p_ += 2;
          const auto low = static_cast<uint32_t>(Hex4());
          if (low < 0xDC00 || low > 0xDFFF) Fail("a high surrogate without its low one");
          cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
          Fail("a low surrogate alone");
        }
        PutCodepoint(out, cp);
        return;
      }
      default: --p_; Fail("invalid escape");
    }
  }

  // One well-formed multi-byte UTF-8 sequence, copied as it stands.
  void Utf8(std::string& out) {
    const auto* u = reinterpret_cast<const unsigned char*>(p_);
    const size_t left = static_cast<size_t>(end_ - p_);
    const unsigned char c = u[0];
    size_t n = 0;
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) n = 2;
    else if (c == 0xE0) n = 3, lo = 0xA0;
    else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) n = 3;
    else if (c == 0xED) n = 3, hi = 0x9F;
    else if (c == 0xF0) n = 4, lo = 0x90;
    else if (c >= 0xF1 && c <= 0xF3) n = 4;
    else if (c == 0xF4) n = 4, hi = 0x8F;
    else Fail("invalid UTF-8");
    if (left < n || !Continuation(u[1], lo, hi)) Fail("invalid UTF-8");
    for (size_t i = 2; i < n; ++i)
      if (!Continuation(u[i])) Fail("invalid UTF-8");
    out.append(p_, n);
    p_ += n;
  }

  static bool Digit(char c) { return c >= '0' && c <= '9'; }

  void Number(SaveJson& out) {
    const char* start = p_;
    bool negative = false, integral = true;
    if (p_ != end_ && *p_ == '-') negative = true, ++p_;
    if (p_ == end_ || !Digit(*p_)) Fail("invalid value");
    if (*p_ == '0') ++p_;
    else
      while (p_ != end_ && Digit(*p_)) ++p_;
    if (p_ != end_ && *p_ == '.') {
      integral = false;
      ++p_;
      if (p_ == end_ || !Digit(*p_)) Fail("invalid number");
      while (p_ != end_ && Digit(*p_)) ++p_;
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      integral = false;
      ++p_;
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (p_ == end_ || !Digit(*p_)) Fail("invalid number");
      while (p_ != end_ && Digit(*p_)) ++p_;
    }
    // Integers that fit keep their kind (signed when negative); the rest read as a double.
    if (integral) {
      if (negative) {
        int64_t v = 0;
        if (auto r = std::from_chars(start, p_, v); r.ec == std::errc() && r.ptr == p_) {
          out = v;
          return;
        }
      } else {
        uint64_t v = 0;
        if (auto r = std::from_chars(start, p_, v); r.ec == std::errc() && r.ptr == p_) {
          out = v;
          return;
        }
      }
    }
    double d = 0;
    auto r = std::from_chars(start, p_, d);
    if (r.ec == std::errc::result_out_of_range) {
      // Underflow reads as the nearest tiny value or zero; overflow is refused.
      const std::string copy(start, p_);
      d = std::strtod(copy.c_str(), nullptr);
      if (!std::isfinite(d)) Fail("number overflow");
    } else if (r.ec != std::errc() || r.ptr != p_) {
      Fail("invalid number");
    }
    out = d;
  }

  const char* p_;
  const char* end_;
  const char* begin_;
  int maxDepth_, depth_ = 0;
  std::vector<std::string> keys_;
  std::vector<SaveJson> values_;
  std::vector<SaveJson> items_;
};

}  // namespace

SaveJson ParseSaveJson(std::string_view text, int maxDepth) { return Parser(text, maxDepth).Document(); }

namespace {
void Release(SaveJson& j, int depth) noexcept {
  if (depth > 256) return;
  if (j.is_array()) {
    auto& items = j.get_ref<SaveJson::array_t&>();
    for (SaveJson& item : items)
      if (item.is_structured()) Release(item, depth + 1);
    items.clear();
  } else if (j.is_object()) {
    auto& members = static_cast<SaveJson::object_t::Container&>(j.get_ref<SaveJson::object_t&>());
    for (auto& member : members)
      if (member.second.is_structured()) Release(member.second, depth + 1);
    members.clear();
  }
}
}  // namespace

void ReleaseSaveJson(SaveJson& j) noexcept { Release(j, 0); }

std::string DumpSaveJson(const SaveJson& j) {
  try {
    return j.dump();
  } catch (const SaveJson::type_error& e) {
    if (e.id != 316) throw SaveError(e.what());
    Log::Warning("SaveFile: a text holds invalid UTF-8; writing U+FFFD in its place");
    return j.dump(-1, ' ', false, SaveJson::error_handler_t::replace);
  }
}

}  // namespace engine
