// The combat framework's unit asset; the game's units come from its tables instead.
#pragma once
#include <memory>
#include <vector>

#include "engine/assets/AssetRef.hpp"
#include "engine/assets/Template.hpp"
#include "game/battlefield/BuffDataObject.hpp"
#include "game/battlefield/CustomSerializedScriptableObject.hpp"
#include "game/battlefield/UnitAIDataConfig.hpp"

namespace game {

// Named only inside AssetRef here, so a declaration is enough.
class SkillDataObject;

class UnitDataObject : public engine::FieldRecord<UnitDataObject, CustomSerializedScriptableObject> {
 public:
  engine::AssetRef<engine::Template> UnitMode{};
  float UnitModeScale = 1;
  // The initialiser calls DefaultAttributes() whenever a unit asset is constructed, so the list is
  // already filled before Transfer touches it.
  std::vector<std::shared_ptr<AttributeValue>> mUnitAttributeList = DefaultAttributes();
  bool IsHideHp = false;
  engine::AssetRef<SkillDataObject> DefaultNormalAttack{};
  std::vector<engine::AssetRef<SkillDataObject>> SkillList{};
  std::vector<engine::AssetRef<BuffDataObject>> BuffList{};
  // Starts as a real object and not null, but its Enable is false, so a new unit asset carries AI
  // settings that are switched off.
  std::shared_ptr<UnitAIDataConfig> AIData = std::make_shared<UnitAIDataConfig>();
  const ConfigTypeAttribute& ConfigType() const override;
  // The six entries a new unit asset starts with.
  static std::vector<std::shared_ptr<AttributeValue>> DefaultAttributes();

  template <class IO>
  void Transfer(IO& io) {
    // The base class fields go through the IO first, then the unit's own. A new field needs a line
    // here as well as a member, or it keeps its default after loading.
    CustomSerializedScriptableObject::Transfer(io);
    io.Field("UnitMode", UnitMode);
    io.Field("UnitModeScale", UnitModeScale);
    io.Children("mUnitAttributeList", mUnitAttributeList);
    io.Field("IsHideHp", IsHideHp);
    io.Field("DefaultNormalAttack", DefaultNormalAttack);
    io.Field("SkillList", SkillList);
    io.Field("BuffList", BuffList);
    io.Child("AIData", AIData);
  }
};

}  // namespace game
