/*
 * Tells the engine's component registry under which text names the battle's component types and
 * their members can be reached, so that scene templates can fill them. RegisterBattlefieldTypes is
 * the single way in: on its first call it registers the skill data types, the general world
 * pieces, the parts of a unit's view and lastly the battle's own configuration and position
 * components. Most names bind straight to a member, while skeleton data and animator controllers
 * are given as paths and loaded by a setter. The text names are a contract with the template data
 * and must change together with it.
 */
#include "game/battlefield/BattlefieldTypes.hpp"

#include <map>

#include "engine/anim/SkeletonComponent.hpp"
#include "engine/assets/AssetCatalogue.hpp"
#include "engine/assets/Registry.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/Widgets.hpp"
#include "engine/world/Animator.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/Renderer.hpp"
#include "game/battlefield/BattleBaseObjectUnit.hpp"
#include "game/battlefield/BattleConfigData.hpp"
#include "game/battlefield/BattlePosition.hpp"
#include "game/battlefield/SkillConfigBase.hpp"
#include "game/widgets/MantisSpineRoot.hpp"

namespace game {

namespace {

// Answers one shared controller per path, so animators naming the same file hold the same object
// and a change made to it would reach them all. The cache owns its entries until the program ends,
// and it has no lock, so calls must not overlap on several threads.
std::shared_ptr<engine::AnimatorController> LoadAnimatorController(const std::string& path) {
  static std::map<std::string, std::shared_ptr<engine::AnimatorController>> cache;
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  std::shared_ptr<engine::AnimatorController> c;
  if (auto text = engine::AssetCatalogue::Instance().Load<engine::TextAsset>(path)) {
    std::string error;
    c = engine::AnimatorController::Parse(text->text, &error);
    if (!c) engine::Log::Error("animator controller " + path + ": " + error);
  } else {
    engine::Log::Error("animator controller not found: " + path);
  }
  // A failure is stored too, as null: a missing or unreadable file is logged on the first request,
  // and later requests for that path get null without another load or log line. A corrected file
  // is therefore not picked up until the program restarts.
  cache[path] = c;
  return c;
}

// The world pieces every battle-like scene's templates author, named once for all of them.
void RegisterWorldTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<engine::Renderer>("Renderer").Field("sortingOrder", &engine::Renderer::sortingOrder);
  // The second name refers to the Renderer entry made just above; sortingOrder is listed there and
  // not repeated here.
  ComponentRegistry::Register<engine::SpriteRenderer>("SpriteRenderer", "Renderer")
      .Field("sprite", &engine::SpriteRenderer::sprite)
      .Field("color", &engine::SpriteRenderer::color)
      .Field("flipX", &engine::SpriteRenderer::flipX);
  ComponentRegistry::Register<engine::Camera>("Camera")
      .Field("orthographicSize", &engine::Camera::orthographicSize)
      .Field("depth", &engine::Camera::depth)
      .Field("backgroundColor", &engine::Camera::backgroundColor);
  // The figure's data is named by its path; the figure is built when it wakes.
  ComponentRegistry::Register<engine::SkeletonComponent>("SkeletonComponent")
      .Property(
          "skeletonDataPath",
          [](const engine::SkeletonComponent& s) { return SkeletonDataPath(s.skeletonDataAsset.get()); },
          [](engine::SkeletonComponent& s, const std::string& path) {
            // An empty path leaves the current data in place instead of trying to load a file
            // without a name.
            if (!path.empty()) s.skeletonDataAsset = LoadSkeletonData(path);
          })
      .Field("startingAnimation", &engine::SkeletonComponent::startingAnimation)
      .Field("startingLoop", &engine::SkeletonComponent::startingLoop)
      .Field("timeScale", &engine::SkeletonComponent::timeScale)
      .Field("followAnimator", &engine::SkeletonComponent::followAnimator);
  // An animator's states and parameters are named by the path of its controller file.
  ComponentRegistry::Register<engine::Animator>("Animator").Property(
      "controller", [](const engine::Animator&) { return std::string(); },
      [](engine::Animator& a, const std::string& path) {
        // The getter above answers an empty text because the path is not read back from the
        // animator. Skipping empty paths means that writing this answer back leaves the controller
        // as it is. A path that fails to load passes null on to SetController.
        if (!path.empty()) a.SetController(LoadAnimatorController(path));
      });
  // This entry and the next add no fields of their own; the data path, starting animation and time
  // scale are listed under SkeletonComponent, which both name.
  ComponentRegistry::Register<engine::SkeletonAnimation>("SkeletonAnimation", "SkeletonComponent");
  ComponentRegistry::Register<engine::SkeletonGraphic>("SkeletonGraphic", "SkeletonComponent");
}

// The parts of a unit's view, as the battle and the breeding ground both bind them.
void RegisterUnitParts() {
  using engine::ComponentRegistry;
  // The text is the key for template data and the member pointer is the C++ side. After renaming a
  // member, keep the old text or change the templates with it. A new member cannot be reached by
  // name through this entry until it gets its own line.
  ComponentRegistry::Register<UnitCanvasComponent>("UnitCanvasComponent")
      .Field("mImageType", &UnitCanvasComponent::mImageType)
      .Field("mImagePinZhi", &UnitCanvasComponent::mImagePinZhi)
      .Field("mImageZiZhi", &UnitCanvasComponent::mImageZiZhi)
      .Field("mStarQuality", &UnitCanvasComponent::mStarQuality)
      .Field("mMsgObject", &UnitCanvasComponent::mMsgObject)
      .Field("mHeroMsgObject", &UnitCanvasComponent::mHeroMsgObject)
      .Field("mPickObject", &UnitCanvasComponent::mPickObject)
      .Field("mPickValue", &UnitCanvasComponent::mPickValue)
      .Field("mCanvasGroupStatusObject", &UnitCanvasComponent::mCanvasGroupStatusObject)
      .Field("mSkeletonGraphicExpressionList", &UnitCanvasComponent::mSkeletonGraphicExpressionList)
      .Field("mImageHeroPinZhi", &UnitCanvasComponent::mImageHeroPinZhi)
      .Field("mImageHeroStar", &UnitCanvasComponent::mImageHeroStar)
      .Field("mTextHeroLevel", &UnitCanvasComponent::mTextHeroLevel)
      .Field("mTextHeroStar", &UnitCanvasComponent::mTextHeroStar);
  // A pointer to member names a slot in the class and not an object, so these bindings can be made
  // before any unit exists.
  ComponentRegistry::Register<BattleUnitConfig>("BattleUnitConfig")
      .Field("mNeedPaintHp", &BattleUnitConfig::mNeedPaintHp)
      .Field("mHpBarObject", &BattleUnitConfig::mHpBarObject)
      .Field("mHpBarValue1", &BattleUnitConfig::mHpBarValue1)
      .Field("mHpBarValue2", &BattleUnitConfig::mHpBarValue2)
      .Field("mHpBarObjectCanvasGroup", &BattleUnitConfig::mHpBarObjectCanvasGroup)
      .Field("mSkeletonMecanim", &BattleUnitConfig::mSkeletonMecanim)
      .Field("mUnitCanvasComponent", &BattleUnitConfig::mUnitCanvasComponent)
      .Field("mBattlePositionControllComponent", &BattleUnitConfig::mBattlePositionControllComponent);
}

}  // namespace

// Call this before anything looks up one of these names. Repeated calls cost nothing, so each
// battle-like screen can call it without knowing whether another already has. The flag is a plain
// bool, so the first call must not race with a second one on another thread.
void RegisterBattlefieldTypes() {
  using engine::ComponentRegistry;
  static bool done = false;
  if (done) return;
  // Set before the work starts, so a call made from within one of the registrations below returns
  // at once instead of registering everything twice.
  done = true;
  RegisterSkillDataTypes();
  RegisterWorldTypes();
  RegisterUnitParts();
  // The compiler checks that each member exists, but not that the text beside it matches. Binding
  // "mTurretBasePosX" to mTurretBasePosY, or crossing the two mPrefabNumList entries, would still
  // build and silently put values in the wrong member, so check both halves when copying a line.
  ComponentRegistry::Register<BattleConfigData>("BattleConfigData")
      .Field("mLineAttackSameEnemyNeedDis", &BattleConfigData::mLineAttackSameEnemyNeedDis)
      .Field("mLineDisAdditionBaseDis", &BattleConfigData::mLineDisAdditionBaseDis)
      .Field("mComposeTreasureNeedNum", &BattleConfigData::mComposeTreasureNeedNum)
      .Field("mCanDrawLineMaxDis", &BattleConfigData::mCanDrawLineMaxDis)
      .Field("mAutoFightAdditionalConsumeMp", &BattleConfigData::mAutoFightAdditionalConsumeMp)
      .Field("mAutoFightSafePosRange", &BattleConfigData::mAutoFightSafePosRange)
      .Field("mAutoFightSafePosProbability", &BattleConfigData::mAutoFightSafePosProbability)
      .Field("mRefreshTreasureNeedMoney", &BattleConfigData::mRefreshTreasureNeedMoney)
      .Field("mTurretBasePosX", &BattleConfigData::mTurretBasePosX)
      .Field("mTurretBasePosY", &BattleConfigData::mTurretBasePosY)
      .Field("mTurretBaseIntervalX", &BattleConfigData::mTurretBaseIntervalX)
      .Field("mTurretBaseIntervalY", &BattleConfigData::mTurretBaseIntervalY)
      .Field("mLineAttackMoveSpeed", &BattleConfigData::mLineAttackMoveSpeed)
      .Field("mLineAttackStaticTime", &BattleConfigData::mLineAttackStaticTime)
      .Field("mTalentClassNum", &BattleConfigData::mTalentClassNum)
      .Field("mDefaultPickUpRange", &BattleConfigData::mDefaultPickUpRange)
      .Field("mPrefabObjectList", &BattleConfigData::mPrefabObjectList)
      .Field("mPrefabNumList1", &BattleConfigData::mPrefabNumList1)
      .Field("mPrefabStringList", &BattleConfigData::mPrefabStringList)
      .Field("mPrefabNumList2", &BattleConfigData::mPrefabNumList2)
      .Field("mUseAceDisMinDis", &BattleConfigData::mUseAceDisMinDis)
      .Field("mUseAceDisMaxDis", &BattleConfigData::mUseAceDisMaxDis)
      .Field("mFreeRefreshTalentNum", &BattleConfigData::mFreeRefreshTalentNum);
  ComponentRegistry::Register<BattlePositionComponent>("BattlePositionComponent")
      .Field("mPosX", &BattlePositionComponent::mPosX)
      .Field("mPosY", &BattlePositionComponent::mPosY)
      .Field("mSpriteRenderer", &BattlePositionComponent::mSpriteRenderer)
      .Field("mEditObject", &BattlePositionComponent::mEditObject)
      .Field("mInputField", &BattlePositionComponent::mInputField);
  // The double l in "Controll" is part of the key. Correcting the spelling in this text alone
  // would stop templates that use the present name from matching.
  ComponentRegistry::Register<BattlePositionControllComponent>("BattlePositionControllComponent")
      .Field("mCanControll", &BattlePositionControllComponent::mCanControll)
      .Field("mIsFighting", &BattlePositionControllComponent::mIsFighting);
}

}  // namespace game
