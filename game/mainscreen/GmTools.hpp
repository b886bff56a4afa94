// Developer dialogs for testing on a device: grants of any prop or hero mantis, simulated time
// away, numbered copies of the player record in the save store (save slots), and the catch
// mini-game's four test effects. They act directly on the player model and the save store.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class GameObject;
class InputField;
class Text;
class Transform;
}  // namespace engine

namespace game {

class GoodsItem;
class UserModel;

// True while the build or the GM panel has the GM tools on.
bool GmToolsOn();

// The save-store key of slot `slot` ("1" ... "9" or any typed number).
std::string GmSaveSlotKey(const std::string& slot);

class GMpropItemCtrl : public engine::Component {
 public:
  engine::Ref<GoodsItem> mGoodsItem;
  std::string mPropsID;
  std::function<void(const std::string&)> mCallBack;

  void InitPropItem(const std::string& propsID, std::function<void(const std::string&)> callBack);
  void ButtonClick();
};

class GMHeroMantisItemCtrl : public engine::Component {
 public:
  engine::Ref<engine::Text> mMantisName;
  std::string mHeroMantisID;
  std::function<void(const std::string&)> mCallBack;

  void InitHeroMantisItem(const std::string& heroMantisID, std::function<void(const std::string&)> callBack);
  void ButtonClick();
};

// A row for a slot of a typed number.
class GMSaveKeyItem : public engine::Component {
 public:
  engine::Ref<engine::InputField> mSaveKeyText, mSaveDesText;
  std::string mSaveID;
  std::function<void(const std::string&, const std::string&)> mSaveCallBack;
  std::function<void(const std::string&)> mDeleteCallBack;

  void InitSaveData(const std::string& saveID, const std::string& saveDes,
                    std::function<void(const std::string&, const std::string&)> saveCallBack,
                    std::function<void(const std::string&)> deleteCallBack);
  void AddSaveKey();
  void DeleteSaveKey();
};

class GMPropsListDialog : public BaseDialog {
 public:
  struct SaveDataInfo {
    std::string key;
    std::shared_ptr<UserModel> userModel;
  };

  engine::Ref<engine::GameObject> mPropsItem;
  engine::Ref<engine::Transform> mPropsItemRoot;
  engine::Ref<engine::GameObject> mHeroMantisItem;
  engine::Ref<engine::Transform> mHeroMantisItemRoot;
  engine::Ref<engine::Text> mOffTimeText;
  std::vector<engine::Ref<engine::InputField>> mInputFields;
  std::vector<std::string> mkeyNames = {"Key_1", "Key_2", "Key_3", "Key_4", "Key_5",
                                        "Key_6", "Key_7", "Key_8", "Key_9"};
  std::map<std::string, SaveDataInfo> mSaveDataInfos;
  std::string mDefaultSaveDataKey;
  engine::Ref<engine::GameObject> mSaveDataPrefab;
  engine::Ref<engine::Transform> mSaveDataRoot;

  GMPropsListDialog();
  void Start() override;

  void RefreshOffTime();
  void InitProps();
  void InitHeroMantis();
  void InitSaveData();

  void ItemClick(const std::string& propID);
  void HeroMantisItemClick(const std::string& heroMantis);
  void AddGMTime(const std::string& parameter);
  void AddSaveKey(const std::string& parameter);
  void LoadSaveKey(const std::string& parameter);
  void RemoveSaveKey(const std::string& parameter);
  void ButtonClickAddSave();
  void ButtonClick(const std::string& parameter);

  void AddSaveData(const std::string& saveID, const std::string& des);
  void DeleteSaveData(const std::string& saveID);
  void AddSaveDataCount(const std::string& saveID, const std::string& saveDes);

  // Total simulated time away as "hh:mm:ss", hours not wrapped.
  static std::string OffTimeText(int seconds);
  // The record a slot key holds, upgraded to this version; none when absent or unreadable.
  static std::shared_ptr<UserModel> ReadSlot(const std::string& key);

 private:
  // The fixed slot named by "1" ... "9"; none for anything else.
  static std::optional<int> FixedSlot(const std::string& parameter);
  void SaveTo(const std::string& key, const std::string& des);
  void SaveWithConfirm(const std::string& key, const std::string& des);
};

class GMCatchSelectDialog : public BaseDialog {
 public:
  engine::Ref<engine::GameObject> mChooseIcon, mChooseSelect1, mChooseSelect2, mChooseSelect3;

  void Start() override;
  void UpdateSelectState();
  void ButtonClick(const std::string& parameter);
};

// The template types of the GM dialogs and of the GM panel.
void RegisterGmTypes();

}  // namespace game
