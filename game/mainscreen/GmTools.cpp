/*
 * Runs two developer dialogs: one grants props and heroes, shifts the offline time and manages
 * save slots, the other toggles catch effects held in RunningManager. Cells copied from prefabs
 * keep an id and a callback that leads back to the dialog through a Ref. Slots are stored under
 * keys that begin with KEY_USER_SAVE_DATA and are mirrored in mSaveDataInfos, which loading reads
 * instead of the store. Loading overwrites the live key and sets GMPauseSave, so the game must be
 * entered again to use the record. Grants and time shifts are ignored unless GmToolsOn.
 */
#include "game/mainscreen/GmTools.hpp"

#include <charconv>
#include <cstdio>
#include <exception>
#include <utility>

#include "engine/assets/FieldCodec.hpp"
#include "engine/assets/Registry.hpp"
#include "engine/assets/Template.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Widgets.hpp"
#include "game/core/Constant.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/Log.hpp"
#include "game/core/MessageManager.hpp"
#include "game/core/PlayerPrefsEx.hpp"
#include "game/core/WorldTimeManager.hpp"
#include "game/mainscreen/GmConfig.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/model/RunningManager.hpp"
#include "game/model/UserModel.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticMantisHero.hpp"
#include "game/staticdata/StaticTranslationText.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/widgets/GoodsItem.hpp"
#include "game/widgets/WidgetTypes.hpp"

namespace game {

namespace {

std::string Tr(const std::string& text) { return StaticDataInterface::TranslationText.GetText(text); }

// "{0}", "{1}" ... in order.
std::string Fill(std::string format, const std::vector<std::string>& args) {
  // The search resumes after the inserted text, so an argument that contains its own mark cannot
  // loop forever. For example "获得{0}个{1}" with "10000" and "X" becomes "获得10000个X".
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string mark = "{" + std::to_string(i) + "}";
    for (size_t at = format.find(mark); at != std::string::npos; at = format.find(mark, at + args[i].size()))
      format.replace(at, mark.size(), args[i]);
  }
  return format;
}

// A whole decimal integer, nothing before or after it.
std::optional<int64_t> ParseInteger(const std::string& text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  // from_chars skips no spaces and accepts no plus sign, so " 5" and "+5" fail while "-5" parses.
  // Comparing ptr with end rejects "5a", and a number too large for 64 bits sets ec.
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// The copy is activated explicitly, so the prefab itself may be kept inactive, and its scale is
// reset after it joins the parent. A missing prefab gives null, which callers check.
engine::GameObject* Copy(engine::GameObject* prefab, engine::Transform* parent) {
  if (!prefab) return nullptr;
  engine::GameObject* go = engine::Instantiate(prefab, parent);
  go->SetActive(true);
  go->transform()->SetLocalScale({1, 1, 1});
  return go;
}

}  // namespace

// Missing settings count as off.
bool GmToolsOn() {
  const GameSettings* s = GameSettings::Instance();
  return s && s->GM_TOOL_ENBALE;
}

// Slot "12" becomes the base key followed by "Key_12".
std::string GmSaveSlotKey(const std::string& slot) { return std::string(Constant::KEY_USER_SAVE_DATA) + "Key_" + slot; }

// ---- cells

void GMpropItemCtrl::InitPropItem(const std::string& propsID, std::function<void(const std::string&)> callBack) {
  mPropsID = propsID;
  mCallBack = std::move(callBack);
  // The cell takes the tap: the goods icon's own tap would open the prop's details instead.
  if (GoodsItem* item = mGoodsItem.get()) item->InitProp(propsID, 1, false);
}

void GMpropItemCtrl::ButtonClick() {
  // Calling an empty std::function throws, so a cell without a callback must be skipped.
  if (mCallBack) mCallBack(mPropsID);
}

void GMHeroMantisItemCtrl::InitHeroMantisItem(const std::string& heroMantisID,
                                              std::function<void(const std::string&)> callBack) {
  mHeroMantisID = heroMantisID;
  mCallBack = std::move(callBack);
  // An id with no static row shows the raw id instead of a translated name.
  const auto* row = StaticDataInterface::MantisHero.GetMantisHero(heroMantisID);
  if (engine::Text* t = mMantisName.get()) t->text = row ? Tr(row->Name) : heroMantisID;
}

void GMHeroMantisItemCtrl::ButtonClick() {
  if (mCallBack) mCallBack(mHeroMantisID);
}

void GMSaveKeyItem::InitSaveData(const std::string& saveID, const std::string& saveDes,
                                 std::function<void(const std::string&, const std::string&)> saveCallBack,
                                 std::function<void(const std::string&)> deleteCallBack) {
  mSaveID = saveID;
  mSaveCallBack = std::move(saveCallBack);
  mDeleteCallBack = std::move(deleteCallBack);
  if (engine::InputField* f = mSaveKeyText.get()) f->SetTextWithoutNotify(saveID);
  if (engine::InputField* f = mSaveDesText.get()) f->SetTextWithoutNotify(saveDes);
}

// Accepts whole numbers above 0, so the "-1" a new row starts with is refused until the user types
// another. The callback gets the parsed number turned back into text, so "007" and "7" reach the
// same slot.
void GMSaveKeyItem::AddSaveKey() {
  const std::string typed = mSaveKeyText ? mSaveKeyText->text() : std::string();
  const std::optional<int64_t> number = ParseInteger(typed);
  if (!number || *number <= 0) {
    DialogManager::AddTipDialog("请输入大于0数字");
    return;
  }
  mSaveID = typed;
  if (mSaveCallBack) mSaveCallBack(std::to_string(*number), mSaveDesText ? mSaveDesText->text() : std::string());
}

void GMSaveKeyItem::DeleteSaveKey() {
  if (mDeleteCallBack) mDeleteCallBack(mSaveID);
}

// ---- the props dialog

GMPropsListDialog::GMPropsListDialog() : mDefaultSaveDataKey(Constant::KEY_USER_SAVE_DATA) {}

void GMPropsListDialog::Start() {
  RefreshOffTime();
  InitProps();
  InitHeroMantis();
  InitSaveData();
}

// Negative input shows as zero. 3725 gives 01:02:05; hours do not wrap at a day, so 90000 gives
// 25:00:00. The largest int needs 12 characters, well inside the buffer.
std::string GMPropsListDialog::OffTimeText(int seconds) {
  if (seconds < 0) seconds = 0;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return buf;
}

void GMPropsListDialog::RefreshOffTime() {
  // Without a time manager the label reads 00:00:00.
  const int total = WorldTimeManager::Instance ? WorldTimeManager::Instance->GetGMOffLineTime() : 0;
  if (engine::Text* t = mOffTimeText.get()) t->text = OffTimeText(total);
}

void GMPropsListDialog::InitProps() {
  engine::Ref<GMPropsListDialog> self(this);
  // Makes one cell per static row. If the prefab is missing or lacks the control component, the
  // row is skipped and the loop goes on.
  for (const auto& row : StaticDataInterface::Props.GetAllDatas()) {
    engine::GameObject* cell = Copy(mPropsItem.get(), mPropsItemRoot.get());
    auto* ctrl = cell ? cell->GetComponent<GMpropItemCtrl>() : nullptr;
    if (!ctrl) continue;
    ctrl->InitPropItem(row.Id, [self](const std::string& id) {
      if (self) self->ItemClick(id);
    });
  }
}

void GMPropsListDialog::InitHeroMantis() {
  // The Ref goes into each cell's callback, so a tap does nothing once the dialog is gone.
  engine::Ref<GMPropsListDialog> self(this);
  for (const auto& row : StaticDataInterface::MantisHero.GetAllHeroMantisDatas()) {
    engine::GameObject* cell = Copy(mHeroMantisItem.get(), mHeroMantisItemRoot.get());
    auto* ctrl = cell ? cell->GetComponent<GMHeroMantisItemCtrl>() : nullptr;
    if (!ctrl) continue;
    ctrl->InitHeroMantisItem(row.Id, [self](const std::string& id) {
      if (self) self->HeroMantisItemClick(id);
    });
  }
}

// Null means either nothing stored or a record that failed to decode; callers cannot tell the two
// apart, and only the second leaves a warning in the log.
std::shared_ptr<UserModel> GMPropsListDialog::ReadSlot(const std::string& key) {
  try {
    std::optional<engine::SaveJson> stored = PlayerPrefsEx::GetObject<engine::SaveJson>(key);
    if (!stored) return nullptr;
    return std::shared_ptr<UserModel>(UserModel::Decode(*stored));
  } catch (const std::exception& e) {
    // An unreadable slot counts as empty; a later save replaces it.
    Log::Warning("GM存档读取失败: " + key + ": " + e.what());
    return nullptr;
  }
}

// mkeyNames and mInputFields are paired by index. A slot without an input field is still listed;
// only its description is not shown.
void GMPropsListDialog::InitSaveData() {
  for (size_t i = 0; i < mkeyNames.size(); ++i) {
    const std::string key = mDefaultSaveDataKey + mkeyNames[i];
    std::shared_ptr<UserModel> record = ReadSlot(key);
    if (!record) continue;
    if (i < mInputFields.size() && mInputFields[i])
      mInputFields[i]->SetTextWithoutNotify(record->mSaveDataDes.value_or(""));
    // Listing the record here is what lets LoadSaveKey and RemoveSaveKey find the slot.
    mSaveDataInfos[key] = {key, record};
  }
}

void GMPropsListDialog::ItemClick(const std::string& propID) {
  if (!GmToolsOn()) return;
  ApiHelper::UpdateProps(propID, 10000, ShowRewardEffectType::Fly);
  // The row is needed only for the message; an unknown prop falls back to its id there.
  const auto* row = StaticDataInterface::Props.GetProps(propID);
  DialogManager::AddTipDialog(Fill(Tr("获得{0}个{1}"), {"10000", row ? Tr(row->Name) : propID}));
}

void GMPropsListDialog::HeroMantisItemClick(const std::string& heroMantis) {
  if (!GmToolsOn()) return;
  ApiHelper::AddHeroMantis(heroMantis, nullptr);
  DialogManager::AddTipDialog("获得英雄螳螂");
}

void GMPropsListDialog::AddGMTime(const std::string& parameter) {
  if (!GmToolsOn()) return;
  // An unknown parameter leaves 0, so the time does not move and only the label is refreshed.
  int seconds = 0;
  if (parameter == "addTime1") seconds = 60;
  else if (parameter == "addTime10") seconds = 600;
  else if (parameter == "addTime60") seconds = 3600;
  else if (parameter == "addTimeDay") seconds = 86400;
  if (WorldTimeManager::Instance) WorldTimeManager::Instance->AddGMOffLineTime(seconds);
  RefreshOffTime();
}

// Accepts "1" to "9"; "0", "10" and "x" give none. Callers subtract 1 and index mkeyNames without
// a further check, so that list needs at least nine names: "3" picks index 2.
std::optional<int> GMPropsListDialog::FixedSlot(const std::string& parameter) {
  const std::optional<int64_t> n = ParseInteger(parameter);
  if (!n || *n < 1 || *n > 9) return std::nullopt;
  return static_cast<int>(*n);
}

// Without a live user model nothing is saved and no message appears.
void GMPropsListDialog::SaveTo(const std::string& key, const std::string& des) {
  UserModel* live = UserModel::Instance();
  if (!live) return;
  // Set on the live model before Encode, because the description travels inside the record and
  // InitSaveData reads it back from there.
  live->mSaveDataDes = des;
  engine::SaveJson record = live->Encode();
  try {
    PlayerPrefsEx::SetObject(key, record);
  } catch (const std::exception& e) {
    Log::Error("GM存档失败: " + key + ": " + e.what());
    DialogManager::AddTipDialog("存档失败");
    return;
  }
  // The list is updated only after the store succeeded. Decoding the record again gives a snapshot
  // of its own, so play that follows does not alter what this slot would load.
  mSaveDataInfos[key] = {key, std::shared_ptr<UserModel>(UserModel::Decode(record))};
  DialogManager::AddTipDialog("存档成功");
}

void GMPropsListDialog::SaveWithConfirm(const std::string& key, const std::string& des) {
  // A slot that holds a record is overwritten only after a confirm, whether or not this dialog
  // listed it (numbered slots are not listed when it reopens).
  if (!mSaveDataInfos.contains(key) && !PlayerPrefsEx::HasKey(key)) {
    SaveTo(key, des);
    return;
  }
  // The popup answers later, so key and description are copied into the callback and the dialog is
  // tested again. Declining runs an empty callback and leaves the slot untouched.
  engine::Ref<GMPropsListDialog> self(this);
  DialogManager::AddPopDialog(
      "确定要覆盖此档位吗?",
      [self, key, des] {
        if (self) self->SaveTo(key, des);
      },
      [] {});
}

void GMPropsListDialog::AddSaveKey(const std::string& parameter) {
  const std::optional<int> slot = FixedSlot(parameter);
  if (!slot) return;
  const size_t index = size_t(*slot - 1);
  // A slot with no input field counts as an empty description and is refused like one.
  const std::string des = index < mInputFields.size() && mInputFields[index] ? mInputFields[index]->text() : "";
  if (des.empty()) {
    DialogManager::AddTipDialog("请输入存档描述");
    return;
  }
  SaveWithConfirm(mDefaultSaveDataKey + mkeyNames[index], des);
}

void GMPropsListDialog::LoadSaveKey(const std::string& parameter) {
  const std::optional<int> slot = FixedSlot(parameter);
  if (!slot) return;
  const std::string key = mDefaultSaveDataKey + mkeyNames[size_t(*slot - 1)];
  // Looks in the dialog's list, not in the store, so a slot that failed to decode when the dialog
  // opened is reported as empty.
  auto it = mSaveDataInfos.find(key);
  if (it == mSaveDataInfos.end() || !it->second.userModel) {
    DialogManager::AddTipDialog("该档位没有数据 ! ! !");
    return;
  }
  try {
    // Stored in this version's envelope: an older slot is upgraded on its way to the live key.
    PlayerPrefsEx::SetObject(Constant::KEY_USER_SAVE_DATA, it->second.userModel->Encode());
  } catch (const std::exception& e) {
    Log::Error(std::string("GM读档失败: ") + e.what());
    DialogManager::AddTipDialog("读取档位失败");
    return;
  }
  // The running game keeps its own state and must not save it over the loaded record.
  if (RunningManager::Instance) RunningManager::Instance->GMPauseSave = true;
  DialogManager::AddTipDialog("读取档位成功，请重新进入游戏");
}

void GMPropsListDialog::RemoveSaveKey(const std::string& parameter) {
  const std::optional<int> slot = FixedSlot(parameter);
  if (!slot) return;
  // The parameter counts from 1, the arrays from 0; index is kept for clearing the matching input
  // field after the confirm.
  const size_t index = size_t(*slot - 1);
  const std::string key = mDefaultSaveDataKey + mkeyNames[index];
  if (!mSaveDataInfos.contains(key)) {
    DialogManager::AddTipDialog("该档位没有数据 ! ! !");
    return;
  }
  engine::Ref<GMPropsListDialog> self(this);
  DialogManager::AddPopDialog(
      "确定要清除当前存档吗?",
      [self, key, index] {
        // Once confirmed, the stored key is deleted even if the dialog has closed meanwhile; the
        // list entry, the field and the message need it alive.
        PlayerPrefsEx::DeleteKey(key);
        if (!self) return;
        self->mSaveDataInfos.erase(key);
        if (index < self->mInputFields.size() && self->mInputFields[index])
          self->mInputFields[index]->SetTextWithoutNotify("");
        DialogManager::AddTipDialog("当前存档已清除");
      },
      [] {});
}

// Adds a blank row for a numbered slot. Nothing is stored until its AddSaveKey passes the number
// check and calls back.
void GMPropsListDialog::ButtonClickAddSave() {
  engine::GameObject* row = Copy(mSaveDataPrefab.get(), mSaveDataRoot.get());
  auto* item = row ? row->GetComponent<GMSaveKeyItem>() : nullptr;
  if (!item) return;
  engine::Ref<GMPropsListDialog> self(this);
  item->InitSaveData(
      "-1", "",
      [self](const std::string& id, const std::string& des) {
        if (self) self->AddSaveData(id, des);
      },
      [self](const std::string& id) {
        if (self) self->DeleteSaveData(id);
      });
}

void GMPropsListDialog::ButtonClick(const std::string&) { DialogManager::DestroyDialog(this); }

void GMPropsListDialog::AddSaveData(const std::string& saveID, const std::string& des) {
  // Numbered slots share the confirm step with the fixed ones; only the way the key is built
  // differs.
  SaveWithConfirm(GmSaveSlotKey(saveID), des);
}

void GMPropsListDialog::DeleteSaveData(const std::string&) {}

void GMPropsListDialog::AddSaveDataCount(const std::string& saveID, const std::string& saveDes) {
  AddSaveData(saveID, saveDes);
}

// ---- the catch effects

void GMCatchSelectDialog::Start() { UpdateSelectState(); }

// Refreshes the ticks from RunningManager and then emits the update message, so opening the dialog
// sends that message once even before a toggle.
void GMCatchSelectDialog::UpdateSelectState() {
  const RunningManager* r = RunningManager::Instance;
  if (!r) return;
  auto tick = [](const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
  };
  // Icon names run one behind the button parameters: "select1" drives mChooseIcon, "select2"
  // drives mChooseSelect1, and so on up to "select4" with mChooseSelect3.
  tick(mChooseIcon, r->GMCatchSelectMantis);
  tick(mChooseSelect1, r->GMCatchSelectLight == 1);
  tick(mChooseSelect2, r->GMCatchSelectShowLight);
  tick(mChooseSelect3, r->GMCatchSelectOpenSound);
  MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_UPDATE_CATCH_EFFECT);
}

void GMCatchSelectDialog::ButtonClick(const std::string& parameter) {
  // Handled before the RunningManager test, so the dialog can be closed even when there is no
  // manager.
  if (parameter == "close") {
    DialogManager::DestroyDialog(this);
    return;
  }
  RunningManager* r = RunningManager::Instance;
  if (!r) return;
  // The flags flip in place. GMCatchSelectLight is a number instead: 0 becomes 1 and any other
  // value becomes 0. An unknown parameter returns before the refresh, so it emits no message.
  if (parameter == "select1") r->GMCatchSelectMantis = !r->GMCatchSelectMantis;
  else if (parameter == "select2") r->GMCatchSelectLight = r->GMCatchSelectLight == 0 ? 1 : 0;
  else if (parameter == "select3") r->GMCatchSelectShowLight = !r->GMCatchSelectShowLight;
  else if (parameter == "select4") r->GMCatchSelectOpenSound = !r->GMCatchSelectOpenSound;
  else return;
  UpdateSelectState();
}

// ---- template types

void RegisterGmTypes() {
  using engine::ComponentRegistry;
  static bool done = false;
  if (done) return;
  done = true;
  // The shared widget types are registered as well, since the cells here hold a GoodsItem.
  RegisterWidgetTypes();
  ComponentRegistry::Register<GMpropItemCtrl>("GMpropItemCtrl")
      .Field("mGoodsItem", &GMpropItemCtrl::mGoodsItem)
      .Method("ButtonClick", &GMpropItemCtrl::ButtonClick);
  ComponentRegistry::Register<GMHeroMantisItemCtrl>("GMHeroMantisItemCtrl")
      .Field("mMantisName", &GMHeroMantisItemCtrl::mMantisName)
      .Method("ButtonClick", &GMHeroMantisItemCtrl::ButtonClick);
  ComponentRegistry::Register<GMSaveKeyItem>("GMSaveKeyItem")
      .Field("mSaveKeyText", &GMSaveKeyItem::mSaveKeyText)
      .Field("mSaveDesText", &GMSaveKeyItem::mSaveDesText)
      .Method("AddSaveKey", &GMSaveKeyItem::AddSaveKey)
      .Method("DeleteSaveKey", &GMSaveKeyItem::DeleteSaveKey);
  {
    using D = GMPropsListDialog;
    // The second argument names the base type under which the dialog is registered, here and for
    // the catch dialog below.
    ComponentRegistry::Register<D>("GMPropsListDialog", "BaseDialog")
        .Field("mPropsItem", &D::mPropsItem)
        .Field("mPropsItemRoot", &D::mPropsItemRoot)
        .Field("mHeroMantisItem", &D::mHeroMantisItem)
        .Field("mHeroMantisItemRoot", &D::mHeroMantisItemRoot)
        .Field("mOffTimeText", &D::mOffTimeText)
        .Field("mInputFields", &D::mInputFields)
        .Field("mSaveDataPrefab", &D::mSaveDataPrefab)
        .Field("mSaveDataRoot", &D::mSaveDataRoot)
        .Method("AddGMTime", &D::AddGMTime)
        .Method("AddSaveKey", &D::AddSaveKey)
        .Method("LoadSaveKey", &D::LoadSaveKey)
        .Method("RemoveSaveKey", &D::RemoveSaveKey)
        .Method("ButtonClickAddSave", &D::ButtonClickAddSave)
        .Method("ButtonClick", &D::ButtonClick);
  }
  {
    using D = GMCatchSelectDialog;
    ComponentRegistry::Register<D>("GMCatchSelectDialog", "BaseDialog")
        .Field("mChooseIcon", &D::mChooseIcon)
        .Field("mChooseSelect1", &D::mChooseSelect1)
        .Field("mChooseSelect2", &D::mChooseSelect2)
        .Field("mChooseSelect3", &D::mChooseSelect3)
        .Method("ButtonClick", &D::ButtonClick);
  }
  // Brings in the configuration panel's types too, so one call covers both sets; its own guard
  // makes an earlier direct call harmless.
  RegisterGameConfigTypes();
}

}  // namespace game
