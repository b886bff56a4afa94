// The hero area's scene bar (gallery, appointment, temple upgrade, back to the breeding ground)
// and the temple appointment dialog: the slots of appointed heroes and the list of owned heroes
// whose taps appoint or dismiss.
#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Tween.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "game/core/Constant.hpp"
#include "game/core/CustomBehaviour.hpp"
#include "game/core/MessageManager.hpp"
#include "game/ui/BaseDialog.hpp"
#include "game/ui/ReuseScrollRectCtrl.hpp"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

struct MyHeroMantisInfo;
class ChapterHeroMantisItem;
class MantisHeroUIRoot;

void RegisterTempleAppointTypes();


// Holds no state of its own: visibility comes from the message payload, and the buttons are told
// apart by their parameter.
class HeroMantisSceneUICtr : public CustomBehaviour, public IMessageHandler {
 public:
  engine::Ref<engine::GameObject> mCloseHideObj;
  engine::Ref<engine::GameObject> mLieBiaoHideObj;

  void Start() override;
  void OnDestroy() override;
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;
  void ButtonClick(const std::string& param);
};

// One appointment slot; the dialog fills it.
class MantisHeroAppointItem : public engine::Component {
 public:
  engine::Ref<engine::GameObject> mObjectHave;
  engine::Ref<engine::GameObject> mObjectNotHave;
  engine::Ref<engine::GameObject> mObjectUnlock;
  engine::Ref<MantisHeroUIRoot> mMantisHeroUIRoot;
  engine::Ref<engine::Image> mQualityBgImg;
  engine::Ref<engine::Image> mQualityImg;
  engine::Ref<engine::Image> mNameBgImg;
  engine::Ref<engine::Text> mNameTxt;
  engine::Ref<engine::Text> mAddTxt;
  engine::Ref<engine::Text> mUnlockTxt;

  // A slot changes only when the dialog repaints it, so it opts out of per-frame calls.
  MantisHeroAppointItem() { receivesFrameCalls_ = false; }
  void InitData() {}
  void ReInit() {}
  // Registered so that the template's button has a method to bind to; a tap on a slot has no
  // effect.
  void ButtonClick() {}
  // Which of the three panels shows.
  enum class Look { Have, Empty, Locked };
  // Switches panels only; the texts and images inside them are filled by the dialog's
  // RefreshSlots.
  void Show(Look look);
};

// Feeds the reusable scroll list: the controller asks for counts, sizes and cells, and this class
// maps hero data onto them.
class MantisHeroMantisScrollView : public CustomBehaviour, public IReuseScrollRect {
 public:
  engine::Ref<ReuseScrollRectCtrl> mScrollCtrl;
  engine::Ref<engine::GameObject> mItemTemplate;
  engine::Ref<engine::Transform> mContentParent;
  engine::Vec2 mItemGap{10, 10};
  // Sorted by descending power in Awake; a dataIndex is a position in this list.
  std::vector<std::shared_ptr<MyHeroMantisInfo>> mMantisInfos;
  // Power by hero uid, cached for sorting and for painting cells.
  std::map<int64_t, float> mMantisPowerDic;
  // Cells in creation order, indexed by itemIndex. An entry can be null, so check before use.
  std::vector<engine::Ref<ChapterHeroMantisItem>> mGoodItemWeight;
  // Lowest number of cells reported; at five per line, 10 fills two lines even for a player
  // without heroes.
  int mMinCount = 10;
  std::vector<int32_t> mRestrictionTypes;
  // Set once the controller has been initialised; refreshes before that are ignored.
  bool mIsInit = false;

  void Awake() override;
  void Start() override;
  void RefreshScrollView();
  void MantisWidgetClick(int64_t uid, int dataIndex);

  engine::Vec2 GetItemSize() override;
  engine::Vec2 GetItemGap() override { return mItemGap; }
  int GetAllDataCount() override;
  std::vector<engine::Transform*> CreateUIItems(int count) override;
  void UpdateItem(int itemIndex, int dataIndex) override;
  int GetEachLineCount() override { return 5; }
  int GetBottom() override { return 100; }

 private:
  // The result is a borrowed pointer, valid for immediate use: the cell may show another hero
  // after the next scroll.
  ChapterHeroMantisItem* CellShowing(int64_t uid) const;
};

// Keeps no copy of the appointments, so RefreshSlots can be called at any time to match the model.
class MantisHeroAppointDialog : public BaseDialog, public IMessageHandler {
 public:
  static constexpr std::string_view Path = Constant::MantisHeroAppointDialog;
  static constexpr float kPanelSeconds = 0.25f;

  // Order matters: position i shows entry i of the model's appointed list and opens once the
  // temple allows more than i heroes.
  std::vector<engine::Ref<MantisHeroAppointItem>> mMantisHeroAppointItemList;
  engine::Ref<MantisHeroMantisScrollView> mScrollView;
  engine::Ref<engine::Transform> mPanel;
  engine::Ref<engine::Transform> mStartPos;
  engine::Ref<engine::Transform> mEndPos;
  // The running slide, kept so that OnDestroy can kill it.
  engine::SequencePtr mSequence;

  void Start() override;
  void OnDestroy() override;
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;
  void ButtonClick(const std::string& param);
  void RefreshSlots();

 private:
  // True slides the panel in, false slides it out.
  void MovePanel(bool open);
};

}  // namespace game
