// The settings dialog over its shipped template with a scripted platform: what it reads when it
// opens, the switches stored only on close, the user id copy, binding, the pages, the gift code,
// and deleting the save with its confirm (success wipes and quits; failure changes nothing).
#include <gtest/gtest.h>

#include "engine/core/Clipboard.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/PlayerPrefsEx.hpp"
#include "game/mainscreen/SettingsDialog.hpp"
#include "game/platform/PlatformTypes.hpp"
#include "game/platform/SDKInterface.hpp"
#include "game/platform/SDKManager.hpp"
#include "game/staticdata/StaticMantisType.hpp"
#include "game/staticdata/StaticTranslationText.hpp"
#include "tests/game/mainscreen/ShopFixture.hpp"

namespace game::testing {
namespace {

// Stands in for the platform behind SDKManager. Both callbacks run inside the call itself, so a
// test can check tips, buttons and storage right after ButtonClick without stepping. The flags
// choose success or failure for the next call, and the counters show which requests reached the
// platform.
struct ScriptedSdk : SDKInterface {
  std::string uid = "U12345";
  bool bindOk = true, deleteOk = true;
  int quits = 0, privacy = 0, protocol = 0, deletes = 0;
  // The second callback argument has two uses: the user id on success, the reason shown as a tip
  // on failure. The third is the list of bound account types, and "facebook" in it is what hides
  // the button.
  void BindAccount(LoginType, LoginCallback cb) override {
    if (bindOk) cb(true, uid, "[\"did\",\"facebook\"]");
    else cb(false, "绑定被取消", "");
  }
  void DeleteGameData(OkCallback cb) override {
    // Counted before the answer, so a refused deletion still shows up as a request.
    ++deletes;
    cb(deleteOk);
  }
  std::string GetUserID() override { return uid; }
  void QuitGame() override { ++quits; }
  void OpenPersonalPrivacySettingWindow() override { ++privacy; }
  void OpenUserProtocol() override { ++protocol; }
};

class SettingsTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    RegisterPlatformTypes();  // the gift-code dialog
    audio = engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    auto* sdkObj = engine::GameObject::Create("SDK");
    sdkManager = sdkObj->AddComponent<SDKManager>();
    auto scripted = std::make_unique<ScriptedSdk>();
    // The raw pointer is taken before the move, since the manager owns the object afterwards. It
    // stays usable as long as mSDKInterface is not replaced.
    sdk = scripted.get();
    sdkManager->mSDKInterface = std::move(scripted);
    Step();
  }
  SettingDialog* OpenSettings() { return Open<SettingDialog>(Constant::SettingDialog); }
  // Looks at the text's parent, because the dialog hides the whole row and not the text alone. An
  // unset reference counts as not shown.
  static bool RowShown(const engine::Ref<engine::Text>& t) {
    return t && t->transform()->parent()->gameObject()->activeSelf();
  }

  AudioManager* audio = nullptr;
  SDKManager* sdkManager = nullptr;
  ScriptedSdk* sdk = nullptr;
};

TEST_F(SettingsTest, OpensWithProgressIdAndSwitches) {
  // Chapter 1 stands for no stage passed, so the level row reads "0". With 1002 the row names the
  // first chapter.
  user->mChapterID = 1;  // a new player
  user->mSampleMantisTypeIDs = {"M1", "M2"};
  SettingDialog* d = OpenSettings();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Txt(d->text_mLevel), "0");
  // Once a stage is passed the row names it as the battle does, not by its record id.
  user->mChapterID = 1002;
  // Init is called again on the open dialog so that it reads the changed chapter; writing the
  // model alone does not update the row here.
  d->Init();
  EXPECT_EQ(Txt(d->text_mLevel), "第一章");
  user->mChapterID = 1;
  d->Init();
  // The total comes from the table's own count, so adding mantis rows to the fixture does not
  // break this line.
  EXPECT_EQ(Txt(d->text_mHandBook), "2/" + std::to_string(StaticDataInterface::MantisType.GetCount()));
  EXPECT_EQ(Txt(d->mUserID), "U12345");
  EXPECT_TRUE(RowShown(d->mUserID));
  EXPECT_TRUE(On(d->obj_mSoundChoose));
  EXPECT_TRUE(On(d->obj_mMusicChoose));
  EXPECT_TRUE(On(d->mYinSiButton));
  EXPECT_TRUE(On(d->mGiftExchangeButton));
  EXPECT_TRUE(On(d->mFbButton));
}

TEST_F(SettingsTest, PagesFollowTheSettingAndAnEmptyIdHidesItsRow) {
  // Set before opening, because the dialog decides on the buttons as it opens. The one setting
  // hides both the privacy and the agreement button.
  GameSettings::Instance()->SHOW_PERSONALPRIVACY = false;
  sdk->uid.clear();
  SettingDialog* d = OpenSettings();
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(On(d->mYinSiButton));
  EXPECT_FALSE(On(d->mXieYiButton));
  EXPECT_FALSE(RowShown(d->mUserID));
  // The clipboard starts with other text, so finding it empty afterwards proves that the copy ran
  // even with an empty id.
  engine::Clipboard::SetText("old");
  d->ButtonClick("copyUserID");
  EXPECT_EQ(engine::Clipboard::GetText(), "");
  EXPECT_EQ(LastTip(), "已复制到剪切板");
}

TEST_F(SettingsTest, SwitchesAreStoredOnlyOnClose) {
  SettingDialog* d = OpenSettings();
  ASSERT_NE(d, nullptr);
  const int before = clicks;
  d->ButtonClick("soundChoose");
  d->ButtonClick("musicChoose");
  EXPECT_EQ(clicks, before);  // this dialog plays no click sound
  EXPECT_FALSE(On(d->obj_mSoundChoose));
  EXPECT_FALSE(On(d->obj_mMusicChoose));
  // The switches act on the audio manager at once while the preference key is still absent.
  // Closing then writes both as the text "False".
  EXPECT_FALSE(audio->mSoundEnable);
  EXPECT_FALSE(audio->mBgmEnable());
  EXPECT_FALSE(PlayerPrefsEx::HasKey(AudioManager::SAVE_KEY_GAME_SOUND));
  d->ButtonClick("close");
  Step(2);
  EXPECT_FALSE(IsOpen(Constant::SettingDialog));
  EXPECT_EQ(PlayerPrefsEx::GetString(AudioManager::SAVE_KEY_GAME_SOUND), "False");
  EXPECT_EQ(PlayerPrefsEx::GetString(AudioManager::SAVE_KEY_GAME_BGM), "False");
}

TEST_F(SettingsTest, BindingHidesTheButtonOnSuccessAndTipsTheReasonOnFailure) {
  struct Case {
    const char* stored;
    // The button stays for an empty value, for text that does not parse and for a list without
    // "facebook"; only the last row hides it.
    bool shown;
  } cases[] = {{"", true}, {"not json", true}, {"[\"did\"]", true}, {"[\"did\",\"facebook\"]", false}};
  for (const auto& c : cases) {
    PlayerPrefsEx::SetString(Constant::KEY_BING_ACCOUNT_TYPES, c.stored);
    SettingDialog* d = OpenSettings();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(On(d->mFbButton), c.shown) << c.stored;
    // The button is decided when the dialog opens, so each value needs a new dialog. The two steps
    // let the old one go first.
    DialogManager::DestroyDialog(d);
    Step(2);
  }
  // The last row left a bound list in storage. It is cleared so that the next dialog starts with
  // the button visible.
  PlayerPrefsEx::SetString(Constant::KEY_BING_ACCOUNT_TYPES, "");
  SettingDialog* d = OpenSettings();
  sdk->bindOk = false;
  d->ButtonClick("BindAccount");
  EXPECT_EQ(LastTip(), "绑定被取消");
  EXPECT_TRUE(On(d->mFbButton));
  sdk->bindOk = true;
  d->ButtonClick("BindAccount");
  EXPECT_EQ(LastTip(), "绑定成功");
  EXPECT_FALSE(On(d->mFbButton));
}

TEST_F(SettingsTest, PagesAndGiftCodeGoToThePlatform) {
  SettingDialog* d = OpenSettings();
  ASSERT_NE(d, nullptr);
  d->ButtonClick("privacySetting");
  d->ButtonClick("userProtocol");
  // Neither this id nor the unknown one may raise a counter; both counts must still be 1 below.
  d->ButtonClick("addGroupChat");
  d->ButtonClick("unknown");
  EXPECT_EQ(sdk->privacy, 1);
  EXPECT_EQ(sdk->protocol, 1);
  d->ButtonClick("giftExchange");
  Step(3);
  EXPECT_TRUE(IsOpen(Constant::ExchangeRewardDialog));
}

TEST_F(SettingsTest, DeletionAsksThenWipesAndQuitsOrOnlyTipsOnFailure) {
  // One arbitrary key stands for everything stored on the device: it must outlive a failed
  // deletion and be gone after a successful one.
  PlayerPrefsEx::SetString("SomeKey", "kept");
  SettingDialog* d = OpenSettings();
  ASSERT_NE(d, nullptr);
  d->ButtonClick("deleteRemoteData");
  ASSERT_TRUE(PopupUp());
  ASSERT_TRUE(Confirm("cancel"));
  // Cancelling must stop before the platform is asked at all.
  EXPECT_EQ(sdk->deletes, 0);

  sdk->deleteOk = false;
  d->ButtonClick("deleteRemoteData");
  ASSERT_TRUE(Confirm("ok"));
  EXPECT_EQ(sdk->deletes, 1);
  EXPECT_EQ(LastTip(), "删档失败，请稍后再试");
  EXPECT_FALSE(running->IsDeleteSaveData);
  EXPECT_EQ(PlayerPrefsEx::GetString("SomeKey"), "kept");
  EXPECT_EQ(sdk->quits, 0);

  sdk->deleteOk = true;
  d->ButtonClick("deleteRemoteData");
  ASSERT_TRUE(Confirm("ok"));
  // On success the running data is flagged, the stored keys are gone and the game quits once, all
  // within the confirm's callback.
  EXPECT_TRUE(running->IsDeleteSaveData);
  EXPECT_FALSE(PlayerPrefsEx::HasKey("SomeKey"));
  EXPECT_EQ(sdk->quits, 1);
}

}  // namespace
}  // namespace game::testing
