// A reference from a data asset to another asset by path: {"$ref": "Common/Battle/Prefab/Boom"}
// (a plain path text reads too; null or absent is no reference). It is resolved only when asked,
// so assets may refer to each other without loading in a chain.
#pragma once
#include <memory>
#include <string>
#include <type_traits>

#include "engine/assets/AssetCatalogue.hpp"
#include "engine/assets/DataAsset.hpp"

namespace engine {

template <class T>
struct AssetRef {
  std::string path;

  bool empty() const { return path.empty(); }
  bool operator==(const AssetRef&) const = default;

  // The asset (for a record kind, the root record of the data asset), or null.
  std::shared_ptr<T> Load() const {
    if (path.empty()) return nullptr;
    if constexpr (std::is_base_of_v<Record, T>) {
      auto a = AssetCatalogue::Instance().Load<DataAsset>(path);
      return a ? a->template As<T>() : nullptr;
    } else {
      return AssetCatalogue::Instance().Load<T>(path);
    }
  }
};

template <class T>
struct FieldCodec<AssetRef<T>> {
  static bool Read(const json& j, AssetRef<T>& v) {
    if (j.is_null()) v.path.clear();
    else if (j.is_string()) v.path = j.get<std::string>();
    else if (j.is_object() && j.contains("$ref") && j["$ref"].is_string()) v.path = j["$ref"].get<std::string>();
    else return false;
    return true;
  }
};

template <class T>
struct FieldWriter<AssetRef<T>> {
  static json Write(const AssetRef<T>& v) { return v.path.empty() ? json(nullptr) : json{{"$ref", v.path}}; }
};

}  // namespace engine
