// The GM props dialog on its shipped template: grants, simulated time away, the fixed and the
// numbered save slots with their confirms, loading a slot pausing later saves; the catch switches.
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/PlayerPrefsEx.hpp"
#include "game/model/RecordVersion.hpp"
#include "game/model/UserModel.hpp"
#include "tests/game/mainscreen/GmFixture.hpp"

namespace game::testing {
namespace {

// Runs the two GM dialogs through the calls their buttons make and checks the outcome in the user
// model, in PlayerPrefsEx and in the tips written to the log. A save goes from a description field
// through AddSaveKey to a slot key, with the confirm popup in between when that slot already holds
// a record. Loading copies a slot's record to the main save key and sets GMPauseSave on the
// running manager, which keeps later saves from replacing it. The catch switches change flags on
// that same manager and send a message after a change.
class GmToolsTest : public GmTest {
 protected:
  static std::string Slot(int n) { return GmSaveSlotKey(std::to_string(n)); }
  // Keeps two cases apart: nullopt means the slot has no readable record, while an empty string
  // means there is a record without a description.
  static std::optional<std::string> StoredDes(const std::string& key) {
    auto record = GMPropsListDialog::ReadSlot(key);
    if (!record) return std::nullopt;
    return record->mSaveDataDes.value_or("");
  }
  static void Type(GMPropsListDialog* d, int slot, const std::string& des) {
    // Slots count from 1 and the fields from 0, so slot 4 is mInputFields[3]. The slot must lie
    // between 1 and 9; 0 would wrap round to a huge index.
    d->mInputFields[size_t(slot - 1)]->SetText(des);
  }
};

TEST_F(GmToolsTest, OpeningListsEveryPropAndHeroAndTheSlotsThatHoldARecord) {
  user->mSaveDataDes = "第三档";
  // The slots are filled before the dialog opens, because opening it is what fills the fields and
  // mSaveDataInfos.
  PlayerPrefsEx::SetObject(Slot(3), user->Encode());
  PlayerPrefsEx::SetObject(Slot(12), user->Encode());  // numbered: not a fixed slot
  PlayerPrefsEx::SetString(Slot(5), "{not a record");   // unreadable: counts as empty
  auto* d = OpenProps();
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->mInputFields.size(), 9u);
  // The templates stay hidden; one shown cell per row.
  EXPECT_EQ(d->mPropsItemRoot->childCount(), 1 + 3);
  EXPECT_EQ(d->mHeroMantisItemRoot->childCount(), 1 + 2);
  // Child 0 is the hidden template, so child 1 is the first row, Hero1 of the fixture's table.
  auto* hero = d->mHeroMantisItemRoot->GetChild(1)->gameObject()->GetComponent<GMHeroMantisItemCtrl>();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->mMantisName->text, "螳螂王");
  EXPECT_EQ(d->mInputFields[2]->text(), "第三档");
  EXPECT_EQ(d->mInputFields[4]->text(), "");
  EXPECT_EQ(d->mSaveDataInfos.size(), 1u);
  EXPECT_TRUE(d->mSaveDataInfos.contains(Slot(3)));
  EXPECT_EQ(d->mOffTimeText->text, "00:00:00");
}

TEST_F(GmToolsTest, GrantsAndTimeAwayWorkOnlyWithTheGmToolsOn) {
  auto* d = OpenProps();
  ASSERT_NE(d, nullptr);
  // Off comes first: the hero granted in the "on" round stays in the model, so in the other order
  // the list would no longer be empty when the "off" round checks it. The dialog is already open
  // when the setting changes, so this also shows that the setting is read at the click.
  for (bool on : {false, true}) {
    SCOPED_TRACE(on ? "on" : "off");
    GameSettings::Instance()->GM_TOOL_ENBALE = on;
    const int64_t gold = user->GetPropCount("Gold");
    engine::LogCapture log;
    // Through the cell, as a tap does.
    d->mPropsItemRoot->GetChild(1)->gameObject()->GetComponent<GMpropItemCtrl>()->ButtonClick();
    d->HeroMantisItemClick("Hero1");
    d->AddGMTime("addTimeDay");
    EXPECT_EQ(user->GetPropCount("Gold"), gold + (on ? 10000 : 0));
    EXPECT_EQ(log.Contains("[tip] 获得10000个金币"), on);
    EXPECT_EQ(log.Contains("[tip] 获得英雄螳螂"), on);
    EXPECT_EQ(user->mMyHeroMantisInfos.empty(), !on);
  }
  // Hours are not wrapped; an unknown button adds nothing.
  d->AddGMTime("addTimeDay");
  d->AddGMTime("addTime60");
  d->AddGMTime("addTime10");
  d->AddGMTime("addTime1");
  d->AddGMTime("other");
  // One day from the "on" round plus the one above make 48 hours, and 60 + 10 + 1 minutes add
  // 1:11, which gives 49:11:00. The "off" round has added nothing.
  EXPECT_EQ(d->mOffTimeText->text, "49:11:00");
  EXPECT_EQ(WorldTimeManager::Instance->GetGMOffLineTime(), 2 * 86400 + 3600 + 600 + 60);
  EXPECT_EQ(PlayerPrefsEx::GetInt(Constant::KEY_GM_OFFLINE_TIME, 0), 2 * 86400 + 3600 + 600 + 60);
}

TEST_F(GmToolsTest, SavingAFixedSlotAsksBeforeOverwriting) {
  auto* d = OpenProps();
  ASSERT_NE(d, nullptr);
  {
    engine::LogCapture log;
    // The field is still empty, so the save is refused with a tip and no key is written.
    d->AddSaveKey("4");
    EXPECT_TRUE(log.Contains("[tip] 请输入存档描述"));
    EXPECT_FALSE(PlayerPrefsEx::HasKey(Slot(4)));
  }
  Type(d, 4, "第一次");
  {
    engine::LogCapture log;
    d->AddSaveKey("4");
    EXPECT_FALSE(Pop()->IsShown());
    EXPECT_TRUE(log.Contains("[tip] 存档成功"));
  }
  EXPECT_EQ(StoredDes(Slot(4)), "第一次");
  // The description also goes into the running player's record, not just into the stored copy.
  EXPECT_EQ(user->mSaveDataDes, "第一次");
  // The second save asks; cancel keeps the first, OK overwrites.
  Type(d, 4, "第二次");
  d->AddSaveKey("4");
  ASSERT_TRUE(Pop()->IsShown());
  EXPECT_NE(Pop()->content->text.find("覆盖"), std::string::npos);
  Pop()->ButtonEvent("cancel");
  EXPECT_EQ(StoredDes(Slot(4)), "第一次");
  d->AddSaveKey("4");
  Pop()->ButtonEvent("ok");
  EXPECT_EQ(StoredDes(Slot(4)), "第二次");
  // Out-of-range parameters do nothing.
  for (const char* p : {"0", "10", "x", ""}) d->AddSaveKey(p);
  EXPECT_FALSE(Pop()->IsShown());
}

TEST_F(GmToolsTest, LoadingASlotMakesItTheLiveRecordAndStopsLaterSaves) {
  auto* d = OpenProps();
  ASSERT_NE(d, nullptr);
  {
    engine::LogCapture log;
    d->LoadSaveKey("2");
    EXPECT_TRUE(log.Contains("[tip] 该档位没有数据 ! ! !"));
    // A load that finds nothing must not pause saving, or the player's progress would stop being
    // stored with nothing loaded in exchange.
    EXPECT_FALSE(running->GMPauseSave);
  }
  user->mProps["Gold"] = 777;
  Type(d, 2, "金币777");
  d->AddSaveKey("2");
  // The running game moves away from the saved amount, so a 777 found under the main save key
  // below can have come only from the slot.
  user->mProps["Gold"] = 5;
  {
    engine::LogCapture log;
    d->LoadSaveKey("2");
    EXPECT_TRUE(log.Contains("[tip] 读取档位成功，请重新进入游戏"));
  }
  EXPECT_TRUE(running->GMPauseSave);
  auto stored = PlayerPrefsEx::GetObject<engine::SaveJson>(Constant::KEY_USER_SAVE_DATA);
  ASSERT_TRUE(stored);
  EXPECT_EQ((*stored)["version"], kUserRecordVersion);
  EXPECT_EQ(UserModel::Decode(*stored)->GetPropCount("Gold"), 777);
  // Playing on changes the running game only: the loaded record is what the next start reads.
  user->mProps["Gold"] = 9;
  // With the record marked as changed, SaveData has something to write, so the check below rests
  // on the pause and not on there being nothing new.
  user->mDataIsChanged = true;
  user->SaveData();
  EXPECT_EQ(UserModel::Decode(*PlayerPrefsEx::GetObject<engine::SaveJson>(Constant::KEY_USER_SAVE_DATA))
                ->GetPropCount("Gold"),
            777);
  EXPECT_EQ(user->GetPropCount("Gold"), 9);
}

TEST_F(GmToolsTest, ClearingASlotAsksThenForgetsIt) {
  auto* d = OpenProps();
  ASSERT_NE(d, nullptr);
  {
    engine::LogCapture log;
    d->RemoveSaveKey("7");
    EXPECT_TRUE(log.Contains("[tip] 该档位没有数据 ! ! !"));
    EXPECT_FALSE(Pop()->IsShown());
  }
  Type(d, 7, "七");
  d->AddSaveKey("7");
  d->RemoveSaveKey("7");
  ASSERT_TRUE(Pop()->IsShown());
  Pop()->ButtonEvent("cancel");
  EXPECT_TRUE(PlayerPrefsEx::HasKey(Slot(7)));
  d->RemoveSaveKey("7");
  // Capturing starts after the question has been asked, so the tip must come from the OK itself.
  engine::LogCapture log;
  Pop()->ButtonEvent("ok");
  EXPECT_FALSE(PlayerPrefsEx::HasKey(Slot(7)));
  // Clearing has to reach three places: the stored key, the dialog's map of filled slots and the
  // description field. A stale map entry or text would show a record that is gone.
  EXPECT_FALSE(d->mSaveDataInfos.contains(Slot(7)));
  EXPECT_EQ(d->mInputFields[6]->text(), "");
  EXPECT_TRUE(log.Contains("[tip] 当前存档已清除"));
}

TEST_F(GmToolsTest, NumberedRowsSaveUnderTheirNumberAndRefuseWhatIsNoPositiveNumber) {
  auto* d = OpenProps();
  ASSERT_NE(d, nullptr);
  d->ButtonClickAddSave();
  ASSERT_EQ(d->mSaveDataRoot->childCount(), 2);
  auto* row = d->mSaveDataRoot->GetChild(1)->gameObject()->GetComponent<GMSaveKeyItem>();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->mSaveKeyText->text(), "-1");
  EXPECT_EQ(row->mSaveDesText->text(), "");
  // The whole text must be a number above zero: "12x" is refused despite its leading digits, and
  // so is the "-1" a new row starts with.
  for (const char* bad : {"-1", "0", "abc", "12x", ""}) {
    SCOPED_TRACE(bad);
    engine::LogCapture log;
    row->mSaveKeyText->SetText(bad);
    row->AddSaveKey();
    EXPECT_TRUE(log.Contains("[tip] 请输入大于0数字"));
  }
  // No description needed here.
  row->mSaveKeyText->SetText("12");
  row->AddSaveKey();
  EXPECT_EQ(StoredDes(Slot(12)), "");
  EXPECT_EQ(row->mSaveID, "12");
  // A record already under that number is overwritten only after the confirm.
  row->mSaveDesText->SetText("新");
  row->AddSaveKey();
  ASSERT_TRUE(Pop()->IsShown());
  Pop()->ButtonEvent("ok");
  EXPECT_EQ(StoredDes(Slot(12)), "新");
  row->DeleteSaveKey();  // does nothing
  EXPECT_TRUE(PlayerPrefsEx::HasKey(Slot(12)));

  // Reopened, the fixed slots do not list it.
  DialogManager::DestroyAllDialog();
  // The old dialog gets two frames to go away before a new one opens; d is then assigned again
  // because it pointed into the old one.
  Step(2);
  d = OpenProps();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->mSaveDataInfos.empty());
}

TEST_F(GmToolsTest, CatchSwitchesToggleShowTheirTicksAndAskTheCallsToRefresh) {
  auto* d = Open<GMCatchSelectDialog>(Constant::GMCatchSelectDialog);
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->mChooseIcon->activeSelf());
  // The tick fields do not share the button numbers: "select1" drives mChooseIcon, "select2"
  // mChooseSelect1 (the light), "select3" mChooseSelect2 and "select4" mChooseSelect3.
  EXPECT_TRUE(d->mChooseSelect1->activeSelf());  // light 1 at start
  EXPECT_TRUE(d->mChooseSelect2->activeSelf());
  EXPECT_FALSE(d->mChooseSelect3->activeSelf());
  int refreshed = 0;
  struct Listener : IMessageHandler {
    int* n;
    void MessageCallbackHandler(const std::string&, const std::any&) override { ++*n; }
  } listener;
  listener.n = &refreshed;
  MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_UPDATE_CATCH_EFFECT, &listener);
  d->ButtonClick("select1");
  d->ButtonClick("select2");
  d->ButtonClick("select3");
  d->ButtonClick("select4");
  d->ButtonClick("other");
  // The listener lives on this test's stack, so it must be removed before the test returns. The
  // second "select2" press below comes after this and is not counted.
  MessageManager::Instance().RemoveListener(Constant::MSG_NOTIFY_UPDATE_CATCH_EFFECT, &listener);
  EXPECT_TRUE(running->GMCatchSelectMantis);
  EXPECT_EQ(running->GMCatchSelectLight, 0);
  EXPECT_FALSE(running->GMCatchSelectShowLight);
  EXPECT_TRUE(running->GMCatchSelectOpenSound);
  EXPECT_TRUE(d->mChooseIcon->activeSelf());
  EXPECT_FALSE(d->mChooseSelect1->activeSelf());
  EXPECT_FALSE(d->mChooseSelect2->activeSelf());
  EXPECT_TRUE(d->mChooseSelect3->activeSelf());
  // Four known buttons send one message apiece; "other" changes nothing and sends none.
  EXPECT_EQ(refreshed, 4);
  d->ButtonClick("select2");
  // The light switches between two values, 1 to 0 on the first press and back to 1 here.
  EXPECT_EQ(running->GMCatchSelectLight, 1);
  d->ButtonClick("close");
  Step(2);
  EXPECT_FALSE(IsOpen(Constant::GMCatchSelectDialog));
}

}  // namespace
}  // namespace game::testing
