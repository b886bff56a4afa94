// The combat framework's buff asset and its value records. The game's battles read none of
// them (its buffs are entries inside skill templates); they load so that authored assets do.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetRef.hpp"
#include "game/battlefield/CustomSerializedScriptableObject.hpp"
#include "game/battlefield/EffectConfig.hpp"
#include "game/battlefield/EventData.hpp"
#include "game/battlefield/SkillConfigBase.hpp"
#include "game/core/MathHelper.hpp"

namespace game {
namespace RZ::Combat {

// The framework's own attribute codes: a total T and its parts T*10+1 to T*10+5 (base, add,
// percent, final add, final percent).
#define MANTIS_COMBAT_ATTRIBUTES(X) \
  X(Hp, 1000) \
  X(MaxHP, 1001) \
  X(AttackPower, 1002) \
  X(CritProbability, 1003) \
  X(MoveSpeed, 1004) \
  X(AttackSpeed, 1005) \
  X(CritMultiplier, 1006) \
  X(Momentum, 1007) \
  X(MissPR, 1008) \
  X(FallPR, 1009) \
  X(StandUpPR, 1010) \
  X(NormalAttackDamage, 1011) \
  X(HeavyAttackDamage, 1012) \
  X(Defense, 1013) \
  X(JumpAttackDamage, 1014) \
  X(SkillDamage, 1015) \
  X(SkillResist, 1016) \
  X(ImmuneFillNum, 1017) \
  X(RepelLen, 1018)

#define MANTIS_COMBAT_ATTRIBUTE_WITH_PARTS(name, code) \
  name = code, name##Base = code * 10 + 1, name##Add = code * 10 + 2, name##Pct = code * 10 + 3, \
  name##FinalAdd = code * 10 + 4, name##FinalPct = code * 10 + 5,

enum class AttributeType : int32_t { MANTIS_COMBAT_ATTRIBUTES(MANTIS_COMBAT_ATTRIBUTE_WITH_PARTS) Max = 10000 };

#undef MANTIS_COMBAT_ATTRIBUTE_WITH_PARTS
#undef MANTIS_COMBAT_ATTRIBUTES

}  // namespace RZ::Combat

// Flags.
enum class StatusType : int32_t {
  None = 0, MoveForbid = 2, SkillForbid = 4, AttackForbid = 8, TurnAroundForbid = 16, ImmuneDamage = 32,
  BlinkForbid = 64, FroceBody = 128, LockAnimation = 256, Stun = 512
};

class AttributeModify : public engine::FieldRecord<AttributeModify> {
 public:
  RZ::Combat::AttributeType NumericType = RZ::Combat::AttributeType::Hp;
  game::OperatorType OperatorType = game::OperatorType::Increase;
  int32_t Value = 0;

  template <class IO>
  void Transfer(IO& io) {
    io.Field("NumericType", NumericType);
    io.Field("OperatorType", OperatorType);
    io.Field("Value", Value);
  }
};

class AttributeValue : public engine::FieldRecord<AttributeValue> {
 public:
  RZ::Combat::AttributeType AttributeType = RZ::Combat::AttributeType::Hp;
  int32_t Value = 0;
  AttributeValue() = default;
  AttributeValue(RZ::Combat::AttributeType type, int32_t value) : AttributeType(type), Value(value) {}

  template <class IO>
  void Transfer(IO& io) {
    io.Field("AttributeType", AttributeType);
    io.Field("Value", Value);
  }
};

enum class NumberValueType : int32_t { ConstantNumber = 0, BuiltInFormula = 1 };
enum class BuiltInFormulaType : int32_t { S1 = 0, S1XAttack = 1, B1XAttack = 2, S1XMaxHp = 3, B1XMaxHp = 4 };

// A number in an action, evaluated by the combat framework.
class NumberValue : public engine::FieldRecord<NumberValue> {
 public:
  game::NumberValueType NumberValueType = game::NumberValueType::ConstantNumber;
  float ConstantNumber = 0;
  game::BuiltInFormulaType BuiltInFormulaType = game::BuiltInFormulaType::S1;
  std::vector<float> FormulaParameterList{};

  template <class IO>
  void Transfer(IO& io) {
    io.Field("NumberValueType", NumberValueType);
    io.Field("ConstantNumber", ConstantNumber);
    io.Field("BuiltInFormulaType", BuiltInFormulaType);
    io.Field("FormulaParameterList", FormulaParameterList);
  }
};

// The framework's physics layers, each named after itself.
struct LayerType {
  static constexpr const char* LayerUnitSelf = "LayerUnitSelf";
  static constexpr const char* LayerUnitEnemy = "LayerUnitEnemy";
  static constexpr const char* LayerWall = "LayerWall";
  static constexpr const char* LayerFence = "LayerFence";
  static constexpr const char* LayerBullet = "LayerBullet";
};

// The class-level record of a buff expansion class; no such class exists yet.
struct BuffAttribute {
  std::string Type;
  int Order = 0;
  std::string ExcutionType;
};

class BuffExpandAbilityConfigBase : public engine::FieldRecord<BuffExpandAbilityConfigBase> {
 public:
  float mTriggerIntervalTime = 0;

  template <class IO>
  void Transfer(IO& io) {
    io.Field("mTriggerIntervalTime", mTriggerIntervalTime);
  }
};

// Lifetime -1: counted down only while positive, so it never runs out.
class BuffDataObject : public engine::FieldRecord<BuffDataObject, CustomSerializedScriptableObject> {
 public:
  std::string Description = "描述未设置";
  float DefaultContinueTime = -1;
  bool IsEnableHeap = false;
  int32_t MaxHeapCount = 5;
  std::vector<std::shared_ptr<SkillParameter>> ParameterList;
  std::vector<engine::AssetRef<BuffDataObject>> ChildBuffList{};
  std::vector<std::shared_ptr<AttributeModify>> AttributeModifyList;
  game::StatusType StatusType = game::StatusType::None;
  std::shared_ptr<EffectConfig> TargetEffect = std::make_shared<EffectConfig>();
  std::vector<std::shared_ptr<EventData>> EventDataList;
  std::vector<std::shared_ptr<BuffExpandAbilityConfigBase>> BuffExpandAbilityList;
  std::string TypeName = kAddBuffPlaceholder;
  static constexpr const char* kAddBuffPlaceholder = "(添加Buff)";
  const ConfigTypeAttribute& ConfigType() const override;

  // Expansion classes with a BuffAttribute, by order: none in this program.
  static std::vector<std::string> TypeSelect();
  // Appends a new expansion of the chosen name, then the name goes back to the placeholder.
  void Add();
  // Appends an event with reason Buff that is an event trigger.
  void AddEventData();

  template <class IO>
  void Transfer(IO& io) {
    CustomSerializedScriptableObject::Transfer(io);
    io.Field("Description", Description);
    io.Field("DefaultContinueTime", DefaultContinueTime);
    io.Field("IsEnableHeap", IsEnableHeap);
    io.Field("MaxHeapCount", MaxHeapCount);
    io.Children("ParameterList", ParameterList);
    io.Field("ChildBuffList", ChildBuffList);
    io.Children("AttributeModifyList", AttributeModifyList);
    io.Field("StatusType", StatusType);
    io.Child("TargetEffect", TargetEffect);
    io.Children("EventDataList", EventDataList);
    io.Children("BuffExpandAbilityList", BuffExpandAbilityList);
    io.Field("TypeName", TypeName);
  }
};

}  // namespace game
