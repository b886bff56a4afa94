// The breeding ground's dialogs: the egg hatching dialog with its parent slots, egg-open
// animation and special-egg prompt; the new-mantis result, quick sell, sell tip and aptitude
// help; the auto-breed warehouse with its slots and the flying egg; the breed helper widget and
// its advertisement dialog. Every state change goes through the player actions.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Tween.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "game/core/Constant.hpp"
#include "game/core/MessageManager.hpp"
#include "game/core/TemplatePaths.hpp"
#include "game/model/BreedRecords.hpp"
#include "game/model/Records.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
// These types appear here only as Ref arguments and raw pointers, so names are enough; a source
// file that calls into them has to include their headers itself.
class Image;
class RectTransform;
class SkeletonGraphic;
class Text;
class Transform;
}  // namespace engine

namespace game {

class MantisSpineRoot;
class MantisUIRoot;
class SkillItemUI;

void RegisterBreedDialogTypes();

// None is 0, so a value-initialised source means no origin, while CocoonBreakDialog deliberately
// starts from Scene instead.
enum class EggSourceType : int32_t { None = 0, Scene = 1, Warehouse = 2 };

// The slide of the breeding ground's panels: in from 2000 units below, out to there.
struct BreedSlide {
  static constexpr float kDistance = 2000.f;
  // The tween handle is taken by reference, so the slide works on the caller's own stored pointer,
  // such as a dialog's mSequeue, rather than on a copy.
  static void In(engine::Transform* panel, engine::TweenPtr& running);
  // The callback is passed by value and can outlive this call. The panel may still be moving when
  // the call returns, so work that needs it gone belongs in done, and whatever done captures must
  // last that long.
  static void Out(engine::Transform* panel, engine::TweenPtr& running, std::function<void()> done);
};

// One parent of an egg: figure, pedestal, quality, aptitude and talents.
class BreedItemUI : public engine::Component {
 public:
  engine::Ref<engine::Image> mZhiZiQualityIcon;
  engine::Ref<engine::Image> mQualityIcon;
  engine::Ref<engine::Text> mZhiziTxt;
  engine::Ref<engine::GameObject> mNoSkillObj;
  std::vector<engine::Ref<SkillItemUI>> mSkillItems;
  engine::Ref<engine::Image> mAreaImg;
  engine::Ref<engine::GameObject> mHideMantisObj;
  engine::Ref<MantisSpineRoot> mMantisSpine;
  engine::Ref<engine::GameObject> mHeartSkeletonGObj;
  engine::Ref<engine::Image> mSexImg;
  // Shared with other holders of the same record, so a change made through one of them is visible
  // here too.
  std::shared_ptr<MyMantisInfo> mMyMantisInfo;
  int32_t mSex = 1;
  // ShowRewardMantisDialog holds its own copy of this literal; if the artwork moves, both defaults
  // have to change.
  std::string mAreaSlotPath = "Common/ImageRes/MantisQuality/img_dizuo_dizuo";
  engine::Ref<engine::Text> mStarQuality;
  bool mIsSetOpposite = false;

  void Init(std::shared_ptr<MyMantisInfo> mantisInfo, int32_t sex);
  // Counterpart of Init for a parent without a record to show: only its uid and sex are handed
  // over, so nothing here can supply quality or talents.
  void InitNull(int64_t mantisUid, int32_t sex);
  void SetNormal(const std::shared_ptr<MyMantisInfo>& mantisInfo);
  void SetNull(int64_t sellUid);
  void ButtonClick();
};

// The egg-open animation inside the hatching dialog (a dialog base for its scheduler).
class OpenEggSkeleGCtr : public BaseDialog {
 public:
  engine::Ref<engine::SkeletonGraphic> mSkeleG;
  // The end delay is 0.34 longer than the result delay (2.14 - 1.8). Counted from the same start,
  // the result comes first; keep that order when retiming the animation.
  static constexpr float kResultDelay = 1.8f;
  static constexpr float kEndDelay = 2.14f;

  // Both callbacks are held by value and may run after the caller has returned, so objects they
  // capture by pointer or reference must still exist then.
  void PlayAnim(int32_t eggId, std::function<void()> callBack, std::function<void()> callBack1);
};

// Combines two parent slots, the egg-open animation and a countdown for one egg. It is also a
// message handler, so it can be entered through MessageCallbackHandler as well as through its
// buttons.
class CocoonBreakDialog : public BaseDialog, public IMessageHandler {
 public:
  static constexpr std::string_view Path = Constant::CocoonBreakDialog;

  engine::Ref<engine::Text> mPropSkipCountTxt;
  engine::Ref<engine::GameObject> mFreeSkipObj;
  engine::Ref<engine::GameObject> mBGObj;
  engine::Ref<engine::GameObject> mDownObj;
  engine::Ref<OpenEggSkeleGCtr> mOpenEggSkeleGCtr;
  engine::Ref<engine::Text> mYuJiZhizi;
  engine::Ref<engine::GameObject> mStableBreedObj;
  engine::Ref<engine::GameObject> mNoStableBreedObj;
  engine::Ref<engine::Transform> mContentTran;
  engine::Ref<BreedItemUI> mFatherMantis;
  engine::Ref<BreedItemUI> mMotherMantis;
  engine::Ref<engine::Image> mEggIconImg;
  engine::Ref<engine::GameObject> mWaitTimeAdsObj;
  engine::Ref<engine::GameObject> mWaitTimeAllObj;
  engine::Ref<engine::RectTransform> mDownTimeFillRect;
  engine::Ref<engine::Text> mDownTimeTxt;
  engine::Ref<engine::Text> mGoldTxt;
  engine::Ref<engine::Image> mBreedLabelBgImg;
  engine::Ref<engine::GameObject> mBroodingObj;
  int32_t mBreedingSlotIndex = 0;
  // Empty until an opener assigns it; invoking an empty std::function throws
  // std::bad_function_call, so test it first.
  std::function<void(int32_t)> mBreedCallBack;
  // Width of the full countdown bar, the counterpart of the ratio given to SetDownTimeFill: for a
  // proportional bar, 0.5 corresponds to 253.
  int32_t mMaxDownTimeFillWidth = 506;
  // Kept as a member so that a later call can still reach a tween started by an earlier one.
  engine::TweenPtr mSequeue;
  float mAverageZhizhi = 0;
  int32_t mEggQuality = 0;
  bool mIsCanClose = true;
  bool mIsWenDingBreed = false;
  std::shared_ptr<MantisEggInfo> mMantisEggInfo;
  // Defaults to the scene, so opening the dialog for a warehouse egg requires setting this
  // explicitly.
  EggSourceType mEggSourceType = EggSourceType::Scene;
  bool mIsIndexChanged = false;
  float mFreeTime = 0;
  // Held in 64 bits, unlike the slot index and quality; storing it in an int32_t could cut off a
  // large count.
  int64_t mNeedPropCount = 0;

  void Start() override;
  // Pairs with Start: anything that could still call back into this object, such as a message
  // registration or a scheduled countdown, must not outlive it.
  void OnDestroy() override;
  // The payload is type-erased, so it must be cast to exactly the type the sender stored for that
  // route; a mismatched any_cast throws, or yields null in its pointer form.
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;
  void ButtonClick(const std::string& param);

  void Init();
  void UpdateGold();
  void SetDownTimeFill(float ratio);
  void CloseAnim();

 private:
  void PaintSkip();
  void ShowReady(bool ready);
  void Brood();
  // The result is borrowed for the duration of the call; a delayed callback that needs it must
  // capture a copy.
  void ShowEggResult(const BreedEggResultInfo& result);
  void Skip();
  void ThrowEgg();
  // Starts at -1 rather than 0, so a handle of 0 is distinguishable from no countdown having been
  // stored.
  int64_t mCountdownScheduler = -1;
};

// The prompt that offers a special egg's extra mantis (or a talent offer) for an advertisement.
class AdTipOpenDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::AdTipOpenDialog;

  engine::Ref<engine::GameObject> mBgBtn;
  // The three sprite lists correspond to the three images below; if one index selects from all of
  // them, they need equal lengths and the same order.
  std::vector<std::string> mContentDecSprites;
  std::vector<std::string> mTipSprites;
  std::vector<std::string> mBtnLabelSprites;
  engine::Ref<engine::Image> mContentDesImg;
  engine::Ref<engine::Image> mTipImg;
  engine::Ref<engine::Image> mBtnLabelImg;
  engine::Ref<engine::Text> mDesText;
  std::function<void()> mCallBack;
  std::string mAdPosition;
  AdTipType mAdTipType = AdTipType::None;

  void Start() override;
  void ButtonClick(const std::string& param);

 private:
  // Unlike mCallBack, this returns an answer and is private, so outside code cannot assign it; the
  // dialog itself has to fill it before asking.
  std::function<bool()> mJudgeCanAd;
};

// Its start and frame hooks do nothing.
class BreedPartDialog : public BaseDialog {};

// One obtained mantis; after a hatch also its aptitude against its parents' and a release.
class ShowRewardMantisDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::ShowRewardMantisDialog;

  engine::Ref<engine::GameObject> mSellObj;
  engine::Ref<engine::Image> mZhiZhiQualityIcon;
  engine::Ref<engine::Image> mCarrerIconImg;
  engine::Ref<engine::Image> mAddZiZhiTitleICon;
  engine::Ref<engine::Text> mAddZhizhiTxt;
  engine::Ref<engine::Text> mZhiZiTxt;
  engine::Ref<engine::Text> mPowerTxt;
  engine::Ref<engine::Text> mHpTxt;
  engine::Ref<engine::Text> mAttackSpeedTxt;
  engine::Ref<engine::Text> mAttackTxt;
  engine::Ref<engine::Text> mMoveSpeedTxt;
  engine::Ref<engine::GameObject> mNoSkillObj;
  std::vector<engine::Ref<SkillItemUI>> mSkillItems;
  engine::Ref<engine::Image> mAreaSlotImg;
  engine::Ref<engine::GameObject> mTipObj;
  engine::Ref<engine::GameObject> mNormalTipObj;
  engine::Ref<MantisUIRoot> mMantisSpine;
  engine::Ref<engine::Image> mShenOrYiImg;
  engine::Ref<engine::Text> mNameTxt;
  engine::Ref<engine::Image> mMantisQualityBgIconImg;
  engine::Ref<engine::Image> mMantisQualityIconImg;
  std::string mAreaSlotPath = "Common/ImageRes/MantisQuality/img_dizuo_dizuo";
  // False by default, the plain obtained-mantis case; the hatch case has to be switched on.
  bool mIsBreed = false;
  engine::Ref<engine::Text> mStarQuality;

  void Start() override;
  void ButtonClick();
  void SellBtnClick();
  void CarrerBtnClick();
  void SetShenYI(int32_t specialUnits);

 private:
  void InitMantisMsg(const std::shared_ptr<MantisBaseInfo>& mantis);
  // Holds the base record, whereas BreedItemUI holds a MyMantisInfo, so fields found only in the
  // latter are not reachable through this pointer.
  std::shared_ptr<MantisBaseInfo> mMantis;
};

// Declares no instance data of its own, so what SellClick acts on has to come from the base class
// or from game state.
class QuickSellDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::QuickSellDialog;
  void SellClick();
  void CloseClick();
};

class SellMantisTipDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::SellMantisTipDialog;
  void ButtonClick(const std::string& parameter);
};

class QualificationDescriptionDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::QualificationDescriptionDialog;
  void CloseButtonClick();
};

// The stable-breeding notice: a page of text and its close.
class StableBreedMsgDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::StableBreedMsgDialog;
  void ButtonClick();
};

// Placed on aptitude labels: opens the aptitude help.
class ZhiZiQualityWeight : public engine::Component {
 public:
  void ButtonClick();
};

// One warehouse slot.
class AutoEggItem : public engine::Component {
 public:
  engine::Ref<engine::Text> mUnlockTxt;
  engine::Ref<engine::GameObject> mHaveObj;
  engine::Ref<engine::GameObject> mNoHaveObj;
  engine::Ref<engine::Image> mEggImg;
  // Takes an int32_t, the same shape as AutoBreedEggDialog::RefreshAllEggItems, which lets one
  // slot's event lead to a repaint of the whole list.
  std::function<void(int32_t)> mCallBack;
  std::shared_ptr<MantisEggInfo> mMantisEggInfo;
  int32_t mIndex = 0;

  void Init(std::shared_ptr<MantisEggInfo> mantisEggInfo, int32_t index, std::function<void(int32_t)> callBack);
  // Receives only the egg, not the index or callback, so Init must come first; a slot that skipped
  // it still has index 0 and an empty callback.
  void Refresh(std::shared_ptr<MantisEggInfo> mantisEggInfo);
  void ButtonClick();
};

// Owns the list of slots and refreshes them together, while each AutoEggItem keeps its own egg
// record and index.
class AutoBreedEggDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::AutoBreedEggDialog;

  engine::Ref<engine::GameObject> mMaxRemainObj;
  engine::Ref<engine::GameObject> mOpenAutoEggObj;
  engine::Ref<engine::GameObject> mCloseAutoEggObj;
  engine::Ref<engine::Transform> mContentTran;
  std::vector<engine::Ref<AutoEggItem>> mAutoEggItems;
  engine::TweenPtr mSequeue;

  void Start() override;
  void ButtonClick(const std::string& param);
  void RefreshAllEggItems(int32_t index);
};

// The egg the HUD flies from a nest to the warehouse button.
class FlyEggWidget : public engine::Component {
 public:
  // Taking data() drops the length, so readers of this pointer depend on a terminating zero;
  // FlyEgg has to remain a whole string literal, not a slice of one.
  static constexpr const char* kSkeletonPath = TemplatePaths::FlyEgg.data();
  engine::Ref<engine::Image> mEggIcon;
  engine::Ref<engine::SkeletonGraphic> mSkeletonG;
  std::shared_ptr<MantisEggInfo> mMantisEggInfo;

  // Only stores the record, replacing any earlier one, and touches neither icon nor skeleton; call
  // it before PlayAnim so the animation has its egg. A null pointer is stored as it is.
  void InitEgg(std::shared_ptr<MantisEggInfo> eggInfo) { mMantisEggInfo = std::move(eggInfo); }
  void PlayAnim();
};

// The main screen's breed helper badge (a dialog base for its scheduler).
class CrazyMutation : public BaseDialog {
 public:
  engine::Ref<engine::SkeletonGraphic> mFireSkeltonG;
  engine::Ref<engine::GameObject> mContentObj;
  // A GameObject here, although the dialogs' members of the same name are Text, so it can be shown
  // or hidden directly but its wording needs the Text component.
  engine::Ref<engine::GameObject> mDownTimeTxt;
  int32_t mCrazyMutationsUnlockChapter = 0;

  void Start() override;
  void Init();
  void ButtonClick();
};

// Extends the breed helper's time by advertisements.
class CrazyMutationDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::CrazyMutationDialog;

  engine::Ref<engine::Image> mQualityImg;
  engine::Ref<engine::Text> mDesText;
  engine::Ref<engine::Text> mDownTimeTxt;
  engine::Ref<engine::Text> mAddDownTimeTxt;

  void Start() override;
  // One handler serves several buttons, told apart by this string, so the values bound in the
  // layout must match the code exactly.
  void ButtonClick(const std::string& param);
  void UpdateAddTime();

 private:
  void PaintRemaining();
};

}  // namespace game
