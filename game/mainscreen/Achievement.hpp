// The achievements dialog: one entry per achievement chain (its first achievement not yet
// collected, or its last once all are), completed entries first; each entry goes to where the
// achievement is done or collects its reward.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/save/OrderedMap.hpp"
#include "game/core/Constant.hpp"
#include "game/staticdata/StaticTask.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class GoodsItem;
class UserModel;

void RegisterAchievementTypes();

class AchievementItem : public engine::Component {
 public:
  engine::Ref<engine::Text> mTaskDes;
  engine::Ref<GoodsItem> mGoodsItem;
  engine::Ref<engine::RectTransform> mFillAmountRT;
  engine::Ref<engine::Text> PassNum;
  engine::Ref<engine::GameObject> mToFinishButton, mGetRewardButton, mFinishObject;
  float mMaxFillWidth = 0;
  const Static_Task_t* mTaskData = nullptr;
  std::function<void()> mToFinishCallBack, mGetRewardCallBack;

  AchievementItem() { receivesFrameCalls_ = false; }

  void Init(const Static_Task_t* data, std::function<void()> toFinishCallBack, std::function<void()> getRewardCallBack);
  void ButtonClick(const std::string& parameter);
  void RefreshUI();
  void RefreshData();
};

class AchievementDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::AchievementDialog;

  engine::Ref<engine::GameObject> mAchievementItem;
  engine::Ref<engine::RectTransform> mConteneTransform;
  // The chosen achievement of each chain, by chain, in the order the chains were first met.
  engine::OrderedMap<int, const Static_Task_t*> mTaskDatas;
  std::vector<const Static_Task_t*> mTaskDataList;
  std::vector<engine::Ref<AchievementItem>> mItems;

  void Start() override { Init(); }
  void Init();
  // Fills mTaskDatas from the player's achievement records.
  void ChooseTaskDatas(const UserModel& user);
  // Completed, then Pending, then Received; entries without a record or with None are left out.
  std::vector<const Static_Task_t*> Sort(const UserModel& user) const;
  void CloseButtonClick();
  void ToFinishCallBack();
  void GetRewardCallBack() {}

 private:
  void CallBackParameter();
};

}  // namespace game
