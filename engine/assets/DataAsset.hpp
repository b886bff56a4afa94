// Data assets: JSON records authored like the editor's serialised objects. A polymorphic value
// names its class in "$type"; classes are registered by name, in declaration order, with
// their base, and read their own fields (absent fields keep the constructor's defaults).
//
//   struct SkillConfig_Common : SkillConfigBase {
//     float mStartSpeed = 15;
//     void Read(const RecordReader& r) override { SkillConfigBase::Read(r); r.Get("mStartSpeed", mStartSpeed); }
//   };
//   RecordRegistry::Register<SkillConfig_Common>("SkillConfig_Common", "SkillConfigBase");
#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "engine/assets/Registry.hpp"

namespace engine {

class RecordReader;

class Record {
 public:
  virtual ~Record() = default;
  virtual void Read(const RecordReader&) {}
  // The registered name of the record's class.
  std::string typeName;
};

class RecordRegistry {
 public:
  struct Entry {
    std::string name;
    std::string baseName;
    std::function<std::shared_ptr<Record>()> make;
  };
  template <class T>
  static void Register(const std::string& name, const std::string& baseName = "") {
    static_assert(std::is_base_of_v<Record, T>);
    Add({name, baseName, []() -> std::shared_ptr<Record> { return std::make_shared<T>(); }});
  }
  static const Entry* Find(const std::string& name);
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

  // A nested record whose class is given by its "$type" (or `T`'s registered default when absent).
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

  // A record from a JSON object with "$type".
  static std::shared_ptr<Record> Create(const json& j, std::vector<std::string>& errors, AssetCatalogue* cat);

 private:
  template <class X>
  struct is_vector : std::false_type {};
  template <class X>
  struct is_vector<std::vector<X>> : std::true_type {};

  template <class T>
  std::shared_ptr<T> Make(const json& j, const std::string& key) const {
    auto r = Create(j, errors_, catalogue_);
    if (!r) return nullptr;
    auto t = std::dynamic_pointer_cast<T>(r);
    if (!t) Error("\"" + key + "\" holds a " + r->typeName + ", which is not the expected kind");
    return t;
  }

  const json& j_;
  std::vector<std::string>& errors_;
  AssetCatalogue* catalogue_;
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
