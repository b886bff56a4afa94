/*
 * Runs the one-to-one fight frame by frame and starts it by loading its scene. BattleUpdate does
 * nothing until Init has run, then branches on the battle state: the start phase has its own
 * update, a running fight holds both units at their anchors, and a finished one counts time
 * towards the result. The scene port supplies units and anchors and may be absent, so its uses
 * here are guarded.
 */
#include "game/battlefield/PkManager.hpp"

#include "engine/core/Scene.hpp"
#include "engine/core/Transform.hpp"
#include "game/battlefield/ManagerSlot.hpp"
#include "game/battlefield/SkillDataObject.hpp"
#include "game/core/Constant.hpp"
#include "game/core/Log.hpp"
#include "game/core/SceneHelper.hpp"
#include "game/model/BattleData.hpp"
#include "game/model/RunningManager.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticTalent.hpp"
#include "game/ui/DialogManager.hpp"

namespace game {
PkManager* PkManager::Instance() { return ManagerSlot<PkManager>().get(); }
// Assigning the slot destroys the previous manager, so a pointer taken earlier from Instance()
// must not be kept across this call.
void PkManager::ResetInstance() { ManagerSlot<PkManager>() = std::make_unique<PkManager>(); }

void PkManager::Init() {
  InitCommon();
  mIsAutoFight = false;
  // Opens the gate that BattleUpdate tests, so it comes after the rest of the set-up.
  mIsInitFinish = true;
}

void PkManager::BattleUpdate(float time) {
  if (!mIsInitFinish) return;
  if (mBattleState == BattleState::BATTLE_START) {
    // The start phase returns here, so neither the execution list nor the objects are stepped by
    // this function during it.
    UpdateBattleStart(time);
    return;
  }
  BattleScenePort* scene = mScene.get();
  auto player = scene ? scene->PlayerData() : nullptr;
  auto enemy = scene ? scene->EnemyData() : nullptr;
  if (mBattleState == BattleState::BATTLE_OVER) {
    mBattleOverTimer += time;
    // The fallen slide off their branches, also after the dialog has opened.
    for (const auto& unit : {player, enemy})
      if (unit && unit->mIsDead) unit->SetPos(unit->mPos.x, unit->mPos.y - 20 * time, unit->mPos.z);
    UpdateResultDelay(mBattleOverTimer, 0);
  } else {
    // Held at the branch anchors: this undoes whatever the fighters' own steps moved last frame.
    auto pin = [](const std::shared_ptr<BattleUnitObjectData>& unit, engine::GameObject* anchor) {
      if (!unit || !anchor) return;
      const engine::Vec3 at = anchor->transform()->position();
      // Only x and y come from the anchor; the unit keeps its own z.
      unit->SetPos(at.x, at.y, unit->mPos.z);
    };
    pin(player, scene ? scene->PlayerPosObject() : nullptr);
    pin(enemy, scene ? scene->EnemyPosObject() : nullptr);
    // Zeroed on the frame the end is detected, so the count in the over branch starts from this
    // fight's end.
    if (CheckBattleEnd()) mBattleOverTimer = 0;
  }
  UpdateBattlefieldExecutionList(time);
  StepObjects(time);
}

std::shared_ptr<BattleUnitObjectData> PkManager::CreateEnemyUnitByConfig(const ParamMap& config) {
  auto unit = CreateEnemyDataByConfig(config);
  if (unit)
    if (BattleScenePort* scene = mScene.get()) scene->AddEnemyUnitByData(unit);
  return nullptr;
}

void PkManager::CreateEnemyUnit() {
  auto unit = CreateEnemyData();
  if (BattleScenePort* scene = mScene.get()) scene->AddEnemyUnitByData(unit);
}

std::vector<std::string> PkManager::PkPreloadList() {
  std::vector<std::string> list;
  for (const char* id : {"NormalAttack", "NormalAttack2", "CommonShoot", "NormalAttack_1v1"})
    list.push_back(SkillDataObject::AssetPath(id));
  for (const auto* talent : StaticDataInterface::Talent.GetAllTalent())
    if (!talent->SkillConfig.empty() && talent->SkillConfig != "0")
      list.push_back(SkillDataObject::AssetPath(talent->SkillConfig));
  return list;
}

bool PkManager::OpenPkScene(std::shared_ptr<BattleChapterData> battleData) {
  const std::string scene(Constant::PkScene);
  // Checked before the PK flag is set, so a refused start leaves RunningManager as it was.
  if (!engine::SceneManager::HasScene(scene)) {
    Log::Error("PkManager: scene " + scene + " is not registered; the PK cannot start");
    DialogManager::AddTipDialog("对战暂未开放");
    return false;
  }
  if (RunningManager::Instance) RunningManager::Instance->IsPkFight = true;
  auto parameters = std::make_shared<ParamMap>();
  (*parameters)["battleData"] = std::move(battleData);
  return SceneHelper::LoadSceneAsync(scene, parameters, false, PkPreloadList());
}

}  // namespace game
