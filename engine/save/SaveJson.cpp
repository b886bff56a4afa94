/*
 * Reads save texts into JSON trees and writes them back, with one set of UTF-8 rules for the lexer
 * and for SaveWriter. ParseSaveJson puts a lexer over the caller's text and passes it to Parser,
 * which builds objects and arrays itself and leaves strings, numbers and literals to the lexer.
 * Both move the same cursor p: each step expects it on the first byte of its token and leaves it
 * just past the last. Syntax errors throw SaveError with a byte offset, while too deep nesting
 * reports the limit instead. In the other direction, SaveWriter::String refuses invalid UTF-8 by
 * throwing Miss, whereas DumpSaveJson replaces it.
 */
#include "engine/save/SaveJson.hpp"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.hpp"

namespace engine {
namespace save_detail {

// Always throws, so callers need no return after it. The offset comes from p, which therefore has
// to be at the fault when this is called.
void SaveLexer::Fail(const char* what) const {
  throw SaveError("not valid JSON: syntax error at byte " + std::to_string(p - begin) + ": " + what);
}

void SaveLexer::Literal(const char* word, size_t n) {
  // The length is compared first because the text need not end in a NUL. Only the word itself is
  // matched: in "truex" the x is left for the caller to refuse.
  if (static_cast<size_t>(end - p) < n || std::memcmp(p, word, n) != 0) Fail("invalid literal");
  p += n;
}

void SaveLexer::Scalar(SaveJson& out) {
  if (p == end) Fail("unexpected end of input");
  switch (*p) {
    case 't': Literal("true", 4); out = true; return;
    case 'f': Literal("false", 5); out = false; return;
    case 'n': Literal("null", 4); out = nullptr; return;
    // Any other byte goes to Number, so a stray letter or bracket ends as "invalid value".
    default: Number(out); return;
  }
}

namespace {

bool Continuation(unsigned char c, unsigned char lo = 0x80, unsigned char hi = 0xBF) { return c >= lo && c <= hi; }

// Appends cp as one to four UTF-8 bytes, for example U+20AC as E2 82 AC. It does not check for
// surrogates; Escape has to rule them out beforehand.
void PutCodepoint(std::string& out, uint32_t cp) {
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

bool Digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int SaveLexer::Hex4() {
  if (end - p < 4) Fail("incomplete \\u escape");
  int v = 0;
  for (int i = 0; i < 4; ++i) {
    const char c = *p++;
    v <<= 4;
    if (c >= '0' && c <= '9') v |= c - '0';
    else if (c >= 'a' && c <= 'f') v |= c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') v |= c - 'A' + 10;
    else Fail("invalid \\u escape");
  }
  return v;
}

// Expects p on the opening quote and appends to out without clearing it, so callers pass an empty
// string. Plain ASCII is copied in whole runs; only a quote, backslash, control character or
// non-ASCII byte ends a run.
void SaveLexer::String(std::string& out) {
  ++p;
  for (;;) {
    const char* run = p;
    while (p != end) {
      const auto c = static_cast<unsigned char>(*p);
      if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80) break;
      ++p;
    }
    out.append(run, static_cast<size_t>(p - run));
    if (p == end) Fail("unterminated string");
    const auto c = static_cast<unsigned char>(*p);
    if (c == '"') {
      ++p;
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

void SaveLexer::Escape(std::string& out) {
  ++p;
  if (p == end) Fail("unterminated string");
  switch (*p++) {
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
        // A surrogate pair must be two escapes back to back. The length test comes first so that
        // p[1] is never read past the end.
        if (end - p < 2 || p[0] != '\\' || p[1] != 'u') Fail("a high surrogate without its low one");
        p += 2;
        const auto low = static_cast<uint32_t>(Hex4());
        if (low < 0xDC00 || low > 0xDFFF) Fail("a high surrogate without its low one");
        // Each half carries ten bits above 0x10000: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
        // 0x1F600. The largest pair gives 0x10FFFF, so the result always fits four UTF-8 bytes.
        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
      } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
        Fail("a low surrogate alone");
      }
      PutCodepoint(out, cp);
      return;
    }
    // The switch has already stepped past the character, so p goes back for the error offset to
    // point at it.
    default: --p; Fail("invalid escape");
  }
}

namespace {

// The length of the well-formed multi-byte UTF-8 sequence at u (left bytes), or 0: the rules of the
// reader and of the writer alike.
size_t Utf8Length(const unsigned char* u, size_t left) {
  const unsigned char c = u[0];
  size_t n = 0;
  unsigned char lo = 0x80, hi = 0xBF;
  // The narrowed second-byte ranges refuse what the lead byte alone cannot: overlong forms after
  // E0 and F0, surrogates after ED, and values above 0x10FFFF after F4. C0, C1 and stray
  // continuation bytes match no branch and give 0.
  if (c >= 0xC2 && c <= 0xDF) n = 2;
  else if (c == 0xE0) n = 3, lo = 0xA0;
  else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) n = 3;
  else if (c == 0xED) n = 3, hi = 0x9F;
  else if (c == 0xF0) n = 4, lo = 0x90;
  else if (c >= 0xF1 && c <= 0xF3) n = 4;
  else if (c == 0xF4) n = 4, hi = 0x8F;
  else return 0;
  // The length test guards the reads of u[1] and beyond when a sequence is cut off by the end of
  // the text.
  if (left < n || !Continuation(u[1], lo, hi)) return 0;
  for (size_t i = 2; i < n; ++i)
    if (!Continuation(u[i])) return 0;
  return n;
}

}  // namespace

// One well-formed multi-byte UTF-8 sequence, copied as it stands.
void SaveLexer::Utf8(std::string& out) {
  const size_t n = Utf8Length(reinterpret_cast<const unsigned char*>(p), static_cast<size_t>(end - p));
  if (n == 0) Fail("invalid UTF-8");
  out.append(p, n);
  p += n;
}

void SaveLexer::Number(SaveJson& out) {
  const char* start = p;
  bool negative = false, integral = true;
  if (p != end && *p == '-') negative = true, ++p;
  if (p == end || !Digit(*p)) Fail("invalid value");
  // A leading zero ends the integer part. In "01" the number read is 0 and the 1 is left over,
  // which the caller then refuses.
  if (*p == '0') ++p;
  else
    while (p != end && Digit(*p)) ++p;
  if (p != end && *p == '.') {
    integral = false;
    ++p;
    if (p == end || !Digit(*p)) Fail("invalid number");
    while (p != end && Digit(*p)) ++p;
  }
  if (p != end && (*p == 'e' || *p == 'E')) {
    integral = false;
    ++p;
    if (p != end && (*p == '+' || *p == '-')) ++p;
    if (p == end || !Digit(*p)) Fail("invalid number");
    while (p != end && Digit(*p)) ++p;
  }
  // Integers that fit keep their kind (signed when negative); the rest read as a double.
  if (integral) {
    // "-5" is stored signed and "5" unsigned, while "-0" becomes the integer 0 and loses its sign.
    // A value outside the 64-bit range, such as 18446744073709551616, falls through to the double
    // below.
    if (negative) {
      int64_t v = 0;
      if (auto r = std::from_chars(start, p, v); r.ec == std::errc() && r.ptr == p) {
        out = v;
        return;
      }
    } else {
      uint64_t v = 0;
      if (auto r = std::from_chars(start, p, v); r.ec == std::errc() && r.ptr == p) {
        out = v;
        return;
      }
    }
  }
  double d = 0;
  auto r = std::from_chars(start, p, d);
  // from_chars gives this same error for too large and too small, so strtod tells them apart:
  // 1e400 becomes infinity and fails, 1e-400 becomes 0. The copy supplies the terminating NUL
  // strtod needs.
  if (r.ec == std::errc::result_out_of_range) {
    // Underflow reads as the nearest tiny value or zero; overflow is refused.
    const std::string copy(start, p);
    d = std::strtod(copy.c_str(), nullptr);
    if (!std::isfinite(d)) Fail("number overflow");
  } else if (r.ec != std::errc() || r.ptr != p) {
    Fail("invalid number");
  }
  out = d;
}

namespace {

// A direct parser for the save texts: the same grammar, values and number kinds as the JSON
// library's own parser (strict RFC 8259, UTF-8 checked, a leading byte-order mark skipped, a
// repeated key overwriting the first in its place), without its per-character token buffer.
class Parser {
 public:
  Parser(SaveLexer& lex, int depth, int maxDepth) : lex_(lex), maxDepth_(maxDepth), depth_(depth) {}

  void Value(SaveJson& out) {
    if (lex_.p == lex_.end) lex_.Fail("unexpected end of input");
    switch (*lex_.p) {
      case '{': Object(out); return;
      case '[': Array(out); return;
      case '"': {
        // The value is made a string first so that the lexer decodes straight into its storage.
        out = SaveJson(SaveJson::value_t::string);
        lex_.String(out.get_ref<std::string&>());
        return;
      }
      default: lex_.Scalar(out); return;
    }
  }

 private:
  // Dumping is recursive, so deeper documents are refused.
  void Nest() {
    // With a limit of 2, [[1]] passes and [[[1]]] throws. Object and Array lower the count again
    // on each normal return, so siblings do not add up.
    if (++depth_ > maxDepth_) throw SaveError("JSON nested deeper than " + std::to_string(maxDepth_) + " levels");
  }

  static bool SameKey(const std::string& a, const std::string& b) {
    // The last byte is compared first, which quickly separates keys of equal length that share a
    // long prefix. The empty test keeps back() off an empty string.
    return a.size() == b.size() && (a.empty() || (a.back() == b.back() && std::memcmp(a.data(), b.data(), a.size()) == 0));
  }

  // True at the closing character (which is taken), false after a ','; anything else fails.
  bool Close(char closing, const char* what) {
    lex_.SkipSpace();
    if (lex_.p != lex_.end && *lex_.p == ',') {
      ++lex_.p;
      // Value does not skip leading space itself, so the cursor has to be on the next token here.
      // A trailing comma is refused by what follows: a member name or a value is then required.
      lex_.SkipSpace();
      return false;
    }
    if (lex_.p != lex_.end && *lex_.p == closing) {
      ++lex_.p;
      return true;
    }
    lex_.Fail(what);
  }

  void Object(SaveJson& out) {
    ++lex_.p;
    Nest();
    out = SaveJson(SaveJson::value_t::object);
    // Taken as the plain container beneath the ordered map, so that appending below skips the
    // map's own search for an equal key. The loop must therefore keep the keys unique itself.
    auto& members = static_cast<SaveJson::object_t::Container&>(out.get_ref<SaveJson::object_t&>());
    lex_.SkipSpace();
    if (lex_.p != lex_.end && *lex_.p == '}') {
      ++lex_.p;
      --depth_;
      return;
    }
    // Members gather on a shared stack first, so the object's own storage (whose keys are copied,
    // not moved, when it grows) is sized once.
    const size_t base = keys_.size();
    do {
      if (lex_.p == lex_.end || *lex_.p != '"') lex_.Fail("expected a member name");
      std::string key;
      lex_.String(key);
      lex_.SkipSpace();
      if (lex_.p == lex_.end || *lex_.p != ':') lex_.Fail("expected ':'");
      ++lex_.p;
      lex_.SkipSpace();
      SaveJson value;
      Value(value);
      // The search begins at base, so equal names in enclosing objects do not clash.
      // {"a":1,"b":2,"a":3} ends as a = 3, b = 2.
      size_t same = base;
      while (same < keys_.size() && !SameKey(keys_[same], key)) ++same;
      if (same < keys_.size()) {
        values_[same] = std::move(value);
      } else {
        keys_.push_back(std::move(key));
        values_.push_back(std::move(value));
      }
    } while (!Close('}', "expected ',' or '}'"));
    members.reserve(keys_.size() - base);
    for (size_t i = base; i < keys_.size(); ++i) members.emplace_back(std::move(keys_[i]), std::move(values_[i]));
    keys_.resize(base);
    values_.resize(base);
    --depth_;
  }

  void Array(SaveJson& out) {
    ++lex_.p;
    Nest();
    out = SaveJson(SaveJson::value_t::array);
    // out may itself be an element of items_, which moves when a nested array makes that stack
    // grow, so out must not be used after this line. items stays valid because the library keeps
    // the array on the heap, apart from the value that owns it.
    auto& items = out.get_ref<SaveJson::array_t&>();
    lex_.SkipSpace();
    if (lex_.p != lex_.end && *lex_.p == ']') {
      ++lex_.p;
      --depth_;
      return;
    }
    // For [1,[2,3]] the outer base is 0 and the inner array fills slot 1. The inner base is 2, so
    // 2 and 3 use slots 2 and 3 and are trimmed off before the outer array collects slots 0 and 1.
    const size_t base = items_.size();
    do {
      items_.emplace_back();
      Value(items_.back());
    } while (!Close(']', "expected ',' or ']'"));
    items.reserve(items_.size() - base);
    for (size_t i = base; i < items_.size(); ++i) items.push_back(std::move(items_[i]));
    items_.resize(base);
    --depth_;
  }

  SaveLexer& lex_;
  int maxDepth_, depth_;
  std::vector<std::string> keys_;
  std::vector<SaveJson> values_;
  std::vector<SaveJson> items_;
};

}  // namespace

// depth is the number of levels already open around the value, so they count towards maxDepth too.
// The gathering stacks live only for this call, which also discards them when parsing throws.
void ParseValue(SaveLexer& lex, int depth, int maxDepth, SaveJson& out) { Parser(lex, depth, maxDepth).Value(out); }

}  // namespace save_detail

// The library's escapes: the two-letter ones it has, \u00xx for the other control characters,
// everything else as it stands.
void SaveWriter::String(std::string_view s) {
  out_.push_back('"');
  // run marks the first byte not yet written. Bytes that need no escape only advance i, and the
  // stretch is appended in one go before an escape or at the end.
  size_t run = 0;
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80) {
      ++i;
      continue;
    }
    if (c >= 0x80) {
      const size_t n = save_detail::Utf8Length(reinterpret_cast<const unsigned char*>(s.data()) + i, s.size() - i);
      // out_ already holds the opening quote and perhaps some of the text by now, so what it
      // contains after a Miss is not a complete value.
      if (n == 0) throw Miss{};
      i += n;
      continue;
    }
    out_.append(s.data() + run, i - run);
    switch (c) {
      case '"': out_.append("\\\"", 2); break;
      case '\\': out_.append("\\\\", 2); break;
      case '\b': out_.append("\\b", 2); break;
      case '\t': out_.append("\\t", 2); break;
      case '\n': out_.append("\\n", 2); break;
      case '\f': out_.append("\\f", 2); break;
      case '\r': out_.append("\\r", 2); break;
      default: {
        static constexpr char kHex[] = "0123456789abcdef";
        const char escape[6] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
        out_.append(escape, 6);
      }
    }
    run = ++i;
  }
  out_.append(s.data() + run, s.size() - run);
  out_.push_back('"');
}


SaveJson ParseSaveJson(std::string_view text, int maxDepth) {
  save_detail::SaveLexer lex{text.data(), text.data() + text.size(), text.data()};
  // Only p moves past the byte-order mark, so error offsets still count its three bytes.
  if (lex.end - lex.p >= 3 && std::memcmp(lex.p, "\xEF\xBB\xBF", 3) == 0) lex.p += 3;
  lex.SkipSpace();
  SaveJson root;
  save_detail::ParseValue(lex, 0, maxDepth, root);
  lex.SkipSpace();
  // Without this check a text such as "{} x" would pass as an empty object.
  if (lex.p != lex.end) lex.Fail("unexpected text after the value");
  return root;
}

namespace {
void Release(SaveJson& j, int depth) noexcept {
  // Bounds the recursion. Anything deeper is left as it is and destroyed by the clear() of its
  // parent.
  if (depth > 256) return;
  if (j.is_array()) {
    auto& items = j.get_ref<SaveJson::array_t&>();
    // Children are emptied before their parent, so the destructors run by clear() find nested
    // containers already empty. j keeps its type and ends up as an empty array or object.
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
    // Error 316 is the library's code for invalid UTF-8; other type errors are passed on as
    // SaveError.
    if (e.id != 316) throw SaveError(e.what());
    Log::Warning("SaveFile: a text holds invalid UTF-8; writing U+FFFD in its place");
    // The first three arguments are the library's defaults, so the layout matches the normal dump
    // and only the handling of bad bytes differs. The tree in memory keeps its original bytes.
    return j.dump(-1, ' ', false, SaveJson::error_handler_t::replace);
  }
}

}  // namespace engine
