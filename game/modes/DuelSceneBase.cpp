/*
 * Gives the one-to-one fight controllers their common steps: placing a fighter's view, standing it
 * at an anchor, drawing the HP bars and answering the developer buttons. PkScene runs StartCommon
 * first, then ReadBattleData, takes a fighter through PlaceView, StandAt and DressFighter, and
 * calls FinishStart at the end of Start; OpenFight follows later, when the blows begin.
 * mPlayerData and mEnemyData link the two halves: a controller sets them once a fighter is ready,
 * and the per-frame bars stay untouched until both are there.
 */
#include "game/modes/DuelSceneBase.hpp"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetCatalogue.hpp"
#include "engine/core/Input.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Transform.hpp"
#include "game/battle/BattleScene.hpp"
#include "game/battlefield/BattleEffectObjectData.hpp"
#include "game/battlefield/BattlePosition.hpp"
#include "game/battlefield/EventData.hpp"
#include "game/battlefield/SkillDataObject.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/Constant.hpp"
#include "game/core/GameSettings.hpp"
#include "game/core/MessageManager.hpp"
#include "game/core/ResourceManager.hpp"
#include "game/core/SceneHelper.hpp"
#include "game/model/UserModel.hpp"
#include "game/modes/ModesTypes.hpp"
#include "game/ui/DialogManager.hpp"
#include "game/ui/GuidePlacement.hpp"

namespace game {

void DuelSceneBase::OnDestroy() { ReleaseView(Manager()); }

void DuelSceneBase::StartCommon() {
  ResetView();
  if (engine::GameObject* gm = mGmToolObject.get()) {
    const GameSettings* settings = GameSettings::Instance();
    // With no settings object the buttons are hidden, not left as the template has them.
    gm->SetActive(settings && settings->GM_TOOL_ENBALE);
  }
}

void DuelSceneBase::FinishStart() {
  // Fighter routines may still be waiting for their prefabs here, so per-frame code has to cope
  // with a fighter that is not there yet, as UpdateHpBars does.
  mIsInitFinish = true;
  if (AudioManager::Instance) AudioManager::Instance->PlayBgMusic(Sound("BattleBgm"), true, 0.5f);
}

void DuelSceneBase::OpenFight() {
  if (AudioManager::Instance) AudioManager::Instance->PlaySound(Sound("BattleStart"), true, 1);
  RaiseBattleStart();
  // Held in a local because the effect call takes its address.
  const engine::Vec3 banner = FightBannerPlace();
  CreateEffectUnit("FightStart", 0, 1, &banner);
}

void BuildDuelSceneFromTemplate(const char* templatePath, const std::string& owner) {
  // The registry has to know the component types before the template that names them is loaded and
  // instantiated.
  RegisterBattleTypes();
  RegisterDuelTypes();
  const std::string path = std::string(templatePath) + std::string(Constant::TemplateExtension);
  auto t = engine::AssetCatalogue::Instance().Load<engine::Template>(path);
  if (!t) {
    // A missing template leaves the scene empty: nothing is instantiated and no guide driver is
    // placed.
    engine::Log::Error(owner + ": no template at " + path);
    return;
  }
  t->Instantiate(nullptr);
  PlaceGuideDriver();
}

void DuelSceneBase::ReadBattleData() {
  // Dropped first, so that no record of an earlier battle outlives the read.
  mCurBattleChapterData = nullptr;
  BattleViewBase::ReadBattleData(gameObject()->name);
}

// Fills two bars per fighter: the live one from the HP itself, the delayed one from the HP the
// view is currently painting. With 30 HP of 120 and a painted value of 60, the live bar stands at
// 0.25 and the delayed one at 0.5.
void DuelSceneBase::UpdateHpBars() {
  if (!mPlayerData || !mEnemyData) return;
  auto paint = [](const std::shared_ptr<BattleUnitObjectData>& unit, const engine::Ref<engine::Image>& delayed,
                  const engine::Ref<engine::Image>& live) {
    const float max = unit->AttributeComponent().GetAbilityByType(AttributeType::MaxHp);
    // Guards the divisions below; the bars then keep their last fill.
    if (max <= 0) return;
    const float hp = unit->AttributeComponent().GetAbilityByType(AttributeType::Hp);
    if (engine::Image* i = live.get()) i->SetFillAmount(hp / max);
    // Without a view of the expected type the delayed bar shows the same value as the live one.
    float painted = hp;
    if (auto view = unit->BattleBaseObjectUnit())
      if (auto* v = dynamic_cast<BattleBaseObjectUnit*>(view.get())) painted = v->mCurPaintHp;
    if (engine::Image* i = delayed.get()) i->SetFillAmount(painted / max);
  };
  // The images ending in 1 are the delayed bars, those ending in 2 the live ones; swapping them
  // would make the HP loss show late on the wrong bar.
  paint(mPlayerData, mImagePlayerHpValue1, mImagePlayerHpValue2);
  paint(mEnemyData, mImageEnemyHpValue1, mImageEnemyHpValue2);
}

std::shared_ptr<ParamMap> DuelSceneBase::SkipResultParameters() const {
  // The skip names the player's current chapter, not the duel's.
  return BattleManagerBase::ChapterEndParameters(true, mCurBattleChapterData.get(),
                                                 UserModel::Instance() ? UserModel::Instance()->mChapterID : 0);
}

// True means the name was recognised, not that something happened: "Skip" without the GM tools
// does nothing and still returns true.
bool DuelSceneBase::OnCommonClick(const std::string& name) {
  BattleManagerBase* m = Manager();
  if (name == "Exit") {
    // The click itself only asks; the message and the change of scene wait for the dialog's
    // callback.
    DialogManager::AddPopDialog(
        "是否退出战斗？",
        [] {
          MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_CLOSE_BATTLEMANTISMSG);
          SceneHelper::LoadSceneAsync(std::string(Constant::MainScene), nullptr, true);
        },
        nullptr);
  } else if (name == "Formation") {
    mBattleTargetCameraPos = {0, m->GetCurMovePos(), 0};
    DialogManager::CreateDialogOrTip(Constant::ChapterMantisDialog);
  } else if (name == "Skip") {
    // Checked here as well as in StartCommon, so the result dialog does not depend on the button
    // being hidden.
    const GameSettings* settings = GameSettings::Instance();
    if (settings && settings->GM_TOOL_ENBALE)
      DialogManager::CreateDialogOrTip(Constant::ChapterEndDialog, SkipResultParameters());
  } else if (name == "Reset") {
    ReloadBattle();
  } else if (name == "Test") {
    LogRandomRoad();
  } else {
    return false;
  }
  return true;
}

// Binds a pooled object to a new view. Callers test view alone: it is created after obj is known
// to exist, so a non-null view implies a non-null obj.
DuelSceneBase::Placed DuelSceneBase::PlaceView(const std::shared_ptr<BattleUnitObjectData>& model,
                                               const std::shared_ptr<ObjectPoolData>& pooled, float scale) {
  Placed out;
  out.obj = pooled ? pooled->Object() : nullptr;
  if (!out.obj) return out;
  if (engine::GameObject* root = mBattleRootObject.get()) out.obj->transform()->SetParent(root->transform(), false);
  // Set after parenting, since a local scale counts relative to the battle root.
  out.obj->transform()->SetLocalScale({scale, scale, scale});
  out.view = std::make_shared<BattleBaseObjectUnit>();
  out.view->Init(model, out.obj, 0);
  return out;
}

void DuelSceneBase::StandAt(BattleBaseObjectUnit& view, const std::shared_ptr<BattleUnitObjectData>& model,
                            const engine::Ref<engine::GameObject>& anchor, bool faceRight) {
  // Without an anchor the model keeps its place, but the facing below is still set.
  if (engine::GameObject* a = anchor.get()) {
    const engine::Vec3 at = a->transform()->position();
    model->SetPos(at.x, at.y, model->mPos.z);
  }
  model->mCurDirection = faceRight ? BattleObjectDirectionType::RIGHT : BattleObjectDirectionType::LEFT;
  // Comes last, so that the view follows the position just written to the model.
  view.UpdatePos(0);
}

// Readies a placed view for a fight whose HP is drawn by the scene's own bars. A view without a
// config skips the drag binding and still gets the rest.
void DuelSceneBase::DressFighter(BattleBaseObjectUnit& view, const std::shared_ptr<BattleUnitObjectData>& model,
                                 bool hideCareer) {
  BattleUnitConfig* config = view.mBattleUnitConfig.get();
  if (config)
    if (BattlePositionControllComponent* drag = config->mBattlePositionControllComponent.get())
      drag->mBattleUnitObjectData = model;
  // The breeding ground's drag handle stays off in a fight.
  if (engine::GameObject* obj = view.mObj.get())
    if (engine::Transform* ground = obj->transform()->Find("Drag")) ground->gameObject()->SetActive(false);
  // One-way: false leaves the career mark as it is and does not switch it on.
  if (hideCareer) view.SetUnitTypePaint(false);
  view.SetNeedPaintHp(false);
}

// Replaces a speed-driven attack rhythm with a fixed one: mCooldownTime is the wait before the
// next blow, mCooldownValue the wait after it. A firstIn of 1 gives blows at 1, 3 and 5 seconds. A
// model without a base attack skill just loses its attack speed.
void DuelSceneBase::PaceBaseAttack(BattleUnitObjectData& model, float firstIn) {
  model.AttributeComponent().SetAbilityByType(AttributeType::AttackSpeed, 0);
  if (model.mBaseAttackSkill) {
    model.mBaseAttackSkill->mCooldownTime = firstIn;
    model.mBaseAttackSkill->mCooldownValue = 2;
  }
}

void DuelSceneBase::MarkBoss(BattleUnitObjectData& model, const std::string& mod, const std::string& name) {
  model.mUnitMod = mod;
  model.mUnitName = name;
  model.mIsBoss = true;
}

}  // namespace game
