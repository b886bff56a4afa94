// The main-screen HUD over the breeding ground: the feature buttons, the warehouse and tree-hole
// counters, the hero-area switch, the egg flight to the warehouse, the delayed-dialog drive, the
// advertisement half-price flag and the invisible GM buttons.
#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tween.hpp"
#include "engine/core/Object.hpp"
#include "game/core/MessageManager.hpp"
#include "game/ui/BaseDialog.hpp"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace game {

struct MantisEggInfo;

class MainDialog : public BaseDialog, public IMessageHandler {
 public:
  static inline MainDialog* Instance = nullptr;

  engine::Ref<engine::Text> mAutoBreedEggCountTxt;  // its parent is the counter badge
  engine::Ref<engine::GameObject> mQuickSellObj;
  engine::Ref<engine::GameObject> mBreedWareIsMaxObj;
  engine::Ref<engine::Text> mMantisInTreeTxt;  // its parent is moved over the tree hole
  engine::Ref<engine::Transform> mMantisInTreeWorldTran;
  engine::Ref<engine::CanvasGroup> mGMPassLevelButton, mGMPropsListButton, mGmBossButton;
  engine::Ref<engine::GameObject> mSiginButton, mOnhookButton, mDailyTaskButton;
  engine::Ref<engine::GameObject> mNormalMantisSceneObj, mHeroManitsSceneObj;
  engine::Ref<engine::GameObject> mAchievemnetObj, mVipObj, mShopObj, mThreeDayObj;
  // 0: the warehouse point; i + 1: the point of nest slot i (the ground's nests when not set).
  std::vector<engine::Ref<engine::GameObject>> mEggPoints;
  engine::Ref<engine::GameObject> mFlyEggObj;
  engine::Ref<engine::GameObject> mAdsHalfFlag;

  // Egg flights started here; all are killed with the dialog.
  std::vector<engine::SequencePtr> mSeqs;
  // Whether this start was the first of the run.
  bool mIsFirstEntry = false;

  void Awake() override { Instance = this; }
  void Start() override;
  void OnDestroy() override;
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;

  void ButtonClick(const std::string& name);
  void GMButtonBreed();
  void GMButtonPropsList();
  void GMButtonPassLevel();
  void ReceiveMantisFllGold();
  void EntryMainScene() { StartGame(); }
  void UpdateInTreeMantsState() {}

  void UpdateUnlockFunction();
  void UpdateWareHouse();
  void UpdateInTreeMantis();
  void UpdateAdsHalfFlag();
  void CtrSceneUI(bool isHeroMantis);
  // False when the egg's slot has no point (the flight is skipped with an error).
  bool PlayEggFlyWareHorse(const std::shared_ptr<MantisEggInfo>& eggInfo);

 private:
  void InitGMTool();
  void StartGame();
  void SetInTreeMantisPos();
  void MantisCountIsMax();
  engine::GameObject* EggPoint(int index);
  engine::Vec3 ToLocal(engine::GameObject* point) const;
};

}  // namespace game
