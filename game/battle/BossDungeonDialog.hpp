// The boss dungeon: the ladder of bosses as a zig-zag list with the day's entries left, each
// cell challenging its boss or sweeping a beaten one; and the result of a boss battle that ended
// by a side falling, which pays the damage stages reached as it opens.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "game/core/Constant.hpp"
#include "game/model/ApiHelper.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticDungeon.hpp"
#include "game/staticdata/StaticDungeonType.hpp"
#include "game/staticdata/StaticEnemy.hpp"
#include "game/ui/BaseDialog.hpp"
#include "game/ui/ReuseScrollRectCtrl.hpp"

namespace engine {
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

namespace game {

class GoodsItem;
class HeroUISkeletonCtr;

class BossDungeonItem : public engine::Component {
 public:
  engine::Ref<HeroUISkeletonCtr> mIcon;
  engine::Ref<engine::Text> mName;
  std::vector<engine::Ref<GoodsItem>> mGoodsItemList;
  engine::Ref<engine::GameObject> mGoodsItem;
  engine::Ref<engine::Transform> mGoodsItemParent;
  engine::Ref<engine::GameObject> mChallengeBtn;
  engine::Ref<engine::GameObject> mAchieveBtn;
  engine::Ref<engine::GameObject> mLockBtn;
  engine::Ref<engine::Text> mLockTxt;
  engine::Ref<engine::Transform> mItem;
  std::vector<engine::Ref<engine::Transform>> mItemTransform;
  engine::Ref<engine::Transform> mLine;
  std::vector<engine::Ref<engine::Transform>> mLineTransform;
  int32_t mID = 0;
  const Static_Chapter_t* mChapterData = nullptr;
  const Static_Dungeon_t* mDungeonData = nullptr;
  const Static_Enemy_t* mEnemyData = nullptr;
  std::function<void()> mAction;

  BossDungeonItem() { receivesFrameCalls_ = false; }
  void Init(int32_t id, std::function<void()> action);
  void IsLast(bool isLast);
  void ButtonClick(const std::string& parameter);

 private:
  void InitRewards();
  void InitButtons();
  void Place();
};

class BossDungeonDialog : public BaseDialog, public IReuseScrollRect {
 public:
  static constexpr std::string_view Path = Constant::BossDungeonDialog;
  static constexpr int32_t kBossGroup = 5;
  static constexpr int kBottom = 650;
  static constexpr float kOverlap = 352.7f;

  engine::Ref<engine::Text> mTimesTxt;
  engine::Ref<engine::GameObject> mItemPrefab;
  engine::Ref<engine::Transform> mItemParent;
  engine::Ref<ReuseScrollRectCtrl> mScrollCtrl;
  engine::Ref<engine::ScrollRect> mScrollRect;
  const Static_DungeonType_t* mData = nullptr;
  std::vector<engine::Ref<BossDungeonItem>> mBossDungeonItemList;
  std::vector<const Static_Dungeon_t*> mDungeonDataList;

  void Start() override;
  void ButtonClick();
  void InitTimes();

  // Normalised vertical scroll position of step k for n rows, a view of height h and cells of
  // height c; 0 when the list does not scroll (every divisor guarded).
  static float ScrollPos(float k, int n, float h, float c);

  engine::Vec2 GetItemSize() override;
  engine::Vec2 GetItemGap() override { return {0, -kOverlap}; }
  int GetAllDataCount() override { return static_cast<int>(mDungeonDataList.size()); }
  std::vector<engine::Transform*> CreateUIItems(int count) override;
  void UpdateItem(int itemIndex, int dataIndex) override;
  int GetEachLineCount() override { return 1; }
  int GetBottom() override { return kBottom; }

 private:
  void InitScroll();
};

class DungeonsOverDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::DungeonsOverDialog;

  engine::Ref<engine::GameObject> mNoGetRewardSignOBj;
  engine::Ref<engine::Transform> mContentTran;
  engine::Ref<engine::GameObject> mRewardItem;
  engine::Ref<engine::Text> mRemainLabelTxt;
  engine::Ref<engine::Text> mCountTxt;
  int32_t mDungeonsId = 0;
  int32_t mRewardStage = -1;
  bool mIsWin = false;
  ApiHelper::GoodsList mRewardList;

  void Start() override;
  void ButtonClick(const std::string& parm);
};

}  // namespace game
