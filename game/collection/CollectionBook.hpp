// The collection book: every mantis type one quality at a time, collected and reward marks,
// the stable-wide collection bonuses, the total score and the statue-piece panel; with the
// small dialogs that hang off it (career chart, body part, sample message).
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.hpp"
#include "game/core/Constant.hpp"
#include "game/core/MessageManager.hpp"
#include "game/model/ModelEnums.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class SkeletonGraphic;
class Text;
class Transform;
class Sequence;
}  // namespace engine

namespace game {

class GoodsItem;
class MantisUIRoot;
struct Static_MantisType_t;

void RegisterCollectionTypes();

// The bonus names shared by the book, the entry detail and the new-mantis popup; empty for an
// attribute the book does not name.
std::string CollectionAttributeName(int32_t attributeType);
// The chapter's unlocked qualities, newest last.
std::vector<int> CollectionUnlockQualities();
// The star badge: 100 - last when the unlock list goes past Q100, else 0 (no badge).
int CollectionStarCount(const std::vector<int>& unlock);
// The tip of a locked quality tab: "通过{level}解锁" with the chapter before the unlock, or
// "敬请期待" when there is none.
std::string CollectionLockedTabTip(int quality);

// One quality tab (book and workshop): a component on the tab object, so the template sets it up.
class QulityTab : public engine::Component {
 public:
  int _Qulity = 0;
  bool _IsChoose = false;
  engine::Ref<engine::Image> _TabIcon;
  engine::Ref<engine::GameObject> mLockObj;
  // The book's red dot; the workshop's finished-job mark.
  engine::Ref<engine::GameObject> RewardSign;
  std::string _TabIconPath = "Common/ImageRes/Tabs/btn_tujian_pin_";
  bool mIsUnlock = false;
  // What the tab's button does; set by the dialog that owns the tab.
  std::function<void()> mOnClick;

  void Refresh();
  void Click(const std::function<void(int)>& callBack);
  void Reset();
  void RefreshUnlock(bool isUnlock);
  void RefreshRed();
  void ButtonClick();
};

// The statue pieces as drawn in the book; its flash is the world statue's one over UI images.
class StatusUiObj : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Image>> mMantisStatusSpriteRenders;
  std::vector<engine::Ref<engine::CanvasGroup>> mMantisStatusLightCanvasGs;
  std::shared_ptr<engine::Sequence> mSequeue;

  void RefreshMantis();
  void SetShow(bool isShow);
  void ButtonClick();
  void RefreshAnimLight(const std::string& propID, std::function<void()> callBack = {});
  void OnDestroy() override;
};

class MantisHandbookItem : public engine::Component, public IMessageHandler {
 public:
  engine::Ref<engine::GameObject> mHaveFinishedObj;
  engine::Ref<engine::GameObject> mRewardGetObj;
  engine::Ref<engine::Image> mYiOrZhenImg;
  engine::Ref<engine::Image> _MantiCareer;
  engine::Ref<engine::Text> _MantiName;
  engine::Ref<engine::Image> _MantiQulity;
  engine::Ref<engine::Image> _DiZuo;
  engine::Ref<MantisUIRoot> spineRoot;
  engine::Ref<engine::GameObject> mImageAlreadyYuHua;
  engine::Ref<engine::Image> mImageZiZhi;
  const Static_MantisType_t* _Data = nullptr;
  std::vector<std::string> _MantisPositionsID;
  std::string _MantisCareerPath = "Common/ImageRes/MantisCareer/img_liebiao_zhanshi";
  std::string _MantisQulityPath = "Dialog/MantisHandbook/Res/img_tujian_pindi";
  std::string _MantisPath = "Common/ImageRes/MantisQuality/";
  std::string _MantisZiZhiPath = "Common/ImageRes/ZhiZiQuality/img_liebiao_zizhidi";

  void Awake() override;
  void OnDestroy() override;
  void Init(const std::string& mantisTypeID);
  void SetMask();
  void ButtonClick();
  void CareerClick();
  void PartClick(int index);
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;

 private:
  std::string mTypeID;
};

class MantisHandbookDialog : public BaseDialog, public IMessageHandler {
 public:
  static constexpr std::string_view Path = Constant::MantisHandbookDialog;

  engine::Ref<engine::GameObject> mUnlockStarObj;
  engine::Ref<engine::Text> mUnlockStarTxt;
  engine::Ref<engine::GameObject> mItemTemplate;
  engine::Ref<engine::Transform> mItemParent;
  engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
  engine::Ref<engine::GameObject> lockAnimation;
  engine::Ref<engine::CanvasGroup> mLockCanvasGroup;
  std::vector<engine::Ref<engine::Text>> mAttributyeTypes;
  std::vector<engine::Ref<engine::Text>> mAttributyeValues;
  engine::Ref<StatusUiObj> statusUiObj;
  std::vector<engine::Ref<QulityTab>> _QulityTabs;
  std::vector<engine::Ref<MantisHandbookItem>> _MantisLists;
  engine::Ref<engine::Text> mTextTotalSorce;

  void Start() override;
  void OnDestroy() override;
  void ButtonClick(const std::string& name);
  void TabClick(size_t index);
  void ShowQuality(int quality);
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;

 private:
  void PlayUnlockAnimation();
  std::function<void()> mCallBack;
  std::shared_ptr<engine::Sequence> mFade;
};

// The static career chart.
class MantisCarrerDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::MantisCarrerDialog;
  void ButtonClick();
};

// One body part: its picture, name, health and attack; its back button closes it.
class MantisHandbookPartDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::MantisHandbookPartDialog;
  engine::Ref<engine::Text> mNameText;
  engine::Ref<GoodsItem> goodsItem;
  engine::Ref<engine::Text> mHPNum;
  engine::Ref<engine::Text> mAttackNum;
  std::string mMantisPartID;
  void Start() override;
  void ButtonClick(const std::string& name);
};

}  // namespace game
