// The owned-mantis list: a recycled three-column grid of every owned mantis under the panel of
// the selected one, filtered by place (tree hole, breeding area, all), sorted by fight power,
// quality or aptitude in either direction. Opened plain (release, lock, talent cultivation) or in
// one of three choose modes that hand one mantis back to the feature that opened it.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Tween.hpp"
#include "engine/core/Asset.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/routine/Routine.hpp"
#include "game/core/Constant.hpp"
#include "game/model/Records.hpp"
#include "game/ui/BaseDialog.hpp"
#include "game/ui/ReuseScrollRectCtrl.hpp"

namespace engine {
class Image;
class Text;
class Transform;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace game {

class MantisMsg;
class MantisWidget;
class TabWidgetController;

class MyMantisDialog : public BaseDialog, public IReuseScrollRect {
 public:
  static constexpr std::string_view Path = Constant::MyMantisDialog;

  enum class PositionSortType { None = 0, TreeHole = 1, Breed = 2, All = 3 };
  enum class AttrSortType { None = 0, Power = 1, Quality = 2, ZhiZi = 3 };
  using TalentCanteenCallBack = std::function<void(int slot, int64_t uid)>;
  using UidCallBack = std::function<void(int64_t uid)>;

  engine::Ref<engine::GameObject> mTalentCanteenBtnObj;
  engine::Ref<engine::GameObject> mChooseBtnObj;
  engine::Ref<engine::GameObject> mInTreeBtnObj;
  engine::Ref<engine::Text> mAllCountTxt;
  std::vector<engine::Ref<engine::Image>> mPostionImgs;
  std::vector<std::shared_ptr<engine::Sprite>> mNormalSprite;
  std::vector<std::shared_ptr<engine::Sprite>> mLightSprite;
  engine::Ref<MantisMsg> mMantisMsg;
  engine::Ref<engine::Image> mPositiveFlashbackImg;
  engine::Ref<TabWidgetController> widgetControllerAttr;
  engine::Ref<ReuseScrollRectCtrl> mScrollCtrl;
  engine::Ref<engine::GameObject> mMantisPrefab;
  engine::Ref<engine::Transform> mScrollRoot;
  engine::Ref<engine::GameObject> mSellButton;
  std::vector<engine::Ref<MantisWidget>> mMantisWidgets;
  std::vector<std::shared_ptr<MyMantisInfo>> mMantisInfosTemp;
  std::vector<std::shared_ptr<MyMantisInfo>> mMantisInfos;
  int mIsPositiveFlashback = 1;
  AttrSortType mCurAttrSortType = AttrSortType::None;
  PositionSortType mCurPostionState = PositionSortType::None;
  int mSelectDataIndex = -1;
  int mSmallCount = 9;
  engine::Ref<engine::RectTransform> mContentRect;
  engine::SequencePtr mSequeue;
  engine::Ref<engine::ScrollRect> mScrollRect;
  float mDecelerationRate = 0;
  int mTalentCanteenIndex = -1;
  std::vector<int64_t> mTalentCanteenMantisUids;
  TalentCanteenCallBack mTalentCanteenCallBack;
  engine::SequencePtr mSequeue1;

  static std::string OrderImagePath(int sign);

  void Start() override;
  void OnDestroy() override;
  void ButtonClick(const std::string& parameter);

  // The grid's data source.
  engine::Vec2 GetItemSize() override;
  engine::Vec2 GetItemGap() override { return {-15, 0}; }
  int GetAllDataCount() override;
  std::vector<engine::Transform*> CreateUIItems(int count) override;
  void UpdateItem(int itemIndex, int dataIndex) override;
  int GetEachLineCount() override { return 3; }
  int GetBottom() override { return 150; }

  void SortCommon(int sign, AttrSortType key, PositionSortType tab);
  int GetMantinsCount(PositionSortType tab) const;
  void MantisWidgetClick(int64_t uid, int dataIndex);
  void ReleaseFree(int64_t uid);
  void RefreshUnlockState(int64_t uid);

 private:
  bool HasParameter(const std::string& key) const;
  void AttrTabChanged(int index);
  void PositiveFlashback();
  void SelectPosition(PositionSortType tab);
  void RefreshCount();
  void SetDefaultSelect();
  void ShowPanel(const std::shared_ptr<MyMantisInfo>& entry);
  void Choose();
  void ReturnTop();
  void PlayPopIn();
  engine::Routine PopIn();
  // The cell that shows list index d (null without cells or for d below 0).
  MantisWidget* CellOf(int dataIndex) const;

  engine::RoutineHandle popIn_;
};

}  // namespace game
