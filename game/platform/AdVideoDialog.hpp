// The local mediation's simulated rewarded video: a full-screen dialog counting down the video's
// seconds, with a close button. Closing before the end is a close without reward; at the end
// the reward is earned and the close button ends the video.
#pragma once
#include <string>
#include <string_view>

#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "game/core/Constant.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class RectTransform;
class Text;
}

namespace game {

class AdVideoDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = "Dialog/AdVideo/AdVideoDialog" MANTIS_TEMPLATE_EXTENSION;

  engine::Ref<engine::Text> mTimeText;
  engine::Ref<engine::Text> mCloseText;
  // The played part of the video; its parent's width is the whole.
  engine::Ref<engine::RectTransform> mProgressBar;
  int32_t mTotalTime = 0;
  int32_t mRemainTime = 0;
  bool mIsRewarded = false;

  void Start() override;
  void OnDestroy() override;
  // "Close" ends the video; "Video" is a click on the advertisement.
  void ButtonClick(const std::string& text);

 private:
  void Tick();
  void Refresh();
  bool closed_ = false;
};

}  // namespace game
