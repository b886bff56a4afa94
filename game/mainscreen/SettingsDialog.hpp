// The settings dialog: progress and user id, the sound and music switches (stored on close),
// account binding, the privacy and protocol pages, the gift code, and deleting the save.
#pragma once
#include <string>
#include <string_view>

#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "game/core/Constant.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class Text;
}

namespace game {

void RegisterSettingsTypes();

class SettingDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::SettingDialog;
  engine::Ref<engine::Text> text_mLevel, text_mHandBook;
  engine::Ref<engine::GameObject> obj_mSoundChoose, obj_mMusicChoose;
  engine::Ref<engine::GameObject> mYinSiButton, mXieYiButton, mFbButton, mGiftExchangeButton;
  bool isSoundChoose = true, isMusicChoose = true;
  engine::Ref<engine::Text> mUserID;

  void Start() override { Init(); }
  void Init();
  void ButtonClick(const std::string& parameter);
  void SoundButton();
  void MusicButton();
  void AddGroupChatButton() {}

 private:
  void RefreshBindButton();
  void DeleteData();
};

}  // namespace game
