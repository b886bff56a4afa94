/*
 * Reads JSON text in place through one shared cursor, lex_.p, without first building a tree. Each
 * reader expects the cursor on the start of its value and leaves it just past what it read.
 * Opening a container raises depth_ and NextEntry lowers it on the closing bracket, so a container
 * must be read to its end before its parent goes on. Malformed text goes to Fail, while a value of
 * another kind than the one asked for throws Miss.
 */
#include <cstring>

#include "engine/save/SaveJson.hpp"

namespace engine {

SaveReader::SaveReader(std::string_view text, int maxDepth)
    : lex_{text.data(), text.data() + text.size(), text.data()}, maxDepth_(maxDepth) {
  // Skips a UTF-8 byte order mark; the length test comes first so that memcmp stays inside a
  // shorter text.
  if (lex_.end - lex_.p >= 3 && std::memcmp(lex_.p, "\xEF\xBB\xBF", 3) == 0) lex_.p += 3;
  lex_.SkipSpace();
}

void SaveReader::Finish() {
  lex_.SkipSpace();
  if (lex_.p != lex_.end) lex_.Fail("unexpected text after the value");
}

void SaveReader::Enter() {
  ++lex_.p;
  // With maxDepth_ 2, the third nested bracket makes depth_ 3 and throws.
  if (++depth_ > maxDepth_) throw Miss{};
}

SaveReader::Members SaveReader::Object() {
  if (lex_.p == lex_.end || *lex_.p != '{') throw Miss{};
  Enter();
  return Members(this);
}

SaveReader::Items SaveReader::Array() {
  if (lex_.p == lex_.end || *lex_.p != '[') throw Miss{};
  Enter();
  return Items(this);
}

bool SaveReader::NextEntry(bool& first, char close, const char* expected) {
  lex_.SkipSpace();
  const bool atEnd = lex_.p == lex_.end;
  if (!atEnd && *lex_.p == close) {
    // The bracket right after the opening one, or after an entry.
    ++lex_.p;
    --depth_;
    return false;
  }
  // For [1, 2] the first call takes no comma, the second consumes one and the third meets the
  // bracket. At the end of input a first entry still returns true, which leaves the error to
  // whoever reads the entry.
  if (!first) {
    if (atEnd || *lex_.p != ',') lex_.Fail(expected);
    ++lex_.p;
    lex_.SkipSpace();
  }
  first = false;
  return true;
}

bool SaveReader::NextMember(bool& first, std::string_view& name) {
  if (!NextEntry(first, '}', "expected ',' or '}'")) return false;
  if (lex_.p == lex_.end || *lex_.p != '"') lex_.Fail("expected a member name");
  // Record members are plain ASCII names; any other name is left to the tree.
  const char* start = ++lex_.p;
  while (lex_.p != lex_.end && *lex_.p != '"') {
    const auto c = static_cast<unsigned char>(*lex_.p);
    if (c == '\\' || c < 0x20 || c >= 0x80) throw Miss{};
    ++lex_.p;
  }
  if (lex_.p == lex_.end) lex_.Fail("unterminated string");
  // A view into the source text, so it lasts only as long as that text does.
  name = std::string_view(start, static_cast<size_t>(lex_.p - start));
  ++lex_.p;
  lex_.SkipSpace();
  if (lex_.p == lex_.end || *lex_.p != ':') lex_.Fail("expected ':'");
  ++lex_.p;
  lex_.SkipSpace();
  return true;
}

bool SaveReader::NextItem(bool& first) { return NextEntry(first, ']', "expected ',' or ']'"); }

bool SaveReader::TakeNull() {
  if (lex_.p == lex_.end || *lex_.p != 'n') return false;
  lex_.Literal("null", 4);
  return true;
}

void SaveReader::ReadString(std::string& out) {
  if (lex_.p == lex_.end || *lex_.p != '"') throw Miss{};
  out.clear();
  lex_.String(out);
}

void SaveReader::ReadValue(SaveJson& out) {
  if (lex_.p != lex_.end && *lex_.p != '{' && *lex_.p != '[' && *lex_.p != '"') lex_.Scalar(out);
  else save_detail::ParseValue(lex_, depth_, maxDepth_, out);
}

void SaveReader::Skip() {
  if (lex_.p == lex_.end) lex_.Fail("unexpected end of input");
  switch (*lex_.p) {
    case '{': {
      std::string_view name;
      // The recursion is bounded, because Object and Array throw Miss beyond maxDepth_.
      for (auto members = Object(); members.Next(name);) Skip();
      return;
    }
    case '[':
      for (auto items = Array(); items.Next();) Skip();
      return;
    case '"':
      scratch_.clear();
      lex_.String(scratch_);
      return;
    default: {
      SaveJson scalar;
      lex_.Scalar(scalar);
      return;
    }
  }
}

}  // namespace engine
