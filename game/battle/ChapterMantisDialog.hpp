// The lineup dialog: two tabs of owned mantises (normal and hero) in recycled grids. A tap
// fields a mantis at the first free formation cell or withdraws it; "OneClickBattle" fields the
// strongest allowed lineup and "CallBackAll" withdraws everybody. Inside a running chapter
// battle each change also spawns or removes the unit; elsewhere (main screen, duel, PK) only the
// saved lineup changes, with the free cells taken from the current chapter's grid layout.
#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/Tween.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "game/core/Constant.hpp"
#include "game/core/MessageManager.hpp"
#include "game/model/BattleData.hpp"
#include "game/model/Records.hpp"
#include "game/ui/BaseDialog.hpp"
#include "game/ui/ReuseScrollRectCtrl.hpp"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class BattleScene;
class MantisUIRoot;
class TabWidgetController;

// One normal mantis of the lineup list.
class ChapterMantisItem : public engine::Component {
 public:
  using CallBack = std::function<void(int64_t uid, int dataIndex)>;

  engine::Ref<engine::GameObject> mJinObj;
  engine::Ref<engine::GameObject> mMaskObj;
  engine::Ref<engine::Image> mBgImg;
  engine::Ref<engine::GameObject> mMantisRootObj;
  engine::Ref<engine::Image> mMantisCarrerImg;
  engine::Ref<MantisUIRoot> mMantisUIRoot;
  engine::Ref<engine::Text> mPowerTxt;
  engine::Ref<engine::GameObject> mShangZhenObj;
  CallBack mClickCallBack;
  int mDataIndex = 0;
  std::shared_ptr<MyMantisInfo> mCurMantisInfo;
  bool mIsSampleName = false;
  bool mIsRestriction = false;
  std::string mRemainTxt;

  ChapterMantisItem() { receivesFrameCalls_ = false; }
  void Init(std::shared_ptr<MyMantisInfo> myMantisInfo, const std::vector<int32_t>& restrictionTypes, int dataIndex,
            float power, CallBack clickCallBack);
  void SetIsFight(bool isFight);
  void SetMask(bool isSetMask);
  void ButtonClick();
  void MsgBtnClick();
  void CarrierBtnClick();
};

// One hero of the lineup list (mode 1) or of the temple's hero list (mode 2).
class ChapterHeroMantisItem : public engine::Component {
 public:
  using CallBack = std::function<void(int64_t uid, int dataIndex)>;

  engine::Ref<engine::GameObject> mJinObj;
  engine::Ref<engine::GameObject> mDarkObj;
  engine::Ref<engine::Image> mMantisImg;
  engine::Ref<engine::GameObject> mHeroMsgObj;
  engine::Ref<engine::Image> mMantisQualityLabelIcon;
  engine::Ref<engine::Image> mBgImg;
  engine::Ref<engine::Image> mMantisCarrerImg;
  engine::Ref<engine::Text> mPowerTxt;
  engine::Ref<engine::GameObject> mShangZhenObj;
  CallBack mClickCallBack;
  int mDataIndex = 0;
  std::shared_ptr<MyHeroMantisInfo> mCurMantisInfo;
  std::string mRemainTxt;
  bool mIsRestriction = false;

  ChapterHeroMantisItem() { receivesFrameCalls_ = false; }
  void Init(std::shared_ptr<MyHeroMantisInfo> myMantisInfo, const std::vector<int32_t>& restrictionTypes,
            int dataIndex, float power, CallBack clickCallBack, int mode);
  void RefreshPower();
  void SetIsFight(bool isFight);
  void ButtonClick();
  void MsgBtnClick();
  void CarrierBtnClick();
};

// What the two lists share: the recycled grid, the power cache, the barred careers, the count
// text and the fielding taps. The kind-specific parts are the owned records and the cells.
class MantisLineupList : public CustomBehaviour, public IReuseScrollRect, public IMessageHandler {
 public:
  float mItemGap = 0;
  engine::Ref<engine::Text> mOnAttackTxt;
  engine::Ref<ReuseScrollRectCtrl> mScrollCtrl;
  engine::Ref<engine::Transform> mContentTran;
  engine::Ref<engine::GameObject> mItemTemplate;
  int mMinCount = 15;
  int mMaxOnWarNumber = 0;
  std::unordered_map<int64_t, float> mMantisPowerDic;
  bool mIsInit = false;
  std::shared_ptr<BattleChapterData> mBattleChapterData;
  std::vector<int32_t> mRestrictionTypes;

  // Creation steps (limit, barred careers, fill); run once, from Awake or by the dialog first.
  void Setup();
  // Binds the recycled grid once and writes the count.
  void Bind();
  void OnDestroy() override;
  void Awake() override { Setup(); }
  void Start() override { Bind(); }
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;

  // The grid's data source.
  engine::Vec2 GetItemSize() override;
  engine::Vec2 GetItemGap() override { return {mItemGap, mItemGap}; }
  int GetAllDataCount() override;
  int GetEachLineCount() override { return 5; }
  int GetBottom() override { return 100; }

  void SetOnAttackCount();
  // A tap on a filled cell: withdraws a fielded mantis, else fields it at the first free cell
  // unless the lineup is at this list's limit or no cell is free.
  void MantisWidgetClick(int64_t uid, int dataIndex);
  // Fills every made cell again with the row it shows.
  void RefreshAllItems();
  virtual void Fill() = 0;
  // One-click fill of this kind; false when a pick found no free cell (the rest stay out).
  virtual bool OneClickBattle() = 0;
  virtual int OwnedCount() const = 0;
  virtual int Limit() const = 0;

 protected:
  virtual void RefreshCell(int itemIndex) = 0;
  virtual int CellCount() const = 0;
  virtual void MarkFielded(int64_t uid, bool fielded) = 0;
  engine::GameObject* MakeCell();
  bool setup_ = false;
};

class NormalMantisScrollView : public MantisLineupList {
 public:
  std::vector<std::shared_ptr<MyMantisInfo>> mMantisInfos;
  std::vector<engine::Ref<ChapterMantisItem>> mGoodItemWeight;

  std::vector<engine::Transform*> CreateUIItems(int count) override;
  void UpdateItem(int itemIndex, int dataIndex) override;
  void Fill() override;
  bool OneClickBattle() override;
  int OwnedCount() const override;
  int Limit() const override;
  // True when the mantis is not fielded and a fielded owned mantis has the same type name.
  bool JudgeIsSmapleName(const std::shared_ptr<MyMantisInfo>& mantisInfo) const;

 protected:
  void RefreshCell(int itemIndex) override;
  int CellCount() const override { return static_cast<int>(mGoodItemWeight.size()); }
  void MarkFielded(int64_t uid, bool fielded) override;
};

class HeroMantisScrollView : public MantisLineupList {
 public:
  std::vector<std::shared_ptr<MyHeroMantisInfo>> mMantisInfos;
  std::vector<engine::Ref<ChapterHeroMantisItem>> mGoodItemWeight;

  std::vector<engine::Transform*> CreateUIItems(int count) override;
  void UpdateItem(int itemIndex, int dataIndex) override;
  void Fill() override;
  bool OneClickBattle() override;
  int OwnedCount() const override;
  int Limit() const override;

 protected:
  void RefreshCell(int itemIndex) override;
  int CellCount() const override { return static_cast<int>(mGoodItemWeight.size()); }
  void MarkFielded(int64_t uid, bool fielded) override;
};

class ChapterMantisDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::ChapterMantisDialog;

  engine::Ref<engine::GameObject> mShenTab;
  engine::Ref<engine::Text> mShenOnWarCountTxt;
  float mOffsetY = 10;
  float mMoveUpTimer = 0.25f;
  float mMoveDownTimer = 0.2f;
  engine::Ref<engine::Transform> mBgTranform, mBgStartTran, mBgEndTran;
  engine::Ref<engine::Transform> mDownTranform, mDownTranStart, mDownTranEnd;
  engine::Ref<engine::Transform> mScrollViewTran, mScrollViewStartTran, mScrollViewEndTran;
  engine::SequencePtr mSequeue;
  engine::Ref<TabWidgetController> widgetController;
  engine::Ref<NormalMantisScrollView> mNormalMantisScrollView;
  engine::Ref<HeroMantisScrollView> mHeroMantisScrollView;
  int mCurClickIndex = 0;

  void Start() override;
  void OnDestroy() override;
  void ButtonClick(const std::string& param);
  void TabWidgeClickCallBack(int clickIndex);
  void NormalMantisOnWarByOne() {}

 private:
  void SlideIn();
  void SlideOut();
  void RefreshLists();
};

// Lineup steps shared by the lists and the battle scene's drags: the running chapter battle
// (null outside one), the first free formation cell and the changes that keep its units in step.
namespace lineup {
BattleScene* RunningBattle();
// The first free cell, rows y 0..3 and in each x 0..5: of the battle's player grid inside a
// battle, else of the current chapter's grid layout; (-1, -1) when none.
engine::Vec2 FreeCell();
// Fields uid at the first free cell; false, with the limit tip, when no cell is free.
bool Field(int64_t uid);
void Withdraw(int64_t uid);
bool IsFielded(int64_t uid);
// The barred careers of the "battleData" scene parameter's chapter; empty without one.
std::vector<int32_t> BarredCareers(std::shared_ptr<BattleChapterData>* data = nullptr);
}  // namespace lineup

void RegisterChapterMantisTypes();

}  // namespace game
