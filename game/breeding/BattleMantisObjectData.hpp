// One mantis or hero mantis living on the breeding ground: its hunger, its walks, its choice of
// the next life action and its answer to the player's drag.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/battlefield/BattleUnitObjectData.hpp"
#include "game/breeding/BreedScene.hpp"

namespace game {

// Walks pos distance along path from point index on, facing each next point and passing the
// points it reaches; true once the last point is reached.
bool StepAlongPath(engine::Vec3& pos, float& faceAngle, const std::vector<engine::Vec3>& path, int& index,
                   float distance);
// Ends a move: runs its callback (a copy, since the callback may start a new move) unless skip
// is set, then drops it unless keep is set; each flag serves once. A null skip never skips.
void FinishMoveCallBack(std::function<void()>& callBack, bool* skip, bool& keep);

struct MyMantisInfo;
struct MyHeroMantisInfo;

enum class MantisActionType : int {
  Nothing = 1, Saunter = 2, Exit = 3, Breed = 4, Gold = 5, Eat = 6, Fear = 7, Love = 8, Hunger = 9, Fun = 10,
  StatusSleep = 10001
};
enum class MantisUnitState : int { IDLE = 1, RUN = 2, WALK = 3, LINE_MOVE = 4, IN_BUILDING = 5, CONTROLLED = 6, HUNGRY = 7 };

class BattleMantisObjectData : public BattleUnitObjectData {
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
  std::shared_ptr<MyMantisInfo> mMyMantisInfo;
  std::shared_ptr<MyHeroMantisInfo> mMyHeroMantisInfo;
  float mBreedCoolDownTimer = 0;
  float mGoldCoolDownTimer = 0;
  int mCurBreedIndexId = -1;
  bool mIsHero = false;
  std::string mLastAction;

  void Init() override;
  void BattleUpdate(float dt) override;
  float GetMoveSpeed() override;
  void UpdateAI(float dt) override;

  void InitUnitByMantisInfo();
  // Dresses the view's head, body, claws and wings from the mantis type's body parts.
  void InitMantisAttachment();
  // A hero's plate over its figure: quality frame, level and stars.
  void InitHeroMsgPaint();
  void UpdateHeroMsgPaint();
  int64_t Uid() const;

  float CurHunger() const;
  void CurHunger(float v);
  float MaxHunger() const;

  bool CanLove() const;
  bool CanBreed() const;
  bool IsBestParent() const;
  bool CanCreateGold() const;
  bool IsNeedEating() const;
  bool IsHungry() const;
  bool IsFear() const;
  bool IsControlled() const { return mMantisUnitState == MantisUnitState::CONTROLLED; }
  bool CanControlled() const {
    return mCurMantisActionType != MantisActionType::Love && mCurMantisActionType != MantisActionType::Breed;
  }
  bool IsNotHaveAction() const { return mCurMantisActionType == MantisActionType::Nothing; }
  bool IsOutBreedRect() const;
  bool IsOutHoleRect() const;
  std::shared_ptr<class BattleEffectFoodData> GetCanEatFood() const;

  void StartSaunter(float tx, float ty);
  void FinishSaunter();
  void StartEat();
  void StartHungry() { mMantisUnitState = MantisUnitState::HUNGRY; }
  void GotoLove(bool isAuto);
  void StartCreateGold();
  void StartFlower();
  void StartEating();
  void StartWoodenStake();
  void UpdateWalkToTarget(float dt, engine::Vec3 target);
  void FinishWalkToTarget();
  void UpdateMoveByLineMsg(float dt);
  void FinishMoveByLineMsg();
  // Replaces the path with one point and starts walking it.
  void SetLineMove(engine::Vec3 point, std::function<void()> callBack);
  void ResetPos();

  void StartControlled();
  void EndControlled();
  void ControllMovingFunc();
  void ControllMoveFinishFunc();

  void GotoBreed(int index, const std::shared_ptr<BattleMantisObjectData>& father);
  void BreedConsumeHunger();
  void FinishEat();
  float GetHungerFoodRecoverValue() const;
  void ResetGoldCoolDownTimer();
  void ResetBreedCoolDownTimer() {}

  // The view's flag or trigger, when a view is attached.
  void SetViewBool(const std::string& name, bool on);
  void SetViewTrigger(const std::string& name);

  std::shared_ptr<BattleMantisObjectData> SharedMantis() {
    return std::static_pointer_cast<BattleMantisObjectData>(shared_from_this());
  }

 private:
  // Both mantises of a courtship get their LoveExecution; isNeedMove adds the walk together.
  static void StartCourtship(BattleMantisObjectData& self, BattleMantisObjectData& partner, bool selfIsMother,
                             bool isNeedMove);
  void StartFun(engine::Vec3 pos, const std::string& action, float waitTimer);
  int mBubbleShowing = 0;  // the bubble type showing, 0 for none
  // The star and level the plate shows; repainted only when they change.
  int mPaintedHeroStar = -1, mPaintedHeroLevel = -1;
};

}  // namespace game
