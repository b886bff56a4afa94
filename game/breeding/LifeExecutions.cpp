/*
 * Runs a mantis's timed actions as small state machines, one state per BattleUpdate. Init reads
 * the parameters and resets state and timer; walking actions start a line move and wait for its
 * arrival callback to advance them. At the end an action sets the mantis back to Nothing and calls
 * FinishExecution. A successful courtship leads on to breeding through GotoBreed. If the mantis is
 * gone, an update does nothing.
 */
#include "game/breeding/LifeExecutions.hpp"

#include <any>
#include <cmath>
#include <functional>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "game/breeding/BattleMantisObjectData.hpp"
#include "game/breeding/BreedCreatures.hpp"
#include "game/breeding/BreedGround.hpp"
#include "game/breeding/BreedManager.hpp"
#include "game/core/MathHelper.hpp"
#include "game/model/ModelSeams.hpp"

namespace game {

namespace {
// any_cast needs the exact stored type. A WaitTimer stored as an int 3 is not converted to float,
// and the fallback comes back just as it does for a missing key.
template <class T>
T Param(const BattleExecution& e, const char* key, T fallback = T{}) {
  const std::any* v = e.GetParameter(key);
  if (!v) return fallback;
  if (const T* t = std::any_cast<T>(v)) return *t;
  return fallback;
}
using breeding::Scene;

// An arrival callback that does nothing once the action is no longer the mantis's own.
template <class E>
std::function<void()> Arrival(BattleMantisObjectData& m, E* self, void (E::*arrive)()) {
  // The link is weak, so the callback stored in the mantis does not keep its action alive. If self
  // is not the current action, weak stays empty and the callback does nothing. Locking it also
  // holds the action for the length of the call.
  std::weak_ptr<BattleExecution> weak;
  if (m.mCurAction.get() == self) weak = m.mCurAction;
  return [weak, self, arrive] {
    if (auto alive = weak.lock()) (self->*arrive)();
  };
}
}  // namespace

void BreedLifeExecution::Init() {
  // A creator of another type casts to null, which leaves the mantis reference empty.
  mBattleMantisObjectData = std::dynamic_pointer_cast<BattleMantisObjectData>(Creater());
}

// The excess is dropped, not carried over: 1.99 plus 0.02 against a limit of 2 answers true and
// restarts at 0. One timer can therefore serve several states in turn.
bool BreedLifeExecution::Tick(float& timer, float dt, float limit) {
  timer += dt;
  if (timer < limit) return false;
  timer = 0;
  return true;
}

void CreateGoldExecution::Init() {
  BreedLifeExecution::Init();
  mCreateGoldTimer = 0;
  mCreateGoldState = 0;
}

void CreateGoldExecution::BattleUpdate(float dt) {
  BattleMantisObjectData* m = Mantis();
  if (!m) return;
  switch (mCreateGoldState) {
    case 0: mCreateGoldState = 1; break;
    case 1:
      if (Tick(mCreateGoldTimer, dt, 2.f)) {
        // Without a scene no coin appears, but the state still advances, so the action cannot
        // hang.
        if (BreedScene* s = Scene())
          s->CreateGoldUnit(m->mPos, 0, 1, 0, false, m->mMyMantisInfo ? m->mMyMantisInfo->ID : std::string());
        mCreateGoldState = 2;
      }
      break;
    case 2: mCreateGoldState = 3; break;
    case 3:
      if (Tick(mCreateGoldTimer, dt, 0.1f)) {
        mCreateGoldState = 4;
        m->mCurMantisActionType = MantisActionType::Nothing;
        m->ResetGoldCoolDownTimer();
        FinishExecution();
      }
      break;
    default: break;
  }
}

void EatExecution::Init() {
  BreedLifeExecution::Init();
  mFoodTimer = 0;
  mFoodState = 0;
  mTargetBattleEffectFoodData = Param<std::weak_ptr<BattleEffectFoodData>>(*this, "Food");
}

void EatExecution::BattleUpdate(float dt) {
  BattleMantisObjectData* m = Mantis();
  if (!m) return;
  auto food = mTargetBattleEffectFoodData.lock();
  switch (mFoodState) {
    case 0: {
      // With no food there is no walk to start; state 1 finds the food missing in the next update
      // and ends the action.
      if (!food) {
        mFoodState = 1;
        break;
      }
      m->SetLineMove(food->mPos, Arrival(*m, this, &EatExecution::FinishGoToFood));
      mFoodState = 1;
      break;
    }
    case 1:
      // The food can vanish or be eaten by another mantis during the walk. The callback is cleared
      // before the move is finished, because running it would set state 2 and start the meal.
      if (!food || !food->mIsActive) {
        FinishExecution();
        m->mFinishMoveLineCallBack = nullptr;
        m->FinishMoveByLineMsg();
        m->mCurMantisActionType = MantisActionType::Nothing;
        mFoodState = 4;
      }
      break;
    case 2:
      if (food) {
        // Marked inactive before its view is destroyed, so other mantises heading for this food
        // give up in their state 1.
        food->mIsActive = false;
        if (auto v = food->BattleBaseObjectUnit()) v->NeedDestroy(true);
      }
      m->SetViewTrigger(std::string("Chi") + std::to_string(engine::Random::Range(1, 5)));
      mFoodState = 3;
      break;
    case 3:
      if (Tick(mFoodTimer, dt, 4.5f)) {
        mFoodState = 4;
        m->mCurMantisActionType = MantisActionType::Nothing;
        m->FinishEat();
        FinishExecution();
      }
      break;
    default: break;
  }
}

void FunExecution::Init() {
  BreedLifeExecution::Init();
  mFunTimer = 0;
  mFunState = 0;
  mTargetPos = Param<engine::Vec3>(*this, "Pos");
  mAction = Param<std::string>(*this, "Action");
  // Without this parameter the wait is 0, and state 3 ends in its first update.
  mWaitTimer = Param<float>(*this, "WaitTimer");
}

void FunExecution::BattleUpdate(float dt) {
  BattleMantisObjectData* m = Mantis();
  if (!m) return;
  switch (mFunState) {
    case 0:
      m->SetLineMove(mTargetPos, Arrival(*m, this, &FunExecution::FinishGoToTarget));
      mFunState = 1;
      break;
    // No timer runs here; FinishGoToTarget is what moves the action on to state 2.
    case 1: break;
    case 2:
      m->SetViewTrigger(mAction);
      if (mAction == "ShiFa")
        if (BreedScene* s = Scene()) s->PlayWater();
      mFunState = 3;
      break;
    case 3:
      if (Tick(mFunTimer, dt, mWaitTimer)) {
        mFunState = 4;
        m->mCurMantisActionType = MantisActionType::Nothing;
        m->FinishEat();
        FinishExecution();
      }
      break;
    default: break;
  }
}

void LoveExecution::Init() {
  BreedLifeExecution::Init();
  mLoveTimer = 0;
  mLoveState = 0;
  mIsMother = Param<bool>(*this, "IsMother");
  mFiriend = Param<std::weak_ptr<BattleMantisObjectData>>(*this, "Friend");
  // Presence alone counts, so a parameter stored as false still requires the walk.
  mIsNeedMove = GetParameter("IsNeedMove") != nullptr;
}

void LoveExecution::BattleUpdate(float dt) {
  BattleMantisObjectData* m = Mantis();
  auto friendMantis = mFiriend.lock();
  if (!m) return;
  BreedScene* scene = Scene();
  // A partner released or sold before the courtship ended: the courtship ends with nothing.
  if (mLoveState < 3 && (!friendMantis || !friendMantis->mIsActive)) {
    // State 0 is what sets WALK, so the approach is stopped here and other unit states are left
    // alone.
    if (m->mMantisUnitState == MantisUnitState::WALK) m->mMantisUnitState = MantisUnitState::IDLE;
    mLoveState = 4;
    m->mCurMantisActionType = MantisActionType::Nothing;
    FinishExecution();
    return;
  }
  switch (mLoveState) {
    case 0: {
      // Set again in each update of state 0, so the walk follows a partner who moves.
      m->mMoveTargetPos = friendMantis->mPos;
      m->mMantisUnitState = MantisUnitState::WALK;
      const float d = PlanarDistance(m->mPos, friendMantis->mPos);
      // With the walk required, the action stays in state 0 until the two are at most 1 apart.
      // Otherwise the courtship starts at any distance.
      if (mIsNeedMove && d > 1.f) break;
      if (scene) scene->ShowBubble(*m, MantisBubbleType::TALK, 0.8f);
      m->FinishWalkToTarget();
      mLoveTimer = 0;
      mLoveState = 1;
      // Turns the two towards each other: with m at x 2 and the partner at x 5, m faces 0 and the
      // partner 180. Equal x counts as not left.
      const bool left = m->mPos.x < friendMantis->mPos.x;
      m->mCurFaceAngle = left ? 0.f : 180.f;
      friendMantis->mCurFaceAngle = left ? 180.f : 0.f;
      m->ChangeDirectionByAngle(m->mCurFaceAngle);
      friendMantis->ChangeDirectionByAngle(friendMantis->mCurFaceAngle);
      m->SetViewTrigger("Love");
      break;
    }
    case 1:
      if (Tick(mLoveTimer, dt, 4.f)) mLoveState = 2;
      break;
    case 2:
      mLoveState = 3;
      // One side settles the outcome, so a pair does not produce two eggs. The other goes through
      // state 3 and ends.
      if (!mIsMother) break;
      engine::Log::Info("key key key === " + std::to_string(engine::Random::Range(1, 100)));
      // Success finishes the action right here and goes to state 4. Failure leaves state 3 to end
      // it in the next update.
      if (m->CanBreed()) {
        if (scene) scene->ShowBubble(*m, MantisBubbleType::LOVE_SUCCESS, 1.f);
        if (scene && friendMantis) scene->ShowBubble(*friendMantis, MantisBubbleType::LOVE_SUCCESS, 1.f);
        m->mCurMantisActionType = MantisActionType::Nothing;
        // Keep the mother alive: finishing drops nothing, but GotoBreed replaces this action.
        auto self = m->SharedMantis();
        FinishExecution();
        BreedManager& manager = *BreedManager::Instance();
        const int slot = manager.GetFreeEggSlotIndex();
        manager.CreateEgg(m, friendMantis.get(), slot);
        // The egg exists from now on but stays hidden in the nest; BreedExecution shows it once
        // its laying time has passed.
        if (scene) scene->SetNestShowEgg(slot, false);
        // Set before GotoBreed, which may release this action, so no member is touched after that
        // call.
        mLoveState = 4;
        self->GotoBreed(slot, friendMantis);
      } else if (scene) {
        scene->ShowBubble(*m, MantisBubbleType::LOVE_FAILED, 1.f);
        if (friendMantis) scene->ShowBubble(*friendMantis, MantisBubbleType::LOVE_FAILED, 1.f);
      }
      break;
    case 3:
      mLoveTimer = 0;
      mLoveState = 4;
      m->mCurMantisActionType = MantisActionType::Nothing;
      FinishExecution();
      break;
    default: break;
  }
}

void BreedExecution::Init() {
  BreedLifeExecution::Init();
  mBreedTimer = 0;
  mBreedState = 0;
  // Stays -1 when no nest index was passed.
  mCurBreedIndex = Param<int>(*this, "BreedIndexId", -1);
  mFather = Param<std::weak_ptr<BattleMantisObjectData>>(*this, "Father");
}

void BreedExecution::BattleUpdate(float dt) {
  BattleMantisObjectData* m = Mantis();
  if (!m) return;
  BreedScene* scene = Scene();
  switch (mBreedState) {
    case 0: mBreedState = 1; break;
    case 1:
      if (Tick(mBreedTimer, dt, 0.5f)) {
        // Sent even without a scene, so a tutorial waiting for the laying is not held up by
        // missing visuals.
        GuideSeam::Get().FinishedCommand(GuideCommand::WaitFinishBreed);
        if (scene) {
          scene->PlayEggSound();
          scene->SetNestShowEgg(mCurBreedIndex, true);
        }
        mBreedState = 2;
      }
      break;
    case 2: mBreedState = 3; break;
    case 3:
      if (Tick(mBreedTimer, dt, 0.1f)) {
        mBreedState = 4;
        m->mCurMantisActionType = MantisActionType::Nothing;
        // Hunger is charged at the end of the action, after the egg has been shown.
        m->BreedConsumeHunger();
        if (scene) scene->HideBubble(*m, MantisBubbleType::BREED);
        FinishExecution();
      }
      break;
    default: break;
  }
}

void HungerExecution::Init() {
  BreedLifeExecution::Init();
  mHungerTimer = 0;
  mHungerState = 0;
}

void HungerExecution::BattleUpdate(float dt) {
  BattleMantisObjectData* m = Mantis();
  if (!m) return;
  switch (mHungerState) {
    case 0:
      // The flag stays on through the 2 second wait, one further update and the 0.1 second wait,
      // and state 3 clears it again.
      m->SetViewBool("Hunger", true);
      mHungerState = 1;
      break;
    case 1:
      if (Tick(mHungerTimer, dt, 2.f)) mHungerState = 2;
      break;
    case 2: mHungerState = 3; break;
    case 3:
      if (Tick(mHungerTimer, dt, 0.1f)) {
        mHungerState = 4;
        m->SetViewBool("Hunger", false);
        m->mCurMantisActionType = MantisActionType::Nothing;
        m->ResetGoldCoolDownTimer();
        FinishExecution();
      }
      break;
    default: break;
  }
}

}  // namespace game
