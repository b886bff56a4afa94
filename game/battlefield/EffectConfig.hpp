// Effect, bullet, creation, collider and damage-area settings inside the combat data assets.
#pragma once
#include <memory>

#include "engine/assets/AssetRef.hpp"
#include "engine/assets/Template.hpp"
#include "game/battlefield/EventData.hpp"
#include "game/battlefield/ExcutionReason.hpp"

namespace game {

class BuffDataObject;

// Terrain and Foot share 0.
enum class LayerOrder : int32_t { Terrain = 0, Foot = 0, UnitBody = 1, Head = 2, Top = 100 };
enum class EffectDirection : int32_t { None = 0, Froward = 1, Backward = 2 };
// Single uses neither a range nor a direction, Circle a range, Sector both; the IsShow_ methods of
// DamageRangeConfig follow this split.
enum class DamageRangeType : int32_t { Single = 0, Circle = 1, Sector = 2 };

// Base of the settings that can be switched on or off as a whole. Enable starts false, so a
// freshly made EffectConfig or BulletConfig is off until it is turned on.
class ToggleClass : public engine::FieldRecord<ToggleClass> {
 public:
  bool Enable = false;

  template <class IO>
  void Transfer(IO& io) {
    io.Field("Enable", Enable);
  }
};
class EffectConfig : public engine::FieldRecord<EffectConfig, ToggleClass> {
 public:
  engine::AssetRef<engine::Template> EffectRes;
  bool IsAttachUnit = false;
  // The member has the name of its enum and hides it inside the class, so the type needs the
  // game:: prefix here and in the two other fields named this way.
  game::ViewPointType ViewPointType = game::ViewPointType::Root;
  game::LayerOrder LayerOrder = game::LayerOrder::Terrain;
  float Scale = 1;
  bool IsAutoDestory = true;
  float AutoDestoryTime = 2;
  game::EffectDirection EffectDirection = game::EffectDirection::None;

  template <class IO>
  void Transfer(IO& io) {
    // The base's fields go first, so Enable precedes the effect's own; without this call the
    // switch would not reach io.
    ToggleClass::Transfer(io);
    io.Field("EffectRes", EffectRes);
    io.Field("IsAttachUnit", IsAttachUnit);
    io.Field("ViewPointType", ViewPointType);
    io.Field("LayerOrder", LayerOrder);
    io.Field("Scale", Scale);
    io.Field("IsAutoDestory", IsAutoDestory);
    io.Field("AutoDestoryTime", AutoDestoryTime);
    io.Field("EffectDirection", EffectDirection);
  }
};
class BulletConfig : public engine::FieldRecord<BulletConfig, ToggleClass> {
 public:
  engine::AssetRef<engine::Template> mBulletRes;
  float mScale = 1;
  float mBulletCurvature = 0;
  float mBulletSpeed = 4;
  bool mBulletAutoAim = true;

  template <class IO>
  void Transfer(IO& io) {
    ToggleClass::Transfer(io);
    io.Field("mBulletRes", mBulletRes);
    io.Field("mScale", mScale);
    io.Field("mBulletCurvature", mBulletCurvature);
    io.Field("mBulletSpeed", mBulletSpeed);
    io.Field("mBulletAutoAim", mBulletAutoAim);
  }
};
// Has no Enable, unlike the effect and bullet settings; its defaults are all zero instead.
class CreateConfig : public engine::FieldRecord<CreateConfig> {
 public:
  float mOffsetAngel = 0;
  engine::Vec3 mOffset{};
  float mDelayTime = 0;

  template <class IO>
  void Transfer(IO& io) {
    io.Field("mOffsetAngel", mOffsetAngel);
    io.Field("mOffset", mOffset);
    io.Field("mDelayTime", mDelayTime);
  }
};
class ColliderConfig : public engine::FieldRecord<ColliderConfig> {
 public:
  // Created together with the collider settings, as are the other three sub-records, so none of
  // them starts null. Both effects still start with Enable false.
  std::shared_ptr<EffectConfig> mColliderEffect = std::make_shared<EffectConfig>();
  engine::AssetRef<BuffDataObject> mBuffData{};
  std::shared_ptr<EffectConfig> mAttackedUnitEffect = std::make_shared<EffectConfig>();
  // The reason is fixed here, not passed in. EventData::AddAction hands it to each action it
  // creates, and so to that action's UnitFinder.
  std::shared_ptr<EventData> mEventDataEnter = std::make_shared<EventData>(ActionExcutionReason::SkillRelease);
  std::shared_ptr<EventData> mEventDataExit = std::make_shared<EventData>(ActionExcutionReason::SkillRelease);

  template <class IO>
  void Transfer(IO& io) {
    // Sub-records held by shared_ptr go through Child, plain values and the asset reference
    // through Field.
    io.Child("mColliderEffect", mColliderEffect);
    io.Field("mBuffData", mBuffData);
    io.Child("mAttackedUnitEffect", mAttackedUnitEffect);
    io.Child("mEventDataEnter", mEventDataEnter);
    io.Child("mEventDataExit", mEventDataExit);
  }
};
class DamageRangeConfig : public engine::FieldRecord<DamageRangeConfig> {
 public:
  DamageRangeType mDamageRangeType = DamageRangeType::Single;
  float mMaxRange = 0;
  float mMinRange = 0;
  // Null after the default constructor; only the constructor taking a reason creates it. The two
  // effects below need no reason and exist either way.
  std::shared_ptr<DirectionFinder> mAttackDirectionConfig;
  float mAngel = 0;
  std::shared_ptr<EffectConfig> mAttackedPointEffect = std::make_shared<EffectConfig>();
  std::shared_ptr<EffectConfig> mAttackedUnitEffect = std::make_shared<EffectConfig>();
  DamageRangeConfig() = default;
  explicit DamageRangeConfig(ActionExcutionReason reason)
      : mAttackDirectionConfig(std::make_shared<DirectionFinder>(reason)) {}
  bool IsShow_Range() const { return mDamageRangeType != DamageRangeType::Single; }
  // Narrower than IsShow_Range(): whenever this is true, the range is shown as well.
  bool IsShow_Direction() const { return mDamageRangeType == DamageRangeType::Sector; }

  template <class IO>
  void Transfer(IO& io) {
    io.Field("mDamageRangeType", mDamageRangeType);
    io.Field("mMaxRange", mMaxRange);
    io.Field("mMinRange", mMinRange);
    // Can still be null here if the record was made by the default constructor.
    io.Child("mAttackDirectionConfig", mAttackDirectionConfig);
    io.Field("mAngel", mAngel);
    io.Child("mAttackedPointEffect", mAttackedPointEffect);
    io.Child("mAttackedUnitEffect", mAttackedUnitEffect);
  }
};
}  // namespace game
