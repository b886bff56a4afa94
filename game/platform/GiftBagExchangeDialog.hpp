// The gift-code dialog: sends the typed code, grants and shows what the server answers, and
// holds a 60 s cool-down between requests that runs down with the dialog's frame time.
#pragma once
#include <string>

#include "engine/core/Object.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class InputField;
}

namespace game {

class GiftBagExchangeDialog : public BaseDialog {
 public:
  static constexpr const char* EmptyRewardTip = "兑换码没有可领取的奖励";

  engine::Ref<engine::InputField> mInputTxt;
  float mIntervalTime = 60;
  float mCurClickDownTime = 0;

  void Update() override;
  void ButtonClick(const std::string& type);
  void RequestGiftCode();
};

}  // namespace game
