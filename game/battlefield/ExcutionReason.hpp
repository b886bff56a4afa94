// The small editor-filled records of the combat data assets: execution reasons and the unit,
// position and direction finders. Each record with a reason passes it on to the sub-records it
// creates. The game's own battles read none of them.
#pragma once
#include <memory>

#include "engine/assets/DataAsset.hpp"
#include "engine/core/Math.hpp"

namespace game {

enum class ActionExcutionReason : int32_t { None = 0, Behavior = 1, SkillRelease = 2, Buff = 3 };
enum class ViewPointType : int32_t { Root = 0, HardTop = 1, Body = 2, Foot = 3, BulletLaunch = 4, WeaponBind = 5 };

class ExcutionReason : public engine::FieldRecord<ExcutionReason> {
 public:
  ActionExcutionReason mReason = ActionExcutionReason::None;
  ExcutionReason() = default;
  explicit ExcutionReason(ActionExcutionReason reason) : mReason(reason) {}
  template <class IO>
  void Transfer(IO& io) {
    io.Field("mReason", mReason);
  }
};

enum class BehaviorSelectUnitType : int32_t { ExcutorUnit = 0, TargetUnit = 1 };
enum class SkillReleaseSelectUnitType : int32_t { ReleaseUnit = 0, AttackedUnit = 1 };
enum class BuffSelectUnitType : int32_t { BindUnit = 0, TriggerUnit = 1 };
enum class PositionFinderType : int32_t { Custom = 0, Input = 1, UnitPosition = 2 };
enum class DirectionType : int32_t { InputDirection = 0, UnitDirection = 1, TwoDotDirection = 2 };

// Picks a unit by the reason: the behaviour's executor or input, the releasing or attacked unit, the bound or triggering unit.
class UnitFinder : public engine::FieldRecord<UnitFinder, ExcutionReason> {
 public:
  BehaviorSelectUnitType mBehaviorSelectUnitType = BehaviorSelectUnitType::ExcutorUnit;
  SkillReleaseSelectUnitType mSkillReleaseSelectUnitType = SkillReleaseSelectUnitType::ReleaseUnit;
  BuffSelectUnitType mBuffSelectUnitType = BuffSelectUnitType::BindUnit;
  UnitFinder() = default;
  explicit UnitFinder(ActionExcutionReason reason) : FieldRecord(reason) {}

  template <class IO>
  void Transfer(IO& io) {
    ExcutionReason::Transfer(io);
    io.Field("mBehaviorSelectUnitType", mBehaviorSelectUnitType);
    io.Field("mSkillReleaseSelectUnitType", mSkillReleaseSelectUnitType);
    io.Field("mBuffSelectUnitType", mBuffSelectUnitType);
  }
};
class DirectionFinder;
class PositionFinder;

class OffsetPositionFinder : public engine::FieldRecord<OffsetPositionFinder, ExcutionReason> {
 public:
  bool Enable = false;
  std::shared_ptr<DirectionFinder> mOffsetDirectionFinder;
  float mOffsetLength = 0;
  OffsetPositionFinder() = default;
  explicit OffsetPositionFinder(ActionExcutionReason reason) : FieldRecord(reason) {}
  // Toggling the offset starts a new direction finder with the same reason.
  void SetEnable(bool on);

  template <class IO>
  void Transfer(IO& io) {
    ExcutionReason::Transfer(io);
    io.Field("Enable", Enable);
    io.Child("mOffsetDirectionFinder", mOffsetDirectionFinder);
    io.Field("mOffsetLength", mOffsetLength);
  }
};
class PositionFinder : public engine::FieldRecord<PositionFinder, ExcutionReason> {
 public:
  PositionFinderType mPositionFinderType = PositionFinderType::Custom;
  engine::Vec3 mCustomPosition{};
  std::shared_ptr<UnitFinder> mUnitFinder;
  ViewPointType mViewPointType = ViewPointType::Body;
  std::shared_ptr<OffsetPositionFinder> mOffsetPositionFinder;
  PositionFinder() = default;
  explicit PositionFinder(ActionExcutionReason reason)
      : FieldRecord(reason), mOffsetPositionFinder(std::make_shared<OffsetPositionFinder>(reason)) {}
  // Switching to UnitPosition creates the missing unit finder.
  void SetPositionFinderType(PositionFinderType t);

  template <class IO>
  void Transfer(IO& io) {
    ExcutionReason::Transfer(io);
    io.Field("mPositionFinderType", mPositionFinderType);
    io.Field("mCustomPosition", mCustomPosition);
    io.Child("mUnitFinder", mUnitFinder);
    io.Field("mViewPointType", mViewPointType);
    io.Child("mOffsetPositionFinder", mOffsetPositionFinder);
  }
};
class DirectionFinder : public engine::FieldRecord<DirectionFinder> {
 public:
  bool Enable = false;
  ActionExcutionReason mReason = ActionExcutionReason::None;
  DirectionType mDirectionType = DirectionType::InputDirection;
  std::shared_ptr<UnitFinder> mUnitFinder;
  std::shared_ptr<PositionFinder> mPositionFinderStart;
  std::shared_ptr<PositionFinder> mPositionFinderEnd;
  float mAngelOffset = 0;
  DirectionFinder() = default;
  explicit DirectionFinder(ActionExcutionReason reason) : mReason(reason) {}
  // TwoDotDirection creates the missing start and end finders, UnitDirection the unit finder.
  void SetDirectionType(DirectionType t);

  template <class IO>
  void Transfer(IO& io) {
    io.Field("Enable", Enable);
    io.Field("mReason", mReason);
    io.Field("mDirectionType", mDirectionType);
    io.Child("mUnitFinder", mUnitFinder);
    io.Child("mPositionFinderStart", mPositionFinderStart);
    io.Child("mPositionFinderEnd", mPositionFinderEnd);
    io.Field("mAngelOffset", mAngelOffset);
  }
};
}  // namespace game
