// The sample workshop: quality tabs, the mantis types of a quality in rows of two cells, the
// three work slots with their 1 s countdowns, the start dialog and the skip prompt.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "game/core/Constant.hpp"
#include "game/model/ModelEnums.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
// Declares the dialogs and list items through which samples of mantis types are started, timed and
// collected. The main dialog holds the stage items, the quality tabs and the rows of cells, and
// the items report back through callbacks given to their Init. A cell's callbacks carry a slot
// index and a stage item's callback carries a string id, the same parameter types as the dialog's
// StartDoingSpeciment, EndDoingSpeciment and RefreshOneMantisItem. Stage items and cells each keep
// their own scheduler id, so timers are not shared between them.
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class MantisUIRoot;
class QulityTab;

// Rolls the part a finished job becomes and opens the completion roulette; false when no slot
// holds the type's job.
bool OpenSpecimenCompletion(int32_t slotIndex, const std::string& mantisID, std::function<void()> callBack);

class ProductionStageItem : public BaseDialog {
 public:
  int32_t mIndex = 0;
  // Takes a string, while the cell callbacks take a slot index. The two kinds cannot be swapped.
  std::function<void(const std::string&)> mCallBack;
  // Starts at -1, before any countdown has been scheduled for this item.
  int64_t mSchedulerUid = -1;
  engine::Ref<engine::GameObject> mEmptyObj;
  engine::Ref<engine::GameObject> mDoingSpecimentObj;
  engine::Ref<engine::GameObject> mFinishedObj;
  engine::Ref<engine::GameObject> mAdUnlockObj;
  engine::Ref<engine::GameObject> mAdFinisheObj;
  engine::Ref<engine::Text> mDownTimeTxt;

  void Init(int32_t index, std::function<void(const std::string&)> callBack);
  void RefreshUI();
  void ButtonClick();
  void ADBtnClick();

 private:
  void StopTimer();
  void Tick();
};

class MantisSpecimenItem : public BaseDialog {
 public:
  // Kept apart from mIsHaveSpeciment, so a cell can track owning a sample and the state of a job
  // as two separate facts.
  enum class DoSpecimentType { None = 0, Doing = 1, Finished = 2 };

  std::string mMantisID;
  engine::Ref<engine::GameObject> mAllObj;
  engine::Ref<engine::Text> mNameTxt;
  engine::Ref<engine::Image> mSlotImg;
  engine::Ref<MantisUIRoot> mMantisUIRoot;
  engine::Ref<engine::GameObject> mNoHaveSpecimenObj;
  engine::Ref<engine::GameObject> mHaveSpecimentObj;
  engine::Ref<engine::GameObject> mSpecimentFinishedObj;
  engine::Ref<engine::GameObject> mDoingSpecimentObj;
  engine::Ref<engine::GameObject> mDoSpecimentFinishedObj;
  engine::Ref<engine::Text> mHaveSpecimentCountTxt;
  engine::Ref<engine::Image> mFillImg;
  engine::Ref<engine::Text> mDoingSpecimentDownTimeTxt;
  int32_t mAllMantisTypeCount = 3;
  int64_t mSchedulerUid = -1;
  bool mIsHaveSpeciment = false;
  DoSpecimentType mDoSpecimentType = DoSpecimentType::None;
  // Both callbacks receive a slot index rather than the mantis id, because the work slots belong
  // to the dialog and not to the cell.
  std::function<void(int32_t)> mStartSpecimentCallBack;
  std::function<void(int32_t)> mEndSpecimentCallBack;
  std::string _MantisPath = "Common/ImageRes/MantisQuality/";

  void Init(const std::string& mantisID, std::function<void(int32_t)> start, std::function<void(int32_t)> end);
  void RefreshUI();
  void ButtonClick();

 private:
  void StopTimer();
  // The cell stores a mantis id and no slot number, so the slot has to be looked up. Being const,
  // the lookup leaves the cell unchanged.
  int32_t SlotOfType() const;
};

// One row of the list. Five types of a quality need three rows, the last with a single type in it.
class SepcimentLineItem : public engine::Component {
 public:
  engine::Ref<MantisSpecimenItem> mMantisSpecimentItem1;
  engine::Ref<MantisSpecimenItem> mMantisSpecimentItem2;
};

class MantisSpecimenDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::MantisSpecimenDialog;

  std::vector<engine::Ref<ProductionStageItem>> mProductionStageItems;
  std::vector<engine::Ref<QulityTab>> mQulityTabs;
  engine::Ref<engine::GameObject> mLineTemplate;
  engine::Ref<engine::Transform> mLineParent;
  std::vector<engine::Ref<SepcimentLineItem>> mMantisSpecimentItems;
  // A quality number in the form ShowQuality takes. TabClick takes a position among the tabs, so
  // this value must not be passed there.
  int mDefaultQualityType = 107;

  void Start() override;
  void ButtonClick(const std::string& name);
  void TabClick(size_t index);
  void ShowQuality(int quality);
  void RefreshOneMantisItem(const std::string& mantisID);
  void StartDoingSpeciment(int32_t slotIndex);
  void EndDoingSpeciment(int32_t slotIndex);
  void RefreshTabMarks();
};

// One bonus line of the start dialog, lit when its part is made.
class BodyItem : public engine::Component {
 public:
  engine::Ref<engine::Image> mLabelImg;
  std::vector<std::string> mLabelSprites;
  engine::Ref<engine::Text> mDesTxt;
  std::vector<engine::Color> mTxtColors;

  void Set(const std::string& text, bool lit);
};

class MantisSpecimenDoingDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::MantisSpecimenDoingDialog;
  std::string mMantisID;
  engine::Ref<MantisUIRoot> mMantisUiRoot;
  engine::Ref<engine::Text> mNameTxt;
  std::vector<engine::Ref<BodyItem>> mBodyItem;
  engine::Ref<engine::Text> mDownText;
  engine::Ref<engine::GameObject> mStartObj;

  void Start() override;
  void ButtonClick(const std::string& name);

 private:
  // Private, so code outside the class reaches it through the public methods.
  void StartMake();
};

class CommonAdPopDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::CommonAdPopDialog;
  int32_t mSlotIndex = 0;
  engine::Ref<engine::Text> mDesTxt;
  engine::Ref<engine::Text> mResumeCountTxt;
  engine::Ref<engine::Image> mAdImg;
  std::vector<std::string> mAdSprites;
  engine::Ref<engine::Image> mAdBtnImg;
  std::vector<std::string> mAdBtnSprites;

  void Start() override;
  void ButtonClick(const std::string& name);

 private:
  void RefreshCount();
};

}  // namespace game
