// The population screens: the current and next rank with the functions the rank unlocks, the
// rank's task conditions and the promote button; and the promotion result, which reveals the
// rewards one by one and, for ranks that change the breeding ground, starts that change on close.
#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Tween.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "game/core/Constant.hpp"
#include "game/core/CustomBehaviour.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

struct GoodsInfo;
struct Static_Task_t;
struct Static_PopulationLevel_t;

void RegisterPopulationTypes();

namespace population {
// Progress and target of a rank task as the condition shows them; false when the task, its entry
// or (for a chapter task) either chapter is missing.
struct Progress {
  int64_t value = 0;
  int64_t target = 0;
  bool completed = false;
};
bool TaskProgress(const std::string& taskId, Progress& out);
// Completed and all entries of the current rank's tasks.
std::pair<int, int> TaskCount();
}  // namespace population

class PopulationFlagItem : public engine::Component {
 public:
  engine::Ref<engine::Image> mIcon;
  engine::Ref<engine::Text> mLevel;
  engine::Ref<engine::Text> mName;

  PopulationFlagItem() { receivesFrameCalls_ = false; }
  void Init(int level);
};

class PopulationFunctionItem : public engine::Component {
 public:
  engine::Ref<engine::Image> mQuality;
  engine::Ref<engine::Image> mIcon;
  engine::Ref<engine::Text> mName;

  PopulationFunctionItem() { receivesFrameCalls_ = false; }
  void Init(const std::string& propId);
};

class PopulationConditionItem : public engine::Component {
 public:
  using Callback = std::function<void()>;

  bool mIsLock = true;
  const Static_Task_t* mData = nullptr;
  std::string mTaskId;
  Callback mGMCallBack;
  Callback mToFinishCallBack;
  engine::Ref<engine::Text> mName;
  engine::Ref<engine::Text> mValue;
  engine::Ref<engine::Image> mSlider;
  engine::Ref<engine::GameObject> mLock;
  engine::Ref<engine::GameObject> mDesRoot;
  // The developer's count button, shown only with the GM tools.
  engine::Ref<engine::GameObject> mGMObj;

  PopulationConditionItem() { receivesFrameCalls_ = false; }
  void Init(bool isLock, const std::string& taskId = {}, Callback gmCallBack = {}, Callback toFinishCallBack = {});
  void InitUnLock();
  void ButtonClick(const std::string& parameter);
};

class PopulationDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::PopulationDialog;
  // Without a skeleton clip the promotion effect plays this long.
  static constexpr float kEffectSeconds = 0.8f;

  const Static_PopulationLevel_t* mData = nullptr;
  bool mIsMaxLevel = false;
  engine::Ref<PopulationFlagItem> mCurFlag;
  engine::Ref<PopulationFlagItem> mNextFlag;
  engine::Ref<engine::GameObject> mMiddle;
  engine::Ref<engine::GameObject> mFunctionTemplate;
  engine::Ref<engine::Transform> mFunctionParent;
  std::vector<engine::Ref<PopulationFunctionItem>> mFunctionItems;
  engine::Ref<engine::GameObject> mMaxLevelFunctionRoot;
  std::vector<engine::Ref<PopulationConditionItem>> mConditionItems;
  engine::Ref<engine::GameObject> mUpEffect;
  engine::Ref<engine::GameObject> mDesRoot;
  engine::Ref<engine::Text> mDesTxt;
  engine::Ref<engine::Image> mUpBtn;
  engine::Ref<engine::GameObject> mMaxLevelDesRoot;

  void Start() override;
  void ReInit();
  void InitUpBtn();
  void ButtonClick(const std::string& parameter);

 private:
  void Promote();
  void EffectDone();
};

class PopulationUpItem : public engine::Component {
 public:
  engine::Ref<engine::Image> mIcon;
  engine::Ref<engine::Image> mQuality;
  engine::Ref<engine::Text> mName;
  engine::Ref<engine::Text> mDes;
  engine::SequencePtr mSequence;

  PopulationUpItem() { receivesFrameCalls_ = false; }
  void Init(const std::string& name, const std::string& icon, int quality, const std::string& des);
  void OnDestroy() override;
};

class PopulationUpDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::PopulationUpDialog;

  engine::Ref<engine::GameObject> mItemTemplate;
  engine::Ref<engine::Transform> mItemParent;
  engine::Ref<PopulationFlagItem> mPopulationFlagItem;
  float mDelayTime = 0.3f;
  float mStartTime = 0.5f;
  std::vector<std::shared_ptr<GoodsInfo>> m_PropIdList;
  std::vector<engine::Ref<PopulationUpItem>> mItems;

  void Start() override;
  void ButtonClick(const std::string& parameter);
  void EndGuideEvent(const std::string& guideID);

 private:
  void Reveal(size_t index);
};

}  // namespace game
