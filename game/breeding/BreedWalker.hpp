// How everything that lives on the breeding ground moves: a walk to a target, a move along a
// list of points, the callbacks that end them, and the state and action the mantises and the
// side creatures share.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "game/battlefield/BattleUnitObjectData.hpp"

namespace game {

enum class MantisActionType : int {
  Nothing = 1, Saunter = 2, Exit = 3, Breed = 4, Gold = 5, Eat = 6, Fear = 7, Love = 8, Hunger = 9, Fun = 10,
  StatusSleep = 10001
};
enum class MantisUnitState : int { IDLE = 1, RUN = 2, WALK = 3, LINE_MOVE = 4, IN_BUILDING = 5, CONTROLLED = 6, HUNGRY = 7 };

// Walks pos distance along path from point index on, facing each next point and passing the
// points it reaches; true once the last point is reached.
bool StepAlongPath(engine::Vec3& pos, float& faceAngle, const std::vector<engine::Vec3>& path, int& index,
                   float distance);
// Ends a move: runs its callback (a copy, since the callback may start a new move) unless skip
// is set, then drops it unless keep is set; each flag serves once. A null skip never skips.
void FinishMoveCallBack(std::function<void()>& callBack, bool* skip, bool& keep);

class BreedWalker : public BattleUnitObjectData {
 public:
  MantisActionType mCurMantisActionType = MantisActionType::Nothing;
  MantisUnitState mMantisUnitState = MantisUnitState::IDLE;
  engine::Vec3 mMoveTargetPos{0, 0, 0};
  std::vector<engine::Vec3> mLineMoveMsg;
  int mCurLinePointPos = 0;
  float mCurFaceAngle = 0;
  std::function<void()> mFinishMoveToTargetCallBack;
  bool mIsNotResetMoveToTargetCallBack = false;
  bool mIsNotDealMoveToTargetCallBack = false;
  std::function<void()> mFinishMoveLineCallBack;
  float mWaitTimer = 2;
  float mBreedCoolDownTimer = 0;

  void Init() override;

  void UpdateWalkToTarget(float dt, engine::Vec3 target);
  void FinishWalkToTarget();
  void UpdateMoveByLineMsg(float dt);
  void FinishMoveByLineMsg();
  // Replaces the path with one point and starts walking it.
  void SetLineMove(engine::Vec3 point, std::function<void()> callBack);

  bool IsNotHaveAction() const { return mCurMantisActionType == MantisActionType::Nothing; }
  bool IsControlled() const { return mMantisUnitState == MantisUnitState::CONTROLLED; }
  // The view's flag, when a view is attached.
  void SetViewBool(const std::string& name, bool on);

 protected:
  // View flags of a line move's step.
  virtual void SetLineMoveFlags() { SetMove(true); }
  void SetMove(bool on);
  // Down to 0 and no further; a timer at 0 stays there.
  static void CountDown(float& timer, float dt);
};

}  // namespace game
