/*
 * Fills the settings dialog from the player model, the static tables, the game settings and the
 * SDK manager, and carries out its buttons. Init copies the audio state into isSoundChoose and
 * isMusicChoose; the two switches then change that copy, the tick object and AudioManager
 * together. The managers may be absent, so their instances are tested before use. Binding an
 * account and deleting the save finish in callbacks, which may run after the dialog has closed.
 */
#include "game/mainscreen/SettingsDialog.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/Registry.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/PlayerPrefsEx.hpp"
#include "game/model/RunningManager.hpp"
#include "game/model/UserModel.hpp"
#include "game/platform/LoginType.hpp"
#include "game/platform/PlatformHelper.hpp"
#include "game/platform/SDKManager.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisType.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/UiHooks.hpp"
#include "game/widgets/WidgetHelpers.hpp"

namespace game {

using widgets::SetActive;
using widgets::SetText;

namespace {

// The stored login kinds; a missing, empty or unreadable value is an empty list.
bool BoundTo(const std::string& kind) {
  const std::string stored = PlayerPrefsEx::GetString(Constant::KEY_BING_ACCOUNT_TYPES);
  if (stored.empty()) return false;
  // With exceptions turned off, unreadable text yields a discarded value. That is not an array, so
  // the next test rejects it.
  const auto list = nlohmann::json::parse(stored, nullptr, false);
  if (!list.is_array()) return false;
  // Entries that are not strings are passed over: a stored ["a", 3] matches the kind "a" and
  // nothing else.
  return std::any_of(list.begin(), list.end(), [&](const auto& v) { return v.is_string() && v == kind; });
}

}  // namespace

void SettingDialog::Init() {
  // Without an audio manager both switches keep the true they are declared with.
  if (AudioManager* audio = AudioManager::Instance) {
    isSoundChoose = audio->mSoundEnable;
    isMusicChoose = audio->mBgmEnable();
  }
  SetActive(obj_mSoundChoose, isSoundChoose);
  SetActive(obj_mMusicChoose, isMusicChoose);
  const UserModel* user = UserModel::Instance();
  // The last stage passed, named as the battle names it ("4-4"); "0" before the first.
  const int32_t last = user ? user->mChapterID - 1 : 0;
  const Static_Chapter_t* passed = StaticDataInterface::Chapter.GetChapter(last);
  // The row counts only if its own LevelId is the one asked for. With mChapterID 5 the lookup asks
  // for 4, and a row carrying another id shows "0" instead of a wrong stage.
  SetText(text_mLevel, passed && passed->LevelId == last ? TranslateText(passed->Name) : std::string("0"));
  // Sampled types over all types in the table, for example "12/80"; the left side is 0 without a
  // player.
  SetText(text_mHandBook, std::to_string(user ? user->mSampleMantisTypeIDs.size() : 0) + "/" +
                              std::to_string(StaticDataInterface::MantisType.GetCount()));
  const GameSettings* settings = GameSettings::Instance();
  const bool pages = settings && settings->SHOW_PERSONALPRIVACY;
  SetActive(mYinSiButton, pages);
  SetActive(mXieYiButton, pages);
  const std::string uid = SDKManager::Instance ? SDKManager::Instance->GetUserID() : std::string();
  SetText(mUserID, uid);
  // Without an id the whole row around the label is hidden, not just the text, so no lone caption
  // or button of that row remains.
  if (uid.empty())
    if (engine::Text* t = mUserID.get())
      if (engine::Transform* row = t->transform()->parent()) row->gameObject()->SetActive(false);
  RefreshBindButton();
  SetActive(mGiftExchangeButton,
            SDKManager::Instance && SDKManager::Instance->GetGiftExchangeStatus() == GiftExchangeStatus::On);
}

// Shown while the login kind is not in the stored list. Init calls it, and so does the reply to a
// binding attempt, so the button goes away once the kind has been stored.
void SettingDialog::RefreshBindButton() { SetActive(mFbButton, !BoundTo(LoginTypeName(LoginType::facebook))); }

// The copy is flipped first, then passed on to the tick and the manager, so all three agree after
// each press.
void SettingDialog::SoundButton() {
  isSoundChoose = !isSoundChoose;
  SetActive(obj_mSoundChoose, isSoundChoose);
  if (AudioManager::Instance) AudioManager::Instance->mSoundEnable = isSoundChoose;
}

void SettingDialog::MusicButton() {
  isMusicChoose = !isMusicChoose;
  SetActive(obj_mMusicChoose, isMusicChoose);
  if (AudioManager::Instance) AudioManager::Instance->SetBgmEnable(isMusicChoose);
}

void SettingDialog::ButtonClick(const std::string& parameter) {
  if (parameter == "soundChoose") {
    SoundButton();
  } else if (parameter == "musicChoose") {
    MusicButton();
  } else if (parameter == "close") {
    // Comes before the dialog is destroyed and runs only for "close"; toggling a switch does not
    // call it.
    if (AudioManager::Instance) AudioManager::Instance->SetMusicVoice();
    DialogManager::DestroyDialog(this);
  } else if (parameter == "copyUserID") {
    // Takes the text from the label, so the clipboard gets exactly the id the player sees.
    PlatformHelper::CopyText(mUserID ? mUserID->text : std::string());
    DialogManager::AddTipDialog("已复制到剪切板");
  } else if (parameter == "BindAccount") {
    if (!SDKManager::Instance) return;
    // The reply can arrive after the dialog is gone. The tip is shown either way, but the button
    // is refreshed only if the Ref still yields a dialog.
    engine::Ref<SettingDialog> self(this);
    SDKManager::Instance->BindAccount(LoginType::facebook, [self](bool isSuccess, const std::string& msg) {
      DialogManager::AddTipDialog(isSuccess ? std::string("绑定成功") : msg);
      if (SettingDialog* d = self.get()) d->RefreshBindButton();
    });
  } else if (parameter == "privacySetting") {
    if (SDKManager::Instance) SDKManager::Instance->OpenPersonalPrivacySettingWindow();
  } else if (parameter == "userProtocol") {
    if (SDKManager::Instance) SDKManager::Instance->OpenUserProtocol();
  } else if (parameter == "giftExchange") {
    DialogManager::CreateDialogOrTip(Constant::ExchangeRewardDialog);
  } else if (parameter == "deleteRemoteData") {
    // Neither lambda captures anything, so the confirmation and the reply do not depend on this
    // dialog being alive.
    DialogManager::AddPopDialog(TranslateText("删除存档会丢失所有数据，确定要删除吗？"), [] {
      if (SDKManager::Instance) SDKManager::Instance->DeleteGameDdata([](bool isSuccess) {
        // The local store is untouched until the SDK reports success. A failure ends here with a
        // tip, and the player keeps the save.
        if (!isSuccess) {
          DialogManager::AddTipDialog("删档失败，请稍后再试");
          return;
        }
        // The flag first: no save or upload may write the record back while the store is wiped.
        if (RunningManager::Instance) RunningManager::Instance->IsDeleteSaveData = true;
        PlayerPrefsEx::DeleteAll();
        // Quitting comes last, after the local store has been emptied.
        if (SDKManager::Instance) SDKManager::Instance->QuitGame();
      });
    }, {});
  }
}

void RegisterSettingsTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<SettingDialog>("SettingDialog", "BaseDialog")
      .Field("text_mLevel", &SettingDialog::text_mLevel)
      .Field("text_mHandBook", &SettingDialog::text_mHandBook)
      .Field("obj_mSoundChoose", &SettingDialog::obj_mSoundChoose)
      .Field("obj_mMusicChoose", &SettingDialog::obj_mMusicChoose)
      .Field("mYinSiButton", &SettingDialog::mYinSiButton)
      .Field("mXieYiButton", &SettingDialog::mXieYiButton)
      .Field("mFbButton", &SettingDialog::mFbButton)
      .Field("mGiftExchangeButton", &SettingDialog::mGiftExchangeButton)
      .Field("mUserID", &SettingDialog::mUserID)
      .Method("ButtonClick", &SettingDialog::ButtonClick)
      .Method("SoundButton", &SettingDialog::SoundButton)
      .Method("MusicButton", &SettingDialog::MusicButton)
      .Method("AddGroupChatButton", &SettingDialog::AddGroupChatButton);
}

}  // namespace game
