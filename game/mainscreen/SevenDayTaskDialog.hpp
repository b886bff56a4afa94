// The seven-day challenge: seven day tabs (locked until their day comes), the chosen day's task
// rows (claimable first, done last) and the round's point rewards over the points bar.
#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/core/MessageManager.hpp"
#include "game/model/Records.hpp"
#include "game/staticdata/StaticSevenDayTaskReward.hpp"
#include "game/staticdata/StaticTask.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

class GoodsItem;

// The day (1 to 7) of a challenge task: the third part of its ID over 100; 0 when malformed.
int ChallengeTaskDay(const std::string& taskID);

// Messages arrive through the second base as a route plus a std::any, so the handler has to
// any_cast the payload to the exact type that was sent.
class DayTabItem : public engine::Component, public IMessageHandler {
 public:
  // 0 until a day is assigned. ChallengeTaskDay also gives 0 for a malformed ID, so a tab without
  // its day would compare equal to such a task.
  int mDayId = 0;
  engine::Ref<engine::Image> mDayIconImg;
  engine::Ref<engine::Image> mBgImg;
  engine::Ref<engine::GameObject> mLockObj;
  engine::Ref<engine::GameObject> mRedObj;
  // Empty until it is assigned, and calling an empty std::function throws std::bad_function_call.
  std::function<void(int)> mCallBack;
  // The list is the tab's own but the records are shared: a change made to a TaskInfo through
  // another pointer shows here, while a record added to some other list does not.
  std::vector<std::shared_ptr<TaskInfo>> mSevenDayTaskDatas;

  void Start() override;
  void OnDestroy() override;
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;

  void Init(std::function<void(int)> action);
  void SetNormalIcon();
  void SetLightIcon();
  void RefreshRed();
  void ButtonClick();
  bool IsOpen() const;
};

class SevenDayTaskItem : public engine::Component {
 public:
  engine::Ref<engine::Text> mDesTxt;
  engine::Ref<engine::Text> mCountTxt;
  std::vector<engine::Ref<GoodsItem>> mGoodItems;
  engine::Ref<engine::RectTransform> mFillRectTran;
  // Full width of this row's fill. The dialog has a field of the same name for its points bar,
  // with 399, and the two are independent.
  float mMaxFillWidth = 228;
  engine::Ref<engine::GameObject> mToFinishObj;
  engine::Ref<engine::GameObject> mGetRewardObj;
  engine::Ref<engine::GameObject> mFinishedObj;
  engine::Ref<engine::GameObject> mGMButtonObj;
  std::shared_ptr<TaskInfo> mTaskInfo;
  // Null until a task is assigned. Being a raw pointer, it keeps nothing alive, unlike mTaskInfo
  // above.
  const Static_Task_t* static_Task_T = nullptr;
  std::function<void()> mToFinishCallBack;
  std::function<void()> mGetRewardCallBack;

  // Clears the base flag before Init can run. DayTabItem, which overrides Start and OnDestroy,
  // leaves the flag at its default.
  SevenDayTaskItem() { receivesFrameCalls_ = false; }
  void Init(const std::string& taskID, std::function<void()> toFinishCallBack, std::function<void()> getRewardCallBack);
  void RefreshUI();
  void ButtonClick(const std::string& param);
  void GMButtonClick();
};

class SevenRewardItem : public engine::Component {
 public:
  engine::Ref<GoodsItem> mGoodItem;
  engine::Ref<engine::Text> mProcessTxt;
  engine::Ref<engine::GameObject> mGetSignObj;
  engine::Ref<engine::GameObject> mMaskObj;
  engine::Ref<engine::GameObject> mRedObj;
  engine::Ref<engine::GameObject> mLight2Obj;
  std::string mSevendRewardId;
  // A plain pointer that is null until a reward is assigned, so check it before reading the row.
  const Static_SevenDayTaskReward_t* mSevenRewardData = nullptr;
  bool mIsGetReward = false;
  std::shared_ptr<GoodsInfo> mCurGoodInfo;

  SevenRewardItem() { receivesFrameCalls_ = false; }
  void Init(const std::string& sevendRewardId);
  void ButtonClick();
};

class SevenDayTaskDialog : public BaseDialog {
 public:
  std::vector<engine::Ref<DayTabItem>> mDayTabItems;
  std::vector<engine::Ref<SevenRewardItem>> mSevenRewardItems;
  std::vector<const Static_SevenDayTaskReward_t*> mSevenDayTaskRewardDatas;
  engine::Ref<engine::RectTransform> mFillRectTran;
  engine::Ref<engine::Text> mCurProcessTxt;
  float mMaxFillWidth = 399;
  engine::Ref<engine::GameObject> mTaskItemPrefabObj;
  engine::Ref<engine::Transform> mContentTran;
  std::vector<engine::Ref<SevenDayTaskItem>> mSevenDayTaskItems;
  int mGenerateCount = 6;
  // Starts on the first day, a valid one, where a tab's mDayId starts at 0.
  int mCurChooseDay = 1;

  void Start() override;
  void InitStaticData();
  void Init();
  void RefreshTaskItems(int chooseDay);
  void RefreshRewardItems();
  void ButtonClick(const std::string& param);
  void ToFinishTaskCallBack();
  // This and GetSevenDayTaskItem return a bare pointer, which carries no ownership; the dialog's
  // lasting references to its rows are the Refs in mSevenDayTaskItems.
  SevenDayTaskItem* GenerateOne();
  SevenDayTaskItem* GetSevenDayTaskItem();
  void ResetSevenDayTaskItems();
  void ShowTaskItem(const std::vector<std::string>& taskIDs);
  void InitDayTabs();
  void InitGenerateCount();

  // The shown rows' task IDs, top to bottom.
  std::vector<std::string> ShownTaskIDs() const;
};

void RegisterSevenDayTypes();

}  // namespace game
