// The small notices (an unlock condition or a fixed text, one close button) and the developer
// test panels that no screen of the game opens.
#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/core/Constant.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class Text;
}

namespace game {

void RegisterNoticeTypes();

// A notice that only closes, with the click sound.
class NoticeDialog : public BaseDialog {
 public:
  void ButtonClick();
};

class UnlockHeroMantisTipDialog : public NoticeDialog {
 public:
  static constexpr std::string_view Path = Constant::UnlockHeroMantisTipDialog;
  engine::Ref<engine::Text> mUnLockTxt;
  void Start() override;
};

// Also the market's lock notice: it shows the duel's condition either way.
class UnlockOneByOneDialog : public NoticeDialog {
 public:
  static constexpr std::string_view Path = Constant::UnlockOneByOneDialog;
  engine::Ref<engine::Text> mUnlockTxt;
  void Start() override;
};

class SuitableAgeDialog : public NoticeDialog {
 public:
  static constexpr std::string_view Path = Constant::SuitableAgeDialog;
};

class TestSceneDialog : public engine::Component {
 public:
  void ButtonClick(const std::string& parameter);
  void AddDelayDialog() {}
};

class TestDialog : public BaseDialog {
 public:
  void ButtonClick(const std::string& pamert);
};

class WXSDKTestDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::WXSDKTestDialog;
  void ButtonClick(const std::string&) {}
};

}  // namespace game
