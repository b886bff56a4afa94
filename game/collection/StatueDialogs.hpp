// The statue message of the book's statue panel and the popup of a won statue piece, whose
// closing sends the piece flying into the main scene's statue.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.hpp"
#include "game/core/Constant.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class CanvasGroup;
class Image;
class Sequence;
class Text;
class Transform;
}  // namespace engine

namespace game {

class MantisStatusMsgDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::MantisStatusMsgDialog;
  std::vector<engine::Ref<engine::Image>> mMantisStatusImg;
  engine::Ref<engine::Image> mQualityImg;
  engine::Ref<engine::Text> mDesTxt;

  void Start() override;
  void ButtonClick();
};

class ObtainStatueDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::ObtainStatueDialog;
  engine::Ref<engine::CanvasGroup> mCanvasGroup;
  engine::Ref<engine::Transform> mBgTran;
  engine::Ref<engine::Transform> mRootTran;
  engine::Ref<engine::Image> mQualityBgImg;
  engine::Ref<engine::Image> mStatueIconImg;
  engine::Ref<engine::Text> mDesTxt;
  std::shared_ptr<engine::Sequence> mSequeue;
  std::string mPropID;

  void Start() override;
  void OnDestroy() override;
  void OpenDialog();
  void ButtonClick();

 private:
  bool mClosing = false;
};

}  // namespace game
