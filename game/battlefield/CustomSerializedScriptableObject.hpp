// The base of the four combat data assets (skill, buff, unit, prop) and their class tag.
#pragma once
#include <string>

#include "engine/assets/DataAsset.hpp"

namespace game {

// The class tag of an asset class ("Skill", "Buff", "Prop", "Unit"); nothing reads it at run time.
struct ConfigTypeAttribute {
  std::string TypeName;
  explicit ConfigTypeAttribute(std::string typeName) : TypeName(std::move(typeName)) {}
};

class CustomSerializedScriptableObject : public engine::FieldRecord<CustomSerializedScriptableObject> {
 public:
  std::string Id = "Unknow";
  std::string Name = "未设置";
  virtual const ConfigTypeAttribute& ConfigType() const = 0;

  template <class IO>
  void Transfer(IO& io) {
    io.Field("Id", Id);
    io.Field("Name", Name);
  }
};

}  // namespace game
