// The list of rewards just received (closes on a tap, then runs its optional callback once)
// and a one-text notice.
#pragma once
#include <string_view>

#include "engine/core/Object.hpp"
#include "game/core/Constant.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

class GoodsItem;

class ShowRewardPropsDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::ShowRewardPropsDialog;

  engine::Ref<GoodsItem> mGoodsItem;
  engine::Ref<engine::Transform> mParent;

  void Start() override;
  void ButtonClick();

 private:
  bool closed_ = false;
};

class TextTipDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = "Dialog/Common/TextTipDialog" MANTIS_TEMPLATE_EXTENSION;

  engine::Ref<engine::Text> mTip;

  void Start() override;
  void ButtonClick();
};

}  // namespace game
