// The skill data asset: trigger, cooldown and cost settings of one skill, and its polymorphic
// cast template whose class decides the execution. Stored at kSkillAssetPrefix + id +
// kDataAssetExtension, loaded into the resource cache before a fight and shared by every unit.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetRef.hpp"
#include "engine/assets/Asset.hpp"
#include "game/battlefield/BuffDataObject.hpp"
#include "game/battlefield/CustomSerializedScriptableObject.hpp"
#include "game/battlefield/EffectConfig.hpp"
#include "game/battlefield/EventTriggerBaseType.hpp"
#include "game/battlefield/SkillConfigBase.hpp"
#include "game/battlefield/UnitAIDataConfig.hpp"

namespace game {

enum class BattleBaseSkillType : int32_t { ACTIVE = 1, PASSIVE = 2 };
enum class BattleSkillLabel : int32_t { COMMON = 1, TURRET = 2, SPIRIT = 3 };

class SkillDataObject : public engine::FieldRecord<SkillDataObject, CustomSerializedScriptableObject> {
 public:
  engine::AssetRef<engine::Sprite> SkillIcon{};
  std::string Description = "技能描述未设置";
  std::vector<engine::AssetRef<BuffDataObject>> ChildBuffs{};
  float AwakeColdTime = 0;
  float ColdTime = 0;
  float SkillCheckRange = 0;
  EventTriggerBaseType TriggerType = EventTriggerBaseType::None;
  bool mIsNeedTriggerCount = false;
  float mTriggerCountValue = 0;
  float mTriggerNeedMoveDis = 0;
  int32_t TriggerProbability = 10000;
  float mNeedRage = 0;
  std::string mNeedItemId{};
  int32_t mSkillUsePriority = 0;
  std::string mSkillAudioClip{};
  BattleBaseSkillType mBattleBaseSkillType = BattleBaseSkillType::ACTIVE;
  BattleSkillLabel mBattleSkillLabel = BattleSkillLabel::COMMON;
  float mAudioDelay = 0;
  bool mIsSkillUnique = false;
  std::shared_ptr<EffectConfig> mSkillReleaseEffect = std::make_shared<EffectConfig>();
  std::string SkillTypeName = kChooseTemplatePlaceholder;
  std::shared_ptr<SkillConfigBase> SkillTemplateConfig;
  bool IsAICheckAffectTarget = true;
  bool SpecialAICondition = false;
  std::vector<std::shared_ptr<AIConditionBase>> AIConditionBaseList;
  static constexpr const char* kChooseTemplatePlaceholder = "(选择技能模板)";
  static constexpr const char* kSkillAssetPrefix = "Common/Data/Skill/Skill_";
  static constexpr const char* kDataAssetExtension = ".json";

  const ConfigTypeAttribute& ConfigType() const override;

  // "Common/Data/Skill/Skill_" + id + the data-asset extension.
  static std::string AssetPath(const std::string& skillId) { return kSkillAssetPrefix + skillId + kDataAssetExtension; }
  // The asset of a skill from the resource cache (null, with the cache's error line, when it was not preloaded).
  static std::shared_ptr<SkillDataObject> LoadFromCache(const std::string& skillId);

  // Editor: the template names offered for SkillTypeName, by SkillAttribute order (stable).
  static std::vector<std::string> SkillTypeSelect();
  // Editor, when SkillTypeName changes: a new template of the chosen class, unless the current
  // template already is one (or the placeholder is chosen).
  void CreateSkillConfig();
  bool IsShowSkillConfig() const { return SkillTypeName != kChooseTemplatePlaceholder; }

  template <class IO>
  void Transfer(IO& io) {
    CustomSerializedScriptableObject::Transfer(io);
    io.Field("SkillIcon", SkillIcon);
    io.Field("Description", Description);
    io.Field("ChildBuffs", ChildBuffs);
    io.Field("AwakeColdTime", AwakeColdTime);
    io.Field("ColdTime", ColdTime);
    io.Field("SkillCheckRange", SkillCheckRange);
    io.Field("TriggerType", TriggerType);
    io.Field("mIsNeedTriggerCount", mIsNeedTriggerCount);
    io.Field("mTriggerCountValue", mTriggerCountValue);
    io.Field("mTriggerNeedMoveDis", mTriggerNeedMoveDis);
    io.Field("TriggerProbability", TriggerProbability);
    io.Field("mNeedRage", mNeedRage);
    io.Field("mNeedItemId", mNeedItemId);
    io.Field("mSkillUsePriority", mSkillUsePriority);
    io.Field("mSkillAudioClip", mSkillAudioClip);
    io.Field("mBattleBaseSkillType", mBattleBaseSkillType);
    io.Field("mBattleSkillLabel", mBattleSkillLabel);
    io.Field("mAudioDelay", mAudioDelay);
    io.Field("mIsSkillUnique", mIsSkillUnique);
    io.Child("mSkillReleaseEffect", mSkillReleaseEffect);
    io.Field("SkillTypeName", SkillTypeName);
    io.Child("SkillTemplateConfig", SkillTemplateConfig);
    io.Field("IsAICheckAffectTarget", IsAICheckAffectTarget);
    io.Field("SpecialAICondition", SpecialAICondition);
    io.Children("AIConditionBaseList", AIConditionBaseList);
  }
};

}  // namespace game
