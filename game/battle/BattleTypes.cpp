// The component types of the battle scene's templates, and the scene's builder.
#include "engine/assets/AssetCatalogue.hpp"
#include "engine/assets/Registry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/Renderer.hpp"
#include "game/model/GuideSteps.hpp"
#include "game/battle/BattleHudTypes.hpp"
#include "game/battle/BattleScene.hpp"
#include "game/battle/CatTrailCtrl.hpp"
#include "game/battle/ChapterMantisDialog.hpp"
#include "game/battle/ChapterEndDialog.hpp"
#include "game/battle/ChapterMapDialog.hpp"
#include "game/battle/ClimbingTowerDialog.hpp"
#include "game/battle/DungeonDialogTypes.hpp"
#include "game/battlefield/BattlefieldTypes.hpp"
#include "game/battle/BattleMantisMsgDialog.hpp"
#include "game/breeding/BreedTypes.hpp"
#include "game/core/Constant.hpp"
#include "game/ui/GuidePlacement.hpp"

namespace game {

// Makes the battle templates' component types known to the registry under their text names. It may
// be called repeatedly: the guide steps are asked for on each call, ahead of the guard, while
// everything below the guard runs once per process.
void RegisterBattleTypes() {
  // The screens' templates carry their tutorial steps.
  RegisterGuideStepTypes();
  using engine::ComponentRegistry;
  static bool done = false;
  if (done) return;
  // Set before the registrations rather than after them, so a call that came back here from one of
  // them would return at once instead of registering the same types twice.
  done = true;
  // Each group registers the types of its own area. A component type added to one of these
  // templates needs a registration reached from here, or BuildBattleScene would load the template
  // without the registry knowing the type.
  RegisterBattlefieldTypes();
  // The mantis unit template is shared with the breeding ground and names its drag handle.
  RegisterBreedTypes();
  RegisterBattleHudTypes();
  RegisterChapterEndDialogTypes();
  RegisterChapterMapDialogTypes();
  RegisterClimbingTowerDialogTypes();
  RegisterDungeonDialogTypes();
  RegisterCatTrailTypes();
  RegisterBattleMantisMsgTypes();
  RegisterChapterMantisTypes();
  // The text is the name the registry keeps and the member pointer says where the value goes. The
  // two are independent, so renaming the C++ member does not change the registered name, and
  // changing the text does.
  ComponentRegistry::Register<BattlePositionGroupComponent>("BattlePositionGroupComponent")
      .Field("mBattlePositionComponentList", &BattlePositionGroupComponent::mBattlePositionComponentList);
  // The builder is held in a variable because it is first passed to BattleViewFields and only then
  // extended with the scene's own fields.
  auto scene = ComponentRegistry::Register<BattleScene>("BattleScene");
  // BattleViewFields returns something the chain continues on, so its entries and the ones below
  // land on the same type. The closing Method entries expose functions by name in the same way as
  // the fields.
  BattleViewFields(scene)
      .Field("mStaticTime", &BattleScene::mStaticTime)
      .Field("mMapNodeGroup", &BattleScene::mMapNodeGroup)
      .Field("mMapNodeObject", &BattleScene::mMapNodeObject)
      .Field("mTextPlayerNum", &BattleScene::mTextPlayerNum)
      .Field("mTextEnemyNum", &BattleScene::mTextEnemyNum)
      .Field("mTextChapterName", &BattleScene::mTextChapterName)
      .Field("mPrewarObject", &BattleScene::mPrewarObject)
      .Field("mPositionRoot", &BattleScene::mPositionRoot)
      .Field("mPlayerBattlePositionGroupComponent", &BattleScene::mPlayerBattlePositionGroupComponent)
      .Field("mEnemyBattlePositionGroupComponent", &BattleScene::mEnemyBattlePositionGroupComponent)
      .Field("mFightNumObject", &BattleScene::mFightNumObject)
      .Field("mTextPlayerFightNum", &BattleScene::mTextPlayerFightNum)
      .Field("mTextEnemyFightNum", &BattleScene::mTextEnemyFightNum)
      .Field("mTextFormation", &BattleScene::mTextFormation)
      .Field("mNormalObj", &BattleScene::mNormalObj)
      .Field("mNormalLimitImgs", &BattleScene::mNormalLimitImgs)
      .Field("mHeroObj", &BattleScene::mHeroObj)
      .Field("mHeroLimitImgs", &BattleScene::mHeroLimitImgs)
      .Field("mBossDataObject", &BattleScene::mBossDataObject)
      .Field("mImageBossHead", &BattleScene::mImageBossHead)
      .Field("mImageBossHpValue1", &BattleScene::mImageBossHpValue1)
      .Field("mImageBossHpValue2", &BattleScene::mImageBossHpValue2)
      .Field("mTextBossName", &BattleScene::mTextBossName)
      .Field("mTextBossHp", &BattleScene::mTextBossHp)
      .Field("mTextTimeNum", &BattleScene::mTextTimeNum)
      .Field("mObjectTimeNum", &BattleScene::mObjectTimeNum)
      .Field("mTextDamageState", &BattleScene::mTextDamageState)
      .Field("mSkeletonMecanimBox", &BattleScene::mSkeletonMecanimBox)
      .Field("mChangeHpValueNeedTime", &BattleScene::mChangeHpValueNeedTime)
      .Field("mBattleSpeedBaseObject", &BattleScene::mBattleSpeedBaseObject)
      .Field("mBattleSpeedObject1", &BattleScene::mBattleSpeedObject1)
      .Field("mBattleSpeedObject2", &BattleScene::mBattleSpeedObject2)
      .Field("mBattleSpeedObject3", &BattleScene::mBattleSpeedObject3)
      .Field("mImageSpeedLock", &BattleScene::mImageSpeedLock)
      .Field("mBattleAutoObject", &BattleScene::mBattleAutoObject)
      .Field("mBattleAutoOpenObject", &BattleScene::mBattleAutoOpenObject)
      .Field("mImageAutoLock", &BattleScene::mImageAutoLock)
      .Field("mBattleExitObject", &BattleScene::mBattleExitObject)
      .Field("mGuideMoveLineObject", &BattleScene::mGuideMoveLineObject)
      .Field("mGmSkipBattleObject", &BattleScene::mGmSkipBattleObject)
      .Field("mGmDpsObject", &BattleScene::mGmDpsObject)
      .Field("mSupportSkillGroupObject", &BattleScene::mSupportSkillGroupObject)
      .Field("mSupportTargetObject", &BattleScene::mSupportTargetObject)
      .Field("mHudRootObject", &BattleScene::mHudRootObject)
      .Method("OnClick", &BattleScene::OnClick)
      .Method("StartGuideEvent", &BattleScene::StartGuideEvent)
      .Method("EndGuideEvent", &BattleScene::EndGuideEvent);
}

// Builds the scene from its template. The scene argument is unnamed because nothing here reads it.
void BuildBattleScene(engine::Scene&) {
  // Must come before the load and Instantiate, since the template refers to its components by
  // registered name.
  RegisterBattleTypes();
  const std::string path = std::string(BattleScene::kTemplatePath) + std::string(Constant::TemplateExtension);
  auto t = engine::AssetCatalogue::Instance().Load<engine::Template>(path);
  // A failed load is logged and ends the build, leaving neither a battle object nor a guide driver
  // behind.
  if (!t) {
    engine::Log::Error("BattleScene: no template at " + path);
    return;
  }
  // No parent is given, so the template's root hangs under no other object.
  t->Instantiate(nullptr);
  // Placed last, once the battle objects exist.
  PlaceGuideDriver();
}

}  // namespace game
