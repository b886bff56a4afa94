#include "game/breeding/BreedTypes.hpp"

#include "engine/assets/Registry.hpp"
#include "engine/world/Camera.hpp"
#include "game/battlefield/BattleBaseObjectUnit.hpp"
#include "game/breeding/BreedScene.hpp"
#include "game/widgets/MantisSpineRoot.hpp"

namespace game {

namespace {

void RegisterWorldTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<engine::Renderer>("Renderer").Field("sortingOrder", &engine::Renderer::sortingOrder);
  ComponentRegistry::Register<engine::SpriteRenderer>("SpriteRenderer", "Renderer")
      .Field("sprite", &engine::SpriteRenderer::sprite)
      .Field("color", &engine::SpriteRenderer::color)
      .Field("flipX", &engine::SpriteRenderer::flipX);
  ComponentRegistry::Register<engine::Camera>("Camera")
      .Field("orthographicSize", &engine::Camera::orthographicSize)
      .Field("backgroundColor", &engine::Camera::backgroundColor);
  // The figure's data is named by its path; the figure is built when it wakes.
  ComponentRegistry::Register<engine::SkeletonComponent>("SkeletonComponent")
      .Property(
          "skeletonDataPath", [](const engine::SkeletonComponent&) { return std::string(); },
          [](engine::SkeletonComponent& s, const std::string& path) {
            if (!path.empty()) s.skeletonDataAsset = LoadSkeletonData(path);
          })
      .Field("startingAnimation", &engine::SkeletonComponent::startingAnimation)
      .Field("startingLoop", &engine::SkeletonComponent::startingLoop)
      .Field("timeScale", &engine::SkeletonComponent::timeScale);
  ComponentRegistry::Register<engine::SkeletonAnimation>("SkeletonAnimation", "SkeletonComponent");
}

void RegisterUnitParts() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<UnitCanvasComponent>("UnitCanvasComponent")
      .Field("mImagePinZhi", &UnitCanvasComponent::mImagePinZhi)
      .Field("mImageZiZhi", &UnitCanvasComponent::mImageZiZhi)
      .Field("mStarQuality", &UnitCanvasComponent::mStarQuality)
      .Field("mMsgObject", &UnitCanvasComponent::mMsgObject)
      .Field("mHeroMsgObject", &UnitCanvasComponent::mHeroMsgObject)
      .Field("mPickObject", &UnitCanvasComponent::mPickObject)
      .Field("mPickValue", &UnitCanvasComponent::mPickValue);
  ComponentRegistry::Register<BattleUnitConfig>("BattleUnitConfig")
      .Field("mNeedPaintHp", &BattleUnitConfig::mNeedPaintHp)
      .Field("mHpBarObject", &BattleUnitConfig::mHpBarObject)
      .Field("mSkeletonMecanim", &BattleUnitConfig::mSkeletonMecanim)
      .Field("mUnitCanvasComponent", &BattleUnitConfig::mUnitCanvasComponent);
}

}  // namespace

void RegisterBreedTypes() {
  using engine::ComponentRegistry;
  static bool done = false;
  if (done) return;
  done = true;
  RegisterWorldTypes();
  RegisterUnitParts();
  ComponentRegistry::Register<BreedSceneComponent>("BreedSceneComponent")
      .Field("mSceneId", &BreedSceneComponent::mSceneId)
      .Field("mCameraPos", &BreedSceneComponent::mCameraPos)
      .Field("mCameraOrthographicSize", &BreedSceneComponent::mCameraOrthographicSize)
      .Field("mBgUpBoundaryValue", &BreedSceneComponent::mBgUpBoundaryValue)
      .Field("mBgDownBoundaryValue", &BreedSceneComponent::mBgDownBoundaryValue)
      .Field("mBgLeftBoundaryValue", &BreedSceneComponent::mBgLeftBoundaryValue)
      .Field("mBgRightBoundaryValue", &BreedSceneComponent::mBgRightBoundaryValue)
      .Field("mBreedNestNum", &BreedSceneComponent::mBreedNestNum)
      .Field("mBackground", &BreedSceneComponent::mBackground)
      .Field("mBreedNestList", &BreedSceneComponent::mBreedNestList);
  ComponentRegistry::Register<BreedNestComponent>("BreedNestComponent")
      .Field("mIndex", &BreedNestComponent::mIndex)
      .Field("mEggObject", &BreedNestComponent::mEggObject);
  ComponentRegistry::Register<BreedMantisComponent>("BreedMantisComponent");
  ComponentRegistry::Register<BreedBuildingComponent>("BreedBuildingComponent")
      .Field("mBuildingId", &BreedBuildingComponent::mBuildingId)
      .Field("mBuildingLevelObject", &BreedBuildingComponent::mBuildingLevelObject)
      .Field("mSkeletonAnimation", &BreedBuildingComponent::mSkeletonAnimation)
      .Field("mObjectLock", &BreedBuildingComponent::mObjectLock);
  using S = BreedScene;
  ComponentRegistry::Register<BreedScene>("BreedScene")
      .Field("mBattleShakeRootObject", &S::mBattleShakeRootObject)
      .Field("mBattleRootObject", &S::mBattleRootObject)
      .Field("mPrefabList", &S::mPrefabList)
      .Field("mBattleCamera", &S::mBattleCamera)
      .Field("mBattleCameraControll", &S::mBattleCameraControll)
      .Field("mDefaultCameraOrthographicSize", &S::mDefaultCameraOrthographicSize)
      .Field("mBgUpBoundaryObject", &S::mBgUpBoundaryObject)
      .Field("mBgDownBoundaryObject", &S::mBgDownBoundaryObject)
      .Field("mBgLeftBoundaryObject", &S::mBgLeftBoundaryObject)
      .Field("mBgRightBoundaryObject", &S::mBgRightBoundaryObject)
      .Field("mSaunterUpBoundaryObject", &S::mSaunterUpBoundaryObject)
      .Field("mSaunterDownBoundaryObject", &S::mSaunterDownBoundaryObject)
      .Field("mSaunterLeftBoundaryObject", &S::mSaunterLeftBoundaryObject)
      .Field("mSaunterRightBoundaryObject", &S::mSaunterRightBoundaryObject)
      .Field("mTreeHoleUpBoundaryObject", &S::mTreeHoleUpBoundaryObject)
      .Field("mTreeHoleDownBoundaryObject", &S::mTreeHoleDownBoundaryObject)
      .Field("mTreeHoleLeftBoundaryObject", &S::mTreeHoleLeftBoundaryObject)
      .Field("mTreeHoleRightBoundaryObject", &S::mTreeHoleRightBoundaryObject)
      .Field("mFlyLeftBoundaryObject", &S::mFlyLeftBoundaryObject)
      .Field("mFlyRightBoundaryObject", &S::mFlyRightBoundaryObject)
      .Field("mFlyUpBoundaryObject", &S::mFlyUpBoundaryObject)
      .Field("mFlyDownBoundaryObject", &S::mFlyDownBoundaryObject)
      .Field("mBreedTreeComponent", &S::mBreedTreeComponent)
      .Field("mBreedHoleComponent", &S::mBreedHoleComponent)
      .Field("mBreedSellComponent", &S::mBreedSellComponent)
      .Field("mBreedNestComponentList", &S::mBreedNestComponentList)
      .Field("mBreedSceneComponentList", &S::mBreedSceneComponentList)
      .Field("mSellCenterObject", &S::mSellCenterObject)
      .Field("mButterflyWaitObject", &S::mButterflyWaitObject)
      .Field("mMuZhuangTargetObject", &S::mMuZhuangTargetObject)
      .Field("mFlowerTargetObject", &S::mFlowerTargetObject)
      .Field("mLockTreeObject", &S::mLockTreeObject)
      .Field("mLockCaveObject", &S::mLockCaveObject)
      .Field("mLockSupportObject", &S::mLockSupportObject)
      .Field("mUnlockSupportObject", &S::mUnlockSupportObject)
      .Field("mLockTalentTreeObject", &S::mLockTalentTreeObject)
      .Field("mAnimFood", &S::mAnimFood)
      .Field("mFoodObject", &S::mFoodObject)
      .Field("mWarningObject", &S::mWarningObject)
      .Field("mAutoBreedObject", &S::mAutoBreedObject)
      .Field("mChrysalisBlackObject", &S::mChrysalisBlackObject)
      .Field("mSpriteRendererBackground", &S::mSpriteRendererBackground)
      .Field("mChangeSceneAni", &S::mChangeSceneAni)
      .Field("mChangeGodSceneAni", &S::mChangeGodSceneAni)
      .Field("mNeedSellObject", &S::mNeedSellObject)
      .Field("mBreedBuildingComponentList", &S::mBreedBuildingComponentList)
      .Field("mSpriteRendererTotemList", &S::mSpriteRendererTotemList)
      .Field("mObjectEnergy", &S::mObjectEnergy)
      .Field("mSellTipsObject", &S::mSellTipsObject)
      .Field("mFullTipsObject", &S::mFullTipsObject)
      .Field("mTreeHoleTipsObject", &S::mTreeHoleTipsObject)
      .Field("mOutTipsObject", &S::mOutTipsObject)
      .Field("mnNeedBreedObject", &S::mnNeedBreedObject)
      .Field("mAutoBreedOpenObject", &S::mAutoBreedOpenObject)
      .Field("mAutoBreedCloseObject", &S::mAutoBreedCloseObject)
      .Field("mObjectAutoBreedFull", &S::mObjectAutoBreedFull)
      .Field("mObjectStartAutoBreed", &S::mObjectStartAutoBreed)
      .Field("mTextAutoBreedEggNum", &S::mTextAutoBreedEggNum)
      .Field("mTextGoldTree", &S::mTextGoldTree)
      .Field("mTalentTreeLightControllObject", &S::mTalentTreeLightControllObject)
      .Field("mImagePopulationLevelPct", &S::mImagePopulationLevelPct)
      .Field("mImagePopulationIcon", &S::mImagePopulationIcon)
      .Field("mTextPopulationLevelPct", &S::mTextPopulationLevelPct)
      .Field("mTextPopulationLevelName", &S::mTextPopulationLevelName)
      .Field("mTextPopulationLevelLevel", &S::mTextPopulationLevelLevel)
      .Field("mTextBreedNum", &S::mTextBreedNum)
      .Field("mObjecttPopulationLevelRedTip", &S::mObjecttPopulationLevelRedTip)
      .Field("mObjectPopulationFinish", &S::mObjectPopulationFinish);
}

}  // namespace game
