// Combat effects: the entity that places an effect template in the battle for a while, and the
// scene component on the template that takes the effect's settings.
#pragma once
#include <memory>

#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "game/battlefield/EffectConfig.hpp"
#include "game/combat/Entity.hpp"
#include "game/core/CustomBehaviour.hpp"

namespace game::RZ::Combat {

class UnitEntity;

class EffectBase : public CustomBehaviour {
 public:
  bool mIs2D = false;
  std::shared_ptr<EffectConfig> mEffectConfig;
  std::shared_ptr<UnitEntity> mCreatorUnit;
  std::shared_ptr<UnitEntity> mTargetUnit;
  engine::Vec3 mTargetPosition{};

  virtual void InitEffect(const std::shared_ptr<EffectConfig>& effectConfig,
                          const std::shared_ptr<UnitEntity>& creatorUnit, const std::shared_ptr<UnitEntity>& targetUnit,
                          engine::Vec3 targetPosition);
  virtual void Remove();
  void OnDestroy() override;
};

class EffectNormal : public EffectBase {};

class EffectEntity : public Entity {
 public:
  engine::Ref<EffectBase> mEffectObj;

  void InitEffect(const std::shared_ptr<EffectConfig>& effectConfig, const std::shared_ptr<UnitEntity>& creatorUnit,
                  const std::shared_ptr<UnitEntity>& targetUnit, engine::Vec3 position);
  void Remove() { Entity::Destroy(shared_from_this()); }
  void OnDestroy() override;

 private:
  // The placed object, also when it turned out to carry no effect component.
  engine::Ref<engine::GameObject> placed_;
};

}  // namespace game::RZ::Combat
