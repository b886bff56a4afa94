// The battle's information overlay: one instance in the scene reached through static reports
// (damage, miss, skill name: hooks for a derived overlay) and the damage-range marker.
#pragma once
#include <memory>

#include "engine/assets/AssetRef.hpp"
#include "engine/assets/Template.hpp"
#include "engine/core/Math.hpp"
#include "game/battlefield/EffectConfig.hpp"
#include "game/battlefield/SkillDataObject.hpp"
#include "game/core/CustomBehaviour.hpp"

namespace game::RZ::Combat {

class UnitEntity;

class ShowBattleInfo : public CustomBehaviour {
 public:
  bool mIsShowDamageRange = false;
  engine::AssetRef<engine::Template> mShowPrefab;
  float mDefaultShowTime = 0.2f;
  bool mIsShowSkillName = false;
  static inline ShowBattleInfo* Instance = nullptr;

  void Awake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }

  static void ShowDamage(const std::shared_ptr<UnitEntity>& unitEntity, int damage, bool crit);
  static void ShowMiss(const std::shared_ptr<UnitEntity>& unitEntity);
  static void ShowSkillName(const std::shared_ptr<UnitEntity>& unitEntity,
                            const std::shared_ptr<SkillDataObject>& skillData);
  static void ShowDamageRange(engine::Vec3 /*position*/, float /*rotation*/, const DamageRangeConfig& /*config*/,
                              float /*showTime*/) {}

  // Draws a marker of the range for showTime seconds (mDefaultShowTime when 0 or less); the
  // marker drawn last, or null.
  engine::GameObject* _showDamageRange(engine::Vec3 position, float rotation, const DamageRangeConfig& config,
                                       float showTime);

 protected:
  virtual void _showDamage(const std::shared_ptr<UnitEntity>& /*unitEntity*/, int /*damage*/, bool /*crit*/) {}
  virtual void _showMiss(const std::shared_ptr<UnitEntity>& /*unitEntity*/) {}
  virtual void _showSkillName(const std::shared_ptr<UnitEntity>& /*unitEntity*/,
                              const std::shared_ptr<SkillDataObject>& /*skillData*/) {}
};

}  // namespace game::RZ::Combat
