// The climbing tower: a window of floors around the player's current one with the enemies standing
// on them, the next floor's power and rewards, the next milestone floor that gives god diamonds,
// the daily reward for the highest floor reached and its table of milestones.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/Tween.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "game/core/Constant.hpp"
#include "game/staticdata/StaticChapter.hpp"
#include "game/staticdata/StaticDungeon.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class GoodsItem;
class PanelAnim;

void RegisterClimbingTowerDialogTypes();

// One floor slot: the enemies of floor mCurId, the label and rewards of the floor above it.
class ClimbingTowerItem : public engine::Component {
 public:
  static constexpr float kGrey = 113.f / 255.f;

  int32_t mCurId = 0;
  int32_t mNextId = 0;
  const Static_Dungeon_t* mNextDungeonData = nullptr;
  const Static_Chapter_t* mCurChapterLevelData = nullptr;
  const Static_Chapter_t* mNextChapterLevelData = nullptr;
  engine::Ref<engine::GameObject> mBg;
  engine::Ref<engine::GameObject> mTop;
  engine::Ref<engine::Text> mFloor;
  engine::Ref<engine::Text> mPower;
  engine::Ref<engine::Transform> mGoodsParent;
  engine::Ref<engine::GameObject> mGoodsTemplate;
  engine::Ref<engine::Transform> mHeroParent;
  engine::Ref<engine::GameObject> mMantisTemplate;
  engine::Ref<engine::GameObject> mHeroTemplate;
  // Figures and goods icons this item made, cleared when it is filled again.
  std::vector<engine::Ref<engine::GameObject>> mMade;

  void Init(int32_t id, int32_t min, int32_t max);
  void InitHero();
  void InitUI();

 private:
  void ClearMade(engine::Transform* parent);
};

class ClimbingTowerDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::ClimbingTowerDialog;

  int32_t mType = 0;
  std::optional<std::pair<int, int>> mMinMax;
  std::vector<engine::Ref<ClimbingTowerItem>> mClimbTowerDungeonItems;
  std::vector<engine::Ref<engine::Transform>> mRoot;
  std::vector<float> mMoveTime;
  engine::SequencePtr mSeq;
  engine::Ref<PanelAnim> mPanelAnim;
  engine::Ref<engine::Text> mCurPower;
  engine::Ref<engine::Text> mTargetText;
  engine::Ref<engine::Text> mTime;
  engine::Ref<GoodsItem> mGoodsItem;
  engine::Ref<engine::GameObject> mRewardObj;
  std::vector<engine::Ref<engine::GameObject>> mRewardBtns;
  std::vector<engine::Ref<engine::GameObject>> mChallengeBtns;
  int64_t mTimeScheduler = -1;
  bool mClimbStarted = false;

  void Start() override;
  void OnDestroy() override;
  void ButtonClick(const std::string& param);

  void InitData();
  void InitUI();
  void InitItem();
  void ReInit();
  void PlayAnim();
  // Seconds left until the next midnight at UTC+8.
  static int64_t SecondsToNextDay(int64_t nowMs);

 private:
  void RefreshTime();
};

class ClimbTowerIllustrateItem : public engine::Component {
 public:
  engine::Ref<engine::Text> mDes;
  engine::Ref<engine::GameObject> mGoodsTemplate;
  engine::Ref<engine::Transform> mGoodsParent;
  std::vector<engine::Ref<engine::GameObject>> mFinish;

  void Init(int32_t id);
};

class ClimbTowerIllustrateDialog : public BaseDialog {
 public:
  static constexpr std::string_view Path = Constant::ClimbTowerIllustrateDialog;

  engine::Ref<engine::GameObject> mItemTemplate;
  engine::Ref<engine::Transform> mItemParent;
  engine::Ref<engine::GameObject> mRewardBtn;
  engine::Ref<engine::GameObject> mCannotRewardBtn;
  int32_t mType = 0;

  void Start() override;
  void ButtonClick(const std::string& param);
};

}  // namespace game
