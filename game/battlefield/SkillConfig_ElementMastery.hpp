// The element-mastery template: weighted element ids, a creation distance and a cap.
#pragma once
#include <string>

#include "game/battlefield/SkillConfigBase.hpp"

namespace game {

// One candidate of mCanCreateItemList below: an element id and its weight.
class ElementConfig : public engine::FieldRecord<ElementConfig> {
 public:
  std::string mElementId{};
  // Entries left at the default all carry the same weight, so one is favoured over another only
  // after an edit.
  int32_t mElementWeight = 100;

  template <class IO>
  void Transfer(IO& io) {
    io.Field("mElementId", mElementId);
    io.Field("mElementWeight", mElementWeight);
  }
};

class SkillConfig_ElementMastery : public engine::FieldRecord<SkillConfig_ElementMastery, SkillConfigBase> {
 public:
  // Both distances start at 1, so a new template describes a single fixed distance until the two
  // are set apart.
  float mCreateMinRange = 1;
  float mCreateMaxRange = 1;
  std::vector<std::shared_ptr<ElementConfig>> mCanCreateItemList;
  int32_t mMaxExistNum = 10;
  float mBehindShakeTime = 0.2f;
  float mAfterShakeTime = 0.3f;
  std::string mInfoLabel = "Kestrow元素掌握技能配置";
  std::string InfoLabel() const override { return mInfoLabel; }
  // Overridden along with the getter, so that a label loaded by the base Transfer lands in the
  // field the getter reads.
  void InfoLabel(const std::string& v) override { mInfoLabel = v; }

  template <class IO>
  void Transfer(IO& io) {
    SkillConfigBase::Transfer(io);
    io.Field("mCreateMinRange", mCreateMinRange);
    io.Field("mCreateMaxRange", mCreateMaxRange);
    io.Children("mCanCreateItemList", mCanCreateItemList);
    io.Field("mMaxExistNum", mMaxExistNum);
    io.Field("mBehindShakeTime", mBehindShakeTime);
    io.Field("mAfterShakeTime", mAfterShakeTime);
  }
};

}  // namespace game
