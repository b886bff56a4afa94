// The world-space indicators of the breeding ground, refreshed every frame: the look of the
// features that unlock during play, the drag tips and the full tip, the need-breed hint, the
// nests' eggs, the divine-gold counter, the talent tree's light, the auto-breed cave badge and the
// population panel. They change nothing but the scene's own objects, apart from the spawns of
// newly unlocked creatures and one tutorial trigger.
#pragma once
#include <string>

#include "engine/anim/SkeletonComponent.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"

namespace game {

class BreedScene;

class BreedScenePaints {
 public:
  explicit BreedScenePaints(BreedScene& scene) : mScene(scene) {}
  BreedScenePaints(const BreedScenePaints&) = delete;
  BreedScenePaints& operator=(const BreedScenePaints&) = delete;

  // The feature unlocks as last shown.
  bool mCurIsUnlockFeed = false, mCurIsUnlockUnicornFairy = false, mCurIsUnlockSnail = false,
       mCurIsUnlockToad = false, mCurIsUnlockTreeHoles = false, mCurIsUnlockAutoBreed = false,
       mCurIsUnlockButterfly = false, mCurIsUnlockCave = false, mCurIsUnlockSupport = false,
       mCurIsUnlockTalentTree = false;
  float mNeedPaintBreedTimer = 0;
  int mTalentTreeMoveDir = 0;
  float mTalentTreeLightPosY = 0;
  std::string mCurPaintPopulationIcon;
  int mPopulationMaxLevel = 0;

  // Editor references.
  engine::Ref<engine::GameObject> mLockTreeObject, mLockCaveObject, mLockSupportObject, mUnlockSupportObject,
      mLockTalentTreeObject;
  engine::Ref<engine::SkeletonComponent> mAnimFood;
  engine::Ref<engine::GameObject> mFoodObject, mAutoBreedObject;
  // The need-sell hint that the release tip shows.
  engine::Ref<engine::GameObject> mNeedSellObject;
  engine::Ref<engine::GameObject> mSellTipsObject, mFullTipsObject, mTreeHoleTipsObject, mOutTipsObject,
      mnNeedBreedObject;
  engine::Ref<engine::GameObject> mAutoBreedOpenObject, mAutoBreedCloseObject, mObjectAutoBreedFull,
      mObjectStartAutoBreed;
  engine::Ref<engine::Text> mTextAutoBreedEggNum, mTextGoldTree;
  engine::Ref<engine::GameObject> mTalentTreeLightControllObject;
  engine::Ref<engine::Image> mImagePopulationLevelPct, mImagePopulationIcon;
  engine::Ref<engine::Text> mTextPopulationLevelPct, mTextPopulationLevelName, mTextPopulationLevelLevel, mTextBreedNum;
  engine::Ref<engine::GameObject> mObjecttPopulationLevelRedTip, mObjectPopulationFinish;

  // The unlocks at set-up, in two steps around the buildings and the owned mantises: the food
  // tree, tree holes, toad and cave first; after the mantises have been sent for, the snail and
  // the butterfly (so their spawns follow the mantises') and the remaining locks.
  void InitUnlockPaint();
  void InitLateUnlockPaint();
  void UpdateEggMesgPaint();
  void UpdateUnlock();
  void UpdateTips();
  void UpdateNeedBreedTipPaint(float t);
  void UpdateChrysalisPaint();
  void UpdateTalentTree(float t);
  void RefreshAutoBreedPaint();
  void UpdatePopulationPaint();
  // The food tree's looping animation.
  void SetFoodTreeAnimation(const std::string& name);

 private:
  BreedScene& mScene;
};

}  // namespace game
