// The battle pass: a track of tiers reached by the mysterious cocoons opened, each with a free
// and a paid reward row, on the recycled list; claim one cell, claim all, buy the pass.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/model/Records.hpp"
#include "game/staticdata/StaticBattlePass.hpp"
#include "game/ui/BaseDialog.hpp"
#include "game/ui/ReuseScrollRectCtrl.hpp"

namespace engine {
class GameObject;
class Image;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

namespace game {

class GoodsItem;
class HeroMantisSkillItem;

// One reward cell of a tier: a goods icon with a claim state and an image for the claimed, locked
// and unpurchased marks.
class BattlePassGoodsItem : public engine::Component {
 public:
  // The values are spelled out, so a number that stands for a state keeps its meaning if the
  // enumerators are reordered.
  enum class State { None = 0, AvailableForCollection = 1, Claimed = 2, NotUnlocked = 3, NotPurchased = 4 };

  engine::Ref<GoodsItem> mGoodsItem;
  engine::Ref<engine::GameObject> mDaoJuKuang;
  engine::Ref<engine::GameObject> mLight;
  engine::Ref<engine::GameObject> mClaimedImage;
  engine::Ref<engine::GameObject> mNotUnlockedImage;
  engine::Ref<engine::GameObject> mNotPurchasedImage;
  // Until a tier is assigned, a cell counts as a free-row cell with tier key 0.
  bool mIsFree = true;
  int mChapterID = 0;

  // Turning off frame calls spares a long list the per-frame cost; a cell changes through method
  // calls instead.
  BattlePassGoodsItem() { receivesFrameCalls_ = false; }
  State MState() const { return mState; }
  // Setting the state also shows its mark.
  void MState(State state);

  void InitItem(int chapterID, std::shared_ptr<GoodsInfo> goodsInfo, bool isFree, const std::string& isLight);
  void InitItem(std::shared_ptr<GoodsInfo> goodsInfo);
  void InitState();
  void ButtonClick();

 private:
  // Private so that outside code goes through the setter; a direct write would leave the previous
  // mark on screen.
  State mState = State::None;
};

// One row of the list, standing for one tier, with its free and paid cells and the line images
// that link it to its neighbours.
class BattlePassItem : public engine::Component {
 public:
  engine::Ref<engine::Text> mUnClockText;
  engine::Ref<engine::Image> mUpLineImage;
  engine::Ref<engine::Image> mUpLightImage;
  engine::Ref<engine::Image> mMiddleLineImage;
  engine::Ref<engine::Image> mDownLineImage;
  engine::Ref<engine::Image> mDownLightImage;
  std::vector<engine::Ref<BattlePassGoodsItem>> mFreeGoodsItems;
  std::vector<engine::Ref<BattlePassGoodsItem>> mVipGoodsItems;
  int mChapterID = 0;

  BattlePassItem() { receivesFrameCalls_ = false; }
  void InitItem(int chapterID, bool isShowDownLine, bool isShowUpLine);
  void RefreshItem();
};

// The dialog is also the list's data source: through IReuseScrollRect it reports sizes and counts,
// creates the row items and refills them.
class BattlePassDialog : public BaseDialog, public IReuseScrollRect {
 public:
  engine::Ref<ReuseScrollRectCtrl> mScrollCtrl;
  engine::Ref<engine::ScrollRect> mScrollRectComponent;
  engine::Ref<engine::GameObject> mBuyButton;
  engine::Ref<engine::Text> mBuyText;
  engine::Ref<engine::GameObject> mBattlePassItemPrefab;
  engine::Ref<engine::Transform> mBattlePassItemParent;
  engine::Ref<GoodsItem> mShowGoodsItemCtrl;
  engine::Ref<engine::Text> mBuyFakePrice;
  engine::Ref<engine::Text> mCurTimesTxt;
  engine::Ref<engine::Image> mNameBg;
  engine::Ref<engine::Text> mHeroName;
  engine::Ref<engine::Image> mHeroType;
  engine::Ref<engine::Image> mHeroQuality;
  engine::Ref<HeroMantisSkillItem> mHeroMantisSkillItem;
  engine::Ref<engine::Text> mSkillDes;
  std::vector<engine::Ref<BattlePassItem>> mBattlePassItems;
  // Borrowed pointers to static rows, which this vector does not free. Its size is the list's data
  // count, so fill it before the list asks.
  std::vector<const Static_BattlePass_t*> mDatas;
  // Handed to the list by GetBottom as the space below the last row.
  int mBottomSpace = 500;

  void Start() override;
  void ButtonClick(const std::string& click);
  void RefreshItem();
  void InitBattlePass();
  void InitHero();
  void InitGift();

  // The list's opening position for the first row at or after tier key c (1 is the top).
  static float ScrollPosition(int d, int n, float viewHeight, float rowHeight, int bottomSpace);

  engine::Vec2 GetItemSize() override;
  // With no gap and one item per line, row 10 starts exactly ten item heights down.
  engine::Vec2 GetItemGap() override { return {0, 0}; }
  int GetAllDataCount() override { return static_cast<int>(mDatas.size()); }
  std::vector<engine::Transform*> CreateUIItems(int count) override;
  // The two indices differ once rows are recycled: itemIndex picks a created item, dataIndex the
  // tier it must now show.
  void UpdateItem(int itemIndex, int dataIndex) override;
  int GetEachLineCount() override { return 1; }
  int GetTopSpace() override { return 0; }
  int GetBottom() override { return mBottomSpace; }
};

void RegisterBattlePassTypes();

}  // namespace game
