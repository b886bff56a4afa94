// AI conditions, behaviours and the unit AI settings of the combat unit assets.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetRef.hpp"
#include "game/battlefield/BuffDataObject.hpp"
#include "game/battlefield/EventData.hpp"
#include "game/core/MathHelper.hpp"

namespace game {

// A forward declaration is enough for the AssetRef member below. SkillDataObject.hpp includes this
// header, so including it from here would make a cycle.
class SkillDataObject;

// The numbers do not line up with the BehaviorType flags below: 8 is AutoReleaseSkill here but
// ReleaseSkill there, and 16 is ReleaseSkill here but Blink there. A plain cast between the two
// enums would change the meaning.
enum class AIBehaviorType : int32_t { None = 0, Move = 1, NormalAttack = 4, AutoReleaseSkill = 8, ReleaseSkill = 16, Custom = 1024 };
enum class PatrolType : int32_t { None = 0, Auto = 1, MarkPath = 2 };
// Flags.
enum class BehaviorType : int32_t { None = 0, Move = 1, FroceMove = 2, NormalAttack = 4, ReleaseSkill = 8, Blink = 16, Lock = 1024 };

struct AIConditionAttribute {
  std::string Type;
  int Order = 0;
};

// Conditions are held through pointers to this base. Nothing in the instance stores its kind: the
// class identifies itself through the virtual Attribute().
class AIConditionBase : public engine::FieldRecord<AIConditionBase> {
 public:
  virtual const AIConditionAttribute& Attribute() const;
  int AIConditionType() const { return Attribute().Order; }
  template <class IO>
  void Transfer(IO&) {}
};

// True when IsNull equals whether the target is absent.
class AICondition_TargetNull : public engine::FieldRecord<AICondition_TargetNull, AIConditionBase> {
 public:
  bool IsNull = true;
  const AIConditionAttribute& Attribute() const override;
  // With IsNull true and no target, true == true passes; with IsNull false and a target present,
  // false == false passes. The other two combinations fail.
  bool Check(bool hasTarget) const { return IsNull == !hasTarget; }
  template <class IO>
  void Transfer(IO& io) {
    io.Field("IsNull", IsNull);
  }
};

// The tested distance stands on the left of the comparison, Dist on the right.
class AICondition_TargetDist : public engine::FieldRecord<AICondition_TargetDist, AIConditionBase> {
 public:
  float Dist = 4;
  // The field has the same name as its type, so the type is written with game:: to keep the two
  // apart. The same pattern recurs further down.
  game::JudgeType JudgeType = game::JudgeType::LTE;
  const AIConditionAttribute& Attribute() const override;
  // With the defaults the test reads targetDistance <= 4, so 3 passes and 5 fails.
  bool Check(float targetDistance) const { return MathHelper::IsJudgeTrue(targetDistance, Dist, JudgeType); }
  template <class IO>
  void Transfer(IO& io) {
    io.Field("Dist", Dist);
    io.Field("JudgeType", JudgeType);
  }
};

// Uses the same operand order as AICondition_TargetDist, but the caller hands in the distance to
// an enemy. The condition measures nothing itself.
class AICondition_EnnemyDist : public engine::FieldRecord<AICondition_EnnemyDist, AIConditionBase> {
 public:
  float Dist = 4;
  game::JudgeType JudgeType = game::JudgeType::LTE;
  const AIConditionAttribute& Attribute() const override;
  bool Check(float enemyDistance) const { return MathHelper::IsJudgeTrue(enemyDistance, Dist, JudgeType); }
  template <class IO>
  void Transfer(IO& io) {
    io.Field("Dist", Dist);
    io.Field("JudgeType", JudgeType);
  }
};

struct BehaviorAttribute {
  std::string Type;
  std::string ExcutionType;
};

class BehaviorBase : public engine::FieldRecord<BehaviorBase, ExcutionReason> {
 public:
  // A plain integer, so it can hold several flags at once, such as 1 | 4 = 5. Inside this class
  // the name hides the enum BehaviorType.
  int32_t BehaviorType = 0;
  int32_t ForbidBehaviorType = 0;
  // Virtual so that a subclass can work out its mask; the base returns the stored one.
  virtual int32_t GetForbidBehaviorType() const { return ForbidBehaviorType; }
  template <class IO>
  void Transfer(IO& io) {
    ExcutionReason::Transfer(io);
    io.Field("BehaviorType", BehaviorType);
    io.Field("ForbidBehaviorType", ForbidBehaviorType);
  }
};

class BehaviorNormal : public engine::FieldRecord<BehaviorNormal, BehaviorBase> {
 public:
  static const BehaviorAttribute& Attribute();
  std::shared_ptr<EventData> mEventData = std::make_shared<EventData>(ActionExcutionReason::Behavior);
  // Sets the inherited reason to the same value that mEventData is built with, so the behaviour
  // and its event data start out in agreement.
  BehaviorNormal() { mReason = ActionExcutionReason::Behavior; }
  template <class IO>
  void Transfer(IO& io) {
    BehaviorBase::Transfer(io);
    io.Child("mEventData", mEventData);
  }
};

class AIBehaviorConfig : public engine::FieldRecord<AIBehaviorConfig> {
 public:
  bool CheckAll = true;
  // Pointers to the base let one list mix different condition classes, which is why it goes
  // through Children and not Field.
  std::vector<std::shared_ptr<AIConditionBase>> AIConditionList;
  int32_t Priority = 10;       // editor range 0 to 100
  int32_t RandomWeights = 10;  // editor range 1 to 100
  game::AIBehaviorType AIBehaviorType = game::AIBehaviorType::None;
  engine::AssetRef<SkillDataObject> SkillData;
  // Null until one is assigned or loaded, unlike mEventData above, so readers have to check it.
  // The skill next to it is an asset reference, while this object is transferred as a child of the
  // config.
  std::shared_ptr<game::BehaviorBase> BehaviorBase;
  template <class IO>
  void Transfer(IO& io) {
    io.Field("CheckAll", CheckAll);
    io.Children("AIConditionList", AIConditionList);
    io.Field("Priority", Priority);
    io.Field("RandomWeights", RandomWeights);
    io.Field("AIBehaviorType", AIBehaviorType);
    io.Field("SkillData", SkillData);
    io.Child("BehaviorBase", BehaviorBase);
  }
};

class UnitAIDataConfig : public engine::FieldRecord<UnitAIDataConfig> {
 public:
  bool Enable = false;
  StatusType FrobidType = StatusType::None;
  game::PatrolType PatrolType = game::PatrolType::Auto;
  bool IsActiveAttack = true;
  float WarningRange = -1;
  float OutOfRange = -1;
  bool CustomAIBehavior = false;
  std::vector<std::shared_ptr<AIBehaviorConfig>> AIBehaviorConfigList;
  template <class IO>
  void Transfer(IO& io) {
    io.Field("Enable", Enable);
    // The quoted name is the key handed to the IO object, so stored data has to use this exact
    // spelling.
    io.Field("FrobidType", FrobidType);
    io.Field("PatrolType", PatrolType);
    io.Field("IsActiveAttack", IsActiveAttack);
    io.Field("WarningRange", WarningRange);
    io.Field("OutOfRange", OutOfRange);
    io.Field("CustomAIBehavior", CustomAIBehavior);
    io.Children("AIBehaviorConfigList", AIBehaviorConfigList);
  }
};

}  // namespace game
