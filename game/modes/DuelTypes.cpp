// Template types of the duel and PK scenes.
#include "engine/assets/Registry.hpp"
#include "game/modes/DuelScene.hpp"
#include "game/modes/ModesTypes.hpp"
#include "game/modes/PkScene.hpp"

namespace game {

namespace {

// The fields both scene controllers read from their templates.
template <class Scene>
engine::ComponentRegistry::Builder<Scene>& SharedFields(engine::ComponentRegistry::Builder<Scene>& b) {
  // The shared members are declared in DuelSceneBase or above, so &Scene::member has the base
  // class in its type; AsSceneMember turns it into a pointer to a member of the concrete scene,
  // which the builder wants. The strings are the names the templates use, so renaming one here
  // means changing the templates too.
  return BattleViewFields(b)
      .Field("mPlayerPosObject", AsSceneMember<Scene>(&Scene::mPlayerPosObject))
      .Field("mEnemyPosObject", AsSceneMember<Scene>(&Scene::mEnemyPosObject))
      .Field("mImagePlayerHpValue1", AsSceneMember<Scene>(&Scene::mImagePlayerHpValue1))
      .Field("mImagePlayerHpValue2", AsSceneMember<Scene>(&Scene::mImagePlayerHpValue2))
      .Field("mTextPlayerName", AsSceneMember<Scene>(&Scene::mTextPlayerName))
      .Field("mImageEnemyHpValue1", AsSceneMember<Scene>(&Scene::mImageEnemyHpValue1))
      .Field("mImageEnemyHpValue2", AsSceneMember<Scene>(&Scene::mImageEnemyHpValue2))
      .Field("mTextEnemyName", AsSceneMember<Scene>(&Scene::mTextEnemyName))
      .Field("mGmToolObject", AsSceneMember<Scene>(&Scene::mGmToolObject))
      .Method("OnClick", &Scene::OnClick)
      .Method("StartGuideEvent", &Scene::StartGuideEvent)
      .Method("EndGuideEvent", &Scene::EndGuideEvent);
}

}  // namespace

// Reached both from RegisterModesTypes and from each scene built by BuildDuelSceneFromTemplate;
// the flag makes later calls return without registering a type twice.
void RegisterDuelTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  using engine::ComponentRegistry;
  // Kept in a named variable because SharedFields takes a non-const reference, which a temporary
  // cannot bind to. It returns that same builder, so the mode's own fields chain on.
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
  // Shares nothing with the scene controllers, so it is registered without SharedFields.
  ComponentRegistry::Register<DuelDragPad>("DuelDragPad")
      .Field("mDeulScene", &DuelDragPad::mDeulScene)
      .Field("mKnob", &DuelDragPad::mKnob)
      .Field("mKnobRange", &DuelDragPad::mKnobRange);
  auto pk = ComponentRegistry::Register<PkScene>("PkScene");
  // mFightTimer is a template field, so a template can replace the 2 seconds set in the class.
  // mIsFightStarted is not listed and starts out false.
  SharedFields(pk)
      .Field("mButtonFightObject", &PkScene::mButtonFightObject)
      .Field("mFightTimer", &PkScene::mFightTimer)
      .Field("mLeftBranchObject", &PkScene::mLeftBranchObject)
      .Field("mRightBranchObject", &PkScene::mRightBranchObject);
}

}  // namespace game
