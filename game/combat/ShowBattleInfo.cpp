/*
 * Passes static battle reports on to the one overlay instance and draws range markers that remove
 * themselves after a time. Without an instance the reports do nothing, so combat code can call
 * them with no overlay in the scene.
 */
#include "game/combat/ShowBattleInfo.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/world/Renderer.hpp"
#include "game/combat/BattleContext.hpp"
#include "game/core/Log.hpp"
#include "game/core/MathHelper.hpp"

namespace game::RZ::Combat {

void ShowBattleInfo::ShowDamage(const std::shared_ptr<UnitEntity>& unitEntity, int damage, bool crit) {
  if (Instance) Instance->_showDamage(unitEntity, damage, crit);
}

void ShowBattleInfo::ShowMiss(const std::shared_ptr<UnitEntity>& unitEntity) {
  if (Instance) Instance->_showMiss(unitEntity);
}

void ShowBattleInfo::ShowSkillName(const std::shared_ptr<UnitEntity>& unitEntity,
                                   const std::shared_ptr<SkillDataObject>& skillData) {
  // Unlike damage and miss reports, skill names also need their switch on the instance.
  if (Instance && Instance->mIsShowSkillName) Instance->_showSkillName(unitEntity, skillData);
}

engine::GameObject* ShowBattleInfo::_showDamageRange(engine::Vec3 position, float rotation,
                                                     const DamageRangeConfig& config, float showTime) {
  auto prefab = mShowPrefab.Load();
  if (!prefab) {
    Log::Warning("DamageRange 未设置预设体");
    return nullptr;
  }
  // A single-target range has no area to draw.
  if (config.mDamageRangeType == DamageRangeType::Single) return nullptr;
  if (showTime <= 0) showTime = mDefaultShowTime;
  auto* marker = prefab->Instantiate();
  if (auto* context = BattleContext::Instance; context && context->mBattleRoot)
    marker->transform()->SetParent(context->mBattleRoot->transform(), true);
  marker->transform()->SetPosition(position);
  marker->transform()->SetLocalScale({config.mMaxRange, config.mMaxRange, config.mMaxRange});
  if (config.mDamageRangeType == DamageRangeType::Sector) {
    if (auto* sprite = marker->GetComponentInChildren<engine::SpriteRenderer>())
      if (auto* material = sprite->material()) {
        // The material takes the part left out of the circle, and the start angle centres the
        // opening on the heading. For an angle of 90 and rotation 0, _Arc1 is 270 and _Angle is
        // 270 / 2 - 90 = 45.
        material->SetFloat("_Arc1", 360 - config.mAngel);
        material->SetFloat("_Angle", MathHelper::FixAngle((360 - config.mAngel) / 2 - 90 - rotation));
      }
  }
  // The marker may be destroyed before the timer fires, so the callback holds a reference it can
  // test instead of the bare pointer.
  engine::Ref<engine::GameObject> ref(marker);
  StartSchedulerOnce(
      [ref] {
        if (auto* go = ref.get()) engine::Destroy(go);
      },
      showTime);
  return marker;
}

}  // namespace game::RZ::Combat
