/*
 * Runs a summon cast: it waits out the front phase, then plays the animation, summons and speaks
 * at their configured times. BattleUpdate drives the phases through StepPhases, and ExecuteUpdate
 * measures its delays with this class's own mSkillTimer. There is no closing phase: ExecuteUpdate
 * calls FinishExecution itself once the needed time is reached. Summon turns config entries into
 * units through the BattleManager and refuses in duel and PK fights.
 */
#include "game/battlefield/BattleCommonSummonExecution.hpp"

#include <string>

#include "engine/core/Log.hpp"
#include "game/battlefield/BattleManager.hpp"
#include "game/battlefield/BattleMode.hpp"
#include "game/battlefield/BattleUnitObjectData.hpp"
#include "game/battlefield/SkillConfig_CommonSummon.hpp"
#include "game/core/RandomHelper.hpp"

namespace game {

SkillConfig_CommonSummon* BattleCommonSummonExecution::Config() const {
  return dynamic_cast<SkillConfig_CommonSummon*>(mSkillConfig.get());
}

bool BattleCommonSummonExecution::IsAlreadyAttack(const std::shared_ptr<BattleBaseObjectData>& unit) const {
  if (!unit) return false;
  // Units are matched by UniqueKey, not by pointer. Entries whose unit is gone fail to lock and
  // are passed over, and a unit added twice does no harm.
  for (auto& w : mAlreadyAttackUnit)
    if (auto u = w.lock(); u && u->UniqueKey() == unit->UniqueKey()) return true;
  return false;
}

void BattleCommonSummonExecution::StartExecution() {
  BattleExecution::StartExecution();
  mBattleBaseSkillState = BattleBaseSkillState::BEHIND_SHAKE;
  mStateTimer = 0;
  // This class's own timer must be reset here, as every delay in ExecuteUpdate is counted from it.
  mSkillTimer = 0;
  engine::Log::Info("BattleSkillExecution StartExecution");
}

void BattleCommonSummonExecution::FinishExecution() {
  BattleExecution::FinishExecution();
  engine::Log::Info("BattleSkillExecution FinishExecution");
}

void BattleCommonSummonExecution::BattleUpdate(float time) {
  if (mIsFinish) return;
  auto* config = Config();
  if (!config) return;
  // The cast ends with its execution phase.
  StepPhases(time, config->mBehindShakeTime, 0, false, false);
}

void BattleCommonSummonExecution::ExecuteUpdate(float time) {
  auto* config = Config();
  auto creater = Creater();
  if (!config || !creater) return;
  mSkillTimer += time;
  if (!isAlreadySetAnim) {
    if (auto view = creater->BattleBaseObjectUnit()) view->SetCommonTrigger(config->mActionName);
    isAlreadySetAnim = true;
  }
  if (!mIsAlreadySummon && mSkillTimer >= config->mSummonDelayTime) {
    // Set before the call, so a summon refused in a duel or PK fight is not tried again each step.
    mIsAlreadySummon = true;
    Summon(*config);
  }
  if (!mIsAlreadyTalk && !config->mTalkString.empty() && mSkillTimer >= config->mTalkDelayTime) {
    mIsAlreadyTalk = true;
    if (auto view = creater->BattleBaseObjectUnit()) view->Talk(config->mTalkString, 0);
  }
  // Stays last: with a summon delay and a needed time both of 1, the step that reaches 1 summons
  // first and then ends the cast.
  if (mSkillTimer >= config->mNeedTime) FinishExecution();
}

void BattleCommonSummonExecution::Summon(SkillConfig_CommonSummon& config) {
  // The duel and PK managers build no view for a summoned unit.
  if (BattleMode::IsDeulFight() || BattleMode::IsPkFight()) {
    engine::Log::Info("Summon skipped: no summons in a duel or PK fight");
    return;
  }
  auto creater = Creater();
  auto* caster = dynamic_cast<BattleUnitObjectData*>(creater.get());
  if (!caster) return;
  auto* manager = BattleManager::Instance();
  auto summon = [&](const CommonSummonConfig& entry, const engine::Vec3& point) {
    manager->CreateEnemyUnitByConfig(ParamMap{{"ChapterValueScale", 1.0f},
                                              {"EnemyId", entry.mEnemyId},
                                              {"Position", point},
                                              {"Creater", caster->SharedUnit()}});
  };
  if (config.mIsRandomSummonMode) {
    // Random mode uses the first entry alone, mRandomSummonNum times. Points lie in a square
    // around the world origin, not the caster: a range of 5 gives x and y between -5 and 5.
    if (config.mSummons.empty() || !config.mSummons.front()) return;
    const float r = config.mRandomSummonRange;
    for (int i = 0; i < config.mRandomSummonNum; ++i) {
      const float x = RandomHelper::RandomRange(-r, r);
      const float y = RandomHelper::RandomRange(-r, r);
      summon(*config.mSummons.front(), engine::Vec3{x, y, 0});
    }
    return;
  }
  for (const auto& entry : config.mSummons) {
    if (!entry) continue;
    // With mIsSetPosByCreater the offsets are ignored and all entries share one point. Otherwise a
    // caster at (2, 1) with offsets (1, -0.5) places the unit at (3, 0.5).
    const engine::Vec3 point = config.mIsSetPosByCreater
                                   ? GetTargetPosOrCaster()
                                   : engine::Vec3{caster->mPos.x + entry->mOffsetX, caster->mPos.y + entry->mOffsetY, 0};
    summon(*entry, point);
  }
}

}  // namespace game
