// Data assets: JSON records authored like the editor's serialised objects. A polymorphic value
// names its class in "$type"; classes are registered by name, in declaration order, with
// their base, and read their own fields (absent fields keep the constructor's defaults).
//
//   struct SkillConfig_Common : SkillConfigBase {
//     float mStartSpeed = 15;
//     void Read(const RecordReader& r) override { SkillConfigBase::Read(r); r.Get("mStartSpeed", mStartSpeed); }
//   };
//   RecordRegistry::Register<SkillConfig_Common>("SkillConfig_Common", "SkillConfigBase");
//
// A record that lists its fields once, for reading and for writing, derives FieldRecord and
// gives a Transfer template; RecordWriter then turns it back into the JSON it was read from:
//
//   struct Bullet : FieldRecord<Bullet> {
//     float mSpeed = 15;
//     template <class IO> void Transfer(IO& io) { io.Field("mSpeed", mSpeed); }
//   };
#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "engine/assets/FieldCodec.hpp"

namespace engine {

class RecordReader;
class RecordWriter;

class Record {
 public:
  virtual ~Record() = default;
  virtual void Read(const RecordReader&) {}
  virtual void Write(RecordWriter&) const {}
  // The registered name of the record's class (set when read; code-built records find it by class).
  std::string typeName;
};

class RecordRegistry {
 public:
  struct Entry {
    std::string name;
    std::string baseName;
    std::function<std::shared_ptr<Record>()> make;
    std::type_index type = typeid(void);
  };
  template <class T>
  static void Register(const std::string& name, const std::string& baseName = "") {
    static_assert(std::is_base_of_v<Record, T>);
    Add({name, baseName, []() -> std::shared_ptr<Record> { return std::make_shared<T>(); }, typeid(T)});
  }
  // A base class that assets never hold by itself: it can be named as a base, not created.
  template <class T>
  static void RegisterAbstract(const std::string& name, const std::string& baseName = "") {
    static_assert(std::is_base_of_v<Record, T>);
    Add({name, baseName, nullptr, typeid(T)});
  }
  static const Entry* Find(const std::string& name);
  // The registered name of a class ("" when it is not registered).
  static std::string NameOf(std::type_index type);
  // The name a record is written under: its own typeName, else its class's registered name.
  static std::string NameOf(const Record& r);
  static bool IsA(const std::string& name, const std::string& baseName);
  // Every registered name in registration order (editor-style type pickers list them so).
  static std::vector<std::string> Names();

 private:
  static void Add(Entry e);
};

// Reads the fields of one record; type errors are collected, not thrown, and leave the default.
class RecordReader {
 public:
  RecordReader(const json& j, std::vector<std::string>& errors, AssetCatalogue* catalogue = nullptr)
      : j_(j), errors_(errors), catalogue_(catalogue) {}

  const json& json_() const { return j_; }
  bool Has(const std::string& key) const { return j_.is_object() && j_.contains(key); }
  AssetCatalogue* catalogue() const { return catalogue_; }
  void Error(const std::string& m) const { errors_.push_back(m); }

  template <class T>
  void Get(const std::string& key, T& field) const {
    if (!Has(key)) return;
    const json& v = j_[key];
    if constexpr (is_vector<T>::value) {
      if (!v.is_array()) return Error("\"" + key + "\" must be a list");
      T out;
      for (auto& e : v) {
        typename T::value_type item{};
        if (!FieldCodec<typename T::value_type>::Read(e, item)) return Error("bad item in \"" + key + "\"");
        out.push_back(std::move(item));
      }
      field = std::move(out);
    } else {
      T value = field;
      if (!FieldCodec<T>::Read(v, value)) return Error("bad value for \"" + key + "\": " + DescribeJson(v));
      field = value;
    }
  }

  // The calls a record's Transfer makes; RecordWriter has the same ones.
  template <class T>
  void Field(const std::string& key, T& field) const { Get(key, field); }
  template <class T>
  void Child(const std::string& key, std::shared_ptr<T>& out) const { GetRecord(key, out); }
  template <class T>
  void Children(const std::string& key, std::vector<std::shared_ptr<T>>& out) const { GetRecords(key, out); }

  // A nested record whose class is given by its "$type" (or `T`'s registered class when absent).
  template <class T>
  void GetRecord(const std::string& key, std::shared_ptr<T>& out) const {
    if (!Has(key) || j_[key].is_null()) return;
    out = Make<T>(j_[key], key);
  }
  template <class T>
  void GetRecords(const std::string& key, std::vector<std::shared_ptr<T>>& out) const {
    if (!Has(key)) return;
    if (!j_[key].is_array()) return Error("\"" + key + "\" must be a list");
    out.clear();
    for (auto& e : j_[key])
      if (auto r = Make<T>(e, key)) out.push_back(r);
  }
  // An asset reference: {"$ref": "Common/Battle/Prefab/Boom"} or a plain path text.
  std::string GetAssetPath(const std::string& key) const;

  // A record from a JSON object with "$type" (or of class `defaultType` when it has none).
  static std::shared_ptr<Record> Create(const json& j, std::vector<std::string>& errors, AssetCatalogue* cat,
                                        const std::string& defaultType = "");

 private:
  template <class X>
  struct is_vector : std::false_type {};
  template <class X>
  struct is_vector<std::vector<X>> : std::true_type {};

  template <class T>
  std::shared_ptr<T> Make(const json& j, const std::string& key) const {
    auto r = Create(j, errors_, catalogue_, RecordRegistry::NameOf(typeid(T)));
    if (!r) return nullptr;
    auto t = std::dynamic_pointer_cast<T>(r);
    if (!t) Error("\"" + key + "\" holds a " + r->typeName + ", which is not the expected kind");
    return t;
  }

  const json& j_;
  std::vector<std::string>& errors_;
  AssetCatalogue* catalogue_;
};

// Field values as JSON, the inverse of FieldCodec<T>::Read; specialise it next to a FieldCodec of your own.
template <class T, class Enable = void>
struct FieldWriter {
  static json Write(const T& v) {
    if constexpr (std::is_enum_v<T>) {
      return static_cast<int64_t>(v);
    } else if constexpr (std::is_same_v<T, Vec2>) {
      return json::array({v.x, v.y});
    } else if constexpr (std::is_same_v<T, Vec3>) {
      return json::array({v.x, v.y, v.z});
    } else if constexpr (std::is_same_v<T, Color>) {
      return json::array({v.r, v.g, v.b, v.a});
    } else {
      static_assert(std::is_arithmetic_v<T> || std::is_same_v<T, std::string>, "no FieldWriter for this field type");
      return v;
    }
  }
};
template <class U>
struct FieldWriter<std::vector<U>> {
  static json Write(const std::vector<U>& v) {
    json out = json::array();
    for (auto& e : v) out.push_back(FieldWriter<U>::Write(e));
    return out;
  }
};

// Writes one record's fields into a JSON object; the counterpart of RecordReader.
class RecordWriter {
 public:
  explicit RecordWriter(json& j) : j_(j) {}

  template <class T>
  void Field(const std::string& key, const T& field) { j_[key] = FieldWriter<T>::Write(field); }
  template <class T>
  void Child(const std::string& key, const std::shared_ptr<T>& r) { j_[key] = r ? ToJson(*r) : json(nullptr); }
  template <class T>
  void Children(const std::string& key, const std::vector<std::shared_ptr<T>>& rs) {
    json out = json::array();
    for (auto& r : rs)
      if (r) out.push_back(ToJson(*r));
    j_[key] = std::move(out);
  }

  // {"$type": the record's class, then its fields}.
  static json ToJson(const Record& r);

 private:
  json& j_;
};

// See the header comment: Read and Write both run the derived class's Transfer.
template <class Derived, class Base = Record>
class FieldRecord : public Base {
 public:
  using Base::Base;
  void Read(const RecordReader& r) override { static_cast<Derived*>(this)->Transfer(r); }
  // Transfer only reads the fields when given a writer, so the const view is kept.
  void Write(RecordWriter& w) const override { const_cast<Derived*>(static_cast<const Derived*>(this))->Transfer(w); }
};

class DataAsset : public Asset {
 public:
  json data;
  std::shared_ptr<Record> record;  // the root record when the file names a "$type"
  template <class T>
  std::shared_ptr<T> As() const { return std::dynamic_pointer_cast<T>(record); }

  // Null with `error` set when the JSON names an unknown "$type" or a field is malformed.
  static std::shared_ptr<DataAsset> Parse(const json& j, const std::string& path, AssetCatalogue* cat, std::string& error);
};

}  // namespace engine
