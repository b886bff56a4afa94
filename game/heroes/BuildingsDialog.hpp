// The buildings screen: the base's buildings in a recycled two-column list and the selected one
// in an information panel with its current and next level, costs and level-up button.
#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Tween.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "game/core/Constant.hpp"
#include "game/core/CustomBehaviour.hpp"
#include "game/core/MessageManager.hpp"
#include "game/ui/BaseDialog.hpp"
#include "game/ui/ReuseScrollRectCtrl.hpp"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

void RegisterBuildingsTypes();

namespace buildings {
// Built ones, then those open and affordable, then the rest; each group in table order.
std::vector<int> DisplayOrder();
}  // namespace buildings

// One recycled cell of the list. It belongs to no fixed building: Init binds it to an id, and it
// may be bound to a different one after scrolling.
class ListOfBuildingItem : public CustomBehaviour, public IMessageHandler {
 public:
  using Action = std::function<void(int id)>;
  // Time after which PlayEffect hides the effect object again.
  static constexpr float kEffectSeconds = 0.8f;

  int mID = -1;
  // Highest level in the table, refreshed with the cell; it decides only the red tip, not the cap
  // printed in the label.
  int mMaxLevel = 0;
  Action mAction;
  engine::Ref<engine::Image> mIcon;
  engine::Ref<engine::GameObject> mLight;
  engine::Ref<engine::Text> mLevelTxt;
  engine::Ref<engine::GameObject> mRedTip;
  engine::Ref<engine::GameObject> mLock;
  engine::Ref<engine::GameObject> mEffect;

  void Start() override;
  void OnDestroy() override;
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;
  void Init(int id, bool selected, Action action);
  void Refresh();
  void SetLight(bool on);
  void PlayEffect();
  void ButtonClick();
};

// Panel for the selected building. The owner sets mID and then calls ReInit; changing mID alone
// redraws nothing.
class FCInformationItem : public CustomBehaviour, public IMessageHandler {
 public:
  // Called with the building's id after a successful level-up, once the panel has been redrawn.
  // May be empty.
  std::function<void(int id)> mCallBack;
  int mID = -1;
  // Set by ReInit and read by RefreshState, so it is valid only for the id and level of the last
  // ReInit.
  bool mIsMaxLevel = false;
  engine::Ref<engine::Text> mName;
  engine::Ref<engine::Text> mCurLevel;
  engine::Ref<engine::Text> mNextLevel;
  std::vector<engine::Ref<engine::Text>> mCurDesLeft;
  std::vector<engine::Ref<engine::Text>> mNextDesLeft;
  engine::Ref<engine::GameObject> mNextLevelRoot;
  // Switched off together before RefreshState turns on the object for the current state.
  std::vector<engine::Ref<engine::GameObject>> mStateObjs;
  engine::Ref<engine::GameObject> mCanLevelUp;
  engine::Ref<engine::GameObject> mCanLevelUpRedTip;
  std::vector<engine::Ref<engine::GameObject>> mCanLevelUpCost;
  std::vector<engine::Ref<engine::Image>> mCanLevelUpCostImage;
  std::vector<engine::Ref<engine::Text>> mCanLevelUpCostText;
  engine::Ref<engine::Image> mCanLevelUpBtn;
  engine::Ref<engine::GameObject> mMaxLevel;
  engine::Ref<engine::GameObject> mClock;
  engine::Ref<engine::Text> mCloseText;
  engine::Ref<engine::GameObject> mGMTool;

  void Start() override;
  void OnDestroy() override;
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;
  void ReInit();
  void RefreshState();
  void ButtonClick(const std::string& param);
};

class FacilityConstructionDialog : public BaseDialog, public IReuseScrollRect {
 public:
  static constexpr std::string_view Path = Constant::FacilityConstructionDialog;
  static constexpr float kSlideSeconds = 0.25f;

  // Building ids in display order, fixed at opening; dataIndex in UpdateItem points into it.
  std::vector<int> mDataList;
  std::vector<engine::Ref<ListOfBuildingItem>> mItemList;
  // Building id shown by each cell, parallel to mItemList, with -1 for a cell not yet filled.
  std::vector<int> mItemDic;
  // Selected building, or -1 when the list is empty and no id was passed in.
  int mCurID = -1;
  int mPreID = -1;
  // The running slide; Slide replaces it and OnDestroy kills it.
  engine::SequencePtr mSequeue;
  engine::Ref<ReuseScrollRectCtrl> mScrollCtrl;
  engine::Ref<engine::GameObject> mItemTemplate;
  engine::Ref<engine::Transform> mItemParent;
  engine::Ref<FCInformationItem> mInfo;
  engine::Ref<engine::Transform> mContentBg, mStarTran, mEndTran;
  // Same start and end scheme as the main panel, for the lower background that moves at the same
  // time.
  engine::Ref<engine::Transform> mDownBgTran, mDownStartTran, mDownEndTran;
  engine::Ref<engine::GameObject> mBgObj;

  void Start() override;
  void OnDestroy() override;
  void ButtonClick(const std::string& param);
  void CloseDialog();
  // Taken on a tap in the list: moves the highlight from the old cell to the new one and reloads
  // the panel.
  void CallBack(int id);
  // The cell on screen that shows the building; null when scrolled away.
  ListOfBuildingItem* CellOf(int id) const;

  engine::Vec2 GetItemSize() override;
  // The negative vertical gap makes neighbouring rows overlap by 4 units.
  engine::Vec2 GetItemGap() override { return {21, -4}; }
  int GetAllDataCount() override { return static_cast<int>(mDataList.size()); }
  std::vector<engine::Transform*> CreateUIItems(int count) override;
  void UpdateItem(int itemIndex, int dataIndex) override;
  // Start also divides by 2 when it works out rows for the opening scroll position, so a different
  // column count must be changed in both places.
  int GetEachLineCount() override { return 2; }
  int GetBottom() override { return 0; }

 private:
  // True slides the panels in; false slides them out and then destroys the dialog.
  void Slide(bool in);
};

}  // namespace game
