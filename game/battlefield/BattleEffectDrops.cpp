/*
 * Moves drops through a small state machine kept in mBoxState: 1 scatters, 2 waits, 3 flies to the
 * world origin, 4 removes the drop and kGone is the rest state after that. StartAnim enters state
 * 1 through Scatter, which reads mStartPos, so the start has to be set before it. The kinds differ
 * mainly in what ends state 2: a timer, nearness to the origin or a requested return. Item drops
 * skip the states and use only a lifetime and two flags.
 */
#include "game/battlefield/BattleEffectDrops.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.hpp"
#include "game/battlefield/BattleManager.hpp"
#include "game/core/RandomHelper.hpp"
#include "game/model/GameFunction.hpp"

namespace game {
namespace {
constexpr float kCheckTime = 0.2f;
constexpr float kWaitTime = 3;
constexpr float kPickRange = 2;
// Matches no branch of FlyHomeOrVanish, so a removed drop that is stepped again does not ask its
// view for destruction a second time.
constexpr int32_t kGone = 5;
}  // namespace

void BattleEffectDropData::BattleUpdate(float time) {
  BattleEffectObjectData::BattleUpdate(time);
  // The base step has already called UpdateAI unless the appear delay held it back, so a visible
  // drop makes two passes per step: at speed 10 and a step of 0.1 it covers 2 units, not 1. This
  // call is not held back by the base's delay, which is why each UpdateAI tests Delayed itself.
  UpdateAI(time);
}

void BattleEffectDropData::Scatter(bool clamp) {
  mBoxState = 1;
  mBattleEffectTimer = 0;
  const float dx = RandomHelper::RandomRange(-3.0f, 3.0f);
  const float dy = RandomHelper::RandomRange(-3.0f, 3.0f);
  // The axes are drawn separately, so a corner of the square can lie about 4.2 units from the
  // start.
  mTargetPos = {mStartPos.x + dx, mStartPos.y + dy, 0};
  if (clamp)
    if (BattleScenePort* scene = BattleManager::Instance()->mScene.get()) {
      // std::clamp needs each lower boundary to be no greater than its upper one. Without a scene
      // the target stays as drawn.
      mTargetPos.x = std::clamp(mTargetPos.x, scene->GetBattleLeftBoundary(), scene->GetBattleRightBoundary());
      mTargetPos.y = std::clamp(mTargetPos.y, scene->GetBattleDownBoundary(), scene->GetBattleUpBoundary());
    }
  SetPos(mStartPos.x, mStartPos.y, mStartPos.z);
}

bool BattleEffectDropData::MoveTo(const engine::Vec3& point, float time) {
  const float dx = point.x - mPos.x;
  const float dy = point.y - mPos.y;
  const float dis = std::sqrt(dx * dx + dy * dy);
  const float step = mFlySpeed * time;
  // With a step of 1 and a point 3 right and 4 up, dis is 5 and the drop moves by (0.6, 0.8). A
  // shorter remaining way lands exactly on the point, which avoids overshooting and a division by
  // zero.
  if (dis > step) {
    SetPos(mPos.x + dx / dis * step, mPos.y + dy / dis * step, mPos.z);
    return false;
  }
  SetPos(point.x, point.y, mPos.z);
  return true;
}

void BattleEffectDropData::FlyHomeOrVanish(float time) {
  if (mBoxState == 3) {
    if (MoveTo({0, 0, 0}, time)) mBoxState = 4;
  } else if (mBoxState == 4) {
    Vanish();
    mBoxState = kGone;
  }
}

bool BattleEffectDropData::NearOrigin() const {
  return GameFunction::getDistanceByPoint(mPos, engine::Vec3{0, 0, 0}) < kPickRange;
}

void BattleEffectDropData::StepScatter(float time) {
  if (MoveTo(mTargetPos, time)) {
    mBoxState = 2;
    mBattleEffectTimer = 0;
  }
}

void BattleEffectDropData::WaitForReturn() {
  if (!mIsReturning) return;
  // Uses up the request, so one call back moves the drop on once.
  mIsReturning = false;
  mBoxState = 3;
}

void BattleEffectDropData::Vanish() {
  mIsActive = false;
  if (auto view = BattleBaseObjectUnit()) view->NeedDestroy(true);
}

void BattleEffectBoxData::StartAnim() { Scatter(true); }

void BattleEffectBoxData::UpdateAI(float time) {
  if (mIsStatic || Delayed()) return;
  switch (mBoxState) {
    case 1:
      StepScatter(time);
      return;
    case 2:
      checkTime -= time;
      if (checkTime > 0) return;
      checkTime = kCheckTime;
      // A drop marked for getting ignores both the return request and the time-out; one marked for
      // return ignores the time-out.
      if (mIsNeedGet) {
        if (NearOrigin()) {
          engine::Log::Info("Picked Picked Picked Picked Picked");
          mBoxState = 3;
        }
      } else if (mIsNeedReturn) {
        WaitForReturn();
      } else {
        mBattleEffectTimer += time;
        if (mBattleEffectTimer > kWaitTime) mBoxState = 3;
      }
      return;
    default:
      FlyHomeOrVanish(time);
  }
}

void BattleEffectExpData::StartAnim(bool isGuide) {
  Scatter(true);
  // Must follow Scatter, which would overwrite the fixed guide point with a random one.
  if (isGuide) mTargetPos = {3.85f, 0, 0};
}

void BattleEffectExpData::UpdateAI(float time) {
  if (Delayed()) return;
  if (mNeedDisappear) {
    Vanish();
    return;
  }
  switch (mBoxState) {
    case 1:
      StepScatter(time);
      return;
    case 2:
      if (mIsNeedReturn) {
        WaitForReturn();
        return;
      }
      checkTime -= time;
      if (checkTime > 0) return;
      checkTime = kCheckTime;
      // There is no time-out here: unless it is called back or told to disappear, the drop waits
      // until it lies near the origin.
      if (NearOrigin()) mBoxState = 3;
      return;
    default:
      FlyHomeOrVanish(time);
  }
}

void BattleEffectMysticalTreasureData::StartAnim() { Scatter(false); }

void BattleEffectMysticalTreasureData::UpdateAI(float time) {
  if (mIsStatic || Delayed()) return;
  switch (mBoxState) {
    case 1:
      StepScatter(time);
      return;
    case 2:
      mBattleEffectTimer += time;
      // Passes are counted, two per step: with 0.25 each, the twelfth reaches exactly 3 and the
      // thirteenth moves on, after about half of kWaitTime in real steps.
      if (mBattleEffectTimer > kWaitTime) mBoxState = 3;
      return;
    default:
      FlyHomeOrVanish(time);
  }
}

void BattleEffectRewardData::StartAnim() { Scatter(false); }

void BattleEffectRewardData::UpdateAI(float time) {
  // Every step of every reward drop: build the line only when it will be written.
  if (engine::Log::IsAllowed(engine::LogType::Log))
    engine::Log::Info("mBoxState mBoxState mBoxState === " + std::to_string(mBoxState));
  if (mIsStatic || Delayed()) return;
  switch (mBoxState) {
    case 1:
      StepScatter(time);
      return;
    case 2:
      if (mIsNeedReturn) {
        WaitForReturn();
        return;
      }
      mBattleEffectTimer += time;
      if (mBattleEffectTimer > kWaitTime) mBoxState = 3;
      return;
    default:
      FlyHomeOrVanish(time);
  }
}

void BattleEffectItemData::UpdateAI(float time) {
  if (Delayed()) return;
  // The flags set further down take effect here on the next pass. An item whose mCanExistTime was
  // left at 0 therefore expires on its first pass and vanishes on its second.
  if (mIsPicked || mNeedDisappear) {
    Vanish();
    return;
  }
  mCanExistTime -= time;
  if (mCanExistTime <= 0) {
    mCanExistTime = 0;
    mNeedDisappear = true;
  }
  if (NearOrigin()) {
    // Nobody listens to a pick-up yet.
    engine::Log::Info("Picked Picked Picked Picked Picked");
    mIsPicked = true;
  }
}

}  // namespace game
