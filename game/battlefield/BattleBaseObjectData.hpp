// The model base of every object of a battle-like scene: units, bullets, effects and drops, and
// the breeding ground's creatures. Models hold the state and are stepped by the running mode's
// manager; their views copy it to the scene. Models are shared for the length of one battle
// (the manager keeps every registered one until its next Init), so references between models
// (lock-on targets, creators, hit lists) are weak and stay readable after a model leaves the list.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "game/battlefield/BattlePorts.hpp"
#include "game/battlefield/BattleTypes.hpp"

namespace game {

class BattleUnitObjectData;

class BattleBaseObjectData : public std::enable_shared_from_this<BattleBaseObjectData> {
 public:
  BattleBaseObjectData() = default;
  virtual ~BattleBaseObjectData() = default;
  BattleBaseObjectData(const BattleBaseObjectData&) = delete;
  BattleBaseObjectData& operator=(const BattleBaseObjectData&) = delete;

  engine::Vec3 mPos{0, 0, 0};
  BattleBaseObjectType mBaseType = static_cast<BattleBaseObjectType>(0);
  BattleObjectCampType mCampType = static_cast<BattleObjectCampType>(0);
  int32_t mUniqueKey = 1;
  bool mIsActive = true;
  bool mIsHide = false;
  bool mIsInvincible = false;
  bool mIsStatic = false;
  std::weak_ptr<BattleObjectViewPort> mBattleBaseObjectUnit;
  BattleObjectDirectionType mCurDirection = BattleObjectDirectionType::LEFT;
  game::BattleObjectHierarchyType mBattleObjectHierarchyType = game::BattleObjectHierarchyType::DEFAULT;
  bool mIsBindingObject = false;
  engine::Ref<engine::GameObject> mBindingObject;
  bool mIsInitFinish = false;

  // Virtual slots, in order.
  virtual void Init();
  virtual void BattleUpdate(float /*time*/) {}
  virtual void OnCollider() {}
  virtual float GetMoveSpeed() { return 0.3f; }
  virtual void EnterStaticState() { mIsStatic = true; }
  virtual void CancelStaticState() { mIsStatic = false; }
  // The fighting-unit model behind this object, or null; cheaper than a dynamic_cast in the
  // per-frame walks over every object.
  virtual BattleUnitObjectData* AsUnitData() { return nullptr; }
  virtual const BattleUnitObjectData* AsUnitData() const { return nullptr; }

  // Properties. Writing Pos or BodyPos stores the point as given, without the duel clamp.
  engine::Vec3 Pos() const { return mPos; }
  void Pos(engine::Vec3 p) { mPos = p; }
  engine::Vec3 BodyPos() const { return mPos; }
  void BodyPos(engine::Vec3 p) { mPos = p; }
  BattleBaseObjectType BaseType() const { return mBaseType; }
  void BaseType(BattleBaseObjectType t) { mBaseType = t; }
  BattleObjectCampType CampType() const { return mCampType; }
  void CampType(BattleObjectCampType c) { mCampType = c; }
  int32_t UniqueKey() const { return mUniqueKey; }
  void UniqueKey(int32_t k) { mUniqueKey = k; }
  bool IsActive() const { return mIsActive; }
  void IsActive(bool v) { mIsActive = v; }
  bool IsHide() const { return mIsHide; }
  void IsHide(bool v) { mIsHide = v; }
  bool IsInvincible() const { return mIsInvincible; }
  void IsInvincible(bool v) { mIsInvincible = v; }
  bool IsStatic() const { return mIsStatic; }
  void IsStatic(bool v) { mIsStatic = v; }
  std::shared_ptr<BattleObjectViewPort> BattleBaseObjectUnit() const { return mBattleBaseObjectUnit.lock(); }
  void BattleBaseObjectUnit(const std::shared_ptr<BattleObjectViewPort>& v) { mBattleBaseObjectUnit = v; }
  BattleObjectDirectionType CurDirection() const { return mCurDirection; }
  void CurDirection(BattleObjectDirectionType d) { mCurDirection = d; }
  game::BattleObjectHierarchyType BattleObjectHierarchyType() const { return mBattleObjectHierarchyType; }
  void BattleObjectHierarchyType(game::BattleObjectHierarchyType h) { mBattleObjectHierarchyType = h; }

  // Position changes; all but SetPosZ, ChangePosZ, SetPosX and SetPosY apply the duel clamp.
  void SetPos(float x, float y, float z);
  void SetPosWithOutZ(float x, float y, float z);
  void ChangePosWithOutZ(float dx, float dy, float dz);
  void SetPosZ(float z) { mPos.z = z; }
  void ChangePosZ(float dz) { mPos.z += dz; }
  void SetPosX(float dx) { mPos.x += dx; }
  void SetPosY(float dy) { mPos.y += dy; }
  // In a duel, units may not pass the opposing fighter (1 unit short) nor leave the markers.
  void CheckPosBoundary();

  // LEFT strictly between 90 and 270 degrees, RIGHT otherwise.
  void ChangeDirectionByAngle(float angle);
  float GetLineMoveSpeed() const;

  void SetBindingObject(engine::GameObject* sceneObject);
  // A bound object that still exists moves the model with it (x and y, clamp applied).
  void UpdateBindingPos(float time);
  void SetBattleBaseObjectUnit(const std::shared_ptr<BattleObjectViewPort>& view) { mBattleBaseObjectUnit = view; }

  // The direction from a to b in degrees (0 along +x, 90 up): the point angle plus 180, plus
  // 360 more when that is negative.
  static float GetAngle(const engine::Vec3& a, const engine::Vec3& b);
};

}  // namespace game
