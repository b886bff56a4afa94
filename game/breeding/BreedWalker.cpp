/*
 * Moves a creature over the ground in x and y, either towards a target or along a list of points,
 * and leaves z alone. Both kinds of move turn the creature, advance it by speed times dt, and on
 * arrival go back to IDLE and hand their callback to FinishMoveCallBack.
 */
#include "game/breeding/BreedWalker.hpp"

#include <cmath>

#include "game/battlefield/BattleBaseObjectUnit.hpp"
#include "game/core/MathHelper.hpp"

namespace game {

namespace {
constexpr float kPi = 3.14159265358979f;
}  // namespace

// The base goes first so that the values set here are the ones that stand.
void BreedWalker::Init() {
  BattleUnitObjectData::Init();
  mMantisUnitState = MantisUnitState::IDLE;
  mBaseType = BattleBaseObjectType::UNIT;
}

void BreedWalker::SetMove(bool on) {
  if (auto v = BattleBaseObjectUnit()) v->SetMoveStatus(on);
}

void BreedWalker::SetViewBool(const std::string& name, bool on) {
  if (auto v = BattleBaseObjectUnit()) v->SetCommonBool(name, on);
}

// Clamping gives callers an exact 0 to test: 0.01 less a dt of 0.02 becomes 0, not -0.01.
void BreedWalker::CountDown(float& timer, float dt) {
  if (timer == 0) return;
  timer -= dt;
  if (timer < 0) timer = 0;
}

void BreedWalker::UpdateWalkToTarget(float dt, engine::Vec3 target) {
  const float speed = GetMoveSpeed();
  const float d = PlanarDistance(mPos, target);
  mCurFaceAngle = GetAngle(mPos, target);
  ChangeDirectionByAngle(mCurFaceAngle);
  SetMove(true);
  // Landing exactly avoids overshooting: at speed 2 and dt 0.5 the step is 1, so a target 0.8 away
  // is reached now.
  if (d <= speed * dt) {
    mPos.x = target.x;
    mPos.y = target.y;
    FinishWalkToTarget();
    return;
  }
  const float rad = mCurFaceAngle * kPi / 180.f;
  mPos.x += std::cos(rad) * speed * dt;
  mPos.y += std::sin(rad) * speed * dt;
}

void BreedWalker::FinishWalkToTarget() {
  // IDLE is set before the callback runs, so a new move started there keeps its state.
  mMantisUnitState = MantisUnitState::IDLE;
  FinishMoveCallBack(mFinishMoveToTargetCallBack, nullptr, mIsNotResetMoveToTargetCallBack);
}

void BreedWalker::UpdateMoveByLineMsg(float dt) {
  if (mCurLinePointPos >= static_cast<int>(mLineMoveMsg.size())) return;
  const bool done = StepAlongPath(mPos, mCurFaceAngle, mLineMoveMsg, mCurLinePointPos, GetMoveSpeed() * dt);
  ChangeDirectionByAngle(mCurFaceAngle);
  SetLineMoveFlags();
  if (done) FinishMoveByLineMsg();
}

void BreedWalker::FinishMoveByLineMsg() {
  mMantisUnitState = MantisUnitState::IDLE;
  FinishMoveCallBack(mFinishMoveLineCallBack, &mIsNotDealMoveToTargetCallBack, mIsNotResetMoveToTargetCallBack);
}

void BreedWalker::SetLineMove(engine::Vec3 point, std::function<void()> callBack) {
  mLineMoveMsg.assign(1, point);
  mCurLinePointPos = 0;
  mMantisUnitState = MantisUnitState::LINE_MOVE;
  // Protects this callback when SetLineMove is called from inside an arrival callback, which would
  // otherwise be followed by a reset.
  mIsNotResetMoveToTargetCallBack = true;
  mFinishMoveLineCallBack = std::move(callBack);
}

void FinishMoveCallBack(std::function<void()>& callBack, bool* skip, bool& keep) {
  if (!callBack) return;
  auto cb = callBack;
  if (skip && *skip) *skip = false;
  else cb();
  // Read after the call, so a keep set by the callback counts.
  if (keep) keep = false;
  else callBack = nullptr;
}

// From (0,0) with path (3,0), (3,4) and distance 5, it passes the first point, spends the
// remaining 2 upwards and stops at (3,2), returning false with index 1.
bool StepAlongPath(engine::Vec3& pos, float& faceAngle, const std::vector<engine::Vec3>& path, int& index,
                   float distance) {
  while (index < static_cast<int>(path.size()) && distance > 0) {
    const engine::Vec3 p = path[static_cast<size_t>(index)];
    const float d = PlanarDistance(pos, p);
    // Standing on the point gives no direction, so the old facing stays.
    if (d > 0) faceAngle = BattleBaseObjectData::GetAngle(pos, p);
    if (distance < d) {
      const float rad = faceAngle * kPi / 180.f;
      pos.x += std::cos(rad) * distance;
      pos.y += std::sin(rad) * distance;
      return false;
    }
    pos.x = p.x;
    pos.y = p.y;
    ++index;
    distance -= d;
  }
  return index >= static_cast<int>(path.size());
}

}  // namespace game
