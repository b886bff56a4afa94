// The daily dungeons: the list of dungeon kinds with the time to the daily refresh, one kind's
// difficulty browser with its rewards, tries, challenge, sweeps and bought tries, and the
// confirmation of a try bought with god diamonds.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "game/core/Constant.hpp"
#include "game/model/Records.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticDungeon.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
// Forward declarations are enough here because the members hold only Ref handles to these types.
// Code that dereferences a handle must include the engine header itself.
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class GoodsItem;
class PanelAnim;

class DayDungeonItem : public engine::Component {
 public:
  engine::Ref<engine::Text> mName;
  engine::Ref<engine::Image> mIcon;
  engine::Ref<engine::GameObject> mTimesPanel;
  engine::Ref<engine::Text> mTimes;
  engine::Ref<engine::Image> mBtn;
  engine::Ref<engine::GameObject> mClockPanel;
  engine::Ref<engine::Text> mClockTxt;
  int32_t mType = 0;
  // A borrowed row of the static tables: the item declares no destructor and doesn't delete it.
  // Null by default, so test it before reading.
  const Static_Dungeon_t* mData = nullptr;
  // Shared ownership: the record lives as long as one holder keeps it. Holders of the same object
  // see each other's changes to its counters, while a holder of a copy would not.
  std::shared_ptr<DayDungeonChallengeInfo> mInfo;
  int32_t mMaxFreeTimes = 0;
  bool mClock = false;
  int32_t mMaxPayTimes = 0;

  // Opts the item out of frame calls, so a per-frame method added to this class would not run
  // while the flag stays false.
  DayDungeonItem() { receivesFrameCalls_ = false; }
  void Init(int32_t id);
  void ReInit();
  void ButtonClick(const std::string& parameter);
};

class DayDungeonDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::DayDungeonDialog;
  static constexpr int32_t kDailyGroup = 2;

  engine::Ref<engine::GameObject> mItemPrefab;
  engine::Ref<engine::Transform> mParent;
  engine::Ref<engine::Text> mTxt;
  engine::Ref<PanelAnim> mPanelAnim;
  // Also registered as a template field, so 0.1 is only the default and a template can bring
  // another value.
  float mCreatTime = 0.1f;
  std::vector<engine::Ref<DayDungeonItem>> mItems;

  void Start() override;
  // Takes no parameter, unlike the ButtonClick of the other classes here, so it can't tell by an
  // argument which button was pressed.
  void ButtonClick();
  // Seconds to the next midnight at UTC+8 of a timestamp in ms: 86400 at midnight itself.
  static int64_t SecondsToRefresh(int64_t timestampMs);

 private:
  void UpdateCountdown();
  void CreateItems();
  void CreateItem(size_t index);
  std::vector<int32_t> mTypes;
};

class DayDungeonLevelDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::DayDungeonLevelDialog;

  engine::Ref<engine::Text> mName;
  engine::Ref<engine::Text> mPower;
  engine::Ref<engine::Image> mIcon;
  engine::Ref<engine::GameObject> mLeft;
  engine::Ref<engine::GameObject> mRight;
  engine::Ref<engine::GameObject> mNoRight;
  engine::Ref<engine::GameObject> mGoodsItem;
  engine::Ref<engine::Transform> mParent;
  engine::Ref<engine::GameObject> mHavePanel;
  engine::Ref<engine::GameObject> mNotHavePanel;
  engine::Ref<engine::GameObject> mCurPowerPanel;
  engine::Ref<engine::GameObject> mPrePowerPanel;
  engine::Ref<engine::GameObject> mHaveTimesBtns;
  engine::Ref<engine::GameObject> mNoTimesBtns;
  engine::Ref<engine::GameObject> mPayBtn;
  std::vector<engine::Ref<engine::GameObject>> mAdBtns;
  std::vector<engine::Ref<engine::Text>> mTimesTexts;
  engine::Ref<engine::GameObject> mClearPreBtn;
  // From here down the fields are run-time state. They are not registered for templates, so they
  // keep these defaults until code sets them.
  const Static_Dungeon_t* mDungeonData = nullptr;
  const Static_Chapter_t* mLevelData = nullptr;
  int32_t mID = -1;
  std::shared_ptr<DayDungeonChallengeInfo> mInfo;
  int32_t mMyPower = 0;
  int32_t mCurPower = 0;
  std::pair<int32_t, int32_t> mMinMaxPower{0, 0};
  std::vector<engine::Ref<GoodsItem>> mGoodsItems;
  // Empty by default, and calling an empty std::function throws std::bad_function_call, so test it
  // before the call.
  std::function<void()> mUpdateCallBack;
  bool mAD = false;

  void Start() override;
  void ButtonClick(const std::string& parameter);
  void RePowerInit();
  void ReTimesInit();

 private:
  void BuyByAd();
  void Sweep(int32_t id);
  void Changed();
  int32_t mMaxDifficult = 0;
};

// mID, mInfo and mCallBack are not template fields. They stay 0, null and empty until code fills
// them in.
class DungeonPayDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::DungeonPayDialog;

  engine::Ref<engine::Text> mTimes;
  engine::Ref<engine::Text> mDes;
  int32_t mID = 0;
  std::shared_ptr<DayDungeonChallengeInfo> mInfo;
  std::function<void()> mCallBack;

  void Start() override;
  void ButtonClick(const std::string& parameter);
};

}  // namespace game
