// How a fighter behaves in the one-to-one duel: it walks only along x, chooses its moves by
// weight when nobody steers it, alternates two base attacks on its own timer, and is stunned and
// knocked back by hits.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "game/battlefield/BattleExecution.hpp"
#include "game/battlefield/BattleSkillData.hpp"
#include "game/battlefield/BattleSkillExecution.hpp"
#include "game/battlefield/BattleUnitObjectData.hpp"
#include "game/battlefield/DeulManager.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/RandomHelper.hpp"

namespace game {
namespace {
constexpr const char* kDeulAceSound = "Sound/bosszhan.mp3";
}  // namespace

// Clears both walk flags, because each of the two walking methods leaves its own one set.
void BattleUnitObjectData::StopDeulWalk() {
  if (auto view = BattleBaseObjectUnit()) {
    view->SetMoveStatus(false);
    view->SetCommonBool("MoveForward", false);
    view->SetCommonBool("MoveRetreat", false);
  }
}

// The order within a frame matters: choose an action, run down the attack timer, advance the stun,
// then walk or stand. The walk check therefore sees an action started or a stun ended in this same
// frame.
void BattleUnitObjectData::UpdateDeulBehaviour(float time) {
  const DeulManager& manager = *DeulManager::Instance();
  const bool enemy = mCampType == BattleObjectCampType::ENEMY;
  // While the guide runs, neither side chooses for itself and the enemy is held still. The
  // player's walk flags are left as they were set elsewhere.
  if (manager.mIsGuideStart) {
    if (enemy) {
      mIsDeulMove = false;
      mDeulMoveDir = 0;
    }
  } else if ((enemy || manager.mIsAutoFight) && !IsHaveExecuteAction()) {
    std::vector<std::string> actions;
    std::vector<int> weights;
    // With skill and base attack both ready the weights are 100, 100, 50 and 50, so each attack
    // has a chance of 1 in 3 and each walk 1 in 6. With neither ready it is an even choice between
    // the walks.
    if (mAceSkill && mAceSkill->mCooldownTime == 0) {
      actions.emplace_back("Skill");
      weights.push_back(100);
    }
    if (CanDeulBaseAttack()) {
      actions.emplace_back("NormalAttack");
      weights.push_back(100);
    }
    actions.insert(actions.end(), {"Forward", "Back"});
    weights.insert(weights.end(), {50, 50});
    mCurWantAction = RandomHelper::RandomItemByWeights(actions, weights);
    if (mIsWantMove) {
      // A running walk ends on its own timer; the choice drawn meanwhile is not used.
      mIsDeulMove = true;
      mIsWantMoveTimer -= time;
      if (mIsWantMoveTimer <= 0) {
        mIsWantMoveTimer = 0;
        mIsDeulMove = mIsWantMove = false;
      }
    } else if (mCurWantAction == "NormalAttack") {
      StartDeulBaseAttack(ParamMap{{"MoveDir", enemy ? 180.f : 0.f}});
    } else if (mCurWantAction == "Skill") {
      StartDeulSuperSkill();
    } else if (mCurWantAction == "Forward" || mCurWantAction == "Back") {
      // Only the walk is booked here; mIsDeulMove is raised by the branch above on the next frame.
      // Direction 0 is forward and 1 is retreat.
      mIsWantMove = true;
      mIsWantMoveTimer = RandomHelper::RandomRange(1.f, 2.f);
      mDeulMoveDir = mCurWantAction == "Forward" ? 0 : 1;
    }
  }
  if (mDeulBaseAttackTimer != 0) {
    mDeulBaseAttackTimer -= time;
    // Clamped to exactly 0 because CanDeulBaseAttack compares with 0; a small negative rest would
    // block the attack.
    if (mDeulBaseAttackTimer <= 0) mDeulBaseAttackTimer = 0;
  }
  if (mIsDeulOnhurt) UpdateDeulOnhurt(time);
  if (mIsDead || IsHaveExecuteAction() || mIsDeulOnhurt) {
    // Dropping the flag ends a steered walk until it is set again. An automatic walk keeps
    // mIsWantMove and resumes with its remaining time once no action or stun is in the way.
    mIsDeulMove = false;
    StopDeulWalk();
  } else if (mIsDeulMove) {
    if (mDeulMoveDir == 0) UpdateDeulMoveForward(time);
    else UpdateDeulMoveRetreat(time);
  } else {
    StopDeulWalk();
  }
}

void BattleUnitObjectData::UpdateDeulMoveForward(float time) {
  // Forward is +x for the player and -x for the enemy: at speed 3, a frame of 0.1 moves the player
  // by 0.3. Retreat uses the opposite signs.
  const float dx = (mCampType == BattleObjectCampType::PLAYER ? 1.f : -1.f) * GetMoveSpeed() * time;
  engine::Log::Info("UpdateDeulMoveForward 111 = " + std::to_string(dx) + "|" + std::to_string(0.f));
  ChangePosWithOutZ(dx, 0, 0);
  engine::Log::Info("UpdateDeulMoveForward 222 = " + std::to_string(mPos.x) + "|" + std::to_string(mPos.y));
  if (auto view = BattleBaseObjectUnit()) {
    view->SetMoveStatus(true);
    view->SetCommonBool("MoveForward", true);
    view->SetCommonBool("MoveRetreat", false);
  }
}

void BattleUnitObjectData::UpdateDeulMoveRetreat(float time) {
  const float dx = (mCampType == BattleObjectCampType::PLAYER ? -1.f : 1.f) * GetMoveSpeed() * time;
  ChangePosWithOutZ(dx, 0, 0);
  if (auto view = BattleBaseObjectUnit()) {
    view->SetMoveStatus(true);
    view->SetCommonBool("MoveForward", false);
    view->SetCommonBool("MoveRetreat", true);
  }
}

bool BattleUnitObjectData::CanDeulBaseAttack() const {
  return mDeulBaseAttackTimer == 0 && !mIsDead && !IsHaveExecuteAction() && !mIsDeulOnhurt;
}

bool BattleUnitObjectData::CanDeulMove() const { return !mIsDead && !IsHaveExecuteAction() && !mIsDeulOnhurt; }

// Readiness is not checked here, so callers ask CanDeulBaseAttack first. The timer restarts and
// the attacks alternate even when no skill or execution was available.
void BattleUnitObjectData::StartDeulBaseAttack(const ParamMap& parameters) {
  RaiseOn(*this, EventTriggerBaseType::Attack);
  if (SkillPtr skill = GetCurDeulBaseAttackSkill()) {
    skill->CoolDown();
    if (auto e = skill->CreateExecution()) {
      e->SetParameter(parameters);
      e->Creater(shared_from_this());
      StartNewAction(e);
    }
  }
  mDeulBaseAttackTimer = mDeulBaseAttackCd;
  // Swapped after the current skill has been used and before the icon is refreshed, so the icon is
  // redrawn with the next attack already selected.
  ChangeDeulBaseAttack();
  if (BattleScenePort* scene = DeulManager::Instance()->mScene.get()) scene->RefreshBaseAttackIcon();
}

void BattleUnitObjectData::StartDeulSuperSkill() {
  // Checked again here, so a call during the cooldown has no effect, not even the sound.
  if (!mAceSkill || mAceSkill->mCooldownTime != 0) return;
  if (AudioManager::Instance) AudioManager::Instance->PlaySound(kDeulAceSound, true, 1);
  if (auto view = BattleBaseObjectUnit()) view->SetMoveStatus(false);
  const float angle = mCampType == BattleObjectCampType::ENEMY ? 180.f : 0.f;
  ChangeDirectionByAngle(angle);
  mAceSkill->CoolDown();
  if (auto e = mAceSkill->CreateExecution()) {
    // Direction and caster are set before the action starts, since the bullets read both.
    e->SetParameter(ParamMap{{"MoveDir", angle}});
    e->Creater(shared_from_this());
    StartNewAction(e);
  }
}

void BattleUnitObjectData::StartDeulOnhurt(float beatBackDis, float hurtTimer) {
  // The hit interrupts a running action, which would otherwise go on through the stun.
  if (IsHaveExecuteAction()) mCurAction->FinishExecution();
  mIsDeulOnhurt = true;
  mDeulOnhurtTimer = 0;
  // The stun lasts one second longer than asked: a hurtTimer of 0.5 gives 1.5 seconds. Another hit
  // restarts the time and computes a new target from the current position.
  mDeulOnhurtNeedTimer = hurtTimer + 1;
  mDeulOnhurtMoveSpeed = 2;
  mIsDeulMoveFinish = false;
  const float away = mCampType == BattleObjectCampType::PLAYER ? -1.f : 1.f;
  // Half a unit is added to the push. A player at x 3 hit with beatBackDis 1 is sent to 1.5, which
  // takes 0.75 seconds at speed 2.
  float x = mPos.x + away * (beatBackDis + 0.5f);
  if (BattleScenePort* scene = DeulManager::Instance()->mScene.get()) {
    // The target, not the movement, is limited to the boundaries, so the slide itself needs no
    // further check. The player's boundary is the lower x and the enemy's the upper; without a
    // scene there is no limit.
    if (engine::GameObject* low = scene->PlayerBoundaryObject()) x = std::max(x, low->transform()->position().x);
    if (engine::GameObject* high = scene->EnemyBoundaryObject()) x = std::min(x, high->transform()->position().x);
  }
  mDeulOnhurtTarPos = {x, mPos.y, 0};
  if (auto view = BattleBaseObjectUnit()) view->SetCommonTrigger("Onhurt");
}

void BattleUnitObjectData::UpdateDeulOnhurt(float time) {
  if (!mIsDeulOnhurt) return;
  mDeulOnhurtTimer += time;
  // Time alone ends the stun, and a slide not finished by then is cut short. A push of 4 units
  // needs 2 seconds at speed 2, so a stun of 1.5 seconds covers only about 3 of them.
  if (mDeulOnhurtTimer >= mDeulOnhurtNeedTimer) {
    mIsDeulOnhurt = false;
    mDeulOnhurtTimer = 0;
  }
  if (mIsDeulMoveFinish) return;
  const float dir = mDeulOnhurtTarPos.x >= mPos.x ? 1.f : -1.f;
  const float x = mPos.x + dir * mDeulOnhurtMoveSpeed * time;
  // A step that reaches or passes the target snaps to it, so a long frame cannot overshoot. A
  // fighter already standing at the target finishes at once.
  if ((dir > 0 && x >= mDeulOnhurtTarPos.x) || (dir < 0 && x <= mDeulOnhurtTarPos.x)) {
    SetPosWithOutZ(mDeulOnhurtTarPos.x, mDeulOnhurtTarPos.y, 0);
    mIsDeulMoveFinish = true;
  } else {
    SetPosWithOutZ(x, mPos.y, 0);
  }
}

}  // namespace game
