// Template types of the duel and PK scenes.
#include "engine/assets/Registry.hpp"
#include "game/modes/DuelScene.hpp"
#include "game/modes/ModesTypes.hpp"
#include "game/modes/PkScene.hpp"

namespace game {

namespace {

// A member of the shared base as a member of the scene class, which the registry's builder wants.
template <class Scene, class F, class Base>
F Scene::*As(F Base::*member) {
  return static_cast<F Scene::*>(member);
}

// The fields both scene controllers read from their templates.
template <class Scene>
engine::ComponentRegistry::Builder<Scene>& SharedFields(engine::ComponentRegistry::Builder<Scene>& b) {
  return b.Field("mBattleShakeRootObject", As<Scene>(&Scene::mBattleShakeRootObject))
      .Field("mBattleRootObject", As<Scene>(&Scene::mBattleRootObject))
      .Field("mBattleCamera", As<Scene>(&Scene::mBattleCamera))
      .Field("mBattleCameraControll", As<Scene>(&Scene::mBattleCameraControll))
      .Field("mBattleCameraSpeed", As<Scene>(&Scene::mBattleCameraSpeed))
      .Field("mDefaultCameraOrthographicSize", As<Scene>(&Scene::mDefaultCameraOrthographicSize))
      .Field("mBgUpBoundaryObject", As<Scene>(&Scene::mBgUpBoundaryObject))
      .Field("mBgDownBoundaryObject", As<Scene>(&Scene::mBgDownBoundaryObject))
      .Field("mBgLeftBoundaryObject", As<Scene>(&Scene::mBgLeftBoundaryObject))
      .Field("mBgRightBoundaryObject", As<Scene>(&Scene::mBgRightBoundaryObject))
      .Field("mPlayerPosObject", As<Scene>(&Scene::mPlayerPosObject))
      .Field("mEnemyPosObject", As<Scene>(&Scene::mEnemyPosObject))
      .Field("mImagePlayerHpValue1", As<Scene>(&Scene::mImagePlayerHpValue1))
      .Field("mImagePlayerHpValue2", As<Scene>(&Scene::mImagePlayerHpValue2))
      .Field("mTextPlayerName", As<Scene>(&Scene::mTextPlayerName))
      .Field("mImageEnemyHpValue1", As<Scene>(&Scene::mImageEnemyHpValue1))
      .Field("mImageEnemyHpValue2", As<Scene>(&Scene::mImageEnemyHpValue2))
      .Field("mTextEnemyName", As<Scene>(&Scene::mTextEnemyName))
      .Field("mGmToolObject", As<Scene>(&Scene::mGmToolObject))
      .Method("OnClick", &Scene::OnClick)
      .Method("StartGuideEvent", &Scene::StartGuideEvent)
      .Method("EndGuideEvent", &Scene::EndGuideEvent);
}

}  // namespace

void RegisterDuelTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  using engine::ComponentRegistry;
  auto duel = ComponentRegistry::Register<DeulScene>("DeulScene");
  SharedFields(duel)
      .Field("mImageNormalAttackIcon", &DeulScene::mImageNormalAttackIcon)
      .Field("mImageNormalAttackCd", &DeulScene::mImageNormalAttackCd)
      .Field("mTextNormalAttackCd", &DeulScene::mTextNormalAttackCd)
      .Field("mImageSkillIcon", &DeulScene::mImageSkillIcon)
      .Field("mImageSkillCd", &DeulScene::mImageSkillCd)
      .Field("mTextSkillCd", &DeulScene::mTextSkillCd)
      .Field("mBattleAutoOpenObject", &DeulScene::mBattleAutoOpenObject)
      .Field("mBattleAutoingObject", &DeulScene::mBattleAutoingObject)
      .Field("mPlayerControllObject", &DeulScene::mPlayerControllObject)
      .Field("mTextTitle", &DeulScene::mTextTitle)
      .Field("mGuideStepsObject", &DeulScene::mGuideStepsObject);
  ComponentRegistry::Register<DuelDragPad>("DuelDragPad")
      .Field("mDeulScene", &DuelDragPad::mDeulScene)
      .Field("mKnob", &DuelDragPad::mKnob)
      .Field("mKnobRange", &DuelDragPad::mKnobRange);
  auto pk = ComponentRegistry::Register<PkScene>("PkScene");
  SharedFields(pk)
      .Field("mButtonFightObject", &PkScene::mButtonFightObject)
      .Field("mFightTimer", &PkScene::mFightTimer)
      .Field("mLeftBranchObject", &PkScene::mLeftBranchObject)
      .Field("mRightBranchObject", &PkScene::mRightBranchObject);
}

}  // namespace game
