// The widgets other screens use to draw a hero mantis: the animated figure, the still
// portrait, the skill icon and the gallery cell; and the row of star icons in tiers of five.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonComponent.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "game/core/CustomBehaviour.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

struct HeroMantisBaseInfo;

// Star art of tier image k.
std::string HeroStarPath(int32_t tier);
// One row of star icons for `star`: icon i shows tier image k = star / 5 rounded up when
// i < star mod 5 (5 when that is 0), else tier k - 1; below five stars only the first `star`
// icons stay visible.
void ShowHeroStarRow(const std::vector<engine::Ref<engine::Image>>& icons, int32_t star);

class HeroUISkeletonCtr : public engine::Component {
 public:
  // Skeleton assets by the hero row's 1-based index.
  std::vector<std::string> mSkeletonDataPaths{"Common/Spine/Hero/HeroSpine1.json", "Common/Spine/Hero/HeroSpine2.json",
                                              "Common/Spine/Hero/HeroSpine3.json"};
  // Found on the object (added there when the template has none).
  engine::Ref<engine::SkeletonGraphic> mSkeletonGraphic;
  int mSpineIndex = -1;

  HeroUISkeletonCtr() { receivesFrameCalls_ = false; }

  void Init(int spineIndex, const std::string& heroTypeID, int32_t star);
  void SetColor(float r, float g, float b, float a);
  void SetScale(float scaleValue);
  void SetState(const std::string& state, bool isLoop);

 private:
  engine::SkeletonGraphic* Spine();
};

class MantisHeroUIRoot : public engine::Component {
 public:
  engine::Ref<engine::Image> mHeroImg;

  MantisHeroUIRoot() { receivesFrameCalls_ = false; }
  void InitMantisHero(const std::string& heroTypeID);
};

class HeroMantisSkillItem : public engine::Component {
 public:
  engine::Ref<engine::Image> mSkillIcon;
  std::string mSkillID;
  bool mIsCanClick = false;

  HeroMantisSkillItem() { receivesFrameCalls_ = false; }
  void Init(const std::string& skillID, bool isCanClick);
  void ButtonClick();
};

// The gallery cell of one hero.
class HeroMantisWidget : public CustomBehaviour {
 public:
  engine::Ref<engine::Text> mName;
  engine::Ref<engine::Image> mCarrerImg;
  engine::Ref<engine::Text> mLevelTxt;
  engine::Ref<engine::Text> mStarTxt;
  engine::Ref<engine::Image> mStarIcon;
  std::vector<engine::Ref<engine::GameObject>> mStarObjs;
  engine::Ref<engine::Text> mShardTxt;
  engine::Ref<engine::Image> mShardFillImg;
  engine::Ref<engine::GameObject> mMaxStarObj;
  engine::Ref<engine::GameObject> mCanUpStarObj;
  engine::Ref<engine::GameObject> mRedDot;
  engine::Ref<engine::Image> mFrameImg;
  engine::Ref<engine::Image> mQualityLabelImg;
  engine::Ref<engine::Image> mNameBgImg;
  engine::Ref<engine::Image> mHeadImg;
  std::shared_ptr<HeroMantisBaseInfo> mHeroMantisBaseInfo;
  bool mIsOwned = false;
  int64_t mRedDotTimer = -1;

  void Init(std::shared_ptr<HeroMantisBaseInfo> heroMantisBaseInfo);
  void RefreshLevelAndStars();
  void RefreshRedDot();
  void ButtonClick();
  void CarrerBtnClick();
};

}  // namespace game
