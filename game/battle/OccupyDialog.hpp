// The land list of the chapter map: every land, last first, zig-zagging down a recycled list of
// two-slot rows; occupied, next and locked looks, each land's idle bonuses and their sum over the
// occupied lands, and the button that starts the next land's occupation battle.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "game/core/CustomBehaviour.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticChapterParagraph.hpp"
#include "game/ui/ReuseScrollRectCtrl.hpp"

namespace engine {
class Image;
class Text;
class Button;
}  // namespace engine

namespace game {

class OccupyItem : public engine::Component {
 public:
  // Bonus attribute codes: gold, leaf and experience production.
  static constexpr int kGold = 40203;
  static constexpr int kLeaf = 40103;
  static constexpr int kExp = 41103;

  int32_t mChapterLevelID = 0;
  const Static_Chapter_t* mStatic_Chapter_T = nullptr;
  const Static_ChapterParagraph_t* mChapterParagraphData = nullptr;
  engine::Ref<engine::Text> mNameTxt;
  engine::Ref<engine::Image> mChapterIcon;
  engine::Ref<engine::Text> mGoldEffectTxt;
  engine::Ref<engine::Text> mLeafTxt;
  engine::Ref<engine::Text> mExpText;
  engine::Ref<engine::Text> mSkipTimePropTxt;
  engine::Ref<engine::GameObject> mGetSignObj;
  engine::Ref<engine::GameObject> mLightObj;
  engine::Ref<engine::GameObject> mUnlockObj;
  engine::Ref<engine::GameObject> mLockObj;
  engine::Ref<engine::Text> mUnLockTxt;

  void Init(int32_t land);
  bool GetIsFinished() const;
  int32_t GetNeedChallgeChapterLevel() const;
};

class OccupyMultItem : public engine::Component {
 public:
  engine::Ref<OccupyItem> mUpOccupyItem;
  engine::Ref<OccupyItem> mDownOccupyItem;

  void Init(int32_t land, int dataIndex);
  // A row past the end of the data: neither slot.
  void Clear();
};

class OccupyDialog : public CustomBehaviour, public IReuseScrollRect {
 public:
  static constexpr int kBottom = 100;

  std::vector<const Static_Chapter_t*> mStatic_Chapter_Ts;
  int32_t mChooseLandID = 0;
  bool mIsInit = false;
  std::function<void()> mEntryGameCallBack;
  engine::Vec2 mItemGrap{0, 10};
  std::vector<engine::Ref<OccupyMultItem>> mOccupyMultItems;
  engine::Ref<engine::GameObject> mItemTemplate;
  engine::Ref<engine::Transform> mContentParent;
  engine::Ref<engine::Text> mGoldEffectTxt;
  engine::Ref<engine::Text> mDiamondEffectTxt;
  engine::Ref<engine::Text> mDiamondGodEffectTxt;
  engine::Ref<engine::Text> mSkipTimePropTxt;
  engine::Ref<engine::Image> mStartChallengeBgImg;
  std::vector<std::string> mBgBtnSprites;
  engine::Ref<engine::Button> mGMBtn;
  engine::Ref<ReuseScrollRectCtrl> mReuseScrollRectCtr;

  void Awake() override;
  void OnEnable() override;
  void Start() override;

  void Init(std::function<void()> entryGameCallBack);
  void Position();
  // The content point that Position scrolls to the top of the view.
  float PositionOffset() const;
  void ButtonClick(const std::string& param);
  void GM_ZHANLING();

  engine::Vec2 GetItemSize() override;
  engine::Vec2 GetItemGap() override { return mItemGrap; }
  int GetAllDataCount() override { return static_cast<int>(mStatic_Chapter_Ts.size()); }
  std::vector<engine::Transform*> CreateUIItems(int count) override;
  void UpdateItem(int itemIndex, int dataIndex) override;
  int GetEachLineCount() override { return 1; }
  int GetBottom() override { return kBottom; }

 private:
  void EnsureRows();
  bool mRowsBuilt = false;
};

}  // namespace game
