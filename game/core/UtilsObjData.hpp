// Utils::ObjData2String / String2ObjData: Base64 of the record's JSON bytes. T needs the
// nlohmann to_json/from_json pair that the save file uses.
#pragma once
#include <nlohmann/json.hpp>

#include "game/core/Utils.hpp"

namespace game {

template <class T>
std::string Utils::ObjData2String(const T& obj) {
  const std::string bytes = nlohmann::json(obj).dump();
  return base64::Encode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// Throws FormatError for bad Base64, nlohmann::json::exception for bytes that are not a T.
template <class T>
T Utils::String2ObjData(std::string_view strValue) {
  const Bytes bytes = base64::Decode(strValue);
  return nlohmann::json::parse(bytes.begin(), bytes.end()).get<T>();
}

}  // namespace game
