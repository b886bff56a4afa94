// The windfall box on the HUD and its offer dialog: watch a rewarded video for gold or diamonds
// worth some minutes of the chapter's advertisement income.
#pragma once
#include <string_view>

#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "game/core/Constant.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

void RegisterWindfallTypes();

class WindfallOfFortune : public BaseDialog {
 public:
  engine::Ref<engine::GameObject> mContentObj;
  engine::Ref<engine::Text> mDownTimeTxt;

  void Start() override;
  void Init();
  void ButtonClick();
};

class WindfallOfFortuneDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::WindfallOfFortuneDialog;
  engine::Ref<engine::GameObject> mGoodsItem;
  engine::Ref<engine::Transform> content;
  engine::Ref<engine::Text> mAdNum;
  engine::Ref<engine::Image> mGoodsImage;

  void Start() override { Init(); }
  void Init();
  void GetGoodsButtonClick();
  void CloseButtonClick();
};

}  // namespace game
