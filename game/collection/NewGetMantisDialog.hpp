// The notice of a species seen for the first time: figure, quality, kind and collection
// bonuses; opening it marks the species shown, its button hands on to whatever the opener asked for.
#pragma once
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Object.hpp"
#include "game/core/Constant.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class MantisUIRoot;

void RegisterCollectionTypes();

class NewGetMantisDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::NewGetMantisDialog;

  engine::Ref<MantisUIRoot> mMantisUIRoot;
  engine::Ref<engine::Image> mDiBanImg;
  engine::Ref<engine::Image> mQualityBgImg;
  engine::Ref<engine::Image> mQualityImg;
  engine::Ref<engine::Text> mNameTxt;
  engine::Ref<engine::Image> mYiOrZhenImg;
  engine::Ref<engine::Image> mCarrerImg;
  engine::Ref<engine::GameObject> mTwoAttributeObj;
  engine::Ref<engine::GameObject> mFourAttributeObj;
  std::vector<engine::Ref<engine::Text>> mAttributeNameTxts;
  std::vector<engine::Ref<engine::Text>> mAttributeTxts;
  int64_t mMantisUid = 0;

  void Start() override;
  void ButtonClick();

 private:
  std::function<void()> mCallBack;
};

}  // namespace game
