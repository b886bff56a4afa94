// The save format's types and the direct reader and writer, without the JSON library's
// definitions: record headers declare their save functions with MANTIS_SAVE_DECLARE and define
// them with MANTIS_SAVE_FIELDS or MANTIS_SAVE_DEFINE (engine/save/SaveJson.hpp) in a source file.
// Reading or writing through the tree needs engine/save/SaveJson.hpp.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/save/OrderedMap.hpp"
#include "engine/save/SaveError.hpp"

namespace engine {

template <typename T, typename SFINAE = void>
struct SaveSerializer : nlohmann::adl_serializer<T, SFINAE> {};

using SaveJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                      std::uint64_t, double, std::allocator, SaveSerializer,
                                      std::vector<std::uint8_t>>;

// Parses JSON text, refusing nesting deeper than maxDepth (dumping is recursive).
SaveJson ParseSaveJson(std::string_view text, int maxDepth = 200);
// Frees a tree's nodes depth-first where they stand, leaving j empty of its kind. The library's
// own destructor first moves every node of a tree through a stack of its own, which for a
// large record costs about half as much as parsing it. Nesting past a few hundred levels is
// left to that destructor.
void ReleaseSaveJson(SaveJson& j) noexcept;
// Compact JSON text. A text member holding invalid UTF-8 is written with U+FFFD in its place
// (and a warning logged) rather than failing the whole save.
std::string DumpSaveJson(const SaveJson& j);

// ---- Reading straight from the text
//
// Building and freeing the tree is most of the cost of loading a large record, so records are
// read straight from their text where the text is plain. The direct reader takes only that
// case: anything unusual (a repeated member, an escaped member name, a value of another kind, a
// number out of range, text that is not JSON) stops it with SaveReader::Miss or SaveError, and
// the caller decodes the text through the tree, which gives the same record or names the fault.

namespace save_detail {

// The lexical rules of the save texts, shared by the tree parser and the direct reader, so that
// both accept and refuse exactly the same texts.
struct SaveLexer {
  const char* p;
  const char* end;
  const char* begin;

  [[noreturn]] void Fail(const char* what) const;
  void SkipSpace() {
    while (p != end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t')) ++p;
  }
  void Literal(const char* word, size_t n);
  // At the opening quote; appends the decoded text (UTF-8 checked).
  void String(std::string& out);
  // A number, true, false or null, none of which needs heap storage in a tree.
  void Scalar(SaveJson& out);
  void Number(SaveJson& out);

 private:
  void Escape(std::string& out);
  void Utf8(std::string& out);
  int Hex4();
};

// One value of any kind at lex.p, as the tree parser reads it; depth is the nesting around it.
void ParseValue(SaveLexer& lex, int depth, int maxDepth, SaveJson& out);

}  // namespace save_detail

class SaveReader;
class SaveWriter;

// How a type is read from the text; specialise it beside the type's SaveSerializer. Without
// one, a record with MANTIS_SAVE_FIELDS reads its members directly, and any other type reads
// the value as a tree node (without heap storage for a number, boolean or null) and converts it
// exactly as the tree decode does.
template <class T, class SFINAE = void>
struct SaveRead;

// How a type is written straight into the text, the bytes the tree would dump; specialise it
// beside SaveRead. Without one, a record with MANTIS_SAVE_FIELDS writes its members directly,
// and any other type is written through a tree of its own value.
template <class T, class SFINAE = void>
struct SaveWrite;

template <class T>
struct SaveField {
  std::string_view name;
  void (*read)(SaveReader&, T&);
  void (*write)(SaveWriter&, const T&);
};

class SaveReader {
 public:
  struct Miss {};

  explicit SaveReader(std::string_view text, int maxDepth = 200);

  template <class T>
  void Read(T& out) {
    SaveRead<T>::Read(*this, out);
  }
  // After the document's value: only space may follow.
  void Finish();

  // An object's members or an array's items, for a loop:
  //   std::string_view name;
  //   for (auto members = reader.Object(); members.Next(name);) reader.Read(...) or reader.Skip();
  class Members {
   public:
    bool Next(std::string_view& name) { return reader_->NextMember(first_, name); }

   private:
    friend class SaveReader;
    explicit Members(SaveReader* reader) : reader_(reader) {}
    SaveReader* reader_;
    bool first_ = true;
  };
  class Items {
   public:
    bool Next() { return reader_->NextItem(first_); }

   private:
    friend class SaveReader;
    explicit Items(SaveReader* reader) : reader_(reader) {}
    SaveReader* reader_;
    bool first_ = true;
  };
  Members Object();
  Items Array();

  // Takes a null if one is next.
  bool TakeNull();
  void ReadString(std::string& out);
  void ReadValue(SaveJson& out);
  void Skip();

  // Reads an object's members into v by a table of its fields; other members are skipped.
  template <class T, size_t N>
  void ReadFields(T& v, const SaveField<T> (&fields)[N]);

 private:
  // Past the ',' between entries; false, leaving the container, at its closing bracket.
  bool NextEntry(bool& first, char close, const char* expected);
  bool NextMember(bool& first, std::string_view& name);
  bool NextItem(bool& first);
  void Enter();

  save_detail::SaveLexer lex_;
  int maxDepth_, depth_ = 0;
  std::string scratch_;
};

// Which members of one field table an object has given, and which it is expected to give next
// (records write their members in table order).
class SaveFieldCursor {
 public:
  // False for a name that is not in the table.
  template <class T, size_t N>
  bool Read(SaveReader& r, T& v, const SaveField<T> (&fields)[N], std::string_view name) {
    static_assert(N <= 64, "one table holds at most 64 fields");
    size_t i = next_;
    if (i >= N || fields[i].name != name) {
      i = 0;
      while (i < N && fields[i].name != name) ++i;
      if (i == N) return false;
    }
    // The tree keeps only the last of repeated members; it decodes such a text.
    if ((seen_ >> i) & 1) throw SaveReader::Miss{};
    seen_ |= uint64_t{1} << i;
    next_ = i + 1;
    fields[i].read(r, v);
    return true;
  }

 private:
  size_t next_ = 0;
  uint64_t seen_ = 0;
};

template <class T, size_t N>
void SaveReader::ReadFields(T& v, const SaveField<T> (&fields)[N]) {
  SaveFieldCursor cursor;
  std::string_view name;
  for (auto members = Object(); members.Next(name);)
    if (!cursor.Read(*this, v, fields, name)) Skip();
}


template <>
struct SaveRead<SaveJson, void> {
  static void Read(SaveReader& r, SaveJson& out) { r.ReadValue(out); }
};

template <>
struct SaveRead<std::string, void> {
  static void Read(SaveReader& r, std::string& out) { r.ReadString(out); }
};

template <class T>
struct SaveRead<std::optional<T>, void> {
  static void Read(SaveReader& r, std::optional<T>& out) {
    if (r.TakeNull()) {
      out.reset();
      return;
    }
    out.emplace();
    r.Read(*out);
  }
};

template <class T, class A>
struct SaveRead<std::vector<T, A>, void> {
  static void Read(SaveReader& r, std::vector<T, A>& out) {
    std::vector<T, A> items;
    for (auto each = r.Array(); each.Next();) r.Read(items.emplace_back());
    out = std::move(items);
  }
};

template <class K, class V>
struct SaveRead<OrderedMap<K, V>, void> {
  static void Read(SaveReader& r, OrderedMap<K, V>& out) {
    out.clear();
    for (auto pairs = r.Array(); pairs.Next();) {
      auto pair = r.Array();
      K key{};
      V value{};
      if (!pair.Next()) throw SaveReader::Miss{};
      r.Read(key);
      if (!pair.Next()) throw SaveReader::Miss{};
      r.Read(value);
      if (pair.Next()) throw SaveReader::Miss{};
      out[key] = std::move(value);
    }
  }
};

// ---- Writing straight into the text
//
// The same bytes as building the record's tree and dumping it (compact, members in table order,
// numbers as the library formats them), without the tree. A text member that is not valid UTF-8
// stops the writer with SaveWriter::Miss; the caller then writes through the tree, which puts
// U+FFFD in its place and says so.

class SaveWriter {
 public:
  struct Miss {};

  explicit SaveWriter(std::string& out) : out_(out) {}

  template <class T>
  void Write(const T& v) {
    SaveWrite<T>::Write(*this, v);
  }
  void Null() { out_.append("null", 4); }
  void Bool(bool b) { b ? out_.append("true", 4) : out_.append("false", 5); }
  void Integer(int64_t v);
  void Unsigned(uint64_t v);
  // NaN and the infinities as their texts, as the tree writes them.
  void Floating(double d);
  void String(std::string_view s);
  // A value through a tree of its own.
  void Tree(const SaveJson& j);
  void Raw(char c) { out_.push_back(c); }
  // ',' before every member but the first, then "name":.
  void Name(std::string_view name, bool first);

  // An object's members by a table of its fields, in table order.
  template <class T, size_t N>
  void WriteFields(const T& v, const SaveField<T> (&fields)[N]) {
    out_.push_back('{');
    WriteMembers(v, fields, true);
    out_.push_back('}');
  }
  // The members alone, for an object written from more than one table.
  template <class T, size_t N>
  void WriteMembers(const T& v, const SaveField<T> (&fields)[N], bool first) {
    for (const SaveField<T>& f : fields) {
      Name(f.name, first);
      first = false;
      f.write(*this, v);
    }
  }

 private:
  std::string& out_;
};

template <>
struct SaveWrite<SaveJson, void> {
  static void Write(SaveWriter& w, const SaveJson& v) { w.Tree(v); }
};
template <>
struct SaveWrite<bool, void> {
  static void Write(SaveWriter& w, bool v) { w.Bool(v); }
};
template <class T>
struct SaveWrite<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void Write(SaveWriter& w, T v) {
    if constexpr (std::is_signed_v<T>) w.Integer(v);
    else w.Unsigned(v);
  }
};
template <class T>
struct SaveWrite<T, std::enable_if_t<std::is_enum_v<T>>> {
  static void Write(SaveWriter& w, T v) { SaveWrite<std::underlying_type_t<T>>::Write(w, static_cast<std::underlying_type_t<T>>(v)); }
};
template <>
struct SaveWrite<float, void> {
  static void Write(SaveWriter& w, float v) { w.Floating(static_cast<double>(v)); }
};
template <>
struct SaveWrite<double, void> {
  static void Write(SaveWriter& w, double v) { w.Floating(v); }
};
template <>
struct SaveWrite<std::string, void> {
  static void Write(SaveWriter& w, const std::string& v) { w.String(v); }
};
template <class T>
struct SaveWrite<std::optional<T>, void> {
  static void Write(SaveWriter& w, const std::optional<T>& v) {
    if (v) w.Write(*v);
    else w.Null();
  }
};
// Not the byte lists, which the library writes as binary values; nor the bit lists.
template <class T, class A>
struct SaveWrite<std::vector<T, A>, std::enable_if_t<!std::is_same_v<T, std::uint8_t> && !std::is_same_v<T, bool>>> {
  static void Write(SaveWriter& w, const std::vector<T, A>& v) {
    w.Raw('[');
    for (size_t i = 0; i < v.size(); ++i) {
      if (i) w.Raw(',');
      w.Write(v[i]);
    }
    w.Raw(']');
  }
};
template <class K, class V>
struct SaveWrite<OrderedMap<K, V>, void> {
  static void Write(SaveWriter& w, const OrderedMap<K, V>& m) {
    w.Raw('[');
    bool first = true;
    for (const auto& [k, v] : m) {
      if (!first) w.Raw(',');
      first = false;
      w.Raw('[');
      w.Write(k);
      w.Raw(',');
      w.Write(v);
      w.Raw(']');
    }
    w.Raw(']');
  }
};

// write(writer) into a fresh text; none where the text must be written through the tree.
template <class F>
std::optional<std::string> WriteSaveTextWith(F&& write) {
  std::optional<std::string> text(std::in_place);
  try {
    SaveWriter writer(*text);
    write(writer);
  } catch (const SaveWriter::Miss&) {
    text.reset();
  }
  return text;
}

}  // namespace engine

// Declares a record's save functions (to_json/from_json and the direct reader and writer), in the
// record's namespace; a source file defines them with MANTIS_SAVE_DEFINE.
#define MANTIS_SAVE_DECLARE(Type)                                 \
  void to_json(::engine::SaveJson& j, const Type& v);              \
  void from_json(const ::engine::SaveJson& j, Type& v);            \
  void read_save(::engine::SaveReader& r, Type& v);                \
  void write_save(::engine::SaveWriter& w, const Type& v);
