/*
 * Builds the HUD from its template and passes the scene's calls on to the ace and support buttons.
 * Awake collects the buttons into two lists of Refs, and the other methods walk these lists,
 * skipping buttons that are gone. Awake must therefore have run before anything is bound or
 * stepped.
 */
#include "game/battle/BattleHud.hpp"

#include "engine/assets/AssetCatalogue.hpp"
#include "engine/assets/Template.hpp"
#include "engine/core/Transform.hpp"
#include "game/battle/BattleHudTypes.hpp"
#include "game/battle/BattleShowInfoManager.hpp"
#include "game/battle/BattleSkillButtons.hpp"
#include "game/battlefield/BattleManager.hpp"
#include "game/battlefield/BattleUnitObjectData.hpp"
#include "game/core/Log.hpp"

namespace game {

void BattleHud::Awake() {
  mBattleSuperSkillComponentList.clear();
  mBattleSupportSkillComponentList.clear();
  for (auto* b : gameObject()->GetComponentsInChildren<BattleSuperSkillComponent>(true))
    mBattleSuperSkillComponentList.emplace_back(b);
  for (auto* b : gameObject()->GetComponentsInChildren<BattleSupportSkillComponent>(true))
    mBattleSupportSkillComponentList.emplace_back(b);
  // Sized once for all ace buttons, so filling it when a unit is bound need not allocate.
  aceScratch_.reserve(mBattleSuperSkillComponentList.size());
}

BattleHud* BattleHud::Create(engine::Transform* parent, engine::GameObject* supportTarget) {
  // The template names this library's types; registering here spares the boot a call.
  RegisterBattleHudTypes();
  auto tpl = engine::AssetCatalogue::Instance().Load<engine::Template>(kTemplatePath);
  if (!tpl) {
    Log::Error(std::string("no battle HUD template at ") + kTemplatePath);
    return nullptr;
  }
  engine::GameObject* root = tpl->Instantiate(parent);
  auto* hud = root->GetComponent<BattleHud>();
  if (!hud) hud = root->AddComponent<BattleHud>();
  // Relies on Awake having filled the list while the template was instantiated or the component
  // added; with an empty list no button would get the marker.
  for (auto& b : hud->mBattleSupportSkillComponentList)
    if (BattleSupportSkillComponent* button = b.get()) button->mSupportTargetObject = supportTarget;
  return hud;
}

BattleShowInfoManager* BattleHud::ShowInfo() const { return gameObject()->GetComponent<BattleShowInfoManager>(); }

void BattleHud::BindAceButtons(const BattleObjectList& objects) {
  // Every button is freed before the first is bound, so units of an earlier call do not hold
  // places that BindFirstFree should hand out.
  for (auto& b : mBattleSuperSkillComponentList)
    if (BattleSuperSkillComponent* button = b.get()) button->Unbind();
  for (auto& data : objects) {
    auto unit = std::dynamic_pointer_cast<BattleUnitObjectData>(data);
    // Units beyond the number of buttons are left without one: the result of AddSuperSkillControll
    // is not looked at here.
    if (!unit || !unit->mIsActive || unit->mBaseType != BattleBaseObjectType::UNIT ||
        unit->mCampType != BattleObjectCampType::PLAYER || !unit->mAceSkill)
      continue;
    AddSuperSkillControll(unit);
  }
}

bool BattleHud::AddSuperSkillControll(const std::shared_ptr<BattleUnitObjectData>& data) {
  // Refilled on each call because it holds raw pointers, which are good only for the moment; a
  // button that is gone enters as null.
  aceScratch_.clear();
  for (auto& b : mBattleSuperSkillComponentList) aceScratch_.push_back(b.get());
  return BattleSuperSkillComponent::BindFirstFree(aceScratch_, data);
}

void BattleHud::InitSupportButtons() {
  for (auto& b : mBattleSupportSkillComponentList)
    if (BattleSupportSkillComponent* button = b.get()) button->Init();
}

void BattleHud::BattleUpdate(float time) {
  for (auto& b : mBattleSuperSkillComponentList)
    if (BattleSuperSkillComponent* button = b.get()) button->BattleUpdate(time);
  // Ace buttons are stepped before this check, so a battle without a support unit holds back only
  // the support buttons.
  if (BattleManager::Instance()->mBattlePlayerSupportUnitData.expired()) return;
  for (auto& b : mBattleSupportSkillComponentList)
    if (BattleSupportSkillComponent* button = b.get()) button->BattleUpdate(time);
}

// Steps the button without asking for a support unit, unlike BattleUpdate.
void BattleHud::StepFirstSupportButton(float time) {
  if (!mBattleSupportSkillComponentList.empty())
    if (BattleSupportSkillComponent* button = mBattleSupportSkillComponentList.front().get()) button->BattleUpdate(time);
}

void BattleHud::SetFirstSupportTip(bool on) {
  if (!mBattleSupportSkillComponentList.empty())
    if (BattleSupportSkillComponent* button = mBattleSupportSkillComponentList.front().get())
      button->SetTipObjectActive(on);
}

}  // namespace game
