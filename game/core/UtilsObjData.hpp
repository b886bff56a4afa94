// Utils::ObjData2String / String2ObjData: Base64 of the save library's serialised bytes of a
// record. T needs the save format's to_json/from_json (MANTIS_SAVE_FIELDS).
#pragma once
#include "engine/save/SaveJson.hpp"
#include "game/core/Utils.hpp"

namespace game {

template <class T>
std::string Utils::ObjData2String(const T& obj) {
  return base64::Encode(engine::Serialize(obj));
}

// Throws FormatError for bad Base64, engine::SaveError for bytes that are not a T.
template <class T>
T Utils::String2ObjData(std::string_view strValue) {
  return engine::Deserialize<T>(base64::DecodeText(strValue));
}

}  // namespace game
