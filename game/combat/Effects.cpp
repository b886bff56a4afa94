/*
 * Puts an effect template into the battle scene, sets it up from its config and takes it down
 * again. EffectEntity::InitEffect loads and places the template, then hands over to
 * EffectBase::InitEffect on the scene object for scale, mirroring and playback speed. The entity
 * keeps references to the placed object and destroys it in OnDestroy, so the scene object goes
 * when the entity does. Timed removal runs on the entity's own scheduler.
 */
#include "game/combat/Effects.hpp"

#include <stdexcept>

#include "engine/anim/SkeletonComponent.hpp"
#include "engine/assets/Template.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/world/Animator.hpp"
#include "game/combat/BattleContext.hpp"
#include "game/combat/UnitComponents.hpp"
#include "game/combat/UnitEntity.hpp"
#include "game/core/Log.hpp"
#include "game/core/MathHelper.hpp"

namespace game::RZ::Combat {

void EffectBase::InitEffect(const std::shared_ptr<EffectConfig>& effectConfig,
                            const std::shared_ptr<UnitEntity>& creatorUnit,
                            const std::shared_ptr<UnitEntity>& targetUnit, engine::Vec3 targetPosition) {
  mEffectConfig = effectConfig;
  mCreatorUnit = creatorUnit;
  mTargetUnit = targetUnit;
  mTargetPosition = targetPosition;
  auto* t = transform();
  // A Scale of zero or below keeps the template's own scale. The mirror step negates whatever x
  // scale it finds, so it has to come after this one.
  if (effectConfig && effectConfig->Scale > 0)
    t->SetLocalScale({effectConfig->Scale, effectConfig->Scale, effectConfig->Scale});
  if (mIs2D) MathHelper::Fix2DRotation(gameObject());
  if (effectConfig && creatorUnit) {
    bool self = creatorUnit->mGroupType == GroupType::SelfTeam;
    bool mirror = (effectConfig->EffectDirection == EffectDirection::Froward && !self) ||
                  (effectConfig->EffectDirection == EffectDirection::Backward && self);
    // A Froward effect with Scale 2 from a unit outside SelfTeam goes from (2, 2, 2) to (-2, 2,
    // 2); from a SelfTeam unit it stays (2, 2, 2).
    if (mirror) {
      auto s = t->localScale();
      t->SetLocalScale({-s.x, s.y, s.z});
    }
  }
  // The speed is taken once: a later change of the combat time scale leaves a running effect alone.
  float speed = BattleContext::Instance ? BattleContext::Instance->mTimeScale : 1.f;
  if (auto* animator = gameObject()->GetComponentInChildren<engine::Animator>()) animator->speed = speed;
  else if (auto* skeleton = gameObject()->GetComponentInChildren<engine::SkeletonComponent>()) skeleton->timeScale = speed;
}

void EffectBase::Remove() { engine::Destroy(gameObject()); }

void EffectBase::OnDestroy() {
  // These are strong references; dropping them keeps a destroyed effect from holding its units in
  // memory.
  mCreatorUnit = nullptr;
  mTargetUnit = nullptr;
  CustomBehaviour::OnDestroy();
}

void EffectEntity::InitEffect(const std::shared_ptr<EffectConfig>& effectConfig,
                              const std::shared_ptr<UnitEntity>& creatorUnit,
                              const std::shared_ptr<UnitEntity>& targetUnit, engine::Vec3 position) {
  try {
    if (!effectConfig) throw std::runtime_error("no effect config");
    auto res = effectConfig->EffectRes.Load();
    if (!res) throw std::runtime_error("missing effect template " + effectConfig->EffectRes.path);
    engine::GameObject* parent = nullptr;
    if (effectConfig->IsAttachUnit) {
      if (targetUnit && targetUnit->mUnitViewComponent)
        parent = targetUnit->mUnitViewComponent->GetPointGameObject(effectConfig->ViewPointType);
      if (!parent) throw std::runtime_error("the unit has no model point for the effect");
    } else if (BattleContext::Instance) {
      parent = BattleContext::Instance->mBattleRoot;
    }
    auto* go = res->Instantiate();
    // Stored before the steps that can still throw, so OnDestroy can remove the object even when
    // it has no EffectBase.
    placed_ = go;
    if (parent) go->transform()->SetParent(parent->transform(), true);
    if (effectConfig->IsAttachUnit) go->transform()->SetLocalPosition({0, 0, -1});
    else go->transform()->SetPosition(position);
    mEffectObj = go->GetComponent<EffectBase>();
    if (!mEffectObj) throw std::runtime_error("effect template without an effect component");
    mEffectObj->InitEffect(effectConfig, creatorUnit, targetUnit, position);
  } catch (const std::exception& e) {
    Log::Error(std::string("特效配置错误，检查特效配置\n") + e.what());
  }
  // Outside the try block, so an effect that failed to set up still has its entity removed on
  // time.
  if (effectConfig && effectConfig->IsAutoDestory) {
    // The callback is stored in this entity's own mSchedulerlist; a shared pointer captured there
    // would make the entity keep itself alive.
    std::weak_ptr<Entity> weak = weak_from_this();
    StartSchedulerOnce(
        [weak] {
          if (auto self = weak.lock()) Entity::Destroy(self);
        },
        effectConfig->AutoDestoryTime);
  }
}

void EffectEntity::OnDestroy() {
  if (auto* effect = mEffectObj.get()) engine::Destroy(effect->gameObject());
  else if (auto* go = placed_.get()) engine::Destroy(go);
  mEffectObj = nullptr;
  placed_ = nullptr;
}

}  // namespace game::RZ::Combat
