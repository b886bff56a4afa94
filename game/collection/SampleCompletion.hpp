// Collecting a finished sample: the roulette over the three part pictures that stops on the
// rolled part, then the result with the type's reward, which hands the collection to the model.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.hpp"
#include "game/core/Constant.hpp"
#include "game/model/ModelEnums.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class GoodsItem;
class MantisUIRoot;

// The roulette's stepping, apart from its pictures, so its stop can be checked step by step.
struct SpecimenRoulette {
  float mChangeInterval = 0.2f;
  float mSpeed = 2.f;
  float mDeSpeed = 1.f;
  float mMinSpeed = 0.8f;
  int32_t mStartIndex = 0;
  float mChangeIntervalTemp = -0.5f;
  int32_t mFrames = 3;
  int32_t mPart = 1;
  bool mStopped = false;

  // One fixed step of dt seconds; true when the shown frame changed.
  bool Step(float dt);
  int32_t ShownFrame() const { return mFrames > 0 ? mStartIndex % mFrames : 0; }
};

class MantisSpecimentSuccessDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::MantisSpecimentSuccessDialog;

  float mChangeInterval = 0.2f;
  float mSpeed = 2.f;
  float mDeSpeed = 1.f;
  float mMinSpeed = 0.8f;
  engine::Ref<engine::GameObject> mRemainTxtObj;
  engine::Ref<engine::GameObject> mIsNewSignObj;
  engine::Ref<engine::Image> mQualityBgImg;
  engine::Ref<engine::Image> mMantisHeadImg;
  engine::Ref<engine::Image> mMantisBodyImg;
  engine::Ref<engine::Image> mMantisZhua1Img;
  engine::Ref<engine::Image> mMantisZhua2Img;
  std::vector<engine::Ref<engine::GameObject>> mMantisPartObjs;

  std::string mMantisID;
  MantisPartType mMantisPartType = MantisPartType::Head;
  int32_t mSlotIndex = 1;
  bool mIsGet = false;
  bool mIsCanClose = false;
  std::string mPath = "Common/ImageRes/MantisMinParts/";
  SpecimenRoulette mRoulette;

  MantisSpecimentSuccessDialog() { receivesFixedUpdate_ = true; }
  void Start() override;
  void FixedUpdate() override;
  void ButtonClick();

 private:
  void ShowFrame();
};

class MantisSepcimentMakeFinishedDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::MantisSepcimentMakeFinishedDialog;

  engine::Ref<MantisUIRoot> mMantisUiRoot;
  engine::Ref<engine::Text> mNameTxt;
  engine::Ref<engine::Image> mMantisTypeImg;
  std::vector<std::string> mMantisTypeSprites;
  engine::Ref<engine::Image> mMantisHeadImg;
  engine::Ref<engine::Image> mMantisZhua1Img;
  engine::Ref<engine::Image> mMantisZhua2Img;
  engine::Ref<engine::Image> mMantisBodyImg;
  std::vector<engine::Ref<GoodsItem>> mRewardItems;
  std::vector<engine::Ref<engine::GameObject>> mHaveGetObjs;
  engine::Ref<engine::GameObject> mSpineObj;
  std::string mPath = "Common/ImageRes/MantisMinParts/";
  std::string mMantisID;
  MantisPartType mMantisPartType = MantisPartType::Head;
  int32_t mSlotIndex = 1;

  void Start() override;
  void ButtonClick();
  void CloseBtnClick();
};

}  // namespace game
