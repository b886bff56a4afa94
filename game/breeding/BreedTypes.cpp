/*
 * Tells the component registry which types the breeding ground's templates can name, and which of
 * their fields and methods answer to a string. The guide-step, battlefield and UI types are
 * registered first, then the layouts, nests, units, tap targets, counters and buildings, and last
 * the scene itself. The scene keeps much of its data in parts it holds by value, so PartField
 * leads a flat name such as mBattleCamera through the right part to the member. A static flag lets
 * the main body run once.
 */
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

namespace {

// A field authored on a component that lives in a part the component owns by value.
template <class T, class P, class F>
void PartField(engine::ComponentRegistry::Builder<T>& type, const std::string& name, P T::*part, F P::*member) {
  // Field takes a pointer to a member of the component itself and cannot reach one level deeper,
  // so this builds the property from two accessors. Both capture the two member pointers by value
  // and apply them in turn: for mBattleCamera, part picks mCamera inside the scene and member
  // picks mBattleCamera inside that. The getter returns a copy of the value and the setter writes
  // through to the part, so the scene needs no duplicate field.
  type.Property(name, [part, member](const T& c) { return (c.*part).*member; },
                [part, member](T& c, const F& v) { (c.*part).*member = v; });
}

}  // namespace

// A new field that templates should fill has to be listed here as well as declared in its class.
// The string and the member pointer are independent: renaming the C++ member leaves the registered
// name as it was, while changing the string changes the name under which the data is looked up.
void RegisterBreedTypes() {
  // The screens' templates carry their tutorial steps.
  RegisterGuideStepTypes();
  using engine::ComponentRegistry;
  // The flag goes up before the work starts, so a nested call from one of the registrations below
  // would return at once instead of recursing. RegisterGuideStepTypes stands above the check and
  // therefore runs on each call.
  static bool done = false;
  if (done) return;
  done = true;
  RegisterBattlefieldTypes();
  RegisterUiTypes();  // the marks over the units are a canvas
  // The unit canvas's status expressions (a repeat registration keeps the first).
  ComponentRegistry::Register<engine::SkeletonGraphic>("SkeletonGraphic", "SkeletonComponent");
  // One layout of the ground: its camera position and size, the four background limits as plain
  // numbers, and its nests. The scene refers to these layouts through mBreedSceneComponentList,
  // and its own boundary fields are objects rather than numbers.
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
  // The nest keeps separate references for the normal and the finished egg animation. mIndex
  // identifies the nest, so it has to agree with the position the scene expects for it.
  ComponentRegistry::Register<BreedNestComponent>("BreedNestComponent")
      .Field("mIndex", &BreedNestComponent::mIndex)
      .Field("mEggObject", &BreedNestComponent::mEggObject)
      .Field("mAnimEggNormal", &BreedNestComponent::mAnimEggNormal)
      .Field("mAnimEggFinish", &BreedNestComponent::mAnimEggFinish)
      .Field("mBuildingLevelObject", &BreedNestComponent::mBuildingLevelObject);
  // MovePosZ goes without the usual m prefix in the class too, so the string follows it exactly.
  ComponentRegistry::Register<BreedMantisComponent>("BreedMantisComponent")
      .Field("MovePosZ", &BreedMantisComponent::MovePosZ)
      .Field("mCanControll", &BreedMantisComponent::mCanControll)
      .Field("mIsBoss", &BreedMantisComponent::mIsBoss)
      .Field("mIsButterfly", &BreedMantisComponent::mIsButterfly);
  // Tap targets and their colliders.
  ComponentRegistry::Register<engine::Collider2D>("Collider2D")
      .Field("offset", &engine::Collider2D::offset)
      .Field("isTrigger", &engine::Collider2D::isTrigger);
  // The second argument names Collider2D, registered just above, which already carries offset and
  // isTrigger; here only the box's own size is added.
  ComponentRegistry::Register<engine::BoxCollider2D>("BoxCollider2D", "Collider2D").Field("size", &engine::BoxCollider2D::size);
  // Built on Collider2D in the same way, with radius as the one extra field.
  ComponentRegistry::Register<engine::CircleCollider2D>("CircleCollider2D", "Collider2D")
      .Field("radius", &engine::CircleCollider2D::radius);
  // The component has no data of its own, so its name is enough for a template to attach it.
  ComponentRegistry::Register<BreedFoodComponent>("BreedFoodComponent");
  // Also without fields; the scene's camera part holds a reference to this component under
  // mBreedHoleComponent.
  ComponentRegistry::Register<BreedHoleComponent>("BreedHoleComponent");
  // Registered although a tap on it does nothing, because mBreedTreeComponent below needs a
  // component of this type to point at.
  ComponentRegistry::Register<BreedTreeComponent>("BreedTreeComponent");
  // Exposing the event lets the template bind the calls a click will run. The scene's OnClick is
  // one such target, which is why it is registered as a method further down.
  ComponentRegistry::Register<BreedWorldButton>("BreedWorldButton").Field("onClick", &BreedWorldButton::onClick);
  // Just the animation and the control switch can be authored. The link to the coin's model, the
  // press position and the picked and disappeared flags belong to a coin in play and are left out
  // on purpose of keeping them runtime state.
  ComponentRegistry::Register<BreedGoldComponent>("BreedGoldComponent")
      .Field("mAnimGold", &BreedGoldComponent::mAnimGold)
      .Field("mCanControll", &BreedGoldComponent::mCanControll);
  ComponentRegistry::Register<BreedSellComponent>("BreedSellComponent")
      .Field("mAnimator", &BreedSellComponent::mAnimator)
      .Field("mSkeletonMecanim", &BreedSellComponent::mSkeletonMecanim);
  // Holds the fields that the totem and leaf counters have in common, so it is registered before
  // both of them.
  ComponentRegistry::Register<BreedCounterBase>("BreedCounterBase")
      .Field("mId", &BreedCounterBase::mId)
      .Field("mObjectCanvas", &BreedCounterBase::mObjectCanvas)
      .Field("mTextNum", &BreedCounterBase::mTextNum)
      .Field("mObjectMax", &BreedCounterBase::mObjectMax);
  // Adds its energy object to the four base fields. The scene has a field of the same name in its
  // buildings part; the two are told apart by the type they are registered on.
  ComponentRegistry::Register<BreedTotemComponent>("BreedTotemComponent", "BreedCounterBase")
      .Field("mObjectEnergy", &BreedTotemComponent::mObjectEnergy);
  // Adds nothing to the base fields, but needs its own entry so that templates can name it.
  ComponentRegistry::Register<BreedLeafComponent>("BreedLeafComponent", "BreedCounterBase");
  ComponentRegistry::Register<BreedCanvasUpright>("BreedCanvasUpright");
  // mBuildingId says which building this is. The level, lock and skeleton references are separate,
  // so each can be authored without the others.
  ComponentRegistry::Register<BreedBuildingComponent>("BreedBuildingComponent")
      .Field("mBuildingId", &BreedBuildingComponent::mBuildingId)
      .Field("mBuildingLevelObject", &BreedBuildingComponent::mBuildingLevelObject)
      .Field("mSkeletonAnimation", &BreedBuildingComponent::mSkeletonAnimation)
      .Field("mObjectLock", &BreedBuildingComponent::mObjectLock);
  using S = BreedScene;
  // The builder is kept in a variable because PartField is a free function that takes it by
  // reference and cannot continue the chain. Members that sit directly on BreedScene go through
  // Field here; the ones inside its parts follow below. The four methods are registered by name so
  // that bound events can call them.
  auto scene = ComponentRegistry::Register<BreedScene>("BreedScene")
      .Field("mPrefabList", &S::mPrefabList)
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
      .Field("mBreedNestComponentList", &S::mBreedNestComponentList)
      .Field("mBreedSceneComponentList", &S::mBreedSceneComponentList)
      .Field("mButterflyWaitObject", &S::mButterflyWaitObject)
      .Field("mMuZhuangTargetObject", &S::mMuZhuangTargetObject)
      .Field("mFlowerTargetObject", &S::mFlowerTargetObject)
      .Field("mWarningObject", &S::mWarningObject)
      .Field("mSpriteRendererBackground", &S::mSpriteRendererBackground)
      .Field("mChangeSceneAni", &S::mChangeSceneAni)
      .Field("mChangeGodSceneAni", &S::mChangeGodSceneAni)
      .Method("OnClick", &S::OnClick)
      .Method("StartGuideEvent", &S::StartGuideEvent)
      .Method("EndGuideEvent", &S::EndGuideEvent)
      .Method("AutoBreedCallBack", &S::AutoBreedCallBack);
  // The editor references of the scene's parts, under the scene's own field names.
  PartField(scene, "mBattleShakeRootObject", &S::mCamera, &BreedSceneCamera::mBattleShakeRootObject);
  // The units part contributes this one reference; its other members are not registered here.
  PartField(scene, "mBattleRootObject", &S::mUnits, &BreedSceneUnits::mBattleRootObject);
  PartField(scene, "mBattleCamera", &S::mCamera, &BreedSceneCamera::mBattleCamera);
  PartField(scene, "mBattleCameraControll", &S::mCamera, &BreedSceneCamera::mBattleCameraControll);
  // A number rather than an object reference. PartField deduces the value type from the member
  // pointer, so both kinds go through the same call.
  PartField(scene, "mDefaultCameraOrthographicSize", &S::mCamera, &BreedSceneCamera::mDefaultCameraOrthographicSize);
  PartField(scene, "mBreedTreeComponent", &S::mCamera, &BreedSceneCamera::mBreedTreeComponent);
  PartField(scene, "mBreedHoleComponent", &S::mCamera, &BreedSceneCamera::mBreedHoleComponent);
  // The sell component belongs to the buildings part, while the centre object of the sell area on
  // the next line belongs to the taps part. Related names do not imply the same part, so check the
  // owner before adding one.
  PartField(scene, "mBreedSellComponent", &S::mBuildings, &BreedSceneBuildings::mBreedSellComponent);
  PartField(scene, "mSellCenterObject", &S::mTaps, &BreedSceneTaps::mSellCenterObject);
  // The locked looks of the tree, cave, support camp and talent tree. The support camp is the one
  // that also has an object for the unlocked state.
  PartField(scene, "mLockTreeObject", &S::mPaints, &BreedScenePaints::mLockTreeObject);
  PartField(scene, "mLockCaveObject", &S::mPaints, &BreedScenePaints::mLockCaveObject);
  PartField(scene, "mLockSupportObject", &S::mPaints, &BreedScenePaints::mLockSupportObject);
  PartField(scene, "mUnlockSupportObject", &S::mPaints, &BreedScenePaints::mUnlockSupportObject);
  PartField(scene, "mLockTalentTreeObject", &S::mPaints, &BreedScenePaints::mLockTalentTreeObject);
  // The food's animation and object are in the paints part, whereas mFoodOpenObject and
  // mFoodStartObject further down are in the taps part.
  PartField(scene, "mAnimFood", &S::mPaints, &BreedScenePaints::mAnimFood);
  PartField(scene, "mFoodObject", &S::mPaints, &BreedScenePaints::mFoodObject);
  PartField(scene, "mAutoBreedObject", &S::mPaints, &BreedScenePaints::mAutoBreedObject);
  // The chrysalis objects and animations live in the camera part, not with the paints.
  PartField(scene, "mChrysalisBlackObject", &S::mCamera, &BreedSceneCamera::mChrysalisBlackObject);
  PartField(scene, "mChrysalisBaseAni", &S::mCamera, &BreedSceneCamera::mChrysalisBaseAni);
  PartField(scene, "mChrysalisOpenAni", &S::mCamera, &BreedSceneCamera::mChrysalisOpenAni);
  PartField(scene, "mGuideEggObject", &S::mGuide, &BreedSceneGuide::mGuideEggObject);
  PartField(scene, "mNeedSellObject", &S::mPaints, &BreedScenePaints::mNeedSellObject);
  PartField(scene, "mFoodOpenObject", &S::mTaps, &BreedSceneTaps::mFoodOpenObject);
  PartField(scene, "mFoodStartObject", &S::mTaps, &BreedSceneTaps::mFoodStartObject);
  PartField(scene, "mHoleCenterObject", &S::mTaps, &BreedSceneTaps::mHoleCenterObject);
  PartField(scene, "mOutCenterObject", &S::mTaps, &BreedSceneTaps::mOutCenterObject);
  PartField(scene, "mGuideGoldObject", &S::mGuide, &BreedSceneGuide::mGuideGoldObject);
  PartField(scene, "mGuideMoveTargetObject", &S::mGuide, &BreedSceneGuide::mGuideMoveTargetObject);
  PartField(scene, "mGuideMoveLineObject", &S::mGuide, &BreedSceneGuide::mGuideMoveLineObject);
  // Lists need no special treatment: the setter assigns the whole container, so a write replaces
  // the earlier entries rather than adding to them.
  PartField(scene, "mBreedBuildingComponentList", &S::mBuildings, &BreedSceneBuildings::mBreedBuildingComponentList);
  PartField(scene, "mSpriteRendererTotemList", &S::mBuildings, &BreedSceneBuildings::mSpriteRendererTotemList);
  PartField(scene, "mObjectEnergy", &S::mBuildings, &BreedSceneBuildings::mObjectEnergy);
  PartField(scene, "mSellTipsObject", &S::mPaints, &BreedScenePaints::mSellTipsObject);
  PartField(scene, "mFullTipsObject", &S::mPaints, &BreedScenePaints::mFullTipsObject);
  PartField(scene, "mTreeHoleTipsObject", &S::mPaints, &BreedScenePaints::mTreeHoleTipsObject);
  PartField(scene, "mOutTipsObject", &S::mPaints, &BreedScenePaints::mOutTipsObject);
  // The unusual prefix is the member's own spelling. The string repeats it, and tidying just one
  // of them would make the two differ.
  PartField(scene, "mnNeedBreedObject", &S::mPaints, &BreedScenePaints::mnNeedBreedObject);
  // The open, close, full and start objects of automatic breeding, together with its egg count
  // text, can each be shown on their own.
  PartField(scene, "mAutoBreedOpenObject", &S::mPaints, &BreedScenePaints::mAutoBreedOpenObject);
  PartField(scene, "mAutoBreedCloseObject", &S::mPaints, &BreedScenePaints::mAutoBreedCloseObject);
  PartField(scene, "mObjectAutoBreedFull", &S::mPaints, &BreedScenePaints::mObjectAutoBreedFull);
  PartField(scene, "mObjectStartAutoBreed", &S::mPaints, &BreedScenePaints::mObjectStartAutoBreed);
  PartField(scene, "mTextAutoBreedEggNum", &S::mPaints, &BreedScenePaints::mTextAutoBreedEggNum);
  PartField(scene, "mTextGoldTree", &S::mPaints, &BreedScenePaints::mTextGoldTree);
  PartField(scene, "mTalentTreeLightControllObject", &S::mPaints, &BreedScenePaints::mTalentTreeLightControllObject);
  // The population panel's image and text references, which the paints part holds next to the lock
  // and tip objects.
  PartField(scene, "mImagePopulationLevelPct", &S::mPaints, &BreedScenePaints::mImagePopulationLevelPct);
  PartField(scene, "mImagePopulationIcon", &S::mPaints, &BreedScenePaints::mImagePopulationIcon);
  PartField(scene, "mTextPopulationLevelPct", &S::mPaints, &BreedScenePaints::mTextPopulationLevelPct);
  PartField(scene, "mTextPopulationLevelName", &S::mPaints, &BreedScenePaints::mTextPopulationLevelName);
  PartField(scene, "mTextPopulationLevelLevel", &S::mPaints, &BreedScenePaints::mTextPopulationLevelLevel);
  PartField(scene, "mTextBreedNum", &S::mPaints, &BreedScenePaints::mTextBreedNum);
  // The doubled t is part of the registered name as well as of the member.
  PartField(scene, "mObjecttPopulationLevelRedTip", &S::mPaints, &BreedScenePaints::mObjecttPopulationLevelRedTip);
  PartField(scene, "mObjectPopulationFinish", &S::mPaints, &BreedScenePaints::mObjectPopulationFinish);
}

}  // namespace game
