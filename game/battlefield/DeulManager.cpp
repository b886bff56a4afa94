/*
 * Starts the one-to-one duel and steps it frame by frame. OpenPkScene checks that the scene
 * exists, flags the run as a duel and starts the load with the fight's set-up and the skill assets
 * to preload. BattleUpdate does nothing until Init has run; it then hands the start phase to its
 * own handler, and afterwards watches for the end while stepping executions and objects.
 */
#include "game/battlefield/DeulManager.hpp"

#include "engine/core/Scene.hpp"
#include "game/battlefield/ManagerSlot.hpp"
#include "game/battlefield/SkillDataObject.hpp"
#include "game/core/Constant.hpp"
#include "game/core/Log.hpp"
#include "game/core/SceneHelper.hpp"
#include "game/model/BattleData.hpp"
#include "game/model/RunningManager.hpp"
#include "game/staticdata/StaticDataInterface.hpp"
#include "game/staticdata/StaticSkill.hpp"
#include "game/staticdata/StaticTalent.hpp"
#include "game/ui/DialogManager.hpp"

namespace game {
DeulManager* DeulManager::Instance() { return ManagerSlot<DeulManager>().get(); }
// Destroys the previous manager, so a pointer taken from Instance before this call must not be
// used afterwards.
void DeulManager::ResetInstance() { ManagerSlot<DeulManager>() = std::make_unique<DeulManager>(); }

void DeulManager::Init() {
  InitCommon();
  mIsInitFinish = true;
}

void DeulManager::BattleUpdate(float time) {
  if (!mIsInitFinish) return;
  if (mBattleState == BattleState::BATTLE_START) {
    // The start phase returns right after this, so no end check runs and this method steps neither
    // executions nor objects yet.
    UpdateBattleStart(time);
    return;
  }
  // The end waits 2 battle seconds for its dialog; the fighters keep being stepped meanwhile.
  if (mBattleState == BattleState::BATTLE_OVER) UpdateResultDelay(mBattleOverTimer, time);
  else if (CheckBattleEnd()) mBattleOverTimer = 0;
  UpdateBattlefieldExecutionList(time);
  StepObjects(time);
}

std::vector<std::string> DeulManager::DeulPreloadList() {
  // The fighters take their base, duel and picked skills from the cache: each must be loaded
  // before the scene sets them up.
  std::vector<std::string> list;
  for (const char* id : {"NormalAttack", "NormalAttack2", "CommonShoot", "NormalAttack_1v1", "DeulNormalAttack1",
                         "DeulNormalAttack2", "DeulNormalAttack3", "DeulNormalAttack4", "DeulHamaNormalAttack1",
                         "DeulHamaNormalAttack2", "DeulSheNormalAttack1", "DeulSheNormalAttack2",
                         "DeulQuquNormalAttack1", "DeulQuquNormalAttack2", "DeulCockNormalAttack1",
                         "DeulCockNormalAttack2", "CommonShoot8", "CommonShoot9", "CommonShoot10", "DeulSkill1"})
    list.push_back(SkillDataObject::AssetPath(id));
  // An empty string or "0" stands for no skill asset, so neither is turned into a path.
  for (const auto* talent : StaticDataInterface::Talent.GetAllTalent())
    if (!talent->SkillConfig.empty() && talent->SkillConfig != "0")
      list.push_back(SkillDataObject::AssetPath(talent->SkillConfig));
  for (const auto* skill : StaticDataInterface::Skill.GetAllSkill())
    if (!skill->Profiles.empty() && skill->Profiles != "0") list.push_back(SkillDataObject::AssetPath(skill->Profiles));
  // Repeats are kept: an id found in both tables, or in the fixed list too, appears more than
  // once.
  return list;
}

bool DeulManager::OpenPkScene(std::shared_ptr<BattleChapterData> battleData) {
  const std::string scene(Constant::DeulScene);
  // The loader would only log a failed load and leave the player without a word.
  if (!engine::SceneManager::HasScene(scene)) {
    Log::Error("DeulManager: scene " + scene + " is not registered; the duel cannot start");
    DialogManager::AddTipDialog("对战暂未开放");
    return false;
  }
  // Both flags are set before the load starts, and only once the scene is known to exist, so a
  // refused duel leaves them untouched.
  if (RunningManager::Instance) {
    RunningManager::Instance->IsDeulFight = true;
    RunningManager::Instance->IsPkFight = false;
  }
  auto parameters = std::make_shared<ParamMap>();
  (*parameters)["battleData"] = std::move(battleData);
  return SceneHelper::LoadSceneAsync(scene, parameters, false, DeulPreloadList());
}

}  // namespace game
