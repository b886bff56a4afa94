// The talent canteen: a main mantis devours a sub mantis and may molt on the spot; its two slot
// items, the molt result dialog and the help page.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Tween.hpp"
#include "engine/core/Object.hpp"
#include "game/core/Constant.hpp"
#include "game/model/Records.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class SkeletonGraphic;
class Text;
class Transform;
}  // namespace engine

namespace game {

class MantisSpineRoot;
class MantisUIRoot;

// One slot of the canteen. It stores no uid: the dialog owns the choice and pushes it in through
// RefreshItem, and clicks go back out with the slot's index.
class TalentCanteenMantisItem : public engine::Component {
 public:
  // Must match the slot's place in the dialog's mChooseMantisUids: 0 for the main, 1 for the sub.
  int mSelectIndex = 0;
  engine::Ref<engine::GameObject> mHaveObj;
  // Written by RefreshItem and by ShowUI, so the later call decides.
  engine::Ref<engine::GameObject> mEmptyObj;
  engine::Ref<engine::GameObject> mCommonObj;
  engine::Ref<engine::GameObject> mHideObj;
  engine::Ref<engine::GameObject> mClickObj;
  engine::Ref<MantisSpineRoot> mMantisSpineRoot;
  // The place the figure returns to on each successful refill.
  engine::Ref<engine::Transform> mDefaultPosTran;
  engine::Ref<engine::Text> mNameTxt;
  engine::Ref<engine::Text> mPowerTxt;
  engine::Ref<engine::Image> mQualityTxtImg;
  engine::Ref<engine::Image> mZiZhiScoreImg;
  engine::Ref<engine::Text> mStarQualityTxt;
  std::function<void(int)> mClickCallBack;

  // The slot changes only when the dialog or a click calls it, so it does without frame calls.
  TalentCanteenMantisItem() { receivesFrameCalls_ = false; }
  void SetClick(std::function<void(int)> callBack) { mClickCallBack = std::move(callBack); }
  void RefreshItem(int64_t uid);
  void ShowUI(bool isShow);
  void ButtonClick();
};

// Holds the chosen pair and runs the feed. mChooseMantisUids is the state the rest is drawn from:
// choosing writes it, the checks and odds read it, and ResetSlots clears the sub after a feed.
class TalentCanteenDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::TalentCanteenDialog;
  // Index 0 the main mantis, 1 the sub; -1 empty.
  std::vector<int64_t> mChooseMantisUids{-1, -1};
  std::vector<engine::Ref<TalentCanteenMantisItem>> mTalentCanteenMantisItems;
  // True from the ad's callback until a feed succeeds.
  bool mIsAd = false;
  // Set when the guide supplies its sub mantis, and cleared by a successful feed.
  bool mIsGuide = false;
  bool mIsCanClick = true;
  // Bar width for a share of 1; smaller shares scale it and larger ones are cut to it.
  float mMaxFillRectWidth = 593.0531f;
  engine::Ref<engine::RectTransform> mYellowRectTran;
  // Drawn to the main's and sub's shares together, while the yellow bar covers the main's alone.
  engine::Ref<engine::RectTransform> mBlueRectTran;
  engine::Ref<engine::Text> mTotalProTxt;
  engine::Ref<engine::Text> mMainProTxt;
  engine::Ref<engine::Text> mFuProTxt;
  engine::Ref<engine::GameObject> mProprityBgObj;
  engine::Ref<engine::SkeletonGraphic> mSkeletonG;
  engine::Ref<engine::SkeletonGraphic> mYuStartSkeletonG;
  engine::Ref<engine::GameObject> mAllUIObj;
  engine::Ref<MantisSpineRoot> mMainMantisSpineRoot;
  engine::Ref<MantisSpineRoot> mFuMantisSpineRoot;
  engine::Ref<MantisSpineRoot> mNewMantisSpineRoot;
  // Alpha 1 from the middle of the molt sequence until ReBack sets it to 0 again.
  engine::Ref<engine::CanvasGroup> mNewMantisCanvasGroup;
  // Where the main figure's jump ends before it sheds; without it the sequence only waits.
  engine::Ref<engine::Transform> mJumpEndTran;
  // The developer's molt switch; shown only with the GM tools.
  engine::Ref<engine::GameObject> mGMBtnObj;
  // The running molt sequence, stopped before a new one starts and when the dialog goes.
  engine::SequencePtr mSequeue;

  void Start() override;
  void OnDestroy() override;
  void ButtonClick(const std::string& param);
  void GMButtonClick(const std::string& param);
  void StartGuideEvent(const std::string& param);

  void StartFeed(bool isAd);
  // Judges the collection left after the feed; JudgeCanAd builds on it and also asks for a talent
  // worth inheriting.
  bool JudgeCanStartFeed();
  bool JudgeCanAd();
  void ChooseCallBack(int index, int64_t uid);
  void ReBack();
  void RefreshGold(bool isFirst);

 private:
  void Init();
  void OpenChooser(int index);
  void BindAndRefill();
  void ResetSlots();
  void PlayMolt(int64_t mainUid, std::shared_ptr<MyMantisInfo> main, std::vector<TalentInfo> oldTalents,
                float oldPower);
  void SetBar(const engine::Ref<engine::RectTransform>& bar, float width, bool isFirst);
  std::vector<engine::TweenPtr> mBarTweens;
};

// Shows one finished molt. Everything about the mantis arrives as parameters, so the caller must
// store them under the names and exact types that Start reads.
class TalentDevouringDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::TalentDevouringDialog;
  engine::Ref<engine::Text> mAttackAddTxt;
  engine::Ref<engine::Text> mHpAddTxt;
  engine::Ref<engine::Image> mCareerImg;
  engine::Ref<engine::Image> mAreaSlotImg;
  // Start appends the special number and ".png", so 0 gives "img_dizuo_dizuo0.png", the plain
  // pedestal.
  std::string mAreaSlotPath = "Common/ImageRes/MantisQuality/img_dizuo_dizuo";
  engine::Ref<engine::Image> mSpecialImg;
  engine::Ref<engine::Text> mNameTxt;
  engine::Ref<engine::Image> mQualityBgImg;
  engine::Ref<engine::Image> mQualityTxtImg;
  engine::Ref<engine::Text> mPowerTxt;
  engine::Ref<engine::Text> mZiZhiTxt;
  engine::Ref<engine::Image> mZiZhiScoreImg;
  engine::Ref<engine::Text> mPowerAddTxt;
  engine::Ref<engine::Image> mPowerArrowImg;
  engine::Ref<MantisUIRoot> mMantisUIRoot;

  void Start() override;
  void ButtonClick(const std::string& param);
};

class TalentCanteenMsgDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::TalentCanteenMsgDialog;
  void ButtonClick();
};

}  // namespace game
