// The JSON form of saved records. Records write their members by name and read them back
// tolerantly: a missing member keeps its default (older builds), an unknown one is ignored
// (newer builds), and a member of the wrong kind is a SaveError, never a silent zero.
//
//   struct Egg { int64_t uid = 0; std::optional<std::string> name; float speed = 1; };
//   MANTIS_SAVE_FIELDS(Egg, uid, name, speed)        // in Egg's namespace
//
// Value rules beyond plain nlohmann-json:
// - members keep their declaration order (ordered objects);
// - 32-bit floats round-trip bit-exactly; NaN and the infinities, which JSON lacks, are written
//   as the texts "NaN", "Infinity" and "-Infinity" (a NaN's payload bits are not kept);
// - integers are range-checked on reading (an int member never silently wraps);
// - std::optional is null when empty (a null text differs from an empty one);
// - OrderedMap is an array of [key, value] pairs in insertion order.
//
// Texts are decoded through a tree (SaveJson), or, where the text is plain, straight into the
// record by SaveReader (below), which gives the same record. Records are written straight into
// their text by SaveWriter, through the same field tables, in the bytes the tree would give.
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/save/SaveJsonFwd.hpp"
#include "engine/save/OrderedMap.hpp"
#include "engine/save/SaveError.hpp"

namespace engine {

namespace save_detail {

template <class J>
double NumberOf(const J& j, const char* expected) {
  if (j.is_number_float()) return j.template get_ref<const typename J::number_float_t&>();
  if (j.is_number_unsigned()) return static_cast<double>(j.template get_ref<const typename J::number_unsigned_t&>());
  if (j.is_number_integer()) return static_cast<double>(j.template get_ref<const typename J::number_integer_t&>());
  if (j.is_string()) {
    const auto& s = j.template get_ref<const typename J::string_t&>();
    if (s == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (s == "Infinity") return std::numeric_limits<double>::infinity();
    if (s == "-Infinity") return -std::numeric_limits<double>::infinity();
  }
  throw SaveError(std::string("expected ") + expected + ", found " + j.type_name());
}

template <class J>
void WriteFloating(J& j, double d) {
  if (std::isnan(d)) j = "NaN";
  else if (std::isinf(d)) j = d > 0 ? "Infinity" : "-Infinity";
  else nlohmann::to_json(j, d);
}

}  // namespace save_detail

template <>
struct SaveSerializer<float, void> {
  template <class J>
  static void to_json(J& j, float f) { save_detail::WriteFloating(j, static_cast<double>(f)); }
  template <class J>
  static void from_json(const J& j, float& f) {
    const double d = save_detail::NumberOf(j, "a float");
    if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
      throw SaveError("number " + std::to_string(d) + " is out of float range");
    f = static_cast<float>(d);
  }
};

template <>
struct SaveSerializer<double, void> {
  template <class J>
  static void to_json(J& j, double d) { save_detail::WriteFloating(j, d); }
  template <class J>
  static void from_json(const J& j, double& d) { d = save_detail::NumberOf(j, "a number"); }
};

template <typename T>
struct SaveSerializer<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  template <class J>
  static void to_json(J& j, T v) { nlohmann::to_json(j, v); }
  template <class J>
  static void from_json(const J& j, T& v) {
    if (j.is_number_unsigned()) {
      const auto u = j.template get_ref<const typename J::number_unsigned_t&>();
      if (!std::in_range<T>(u)) throw SaveError("integer " + std::to_string(u) + " is out of range");
      v = static_cast<T>(u);
    } else if (j.is_number_integer()) {
      const auto i = j.template get_ref<const typename J::number_integer_t&>();
      if (!std::in_range<T>(i)) throw SaveError("integer " + std::to_string(i) + " is out of range");
      v = static_cast<T>(i);
    } else if (j.is_number_float()) {
      const double d = j.template get_ref<const typename J::number_float_t&>();
      // T's range as exact doubles, the top exclusive: max() itself rounds up to 2^digits, and
      // converting a double outside the range is undefined.
      const double top = std::ldexp(1.0, std::numeric_limits<T>::digits);
      const double bottom = std::is_signed_v<T> ? -top : 0.0;
      if (!(d == std::trunc(d)) || !(d >= bottom && d < top))
        throw SaveError("number " + std::to_string(d) + " is not an integer in range");
      v = static_cast<T>(d);
    } else {
      throw SaveError(std::string("expected an integer, found ") + j.type_name());
    }
  }
};

// Enums as their underlying integer, range-checked like any integer (the library's own
// conversion casts whatever number it finds).
template <typename T>
struct SaveSerializer<T, std::enable_if_t<std::is_enum_v<T>>> {
  using U = std::underlying_type_t<T>;
  template <class J>
  static void to_json(J& j, T v) { nlohmann::to_json(j, static_cast<U>(v)); }
  template <class J>
  static void from_json(const J& j, T& v) {
    U u{};
    SaveSerializer<U>::from_json(j, u);
    v = static_cast<T>(u);
  }
};

template <typename T>
struct SaveSerializer<std::optional<T>, void> {
  template <class J>
  static void to_json(J& j, const std::optional<T>& o) {
    if (o) j = *o;
    else j = nullptr;
  }
  template <class J>
  static void from_json(const J& j, std::optional<T>& o) {
    if (j.is_null()) o.reset();
    else o = j.template get<T>();
  }
};

template <typename K, typename V>
struct SaveSerializer<OrderedMap<K, V>, void> {
  template <class J>
  static void to_json(J& j, const OrderedMap<K, V>& m) {
    j = J::array();
    auto& arr = j.template get_ref<typename J::array_t&>();
    arr.reserve(m.size());
    for (const auto& [k, v] : m) {
      // Built in place: an initializer list would copy each value once more.
      J pair = J::array();
      auto& two = pair.template get_ref<typename J::array_t&>();
      two.reserve(2);
      two.emplace_back(k);
      two.emplace_back(v);
      arr.push_back(std::move(pair));
    }
  }
  template <class J>
  static void from_json(const J& j, OrderedMap<K, V>& m) {
    if (!j.is_array()) throw SaveError(std::string("expected an array of pairs, found ") + j.type_name());
    m.clear();
    for (const auto& pair : j) {
      if (!pair.is_array() || pair.size() != 2) throw SaveError("expected a [key, value] pair");
      m[pair[0].template get<K>()] = pair[1].template get<V>();
    }
  }
};

namespace save_detail {

inline void ExpectObject(const SaveJson& j, const char* type) {
  if (!j.is_object()) throw SaveError(std::string("expected a ") + type + " object, found " + j.type_name());
}

// Room for n more members. Members of an ordered object are copied, not moved, when its
// storage grows, so a record reserves before writing them.
inline void ReserveMembers(SaveJson& j, size_t n) {
  if (!j.is_object()) j = SaveJson::object();
  auto& members = static_cast<SaveJson::object_t::Container&>(j.get_ref<SaveJson::object_t&>());
  if (members.capacity() < members.size() + n) members.reserve(members.size() + n);
}

// Members are written once each, so append without the ordered object's duplicate search.
template <class T>
void WriteMember(SaveJson& j, const char* name, const T& value) {
  auto& obj = j.get_ref<SaveJson::object_t&>();
  static_cast<SaveJson::object_t::Container&>(obj).emplace_back(name, SaveJson(value));
}

template <class T>
void ReadMemberValue(const SaveJson& value, const char* name, T& out) {
  try {
    value.get_to(out);
  } catch (const SaveError& e) {
    throw SaveError(std::string(name) + ": " + e.what());
  } catch (const SaveJson::exception& e) {
    throw SaveError(std::string(name) + ": " + e.what());
  }
}

template <class T>
void ReadMember(const SaveJson& j, const char* name, T& out) {
  auto it = j.find(name);
  if (it != j.end()) ReadMemberValue(*it, name, out);
}

// Records read their members in the order they wrote them, so the member at next is tried
// before a search; next moves past the member found.
template <class T>
void ReadMember(const SaveJson& j, const char* name, T& out, size_t& next) {
  if (!j.is_object()) return;
  const auto& members = static_cast<const SaveJson::object_t::Container&>(j.get_ref<const SaveJson::object_t&>());
  if (next >= members.size() || members[next].first != name) {
    size_t i = 0;
    while (i < members.size() && members[i].first != name) ++i;
    if (i == members.size()) return;
    next = i;
  }
  ReadMemberValue(members[next++].second, name, out);
}

}  // namespace save_detail

template <class T, class SFINAE>
struct SaveRead {
  static void Read(SaveReader& r, T& out) {
    if constexpr (requires { read_save(r, out); }) {
      read_save(r, out);
    } else {
      SaveJson j;
      r.ReadValue(j);
      j.get_to(out);
    }
  }
};

// read(reader) over the whole text, then only space may follow; false where the text must be
// decoded through the tree (read throws SaveReader::Miss for a case of its own).
template <class F>
bool ReadSaveTextWith(std::string_view text, F&& read) {
  try {
    SaveReader reader(text);
    read(reader);
    reader.Finish();
    return true;
  } catch (const SaveReader::Miss&) {
  } catch (const SaveError&) {
  } catch (const SaveJson::exception&) {
  }
  return false;
}

// The direct read of a whole text; none where the text must be decoded through the tree.
template <class T>
std::optional<T> TryReadSaveText(std::string_view text) {
  std::optional<T> value(std::in_place);
  if (!ReadSaveTextWith(text, [&](SaveReader& r) { r.Read(*value); })) return std::nullopt;
  return value;
}

// The record's bytes through its tree: the form the direct writer gives the same bytes as.
template <class T>
std::string SerializeThroughTree(const T& value) {
  SaveJson tree(value);
  std::string text = DumpSaveJson(tree);
  ReleaseSaveJson(tree);
  return text;
}


template <class T, class SFINAE>
struct SaveWrite {
  static void Write(SaveWriter& w, const T& v) {
    if constexpr (requires { write_save(w, v); }) {
      write_save(w, v);
    } else {
      SaveJson j(v);
      w.Tree(j);
      ReleaseSaveJson(j);
    }
  }
};


// A record to its serialised bytes (compact UTF-8 JSON) and back. Deserialize throws SaveError
// for bytes that are not JSON or do not decode as T.
template <class T>
std::string Serialize(const T& value) {
  if (auto direct = WriteSaveTextWith([&](SaveWriter& w) { w.Write(value); })) return std::move(*direct);
  return SerializeThroughTree(value);
}

template <class T>
T Deserialize(std::string_view bytes) {
  if (auto direct = TryReadSaveText<T>(bytes)) return std::move(*direct);
  SaveJson j = ParseSaveJson(bytes);
  try {
    T value = j.template get<T>();
    ReleaseSaveJson(j);
    return value;
  } catch (const SaveJson::exception& e) {
    throw SaveError(std::string("cannot decode record: ") + e.what());
  } catch (const SaveError& e) {
    throw SaveError(std::string("cannot decode record: ") + e.what());
  }
}

}  // namespace engine

#define MANTIS_SAVE_WRITE_ONE(field) ::engine::save_detail::WriteMember(mantis_save_j, #field, mantis_save_v.field);
#define MANTIS_SAVE_READ_ONE(field) \
  ::engine::save_detail::ReadMember(mantis_save_j, #field, mantis_save_v.field, mantis_save_next);
#define MANTIS_SAVE_COUNT_ONE(field) +1
#define MANTIS_SAVE_FIELD_ONE(field)                                                                           \
  {#field, [](::engine::SaveReader& mantis_save_r, auto& mantis_save_v) { mantis_save_r.Read(mantis_save_v.field); }, \
   [](::engine::SaveWriter& mantis_save_w, const auto& mantis_save_v) { mantis_save_w.Write(mantis_save_v.field); }},

// A field table for SaveReader::ReadFields or SaveFieldCursor, in declaration order (at most 64).
#define MANTIS_SAVE_FIELD_TABLE(Type, name, ...) \
  static constexpr ::engine::SaveField<Type> name[] = {NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(MANTIS_SAVE_FIELD_ONE, __VA_ARGS__))}

// Statement forms, for records with more members than one macro takes (64): call them in a
// hand-written to_json/from_json, in declaration order (after
// engine::save_detail::ReserveMembers(j, total), so that the second call does not copy the first).
#define MANTIS_SAVE_WRITE_FIELDS(json, obj, ...)                                     \
  do {                                                                               \
    ::engine::SaveJson& mantis_save_j = (json);                                      \
    ::engine::save_detail::ReserveMembers(                                           \
        mantis_save_j, 0 NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(MANTIS_SAVE_COUNT_ONE, __VA_ARGS__))); \
    const auto& mantis_save_v = (obj);                                               \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(MANTIS_SAVE_WRITE_ONE, __VA_ARGS__))    \
  } while (0)
#define MANTIS_SAVE_READ_FIELDS(json, obj, ...)                                      \
  do {                                                                               \
    const ::engine::SaveJson& mantis_save_j = (json);                                \
    auto& mantis_save_v = (obj);                                                     \
    size_t mantis_save_next = 0;                                                     \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(MANTIS_SAVE_READ_ONE, __VA_ARGS__))     \
  } while (0)

// Defines to_json/from_json and the direct reader and writer for a record; use it in the record's namespace.
#define MANTIS_SAVE_FIELDS(Type, ...) MANTIS_SAVE_DEFINE_AS(inline, Type, __VA_ARGS__)
// The same definitions out of line, for the functions MANTIS_SAVE_DECLARE declares in a header.
#define MANTIS_SAVE_DEFINE(Type, ...) MANTIS_SAVE_DEFINE_AS(, Type, __VA_ARGS__)
#define MANTIS_SAVE_DEFINE_AS(Linkage, Type, ...)                                          \
  Linkage void to_json(::engine::SaveJson& j, const Type& v) {                              \
    j = ::engine::SaveJson::object();                                                       \
    MANTIS_SAVE_WRITE_FIELDS(j, v, __VA_ARGS__);                                            \
  }                                                                                         \
  Linkage void from_json(const ::engine::SaveJson& j, Type& v) {                            \
    ::engine::save_detail::ExpectObject(j, #Type);                                          \
    MANTIS_SAVE_READ_FIELDS(j, v, __VA_ARGS__);                                             \
  }                                                                                         \
  Linkage void read_save(::engine::SaveReader& r, Type& v) {                                \
    MANTIS_SAVE_FIELD_TABLE(Type, mantis_save_fields, __VA_ARGS__);                         \
    r.ReadFields(v, mantis_save_fields);                                                    \
  }                                                                                         \
  Linkage void write_save(::engine::SaveWriter& w, const Type& v) {                         \
    MANTIS_SAVE_FIELD_TABLE(Type, mantis_save_fields, __VA_ARGS__);                         \
    w.WriteFields(v, mantis_save_fields);                                                   \
  }
