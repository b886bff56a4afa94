#include "game/model/GuideSteps.hpp"
#include "game/breeding/BreedTypes.hpp"

#include "engine/anim/SkeletonComponent.hpp"
#include "engine/assets/Registry.hpp"
#include "game/battlefield/BattlefieldTypes.hpp"
#include "engine/world/Physics.hpp"
#include "game/breeding/BreedScene.hpp"
#include "game/breeding/BreedTapComponents.hpp"
#include "game/ui/UiTypes.hpp"

namespace game {

void RegisterBreedTypes() {
  // The screens' templates carry their tutorial steps.
  RegisterGuideStepTypes();
  using engine::ComponentRegistry;
  static bool done = false;
  if (done) return;
  done = true;
  RegisterBattlefieldTypes();
  RegisterUiTypes();  // the marks over the units are a canvas
  // The unit canvas's status expressions (a repeat registration keeps the first).
  ComponentRegistry::Register<engine::SkeletonGraphic>("SkeletonGraphic", "SkeletonComponent");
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
      .Field("mEggObject", &BreedNestComponent::mEggObject)
      .Field("mAnimEggNormal", &BreedNestComponent::mAnimEggNormal)
      .Field("mAnimEggFinish", &BreedNestComponent::mAnimEggFinish)
      .Field("mBuildingLevelObject", &BreedNestComponent::mBuildingLevelObject);
  ComponentRegistry::Register<BreedMantisComponent>("BreedMantisComponent")
      .Field("MovePosZ", &BreedMantisComponent::MovePosZ)
      .Field("mCanControll", &BreedMantisComponent::mCanControll)
      .Field("mIsBoss", &BreedMantisComponent::mIsBoss)
      .Field("mIsButterfly", &BreedMantisComponent::mIsButterfly);
  // Tap targets and their colliders.
  ComponentRegistry::Register<engine::Collider2D>("Collider2D")
      .Field("offset", &engine::Collider2D::offset)
      .Field("isTrigger", &engine::Collider2D::isTrigger);
  ComponentRegistry::Register<engine::BoxCollider2D>("BoxCollider2D", "Collider2D").Field("size", &engine::BoxCollider2D::size);
  ComponentRegistry::Register<engine::CircleCollider2D>("CircleCollider2D", "Collider2D")
      .Field("radius", &engine::CircleCollider2D::radius);
  ComponentRegistry::Register<BreedFoodComponent>("BreedFoodComponent");
  ComponentRegistry::Register<BreedHoleComponent>("BreedHoleComponent");
  ComponentRegistry::Register<BreedTreeComponent>("BreedTreeComponent");
  ComponentRegistry::Register<BreedWorldButton>("BreedWorldButton").Field("onClick", &BreedWorldButton::onClick);
  ComponentRegistry::Register<BreedGoldComponent>("BreedGoldComponent")
      .Field("mAnimGold", &BreedGoldComponent::mAnimGold)
      .Field("mCanControll", &BreedGoldComponent::mCanControll);
  ComponentRegistry::Register<BreedSellComponent>("BreedSellComponent")
      .Field("mAnimator", &BreedSellComponent::mAnimator)
      .Field("mSkeletonMecanim", &BreedSellComponent::mSkeletonMecanim);
  ComponentRegistry::Register<BreedCounterBase>("BreedCounterBase")
      .Field("mId", &BreedCounterBase::mId)
      .Field("mObjectCanvas", &BreedCounterBase::mObjectCanvas)
      .Field("mTextNum", &BreedCounterBase::mTextNum)
      .Field("mObjectMax", &BreedCounterBase::mObjectMax);
  ComponentRegistry::Register<BreedTotemComponent>("BreedTotemComponent", "BreedCounterBase")
      .Field("mObjectEnergy", &BreedTotemComponent::mObjectEnergy);
  ComponentRegistry::Register<BreedLeafComponent>("BreedLeafComponent", "BreedCounterBase");
  ComponentRegistry::Register<BreedCanvasUpright>("BreedCanvasUpright");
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
      .Field("mChrysalisBaseAni", &S::mChrysalisBaseAni)
      .Field("mChrysalisOpenAni", &S::mChrysalisOpenAni)
      .Field("mGuideEggObject", &S::mGuideEggObject)
      .Field("mSpriteRendererBackground", &S::mSpriteRendererBackground)
      .Field("mChangeSceneAni", &S::mChangeSceneAni)
      .Field("mChangeGodSceneAni", &S::mChangeGodSceneAni)
      .Field("mNeedSellObject", &S::mNeedSellObject)
      .Field("mFoodOpenObject", &S::mFoodOpenObject)
      .Field("mFoodStartObject", &S::mFoodStartObject)
      .Field("mHoleCenterObject", &S::mHoleCenterObject)
      .Field("mOutCenterObject", &S::mOutCenterObject)
      .Field("mGuideGoldObject", &S::mGuideGoldObject)
      .Field("mGuideMoveTargetObject", &S::mGuideMoveTargetObject)
      .Field("mGuideMoveLineObject", &S::mGuideMoveLineObject)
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
      .Field("mObjectPopulationFinish", &S::mObjectPopulationFinish)
      .Method("OnClick", &S::OnClick)
      .Method("StartGuideEvent", &S::StartGuideEvent)
      .Method("EndGuideEvent", &S::EndGuideEvent)
      .Method("AutoBreedCallBack", &S::AutoBreedCallBack);
}

}  // namespace game
