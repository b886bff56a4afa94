// The combat framework's prop asset; no code reads it.
#pragma once
#include <vector>

#include "engine/assets/AssetRef.hpp"
#include "engine/assets/Template.hpp"
#include "game/battlefield/BuffDataObject.hpp"
#include "game/battlefield/CustomSerializedScriptableObject.hpp"

namespace game {

// A forward declaration is enough, as the class is named here only as the target type of the
// references in SkillList.
class SkillDataObject;

// Passes itself to FieldRecord as the template argument, with the scriptable object as the base
// beneath it. The initial values below are what a newly made prop holds before any transfer
// changes them.
class PropDataObject : public engine::FieldRecord<PropDataObject, CustomSerializedScriptableObject> {
 public:
  engine::AssetRef<engine::Sprite> Icon{};
  // The default text says that the prop description has not been set.
  std::string Description = "道具描述未设置";
  engine::AssetRef<engine::Template> BattleModel{};
  int32_t SellPrice = 1;
  int32_t StrengthGold = 1;
  int32_t RequireRank = 1;
  int32_t UnLockRank = 1;
  int32_t HP = 100;
  int32_t Attack = 1;
  int32_t CritRate = 1;
  int32_t CritDamage = 1;
  int32_t MoveSpeed = 1;
  int32_t CoolDownSpeed = 1;
  int32_t MinAttackRange = 1;
  int32_t MaxAttackRange = 1;
  std::vector<engine::AssetRef<SkillDataObject>> SkillList{};
  std::vector<engine::AssetRef<BuffDataObject>> BuffList{};
  const ConfigTypeAttribute& ConfigType() const override;

  // One template serves every IO type, so the field list is written once. Each name is a plain
  // string, separate from the member it goes with: renaming a member leaves the name given to io
  // unchanged, and a new member is not transferred until it gets its own line.
  template <class IO>
  void Transfer(IO& io) {
    // The base's fields go first, ahead of the prop's own.
    CustomSerializedScriptableObject::Transfer(io);
    io.Field("Icon", Icon);
    io.Field("Description", Description);
    io.Field("BattleModel", BattleModel);
    io.Field("SellPrice", SellPrice);
    io.Field("StrengthGold", StrengthGold);
    io.Field("RequireRank", RequireRank);
    io.Field("UnLockRank", UnLockRank);
    io.Field("HP", HP);
    io.Field("Attack", Attack);
    io.Field("CritRate", CritRate);
    io.Field("CritDamage", CritDamage);
    io.Field("MoveSpeed", MoveSpeed);
    io.Field("CoolDownSpeed", CoolDownSpeed);
    io.Field("MinAttackRange", MinAttackRange);
    io.Field("MaxAttackRange", MaxAttackRange);
    io.Field("SkillList", SkillList);
    io.Field("BuffList", BuffList);
  }
};

}  // namespace game
