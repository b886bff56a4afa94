/*
 * Makes the combat components known to the engine's registry under fixed names, together with the
 * fields that can be set by name. It first registers the battlefield types and, along the way,
 * installs the execution registry. The name strings are lookup keys, so renaming a class or member
 * in code does not change them, and changing a string breaks data that uses it.
 */
#include "game/combat/CombatRegistry.hpp"

#include "engine/assets/Registry.hpp"
#include "game/battlefield/BattlefieldTypes.hpp"
#include "game/combat/BattleContext.hpp"
#include "game/combat/Bullets.hpp"
#include "game/combat/Collision.hpp"
#include "game/combat/Effects.hpp"
#include "game/combat/Executions.hpp"
#include "game/combat/ShowBattleInfo.hpp"
#include "game/combat/UnitViewBase.hpp"

namespace game {

void RegisterCombatTypes() {
  using engine::ComponentRegistry;
  // Later calls return at once. The flag is set before the work, so a nested call does not
  // register anything twice.
  static bool done = false;
  if (done) return;
  done = true;
  RegisterBattlefieldTypes();
  ComponentRegistry::Register<RZ::Combat::BattleContext>("BattleContext")
      .Field("mIsAIEnable", &RZ::Combat::BattleContext::mIsAIEnable)
      .Field("mTimeScale", &RZ::Combat::BattleContext::mTimeScale);
  ComponentRegistry::Register<RZ::Combat::NavMeshAgent>("NavMeshAgent")
      .Field("radius", &RZ::Combat::NavMeshAgent::radius);
  using namespace RZ::Combat;
  ExecutionRegistry::Install();
  // Template-authored scalar settings; asset references and unit data are set by code.
  ComponentRegistry::Register<EffectNormal>("EffectNormal")
      .Field("mIs2D", static_cast<bool EffectNormal::*>(&EffectNormal::mIs2D));
  ComponentRegistry::Register<ColliderNormal>("ColliderNormal")
      .Field("mIs2D", static_cast<bool ColliderNormal::*>(&ColliderNormal::mIs2D));
  // Just the two concrete listeners are registered; their common base has no contact pass of its
  // own.
  ComponentRegistry::Register<CollisionListener2D>("CollisionListener2D");
  ComponentRegistry::Register<CollisionListener3D>("CollisionListener3D");
  // mIsDirection is declared in BulletBase, so its address has the type of a BulletBase member;
  // the cast turns it into a member pointer of the registered class. Fields a class declares
  // itself, such as mAngelSpeed, need no cast.
  ComponentRegistry::Register<BulletNormal>("BulletNormal")
      .Field("mIsDirection", static_cast<bool BulletNormal::*>(&BulletNormal::mIsDirection));
  ComponentRegistry::Register<BulletInertialTracking>("BulletInertialTracking")
      .Field("mIsDirection", static_cast<bool BulletInertialTracking::*>(&BulletInertialTracking::mIsDirection))
      .Field("mAngelSpeed", &BulletInertialTracking::mAngelSpeed)
      .Field("mMaxDestance", &BulletInertialTracking::mMaxDestance);
  ComponentRegistry::Register<BulletCollider>("BulletCollider")
      .Field("mIsDirection", static_cast<bool BulletCollider::*>(&BulletCollider::mIsDirection));
  ComponentRegistry::Register<GameUnitView>("GameUnitView");
  ComponentRegistry::Register<Rigidbody>("Rigidbody").Field("isKinematic", &Rigidbody::isKinematic);
  ComponentRegistry::Register<AnimationConfig>("AnimationConfig").Field("mModeRadius", &AnimationConfig::mModeRadius);
  ComponentRegistry::Register<ShowBattleInfo>("ShowBattleInfo")
      .Field("mDefaultShowTime", &ShowBattleInfo::mDefaultShowTime)
      .Field("mIsShowSkillName", &ShowBattleInfo::mIsShowSkillName);
}

}  // namespace game
