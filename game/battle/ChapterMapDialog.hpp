// The chapter map: the main-line map page with one point per chapter and the role marker on the
// current one, the chapter panel with the level route of every chapter (one road page each, paged
// by dragging) that starts the next level's battle, and the land list as the second view.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Tween.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/core/Constant.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticChapterParagraph.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

class OccupyDialog;

void RegisterChapterMapDialogTypes();

// One level point on a route line.
class Point : public engine::Component {
 public:
  static constexpr std::string_view PassedIcon = "Dialog/ChapterMsgDialog/Res/img_guanqia_guanqiadian.png";
  static constexpr std::string_view AheadIcon = "Dialog/ChapterMsgDialog/Res/img_guanqia_guanqiadian2.png";

  engine::Ref<engine::Text> mPointTxt;
  engine::Ref<engine::Image> mPointIconImg;
  engine::Ref<engine::Image> mRewardImg;
  engine::Ref<engine::Image> mBossIconImg;
  engine::TweenPtr mBlink;

  void Init(const Static_Chapter_t& level);
  void OnDestroy() override;
};

// One route line of a road page: slot k takes the level whose LevelPosition is k + 1.
class LineCtr : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Transform>> mPointParents;
  engine::Ref<engine::GameObject> mPointTemplate;
  int32_t mChapterID = 0;
  bool mIsInstantiate = false;

  void Init(int lineIndex, int32_t firstLevelID, bool instantPoints);
  void InstantiatePoints();
  // The levels of the chapter that starts at startLevelID, in table order.
  static std::vector<const Static_Chapter_t*> GetCurAllPoint(int32_t startLevelID);
};

// One road page: the chapter's route drawn by one of the template's lines.
class RoadCtr : public engine::Component {
 public:
  std::vector<engine::Ref<LineCtr>> mLineCtrs;
  const Static_Chapter_t* mStatic_Chapter_T1 = nullptr;
  int mLineIndex = -1;

  void Init(const Static_Chapter_t* firstLevel, bool instantPoints);
  void RetryInit();
  // The line this page draws, or null when the chapter names no line of the template.
  LineCtr* Line() const;
};

// One chapter point of the map page.
class MapItem : public engine::Component {
 public:
  using ClickCallBack = std::function<void(int32_t, bool)>;

  int32_t mChapterParagraphID = 0;
  const Static_ChapterParagraph_t* mChapterParagraphData = nullptr;
  ClickCallBack mCallBack;
  engine::Ref<engine::GameObject> mRoleObj;
  engine::Ref<engine::Text> mNameTxt;
  engine::Ref<engine::Text> mUnlockTxt;
  engine::Ref<engine::Image> mMapIcon;
  engine::Ref<engine::Transform> mSignObj;
  bool mIsCanChoose = false;
  bool mIsChalleng = false;
  engine::SequencePtr mSequeue;

  static std::string IconPath(int mapIcon, int look);

  void Init(int32_t chapter, engine::GameObject* roleObj, ClickCallBack callBack);
  void SetPos(bool isPlayAnim);
  void SignCtr(bool show);
  void ColseAnim();
  void SetMask();
  void SetFight();
  void ButtonClick(const std::string& param);
  void OnDestroy() override;
};

// The chapter panel over the map: the road pages of every chapter and the start button.
class ChapterMsgDialog : public BaseDialog, public engine::IBeginDragHandler, public engine::IDragHandler,
                         public engine::IEndDragHandler {
 public:
  static constexpr float mMinSlideDiastance = 50;
  static constexpr float kSlideTime = 0.2f;

  engine::Ref<engine::Transform> mScrollRoot;
  engine::Ref<engine::GameObject> mRoadTemplate;
  std::vector<engine::Ref<RoadCtr>> mRoadCtrs;
  std::vector<const Static_Chapter_t*> mAllLintStartChapter;
  float mPageWidth = 0;
  int mMaxPage = 0;
  int mCurChapterParagraphID = 0;
  engine::Vec3 mOrginPosition{};
  engine::Vec3 mEndPosition{};
  bool mIsRetryInit = true;
  bool mIsInit = false;
  std::function<void()> mEntryBigMapCallBack;
  std::function<void()> mEntryBattleCallBack;
  engine::Ref<engine::Image> mPeiTuImg;
  engine::Ref<engine::Text> mTitleTxt;
  engine::Ref<engine::Text> mUnlockTxt;
  engine::Ref<engine::GameObject> mDownObjCtr;
  engine::SequencePtr mSequeue;

  void Awake() override;
  void OnDestroy() override;

  void OpenChapterMsgDialog();
  void Init(int32_t chapter, std::function<void()> bigMapCallBack, std::function<void()> battleCallBack);
  void Positioning(int page);
  void UpdateUI(int32_t chapter);
  void ButtonClick(const std::string& param);

  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;

 private:
  void CreateRoads();
  void RetryInitPage(int page);
  void MoveRoot(engine::Vec3 to);
  bool mCreated = false;
};

class ChapterMapDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::ChapterMapDialog;
  static constexpr float kPassBannerTime = 2.5f;
  static constexpr float kHideMarkerTime = 2.7f;
  static constexpr float kMoveTime = 0.25f;

  engine::Ref<engine::GameObject> mMainChapterAllObj;
  engine::Ref<engine::GameObject> mLandChapterObj;
  engine::Ref<OccupyDialog> mOccupyDialog;
  engine::Ref<engine::Image> mZhuXianImg;
  engine::Ref<engine::Image> mToLandImg;
  std::vector<std::string> mZhuXianSprites;
  std::vector<std::string> mToLandSprites;
  engine::Ref<engine::GameObject> mOccupyLandLockFlag;
  engine::Ref<engine::Transform> mMapPointRoot;
  engine::Ref<engine::RectTransform> mCurContentRect;
  engine::Ref<engine::GameObject> mChapterPointObj;
  std::vector<engine::Ref<engine::GameObject>> mChapterPointTrans;
  engine::Ref<engine::GameObject> mRoleObj;
  engine::Ref<engine::GameObject> mGuoGuanZhanJiangObj;
  engine::Ref<ChapterMsgDialog> mChapterMsgDialog;
  engine::Ref<engine::Transform> newTran;
  engine::Ref<engine::Transform> oldTran;
  engine::SequencePtr sequence1;
  bool mIsFirstClose = true;

  void Start() override;
  void OnDestroy() override;

  void ButtonClick(const std::string& param);
  void MainChapterOrLandClick(int index);
  void GMButtonClick(const std::string& param);

  void HanldeClick(int32_t chapter);
  void HandleOpen(bool isPosition);
  void PlayAnim();
  void ChapterMsgClose();
  void CloseCallBack();

  // The chapter of the player's current level.
  static int32_t CurrentChapter();

 private:
  engine::GameObject* GetChapterPointObj(engine::Transform* seat);
  MapItem* ItemAt(engine::Transform* seat) const;
  void SelectTab(bool mainLine);
  void ShowLands();
  void MoveAnim();
};

}  // namespace game
